/*
 * Drives one loot card from filling to removal: PrepareLoot sets the contents, ShowUp puts the
 * card and its glow at their starting values and starts the panel, and the panel's callbacks do
 * the rest. When the delay ends onPop fires; once the card is full size OnShown starts the idle
 * loops and passes onShown on; after hiding, StopEffects ends the loops. Place turns the panel's
 * value into scale and angle through the shared scale, tilt and spin, so these must be set before
 * the panel moves.
 */
#include "game/inventory/loot_boxes/results/CollectedLootHolder.h"

#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/player/items/EquipItem.h"

namespace game {
namespace {

constexpr float TIME_SHOW_UP = 0.4f;
constexpr float TIME_HIDE_DOWN = 0.2f;
constexpr float MAX_TILT = 4;
constexpr float MIN_SPIN = 150;
constexpr float MAX_SPIN = 230;
constexpr float LEVEL_FONT_SIZE = 20;
constexpr float LONG_LEVEL_FONT_SIZE = 17;

// The glow breathes and rocks, each between two values and at a pace of its own, while the card waits to
// be looked at.
struct Swing {
    float from;
    float diff;
    float timeMin;
    float timeMax;
};
// The glow's scale runs from 0.97 to 0.97 + 0.06 = 1.03; in the same way ROCK runs from -5 to 5.
constexpr Swing PULSE{.from = 0.97f, .diff = 0.06f, .timeMin = 1.1f, .timeMax = 1.7f};
constexpr Swing ROCK{.from = -5, .diff = 10, .timeMin = 1.8f, .timeMax = 2.4f};

// The streak crosses from one side to the other, and rests out of sight before it crosses again.
constexpr float RAYS_FROM = -180;
constexpr float RAYS_DIFF = 360;

// For a time drawn once for all its ways, and from either end.
void StartSwinging(TweenLoop& tween, const Swing& swing, RandomStream& dice) {
    // Neither call starts the loop; OnShown does that once the card has grown.
    tween.SetTime(dice.Range(swing.timeMin, swing.timeMax));
    tween.direction = dice.Range(0, 2) == 0 ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
}

} // namespace

void CollectedLootHolder::Bind(Fields& fields) {
    fields.Required("card", card);
    fields.Required("img_bg", img_bg);
    fields.Required("img_item", img_item);
    fields.Required("txt_description", txt_description);
    fields.Required("go_quantity", go_quantity);
    fields.Required("txt_quantity", txt_quantity);
    fields.Required("go_itemLvl", go_itemLvl);
    fields.Required("text_itemLvl", text_itemLvl);
    fields.Required("go_tapToEquip", go_tapToEquip);
    fields.Required("pe_itemLooted", pe_itemLooted);
    fields.Required("rt_fxWrapper", rt_fxWrapper);
    fields.Required("rt_rays", rt_rays);
}

void CollectedLootHolder::Init() {
    colorStd = img_bg->GetColor();
    card->onUp = [this] { OnReleased(); };
    panel.tween.onStartDelayComplete = [this] { Call(onPop); };
    panel.onShown = [this] { OnShown(); };
    panel.onHidden = [this] { StopEffects(); };
    StopEffects();
    panel.Deact();
}

void CollectedLootHolder::PrepareLoot(const Loot& loot, float stdScale) {
    scale = stdScale;
    // Taken for every kind of loot, so a reused card does not keep the item it showed before.
    lootedItem = loot.lootedItem;
    const bool isItem = loot.lootType == LootType::EQUIP;
    if (isItem) {
        ShowItem(*lootedItem);
    } else {
        img_bg->SetColor(colorStd);
        img_item->SetPicture(loot.itemImg);
        txt_description->SetText(loot.itemName);
    }
    card->SetEnabled(isItem);
    go_itemLvl->SetActive(isItem);
    go_tapToEquip->SetActive(isItem);
    // Starts at nothing because tweenTapToEquip grows it after the card is shown.
    go_tapToEquip->SetLocalScale(0);
    go_quantity->SetActive(loot.quantity > 1);
    txt_quantity->SetText(fmt::format("x{}", loot.quantity));
}

void CollectedLootHolder::ShowItem(const EquipItem& item) {
    img_bg->SetColor(item.GetRarityColor(false));
    img_item->SetPicture(item.ItemPicture());
    txt_description->SetText(fmt::format("{}\n({})", item.Name(), item.GetRarityLvlName(false)));
    text_itemLvl->SetText(std::to_string(item.currUpgradeLevel()));
    text_itemLvl->SetFontSize(item.currUpgradeLevel() > 9 ? LONG_LEVEL_FONT_SIZE : LEVEL_FONT_SIZE);
}

void CollectedLootHolder::ShowUp(float delay) {
    RandomStream& dice = Random::Effects();
    tilt = dice.Range(-MAX_TILT, MAX_TILT);
    spin = 0;
    Place(0);
    StartSwinging(tween_awaitingFX_scale, PULSE, dice);
    StartSwinging(tween_awaitingFX_rot, ROCK, dice);
    // A backward loop starts from 1, so the glow is put at that end now and does not jump when
    // OnShown starts the loop.
    const auto startOf = [](const Tween& tween) {
        return tween.direction == Tween::Direction::FORWARD ? 0 : 1;
    };
    PulseGlow(startOf(tween_awaitingFX_scale));
    RockGlow(startOf(tween_awaitingFX_rot));
    Sweep(0);
    panel.Show(TIME_SHOW_UP, Easing::OutBack, delay);
    // Loot without an item, and items at rarity level 1 or below, get no particles.
    if (lootedItem && lootedItem->currRarityLevel() > 1) {
        pe_itemLooted->SetStartColor(lootedItem->GetRarityColor(false));
        pe_itemLooted->Play();
    }
}

void CollectedLootHolder::OnShown() {
    tween_raysFX.Start();
    tween_awaitingFX_scale.Start();
    tween_awaitingFX_rot.Start();
    tweenTapToEquip.Start();
    Call(onShown);
}

void CollectedLootHolder::StopEffects() {
    tween_raysFX.Break();
    tween_awaitingFX_scale.Break();
    tween_awaitingFX_rot.Break();
    // Also bars taps on a hidden card; PrepareLoot enables it again for an item.
    card->SetEnabled(false);
}

void CollectedLootHolder::HideDown() {
    // The rows call this on cards that were not dealt as well, and a second call during hiding
    // must not draw a new spin.
    if (!panel.IsOnOrShowing()) {
        return;
    }
    RandomStream& dice = Random::Effects();
    spin = dice.Range(MIN_SPIN, MAX_SPIN) * (dice.Range(0, 2) == 0 ? -1 : 1);
    card->SetEnabled(false);
    pe_itemLooted->Stop();
    panel.Hide(TIME_HIDE_DOWN, Easing::InOutQuad);
}

void CollectedLootHolder::Place(float shown) {
    card->Owner().SetLocalScale(scale * shown);
    // Spin is 0 while the card comes in, so it just keeps its tilt. On the way out, a tilt of 2
    // and a spin of 200 give 2 + 0.5 * 200 = 102 when `shown` is 0.5.
    card->Owner().SetLocalAngles({0, 0, tilt + (1 - shown) * spin});
}

void CollectedLootHolder::Sweep(float progress) {
    rt_rays->SetAnchoredPosition({RAYS_FROM + RAYS_DIFF * progress, rt_rays->AnchoredPosition().y});
}

void CollectedLootHolder::PulseGlow(float progress) {
    rt_fxWrapper->SetLocalScale(PULSE.from + PULSE.diff * progress);
}

void CollectedLootHolder::RockGlow(float progress) {
    rt_fxWrapper->SetLocalAngles({0, 0, ROCK.from + ROCK.diff * progress});
}

void CollectedLootHolder::OnReleased() {
    if (lootedItem && LootBoxesMenuController::inst->CanClick()) {
        LootBoxesMenuController::inst->EquipLootedItem(*lootedItem);
    }
}

} // namespace game
