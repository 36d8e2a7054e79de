/*
 * Draws a saved option as a button and flips it on a click, while the derived class reads and
 * writes the option itself. OnCreate must run before SetDiffering and SetEnabled, because it finds
 * the node and button they use.
 */
#include "game/menus/options/MO_button.h"

#include "engine/ui/Image.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

void MO_button::Bind(Fields& fields) {
    fields.Required("image", image);
    fields.Required("spr_on", spr_on);
    fields.Required("spr_off", spr_off);
    fields.Optional("onMark", onMark);
}

void MO_button::OnCreate() {
    rt = &Owner();
    button = &Owner().Require<MyButton>();
    button->onClick = [this] { OnClick(); };
    // Read before SetDiffering first moves the button. With a drawn place of (0, -120), a percent
    // of 0.5 gives (0, -60).
    posDelta = rt->AnchoredPosition() - posHided;
    fade = FadeGroup(Owner());
}

void MO_button::SetDiffering(float percent) {
    rt->SetAnchoredPosition(posHided + posDelta * percent);
    fade.SetOpacity(Clamp01(percent));
}

void MO_button::SetEnabled(bool enabled) {
    button->SetInteractable(enabled);
}

void MO_button::Prepare() {
    const bool isOn = IsOptionOn();
    image->SetPicture(isOn ? spr_on : spr_off);
    if (onMark) {
        onMark->SetActive(isOn);
    }
}

// The option is written first, so that the click already obeys it.
void MO_button::OnClick() {
    WriteOption(!IsOptionOn());
    Prepare();
    SoundPlayer::inst()->PlayButtonClick();
}

} // namespace game
