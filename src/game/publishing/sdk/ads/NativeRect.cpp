/*
 * Converts an interface rectangle into the screen pixels the SDK draws in. Of measures the node
 * against its canvas in the node's own units, Scaled stretches that to the screen, and GetRectJson
 * writes the outcome as text for ShowMsgAD.
 */
#include "game/publishing/sdk/ads/NativeRect.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Projection.h"
#include "game/publishing/sdk/Log.h"

namespace game::Zq {
namespace {

// The world's units are coarse enough for a measure of exactly 270 to come back as 269.9998.
constexpr float ROUNDING_SLACK = 0.01f;

} // namespace

std::optional<NativeRect> NativeRect::Of(const Node* rect) {
    const Canvas* canvas = rect ? rect->GetInParents<Canvas>() : nullptr;
    if (!canvas) {
        return std::nullopt;
    }
    const Rect own = rect->LocalRect();
    const Rect window = BoundsIn(*rect, canvas->Owner(), canvas->Owner().LocalRect());
    const Vec2 size = own.max - own.min;
    const Vec2 winSize = window.max - window.min;
    // The interface's y grows upwards and the SDK's downwards, so the place is measured between
    // the top edges. A node from (10, 20) to (110, 70) in a window from (0, 0) to (400, 200) has
    // its place at (10, 130).
    const Vec2 place(own.min.x - window.min.x, window.max.y - own.max.y);
    Extend::Log::Debug(
        fmt::format("ConvertNativeParam: width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", size.x,
                    size.y, place.x, place.y, winSize.x, winSize.y));
    return Scaled(size, place, winSize);
}

std::optional<NativeRect> NativeRect::Scaled(Vec2 size, Vec2 place, Vec2 winSize) {
    Extend::Log::Debug(fmt::format("winSizeW:{} winSizeH:{}", winSize.x, winSize.y));
    // An empty window would make the division below meaningless.
    if (winSize.x <= 0 || winSize.y <= 0) {
        return std::nullopt;
    }
    const Vec2 scale = Screen::Size() / winSize;
    // The cast cuts off the fraction, so without the slack 269.9998 would become 269 instead of
    // 270.
    const auto whole = [](float pixels) { return static_cast<int>(pixels + ROUNDING_SLACK); };
    return NativeRect{whole(scale.x * size.x), whole(scale.y * size.y), whole(scale.x * place.x),
                      whole(scale.y * place.y)};
}

std::string NativeRect::GetRectJson(const Node* rect) {
    Extend::Log::Debug("ADManger getRectJson : 整理rect数据为json");
    const std::optional<NativeRect> pixels = Of(rect);
    std::string json = pixels ? JsonFields::ToString(*pixels) : "";
    Extend::Log::Debug(fmt::format("ADManger getRectJson : {}", json));
    return json;
}

// These names become the keys of the rectangles in the message ad's JSON.
void NativeRect::Bind(JsonFields& fields) {
    fields.Field("w", w);
    fields.Field("h", h);
    fields.Field("x", x);
    fields.Field("y", y);
}

} // namespace game::Zq
