#pragma once

#include <memory>

namespace engine {

struct RunningRoutine;

// Refers to a started routine. It may outlive the routine, and dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;

    // Harmless when the routine has ended. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

} // namespace engine
