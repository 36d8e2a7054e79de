#pragma once

namespace game {

// Keeps the cheapest box from giving too many items: once a few have been opened, it gives only cards for
// as long as at least half of them gave an item. It is not saved.
class ItemShareLimit {
public:
    bool AllowsOnlyCards() const {
        return boxesOpened >= ADJUST_CHANCES_AFTER_BOXES && 2 * equipsGot >= boxesOpened;
    }

    void CountBox(bool gaveItem) {
        ++boxesOpened;
        equipsGot += gaveItem ? 1 : 0;
    }

private:
    static constexpr int ADJUST_CHANCES_AFTER_BOXES = 5;

    int boxesOpened = 0;
    int equipsGot = 0;
};

} // namespace game
