/*
 * Resolves a target by trying it as a point first and then looking it up in a Sight built anew for
 * each call, because a Sight goes stale with the next frame. IsTargetVisible skips the first step,
 * so it takes even "5,7" as a name or text.
 */
#include "playtest/Targets.h"

#include <fmt/format.h>

#include "playtest/PlaytestError.h"
#include "playtest/Sight.h"
#include "playtest/Words.h"

namespace tools {
namespace {

using namespace engine;

// Blanks are not trimmed: "10,20" parses, while "10, 20" yields nothing and is then looked up as a
// name.
std::optional<Vec2> ParsePoint(std::string_view target) {
    const size_t comma = target.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto x = TryParse<float>(target.substr(0, comma));
    const auto y = TryParse<float>(target.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

} // namespace

Vec2 LocateTarget(std::string_view target) {
    if (const std::optional<Vec2> point = ParsePoint(target)) {
        return *point;
    }
    // Of several that match, the first that a press can reach is meant.
    const Sight sight;
    std::optional<PlaytestError> firstObstacle;
    for (const Node* node : sight.Find(target)) {
        try {
            return sight.Reach(*node);
        } catch (const PlaytestError& obstacle) {
            // Keeps the first reason; later matches don't replace it.
            firstObstacle = firstObstacle.value_or(obstacle);
        }
    }
    throw firstObstacle.value_or(PlaytestError(fmt::format("no target '{}' is shown", target)));
}

bool IsTargetVisible(std::string_view target) {
    const Sight sight;
    return std::ranges::any_of(sight.Find(target), [&](const Node* node) { return sight.Sees(*node); });
}

} // namespace tools
