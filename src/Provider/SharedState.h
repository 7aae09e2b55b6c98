#pragma once

class StateRegistry;

// Registers the 22 shared state objects, in their fixed order. None is made here: each is made
// the first time a page asks for it.
void registerSharedState(StateRegistry& registry);
