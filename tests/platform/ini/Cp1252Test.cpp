/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and the case
 * mapping built on that code page. Text without a byte in the code page must turn into question
 * marks, and representable must report that loss beforehand.
 */
#include "platform/ini/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(all)), all);
    EXPECT_TRUE(cp1252::representable(cp1252::toUtf8(all)));
}

TEST(Cp1252, KnownMappings) {
    struct Case { std::string ansi; std::string utf8; };
    const Case cases[] = {
        {"\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "äöüÄÖÜß"},
        {"\x80\xA7\xA2", "€§¢"},
        {"\x8A\x9A\x9F\x93\x94\x96", "ŠšŸ“”–"},
        // The bytes Windows leaves undefined become the C1 code points of the same value.
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252::toUtf8(c.ansi), c.utf8);
        EXPECT_EQ(cp1252::fromUtf8(c.utf8), c.ansi);
    }
}

TEST(Cp1252, UnmappableAndBrokenBecomeQuestionMarks) {
    struct Case { std::string utf8; std::string ansi; bool representable; };
    // Each byte of a broken sequence gets its own question mark, so C0 AF gives two, while the
    // whole four-byte emoji gives one. After C3 the 28 is no continuation and survives as the
    // bracket it is.
    const Case cases[] = {
        {"a\u4E2Db", "a?b", false},
        {"\u0080", "?", false},       // a C1 code point Windows maps no byte to
        {"x\xC3", "x?", false},       // cut sequence
        {"\xC3\x28", "?(", false},    // bad continuation
        {"\xC0\xAF", "??", false},    // overlong '/'
        {"\xF0\x9F\x98\x80!", "?!", false},
        {"plain", "plain", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252::fromUtf8(c.utf8), c.ansi) << c.utf8;
        EXPECT_EQ(cp1252::representable(c.utf8), c.representable) << c.utf8;
    }
}

TEST(Cp1252, CaseMapping) {
    struct Case { std::string lower, upper; };
    const Case cases[] = {
        {"straße", "STRAßE"},
        {"äöüéàèçñ", "ÄÖÜÉÀÈÇÑ"},
        {"šœžÿ", "ŠŒŽŸ"},
        {"÷µ1-x", "÷µ1-X"},
        {"中a", "中A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252::upper(c.lower), c.upper);
        EXPECT_EQ(cp1252::lower(c.upper), c.lower);
        EXPECT_TRUE(cp1252::equalsNoCase(c.lower, c.upper));
    }
    EXPECT_FALSE(cp1252::equalsNoCase("ä", "a"));
    // The two signs lie 0x20 apart (D7 and F7), just as the letter pairs around them do, so a
    // plain offset would wrongly pair them.
    EXPECT_FALSE(cp1252::equalsNoCase("×", "÷"));
    // This pair breaks the 0x20 rule: FF goes to 9F.
    EXPECT_EQ(cp1252::upperByte(0xFF), 0x9F);
    EXPECT_EQ(cp1252::lowerByte(0xD7), 0xD7);
}

}  // namespace
