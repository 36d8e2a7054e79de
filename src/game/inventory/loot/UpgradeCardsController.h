#pragma once

#include <array>
#include <vector>

#include "game/core/save/SavedTypes.h"
#include "game/player/items/Loot.h"

namespace game {

// The upgrade cards that the player owns. There is one kind for each kind of equipment, except that upper
// and lower armour share theirs.
class UpgradeCardsController : public Component {
public:
    static constexpr int upCardsLength = 4;
    static inline Ref<UpgradeCardsController> inst;

    void Bind(Fields& fields) override { fields.Required("kinds", kinds); }
    void Init() { inst = this; }

    static int ConvertEqTypeToUpCardsType(EquipType type);
    const TexturePtr& GetUpCardImg(EquipType type) const;

    int GetUpCardsAmount(EquipType type) const;
    bool CheckIfEnoughUpCards(EquipType type, int priceToCheck) const;
    // A negative number spends, without checking that there are as many.
    void AddUpCards(EquipType type, int cardsToAdd);

    // Gives the player `amount` cards. Each is of another kind until the draw repeats one, which then gets
    // all the rest.
    std::vector<Loot> GenerateLoot(int amount);

private:
    struct Kind {
        std::string name;
        TexturePtr picture;

        void Bind(Fields& fields);
    };

    Loot OneCardOf(int kind) const;

    std::array<Kind, upCardsLength> kinds;
};

} // namespace game
