/*
 * Expands composite format texts by turning numbers into decimal digits and doing rounding and
 * layout on those digits. FormatList cuts the text into literals and items, FormatOne picks plain
 * text, a standard letter format or a custom pattern for an item, and Pad widens the result. A
 * helper that can't serve a format returns an empty optional, which FormatList turns into the
 * copied item and the warning. No state is kept between calls.
 */
#include "frame/Formatter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "frame/Utf16.h"

namespace {

// A number as decimal digits: value = 0.d1d2d3... × 10^intLen, digits without leading or
// trailing zeros ("" for zero).
struct Digits {
    // Stays set when rounding leaves zero, so writers test IsZero too; otherwise -0.001 at two
    // places would show as "-0.00".
    bool negative = false;
    std::string digits;
    // Place of the point counted from the first digit: 12.5 is "125" with 2, 0.05 is "5" with -1,
    // and 1200 is "12" with 4.
    int intLen = 0;

    // Restores the form the other methods count on. "0050" with intLen 2 loses two leading zeros
    // and becomes "5" with 0, which is 0.5; dropping trailing zeros doesn't move the point.
    void Normalise() {
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0')
            ++lead;
        digits.erase(0, lead);
        intLen -= static_cast<int>(lead);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty()) intLen = 0;
    }
    bool IsZero() const { return digits.empty(); }

    // Keeps `frac` digits after the point, rounding half away from zero.
    void Round(int frac) {
        // Digits kept from the front: 2.345 at two places has intLen 1, so 3 stay, the next is 5
        // and the result is 2.35. A negative frac cuts into the integer part.
        const int keep = intLen + frac;
        if (keep >= static_cast<int>(digits.size())) return;
        // The first dropped place lies before the first digit, so it is a zero and the value
        // rounds to zero: 0.04 at no places has keep -1.
        if (keep < 0) {
            digits.clear();
            Normalise();
            return;
        }
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            // The carry runs back over nines, and past the front it adds a digit and moves the
            // point. 9.96 at one place keeps "99", turns it to "00", then "100" with intLen 2,
            // which is 10. With keep 0 the same path makes 0.5 into 1.
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++intLen;
            }
        }
        Normalise();
    }
    // Empty for values below 1; callers pad it with zeros to the width they need.
    std::string IntegerPart() const {
        std::string s;
        for (int i = 0; i < intLen; ++i)
            s += i < static_cast<int>(digits.size()) ? digits[i] : '0';
        return s;
    }
    // Place j counts from 0 after the point, and places outside the stored digits read as 0: for
    // 0.05, place 0 is 0 and place 1 is 5.
    char FractionDigit(int j) const {
        const int i = intLen + j;
        return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0';
    }
    // Significant digits after the point.
    int FractionLength() const { return std::max(0, static_cast<int>(digits.size()) - intLen); }
};

// Takes "5." and ".5" but needs at least one digit. An exponent, a space or a second point gives
// none, and the value is then shown as its text.
std::optional<Digits> FromDecimalText(std::string_view s) {
    Digits d;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
    bool any = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            d.digits += c;
            if (!point) ++d.intLen;
            any = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!any) return std::nullopt;
    d.Normalise();
    return d;
}

Digits FromInteger(std::int64_t v) {
    Digits d;
    d.negative = v < 0;
    // Negated in unsigned arithmetic because the magnitude of the smallest 64-bit value doesn't
    // fit the signed type.
    const unsigned long long mag = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : v;
    d.digits = std::to_string(mag);
    d.intLen = static_cast<int>(d.digits.size());
    d.Normalise();
    return d;
}

// The shortest digits that read back as the same value.
template <typename F>
Digits FromReal(F v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view s(buf, res.ptr - buf);
    Digits d;
    size_t i = 0;
    if (s[i] == '-') d.negative = true, ++i;
    const size_t e = s.find('e');
    for (; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    // Scientific form has one digit before the point, so intLen is the exponent plus one: 12.5
    // comes as 1.25e+01 and gives "125" with 2.
    d.intLen = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
    d.Normalise();
    return d;
}

std::optional<Digits> ToDigits(const FormatArg& a) {
    switch (a.kind) {
        case FormatArg::Kind::Integer:
            return FromInteger(a.integer);
        case FormatArg::Kind::Real:
            if (!std::isfinite(a.real)) return std::nullopt;
            return FromReal(a.real);
        case FormatArg::Kind::RealSingle:
            if (!std::isfinite(a.real)) return std::nullopt;
            // Narrowed back to float first: the shortest digits of 0.1f are "1", while the widened
            // double would bring out 0.10000000149 and more.
            return FromReal(static_cast<float>(a.real));
        case FormatArg::Kind::Decimal:
            return FromDecimalText(a.text);
        default:
            return std::nullopt;
    }
}

std::string Group(const std::string& integer) {
    std::string out;
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before a digit when the count still to write is a multiple of three: for
        // 1234567 at i = 1 and i = 4.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

// Rounds its own copy, then pads the integer part with zeros to minInt digits, sign not counted:
// -42 with minInt 5 gives -00042.
std::string Fixed(Digits d, int frac, bool grouped, int minInt = 1) {
    d.Round(frac);
    std::string integer = d.IntegerPart();
    while (static_cast<int>(integer.size()) < minInt)
        integer.insert(integer.begin(), '0');
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    out += grouped ? Group(integer) : integer;
    if (frac > 0) {
        out += '.';
        for (int j = 0; j < frac; ++j)
            out += d.FractionDigit(j);
    }
    return out;
}

// General form: plain digits, or exponent form for very large and very small values.
std::string General(const Digits& d) {
    if (d.IsZero()) return "0";
    const int exp10 = d.intLen - 1;
    std::string out = d.negative ? "-" : "";
    // exp10 is the power of ten of the first digit. 0.00001 has -5 and stays plain; 0.000001 has
    // -6 and becomes 1E-06.
    if (exp10 >= 15 || exp10 < -5) {
        out += d.digits[0];
        if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
        out += exp10 < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(exp10));
        if (e.size() < 2) out += '0';
        out += e;
        return out;
    }
    // FractionLength asks for every digit, so nothing is rounded off and Fixed repeats the minus
    // already in out; it is cut here.
    out += Fixed(d, d.FractionLength(), false).substr(d.negative ? 1 : 0);
    return out;
}

// Custom patterns: "0" a required digit, "#" an optional one, "." the point, "," grouping
// between integer placeholders, "%" times a hundred; "\x" and quoted runs are literals.

// The pattern's sections: positive;negative;zero.
std::vector<std::string_view> Sections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

// What a section's placeholders ask for.
struct Placeholders {
    int minInt = 0;   // integer digits to show at least (from the first "0" on)
    int frac = 0;     // fraction placeholders
    int minFrac = 0;  // fraction digits to show at least (up to the last "0")
    bool grouping = false;
    bool percent = false;
};

// "#,##0" gives minInt 1 with grouping, "0.0#" gives frac 2 and minFrac 1. Quotes and escapes must
// be skipped as in WriteSection, or the counts wouldn't match the placeholders written there.
Placeholders ReadPlaceholders(std::string_view sec) {
    Placeholders p;
    int intPlaceholders = 0;
    bool point = false, seenZero = false;
    char quote = 0;
    for (size_t i = 0; i < sec.size(); ++i) {
        const char c = sec[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == '0' || c == '#') {
            if (!point) {
                ++intPlaceholders;
                if (c == '0') seenZero = true;
                if (seenZero) ++p.minInt;
            } else {
                ++p.frac;
                if (c == '0') p.minFrac = p.frac;
            }
        } else if (c == '.') {
            point = true;
        } else if (c == ',' && !point && intPlaceholders > 0) {
            p.grouping = true;
        } else if (c == '%') {
            p.percent = true;
        }
    }
    return p;
}

// The section written out: the integer part at its first placeholder, fracOut fraction digits
// of d after the point, literals as they stand.
std::string WriteSection(std::string_view sec, const std::string& integer, const Digits& d, int fracOut,
                         std::string out) {
    bool integerDone = false, inFraction = false;
    int fracIndex = 0;
    char quote = 0;
    for (size_t i = 0; i < sec.size(); ++i) {
        const char c = sec[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            if (i + 1 < sec.size()) out += sec[++i];
        } else if (c == '0' || c == '#') {
            if (!inFraction) {
                // The whole integer part goes out at the first placeholder, so the later ones add
                // nothing: "#,##0" writes "1,234" at its "#".
                if (!integerDone) out += integer;
                integerDone = true;
            } else {
                if (fracIndex < fracOut) out += d.FractionDigit(fracIndex);
                ++fracIndex;
            }
        } else if (c == '.') {
            // A pattern that starts with the point still shows the integer part: ".00" makes 12.5
            // into 12.50.
            if (!integerDone) out += integer;
            integerDone = true;
            inFraction = true;
            if (fracOut > 0) out += '.';
        } else if (c == ',') {
            // Grouping is a format character, never a literal.
        } else {
            out += c;
        }
    }
    return out;
}

std::string Custom(Digits d, std::string_view pattern) {
    const std::vector<std::string_view> sections = Sections(pattern);
    std::string_view sec = sections[0];
    bool signFromSection = false;
    if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
        sec = sections[1];
        signFromSection = true;
    }
    const Placeholders p = ReadPlaceholders(sec);
    // Multiplies by moving the point, before rounding: 0.125 under "0%" becomes 12.5 and shows as
    // 13%. Zero has to keep intLen 0.
    if (p.percent) d.intLen += d.IsZero() ? 0 : 2;
    d.Round(p.frac);
    // Tested after rounding, so 0.004 under "0.00;-0.00;none" gives "none". That section holds no
    // free semicolon, so the call goes one level deep.
    if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) return Custom(Digits{}, sections[2]);
    // Optional places are shown as far as there are digits: "0.0##" gives 1.5 one place and 1.25
    // two.
    const int fracOut = std::max(p.minFrac, std::min(p.frac, d.FractionLength()));
    std::string integer = d.IntegerPart();
    while (static_cast<int>(integer.size()) < p.minInt)
        integer.insert(integer.begin(), '0');
    if (p.grouping) integer = Group(integer);
    // No minus when the negative section was taken, as its own literals carry the sign, nor when
    // the value rounded to zero.
    return WriteSection(sec, integer, d, fracOut, d.negative && !d.IsZero() && !signFromSection ? "-" : "");
}

std::optional<std::string> Standard(const Digits& d, char letter, int precision, const FormatArg& a) {
    switch (letter) {
        case 'D':
        case 'd': {
            if (a.kind != FormatArg::Kind::Integer) return std::nullopt;
            return Fixed(d, 0, false, std::max(1, precision));
        }
        case 'F':
        case 'f':
            return Fixed(d, precision < 0 ? 2 : precision, false);
        case 'N':
        case 'n':
            return Fixed(d, precision < 0 ? 2 : precision, true);
        case 'G':
        case 'g':
            if (precision > 0) {
                Digits r = d;
                // Precision counts significant digits here: for 12.345 under G3 intLen is 2, so
                // one place is kept, giving 12.3.
                r.Round(precision - r.intLen);
                return General(r);
            }
            return General(d);
        case 'X':
        case 'x': {
            if (a.kind != FormatArg::Kind::Integer) return std::nullopt;
            char buf[32];
            const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(a.integer), 16);
            std::string s(buf, res.ptr);
            if (letter == 'X')
                for (char& ch : s)
                    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            while (static_cast<int>(s.size()) < precision)
                s.insert(s.begin(), '0');
            return s;
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> FormatOne(const FormatArg& a, std::string_view fieldFormat) {
    if (fieldFormat.empty() || a.kind == FormatArg::Kind::Text || a.kind == FormatArg::Kind::Bool)
        return Formatter::ToText(a);
    const std::optional<Digits> d = ToDigits(a);
    // NaN, the infinities and a decimal whose text isn't a number ignore the format.
    if (!d) return Formatter::ToText(a);
    // A standard format is one letter and at most two digits.
    const char letter = fieldFormat[0];
    // "F2" goes to Standard, and an unknown letter there makes the item faulty. A letter followed
    // by anything but digits, or a longer format, is read as a custom pattern.
    if (std::isalpha(static_cast<unsigned char>(letter)) && fieldFormat.size() <= 3) {
        int precision = -1;
        bool digitsOnly = true;
        for (size_t i = 1; i < fieldFormat.size(); ++i)
            digitsOnly &= std::isdigit(static_cast<unsigned char>(fieldFormat[i])) != 0;
        if (digitsOnly) {
            if (fieldFormat.size() > 1) precision = std::atoi(std::string(fieldFormat.substr(1)).c_str());
            if (auto s = Standard(*d, letter, precision, a)) return s;
            return std::nullopt;
        }
    }
    return Custom(*d, fieldFormat);
}

constexpr int MAX_ALIGNMENT = 1000;

void Pad(std::string& s, int alignment) {
    // The bound checked in FormatList also keeps the smallest int away from abs, which would
    // overflow on it. "{0,5}" puts three spaces before "42", "{0,-5}" puts them after it.
    const int width = std::abs(alignment);
    const int len = Utf16::Length(s);
    if (len >= width) return;
    const std::string fill(width - len, ' ');
    s = alignment < 0 ? s + fill : fill + s;
}

}  // namespace

std::string Formatter::ToText(const FormatArg& a) {
    switch (a.kind) {
        case FormatArg::Kind::Text:
        case FormatArg::Kind::Decimal:  // an exact decimal keeps its scale ("2.50")
            return a.text;
        case FormatArg::Kind::Bool:
            return a.integer ? "True" : "False";
        case FormatArg::Kind::Real:
        case FormatArg::Kind::RealSingle:
            // Must come before the digits are asked for: ToDigits gives none for these values, and
            // their text member is empty.
            if (std::isnan(a.real)) return "NaN";
            if (std::isinf(a.real)) return a.real < 0 ? "-Infinity" : "Infinity";
            [[fallthrough]];
        default:
            if (const auto d = ToDigits(a)) return General(*d);
            return a.text;
    }
}

std::string Formatter::FormatList(std::string_view format, const std::vector<std::string>& args) {
    // Each argument becomes a text, so numeric formats in the items have no effect here, while
    // alignment still works.
    std::vector<FormatArg> list(args.begin(), args.end());
    return FormatList(format, std::span<const FormatArg>(list));
}

std::string Formatter::FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    bool bad = false;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                bad = true;
                out += '}';
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A placeholder: the item runs to the next "}" (format texts hold no brace).
        const size_t close = format.find('}', i + 1);
        const size_t nextOpen = format.find('{', i + 1);
        // No closing brace, or another opening one before it: just this brace is copied and
        // reading goes on behind it, so "{a {0}" still fills in the value.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            bad = true;
            out += '{';
            ++i;
            continue;
        }
        const std::string_view item = format.substr(i + 1, close - i - 1);
        // The colon is looked for first so that a comma inside the format, as in "{0:#,##0}",
        // isn't taken for an alignment.
        const size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view fieldFormat =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const size_t comma = head.find(',');
        auto trim = [](std::string_view s) {
            while (!s.empty() && s.front() == ' ')
                s.remove_prefix(1);
            while (!s.empty() && s.back() == ' ')
                s.remove_suffix(1);
            return s;
        };
        const std::string_view indexText = trim(head.substr(0, comma));
        int index = -1, alignment = 0;
        bool ok = !indexText.empty();
        if (ok) {
            const auto r = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
            // The pointer check demands that the whole text was a number, so "0x" is refused
            // instead of being read as 0.
            ok = r.ec == std::errc() && r.ptr == indexText.data() + indexText.size() && index >= 0;
        }
        if (ok && comma != std::string_view::npos) {
            const std::string_view alignText = trim(head.substr(comma + 1));
            const auto r = std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
            // No text of the game pads wider than a line: a huge width is a fault, not a request
            // for a string of a gigabyte.
            ok = !alignText.empty() && r.ec == std::errc() && r.ptr == alignText.data() + alignText.size() &&
                 alignment >= -MAX_ALIGNMENT && alignment <= MAX_ALIGNMENT;
        }
        std::optional<std::string> value;
        // An index past the arguments leaves value empty, and the item is then copied with its
        // braces.
        if (ok && index < static_cast<int>(args.size())) value = FormatOne(args[index], fieldFormat);
        if (!value) {
            bad = true;
            out.append(format.substr(i, close - i + 1));
        } else {
            Pad(*value, alignment);
            out += *value;
        }
        i = close + 1;
    }
    if (bad) engine::Log::Warning("Bad format text: " + std::string(format));
    return out;
}
