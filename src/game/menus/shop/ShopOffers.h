#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/Poll.h"

namespace engine {
class Text;
}

namespace game {

class DailyLimit;
class IAP_offer;
class OfferCooldownTimer;

// What the shop's tiles cost and pay.
class ShopOffers : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    // Brings the tiles up to date for an opening. The tutorial's free combo replaces the video combo.
    void Prepare(bool isTutorial);

    bool IsComboAvailable() const;
    // With `showAd` its video has been watched already.
    void ClaimAdsCombo(bool showAd);

    Node& TutorialCombo() const;

private:
    void Update() override;

    void TakeTutorialCombo();
    void GrantCombo();
    void BuyCores(IAP_offer& offer);
    void GrantCores(const IAP_offer& offer);
    void BuyCoins(const IAP_offer& offer);

    Ref<IAP_offer> offer_tutorialCombo;
    Ref<IAP_offer> offer_rv_combo;
    std::vector<Ref<IAP_offer>> offers_cores;
    std::vector<Ref<IAP_offer>> offers_golda;
    Ref<OfferCooldownTimer> comboCoolDownTimer;
    Ref<DailyLimit> dailyLimit;
    Ref<Text> txt_offer_rv_combo_golda;
    Ref<Text> txt_offer_rv_combo_cores;
    // The starter combo shows what it pays.
    Ref<Text> txt_tutorialCombo_golda;
    Ref<Text> txt_tutorialCombo_cores;
    int tutorialCombo_offer_golda = 500;
    int tutorialCombo_offer_cores = 75;

    Poll dayPoll{1};
};

} // namespace game
