#pragma once

#include "game/player/weapons/WeaponFireAbstract.h"

namespace game {

// A gun that swallows the hand: the fist shrinks away and the forearm shortens while it is armed.
class ArmCannon : public WeaponFireAbstract {
public:
    void Prepare(bool handRight) override;
    void OnGoActive() override;
    void OnAttackPrepare() override;
    void Disable() override;

protected:
    using WeaponFireAbstract::WeaponFireAbstract;

    void MaximizeHand();

private:
    struct ArmScales {
        Vec3 forearm{1};
        Vec3 hand{1};
    };

    ArmScales Minimized() const { return {forearmMinimizedBoneScale, Vec3(0)}; }
    void ResizeArm(const ArmScales& to, Action onResized);
    void HoldArm(const ArmScales& scales) const;

    static constexpr Vec3 forearmMinimizedBoneScale{1, 0.45f, 1};
    TweenValue tweenHandMinimize{0.5f, {}, Easing::InOutQuad};
};

} // namespace game
