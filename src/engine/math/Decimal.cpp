/*
 * Does decimal arithmetic with integers: a value is split into a 96-bit coefficient, a scale and a
 * sign, worked on in 128 bits and reassembled by DecimalAccess::Make. Add, subtract, remainder and
 * compare first bring both coefficients to the larger scale, and use the slower U256 only when the
 * scales differ by more than 9. Results that may be too wide or too finely scaled go through
 * DecimalAccess::Normalize, which rounds or reports overflow; Divide rounds its own quotient. A
 * failure travels as an empty optional up to the operators, where OrZero turns it into a log line
 * and 0.
 */
#include "engine/math/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr U128 LIMIT = static_cast<U128>(1) << 96;  // coefficients stay below this

// Exact for n up to 38; 10^39 no longer fits in 128 bits and would wrap.
constexpr U128 Pow10(int n) {
    U128 v = 1;
    for (int i = 0; i < n; ++i)
        v *= 10;
    return v;
}

// 10^0 .. 10^38: every power that fits in 128 bits.
struct Pow10Table {
    U128 v[39];
    constexpr Pow10Table() : v() {
        for (int i = 0; i <= 38; ++i)
            v[i] = Pow10(i);
    }
};
// Built at compile time, so decimals made in static initialisers can already rely on it.
constexpr Pow10Table POW10;

// A 256-bit unsigned integer for the intermediate values that do not fit in 128 bits
// (coefficients aligned to a larger scale, full products).
struct U256 {
    // The value is hi * 2^128 + lo.
    U128 hi = 0, lo = 0;

    static U256 Of(U128 v) { return {0, v}; }
    bool FitsLimit() const { return hi == 0 && lo < LIMIT; }
    bool IsZero() const { return hi == 0 && lo == 0; }

    // Has to be declared as well, because a hand-written <=> does not bring == with it.
    friend bool operator==(const U256& a, const U256& b) = default;
    friend std::strong_ordering operator<=>(const U256& a, const U256& b) {
        if (a.hi != b.hi) return a.hi < b.hi ? std::strong_ordering::less : std::strong_ordering::greater;
        if (a.lo != b.lo) return a.lo < b.lo ? std::strong_ordering::less : std::strong_ordering::greater;
        return std::strong_ordering::equal;
    }

    // Schoolbook product of 64-bit halves. The middle column adds three values below 2^64, so it
    // cannot overflow, and its upper half is the carry into hi. With a = b = 2^64 only p11 is 1,
    // which gives hi = 1 and lo = 0, that is 2^128.
    static U256 Mul(U128 a, U128 b) {
        const U128 mask = ~static_cast<std::uint64_t>(0);
        const U128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
        const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const U128 mid = (p00 >> 64) + (p01 & mask) + (p10 & mask);
        U256 r;
        r.lo = (p00 & mask) | (mid << 64);
        r.hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
        return r;
    }
    // Only used where the product is known to fit in 256 bits.
    U256 MulSmall(std::uint64_t m) const {
        U256 r = Mul(lo, m);
        r.hi += hi * m;
        return r;
    }
    U256 MulPow10(int n) const {
        U256 r = *this;
        while (n > 0) {
            // 10^19 is the largest power of ten that fits the 64-bit factor of MulSmall, so 10^28
            // is applied as 10^19 and then 10^9.
            const int step = std::min(n, 19);
            r = r.MulSmall(static_cast<std::uint64_t>(POW10.v[step]));
            n -= step;
        }
        return r;
    }
    friend U256 operator+(const U256& a, const U256& b) {
        U256 r{a.hi + b.hi, a.lo + b.lo};
        // Unsigned addition wraps, so a low half smaller than an operand means a carry.
        if (r.lo < a.lo) ++r.hi;
        return r;
    }
    friend U256 operator-(const U256& a, const U256& b) {  // a >= b
        U256 r{a.hi - b.hi, a.lo - b.lo};
        if (a.lo < b.lo) --r.hi;
        return r;
    }
    int BitLength() const {
        if (hi != 0) return 128 + BitLength128(hi);
        return BitLength128(lo);
    }
    // Position of the highest set bit plus one, and 0 for 0. Zero is tested apart because
    // __builtin_clzll is undefined for it.
    static int BitLength128(U128 v) {
        const std::uint64_t h = static_cast<std::uint64_t>(v >> 64);
        if (h != 0) return 128 - __builtin_clzll(h);
        const std::uint64_t l = static_cast<std::uint64_t>(v);
        return l == 0 ? 0 : 64 - __builtin_clzll(l);
    }
    U256 Shl1() const { return {(hi << 1) | (lo >> 127), lo << 1}; }
    bool Bit(int i) const { return i >= 128 ? ((hi >> (i - 128)) & 1) != 0 : ((lo >> i) & 1) != 0; }
    void SetBit0() { lo |= 1; }

    // Long division by shift and subtract; only on the rare paths that leave 128 bits.
    static void DivMod(const U256& n, const U256& d, U256& q, U256& r) {
        // q and r are cleared before n and d are read, so they must not be the same objects as n
        // or d. d must not be 0.
        q = {};
        r = {};
        // Takes the bits of n from the top, and r stays below d after each round. For 7 / 2 the
        // bits 1, 1, 1 make r 1, then 3 - 2 = 1, then 3 - 2 = 1, while q becomes 0, 1, 3: quotient
        // 3, remainder 1.
        for (int i = n.BitLength() - 1; i >= 0; --i) {
            r = r.Shl1();
            if (n.Bit(i)) r.SetBit0();
            q = q.Shl1();
            if (r >= d) {
                r = r - d;
                q.SetBit0();
            }
        }
    }
};

}  // namespace

// The class's private state seen as one 128-bit coefficient.
struct DecimalAccess {
    static U128 Coef(const Decimal& d) { return (static_cast<U128>(d.hi_) << 64) | d.lo_; }
    // The caller guarantees coef < 2^96, since hi_ keeps just 32 bits, and a scale of 0 to 28. The
    // sign is dropped for a zero coefficient here, which lets callers pass a sign without testing
    // for zero.
    static Decimal Make(U128 coef, int scale, bool negative) {
        Decimal d;
        d.lo_ = static_cast<std::uint64_t>(coef);
        d.hi_ = static_cast<std::uint32_t>(coef >> 64);
        d.scale_ = static_cast<std::uint8_t>(scale);
        d.negative_ = negative && coef != 0;
        return d;
    }

    // Brings a wide coefficient into range: drops digits (rounding half to even, in one step
    // so that nothing is rounded twice) while the scale is above 28 or the coefficient does
    // not fit in 96 bits. None when it cannot fit even at scale 0.
    static std::optional<Decimal> Normalize(U256 c, int scale, bool negative) {
        // Runs again after a rounding, because rounding up can carry the quotient to exactly 2^96,
        // which needs one more digit dropped.
        for (;;) {
            if (c.FitsLimit() && scale <= Decimal::MAX_SCALE) return Make(c.lo, scale, negative);
            if (scale == 0) return std::nullopt;
            // A scale above 28 sets the least number of digits to lose: a product at scale 56
            // loses at least 28. Otherwise the coefficient is too wide and at least one digit has
            // to go.
            int drop = std::max(scale - Decimal::MAX_SCALE, 1);
            // The fewest digits that bring the coefficient below 2^96. Intermediate values stay
            // below 2^200, so LIMIT * 10^drop never leaves 256 bits here.
            while (drop < scale && drop < 40 && c >= U256::Of(LIMIT).MulPow10(drop))
                ++drop;
            const U256 divisor = U256::Of(1).MulPow10(drop);
            U256 q, r;
            U256::DivMod(c, divisor, q, r);
            // Compares the remainder with half the divisor without dividing. Dropping one digit of
            // 25 leaves q = 2 and a tie, and 2 is even, so it stays 2; 35 leaves 3 and a tie, and
            // becomes 4.
            const U256 twice = r.Shl1();
            if (twice > divisor || (twice == divisor && q.Bit(0))) q = q + U256::Of(1);
            c = q;
            scale -= drop;
        }
    }

    // Both coefficients at the larger scale.
    static int Align(const Decimal& a, const Decimal& b, U256& ca, U256& cb) {
        // At most one of the two is multiplied. The factor is at most 10^28, so the widest result
        // is about 2^190, well inside U256.
        const int s = std::max<int>(a.scale_, b.scale_);
        ca = U256::Of(Coef(a)).MulPow10(s - a.scale_);
        cb = U256::Of(Coef(b)).MulPow10(s - b.scale_);
        return s;
    }

    static std::optional<Decimal> AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
        // Subtraction is addition with the sign of b flipped. A flipped zero does no harm, as Make
        // clears the sign of a zero result.
        const bool nb = negateB ? !b.negative_ : b.negative_;
        const int da = std::max<int>(b.scale_ - a.scale_, 0), db = std::max<int>(a.scale_ - b.scale_, 0);
        const int s = std::max<int>(a.scale_, b.scale_);
        if (da <= 9 && db <= 9) {
            // Below 2^96 times 10^9 both fit in 128 bits with room for the sum.
            const U128 x = Coef(a) * POW10.v[da], y = Coef(b) * POW10.v[db];
            // Equal signs add magnitudes; otherwise the smaller is taken from the larger, whose
            // sign wins, so the unsigned difference never wraps. For 1.5 - 2.25, x = 150 and y =
            // 225 at scale 2, giving 75 with b's flipped sign: -0.75.
            if (a.negative_ == nb) return Normalize(U256::Of(x + y), s, nb);
            if (x >= y) return Normalize(U256::Of(x - y), s, a.negative_);
            return Normalize(U256::Of(y - x), s, nb);
        }
        // The scales are more than 9 apart, so an aligned coefficient may leave 128 bits. The sign
        // cases are the same as above.
        U256 x, y;
        Align(a, b, x, y);
        if (a.negative_ == nb) return Normalize(x + y, s, nb);
        if (x >= y) return Normalize(x - y, s, a.negative_);
        return Normalize(y - x, s, nb);
    }
};

using A = DecimalAccess;

void Decimal::FromInteger(std::int64_t value, bool isUnsigned) {
    // An unsigned value arrives as the same 64 bits in a signed type: the largest uint64 comes in
    // as -1 and is cast back here.
    if (isUnsigned) {
        *this = A::Make(static_cast<std::uint64_t>(value), 0, false);
        return;
    }
    const bool neg = value < 0;
    // Adding 1 before negating avoids overflow for the lowest int64, whose magnitude 2^63 has no
    // positive int64.
    const std::uint64_t mag =
        neg ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    *this = A::Make(mag, 0, neg);
}

Decimal Decimal::FromScaled(std::int64_t coefficient, int scale) {
    Decimal d(coefficient);
    d.scale_ = static_cast<std::uint8_t>(std::clamp(scale, 0, MAX_SCALE));
    return d;
}

std::optional<Decimal> Decimal::FromFloat(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0.0f) return Decimal();
    char buf[40];
    // Seven significant digits: 0.1f prints as 1.000000e-01, so the mantissa is 1000000 and the
    // exponent -1 - 6 = -7. Stripping zeros then leaves mantissa 1 at scale 1.
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
    // buf: [-]d.dddddde[+-]xx
    const char* p = buf;
    const bool neg = *p == '-';
    if (neg) ++p;
    std::uint64_t mantissa = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    const int exponent = std::atoi(p + 1) - 6;
    if (exponent >= 0) {
        // The mantissa is at least 10^6 here, so such a value is far above 2^96. Stopping early
        // also keeps the multiplication below within 256 bits.
        if (exponent > 28) return std::nullopt;
        const U256 c = U256::Of(mantissa).MulPow10(exponent);
        if (!c.FitsLimit()) return std::nullopt;
        return A::Make(c.lo, 0, neg);
    }
    int scale = -exponent;
    // Stops at scale 0 so that zeros of the integer part survive: 150 starts as 1500000 at scale 4
    // and ends as 150 at scale 0.
    while (scale > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --scale;
    }
    // Tiny floats can have a scale above 28 here; Normalize rounds them to scale 28, possibly to
    // zero.
    const auto d = A::Normalize(U256::Of(mantissa), scale, neg);
    if (d && d->IsZero()) return Decimal();  // below the smallest step: plain 0
    return d;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    const bool neg = !text.empty() && text[0] == '-';
    if (neg) ++i;
    U128 coef = 0;
    int scale = 0, intDigits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.') {
            // Refuses a second point and one without a digit before it, such as ".5".
            if (point || intDigits == 0) return std::nullopt;
            point = true;
            continue;
        }
        if (ch < '0' || ch > '9') return std::nullopt;
        coef = coef * 10 + static_cast<U128>(ch - '0');
        // Checked after each digit, so coef * 10 starts below 2^96 and cannot wrap 128 bits.
        if (coef >= LIMIT) return std::nullopt;
        if (point) {
            if (++scale > MAX_SCALE) return std::nullopt;
        } else {
            ++intDigits;
        }
    }
    // Refuses empty text, a lone "-" and a trailing point as in "1.".
    if (intDigits == 0 || (point && scale == 0)) return std::nullopt;
    return A::Make(coef, scale, neg);
}

std::optional<Decimal> Decimal::Add(const Decimal& a, const Decimal& b) {
    return A::AddSigned(a, b, false);
}
std::optional<Decimal> Decimal::Subtract(const Decimal& a, const Decimal& b) {
    return A::AddSigned(a, b, true);
}

std::optional<Decimal> Decimal::Multiply(const Decimal& a, const Decimal& b) {
    const U128 x = A::Coef(a), y = A::Coef(b);
    const int s = a.scale_ + b.scale_;
    const bool neg = a.negative_ != b.negative_;
    // Two factors below 2^64 have a product that fits in 128 bits, so the wide multiplication is
    // not needed.
    if ((x >> 64) == 0 && (y >> 64) == 0) {
        const U128 p = x * y;
        if (p < LIMIT && s <= MAX_SCALE) return A::Make(p, s, neg);
        return A::Normalize(U256::Of(p), s, neg);
    }
    return A::Normalize(U256::Mul(x, y), s, neg);
}

std::optional<Decimal> Decimal::Divide(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) return std::nullopt;
    const U128 d = A::Coef(b);
    const bool neg = a.negative_ != b.negative_;
    int scale = std::max(a.scale_ - b.scale_, 0);
    // Above 0 only when b has the larger scale, and then the result scale is 0. For 1 / 0.25 the
    // coefficients are 1 and 25 and e = 2: two digit steps turn q from 0 into 4.
    const int e = scale - a.scale_ + b.scale_;  // digits the quotient needs at that scale
    U128 q = A::Coef(a) / d, r = A::Coef(a) % d;
    if (q >= LIMIT) return std::nullopt;
    // r < d < 2^96, so r * 10 always fits.
    for (int i = 0; i < e; ++i) {
        r *= 10;
        q = q * 10 + r / d;
        r %= d;
        // The remaining steps can only make q larger, and at scale 0 there are no fraction digits
        // to give up, so this is a true overflow.
        if (q >= LIMIT) return std::nullopt;
    }
    // Adds fraction digits until the quotient is exact, the scale is 28 or the next digit would
    // not fit. For 1 / 4, q goes 0, 2, 25 and the remainder reaches 0 at scale 2.
    while (r != 0 && scale < MAX_SCALE) {
        const U128 next = q * 10 + (r * 10) / d;
        if (next >= LIMIT) break;
        q = next;
        r = (r * 10) % d;
        ++scale;
    }
    if (r != 0) {
        const U128 twice = r * 2;
        if (twice > d || (twice == d && (q & 1) != 0)) ++q;
        // Rounding up reached 2^96: Normalize gives up a fraction digit, or returns none at scale
        // 0.
        if (q >= LIMIT) return A::Normalize(U256::Of(q), scale, neg);
    }
    return A::Make(q, scale, neg);
}

std::optional<Decimal> Decimal::Remainder(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) return std::nullopt;
    const int da = std::max<int>(b.scale_ - a.scale_, 0), db = std::max<int>(a.scale_ - b.scale_, 0);
    if (da <= 9 && db <= 9) {
        const U128 x = A::Coef(a) * POW10.v[da], y = A::Coef(b) * POW10.v[db];
        // At most one operand was scaled up, and a remainder exceeds neither x nor y, so it is
        // below 2^96 and Make needs no check. For 5.5 % 2, 55 % 20 = 15 at scale 1, which is 1.5.
        return A::Make(x % y, std::max<int>(a.scale_, b.scale_), a.negative_);
    }
    U256 x, y;
    const int s = A::Align(a, b, x, y);
    if (x.hi == 0 && y.hi == 0) return A::Normalize(U256::Of(x.lo % y.lo), s, a.negative_);
    U256 q, r;
    U256::DivMod(x, y, q, r);
    return A::Normalize(r, s, a.negative_);
}

namespace {
// After a failure the caller sees an ordinary 0; just the log tells the two apart. Code that must
// react to a failure uses the checked functions instead.
Decimal OrZero(const std::optional<Decimal>& v, const char* what) {
    if (v) return *v;
    Log::Error(std::string("Decimal ") + what);
    return Decimal();
}
}  // namespace

Decimal operator+(const Decimal& a, const Decimal& b) {
    return OrZero(Decimal::Add(a, b), "overflow in addition");
}
Decimal operator-(const Decimal& a, const Decimal& b) {
    return OrZero(Decimal::Subtract(a, b), "overflow in subtraction");
}
Decimal operator*(const Decimal& a, const Decimal& b) {
    return OrZero(Decimal::Multiply(a, b), "overflow in multiplication");
}
Decimal operator/(const Decimal& a, const Decimal& b) {
    return OrZero(Decimal::Divide(a, b), b.IsZero() ? "division by zero" : "overflow in division");
}
Decimal operator%(const Decimal& a, const Decimal& b) {
    // A zero divisor is the single way Remainder fails, hence one fixed message.
    return OrZero(Decimal::Remainder(a, b), "remainder by zero");
}

Decimal Decimal::operator-() const {
    return A::Make(A::Coef(*this), scale_, !negative_);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool za = a.IsZero(), zb = b.IsZero();
    // Zeros are equal at any scale. As zero is never negative, the sign test below then holds for
    // zero against a nonzero value too.
    if (za && zb) return 0;
    const bool na = a.negative_, nb = b.negative_;
    if (na != nb) return na ? -1 : 1;
    int mag;
    const int da = std::max<int>(b.scale_ - a.scale_, 0), db = std::max<int>(a.scale_ - b.scale_, 0);
    if (da <= 9 && db <= 9) {
        const U128 x = A::Coef(a) * POW10.v[da], y = A::Coef(b) * POW10.v[db];
        mag = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        U256 x, y;
        A::Align(a, b, x, y);
        mag = x < y ? -1 : (x > y ? 1 : 0);
    }
    // Among negatives the larger magnitude is the smaller number: for -2 and -1, mag is 1 and the
    // result -1.
    return na ? -mag : mag;
}

bool Decimal::IsWhole() const {
    return A::Coef(*this) % POW10.v[scale_] == 0;
}

Decimal Decimal::Truncate() const {
    // Make clears the sign when nothing is left, so -0.5 becomes plain 0.
    return A::Make(A::Coef(*this) / POW10.v[scale_], 0, negative_);
}

std::int64_t Decimal::ToInt64() const {
    const U128 w = A::Coef(*this) / POW10.v[scale_];
    constexpr U128 maxPos = static_cast<U128>(std::numeric_limits<std::int64_t>::max());
    if (negative_) {
        // A magnitude of exactly 2^63 also lands here, and the lowest int64 is then the exact
        // answer.
        if (w > maxPos) return std::numeric_limits<std::int64_t>::min();
        return -static_cast<std::int64_t>(w);
    }
    if (w > maxPos) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(w);
}

int Decimal::ToInt() const {
    const std::int64_t v = ToInt64();
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double Decimal::ToDouble() const {
    const double v = static_cast<double>(A::Coef(*this)) / static_cast<double>(POW10.v[scale_]);
    return negative_ ? -v : v;
}

float Decimal::ToFloat() const {
    return static_cast<float>(ToDouble());
}

std::string Decimal::ToString() const {
    U128 c = A::Coef(*this);
    char digits[48];
    int n = 0;
    // Digits come out lowest first; the do loop gives zero its one digit. A coefficient below 2^96
    // has at most 29 digits, so the buffer is large enough.
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(c % 10));
        c /= 10;
    } while (c != 0);
    // Pads so that at least one digit stands before the point: coefficient 1 at scale 3 becomes
    // four digits and prints as 0.001.
    while (n < scale_ + 1)
        digits[n++] = '0';
    std::string text;
    text.reserve(static_cast<std::size_t>(n) + 2);
    if (negative_) text.push_back('-');
    for (int i = n - 1; i >= 0; --i) {
        text.push_back(digits[i]);
        // digits[scale_] is the units digit, so the point follows it, and scale 0 gets none. Parse
        // reads the text back to the same coefficient, scale and sign.
        if (i == scale_ && i != 0) text.push_back('.');
    }
    return text;
}

}  // namespace engine
