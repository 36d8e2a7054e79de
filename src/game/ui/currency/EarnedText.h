#pragma once

#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Text;
}

namespace game {

// The reward line of the victory panel, with whatever decorates it.
class EarnedText : public Component {
public:
    static inline Ref<EarnedText> inst;

    void Bind(Fields& fields) override;

    void Show(int score);
    void Hide();

private:
    void OnCreate() override;

    void Fade(float shown);

    Ref<Text> tmp;
    std::string caption;

    FadeGroup parts;
    float fullOpacity = 1; // Less while it fades out from half way in.
    float opacity = 0;
    SlidingPanel panel{*this, [this](float shown) { Fade(shown); }};
};

} // namespace game
