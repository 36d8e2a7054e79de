/*
 * Checks when the income popup and the short messages appear and leave: by themselves, by a tap,
 * by the close button, or because another one cuts in. The popups are single shared instances, so
 * a later show works on whatever the earlier one left behind, and the waits place each check
 * before or after an expected change.
 */
#include "engine/ui/Text.h"
#include "game/battle/QuietFightTest.h"
#include "game/ui/popups/Income.h"
#include "game/ui/popups/OopsMsg.h"

namespace game {
namespace {

class PopupsTest : public QuietFightTest {
protected:
    // The captions count up from "+0", so a text on the screen tells which element is showing.
    static Income::Elements MakeElements(int count) {
        Income::Elements elements;
        for (int i = 0; i < count; ++i) {
            Node& node = Scene::Instantiate("battle/popups/elements#coins", &At("Canvas"));
            elements.emplace_back(&node.Require<Income_receivedElement>())
                ->SetAmountText(fmt::format("+{}", i));
        }
        return elements;
    }

    static bool IsOpen() { return Income::inst->Owner().IsActive(); }

    void TapBackground() { driver.Tap("270,880"); }
};

TEST_F(PopupsTest, ElementsPopInTurnAndThePopupLeavesByItself) {
    const Income::Elements elements = MakeElements(5);
    Income::inst->PrepareAndShow_var1(elements, 0, 40, 2, 300, 0.35f);
    driver.Wait(0.3f);
    // The last argument holds the opening back by 0.35 s, so nothing may be open after 0.3 s.
    EXPECT_FALSE(IsOpen());

    driver.Wait(0.65f);
    EXPECT_EQ(elements[0]->Owner().LocalScale().x, 1);
    // At 0.95 s the first element has its full size while the fifth has not begun to grow.
    EXPECT_EQ(elements[4]->Owner().LocalScale().x, 0);

    driver.Wait(2.3f);
    EXPECT_TRUE(driver.Sees("+4"));
    EXPECT_THAT(driver.Misfits(), testing::IsEmpty());
    driver.Wait(0.6f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupsTest, AnEarlyTapClosesItRightAfterItsLastElement) {
    Income::inst->PrepareAndShow_var1(MakeElements(3), 0, 40, 5, 200, 0);
    // Comes before any element has popped in. The popup must still show its last one, "+2", and
    // then close.
    TapBackground();
    driver.Wait(0.8f);
    EXPECT_TRUE(driver.Sees("+2"));
    driver.Wait(0.6f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupsTest, OnlyTheCloseButtonEndsOneThatIgnoresTaps) {
    Income::inst->PrepareAndShow_var2(MakeElements(1), -150, 50, 5, 135, 0);
    Income::inst->hideOnMasterTap = false;
    Income::inst->ToggleCloseBtn(true);
    driver.Wait(1);
    TapBackground();
    driver.Wait(0.5f);
    EXPECT_TRUE(IsOpen());
    Play("tap income/close\n wait 0.4");
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupsTest, AShowMayCutIntoAnotherAndReuseItsElements) {
    const Income::Elements elements = MakeElements(2);
    Income::inst->PrepareAndShow_var1(elements, 0, 40, 5, 200, 0);
    driver.Wait(1);
    TapBackground();
    driver.Wait(0.15f);

    Income::inst->PrepareAndShow_var2({elements[1]}, 0, 40, 1, 200, 0);
    // Cuts in at once and brings no elements of its own, yet "+1" from the show before must stay
    // in sight.
    Income::inst->PrepareAndShow_var1({}, 0, 40, 1, 200, 0);
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("+0"));
    EXPECT_TRUE(driver.Sees("+1"));
    // The tap had begun to close the first show, so an element used again must not keep a
    // half-faded text.
    EXPECT_EQ(elements[1]->Owner().GetInChildren<Text>()->Alpha(), 1);
    driver.Wait(1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupsTest, ANewToastReplacesTheOneInSight) {
    OopsMsg::inst->ShowUp(OopsMsg::COINS_OOPS);
    driver.Wait(0.6f);
    OopsMsg::inst->ShowUp(OopsMsg::INTERNET_OOPS, 0, -720);
    driver.Wait(0.6f);
    EXPECT_FALSE(driver.Sees("金币不足"));
    EXPECT_TRUE(driver.Sees("无网络连接"));
    // The second message has then been up for 1.1 s and must be gone.
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.Sees("无网络连接"));
}

} // namespace
} // namespace game
