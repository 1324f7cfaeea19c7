#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 <-> UTF-16 conversion. Text lengths and indexes of labels count 16-bit units, so the
// text layer keeps its strings in UTF-16. Malformed input becomes U+FFFD, never an error.
class Utf {
  public:
    static std::u16string ToU16(std::string_view utf8);
    static std::string ToU8(std::u16string_view utf16);
    static std::string ToU8(char32_t codepoint);
    static void AppendU16(std::u16string& out, char32_t codepoint);

    // The code point that starts at index i, and its length in 16-bit units (1 or 2). A lone
    // surrogate decodes as U+FFFD of length 1.
    static char32_t DecodeAt(std::u16string_view text, size_t i, size_t* length);

    // Code points of a UTF-8 text, in order.
    static std::u32string ToU32(std::string_view utf8);

    static bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
    static bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
};

}  // namespace engine
