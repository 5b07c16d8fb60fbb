/*
 * Checks that numbers are written and read the same way whatever the C locale is. Writing is
 * compared with fixed texts and with printf under the C locale, reading with the value and the
 * number of characters used. The tests then switch to locales with a decimal comma and expect the
 * same results. The last one covers the scoped object that gives printf and strtod themselves the
 * C locale's numbers for a while.
 */
#include "platform/os/NumberText.h"

#include "ScopedCLocale.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(NumberTextTest, WritesAsPrintfInTheCLocale) {
    struct Case { double v; char conv; int prec; const char* text; };
    // A precision of -1 asks for the shortest text that still reads back as the same value: 82.2
    // stays short, while 0.1 + 0.2 needs 17 digits. Exact ties go to the even digit, so 2.5
    // without decimals gives 2. A null text leaves the comparison to printf alone.
    const Case cases[] = {
        {1234.5, 'f', 2, "1234.50"},   {-0.125, 'f', 2, "-0.12"},  {2.5, 'f', 0, "2"},
        {1234.5, 'g', 15, "1234.5"},   {0.1, 'g', 15, "0.1"},      {1e-5, 'g', 15, "1e-05"},
        {1e20, 'g', 15, "1e+20"},      {82.2, 'g', -1, "82.2"},    {0.1 + 0.2, 'g', -1, "0.30000000000000004"},
        {1234.5, 'e', 3, "1.234e+03"}, {1e300, 'f', 1, nullptr},   {1.5, 'G', 3, "1.5"},
    };
    testenv::ScopedCLocale classic("C");  // printf itself as the reference
    for (const auto& c : cases) {
        // 1e300 in the f format has 301 digits before the point, so a small buffer would cut the
        // reference text.
        char expected[512];
        std::snprintf(expected, sizeof expected, (std::string("%.*") + c.conv).c_str(), c.prec < 0 ? 17 : c.prec, c.v);
        const std::string text = os::numberText(c.v, c.conv, c.prec);
        if (c.text) EXPECT_EQ(text, c.text) << c.v;
        // Left out for a negative precision, where printf with 17 digits would write 82.2 as
        // 82.200000000000003.
        if (c.prec >= 0) EXPECT_EQ(text, expected) << c.v;
    }
    EXPECT_EQ(os::numberText(1.5L, 'g', 10), "1.5");
}

TEST(NumberTextTest, ReadsAsStrtodInTheCLocale) {
    struct Case { const char* text; double v; std::size_t used; };
    // The count includes leading blanks and stops at the last character that still makes a number:
    // "  -0.25x" uses 7, "1e" only the 1, and "0xz" only the 0. Where no number is found it is 0.
    const Case cases[] = {
        {"1234.5", 1234.5, 6}, {"  -0.25x", -0.25, 7}, {"+3", 3, 2},        {".5", 0.5, 2},
        {"1e3", 1000, 3},      {"1e", 1, 1},           {"0x1p4", 16, 5},    {"0xz", 0, 1},
        {"abc", 0, 0},         {"", 0, 0},             {"-", 0, 0},         {"1,5", 1, 1},
        {"1'000", 1, 1},       {"7.", 7, 2},
    };
    for (const auto& c : cases) {
        // Starts at a count no case expects, so a call that leaves it untouched fails even where
        // the answer is 0.
        std::size_t used = 99;
        EXPECT_EQ(os::parseNumber(c.text, &used), c.v) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
        char* end = nullptr;
        EXPECT_EQ(os::parseNumber(c.text, &end), c.v) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.used) << c.text;
    }
    EXPECT_TRUE(std::isinf(os::parseNumber("inf")));
    EXPECT_TRUE(std::isnan(os::parseNumber("nan")));
    // Cleared first because a successful conversion does not reset errno, and an older ERANGE
    // would let the check pass.
    errno = 0;
    EXPECT_EQ(os::parseNumber("1e999"), HUGE_VAL);
    EXPECT_EQ(errno, ERANGE);
    EXPECT_EQ(os::parseNumber("-1e999"), -HUGE_VAL);
    EXPECT_EQ(os::parseNumber("1e-999"), 0.0);
    EXPECT_EQ(os::parseNumber("0.00001e-999"), 0.0);
    EXPECT_EQ(os::parseLongNumber("2.5"), 2.5L);
}

// The reason the pair exists: a comma locale changes printf and strtod, never these.
TEST(NumberTextTest, ACommaLocaleChangesNothing) {
    for (const char* name : {"de_DE.UTF-8", "de_CH.UTF-8", "fr_CH.UTF-8"}) {
        testenv::ScopedCLocale locale(name);
        // A missing locale has to fail the test, since without the comma the checks below would
        // prove nothing.
        ASSERT_TRUE(locale.active()) << name << " is not generated";
        EXPECT_EQ(os::numberText(1234.5, 'f', 2), "1234.50") << name;
        EXPECT_EQ(os::numberText(82.2), "82.2") << name;
        EXPECT_EQ(os::parseNumber("82.2"), 82.2) << name;
        std::size_t used = 0;
        EXPECT_EQ(os::parseNumber("1,5", &used), 1.0) << name;
        EXPECT_EQ(used, 1u) << name;
    }
}

// The general format: plain decimals from 0.00001 up to 15 digits before the point, the exponent
// with "E" below and above, 15 significant digits without trailing zeros.
TEST(NumberTextTest, TheGeneralFormatSwitchesToTheExponentBelowAHundredThousandthAndFromFifteenDigits) {
    // Rounding to 15 digits comes before the choice of format: 999999999999999.9 has 16 digits,
    // rounds up to 1E15 and so takes the exponent. The same rounding turns 0.1 + 0.2 into 0.3, and
    // negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1234.5, "1234.5"},
        {-12.35, "-12.35"},
        {0.1 + 0.2, "0.3"},
        {0.0001, "0.0001"},
        {0.00005, "0.00005"},
        {0.00001, "0.00001"},
        {0.0000015, "1.5E-6"},
        {-0.000003, "-3E-6"},
        {1e-20, "1E-20"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.25e20, "1.25E20"},
        {999999999999999.9, "1E15"},
    };
    for (const auto& c : cases) EXPECT_EQ(os::generalNumberText(c.value), c.text) << c.value;
    // Written under a German locale it keeps the point.
    testenv::ScopedCLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.active());
    EXPECT_EQ(os::generalNumberText(0.0000015), "1.5E-6");
    EXPECT_EQ(os::generalNumberText(2.5), "2.5");
}

// A C library that writes with printf gets the C locale's numbers on its thread for the scope alone.
TEST(NumberTextTest, CNumbersForALibraryCallOnThisThread) {
    testenv::ScopedCLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.active());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    ASSERT_STREQ(buf, "1,5") << "the locale switch took no effect";
    {
        const os::CNumbersOnThisThread c;
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        EXPECT_STREQ(buf, "1.5");
        EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
    }
    // The comma is back once the object is gone, so the rest of the thread's output keeps its
    // locale.
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1,5");
}

}  // namespace
