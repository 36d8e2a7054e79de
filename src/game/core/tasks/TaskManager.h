#pragma once

#include "game/core/SingletonComponent.h"
#include "game/core/tasks/Task.h"

namespace game::NX {

// What the manager shows of one live task, refreshed each frame.
struct TaskInfo {
    std::string name;
    bool running = false;
    bool pause = false;
    bool stoped = false;
    TaskPtr task;
};

// The host on which every Task runs, so that tasks outlive screens and scenes.
class TaskManager : public SingletonComponent<TaskManager> {
public:
    static TaskPtr CreateTask(Routine routine, bool autoStart) {
        return Task::Create(std::move(routine), autoStart);
    }
    static TaskPtr CreateTask(Routine routine, Task::Handler onCompleted = {}, bool autoStart = false) {
        return Task::Create(std::move(routine), std::move(onCompleted), autoStart);
    }
    static TaskPtr StartTask(Routine routine, Task::Handler onCompleted = {}) {
        return Task::Start(std::move(routine), std::move(onCompleted));
    }

    // A task that is already listed is not listed twice.
    void Register(const TaskPtr& task);
    const std::vector<TaskInfo>& taskInfos() const { return infos; }

private:
    void Update() override;

    std::vector<TaskInfo> infos;
};

} // namespace game::NX
