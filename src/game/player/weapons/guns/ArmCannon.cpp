/*
 * Scales the hand and forearm around the gun. Prepare shrinks them at once, OnAttackPrepare does
 * it over time, and MaximizeHand grows them back and then drops the overrides.
 */
#include "game/player/weapons/guns/ArmCannon.h"

#include "game/player/robot/PlayerRobot.h"

namespace game {

void ArmCannon::Prepare(bool handRight) {
    WeaponFireAbstract::Prepare(handRight);
    // Has to follow the base Prepare, which sets armedToHandRight and releases the arm.
    HoldArm(Minimized());
    SetArmedPosPercent(1);
}

void ArmCannon::OnGoActive() {
    ReleaseArm(armedToHandRight);
}

void ArmCannon::OnAttackPrepare() {
    ResizeArm(Minimized(), {});
}

void ArmCannon::MaximizeHand() {
    ResizeArm({}, [this] { ReleaseArm(armedToHandRight); });
}

void ArmCannon::Disable() {
    WeaponFireAbstract::Disable();
    tweenHandMinimize.Break();
}

void ArmCannon::ResizeArm(const ArmScales& to, Action onResized) {
    // Starts from the current scales, so a resize that interrupts another goes on from where it
    // stood.
    const ArmScales from{Robot().GetForearmBoneScale(armedToHandRight),
                         Robot().GetHandBoneScale(armedToHandRight)};
    tweenHandMinimize.onUpdate = [this, from, to](float share) {
        HoldArm({Lerp(from.forearm, to.forearm, share), Lerp(from.hand, to.hand, share)});
    };
    tweenHandMinimize.onComplete = std::move(onResized);
    tweenHandMinimize.lateUpdate = true;
    tweenHandMinimize.Start();
}

void ArmCannon::HoldArm(const ArmScales& scales) const {
    Robot().OverrideForearmScale(armedToHandRight, true, scales.forearm);
    Robot().OverrideHandScale(armedToHandRight, true, scales.hand);
}

} // namespace game
