/*
 * Adds the core component types to ComponentRegistry in a single call, covering the save store's
 * start-up, sound and tweens; a new core component that the registry should know needs its type
 * added to these lists.
 */
#include "game/core/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/DummyResolver.h"
#include "game/core/sound/MusicController.h"
#include "game/core/sound/SoundEvents.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/tween/PathPointSettings.h"
#include "game/core/tween/Shaker.h"
#include "game/core/tween/TweenBreatheEffect.h"
#include "game/core/tween/TweenController.h"

namespace game {

void RegisterCoreComponents() {
    ComponentRegistry::Add<DummyResolver>();
    ComponentRegistry::Add<MusicController, SoundEvents, SoundPlayer>();
    ComponentRegistry::Add<PathPointSettings, Shaker, TweenBreatheEffect, TweenController>();
}

} // namespace game
