#include "foundation/JoxStrings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/os/Regional.h"

namespace {

// Regional number settings for one test, put back afterwards.
class Separators {
public:
    Separators(const std::string& decimal, const std::string& thousands) : old_(os::regional()) {
        os::setDecimalSign(decimal);
        os::setThousandsSeparator(thousands);
    }
    ~Separators() {
        os::setDecimalSign(old_.decimalSign);
        os::setThousandsSeparator(old_.thousandsSeparator);
    }

private:
    os::RegionalSettings old_;
};

struct NumberCase {
    const char* text;
    bool dropBrackets;
    double expected;
};

void expectNumbers(const std::vector<NumberCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(JoxStrings::ToNumber(c.text, c.dropBrackets), c.expected) << "text [" << c.text << "]";
}

TEST(JoxStringsTest, ToNumberSwiss) {
    Separators swiss(".", "'");
    expectNumbers({
        {"", false, 0},
        {"0", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"'12", false, 0},
        {"1'250.50", false, 1250.5},
        {"1'234'567.89", false, 1234567.89},
        {"1 250,5", false, 12505},
        {"12.50 Fr", false, 12.5},
        {"12.50 Fr.", false, 0},
        {".5", false, 0.5},
        {",5", false, 0},
        {"5-", false, 0},
        {"1e3", false, 0},
        {"12:30", false, 0},
        {"(12.50)", true, 12.5},
        {"(12.50)", false, 0},
        {"-5", false, -5},
        {"+5", false, 5},
        {"12\r\n34", false, 12},
        {"1.2.3", false, 0},
        {"12a5", false, 0},
        {"12abc", false, 12},
        {"12 \xE2\x82\xAC", false, 12},      // a multi-byte unit sign is one blank, trimmed away
        {"12\xC3\xA4" "5", false, 0},        // ... and an inner one stays a blank
        {"-", false, 0},
        {".", false, 0},
    });
}

TEST(JoxStringsTest, ToNumberGerman) {
    Separators german(",", ".");
    expectNumbers({
        {"1.250,5", false, 1250.5},
        {"1250.5", false, 12505},
        {"0.5", false, 5},
        {",5", false, 0.5},
        {".5", false, 0},  // the thousands separator may not start a number
        {"-3,25", false, -3.25},
    });
}

TEST(JoxStringsTest, ToNumberOtherDecimalSignDoesNotConvertDotOrComma) {
    Separators odd(";", "'");
    expectNumbers({{"1.5", false, 0}, {"1,5", false, 0}, {"15", false, 15}});
}

TEST(JoxStringsTest, ToIntegerTruncatesTowardZero) {
    Separators swiss(".", "'");
    EXPECT_EQ(JoxStrings::ToInteger(""), 0);
    EXPECT_EQ(JoxStrings::ToInteger("12.9"), 12);
    EXPECT_EQ(JoxStrings::ToInteger("-12.9"), -12);
    EXPECT_EQ(JoxStrings::ToInteger("1'000"), 1000);
    EXPECT_EQ(JoxStrings::ToInteger("99999999999"), INT32_MAX);
}

TEST(JoxStringsTest, Rounding) {
    struct Case {
        double value;
        int decimals;
        bool toFive;
        double expected;
    };
    const Case cases[] = {
        {-0.125, 2, false, -0.12}, {0.125, 2, false, 0.13},  {1.005, 2, false, 1.00},
        {2.675, 2, false, 2.67},   {1.234, 2, false, 1.23},  {-1.235, 2, false, -1.24},
        {1234.5, 0, false, 1235},  {12.345, 1, false, 12.3}, {0.0, 2, false, 0.0},
        {1.025, 2, true, 1.05},    {-1.025, 2, true, -1.00}, {1.024, 2, true, 1.00},
        {1.074, 2, true, 1.05},    {1.075, 2, true, 1.10},   {2.975, 2, true, 3.00},
        {19.99, 2, true, 20.00},   {1.2, 2, true, 1.2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoxStrings::RoundTo5(c.value, c.decimals, c.toFive), c.expected)
            << c.value << " to " << c.decimals << (c.toFive ? " (five)" : "");
    EXPECT_EQ(JoxStrings::RoundTo(2.675, 2), 2.67);
}

TEST(JoxStringsTest, NumericCharsOnly) {
    EXPECT_EQ(JoxStrings::NumericCharsOnly(" 12,5 kg\nrest", false), "12,5");
    EXPECT_EQ(JoxStrings::NumericCharsOnly("a1b", false), "1");
    EXPECT_EQ(JoxStrings::NumericCharsOnly("1x2", false), "1 2");
    EXPECT_EQ(JoxStrings::NumericCharsOnly("-1.5;2:3", true), "1 5;2:3");
}

TEST(JoxStringsTest, NormalizePath) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"C:/Daten//Kunde/", "C:\\Daten\\Kunde\\"},
        {"\\\\\\\\server\\share", "\\\\server\\share"},
        {"\\\\server\\share\\x", "\\\\server\\share\\x"},
        {"//server/share", "\\server\\share"},
        {"c:/TessaroData", "c:\\TessaroData"},
        {"a\\/\\//\\b", "a\\b"},
        {"C:\\Daten\\M\xC3\xBCller", "C:\\Daten\\M\xC3\xBCller"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(JoxStrings::NormalizePath(in, 0), out) << in;
        EXPECT_EQ(JoxStrings::NormalizePath(in, 1), out) << in;
    }
    EXPECT_EQ(JoxStrings::NormalizePath("a" + std::string(32, '/') + "b"), "a\\b");
    // Five passes and no more: longer runs keep two separators.
    EXPECT_EQ(JoxStrings::NormalizePath("c:" + std::string(40, '\\') + "d"), "c:\\\\d");
    EXPECT_EQ(JoxStrings::NormalizePath("x" + std::string(70, '/') + "y"), "x\\\\y");
    EXPECT_EQ(JoxStrings::NormalizePath("/\\/\\/\\/\\/"), "\\");
}

TEST(JoxStringsTest, ZeroTrailingDigits) {
    EXPECT_EQ(JoxStrings::ZeroTrailingDigits("RE2024-0815", 0), "RE2024-0000");
    EXPECT_EQ(JoxStrings::ZeroTrailingDigits("123", 9), "000");
    EXPECT_EQ(JoxStrings::ZeroTrailingDigits("ABC", 3), "ABC");
    EXPECT_EQ(JoxStrings::ZeroTrailingDigits("", 6), "000000");
    EXPECT_EQ(JoxStrings::ZeroTrailingDigits("", 0), "0");
    EXPECT_EQ(JoxStrings::ZeroTrailingDigits("", 25), std::string(20, '0'));
}

TEST(JoxStringsTest, PaddingAndCuttingCountCharacters) {
    const std::string mueller = "M\xC3\xBCller";  // six characters, seven bytes
    EXPECT_EQ(JoxStrings::PadRight("ab", 4), "ab  ");
    EXPECT_EQ(JoxStrings::PadRight("abcdef", 3), "abc");
    EXPECT_EQ(JoxStrings::PadRight("abc", 3), "abc");
    EXPECT_EQ(JoxStrings::PadRight("abc", 0), "");
    EXPECT_EQ(JoxStrings::PadRight(mueller, 8), mueller + "  ");
    EXPECT_EQ(JoxStrings::PadRight(mueller, 2), "M\xC3\xBC");
    EXPECT_EQ(JoxStrings::TrimTo("  abc def  ", 5), "abc d");
    EXPECT_EQ(JoxStrings::TrimTo("  ab  ", 5), "ab");
    EXPECT_EQ(JoxStrings::TrimTo(mueller, 2), "M\xC3\xBC");
    EXPECT_EQ(JoxStrings::CutTo("abc def", 4), "abc");
    EXPECT_EQ(JoxStrings::CutTo(" ab ", 4), " ab ");
    EXPECT_EQ(JoxStrings::CutTo(mueller, 6), mueller);
}

TEST(JoxStringsTest, CountAndFindCharacters) {
    EXPECT_EQ(JoxStrings::CountChar("c:\\a\\b", U'\\'), 2);
    EXPECT_EQ(JoxStrings::CountChar("Aa", U'a'), 1);
    EXPECT_EQ(JoxStrings::CountCharNoCase("Aa", U'a'), 2);
    EXPECT_EQ(JoxStrings::CountCharNoCase("\xC3\x84pfel \xC3\xA4", U'\u00E4'), 2);  // Ä and ä
    EXPECT_EQ(JoxStrings::PosOfChar("abc", U'b'), 2);
    EXPECT_EQ(JoxStrings::PosOfChar("abc", U'x'), 3);
    EXPECT_EQ(JoxStrings::PosOfChar("", U'x'), 0);
    EXPECT_EQ(JoxStrings::PosOfChar("\xC3\xBC" "x", U'x'), 2);
    // An overlong form is no '/': its bytes read as Windows-1252 characters ("À¯").
    EXPECT_EQ(JoxStrings::CountChar("\xC0\xAF", U'/'), 0);
    EXPECT_EQ(JoxStrings::CountChar("\xC0\xAF", U'\u00C0'), 1);
    EXPECT_EQ(JoxStrings::PosOfChar("\xC0\xAF", U'\u00AF'), 2);
    EXPECT_EQ(JoxStrings::CountCharNoCase("a\xEF\xBF\xBD", char32_t(0xD800)), 0);  // no character at all
}

TEST(JoxStringsTest, RemoveCharInPlace) {
    char buf[] = "a;;b;c\xC3\xA4;";
    char* end = JoxStrings::RemoveChar(buf, U';');
    EXPECT_STREQ(buf, "abc\xC3\xA4");
    EXPECT_EQ(*end, '\0');
    EXPECT_EQ(end, buf + 5);
    char umlaut[] = "\xC3\xA4x\xC3\xA4";
    JoxStrings::RemoveChar(umlaut, U'\u00E4');
    EXPECT_STREQ(umlaut, "x");
    char replacement[] = "a\xEF\xBF\xBD";
    EXPECT_EQ(JoxStrings::RemoveChar(replacement, char32_t(0x110000)), replacement + 4);  // no character: nothing goes
    EXPECT_STREQ(replacement, "a\xEF\xBF\xBD");
}

std::vector<std::string> tokens(std::string text, const std::string& sep) {
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    std::vector<std::string> out;
    for (char* t = JoxStrings::NextToken(buf.data(), sep); t != nullptr; t = JoxStrings::NextToken(nullptr, sep))
        out.emplace_back(t);
    return out;
}

TEST(JoxStringsTest, NextToken) {
    using V = std::vector<std::string>;
    EXPECT_EQ(tokens("a;b;", ";"), (V{"a", "b"}));
    EXPECT_EQ(tokens("a;;b", ";"), (V{"a", "", "b"}));
    EXPECT_EQ(tokens("a--b--c", "--"), (V{"a", "b", "c"}));
    EXPECT_EQ(tokens("abc", ";"), (V{"abc"}));
    EXPECT_EQ(tokens("", ";"), (V{""}));
    EXPECT_EQ(JoxStrings::NextToken(nullptr, ";"), nullptr);  // the scan has ended
}

TEST(JoxStringsTest, ToWideAndToUtf8) {
    std::unique_ptr<char16_t[]> w(JoxStrings::ToWide("M\xC3\xBC" "\xE2\x82\xAC"));
    EXPECT_EQ(std::u16string(w.get()), u"M\u00FC\u20AC");
    std::unique_ptr<char16_t[]> raw(JoxStrings::ToWide("\xFC"));  // an unconverted Windows-1252 byte
    EXPECT_EQ(std::u16string(raw.get()), u"\u00FC");
    EXPECT_EQ(JoxStrings::ToUtf8("Gr\xC3\xB6" "sse"), "Gr\xC3\xB6" "sse");
    const std::string longText = std::string(252, 'a') + "\xC3\xA4";  // 254 bytes: the umlaut does not fit
    EXPECT_EQ(JoxStrings::ToUtf8(longText), std::string(252, 'a'));
    EXPECT_EQ(JoxStrings::ToUtf8(std::string(300, 'b')).size(), 253u);
}

}  // namespace
