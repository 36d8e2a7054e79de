/*
 * Adds up the loot boxes owed for unlocked planets, hands them to the box sellers and shows them
 * in one income popup with a short message. GrantFor serves a single planet, while
 * CheckLackingUnlockRewards gathers those whose reward was not yet marked as received. Both go
 * through Collect, which sets that mark, and then Pay, so whatever Collect has counted must be
 * paid by the same caller.
 */
#include "game/worldmap/screen/UnlockRewards.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyAdvanced.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyUltra.h"
#include "game/ui/popups/Income.h"
#include "game/ui/popups/OopsMsg.h"
#include "game/worldmap/planets/PlanetsSceneController.h"

namespace game {
namespace {

constexpr float AFTER_UNLOCK_DELAY = 2.5f; // The planet's turn comes first.
constexpr float LACKING_CHECK_DELAY = 3;
constexpr float POPUP_Y = -180;
constexpr float POPUP_HEIGHT = 180;
constexpr float POPUP_TIME = 2.5f;
constexpr float TOAST_Y = -550;
constexpr float TOAST_TIME = 1.8f;

} // namespace

void UnlockRewards::Bind(Fields& fields) {
    fields.Required("incomeLootBoxForUnlock_blue", incomeLootBoxForUnlock_blue);
    fields.Required("incomeLootBoxForUnlock_red", incomeLootBoxForUnlock_red);
}

// The boxes are added at once; only the popup and the message wait, both for the same 2.5 seconds.
void UnlockRewards::GrantFor(const PlanetScene& planet) {
    Boxes boxes;
    Collect(planet, boxes);
    if (Pay(boxes, 20, AFTER_UNLOCK_DELAY)) {
        StartRoutine(ShowPlanetUnlockRewardsTxt_CRT(AFTER_UNLOCK_DELAY));
    }
}

void UnlockRewards::CheckLackingUnlockRewards() {
    // The flag is cleared as it is read, so later calls on this component do nothing.
    if (std::exchange(checkLackingUnlockRewardsOnStart, false)) {
        StartRoutine(CheckLackingUnlockRewardsCRT());
    }
}

Routine UnlockRewards::CheckLackingUnlockRewardsCRT() {
    co_await Seconds(LACKING_CHECK_DELAY);
    // All lacking planets share one sum, so the player sees one popup instead of one for each
    // planet.
    Boxes boxes;
    for (const Ref<PlanetScene>& planet : PlanetsSceneController::inst->planets()) {
        const PlanetType type = planet->planetType();
        // Earth is left out, and so are planets that are still locked or already marked.
        if (type != PlanetType::EARTH && planet->unlocked() &&
            !PlayerPrefsController::CheckPlanetUnlockRewardReceived(type)) {
            Collect(*planet, boxes);
        }
    }
    if (Pay(boxes, 50, 0.35f)) {
        co_await ShowPlanetUnlockRewardsTxt_CRT(0);
    }
}

// Adds the planet's boxes, and marks them as received.
void UnlockRewards::Collect(const PlanetScene& planet, Boxes& boxes) {
    // A planet without a lock adds no boxes but is still marked, so the lacking check passes over
    // it next time.
    if (const PlanetLock* lock = planet.planetLock()) {
        const LootBoxType type = lock->lootBoxForUnlock_type();
        // A lock with 2 ADVANCED boxes adds 2 here and 0 to `ultra`; a box of another type adds to
        // neither.
        boxes.advanced += type == LootBoxType::ADVANCED ? lock->lootBoxForUnlock_quantity() : 0;
        boxes.ultra += type == LootBoxType::ULTRA ? lock->lootBoxForUnlock_quantity() : 0;
    }
    PlayerPrefsController::SetPlanetUnlockRewardReceived(planet.planetType());
}

bool UnlockRewards::Pay(Boxes boxes, float spacing, float popupDelay) {
    Income::Elements shown;
    // A count of 0 leaves out both the seller and the popup element, so an empty `shown` means
    // that nothing was paid.
    const auto pay = [&](LootBoxSeller& seller, int count, Income_receivedElement& element) {
        if (count > 0) {
            seller.AddLootBoxes(count, true);
            element.SetAmountText(fmt::format("+{}", count));
            element.playSoundAction = [] { SoundPlayer::inst()->PlayCoinsSplashSound(0.8f); };
            shown.emplace_back(&element);
        }
    };
    pay(*LootBoxSM_buyAdvanced::inst, boxes.advanced, *incomeLootBoxForUnlock_blue);
    pay(*LootBoxSM_buyUltra::inst, boxes.ultra, *incomeLootBoxForUnlock_red);
    if (shown.empty()) {
        return false;
    }
    Income::inst->PrepareAndShow_var2(shown, POPUP_Y, spacing, POPUP_TIME, POPUP_HEIGHT, popupDelay);
    Income::inst->ToggleCloseBtn(true);
    return true;
}

Routine UnlockRewards::ShowPlanetUnlockRewardsTxt_CRT(float delay) {
    co_await Seconds(delay);
    OopsMsg::inst->ShowUp("你的奖励:", TOAST_TIME, TOAST_Y);
}

} // namespace game
