/*
 * Derives the merge panel's look from a single Stage value. Show sets the state of each widget it
 * handles from the stage alone, so stages may follow in any order without leftovers. Preview only
 * fills in the result's texts and spec rows; whether they can be seen is up to Show.
 */
#include "game/inventory/merge/MergeControls.h"

#include "engine/effects/ParticleSystem.h"
#include "game/inventory/items/SpecRows.h"
#include "game/player/items/EquipItem.h"

namespace game {
namespace {

using enum MergeControls::Stage;

// Both stages show the reset button and the result's name and rarity. They differ in the merge
// button and the ready dot.
bool IsPreparing(MergeControls::Stage stage) {
    return stage == FILLING || stage == READY;
}

} // namespace

void MergeControls::Bind(Fields& fields) {
    fields.Required("btn_close", btn_close);
    fields.Required("btn_reset", btn_reset);
    fields.Required("btn_merge", btn_merge);
    fields.Required("btn_mergeOk", btn_mergeOk);
    fields.Required("go_btnMergeOff", go_btnMergeOff);
    fields.Required("text_resultItemName", text_resultItemName);
    fields.Required("text_resultItemRarLvl", text_resultItemRarLvl);
    fields.Required("text_selectItemsHint", text_selectItemsHint);
    fields.Required("text_mergeDone", text_mergeDone);
    fields.Required("specRows", specRows);
    fields.Required("img_readyDot", img_readyDot);
    fields.Required("pe_readyDot", pe_readyDot);
    fields.Required("color_dot_off", color_dot_off);
    fields.Required("color_dot_notReady", color_dot_notReady);
    fields.Required("color_dot_ready", color_dot_ready);
}

void MergeControls::Show(Stage stage) {
    btn_close->Owner().SetActive(stage == EMPTY);
    btn_reset->Owner().SetActive(IsPreparing(stage));
    btn_merge->Owner().SetActive(stage == READY);
    // The exact opposite of btn_merge, so one of the two is active in each stage, DONE included.
    go_btnMergeOff->SetActive(stage != READY);
    btn_mergeOk->Owner().SetActive(stage == DONE);
    // The rows stay on in DONE, still holding what the last Preview put there.
    specRows->Owner().SetActive(stage != EMPTY);
    ShowTexts(stage);
    ShowReadyDot(stage);
}

void MergeControls::ShowTexts(Stage stage) {
    text_selectItemsHint->Owner().SetActive(stage == EMPTY);
    text_resultItemName->Owner().SetActive(IsPreparing(stage));
    text_resultItemRarLvl->Owner().SetActive(IsPreparing(stage));
    text_mergeDone->Owner().SetActive(stage == DONE);
    if (IsPreparing(stage)) {
        // The cursor has to sit at a text that is active: the rarity line while preparing,
        // otherwise the hint or the done message.
        cursor.MoveTo(*text_resultItemRarLvl);
    } else {
        cursor.MoveTo(stage == DONE ? *text_mergeDone : *text_selectItemsHint);
    }
}

void MergeControls::ShowReadyDot(Stage stage) {
    if (stage == READY) {
        img_readyDot->SetColor(color_dot_ready);
        pe_readyDot->Play();
    } else {
        img_readyDot->SetColor(stage == FILLING ? color_dot_notReady : color_dot_off);
        // Clearing as well as stopping keeps particles of the ready light from lingering once the
        // stage has changed.
        pe_readyDot->StopAndClear();
    }
}

void MergeControls::Preview(const EquipItem& survivor) {
    text_resultItemName->SetText(survivor.Name());
    // Passing true asks for the rarity the item would reach, not the one it has. A next rarity
    // named "Rare" reads ">> Rare :".
    text_resultItemRarLvl->SetText(fmt::format(">> {} :", survivor.GetRarityLvlName(true)));
    text_resultItemRarLvl->SetColor(survivor.GetRarityColor(true));
    specRows->ShowNextRarity(survivor);
}

} // namespace game
