#include "playtest/Targets.h"

#include "engine/scene/Scene.h"
#include "playtest/PlaytestError.h"
#include "playtest/Words.h"

namespace tools {
namespace {

using namespace engine;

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
    // TODO(ui): find nodes and visible texts, and check them against the hit tests
    throw PlaytestError(fmt::format("there is no target '{}'", target));
}

bool IsTargetVisible(std::string_view target) {
    // TODO(ui): find visible texts too, and count only what is on the screen
    const Node* node = Scene::Find(target);
    return node && node->IsActive();
}

} // namespace tools
