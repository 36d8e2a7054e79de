#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// Slides the view along its z axis: forward for a punch, back for a recoil. The camera's shake turns it.
class SliderParent : public Component {
public:
    static inline Ref<SliderParent> inst;

    // A negative `returnTime` means as long as the way out.
    void SlideTo(float to, float time, bool returnAfter, float returnTime);
    void SlideToZero(float time) { SlideTo(0, time, false, -1); }

private:
    void OnCreate() override;

    void BeginPass(float to, float time);

    TweenValue tweenSlide{1, [this](float z) { Owner().SetLocalPosition({0, 0, z}); }, Easing::InOutQuad};
};

} // namespace game
