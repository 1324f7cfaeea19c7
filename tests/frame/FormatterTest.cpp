#include <gtest/gtest.h>

#include "engine/math/Decimal.h"
#include "frame/Formatter.h"
#include "support/TestLog.h"

namespace {

TEST(Formatter, Placeholders) {
    EXPECT_EQ(Formatter::Format("{0} vs {1}", "A", 12), "A vs 12");
    EXPECT_EQ(Formatter::Format("{1}{0}{1}", 1, 2), "212");
    EXPECT_EQ(Formatter::Format("{{0}} {0}", 5), "{0} 5");
    EXPECT_EQ(Formatter::Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    EXPECT_EQ(Formatter::Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Formatter::Format("{0}/{1}", std::size_t{3}, std::int64_t{-4}), "3/-4");
    EXPECT_EQ(Formatter::FormatList("{0}-{2}", std::vector<std::string>{"a", "b", "c"}), "a-c");
}

TEST(Formatter, NumberFormats) {
    const struct {
        const char* format;
        FormatArg arg;
        const char* expected;
    } cases[] = {
        {"{0}", 0.1, "0.1"},
        {"{0}", 2.5f, "2.5"},
        {"{0}", 3.0, "3"},
        {"{0}", -12, "-12"},
        {"{0}", 1e20, "1E+20"},
        {"{0}", true, "True"},
        {"{0:0.00}", 2.5, "2.50"},
        {"{0:0.00}", 0.125, "0.13"},  // half away from zero
        {"{0:0.00}", -0.125, "-0.13"},
        {"{0:0.00}", 9.999, "10.00"},
        {"{0:0.00}", 12, "12.00"},
        {"{0:#.00}", 0.5, ".50"},
        {"{0:#.00}", 3.14159, "3.14"},
        {"{0:0.#}", 2.0, "2"},
        {"{0:0.#}", 2.25, "2.3"},
        {"{0:00}", 7, "07"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:0%}", 0.25, "25%"},
        {"{0:0.0 s}", 1.25, "1.3 s"},
        {"{0:0;(0)}", -5, "(5)"},
        {"{0:0;(0);'zero'}", 0, "zero"},
        {"{0:+0;-0}", 3, "+3"},
        {"{0:F1}", 2.25, "2.3"},
        {"{0:F0}", 2.5, "3"},
        {"{0:N0}", 12345, "12,345"},
        {"{0:D3}", 5, "005"},
        {"{0:X}", 255, "FF"},
        {"{0:0.00}", FormatArg::Decimal("1.005"), "1.01"},  // exact decimal: no binary error
        {"{0}", FormatArg::Decimal("2.50"), "2.50"},        // keeps its scale
        {"{0:0.00}", "3.5", "3.5"},                         // texts ignore number formats
    };
    for (const auto& c : cases)
        EXPECT_EQ(Formatter::FormatList(c.format, std::span<const FormatArg>(&c.arg, 1)), c.expected)
            << c.format;
}

TEST(Formatter, MalformedTextNeverThrowsAndKeepsTheFaultyPart) {
    TestLog::Expect("Bad format text");
    const std::pair<const char*, const char*> cases[] = {
        {"a { b", "a { b"},   {"a } b", "a } b"}, {"{0", "{0"}, {"{x} {0}", "{x} v"},
        {"{1} {0}", "{1} v"}, {"{-1}", "{-1}"},   {"{}", "{}"}, {"{0,x}", "{0,x}"},
        {"{ {0}", "{ v"},     {"}{0}{", "}v{"},
        {"{0,1000000000}", "{0,1000000000}"}, {"{0,-2147483648}", "{0,-2147483648}"},  // no gigabyte of padding
    };
    for (const auto& [format, expected] : cases) {
        EXPECT_NO_THROW(EXPECT_EQ(Formatter::Format(format, "v"), expected) << format);
    }
    EXPECT_EQ(TestLog::Count("Bad format text"), static_cast<int>(std::size(cases)));
}

TEST(Formatter, ExactDecimals) {
    EXPECT_EQ(Formatter::Format("{0:0.00}", engine::Decimal::FromScaled(2675, 3)), "2.68");
    EXPECT_EQ(Formatter::Format("{0}", engine::Decimal::FromScaled(250, 2)), "2.50");
    EXPECT_EQ(Formatter::Format("{0:#.0}", engine::Decimal::FromScaled(-5, 1)), "-.5");
}

TEST(Formatter, TextOfElements) {
    struct WithToString {
        std::string ToString() const { return "x"; }
    };
    EXPECT_EQ(Formatter::TextOf(std::string("s")), "s");
    EXPECT_EQ(Formatter::TextOf(1.5), "1.5");
    EXPECT_EQ(Formatter::TextOf(WithToString{}), "x");
}

}  // namespace
