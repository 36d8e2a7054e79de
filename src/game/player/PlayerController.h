#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Signal.h"
#include "engine/render/Texture.h"
#include "game/core/values/FightTypes.h"
#include "game/core/values/TransformValues.h"
#include "game/enemy/FightTarget.h"
#include "game/player/actions/ActionCycle.h"
#include "game/player/damage/Vitals.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DodgeMotion;
class Equip_Shield;
class MeleeWeapon;
class PlayerArmourComponent;
class PlayerRobot;
class WeaponFireAbstract;
struct GuardedHit;

enum class ControlAction;
enum class HandDisplay;
struct ControlsLayout;

// The player as the rest of the game meets it: the game states lead it through a fight, the buttons make
// it act, enemies hit it, and items bind themselves to it. It decides; PlayerRobot shows.
class PlayerController : public FightTarget {
public:
    static inline Ref<PlayerController> inst;

    void Bind(Fields& fields) override;

    PlayerRobot* playerRobot() const { return robot; }

    // The course of a fight, in order.

    void Init();
    void Prepare();
    void CalculateHealthArmorParams(); // Refills both.
    void HideBody();
    void OnBodyHidden();
    void GoActive();
    void Tease();
    void OnEnemyDefeated();
    void OnLvlComplete();
    void AnimateUpgrade();
    void Revive();
    void Disable();
    void Repair();

    // Equipment. Binding none takes a piece off.

    void SetWeapon(WeaponFireAbstract* weapon, bool rightHand);
    void SetMeleeWeapon(MeleeWeapon* weapon, bool rightHand);
    void SetShield(Equip_Shield* shield);
    void SetShieldDefaultParams(float defense, float reloadTime);
    void SetArmourTop(PlayerArmourComponent* component) { Wear(armorTop, component); }
    void SetArmorBottom(PlayerArmourComponent* component) { Wear(armorBottom, component); }
    void PlayLvlUpParticles();
    void Recoil(float strength);

    Equip_Shield* shieldSelected() const { return selectedShield; }
    float getShieldDefense() const;
    float getShieldEnergy() const override;
    float getShieldRegenerationSpeed() const override;
    bool reduceEnemyLaserLength() const;
    float GetOneStrikeDamage() const override;
    HandDisplay HandDisplayType(bool handRight) const;
    // The picture of the very weapon in the hand, when it has one of its own.
    TexturePtr HandPicture(bool handRight) const;
    // The pose that the upgrade screen's camera takes for the weapon in that hand, if it has its own.
    std::optional<TransformValues> GetOwnCameraUpgradePos(bool left) const;
    bool getBothControlAttackButtons() const;
    // The fight's buttons for what the robot wears.
    ControlsLayout ButtonsLayout() const;

    // Actions. One that is not available is ignored.

    void PrepareAttackHandR() { PrepareAttack(true); }
    void PrepareAttackHandL() { PrepareAttack(false); }
    void StartBlocking();
    void RequestReleaseAction();
    void Dodge(bool left);

    // Set for the length of a burst, during which nothing else can be done.
    void SetAttackingCondition(bool firing) { continuingFiring = firing; }

    bool actionPreparing() const { return action.IsPreparing(); }
    bool attackIsPreparing() const override { return action.IsAttackPreparing(); }
    bool attackIsPerforming() const override { return action.IsAttackPerforming(); }
    float attackPreparingTime() const override { return attackIsPreparing() ? action.TimeSincePress() : 0; }
    bool currAttackWithHandR() const { return attackHandRight; }
    bool currWeaponIsMelee() const override { return attackIsMelee; }
    bool isFacedToLeft() const override;
    bool blocking() const { return isBlocking; }
    bool dodge() const;
    float firePrepareTime() const { return timing.firePrepareTime; }

    // Readiness, which the buttons show: exactly 0 takes an action away and exactly 1 gives it back.

    void OnHandReady(bool handRight, float val);
    void OnHandRightReady(float val) { OnHandReady(true, val); }
    void OnHandLeftReady(float val) { OnHandReady(false, val); }
    void OnBlockReady(float val);
    void OnDodgeLeftReady(float val) { OnDodgeReady(true, val); }
    void OnDodgeRightReady(float val) { OnDodgeReady(false, val); }

    bool commonAvailable() const { return !locked && !continuingFiring; }
    bool handRightAvailable() const { return ready.handRight && commonAvailable(); }
    bool handLeftAvailable() const { return ready.handLeft && commonAvailable(); }
    bool blockAvailable() const { return ready.block && commonAvailable(); }
    bool dodgeLeftAvailable() const { return ready.dodgeLeft && commonAvailable(); }
    bool dodgeRightAvailable() const { return ready.dodgeRight && commonAvailable(); }

    // Damage.

    void DealDamage(float damage, float damageMin, DamageType damageType) override;

    float health() const { return vitals.Health(); }
    float healthMax() const override { return vitals.HealthMax(); }
    float getHealthPercent() const { return vitals.HealthPercent(); }
    float armorDefense() const override { return vitals.Defense(); }
    bool getShowArmor() const { return vitals.HasArmor(); }
    float GetArmorPercent(bool asShown) const {
        return asShown ? vitals.ShownArmorPercent() : vitals.ArmorPercent();
    }
    float weaponDamageMultiplier() const { return vitals.DamageMultiplier(); }

private:
    // In seconds.
    struct Timing {
        void Bind(Fields& fields);

        float punchPrepareTime = 0.75f;
        float punchAttackTime = 1.0f / 6;
        float punchReturnTime = 5.0f / 6;
        float punchReloadTime = 1;
        float firePrepareTime = 2.0f / 3;
        float superBlockTimeGap = 0.35f; // From the press, for a perfect block.
        float blockingTimeMin = 1.5f;
        float blockedTime = 2.0f / 3; // What remains of the least hold after a blocked hit.
        float blockReloadTime = 4;
        float dodgeReloadTime = 1; // The reload adds DODGE_RELOAD_EXTRA to it, from the press.
    };

    struct Readiness {
        bool handRight = true;
        bool handLeft = true;
        bool block = true;
        bool dodgeLeft = true;
        bool dodgeRight = true;
    };

    void OnCreate() override;
    void OnEnable() override;

    void FreeActions();
    void TakeEquipmentFromSlots();
    void Wear(Ref<PlayerArmourComponent>& place, PlayerArmourComponent* piece);
    std::vector<PlayerArmourComponent*> WornArmour() const;
    bool HasEnergyShield() const;

    void InitActions();
    void Act(ControlAction action);
    Routine EndPerformingLater();
    void PrepareAction(float prepareTime, ActionCycle::Release release, bool isAttack);
    void BreakAction();
    void CheckCancelAttack();
    void CommonUnavailable(float time);
    Routine UnlockAfter(float time);
    void PrepareAttack(bool handRight);
    void PreparePunch();
    void ReleasePunch(bool cancelled);
    Routine LandPunch(bool handRight);
    void PrepareFire();
    void Fire(bool cancelled);
    void EndBlocking();
    void ReloadBlock();
    void OnDodgeReady(bool left, float val);
    TweenValue& DodgeReload(bool left) { return left ? tweenDodgeLeftReload : tweenDodgeRightReload; }

    bool IgnoresHit(DamageType damageType) const;
    GuardedHit Block(float damage, DamageType kind);
    float PassArmor(float amount, float amountMin);
    void KnockOut();
    void AnswerBlockedHit(float force, bool perfect);
    void AnswerOpenHit(bool staggers);

    Ref<PlayerRobot> robot;
    Ref<DodgeMotion> dodgeMotion;
    Ref<ParticleSystem> lvlUpParticles;
    Ref<Node> shieldParent;
    TransformValues shieldParentValuesPrepare{{0.5f, 3, 1.75f}, {}, Vec3(0.8f)};
    TransformValues shieldParentValuesInGame{{0, 3.5f, 2.76f}};
    AudioClip dmgClip;
    AudioClip dmgNaydenClip; // The knock-out.
    Timing timing;
    float punchDamage = 0.25f;
    float healthMaxStd = 1;

    Ref<PlayerArmourComponent> armorTop;
    Ref<PlayerArmourComponent> armorBottom;
    Ref<Equip_Shield> selectedShield;
    float shieldDefaultDefense = 0;
    Vitals vitals;

    ActionCycle action;
    Readiness ready;
    std::vector<Subscription> subscriptions; // To the fight's buttons and the camera.
    bool locked = false;                     // Staggered or knocked out.
    bool continuingFiring = false;
    bool isBlocking = false;
    bool attackHandRight = false;
    bool attackIsMelee = false;

    // One reload serves both fists: there are two attack buttons only when a hand holds a weapon.
    bool punchReloadHandRight = false;
    TweenValue tweenPunchReload{1, [this](float v) { OnHandReady(punchReloadHandRight, v); }};
    TweenValue tweenBlockReload{1, [this](float v) { OnBlockReady(v); }};
    TweenValue tweenDodgeLeftReload{1, [this](float v) { OnDodgeLeftReady(v); }};
    TweenValue tweenDodgeRightReload{1, [this](float v) { OnDodgeRightReady(v); }};
};

} // namespace game
