/*
 * Runs an energy pool that falls with time while blocking and refills while idle, once the
 * cool-down is over. Hits take their damage from the same pool. AddEnergy and ReduceEnergy keep it
 * between 0 and energyMax and refresh the block button. OnLevelStart has to run first, since it
 * derives the pool, the refill rate and the cool-down from the item's specs.
 */
#include "game/player/shields/PoweredShield.h"

#include "game/battle/controls/ControlButton.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

constexpr int REFILL_TIME_SPEC = 2;
constexpr int COOL_DOWN_SPEC = 3;

constexpr float SHARE_TO_BLOCK_AGAIN = 0.5f;
constexpr float LEAST_DAMAGE = 0.01f;

float DefenseFactor(bool perfect, DamageType damageType) {
    switch (damageType) {
    case DamageType::SIMPLE:
        return perfect ? 2.5f : 1;
    case DamageType::ENEMY_PLAYER:
    case DamageType::DONT_ANIMATE:
        return perfect ? 1.5f : 0.9f;
    default:
        return perfect ? 1 : 0.8f;
    }
}

} // namespace

void PoweredShield::Bind(Fields& fields) {
    fields.Optional("energyReduceSpeed", energyReduceSpeed);
}

void PoweredShield::SelectThisEquip() {
    Equip_Shield::SelectThisEquip();
    Owner().SetActive(true);
}

void PoweredShield::Disable() {
    Owner().SetActive(false);
}

void PoweredShield::OnLevelStart() {
    Owner().SetActive(true);
    defense = GetDefense();
    energyCurr = energyMax = GetEnergy();
    // A pool of 6 with a refill time of 3 gains 2 a second.
    energyRestoreSpeed = energyMax / Spec(REFILL_TIME_SPEC);
    tweenCoolDown.SetTime(Spec(COOL_DOWN_SPEC));
    onStage = true;
    depleted = false;
    Equip_Shield::OnBlockEnd();
}

void PoweredShield::OnKnockout() {
    onStage = false;
    if (active()) {
        Break();
    }
}

bool PoweredShield::CheckBlockStart() {
    return !depleted && Equip_Shield::CheckBlockStart();
}

float PoweredShield::ReduceDamage(float damage, float defense, bool perfect, DamageType damageType) {
    // A perfect block of SIMPLE damage 5 with defense 1 lets 5 - 2.5 = 2.5 through. A rest below
    // LEAST_DAMAGE, negative ones included, becomes 0.
    const float rest = damage - DefenseFactor(perfect, damageType) * defense;
    return rest < LEAST_DAMAGE ? 0 : rest;
}

float PoweredShield::OnTakeDamage(float damage, bool perfect, DamageType damageType, bool& blocking) {
    // The pool pays the raw damage, before defense. The hit that empties it is still reduced by
    // defense below.
    ReduceEnergy(damage, true);
    blocking = !depleted;
    if (depleted) {
        Break();
    }
    return ReduceDamage(damage, defense, perfect, damageType);
}

void PoweredShield::Update() {
    if (onStage && active()) {
        ReduceEnergy(energyReduceSpeed * Time::Delta(), false);
    } else if (onStage && !tweenCoolDown.IsActive()) {
        AddEnergy(energyRestoreSpeed * Time::Delta());
    }
}

void PoweredShield::AddEnergy(float amount) {
    if (energyCurr >= energyMax) {
        return;
    }
    energyCurr = std::min(energyMax, energyCurr + amount);
    // With energyMax 6, a depleted shield can block again from 3 on.
    depleted = depleted && energyCurr < energyMax * SHARE_TO_BLOCK_AGAIN;
    ShowEnergy();
}

void PoweredShield::ReduceEnergy(float amount, bool byDamage) {
    if (energyCurr <= 0) {
        return;
    }
    energyCurr = std::max(0.0f, energyCurr - amount);
    if (energyCurr == 0) {
        depleted = true;
        Equip_Shield::OnBlockEnd();
        if (!byDamage) {
            // The pool ran dry without a hit, so the release is requested here; after a hit,
            // OnTakeDamage reports it through `blocking`.
            PlayerController::inst->RequestReleaseAction();
        }
    }
    ShowEnergy();
}

void PoweredShield::ShowEnergy() {
    ControlButtonsController::inst->ShowPartlyReady(ControlAction::BLOCK, EnergyShare(), !depleted);
}

} // namespace game
