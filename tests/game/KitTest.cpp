/*
 * Builds small screens from inline content and checks what the playtest driver makes of them:
 * which node a tap reaches, why a tap is refused, which texts and buttons count as visible, and
 * which layout faults it reports. SightTest supplies the path for flat screens: Show defines the
 * scene, steps the driver until it stands, and hooks the buttons up to a log. LayoutFaultTest runs
 * that path over a table of screens. FigureFaultTest sets up a 3D stage instead and hands its
 * nodes to Sight directly. In both tables an empty fault text means that nothing may be reported.
 */
#include <fmt/format.h>

#include "engine/data/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "playtest/Sight.h"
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
    // The loop variable is a std::string, not a const char*, so that "kit/sheet#" + page below
    // joins two strings.
    for (const std::string page : {"buttons", "panels", "popup", "icons"}) {
        for (const float width : {486.0f, 810.0f}) {
            // Each page and width gets a driver of its own, so a screen starts afresh at its size
            // and nothing carries over from the page before.
            tools::Driver driver({.screenSize = Vec2(width, 1080), .scene = "kit/sheet#" + page});
            driver.Step(3);
            EXPECT_THAT(driver.Misfits(), IsEmpty()) << page << " at " << width;
        }
    }
}

// What the driver makes of a screen.
class SightTest : public GameTest {
protected:
    // The scene is named here before it has any content. A test has to call Show before it asks
    // the driver for anything on the screen.
    SightTest() : GameTest({.scene = "test/screen"}) {}

    // The text of `children` is pasted under the `children:` key, so it must be a YAML list whose
    // items start at the left margin. The nodes exist only after the steps, which is why the
    // buttons are hooked up last; a button added later would not be logged.
    void Show(const std::string& children) {
        Content::Define("test/screen", "import: [kit/kit]\nname: ui\nCanvas: {}\nchildren:\n" + children);
        driver.Step(3);
        for (Button* button : Scene::Root().GetAllInChildren<Button>()) {
            button->onClick = [this, button] { clicked += button->Owner().Name() + " "; };
        }
    }

    // Passes when the tap throws a PlaytestError whose message contains `reason`; a tap that goes
    // through, or another kind of exception, fails the test.
    void ExpectRefusal(const std::string& target, const std::string& reason) {
        EXPECT_THAT([&] { driver.Tap(target); }, ThrowsMessage<tools::PlaytestError>(HasSubstr(reason)))
            << target;
    }

    // Names of the pressed buttons in order, each followed by a space, as in "ok ok buy ".
    std::string clicked;
};

// The three taps find their button by caption, by the name of a node that holds it, and by a path
// that skips a level: `ui/buy` leaves out `right`. The panel spans x from -130 to 10 and so covers
// the middle of `buy` at 0, which means that a tap aimed blindly at the middle would hit the
// panel.
TEST_F(SightTest, TapsByNamePathOrCaption) {
    Show(R"(
- {name: left, at: [0, 100], children: [{use: button, name: ok, with: {text: 确定}}]}
- {name: right, children: [{use: button, name: buy, with: {price: 200}}]}
- {use: panel, at: [-60, 0], size: [140, 100]})");
    Play("tap 确定\ntap left\ntap ui/buy");
    EXPECT_EQ(clicked, "ok ok buy ") << "a half-covered button is pressed where it is free";
}

// One button for each ground of refusal. The dimmer of the popup lies over `under`, `hidden` is
// inactive and therefore not found at all, `away` sits 600 below the middle, and `masked` is 100
// above the middle of a mask that reaches only 25.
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
    // Texts and Buttons follow the same rule as taps: what is covered, off the screen or masked is
    // left out, so just the popup's title and its close button remain.
    EXPECT_THAT(driver.Texts(), ElementsAre("设置"));
    EXPECT_THAT(driver.Buttons(), ElementsAre(EndsWith("close")));
    EXPECT_FALSE(driver.Sees("under"));
}

TEST_F(SightTest, TypesIntoAKitField) {
    Show("- {use: textField, with: {placeholder: 名字}}");
    // The first `texts` prints the placeholder and the second the typed words, so the placeholder
    // must be gone once the field has content.
    EXPECT_EQ(Play("texts\ntap textField\ntype 铁拳\nuntil 铁拳\ntexts"), "名字\n铁拳\n");
}

// A list is pressed through its scroll view, which has no picture: what hides the screen below is the
// panel under it, or the backdrop beside it.
TEST_F(SightTest, APanelOrBackdropUnderAListHidesWhatLiesBelow) {
    // Later siblings are drawn over earlier ones, so both labels come first. The panel at y 100
    // covers the first of them and the wall at y -100 the second.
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
    // A text that is hidden whole is no fault, unlike one that is partly covered.
    EXPECT_THAT(driver.Misfits(), IsEmpty());
}

// Six labels give three faults. The third and fourth carry the same words 2 apart, like a text and
// its shadow, and are let through; the last two carry different words 30 and 8 apart and count as
// an overlap. ElementsAre also fixes the order of the reports.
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

// One screen for each kind of fault of a layout, and beside some of them the same done soundly.
struct LayoutCase {
    // List items in the form that SightTest::Show expects.
    std::string children;
    std::string fault; // Empty for a sound screen.
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. It makes a failure show the screen's source instead of raw bytes.
void PrintTo(const LayoutCase& layout, std::ostream* out) {
    *out << layout.children;
}

class LayoutFaultTest : public SightTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutFaultTest, IsReportedOnceOrNotAtAll) {
    Show(GetParam().children);
    const std::vector<std::string> misfits = driver.Misfits();
    if (GetParam().fault.empty()) {
        EXPECT_THAT(misfits, IsEmpty());
    } else {
        // ElementsAre with one matcher asks for exactly one report, so a fault told twice, or a
        // second one beside it, fails too.
        EXPECT_THAT(misfits, ElementsAre(HasSubstr(GetParam().fault)));
    }
}

// A list 300 wide with rows 60 high, and what lies over it.
std::string Rows(int height, const std::string& over = "") {
    // The text goes through fmt, so braces meant for the content are doubled and the two single
    // pairs take `height` and `over`. At a height of 120 two rows show whole and the third lies
    // wholly outside; at 100 the second row, from 60 to 120, is cut.
    return fmt::format(R"(
- use: scrollView
  size: [300, {}]
  override:
    content:
      GridLayout: {{cell: [300, 60], columns: 1, hug: true}}
      children: [{{each: 3, name: row$i, Image: {{color: $white}}}}]
{})",
                       height, over);
}

// Several cases stand in pairs on either side of a limit. A label of size 20 at scale 0.8 is 16
// high and reported, while at 0.9 it is 18 and passes. In the last case the list spans y from -60
// to 60 and the panel from -60 to -44, so it takes the lower 16 of the second row.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LayoutFaultTest,
    testing::Values(
        LayoutCase{R"(- {use: label, with: {text: "6 天 _3:59"}})", "holds a stray '_'"},
        LayoutCase{"- {use: label, with: {text: Echo_x}, Text: {verbatim: true}}", ""},
        LayoutCase{"- {use: label, with: {text: 小字, size: 20}, scale: 0.8}", "16 high, under 18"},
        LayoutCase{"- {use: label, with: {text: 正好, size: 20}, scale: 0.9}", ""},
        LayoutCase{"- {use: bar}\n- {use: label, with: {text: 战斗}, at: [0, 6]}", "lies over the bar"},
        LayoutCase{"- {use: bar, with: {text: 60}}\n- {use: label, with: {text: 敌人}, at: [0, 40]}", ""},
        LayoutCase{"- {use: bar}\n- {use: icon, at: [120, 0]}", "ui/icon lies over the bar"},
        LayoutCase{"- {name: patrol, children: [{use: label, with: {text: 巡逻巡逻}}]}\n- {use: panel, at: "
                   "[70, 0], size: 100}",
                   "is partly covered by ui/panel"},
        LayoutCase{"- {use: roundButton, with: {icon: close, size: 40}}", "touch target of 52 by 52"},
        LayoutCase{"- {use: roundButton, with: {icon: close, size: 44}}", ""}, LayoutCase{Rows(120), ""},
        LayoutCase{Rows(100), "row1 is cut by the edge of its list"},
        LayoutCase{Rows(120, "- {use: panel, at: [0, -52], size: [320, 16]}"), "row1 is cut by ui/panel"}));

// A figure 4 high, 9 ahead of the eye as an enemy stands, with a box that may stand before it and what the
// interface lays over it; or a long thin figure held aslant.
struct StageCase {
    // Sideways place of the figure. At 1.6 the default box, 2 wide, reaches to x 2.6 and past the
    // edge of the view.
    float figureX;
    float propZ;
    // Pasted between the brackets of the canvas's child list, so an empty string gives an empty
    // interface.
    std::string interface;
    std::string fault;
    // Fields of the figure's node, pasted into its braces. It stands last so that most cases can
    // leave it out and get the plain box.
    std::string figure = R"(shapes: [{box: [2, 4, 1], at: [0, 2, 0], paint: "#ff0000"}])";
};

void PrintTo(const StageCase& stage, std::ostream* out) {
    *out << "figure at x " << stage.figureX << ", prop at z " << stage.propZ << ", " << stage.interface;
}

class FigureFaultTest : public GameTest, public testing::WithParamInterface<StageCase> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam works here. The
    // content must be defined before the steps that bring up the stage.
    FigureFaultTest() : GameTest({.scene = "test/stage"}) {
        const StageCase& stage = GetParam();
        Content::Define("test/stage", fmt::format(R"(
import: [kit/kit]
name: stage
children:
  - {{name: eye, at: [0, 3.5, 0], Camera: {{fov: 25.5}}}}
  - {{name: figure, at: [{}, 0, 9], {}}}
  - {{name: prop, at: [0, 0, {}], shapes: [{{box: [1.6, 2.4, 1], at: [0, 1.2, 0], paint: "#00ff00"}}]}}
  - name: ui
    Canvas: {{}}
    children: [{}]
)",
                                                  stage.figureX, stage.figure, stage.propZ, stage.interface));
        driver.Step(3);
    }
};

TEST_P(FigureFaultTest, IsReportedOnceOrNotAtAll) {
    Node* figure = Scene::Root().FindDescendant("figure");
    Node* prop = Scene::Root().FindDescendant("prop");
    // Sight takes the figures with the names to use in its reports, and then the props that may
    // stand in front of them.
    const std::vector<std::string> misfits = tools::Sight({{{figure, "the enemy"}}, {prop}}).Misfits();
    if (GetParam().fault.empty()) {
        EXPECT_THAT(misfits, IsEmpty());
    } else {
        EXPECT_THAT(misfits, ElementsAre(HasSubstr(GetParam().fault)));
    }
}

// A head 0.6 high and 1 wide on top of the box, whose middle the eye sees 106 above its own.
constexpr const char* HEADED = R"(shapes: [{box: [2, 4, 1], at: [0, 2, 0], paint: "#ff0000"}],
    children: [{name: head, at: [0, 4.3, 0], shapes: [{box: [1, 0.6, 1], paint: "#ff0000"}]}])";

// The stick's middle is at height 2, which is 1.5 below the eye. Both bars laid on it fall within
// the box around it, so a check against that box alone would wrongly report the one in the empty
// corner.
constexpr const char* STICK =
    R"(children: [{at: [0, 2, 0], turn: [0, 0, 45], shapes: [{box: [0.5, 3.4, 0.5], paint: "#ff0000"}]}])";

// The prop stands behind the figure unless it is brought before it. The stick crosses the corners of the box
// around it from one to the other, and leaves the other two clear.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FigureFaultTest,
    testing::Values(StageCase{0, 12, "", ""},
                    StageCase{1.6f, 12, "", "the enemy (stage/figure) leaves the screen"},
                    StageCase{0, 12, "{use: panel, size: [300, 300]}",
                              "is hidden: 43% of it, most behind stage/ui/panel"},
                    StageCase{0, 12, "{use: panel, size: [300, 40]}", ""},
                    StageCase{0, 12, "{use: label, with: {text: 战斗！}}", ""},
                    StageCase{0, 5, "", "is hidden: 43% of it, most behind stage/prop"},
                    StageCase{0, 12, "{use: bar, at: [0, -100]}", "crosses the bar stage/ui/bar"},
                    StageCase{0, 12, "{use: bar, at: [0, 300]}", ""},
                    StageCase{0, 12, "{use: bar, size: [80, 30], at: [0, -200]}",
                              "crosses the bar stage/ui/bar", STICK},
                    StageCase{0, 12, "{use: bar, size: [80, 30], at: [-140, -330]}", "", STICK},
                    StageCase{0, 12, "{use: panel, size: [300, 40], at: [0, 120]}",
                              "the head of the enemy (stage/figure/head) is hidden", HEADED},
                    StageCase{0, 12, "{use: panel, size: [300, 40], at: [0, 190]}", "", HEADED},
                    StageCase{0, 12, "{use: panel, size: [300, 40]}", "", HEADED}));

} // namespace
} // namespace game
