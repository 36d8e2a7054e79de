/*
 * Turns a string into laid-out letters and paints them. The string is parsed into letters, with or
 * without tags, and arranged by TextLayout for the node's present size; the result is cached in
 * `layout`, from which drawing, fitting and measuring read. Setters that affect the arrangement go
 * through Changed(), which drops the cache and resizes a hugging node. Paint, outline and underlay
 * stay out of the layout and are handed over at each draw.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

// That many of the letters at the kept end, and the dots. A blank beside them would read as a gap.
std::string Shortened(const std::u32string& codes, size_t kept, Text::Cut cut) {
    const bool atEnd = cut == Text::Cut::END;
    std::u32string part = atEnd ? codes.substr(0, kept) : codes.substr(codes.size() - kept);
    // With "Anna Bell" and 5 kept, the end cut takes "Anna " and trims it to "Anna…"; the start
    // cut takes " Bell" and gives "…Bell". A part of blanks alone leaves just the dots.
    const size_t edge = atEnd ? part.find_last_not_of(U' ') : part.find_first_not_of(U' ');
    if (edge == std::u32string::npos) {
        part.clear();
    } else {
        part = atEnd ? part.substr(0, edge + 1) : part.substr(edge);
    }
    return atEnd ? EncodeUtf8(part) + "…" : "…" + EncodeUtf8(part);
}

} // namespace

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Optional("text", text);
    fields.Optional("warm", warm);
    fields.Optional("size", fontSize);
    fields.Optional("minSize", minSize);
    fields.Optional("lineSpacing", lineSpacing);
    fields.Optional("hug", hug);
    fields.Optional("align", align);
    fields.Optional("wrap", wrap);
    fields.Optional("rich", rich);
    fields.Optional("verbatim", verbatim);
    fields.Optional("bold", baseStyle.bold);
    fields.Optional("italic", baseStyle.italic);
    fields.Optional("paint", look.paint);
    fields.Optional("outline", look.outlineWidth);
    fields.Optional("outlineColor", look.outlineColor);
    fields.Optional("underlayColor", look.underlayColor);
    fields.Optional("underlayOffset", look.underlayOffset);
    fields.Check(minSize > 0, "minSize must be above 0");
}

void Text::Draw(DrawList& list) {
    if (Alpha() > 0 && !text.empty()) {
        const Mat4 toWorld = glm::translate(Owner().WorldMatrix(), Vec3(Owner().LocalRect().min, 0));
        TextPainter(list, toWorld, BaseStyle()).Draw(Arranged(), look, GetColor());
    }
}

void Text::WarmUp(DrawList& list) {
    PrepareGlyphs();
    Draw(list);
}

// Any text may come to show a number or a name, so ASCII is always made ready.
void Text::PrepareGlyphs() const {
    for (char32_t code = ' '; code <= '~'; ++code) {
        GlyphAtlas::Find(code);
    }
    for (const char32_t code : DecodeUtf8(text + warm)) {
        GlyphAtlas::Find(code);
    }
}

void Text::SetText(std::string newText) {
    // An equal string keeps the layout, so setting the same text again costs no new arrangement.
    if (newText != text) {
        text = std::move(newText);
        Changed();
    }
}

void Text::SetTextShortened(std::string_view newText, Cut cut) {
    verbatim = true;
    SetText(std::string(newText));
    const std::u32string codes = DecodeUtf8(newText);
    if (codes.size() < 2 || Fits()) {
        return;
    }
    // The most letters that fit, found by halving: a damaged save may hold a name thousands long.
    size_t fitting = 1;
    size_t tooMany = codes.size();
    // `fitting` is the longest cut taken to fit and `tooMany` the shortest known not to. With 10
    // letters of which 6 fit, the trials are 5, 7 and 6. A cut of 1 is assumed, not tried, so it
    // is used even where it does not fit.
    while (tooMany - fitting > 1) {
        const size_t kept = fitting + (tooMany - fitting) / 2;
        SetText(Shortened(codes, kept, cut));
        if (Fits()) {
            fitting = kept;
        } else {
            tooMany = kept;
        }
    }
    // The last trial may have been one that did not fit, so the best cut is set again.
    SetText(Shortened(codes, fitting, cut));
}

float Text::LeastLetterSize() const {
    const std::vector<TextLayout::Placed>& placed = Arranged().letters;
    const auto least = std::ranges::min_element(placed, {}, &TextLayout::Placed::size);
    return least == placed.end() ? 0 : least->size;
}

std::string Text::ShownText() const {
    std::u32string codes;
    for (const Letter& letter : Letters()) {
        codes += letter.code;
    }
    return EncodeUtf8(codes);
}

void Text::SetRich(bool isRich) {
    rich = isRich;
    Changed();
}

void Text::SetFontSize(float size) {
    fontSize = size;
    Changed();
}

void Text::SetBold(bool isBold) {
    baseStyle.bold = isBold;
    Changed();
}

void Text::SetItalic(bool isItalic) {
    baseStyle.italic = isItalic;
    Changed();
}

Rect Text::Extent() const {
    const Vec2 size = Arranged().extent;
    // The text's own point at the alignment fractions is put on the same point of the rectangle:
    // centred, a text 40 wide in a rectangle from 0 to 100 starts at 50 - 20 = 30.
    const Vec2 corner = Owner().LocalRect().PointAt(FractionsOf(align)) - size * FractionsOf(align);
    return {corner, corner + size};
}

void Text::Changed() {
    layout.reset();
    Hug();
}

// Makes the node as wide as its text, up to a limit, so that a row can lay an icon right beside it.
void Text::Hug() {
    if (hug) {
        // Measured apart from the cached layout, with the limit as the width: within its present
        // width, a node once narrow could not grow with its text.
        const TextLayout widest =
            TextLayout::Of(Letters(), RulesFor({*hug, Owner().Size().y}), Font::Standard());
        Owner().SetSizeDelta({std::min(widest.extent.x, *hug), Owner().SizeDelta().y});
    }
}

std::vector<Letter> Text::Letters() const {
    return rich ? ParseRichText(text, baseStyle) : ParsePlainText(text, baseStyle);
}

TextLayout::Rules Text::RulesFor(Vec2 box) const {
    return {box, FractionsOf(align), fontSize, minSize, lineSpacing, wrap};
}

const TextLayout& Text::Arranged() const {
    const Vec2 box = Owner().Size();
    // The node can be resized without Changed() being called, so the size is compared each time.
    // The returned reference holds until the next rebuild.
    if (!layout || box != layoutBox) {
        layout = TextLayout::Of(Letters(), RulesFor(box), Font::Standard());
        layoutBox = box;
    }
    return *layout;
}

} // namespace engine
