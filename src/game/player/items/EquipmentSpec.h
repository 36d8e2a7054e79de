#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

// One upgradeable stat of an item. Only its level is saved: the value always follows from that level and
// the item's rarity, so what an upgrade or a merge shows is what the next start finds.
class EquipmentSpec {
public:
    void Bind(Fields& fields);

    // An item that is only a preview has no saved level.
    void Init(ItemID parentItem, int rarityLvl, bool realItem);

    // Saves the new level, and returns the change as the player reads it: "+4 %".
    std::string Upgrade(int addLevels);
    // The change that the next rarity brings, and the value it leads to. Only `apply` takes it.
    std::string CalculateNextRarityLvl(bool apply, std::string& newValueTxt);

    float currValue() const { return current.value; }
    // What one level adds at the spec's level.
    float CorrectUpStep() const { return StepAt(currLevel); }
    bool canUpgrade() const { return !current.isAtTop; }
    std::string CurrValueToString() const { return WithUnit(current.value); }

    // Whole from 10 on; below that with one decimal, or two where one would show nothing.
    static std::string FloatToString(float value);

    int itemSpecID = 0;
    std::string specName;
    TexturePtr icon;

private:
    struct Reading {
        float value = 0;
        bool isAtTop = false;
    };

    float StepAt(int level) const;
    Reading ReadAt(int level, int rarityLvl) const;
    std::string WithUnit(float value) const;
    std::string ChangeText(float change) const;

    std::string valueAppend;
    float valueStd = 0;
    float upStep = 0.05f;
    bool upStepAsPercent = true;
    float levelProgressPercent = 0;
    std::optional<float> valueTop;

    ItemID itemID_tuple;
    int currLevel = 0;
    int itemRarityLvl = 1;
    Reading current;
};

} // namespace game
