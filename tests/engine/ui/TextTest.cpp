/*
 * Checks text from its bytes to the screen: decoding, tags, line breaks, fitting to a box, glyph
 * shapes and their sheet, and last the editing of a field. The early tests call the parser and the
 * layout directly or read a Text component, mostly without running frames. The field tests send
 * typed text, compositions and keys as input events and compare what is shown with what is stored.
 */
#include "InterfaceTest.h"
#include "engine/base/FatalError.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

using TextTest = InterfaceTest;
using testing::HasSubstr;

// The lines of a text in a box that many Chinese characters wide, joined by bars.
std::string Wrapped(const std::string& text, float characters) {
    Font& font = Font::Standard();
    // The unit of width is measured from the font, so the cases do not depend on its size.
    const float pitch = TextLayout::Of(ParsePlainText("一", {}), {}, font).extent.x;
    const TextLayout layout =
        TextLayout::Of(ParsePlainText(text, {}), {.box = {pitch * characters, 0}, .wrap = true}, font);
    std::u32string lines;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        // The layout gives letters, not lines, so a change of height between neighbours marks a
        // break.
        if (i > 0 && layout.letters[i].origin.y != layout.letters[i - 1].origin.y) {
            lines += '|';
        }
        lines += layout.letters[i].letter.code;
    }
    return EncodeUtf8(lines);
}

TEST_F(TextTest, WrapsByTheRulesOfEachScript) {
    EXPECT_EQ(Wrapped("金币不足够了", 4.1f), "金币不足|够了");
    // Four characters would fit, but a comma may not begin a line, so the character before it
    // moves down as well.
    EXPECT_EQ(Wrapped("金币不足，再来", 4.1f), "金币不|足，再来");
    // An opening bracket may not end a line; below, digits and Latin words stay whole.
    EXPECT_EQ(Wrapped("金币不《足》", 4.1f), "金币不|《足》");
    EXPECT_EQ(Wrapped("还差1200个", 3.6f), "还差|1200个");
    EXPECT_EQ(Wrapped("robot fights", 4), "robot|fights");
    EXPECT_EQ(Wrapped("一\n二", 9), "一|二");
    // Not even one letter fits, and still each line takes one, so the layout comes to an end.
    EXPECT_EQ(Wrapped("ab", 0.01f), "a|b");
}

TEST_F(TextTest, ShrinksToItsBoxButNoFurtherThanItsLeastSize) {
    auto& text = Build("{size: [100, 50], Text: {size: 40}}").Require<Text>();
    text.SetText("免费领取");
    EXPECT_TRUE(text.Fits());
    // Four characters at size 40 need about 160, so they shrink until they nearly fill the 100.
    EXPECT_NEAR(text.Extent().Size().x, 98, 2.1f);

    text.SetText("免费领取免费领取");
    // Eight would need half that size again, which is below the least size allowed.
    EXPECT_FALSE(text.Fits());
    text.Owner().SetSizeDelta({400, 50});
    EXPECT_TRUE(text.Fits());
    // About 320 fits into 400, so the full size of 40 returns: shrinking is worked out anew and
    // does not stick.
    EXPECT_EQ(text.Extent().Size().y, 40);
}

TEST_F(TextTest, ANameTooLongForItsBoxGivesUpItsEndForDots) {
    auto& text = Build("{size: [120, 30], Text: {size: 24, rich: false}}").Require<Text>();
    text.SetTextShortened("玩家Rex");
    EXPECT_EQ(text.GetText(), "玩家Rex");

    text.SetTextShortened("玩家赫赫赫赫赫赫赫赫赫赫赫赫赫赫赫赫赫赫赫赫赫");
    EXPECT_TRUE(text.Fits());
    EXPECT_THAT(text.GetText(), testing::AllOf(testing::StartsWith("玩家赫"), testing::EndsWith("赫…")));

    text.SetTextShortened("玩家ab" + std::string(40, ' ') + "cd");
    // The blanks before the cut are dropped, so the dots follow the last visible letter.
    EXPECT_EQ(text.GetText(), "玩家ab…");

    // As a damaged save may have it, which must not take a layout for every letter.
    text.SetTextShortened(std::string(10000, 'W'));
    EXPECT_TRUE(text.Fits());
    EXPECT_THAT(text.GetText(), testing::AllOf(testing::StartsWith("WW"), testing::EndsWith("W…")));
}

TEST_F(TextTest, ReadsTagsAndLeavesOtherBracketsAlone) {
    const std::vector<Letter> letters =
        ParseRichText("<b>a<color=#ff0000><size=50%>b</size></color></b>c", {});
    ASSERT_EQ(letters.size(), 3);
    EXPECT_TRUE(letters[0].bold && !letters[0].color);
    // Tags nest: `b` keeps the bold from outside and adds colour and size, and each closing tag
    // undoes only its own.
    EXPECT_TRUE(letters[1].bold && letters[1].color == (Color{1, 0, 0}) && letters[1].scale == 0.5f);
    EXPECT_TRUE(!letters[2].bold && !letters[2].color && letters[2].scale == 1);

    auto& text = Build("Text: {}").Require<Text>();
    // A bracket that opens no valid tag, or closes one that was never opened, is shown as typed.
    for (const char* literal : {"1 < 2 > 0", "<", "</b>", "<color=nope>", "<size=>", "<>"}) {
        text.SetText(literal);
        EXPECT_EQ(text.ShownText(), literal);
    }
}

TEST_F(TextTest, SurvivesBrokenEncoding) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé战😀")), "aé战😀");
    // A character cut short gives one replacement for all its bytes, so \xe6\x88 makes one mark,
    // and the `z` after it is kept.
    EXPECT_EQ(DecodeUtf8("\x80z\xe6\x88z\xff\xe6"), U"\ufffdz\ufffdz\ufffd\ufffd");
}

TEST_F(TextTest, FallsBackToTheSecondFontAndNamesAMissingOne) {
    Font& font = Font::Standard();
    const size_t placeholder = font.Outline(0x10fffd).size();
    EXPECT_GT(font.Outline(U'龘').size(), placeholder + 50);

    const Font::File missing[] = {{"/nowhere.ttf", "fonts-nowhere"}};
    EXPECT_THAT([&] { Font{missing}; },
                testing::ThrowsMessage<FatalError>(HasSubstr("install the package fonts-nowhere")));
}

TEST_F(TextTest, DistanceFieldMeasuresBothSidesOfAnOutline) {
    const OutlineSegment square[] = {
        {{0, 0}, {20, 0}}, {{20, 0}, {20, 20}}, {{20, 20}, {0, 20}}, {{0, 20}, {0, 0}}};
    const DistanceField field = DistanceField::Of(square, 5);
    // The field reaches 5 beyond the square on every side, so it is 30 wide with its middle at 15.
    ASSERT_EQ(field.topLeft, Vec2(-5, 25));
    for (int x = 0; x < field.width; ++x) {
        // The distance from the nearer upright edge, positive inside. At x = 5 it is 10 - 9.5 =
        // 0.5, which gives 255 * 0.55, about 140; the outline itself lies at half of 255.
        const float inside = 10 - std::abs(static_cast<float>(x) + 0.5f - 15);
        EXPECT_NEAR(field.pixels[15 * field.width + x], 255 * Clamp01(0.5f + inside / 10), 1) << x;
    }
}

TEST_F(TextTest, TheFirstPictureMakesTheGlyphsOfHiddenTexts) {
    DrawList list;
    BuildCanvas("- {active: false, Text: {text: 战斗, warm: 胜利}}").Require<Canvas>().Draw(list);
    const auto& sheet = dynamic_cast<const DistanceFieldTexture&>(*GlyphAtlas::Find('a').sheet);
    // Taken after one drawing. Looking up a glyph that is not yet there would change the sheet, so
    // an equal revision shows that the hidden text, its `warm` characters and the digits were all
    // made in advance.
    const int revision = sheet.Revision();
    for (const char32_t code : DecodeUtf8("战斗胜利-25")) {
        GlyphAtlas::Find(code);
    }
    EXPECT_EQ(sheet.Revision(), revision);
}

class TextFieldTest : public InterfaceTest {
protected:
    TextFieldTest() {
        BuildCanvas("- {name: field, size: [120, 50], Text: {}, TextField: {label: ., limit: 30}}");
        Field().onSelect = [this] { heard += "select "; };
        Field().onEndEdit = [this] { heard += "end "; };
    }
    static TextField& Field() { return Get<TextField>("field"); }
    static std::string Shown() { return Get<Text>("field").ShownText(); }
    void Type(std::string text) { Send({.kind = Kind::TEXT, .text = std::move(text)}); }
    void Strike(Key key) { Send({.kind = Kind::KEY_DOWN, .key = key}); }

    std::string heard;
};

TEST_F(TextFieldTest, TakesTextThroughAnInputMethod) {
    // No field is selected yet, so this text must go nowhere.
    Type("unasked");
    Tap({0, 0});
    EXPECT_TRUE(Device::TextEntryArea());
    Strike(Key::BACKSPACE);
    Type("<b>");
    Send({.kind = Kind::COMPOSITION, .text = "wan"});
    // While a composition is open, these keys belong to the input method: they neither delete from
    // the field nor end the edit.
    Strike(Key::BACKSPACE);
    Strike(Key::ENTER);
    EXPECT_EQ(Shown(), "<b>wan");

    // The committed text takes the place of "wan", and the backspace then removes a whole
    // character, not one of its bytes.
    Type("玩家");
    Strike(Key::BACKSPACE);
    Strike(Key::ENTER);
    EXPECT_EQ(Field().GetText(), "<b>玩");
    EXPECT_EQ(heard, "select end ");
    EXPECT_FALSE(Device::TextEntryArea());
}

TEST_F(TextFieldTest, ShowsTheEndOfALongLineAndEndsOnAPressElsewhere) {
    Tap({0, 0});
    Type(std::string(29, 'a') + "zzz");
    // 29 + 3 letters exceed the limit of 30, so the first `z` is kept and the rest of the typed
    // text is cut.
    EXPECT_EQ(Field().GetText(), std::string(29, 'a') + "z");
    EXPECT_THAT(Shown(), testing::AllOf(testing::StartsWith("…"), testing::EndsWith("az")));

    // Inside the field, so the edit goes on without a second "select"; the tap at 300 is outside
    // and ends it.
    Tap({0, 0});
    EXPECT_EQ(heard, "select ");
    Tap({0, 300});
    EXPECT_EQ(heard, "select end ");
}

} // namespace
} // namespace engine
