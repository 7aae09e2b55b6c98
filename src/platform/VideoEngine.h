#pragma once

// The video engine (libmpv). Initialised once at start-up, before any player exists.
namespace VideoEngine {

// Prepares the process for libmpv; returns false when the library cannot be used.
bool initialise();
bool isInitialised();

} // namespace VideoEngine
