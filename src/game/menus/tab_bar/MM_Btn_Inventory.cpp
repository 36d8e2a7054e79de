/*
 * Opens and closes the inventory screens and works out two badges from unseen items, unseen
 * outfits, possible merges and possible upgrades. Coin changes and inventory news arrive through
 * subscriptions made in Init, and each route that changes the badges ends in ShowBadges, which
 * also runs the two loops. Routes that already know an answer pass it on instead of asking again.
 */
#include "game/menus/tab_bar/MM_Btn_Inventory.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/inventory/items/EquipItemScreen.h"
#include "game/inventory/items/InventoryMenu.h"
#include "game/inventory/merge/FlaskBtn.h"
#include "game/player/items/EquipTypePoolsController.h"

namespace game {
namespace {

constexpr int UNLOCK_LEVEL = 3;
constexpr float BADGE_SCALE = 0.92f;
constexpr float BADGE_SQUASH = 0.44f;

bool HasUnseenItem() {
    for (const auto& [baseID, items] : EquipTypePoolsController::inst->instances_primID_rarLvl()) {
        for (const Ref<EquipItem>& item : items) {
            if (PlayerPrefsController::CheckIfEquipItemIsUnseen(item->TupleID())) {
                return true;
            }
        }
    }
    return false;
}

bool HasUnseenOutfit() {
    return CustomizationMenu::inst->HasAtLeastOneUnseenSkin();
}

bool CanMerge() {
    return FlaskBtn::inst->CheckMergeAvailable();
}

bool CanUpgrade() {
    return EquipItemScreen::CheckCanUpgradeItems(true);
}

} // namespace

void MM_Btn_Inventory::Bind(Fields& fields) {
    MM_Btn::Bind(fields);
    fields.Required("badge", badge);
    fields.Required("upgradeBadge", upgradeBadge);
    fields.Required("curve_notification", curve_notification);
}

void MM_Btn_Inventory::Init() {
    inst = this;
    coins = PlayerPrefsController::badgesToCheck.Subscribe([this](PlayerPrefsController::Holding changed) {
        if (changed == PlayerPrefsController::Holding::GOLDA) {
            CheckAndStartNotif();
        }
    });
    // Emptied first, so a repeated Init does not pile up subscriptions.
    inventoryNews.clear();
    inventoryNews.push_back(InventoryNews::itemsChanged.Subscribe([this] { CheckAndStartNotif(); }));
    inventoryNews.push_back(InventoryNews::upgraded.Subscribe(
        [this](bool canUpgrade) { CheckAndStartNotif_afterUpgrade(canUpgrade); }));
    inventoryNews.push_back(
        InventoryNews::merged.Subscribe([this](bool canMerge) { CheckAndStartNotif_afterMerge(canMerge); }));
    // Comes last, since it may call CheckAndStartNotif at once. From level 3 the tab is unlocked;
    // below that the button's state in the scene decides.
    BaseInit(PlayerPrefsController::level >= UNLOCK_LEVEL);
}

bool MM_Btn_Inventory::CanShowUpThisMenu() const {
    return InventoryMenu::inst->flowChecker().IsOff() && CustomizationMenu::inst->flowChecker().IsOff();
}

bool MM_Btn_Inventory::CanHideDownThisMenu() const {
    const CustomizationMenu& wardrobe = *CustomizationMenu::inst;
    // A clickable wardrobe may be left whatever the inventory says; otherwise the wardrobe must be
    // off and the inventory ready to hide.
    return wardrobe.CanClick() || (InventoryMenu::inst->CanHide() && wardrobe.flowChecker().IsOff());
}

void MM_Btn_Inventory::ShowUpThisMenu() {
    InventoryMenu::inst->ShowUp(false);
    SoundPlayer::inst()->PlayMenuOpenClose(true);
}

void MM_Btn_Inventory::HideDownThisMenu() {
    InventoryMenu::inst->HideDown(false);
    CustomizationMenu::inst->HideDown(false);
}

void MM_Btn_Inventory::CheckAndStartNotif() {
    if (IsUsable()) {
        CheckAndStartNotif_afterUpgrade(CanUpgrade());
    }
}

void MM_Btn_Inventory::CheckAndStartNotif_afterUpgrade(bool canUpgrade) {
    // Asked first and always, since the flask button updates its own badge as it answers.
    const bool canMerge = CanMerge();
    ShowBadges(canMerge || HasUnseenItem() || HasUnseenOutfit(), canUpgrade);
}

void MM_Btn_Inventory::CheckAndStartNotif_afterMerge(bool canMerge) {
    ShowBadges(canMerge || HasUnseenItem() || HasUnseenOutfit(), CanUpgrade());
}

void MM_Btn_Inventory::CheckAndStartNotif_onNewSkinAdded() {
    if (IsUsable()) {
        // A new skin is news in itself, so the searches are skipped and the flask button is not
        // asked.
        ShowBadges(true, CanUpgrade());
    }
}

void MM_Btn_Inventory::StopNotif() {
    ShowBadges(false, false);
}

void MM_Btn_Inventory::ShowBadges(bool hasNews, bool canUpgrade) {
    // Kept for mainBtnHasNotification_canUpgrade; StopNotif comes through here too and so resets
    // it to false.
    lastUpgradeAnswer = canUpgrade;
    badge->SetActive(hasNews);
    upgradeBadge->SetActive(canUpgrade);
    // Either badge keeps the wiggle going, but only an upgrade keeps the pulse. KeepRunning leaves
    // a running loop alone, so repeated checks do not restart it; a stopped one is put back to its
    // resting pose.
    if (!KeepRunning(wiggle, hasNews || canUpgrade)) {
        TiltIcon(0);
    }
    if (!KeepRunning(upgradePulse, canUpgrade)) {
        SquashUpgradeBadge(0);
    }
}

void MM_Btn_Inventory::SquashUpgradeBadge(float squash) {
    // Width gains what height loses: a squash of 0.5 gives 1.14 by 0.70, and 0 gives 0.92 both
    // ways.
    upgradeBadge->SetLocalScale(
        {BADGE_SCALE + BADGE_SQUASH * squash, BADGE_SCALE - BADGE_SQUASH * squash, 1});
}

} // namespace game
