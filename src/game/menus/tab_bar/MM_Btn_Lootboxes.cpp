#include "game/menus/tab_bar/MM_Btn_Lootboxes.h"

#include "game/battle/tutorial/TutorialController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr int UNLOCK_LEVEL = 2;
constexpr int BURST_PASSES = 6;
constexpr int REST_PASSES = 8;

bool HasFreeBox() {
    // TODO(inventory): LootBoxSM_buySimple::CanGetBoxesForRV or LootBoxesMenuController::HasLootboxes
    return false;
}

} // namespace

void MM_Btn_Lootboxes::Bind(Fields& fields) {
    MM_Btn::Bind(fields);
    fields.Required("badge", badge);
}

void MM_Btn_Lootboxes::Init() {
    inst = this;
    pulse.looping = Tween::Looping::PING_PONG;
    pulse.onRepeat = [this] { pass = (pass + 1) % (BURST_PASSES + REST_PASSES); };
    BaseInit(PlayerPrefsController::level >= UNLOCK_LEVEL);
}

bool MM_Btn_Lootboxes::CanShowUpThisMenu() const {
    // TODO(inventory): LootBoxesMenuController is off
    return true;
}

bool MM_Btn_Lootboxes::CanHideDownThisMenu() const {
    // TODO(inventory): and LootBoxesMenuController::CanClick
    return !TutorialController::inst->lootboxTutorialActive();
}

void MM_Btn_Lootboxes::ShowUpThisMenu() {
    // TODO(inventory): LootBoxesMenuController::ShowUp
    SoundPlayer::inst()->PlayButtonClick();
}

void MM_Btn_Lootboxes::HideDownThisMenu() {
    // TODO(inventory): LootBoxesMenuController::HideDown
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
        pass = 0;
        SwellIcon(0);
    }
}

void MM_Btn_Lootboxes::Beat(float swell) {
    SwellIcon(pass < BURST_PASSES ? swell : 0);
}

} // namespace game
