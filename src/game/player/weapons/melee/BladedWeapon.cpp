/*
 * Rings the blade and plays a delayed demo, in which one tween drives whatever pose function the
 * subclass gives.
 */
#include "game/player/weapons/melee/BladedWeapon.h"

#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float DEMO_DELAY = 0.55f;
constexpr int PITCHED_CHANNEL = 1;

} // namespace

void BladedWeapon::Bind(Fields& fields) {
    TrailedWeapon::Bind(fields);
    fields.Required("bladeSound", bladeSound);
}

void BladedWeapon::PlayBladeSound(float volume, float pitch) const {
    SoundPlayer::inst()->PlaySoundFX(bladeSound, volume, PITCHED_CHANNEL, pitch);
}

void BladedWeapon::StartDemo(TweenValue::Update pose) {
    // Applied at once, or the blade would show its previous pose through the 0.55 seconds before
    // the tween starts.
    pose(0);
    tweenDemo.onUpdate = std::move(pose);
    StartRoutine(Demonstrate());
}

void BladedWeapon::BreakDemo() {
    // Covers a demo still waiting, while the Break below covers one already moving.
    StopAllRoutines();
    tweenDemo.Break();
}

Routine BladedWeapon::Demonstrate() {
    co_await Seconds(DEMO_DELAY);
    tweenDemo.Start();
    PlayBladeSound();
}

} // namespace game
