// The course of a fight and the equipment. Acting is in PlayerActions.cpp, being hit in PlayerDamage.cpp.

#include "game/player/PlayerController.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/battle/buttons/ButtonRepair.h"
#include "game/battle/camera/MainCamera.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/spectators/StickmenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/player/actions/DodgeMotion.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/aim/PlayerRobotParent.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/PlayerArmourComponent.h"
#include "game/player/robot/PlayerRobot.h"
#include "game/player/robot/RobotArm.h"
#include "game/player/robot/UpgradeFX.h"
#include "game/player/shields/Equip_Shield.h"
#include "game/player/weapons/MeleeWeapon.h"
#include "game/player/weapons/WeaponParent.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/statistics/MyGameTj.h"

namespace game {
namespace {

// What enemies and missions reckon with when there is no shield.
constexpr float NO_SHIELD_DEFENSE = 0.001f;
constexpr float NO_SHIELD_ENERGY = -1;
constexpr float NO_SHIELD_REGENERATION = 0.07f;

// An empty slot leaves `equipment` as it is.
template <class Equipment>
void TakeFromSlot(EquipSlotType slot, Ref<Equipment>& equipment) {
    if (AbstractEquipment* worn = EquipSlotsController::inst->Slot(slot).itemAbstractEquipment()) {
        // An item that is not an `Equipment` makes the cast give null, which replaces what was
        // there before.
        equipment = dynamic_cast<Equipment*>(worn);
    }
}

Routine AllowLoadMessage() {
    // The load message is held back for a moment and two more frames after the controller is
    // enabled.
    co_await Seconds(0.01f);
    co_await NextFrame();
    co_await NextFrame();
    NX::GameCtrl::CanShowLoadMsg = true;
}

} // namespace

void PlayerController::Timing::Bind(Fields& fields) {
    fields.Optional("punchPrepareTime", punchPrepareTime);
    fields.Optional("punchAttackTime", punchAttackTime);
    fields.Optional("punchReturnTime", punchReturnTime);
    fields.Optional("punchReloadTime", punchReloadTime);
    fields.Optional("firePrepareTime", firePrepareTime);
    fields.Optional("superBlockTimeGap", superBlockTimeGap);
    fields.Optional("blockingTimeMin", blockingTimeMin);
    fields.Optional("blockedTime", blockedTime);
    fields.Optional("blockReloadTime", blockReloadTime);
    fields.Optional("dodgeReloadTime", dodgeReloadTime);
}

void PlayerController::Bind(Fields& fields) {
    fields.Required("playerRobot", robot);
    fields.Required("dodgeMotion", dodgeMotion);
    fields.Required("lvlUpParticles", lvlUpParticles);
    fields.Required("shieldParent", shieldParent);
    fields.Required("dmgClip", dmgClip);
    fields.Required("dmgNaydenClip", dmgNaydenClip);
    fields.Optional("shieldParentValuesPrepare", shieldParentValuesPrepare);
    fields.Optional("shieldParentValuesInGame", shieldParentValuesInGame);
    fields.Optional("timing", timing);
    fields.Optional("punchDamage", punchDamage);
    fields.Optional("healthMaxStd", healthMaxStd);
}

void PlayerController::OnCreate() {
    NX::MyGameTj::HomeShow();
}

void PlayerController::OnEnable() {
    StartRoutine(AllowLoadMessage());
}

void PlayerController::Init() {
    inst = this;
    FightTarget::inst = this;
    // This callback and the subscriptions below hold a bare pointer to the controller, so they
    // must not be called once it is gone.
    StickmenController::playerPosition = [this] { return Owner().Position(); };
    // InitActions empties the list of subscriptions, so it has to run before the two below are
    // added.
    InitActions();
    subscriptions.push_back(MainCamera::eyeReached.Subscribe([this] { HideBody(); }));
    subscriptions.push_back(ButtonRepair::pressed.Subscribe([this] { Repair(); }));
}

// Returns the player to the state before a fight. Actions, readiness and the dodge's immunity are
// cleared first, so that nothing left from the last fight carries over; then the robot is put back
// in place and the equipment is read from the slots.
void PlayerController::Prepare() {
    FreeActions();
    ready = {};
    dodgeMotion->EndImmunity();

    // Undoes HideBody, which moves the robot under PlayerRobotParent for the fight.
    robot->Owner().SetParent(&Owner());
    robot->Prepare();
    TakeEquipmentFromSlots();
    Renderer::RequestWarmUp(Owner());
    // A damaged robot gets no upgrade animation until Repair has cleared the saved mark.
    if (!PlayerPrefsController::playerRobotIsDamaged) {
        AnimateUpgrade();
    }
}

void PlayerController::FreeActions() {
    // Drops the current action together with the flags that go with it; a flag left set would
    // outlive the action it describes. `ready` is not touched here, and Prepare resets it
    // separately.
    action.Reset();
    locked = continuingFiring = isBlocking = false;
}

void PlayerController::TakeEquipmentFromSlots() {
    TakeFromSlot(EquipSlotType::ARMOUR_TOP, armorTop);
    TakeFromSlot(EquipSlotType::ARMOUR_BOTTOM, armorBottom);
    TakeFromSlot(EquipSlotType::SHIELD, selectedShield);
    // Only armour is prepared here; the shield is just taken over from its slot.
    for (PlayerArmourComponent* piece : WornArmour()) {
        piece->Prepare();
    }
}

std::vector<PlayerArmourComponent*> PlayerController::WornArmour() const {
    std::vector<PlayerArmourComponent*> pieces{armorTop, armorBottom};
    // Leaves out empty places, so callers can use each piece without a null check. With nothing
    // worn the list is empty and their loops do nothing.
    std::erase(pieces, nullptr);
    return pieces;
}

void PlayerController::CalculateHealthArmorParams() {
    std::vector<ArmourStats> stats;
    for (PlayerArmourComponent* piece : WornArmour()) {
        stats.push_back(piece->Stats());
    }
    // Builds new vitals in place of the old ones, so the health held until now is replaced as
    // well. Without armour only `healthMaxStd` counts. Wear does not call this, so a change of
    // armour reaches the vitals when this next runs.
    vitals = Vitals(healthMaxStd, stats);
}

void PlayerController::HideBody() {
    robot->Owner().SetParent(&PlayerRobotParent::inst->Owner());
    // Local angles are relative to the parent, so they are zeroed after the move; the robot then
    // faces exactly as its new parent does.
    robot->Owner().SetLocalAngles({});
    robot->HideBody();
}

void PlayerController::OnBodyHidden() {
    for (PlayerArmourComponent* piece : WornArmour()) {
        piece->Disable();
    }
    if (selectedShield) {
        selectedShield->OnLevelStart();
        // The shield moves from the place it had in the preparation, set by SetShield, to the one
        // used in the fight.
        shieldParentValuesInGame.ApplyTo(*shieldParent);
    }
}

void PlayerController::GoActive() {
    robot->GoActive();
}

void PlayerController::Tease() {
    robot->Tease();
}

void PlayerController::OnLvlComplete() {
    robot->GoVictory();
}

void PlayerController::AnimateUpgrade() {
    robot->AnimateUpgrade(false);
}

void PlayerController::Revive() {
    // Lifts the lock that UnlockAfter leaves on a player without health; otherwise the revived
    // player would still be locked.
    FreeActions();
    vitals.RestoreHealth();
    robot->Revive();
    if (selectedShield) {
        selectedShield->OnLevelStart();
    }
}

void PlayerController::Disable() {
    robot->Disable();
    if (selectedShield) {
        selectedShield->OnLevelFinish();
    }
}

void PlayerController::Repair() {
    robot->Repair();
    // Saved, so that the next Prepare plays the upgrade animation again.
    PlayerPrefsController::SetPlayerRobotIsDamaged(false);
}

void PlayerController::SetWeapon(WeaponFireAbstract* weapon, bool rightHand) {
    robot->SetWeapon(weapon, rightHand);
    UpgradeFX::inst->Play(UpgradeFX::Mode::WEAPON, true);
}

void PlayerController::SetMeleeWeapon(MeleeWeapon* weapon, bool rightHand) {
    robot->SetMeleeWeapon(weapon, rightHand);
    UpgradeFX::inst->Play(UpgradeFX::Mode::MELEE, true);
}

void PlayerController::SetShield(Equip_Shield* shield) {
    // Choosing the worn shield again must not disable it. Null takes the shield off: the old one
    // is disabled, and neither the placing nor the animation follows.
    if (selectedShield && selectedShield != shield) {
        selectedShield->Disable();
    }
    selectedShield = shield;
    if (shield) {
        shieldParentValuesPrepare.ApplyTo(*shieldParent);
        robot->AnimateUpgrade(true);
    }
}

void PlayerController::SetShieldDefaultParams(float defense, float reloadTime) {
    shieldDefaultDefense = defense;
    // Replaces the reload time given by InitActions, so it has to be called after that to have a
    // lasting effect.
    tweenBlockReload.SetTime(reloadTime);
}

void PlayerController::Wear(Ref<PlayerArmourComponent>& place, PlayerArmourComponent* piece) {
    if (place) {
        // The old piece is disabled before the new one is prepared. If both are the same piece,
        // the other order would leave it disabled.
        place->Disable();
    }
    place = piece;
    if (piece) {
        piece->Prepare();
    }
    AnimateUpgrade();
}

void PlayerController::PlayLvlUpParticles() {
    lvlUpParticles->Play();
}

void PlayerController::Recoil(float strength) {
    robot->Recoil(strength);
}

bool PlayerController::HasEnergyShield() const {
    return selectedShield && selectedShield->shieldType == ShieldType::ENERGY;
}

float PlayerController::getShieldDefense() const {
    return selectedShield ? selectedShield->GetDefense() : NO_SHIELD_DEFENSE;
}

float PlayerController::getShieldEnergy() const {
    return selectedShield ? selectedShield->GetEnergy() : NO_SHIELD_ENERGY;
}

float PlayerController::getShieldRegenerationSpeed() const {
    return selectedShield ? selectedShield->GetRegenerationSpeed() : NO_SHIELD_REGENERATION;
}

// Takes both an energy shield and that shield being active; merely wearing one is not enough.
bool PlayerController::reduceEnemyLaserLength() const {
    return HasEnergyShield() && selectedShield->active();
}

float PlayerController::GetOneStrikeDamage() const {
    float sum = 0;
    for (const bool right : {true, false}) {
        AbstractWeapon* weapon = robot->Arm(right).Weapon();
        // Each hand adds its weapon's damage, or the fist's if it is empty. With a fist of 10 and
        // a gun of 30 in one hand the sum is 40; with two bare hands it is 20.
        sum += weapon ? weapon->GetOneStrikeDamage() : punchDamage;
    }
    // Weapons in both hands may report 0 each, and then one punch stands in for the strike.
    return sum == 0 ? punchDamage : sum;
}

HandDisplay PlayerController::HandDisplayType(bool handRight) const {
    const RobotArm& arm = robot->Arm(handRight);
    // A gun takes precedence over a melee weapon in the same arm. FIST covers the bare hand and
    // also any melee weapon that is not a sword.
    if (arm.GunSocket().hasWeapon()) {
        return HandDisplay::GUN;
    }
    return arm.Melee() && arm.Melee()->isSword() ? HandDisplay::SWORD : HandDisplay::FIST;
}

TexturePtr PlayerController::HandPicture(bool handRight) const {
    const WeaponParent& gun = robot->Arm(handRight).GunSocket();
    // Null means that this hand has no gun, so there is no picture of one to show.
    return gun.hasWeapon() ? gun.weapon()->buttonPicture : nullptr;
}

std::optional<TransformValues> PlayerController::GetOwnCameraUpgradePos(bool left) const {
    return robot->GetOwnCameraUpgradePos(left);
}

bool PlayerController::getBothControlAttackButtons() const {
    // Bare hands and a two-handed weapon both give false here; it takes a weapon that leaves the
    // hands separate.
    return robot->hasWeapon() && !robot->twoHandedWeapon();
}

ControlsLayout PlayerController::ButtonsLayout() const {
    return {.right = HandDisplayType(true),
            .left = HandDisplayType(false),
            .rightPicture = HandPicture(true),
            .leftPicture = HandPicture(false),
            .bothHands = getBothControlAttackButtons(),
            .shield = EquipSlotsController::inst->CheckSlotNotEmpty(EquipSlotType::SHIELD)};
}

bool PlayerController::isFacedToLeft() const {
    return ObservableParent::inst->isFacedToLeft();
}

} // namespace game
