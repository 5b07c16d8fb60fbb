/*
 * Holds the UTF-8 helpers to two promises: valid code points survive encoding and decoding, and
 * invalid bytes are neither accepted nor able to stall a caller. Character counts and offsets rest
 * on the second one, because a broken byte is passed over singly and counts as one character.
 */
#include "platform/ini/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, EncodesAndDecodesEveryLength) {
    // The values lie at or near the points where the encoding grows, such as 0x7FF with two bytes
    // and 0x800 with three, so a wrong limit shows up here.
    const char32_t cps[] = {U'A', 0x7F, 0x80, 0xE4, 0x7FF, 0x800, 0x20AC, 0xFFFD, 0x10000, 0x1F600, 0x10FFFF};
    for (char32_t cp : cps) {
        const std::string s = utf8::encode(cp);
        std::size_t pos = 0;
        char32_t back = 0;
        ASSERT_TRUE(utf8::decode(s, pos, back)) << std::hex << static_cast<unsigned>(cp);
        EXPECT_EQ(back, cp);
        EXPECT_EQ(pos, s.size());
        EXPECT_EQ(utf8::sequenceLength(s, 0), s.size());
    }
    EXPECT_EQ(utf8::encode(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(utf8::encode(0x1F600), "\xF0\x9F\x98\x80");
}

TEST(Utf8, NoScalarValueIsWrittenAsReplacement) {
    for (char32_t cp : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), char32_t(0xFFFFFFFF)})
        EXPECT_EQ(utf8::encode(cp), "\xEF\xBF\xBD") << std::hex << static_cast<unsigned>(cp);
}

TEST(Utf8, BrokenSequencesAdvanceOneByte) {
    const std::string cases[] = {
        "\x80",              // lone continuation
        "\xC3",              // cut
        "\xC3(",             // bad continuation
        "\xC0\xAF",          // overlong '/'
        "\xE0\x80\xAF",      // overlong, three bytes
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
    };
    for (const std::string& s : cases) {
        std::size_t pos = 0;
        char32_t cp = 0;
        EXPECT_FALSE(utf8::decode(s, pos, cp)) << s;
        // The position moves on even after a failure; a loop that decodes a whole text would
        // otherwise never get past the bad byte.
        EXPECT_EQ(pos, 1u) << s;
        EXPECT_EQ(utf8::sequenceLength(s, 0), 0u) << s;
        EXPECT_FALSE(utf8::isValid(s)) << s;
        EXPECT_EQ(utf8::length(s), s.size()) << s;  // every byte counts as one character
    }
    EXPECT_EQ(utf8::sequenceLength("a", 1), 0u);  // at the end
}

TEST(Utf8, LengthAndOffsetCountCharacters) {
    const std::string s = "M\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80x";  // M, ü, €, emoji, x
    EXPECT_TRUE(utf8::isValid(s));
    EXPECT_TRUE(utf8::isValid(""));
    EXPECT_EQ(utf8::length(s), 5u);
    EXPECT_EQ(utf8::offsetOfChar(s, 0), 0u);
    EXPECT_EQ(utf8::offsetOfChar(s, 2), 3u);
    // One byte for M, two for ü, three for € and four for the emoji put the x at offset 10. An
    // index beyond the last character gives the size.
    EXPECT_EQ(utf8::offsetOfChar(s, 4), 10u);
    EXPECT_EQ(utf8::offsetOfChar(s, 9), s.size());
    // The literal is split because b is a hex digit and would be read as part of the escape.
    const std::string mixed = "a\xFC" "b";  // a Windows-1252 byte in between
    EXPECT_EQ(utf8::length(mixed), 3u);
    EXPECT_EQ(utf8::offsetOfChar(mixed, 2), 2u);
}

}  // namespace
