#pragma once

#include "engine/math/Gradient.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace game {

// The look of an energy shield, whoever carries it: a translucent shell that fades in and out, flashes,
// takes its colour from the energy left, and shatters.
class ShieldBubble : public Component {
public:
    void Bind(Fields& fields) override;

    void Show();
    void Hide();
    void Flash();
    void Shatter();
    void SwitchOff();
    // Shows it for a moment, as when it has just been put on.
    void Present();

    void UpdateColor(float energyShare);
    void SlideTexture(float distance);

private:
    void Fade(float from, float to, float time, Easing easing, bool staysOn);
    void SetColor(Color color);
    Color GetColor() const;

    Ref<MeshRenderer> shell;
    Ref<Node> partsParent;
    Ref<ParticleSystem> particleSystem;
    Gradient energyGradient;
    Color prepareColor;
    Easing curveOnHit;
    Easing curveOnSelect;
    float alphaShown = 0.5f;
    float timeShow = 0.15f;
    float timeFlash = 0.3f;

    float textureOffset = 0;
    TweenValue tweenAlpha{1};
    TweenValue tweenParts{1, 0, 1, {}, Easing::InQuad};
};

} // namespace game
