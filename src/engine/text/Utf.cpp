/*
 * Converts text between UTF-8, UTF-16 and code points one code point at a time. DecodeU8 and
 * DecodeAt read a code point and say how far to move on, and AppendU16 and ToU8 write one; the
 * string conversions are loops over these pairs. Malformed input turns into U+FFFD and the loop
 * goes on, so a conversion doesn't fail on bad text.
 */
#include "engine/text/Utf.h"

namespace engine {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes one code point at s[i]; advances i past it.
char32_t DecodeU8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t cp;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return REPLACEMENT;
    }
    if (i + extra >= s.size()) {
        ++i;
        return REPLACEMENT;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return REPLACEMENT;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point that needs 1, 2 or 3 continuation bytes. Anything lower is an overlong
    // form, such as C0 80 for 0; like an encoded surrogate, it is consumed whole and gives one
    // U+FFFD.
    static constexpr char32_t MIN_FOR[] = {0, 0x80, 0x800, 0x10000};
    i += extra + 1;
    if (cp < MIN_FOR[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return REPLACEMENT;
    return cp;
}
}  // namespace

void Utf::AppendU16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
        // U+1F600 leaves 0xF600: the top ten bits give D83D, the low ten DE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp > 0x10FFFF ? REPLACEMENT : cp));
    }
}

std::u16string Utf::ToU16(std::string_view utf8) {
    std::u16string out;
    // A UTF-8 byte never yields more than one 16-bit unit, so this reservation is enough.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
        AppendU16(out, DecodeU8(utf8, i));
    return out;
}

std::u32string Utf::ToU32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
        out.push_back(DecodeU8(utf8, i));
    return out;
}

std::string Utf::ToU8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

std::string Utf::ToU8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size();) {
        size_t len = 1;
        // DecodeAt replaces lone surrogates, so none gets encoded as UTF-8 here.
        out += ToU8(DecodeAt(utf16, i, &len));
        i += len;
    }
    return out;
}

// Needs i < text.size(); length may be null. An index on the second half of a pair counts as a
// lone surrogate.
char32_t Utf::DecodeAt(std::u16string_view text, size_t i, size_t* length) {
    const char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
        if (length) *length = 2;
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    }
    if (length) *length = 1;
    if (IsHighSurrogate(c) || IsLowSurrogate(c)) return REPLACEMENT;
    return c;
}

}  // namespace engine
