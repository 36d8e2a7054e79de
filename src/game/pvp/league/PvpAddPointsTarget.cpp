/*
 * Runs the points counter as a chain of tweens: StartFx resets the node and slides it in, the end
 * of the slide starts the count, and the end of the count starts the finish and a delayed slide
 * out. One tween serves both slide directions, so its completion handler reads the direction to
 * tell which slide has ended. Init has to run before the first StartFx, because it wires these
 * handlers.
 */
#include "game/pvp/league/PvpAddPointsTarget.h"

#include "engine/ui/Text.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/inventory/effects/Plus1effect.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/pvp/PvpText.h"

namespace game {
namespace {

constexpr float SLIDE_IN_DELAY = 1.5f;
constexpr float IDLE_SLIDE_OUT_DELAY = 1.9f;
constexpr float SLIDE_OUT_DELAY = 1.8f;
constexpr float PULSE = 0.4f;
constexpr float FINISH_SWELL = 0.08f;

} // namespace

void PvpAddPointsTarget::Bind(Fields& fields) {
    fields.Optional("posY_win", posY_win);
    fields.Optional("posY_fail", posY_fail);
    fields.Optional("posX_hidden", posX_hidden);
    fields.Optional("posX_delta", posX_delta);
    fields.Optional("rayStartX", rayStartX);
    fields.Optional("rayDeltaX", rayDeltaX);
    fields.Optional("time_addPoints_win", time_addPoints_win);
    fields.Optional("time_addPoints_fail", time_addPoints_fail);
    fields.Optional("time_limitedAction_win", time_limitedAction_win);
    fields.Optional("time_limitedAction_fail", time_limitedAction_fail);
    fields.Required("color_txt_win", color_txt_win);
    fields.Required("text_quantity", text_quantity);
    fields.Required("rt_txtParent", rt_txtParent);
    fields.Required("rt_image", rt_image);
    fields.Required("rt_ray", rt_ray);
    fields.Required("curve_scale", curve_scale);
}

void PvpAddPointsTarget::Init() {
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::BACKWARD) {
            Owner().SetActive(false);
        } else if (points_toAdd > 0) {
            // One interval before time zero, so that the last tick of an earlier run does not hold
            // back the first tick of this one.
            lastTimePointsUpdated = -stepInterval;
            tween_count.Start();
        } else {
            // With nothing to add, the count and the finish are skipped and the counter leaves
            // still showing "+0".
            SlideOut(IDLE_SLIDE_OUT_DELAY);
        }
    };
    tween_count.onComplete = [this] {
        // Count skips calls that fall inside the interval, so its last text may stop short of the
        // total; this writes the full sum.
        SetPointsText(points_toAdd);
        SlideOut(SLIDE_OUT_DELAY);
        tween_finish.Start();
    };
    Owner().SetActive(false);
}

void PvpAddPointsTarget::StartFx(int pointsToAdd, bool win) {
    Owner().SetActive(true);
    posY = win ? posY_win : posY_fail;
    tween_count.SetTime(win ? time_addPoints_win : time_addPoints_fail);
    stepInterval = win ? time_limitedAction_win : time_limitedAction_fail;
    text_quantity->SetColor(win ? color_txt_win : Color::WHITE);
    // Needs the posY chosen above, since Slide writes both coordinates.
    Slide(0);
    rt_txtParent->SetLocalScale(1);
    text_quantity->Owner().SetLocalScale(1);
    rt_image->SetLocalScale(1);
    rt_ray->SetAnchoredPosition({rayStartX, rt_ray->AnchoredPosition().y});
    points_toAdd = pointsToAdd;
    text_quantity->SetText("+0");
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.easing = Easing::OutQuad;
    tween_showHide.Start(SLIDE_IN_DELAY);
}

void PvpAddPointsTarget::SlideOut(float delay) {
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.easing = Easing::InQuad;
    tween_showHide.Start(delay);
}

// At 0 the node is at posX_hidden and at 1 it is posX_delta further: with the default fields, from
// -150 to 30.
void PvpAddPointsTarget::Slide(float shown) {
    Owner().SetAnchoredPosition({posX_hidden + posX_delta * shown, posY});
}

void PvpAddPointsTarget::Count(float progress) {
    // Real time, so that a slow frame does not swallow the ticks.
    if (!Tween::AllowLimitedAction(lastTimePointsUpdated, stepInterval)) {
        return;
    }
    // The text follows the share of time passed: 30 points at progress 0.5 show "+15".
    SetPointsText(RoundToInt(static_cast<float>(points_toAdd) * progress));
    tween_pulse.Start();
    SoundPlayer::inst()->PlayPaSound(1.6f);
    VibrationUnit::Vibrate(12);
    Plus1effect::inst->Fire_Custom(
        Owner(), "+1",
        {.color = {0, 1, 0, 1}, .withSound = false, .time = 0.4f, .scale = 20, .offset = {150, -20}});
}

void PvpAddPointsTarget::SetPointsText(int points) {
    text_quantity->SetText("+" + GroupedNumber(points));
}

// The text itself, for the finish scales its parent and may start while the last pulse runs.
void PvpAddPointsTarget::Pulse(float progress) {
    // Only the height swells: a bounce value of 0.5 gives a y scale of 1 + 0.4 * 0.5 = 1.2.
    const float swell = 1 + PULSE * EquipSlotsController::Bounce(progress);
    rt_image->SetLocalScale({1, swell, 1});
    text_quantity->Owner().SetLocalScale({1, swell, 1});
}

void PvpAddPointsTarget::Finish(float progress) {
    // With the default fields the ray travels from -170 to 210, slow at both ends.
    rt_ray->SetAnchoredPosition(
        {rayStartX + rayDeltaX * Easing::InOutQuad(progress), rt_ray->AnchoredPosition().y});
    rt_txtParent->SetLocalScale(1 + FINISH_SWELL * curve_scale.Evaluate(progress));
}

} // namespace game
