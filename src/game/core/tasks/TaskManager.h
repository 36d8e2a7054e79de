#pragma once

#include "game/core/SingletonComponent.h"

namespace game::NX {

// The host on which every Task runs, so that tasks outlive screens and scenes.
class TaskManager : public SingletonComponent<TaskManager> {};

} // namespace game::NX
