/*
 * Sells and opens one kind of box by the terms that a subclass passes in. Boxes bought with cores
 * or earned by a video are first added to the stock and then opened from it, so PrepareLoot can
 * treat them like boxes owned before. It draws the loot, lowers the stock and announces the
 * change. Each main draw asks the guarantee first and falls back to the chance table, and the
 * extra table adds its own loot where there is one.
 */
#include "game/inventory/loot_boxes/modules/LootBoxSeller.h"

#include <algorithm>

#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/inventory/loot/LootGuaranteeItem.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/modules/LootBoxDescription.h"
#include "game/inventory/loot_boxes/results/TotalLootCollector.h"
#include "game/publishing/ads/AD.h"
#include "game/ui/cooldown/OfferCooldownTimer.h"

namespace game {

using Prefs = PlayerPrefsController;

namespace {

// Far more than a player is ever given. A count beyond it comes from a damaged save, which can say billions,
// whose loot would stall the game for hours: opening all then opens this many and lets the rest go.
constexpr int MOST_OPENED_AT_ONCE = 999;

} // namespace

void LootBoxSeller::Bind(Fields& fields) {
    LootBoxSubMenu::Bind(fields);
    fields.Required("lootboxDescription", lootboxDescription);
    fields.Required("leftMenu", leftMenu);
    fields.Required("rightMenu", rightMenu);
    fields.Required("guarantee", guarantee);
    fields.Required("btn_buyOne", btn_buyOne);
    fields.Required("text_price", text_price);
    // Kinds without a video leave the button and timer unbound, and later code tests them for null
    // before use.
    if (terms.videoPosition) {
        fields.Required("btn_buyForAds", btn_buyForAds);
        fields.Required("buyForAdsCooldownTimer", buyForAdsCooldownTimer);
    }
}

void LootBoxSeller::Init() {
    guarantee->Init(lootBoxType);
    lootboxDescription->Init();
    text_price->SetText(std::to_string(terms.price));
    btn_buyOne->onClick = [this] { BuyForCores(1, terms.price); };
    if (btn_buyForAds) {
        btn_buyForAds->onDown = [this] { AskForVideo(); };
        // Passed as a function, so the length is read from the configuration when the timer asks
        // and not fixed here.
        buyForAdsCooldownTimer->Init([] { return MyFirebaseRemoteConfig::cooldown_after_RV_get3boxes; });
    }
    LootBoxSubMenu::Init();
}

void LootBoxSeller::Refresh() {
    if (btn_buyForAds) {
        buyForAdsCooldownTimer->CheckDelay(true);
        btn_buyForAds->Owner().SetActive(NX::AD::IsVideoReady(terms.videoPosition, nullptr, true));
    }
}

void LootBoxSeller::PrepareDescription() {
    // The guarantee is made ready before the base does its part, since a description that comes in
    // also starts the guarantee's banner.
    guarantee->CheckAndPrepareGuarantee();
    LootBoxSubMenu::PrepareDescription();
}

int LootBoxSeller::lootBoxesOfType() const {
    return Prefs::GetLootBoxesOfTypeQuantity(lootBoxType);
}

void LootBoxSeller::AddLootBoxes(int quantityToAdd, bool write) {
    Prefs::AddLootBoxesOfTypeQuantity(lootBoxType, quantityToAdd, write);
}

bool LootBoxSeller::CheckCanBuyLootBoxes() const {
    return Prefs::cores >= terms.price;
}

bool LootBoxSeller::CanGetBoxesForRV() const {
    // Without a timer there is no video offer, and the answer is false before the timer is
    // touched.
    return buyForAdsCooldownTimer && !buyForAdsCooldownTimer->CheckDelay(false);
}

void LootBoxSeller::PrepareLoot(bool openAll) {
    // A stock of 3 opens 3, while 1500 opens 999 and the line that sets the stock below still
    // clears it to 0.
    const int opened = openAll ? std::min(lootBoxesOfType(), MOST_OPENED_AT_ONCE) : 1;
    Prefs::AddTrackedLootBoxesOpened(opened, false);
    openAll ? OpenAll(opened) : OpenOne();
    // After the draw. Opening one turns a stock of 3 into 2, and a stock of 0 stays 0 instead of
    // going negative.
    Prefs::SetLootBoxesOfTypeQuantity(lootBoxType, openAll ? 0 : std::max(lootBoxesOfType() - 1, 0));
    InventoryNews::itemsChanged.Raise();
}

void LootBoxSeller::OpenOne() {
    const std::vector<Loot> extra = DrawExtra();
    const std::vector<Loot> loot = GetLootList();
    // A single box without extra loot goes to the holders. With extra loot it goes through the
    // collector, as opening all does, main loot first.
    if (extra.empty()) {
        LootBoxesMenuController::inst->PrepareLootHolders(loot);
    } else {
        TotalLootCollector::inst->ProcessLoot(loot, true);
        TotalLootCollector::inst->ProcessLoot(extra, false);
    }
}

void LootBoxSeller::OpenAll(int boxes) {
    for (int box = 0; box < boxes; ++box) {
        // Drawn box by box, so the guarantee, and any limit a subclass keeps, moves on with each
        // one. The flag is true for the first batch of the opening alone.
        TotalLootCollector::inst->ProcessLoot(GetLootList(), box == 0);
        TotalLootCollector::inst->ProcessLoot(DrawExtra(), false);
    }
}

std::vector<Loot> LootBoxSeller::Draw(int firstRow) {
    std::vector<Loot> guaranteed = guarantee->TryGetGuarantee();
    // A guaranteed item replaces the main draw altogether, and the starting row then has no
    // effect.
    return guaranteed.empty() ? LootChancesController(terms.main).Seed(firstRow) : guaranteed;
}

std::vector<Loot> LootBoxSeller::DrawExtra() const {
    return terms.extra.empty() ? std::vector<Loot>() : LootChancesController(terms.extra).Seed();
}

void LootBoxSeller::BuyForCores(int boxes, int price) {
    if (!AcceptsClicks()) {
        return;
    }
    // Exactly the price is enough. With less, the shop is asked for and neither the stock nor the
    // cores change.
    if (Prefs::cores < price) {
        InventoryNews::shopAsked.Raise({});
        return;
    }
    // The stock has to rise before the opening, which takes its box from there.
    AddLootBoxes(boxes, false);
    OpenBoughtBox();
    Prefs::AddCores(-price, true, true);
}

void LootBoxSeller::AskForVideo() {
    if (AcceptsClicks()) {
        SoundPlayer::inst()->PlayButtonClick();
        NX::AD::OpenVideo(terms.videoPosition, [this] { OnVideoPlayed(); });
    }
}

void LootBoxSeller::OnVideoPlayed() {
    // The cooldown starts even if the boxes can't be opened now, since the video has been used
    // either way.
    buyForAdsCooldownTimer->StartDelay(false);
    // The answer may come after the player has moved on. Then the boxes wait for the next visit.
    const bool opensNow = AcceptsClicks();
    // Boxes that stay in stock are written at once. With 3 boxes for a video and a player who has
    // left, 3 are added and saved and none is opened.
    AddLootBoxes(terms.boxesPerVideo, !opensNow);
    if (opensNow) {
        OpenBoughtBox();
    }
}

} // namespace game
