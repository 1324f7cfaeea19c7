#include "engine/text/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/text/Utf.h"

namespace engine {

namespace {

enum class TagKind { Size, Color, VOffset, Pos };

struct SizeValue {
    float value;
    bool absolute;
};

bool EqualsNoCase(std::u16string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] > 0x7F) return false;
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A decimal number (optional sign, digits, optional fraction) that fills the whole text.
std::optional<float> ParseNumber(std::u16string_view s) {
    if (s.empty() || s.size() > 32) return std::nullopt;
    std::string ascii;
    for (char16_t c : s) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+')) return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    const char* begin = ascii.data();
    if (*begin == '+') ++begin;
    float v = 0;
    const auto [end, ec] = std::from_chars(begin, ascii.data() + ascii.size(), v);
    if (ec != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    return v;
}

int HexDigit(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::u16string_view s) {
    if (s.size() < 2 || s[0] != '#') return std::nullopt;
    s.remove_prefix(1);
    for (char16_t c : s)
        if (HexDigit(c) < 0) return std::nullopt;
    auto channel = [&](size_t i, size_t width) {
        if (width == 1) return HexDigit(s[i]) * 17;
        return HexDigit(s[i]) * 16 + HexDigit(s[i + 1]);
    };
    switch (s.size()) {
        case 3:
            return Color::FromBytes(channel(0, 1), channel(1, 1), channel(2, 1));
        case 4:
            return Color::FromBytes(channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1));
        case 6:
            return Color::FromBytes(channel(0, 2), channel(2, 2), channel(4, 2));
        case 8:
            return Color::FromBytes(channel(0, 2), channel(2, 2), channel(4, 2), channel(6, 2));
        default:
            return std::nullopt;
    }
}

struct State {
    std::vector<SizeValue> sizes;
    std::vector<Color> colors;
    std::vector<float> voffsets;
    bool pendingPos = false;
    bool posPercent = false;
    float pos = 0;
};

// Applies the tag between "<" and ">" (exclusive); false when it is no tag of ours.
bool ApplyTag(std::u16string_view tag, State& st) {
    if (tag.empty()) return false;
    if (tag[0] == '/') {
        const std::u16string_view name = tag.substr(1);
        if (EqualsNoCase(name, "size")) {
            if (!st.sizes.empty()) st.sizes.pop_back();
        } else if (EqualsNoCase(name, "color")) {
            if (!st.colors.empty()) st.colors.pop_back();
        } else if (EqualsNoCase(name, "voffset")) {
            if (!st.voffsets.empty()) st.voffsets.pop_back();
        } else if (!EqualsNoCase(name, "pos")) {
            return false;
        }
        return true;
    }
    const size_t eq = tag.find(u'=');
    if (eq == std::u16string_view::npos) return false;
    const std::u16string_view name = tag.substr(0, eq);
    std::u16string_view value = tag.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (EqualsNoCase(name, "color")) {
        const auto c = ParseColor(value);
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    const bool percent = !value.empty() && value.back() == '%';
    const auto number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
    if (!number) return false;
    if (EqualsNoCase(name, "size")) {
        if (*number < 0) return false;
        st.sizes.push_back({*number, !percent});
    } else if (EqualsNoCase(name, "voffset")) {
        if (percent) return false;
        st.voffsets.push_back(*number);
    } else if (EqualsNoCase(name, "pos")) {
        st.pendingPos = true;
        st.posPercent = percent;
        st.pos = *number;
    } else {
        return false;
    }
    return true;
}

}  // namespace

RichText RichText::Parse(std::string_view utf8, bool tags) {
    const std::u16string text = Utf::ToU16(utf8);
    return Parse(std::u16string_view(text), tags);
}

RichText RichText::Parse(std::u16string_view text, bool tags) {
    RichText out;
    out.plain.reserve(text.size());
    out.chars.reserve(text.size());
    State st;
    for (size_t i = 0; i < text.size();) {
        if (tags && text[i] == '<') {
            // The tag ends at the first ">"; a "<" before it makes this "<" plain text.
            const size_t close = text.find_first_of(u"<>", i + 1);
            if (close != std::u16string_view::npos && text[close] == '>' &&
                ApplyTag(text.substr(i + 1, close - i - 1), st)) {
                i = close + 1;
                continue;
            }
        }
        size_t len = 1;
        const char32_t cp = Utf::DecodeAt(text, i, &len);
        for (size_t k = 0; k < len; ++k) {
            RichChar rc;
            rc.codepoint = k == 0 ? cp : 0;
            rc.unit = text[i + k];
            rc.sourceIndex = static_cast<int>(i + k);
            if (!st.sizes.empty()) {
                rc.size = st.sizes.back().value;
                rc.sizeAbsolute = st.sizes.back().absolute;
            }
            if (!st.colors.empty()) {
                rc.hasColor = true;
                rc.color = st.colors.back();
            }
            if (!st.voffsets.empty()) rc.voffset = st.voffsets.back();
            if (st.pendingPos && k == 0) {
                rc.hasPos = true;
                rc.posPercent = st.posPercent;
                rc.pos = st.pos;
                st.pendingPos = false;
            }
            out.plain.push_back(text[i + k]);
            out.chars.push_back(rc);
        }
        i += len;
    }
    return out;
}

}  // namespace engine
