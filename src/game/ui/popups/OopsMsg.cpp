/*
 * Shows one warning line at a time through a single tween: ShowUp sets the text, start height and
 * duration, the tween drives Rise, and its end switches the object off.
 */
#include "game/ui/popups/OopsMsg.h"

#include "engine/ui/Text.h"

namespace game {

void OopsMsg::Bind(Fields& fields) {
    fields.Required("txt", txt);
    fields.Optional("deltaY", deltaY);
    fields.Optional("time", time);
    fields.Required("curve_pos", curve_pos);
    fields.Required("curve_alpha", curve_alpha);
}

void OopsMsg::OnCreate() {
    inst = this;
    parts = FadeGroup(Owner());
    tween.onComplete = [this] { Owner().SetActive(false); };
    Owner().SetActive(false);
}

void OopsMsg::ShowUp(const std::string& msg, float effectTime, float startY) {
    txt->SetText(msg);
    startPosY = startY;
    Owner().SetActive(true);
    // Zero or less, such as DEFAULT_TIME, takes the bound time, 0.95 unless a field overrides it.
    tween.SetTime(effectTime > 0 ? effectTime : time);
    tween.Start();
}

void OopsMsg::Rise(float progress) {
    Owner().SetAnchoredPosition({0, startPosY + deltaY * curve_pos.Evaluate(progress)});
    parts.SetOpacity(curve_alpha.Evaluate(progress));
}

} // namespace game
