#include "frame/SceneExtension.h"

std::string SceneExtension::ToKatakana(std::string_view s) {
    std::u16string u = Utf16::FromUtf8(s);
    for (char16_t& c : u)
        if (c >= 0x3041 && c <= 0x3096) c = static_cast<char16_t>(c + 0x60);
    return Utf16::ToUtf8(u);
}

std::string SceneExtension::ToHiragana(std::string_view s) {
    std::u16string u = Utf16::FromUtf8(s);
    for (char16_t& c : u)
        if (c >= 0x30A1 && c <= 0x30F6) c = static_cast<char16_t>(c - 0x60);
    return Utf16::ToUtf8(u);
}
