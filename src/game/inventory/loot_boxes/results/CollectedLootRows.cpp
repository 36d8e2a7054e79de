/*
 * Deals loot to the holders, then shows them with a growing delay; each card's callbacks play its
 * sound, and the last one dealt tells the controller that the showing is complete. Prepare must
 * run before ShowUp, since it fills the dealt list that ShowUp walks.
 */
#include "game/inventory/loot_boxes/results/CollectedLootRows.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/results/CollectedLootHolder.h"

namespace game {
namespace {

constexpr float PITCH_STEP = 0.1f;
constexpr int PITCHED_CHANNEL = 1;

} // namespace

void CollectedLootRows::Bind(Fields& fields) {
    fields.Required("rows", rows);
    fields.Required("holders", holders);
    fields.Optional("singleRowY", singleRowY);
    fields.Optional("rowsY", rowsY);
    fields.Optional("scales", scales);
    fields.Optional("startDelayStep", startDelayStep);
    fields.Required("showLootSound", showLootSound);
}

void CollectedLootRows::Init() {
    // The screen's file leaves the rows out, as they are when it opens; the cards hide until they are dealt.
    Owner().SetActive(true);
    for (CollectedLootHolder* holder : holders) {
        holder->Init();
    }
}

void CollectedLootRows::Prepare(const std::vector<Loot>& loot) {
    // Loot beyond the number of holders is not shown here.
    const size_t count = std::min(loot.size(), holders.size());
    rows[0]->SetAnchoredPosition({0, count == 1 ? singleRowY : rowsY[0]});
    rows[1]->SetAnchoredPosition({0, rowsY[1]});
    // Two cards stand one above the other.
    const size_t stride = count == 2 ? 2 : 1;
    // With two cards the stride picks holders 0 and 2, the first of each row; otherwise they are
    // taken in order, so a third card opens the second row.
    dealt.clear();
    for (size_t i = 0; i < count; ++i) {
        dealt.push_back(holders[i * stride]);
        dealt.back()->PrepareLoot(loot[i], scales[count - 1]);
    }
}

void CollectedLootRows::ShowUp() {
    float place = 0;
    for (CollectedLootHolder* holder : dealt) {
        // The pitch is fixed before `place` moves on: the third card has place 2, so pitch 1.2
        // and, with a step of 0.15, a delay of 0.3.
        holder->onPop = [this, pitch = 1 + PITCH_STEP * place] {
            SoundPlayer::inst()->PlaySoundFX(showLootSound, 1, PITCHED_CHANNEL, pitch);
        };
        holder->onShown = [this, holder] {
            if (holder == dealt.back()) {
                LootBoxesMenuController::inst->OnLootShowUpComplete();
            }
        };
        holder->ShowUp(startDelayStep * place++);
    }
}

void CollectedLootRows::HideDown() {
    for (CollectedLootHolder* holder : holders) {
        holder->HideDown();
    }
}

bool CollectedLootRows::IsAnimating() const {
    return std::ranges::any_of(holders, [](CollectedLootHolder* holder) {
        return holder->flowChecker().IsShowing() || holder->flowChecker().IsHiding();
    });
}

} // namespace game
