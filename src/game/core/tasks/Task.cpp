/*
 * Steps a Routine from a loop of its own, so that flags set from outside take effect between
 * steps. Start hands that loop to the TaskManager's host, and the loop raises the closing handlers
 * when it ends. The combinators are tasks too: they poll the completion flags of the tasks they
 * wait for.
 */
#include "game/core/tasks/Task.h"

#include "game/core/tasks/TaskManager.h"

namespace game::NX {
namespace {

PerRun<unsigned> nextTaskId;

Routine AwaitCompletion(std::vector<TaskPtr> tasks, int count) {
    while (std::ranges::count_if(tasks, &Task::IsCompleted) < count) {
        co_await EndOfFrame();
    }
}

Routine AwaitCompletionFromEndOfFrame(std::vector<TaskPtr> tasks, int count) {
    co_await EndOfFrame();
    co_await AwaitCompletion(std::move(tasks), count);
}

Routine RunInTurn(TaskPtr first, TaskPtr second) {
    while (!first->IsCompleted()) {
        co_await NextFrame();
    }
    second->Start();
    if (second->IsPaused()) {
        second->Unpause();
    }
    while (!second->IsCompleted()) {
        co_await NextFrame();
    }
}

} // namespace

Task::Task(Routine routine) : routine(std::move(routine)), name(fmt::format("Task{}", ++*nextTaskId)) {}

TaskPtr Task::Create(Routine routine, Handler onCompleted, bool autoStart) {
    TaskPtr task(new Task(std::move(routine)));
    task->OnComplete(std::move(onCompleted));
    if (autoStart) {
        task->Start();
    }
    return task;
}

TaskPtr Task::Start(Routine routine, Handler onCompleted) {
    return Create(std::move(routine), std::move(onCompleted), true);
}

TaskPtr Task::WhenAll(std::vector<TaskPtr> tasks) {
    // Read before the move, since the order in which arguments are initialised is not fixed.
    const auto count = static_cast<int>(tasks.size());
    return Start(AwaitCompletion(std::move(tasks), count));
}

TaskPtr Task::WhenAny(int count, std::vector<TaskPtr> tasks) {
    // The upper bound is applied last, so an empty list gives 0 and waits for no task. Asking for
    // 5 of 3 tasks gives 3.
    count = std::min(std::max(count, 1), static_cast<int>(tasks.size()));
    return Start(AwaitCompletionFromEndOfFrame(std::move(tasks), count));
}

Task& Task::Start() {
    const Ref<TaskManager> host = TaskManager::inst();
    // Without a host the exchange is not reached, so the task can still be started later. On a
    // running task it yields true, and no second loop begins.
    if (host && !std::exchange(isRunning, true)) {
        host->Register(shared_from_this());
        host->StartRoutine(Run(shared_from_this()));
        Raise(onStarted);
    }
    return *this;
}

Routine Task::Run(TaskPtr task) {
    co_await NextFrame();
    while (task->isRunning) {
        // A paused task keeps looping each frame without stepping its routine. No wait from Step
        // means that the routine has ended.
        const std::optional<Wait> wait = task->isPaused ? NextFrame() : task->routine.Step();
        if (wait) {
            co_await *wait;
        } else {
            task->isRunning = false;
        }
    }
    // Tested first, so a Stop made during the routine's last step counts as a stop and not as a
    // completion.
    if (task->isStoped) {
        task->Raise(task->onStoped);
    } else if (task->routine.RanToItsEnd()) {
        task->isCompleted = true;
        task->Raise(task->onCompleted);
    }
}

void Task::Pause() {
    isPaused = true;
    Raise(onPaused);
}

void Task::Unpause() {
    isPaused = false;
    Raise(onUnpaused);
}

void Task::Stop() {
    isStoped = true;
    isRunning = false;
}

TaskPtr Task::ContinueWith(Routine next, Handler onCompleted) {
    TaskPtr task = Create(std::move(next), std::move(onCompleted));
    Start(RunInTurn(shared_from_this(), task));
    return task;
}

TaskPtr Task::ContinueWith(TaskPtr next) {
    // Holds back a task that may already be running; RunInTurn lifts the pause once this one
    // completes.
    next->Pause();
    Start(RunInTurn(shared_from_this(), next));
    return next;
}

Task& Task::SetName(std::string newName) {
    if (newName.find_first_not_of(" \t\r\n") != std::string::npos) {
        name = std::move(newName);
    }
    return *this;
}

Task& Task::Listen(Handlers& handlers, Handler handler) {
    if (handler) {
        handlers.push_back(std::move(handler));
    }
    return *this;
}

// Takes a copy of the handlers, since one may add others.
void Task::Raise(Handlers handlers) { // NOLINT(performance-unnecessary-value-param): the copy is meant
    // Keeps the task alive should a handler drop the last other reference.
    const TaskPtr self = shared_from_this();
    for (const Handler& handler : handlers) {
        handler(*self);
    }
}

} // namespace game::NX
