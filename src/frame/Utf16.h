#pragma once

#include <string>
#include <string_view>

// Conversions between the game's UTF-8 texts and 16-bit units. Lengths and indexes that the game
// counts in 16-bit units (a character outside the BMP counts 2) go through these.
class Utf16 {
  public:
    // Invalid UTF-8 bytes become U+FFFD.
    static std::u16string FromUtf8(std::string_view s);
    // A lone surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view s);
    static std::string ToUtf8(char16_t c) { return ToUtf8(std::u16string_view(&c, 1)); }

    // Length in 16-bit units.
    static int Length(std::string_view s);
    // The units [start, start + count) of s, clamped to the text; count < 0 means to the end.
    static std::string Substring(std::string_view s, int start, int count = -1);

    static bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
    static bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
    // Units of the character that starts at i: 2 for a surrogate pair, else 1.
    static int CharLength(std::u16string_view s, size_t i) {
        return i + 1 < s.size() && IsHighSurrogate(s[i]) && IsLowSurrogate(s[i + 1]) ? 2 : 1;
    }
};
