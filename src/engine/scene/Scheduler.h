#pragma once

#include "engine/scene/Routine.h"

namespace engine {

class Component;

// Resumes the running routines, in the order in which they were started.
class Scheduler {
public:
    static RoutineHandle Start(Component& host, Routine routine);
    static void StopAllOn(const Component& host);

    static void ResumeAfterUpdate();
    static void ResumeAtEndOfFrame();

    // Frees the routines that are over. Must come before anything that one may refer to is freed.
    static void Sweep();
    static void Clear();
};

} // namespace engine
