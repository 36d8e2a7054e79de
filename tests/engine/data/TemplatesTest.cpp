/*
 * Checks how templates, constants, formulas and repeats in content files are expanded, and which
 * message a mistake gives. Expand defines a kit of templates and a file that imports it, loads the
 * file and returns either the result as one line of text or the error's message, so both tests are
 * plain tables of text.
 */
#include "engine/base/FatalError.h"
#include "engine/data/Content.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Writes data as flow-style text, going down through lists and maps. What is neither of these nor
// text shows as "~".
std::string Show(const Data& data) {
    std::vector<std::string> parts;
    if (data.IsList()) {
        std::ranges::transform(data.Items(), std::back_inserter(parts), Show);
        return fmt::format("[{}]", fmt::join(parts, ", "));
    }
    if (data.IsMap()) {
        for (const auto& [key, value] : data.Entries()) {
            parts.push_back(key + ": " + Show(value));
        }
        return fmt::format("{{{}}}", fmt::join(parts, ", "));
    }
    return data.IsText() ? data.Text() : "~";
}

class TemplatesTest : public EngineTest {
protected:
    static std::string Expand(const std::string& value) {
        Content::Define("test/kit", R"(
constants: {gap: 4, wide: =$gap * 2}
templates:
  arm:
    params: {side: 1, reach: =$side * $gap, glow: ~}
    at: [$reach, -$side]
    glow: $glow
  pair: [a, b]
  body: {Look: {a: 1, b: 2}, children: [{name: hip, children: [{name: foot, size: 1}]}]}
  loop: {use: loop}
)");
        Content::Define("test/file", "import: [test/kit]\nvalue: " + value);
        try {
            return Show(*Content::Load("test/file").Find("value"));
        } catch (const FatalError& error) {
            return error.what();
        }
    }
};

TEST_F(TemplatesTest, Expands) {
    // Some results worked out: -(1 + 4) * 2 is -10, % 7 leaves -3 with the sign of the left side,
    // and cos(60), in degrees, adds 0.5: -2.5. `arm` reaches 1 * 4 by default, and its null glow
    // drops the key. `each: 3` counts i from 0, and `when` drops the 0, leaving 10 and 20. Over
    // `body`, a null removes a key, other keys merge, children are appended, and override finds
    // `foot` by name at any depth.
    const std::pair<const char*, const char*> cases[] = {
        {"$wide", "8"},
        {"=-(1 + $gap) * 2 % 7 + cos(60)", "-2.5"},
        {"hand$(gap)x$gap", "hand4x4"},
        {"{use: arm}", "{at: [4, -1]}"},
        {"{use: test/kit#arm, with: {side: -1, glow: red}, name: left}",
         "{at: [-4, 1], glow: red, name: left}"},
        {"[{use: pair}, c]", "[a, b, c]"},
        {"[{each: 3, when: $i, x: =$i * 10}]", "[{x: 10}, {x: 20}]"},
        {"[{each: [{s: 2}, {s: 3}], use: arm, with: {side: $s}}]", "[{at: [8, -2]}, {at: [12, -3]}]"},
        {"{use: body, Look: {a: ~, c: 3}, children: [{name: hat}], override: {foot: {size: 2}}}",
         "{Look: {b: 2, c: 3}, children: [{name: hip, children: [{name: foot, size: 2}]}, {name: hat}]}"},
    };
    for (const auto& [written, expanded] : cases) {
        EXPECT_EQ(Expand(written), expanded);
    }
}

TEST_F(TemplatesTest, MistakesNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{use: leg}", "test/file.yaml:2: there is no template 'leg'"},
        {"{use: test/none}", "test/file.yaml:2: cannot read assets/test/none.yaml"},
        {"{use: arm, with: {sid: 1}}", "test/file.yaml:2: the template has no parameter 'sid'"},
        {"{use: body, override: {hand: {size: 1}}}", "test/file.yaml:2: there is no 'hand'"},
        {"{use: loop}", "test/kit.yaml:10: this ends up using itself"},
        {"$side", "test/file.yaml:2: there is no parameter or constant '$side'"},
        {"=1 +", "test/file.yaml:2: cannot read the formula"},
        {"{a: 1, a: 2}", "test/file.yaml:2: 'a' is given twice"},
        {"[1, 2}", "test/file.yaml:2: did not find expected"},
    };
    for (const auto& [written, message] : cases) {
        EXPECT_THAT(Expand(written), HasSubstr(message));
    }
}

} // namespace
} // namespace engine
