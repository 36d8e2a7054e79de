/*
 * Gathers loot into pooled rows and unfolds them as a panel. ProcessLoot fills the rows and, when
 * told it is the start, first empties them and arms the list; ShowUp does nothing until that has
 * happened, and Deact disarms it again. The panel's value drives the heights through Unfold, while
 * a separate tween scales the whole list down after an item is clicked and back up on restore.
 */
#include "game/inventory/loot_boxes/results/TotalLootCollector.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/results/LootedListItem.h"
#include "game/inventory/loot_boxes/results/LootedListUpCard.h"
#include "game/player/items/EquipItem.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.6f;
constexpr float HIDE_TIME = 0.3f;
constexpr size_t MANY_ITEMS = 3;

// Rows are a pool: the first `used` are taken, the rest wait hidden. With 3 rows and 2 used, the
// third is handed out; with 3 used, a fourth is cloned from the front one, so the pool must not be
// empty. The caller's Prepare fills and activates the row.
template <class Row>
Row& TakeRow(std::vector<Ref<Row>>& rows, size_t& used) {
    if (used == rows.size()) {
        rows.emplace_back(&rows.front()->Owner().Clone().template Require<Row>());
    }
    return *rows[used++];
}

template <class Row>
void FreeRows(const std::vector<Ref<Row>>& rows, size_t& used) {
    for (Row* row : rows) {
        row->Owner().SetActive(false);
    }
    used = 0;
}

void SetHeight(Node& area, float height) {
    area.SetSizeDelta({area.SizeDelta().x, height});
}

} // namespace

void TotalLootCollector::Bind(Fields& fields) {
    fields.Required("rt_outerWrapper", rt_outerWrapper);
    fields.Required("header", header);
    fields.Required("itemArea", itemArea);
    fields.Required("upCardsArea", upCardsArea);
    fields.Required("btn_restoreScale", btn_restoreScale);
    fields.Required("itemRows", itemRows);
    fields.Required("cardRows", cardRows);
    fields.Check(!itemRows.empty() && !cardRows.empty(), "each list needs a row to copy");
    fields.Optional("heightStd_3andMoreItems", heightStd_3andMoreItems);
    fields.Optional("heightStd_lessThan3Items", heightStd_lessThan3Items);
    fields.Optional("scale_min", scale_min);
    fields.Required("curve_showUp", easing_show);
    fields.Required("sound_openLB", sound_openLB);
    fields.Required("pe_confetti", pe_confetti);
}

void TotalLootCollector::Init() {
    inst = this;
    headerParts = FadeGroup(*header);
    // Read while the layout's height is untouched, as Unfold overwrites it.
    upCardsHeight = upCardsArea->SizeDelta().y;
    btn_restoreScale->onClick = [this] { OnRestoreClicked(); };
    // Ending backward leaves the list small, so the button stays to bring it back; ending forward
    // hides it.
    tweenScale.onComplete = [this] {
        btn_restoreScale->Owner().SetActive(tweenScale.direction == Tween::Direction::BACKWARD);
    };
    panel.onShown = [] { LootBoxesMenuController::inst->OnLootShowUpComplete(); };
    panel.onHidden = [this] { Deact(); };
    Deact();
}

void TotalLootCollector::ProcessLoot(const std::vector<Loot>& lootList, bool onStart) {
    if (onStart) {
        FreeRows(itemRows, itemCount);
        FreeRows(cardRows, cardKindCount);
        armed = true;
    }
    for (const Loot& loot : lootList) {
        if (loot.lootType == LootType::EQUIP) {
            TakeRow(itemRows, itemCount).Prepare(*loot.lootedItem);
        } else {
            AddUpCards(loot);
        }
    }
}

void TotalLootCollector::AddUpCards(const Loot& loot) {
    // Rows past cardKindCount may still carry kinds from an earlier list and must not be matched.
    for (LootedListUpCard* row : std::span(cardRows).first(cardKindCount)) {
        if (row->upCardTypeID() == loot.secondaryType) {
            row->AddQuantity(loot.quantity);
            return;
        }
    }
    TakeRow(cardRows, cardKindCount).Prepare(loot);
}

bool TotalLootCollector::ShowUp() {
    if (!armed) {
        return false;
    }
    // The last list may have gone away while shrunk.
    Resize(1);
    btn_restoreScale->Owner().SetActive(false);
    itemArea->Owner().SetActive(itemCount > 0);
    itemArea->StopMovement();
    itemArea->Content()->SetAnchoredPosition({});
    itemsHeight = itemCount >= MANY_ITEMS ? heightStd_3andMoreItems : heightStd_lessThan3Items;
    upCardsArea->SetActive(cardKindCount > 0);

    panel.Show(SHOW_TIME);
    SoundPlayer::inst()->PlaySoundFX(sound_openLB, 1, 0, 1);
    pe_confetti->Play();
    return true;
}

void TotalLootCollector::HideDown() {
    // A list still unfolding is dropped at once; a full one folds up, and onHidden then calls
    // Deact.
    if (panel.IsShowing()) {
        Deact();
    } else if (panel.IsOn()) {
        panel.Hide(HIDE_TIME);
    }
}

void TotalLootCollector::Deact() {
    armed = false;
    tweenScale.Break();
    panel.Deact();
}

void TotalLootCollector::Unfold(float progress) {
    headerParts.SetOpacity(progress);
    const float unfolded = panel.IsHiding() ? Easing::InOutQuad(progress) : easing_show.Evaluate(progress);
    SetHeight(itemArea->Owner(), unfolded * itemsHeight);
    SetHeight(*upCardsArea, unfolded * upCardsHeight);
}

void TotalLootCollector::OnItemClicked() {
    // It may have pushed another item of the list out of its slot.
    for (LootedListItem* row : itemRows) {
        row->CheckItemIsSelected();
    }
    btn_restoreScale->Owner().SetActive(true);
    tweenScale.direction = Tween::Direction::BACKWARD;
    tweenScale.Start();
}

void TotalLootCollector::OnRestoreClicked() {
    // Ignored while the list is still shrinking or growing.
    if (!tweenScale.IsActive()) {
        SoundPlayer::inst()->PlayButtonClick();
        tweenScale.direction = Tween::Direction::FORWARD;
        tweenScale.Start();
    }
}

// At 0 the scale is scale_min, at 1 it is full: with a minimum of 0.3, halfway gives 0.65.
void TotalLootCollector::Resize(float full) {
    rt_outerWrapper->SetLocalScale(Lerp(scale_min, 1.0f, full));
}

} // namespace game
