/*
 * Adds to the seller a second offer for cores, the staggered entrance of the three buttons and the
 * moving video button. The entrance is a chain: the video button's tween starts the right button
 * partway, that one starts the left, and the left one's end completes the whole. Refresh puts
 * everything at its starting place before a show. Each box drawn here also passes through the
 * share limit, which can narrow the draw to cards.
 */
#include "game/inventory/loot_boxes/modules/LootBoxSM_buySimple.h"

#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/inventory/loot/LootTables.h"
#include "game/publishing/ads/AdsController.h"

namespace game {
namespace {

using Config = MyFirebaseRemoteConfig;

// The larger offer charges ten boxes and gives eleven: at a price of 20, that is 200 cores.
constexpr int MANY_PAID = 10;
constexpr int MANY_GIVEN = 11;

// Shares of the way of the button before.
constexpr float BUY_MANY_STARTS_AT = 0.75f;
constexpr float BUY_ONE_STARTS_AT = 0.45f;

// Where the buttons stand when they are out: the video button by its anchor, those for cores by world y.
constexpr float btn_forAds_posY_ads = -208;
// Without a banner the video button stands 36 lower by its anchor and the others 0.5 lower in
// world units.
constexpr float btn_forAds_posY_noAds = -244;
constexpr float btns_forCores_posY_global_ads = 7.26852f;
constexpr float btns_forCores_posY_global_noAds = 6.76852f;

} // namespace

LootBoxSM_buySimple::LootBoxSM_buySimple()
    : LootBoxSeller({.type = LootBoxType::SIMPLE,
                     .price = Config::green_box_price_cores,
                     .main = loot_tables::SIMPLE,
                     .videoPosition = "box_qrtb",
                     .boxesPerVideo = Config::how_many_free_box_per_RV}) {}

void LootBoxSM_buySimple::Bind(Fields& fields) {
    LootBoxSeller::Bind(fields);
    fields.Required("btn_buyMany", btn_buyMany);
    fields.Required("text_priceMany", text_priceMany);
    fields.Required("text_getForAds", text_getForAds);
    fields.Required("trans_stdRight", buyMany.trans_std);
    fields.Required("trans_hiddenRight", buyMany.trans_hidden);
    fields.Required("trans_stdLeft", buyOne.trans_std);
    fields.Required("trans_hiddenLeft", buyOne.trans_hidden);
    fields.Required("rt_adsImg", rt_adsImg);
    fields.Required("rt_adsRay", rt_adsRay);
    fields.Required("curve_posY_adsImg", curve_posY_adsImg);
    fields.Required("curve_scale_adsTxt", curve_scale_adsTxt);
    fields.Required("curve_posX_adsRay", curve_posX_adsRay);
}

void LootBoxSM_buySimple::Init() {
    inst = this;
    LootBoxSeller::Init();
    text_priceMany->SetText(std::to_string(MANY_PAID * terms.price));
    text_getForAds->SetText(fmt::format("领取\nx{}", terms.boxesPerVideo));
    btn_buyMany->onClick = [this] { BuyForCores(MANY_GIVEN, MANY_PAID * terms.price); };
    adsRay_posFromX = rt_adsRay->AnchoredPosition().x;
    // The ray ends at the mirror image of its start: from x -100 the difference is 200, so a curve
    // value of 1 puts it at 100.
    adsRay_posDiffX = -2 * adsRay_posFromX;
    // Last, because it takes over the completion callback that tweenShowHide holds by then. A
    // second call would pass on the wrong one.
    ChainButtons();
}

void LootBoxSM_buySimple::ChainButtons() {
    const auto bringIn = [this](TweenValue& next) {
        return [this, &next] {
            // A panel that began to leave in the meantime must not send for its next button.
            if (flowChecker().IsShowing()) {
                next.Play(Tween::Direction::FORWARD, SHOW_TIME, Easing::InOutCubic);
            }
        };
    };
    tweenShowHide.tweenEvent.emplace(bringIn(tweenBuyMany), BUY_MANY_STARTS_AT);
    tweenBuyMany.tweenEvent.emplace(bringIn(tweenBuyOne), BUY_ONE_STARTS_AT);
    // The old callback moves to the left button's tween, the last to arrive, so the panel doesn't
    // count as shown while buttons are still on their way. In its place, the video button's own
    // tween now stops the effects once that button has gone.
    tweenBuyOne.onComplete = std::exchange(tweenShowHide.onComplete, [this] {
        if (tweenShowHide.direction == Tween::Direction::BACKWARD) {
            tween_btnAds_fx.Break();
        }
    });
}

void LootBoxSM_buySimple::SwitchPos_main() {
    const bool banner = AdsController::ReservesBanner();
    shownY = banner ? btn_forAds_posY_ads : btn_forAds_posY_noAds;
    const float coresY = banner ? btns_forCores_posY_global_ads : btns_forCores_posY_global_noAds;
    for (Side* side : {&buyMany, &buyOne}) {
        side->hiddenPos_global = side->trans_hidden->Position();
        const Vec3 std = side->trans_std->Position();
        // The x and z come from the standing mark and the height from the banner's case. Keeping
        // the difference lets Place reach any point by one multiplication.
        side->deltaPos_global = Vec3(std.x, coresY, std.z) - side->hiddenPos_global;
    }
}

void LootBoxSM_buySimple::Refresh() {
    LootBoxSeller::Refresh();
    SwitchPos_main();
    // After SwitchPos_main, since an update with 0 places each button at the hidden position just
    // measured. Break by itself would leave it where it stopped.
    for (TweenValue* side : {&tweenBuyMany, &tweenBuyOne}) {
        side->Break();
        side->onUpdate(0);
    }
    tween_btnAds_fx.Start();
}

void LootBoxSM_buySimple::Leave() {
    LootBoxSeller::Leave();
    // On the way out both side buttons go at once, without the chain.
    for (TweenValue* side : {&tweenBuyMany, &tweenBuyOne}) {
        side->Play(Tween::Direction::BACKWARD, SHOW_TIME, Easing::InOutCubic);
    }
}

void LootBoxSM_buySimple::Side::Place(Node& button, float shown) const {
    // With a hidden x of -3 and a standing x of 1 the difference is 4, so shown 0.5 gives -1.
    button.SetPosition(hiddenPos_global + deltaPos_global * shown);
}

void LootBoxSM_buySimple::StirVideoButton(float progress) {
    rt_adsImg->SetAnchoredPosition({rt_adsImg->AnchoredPosition().x, curve_posY_adsImg.Evaluate(progress)});
    text_getForAds->Owner().SetLocalScale(curve_scale_adsTxt.Evaluate(progress));
    rt_adsRay->SetAnchoredPosition({adsRay_posFromX + adsRay_posDiffX * curve_posX_adsRay.Evaluate(progress),
                                    rt_adsRay->AnchoredPosition().y});
}

std::vector<Loot> LootBoxSM_buySimple::GetLootList() {
    // When the limit allows only cards, the draw skips the rows before the first card row. A
    // guaranteed item is handed out by Draw regardless of this.
    std::vector<Loot> loot = Draw(limit.AllowsOnlyCards() ? loot_tables::SIMPLE_FIRST_CARD_ROW : 0);
    // Counted after the draw, so a box affects the ones after it and not itself. Only the first
    // item is looked at, and the list must hold at least one.
    limit.CountBox(loot.front().lootType == LootType::EQUIP);
    return loot;
}

} // namespace game
