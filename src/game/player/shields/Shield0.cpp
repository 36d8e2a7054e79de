/*
 * Reads both values at each level start, defense through ScaledSpec and reload time through plain
 * Spec.
 */
#include "game/player/shields/Shield0.h"

#include "game/player/PlayerController.h"

namespace game {
namespace {

constexpr int RELOAD_TIME_SPEC = 1;

} // namespace

void Shield0::OnLevelStart() {
    PlayerController::inst->SetShieldDefaultParams(GetDefense(), Spec(RELOAD_TIME_SPEC));
}

} // namespace game
