/*
 * Checks decimal arithmetic, comparison, conversion and parsing mostly through the plain text of
 * the results, so that scale is tested along with value. D turns text into operands, Apply sends a
 * table row to the matching static operation, and the other tests call those operations directly.
 * An empty optional stands for a result that cannot be given, such as a zero divisor or an
 * overflow. EXPECT_EQ on two Decimals ignores scale, so a test that cares about trailing zeros has
 * to compare ToString.
 */
#include "engine/math/Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/TestLog.h"

using engine::Decimal;

namespace {

// A text that does not parse is recorded as a failure and the test runs on with zero, so later
// mismatches may only follow from the first. ASSERT_TRUE cannot stand here, because it returns
// without a value.
Decimal D(const char* text) {
    auto v = Decimal::Parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Decimal());
}

struct BinaryCase {
    const char* a;
    char op;
    const char* b;
    const char* expected;  // plain text, scale included
};

// The remainder is the default branch: '%' has no case of its own, and a new operator in the table
// needs one or it is computed as a remainder.
std::optional<Decimal> Apply(char op, const Decimal& a, const Decimal& b) {
    switch (op) {
        case '+':
            return Decimal::Add(a, b);
        case '-':
            return Decimal::Subtract(a, b);
        case '*':
            return Decimal::Multiply(a, b);
        case '/':
            return Decimal::Divide(a, b);
        default:
            return Decimal::Remainder(a, b);
    }
}

}  // namespace

TEST(Decimal, ArithmeticKeepsScale) {
    // Worked rows: 2.5 * 12 has scale 1 + 0, hence "30.0". 1 / 4 starts at scale 0 and is raised
    // to 2 for 0.25, while 1 / 3 never ends and stops at 28 digits. 0.125 % 0.01 takes away 12 *
    // 0.01 and leaves 0.005 at scale 3.
    const BinaryCase cases[] = {
        // sums and differences: the larger scale
        {"1.5", '+', "2.25", "3.75"},
        {"0.5", '+', "0.5", "1.0"},
        {"3", '-', "1.00", "2.00"},
        {"1.5", '-', "2.5", "-1.0"},
        {"0.1", '-', "0.1", "0.0"},
        {"-2", '+', "2", "0"},
        // products: the scales add
        {"0.5", '*', "3.0", "1.50"},
        {"2.5", '*', "12", "30.0"},
        {"3", '*', "0.1", "0.3"},
        {"2", '*', "2.0", "4.0"},
        {"-0.5", '*', "0", "0.0"},
        {"-1.5", '*', "-2", "3.0"},
        // quotients: max(s1 - s2, 0), raised only as far as the exact value needs
        {"4.00", '/', "2", "2.00"},
        {"1", '/', "4", "0.25"},
        {"1", '/', "0.5", "2"},
        {"7.5", '/', "2.5", "3"},
        {"81", '/', "9", "9"},
        {"-9", '/', "4", "-2.25"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"10", '/', "3", "3.3333333333333333333333333333"},
        // truncated remainder: sign of the dividend, scale max(s1, s2)
        {"7", '%', "3", "1"},
        {"-7", '%', "3", "-1"},
        {"7", '%', "-3", "1"},
        {"2.5", '%', "1", "0.5"},
        {"250", '%', "100", "50"},
        {"0.125", '%', "0.01", "0.005"},
        {"3.00", '%', "1", "0.00"},
    };
    for (const BinaryCase& c : cases) {
        const auto r = Apply(c.op, D(c.a), D(c.b));
        // Has to be an ASSERT: the next line dereferences r, which is undefined for an empty
        // optional.
        ASSERT_TRUE(r.has_value()) << c.a << c.op << c.b;
        EXPECT_EQ(r->ToString(), c.expected) << c.a << c.op << c.b;
    }
}

TEST(Decimal, RoundsHalfToEvenPastTwentyEightDigits) {
    // 28 fraction digits: the 29th decides, a tie goes to the even neighbour.
    const Decimal tiny = Decimal::FromScaled(1, 28);
    // Counted in units of the 28th digit, the four products are 0.5, 1.5, 2.5 and 2.51. The ties
    // go to 0, 2 and 2; the last is past the tie and goes up to 3.
    EXPECT_EQ(Decimal::Multiply(tiny, D("0.5"))->ToString(), "0.0000000000000000000000000000");
    EXPECT_EQ(Decimal::Multiply(tiny, D("1.5"))->ToString(), "0.0000000000000000000000000002");
    EXPECT_EQ(Decimal::Multiply(tiny, D("2.5"))->ToString(), "0.0000000000000000000000000002");
    EXPECT_EQ(Decimal::Multiply(tiny, D("2.51"))->ToString(), "0.0000000000000000000000000003");
    // Quotients round by the same rule: 1 / 2 unit goes to 0 and 3 / 2 units go to 2.
    EXPECT_EQ(Decimal::Divide(D("0.0000000000000000000000000001"), 2)->ToString(),
              "0.0000000000000000000000000000");
    EXPECT_EQ(Decimal::Divide(D("0.0000000000000000000000000003"), 2)->ToString(),
              "0.0000000000000000000000000002");
    // A product too wide for 96 bits gives up fraction digits, not its whole part.
    const Decimal third = *Decimal::Divide(1, 3);
    // The digits were lost in the division, so 28 threes times 3 is exactly 28 nines and is not
    // rounded up to 1.
    EXPECT_EQ(Decimal::Multiply(third, 3)->ToString(), "0.9999999999999999999999999999");
    // The exact square has 56 fraction digits: 27 ones, a 0, then an 8. Rounding at the 28th turns
    // that 0 into the last 1.
    EXPECT_EQ(Decimal::Multiply(third, third)->ToString(), "0.1111111111111111111111111111");
}

TEST(Decimal, FailuresAreReported) {
    EXPECT_FALSE(Decimal::Divide(5, 0).has_value());
    EXPECT_FALSE(Decimal::Divide(5, D("0.00")).has_value());
    EXPECT_FALSE(Decimal::Remainder(5, 0).has_value());
    const Decimal big = *Decimal::Parse("79228162514264337593543950335");  // 2^96 - 1
    EXPECT_FALSE(Decimal::Add(big, 1).has_value());
    EXPECT_FALSE(Decimal::Multiply(big, 2).has_value());
    // Dividing by 0.5 doubles the value, so a quotient can overflow as a product does.
    EXPECT_FALSE(Decimal::Divide(big, D("0.5")).has_value());
    EXPECT_EQ(Decimal::Subtract(-big, big), std::nullopt);
    EXPECT_EQ(Decimal::Add(big, -big)->ToString(), "0");
    // Near the limit, sums keep their whole part by giving up scale.
    EXPECT_EQ(Decimal::Add(big, D("0.4"))->ToString(), "79228162514264337593543950335");

    TestLog::Expect("division by zero");
    // The operator returns a plain Decimal and has no way to say "no result": a zero divisor gives
    // zero here.
    EXPECT_EQ(Decimal(5) / 0, Decimal(0));
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(D("2.0"), Decimal(2));
    EXPECT_EQ(D("0.00"), D("-0"));
    EXPECT_LT(D("1.99"), D("2"));
    EXPECT_GT(D("-1.5"), D("-2"));
    EXPECT_LT(D("-0.001"), Decimal(0));
    EXPECT_GT(D("0.0000000000000000000000000001"), Decimal(0));
    // Written with 28 fraction digits, 7 is 7 * 10^28, still below 2^96 (about 7.92 * 10^28), so
    // this pair lies near the edge of the width.
    EXPECT_LT(Decimal(7), D("7.0000000000000000000000000001"));
    // The bare digits are 31 and 301; they can be compared only after the scales are lined up.
    EXPECT_NE(D("3.1"), D("3.01"));
}

TEST(Decimal, TruncatesAndConverts) {
    EXPECT_EQ(D("2.9").Truncate().ToString(), "2");
    EXPECT_EQ(D("-2.9").Truncate().ToString(), "-2");
    EXPECT_EQ(D("-0.5").Truncate().ToString(), "0");
    EXPECT_EQ(D("81.00").ToInt(), 81);
    EXPECT_EQ(D("-4.5").ToInt(), -4);
    // A value beyond the 64-bit range is held at the limit and does not wrap.
    EXPECT_EQ(D("79228162514264337593543950335").ToInt64(), INT64_MAX);
    EXPECT_TRUE(D("2.00").IsWhole());
    EXPECT_FALSE(D("2.01").IsWhole());
    EXPECT_FLOAT_EQ(D("2.25").ToFloat(), 2.25f);
    EXPECT_FLOAT_EQ(D("-0.1").ToFloat(), -0.1f);
    EXPECT_EQ(Decimal(UINT64_MAX).ToString(), "18446744073709551615");
    // INT64_MIN has no positive counterpart in int64_t, so its magnitude cannot be had by plain
    // negation in that type.
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal::FromScaled(250, 2).ToString(), "2.50");
    EXPECT_EQ(Decimal::FromScaled(-1, 3).ToString(), "-0.001");
    // The float nearest 0.1 is about 0.10000000149; the conversion gives the short decimal, not
    // those binary digits.
    EXPECT_EQ(Decimal::FromFloat(0.1f)->ToString(), "0.1");
    EXPECT_EQ(Decimal::FromFloat(2.5f)->ToString(), "2.5");
    EXPECT_EQ(Decimal::FromFloat(-1234567.0f)->ToString(), "-1234567");
    // Too small for 28 fraction digits becomes zero, while too large, in the next checks, is
    // refused.
    EXPECT_EQ(Decimal::FromFloat(1e-30f)->ToString(), "0");
    EXPECT_FALSE(Decimal::FromFloat(1e30f).has_value());
    EXPECT_FALSE(Decimal::FromFloat(std::numeric_limits<float>::infinity()).has_value());
}

TEST(Decimal, PlainTextNeverShowsMinusZero) {
    EXPECT_EQ((-D("0.0")).ToString(), "0.0");
    EXPECT_EQ(D("-0").ToString(), "0");
    EXPECT_EQ(Decimal::Multiply(-1, D("0.00"))->ToString(), "0.00");
    EXPECT_EQ(D("-12.050").ToString(), "-12.050");
    EXPECT_EQ(D("0.05").ToString(), "0.05");
}

TEST(Decimal, ParseIsStrict) {
    // Each pair is the input and its printed form: leading zeros go, trailing fraction zeros stay.
    const char* accepted[][2] = {
        {"0", "0"},
        {"007", "7"},
        {"1.50", "1.50"},
        {"-3", "-3"},
        {"-0.25", "-0.25"},
        {"30.0", "30.0"},
        {"100", "100"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
    };
    for (const auto& c : accepted) {
        const auto v = Decimal::Parse(c[0]);
        ASSERT_TRUE(v.has_value()) << c[0];
        EXPECT_EQ(v->ToString(), c[1]);
    }
    // The last two entries are one step past the accepted limits: an extra fraction digit is
    // refused, not rounded.
    const char* refused[] = {
        "",
        "-",
        ".",
        "1.",
        ".5",
        "+1",
        "1e3",
        " 1",
        "1 ",
        "1,5",
        "1.2.3",
        "--1",
        "0x10",
        "١٢",
        "1-",
        "(1)",
        "∞",
        "NaN",
        "1.0.",
        "-.5",
        "79228162514264337593543950336",    // 2^96
        "0.00000000000000000000000000001",  // 29 fraction digits
    };
    for (const char* text : refused)
        EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
}
