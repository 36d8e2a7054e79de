/*
 * Checks that the JSON parser accepts 100 levels of nesting and refuses more, while the number of
 * items in a list does not count.
 */
#include <gmock/gmock.h>

#include "engine/data/Json.h"

namespace engine {
namespace {

// Nested(2) is "[[]]".
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string Wide(int items) {
    std::string text = "[0";
    for (int item = 1; item < items; ++item) {
        text += ",0";
    }
    return text + "]";
}

TEST(Json, NestingPastTheLimitIsNoJson) {
    // Maps and lists count alike: a map around 99 lists makes 100 levels and parses, around 100 it
    // does not.
    const std::pair<std::string, bool> cases[] = {
        {Nested(100), true},
        {Nested(101), false},
        {Nested(100000), false},
        {R"({"a":)" + Nested(99) + "}", true},
        {R"({"a":)" + Nested(100) + "}", false},
        // Breadth is no depth.
        {Wide(50000), true},
    };
    for (const auto& [text, parses] : cases) {
        // Shortened, since the longest text has 200,000 characters.
        EXPECT_EQ(Json::Parse(text).has_value(), parses) << text.substr(0, 40) << " of " << text.size();
    }
}

} // namespace
} // namespace engine
