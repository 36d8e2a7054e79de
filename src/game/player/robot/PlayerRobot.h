#pragma once

#include "game/battle/hud/ScopeMode.h"
#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"
#include "game/player/robot/RobotParameter.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

class MeleeWeapon;
class MeleeWeaponParent;
class RobotArm;
class WeaponFireAbstract;
class WeaponParent;

// The player's robot as it is seen: whole in the menus, and as two arms in a fight. It has no rules of
// its own. The controller tells it what to show, and it passes each step of an attack on to the sockets.
class PlayerRobot : public Component {
public:
    void Bind(Fields& fields) override;

    RobotArm& Arm(bool handRight) const;
    WeaponParent& GetWeaponParent(bool handRight) const;
    MeleeWeaponParent& GetMeleeWeaponParent(bool handRight) const;
    Node& Bone(std::string_view name) const;

    // The course of a fight.

    void Prepare();
    void HideBody(); // Shrinks all but the arms away, once the robot hangs from the first-person parent.
    void GoActive();
    void Tease();
    void OnGameOver();
    void KnockOut();
    void Revive();
    void Disable();
    void Repair();

    // Moves.

    void Animate(RobotParameter trigger);
    void GoIdle() { Animate(RobotParameter::IDLE); }
    void GoVictory() { Animate(RobotParameter::VICTORY); }
    void StartBlocking() { Animate(RobotParameter::BLOCK); }
    void EndBlocking() { GoIdle(); }
    void AnimateUpgrade(bool block) {
        Animate(block ? RobotParameter::BLOCK_UPGRADE : RobotParameter::UPGRADE);
    }
    void PreparePunch(bool handR);
    bool ReleasePunch(bool handR); // Whether a weapon strikes, which then sees to its own reload.
    void PrepareFire(bool handR);
    void Fire(bool dontReload, bool handR);
    void Dodge(bool left);
    void Recoil(float strength);

    // Weapons. A hand holds one at a time.

    void SetWeapon(WeaponFireAbstract* weapon, bool rightHand);
    void SetMeleeWeapon(MeleeWeapon* weapon, bool rightHand);
    bool hasWeapon() const;
    std::optional<TransformValues> GetOwnCameraUpgradePos(bool left) const;
    // Rolls the strike of the melee weapon in that hand; false when the hand has none.
    bool GetMeleeAttackDamage(bool handR, float& damage, float& critDamage) const;
    ScopeMode GetMeleeWeaponScopeMode(bool handR) const;
    bool twoHandedWeapon() const { return twoHanded; }

    void FirePrepared(WeaponParent& socket);
    void StopAnimatingFire(bool handRight);
    void HideWeapon(bool handRight, bool instant);

    void SetHandVisible(bool right, bool visible);
    void SetArmLowerVisible(bool right, bool visible);
    void OverrideForearmScale(bool handRight, bool overrideScale, Vec3 scale = Vec3(1));
    void OverrideHandScale(bool handRight, bool overrideScale, Vec3 scale = Vec3(1));
    Vec3 GetForearmBoneScale(bool handRight) const;
    Vec3 GetHandBoneScale(bool handRight) const;

    // Looks.

    void SetArmsShadowsEnabled(bool enabled);
    void SetHiddenOnCustomization(bool hidden);
    void ParentCustomizationModules(Node& modules);

private:
    void OnCreate() override;

    void SetViewNotDamaged(bool notDamaged);
    void SetBodyActive(bool active);
    void ShrinkBody(float share);
    void SetAnimatorWeaponsParams();
    void BeginAttack(bool handR, RobotParameter trigger);

    Routine ConfirmWindUp(bool handR);
    void RepeatLostWindUp(bool handR);
    Routine AnimateBurst();
    Routine HideWeaponLater(bool handRight);
    Routine ClashFists();
    Routine SwingBigSword();

    Ref<Animator> animator;
    Ref<RobotArm> armRight;
    Ref<RobotArm> armLeft;
    Ref<Node> body;
    Ref<Node> legs;
    std::vector<Ref<Node>> normalBodyparts;
    std::vector<Ref<Node>> damagedBodyparts;
    std::vector<Ref<ParticleSystem>> damagedParticles;
    Ref<ParticleSystem> sparks;
    Color damagedColor;
    TransformValues firstPersonPose;
    TransformValues outfitModuleTransformValues;

    bool twoHanded = false;
    RoutineHandle burstAnimation;
    std::array<RoutineHandle, 2> gunHiding; // Left, right.
    TransformValues poseOnHide;
    float recoilStrength = 0;
    TweenValue tweenHideBody{0.5f, {}, Easing::InOutQuad};
    TweenValue tweenRecoil{0.681f};
};

} // namespace game
