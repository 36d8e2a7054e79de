#pragma once

#include <vector>

#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Image;
}

namespace game {

class MyButton;
class TournamentDecoFX;

// The table of what each final place of the week pays, opened from the league screen's prizes button.
class WeeklyPrizesPopup : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    bool ShowUp();
    // While it is still opening: at once with `forceToClose`, else as soon as it is open.
    bool HideDown(bool forceToClose);
    void Deact();

private:
    void Place(float shown);
    void OnCloseTapped();

    Ref<Node> rt;
    Ref<MyButton> closeBtn_main;
    Ref<Image> img_darkenCollider;
    std::vector<Ref<TournamentDecoFX>> fxItems;

    float stdScale = 1;
    float darkenAlpha = 1;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
};

} // namespace game
