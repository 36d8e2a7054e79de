/*
 * Blinks an underscore by rewriting the text itself on each beat.
 */
#include "game/inventory/items/BlinkingCursor.h"

#include "engine/ui/Text.h"

namespace game {

BlinkingCursor::BlinkingCursor(float period) : beat(period, [](float) {}) {
    beat.looping = Tween::Looping::REPEAT;
    // The text's last character is the only record of the cursor's state, so the blink goes on
    // correctly when the text is replaced between beats. The text's own last character must not be
    // an underscore.
    beat.onRepeat = [this] { SetShown(!text->GetText().ends_with('_')); };
}

void BlinkingCursor::MoveTo(Text& newText) {
    Stop();
    text = &newText;
    text->SetVerbatim(true);
    beat.Start();
}

void BlinkingCursor::Stop() {
    beat.Break();
    if (text) {
        SetShown(false);
        text->SetVerbatim(false);
    }
}

void BlinkingCursor::SetShown(bool isShown) {
    std::string line = text->GetText();
    if (line.ends_with('_')) {
        line.pop_back();
    }
    text->SetText(isShown ? line + '_' : line);
}

} // namespace game
