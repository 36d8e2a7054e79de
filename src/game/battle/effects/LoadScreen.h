#pragma once

#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

// The curtain behind which the arena is cleared. It fades with everything that is drawn on it.
class LoadScreen : public Component {
public:
    static inline Ref<LoadScreen> inst;

    // Either callback may be empty.
    void Show(Action onFullyShowed, float time);
    void Hide(Action onHidden, float time);

private:
    void OnCreate() override;

    FadeGroup pictures;
    SlidingPanel panel{*this, [this](float shown) { pictures.SetOpacity(shown); }};
};

} // namespace game
