#pragma once

// How long tests wait for what they wait on before they fail. A wait ends as soon as its event
// comes, so these bounds are met only by a client that never gets there: they are set for the
// sanitizer build on a machine loaded five times over, where a request took over 5 s to reach the
// fake back end and a page with a video surface over 5 s to finish sliding in.
inline constexpr int kRestMs = 20000;

// The video engine answers on threads of its own; under the sanitizers on a busy machine its
// start, a seek or a property change can take seconds.
inline constexpr int kEngineWaitMs = 20000;
