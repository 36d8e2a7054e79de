#include "InterfaceTest.h"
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
    const auto rightEnd = [&] { return text.Owner().ToWorld(Vec3(text.Extent().max, 0)).x; };

    text.SetText("12");
    Frames();
    EXPECT_EQ(row.LocalScale().x, 1);
    EXPECT_NEAR(row.Child(0).Position().x - 20, -rightEnd(), 0.01f);

    text.SetText(std::string(40, '8'));
    Frames();
    EXPECT_NEAR(rightEnd(), 100, 0.01f);
}

} // namespace
} // namespace engine
