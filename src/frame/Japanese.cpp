/*
 * Sorts 16-bit units into kana and kanji classes by code range and converts between hiragana,
 * full-width katakana and half-width katakana. Hiragana and full-width katakana mostly lie 0x60
 * apart, so those two directions are arithmetic, while the half-width forms go through one table
 * of text pairs that is read in either direction. Conversions between hiragana and half-width
 * katakana chain both steps through full-width katakana. Units that no rule covers pass through
 * unchanged.
 */
#include "frame/Japanese.h"

#include <array>
#include <utility>
#include <vector>

#include "frame/Utf16.h"

namespace {

using Pair = std::pair<std::u16string, std::u16string>;

// Full-width katakana and their half-width forms. The two-unit half-width texts come first, so
// the half-to-full conversion joins a kana with its sound mark before the plain pairs apply.
const std::vector<Pair>& KatakanaTable() {
    // Built once, on the first call, and then shared by both directions of the half-width
    // conversion.
    static const std::vector<Pair> table = [] {
        std::vector<Pair> t;
        auto add = [&](std::u16string_view full, std::u16string_view half, std::u16string_view mark) {
            // The lists are matched by position, so half needs at least as many units as full: ガ
            // at index 0 takes ｶ and the mark ﾞ, giving ｶﾞ.
            for (size_t i = 0; i < full.size(); ++i) {
                std::u16string h(1, half[i]);
                h.append(mark);
                t.emplace_back(std::u16string(1, full[i]), std::move(h));
            }
        };
        add(u"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴヷヸヹヺ", u"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳﾜｲｴｦ", u"ﾞ");
        add(u"パピプペポ", u"ﾊﾋﾌﾍﾎ", u"ﾟ");
        add(u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン",
            u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ", u"");
        // ヱ shares ｴ with エ. The エ pair stands earlier and uses up each ｴ, so half-to-full gives
        // エ.
        add(u"ヱ", u"ｴ", u"");
        add(u"ァィゥェォャュョッ", u"ｧｨｩｪｫｬｭｮｯ", u"");
        add(u"ー、。", u"ｰ､｡", u"");
        return t;
    }();
    return table;
}

std::u16string ReplaceAll(std::u16string s, const std::u16string& from, const std::u16string& to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::u16string::npos) {
        s.replace(pos, from.size(), to);
        // Stepping past the inserted text keeps it from being searched again. The text in from
        // must not be empty, since find would then match at each position without end.
        pos += to.size();
    }
    return s;
}

template <typename Test>
bool All(std::u16string_view s, Test test) {
    if (s.empty()) return false;
    for (char16_t c : s)
        if (!test(c)) return false;
    return true;
}

bool IsBmpKanji(char16_t c) {
    return (c >= 0x4E00 && c <= 0x9FCF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           c == 0x3005;
}

}  // namespace

bool Japanese::IsHiragana(char16_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x309D && c <= 0x309F) || c == 0x30FC || c == 0x3001 ||
           c == 0x3002;
}
bool Japanese::IsHiragana(std::u16string_view s) {
    // The lambda picks the one-unit overload; the bare name is overloaded and could not be deduced
    // as a template argument.
    return All(s, [](char16_t c) { return IsHiragana(c); });
}
bool Japanese::IsKatakana(char16_t c) {
    // The gap between the two ranges leaves out U+30FB, the middle dot.
    return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || c == 0x3001 || c == 0x3002;
}
bool Japanese::IsKatakana(std::u16string_view s) {
    return All(s, [](char16_t c) { return IsKatakana(c); });
}
bool Japanese::IsKatakanaHalf(char16_t c) {
    // The range takes in the sound marks U+FF9E and U+FF9F, so a text made only of marks passes
    // too.
    return (c >= 0xFF66 && c <= 0xFF9F) || c == 0xFF61 || c == 0xFF64;
}
bool Japanese::IsKatakanaHalf(std::u16string_view s) {
    return All(s, [](char16_t c) { return IsKatakanaHalf(c); });
}

bool Japanese::IsKanji(std::u16string_view s) {
    if (s.empty()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (IsBmpKanji(c)) continue;
        if (i + 1 < s.size()) {
            const char16_t lo = s[i + 1];
            // High units D840 to D868 with any low unit cover U+20000 to U+2A3FF. D869 starts at
            // U+2A400, so its low unit must stop at DEDF to end at U+2A6DF.
            const bool pair = (c >= 0xD840 && c <= 0xD868 && Utf16::IsLowSurrogate(lo)) ||
                              (c == 0xD869 && lo >= 0xDC00 && lo <= 0xDEDF);
            if (pair) {
                ++i;
                continue;
            }
        }
        return false;
    }
    return true;
}
bool Japanese::IsKanji(std::string_view utf8) {
    return IsKanji(Utf16::FromUtf8(utf8));
}

std::u16string Japanese::ToKatakanaFromHiragana(std::u16string_view s) {
    std::u16string out;
    for (char16_t c : s) {
        // Adding 0x60 to ゟ would give ヿ, which reads コト, so its two kana are written out instead.
        if (c == 0x309F)
            out += u"ヨリ";
        else if ((c >= 0x3041 && c <= 0x3096) || (c >= 0x309D && c <= 0x309E))
            out += static_cast<char16_t>(c + 0x60);
        else
            out += c;
    }
    return out;
}

std::u16string Japanese::ToHiraganaFromKatakana(std::u16string_view s) {
    std::u16string out;
    for (char16_t c : s) {
        if (c == 0x30FF) {
            out += u"こと";
        } else if (c >= 0x30F7 && c <= 0x30FA) {
            // ヷ to ヺ have no single hiragana unit: ヷ U+30F7 less 0x68 is わ U+308F, and the voiced
            // mark follows as a unit of its own.
            out += static_cast<char16_t>(c - 0x68);
            out += u'\u309B';
        } else if ((c >= 0x30A1 && c <= 0x30F6) || (c >= 0x30FD && c <= 0x30FE)) {
            out += static_cast<char16_t>(c - 0x60);
        } else {
            out += c;
        }
    }
    return out;
}

std::u16string Japanese::ToKatakanaHalfFromKatakana(std::u16string_view s) {
    std::u16string out(s);
    for (const Pair& p : KatakanaTable())
        out = ReplaceAll(std::move(out), p.first, p.second);
    return out;
}

std::u16string Japanese::ToKatakanaFromKatakanaHalf(std::u16string_view s) {
    std::u16string out(s);
    // A sound mark that joins no kana, as in ｱﾞ, has no pair of its own and stays half-width: アﾞ.
    for (const Pair& p : KatakanaTable())
        out = ReplaceAll(std::move(out), p.second, p.first);
    return out;
}

std::u16string Japanese::ToKatakanaHalfFromHiragana(std::u16string_view s) {
    std::u16string out;
    // Units go one at a time so that katakana already in the text stays full-width; only units
    // that pass IsHiragana, ー, 、 and 。 among them, are converted.
    for (char16_t c : s) {
        if (c == 0x309F)
            out += u"ﾖﾘ";
        else if (IsHiragana(c))
            out += ToKatakanaHalfFromKatakana(ToKatakanaFromHiragana(std::u16string_view(&c, 1)));
        else
            out += c;
    }
    return out;
}

std::u16string Japanese::ToHiraganaFromKatakanaHalf(std::u16string_view s) {
    std::u16string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!IsKatakanaHalf(s[i])) {
            out += s[i];
            continue;
        }
        size_t n = 1;
        // A following sound mark is taken together with its kana, so ｶﾞ reaches the table whole
        // and becomes が; unit by unit it would end as か and a loose mark.
        if (i + 1 < s.size() && (s[i + 1] == 0xFF9E || s[i + 1] == 0xFF9F)) n = 2;
        out += ToHiraganaFromKatakana(ToKatakanaFromKatakanaHalf(s.substr(i, n)));
        i += n - 1;
    }
    return out;
}

std::u16string Japanese::NormalizeSoundSymbol(std::u16string_view s) {
    static constexpr std::u16string_view SEMI_BASES = u"はひふへほハヒフヘホ";
    std::u16string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (i + 1 < s.size()) {
            const char16_t n = s[i + 1];
            if (n == 0x3099 || n == 0x309B || n == 0xFF9E) {
                out += static_cast<char16_t>(c + 1);
                ++i;
                continue;
            }
            if ((n == 0x309A || n == 0x309C || n == 0xFF9F) &&
                SEMI_BASES.find(c) != std::u16string_view::npos) {
                // は U+306F plus 2 is ぱ U+3071, with the voiced ば between them. Only the ten listed
                // bases have such a form.
                out += static_cast<char16_t>(c + 2);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Inside the macro the inner call gets a std::u16string, which converts only to the 16-bit view,
// so it reaches the 16-bit overload and does not call itself.
#define KQ_UTF8_FORM(name)                                 \
    std::string Japanese::name(std::string_view utf8) {    \
        return Utf16::ToUtf8(name(Utf16::FromUtf8(utf8))); \
    }
KQ_UTF8_FORM(ToKatakanaFromHiragana)
KQ_UTF8_FORM(ToHiraganaFromKatakana)
KQ_UTF8_FORM(ToKatakanaHalfFromKatakana)
KQ_UTF8_FORM(ToKatakanaFromKatakanaHalf)
KQ_UTF8_FORM(ToKatakanaHalfFromHiragana)
KQ_UTF8_FORM(ToHiraganaFromKatakanaHalf)
KQ_UTF8_FORM(NormalizeSoundSymbol)
#undef KQ_UTF8_FORM
