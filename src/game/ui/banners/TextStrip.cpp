/*
 * Hides its node at creation and shows it for each opening, while one tween stretches the width
 * and fades the text along the same curve; when the tween completes, the node is hidden again.
 */
#include "game/ui/banners/TextStrip.h"

#include "engine/ui/Text.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float VOLUME = 0.5f;

} // namespace

void TextStrip::Bind(Fields& fields) {
    fields.Required("text", text);
    fields.Required("curve_showHideText", curve_showHideText);
    fields.Required("sound", sound);
}

void TextStrip::OnCreate() {
    // The full width and alpha are kept because Step overwrites both, and scales from these values
    // each time.
    sizeStd = Owner().SizeDelta();
    textAlphaStd = text->Alpha();
    tween_showHideTxt.onComplete = [this] { Owner().SetActive(false); };
    Owner().SetActive(false);
}

void TextStrip::Open(float seconds) {
    Owner().SetActive(true);
    tween_showHideTxt.SetTime(seconds);
    tween_showHideTxt.Start();
    SoundPlayer::inst()->PlaySoundFX(sound, VOLUME, 0, 1);
}

void TextStrip::Step(float progress) {
    const float open = curve_showHideText.Evaluate(progress);
    Owner().SetSizeDelta({sizeStd.x * open, sizeStd.y});
    // The curve may go above 1 to overshoot the width, but the alpha is held to its usual value.
    text->SetAlpha(textAlphaStd * Clamp01(open));
}

} // namespace game
