/*
 * Drags a window's content with a finger and a wheel and reads the offset from the content's
 * anchored position. A button fills the content, so the same gestures also show when a press
 * counts as a click and when as a scroll.
 */
#include "InterfaceTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// A window 400 high on content 1000 high, so that it scrolls from 0 to 600.
class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest() {
        BuildCanvas(R"(
- name: view
  size: 400
  ScrollView: {content: content}
  children:
    - {name: content, anchor: fillTop, pivot: top, size: [0, 1000], children: [{name: row, anchor: fill, Button: {}}]})");
        Get<Button>("row").onClick = [this] { ++clicks; };
    }

    // Spreads the way over ten moves, one a frame, which gives the view a speed to measure. The
    // finger stays down, so the caller decides when to release.
    void Pull(float distance) {
        Press({0, 0});
        for (int step = 1; step <= 10; ++step) {
            MoveTo({0, distance * static_cast<float>(step) / 10});
        }
    }
    static float Position() { return Named("content").AnchoredPosition().y; }

    int clicks = 0;
};

TEST_F(ScrollViewTest, AShakyTapClicksAndADragScrolls) {
    Pull(5);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Position(), 0);

    Pull(100);
    // Holding still before the release lets the speed die away; otherwise the content would coast
    // past 100, as in the flick below.
    Pass(0.5f);
    Release();
    Pass(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Position(), 100, 0.5f);
}

TEST_F(ScrollViewTest, AFlickCoastsUntilItIsStopped) {
    Pull(100);
    Release();
    Pass(0.2f);
    const float reached = Position();
    EXPECT_GT(reached, 150);
    Press({0, 0});
    Pass(0.5f);
    EXPECT_EQ(Position(), reached);
}

TEST_F(ScrollViewTest, EndsAreElasticOrHard) {
    Pull(-200);
    // Pulled 200 past the end, the content follows only in part, and the release brings it back to
    // 0.
    EXPECT_THAT(Position(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Release();
    Pass(1.5f);
    EXPECT_NEAR(Position(), 0, 0.01f);

    Get<ScrollView>("view").SetElastic(false);
    Pull(-200);
    EXPECT_NEAR(Position(), 0, 0.01f);
    Release();
    // Far beyond the end at 600, to show that a hard end also corrects a position set from
    // outside.
    Named("content").SetAnchoredPosition({0, 5000});
    Frames();
    EXPECT_NEAR(Position(), 600, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsUnlessDisabled) {
    MoveTo({0, 0});
    Send({.kind = Kind::WHEEL, .wheel = -100});
    EXPECT_NEAR(Position(), 600, 0.01f);

    Get<ScrollView>("view").SetEnabled(false);
    Send({.kind = Kind::WHEEL, .wheel = 1});
    Pull(-100);
    EXPECT_NEAR(Position(), 600, 0.01f);
}

} // namespace
} // namespace engine
