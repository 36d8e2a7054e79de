#pragma once

#include "engine/audio/AudioClip.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/opponent/PlayerEnemyAim.h"
#include "game/enemy/opponent/PlayerEnemyRules.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace game {

class PlayerEnemyBackModule;
class PlayerEnemyShield;

// The league's opponent: a robot built like the player's, with a weapon or a bare fist in each hand, an
// energy shield, armour plates that break, and an outfit. It fights as the player does: it aims a blow
// for a while and releases it, raises its shield, dodges, and answers the player's wind-ups. Its weapons
// deal its blows. Everything is rolled afresh for each fight, by a hardness that the league gives and
// against the player's own robot, so that a fight lasts a few exchanges at every stage of the game.
class PlayerEnemy : public Enemy {
public:
    // Its animator's parameters, by position.
    enum Parameter {
        MELEE_PREPARE,
        MELEE_ATTACK,
        RIGHT, // bool: the hand or the side of the next move
        BLOCKED,
        BLOCKING,
        DODGE,
        MELEE_MODE, // int: 0 fist, 1 grip, 2 sword
        DAMAGED,
        KNOCKOUT,
        IDLE,
        TEASING,
        FIRE_PREPARE,
        FIRE_ATTACK,
        BIG_SWORD_PREPARE,
        BIG_SWORD_KNOCKOUT,
        BIG_SWORD_DAMAGED,
        BIG_SWORD_DODGE,
        BIG_SWORD_BLOCKED,
        BIG_SWORD_BLOCKING,
        BIG_SWORD_TEASE,
        PARAMETER_COUNT
    };

    using Look = OpponentLook;

    static inline Ref<PlayerEnemy> inst;

    // The robot that holds a weapon.
    static PlayerEnemy& Of(Enemy& holder) { return static_cast<PlayerEnemy&>(holder); }

    void Bind(Fields& fields) override;

    // The course of a fight: PlayerEnemy.cpp.

    void Init() override;
    // Only ever prepared by the league, with the hardness of the match.
    void Prepare(const FightSetup& /*setup*/) override {}
    Look Prepare(float hardnessPercent);
    void Arrive() override;
    void OnPlayerDefeated() override;
    void Disable() override;

    float getHealthTotal() const override { return healthTotal; }
    // How it grows out of its teleport; the herd's jellyfish arrive the same way.
    const Easing& teleportEasing() const { return tweenAppear.easing; }
    bool hasBodyParts() const override { return armorQuantity > 0; }
    void UnHighlight(EnemyModule* aimedModule) override;

    // How it fights: PlayerEnemyFight.cpp.

    void Strike(DamageType /*damageType*/) override {}
    bool StartBlocking() override;
    void EndBlocking() override { EndBlocking(false); }
    // `byHit` when a hit emptied the shield, which then shatters.
    void EndBlocking(bool byHit);
    void OnAttackPerformed() override;
    void OnPlayerReleasedAttack();
    bool TryDefend();
    bool TryDodge();
    bool TryBlock();
    bool TryPrepareAttack();
    void ReleaseAttack();

    // What is done to it: PlayerEnemyDamage.cpp.

    void DealDamage(float damage, bool projectile, float crit) override;
    void Stun() override {}

    // For the weapons that change its hands.

    void AnimateFire(float limitDelay);
    void SetHandVisible(bool right, bool visible);
    void SetArmLowerVisible(bool right, bool visible);
    void OverrideHandScale(bool handRight, bool overrideScale, Vec3 scale = Vec3(1));
    void OverrideForearmScale(bool handRight, bool overrideScale, Vec3 scale = Vec3(1));

    // What it rolled.

    float hardness() const { return hardnessPercent; }
    float skill() const { return skillPercent; }
    bool vip() const { return isVip; }
    int armour() const { return armorQuantity; }
    EnemyWeaponAbstract* weaponRight() const { return weaponCurrRight; }
    EnemyWeaponAbstract* weaponLeft() const { return weaponCurrLeft; }
    PlayerEnemyShield* shield() const { return shieldCurr; }
    PlayerEnemyBackModule* backAccessory() const { return backAccessoryCurr; }
    std::span<const Ref<EnemyModule>> WornPlates() const;
    // The weapon of the attack under way, or of the last one.
    EnemyWeaponAbstract* attackWeapon() const { return weapon; }
    bool IsDodging() const { return dodging; }
    bool IsAiming() const { return attackPreparing; }

protected:
    float GetBlockedDamageMultiplier(bool /*projectile*/) const override { return blockedDamageMultiplier; }
    Color WhiteBlinkPeak() const override { return {1.5f, 1.5f, 1.5f, 1.5f}; }
    void ShowHealthBar() const override;
    void Action() override;
    void CheckPunchCancel(bool anyway) override;
    Routine UnrestrictActionsOnAttackCoroutine(float delay) override;
    void KnockOut() override;
    Routine KnockOutCoroutine() override;

private:
    struct Hand {
        void Bind(Fields& fields, std::string_view side);

        Ref<MeshRenderer> lowerArm;
        Ref<MeshRenderer> hand;
        Ref<Node> forearmBone;
        Ref<Node> handBone;
        Ref<Node> meleeMount;
        Ref<Node> fireMount;
        bool overrideHandScale = false;
        bool overrideForearmScale = false;
        Vec3 handScale{1};
        Vec3 forearmScale{1};
    };

    void Update() override;
    void LateUpdate() override;

    // Preparation, in the order of its draws.
    void RollTempo();
    void ResetForFight();
    Look RollLook();
    void Dress(const Look& look);
    void RollArmour();
    void RollWeapons();
    void Arm(EnemyWeaponAbstract& weapon, bool right);
    EnemyWeaponAbstract* GetWeapon(const EnemyWeaponAbstract* notAs) const;
    void RollShield();
    void RollDamage();
    void RollHealth();

    Hand& HandOf(bool right) { return right ? rightHand : leftHand; }
    std::vector<EnemyWeaponAbstract*> HandWeapons() const;
    void SetAnimationLayer(int layer);
    void Animate(Parameter parameter);
    // The big sword's version of a reaction, while it is held.
    void React(Parameter plain, Parameter bigSword);
    void AnimateRight(bool right);
    void AnimatePunched();

    // Fight.
    void OnAimMovement();
    void OnAimStep();
    bool MayReleaseEarly(float chanceAtSkill0, float chanceAtSkill1) const;
    void StartRecovery(float delay);
    Routine DodgeCoroutine();
    Routine TauntCoroutine();
    Routine ReactToReleaseCoroutine();
    void CheckBlockEnd();
    void UpdateShieldEnergy();
    bool PlayerAttacks() const;

    // Set-up.
    Hand rightHand;
    Hand leftHand;
    PlayerEnemyAim aim;
    std::vector<Ref<EnemyWeaponAbstract>> weaponsList;
    Ref<EnemyWeaponAbstract> weaponFist;
    std::vector<Ref<PlayerEnemyShield>> shields;
    std::vector<Ref<PlayerEnemyBackModule>> backAccessories;
    Ref<Material> faceMaterial;
    Ref<Material> armorTopMaterial;
    Ref<Material> armorBottomMaterial;
    std::vector<Color> armourColors;
    Ref<ParticleSystem> teleportFX;
    AudioClip dmgClip;

    Curve hardnessPercentLvlHighCurve;
    SkillCurves skillCurves;
    RollCurves weaponQuantity;
    RollCurves armorQuantityCurves;
    RollCurves outfitCurves;
    Curve curveBackAccessotyProProbabilities;
    Curve curveFirstLevelsCustomSkinPercent;

    float dodgingDefenseTime = 0.25f;
    float dodgeReloadTime = 5;
    float attackPrepareTimeMin = 0.6f;
    float shieldEnergyReduceSpeed = 0.1f;

    // Rolled for each fight.
    float hardnessPercent = 0;
    float skillPercent = 0;
    bool isVip = false;
    float playerPrepareAttackTimeToBlock = 0.9f;
    float delayBetweenActionsMin = 1;
    float delayBetweenActionsMax = 1.75f;
    float delayAfterAttackMin = 0.5f;
    float delayAfterAttackMax = 1.2f;
    float dodgingTime = 0.55f;
    float aimTimeTotalMin = 1;
    float aimTimeTotalMax = 2.75f;
    int armorQuantity = 0;
    int armorModuleIdFrom = 0;
    int armorModuleIdTo = 0;
    Ref<EnemyWeaponAbstract> weaponCurrRight;
    Ref<EnemyWeaponAbstract> weaponCurrLeft;
    Ref<PlayerEnemyShield> shieldCurr;
    Ref<PlayerEnemyBackModule> backAccessoryCurr;
    float damageCoef = 0;
    float shieldEnergyFull = 0.5f;
    float shieldEnergyCurr = 0.5f;
    float shieldRegenerationSpeed = 0;
    float shieldReduceDamagePercent = 0.4f;
    float blockedDamageMultiplier = 0.5f;
    float healthTotal = 1;

    // The fight.
    int animationLayer = 0;
    bool attackPreparing = false;
    bool dodging = false;
    bool dodgingDefense = false;
    bool dodgeRightReady = true;
    bool dodgeLeftReady = true;
    double attackStartTime = 0; // Real time, as all the times below.
    double lastTimeWasLogicOnAiming = 0;
    double lastTimeAnimatedLimitedFire = 0;
    float aimTimeTotalCurr = 0;
    Vec3 scaleStd{1};

    TweenValue tweenReloadDodgeRight{1};
    TweenValue tweenReloadDodgeLeft{1};
    TweenValue tweenBlockChecker{0.2f};
    TweenValue tweenAppear{0.5f};
};

} // namespace game
