#include "game/menus/options/MO_button.h"

#include "game/battle/buttons/MyButton.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {

void MO_button::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("spr_on", spr_on);
    fields.Required("spr_off", spr_off);
}

void MO_button::OnCreate() {
    button->onClick = [this] { OnClick(); };
}

void MO_button::Prepare() {
    spr_on->SetActive(IsOptionOn());
    spr_off->SetActive(!IsOptionOn());
}

// The option is written first, so that the click already obeys it.
void MO_button::OnClick() {
    WriteOption(!IsOptionOn());
    Prepare();
    SoundPlayer::inst()->PlayButtonClick();
}

} // namespace game
