#include "InventoryFixture.h"

namespace game {
namespace {

// Owning more than the list shows at once, on a screen of that width.
class InventoryListTest : public InventoryFixture, public testing::WithParamInterface<int> {
protected:
    InventoryListTest() : InventoryFixture({.screenSize = Vec2(GetParam(), 1080)}) {}
};

// The list ends on a whole row above the tab bar, and scrolls to the rest.
TEST_P(InventoryListTest, ALongListEndsOnAWholeRow) {
    for (int copy = 0; copy < 2; ++copy) {
        for (int baseID = 0; baseID < item::COUNT; ++baseID) {
            SaveOwned(baseID);
        }
    }
    OpenInventory();
    EXPECT_THAT(driver.Misfits(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Widths, InventoryListTest, testing::Values(486, 540, 810));

} // namespace
} // namespace game
