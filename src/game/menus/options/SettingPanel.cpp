/*
 * Wires the settings' buttons once on creation, and on each enabling asks anew whether to show the
 * tool and the more-games button and what contact to print. Freeze on enabling is paired with Thaw
 * on disabling, so the two must stay matched for game time to run again after the panel closes.
 */
#include "game/menus/options/SettingPanel.h"

#include "engine/ui/Text.h"
#include "game/core/TimeScaleHandler.h"
#include "game/publishing/Platform.h"
#include "game/publishing/exit/SettingEixtManager.h"
#include "game/publishing/sdk/core/CoreManager.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

// The button's action keeps the bare pointer, so the name must outlive it, as a string literal
// does.
void LinkToPage(MyButton& button, const char* name, void (*open)()) {
    button.onClick = [name, open] {
        Log::Error("{}", name);
        open();
    };
}

} // namespace

void SettingPanel::Bind(Fields& fields) {
    fields.Required("privacyPolicy", privacyPolicy);
    fields.Required("userAgreement", userAgreement);
    fields.Required("moreGame", moreGame);
    fields.Required("close", close);
    fields.Required("toolGo", toolGo);
    fields.Required("contactUs", contactUs);
}

void SettingPanel::OnCreate() {
    LinkToPage(*privacyPolicy, "隐私政策", NX::Platform::OpenPrivacyPolicy);
    LinkToPage(*userAgreement, "用户协议", NX::Platform::OpenUserAgreementByWeb);
    LinkToPage(*moreGame, "更多精彩", Zq::PayManager::OpenMoreGame);
    close->onClick = [] { NX::SettingEixtManager::inst->ShowOrHideSetting(false); };
}

void SettingPanel::OnEnable() {
    toolGo->SetActive(NX::GameTest::isEnabled());
    moreGame->Owner().SetActive(Zq::PayManager::IsMoreGameBtn());
    const std::string email = Zq::CoreManager::getConfigDorvixValue("Email");
    contactUs->SetText(email.empty() ? "" : "联系方式:" + email);
    TimeScaleHandler::Freeze();
}

void SettingPanel::OnDisable() {
    TimeScaleHandler::Thaw();
}

} // namespace game
