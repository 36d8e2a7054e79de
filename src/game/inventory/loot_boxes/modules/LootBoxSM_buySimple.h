#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/inventory/loot/ItemShareLimit.h"
#include "game/inventory/loot_boxes/modules/LootBoxSeller.h"

namespace game {

// The green box's module. Its main button is the video; the two that cost cores slide in from the sides
// after it, one after the other, and each goes back its own way. While the video button is out, its box hops,
// its label swells and a ray crosses it, along their curves, in rounds of a few seconds.
class LootBoxSM_buySimple : public LootBoxSeller {
public:
    static inline Ref<LootBoxSM_buySimple> inst;

    LootBoxSM_buySimple();

    void Bind(Fields& fields) override;
    void Init() override;

    // Moves the buttons down into the room that a missing banner leaves, and puts those for cores at their
    // hidden places.
    void SwitchPos_main();

private:
    void Refresh() override;
    void Leave() override;
    std::vector<Loot> GetLootList() override;

    void ChainButtons();
    struct Side {
        Ref<Node> trans_std;
        Ref<Node> trans_hidden;
        Vec3 hiddenPos_global{0};
        Vec3 deltaPos_global{0};

        void Place(Node& button, float shown) const;
    };
    void StirVideoButton(float progress);

    Ref<MyButton> btn_buyMany;
    Ref<Text> text_priceMany;
    Ref<Text> text_getForAds;
    Side buyMany; // On the right.
    Side buyOne;  // On the left.
    Ref<Node> rt_adsImg;
    Ref<Node> rt_adsRay;
    Curve curve_posY_adsImg;
    Curve curve_scale_adsTxt;
    Curve curve_posX_adsRay;
    static constexpr float btnAdsEffects_time = 3;
    float adsRay_posFromX = 0;
    float adsRay_posDiffX = 0;

    ItemShareLimit limit;
    TweenValue tweenBuyMany{SHOW_TIME, [this](float shown) { buyMany.Place(btn_buyMany->Owner(), shown); }};
    TweenValue tweenBuyOne{SHOW_TIME, [this](float shown) { buyOne.Place(btn_buyOne->Owner(), shown); }};
    TweenLoop tween_btnAds_fx{btnAdsEffects_time, TweenLoop::Rest{0},
                              [this](float progress) { StirVideoButton(progress); }};
};

} // namespace game
