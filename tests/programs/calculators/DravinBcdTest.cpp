/*
 * Checks packed decimal arithmetic and its text conversions against known strings, bytes and error
 * codes. Operands enter as text through P, and results of arithmetic, roots and parsing leave
 * through G, so a mismatch there can come from the parser, the operation or the general formatter.
 * The layout test anchors those conversions by reading the stored bytes directly. Parsing and
 * formatting depend on decimal and thousands signs that hold for the whole process; the fixture
 * sets them before each test and clears them afterwards.
 */
#include "programs/calculators/DravinBcd.h"

#include <gtest/gtest.h>

#include "platform/os/Regional.h"

using namespace dravin;

namespace {

class Bcd : public ::testing::Test {
protected:
    void SetUp() override { signs(".", ","); }
    // The signs outlive the fixture object, so without this the comma setting of one test would
    // still be in force for whatever runs next in the same process.
    void TearDown() override { os::clearProcessFormat(); }
    static void signs(const char* decimal, const char* thousands) {
        os::setProcessDecimalSign(decimal);
        os::setProcessThousandsSeparator(thousands);
    }
};

PackedDecimal P(const char* text) { return DecimalFromText(text); }
std::string G(const PackedDecimal& x) { return DecimalToGeneral(x); }

// Returns 0 when f finishes without throwing. Only EStBCDError is caught; an exception of another
// type passes through and fails the test instead of being turned into a code.
int errorCode(const std::function<void()>& f) {
    try {
        f();
    } catch (const EStBCDError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace

TEST_F(Bcd, PackedLayoutOfSmallValues) {
    // 123.45 is E = 66 with the digits 1 2 3 4 5 from the top nibble of byte 9 down.
    PackedDecimal x = P("123.45");
    // The exponent is 64 plus the power of ten of the first significant digit: 123.45 is 1.2345 x
    // 10^2, giving 66, and 0.05 is 5 x 10^-2, giving 62.
    EXPECT_EQ(x.exponent(), 66);
    EXPECT_EQ(x.bytes[9], 0x12);
    EXPECT_EQ(x.bytes[8], 0x34);
    EXPECT_EQ(x.bytes[7], 0x50);
    EXPECT_EQ(P("5").exponent(), 64);
    EXPECT_EQ(P("0.05").exponent(), 62);
    // The sign is the top bit of byte 0, above the seven exponent bits, so -5 gives 0xC0.
    EXPECT_EQ(P("-5").bytes[0], 0x80 | 64);
}

TEST_F(Bcd, ZeroHasOneForm) {
    // Zero never carries a sign here: negating it, parsing "-0.000" and multiplying 0 by -7 must
    // all equal the value-initialised object.
    const PackedDecimal zero{};
    EXPECT_EQ(DecimalNegate(zero), zero);
    EXPECT_EQ(DecimalAdd(P("12.5"), P("-12.5")), zero);
    EXPECT_EQ(DecimalSubtract(P("0.1"), P("0.1")), zero);
    EXPECT_EQ(P("-0.000"), zero);
    EXPECT_EQ(DecimalMultiply(P("0"), P("-7")), zero);
}

TEST_F(Bcd, Arithmetic) {
    struct Case { const char* a; char op; const char* b; const char* result; };
    // Quotients keep 18 significant digits, and the last one depends on the operands: 2/3 and 20/3
    // end in a cut-off 6, while 5/3 ends in a rounded 7. A product too small to store becomes 0
    // without an error, as 1e-62 * 1e-3 does.
    const Case cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1", '/', "3", "0.333333333333333333"},
        {"2", '/', "3", "0.666666666666666666"},
        {"20", '/', "3", "6.66666666666666666"},
        {"5", '/', "3", "1.66666666666666667"},
        {"6", '/', "3", "2"},
        {"-7.5", '/', "2.5", "-3"},
        {"999999999999999999", '+', "1", "1E+18"},  // general form: exponential from 10^18 on
        {"1", '-', "0.000000000000000001", "0.999999999999999999"},
        {"5", '-', "8", "-3"},
        {"-5", '+', "8", "3"},
        {"1e-62", '*', "1e-3", "0"},
        {"12.5", '*', "-4", "-50"},
        {"123456789", '*', "987654321", "121932631112635269"},
        {"0.5", '*', "0.5", "0.25"},
    };
    for (const Case& c : cases) {
        PackedDecimal a = P(c.a), b = P(c.b), r;
        switch (c.op) {
        case '+': r = DecimalAdd(a, b); break;
        case '-': r = DecimalSubtract(a, b); break;
        case '*': r = DecimalMultiply(a, b); break;
        default: r = DecimalDivide(a, b); break;
        }
        EXPECT_EQ(G(r), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
    // The carry moves the value to 10^18, so the exponent is 64 + 18 = 82. The fixed form below
    // still prints its 19 digits, which shows that "1E+18" is a choice of the general form.
    EXPECT_EQ(DecimalAdd(P("999999999999999999"), P("1")).exponent(), 82);
    EXPECT_EQ(DecimalToFixed(DecimalAdd(P("999999999999999999"), P("1")), 0, 0), "1000000000000000000");
    EXPECT_EQ(DecimalDivide(P("1"), P("3")).exponent(), 63);
}

TEST_F(Bcd, SquareRoot) {
    struct Case { const char* x; const char* root; };
    // Roots are compared digit for digit at 18 digits. For 1e20 the expected text is one unit in
    // the last place below 10^10, so a change of algorithm or rounding can alter this row.
    const Case cases[] = {
        {"2", "1.41421356237309505"}, {"3", "1.73205080756887729"}, {"16", "4"},
        {"0.04", "0.2"}, {"1e20", "9999999999.99999999"}, {"0", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(G(DecimalSqrt(P(c.x))), c.root) << c.x;
}

TEST_F(Bcd, Errors) {
    struct Case { std::function<void()> f; int code; };
    // Operands are parsed inside the lambdas, so parser errors are caught the same way as
    // arithmetic ones. Overflow starts at 10^64, which 1e63 / 0.1 reaches exactly. The parser
    // refuses group signs and trailing spaces, although leading spaces are accepted in
    // ParsingText.
    const Case cases[] = {
        {[] { DecimalMultiply(P("1e63"), P("10")); }, BcdOverflow},
        {[] { DecimalAdd(P("9.99999999999999999e63"), P("9.99999999999999999e63")); }, BcdOverflow},
        {[] { DecimalDivide(P("1e63"), P("0.1")); }, BcdOverflow},
        {[] { DecimalDivide(P("5"), P("0")); }, BcdDivideByZero},
        {[] { DecimalSqrt(P("-1")); }, BcdNegativeInput},
        {[] { P(""); }, BcdBadFormat},
        {[] { P("1,000"); }, BcdBadFormat},
        {[] { P("12 "); }, BcdBadFormat},
        {[] { P("- 5"); }, BcdBadFormat},
        {[] { P("1e"); }, BcdBadFormat},
        {[] { P("abc"); }, BcdBadFormat},
        {[] { P("1e64"); }, BcdOverflow},
    };
    for (const Case& c : cases) EXPECT_EQ(errorCode(c.f), c.code);
    // The table above already requires division by zero to throw; this block looks only at the
    // message text.
    try {
        DecimalDivide(P("1"), P("0"));
    } catch (const EStBCDError& e) {
        EXPECT_STREQ(e.what(), "BCD divide by zero");
    }
}

TEST_F(Bcd, FailedOperationLeavesResultUnchanged) {
    PackedDecimal r = P("42");
    // The exception leaves DecimalDivide before the assignment runs, so r keeps its old value.
    EXPECT_THROW(r = DecimalDivide(P("1"), PackedDecimal{}), EStBCDError);
    EXPECT_EQ(G(r), "42");
}

TEST_F(Bcd, ParsingText) {
    struct Case { const char* text; const char* value; };
    // Digits beyond the 18th are rounded in: 1234567890123456789 ends in ...679, and nineteen
    // nines carry over to 1E+19. Values below the smallest exponent turn into 0, and a zero
    // mantissa makes the exponent irrelevant, so "0e200" does not overflow.
    const Case cases[] = {
        {".", "0"}, {"-.5", "-0.5"}, {"1e3", "1000"}, {"  +7", "7"}, {"007.50", "7.5"},
        {"1234567890123456789", "1.23456789012345679E+18"}, {"9999999999999999999", "1E+19"},
        {"0.000000000000000000000000001", "1E-27"}, {"1e-64", "0"}, {"0e200", "0"},
        {"9.99999999999999999e63", "9.99999999999999999E+63"},
    };
    for (const Case& c : cases) EXPECT_EQ(G(P(c.text)), c.value) << c.text;
}

TEST_F(Bcd, ParsingFollowsTheRegionalDecimalSign) {
    // The regional sign replaces the point rather than joining it: "12,5" parses and prints with a
    // comma, and "12.5" becomes a format error.
    signs(",", "'");
    EXPECT_EQ(G(P("12,5")), "12,5");
    EXPECT_EQ(errorCode([] { P("12.5"); }), BcdBadFormat);
}

TEST_F(Bcd, FixedText) {
    struct Case { const char* x; int width, places; const char* text; };
    // Width 0 means no padding and no limit. Otherwise the text is right-aligned, and a text that
    // does not fit becomes asterisks: 123.46 needs 6 characters, so width 5 gives five of them. A
    // negative value rounded to zero keeps its minus sign.
    const Case cases[] = {
        {"8", 0, 15, "8.000000000000000"},
        {"0.333333333333333333", 0, 15, "0.333333333333333"},
        {"123456789.123456789", 0, 15, "123456789.123456789000000"},
        {"1e20", 0, 15, "100000000000000000000.000000000000000"},
        {"123.456", 10, 2, "    123.46"},
        {"123.456", 5, 2, "*****"},
        {"0.7", 0, 0, "1"},
        {"0.4", 0, 0, "0"},
        {"-0.0003", 0, 2, "-0.00"},
        {"0", 0, 2, "0.00"},
        {"0", 0, 0, "0"},
        {"9.999", 0, 2, "10.00"},
        {"0.996", 0, 2, "1.00"},
        {"0.0996", 0, 2, "0.10"},
        {"-2.5", 0, 1, "-2.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecimalToFixed(P(c.x), c.width, c.places), c.text) << c.x;
}

TEST_F(Bcd, ExponentText) {
    struct Case { const char* x; int width; const char* text; };
    // A positive number has a space in the sign column. The width sets the decimals as width minus
    // 7, so 10 gives three and 8 gives one; a smaller non-zero width such as 3 still gives one,
    // and 0 gives all 17.
    const Case cases[] = {
        {"8", 0, " 8.00000000000000000E+00"},
        {"0.333333333333333333", 0, " 3.33333333333333333E-01"},
        {"-2.5", 10, "-2.500E+00"},
        {"9.99", 8, " 1.0E+01"},
        {"9.99", 3, " 1.0E+01"},
        {"1e-63", 0, " 1.00000000000000000E-63"},
        {"5e63", 0, " 5.00000000000000000E+63"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecimalToExponent(P(c.x), c.width), c.text) << c.x;
}

TEST_F(Bcd, GeneralText) {
    struct Case { const char* x; const char* text; };
    // The switch to exponential form lies between 0.00001234 and 0.000001234 at the small end and
    // at 10^18 at the large end.
    const Case cases[] = {
        {"8", "8"}, {"123456789.123456789", "123456789.123456789"}, {"0.00001234", "0.00001234"},
        {"0.000001234", "1.234E-6"}, {"1e20", "1E+20"}, {"-0.0003", "-0.0003"},
        {"1234567890123456789", "1.23456789012345679E+18"},
    };
    for (const Case& c : cases) EXPECT_EQ(G(P(c.x)), c.text) << c.x;
}

TEST_F(Bcd, FormatMasks) {
    struct Case { const char* mask; const char* x; const char* text; };
    // Sections are separated by semicolons for positive, negative and zero values, and the zero
    // section is chosen after rounding. A negative section prints no sign of its own, whereas a
    // lone section gets one. Integer digits beyond the placeholders are still printed, so "##.##"
    // does not cut 12345.678. An empty first section means the general form.
    const Case cases[] = {
        {"#,##0.00;(#,##0.00);'zero'", "-1234.5", "(1,234.50)"},
        {"#,##0.00;(#,##0.00);'zero'", "0", "zero"},
        {"#,##0.00;(#,##0.00);'zero'", "0.001", "zero"},  // rounds to zero: the zero section
        {"#,##0", "1234567", "1,234,567"},
        {"0000", "42", "0042"},
        {"##.##", "12345.678", "12345.68"},
        {"#", "0", ""},
        {"#.##", "0.004", ".00"},
        {"0.0", "-0.04", "-0.0"},
        {"0.00E+00", "123.456", "1.23E+02"},
        {"'a;b' 0", "7", "a;b 7"},     // a quoted ";" does not split
        {"'EUR' 0.00", "-3", "-EUR 3.00"},  // the sign goes in front of a literal
        {"", "2.5", "2.5"},
        {";0", "2.5", "2.5"},
        {"0.00;;", "-1", "-1.00"},      // an empty negative section falls back to the first
    };
    for (const Case& c : cases) EXPECT_EQ(FormatBcd(c.mask, P(c.x)), c.text) << c.mask << " / " << c.x;
}

TEST_F(Bcd, DisplayMask) {
    const char* mask = "###,###,###,###,###,###,##0.#####################";
    struct Case { const char* x; const char* text; };
    // The decimals shrink as the integer part grows: 1234 gets 15 and 123456789012345678 gets one,
    // 19 digits in both. From 10^18 on the mask gives way to exponential form.
    const Case cases[] = {
        {"5", "5.000000000000000000"},
        {"1234", "1,234.000000000000000"},
        {"0.07", "0.07000000000000000000"},
        {"123456789012345678", "123,456,789,012,345,678.0"},
        {"1e-25", "0.0000000000000000000"},
        {"1234567890123456789", "1.23456789012345679E+18"},
        {"-1234.5", "-1,234.500000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatBcd(mask, P(c.x)), c.text) << c.x;
}

TEST_F(Bcd, FormatResultLongerThan256CharactersFails) {
    EXPECT_EQ(errorCode([] { FormatBcd(std::string(300, 'x'), P("1")); }), BcdFormatOverflow);
    // The limit is inclusive, so a mask of exactly 256 literal characters still passes.
    EXPECT_NO_THROW(FormatBcd(std::string(256, 'x'), P("1")));
}
