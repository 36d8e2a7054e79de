#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/FightTypes.h"
#include "game/core/values/TransformValues.h"
#include "game/enemy/AttackHistory.h"
#include "game/enemy/EnemyVariant.h"

namespace engine {
class Animator;
class Material;
} // namespace engine

namespace game {

class EnemyModule;
class EnemyWeaponAbstract;
class Shaker;

// What every opponent has in common: its strength for a level, the loop in which it decides to block or
// to attack, the frame of a strike, and what hits, a stun and the knock-out do to it. One fight goes
//
//     Prepare > Arrive > OnActivate > ... > KnockOut or OnLevelLost > Disable
//
// and EnemyController makes those calls. An ordinary enemy derives from RosterEnemy.
class Enemy : public Component {
public:
    // A place on the body for an effect to follow.
    struct Anchor {
        Ref<Node> target;
        Vec3 offset;
    };

    void Bind(Fields& fields) override;

    // The course of a fight: Enemy.cpp.

    virtual void Init();
    virtual void Prepare(const FightSetup& setup);
    virtual void Arrive();
    virtual void OnActivate();
    virtual void Tease() {}
    virtual void OnPlayerDefeated() {}
    void OnLevelLost();
    virtual void Disable();

    int id() const { return identity; }
    EnemyType enemyType() const { return kind; }
    const std::string& enemyName() const { return name; }
    const TexturePtr& enemySprite() const { return portrait; }
    float levelCompleteDelay() const { return completeDelay; }
    bool playGong() const { return bossEnemy || kind == EnemyType::PLAYER; }

    virtual float getHealthTotal() const { return currLevelHealthMultiplier * own.healthTotal; }
    float getHealthPercent() const { return health / getHealthTotal(); }
    float GetAverageDamageCurr(float takeAs) const { return currLevelDamageMultiplier * takeAs; }

    // Estimates for the mission cards. See EnemyScaling.h.
    float GetHealthTotalForLevel(int& level, MissionHardType missionHardType, bool isWeaken) const;
    float GetAverageDamageForLevel(int& level, MissionHardType missionHardType, bool isWeaken) const;

    // What it does: EnemyBehaviour.cpp.

    virtual void SetAllowBehaviour(bool allowed) { allowBehaviour = allowed; }
    virtual void Strike(DamageType damageType) = 0;
    virtual bool StartBlocking(); // False when it cannot.
    virtual void EndBlocking() { blocking = false; }
    virtual void OnAttackPerformed() {}

    // `damagePercentMin` is the share that no defence takes away; 0 means the usual fifth.
    void InflictDamageToThePlayer(float damage, DamageType damageType, float damagePercentMin = 0);

    bool IsAttacking() const { return attackStarted; }
    float TimeToStrike() const { return tweenStrikeItself.TimeLeft(); } // While it is attacking.
    bool IsBlocking() const { return blocking; }

    // What is done to it: EnemyDamage.cpp.

    // A positive `crit` is the damage of a critical hit, which replaces `damage`.
    virtual void DealDamage(float damage, bool projectile, float crit) = 0;
    virtual void Stun();

    bool IsStunned() const { return stunned; }
    bool IsKnockedOut() const { return knockedOut; }

    const std::vector<Ref<EnemyModule>>& BodyParts() const { return bodyParts; }
    virtual bool hasBodyParts() const { return !bodyParts.empty(); }
    virtual bool hasHighlightedModules() const;
    virtual void UnHighlight(EnemyModule* aimedModule);

    // How often missions have sent it, so that they spread over the roster. Saved.
    int TimesUsed() const { return timesUsed; }
    void LoadTimesUsed();
    void CountUse();

protected:
    struct Hit {
        float damage = 0;
        HitKind kind = HitKind::PLAIN;
    };

    static constexpr float MAX_SHAKING_FORCE = 0.8f;
    static constexpr float KNOCK_OUT_EFFECT_DAMAGE = 100;

    // The peak of every enemy's blink.
    static inline PerRun<Color> colorWhiteBlink{Color{2.5f, 2.5f, 2.5f, 2.5f}};

    const EnemyVariant& Variant() const { return altered ? *alteredVersion : own; }
    virtual Color WhiteBlinkPeak() const { return *colorWhiteBlink; }

    // Animator parameters, by their names in the body's animator. An empty name does nothing.
    virtual void Trigger(std::string_view parameter);
    void SetFlag(std::string_view parameter, bool value);

    // The most strikes of the player that its health may be worth, and the most of the player's health
    // and armour that a typical hit may take.
    virtual float GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType) const;
    virtual float GetHalfDamageMaxForHardType(MissionHardType missionHardType) const;
    static float DrawFor(MissionHardType missionHardType, const std::array<Vec2, 3>& ranges);
    virtual float TypicalHitShare() const { return 0.5f; }
    void ScaleToLevel(const FightSetup& setup);

    virtual Routine ArriveCoroutine();
    static void ShakeGround();
    virtual void ShowHealthBar() const;
    void StopBehaviour();

    // One turn of the loop. It sets the wait until the next.
    virtual void Action();
    bool SkipsTurn(bool isRestricted);
    // Never before the player has wound up for `firstNotice` of the time that makes it sure.
    bool SeesBlowComing(float firstNotice) const;
    void WaitForNextTurn();
    virtual void Attack();
    bool Block(float time = -1);
    DamageType CorrectDamageType(DamageType damageType, bool allowWeapon);
    float GetCorrectDelayBetweenActions(float delay) const;

    // Starts the wind-up, in whose first `breakWindow` seconds a hit breaks it. StrikeItself follows.
    void BeginStrike(DamageType damageType, float attackTime, float breakWindow, bool showsAura = true);
    virtual void StrikeItself() {}
    // For StrikeItself: ends the wind-up and its aura, and holds the loop for `pause`.
    void EndStrike(float pause);
    virtual Routine UnrestrictActionsOnAttackCoroutine(float delay);
    virtual void CheckPunchCancel(bool anyway);
    bool IsStrikeBreakable() const;
    void BreakStrike(); // Leaves the wind-up marks lit.

    bool AcceptsHits() const;
    virtual Hit GetCorrectedDamage(float damage, bool projectile, float crit);
    Hit CorrectDamage(float damage, bool projectile, float crit) const; // The same without the hit cross.
    virtual float GetBlockedDamageMultiplier(bool /*projectile*/) const { return 1; }
    void LoseHealth(const Hit& hit);
    void PlayHitEffect(float damage, HitMode mode) const;
    bool TryBlinkWhite(); // Not more often than every 0.3 s, among all enemies.
    void Shake(float force);
    void RestrictOnPunched(float seconds);
    virtual void KnockOut();
    virtual Routine KnockOutCoroutine();

    EnemyVariant own;
    std::optional<EnemyAltered> alteredVersion;
    Ref<Animator> animator;
    Ref<Shaker> shaker;
    std::vector<Ref<Material>> materials; // All blink; the first wears the variant's texture.
    std::vector<Ref<EnemyModule>> bodyParts;
    Ref<EnemyWeaponAbstract> weapon;
    Anchor healthBarAnchor;
    Anchor stunnedEffectAnchor;
    Ref<Node> auraBoneTransform;
    TransformValues auraTransformValues;
    float landingTime = 0.383f;
    float startDelayBeforeBehave = 0.25f;
    float stunnedTime = 4.317f;

    bool altered = false;
    bool bossEnemy = false;
    float currLevelHealthMultiplier = 1;
    float currLevelDamageMultiplier = 1;
    float health = 0;

    bool allowBehaviour = true;
    bool behave = false;
    bool attackStarted = false;
    bool blocking = false;
    bool stunned = false;
    bool knockedOut = false;
    bool restrictActionsOnAttackCondition = false;
    bool restrictActionsOnPunchedCondition = false;
    bool trappedOnRestricted = false;
    DamageType damageTypeToStrike = DamageType::SIMPLE;

    TweenValue tweenBehaviour{1};
    TweenValue tweenStrikeItself{1};
    TweenValue tweenWhiteBlink{0.3f,
                               [this](float v) { SetEmission(Lerp(WhiteBlinkPeak(), emissionColorStd, v)); }};

private:
    void GrowPartsToTheirShownSize();
    void SetEmission(Color color);
    bool WantsToBlock() const;
    Routine StartBehaving();
    Routine EndBlockingAfter(float seconds);
    Routine UnrestrictOnPunchedAfter(float seconds);
    Routine StunnedCoroutine();

    int identity = 0;
    EnemyType kind = EnemyType::DEFAULT;
    std::string name;
    TexturePtr portrait;
    Color emissionColorStd;
    float delayBeforeStunnedFX = 0.75f;
    float knockOutTime = 1.833f;
    float completeDelay = 0.681f;

    double attackBreakableUntil = 0; // Real time.
    AttackHistory<DamageType> damageTypeList;
    int timesUsed = 0;
};

} // namespace game
