#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/buttons/MyButton.h"
#include "game/core/SlidingPanel.h"
#include "game/inventory/loot/Loot.h"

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
    void OnReleased();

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

    Color colorStd;
    Ref<EquipItem> lootedItem;
    float scale = 1;
    float tilt = 0;
    float spin = 0; // On the way out.
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenValue tweenTapToEquip{0.27f, [this](float v) { go_tapToEquip->SetLocalScale(v); }, Easing::OutBack};
};

} // namespace game
