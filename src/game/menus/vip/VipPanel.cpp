/*
 * Opens and closes one page at a time with a single tween, played forward to show and backward to
 * hide. `flow` is set before the tween starts, and Step and Settle read it to tell which way they
 * are going. Show leads through Appear, once the delay is over, to Settle, which starts the page's
 * pictures or carries out a close that was asked for meanwhile.
 */
#include "game/menus/vip/VipPanel.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/menus/vip/PopIn.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/input/GUI_Parent.h"

namespace game {
namespace {

using FlowState = FlowChecker::FlowState;

constexpr float HIDE_TIME = 0.2f;
constexpr float POS_Y_WITH_BANNER = 47;
constexpr float NARROW_RATIO = 0.45f;
constexpr float WIDE_RATIO = 0.5625f;
constexpr float NARROW_SCALE = 0.43f;
constexpr float WIDE_SCALE = 0.53f;

// Wider screens get a larger window. A width to height ratio of 0.50625 lies halfway between the
// two limits and gives 0.48.
float FullScale() {
    const float width =
        Tween::GetValuePercent(NARROW_RATIO, WIDE_RATIO, GUI_Parent::screenRatio_W_by_H(), true);
    return Lerp(NARROW_SCALE, WIDE_SCALE, width);
}

} // namespace

void VipPanel::Bind(Fields& fields) {
    fields.Required("dimmer", dimmer);
    fields.Required("rt_innerWrapper", rt_innerWrapper);
    fields.Required("curve_showUp", curve_showUp);
    fields.Required("curve_hideDown", curve_hideDown);
}

void VipPanel::Init() {
    dimming = FadeGroup(*dimmer);
    // At the size it is shown at from the start, so that its pictures are made ahead at that size: the
    // pages as written are twice as large.
    rt_innerWrapper->SetLocalScale(FullScale());
    tween_showHide.onComplete = [this] { Settle(); };
    for (MyButton* button : Owner().GetAllInChildren<MyButton>(Search::INCLUDE_INACTIVE)) {
        button->onClick = [this] {
            if (TryToHideDown()) {
                SoundPlayer::inst()->PlayButtonClick();
            }
        };
    }
    Deact();
}

void VipPanel::Show(Node& newPage, Timing timing, Action onAppear) {
    // Switches off the old page while `page` still points to it. Otherwise it would stay active
    // under the new one.
    Deact();
    page = &newPage;
    flow.currState = FlowState::FLOW_TO_ON;
    SwitchPos_main();
    tween_showHide.onStartDelayComplete = [this, onAppear = std::move(onAppear)] {
        Appear();
        Call(onAppear);
    };
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(timing.time);
    tween_showHide.Start(timing.delay);
}

bool VipPanel::TryToHideDown() {
    if (flow.IsOn()) {
        flow.currState = FlowState::FLOW_TO_OFF;
        tween_showHide.Play(Tween::Direction::BACKWARD, HIDE_TIME, {});
        Call(onHideStart);
        return true;
    }
    // During the start delay nothing is in sight, so the showing is simply cancelled and the
    // answer is false. Once the panel is visible but still opening, the wish is kept for Settle
    // and the answer is true.
    if (flow.IsShowing() && !Owner().IsActiveSelf()) {
        Deact();
    }
    hideDownAwaiting = flow.IsShowing();
    return hideDownAwaiting;
}

void VipPanel::Deact() {
    flow.currState = FlowState::OFF;
    hideDownAwaiting = false;
    tween_showHide.Break();
    if (page) {
        page->SetActive(false);
    }
    Owner().SetActive(false);
}

void VipPanel::SwitchPos_main() {
    rt_innerWrapper->SetAnchoredPosition({0, AdsController::ReservesBanner() ? POS_Y_WITH_BANNER : 0});
}

void VipPanel::Appear() {
    // Set before the node goes active, so that the panel does not appear at the size and opacity
    // it last had.
    Step(0);
    Owner().SetActive(true);
    page->SetActive(true);
    // The page is switched on first, because this search, unlike the one in Init, does not ask for
    // inactive children.
    for (PopIn* picture : page->GetAllInChildren<PopIn>()) {
        picture->Prepare();
    }
}

void VipPanel::Step(float shown) {
    dimming.SetOpacity(shown);
    const Curve& curve = flow.IsHiding() ? curve_hideDown : curve_showUp;
    rt_innerWrapper->SetLocalScale(FullScale() * curve.Evaluate(shown));
}

void VipPanel::Settle() {
    if (flow.IsHiding()) {
        Deact();
        return;
    }
    flow.currState = FlowState::ON;
    // The state must already be ON here, or TryToHideDown would only note the wish again. The
    // pictures of a page that closes at once are not played.
    if (hideDownAwaiting) {
        TryToHideDown();
        return;
    }
    for (PopIn* picture : page->GetAllInChildren<PopIn>()) {
        picture->Play();
    }
}

} // namespace game
