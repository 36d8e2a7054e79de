/*
 * Opens and closes the shop screen and leads its parts through both: the backdrop, the sections,
 * the VIP tile and the back button. ShowUp stores the caller's three actions and starts the panel;
 * the first runs from AnnounceShown after the fade, the second as HideDown starts the closing, and
 * the third when the panel is hidden. Init sets up these parts and must come before the first
 * ShowUp.
 */
#include "game/menus/shop/IAP_Controller.h"

#include "engine/ui/ScrollView.h"
#include "game/core/GameLoop.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/menus/gift/IAP_AdClaimBtn.h"
#include "game/menus/shop/IAP_subdivision.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "game/menus/vip/VipPack.h"
#include "game/menus/vip/VipPackIapShopOffer.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr float FADE_TIME = 0.35f;
constexpr float HIDE_DELAY = 0.35f; // Lets the sections leave first.
constexpr float BACK_SHOW_TIME = 0.27f;
constexpr float BACK_SHOW_DELAY = 0.2f;
constexpr float BACK_HIDE_TIME = 0.15f;
constexpr float WAIT_ON_SHOW_UP = 0.2f;
constexpr float TUTORIAL_SCROLL = 400;

} // namespace

void IAP_Controller::Bind(Fields& fields) {
    fields.Required("rt_bgWrapper", rt_bgWrapper);
    fields.Required("backdrop", backdrop);
    fields.Required("scrollView", scrollView);
    fields.Required("subdivisions", subdivisions);
    fields.Required("offers", offers);
    fields.Required("vipTile", vipTile);
    fields.Required("rt_btnBck", rt_btnBck);
    fields.Required("btn_bck", btn_bck);
    fields.Required("adClaimBtn", adClaimBtn);
    fields.Required("vipPack", vipPack);
}

void IAP_Controller::Init() {
    inst = this;
    inventoryAsks =
        InventoryNews::shopAsked.Subscribe([this](const Action& onHiding) { ShowUp(true, {}, onHiding); });
    for (const Ref<Node>& part : backdrop) {
        backdropParts.emplace_back(*part);
    }
    for (const Ref<IAP_subdivision>& section : subdivisions) {
        section->Init();
    }
    btn_bck->onClick = [this] { OnBackPressed(); };
    backButton.node = rt_btnBck;
    adClaimBtn->Init();
    vipPack->Init();
    vipTile->Init();
    offers->Init();
    panel.node = rt_bgWrapper;
    panel.onShown = [this] { StartRoutine(AnnounceShown()); };
    panel.Deact();
}

bool IAP_Controller::ShowUp(bool priorityMode, Action onShowUpCompleteAction, Action onHideDownStartAction,
                            Action onHideDownCompleteAction) {
    // Returning before the actions are stored keeps those of the showing already under way.
    if (panel.IsOnOrShowing()) {
        return false;
    }
    // Each showing replaces the actions of the one before, so an argument left empty also clears
    // an old action.
    onShowUpComplete = std::move(onShowUpCompleteAction);
    onHideDownStart = std::move(onHideDownStartAction);
    panel.onHidden = std::move(onHideDownCompleteAction);
    panel.Show(FADE_TIME);

    Lessons::inst->CheckIAPMenuClicked();
    if (priorityMode) {
        NewMainMenu::inst->HideDown();
        SoundPlayer::inst()->PlayMenuOpenClose(true);
    }
    ShowBackButton(priorityMode);
    ShowContents();
    return true;
}

void IAP_Controller::ShowContents() {
    const bool isTutorial = Lessons::inst->iapTutorialActive();
    for (const Ref<IAP_subdivision>& section : subdivisions) {
        section->SetOffersBtnsEnabled(!isTutorial);
    }
    offers->Prepare(isTutorial);
    btn_bck->SetEnabled(!isTutorial);

    // Leftover scrolling is stopped first, or it could carry the list away from the place set
    // next.
    scrollView->StopMovement();
    scrollView->Content()->SetAnchoredPosition({0, isTutorial ? TUTORIAL_SCROLL : 0});
    vipTile->ShowUp(!isTutorial);
    int turn = 0;
    for (const Ref<IAP_subdivision>& section : subdivisions) {
        section->ShowUp(turn++);
    }
}

bool IAP_Controller::HideDown(bool force) {
    // A forced call on a closed shop still goes through the steps below, the hide-start action
    // included, so that action has to bear being run more than once.
    if (!panel.IsOnOrShowing() && !force) {
        return false;
    }
    panel.Hide(FADE_TIME, {}, HIDE_DELAY);
    backButton.Hide(BACK_HIDE_TIME, Easing::InOutQuad);
    vipTile->HideDown();
    // With three sections the turns run 2, 1, 0, the reverse of the 0, 1, 2 they get on showing.
    int turn = static_cast<int>(subdivisions.size());
    for (const Ref<IAP_subdivision>& section : subdivisions) {
        section->HideDown(--turn);
    }
    Call(onHideDownStart);
    return true;
}

void IAP_Controller::TryToShowPromo() {
    // With the setting at 5, the promo is first tried at level 6, and not during a menu lesson.
    if (!Lessons::inst->InMenuTutorialActive() &&
        PlayerPrefsController::level > MyFirebaseRemoteConfig::POPUP_subscription_first_promo_after_level_x) {
        vipPack->TryToShowUp(false, false);
    }
}

void IAP_Controller::Fade(float shown) {
    for (const FadeGroup& part : backdropParts) {
        part.SetOpacity(shown);
    }
}

void IAP_Controller::ShowBackButton(bool isWanted) {
    // Set to zero first because Show waits 0.2 seconds, during which the button would otherwise
    // keep its last size.
    ScaleBackButton(0);
    if (isWanted) {
        backButton.Show(BACK_SHOW_TIME, Easing::InOutQuad, BACK_SHOW_DELAY);
    } else {
        backButton.Deact();
    }
}

void IAP_Controller::ScaleBackButton(float shown) {
    rt_btnBck->SetLocalScale(shown);
}

void IAP_Controller::OnBackPressed() {
    // A press while the shop is already closing stops here, with no sound and no second call for
    // the menu.
    if (!HideDown(false)) {
        return;
    }
    SoundPlayer::inst()->PlayMenuOpenClose(false);
    // The main menu comes back only in the PREPARE state; in other states the shop just closes.
    if (GameLoop::State() == GameStateType::PREPARE) {
        NewMainMenu::inst->ShowUp();
    }
}

Routine IAP_Controller::AnnounceShown() {
    co_await Seconds(WAIT_ON_SHOW_UP);
    // When this check fails the action stays stored, unrun, until the next ShowUp replaces it.
    if (panel.IsOn()) {
        CallOnce(onShowUpComplete);
    }
}

} // namespace game
