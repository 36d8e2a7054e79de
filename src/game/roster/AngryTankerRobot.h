#pragma once

#include "game/roster/common/TwoHandedEnemy.h"

namespace game {

// The armoured heavyweight, with a cannon in each fist and one pulsing eye. It blocks while it has an arm.
class AngryTankerRobot : public TwoHandedEnemy {
public:
    void Bind(Fields& fields) override;
    void Arrive() override;
    void Disable() override;

private:
    bool CanBlock() const override { return HandsLeft() > 0; }
    float GetBlockedDamageMultiplier(bool projectile) const override {
        return BlockShare(HandsLeft(), projectile);
    }
    void StartStrike(const StrikeRow& row) override;
    void CheckPunchCancel(bool anyway) override;
    void PaintEye(float v);

    Ref<Material> innerEyeMaterial;
    Gradient innerEyeGradient;
    TweenValue tweenInnerEye{1, [this](float v) { PaintEye(v); }, Easing::InOutQuad};
};

} // namespace game
