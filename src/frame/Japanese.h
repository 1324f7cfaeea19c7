#pragma once

#include <string>
#include <string_view>

// Character classes and kana conversions over 16-bit units. The one-unit tests look at one unit;
// the text tests are true when the text is not empty and every unit belongs to the class. The
// UTF-8 forms convert, apply the 16-bit form and convert back.
class Japanese {
  public:
    // U+3041..U+3096, U+309D..U+309F, ー, 、, 。
    static bool IsHiragana(char16_t c);
    static bool IsHiragana(std::u16string_view s);
    // U+30A1..U+30FA, U+30FC..U+30FF, 、, 。
    static bool IsKatakana(char16_t c);
    static bool IsKatakana(std::u16string_view s);
    // U+FF66..U+FF9F, ｡, ､
    static bool IsKatakanaHalf(char16_t c);
    static bool IsKatakanaHalf(std::u16string_view s);
    // CJK ideographs (the main block to U+9FCF, extension A, compatibility), 々, and surrogate
    // pairs of U+20000..U+2A6DF. A lone surrogate is not kanji, so a one-unit test never passes
    // a character outside the BMP.
    static bool IsKanji(std::u16string_view s);
    static bool IsKanji(std::string_view utf8);

    static std::u16string ToKatakanaFromHiragana(std::u16string_view s);
    static std::u16string ToHiraganaFromKatakana(std::u16string_view s);
    static std::u16string ToKatakanaHalfFromKatakana(std::u16string_view s);
    static std::u16string ToKatakanaFromKatakanaHalf(std::u16string_view s);
    static std::u16string ToKatakanaHalfFromHiragana(std::u16string_view s);
    static std::u16string ToHiraganaFromKatakanaHalf(std::u16string_view s);
    // Joins a kana and a following (semi-)voiced sound mark into one character.
    static std::u16string NormalizeSoundSymbol(std::u16string_view s);

    static std::string ToKatakanaFromHiragana(std::string_view utf8);
    static std::string ToHiraganaFromKatakana(std::string_view utf8);
    static std::string ToKatakanaHalfFromKatakana(std::string_view utf8);
    static std::string ToKatakanaFromKatakanaHalf(std::string_view utf8);
    static std::string ToKatakanaHalfFromHiragana(std::string_view utf8);
    static std::string ToHiraganaFromKatakanaHalf(std::string_view utf8);
    static std::string NormalizeSoundSymbol(std::string_view utf8);
};
