/*
 * Shows a badge and a beating icon while the tab is usable and a box can be had. The subscriptions
 * and the poll in Update lead to CheckAndStartNotif, which passes one yes or no to ShowBadge. The
 * beat follows a counter that goes up with each repeat of the pulse and wraps after a burst and a
 * rest.
 */
#include "game/menus/tab_bar/MM_Btn_Lootboxes.h"

#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buySimple.h"

namespace game {
namespace {

constexpr int UNLOCK_LEVEL = 2;
constexpr int BURST_PASSES = 6;
constexpr int REST_PASSES = 8;

bool HasFreeBox() {
    return LootBoxSM_buySimple::inst->CanGetBoxesForRV() || LootBoxesMenuController::inst->HasLootboxes();
}

} // namespace

void MM_Btn_Lootboxes::Bind(Fields& fields) {
    MM_Btn::Bind(fields);
    fields.Required("badge", badge);
}

void MM_Btn_Lootboxes::Init() {
    inst = this;
    holdings = PlayerPrefsController::badgesToCheck.Subscribe([this](auto) { CheckAndStartNotif(); });
    upgrades = InventoryNews::upgraded.Subscribe([this](bool) { CheckAndStartNotif(); });
    // 6 + 8 = 14 passes make a cycle: 0 to 5 beat, 6 to 13 rest, and 13 goes back to 0. Set before
    // BaseInit, which may start the pulse.
    pulse.onRepeat = [this] { pass = (pass + 1) % (BURST_PASSES + REST_PASSES); };
    BaseInit(PlayerPrefsController::level >= UNLOCK_LEVEL);
}

bool MM_Btn_Lootboxes::CanShowUpThisMenu() const {
    return LootBoxesMenuController::inst->flowChecker().IsOff();
}

bool MM_Btn_Lootboxes::CanHideDownThisMenu() const {
    return !Lessons::inst->lootboxTutorialActive() && LootBoxesMenuController::inst->CanClick();
}

void MM_Btn_Lootboxes::ShowUpThisMenu() {
    LootBoxesMenuController::inst->ShowUp();
    SoundPlayer::inst()->PlayButtonClick();
}

void MM_Btn_Lootboxes::HideDownThisMenu() {
    LootBoxesMenuController::inst->HideDown();
}

void MM_Btn_Lootboxes::CheckAndStartNotif() {
    ShowBadge(IsUsable() && HasFreeBox());
}

void MM_Btn_Lootboxes::StopNotif() {
    ShowBadge(false);
}

void MM_Btn_Lootboxes::Update() {
    if (badgePoll.IsDue()) {
        CheckAndStartNotif();
    }
}

void MM_Btn_Lootboxes::ShowBadge(bool isShown) {
    badge->SetActive(isShown);
    if (!KeepRunning(pulse, isShown)) {
        // The next badge then opens with a whole burst. While the badge stays, the count is left
        // alone, so polling does not cut the rhythm.
        pass = 0;
        SwellIcon(0);
    }
}

void MM_Btn_Lootboxes::Beat(float swell) {
    // The pulse runs on through the rest so that passes are still counted; only the icon is held
    // still.
    SwellIcon(pass < BURST_PASSES ? swell : 0);
}

} // namespace game
