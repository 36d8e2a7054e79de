/*
 * Runs three independent repeating tweens, for position, rotation and scale, around a pose
 * recorded once. CheckInit copies the settings into them and hooks each one's onPrepared to an Aim
 * method, so a cycle sets off from the node's present value towards a fresh random point near the
 * rest pose. Enabling restores that pose and starts the tweens; disabling breaks them.
 */
#include "game/core/tween/TweenBreatheEffect.h"

namespace game {

void TweenBreatheEffect::Bind(Fields& fields) {
    fields.Optional("timeMin", timeMin);
    fields.Optional("timeMax", timeMax);
    fields.Optional("delayMin", delayMin);
    fields.Optional("delayMax", delayMax);
    fields.Optional("delayOnlyOnStart", delayOnlyOnStart);
    fields.Optional("posRange", posRange);
    fields.Optional("rotRange", rotRange);
    fields.Optional("scaleRange", scaleRange);
    fields.Optional("keepScaleProportions", keepScaleProportions);
}

void TweenBreatheEffect::CheckInit() {
    if (rest) {
        return;
    }
    rest.emplace(Owner());
    tweenPos.onPrepared = [this] { AimPosition(); };
    tweenRot.onPrepared = [this] { AimRotation(); };
    tweenScale.onPrepared = [this] { AimScale(); };
    for (TweenValue* tween : {&tweenPos, &tweenRot, &tweenScale}) {
        tween->timeMin = timeMin;
        tween->timeMax = timeMax;
        tween->easing = Easing::InOutQuad;
        tween->looping = Tween::Looping::REPEAT;
        // Otherwise the tweens keep their own delays, and the range serves only the start delay
        // drawn in OnEnable.
        if (!delayOnlyOnStart) {
            tween->delayMin = delayMin;
            tween->delayMax = delayMax;
        }
    }
}

void TweenBreatheEffect::OnEnable() {
    rest->ApplyTo(Owner());
    for (TweenValue* tween : {&tweenPos, &tweenRot, &tweenScale}) {
        tween->Start(Tween::RandomRange(delayMin, delayMax));
    }
}

void TweenBreatheEffect::OnDisable() {
    for (TweenValue* tween : {&tweenPos, &tweenRot, &tweenScale}) {
        tween->Break();
    }
}

void TweenBreatheEffect::AimPosition() {
    from.position = Owner().LocalPosition();
    to.position = rest->position + Tween::RandomVector3(-posRange, posRange);
}

void TweenBreatheEffect::AimRotation() {
    from.rotation = Owner().LocalAngles();
    const Vec3 target = rest->rotation + Tween::RandomVector3(-rotRange, rotRange);
    // From 170 to a target of -170 the difference is -340, which folds to 20, so the tween runs to
    // 190.
    to.rotation = from.rotation + SignedAngles(target - from.rotation); // The short way round.
}

void TweenBreatheEffect::AimScale() {
    from.scale = Owner().LocalScale();
    // One draw for all three axes adds the same amount to each.
    to.scale = rest->scale + (keepScaleProportions ? Vec3(Tween::RandomRange(-scaleRange.x, scaleRange.x))
                                                   : Tween::RandomVector3(-scaleRange, scaleRange));
}

} // namespace game
