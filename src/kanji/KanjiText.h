#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text operations of the knowledge base on UTF-8 text, with lengths and positions counted in
// 16-bit units as the data format counts them.
class KanjiText {
  public:
    // Number of 16-bit units of a UTF-8 text (a character outside the 16-bit range counts 2).
    static int Length(std::string_view s);
    // Position in 16-bit units of the first occurrence of `part`, or -1.
    static int IndexOf(std::string_view s, std::string_view part);
    // The first 16-bit unit of the text; 0 for an empty or malformed text.
    static char16_t FirstUnit(std::string_view s);
    // The first character (code point) of the text as UTF-8; "" for an empty text.
    static std::string FirstChar(std::string_view s);

    static std::string RemoveAll(std::string_view s, std::string_view part);
    static std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
    static std::vector<std::string> Split(std::string_view s, char separator);
    static std::string Join(const std::vector<std::string>& items, std::string_view separator);

    // Hiragana U+3041..U+3096 up by 0x60 to katakana; everything else unchanged.
    static std::string ToKatakana(std::string_view s);
    // Katakana U+30A1..U+30F6 down by 0x60 to hiragana; everything else unchanged.
    static std::string ToHiragana(std::string_view s);
};
