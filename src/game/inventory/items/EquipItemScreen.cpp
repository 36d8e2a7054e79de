/*
 * Shows one item with its level, specs and equip buttons, and upgrades it for coins and cards or
 * for a video. ShowUp sets shownItem, fills the screen and starts the panel, whose callbacks start
 * the rays once it is up and forget the item once it is down. Both upgrade buttons lead to
 * UpgradeItemLevel, which takes payment if it is due, raises the item, celebrates, and brings the
 * offer and the badges up to date. Init has to run first, because it sets the instances and
 * connects the buttons and callbacks.
 */
#include "game/inventory/items/EquipItemScreen.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/inventory/effects/Plus1effect.h"
#include "game/inventory/items/EquipButtons.h"
#include "game/inventory/items/SpecRows.h"
#include "game/inventory/items/UpgradeOffer.h"
#include "game/inventory/items/UpgradeRules.h"
#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/player/PlayerController.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/AdsController.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr float SHOW_TIME = 0.15f;
constexpr float TOAST_Y = -420;
constexpr float COINS_VOLUME = 0.5f;
constexpr float RAYS_FIRST_DELAY = 0.1f;

// An item can be seen both in its own tile and in the slots that hold it, so the mark is set on
// all of them together.
void SetUpgradeBadges(EquipItem& item, bool canUpgrade) {
    item.ShowUpgradeMark(canUpgrade);
    for (EquipSlot* slot : EquipSlotsController::inst->SlotsHolding(item)) {
        slot->ShowUpgradeMark(canUpgrade);
    }
}

void MarkSeen(EquipItem& item) {
    Prefs::SetEquipItemUnseenState(item.TupleID(), false);
    item.HideNewItemMark();
    for (EquipSlot* slot : EquipSlotsController::inst->SlotsHolding(item)) {
        slot->HideNewItemMark();
    }
}

// Has to run before the level is raised, since the price is looked up by the current level. Coins
// and cards are taken by adding negative amounts.
void PayForUpgrade(const EquipItem& item) {
    const upgrade::Price price = upgrade::PriceAt(item.currUpgradeLevel());
    Prefs::AddGolda(-price.coins, true, false);
    UpgradeCardsController::inst->AddUpCards(item.Kind(), -price.cards);
}

void CelebrateOnRobot(const EquipItem& item) {
    for (EquipSlot* slot : EquipSlotsController::inst->SlotsHolding(item)) {
        slot->OnItemUpgrade();
    }
    if (item.SelectedSlot()) {
        PlayerController::inst->PlayLvlUpParticles();
    }
}

} // namespace

void EquipItemScreen::Bind(Fields& fields) {
    fields.Required("btnClose", btnClose);
    fields.Required("offer", offer);
    fields.Required("itemBg", itemBg);
    fields.Required("itemRender", itemRender);
    fields.Required("itemName", itemName);
    fields.Required("rarityLvl", rarityLvl);
    fields.Required("itemLvl_wrapper", itemLvl_wrapper);
    fields.Required("itemLvl_text", itemLvl_text);
    fields.Required("specRows", specRows);
    fields.Required("equipButtons", equipButtons);
    fields.Required("rt_raysEffect", rt_raysEffect);
    fields.Required("rt_raysStartPoint", rt_raysStartPoint);
    fields.Required("rt_raysFinishPoint", rt_raysFinishPoint);
    fields.Required("upgradePE", upgradePE);
    fields.Required("itemUpgradeSnd", itemUpgradeSnd);
    fields.Required("curve_itemLvlScale", curve_itemLvlScale);
    fields.Required("colorRaised", colorRaised);
    fields.Optional("stdPosY_ads", stdPosY_ads);
    fields.Optional("stdPosY_noAds", stdPosY_noAds);
}

void EquipItemScreen::Init() {
    inst = this;
    NewItemUpgrader::inst = this;
    btnClose->onClick = [this] {
        if (HideDown()) {
            SoundPlayer::inst()->PlayButtonClick();
        }
    };
    offer->Init();
    offer->btnUpgrade_std->onClick = [this] { OnUpgradeClicked(); };
    offer->btnUpgrade_ads->onClick = [this] { OnVideoClicked(); };
    equipButtons->Init([this] { return PressedItem(); });

    panel.onShown = [this] { OnShown(); };
    // The item is kept while the panel slides down and forgotten only here. The cursor and the
    // rays are stopped too, or they would go on running behind a closed screen.
    panel.onHidden = [this] {
        shownItem = nullptr;
        levelCursor.Stop();
        tween_raysEffect.Break();
    };
    panel.Deact();
}

bool EquipItemScreen::CheckCanUpgradeItem(const EquipItem& item) {
    return upgrade::CanGrow(item) && upgrade::HasCardsFor(item) && upgrade::HasCoinsFor(item);
}

// With checkHasAtLeastOne it stops at the first item that can be upgraded, and that item and those
// after it keep their old badges. Pass false to bring the badges of all items up to date. A locked
// item does not count, even if its price could be paid.
bool EquipItemScreen::CheckCanUpgradeItems(bool checkHasAtLeastOne) {
    bool hasAny = false;
    for (const auto& [baseID, copies] : EquipTypePoolsController::inst->instances_primID_rarLvl()) {
        for (EquipItem* item : copies) {
            const bool canUpgrade = item->IsUnlocked() && CheckCanUpgradeItem(*item);
            if (canUpgrade && checkHasAtLeastOne) {
                return true;
            }
            SetUpgradeBadges(*item, canUpgrade);
            hasAny |= canUpgrade;
        }
    }
    return hasAny;
}

bool EquipItemScreen::ShowUp(EquipItem& item) {
    // A screen that is fully up may turn to another item, except during the upgrade lesson. While
    // the panel is moving, or when the same item is asked for again, the call changes nothing and
    // returns false.
    const bool mayTurn =
        panel.IsOn() && !item.Equals(shownItem) && !Lessons::inst->itemUpgradeTutorialActive();
    if (!panel.IsOff() && !mayTurn) {
        return false;
    }
    // Set before CheckUpgradeCapability, which works on shownItem and would return at once without
    // it.
    shownItem = &item;
    MarkSeen(item);
    SwitchPos_main();
    Describe(item);
    CheckUpgradeCapability();
    panel.Show(SHOW_TIME, Easing::OutCirc);

    InventoryNews::itemsChanged.Raise();
    Lessons::inst->OnEquipItemScreenShowUp();
    return true;
}

void EquipItemScreen::OnShown() {
    if (shownItem && CheckCanUpgradeItem(*shownItem)) {
        offer->PlayCardHint();
    }
    // Taken again now that the panel has arrived, because the points read in SwitchPos_main date
    // from before it came up.
    CaptureRays();
    tween_raysEffect.Start(RAYS_FIRST_DELAY);
}

void EquipItemScreen::CaptureRays() {
    rays_startPos = rt_raysStartPoint->Position();
    rays_deltaPos = rt_raysFinishPoint->Position() - rays_startPos;
}

// Refuses unless the panel is fully up, and during the upgrade lesson. The close button uses the
// result to click only when the screen does close.
bool EquipItemScreen::HideDown() {
    if (!panel.IsOn() || Lessons::inst->itemUpgradeTutorialActive()) {
        return false;
    }
    panel.Hide(SHOW_TIME, Easing::OutCirc);
    return true;
}

// If the panel is still coming up, the hiding waits until it is shown. HideDown makes its own
// checks in either case, so the upgrade lesson still keeps the screen open.
void EquipItemScreen::Dismiss() {
    if (!panel.PutOffUntilShown([this] { HideDown(); })) {
        HideDown();
    }
}

void EquipItemScreen::LockClose(bool locked) const {
    btnClose->SetEnabled(!locked);
}

Node& EquipItemScreen::UpgradeButton() const {
    return offer->btnUpgrade_std->Owner();
}

void EquipItemScreen::SwitchPos_main() {
    Owner().SetAnchoredPosition({0, AdsController::ReservesBanner() ? stdPosY_ads : stdPosY_noAds});
    CaptureRays();
}

void EquipItemScreen::Describe(const EquipItem& item) {
    itemBg->SetColor(item.TileColor());
    itemRender->SetPicture(item.ItemPicture());
    itemName->SetText(item.Name());
    rarityLvl->SetText(fmt::format("({})", item.GetRarityLvlName(false)));
    rarityLvl->SetColor(item.GetRarityColor(false));
    specRows->Show(item);
    equipButtons->PrepareBtnEquip(item);
    // A bounce begun for the former item would go on stretching the text, so it is broken off and
    // the scale put back to 1.
    tween_itemLvlUpgrade.Break();
    itemLvl_text->Owner().SetLocalScale(1);
}

// Also called when the shop answers and after a video, when the screen may have closed, so it has
// to bear having no item.
void EquipItemScreen::CheckUpgradeCapability() {
    if (!shownItem) {
        return;
    }
    offer->Show(*shownItem);

    const bool canGrow = upgrade::CanGrow(*shownItem);
    itemLvl_text->SetText(fmt::format("级别 : {}", shownItem->currUpgradeLevel()));
    itemLvl_text->SetColor(canGrow ? Color::WHITE : colorRaised);
    // Comes after SetText, so that the cursor works on the new line. An item that can grow no
    // further has no cursor, and its level is in the raised colour.
    canGrow ? levelCursor.MoveTo(*itemLvl_text) : levelCursor.Stop();
}

void EquipItemScreen::OnUpgradeClicked() {
    EquipItem* item = PressedItem();
    // Missing cards end the click here, while missing coins lead on to the shop, with a callback
    // that refreshes the offer afterwards.
    if (!item || !upgrade::CanGrow(*item) || !upgrade::HasCardsFor(*item)) {
        return;
    }
    if (upgrade::HasCoinsFor(*item)) {
        UpgradeItemLevel(*item, 1, false);
        Prefs::AddTrackedUpgradesQuantity(1);
    } else {
        InventoryNews::shopAsked.Raise([this] { CheckUpgradeCapability(); });
    }
    Lessons::inst->OnClickUpgradeItemButton();
}

void EquipItemScreen::OnVideoClicked() {
    // Held as a Ref and not as a bare pointer, because the callback tests it again after the
    // video.
    const Ref<EquipItem> item = PressedItem();
    // Cards are not checked, unlike in OnUpgradeClicked, since an upgrade by video takes neither
    // cards nor coins.
    if (!item || !upgrade::CanGrow(*item)) {
        return;
    }
    SoundPlayer::inst()->PlayButtonClick();
    if (AdsController::CheckVideoReady(TOAST_Y)) {
        // By the time of the answer the screen may show another item, or none.
        NX::AD::OpenVideo(UpgradeOffer::VIDEO_POSITION, Action([this, item] {
                              if (item) {
                                  UpgradeItemLevel(*item, 1, true);
                                  Prefs::AddTrackedUpgradesQuantity(1);
                              }
                          }));
    }
}

void EquipItemScreen::UpgradeItemLevel(EquipItem& item, int addLevels, bool free) {
    if (addLevels <= 0) {
        return;
    }
    if (!free) {
        PayForUpgrade(item);
    }
    const std::vector<std::string> gains = upgrade::Raise(item, addLevels);
    Prefs::SetTutorialUpgradeComplete();

    CelebrateOnRobot(item);
    // After a video the screen may show something else. The robot still celebrates, but the screen
    // does so only for its own item.
    if (item.Equals(shownItem)) {
        CelebrateUpgrade(gains, addLevels);
    }
    CheckUpgradeCapability();
    // Passes false to go through all the items, since the coins just spent may put other upgrades
    // out of reach. Listeners are told whether any upgrade is still possible.
    InventoryNews::upgraded.Raise(CheckCanUpgradeItems(false));
}

// Brings an item to a given level without payment or celebration. The specs are raised by the
// steps above minLevel, so a newLvl of 5 and a minLevel of 1 make four, while the level itself is
// set outright.
void EquipItemScreen::UpgradeNewItem(EquipItem& newItem, int newLvl, int minLevel) {
    // The rows are parked on the new item only while the screen is off, as otherwise they belong
    // to the item on show.
    if (panel.IsOff()) {
        specRows->Park(newItem);
    }
    upgrade::RaiseSpecs(newItem, newLvl - minLevel);
    newItem.SetCurrUpgradeLevel(newLvl);
}

void EquipItemScreen::CelebrateUpgrade(const std::vector<std::string>& gains, int addLevels) {
    // Uses shownItem without a check, so the caller has to make sure first that the upgraded item
    // is the one on show.
    specRows->ShowGains(*shownItem, gains);
    Plus1effect::inst->Fire_Custom(
        *itemLvl_wrapper, fmt::format("+{}", addLevels),
        {.color = colorRaised, .withSound = false, .time = 0.55f, .scale = 16, .offset = {60, 20}});
    tween_itemLvlUpgrade.Start();
    SoundPlayer::inst()->PlayCoinsSplashSound(COINS_VOLUME);
    SoundPlayer::inst()->PlaySoundFX(itemUpgradeSnd, 1, 0, 1);
    upgradePE->Play();
}

void EquipItemScreen::BounceLevel(float progress) {
    // Only the height follows the curve. Describe puts the scale back to 1 if the bounce is cut
    // short by another item.
    itemLvl_text->Owner().SetLocalScale({1, curve_itemLvlScale.Evaluate(progress), 1});
}

} // namespace game
