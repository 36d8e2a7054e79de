#pragma once

#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

// Dims the arena behind panels and lessons. It fades in real time, since a lesson stops the game's.
class DarkenScreen : public Component {
public:
    static inline Ref<DarkenScreen> inst;

    // From clear, even when it is dark already.
    void Show(float time);
    // From wherever it has got to.
    void Hide(float time);
    void Disable();

private:
    void OnCreate() override;

    void Darken(float shown);

    Ref<Image> image;
    float alphaMax = 1;
    float alphaShown = 0;
    SlidingPanel panel{*this, [this](float shown) { Darken(shown); }};
};

} // namespace game
