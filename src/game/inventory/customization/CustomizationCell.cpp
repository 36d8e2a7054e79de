/*
 * Runs one outfit's tile: whether it is owned, how it looks, and how it is paid for in coins,
 * cores, videos or by subscription. Init loads the saved payment and wires the buttons, and must
 * come before Prepare, which redraws the tile from that state. A click on the unlock button leads
 * to the VIP offer, to Buy or to a video; the last two end in SetAsUnlocked followed by
 * EquipModule once the price is met. The paid amount is kept both here and in the saved
 * preferences, so changes go to both.
 */
#include "game/inventory/customization/CustomizationCell.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/inventory/customization/PlayerCustomizer.h"
#include "game/inventory/effects/Plus1effect.h"
#include "game/inventory/effects/UnlockEffect.h"
#include "game/player/items/EquipItem.h"
#include "game/publishing/GameTest.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/AdsController.h"
#include "game/publishing/statistics/MyGameTj.h"
#include "game/ui/popups/OopsMsg.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr float SELECTED_SCALE = 1.05f;
constexpr float VIDEOS_LEFT_TOAST_TIME = 1.2f;

void TraceSubscriptionCell(bool isButtonShown) {
    // The loop stops one short so that the last line can carry the flag: \"prepare 1\" to
    // \"prepare 6\", then \"prepare 7, btn enabled: true\" for a locked cell.
    constexpr int STEPS = 7;
    for (int step = 1; step < STEPS; ++step) {
        Log::Info("prepare {}", step);
    }
    Log::Info("prepare {}, btn enabled: {}", STEPS, isButtonShown);
}

} // namespace

void CustomizationCell::Bind(Fields& fields) {
    fields.Optional("unlockType", unlockType);
    fields.Optional("price", price);
    fields.Required("sprite", layer);
    fields.Required("btn_select", btn_select);
    fields.Optional("btn_unlock", btn_unlock);
    fields.Optional("text_unlockPrice", text_unlockPrice);
    fields.Optional("videoIcon", videoIcon);
    fields.Required("img_bgOutline", img_bgOutline);
    fields.Required("caption", caption);
    fields.Required("go_notification", go_notification);
    fields.Required("clickSound", clickSound);
    fields.Required("colorLocked", colorLocked);
    fields.Required("colorUnselected", colorUnselected);
    fields.Required("colorSelected", colorSelected);
    // With a price of 0 the test in IsUnlocked holds from the start, so such a cell can do without
    // the button. A subscription cell cannot, whatever its price.
    fields.Check(btn_unlock || (price == 0 && !IsSubscription()),
                 "an outfit that is not free needs btn_unlock");
    fields.Check(unlockType != ItemUnlockType::ADS || (text_unlockPrice && videoIcon),
                 "an outfit for videos needs text_unlockPrice and videoIcon");
}

void CustomizationCell::Init(CustomizationType newKind, int newID) {
    kind = newKind;
    id = newID;
    paidAmount = Prefs::GetOutfitPaidAmount(kind, id);
    // Has to follow the loading of paidAmount, which IsUnlocked reads.
    needsVideoToShow = unlockType == ItemUnlockType::ADS && !IsUnlocked();
    btn_select->onClick = [this] {
        if (CustomizationMenu::inst->CanClick()) {
            EquipModule(false);
        }
    };
    if (btn_unlock) {
        btn_unlock->onClick = [this] { OnUnlockClicked(); };
    }
}

bool CustomizationCell::IsUnlocked() const {
    // A subscription ignores the price and can lapse, locking the outfit again. Otherwise the
    // payment counts: at a price of 3, a paid amount of 2 is locked and 3 is unlocked.
    return IsSubscription() ? Prefs::GetIAPsubscriptionIsActive() : paidAmount >= price;
}

bool CustomizationCell::IsEquipped() const {
    return PlayerCustomizer::inst->GetSelectedOutfitIdOfType(kind) == id;
}

bool CustomizationCell::IsUnseen() const {
    return Prefs::CheckIfOutfitIsUnseen(kind, id);
}

void CustomizationCell::SetAsUnlocked(bool withFX, bool writeData) {
    paidAmount = EquipItem::PAID_IN_FULL;
    Prefs::SetOutfitPaidAmount(kind, id, paidAmount, false);
    // The outfit becomes unseen so that its notification shows. Only this second save gets
    // writeData; the one before it always passes false.
    Prefs::SetOutfitUnseenState(kind, id, true, writeData);
    if (withFX) {
        UnlockEffect::inst->Fire(Owner());
    }
}

void CustomizationCell::SetAsLocked(bool writeData) {
    paidAmount = 0;
    Prefs::SetOutfitPaidAmount(kind, id, paidAmount, false);
    Prefs::SetOutfitUnseenState(kind, id, false, writeData);
}

void CustomizationCell::SetAsSeen() {
    Prefs::SetOutfitUnseenState(kind, id, false);
    go_notification->SetActive(false);
}

void CustomizationCell::EquipModule(bool quiet) {
    if (!quiet) {
        SoundPlayer::inst()->PlaySoundFX(clickSound, 1, 0, 1);
    }
    // Outfits can also be put on while the menu is closed. The customizer is then told to be
    // quiet, and the tile is neither marked as seen nor redrawn.
    const bool isMenuOn = CustomizationMenu::inst->flowChecker().IsOn();
    PlayerCustomizer::inst->Equip(*this, quiet || !isMenuOn);
    if (isMenuOn) {
        SetAsSeen();
        Prepare();
    }
}

void CustomizationCell::Prepare() {
    PrepareVideoOffer();

    const bool isUnlocked = IsUnlocked();
    // An outfit can still be the selected one after its subscription has ended, so being worn also
    // requires being unlocked. The tile then takes the locked look.
    const bool isWorn = isUnlocked && IsEquipped();
    const Color color = isWorn ? colorSelected : colorUnselected;
    img_bgOutline->Owner().SetLocalScale(isWorn ? SELECTED_SCALE : 1);
    // Only the outline has a colour for the locked state; the caption of a locked tile uses the
    // unselected one.
    img_bgOutline->SetColor(isUnlocked ? color : colorLocked);
    caption->SetColor(color);
    btn_select->SetEnabled(isUnlocked && !isWorn);
    go_notification->SetActive(isUnlocked && IsUnseen());
    if (btn_unlock) {
        btn_unlock->Owner().SetActive(!isUnlocked);
    }
    if (IsSubscription()) {
        TraceSubscriptionCell(!isUnlocked);
    }
}

const char* CustomizationCell::VideoPosition() const {
    constexpr std::array POSITIONS{"buff_qrtb", "fast_qrtb", "skin_qrtb"};
    // Indexed by the kind, so the entries must keep the order of CustomizationType, and a new kind
    // needs an entry of its own.
    return POSITIONS[static_cast<size_t>(kind)];
}

void CustomizationCell::PrepareVideoOffer() {
    // Every cell asks, and reports a ready video whatever its own price is paid in: the publisher counts
    // both.
    const bool isVideoReady = NX::AD::IsVideoReady(VideoPosition(), nullptr, true);
    if (isVideoReady) {
        NX::MyGameTj::VideoShow(VideoPosition());
    }
    if (needsVideoToShow) {
        // A tile that still had to be paid for in videos at Init is hidden altogether while no
        // video is ready.
        Owner().SetActive(isVideoReady);
        videoIcon->SetActive(NX::GameTest::IsVideoIconShow());
        WriteVideoCount();
    }
}

void CustomizationCell::WriteVideoCount() {
    // The paid amount becomes PAID_IN_FULL on unlocking, so it is capped at the price: with a
    // price of 3 the text goes from \"0/3\" to \"3/3\" at most.
    text_unlockPrice->SetText(fmt::format("{}/{}", std::min(paidAmount, price), price));
}

void CustomizationCell::OnUnlockClicked() {
    if (!CustomizationMenu::inst->CanClick() || IsUnlocked()) {
        return;
    }
    if (IsSubscription()) {
        SoundPlayer::inst()->PlayButtonClick();
        InventoryNews::vipAsked.Raise();
    } else if (unlockType != ItemUnlockType::ADS) {
        Buy();
    } else if (AdsController::CheckVideoReady(OopsMsg::stdStartY)) {
        NX::AD::OpenVideo(VideoPosition(), Action([this] { OnVideoWatched(); }));
    }
}

void CustomizationCell::Buy() {
    const bool costsCores = unlockType == ItemUnlockType::CORES;
    // Having exactly the price is enough. If the player has less, the shop is asked for with an
    // empty action, and the purchase is not resumed afterwards.
    if ((costsCores ? Prefs::cores : Prefs::golda) < price) {
        InventoryNews::shopAsked.Raise({});
        return;
    }
    SetAsUnlocked(true, false);
    (costsCores ? Prefs::AddCores : Prefs::AddGolda)(-price, true, true);
    // Comes after the unlocking, because it redraws the tile, which must already count as owned to
    // be shown as worn.
    EquipModule(false);
}

void CustomizationCell::OnVideoWatched() {
    // With a price of 3 and 1 already paid, this video makes 2: the 2 is saved and the message
    // says 1 is left. The next one reaches 3 and unlocks the outfit.
    if (++paidAmount >= price) {
        SetAsUnlocked(true, true);
        EquipModule(false);
        return;
    }
    Prefs::SetOutfitPaidAmount(kind, id, paidAmount);
    OopsMsg::inst->ShowUp(fmt::format("再{}个广告解锁!", price - paidAmount), VIDEOS_LEFT_TOAST_TIME);
    Plus1effect::inst->Fire_Plus1(Owner());
    WriteVideoCount();
}

} // namespace game
