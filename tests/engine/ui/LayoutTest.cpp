/*
 * Builds containers with children of known sizes and checks where layouts put them, how a row
 * follows its text, and which placement a screen's ratio selects. Layouts are read after a frame
 * has run, while the placement by ratio is checked right after the build.
 */
#include "InterfaceTest.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, PlacesActiveChildrenFromTheTopLeft) {
    struct Case {
        std::string layout;
        std::vector<Vec2> places;
        Vec2 size;
    };
    // First case: 300 holds two cells of 100 with a gap of 10, since three need 320. The block of
    // 210 leaves 45 at each side, so the centres are at 95 and 205. With five columns but three
    // children, only 150 is centred, unless keepColumns reserves all 250. In the first row, 20 +
    // 40 + 60 and two gaps make 140, which starts at 80.
    const Case cases[] = {
        {"GridLayout: {cell: 100, spacing: 10}", {{95, -50}, {205, -50}, {95, -160}}, {300, 300}},
        {"GridLayout: {cell: 50, columns: 5}", {{100, -25}, {150, -25}, {200, -25}}, {300, 300}},
        {"GridLayout: {cell: 50, columns: 5, keepColumns: true}",
         {{50, -25}, {100, -25}, {150, -25}},
         {300, 300}},
        {"GridLayout: {cell: 50, columns: 1, padding: 5, hug: true}",
         {{150, -30}, {150, -80}, {150, -130}},
         {300, 160}},
        {"GridLayout: {cell: 200, rows: 1, align: left}",
         {{100, -150}, {300, -150}, {500, -150}},
         {300, 300}},
        {"RowLayout: {spacing: 10}", {{90, -150}, {130, -150}, {190, -150}}, {300, 300}},
        {"RowLayout: {vertical: true, align: topLeft, hug: true}",
         {{10, -10}, {20, -40}, {30, -90}},
         {300, 120}},
    };
    for (const Case& each : cases) {
        Node& node = Build("{size: 300, " + each.layout +
                           ", children: [{size: 20}, {size: 99, active: false}, {size: 40}, {size: 60}]}");
        Frames();
        // Child 1 is inactive and must take no place, so it is left out here.
        const std::vector places{node.Child(0).AnchoredPosition(), node.Child(2).AnchoredPosition(),
                                 node.Child(3).AnchoredPosition()};
        EXPECT_EQ(places, each.places) << each.layout;
        EXPECT_EQ(node.Size(), each.size) << each.layout;
    }
}

TEST_F(LayoutTest, ARowFollowsItsTextAndShrinksWhenThatIsTooLong) {
    Node& row =
        Build("{size: [200, 50], RowLayout: {shrink: true}, children: [{size: 40}, {Text: {hug: 900}}]}");
    auto& text = row.Child(1).Require<Text>();
    // The right edge of the letters themselves, in world units, so it includes any scale of the
    // row.
    const auto rightEnd = [&] { return text.Owner().ToWorld(Vec3(text.Extent().max, 0)).x; };

    text.SetText("12");
    Frames();
    EXPECT_EQ(row.LocalScale().x, 1);
    // The first child is 40 wide, so 20 less than its centre is the row's left edge. In a centred
    // row it mirrors the right one.
    EXPECT_NEAR(row.Child(0).Position().x - 20, -rightEnd(), 0.01f);

    text.SetText(std::string(40, '8'));
    Frames();
    EXPECT_NEAR(rightEnd(), 100, 0.01f);
}

TEST_F(LayoutTest, AWideScreenPlacesARectangleByItsWideKeyFromTheRatioOn) {
    struct Case {
        Vec2 screen;
        Vec2 place;
        Vec2 size;
        float scale;
    };
    // The ratio is width to height: 647 / 1080 is just under 0.6, and 648 / 1080 is exactly 0.6,
    // which already counts as wide.
    const Case cases[] = {
        {{486, 1080}, {0, -100}, {300, 70}, 1},
        {{647, 1080}, {0, -100}, {300, 70}, 1},
        {{648, 1080}, {-170, -60}, {250, 70}, 0.9f},
        {{810, 1080}, {-170, -60}, {250, 70}, 0.9f},
    };
    for (const Case& each : cases) {
        Screen::SetSize(each.screen);
        // Hidden at first, as a panel often is, and yet in its place before it first shows.
        const Node& node = Build(
            "{at: [0, -100], size: [300, 70], active: false,"
            " wide: {from: 0.6, at: [-170, -60], size: [250, 70], scale: 0.9}}");
        EXPECT_EQ(node.AnchoredPosition(), each.place) << each.screen.x;
        EXPECT_EQ(node.SizeDelta(), each.size) << each.screen.x;
        EXPECT_EQ(node.LocalScale(), Vec3(each.scale)) << each.screen.x;
    }
    EXPECT_THAT(BuildError("wide: {at: [0, 1]}"), testing::HasSubstr("'from'"));
}

} // namespace
} // namespace engine
