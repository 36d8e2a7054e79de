#pragma once

#include "game/player/weapons/WeaponFireAbstract.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A launcher with one rocket, which swings into the line of sight and explodes a fifth of a second later.
class WeaponRocketLauncher : public WeaponFireAbstract {
public:
    void Bind(Fields& fields) override;
    void Init() override;
    void OnGoActive() override;
    float GetOneStrikeDamage() const override;
    void Prepare(bool handRight) override;
    void Disable() override;
    void Fire() override;
    void QuickLoad() override;

private:
    void Fly(const TransformValues& to, Easing easing, Action onArrived);
    void OnArrived();
    void HideRocket();
    void Load(Action onLoaded);
    void SeatRocket();

    Ref<Node> rocket;
    Ref<MeshRenderer> rocketRenderer;
    Ref<ParticleSystem> particles;
    Easing rocketFlyCurve;
    // A new rocket slides in from there, in the launcher's space.
    static constexpr Vec3 rocketLoadFrom{0, 0, -10};

    float damage = 0.4f;
    TransformValues flightFrom;
    TransformValues flightTo;
    TweenValue tweenRocketFly{0.21f, [this](float v) { Lerp(flightFrom, flightTo, v).ApplyTo(*rocket); }};
    TweenValue tweenRocketLoad{0.15f, [this](float v) { rocket->SetLocalPosition(rocketLoadFrom * (1 - v)); },
                               Easing::OutBack};
};

} // namespace game
