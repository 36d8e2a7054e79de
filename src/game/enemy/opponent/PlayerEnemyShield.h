#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

class EnergyShieldPart;

// The energy shell of the league's robot. It fades in when the robot blocks, flashes at each blocked hit,
// takes its colour from the energy left, fades out when the guard drops, and shatters when a hit empties
// it. The shards are the children of its first child.
class PlayerEnemyShield : public Component {
public:
    void Bind(Fields& fields) override;

    void Init();
    void Enable();
    void Disable();
    void Show();
    void Hide();
    void OnBlocked();
    // Of the energy left, 0 to 1. The alpha stays.
    void UpdateColor(float percent);
    void Break();

    bool IsShown() const;
    bool IsShattering() const { return tweenParts.IsActive(); }

private:
    void Update() override;
    void Fade(float to, float time, Easing easing);
    void SetAlpha(float alpha);

    Ref<MeshRenderer> shell;
    Gradient energyGradient;
    static constexpr float alphaShown = 0.5f;
    Curve curveOnHit;
    float timeShow = 0.15f;
    float timeFlash = 0.3f;
    bool slideTexture = false;
    static constexpr float textureSlideOffsetSpeed = 0.25f;

    Ref<Material> material;
    Ref<Node> partsParent;
    std::vector<EnergyShieldPart*> parts;
    bool showing = false;
    float alphaFrom = 0;
    float alphaDiff = 0;
    Vec2 offsetVal{0};
    TweenValue tweenAlpha{1, [this](float v) { SetAlpha(alphaFrom + alphaDiff * v); }};
    TweenValue tweenParts{1, 0, 1, {}, Easing::InQuad};
};

} // namespace game
