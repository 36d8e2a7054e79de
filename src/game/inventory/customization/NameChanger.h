#pragma once

#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

// The field for the player's name. While it is typed in it rises clear of the keyboard, over a darkened
// screen.
class NameChanger : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void Prepare();
    // Saves what has been typed.
    void Close();

private:
    void Open();
    void Place(float risen);

    Ref<Image> img_darken;
    Ref<TextField> inputField;
    float posY_top = 260;

    float fullDarkness = 1;
    bool toggledOffNotInTime = false;
    SlidingPanel input{*this, [this](float risen) { Place(risen); }};
};

} // namespace game
