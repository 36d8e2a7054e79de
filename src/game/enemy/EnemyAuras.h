#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The effects that all enemies share: the glow of a charging strike, the angry circle under an enemy far
// above the player's level, the pulse on a part that carries a core, and the colours of aimed parts.
class EnemyAuras : public Component {
public:
    static inline Ref<EnemyAuras> inst;

    void Bind(Fields& fields) override;
    void Init();

    void PlayChargeAura(Node& parentTo, const TransformValues& pose, bool punch);
    void StopChargeAura();

    // The circle trails `target` along the ground.
    void PlayBossAura(Node* target);
    void StopBossAura();

    void PlayCoreBoostedPE(Node& target);
    void StopCoreBoostedPE();

    void ClearEffects();

    // An aimed part's outline, from no health left at 0 to full health at 1.
    const Gradient& GetBodypartConditionGradient(bool coreBoosted) const;

private:
    void Update() override;

    void ScaleCircle(Vec3 from, Vec3 to);
    void TrailCircle();

    Gradient bodyPartConditionGradient;
    Gradient bodyPartCoreBoostedGradient;
    Ref<ParticleSystem> chargeAuraPunch;
    Ref<ParticleSystem> chargeAuraFire;
    Ref<ParticleSystem> angryCircle;
    Ref<ParticleSystem> coreBoostedPE;

    Vec3 circleScaleStd;
    Vec3 circleScaleFrom;
    Vec3 circleScaleTo;
    Ref<Node> circleTarget;
    TweenValue tweenCircleShow{0.33f, {}, Easing::InOutQuad};
    TweenValue tweenCircleFollow{7, [this](float) { TrailCircle(); }};

    Ref<Node> coreTarget;
    float lastTimeCoreChecked = 0;
    TweenValue tweenCoreAura{0.5f, 0.8f, 1.362f, {}, Easing::InOutQuad};
};

} // namespace game
