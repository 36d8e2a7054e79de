/*
 * Moves a single rocket between the launcher and the aim. Fire hangs it under the aim's node and
 * flies it to the aim point, where OnArrived either explodes it or sends it on out of sight. The
 * reload tween seats it again shortly before its end. Flight and loading both write the rocket's
 * transform through separate tweens, so whichever begins must first break the other.
 */
#include "game/player/weapons/guns/WeaponRocketLauncher.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/player/aim/ObservableParent.h"
#include "game/ui/effects/KaboomFx.h"

namespace game {
namespace {

enum SpecID { DAMAGE, RELOAD_TIME };

constexpr float LOAD_AT_SHARE_OF_RELOAD = 0.85f;
constexpr float POSE_OUTSIDE_FIGHT = 0.5f;
constexpr float OVERSHOOT_OF_A_MISS = 2;

} // namespace

void WeaponRocketLauncher::Bind(Fields& fields) {
    WeaponFireAbstract::Bind(fields);
    fields.Required("rocket", rocket);
    fields.Required("particles", particles);
    fields.Required("rocketFlyCurve", rocketFlyCurve);
}

void WeaponRocketLauncher::Init() {
    rocketRenderer = &rocket->Require<MeshRenderer>();
    // With a reload of 2 seconds the rocket appears at 1.7 and has slid in by 1.85. The empty
    // action also replaces one left by QuickLoad, which would report readiness again.
    tweenReload.tweenEvent.emplace([this] { Load({}); }, LOAD_AT_SHARE_OF_RELOAD);
    WeaponFireAbstract::Init();
}

void WeaponRocketLauncher::OnGoActive() {
    damage = ScaledSpec(DAMAGE);
    tweenReload.SetTime(Spec(RELOAD_TIME));
}

float WeaponRocketLauncher::GetOneStrikeDamage() const {
    // Read from the spec, as the damage field is not filled until OnGoActive.
    return ScaledSpec(DAMAGE);
}

void WeaponRocketLauncher::Prepare(bool handRight) {
    WeaponFireAbstract::Prepare(handRight);
    SeatRocket();
    SetArmedPosPercent(POSE_OUTSIDE_FIGHT);
}

void WeaponRocketLauncher::Disable() {
    WeaponFireAbstract::Disable();
    // A slide still running would go on moving the rocket after it is seated.
    tweenRocketLoad.Break();
    SeatRocket();
}

void WeaponRocketLauncher::Fire() {
    tweenReload.Start();
    tweenRocketLoad.Break();
    // Comes before Fly, which records the starting transform: both ends of the flight must be in
    // the aim node's space. The rocket then also follows the aim as it turns.
    rocket->SetParent(&ObservableParent::inst->Owner());
    Fly(TransformValues(AIM_POINT, {}, rocket->LocalScale()), rocketFlyCurve, [this] { OnArrived(); });
    particles->Play();
    SoundPlayer::inst()->PlayRocketLaunch(true);
    VibrationUnit::Vibrate(SHOT_VIBRATION);
}

void WeaponRocketLauncher::Fly(const TransformValues& to, Easing easing, Action onArrived) {
    flightFrom = TransformValues(*rocket);
    flightTo = to;
    tweenRocketFly.easing = std::move(easing);
    tweenRocketFly.onComplete = std::move(onArrived);
    tweenRocketFly.Start();
}

void WeaponRocketLauncher::OnArrived() {
    if (TryHit(damage)) {
        KaboomFx::inst->Fire(rocket->Position(), 0, false);
        HideRocket();
        return;
    }
    TransformValues beyond = flightTo;
    // Twice the first leg is added: from z 1 to an aim at 11, the rocket goes on to 31. This uses
    // the old flightFrom and flightTo, so it must be worked out before Fly overwrites them.
    beyond.position += (flightTo.position - flightFrom.position) * OVERSHOOT_OF_A_MISS;
    Fly(beyond, {}, [this] { HideRocket(); });
}

void WeaponRocketLauncher::HideRocket() {
    // The rocket is reused, so it is only hidden. SeatRocket shows it again.
    rocketRenderer->SetEnabled(false);
    particles->Stop();
}

void WeaponRocketLauncher::QuickLoad() {
    // Readiness is reported when the slide ends, so the gun does not count as loaded while the
    // rocket is still moving.
    Load([this] { ReportReadiness(1); });
}

void WeaponRocketLauncher::Load(Action onLoaded) {
    SeatRocket();
    tweenRocketLoad.onComplete = std::move(onLoaded);
    tweenRocketLoad.Start();
}

void WeaponRocketLauncher::SeatRocket() {
    // At the shortest reload, a rocket that missed is still on its way.
    tweenRocketFly.Break();
    particles->Stop();
    // The new parent must be set before the identity is applied, which then puts the rocket at the
    // launcher's origin.
    rocket->SetParent(&Owner(), false);
    TransformValues::identity.ApplyTo(*rocket);
    rocketRenderer->SetEnabled(true);
}

} // namespace game
