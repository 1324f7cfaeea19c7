/*
 * Checks the small helpers in Util: number and text formatting, character tests, random draws, and
 * colour, rectangle and angle arithmetic. The calls are independent of each other, so most tests
 * are plain lists of inputs and results. The random helpers draw from the shared engine generator,
 * which PinnedRandom replaces with fixed raw values for the length of a block.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "frame/Util.h"

namespace {

TEST(Util, RemoveLastZero) {
    // Zeros go only when they follow a decimal point, and a point left at the end goes with them:
    // 100.00 becomes 100, but 10 keeps its zero. A lone point becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"2.50", "2.5"},  {"3.0", "3"},    {"100.00", "100"}, {"12", "12"}, {"0.0", "0"}, {"10", "10"},
        {"1.05", "1.05"}, {"1.50", "1.5"}, {"0.05", "0.05"},  {"", ""},     {".", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Util::RemoveLastZero(in), out) << in;
}

TEST(Util, ToStringArray) {
    EXPECT_EQ(Util::ToStringArray(std::vector<double>{2.5, 3.0, 0.05}),
              (std::vector<std::string>{"2.5", "3", "0.05"}));
    // Has nothing but ToString, which is all the conversion may ask of a type that is not a
    // number. Its text gets the same zero removal, so 3.000 becomes 3.
    struct Dec {
        std::string text;
        std::string ToString() const { return text; }
    };
    EXPECT_EQ(Util::ToStringArray(std::vector<Dec>{{"2.50"}, {"100"}, {"3.000"}}),
              (std::vector<std::string>{"2.5", "100", "3"}));
}

TEST(Util, OrdinalNumber) {
    EXPECT_EQ(Util::OrdinalNumber(2, true), "2nd");
    EXPECT_EQ(Util::OrdinalNumber(2, false), "2");
    EXPECT_EQ(Util::OrdinalNumber(1, true), "1st");
    EXPECT_EQ(Util::OrdinalNumber(3, true), "3rd");
    EXPECT_EQ(Util::OrdinalNumber(12, true), "12th");
    EXPECT_EQ(Util::OrdinalNumber(21, true), "21th");
}

TEST(Util, RichTextSize) {
    // The position counts characters, not bytes: 2 is the third character, enlarged to 64 * 3 =
    // 192. Position 9 lies past the end and changes nothing.
    EXPECT_EQ(Util::RichTextSize("あいうえお", 64, 2, 3, 1), "あい<size=192>う</size>えお");
    EXPECT_EQ(Util::RichTextSize("あいうえお", 64, 9, 3, 1), "あいうえお");
    EXPECT_EQ(Util::RichTextSize("abc", 10, 1, 2, 2), "a<size=20>b</size>c");  // neighbours at 10: not above
    EXPECT_EQ(Util::RichTextSize("abc", 10, 1, 1, 0), "abc");                  // width 0 enlarges nothing
}

TEST(Util, TextMeasures) {
    EXPECT_EQ(Util::CountChar("a,b,,c", u','), 3);
    EXPECT_EQ(Util::CountChar("漢字の漢", u'漢'), 2);
    EXPECT_EQ(Util::GetMaxLengthInLine(""), 0);
    EXPECT_EQ(Util::GetMaxLengthInLine("ab\n漢字です\nc"), 4);
    // The limit counts the kept characters without the dots, so 4 gives seven characters in all; a
    // text exactly at the limit stays whole.
    EXPECT_EQ(Util::AbbreviateText("0123456789", 4), "0123...");
    EXPECT_EQ(Util::AbbreviateText("0123456789", 10), "0123456789");
    EXPECT_EQ(Util::AbbreviateText("漢字漢字", 2), "漢字...");
    EXPECT_EQ(Util::InsertSymbolIfNotNullString("", "x", "/"), "x");
    EXPECT_EQ(Util::InsertSymbolIfNotNullString("a", "b", "/"), "a/b");
    // A missing first text stays missing, unlike an empty one, which gives the second text without
    // the symbol.
    EXPECT_EQ(Util::InsertSymbolIfNotNullString(std::nullopt, "b", "/"), std::nullopt);
}

TEST(Util, IsKanjiOfOneUnit) {
    EXPECT_TRUE(Util::IsKanji(u'漢'));
    // U+9FCF is the last accepted character of the main block and U+9FD0 the first refused. The
    // repetition mark lies outside it, while U+F900 opens the accepted compatibility block.
    EXPECT_TRUE(Util::IsKanji(u'\u9FCF'));
    EXPECT_FALSE(Util::IsKanji(u'\u9FD0'));
    EXPECT_FALSE(Util::IsKanji(u'々'));
    EXPECT_TRUE(Util::IsKanji(u'\uF900'));
}

// Feeds the engine generator fixed raw values.
class PinnedRandom {
  public:
    // The list must not be empty, as its size is the divisor. Draws go round it, so {0, max} gives
    // 0, max, 0 and so on. The source holds this object's address, so the object must stay in
    // place while it is installed.
    explicit PinnedRandom(std::vector<std::uint32_t> raw) : values(std::move(raw)) {
        engine::Random::SetSource([this] { return values[next++ % values.size()]; });
    }
    // Hands the generator back to its own source before the list is gone.
    ~PinnedRandom() { engine::Random::SetSource({}); }

  private:
    std::vector<std::uint32_t> values;
    size_t next = 0;
};

TEST(Util, RandomDraws) {
    {
        PinnedRandom pin({0, 0xFFFFFFFFu});
        // The mean of two draws, here 0 and 1, which makes 0.5.
        EXPECT_FLOAT_EQ(Util::NormRand(2), 0.5f);
    }
    {
        // Each pin has its own block, because the destructor of an earlier one would remove the
        // source of a later one. Raw 0 gives the low end of a range: -1, 0.0 and black.
        PinnedRandom pin({0});
        EXPECT_EQ(Util::RandSgn(), -1);
        EXPECT_TRUE(Util::RandBool());
        EXPECT_FLOAT_EQ(Util::NormRand(1), 0.0f);
        EXPECT_EQ(Util::GetRandomColor(0.5f), engine::Color(0, 0, 0, 0.5f));
    }
    {
        PinnedRandom pin({0xFFFFFFFFu});
        EXPECT_EQ(Util::RandSgn(), 1);
        EXPECT_FALSE(Util::RandBool());
    }
    // Zero draws give the middle value instead of dividing by zero, whatever the generator holds.
    EXPECT_FLOAT_EQ(Util::NormRand(0), 0.5f);
}

TEST(Util, ValuesAndAngles) {
    EXPECT_EQ(Util::ColorAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
    // Offsets and sizes are fractions of the outer rectangle: x is 200 * 0.1 = 20, y is 100 * 0.2
    // = 20, and the size is half of each side.
    const engine::Rect r = Util::GetInnerRectByRatio({200, 100}, 0.1f, 0.2f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(r.x, 20);
    EXPECT_FLOAT_EQ(r.y, 20);
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 50);
    EXPECT_EQ(Util::HighEulerAngle(-90.0f), 270.0f);
    EXPECT_EQ(Util::HighEulerAngle(90.0f), 90.0f);
    EXPECT_EQ(Util::LowEulerAngle(270.0f), -90.0f);
    // 180 itself belongs to the low range and stays; 181 is the first to wrap, to -179, as the
    // vector form below shows for each component.
    EXPECT_EQ(Util::LowEulerAngle(180.0f), 180.0f);
    EXPECT_EQ(Util::LowEulerAngle(engine::Vector3(270, 10, 181)), engine::Vector3(-90, 10, -179));
    EXPECT_EQ(Util::Vec2ToVec3({1, 2}), engine::Vector3(1, 2, 0));
}

}  // namespace
