#include "game/core/tasks/TaskManager.h"

namespace game::NX {

void TaskManager::Register(const TaskPtr& task) {
    if (std::ranges::none_of(infos, [&](const TaskInfo& info) { return info.task == task; })) {
        infos.push_back({.name = task->Name(), .running = task->IsRunning(), .task = task});
    }
}

// From the last, so that a task that ends is dropped without skipping the next.
void TaskManager::Update() {
    for (auto index = std::ssize(infos) - 1; index >= 0; --index) {
        TaskInfo& info = infos[index];
        const Task& task = *info.task;
        if (task.IsCompleted() || task.IsStoped()) {
            infos.erase(infos.begin() + index);
            continue;
        }
        info.name = task.Name();
        info.running = task.IsRunning();
        info.pause = task.IsPaused();
        info.stoped = task.IsStoped();
    }
}

} // namespace game::NX
