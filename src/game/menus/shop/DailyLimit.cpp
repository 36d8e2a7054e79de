#include "game/menus/shop/DailyLimit.h"

#include "engine/ui/Text.h"
#include "game/publishing/GameCtrl.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

using NX::GameCtrl;

constexpr int GRANTS_A_DAY = 2;

} // namespace

void DailyLimit::Bind(Fields& fields) {
    fields.Required("text_watchTimes", text_watchTimes);
    fields.Required("cooldDown", cooldDown);
    fields.Required("TimeText", timeText);
    fields.Required("btnMask", btnMask);
}

bool DailyLimit::CheckLock() {
    GameCtrl::SetBuyTime(); // Starts afresh on a new day.
    if (*GameCtrl::curBuyTimes >= GRANTS_A_DAY && GameCtrl::ToTommowTime() <= 1) {
        GameCtrl::ResetBuyTime();
    }
    const bool isLocked = *GameCtrl::curBuyTimes >= GRANTS_A_DAY;
    // Lifting the lock gives the press back; otherwise the button stays as the shop set it, which keeps it
    // off during the shop's lesson.
    if (isLocked || cooldDown->IsActiveSelf()) {
        btnMask->SetEnabled(!isLocked);
    }
    cooldDown->SetActive(isLocked);
    if (isLocked) {
        timeText->SetText(GameCtrl::ToTommorwStr());
    }
    return isLocked;
}

void DailyLimit::SetUi() {
    RefreshWatchTimes();
    CheckLock();
}

bool DailyLimit::CountVideo() {
    if (!GameCtrl::SetWatchedTimes()) {
        RefreshWatchTimes();
        return false;
    }
    GameCtrl::SetBuyTime(1);
    return true;
}

void DailyLimit::RefreshWatchTimes() {
    text_watchTimes->SetText(GameCtrl::GetWatchedTimesStr());
}

} // namespace game
