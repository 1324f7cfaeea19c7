#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// An exact base-10 number: value = coefficient / 10^scale, with a signed coefficient below 2^96
// and a scale of 0 to 28. Operations keep the scale they produce, so texts keep it too:
//   add, subtract     scale max(s1, s2)              1.5 + 2.25 = 3.75, 0.5 + 0.5 = 1.0
//   multiply          scale s1 + s2                  0.5 x 3.0 = 1.50, 2.5 x 12 = 30.0
//   divide            scale max(s1 - s2, 0), raised only as far as the exact quotient needs
//                     and at most to 28 (then rounded half to even): 4.00 / 2 = 2.00,
//                     1 / 4 = 0.25, 1 / 3 = 0.3333333333333333333333333333
//   remainder         truncated (sign of the dividend), scale max(s1, s2): -7 % 3 = -1
// A result that cannot be held at scale 28 is rounded half to even to a lower scale; one that
// does not fit at scale 0 overflows. Comparison is by value (2.0 == 2). Zero is never negative.
class Decimal {
  public:
    static constexpr int MAX_SCALE = 28;

    Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>)
        Decimal(T value) {  // NOLINT: implicit, so that integers mix with decimals as in arithmetic
        if constexpr (std::is_signed_v<T>)
            FromInteger(static_cast<std::int64_t>(value), false);
        else
            FromInteger(static_cast<std::int64_t>(static_cast<std::uint64_t>(value)), true);
    }

    // coefficient / 10^scale: FromScaled(1, 3) is 0.001, FromScaled(250, 2) is 2.50.
    // A scale outside 0..28 is clamped.
    static Decimal FromScaled(std::int64_t coefficient, int scale);
    // Rounded to 7 significant digits, trailing zeros dropped (0.1f gives 0.1); none for
    // infinities, NaN and values beyond the range.
    static std::optional<Decimal> FromFloat(float value);
    // Accepts exactly -?[0-9]+(\.[0-9]+)? whatever the locale; the scale is the number of
    // fraction digits ("1.50" has scale 2). None for anything else, and for a value that
    // needs more than 96 bits or 28 fraction digits.
    static std::optional<Decimal> Parse(std::string_view text);

    // Checked arithmetic: none on overflow, and for Divide and Remainder on a zero divisor.
    static std::optional<Decimal> Add(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> Subtract(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> Multiply(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> Divide(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> Remainder(const Decimal& a, const Decimal& b);

    // Unchecked forms for operands known to be in range (and divisors known not to be zero):
    // a failure writes an error line to the log and gives 0.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }
    static int Compare(const Decimal& a, const Decimal& b);  // -1, 0 or 1

    int Scale() const { return scale_; }
    bool IsZero() const { return lo_ == 0 && hi_ == 0; }
    bool IsNegative() const { return negative_; }
    bool IsWhole() const;  // no fractional part (2.00 is whole)

    Decimal Truncate() const;      // toward zero, scale 0
    std::int64_t ToInt64() const;  // truncated toward zero, saturated at the int64 limits
    int ToInt() const;             // truncated toward zero, saturated at the int limits
    double ToDouble() const;
    float ToFloat() const;

    // Plain text: digits, "-" before a negative value, "." before as many fraction digits as
    // the scale: "1.50", "30.0", "-0.001", "0".
    std::string ToString() const;

  private:
    void FromInteger(std::int64_t value, bool isUnsigned);

    std::uint64_t lo_ = 0;  // coefficient bits 0..63
    std::uint32_t hi_ = 0;  // coefficient bits 64..95
    std::uint8_t scale_ = 0;
    bool negative_ = false;

    friend struct DecimalAccess;
};

}  // namespace engine
