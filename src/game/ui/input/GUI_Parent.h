#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/Prelude.h"

namespace game {

// The measures of the interface's canvas, which are fixed for a whole run.
class GUI_Parent {
public:
    static Vec2 canvasSize() { return Canvas::Size(); }
    static float screenRatio_W_by_H() { return canvasSize().x / canvasSize().y; }

    // Canvas units to a pixel of the screen.
    static float canvasToScreenRezRatio() { return canvasSize().x / Screen::Width(); }
};

} // namespace game
