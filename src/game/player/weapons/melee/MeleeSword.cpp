/*
 * Adds sparks, a ringing swing and a special aiming mode to a bladed attack. The mode is entered
 * when the attack is prepared, and both ways out, a started cut and a broken attack, leave it.
 */
#include "game/player/weapons/melee/MeleeSword.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/lessons/Lessons.h"
#include "game/player/aim/ObservableParent.h"

namespace game {
namespace {

constexpr float SWING_PITCH = 1.5f;
constexpr float SPARKS_TIME = 0.3f;

} // namespace

void MeleeSword::Bind(Fields& fields) {
    BladedWeapon::Bind(fields);
    fields.Required("particleSparks", particleSparks);
}

void MeleeSword::OnAttackPrepare() {
    ObservableParent::inst->SetSwordAimingMode(true, false);
    Lessons::inst->CheckSwordTutorial();
}

void MeleeSword::OnAttackStart() {
    BladedWeapon::OnAttackStart();
    // Run as a routine so that the swing goes on while the sparks wait out their 0.3 seconds.
    StartRoutine(ThrowSparks());
    PlayBladeSound(swingVolume, SWING_PITCH);
    ObservableParent::inst->SetSwordAimingMode(false, true);
}

void MeleeSword::OnAttackBroken() {
    ObservableParent::inst->SetSwordAimingMode(false, false);
}

Routine MeleeSword::ThrowSparks() {
    particleSparks->Play();
    co_await Seconds(SPARKS_TIME);
    particleSparks->Stop();
}

} // namespace game
