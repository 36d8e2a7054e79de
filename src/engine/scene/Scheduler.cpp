#include "engine/scene/Scheduler.h"

#include "engine/base/Guard.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

struct RunningRoutine {
    Routine routine;
    Ref<Component> host;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    double deadline = 0;
    bool ended = false; // Its frame is only freed between passes, as it may be on the stack right now.
};

namespace {

// Sums of frame steps fall a hair short of the round numbers that the game waits for.
constexpr double TOLERANCE = 1e-5;

std::vector<std::shared_ptr<RunningRoutine>> routines;

void Step(RunningRoutine& running) {
    std::optional<Wait> wait;
    Guard([&] { wait = running.routine.Step(running.ended); },
          [&] { return "a routine of " + running.host->Describe(); });
    if (!wait) {
        running.ended = true;
        return;
    }
    running.wait = std::move(*wait);
    running.waitingSinceFrame = Time::Frame();
    const double now = running.wait.kind == Wait::Kind::SECONDS ? Time::Now() : Time::Real();
    running.deadline = now + running.wait.seconds - TOLERANCE;
}

bool IsDueAfterUpdate(const RunningRoutine& running) {
    const bool isLaterFrame = Time::Frame() > running.waitingSinceFrame;
    switch (running.wait.kind) {
    case Wait::Kind::NEXT_FRAME:
        return isLaterFrame;
    case Wait::Kind::SECONDS:
        return isLaterFrame && Time::Now() >= running.deadline;
    case Wait::Kind::REAL_SECONDS:
        return isLaterFrame && Time::Real() >= running.deadline;
    case Wait::Kind::ROUTINE:
        return !running.wait.routine.IsRunning();
    case Wait::Kind::END_OF_FRAME:
        break;
    }
    return false;
}

bool IsDueAtEndOfFrame(const RunningRoutine& running) {
    return running.wait.kind == Wait::Kind::END_OF_FRAME;
}

void Resume(bool (*isDue)(const RunningRoutine&)) {
    // Routines started during the pass have had their first step and wait for the next pass.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.ended && isDue(running) && !Scene::IsSuspended(running.host->Owner())) {
            Step(running);
        }
    }
    Scheduler::Sweep();
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) {
        running->ended = true;
    }
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &host});
    routines.push_back(running);
    Step(*running);
    return RoutineHandle(running);
}

void Scheduler::StopAllOn(const Component& host) {
    for (const auto& running : routines) {
        if (!running->ended && &*running->host == &host) {
            running->ended = true;
        }
    }
}

void Scheduler::ResumeAfterUpdate() {
    Resume(IsDueAfterUpdate);
}

void Scheduler::ResumeAtEndOfFrame() {
    Resume(IsDueAtEndOfFrame);
}

void Scheduler::Sweep() {
    const auto isOver = [](const auto& running) { return running->ended || running->routine.IsOrphaned(); };
    // Freeing a routine runs destructors, which may start others, so the list must be whole by then.
    std::vector<std::shared_ptr<RunningRoutine>> over;
    std::ranges::copy_if(routines, std::back_inserter(over), isOver);
    std::erase_if(routines, isOver);
}

void Scheduler::Clear() {
    const auto ended = std::exchange(routines, {});
}

} // namespace engine
