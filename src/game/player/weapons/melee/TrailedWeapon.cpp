/*
 * Switches the trail renderers below the weapon's owner on when an attack starts and off when the
 * tween started with it completes, reaching inactive children as well.
 */
#include "game/player/weapons/melee/TrailedWeapon.h"

#include "engine/render/TrailRenderer.h"

namespace game {

void TrailedWeapon::Init() {
    MeleeWeapon::Init();
    ShowTrails(false);
    tweenTrail.onComplete = [this] { ShowTrails(false); };
}

void TrailedWeapon::OnAttackStart() {
    MeleeWeapon::OnAttackStart();
    ShowTrails(true);
    tweenTrail.Start();
}

void TrailedWeapon::ShowTrails(bool shown) {
    for (TrailRenderer* trail : Owner().GetAllInChildren<TrailRenderer>(Search::INCLUDE_INACTIVE)) {
        trail->SetEnabled(shown);
    }
}

} // namespace game
