#pragma once

#include "game/Prelude.h"

namespace game {

// The host of every tween, and of any routine that must run while its screen is inactive. It also keeps
// the unscaled step short, so that the long frame after a pause does not make animations jump.
class TweenController : public Component {
public:
    static inline Ref<TweenController> inst;

    void Init();

    static float GetUnscaledDeltaTime();

private:
    void OnPause(bool paused) override;
};

} // namespace game
