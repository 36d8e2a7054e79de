/*
 * Turns the controller's orders into animator triggers, tweens and timed routines, and hands the
 * steps of an attack on to the gun or melee socket of the arm concerned. Filling one socket of a
 * hand empties the other, after which the animator's grip parameters are worked out again from
 * what both arms hold. A gun's attack goes through PrepareFire and Fire; for a weapon that fires
 * continuously, FirePrepared starts the repeated kicks and StopAnimatingFire ends them. HideBody
 * and Prepare are opposites: one leaves only the arms in view, the other brings the whole robot
 * back.
 */
#include "game/player/robot/PlayerRobot.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/player/PlayerController.h"
#include "game/player/robot/RobotArm.h"
#include "game/player/robot/UpgradeFX.h"
#include "game/player/weapons/MeleeWeapon.h"
#include "game/player/weapons/MeleeWeaponParent.h"
#include "game/player/weapons/WeaponFireAbstract.h"
#include "game/player/weapons/WeaponParent.h"

namespace game {
namespace {

using enum RobotParameter;

constexpr bool BOTH_HANDS[] = {false, true};
constexpr int TWO_HANDED_LAYER = 1;
constexpr Vec3 BODY_RETREAT{0, 0, -3};
constexpr Vec3 OUT_OF_SIGHT{0, -25, 0};
constexpr float BURST_KICK_INTERVAL = 0.1f;
// The float literal keeps this a fraction, about 0.133 seconds; two ints would divide to 0.
constexpr float HIDE_GUN_DELAY = 2.0f / 15;

int Index(RobotParameter parameter) {
    return static_cast<int>(parameter);
}

// Looks at the melee socket alone, so a hand that holds a gun counts as a fist too.
MeleeWeaponType GripOf(const RobotArm& arm) {
    return arm.Melee() ? arm.Melee()->meleeWeaponType : MeleeWeaponType::DEFAULT_FIST;
}

// The transition that a wind-up must be in during its first frames; empty when that is not checked.
std::string_view WindUpTransition(bool handRight, MeleeWeaponType grip) {
    // The names must match the animator's to the letter: RepeatLostWindUp takes any other name for
    // a lost wind-up and sends the trigger again.
    switch (grip) {
    case MeleeWeaponType::DEFAULT_FIST:
        return handRight ? "AnyState -> RIGHT Punch Prepare" : "AnyState -> LEFT Punch Prepare";
    case MeleeWeaponType::GRIP_SWORD:
        return handRight ? "AnyState -> RIGHT Sword Prepare" : "AnyState -> LEFT Sword Prepare";
    default:
        return {};
    }
}

} // namespace

void PlayerRobot::Bind(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("armRight", armRight);
    fields.Required("armLeft", armLeft);
    fields.Required("body", body);
    fields.Required("legs", legs);
    fields.Required("normalBodyparts", normalBodyparts);
    fields.Required("damagedBodyparts", damagedBodyparts);
    fields.Required("damagedParticles", damagedParticles);
    fields.Required("damagedColor", damagedColor);
    fields.Required("sparks", sparks);
    fields.Required("firstPersonPose", firstPersonPose);
    fields.Required("curveRecoil", tweenRecoil.easing);
    fields.Optional("outfitModuleTransformValues", outfitModuleTransformValues);
}

void PlayerRobot::OnCreate() {
    // At v = 0 the robot stands where HideBody found it, at v = 1 in the first-person pose, with
    // the body shrunk by the same share.
    tweenHideBody.onUpdate = [this](float v) {
        Lerp(poseOnHide, firstPersonPose, v).ApplyTo(Owner());
        ShrinkBody(v);
    };
    // The body is switched off only once it has shrunk to nothing, and the controller hears of it
    // after that.
    tweenHideBody.onComplete = [this] {
        SetBodyActive(false);
        PlayerController::inst->OnBodyHidden();
    };
    // The kick is measured from the fixed first-person position, not from the current one, so
    // kicks in quick succession cannot add up and carry the robot away. A strength of 2 at v = 0.5
    // puts it one FORWARD_AXIS behind that position.
    tweenRecoil.onUpdate = [this](float v) {
        Owner().SetLocalPosition(firstPersonPose.position - FORWARD_AXIS * recoilStrength * v);
    };
    for (const bool right : BOTH_HANDS) {
        Arm(right).Init(right);
    }
}

RobotArm& PlayerRobot::Arm(bool handRight) const {
    return handRight ? *armRight : *armLeft;
}

WeaponParent& PlayerRobot::GetWeaponParent(bool handRight) const {
    return Arm(handRight).GunSocket();
}

MeleeWeaponParent& PlayerRobot::GetMeleeWeaponParent(bool handRight) const {
    return Arm(handRight).MeleeSocket();
}

// Throws instead of returning null, so an armour plate named after no bone fails in the armour's
// Prepare and not later, in its LateUpdate.
Node& PlayerRobot::Bone(std::string_view name) const {
    Node* bone = Owner().FindDescendant(name);
    if (!bone) {
        throw std::out_of_range("the player's robot has no bone " + std::string(name));
    }
    return *bone;
}

void PlayerRobot::Prepare() {
    Owner().SetActive(true);
    // This and the next two steps undo HideBody, which leaves the robot in the first-person pose
    // with body and legs inactive and at scale 0.
    TransformValues::identity.ApplyTo(Owner());
    SetBodyActive(true);
    ShrinkBody(0);
    SetViewNotDamaged(!PlayerPrefsController::playerRobotIsDamaged);
    SetArmsShadowsEnabled(false);
    for (const bool right : BOTH_HANDS) {
        GetWeaponParent(right).Prepare(true);
        GetMeleeWeaponParent(right).Prepare(true);
    }
    SetAnimatorWeaponsParams();
}

void PlayerRobot::HideBody() {
    // Has to be taken before the tween starts, since every update blends from it.
    poseOnHide = TransformValues(Owner());
    tweenHideBody.Start();
}

void PlayerRobot::SetBodyActive(bool active) {
    body->SetActive(active);
    legs->SetActive(active);
}

// A share of 0 is the normal look. At 0.5 the body and legs are at half scale and 1.5 back; at 1
// they are at scale 0 and 3 back.
void PlayerRobot::ShrinkBody(float share) {
    const TransformValues pose(BODY_RETREAT * share, {}, Vec3(1 - share));
    pose.ApplyTo(*body);
    pose.ApplyTo(*legs);
}

void PlayerRobot::GoActive() {
    GoIdle();
    for (const bool right : BOTH_HANDS) {
        GetWeaponParent(right).OnGoActive();
        GetMeleeWeaponParent(right).OnGoActive();
    }
}

void PlayerRobot::Tease() {
    Animate(TEASE);
    StartRoutine(twoHanded ? SwingBigSword() : ClashFists());
}

// Timed to the TEASE animation from its trigger: the sound at 0.33 seconds, the shake and sparks
// at 0.43, the vibration at 0.5.
Routine PlayerRobot::ClashFists() {
    co_await Seconds(0.33f);
    SoundPlayer::inst()->PlayFists(true);
    co_await Seconds(0.1f);
    MainCamera::inst->EnableShaking(0.3f, false, -1);
    sparks->Play();
    co_await Seconds(0.07f);
    VibrationUnit::Vibrate(12);
}

Routine PlayerRobot::SwingBigSword() {
    for (int swing = 0; swing < 2; ++swing) {
        co_await Seconds(0.2f);
        SoundPlayer::inst()->PlayWzhooh(1);
    }
}

void PlayerRobot::OnGameOver() {
    for (const bool right : BOTH_HANDS) {
        GetWeaponParent(right).OnGameOver();
    }
}

void PlayerRobot::KnockOut() {
    OnGameOver();
    Animate(KNOCK_OUT);
}

void PlayerRobot::Revive() {
    Animate(REVIVE);
}

void PlayerRobot::Disable() {
    for (const bool right : BOTH_HANDS) {
        GetWeaponParent(right).DisableWeapon();
        GetMeleeWeaponParent(right).DisableWeapon();
    }
    Owner().SetActive(false);
}

// Changes only what is seen. The saved playerRobotIsDamaged is not written here, and the next
// Prepare goes by it.
void PlayerRobot::Repair() {
    SetViewNotDamaged(true);
    AnimateUpgrade(false);
    UpgradeFX::inst->Play(UpgradeFX::Mode::REPAIR, true);
}

// The class sets all its triggers through here. A PUNCHED that comes during a burst is dropped,
// not kept for later.
void PlayerRobot::Animate(RobotParameter trigger) {
    // A burst goes on through any hit, so the arm must not leave its aim.
    if (trigger != PUNCHED || !burstAnimation.IsRunning()) {
        animator->SetTrigger(Index(trigger));
    }
}

void PlayerRobot::BeginAttack(bool handR, RobotParameter trigger) {
    // Set before the trigger, so that the transition it sets off already finds the correct hand.
    animator->SetBool(Index(HAND_RIGHT), handR);
    Animate(trigger);
}

void PlayerRobot::PreparePunch(bool handR) {
    BeginAttack(handR, PUNCH_PREPARE);
    StartRoutine(ConfirmWindUp(handR));
    GetMeleeWeaponParent(handR).OnAttackPrepare();
}

// Another trigger of the same frame may have taken the animator elsewhere.
Routine PlayerRobot::ConfirmWindUp(bool handR) {
    // Looks after the second frame and again after the fourth, so a repeat that gets lost as well
    // has one more chance.
    for (int check = 0; check < 2; ++check) {
        co_await NextFrame();
        co_await NextFrame();
        RepeatLostWindUp(handR);
    }
}

void PlayerRobot::RepeatLostWindUp(bool handR) {
    const std::string_view expected = WindUpTransition(handR, GripOf(Arm(handR)));
    // Without this a late check could wind the arm up again after the punch was released.
    // Two-handed swings and grips without a known transition are not checked either.
    const bool stillWanted = PlayerController::inst->attackIsPreparing();
    if (stillWanted && !twoHanded && !expected.empty() && animator->TransitionName() != expected) {
        Animate(PUNCH_PREPARE);
    }
}

bool PlayerRobot::ReleasePunch(bool handR) {
    Animate(PUNCH_ATTACK);
    return GetMeleeWeaponParent(handR).OnAttackStart();
}

void PlayerRobot::PrepareFire(bool handR) {
    gunHiding[handR].Stop(); // Left over from the last shot, it would fold the gun away again.
    BeginAttack(handR, FIRE_PREPARE);
    GetWeaponParent(handR).PrepareToFire();
}

// The socket must hold a weapon, as it is asked at once how it fires. A weapon that fires
// continuously gets no FIRE trigger and no hiding here, because its burst animation sees to both.
// With dontReload the socket does a QuickLoad in place of Fire, and no shot is animated.
void PlayerRobot::Fire(bool dontReload, bool handR) {
    WeaponParent& socket = GetWeaponParent(handR);
    const bool singleShot = !socket.weapon()->continuingFiring();
    // Comes before the dontReload return, so that a single-shot gun is folded away on both paths.
    if (singleShot) {
        HideWeapon(handR, false);
    }
    if (dontReload) {
        socket.QuickLoad();
        return;
    }
    if (singleShot) {
        Animate(FIRE);
    }
    socket.Fire();
}

void PlayerRobot::FirePrepared(WeaponParent& socket) {
    // The check for a running burst keeps a repeated call from starting a second routine, which
    // would double the kicks and leave the first without a handle to stop it.
    if (socket.weapon()->continuingFiring() && !burstAnimation.IsRunning()) {
        burstAnimation = StartRoutine(AnimateBurst());
    }
}

// Kicks at about 0, 0.1 and 0.2 seconds and so on. It has no end of its own and runs until its
// handle is stopped.
Routine PlayerRobot::AnimateBurst() {
    while (true) {
        Animate(FIRE_SMOOTH);
        co_await Seconds(BURST_KICK_INTERVAL);
    }
}

void PlayerRobot::StopAnimatingFire(bool handRight) {
    // Without a burst nothing happens, so a call after a single shot does not schedule another
    // hiding.
    if (burstAnimation.IsRunning()) {
        burstAnimation.Stop();
        HideWeapon(handRight, false);
    }
}

void PlayerRobot::HideWeapon(bool handRight, bool instant) {
    if (instant) {
        GetWeaponParent(handRight).Hide();
    } else {
        // The handle is kept for each hand, false being index 0 and true index 1, so that
        // PrepareFire can call off a hiding that is still waiting.
        gunHiding[handRight] = StartRoutine(HideWeaponLater(handRight));
    }
}

Routine PlayerRobot::HideWeaponLater(bool handRight) {
    co_await Seconds(HIDE_GUN_DELAY);
    GetWeaponParent(handRight).Hide();
}

void PlayerRobot::Dodge(bool left) {
    Animate(left ? DODGE_LEFT : DODGE_RIGHT);
    SoundPlayer::inst()->PlayWindStroke();
}

void PlayerRobot::Recoil(float strength) {
    // Set before the start because the tween's callback reads it on every update.
    recoilStrength = strength;
    tweenRecoil.Start();
}

// A null weapon leaves the hand bare, since the melee socket is emptied all the same.
void PlayerRobot::SetWeapon(WeaponFireAbstract* weapon, bool rightHand) {
    GetWeaponParent(rightHand).SetWeapon(weapon);
    if (GetMeleeWeaponParent(rightHand).hasWeapon()) {
        GetMeleeWeaponParent(rightHand).SetWeapon(nullptr);
    }
    // Has to wait until both sockets are settled: GripOf would otherwise still see the melee
    // weapon that was just taken away.
    SetAnimatorWeaponsParams();
    AnimateUpgrade(false);
}

void PlayerRobot::SetMeleeWeapon(MeleeWeapon* weapon, bool rightHand) {
    GetMeleeWeaponParent(rightHand).SetWeapon(weapon);
    if (GetWeaponParent(rightHand).hasWeapon()) {
        GetWeaponParent(rightHand).SetWeapon(nullptr);
    }
    // Asked for after the socket has taken the new weapon, so that the scale is not that of the
    // old one.
    Arm(rightHand).OverrideHandScale(GetMeleeWeaponParent(rightHand).GetOverridenHandScale());
    SetAnimatorWeaponsParams();
    AnimateUpgrade(false);
}

bool PlayerRobot::hasWeapon() const {
    return armRight->Weapon() || armLeft->Weapon();
}

std::optional<TransformValues> PlayerRobot::GetOwnCameraUpgradePos(bool left) const {
    // Arm wants to know whether it is the right hand, hence the negation. The result is empty both
    // for a bare hand and for a weapon without a position of its own.
    const AbstractWeapon* weapon = Arm(!left).Weapon();
    return weapon ? weapon->cameraUpgradePos : std::nullopt;
}

// On false, damage and critDamage stay as the caller left them, so the result must be looked at
// first.
bool PlayerRobot::GetMeleeAttackDamage(bool handR, float& damage, float& critDamage) const {
    const MeleeWeapon* weapon = Arm(handR).Melee();
    if (weapon) {
        damage = weapon->GetDamage(critDamage);
    }
    return weapon;
}

ScopeMode PlayerRobot::GetMeleeWeaponScopeMode(bool handR) const {
    const MeleeWeapon* weapon = Arm(handR).Melee();
    return weapon ? weapon->getScopeMode() : ScopeMode::DEFAULT;
}

void PlayerRobot::SetAnimatorWeaponsParams() {
    const MeleeWeaponType right = GripOf(*armRight);
    const MeleeWeaponType left = GripOf(*armLeft);
    twoHanded = right == MeleeWeaponType::GRIP_SWORD_BIG || left == MeleeWeaponType::GRIP_SWORD_BIG;
    animator->SetLayerWeight(TWO_HANDED_LAYER, twoHanded ? 1 : 0);
    // With a big sword in either hand these three keep their former values; they are written again
    // at the first change that leaves no big sword.
    if (!twoHanded) {
        animator->SetInteger(Index(MELEE_RIGHT_MODE), static_cast<int>(right));
        animator->SetInteger(Index(MELEE_LEFT_MODE), static_cast<int>(left));
        // Compares by enum value, so a melee type counts as a grip only if it ranks above
        // DEFAULT_FIST. Two fists give false, and one such weapon in either hand is enough for
        // true.
        animator->SetBool(Index(GRIP), std::max(right, left) > MeleeWeaponType::DEFAULT_FIST);
    }
}

void PlayerRobot::SetHandVisible(bool right, bool visible) {
    Arm(right).SetHandVisible(visible);
}

void PlayerRobot::SetArmLowerVisible(bool right, bool visible) {
    Arm(right).SetForearmVisible(visible);
}

void PlayerRobot::OverrideForearmScale(bool handRight, bool overrideScale, Vec3 scale) {
    // When overrideScale is false the given scale is ignored and the hold on the forearm is
    // dropped.
    Arm(handRight).OverrideForearmScale(overrideScale ? std::optional(scale) : std::nullopt);
}

void PlayerRobot::OverrideHandScale(bool handRight, bool overrideScale, Vec3 scale) {
    Arm(handRight).OverrideHandScale(overrideScale ? std::optional(scale) : std::nullopt);
}

Vec3 PlayerRobot::GetForearmBoneScale(bool handRight) const {
    return Arm(handRight).ForearmScale();
}

Vec3 PlayerRobot::GetHandBoneScale(bool handRight) const {
    return Arm(handRight).HandScale();
}

// One flag drives the parts, the tint and the particles, so they cannot contradict each other.
void PlayerRobot::SetViewNotDamaged(bool notDamaged) {
    for (Node* part : normalBodyparts) {
        part->SetActive(notDamaged);
    }
    for (Node* part : damagedBodyparts) {
        part->SetActive(!notDamaged);
    }
    Owner().Require<Material>().SetColor(notDamaged ? Color::WHITE : damagedColor);
    for (ParticleSystem* particles : damagedParticles) {
        notDamaged ? particles->Stop() : particles->Play();
    }
}

void PlayerRobot::SetArmsShadowsEnabled(bool enabled) {
    armRight->SetCastsShadow(enabled);
    armLeft->SetCastsShadow(enabled);
}

void PlayerRobot::SetHiddenOnCustomization(bool hidden) {
    // The robot is moved 25 down and stays active. Showing it puts it at zero, the position that
    // Prepare gives it too.
    Owner().SetLocalPosition(hidden ? OUT_OF_SIGHT : Vec3(0));
}

void PlayerRobot::ParentCustomizationModules(Node& modules) {
    // Parented first, so that the stored values have the last word on where the modules sit. As
    // children of the body they also shrink and vanish with it.
    modules.SetParent(body);
    outfitModuleTransformValues.ApplyTo(modules);
}

} // namespace game
