#include "engine/data/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(Kit, EverySamplePageLoadsAndFitsTheNarrowestAndWidestScreen) {
    for (const std::string page : {"buttons", "panels", "popup", "icons"}) {
        for (const float width : {486.0f, 810.0f}) {
            tools::Driver driver({.screenSize = Vec2(width, 1080), .scene = "kit/sheet#" + page});
            driver.Step(3);
            EXPECT_THAT(driver.Misfits(), IsEmpty()) << page << " at " << width;
        }
    }
}

// What the driver makes of a screen.
class SightTest : public GameTest {
protected:
    SightTest() : GameTest({.scene = "test/screen"}) {}

    void Show(const std::string& children) {
        Content::Define("test/screen", "import: [kit/kit]\nname: ui\nCanvas: {}\nchildren:\n" + children);
        driver.Step(3);
        for (Button* button : Scene::Root().GetAllInChildren<Button>()) {
            button->onClick = [this, button] { clicked += button->Owner().Name() + " "; };
        }
    }

    void ExpectRefusal(const std::string& target, const std::string& reason) {
        EXPECT_THAT([&] { driver.Tap(target); }, ThrowsMessage<tools::PlaytestError>(HasSubstr(reason)))
            << target;
    }

    std::string clicked;
};

TEST_F(SightTest, TapsByNamePathOrCaption) {
    Show(R"(
- {name: left, at: [0, 100], children: [{use: button, name: ok, with: {text: 确定}}]}
- {name: right, children: [{use: button, name: buy, with: {price: 200}}]}
- {use: panel, at: [-60, 0], size: [140, 100]})");
    Play("tap 确定\ntap left\ntap ui/buy");
    EXPECT_EQ(clicked, "ok ok buy ") << "a half-covered button is pressed where it is free";
}

TEST_F(SightTest, RefusesWhatAPlayerCouldNotPress) {
    Show(R"(
- {use: button, name: under, with: {text: 下面}, at: [0, 400]}
- use: popup
  with: {title: 设置}
  children:
    - {use: button, name: hidden, active: false}
    - {use: button, name: away, with: {text: 远处}, at: [0, -600]}
    - {size: 50, Mask: {}, children: [{use: button, name: masked, with: {text: 里面}, at: [0, 100]}]})");
    ExpectRefusal("under", "covered by ui/popup/dimmer");
    ExpectRefusal("下面", "covered");
    ExpectRefusal("hidden", "no target");
    ExpectRefusal("away", "off the screen");
    ExpectRefusal("masked", "masked");
    EXPECT_THAT(driver.Texts(), ElementsAre("设置"));
    EXPECT_THAT(driver.Buttons(), ElementsAre(EndsWith("close")));
    EXPECT_FALSE(driver.Sees("under"));
}

TEST_F(SightTest, TypesIntoAKitField) {
    Show("- {use: textField, with: {placeholder: 名字}}");
    EXPECT_EQ(Play("texts\ntap textField\ntype 铁拳\nuntil 铁拳\ntexts"), "名字\n铁拳\n");
}

// A list is pressed through its scroll view, which has no picture: what hides the screen below is the
// panel under it, or the backdrop beside it.
TEST_F(SightTest, APanelOrBackdropUnderAListHidesWhatLiesBelow) {
    Show(R"(
- {use: label, with: {text: 底下}, at: [0, 100]}
- {use: label, with: {text: 旁边}, at: [0, -100]}
- use: panel
  at: [0, 100]
  children: [{use: scrollView, anchor: fill, children: [{use: label, with: {text: 列表}}]}]
- name: screen
  anchor: fill
  children:
    - {name: wall, at: [0, -100], size: [300, 100], Image: {}}
    - {use: scrollView, at: [0, -100], size: [300, 100]})");
    EXPECT_THAT(driver.Texts(), ElementsAre("列表"));
    EXPECT_THAT(driver.Misfits(), IsEmpty());
}

TEST_F(SightTest, ReportsTextsThatDoNotFit) {
    Show(R"(
- {use: label, with: {text: 太长了太长了}, size: [40, 30], at: [0, 200]}
- {use: label, with: {text: 边上边上}, anchor: right}
- {use: label, with: {text: 一二三}}
- {use: label, with: {text: 一二三}, at: [2, -2]}
- {use: label, with: {text: 四五六}, at: [0, -100]}
- {use: label, with: {text: 七八九}, at: [30, -108]})");
    EXPECT_THAT(driver.Misfits(), ElementsAre(HasSubstr("leaves its box"), HasSubstr("side of the screen"),
                                              HasSubstr("overlaps '四五六'")));
}

} // namespace
} // namespace game
