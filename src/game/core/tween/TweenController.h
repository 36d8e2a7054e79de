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

    // The component that lasts the whole run, handed in as the game starts. It hosts the tweens until Init
    // and the routines that belong to no screen.
    static void SetRunHost(Component& host) { runHost = &host; }
    static Component& RunHost() { return *runHost; }

private:
    void OnPause(bool paused) override;

    static inline Ref<Component> runHost;
};

} // namespace game
