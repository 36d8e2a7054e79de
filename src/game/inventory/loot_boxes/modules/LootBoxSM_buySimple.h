#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/inventory/loot/ItemShareLimit.h"
#include "game/inventory/loot_boxes/modules/LootBoxSeller.h"

namespace game {

// The green box's module. Its main button is the video; the two that cost cores slide in from the sides
// after it, one after the other. While the video button is out, its box hops, its label swells and a ray
// crosses it, along their curves, in rounds of a few seconds.
class LootBoxSM_buySimple : public LootBoxSeller {
public:
    static inline Ref<LootBoxSM_buySimple> inst;

    LootBoxSM_buySimple();

    void Bind(Fields& fields) override;
    void Init() override;

    // Moves the buttons down into the room that a missing banner leaves.
    void SwitchPos_main();

private:
    void Refresh() override;
    void Leave() override;
    std::vector<Loot> GetLootList() override;

    void ChainButtons();
    void Slide(Node& button, float side, float shown) const;
    void StirVideoButton(float progress);

    Ref<MyButton> btn_buyMany;
    Ref<Text> text_priceMany;
    Ref<Text> text_getForAds;
    Vec2 sidePosStd; // Of the right button; the left mirrors it.
    float sideHiddenX = 0;
    float dropWithoutBanner = 0;
    Ref<Node> rt_adsImg;
    Ref<Node> rt_adsRay;
    Curve curve_posY_adsImg;
    Curve curve_scale_adsTxt;
    Curve curve_posX_adsRay;
    static constexpr float btnAdsEffects_time = 3;
    float adsRay_posFromX = 0;
    float adsRay_posDiffX = 0;

    ItemShareLimit limit;
    TweenValue tweenBuyMany{SHOW_TIME, [this](float shown) { Slide(btn_buyMany->Owner(), 1, shown); }};
    TweenValue tweenBuyOne{SHOW_TIME, [this](float shown) { Slide(btn_buyOne->Owner(), -1, shown); }};
    TweenLoop tween_btnAds_fx{btnAdsEffects_time, TweenLoop::Rest{0},
                              [this](float progress) { StirVideoButton(progress); }};
};

} // namespace game
