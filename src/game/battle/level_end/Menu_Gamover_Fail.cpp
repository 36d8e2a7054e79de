/*
 * The video and the cores both lead to Revive, while the plain button and the end of the count
 * lead to Decline. Either way HideDown closes the choice and stops the timer. The count is held
 * while the shop or a video is open, and a resume callback lets it run on.
 */
#include "game/battle/level_end/Menu_Gamover_Fail.h"

#include "game/battle/level_end/ReviveTimer.h"
#include "game/core/GameLoop.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/popups/OopsMsg.h"

namespace game {
namespace {

constexpr int PRICE = MyFirebaseRemoteConfig::revive_price_cores;
constexpr float TOAST_Y = -340;

} // namespace

void Menu_Gamover_Fail::Bind(Fields& fields) {
    OfferPanel::Bind(fields);
    fields.Required("reviveTimer", reviveTimer);
}

void Menu_Gamover_Fail::OnCreate() {
    inst = this;
    OfferPanel::OnCreate();
    reviveTimer->VideoButton().onDown = [this] { AdRevive(); };
    reviveTimer->CoresButton().onClick = [this] { CoresRevive(); };
    // Running out of time declines as the plain button does, but without its click sound.
    reviveTimer->onTimeUp = [this] { Decline(); };
}

void Menu_Gamover_Fail::ShowUp(ShopOpener shop) {
    // The opener must not be empty, since calling an empty std::function throws.
    openShop = std::move(shop);
    Open();
    reviveTimer->ShowUp(PRICE);
}

void Menu_Gamover_Fail::HideDown() {
    if (menuActive()) {
        Close();
        reviveTimer->HideDown();
    }
}

void Menu_Gamover_Fail::Decline() {
    GameLoop::retryPressed.Raise();
    HideDown();
    NX::AD::OpenPlaque("restart_game");
}

// The video opens on the press itself, so the button's own refusal to click would come too late.
void Menu_Gamover_Fail::AdRevive() {
    if (!menuActive() || !reviveTimer->VideoButton().IsInteractable()) {
        return;
    }
    SoundPlayer::inst()->PlayButtonClick();
    if (AdsController::CheckVideoReady(TOAST_Y)) {
        // Otherwise the count could run out behind the video and decline the offer.
        reviveTimer->SetTimePause(true);
        const Action resume = [this] { reviveTimer->SetTimePause(false); };
        NX::AD::OpenVideo(
            ReviveTimer::VIDEO_POSITION, [this] { Revive(); }, {}, {}, resume);
    }
}

void Menu_Gamover_Fail::CoresRevive() {
    if (!menuActive()) {
        return;
    }
    // Exactly PRICE cores are enough; with fewer, the press leads to the shop.
    if (PlayerPrefsController::cores < PRICE) {
        OpenShop();
        return;
    }
    SoundPlayer::inst()->PlayButtonClick();
    SoundPlayer::inst()->PlayRegisterCashSound();
    PlayerPrefsController::AddCores(-PRICE, true, true);
    Revive();
}

void Menu_Gamover_Fail::OpenShop() {
    reviveTimer->ShowPaused(true);
    const Action resume = [this] { reviveTimer->ShowPaused(false); };
    // When the shop cannot open, resume is called here, or the count would stay held.
    if (!openShop(resume)) {
        OopsMsg::inst->ShowUp(OopsMsg::CORES_OOPS, OopsMsg::DEFAULT_TIME, TOAST_Y);
        resume();
    }
}

void Menu_Gamover_Fail::Revive() {
    if (!menuActive()) {
        return;
    }
    ++*NX::GameCtrl::revice;
    // The panel closes before the signal goes out, so its handlers find the choice already
    // settled, and a second Revive stops at the check above.
    HideDown();
    GameLoop::reviveTaken.Raise();
}

} // namespace game
