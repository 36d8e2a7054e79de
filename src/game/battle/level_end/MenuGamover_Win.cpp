/*
 * ShowUp keeps the reward and opens the offer. The plain button then pays that reward as it is,
 * while a video pays the total at which the multiplier stops. Both ways raise nextPressed with the
 * sum and then call HideDowh, which closes the panel, the multiplier and the earned text together.
 */
#include "game/battle/level_end/MenuGamover_Win.h"

#include "game/battle/level_end/RewardMultiplier.h"
#include "game/core/GameLoop.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/currency/EarnedText.h"

namespace game {
namespace {

constexpr float TOAST_Y = -420;

} // namespace

void MenuGamover_Win::Bind(Fields& fields) {
    OfferPanel::Bind(fields);
    fields.Required("rewardMultiplier", rewardMultiplier);
}

void MenuGamover_Win::OnCreate() {
    inst = this;
    // The base wires the plain button to Decline, which this class overrides.
    OfferPanel::OnCreate();
    rewardMultiplier->VideoButton().onDown = [this] { OpenVideo(); };
}

void MenuGamover_Win::ShowUp(int earnedRaw) {
    reward = earnedRaw;
    Open();
    EarnedText::inst->Show(earnedRaw);
    rewardMultiplier->ShowUp(earnedRaw);
}

void MenuGamover_Win::HideDowh() {
    // Once the choice is closed, a further call does nothing.
    if (menuActive()) {
        Close();
        rewardMultiplier->HideDown();
        EarnedText::inst->Hide();
    }
}

void MenuGamover_Win::Decline() {
    GameLoop::nextPressed.Raise(reward);
    AdsController::inst->Interstitial_LevelFinished(true);
    HideDowh();
    NX::AD::OpenPlaque("level_fail");
}

void MenuGamover_Win::OpenVideo() {
    if (!menuActive()) {
        return;
    }
    SoundPlayer::inst()->PlayButtonClick();
    if (AdsController::CheckVideoReady(TOAST_Y)) {
        Log::Error("=>>video=0");
        // Payment hangs on the callback, so opening the video pays nothing by itself.
        NX::AD::OpenVideo(RewardMultiplier::VIDEO_POSITION, [this] { PayMultiplied(); });
    }
}

// The arrow swings on behind the video, so the board that counts is the one under it now.
void MenuGamover_Win::PayMultiplied() {
    Log::Error("=>>video=1");
    // Stopping the multiplier yields the total, so it has to come before the signal that carries
    // it.
    const int total = rewardMultiplier->Stop();
    Log::Error("=>>video=2");
    GameLoop::nextPressed.Raise(total);
    Log::Error("=>>video=3");
    SoundPlayer::inst()->PlayRegisterCashSound();
    Log::Error("=>>video=4");
    HideDowh();
    Log::Error("=>>video=5");
}

} // namespace game
