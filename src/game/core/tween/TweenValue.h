#pragma once

#include "game/core/tween/Tween.h"

namespace game {

// The tween over one number, which it hands to a callback at every step. Most run from 0 to 1 and let
// the callback do the mapping:
//
//     TweenValue tweenFade{0.3f, [this](float v) { image->SetAlpha(v); }, Easing::OutQuad};
class TweenValue : public Tween {
public:
    using Update = std::function<void(float)>;

    TweenValue() = default;
    explicit TweenValue(float time, Update onUpdate = {}, Easing easing = {});
    TweenValue(float timeMin, float timeMax, Update onUpdate, Easing easing = {});
    TweenValue(float from, float to, float time, Update onUpdate, Easing easing = {});
    TweenValue(float fromMin, float fromMax, float toMin, float toMax, float timeMin, float timeMax,
               Update onUpdate, Easing easing = {});

    // These count from the next cycle.
    void SetFrom(float from) { fromMin = fromMax = from; }
    void SetTo(float to) { toMin = toMax = to; }

    // These change the running cycle.
    void SetFromVal(float from) { fromVal = from; }
    void SetToVal(float to) { toVal = to; }
    void SetFromToVals(float from, float to);

    float fromMin = 0;
    float fromMax = 0;
    float toMin = 0;
    float toMax = 0;
    Update onUpdate;

private:
    void PrepareCycle(bool forward) override;
    const char* Objection() const override;
    void Apply(float eased) override;
    void ApplyFinal() override;

    float fromVal = 0;
    float toVal = 0;
};

} // namespace game
