/*
 * Runs a popup through a backdrop fade, a staggered entry of its elements, a timed wait and a fade
 * out. Show fills the chosen layout and starts the fade; EndFade then releases the elements, and
 * the last of them calls StartWaiting, which marks the popup as on and starts the clock. HideDown
 * ends the cycle, whether the clock, the button or a tap asks for it. The flow state ties these
 * steps together, since the same fade tween runs in both directions. Init must come before the
 * first show, because it connects the callbacks.
 */
#include "game/ui/popups/Income.h"

#include "engine/ui/GridLayout.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

using enum FlowChecker::FlowState;

constexpr float HURRIED_WAIT = 0.2f;
constexpr float WAVES_ANGLE = 8;

} // namespace

void Income::Variant::Bind(Fields& fields) {
    fields.Required("node", node);
    fields.Required("grid", grid);
}

void Income::Bind(Fields& fields) {
    fields.Required("var1", var1);
    fields.Required("var2", var2);
    fields.Required("rt_waves_var1", rt_waves_var1);
    fields.Required("closeButton", closeButton);
    fields.Required("junkyard", junkyard);
}

void Income::Init() {
    inst = this;
    // Taken before Fill adds any elements, so the backdrop's fade leaves them to their own tweens.
    backdrop = FadeGroup(Owner());
    tween_showHide.onStartDelayComplete = [this] { Owner().SetActive(true); };
    tween_showHide.onComplete = [this] { EndFade(); };
    tween_waitAndHide.onComplete = [this] { HideDown(false); };
    closeButton->onClick = [this] {
        if (HideDown(false)) {
            SoundPlayer::inst()->PlayButtonClick();
        }
    };
    Owner().SetActive(false);
}

void Income::PrepareAndShow_var1(const Elements& elements, float posY, float spacing, float waitAndHideTime,
                                 float height, float startDelay) {
    Show(var1, elements, {posY, spacing, waitAndHideTime, height, startDelay});
}

void Income::PrepareAndShow_var2(const Elements& elements, float posY, float spacing, float waitAndHideTime,
                                 float height, float startDelay) {
    Show(var2, elements, {posY, spacing, waitAndHideTime, height, startDelay});
}

void Income::Show(const Variant& variant, const Elements& elements, const Request& request) {
    if (elements.empty()) {
        return;
    }
    // The popup counts as showing from here, start delay included, so a HideDown during the delay
    // only shortens the wait.
    flowChecker.currState = FLOW_TO_ON;
    hideOnMasterTap = true;
    tween_waitAndHide.Break();
    tween_waitAndHide.SetTime(request.waitAndHideTime);

    Owner().SetActive(false);
    Owner().SetAnchoredPosition({0, request.posY});
    Owner().SetSizeDelta({Owner().SizeDelta().x, request.height});
    // Compared by address, so `variant` has to be one of the two members and not a copy.
    const bool isFirst = &variant == &var1;
    var1.node->SetActive(isFirst);
    var2.node->SetActive(!isFirst);
    ToggleCloseBtn(isFirst);
    variant.grid->SetSpacing(Vec2(request.spacing));
    Fill(*variant.grid, elements);

    Fade(0);
    tween_showHide.direction = Tween::Direction::FORWARD;
    // The node is switched on by the event that ends the delay, and a negative delay is raised to
    // 0.
    tween_showHide.Start(std::max(request.startDelay, 0.0f));
}

void Income::Fill(GridLayout& grid, const Elements& elements) {
    // The old elements are parked before the new ones are placed, so an element in both lists ends
    // up in the grid, not in the junkyard.
    for (const auto& old : incomeElements) {
        if (old) {
            old->Park(*junkyard);
        }
    }
    incomeElements = elements;
    const int count = static_cast<int>(elements.size());
    for (int i = 0; i < count; ++i) {
        Node& node = elements[i]->Owner();
        node.SetParent(&grid.Owner(), false);
        node.SetLayerWithChildren(Owner().Layer());
        node.SetLocalPosition(Vec3(0));
        node.SetActive(true);
        // Only the last element reports back: of three, the one with index 2 starts the wait.
        elements[i]->Prepare(i, i == count - 1 ? [this] { StartWaiting(); } : Action());
    }
}

void Income::ToggleCloseBtn(bool toggleOn) {
    closeButton->Owner().SetActive(toggleOn);
}

bool Income::HideDown(bool masterTap) {
    // Refuses when the popup is off or already going, which also keeps the close button's click
    // silent.
    if (!flowChecker.IsOnOrShowing() || (masterTap && !hideOnMasterTap)) {
        return false;
    }
    if (flowChecker.IsShowing()) {
        // Nothing hides yet. The shorter wait takes effect when the last element is in and
        // StartWaiting starts the clock.
        tween_waitAndHide.SetTime(HURRIED_WAIT);
        return true;
    }
    flowChecker.currState = FLOW_TO_OFF;
    tween_waitAndHide.Break();
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.Start();
    for (const auto& element : incomeElements) {
        element->HideDown();
    }
    return true;
}

void Income::Fade(float shown) {
    backdrop.SetOpacity(shown);
    // The rays turn from -8 degrees when hidden, through 0 half way, to 8 when shown.
    rt_waves_var1->SetLocalAngles({0, 0, Lerp(-WAVES_ANGLE, WAVES_ANGLE, Easing::InOutQuad(shown))});
}

void Income::EndFade() {
    // The state stays at showing here, because the elements have yet to pop in.
    if (flowChecker.IsShowing()) {
        // A copy, since an element's start callback may show something else.
        for (const auto& element : Elements(incomeElements)) {
            element->ShowUp();
        }
    } else {
        flowChecker.currState = OFF;
        Owner().SetActive(false);
    }
}

void Income::StartWaiting() {
    flowChecker.currState = ON;
    tween_waitAndHide.Start();
}

} // namespace game
