/*
 * Computes a stat's value from its level and its item's rarity, and words it for the player. Init,
 * Upgrade and CalculateNextRarityLvl all go through ReadAt, which turns a rarity into extra
 * levels, multiplies by the step and stops at the top. The result is cached as the current
 * reading, so a change of level or rarity must be followed by a new one.
 */
#include "game/player/items/EquipmentSpec.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {
namespace {

constexpr int INVISIBLE_LVLS_STEP = 4;
constexpr int INVISIBLE_LVLS_STEP_MAX = 20;
constexpr float WHOLE_NUMBERS_FROM = 10;

// What a rarity is worth in levels: 0, 4, 12, 24, 40, and 20 more for each after that.
float InvisibleLevels(int rarityLvl) {
    // Each merge is worth 4 levels more than the one before, up to 20 from the fifth on. Rarity 7
    // has 6 merges: five rising ones give 4 * 5 * 6 / 2 = 60, and the last adds 20, so 80.
    const int merges = std::max(rarityLvl, 1) - 1;
    const int rising = std::min(merges, INVISIBLE_LVLS_STEP_MAX / INVISIBLE_LVLS_STEP);
    const int fromRising = INVISIBLE_LVLS_STEP * rising * (rising + 1) / 2;
    return static_cast<float>(fromRising) + static_cast<float>(merges - rising) * INVISIBLE_LVLS_STEP_MAX;
}

// Halves go away from zero, also those that a float holds as a hair less, such as 0.35.
double RoundAsWritten(double value) {
    // The slack is just wider than a float's rounding error: 0.35f times 10 is a little under 3.5,
    // and this lifts it over the half, so it rounds to 4.
    constexpr double FLOAT_SLACK = 1 + 1e-7;
    return std::round(value * FLOAT_SLACK);
}

} // namespace

void EquipmentSpec::Bind(Fields& fields) {
    fields.Required("itemSpecID", itemSpecID);
    fields.Required("valueStd", valueStd);
    fields.Optional("specName", specName);
    fields.Optional("valueAppend", valueAppend);
    fields.Optional("icon", icon);
    fields.Optional("upStep", upStep);
    fields.Optional("upStepAsPercent", upStepAsPercent);
    fields.Optional("levelProgressPercent", levelProgressPercent);
    fields.Optional("valueTop", valueTop);
}

void EquipmentSpec::Init(ItemID parentItem, int rarityLvl, bool realItem) {
    itemID_tuple = parentItem;
    itemRarityLvl = rarityLvl;
    currLevel = realItem ? PlayerPrefsController::GetItemSpecLevel(itemSpecID, itemID_tuple) : 0;
    current = ReadAt(currLevel, itemRarityLvl);
}

std::string EquipmentSpec::Upgrade(int addLevels) {
    currLevel += addLevels;
    PlayerPrefsController::SetItemSpecLevel(itemSpecID, itemID_tuple, currLevel);
    // The old reading is kept for the difference, which is smaller than the step when the top cuts
    // the value off.
    const Reading before = std::exchange(current, ReadAt(currLevel, itemRarityLvl));
    return ChangeText(current.value - before.value);
}

std::string EquipmentSpec::CalculateNextRarityLvl(bool apply, std::string& newValueTxt) {
    const Reading next = ReadAt(currLevel, itemRarityLvl + 1);
    const float change = next.value - current.value;
    if (apply) {
        current = next;
        ++itemRarityLvl;
    }
    newValueTxt = WithUnit(next.value);
    return ChangeText(change);
}

float EquipmentSpec::StepAt(int level) const {
    const float baseStep = upStepAsPercent ? valueStd * upStep : upStep;
    // With a start of 200, a step of 5 percent and a progress of 0.02, level 5 gives 10 + 10 * 0.1
    // = 11.
    return baseStep + baseStep * (levelProgressPercent * static_cast<float>(level));
}

EquipmentSpec::Reading EquipmentSpec::ReadAt(int level, int rarityLvl) const {
    const float levels = static_cast<float>(level);
    const float step = StepAt(level);
    // The step of the present level counts for all levels, not just the newest. In the same
    // example, rarity 2 gives 200 + 11 * (4 + 5) = 299.
    const float value = valueStd + step * (InvisibleLevels(rarityLvl) + levels);
    if (!valueTop) {
        return {value, false};
    }
    // A top below the starting value belongs to a stat that falls as it improves, so the
    // comparison turns round.
    const bool hasPassed = *valueTop >= valueStd ? value >= *valueTop : value <= *valueTop;
    // Less than one step short already counts as the top: 299 with a step of 11 and a top of 300
    // reads as 300, and canUpgrade turns false.
    const bool isWithinAStep = std::abs(std::abs(*valueTop) - std::abs(value)) < std::abs(step);
    return hasPassed || isWithinAStep ? Reading{*valueTop, true} : Reading{value, false};
}

std::string EquipmentSpec::WithUnit(float value) const {
    return FloatToString(value) + (valueAppend.empty() ? "" : " " + valueAppend);
}

std::string EquipmentSpec::ChangeText(float change) const {
    return (change > 0 ? "+" : "") + WithUnit(change);
}

std::string EquipmentSpec::FloatToString(float value) {
    if (value < WHOLE_NUMBERS_FROM) {
        for (const double parts : {10.0, 100.0}) {
            const double rounded = RoundAsWritten(value * parts);
            // A last digit of 0 means that this decimal shows nothing: 3.04 gives 30, then 304, so
            // "3.04", while 3.004 fails both and ends as "3".
            if (std::fmod(rounded, 10) != 0) {
                return fmt::format("{}", rounded / parts);
            }
        }
    }
    return std::to_string(TruncateToInt(std::round(value)));
}

} // namespace game
