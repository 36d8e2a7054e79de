/*
 * Shows what the item's next level costs against what the player owns, and picks the button that
 * can sell it: the standard one or the one for a video. Show works all of this out afresh on each
 * call and keeps no item, so it has to be called again when the item or the stock changes. Wobble
 * and HintAtCard each draw one moment of a motion from a progress value.
 */
#include "game/inventory/items/UpgradeOffer.h"

#include "game/inventory/items/UpgradeRules.h"
#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/player/items/EquipItem.h"
#include "game/publishing/ads/AD.h"
#include "game/ui/currency/GoldaGUI.h"

namespace game {
namespace {

constexpr float HINT_GROWTH = 0.8f;

} // namespace

void UpgradeOffer::Cost::Bind(Fields& fields) {
    fields.Required("inStock", inStock);
    fields.Required("price", price);
}

void UpgradeOffer::Bind(Fields& fields) {
    fields.Required("btnUpgrade_std", btnUpgrade_std);
    fields.Required("btnUpgrade_ads", btnUpgrade_ads);
    fields.Required("go_upgradeNotification", go_upgradeNotification);
    fields.Required("coins", coins);
    fields.Required("cards", cards);
    fields.Required("colorEnough", colorEnough);
    fields.Required("colorShort", colorShort);
    fields.Required("img_upgradeCardImg", img_upgradeCardImg);
    fields.Required("go_offLook", go_offLook);
    fields.Required("curveScale_upgradeTypeHint", curveScale_upgradeTypeHint);
    fields.Required("curveRotation_upgradeTypeHint", curveRotation_upgradeTypeHint);
    fields.Required("rt_btnUpgrade_ads", rt_btnUpgrade_ads);
    fields.Required("rt_btnUpgrade_adsImg", rt_btnUpgrade_adsImg);
    fields.Required("rt_btnUpgrade_adsImgBg", rt_btnUpgrade_adsImgBg);
    fields.Required("curveScale_btnAds", curveScale_btnAds);
    fields.Required("curveRotation_btnAdsImgs", curveRotation_btnAdsImgs);
}

void UpgradeOffer::Init() {
    btnUpgrade_ads->Owner().SetActive(false);
    // Wobble adds its curve to this stored size. Taking the current size at each step would pile
    // the steps up. Only x is kept, as the button is scaled evenly.
    btnUpgradeAds_scaleStd = rt_btnUpgrade_ads->LocalScale().x;
}

void UpgradeOffer::Show(const EquipItem& item) {
    const UpgradeCardsController& stock = *UpgradeCardsController::inst;
    const upgrade::Price price = upgrade::PriceAt(item.currUpgradeLevel());
    const bool hasCoins = upgrade::HasCoinsFor(item);
    const bool hasCards = upgrade::HasCardsFor(item);
    WriteCost(coins, GoldaGUI::GetCurrGoldaText(), price.coins, hasCoins);
    WriteCost(cards, std::to_string(stock.GetUpCardsAmount(item.Kind())), price.cards, hasCards);
    img_upgradeCardImg->SetPicture(stock.GetUpCardImg(item.Kind()));

    const bool canGrow = upgrade::CanGrow(item);
    // Only missing cards call for a video. With a price of 100 coins and 5 cards, 50 coins and 5
    // cards keep the standard button, with the coins in colorShort and no badge; 3 cards switch to
    // the video button. An item that cannot grow keeps the standard button, disabled and with its
    // off look.
    const bool needsVideo = canGrow && !hasCards;
    btnUpgrade_std->Owner().SetActive(!needsVideo);
    btnUpgrade_std->SetInteractable(canGrow);
    go_offLook->SetActive(!canGrow);
    go_upgradeNotification->SetActive(canGrow && hasCards && hasCoins);
    // When no video is ready, neither button is in sight.
    btnUpgrade_ads->Owner().SetActive(needsVideo && NX::AD::IsVideoReady(VIDEO_POSITION, nullptr, true));
    btnUpgrade_ads->SetInteractable(needsVideo);
    if (!needsVideo) {
        // A wobble that is already running is left alone, so that a repeated Show does not make it
        // jump back to its start.
        tween_btnAds.Break();
    } else if (!tween_btnAds.IsActive()) {
        tween_btnAds.Start();
    }
}

// The two texts read as one, such as 3 and /5. The caller decides `isEnough`; the numbers are not
// compared here.
void UpgradeOffer::WriteCost(const Cost& cost, const std::string& owned, int price, bool isEnough) const {
    cost.inStock->SetText(owned);
    cost.inStock->SetColor(isEnough ? colorEnough : colorShort);
    cost.price->SetText(fmt::format("/{}", price));
}

void UpgradeOffer::Wobble(float progress) {
    rt_btnUpgrade_ads->SetLocalScale(btnUpgradeAds_scaleStd + curveScale_btnAds.Evaluate(progress));
    // The picture and its background get the same angle, so that they rock as one piece.
    const Vec3 rock{0, 0, curveRotation_btnAdsImgs.Evaluate(progress)};
    rt_btnUpgrade_adsImg->SetLocalAngles(rock);
    rt_btnUpgrade_adsImgBg->SetLocalAngles(rock);
}

void UpgradeOffer::HintAtCard(float progress) {
    Node& card = img_upgradeCardImg->Owner();
    // Grows from a normal size of 1: a curve value of 1 gives 1.8, and 0 gives the card at rest.
    card.SetLocalScale(1 + HINT_GROWTH * curveScale_upgradeTypeHint.Evaluate(progress));
    card.SetLocalAngles({0, 0, curveRotation_upgradeTypeHint.Evaluate(progress)});
}

} // namespace game
