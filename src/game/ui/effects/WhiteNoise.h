#pragma once

#include <array>

#include "game/core/tween/TweenValue.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

// The static at the top and bottom of the view of a damaged robot, redder the less health it has left.
class WhiteNoise : public Component {
public:
    static inline Ref<WhiteNoise> inst;

    void Bind(Fields& fields) override;

    // A strong hit flashes before it settles on the tint for `playerHp`; at 0 it fades away instead. A weak
    // one goes straight to the tint, and at 1 clears the view.
    void EnableEffect(bool strong, float playerHp);
    void Disable();

private:
    void OnCreate() override;

    void SettleOn(float playerHp, bool clear, float time, Easing easing);
    void FadeTo(Color target, float time, Easing easing, Action onComplete);
    void SetColor(Color color);

    std::array<Ref<Image>, 2> strips;
    Color colorDmgMax;
    Color colorClr;

    Color colorFrom;
    Color colorTo;
    TweenValue tween{1, [this](float progress) { SetColor(Lerp(colorFrom, colorTo, progress)); }};
};

} // namespace game
