#include "kanji/KanjiText.h"

#include <algorithm>

#include "frame/Utf16.h"

namespace {
// Length in bytes of the UTF-8 sequence that starts with byte c (1 for a stray byte).
int SequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

}  // namespace

int KanjiText::IndexOf(std::string_view s, std::string_view part) {
    const std::size_t at = s.find(part);
    if (at == std::string_view::npos) return -1;
    return Utf16::Length(s.substr(0, at));
}

char16_t KanjiText::FirstUnit(std::string_view s) {
    if (s.empty()) return 0;
    const auto c = static_cast<unsigned char>(s[0]);
    const int n = SequenceLength(c);
    if (static_cast<std::size_t>(n) > s.size()) return 0;
    auto cont = [&](int k) { return static_cast<char32_t>(static_cast<unsigned char>(s[k]) & 0x3Fu); };
    char32_t cp = 0;
    switch (n) {
        case 1:
            cp = c;
            break;
        case 2:
            cp = ((c & 0x1Fu) << 6) | cont(1);
            break;
        case 3:
            cp = ((c & 0x0Fu) << 12) | (cont(1) << 6) | cont(2);
            break;
        default:
            cp = ((c & 0x07u) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3);
            break;
    }
    if (cp >= 0x10000) return static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    return static_cast<char16_t>(cp);
}

std::string KanjiText::FirstChar(std::string_view s) {
    if (s.empty()) return {};
    const std::size_t n = static_cast<std::size_t>(SequenceLength(static_cast<unsigned char>(s[0])));
    return std::string(s.substr(0, std::min(n, s.size())));
}

std::string KanjiText::RemoveAll(std::string_view s, std::string_view part) {
    return ReplaceAll(s, part, "");
}

std::string KanjiText::ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (std::size_t at; (at = s.find(from, pos)) != std::string_view::npos; pos = at + from.size()) {
        out.append(s.substr(pos, at - pos));
        out.append(to);
    }
    out.append(s.substr(pos));
    return out;
}

std::vector<std::string> KanjiText::Split(std::string_view s, char separator) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (std::size_t at; (at = s.find(separator, pos)) != std::string_view::npos; pos = at + 1)
        out.emplace_back(s.substr(pos, at - pos));
    out.emplace_back(s.substr(pos));
    return out;
}
