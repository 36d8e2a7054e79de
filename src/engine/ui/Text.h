#pragma once

#include <optional>
#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextPainter.h"

namespace engine {

// Rich text in its node's rectangle, outlined and underlaid. What is too large for the rectangle shrinks;
// a side of 0 sets no limit.
class Text : public Graphic {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
    void WarmUp(DrawList& list) override;
    // Makes the glyphs that it shows or is expected to show.
    void PrepareGlyphs() const;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    // Where a line too long for the rectangle, even at the least size, gives up letters for a "…".
    enum class Cut { END, START };
    // For what the player typed or named: a line that may be too long. It is shown whole if it fits. The
    // text is verbatim from then on.
    void SetTextShortened(std::string_view newText, Cut cut = Cut::END);
    // Its letters are not the game's own words: a name, what a player typed, or an effect that plays with
    // the letters, such as a cursor. A mark such as "_" in them is meant.
    bool IsVerbatim() const { return verbatim; }
    void SetVerbatim(bool isVerbatim) { verbatim = isVerbatim; }
    // As the player reads it: without tags.
    std::string ShownText() const;
    // Off for what a player has typed, so that nothing in it is taken for a tag.
    void SetRich(bool isRich);

    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    void SetBold(bool isBold);
    void SetItalic(bool isItalic);

    void SetPaint(const ColorPair& paint) { look.paint = paint; }
    // 0 is none and about 0.45 the widest.
    void SetOutlineWidth(float width) { look.outlineWidth = width; }
    void SetOutlineColor(Color color) { look.outlineColor = color; }
    void SetUnderlayColor(Color color) { look.underlayColor = color; }

    // False when it leaves its rectangle even at its least size.
    bool Fits() const { return Arranged().fits; }
    // What the letters cover, in the node's own space.
    Rect Extent() const;
    // The size of its smallest letter as it is laid out, in the node's own units; 0 without letters.
    float LeastLetterSize() const;

private:
    void OnCreate() override { Hug(); }

    void Changed();
    void Hug();
    std::vector<Letter> Letters() const;
    TextLayout::Rules RulesFor(Vec2 box) const;
    const TextLayout& Arranged() const;

    std::string text;
    std::string warm;
    float fontSize = 24;
    float minSize = 18;
    float lineSpacing = 1.2f;
    std::optional<float> hug;
    Alignment align = Alignment::CENTER;
    bool wrap = false;
    bool rich = true;
    bool verbatim = false;
    Letter baseStyle;
    TextPainter::Look look;

    mutable std::optional<TextLayout> layout;
    mutable Vec2 layoutBox;
};

} // namespace engine
