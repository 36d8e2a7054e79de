/*
 * Decides what a press in the shop pays and on what condition. Init hands the tiles their
 * callbacks; Prepare picks which combo is on show and refreshes the amounts. Payments end in
 * PayCoins and PayCores, which change the saved balance first and then play the counting effect.
 * Rewards that need a video are paid from the callback given to OpenVideo, so this object and the
 * cores tiles have to outlive the video.
 */
#include "game/menus/shop/ShopOffers.h"

#include "engine/ui/Text.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/menus/gift/IAP_AdClaimBtn.h"
#include "game/menus/shop/DailyLimit.h"
#include "game/menus/shop/IAP_offer.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/cooldown/OfferCooldownTimer.h"
#include "game/ui/currency/EarnedCoinsEffect.h"
#include "game/ui/currency/EarnedCoresEffect.h"
#include "game/ui/popups/OopsMsg.h"

namespace game {
namespace {

using Config = MyFirebaseRemoteConfig;
using Prefs = PlayerPrefsController;

constexpr std::string_view TWO_VIDEO_PRODUCT = "cindergale_cores_250";
constexpr std::string_view ONE_VIDEO_PRODUCT = "cindergale_cores_100";
constexpr int AMOUNT_THAT_REFRESHES = 50;

void PayCoins(int amount) {
    // Read before the balance changes, since the effect is given the old count and the amount
    // added to it.
    const int before = Prefs::golda;
    Prefs::AddGolda(amount, false, true);
    EarnedCoinsEffect::inst->Play({}, before, amount, false);
}

// The balance is already raised when the effect starts; onCounted is left to the effect to call.
void PayCores(int amount, const Action& onCounted = {}) {
    const int before = Prefs::cores;
    Prefs::AddCores(amount, false, true);
    EarnedCoresEffect::inst->Play(onCounted, before, amount, false);
}

void BuyCoinsForCores(const IAP_offer& offer) {
    // Cores are whole, so a price of 19.6 is charged as 20, and the same rounded value serves the
    // check and the charge. A balance equal to the price is enough.
    const int price = RoundToInt(offer.payPrice);
    if (Prefs::cores < price) {
        OopsMsg::inst->ShowUp(OopsMsg::CORES_OOPS);
        return;
    }
    // Coins past the top of their range would be lost, and the cores with them.
    if (!Prefs::HasRoomForGolda(offer.receiveAmount)) {
        OopsMsg::inst->ShowUp(OopsMsg::COINS_FULL_OOPS);
        return;
    }
    // Both refusals come earlier, so cores are taken only when the coins can follow.
    Prefs::AddCores(-price, true, false);
    PayCoins(offer.receiveAmount);
}

} // namespace

void ShopOffers::Bind(Fields& fields) {
    fields.Required("offer_tutorialCombo", offer_tutorialCombo);
    fields.Required("offer_rv_combo", offer_rv_combo);
    fields.Required("offers_cores", offers_cores);
    fields.Required("offers_golda", offers_golda);
    fields.Required("comboCoolDownTimer", comboCoolDownTimer);
    fields.Required("dailyLimit", dailyLimit);
    fields.Required("txt_offer_rv_combo_golda", txt_offer_rv_combo_golda);
    fields.Required("txt_offer_rv_combo_cores", txt_offer_rv_combo_cores);
    fields.Required("txt_tutorialCombo_golda", txt_tutorialCombo_golda);
    fields.Required("txt_tutorialCombo_cores", txt_tutorialCombo_cores);
    fields.Optional("tutorialCombo_offer_golda", tutorialCombo_offer_golda);
    fields.Optional("tutorialCombo_offer_cores", tutorialCombo_offer_cores);
}

void ShopOffers::Init() {
    offer_tutorialCombo->Init([this] { TakeTutorialCombo(); });
    txt_tutorialCombo_golda->SetText(std::to_string(tutorialCombo_offer_golda));
    txt_tutorialCombo_cores->SetText(std::to_string(tutorialCombo_offer_cores));
    offer_rv_combo->Init([this] {
        SoundPlayer::inst()->PlayButtonClick();
        ClaimAdsCombo(false);
    });
    comboCoolDownTimer->Init([] { return Config::cooldown_after_RV_special_offer; });
    for (const Ref<IAP_offer>& offer : offers_cores) {
        offer->Init([this, offer] { BuyCores(*offer); });
    }
    for (const Ref<IAP_offer>& offer : offers_golda) {
        offer->Init([this, offer] { BuyCoins(*offer); });
    }
}

void ShopOffers::Prepare(bool isTutorial) {
    offer_tutorialCombo->Owner().SetActive(isTutorial);
    offer_tutorialCombo->SetButtonEnabled(isTutorial);
    offer_rv_combo->Owner().SetActive(!isTutorial);
    txt_offer_rv_combo_golda->SetText(std::to_string(Config::coins_for_RV_special_offer));
    txt_offer_rv_combo_cores->SetText(std::to_string(Config::cores_for_RV_special_offer));
    comboCoolDownTimer->CheckDelay(true);
    dailyLimit->SetUi();
}

Node& ShopOffers::TutorialCombo() const {
    return offer_tutorialCombo->Owner();
}

void ShopOffers::Update() {
    if (dayPoll.IsDue()) {
        dailyLimit->CheckLock();
    }
}

// The combos.

void ShopOffers::TakeTutorialCombo() {
    SoundPlayer::inst()->PlayCoinsSplashSound(1);
    // The lesson is continued from the cores effect's callback, not at the press itself.
    PayCores(tutorialCombo_offer_cores,
             [] { Lessons::inst->CheckStartLootBoxTutorial(Lessons::LOOTBOX_STAGE_ADVANCED_ROCKET); });
    PayCoins(tutorialCombo_offer_golda);
    // Stops a second press from paying again; Prepare(true) enables the button once more.
    offer_tutorialCombo->SetButtonEnabled(false);
    Lessons::inst->CheckIAP_ComboOfferClicked();
}

bool ShopOffers::IsComboAvailable() const {
    return !comboCoolDownTimer->CheckDelay(false);
}

void ShopOffers::ClaimAdsCombo(bool showAd) {
    if (!AdsController::CheckVideoReady()) {
        return;
    }
    if (showAd) {
        GrantCombo();
    } else {
        // Pay and cooldown both sit in the callback, so opening the video changes neither the
        // balance nor the delay.
        NX::AD::OpenVideo("gift_qrtb", [this] { GrantCombo(); });
    }
}

void ShopOffers::GrantCombo() {
    PayCores(Config::cores_for_RV_special_offer);
    PayCoins(Config::coins_for_RV_special_offer);
    comboCoolDownTimer->StartDelay(true);
    // Told on either route, whether or not the claim began at the shop's own tile.
    IAP_AdClaimBtn::inst->OnClaimed();
}

// Cores and coins.

void ShopOffers::BuyCores(IAP_offer& offer) {
    const bool takesTwo = offer.productID_GooglePlay == TWO_VIDEO_PRODUCT;
    // Asked before the click sound and the video, so a locked tile starts neither. The short
    // circuit keeps other products clear of the daily limit.
    if (takesTwo && dailyLimit->CheckLock()) {
        return;
    }
    SoundPlayer::inst()->PlayButtonClick();
    NX::AD::OpenVideo("shop_qrtb", [this, &offer, takesTwo] {
        // A two-video product leaves the decision to CountVideo, which is called once per video
        // and may answer that nothing is due yet; the other branch pays only for the one-video
        // product.
        if (takesTwo ? dailyLimit->CountVideo() : offer.productID_GooglePlay == ONE_VIDEO_PRODUCT) {
            GrantCores(offer);
        }
    });
}

void ShopOffers::GrantCores(const IAP_offer& offer) {
    PayCores(offer.receiveAmount);
    SoundPlayer::inst()->PlayRegisterCashSound();
    if (offer.receiveAmount == AMOUNT_THAT_REFRESHES) {
        dailyLimit->SetUi();
    }
}

void ShopOffers::BuyCoins(const IAP_offer& offer) {
    SoundPlayer::inst()->PlayButtonClick();
    if (offer.payment == IAP_offer::Payment::CORES) {
        BuyCoinsForCores(offer);
    } else if (offer.payment == IAP_offer::Payment::VIDEO) {
        // The amount is copied, so this callback needs neither the tile nor this object.
        NX::AD::OpenVideo("home_qrtb", [amount = offer.receiveAmount] { PayCoins(amount); });
    }
}

} // namespace game
