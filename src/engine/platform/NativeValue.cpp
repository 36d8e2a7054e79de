/*
 * Renders a native value as readable text by visiting its variant, with one overload per kind of
 * content.
 */
#include "engine/platform/NativeValue.h"

#include <fmt/format.h>

namespace engine {
namespace {

struct Describe {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return fmt::format("\"{}\"", text); }
    std::string operator()(const NativeObject& object) const { return fmt::format("<{}>", object.id); }
    // Takes whatever the exact overloads don't; they win over this template.
    std::string operator()(const auto& number) const { return fmt::to_string(number); }

    std::string operator()(const NativeMap& map) const {
        std::vector<std::string> entries;
        for (const auto& [key, text] : map) {
            entries.push_back(fmt::format("{}: {}", key, text));
        }
        // Doubled braces print as one, giving "{a: 1, b: 2}".
        return fmt::format("{{{}}}", fmt::join(entries, ", "));
    }
};

} // namespace

std::string NativeValue::ToString() const {
    return std::visit(Describe(), value);
}

} // namespace engine
