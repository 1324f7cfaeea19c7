#include <gtest/gtest.h>

#include "frame/Japanese.h"

namespace {

TEST(Japanese, IsKanji) {
    const std::pair<std::u16string, bool> cases[] = {
        {u"", false},
        {u"漢字々", true},
        {u"〇", false},
        {u"\u9FCF", true},
        {u"\u9FD0", false},
        {u"\u3400\uF900\uFAFF", true},
        {u"\U00020000", true},
        {u"\U0002A6DF", true},
        {u"\U0002A6E0", false},
        {std::u16string(1, u'\xD840'), false},  // a high surrogate alone
        {std::u16string(1, u'\xDC00'), false},
        {u"漢a", false},
    };
    for (const auto& [text, kanji] : cases)
        EXPECT_EQ(Japanese::IsKanji(text), kanji);
    EXPECT_TRUE(Japanese::IsKanji("漢字"));
}

TEST(Japanese, CharacterClasses) {
    EXPECT_TRUE(Japanese::IsHiragana(u'ー'));
    EXPECT_TRUE(Japanese::IsKatakana(u'ー'));
    EXPECT_FALSE(Japanese::IsHiragana(u'・'));
    EXPECT_FALSE(Japanese::IsKatakana(u'・'));
    EXPECT_FALSE(Japanese::IsKatakanaHalf(u'｢'));
    EXPECT_FALSE(Japanese::IsKatakanaHalf(u'･'));
    EXPECT_TRUE(Japanese::IsKatakanaHalf(u'｡'));
    EXPECT_TRUE(Japanese::IsHiragana(u"ひらがな、。"));
    EXPECT_FALSE(Japanese::IsHiragana(u""));
    EXPECT_FALSE(Japanese::IsKatakana(u"カタカナa"));
    EXPECT_TRUE(Japanese::IsKatakanaHalf(u"ｶﾀｶﾅ"));
}

TEST(Japanese, Conversions) {
    EXPECT_EQ(Japanese::ToKatakanaFromKatakanaHalf(u"ｶﾞｷﾞｸ"), u"ガギク");
    EXPECT_EQ(Japanese::ToKatakanaFromKatakanaHalf(u"ｳﾞ"), u"ヴ");
    EXPECT_EQ(Japanese::ToKatakanaFromKatakanaHalf(u"ﾞｱ"), u"ﾞア");
    EXPECT_EQ(Japanese::ToKatakanaFromKatakanaHalf(u"ｴ"), u"エ");
    EXPECT_EQ(Japanese::ToKatakanaHalfFromKatakana(u"ガパヱー"), u"ｶﾞﾊﾟｴｰ");
    EXPECT_EQ(Japanese::ToKatakanaHalfFromKatakana(u"ヰヶ・"), u"ヰヶ・");
    EXPECT_EQ(Japanese::ToHiraganaFromKatakana(u"ヴ"), u"\u3094");
    EXPECT_EQ(Japanese::ToHiraganaFromKatakana(u"ヷ"), u"わ\u309B");
    EXPECT_EQ(Japanese::ToHiraganaFromKatakana(u"ヿ"), u"こと");
    EXPECT_EQ(Japanese::ToHiraganaFromKatakana(u"カタカナ、ー"), u"かたかな、ー");
    EXPECT_EQ(Japanese::ToKatakanaFromHiragana(u"ゟゝぁ、"), u"ヨリヽァ、");
    EXPECT_EQ(Japanese::ToKatakanaHalfFromHiragana(u"がゟa"), u"ｶﾞﾖﾘa");
    EXPECT_EQ(Japanese::ToHiraganaFromKatakanaHalf(u"ｶﾞｷﾊﾟx"), u"がきぱx");
    EXPECT_EQ(Japanese::ToKatakanaFromHiragana("ひらがな"), "ヒラガナ");
    EXPECT_EQ(Japanese::ToKatakanaFromHiragana(std::u16string_view()), u"");
}

TEST(Japanese, NormalizeSoundSymbol) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"か\u309B", u"が"},       {u"は\u309C", u"ぱ"},     {u"ハﾟ", u"パ"}, {u"か\u309C", u"か\u309C"},
        {u"バ\u309C", u"バ\u309C"}, {u"か\u3099き", u"がき"}, {u"ｶﾞ", u"ｷ"},   {u"\u309B", u"\u309B"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Japanese::NormalizeSoundSymbol(in), out);
}

}  // namespace
