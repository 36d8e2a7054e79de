/*
 * Fits the child rows to a list of stats, row i for stat i, and hands each stat to its row to
 * draw. Park and ShowNextRarity lay the table out through Show first; ShowGains does not, and
 * relies on rows already laid out for the same item.
 */
#include "game/inventory/items/SpecRows.h"

#include "game/inventory/items/SpecUpgradeController.h"
#include "game/player/items/EquipItem.h"

namespace game {
namespace {

constexpr float itemUpgradeableSpecs_yOffset = 23;

SpecUpgradeController& RowOf(const SpecRows& rows, size_t index) {
    return rows.Owner().Child(static_cast<int>(index)).Require<SpecUpgradeController>();
}

} // namespace

void SpecRows::Show(const EquipItem& item) {
    Show(item.Specs());
}

void SpecRows::Show(const std::vector<EquipmentSpec>& specs) {
    for (Node* row : Owner().Children()) {
        const int index = row->SiblingIndex();
        row->SetActive(index < std::ssize(specs));
        row->SetAnchoredPosition(
            {row->AnchoredPosition().x, static_cast<float>(-index) * itemUpgradeableSpecs_yOffset});
    }
    // Moves the table up by half the height of its rows. Three stats stand at 0, -23 and -46, and
    // a shift of 23 brings the middle one to 0.
    const float shown = static_cast<float>(specs.size());
    Owner().SetAnchoredPosition(
        {Owner().AnchoredPosition().x, (shown - 1) * itemUpgradeableSpecs_yOffset / 2});
    for (size_t i = 0; i < specs.size(); ++i) {
        RowOf(*this, i).Prepare(specs[i]);
    }
}

void SpecRows::Park(const EquipItem& item) {
    Show(item);
    for (Node* row : Owner().Children()) {
        row->SetActive(false);
    }
}

// `gains` is matched to the stats by index, so it must not be longer than the item's list.
void SpecRows::ShowGains(const EquipItem& item, const std::vector<std::string>& gains) {
    for (size_t i = 0; i < gains.size(); ++i) {
        if (!gains[i].empty()) {
            RowOf(*this, i).ShowGain(item.Specs()[i], gains[i]);
        }
    }
}

void SpecRows::ShowNextRarity(const EquipItem& item) {
    Show(item);
    for (size_t i = 0; i < item.Specs().size(); ++i) {
        RowOf(*this, i).ShowNextRarity(item.Specs()[i]);
    }
}

} // namespace game
