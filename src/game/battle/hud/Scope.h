#pragma once

#include <array>

#include "game/battle/hud/HitCrossMode.h"
#include "game/battle/hud/ScopeMode.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

class HitCross;
class RoundsCounter;

// The reticle in the middle of the view. It spins in while the player prepares an attack and fades on the
// release; the hit cross comes and goes by itself.
class Scope : public Component {
public:
    static inline Ref<Scope> inst;

    void Bind(Fields& fields) override;

    // It takes as long as the last Hide did.
    void Show(ScopeMode mode);
    void Hide(float time);
    void Disable();

    // A negative count is ignored.
    void SetBullets(int bullets, bool animateRotator);
    void SetSwordRotation(Vec3 rotation);

    void ShowHitCross(HitCrossMode mode);

private:
    void OnCreate() override;

    Image& Reticle(ScopeMode mode) const { return *reticles[static_cast<size_t>(mode)]; }
    void HideReticles();
    void Step(float progress);

    Ref<Node> spinner;
    std::array<Ref<Image>, 3> reticles; // By mode.
    Ref<RoundsCounter> rounds;
    Ref<HitCross> hitCross;

    ScopeMode scopeMode = ScopeMode::DEFAULT;
    bool active = false;
    bool showing = false;
    TweenValue tweenShow{0.25f, [this](float progress) { Step(progress); }, Easing::OutQuad};
};

} // namespace game
