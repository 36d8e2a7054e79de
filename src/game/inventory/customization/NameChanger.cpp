/*
 * Raises the name field over a darkened screen while it is edited, and saves the name when the
 * edit ends. Selecting the field leads to Open and ending the edit to Close, while the panel moves
 * both parts through Place. Init has to come before Prepare, because it reads the full darkness
 * from the image's alpha, which Place then overwrites.
 */
#include "game/inventory/customization/NameChanger.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/SaveEncodings.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float RISE_TIME = 0.2f;
constexpr const char* NAME_FOR_NONE = "YOU";

} // namespace

void NameChanger::Bind(Fields& fields) {
    fields.Required("img_darken", img_darken);
    fields.Required("inputField", inputField);
    fields.Optional("posY_top", posY_top);
}

void NameChanger::Init() {
    fullDarkness = img_darken->Alpha();
    inputField->onSelect = [this] { Open(); };
    inputField->onEndEdit = [this] { Close(); };
    input.node = &img_darken->Owner();
    input.onShown = [this] {
        // Carries out a close that was asked for during the rise. The flag is cleared as it is
        // read, so it counts once.
        if (std::exchange(toggledOffNotInTime, false)) {
            Close();
        }
    };
}

void NameChanger::Prepare() {
    input.Deact();
    Place(0);
    inputField->SetText(PlayerPrefsController::playerName);
    toggledOffNotInTime = false;
}

// Also while it is still sinking: the field has begun an edit, which would otherwise never be saved.
void NameChanger::Open() {
    toggledOffNotInTime = false;
    if (!input.IsOnOrShowing()) {
        input.Show(RISE_TIME, Easing::InOutQuad);
        SoundPlayer::inst()->PlayButtonClick();
    }
}

void NameChanger::Close() {
    // During the rise the close is only noted here, and onShown calls this again.
    toggledOffNotInTime = input.IsShowing();
    if (!input.IsOn()) {
        return;
    }
    const std::string& typed = inputField->GetText();
    PlayerPrefsController::WritePlayerName(typed.empty() ? NAME_FOR_NONE : CutPlayerName(typed));
    // Shows the name as saved, which can differ from the typed one: an empty field becomes YOU.
    inputField->SetText(PlayerPrefsController::playerName);
    input.Hide(RISE_TIME, Easing::InOutQuad);
    SoundPlayer::inst()->PlayButtonClick();
}

void NameChanger::Place(float risen) {
    img_darken->SetAlpha(fullDarkness * risen);
    inputField->Owner().SetAnchoredPosition({0, posY_top * risen});
}

} // namespace game
