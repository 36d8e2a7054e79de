/*
 * Plays one of two particle effects with a sound to match: one effect is shared by both hands, the
 * other by the body and repairs. The version that takes a slot only picks a mode and passes it on.
 */
#include "game/player/robot/UpgradeFX.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

// The effect is authored a little under half the size it shows at in the hand.
constexpr float HAND_FX_SCALE = 2.25f;

} // namespace

void UpgradeFX::Bind(Fields& fields) {
    fields.Required("handFX", handFX);
    fields.Required("repairFX", repairFX);
    fields.Required("posWeapon", posWeapon);
    fields.Required("posMelee", posMelee);
}

// The right hand stands for melee and the left for guns; any other slot counts as the body.
void UpgradeFX::Play(EquipSlotType slot, bool withUpgradeSFX) {
    switch (slot) {
    case EquipSlotType::HAND_R:
        return Play(Mode::MELEE, withUpgradeSFX);
    case EquipSlotType::HAND_L:
        return Play(Mode::WEAPON, withUpgradeSFX);
    default:
        return Play(Mode::BODY, withUpgradeSFX);
    }
}

void UpgradeFX::Play(Mode mode, bool withUpgradeSFX) {
    switch (mode) {
    case Mode::WEAPON:
    case Mode::MELEE:
        // Scale and position are set on each play, as the one effect moves between the two hand
        // positions.
        handFX->Owner().SetLocalScale(HAND_FX_SCALE);
        handFX->Owner().SetLocalPosition(mode == Mode::WEAPON ? posWeapon : posMelee);
        handFX->Play();
        break;
    case Mode::BODY:
        repairFX->Play();
        SoundPlayer::inst()->PlayBlocked(true);
        break;
    case Mode::REPAIR:
        repairFX->Play();
        SoundPlayer::inst()->PlayRepair();
        break;
    }
    // Comes on top of the mode's own sound, so a repair with this flag plays both.
    if (withUpgradeSFX) {
        SoundPlayer::inst()->PlayUpgrade();
    }
}

} // namespace game
