#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// One value handed to Formatter: a text, an integer, a binary floating-point number or an exact
// decimal given as its decimal text ("12.50"). Texts ignore numeric format specifiers.
class FormatArg {
  public:
    enum class Kind { Text, Integer, Real, RealSingle, Decimal, Bool };

    FormatArg(std::string_view text) : kind(Kind::Text), text(text) {}                               // NOLINT
    FormatArg(const std::string& text) : kind(Kind::Text), text(text) {}                             // NOLINT
    FormatArg(const char* text) : kind(Kind::Text), text(text ? text : "") {}                        // NOLINT
    FormatArg(int v) : kind(Kind::Integer), integer(v) {}                                            // NOLINT
    FormatArg(long v) : kind(Kind::Integer), integer(v) {}                                           // NOLINT
    FormatArg(long long v) : kind(Kind::Integer), integer(v) {}                                      // NOLINT
    FormatArg(unsigned v) : kind(Kind::Integer), integer(v) {}                                       // NOLINT
    FormatArg(unsigned long v) : kind(Kind::Integer), integer(static_cast<std::int64_t>(v)) {}       // NOLINT
    FormatArg(unsigned long long v) : kind(Kind::Integer), integer(static_cast<std::int64_t>(v)) {}  // NOLINT
    FormatArg(double v) : kind(Kind::Real), real(v) {}                                               // NOLINT
    FormatArg(float v) : kind(Kind::RealSingle), real(v) {}                                          // NOLINT
    FormatArg(bool v) : kind(Kind::Bool), integer(v ? 1 : 0) {}                                      // NOLINT

    // A value with a ToString() member (the exact decimal type): formatted as a number when its
    // text is a decimal number, else as a text.
    template <typename T>
    requires requires(const T& v) {
        { v.ToString() } -> std::convertible_to<std::string>;
    }
    FormatArg(const T& value) : FormatArg(Decimal(value.ToString())) {}  // NOLINT

    // An exact decimal by its text: an optional sign, digits and an optional "." with digits.
    // A text of another shape is formatted as a plain text.
    static FormatArg Decimal(std::string_view decimalText) {
        FormatArg a(decimalText);
        a.kind = Kind::Decimal;
        return a;
    }

    Kind kind;
    std::string text;
    std::int64_t integer = 0;
    double real = 0;
};
