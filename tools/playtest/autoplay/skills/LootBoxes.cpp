#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/modules/LootBoxSeller.h"
#include "game/inventory/loot_boxes/results/CollectedLootHolder.h"
#include "game/inventory/loot_boxes/results/LootedListItem.h"
#include "game/player/items/EquipItem.h"
#include "game/player/items/EquipSlot.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using namespace game;

constexpr float PAUSE = 0.3f; // The screen ignores taps while anything on it moves.
// It saves its cores for a box better than the green one; the screen then offers the best it can pay for.
constexpr int CORES_TO_SHOP_WITH = MyFirebaseRemoteConfig::blue_box_price_cores;
constexpr int ENERGY_REFILL_SPEC = 2; // Only a shield that runs on energy refills.

bool WantsToBuy(const Bot& bot) {
    return bot.style.buildsGear && PlayerPrefsController::cores >= CORES_TO_SHOP_WITH;
}

// A plain shield stops none of the boss's blows and a player who has met it keeps an energy shield over one,
// whatever its rarity.
bool IsEnergyShield(const EquipItem& item) {
    return item.Kind() == EquipType::SHIELD && item.GetSpecValue(ENERGY_REFILL_SPEC) >= 0;
}

// Rarity before level, as a player reads a card.
bool IsBetter(const EquipItem& item, const EquipSlot& slot) {
    const EquipItem* worn = slot.selectedItem();
    return !worn || std::tuple(IsEnergyShield(item), item.currRarityLevel(), item.currUpgradeLevel()) >
                        std::tuple(IsEnergyShield(*worn), worn->currRarityLevel(), worn->currUpgradeLevel());
}

// Better than what one of the slots that would take it holds.
bool IsWorthWearing(const EquipItem& item) {
    const EquipSlotsController& slots = *EquipSlotsController::inst;
    if (!item.IsWeapon()) {
        return IsBetter(item, slots.Slot(static_cast<EquipSlotType>(item.Kind())));
    }
    return IsBetter(item, slots.HandSlot(true)) || IsBetter(item, slots.HandSlot(false));
}

const EquipItem* ItemOnButton(const engine::Node& button) {
    if (const auto* card = button.GetInParents<CollectedLootHolder>()) {
        return card->item();
    }
    const auto* row = button.GetInParents<LootedListItem>();
    return row ? row->item() : nullptr;
}

// A new item's card, or its row in the list of many, has the button that puts it on.
bool WearLoot(Bot& bot) {
    const Sight sight;
    for (const char* button : {"lootCard", "equipLoot"}) {
        for (const engine::Node* node : sight.Find(button)) {
            const EquipItem* item = ItemOnButton(*node);
            if (item && !item->SelectedSlot() && IsWorthWearing(*item) && bot.TryTap(*node)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// This keeps trying whichever step is in sight.
bool OpenTutorialBox(Bot& bot) {
    if (!TutorialController::inst || !TutorialController::inst->lootboxTutorialActive()) {
        return false;
    }
    for (const char* target : {"lootCard", "buyFirstBox", "buySecondBox", "tabLootBoxes"}) {
        if (bot.TryTap(target)) {
            break;
        }
    }
    bot.driver.Wait(PAUSE);
    return true;
}

// Boxes that the game has paid, for a planet or a week of the league, are opened as soon as the map is
// free, and an item better than what the robot wears is put on. Unless it plays ungeared, it also spends
// its cores on boxes.
bool UseLootBoxes(Bot& bot) {
    const LootBoxesMenuController* screen = LootBoxesMenuController::inst;
    if (!screen || CurrentState() != GameStateType::PREPARE) {
        return false;
    }
    if (screen->flowChecker().IsOff()) {
        return (screen->HasLootboxes() || WantsToBuy(bot)) && PlanetsMenu::inst->CanClick() &&
               bot.TryTap("tabLootBoxes");
    }
    if (!screen->CanClick()) {
        bot.driver.Wait(PAUSE);
        return true;
    }
    const bool hasTapped =
        WearLoot(bot) || std::ranges::any_of(std::array{"lootOk", "openAllBoxes", "openBox", "nextBox"},
                                             [&](const char* target) { return bot.TryTap(target); });
    const auto* seller = dynamic_cast<const LootBoxSeller*>(screen->currBuyModule());
    const bool canPay = WantsToBuy(bot) && seller && seller->CheckCanBuyLootBoxes();
    if (!hasTapped && !screen->HasLootboxes()) {
        if (canPay && bot.TryTap("buyOne")) {
            Scorecard::Current().Count("boxes bought");
        } else {
            bot.TryTap("tabMissions");
        }
    }
    bot.driver.Wait(PAUSE);
    return true;
}

} // namespace tools
