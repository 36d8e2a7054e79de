#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Makes the start and per-frame calls. It lists only live components that override a phase, so that
// whatever is inactive costs nothing.
class Lifecycle {
public:
    // Makes the pending start calls, then the phase's own.
    static void Run(Phase phase);
    static void StartPending();

    static void Enlist(Component& component);

    // Forgets what is no longer live. Must come before any component is freed.
    static void Prune();

private:
    static void List(Component& component);
    static void Prune(size_t phase);
};

} // namespace engine
