#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace game::NX {

class Task;
using TaskPtr = std::shared_ptr<Task>;

// A routine that can be paused, stopped and watched. It first waits a frame, and keeps itself alive
// while it runs. A stopped task never completes, so whatever waits for it waits for ever; nor does one
// whose routine fails, which raises nothing.
class Task : public std::enable_shared_from_this<Task> {
public:
    using Handler = std::function<void(Task&)>;

    static TaskPtr Create(Routine routine, Handler onCompleted = {}, bool autoStart = false);
    static TaskPtr Create(Routine routine, bool autoStart) {
        return Create(std::move(routine), {}, autoStart);
    }
    static TaskPtr Start(Routine routine, Handler onCompleted = {});

    static TaskPtr WhenAll(std::vector<TaskPtr> tasks);
    static TaskPtr WhenAny(std::vector<TaskPtr> tasks) { return WhenAny(1, std::move(tasks)); }
    static TaskPtr WhenAny(int count, std::vector<TaskPtr> tasks);

    Task& Start();
    void Pause();
    void Unpause();
    void Stop(); // Noticed when the wait in progress is over.

    // Each returns the task that follows this one.
    TaskPtr ContinueWith(Routine next, Handler onCompleted = {});
    TaskPtr ContinueWith(TaskPtr next);
    TaskPtr Then(Routine next, Handler onCompleted = {}) {
        return ContinueWith(std::move(next), std::move(onCompleted));
    }
    TaskPtr Then(TaskPtr next) { return ContinueWith(std::move(next)); }

    Task& SetName(std::string newName); // A blank name is ignored.
    Task& OnStart(Handler handler) { return Listen(onStarted, std::move(handler)); }
    Task& OnPause(Handler handler) { return Listen(onPaused, std::move(handler)); }
    Task& OnUnPause(Handler handler) { return Listen(onUnpaused, std::move(handler)); }
    Task& OnStop(Handler handler) { return Listen(onStoped, std::move(handler)); }
    Task& OnComplete(Handler handler) { return Listen(onCompleted, std::move(handler)); }

    const std::string& Name() const { return name; }
    bool IsRunning() const { return isRunning; }
    bool IsCompleted() const { return isCompleted; }
    bool IsPaused() const { return isPaused; }
    bool IsStoped() const { return isStoped; }

private:
    using Handlers = std::vector<Handler>;

    explicit Task(Routine routine);

    static Routine Run(TaskPtr task);

    Task& Listen(Handlers& handlers, Handler handler);
    void Raise(Handlers handlers);

    Routine routine;
    std::string name;
    bool isRunning = false;
    bool isCompleted = false;
    bool isPaused = false;
    bool isStoped = false;
    Handlers onStarted;
    Handlers onPaused;
    Handlers onUnpaused;
    Handlers onCompleted;
    Handlers onStoped;
};

} // namespace game::NX
