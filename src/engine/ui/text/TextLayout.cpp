/*
 * Turns styled letters into placed ones. Widths and heights are worked out in ems, so a trial size
 * touches just the wrap limit and the final scaling. BreakLines cuts the letters into views of the
 * caller's span, Extent sums them up, and Place copies the letters into the result, which then no
 * longer depends on that span.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr float TRACKING = 0.02f; // keeps outlined letters from clogging
constexpr float BOLD_TRACKING = 0.03f;
constexpr float SHRINK_STEP = 0.96f;
constexpr float SLACK = 0.01f;
constexpr char32_t FIRST_IDEOGRAPH = 0x2e80;
constexpr std::u32string_view NEVER_FIRST = U" ,.!?:;)%，。！？：；、）》」”…";
constexpr std::u32string_view NEVER_LAST = U"(（《「“";

using Letters = std::span<const Letter>;

struct Line {
    Letters letters;
    float width = 0;
    float scale = 1; // of its largest letter
};

float Advance(const Letter& letter, Font& font) {
    return (font.Advance(letter.code) + TRACKING + (letter.bold ? BOLD_TRACKING : 0)) * letter.scale;
}

// Chinese breaks between any two characters, except next to punctuation; other scripts at spaces.
bool MayBreak(char32_t before, char32_t after) {
    // The space counts among NEVER_FIRST, so a run of spaces stays at the end of its line, where
    // BreakLines can trim it.
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos) {
        return false;
    }
    return before == ' ' || before >= FIRST_IDEOGRAPH || after >= FIRST_IDEOGRAPH;
}

// How many letters go on the first line. A word longer than the limit is cut.
size_t LineLength(Letters letters, float limit, Font& font) {
    // With letters one em wide and a limit of 5, "ab cdef" overflows at 'e' and returns 3, the
    // break noted before 'c'. "abcdefg" has no break and is cut after 5.
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].code;
        if (code == '\n') {
            return i;
        }
        if (i > 0 && MayBreak(letters[i - 1].code, code)) {
            lastBreak = i;
        }
        width += Advance(letters[i], font);
        // A limit of 0 means no wrapping. With i > 0 a line takes at least one letter however
        // narrow the box, which keeps BreakLines moving forward.
        if (limit > 0 && width > limit && i > 0 && code != ' ') {
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return letters.size();
}

Line Measure(Letters letters, Font& font) {
    // An empty line keeps the height of normal text. Otherwise the scale starts at 0, so that a
    // line wholly at 70% gets 0.7 and not 1.
    Line line{letters, 0, letters.empty() ? 1.f : 0.f};
    for (const Letter& letter : letters) {
        line.width += Advance(letter, font);
        line.scale = std::max(line.scale, letter.scale);
    }
    return line;
}

std::vector<Line> BreakLines(Letters rest, float limit, Font& font) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        Letters line = rest.first(LineLength(rest, limit, font));
        rest = rest.subspan(line.size());
        while (!rest.empty() && !line.empty() && line.back().code == ' ') {
            line = line.first(line.size() - 1);
        }
        // The newline belongs to neither line. Skipping it also lets the loop advance when
        // LineLength returns 0, as it does for the second newline of a blank line.
        if (!rest.empty() && rest.front().code == '\n') {
            rest = rest.subspan(1);
        }
        lines.push_back(Measure(line, font));
    }
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines, float lineSpacing) {
    Vec2 extent{0};
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        // The last line adds no spacing below it: two lines of scale 1 at 1.2 make 2.2 ems.
        extent.y += line.scale * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return extent;
}

bool Fits(Vec2 extent, Vec2 box) {
    return (box.x <= 0 || extent.x <= box.x + SLACK) && (box.y <= 0 || extent.y <= box.y + SLACK);
}

void Place(const std::vector<Line>& lines, const TextLayout::Rules& rules, Font& font, TextLayout& layout) {
    // The top edge of the text block, measured upwards from the bottom of the box: a box of 100, a
    // text of 40 and an alignment of 0.5 give 70.
    float top = (rules.box.y - layout.extent.y) * rules.align.y + layout.extent.y;
    for (const Line& line : lines) {
        const float height = line.scale * layout.size;
        Vec2 pen{(rules.box.x - line.width * layout.size) * rules.align.x,
                 top - height * (0.5f + TextLayout::MIDDLE)};
        for (const Letter& letter : line.letters) {
            layout.letters.push_back({letter, pen, letter.scale * layout.size});
            pen.x += Advance(letter, font) * layout.size;
        }
        top -= height * rules.lineSpacing;
    }
}

} // namespace

TextLayout TextLayout::Of(Letters letters, const Rules& rules, Font& font) {
    TextLayout layout;
    layout.size = rules.size;
    while (true) {
        // The limit in ems grows as the size shrinks, so the lines are broken afresh for each
        // size.
        const float limit = rules.wrap ? rules.box.x / layout.size : 0;
        const std::vector<Line> lines = BreakLines(letters, limit, font);
        layout.extent = Extent(lines, rules.lineSpacing) * layout.size;
        layout.fits = Fits(layout.extent, rules.box);
        // At the smallest size the text is placed even if it sticks out, with `fits` left false.
        // From 24 down to 18 that takes eight steps.
        if (layout.fits || layout.size <= rules.minSize) {
            Place(lines, rules, font, layout);
            return layout;
        }
        layout.size = std::max(layout.size * SHRINK_STEP, rules.minSize);
    }
}

} // namespace engine
