/*
 * Plays one shared copy of each effect, so a new request takes it over from whichever enemy had
 * it. Init must run first: it publishes `inst` and notes the circle's full size. The angry circle
 * is run by two tweens, one for its size and one that trails the target, while the core's pulse is
 * moved by Update and sized by a tween of its own.
 */
#include "game/enemy/EnemyAuras.h"

#include "engine/effects/ParticleSystem.h"

namespace game {
namespace {

constexpr float CIRCLE_EAGERNESS = 2; // Of the distance left, per second.
constexpr float CORE_CHECK_INTERVAL = 3;

} // namespace

void EnemyAuras::Bind(Fields& fields) {
    fields.Required("bodyPartConditionGradient", bodyPartConditionGradient);
    fields.Required("bodyPartCoreBoostedGradient", bodyPartCoreBoostedGradient);
    fields.Required("chargeAuraPunch", chargeAuraPunch);
    fields.Required("chargeAuraFire", chargeAuraFire);
    fields.Required("angryCircle", angryCircle);
    fields.Required("coreBoostedPE", coreBoostedPE);
}

void EnemyAuras::Init() {
    inst = this;

    // Read before a tween first changes it, since PlayBossAura grows the circle back to this size.
    circleScaleStd = angryCircle->Owner().LocalScale();
    tweenCircleShow.onUpdate = [this](float v) {
        angryCircle->Owner().SetLocalScale(Lerp(circleScaleFrom, circleScaleTo, v));
    };
    // The circle goes on trailing while it shrinks, and stops only once it is gone. A target scale
    // of zero tells shrinking from growing.
    tweenCircleShow.onComplete = [this] {
        if (circleScaleTo == Vec3(0)) {
            tweenCircleFollow.Break();
        }
    };
    // The length of a pass does not matter; the tween repeats just to call TrailCircle as it
    // updates.
    tweenCircleFollow.looping = Tween::Looping::REPEAT;

    tweenCoreAura.onUpdate = [this](float scale) { coreBoostedPE->Owner().SetLocalScale(scale); };
    tweenCoreAura.looping = Tween::Looping::PING_PONG;
    StopCoreBoostedPE();
}

void EnemyAuras::PlayChargeAura(Node& parentTo, const TransformValues& pose, bool punch) {
    ParticleSystem& aura = punch ? *chargeAuraPunch : *chargeAuraFire;
    // The parent comes first, because the pose is local to it.
    aura.Owner().SetParent(&parentTo);
    pose.ApplyTo(aura.Owner());
    aura.Play();
}

void EnemyAuras::StopChargeAura() {
    chargeAuraPunch->Stop();
    chargeAuraFire->Stop();
}

void EnemyAuras::PlayBossAura(Node* target) {
    circleTarget = target;
    ScaleCircle(Vec3(0), circleScaleStd);
    tweenCircleFollow.Start();
    angryCircle->Play();
}

void EnemyAuras::StopBossAura() {
    // Starts from the present size, so that a circle stopped while still growing does not jump.
    ScaleCircle(angryCircle->Owner().LocalScale(), Vec3(0));
    angryCircle->Stop();
}

void EnemyAuras::ScaleCircle(Vec3 from, Vec3 to) {
    circleScaleFrom = from;
    circleScaleTo = to;
    tweenCircleShow.Start();
}

void EnemyAuras::TrailCircle() {
    if (circleTarget) {
        Node& circle = angryCircle->Owner();
        // Drops the height: a target at (2, 1.5, 3) puts the circle at (2, 0, 3).
        const Vec3 below = circleTarget->Position() * Vec3(1, 0, 1);
        // A frame of 0.02 s covers 0.04 of the distance left. The clamp keeps a frame longer than
        // half a second from overshooting.
        circle.SetPosition(Lerp(circle.Position(), below, Clamp01(CIRCLE_EAGERNESS * Time::Delta())));
    }
}

void EnemyAuras::PlayCoreBoostedPE(Node& target) {
    coreTarget = &target;
    coreBoostedPE->Owner().SetPosition(target.Position());
    coreBoostedPE->Owner().SetActive(target.IsActive());
    tweenCoreAura.Start();
}

void EnemyAuras::StopCoreBoostedPE() {
    coreTarget = nullptr;
    coreBoostedPE->Owner().SetActive(false);
    tweenCoreAura.Break();
}

void EnemyAuras::Update() {
    if (!coreTarget) {
        return;
    }
    coreBoostedPE->Owner().SetPosition(coreTarget->Position());
    // Only switches the pulse on, for a part that appears later. Hiding it again is up to
    // StopCoreBoostedPE.
    if (coreTarget->IsActive()) {
        coreBoostedPE->Owner().SetActive(true);
    }
    // Restarts an effect that has played out, looking only once per interval.
    if (Tween::AllowLimitedAction(lastTimeCoreChecked, CORE_CHECK_INTERVAL) && !coreBoostedPE->IsAlive()) {
        coreBoostedPE->Play();
    }
}

void EnemyAuras::ClearEffects() {
    tweenCircleFollow.Break();
    chargeAuraPunch->StopAndClear();
    angryCircle->StopAndClear();
}

const Gradient& EnemyAuras::GetBodypartConditionGradient(bool coreBoosted) const {
    return coreBoosted ? bodyPartCoreBoostedGradient : bodyPartConditionGradient;
}

} // namespace game
