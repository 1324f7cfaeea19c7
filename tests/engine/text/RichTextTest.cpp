/*
 * Checks how tagged text is parsed into plain UTF-16 text plus one attribute entry per unit, and
 * how UTF-8 and UTF-16 convert into each other. Recognised tags vanish from the plain text and
 * show up only as size, colour, offset or position on the characters they cover. Anything that is
 * not a valid tag must survive as ordinary text.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include "engine/text/Utf.h"

using engine::Color;
using engine::RichText;
using engine::Utf;

namespace {

struct TagCase {
    const char* text;
    const char* plain;  // the laid-out characters
};

class TagParse : public testing::TestWithParam<TagCase> {};

TEST_P(TagParse, KeepsOnlyLaidOutCharacters) {
    const RichText t = RichText::Parse(std::string_view(GetParam().text));
    EXPECT_EQ(Utf::ToU8(t.plain), GetParam().plain);
    // Both sequences run in step, so one index serves for a character and its attributes. The
    // count is in UTF-16 units, not in code points.
    ASSERT_EQ(t.chars.size(), t.plain.size());
}

// Tag names match in any letter case, and a known closing tag is dropped even with nothing open.
// In "<<size=5>a" the first bracket starts no valid tag and stays, while the second opens one,
// which leaves "<a".
INSTANTIATE_TEST_SUITE_P(Cases, TagParse,
                         testing::Values(TagCase{"abc", "abc"}, TagCase{"<size=50%>a</size>b", "ab"},
                                         TagCase{"<size=64>a<size=32>b</size>c</size>d", "abcd"},
                                         TagCase{"<color=#FF000080>a</color>", "a"},
                                         TagCase{"<SIZE=5>a</Size>", "a"},
                                         TagCase{"<b>x</b>", "<b>x</b>"},        // unknown tags stay text
                                         TagCase{"<size=abc>x", "<size=abc>x"},  // bad value
                                         TagCase{"<color=#12345>x", "<color=#12345>x"},  // bad colour length
                                         TagCase{"<size=50>x", "x"},                     // left open
                                         TagCase{"</size></color>x", "x"},  // closing with nothing open
                                         TagCase{"</b>x", "</b>x"}, TagCase{"a<b", "a<b"},
                                         TagCase{"<<size=5>a", "<a"}, TagCase{"a<>b", "a<>b"},
                                         TagCase{"<voffset=-12.5>a</voffset>", "a"},
                                         TagCase{"<pos=33%>a</pos>", "a"}, TagCase{"a\nb", "a\nb"},
                                         TagCase{"[漢:かん]<size=75>字</size>", "[漢:かん]字"}));

TEST(RichTextTest, NestedSizesReturnToTheEnclosingValue) {
    // Sizes nest like a stack: 64 is opened, then 50%, and each closing tag brings back the value
    // below it, so c has 64 again and d the default.
    const RichText t = RichText::Parse(std::string_view("<size=64>a<size=50%>b</size>c</size>d"));
    ASSERT_EQ(t.chars.size(), 4u);
    EXPECT_TRUE(t.chars[0].sizeAbsolute);
    EXPECT_FLOAT_EQ(t.chars[0].size, 64);
    // A percentage is stored as written, with sizeAbsolute false; it is not multiplied by the
    // enclosing 64 into 32.
    EXPECT_FALSE(t.chars[1].sizeAbsolute);
    EXPECT_FLOAT_EQ(t.chars[1].size, 50);
    EXPECT_TRUE(t.chars[2].sizeAbsolute);
    EXPECT_FLOAT_EQ(t.chars[2].size, 64);
    // With no size tag open, the size is 100 percent, not an absolute number.
    EXPECT_FALSE(t.chars[3].sizeAbsolute);
    EXPECT_FLOAT_EQ(t.chars[3].size, 100);
}

TEST(RichTextTest, ColoursOffsetsAndPositions) {
    const RichText t = RichText::Parse(std::string_view(
        "<color=#ffff00>a<color=#00000080>b</color>c</color><voffset=-5><pos=33%>d</voffset>e"));
    ASSERT_EQ(t.chars.size(), 5u);
    EXPECT_TRUE(t.chars[0].hasColor);
    // Six digits give an opaque colour; with eight, the last two are the alpha, as 80 is for b.
    EXPECT_EQ(t.chars[0].color, Color(1, 1, 0, 1));
    EXPECT_EQ(t.chars[1].color, Color::FromBytes(0, 0, 0, 0x80));
    EXPECT_EQ(t.chars[2].color, Color(1, 1, 0, 1));
    EXPECT_FALSE(t.chars[3].hasColor);
    EXPECT_FLOAT_EQ(t.chars[3].voffset, -5);
    EXPECT_TRUE(t.chars[3].hasPos);
    EXPECT_TRUE(t.chars[3].posPercent);
    EXPECT_FLOAT_EQ(t.chars[3].pos, 33);
    EXPECT_FLOAT_EQ(t.chars[4].voffset, 0);
    // A position belongs only to the character right after its tag: d has it, e does not, although
    // no closing tag was read. An offset, by contrast, lasts until it is closed.
    EXPECT_FALSE(t.chars[4].hasPos);
    // Source indexes point back into the full text.
    EXPECT_EQ(t.chars[0].sourceIndex, 15);
}

TEST(RichTextTest, CharacterOutsideTheBasicPlaneTakesTwoEntries) {
    const RichText t = RichText::Parse(std::string_view("𠮟<size=50%>x"));
    ASSERT_EQ(t.plain.size(), 3u);
    EXPECT_EQ(t.chars[0].codepoint, U'𠮟');
    // The first entry of a surrogate pair carries the whole code point and the second carries 0,
    // so code that walks the entries can tell the second half apart. The x therefore sits at index
    // 2.
    EXPECT_EQ(t.chars[1].codepoint, 0u);
    EXPECT_EQ(t.chars[2].codepoint, U'x');
    EXPECT_FLOAT_EQ(t.chars[2].size, 50);
}

TEST(RichTextTest, PlainTextReadsNoTags) {
    const RichText t = RichText::Parse(std::string_view("<size=5>a"), false);
    EXPECT_EQ(Utf::ToU8(t.plain), "<size=5>a");
}

TEST(UtfTest, RoundTripsAndReplacesMalformedInput) {
    EXPECT_EQ(Utf::ToU8(Utf::ToU16("漢字a𠮟")), "漢字a𠮟");
    // Three characters take one unit each and the last takes two, which makes 5.
    EXPECT_EQ(Utf::ToU16("漢字a𠮟").size(), 5u);
    // 0xE6 announces three bytes but only two are there, and each of them becomes its own
    // replacement character. The overlong pair below yields a single one.
    EXPECT_EQ(Utf::ToU16("\xE6\xBC"), u"\uFFFD\uFFFD");  // cut short
    EXPECT_EQ(Utf::ToU16("\xC0\xAF"), u"\uFFFD");        // overlong
    // A high surrogate without its partner has no UTF-8 form, so U+FFFD is written, here as its
    // three bytes.
    EXPECT_EQ(Utf::ToU8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace

namespace {

// The grade title of the dictionary: four characters, each with its own size, offset and place.
TEST(RichTextTest, StackedSizeOffsetAndPositionRuns) {
    const RichText t = RichText::Parse(std::string_view(
        "<size=100><voffset=-5>一</voffset></size><size=50><voffset=-20><pos=33%>年</pos></voffset></size>"
        "<size=60><pos=50%><voffset=12>生</voffset></size><size=70><pos=67%><voffset=-12.5>字</voffset></"
        "size>"));
    ASSERT_EQ(t.plain, u"一年生字");
    // Indexed by character. The first has no position tag, so its 0 is the default value and
    // hasPos must be false for it alone.
    const float sizes[] = {100, 50, 60, 70}, offsets[] = {-5, -20, 12, -12.5f}, pos[] = {0, 33, 50, 67};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(t.chars[i].sizeAbsolute);
        EXPECT_FLOAT_EQ(t.chars[i].size, sizes[i]);
        EXPECT_FLOAT_EQ(t.chars[i].voffset, offsets[i]);
        EXPECT_EQ(t.chars[i].hasPos, i > 0);
        EXPECT_FLOAT_EQ(t.chars[i].pos, pos[i]);
    }
}

}  // namespace
