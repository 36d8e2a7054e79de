#pragma once

#include "game/core/sound/EnemyModuleMaterial.h"
#include "game/core/tween/TweenValue.h"
#include "game/core/values/FightTypes.h"
#include "game/core/values/TransformValues.h"

namespace engine {
class MeshRenderer;
class Outline;
} // namespace engine

namespace game {

class EnemyModuleTossed;
class EnemyModuleTrigger;
class EnemyWeaponAbstract;

// A body part that the player can aim at and tear off. It has health of its own, which the hits on the
// enemy also take while it is highlighted. It may be made of pieces that fall off one by one, may grow
// back, and in a core-boosted fight may be the part that carries the core.
class EnemyModule : public Component {
public:
    static constexpr Color RESTING_EMISSION{0.11764706f, 0.11764706f, 0.11764706f, 1};

    void Bind(Fields& fields) override;

    // Once. It leaves the part hidden.
    virtual void Init(EnemyModule* parentModule = nullptr);
    virtual void Prepare(float enemyHealthTotal, bool isWeaken, bool isCoreBoosted);
    virtual void Disable();

    // `damagePercent` is the share of a hit that it will take: 1 when aimed at, less in a splash.
    virtual void Highlight(float damagePercent);
    virtual void UnHighlight();
    virtual bool isHighlighted() const { return highlighted; }

    virtual HitMode HitHighlighted(float damage);
    // Takes it off without telling `onTossed` or dropping a core.
    virtual void TossAway(bool silent);

    float Health() const { return health; }
    bool IsTossed() const { return tossed; }
    bool IsCoreBoosted() const { return isCoreBoosted; }
    bool IsGoodForCoreBoosting() const { return goodForCoreBoosting; }
    bool IsIgnoredBySplashDamage() const { return ignoredBySpashDamage; }

    Action onTossed;
    Action onReloadStarted;
    Action onReloadComplete;

protected:
    // The share of the enemy's health that it has when it carries the core.
    virtual float CoreBoostedShare(float share) const;
    // Takes off whatever its health no longer pays for.
    virtual void Crumble(bool silent);
    virtual void PlayDamagedSound();
    virtual void BlinkColor(bool moduleTossed);
    virtual void SetEmissionColor(Color color);
    virtual void UpdateOutlineColor();
    virtual float OutlineHealth() const { return health / maxHealth; }
    virtual Vec3 GetCoreSpawnPos();
    // How far up it is flung when torn off, against outwards.
    virtual float TossLift() const { return 1; }
    virtual void TryCollectCore();

    // The share of a hit that reaches it as it is highlighted now.
    float damagePercent() const { return aimedShare == 1 ? 1 : aimedShare * splashDamageMultiplier; }
    void EnableTriggers(bool enabled);

    EnemyModuleMaterial moduleMaterial = EnemyModuleMaterial::METAL;
    bool ignoredBySpashDamage = false;
    Ref<MeshRenderer> meshRenderer;
    Ref<Outline> outline;

    Color emissionColorStd = RESTING_EMISSION;
    float coreCollectChanceMultiplier = 1;
    float coreBoostedOutlineWidth = 10;
    float maxHealth = 1;
    float health = 0;
    bool tossed = false;
    bool highlighted = false;
    bool isCoreBoosted = false;

private:
    bool HasPieces() const { return !componentModules.empty(); }
    void InitTriggers();
    void FindLook();
    void InitRegrowth();
    void Regrow();
    void Break();
    void ShowOutline();
    void PaintOutline(Color color);
    void Throw();

    bool invisible = false; // Only a hitbox, or only the holder of its pieces.
    bool tossedPartItself = false;
    Ref<EnemyModuleTossed> partTossed;
    std::vector<Ref<EnemyModuleTrigger>> triggers;  // The node's own unless given.
    std::vector<Ref<EnemyModule>> componentModules; // Lost from the last to the first.
    Ref<EnemyWeaponAbstract> relatedWeapon;
    float maxHealthPercent = 1;
    float splashDamageMultiplier = 1;
    bool silence = false;

    bool goodForCoreBoosting = true;
    Ref<Node> coreBoostedFX_parent;

    bool reloadable = false;
    float reloadDelayMin = 1;
    float reloadDelayMax = 1;
    float reloadTime = 1;
    Ref<Node> reloadScaleTransform; // The part's own node unless given.
    Easing reloadCurve = Easing::InOutQuad;

    Ref<EnemyModule> parentModule;
    Ref<Node> parentStd;
    int siblingIndexStd = 0;
    TransformValues poseStd;
    Vec3 grownScale{1};
    float enemyHealthTotal = 1;
    float aimedShare = 1;
    bool intact = false; // Its pieces still show as one whole.
    bool blinksDebris = false;
    Color outlineColor;
    TweenValue tweenOutlineBlink{1, [this](float v) { PaintOutline(Lerp(outlineColor, Color::WHITE, v)); },
                                 Easing::InOutQuad};
    TweenValue tweenBlink{1};
    TweenValue tweenReloadTransform{1,
                                    [this](float v) { reloadScaleTransform->SetLocalScale(grownScale * v); }};
};

} // namespace game
