/*
 * Checks conversions to integers that give either the right value or nothing, never a wrapped one.
 * Floating values lose their fraction first and are then held against the target type, whole
 * values must fit as they are, and text must be one decimal number from end to end. The cases sit
 * on both sides of each type's limits.
 */
#include "platform/os/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// The edges of each type are where a wrapped or undefined cast would hide.
TEST(Numbers, FloatingValuesBecomeIntegersOnlyInsideTheirType) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double v;
        std::optional<int> asInt;
        std::optional<std::int64_t> asInt64;
    };
    // The limit applies to the value without its fraction: 2147483647.9 becomes 2147483647 and is
    // accepted, while 2147483648.0 is one too many for int. The smallest int is written as
    // -2147483647 - 1 because 2147483648 by itself is not an int literal.
    const Case cases[] = {
        {3.9, 3, 3},
        {-3.9, -3, -3},
        {-0.5, 0, 0},
        {2147483647.9, 2147483647, 2147483647},
        {2147483648.0, std::nullopt, 2147483648LL},
        {-2147483648.9, -2147483647 - 1, -2147483648LL},
        {-2147483649.0, std::nullopt, -2147483649LL},
        {9223372036854775807.0, std::nullopt, std::nullopt},   // the double is 2^63, one beyond
        {-9223372036854775808.0, std::nullopt, std::numeric_limits<std::int64_t>::min()},
        {1e300, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
        {-inf, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(os::toInteger<int>(c.v), c.asInt) << c.v;
        EXPECT_EQ(os::toInteger<std::int64_t>(c.v), c.asInt64) << c.v;
    }
    EXPECT_EQ(os::toInteger<unsigned>(-1.0), std::nullopt);
    // Cutting the fraction off -0.9 leaves 0, which an unsigned type can hold; -1.0 above stays
    // negative and is refused.
    EXPECT_EQ(os::toInteger<unsigned>(-0.9), 0u);
    EXPECT_EQ(os::toInteger<std::uint8_t>(255.5), std::uint8_t(255));
    EXPECT_EQ(os::toInteger<std::uint8_t>(256.0), std::nullopt);
}

TEST(Numbers, WholeValuesKeepTheirValueOrAreRefused) {
    EXPECT_EQ(os::toInteger<int>(2147483647LL), 2147483647);
    EXPECT_EQ(os::toInteger<int>(2147483648LL), std::nullopt);
    EXPECT_EQ(os::toInteger<int>(-2147483649LL), std::nullopt);
    EXPECT_EQ(os::toInteger<unsigned>(-1), std::nullopt);
    // A plain cast would make -1 of this, just as the -1 above would become 4294967295.
    EXPECT_EQ(os::toInteger<int>(4294967295u), std::nullopt);
    EXPECT_EQ(os::toInteger<std::int64_t>(std::numeric_limits<std::uint64_t>::max()), std::nullopt);
    EXPECT_EQ(os::toInteger<short>(-32768L), short(-32768));
}

TEST(Numbers, TextIsAWholeNumberAsAWholeOrNothing) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Blanks around the number and a single sign are accepted. A fraction, an exponent, a hex
    // prefix or anything after the digits refuses the whole text, so "12a" does not become 12.
    const Case cases[] = {
        {"42", 42},          {" 42\t", 42},      {"+7", 7},           {"-2147483648", -2147483647 - 1},
        {"2147483647", 2147483647},              {"2147483648", std::nullopt},
        {"-9223372036854775808", std::nullopt},  {"99999999999999999999", std::nullopt},
        {"", std::nullopt},  {" ", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
        {"+-1", std::nullopt}, {"1.5", std::nullopt}, {"1e3", std::nullopt}, {"12a", std::nullopt},
        {"0x10", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(os::integerFromText<int>(c.text), c.value) << '"' << c.text << '"';
    // The digits without their sign exceed the largest 64-bit value by one, so reading them as a
    // positive number and negating it afterwards would fail here.
    EXPECT_EQ(os::integerFromText<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(os::integerFromText<unsigned>("-1"), std::nullopt);
}

}  // namespace
