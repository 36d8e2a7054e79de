/*
 * Sends presses, moves and releases through the input queue and checks which element gets them.
 * Buttons and input areas are served side by side: one press can reach a button and an area, and
 * each keeps its own log. SpyButton logs what a button hears, and Listen does so for areas. Each
 * event takes a frame of its own, so the next one meets the state that the last one left.
 */
#include "InterfaceTest.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputArea.h"
#include "engine/ui/PointerHit.h"
#include "engine/ui/Projection.h"

namespace engine {
namespace {

class SpyButton : public Button {
public:
    SpyButton() {
        onClick = [this] { heard += "click "; };
    }
    void OnPointerDown(Vec2 position) override {
        Button::OnPointerDown(position);
        heard += "down ";
        // Comes last, since the callback may destroy or cover the button.
        Call(onDown);
    }
    void OnPointerUp(Vec2 position) override {
        Button::OnPointerUp(position);
        // Noted after the base call, and yet the tests expect "up" before "click": the click is
        // raised later than this handler.
        heard += "up ";
    }
    std::string Take() { return std::exchange(heard, {}); }

    Action onDown;

private:
    std::string heard;
};

class PointerTest : public InterfaceTest {
protected:
    PointerTest() { ComponentRegistry::Add<SpyButton>(); }

    void Listen(const std::string& name) {
        auto& area = Get<InputArea>(name);
        // `[=]` copies the string although `name` is a reference, so the callback may outlive the
        // argument.
        area.onDown = [=, this] { areas += name + ":down "; };
        area.onDrag = [=, this] { areas += name + ":drag "; };
        area.onUp = [=, this] { areas += name + ":up "; };
    }

    std::string areas;
};

TEST_F(PointerTest, CanvasLiesWhereTheGameExpectsIt) {
    const Node& canvas = BuildCanvas("- {name: corner, anchor: topRight}");
    EXPECT_EQ(canvas.Size(), Vec2(540, 1080));
    EXPECT_LT(glm::distance(Named("corner").Position(), Vec3(12.5f, 15, 0)), 1e-4f);
    EXPECT_LT(glm::distance(CanvasWorldToScreen(Named("corner").Position()), Screen::Size()), 0.01f);
}

TEST_F(PointerTest, FindsTheTopmostElement) {
    // `b` comes later and so lies over `a`, and the point is 30 right of the centre. A size of 50
    // reaches only 25, and a reach of 6 extends that to 31. The mask's padding of 25 cuts at 50 -
    // 25 = 25. A turn of 70 about y narrows the half width to about 17, while a turn of 90 lays
    // the narrow button across the point.
    const std::pair<std::string, std::string> cases[] = {
        {"{name: b, size: 100, Button: {}}", "b"},
        {"{name: b, size: 100, Image: {}, Text: {text: x}}", "a"},
        {"{name: b, size: 100, Image: {alpha: 0, blocks: true}}", "b"},
        {"{name: b, size: 100, Image: {blocks: true, enabled: false}}", "a"},
        {"{name: b, size: 100, Button: {enabled: false}}", "a"},
        {"{name: b, size: 100, Button: {}, active: false}", "a"},
        {"{name: b, size: 100, Button: {}, layer: -1}", "a"},
        {"{name: b, size: 100, Button: {}, scale: 0}", "a"},
        {"{name: b, size: 100, Button: {}, scale: [-1, 1, 0]}", "b"},
        {"{name: b, size: 100, Button: {}, turn: [0, 70, 0]}", "a"},
        {"{name: b, size: [10, 100], Button: {}, turn: 90}", "b"},
        {"{name: b, size: 50, Button: {}}", "a"},
        {"{name: b, size: 50, Button: {reach: 6}}", "b"},
        {"{size: 100, Mask: {}, children: [{name: b, size: 100, Button: {}}]}", "b"},
        {"{size: 100, Mask: {padding: [0, 0, 25, 0]}, children: [{name: b, size: 100, Button: {}}]}", "a"},
    };
    for (const auto& [second, expected] : cases) {
        Node& canvas = BuildCanvas("- {name: a, size: 100, Button: {}}\n- " + second);
        EXPECT_EQ(PointerHit::At(OnScreen({30, 0})).element->Name(), expected) << second;
        // Removed at once, or the elements of this case would still be found in the next.
        canvas.DestroyNow();
    }
}

TEST_F(PointerTest, ButtonClicksOnlyWhenReleasedOnItAndAllowedTo) {
    BuildCanvas("- {name: button, size: 100, SpyButton: {}}");
    auto& button = Get<SpyButton>("button");
    // With game time at a standstill, buttons must work all the same, as in a paused game.
    Time::SetScale(0);

    // One unit inside the edge at 50. A button that sinks by 5 percent would end at 47.5 and lose
    // the finger, if the hit followed the sunken scale.
    Press({49, 0});
    Pass(0.5f);
    Release();
    EXPECT_EQ(button.Take(), "down up click ") << "sinking must not move the edge from under the finger";

    Press({0, 0});
    MoveTo({200, 0});
    Release();
    EXPECT_EQ(button.Take(), "down up ");

    // A button that is not interactable still hears the press and the release; only the click is
    // withheld.
    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(button.Take(), "down up ");

    Press({0, 0});
    button.SetInteractable(true);
    Release();
    EXPECT_EQ(button.Take(), "down up ") << "a press from before it came on is not its click";

    Press({0, 0});
    // Disabling goes further: not even the release of the held press arrives.
    button.SetEnabled(false);
    Release();
    Tap({0, 0});
    EXPECT_EQ(button.Take(), "down ");
}

TEST_F(PointerTest, ButtonSpringsBackToTheScaleThatTheGameLastGaveIt) {
    BuildCanvas("- {name: button, size: 100, scale: 2, Button: {}}");
    Node& node = Named("button");
    Press({0, 0});
    Pass(0.3f);
    EXPECT_LT(node.LocalScale().x, 1.9f);
    // Set in the middle of the press, so it becomes the scale to return to, in place of the 2 from
    // the content.
    node.SetLocalScale(3);
    Frames();
    Release();
    Pass(1);
    EXPECT_EQ(node.LocalScale(), Vec3(3));

    Press({0, 0});
    // No frame follows, so hiding the button must restore the scale at once and not by animation.
    node.SetActive(false);
    EXPECT_EQ(node.LocalScale(), Vec3(3));
}

TEST_F(PointerTest, ButtonMayDestroyItselfWhenPressed) {
    BuildCanvas("- {name: button, size: 100, SpyButton: {}}");
    Get<SpyButton>("button").onDown = [] { Named("button").Destroy(); };
    Tap({0, 0});
    EXPECT_EQ(PointerHit::At(OnScreen({0, 0})).element, nullptr);
}

TEST_F(PointerTest, NearestAreaCapturesThePressWhateverTheButtonsDo) {
    BuildCanvas(R"(
- {name: button, size: 100, SpyButton: {}}
- {name: near, InputArea: {size: 100, enabled: false}}
- {name: far, anchor: fill, at: [0, 0, 100], InputArea: {}})");
    Listen("near");
    Listen("far");
    // Enables the nearer area while the press is being handed out. That press stays with `far` to
    // its end; only the next goes to `near`.
    Get<SpyButton>("button").onDown = [] { Get<InputArea>("near").SetEnabled(true); };

    Press({0, 0});
    // The finger does not move in this frame, and the area still gets a drag.
    Frames();
    Release();
    EXPECT_EQ(std::exchange(areas, {}), "far:down far:drag far:up ");
    EXPECT_EQ(Get<SpyButton>("button").Take(), "down up click ");

    Press({0, 0});
    // Far outside the area of 100, which keeps the press it has captured.
    MoveTo({200, 0});
    Release();
    EXPECT_EQ(areas, "near:down near:drag near:up ");
}

TEST_F(PointerTest, ModalCanvasSwallowsEverythingButLetsAHeldButtonGo) {
    Node& modal = Build("{active: false, Canvas: {order: 1, modal: true}}");
    BuildCanvas("- {name: game, anchor: fill, SpyButton: {}, InputArea: {}}");
    Listen("game");
    auto& button = Get<SpyButton>("game");
    button.onDown = [&] { modal.SetActive(true); };

    Tap({0, 0});
    Tap({0, 0});
    // The modal canvas opens during the first press: the button is let go without a click, and the
    // second tap reaches neither button nor area.
    EXPECT_EQ(button.Take(), "down up ");
    EXPECT_EQ(areas, "game:down game:up ");

    modal.SetActive(false);
    Press({0, 0});
    EXPECT_EQ(button.Take(), "down ");
}

} // namespace
} // namespace engine
