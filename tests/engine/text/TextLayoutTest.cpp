/*
 * Lays out short strings and compares the resulting corners, lines, sizes and colours with values
 * worked out by hand. Each test takes settings from the fixture, changes the few that matter, has
 * the text parsed and laid out in a box, and reads the returned info. The y axis points up, so
 * lower lines have smaller values. Since a kanji is one em wide, a size of 100 makes it 100 units
 * wide, which gives the round numbers used throughout.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/Fonts.h"

using namespace engine;

namespace {

// Layout on the interface font: CJK characters advance exactly one em, so positions are
// known without restating the metrics.
class TextLayoutTest : public testing::Test {
  protected:
    TextSettings Settings(float size = 100) {
        TextSettings s;
        s.font = Fonts::Default();
        s.fontSize = size;
        return s;
    }
    // A box is x, y, width and height, with y at the bottom edge. The default one starts at -1000
    // and is 1000 high, so its top lies at 0 and text runs down into negative y.
    TextInfo Lay(std::string_view text, const TextSettings& s, Rect box = Rect(0, -1000, 2000, 1000)) {
        TextInfo info;
        TextLayout::Layout(RichText::Parse(text), s, box, info);
        return info;
    }
    const FontFace& Face() { return *Fonts::Default()->primary(); }
};

TEST_F(TextLayoutTest, CornersOfAKnownFaceAndSize) {
    // Face() dereferences the primary face, so a null one has to stop the test here.
    ASSERT_NE(Fonts::Default()->primary(), nullptr);
    const TextInfo info = Lay("字字", Settings(128));
    ASSERT_EQ(info.characterCount(), 2);
    const GlyphMetrics g = Face().Metrics(U'字');
    // Metrics are given at REF_SIZE, so this factor turns them into units at size 128.
    const float em = 128.0f / FontFace::REF_SIZE;
    const float baseline = -Face().ascent() * em;  // top-left box at y = 0
    for (int i = 0; i < 2; ++i) {
        const TextCharacter& c = info.characters[i];
        EXPECT_TRUE(c.isVisible);
        // The pen stands at 128 * i, and the ink begins minX to the side of it; the corners follow
        // the ink, not the advance.
        EXPECT_FLOAT_EQ(c.bottomLeft.x, 128 * i + g.minX * em);
        EXPECT_FLOAT_EQ(c.topRight.x, 128 * i + g.maxX * em);
        EXPECT_FLOAT_EQ(c.topLeft.y, baseline + g.maxY * em);
        EXPECT_FLOAT_EQ(c.bottomRight.y, baseline + g.minY * em);
        EXPECT_EQ(c.origin, Vector2(128 * i, baseline));
        EXPECT_EQ(c.topLeft.x, c.bottomLeft.x);
        EXPECT_EQ(c.topRight.x, c.bottomRight.x);
    }
    EXPECT_FLOAT_EQ(info.renderedWidth, 256);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
    TextSettings s = Settings(100);
    s.alignment = TextAlignment::Center;
    const Rect box(-300, -200, 600, 400);  // centred on the pivot
    const TextInfo c = Lay("字字", s, box);
    // Two characters are 200 wide, so a line centred on 0 starts at -100.
    EXPECT_FLOAT_EQ(c.lines[0].offsetX, -100);
    EXPECT_NEAR((c.lines[0].ascender + c.lines[0].descender) / 2, 0, 0.01);

    s.alignment = TextAlignment::BottomRight;
    // The order is left, top, right, bottom: 10 is taken off the right edge and 20 off the bottom.
    // The line then starts at 300 - 10 - 200 = 90 and its descender rests at -180.
    s.margin = {0, 0, 10, 20};
    const TextInfo br = Lay("字字", s, box);
    EXPECT_FLOAT_EQ(br.lines[0].offsetX, 300 - 10 - 200);
    EXPECT_FLOAT_EQ(br.lines[0].descender, -200 + 20);
}

TEST_F(TextLayoutTest, CaplineAndMidlineCentreTheCapitalsAndTheInk) {
    TextSettings s = Settings(100);
    const Rect box(-300, -200, 600, 400);  // centred on the pivot
    // Capline: a capital's ink is centred, whatever hangs below the line.
    s.alignment = TextAlignment::CaplineRight;
    const TextInfo cap = Lay("Hgy", s, box);
    const TextCharacter& h = cap.characters[0];
    EXPECT_NEAR((h.topRight.y + h.bottomLeft.y) / 2, 0, 0.5);
    EXPECT_NEAR(cap.lines[0].offsetX + cap.lines[0].width, 300, 0.01);  // still on the right
    // Midline: the ink of every character, descenders included, is centred.
    s.alignment = TextAlignment::Midline;
    const TextInfo mid = Lay("Hgy", s, box);
    float top = -1e9f, bottom = 1e9f;
    for (const TextCharacter& c : mid.characters) {
        top = std::max(top, c.topRight.y);
        bottom = std::min(bottom, c.bottomLeft.y);
    }
    EXPECT_NEAR((top + bottom) / 2, 0, 0.01);
    // Both layouts use the same text and size, so any difference in the H comes from the vertical
    // placement alone.
    EXPECT_GT(mid.characters[0].bottomLeft.y, h.bottomLeft.y);  // the descenders lift the line
}

TEST_F(TextLayoutTest, SizeTagsSpacingAndPositions) {
    TextSettings s = Settings(100);
    const TextInfo sized = Lay("<size=50%>字</size>字<size=20>字", s);
    // The half-size character advances 50. The ink offsets differ as well, minX being scaled by 50
    // in one and by 100 in the other, and the second term makes up for that difference.
    EXPECT_FLOAT_EQ(sized.characters[1].bottomLeft.x - sized.characters[0].bottomLeft.x,
                    50 + (Face().Metrics(U'字').minX * (100.0f - 50.0f) / FontFace::REF_SIZE));
    // Without a percent sign the value is a size in its own right, not a share of the label's 100.
    EXPECT_FLOAT_EQ(sized.characters[2].pointSize, 20);

    s.characterSpacing = 50;  // half an em after each character
    const TextInfo spaced = Lay("字字", s);
    EXPECT_FLOAT_EQ(spaced.characters[1].bottomLeft.x - spaced.characters[0].bottomLeft.x, 150);
    // 100 + 50 + 100: the gap counts between the two characters but not after the second.
    EXPECT_FLOAT_EQ(spaced.renderedWidth, 250);  // no spacing after the last character

    const TextInfo placed = Lay("字<pos=50%>字", Settings(100), Rect(0, -500, 1000, 500));
    // 50% is taken of the box width of 1000, so the pen jumps to 500 wherever the first character
    // ended.
    EXPECT_FLOAT_EQ(placed.characters[1].bottomLeft.x - placed.characters[0].bottomLeft.x, 500);

    const TextInfo lifted = Lay("字<voffset=30>字", Settings(100));
    EXPECT_FLOAT_EQ(lifted.characters[1].baseLine - lifted.characters[0].baseLine, 30);
}

TEST_F(TextLayoutTest, LineBreaksAndWrapping) {
    TextSettings s = Settings(100);
    const TextInfo twoLines = Lay("字\n字", s);
    ASSERT_EQ(twoLines.lines.size(), 2u);
    // A line break keeps an entry of its own, so the second kanji is at index 2, not 1.
    EXPECT_FALSE(twoLines.characters[1].isVisible);  // the break itself
    EXPECT_EQ(twoLines.characters[2].lineNumber, 1);
    EXPECT_LT(twoLines.lines[1].baseline, twoLines.lines[0].descender);

    const Rect narrow(0, -1000, 250, 1000);
    // Two characters fill 200 of the 250 units and a third would reach 300, so the second line
    // starts at index 2.
    const TextInfo wrapped = Lay("字字字字", s, narrow);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[1].firstCharacterIndex, 2);
    EXPECT_FLOAT_EQ(wrapped.characters[2].bottomLeft.x, wrapped.characters[0].bottomLeft.x);

    // A closing mark never starts a line: the kanji before it moves down with it.
    const TextInfo kinsoku = Lay("字字字。", s, Rect(0, -1000, 310, 1000));
    ASSERT_EQ(kinsoku.lines.size(), 2u);
    EXPECT_EQ(kinsoku.lines[1].firstCharacterIndex, 2);

    // Latin words break at spaces.
    const TextInfo words = Lay("ab cd", s, Rect(0, -1000, 200, 1000));
    ASSERT_EQ(words.lines.size(), 2u);
    // The space at index 2 stays with the first line, and the second begins at c.
    EXPECT_EQ(words.lines[1].firstCharacterIndex, 3);

    s.wordWrap = false;
    EXPECT_EQ(Lay("字字字字", s, narrow).lines.size(), 1u);
}

TEST_F(TextLayoutTest, ColoursTagsAlphaAndGradient) {
    TextSettings s = Settings(100);
    s.color = Color(1, 1, 1, 0.5f);
    s.enableVertexGradient = true;
    // These are top left, top right, bottom left, bottom right, which is not the order of
    // vertexColors. Red, listed first, therefore turns up at v[1].
    s.colorGradient = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 0)};
    const TextInfo info = Lay("字<color=#808080>字", s);
    const Color* v = info.characters[0].vertexColors;  // BL, TL, TR, BR
    EXPECT_EQ(v[0], Color(0, 0, 1, 0.5f));
    EXPECT_EQ(v[1], Color(1, 0, 0, 0.5f));
    EXPECT_EQ(v[2], Color(0, 1, 0, 0.5f));
    EXPECT_EQ(v[3], Color(1, 1, 0, 0.5f));
    // A colour tag replaces the label colour but never exceeds the label's alpha.
    const float g = 0x80 / 255.0f;
    // The tag's grey is multiplied by the red of the top left corner, which leaves g in the red
    // channel and 0 in the others. The alpha stays at the label's 0.5 although the tag's colour is
    // opaque.
    EXPECT_EQ(info.characters[1].vertexColors[1], Color(g, 0, 0, 0.5f));
}

TEST_F(TextLayoutTest, PreferredWidth) {
    TextSettings s = Settings(50);
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(RichText::Parse(std::string_view("字字字")), s), 150);
    // The widest line counts, 4 * 50, not the sum of both lines.
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(RichText::Parse(std::string_view("字字\n字字字字")), s), 200);
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(RichText::Parse(std::string_view("")), s), 0);
    s.margin = {5, 0, 7, 0};
    s.autoSize = true;  // measured at the largest size
    s.fontSizeMax = 100;
    // One character at fontSizeMax is 100 wide, and the side margins add 5 + 7. The plain size of
    // 50 plays no part once autoSize is on.
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(RichText::Parse(std::string_view("字")), s), 112);
}

// One box width and squeeze limit, with the outcome expected for four kanji whose natural width is
// four times the font size.
struct AutoSizeCase {
    float boxWidth;
    float maxAdjustment;  // percent
    float size;           // expected, to 0.1
    float reduction;      // expected squeeze
    bool fits;
};

class AutoSize : public TextLayoutTest, public testing::WithParamInterface<AutoSizeCase> {};

TEST_P(AutoSize, LargestSizeThatFitsAfterSqueezing) {
    const AutoSizeCase& c = GetParam();
    TextSettings s = Settings();
    s.autoSize = true;
    s.fontSizeMin = 10;
    s.fontSizeMax = 100;
    // With wrapping on, the text could move to a second line instead of shrinking.
    s.wordWrap = false;
    s.characterWidthMaxAdjustment = c.maxAdjustment;
    const TextInfo info = Lay("字字字字", s, Rect(0, -1000, c.boxWidth, 1000));
    EXPECT_NEAR(info.fontSize, c.size, 0.1);
    EXPECT_NEAR(info.widthReduction, c.reduction, 0.001);
    EXPECT_EQ(!info.overflowsWidth, c.fits);
}

INSTANTIATE_TEST_SUITE_P(Limits, AutoSize,
                         testing::Values(AutoSizeCase{500, 0, 100, 0, true},        // fits at the maximum
                                         AutoSizeCase{200, 0, 50, 0, true},         // shrinks
                                         AutoSizeCase{360, 20, 100, 0.1f, true},    // squeezes first
                                         AutoSizeCase{200, 20, 62.5f, 0.2f, true},  // both
                                         AutoSizeCase{20, 20, 10, 0.2f, false}));   // stops at the minimum

TEST_F(TextLayoutTest, AutoSizeShrinksToTheBoxHeight) {
    TextSettings s = Settings();
    s.autoSize = true;
    s.fontSizeMin = 1;
    s.fontSizeMax = 200;
    // Height of a line per unit of font size; descent is negative, so subtracting it adds the part
    // below the baseline. Width sets no limit here, as one character at the maximum of 200 is far
    // narrower than 1000.
    const float lineHeight = (Face().ascent() - Face().descent()) / float(FontFace::REF_SIZE);
    const TextInfo info = Lay("字", s, Rect(0, 0, 1000, 100));
    EXPECT_NEAR(info.fontSize, 100 / lineHeight, 0.1);
    EXPECT_FALSE(info.overflowsHeight);
}

TEST_F(TextLayoutTest, TruncateHidesLinesBelowTheBox) {
    TextSettings s = Settings(100);
    s.overflow = TextOverflow::Truncate;
    const TextInfo info = Lay("字\n字", s, Rect(0, -150, 1000, 150));
    EXPECT_TRUE(info.characters[0].isVisible);
    // Index 2 is the second kanji, after the break. Its line passes the lower edge at -150, so it
    // is hidden but keeps its entry.
    EXPECT_FALSE(info.characters[2].isVisible);
}

TEST_F(TextLayoutTest, WithoutFontsEveryCharacterIsEmpty) {
    TextSettings s = Settings(100);
    s.font = nullptr;
    const TextInfo info = Lay("字a", s);
    // Entries are still made without a font, one per character, so indexes remain valid; they are
    // just invisible and add no width.
    ASSERT_EQ(info.characterCount(), 2);
    EXPECT_FALSE(info.characters[0].isVisible);
    EXPECT_EQ(info.renderedWidth, 0);
}

}  // namespace
