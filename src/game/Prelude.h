#pragma once

// The parts of the engine that nearly all game code uses, and their names without the `engine::`.

#include "engine/base/Action.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Ref.h"
#include "engine/data/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace game {

using namespace engine;

} // namespace game
