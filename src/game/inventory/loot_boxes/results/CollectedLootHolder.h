#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/tween/TweenLoop.h"
#include "game/player/items/Loot.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

// One large card of loot. Its node is its place in a row, and is only active while the card is in use.
// A tap on an item's card puts the item on.
class CollectedLootHolder : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void PrepareLoot(const Loot& loot, float stdScale);
    void ShowUp(float delay);
    void HideDown();

    const FlowChecker& flowChecker() const { return panel; }
    // The item on the card, when it shows one.
    const EquipItem* item() const { return lootedItem; }

    Action onPop;   // As it begins to grow.
    Action onShown; // Once it has.

private:
    void ShowItem(const EquipItem& item);
    void Place(float shown);
    void OnShown();
    void StopEffects();
    void OnReleased();
    void Sweep(float progress);
    void PulseGlow(float progress);
    void RockGlow(float progress);

    Ref<MyButton> card;
    Ref<Image> img_bg;
    Ref<Image> img_item;
    Ref<Text> txt_description;
    Ref<Node> go_quantity;
    Ref<Text> txt_quantity;
    Ref<Node> go_itemLvl;
    Ref<Text> text_itemLvl;
    Ref<Node> go_tapToEquip;
    Ref<ParticleSystem> pe_itemLooted;
    Ref<Node> rt_fxWrapper; // The glow behind the picture.
    Ref<Node> rt_rays;      // A streak of light that crosses the card.

    Color colorStd;
    Ref<EquipItem> lootedItem;
    float scale = 1;
    float tilt = 0;
    float spin = 0; // On the way out.
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenValue tweenTapToEquip{0.27f, [this](float v) { go_tapToEquip->SetLocalScale(v); }, Easing::OutBack};
    TweenLoop tween_raysFX{0.33f, TweenLoop::Rest{2.5f}, [this](float v) { Sweep(v); }};
    TweenLoop tween_awaitingFX_scale{1, 1, [this](float v) { PulseGlow(v); }};
    TweenLoop tween_awaitingFX_rot{1, 1, [this](float v) { RockGlow(v); }};
};

} // namespace game
