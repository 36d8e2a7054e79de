#pragma once

#include "game/core/tween/TweenValue.h"

namespace engine {
class Text;
}

namespace game {

// An underscore that comes and goes at the end of a text, like a terminal's cursor.
class BlinkingCursor {
public:
    explicit BlinkingCursor(float period);

    // Leaves the text that it was on, without the underscore.
    void MoveTo(Text& newText);
    void Stop();

private:
    void SetShown(bool isShown);

    Ref<Text> text;
    TweenValue beat;
};

} // namespace game
