#include "frame/Utf16.h"

#include <algorithm>

#include "engine/text/Utf.h"

// The engine's text layer owns the conversions; these keep the game's names for them.
std::u16string Utf16::FromUtf8(std::string_view s) {
    return engine::Utf::ToU16(s);
}

std::string Utf16::ToUtf8(std::u16string_view s) {
    return engine::Utf::ToU8(s);
}

int Utf16::Length(std::string_view s) {
    int n = 0;
    for (const char32_t cp : engine::Utf::ToU32(s))
        n += cp >= 0x10000 ? 2 : 1;
    return n;
}

std::string Utf16::Substring(std::string_view s, int start, int count) {
    const std::u16string u = FromUtf8(s);
    const int len = static_cast<int>(u.size());
    start = std::clamp(start, 0, len);
    const int end = count < 0 ? len : std::min(len, start + count);
    return ToUtf8(std::u16string_view(u).substr(start, end - start));
}
