/*
 * Animates a coloured strip by its width. Play picks the colour and starts the tween, the tween
 * feeds its progress to Open, and its end switches the strip off again.
 */
#include "game/battle/banners/AreaClearedFX.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float VOLUME = 0.5f;

} // namespace

void AreaClearedFX::Bind(Fields& fields) {
    fields.Required("text", text);
    fields.Required("colors", colors);
    fields.Required("curve_showHideText", curve_showHideText);
    fields.Required("sound_areaCleared", sound_areaCleared);
    fields.Check(!colors.empty(), "the strip needs at least one colour");
}

void AreaClearedFX::OnCreate() {
    // Open scales these stored values and not the current ones, so repeated calls do not add up.
    sizeStd = Owner().SizeDelta();
    textAlphaStd = text->Alpha();
    tween_showHideTxt.onComplete = [this] { Owner().SetActive(false); };
    Owner().SetActive(false);
}

void AreaClearedFX::Play(int colorID) {
    // With three colours, id 4 takes the second.
    Owner().Require<Image>().SetColor(colors[static_cast<size_t>(colorID) % colors.size()]);
    Owner().SetActive(true);
    tween_showHideTxt.Start();
    SoundPlayer::inst()->PlaySoundFX(sound_areaCleared, VOLUME, 0, 1);
}

void AreaClearedFX::Open(float progress) {
    const float open = curve_showHideText.Evaluate(progress);
    Owner().SetSizeDelta({sizeStd.x * open, sizeStd.y});
    // The curve may exceed 1 to stretch the strip past its full width, but the alpha is held
    // within 0 and 1.
    text->SetAlpha(textAlphaStd * Clamp01(open));
}

} // namespace game
