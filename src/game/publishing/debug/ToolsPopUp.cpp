/*
 * Wires three buttons on creation. Those for coins and cores act at once, while the ad button only
 * flips isOpenAD and its label and leaves the switches to OnDisable.
 */
#include "game/publishing/debug/ToolsPopUp.h"

#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/publishing/GameTest.h"
#include "game/publishing/ads/AD.h"

namespace game {

void ToolsPopUp::Bind(Fields& fields) {
    fields.Required("btnAd", btnAd);
    fields.Required("btnGold", btnGold);
    fields.Required("btnDiamond", btnDiamond);
    fields.Required("textAd", textAd);
    fields.Required("textGold", textGold);
    fields.Required("textDiamond", textDiamond);
}

void ToolsPopUp::OnCreate() {
    btnAd->onClick = [this] { OnClickAd(); };
    btnGold->onClick = [this] { OnClickGold(); };
    btnDiamond->onClick = [this] { OnClickDiamond(); };
}

void ToolsPopUp::OnEnable() {
    // Cleared at each showing, so closing the popup without touching the toggle keeps the switches
    // as they were, such as those the boot turned on. isOpenAD itself carries over from the last
    // showing.
    changedAdsToggle = false;
    ShowAdState();
}

void ToolsPopUp::OnDisable() {
    if (changedAdsToggle) {
        // The switches mean the opposite of the toggle: isOpenAD true writes false to all four.
        // Two taps in one showing return to the starting value, but it is still written.
        NX::GameTest::isSkipVideoAd = !isOpenAD;
        NX::GameTest::isSkipPlaqueAd = !isOpenAD;
        NX::GameTest::skipLoadmsg = !isOpenAD;
        NX::AD::noAd = !isOpenAD;
    }
}

void ToolsPopUp::OnClickAd() {
    SoundPlayer::inst()->PlayButtonClick();
    isOpenAD = !isOpenAD;
    changedAdsToggle = true;
    ShowAdState();
}

void ToolsPopUp::OnClickGold() {
    Log::Error("_textGold.text=>{}", textGold->GetText());
    // Text that does not parse as an integer adds nothing and plays no sound.
    if (const std::optional<int> amount = strings::ToInteger(textGold->GetText())) {
        PlayerPrefsController::AddGolda(*amount, false, true);
        SoundPlayer::inst()->PlayRegisterCashSound();
    }
}

void ToolsPopUp::OnClickDiamond() {
    Log::Error("_textDiamond.text=>{}", textDiamond->GetText());
    if (const std::optional<int> amount = strings::ToInteger(textDiamond->GetText())) {
        PlayerPrefsController::AddCores(*amount, false, false);
        SoundPlayer::inst()->PlayCoriumSound();
    }
}

// Shows the pending choice, which the switches take on only when the popup closes.
void ToolsPopUp::ShowAdState() {
    textAd->SetText(fmt::format("当前的广告状态为{}", isOpenAD ? "开" : "关"));
}

} // namespace game
