#pragma once

#include "engine/data/JsonFields.h"
#include "game/Prelude.h"

namespace game::Zq {

// Where the SDK is to draw a native ad: whole pixels from the top left of the screen.
struct NativeRect {
    // What a rectangle of the interface covers; nothing when it is gone or on no canvas.
    static std::optional<NativeRect> Of(const Node* rect);
    // From a size and a place, also from the top left, in a window of other units.
    static std::optional<NativeRect> Scaled(Vec2 size, Vec2 place, Vec2 winSize);

    // The pixels of Of(rect) as a JSON object; empty when it has none.
    static std::string GetRectJson(const Node* rect);

    void Bind(JsonFields& fields);

    int w = 0;
    int h = 0;
    int x = 0;
    int y = 0;
};

} // namespace game::Zq
