#pragma once

namespace game {

// Keeps the cheapest box from giving too many items: once a few have been opened, it gives only cards for
// as long as at least half of them gave an item. It is not saved.
class ItemShareLimit {
public:
    bool AllowsOnlyCards() const {
        return boxesOpenedForSession >= ADJUST_CHANCES_AFTER_BOXES &&
               static_cast<float>(equipsGotForSession) / static_cast<float>(boxesOpenedForSession) >=
                   EQUIP_OR_CARDS_ADJUSTED_CHANCE;
    }

    void CountBox(bool gaveItem) {
        ++boxesOpenedForSession;
        equipsGotForSession += gaveItem ? 1 : 0;
    }

private:
    static constexpr int ADJUST_CHANCES_AFTER_BOXES = 5;
    static constexpr float EQUIP_OR_CARDS_ADJUSTED_CHANCE = 0.5f;

    int boxesOpenedForSession = 0;
    int equipsGotForSession = 0;
};

} // namespace game
