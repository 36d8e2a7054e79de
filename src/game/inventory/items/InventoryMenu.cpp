/*
 * Opens and closes the inventory panel and keeps its parts in step. ShowUp and HideDown start the
 * slide and tell the slots, list, item screen, camera and flask button in the same call; work that
 * must wait for the end of a slide hangs on the panel's onShown and onHidden. Clicks on items come
 * in as events and go on to the item screen or, while the merge panel is in use, to the merge
 * panel. One looping tween squashes the upgrade badges of the offer, the slots and the list in
 * unison.
 */
#include "game/inventory/items/InventoryMenu.h"

#include "game/battle/camera/MainCamera.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/inventory/customization/SprayBtn.h"
#include "game/inventory/effects/Plus1effect.h"
#include "game/inventory/effects/UnlockEffect.h"
#include "game/inventory/items/EquipItemScreen.h"
#include "game/inventory/items/ItemsScrollListController.h"
#include "game/inventory/items/UpgradeOffer.h"
#include "game/inventory/merge/FlaskBtn.h"
#include "game/inventory/merge/MergeSystem.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "game/publishing/ads/AdsController.h"

namespace game {
namespace {

constexpr float SLIDE_TIME = 0.23f;
constexpr float CAMERA_IN_TIME = 0.45f;
constexpr float CAMERA_OUT_TIME = 0.55f;
// The size at rest. The squash is taken from it for the height, so the curve times BADGE_SQUASH
// has to stay below 0.92 or the badge would turn over.
constexpr float BADGE_SCALE = 0.92f;
constexpr float BADGE_SQUASH = 0.44f;
constexpr float BADGE_PAUSE = 1;

} // namespace

void InventoryMenu::Bind(Fields& fields) {
    fields.Required("go_scrollListCollider", go_scrollListCollider);
    fields.Required("rt_decoParent", rt_decoParent);
    fields.Required("eqPoolsController", eqPoolsController);
    fields.Required("eqSlotsController", eqSlotsController);
    fields.Required("itemsScrollListController", itemsScrollListController);
    fields.Required("eqItemScreen", eqItemScreen);
    fields.Required("mergeSystem", mergeSystem);
    fields.Required("flaskBtn", flaskBtn);
    fields.Required("stdPosY_ads", stdPosY_ads);
    fields.Required("stdPosY_noAds", stdPosY_noAds);
    fields.Optional("hiddenY", hiddenY);
    fields.Required("curve_notification", curve_notification);
}

void InventoryMenu::Init() {
    inst = this;
    ListenToItems();
    eqPoolsController->Init();
    eqSlotsController->Init();
    eqItemScreen->Init();
    // The list takes over the pools' cards during its own Init, so the pools must have started by
    // now.
    itemsScrollListController->Init();
    mergeSystem->Init();
    flaskBtn->Init();

    tween_upgradeNotifications.onUpdate = [this](float progress) {
        SquashBadges(BADGE_SQUASH * curve_notification.Evaluate(progress));
    };
    tween_upgradeNotifications.looping = Tween::Looping::REPEAT;
    tween_upgradeNotifications.startState = Tween::State::DELAY;
    tween_upgradeNotifications.SetDelay(BADGE_PAUSE);

    go_scrollListCollider->SetActive(false);
    panel.onShown = [this] { flaskBtn->TryToEnableTutton(); };
    panel.onHidden = [this] { OnHidden(); };
    panel.Deact();
}

void InventoryMenu::ShowUp(bool ignoreCamera) {
    panel.Show(SLIDE_TIME, Easing::OutCubic);
    flaskBtn->UpdateButtonState(true);
    SprayBtn::inst->CheckNotification();
    itemsScrollListController->PrepareItemsList_forInvMenu_onShowUp();

    // Evens out whatever squash the last run of the tween left. If the check below finds nothing
    // to upgrade, no tween starts that would do it.
    SquashBadges(0);
    // With false the check goes through every item and refreshes each badge, where true would stop
    // at the first item that can be upgraded.
    if (EquipItemScreen::CheckCanUpgradeItems(false)) {
        tween_upgradeNotifications.Start();
    }
    if (!ignoreCamera) {
        MainCamera::inst->GoInventoryMenuPos(CAMERA_IN_TIME);
    }
    eqSlotsController->ShowUp();
    Lessons::inst->OnInventoryShowUp();
}

bool InventoryMenu::CanHide() const {
    return panel.IsOn() && !mergeSystem->mergeInProgress();
}

// Refuses, and changes nothing, while the panel is not fully open or a merge is running. The
// caller must look at the result before it opens something else in this place.
bool InventoryMenu::HideDown(bool ignoreCamera) {
    if (!CanHide()) {
        return false;
    }
    panel.Hide(SLIDE_TIME, Easing::OutCubic);
    eqSlotsController->HideDown();
    // HideDown could refuse while the item screen is still opening, and leave it standing over a
    // closed menu.
    eqItemScreen->Dismiss();
    if (!ignoreCamera) {
        MainCamera::inst->GoPrepare(CAMERA_OUT_TIME);
    }
    flaskBtn->OnInvMenuClose();
    return true;
}

// Runs at the end of the slide. Items count as seen from now on, whether or not their card was in
// view. The flags are written before the signal, so that a listener which reads them finds the new
// state.
void InventoryMenu::OnHidden() {
    for (const EquipItem* item : itemsScrollListController->siblingItemsList()) {
        PlayerPrefsController::SetEquipItemUnseenState(item->TupleID(), false);
    }
    InventoryNews::itemsChanged.Raise();
    tween_upgradeNotifications.Break();
    itemsScrollListController->DestroyPlannedItems();
}

void InventoryMenu::ListenToItems() {
    eqSlotsController->SetUpgradeRule(EquipItemScreen::CheckCanUpgradeItem);
    // Emptied first, so that a second Init does not add to the subscriptions of the first.
    cardEvents.clear();
    cardEvents.push_back(EquipItem::clicked.Subscribe([this](EquipItem& item) { OnCardClicked(item); }));
    cardEvents.push_back(EquipItem::unlocked.Subscribe([](EquipItem& item) {
        UnlockEffect::inst->Fire(item.Owner());
        EquipItemScreen::inst->ShowUp(item);
    }));
    cardEvents.push_back(EquipItem::partlyPaid.Subscribe(
        [](EquipItem& item) { Plus1effect::inst->Fire_Plus1(item.Owner()); }));
    cardEvents.push_back(EquipSlot::itemClicked.Subscribe([](EquipItem& item) {
        // ShowUp may refuse, and then the click stays silent.
        if (EquipItemScreen::inst->ShowUp(item)) {
            SoundPlayer::inst()->PlayButtonClick();
        }
    }));
}

void InventoryMenu::OnCardClicked(EquipItem& item) {
    // Whatever it opened now would be left behind.
    if (!panel.IsOnOrShowing()) {
        return;
    }
    // Anything but off counts as merging, so a click during the merge panel's slide goes to
    // TryToAddItem and does not open the item screen. A card that is turned down there gets only
    // the click sound.
    if (mergeSystem->flowChecker().IsOff()) {
        SoundPlayer::inst()->PlayButtonClick();
        eqItemScreen->ShowUp(item);
    } else if (mergeSystem->TryToAddItem(item)) {
        Lessons::inst->OnMergeableItemClicked();
    } else {
        SoundPlayer::inst()->PlayButtonClick();
    }
}

// Runs for each step of the slide, with 0 for hidden and 1 for open. From -590 to a resting height
// of 10, half-way is -290. The banner is asked about each time, so a change shows at the next
// step.
void InventoryMenu::Place(float shown) {
    const float shownY = AdsController::ReservesBanner() ? stdPosY_ads : stdPosY_noAds;
    Owner().SetAnchoredPosition({Owner().AnchoredPosition().x, Lerp(hiddenY, shownY, shown)});
}

void InventoryMenu::SquashBadges(float squash) const {
    const Vec3 scale{BADGE_SCALE + squash, BADGE_SCALE - squash, 1};
    eqItemScreen->offer->go_upgradeNotification->SetLocalScale(scale);
    eqSlotsController->SquashUpgradeMarks(scale);
    for (EquipItem* card : itemsScrollListController->siblingItemsList()) {
        card->SquashUpgradeMark(scale);
    }
}

} // namespace game
