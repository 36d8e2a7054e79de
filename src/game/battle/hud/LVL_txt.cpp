/*
 * The panel's tween drives Place, which moves and scales the whole node, while a second tween
 * drives Bob, which moves only the text inside it. A call that comes while the panel is still
 * going the other way is parked in queued and runs once the panel has settled.
 */
#include "game/battle/hud/LVL_txt.h"

#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {
namespace {

constexpr float SLIDE_TIME = 0.43f;
constexpr float SHOWN_Y = 110;
constexpr float BOB_STARTS_AT = 0.48f;

} // namespace

void LVL_txt::Bind(Fields& fields) {
    fields.Required("txt", txt);
    fields.Required("curve_txtIdle", curve_txtIdle);
}

void LVL_txt::OnCreate() {
    inst = this;
    posHidden = Owner().AnchoredPosition();
    fullScale = Owner().LocalScale();
    tween_showEnd.unscaledDeltaTime = true;
    panel.tween.unscaledDeltaTime = true;
    const auto startBobbing = [this] {
        // The check lets the bob start only while the caption is coming in.
        if (panel.IsShowing()) {
            tween_showEnd.Start();
        }
    };
    panel.tween.tweenEvent.emplace(startBobbing, BOB_STARTS_AT);
    // The slot is emptied before the call, so a request made inside it can queue anew.
    panel.onShown = panel.onHidden = [this] { Call(std::exchange(queued, nullptr)); };
    panel.Deact();
}

void LVL_txt::ShowUp() {
    if (panel.IsHiding()) {
        queued = [this] { ShowUp(); };
    } else if (!panel.IsShowing()) {
        const int level = PlayerPrefsController::level;
        txt->SetText(fmt::format("LvL: {}", level));
        txt->Owner().SetAnchoredPosition(Vec2(0));
        Place(0);
        panel.Show(SLIDE_TIME, Easing::OutBack);
    }
}

void LVL_txt::HideDown() {
    if (panel.IsShowing()) {
        queued = [this] { HideDown(); };
    } else if (panel.IsOn()) {
        panel.Hide(SLIDE_TIME, Easing::OutCubic);
    }
}

void LVL_txt::Place(float shown) {
    // The node is laid out at its hidden place, so shown at 0 gives that height and shown at 1
    // gives 110.
    Owner().SetAnchoredPosition({posHidden.x, Lerp(posHidden.y, SHOWN_Y, shown)});
    Owner().SetLocalScale(fullScale * shown);
}

void LVL_txt::Bob(float progress) {
    txt->Owner().SetAnchoredPosition({0, curve_txtIdle.Evaluate(progress)});
}

} // namespace game
