/*
 * Drives an Engine with no window, through typed characters, special keys and command numbers,
 * then reads its public cells, mode, error kind and undo count. The stack starts with X in
 * cells[0], and the last X lives in the same array at kLastX. A cell has a real part, an imaginary
 * part and a word; the radix mode decides which of them counts, so a mode change has to convert
 * the cells. A refused operation sets errorKind and is expected to leave the stack and the undo
 * history as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "programs/calculators/QuilletEngine.h"

using namespace quillet;

namespace {

// Characters go in one by one, with '\r' as Enter and '\b' as Backspace. Case matters: 's' is sine
// and 'S' is arcsine.
void type(Engine& e, const std::string& keys) {
    for (char c : keys) e.typeChar(c);
}

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    // A text of spaces alone must leave here, since substr with npos as its start would throw.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Writes the cells directly, X first, so no undo entry arises. Cells past the end of the list keep
// their values, and the words become 0, so this suits the float modes.
void setStack(Engine& e, std::vector<long double> xyzt) {
    for (size_t i = 0; i < xyzt.size(); ++i) e.cells[i] = StackCell{xyzt[i], 0, 0};
}

}  // namespace

TEST(QuilletStack, EnterReplacesTypedNumberAndDepthLosesTop) {
    Engine e;
    type(e, "5\r");
    EXPECT_EQ(e.x().re, 5);
    EXPECT_EQ(e.y().re, 5);
    // The 3 overwrites the copy of 5 that Enter left in X. The sum is then 5 + 3, and the last X
    // keeps the 3.
    type(e, "3+");
    EXPECT_EQ(e.x().re, 8);
    EXPECT_EQ(e.cells[Engine::kLastX].re, 3);

    Engine f;
    setStack(f, {1, 2, 3, 4});
    f.typeChar('\r');
    EXPECT_EQ(f.cells[3].re, 3) << "T is lost at depth 4";
    // After Enter the stack reads 1, 1, 2, 3. The old 4 must not spill into the cell above the
    // current depth.
    EXPECT_EQ(f.cells[4].re, 0);
}

TEST(QuilletStack, DropDuplicatesTopAndRolls) {
    Engine e;
    setStack(e, {1, 2, 3, 4});
    // The stack becomes 2, 3, 4, 4: the top value moves down and also stays where it was.
    e.stackDrop();
    EXPECT_EQ(e.cells[2].re, 4);
    EXPECT_EQ(e.cells[3].re, 4);

    Engine r;
    setStack(r, {1, 2, 3, 4});
    // Down carries X round to the top and Up brings the top back to X, so rolling loses no value.
    r.keyDown(Key::Down);
    EXPECT_EQ((std::vector<long double>{r.cells[0].re, r.cells[1].re, r.cells[2].re, r.cells[3].re}),
              (std::vector<long double>{2, 3, 4, 1}));
    setStack(r, {1, 2, 3, 4});
    r.keyDown(Key::Up);
    EXPECT_EQ((std::vector<long double>{r.cells[0].re, r.cells[1].re, r.cells[2].re, r.cells[3].re}),
              (std::vector<long double>{4, 1, 2, 3}));
}

TEST(QuilletStack, LimitsFlushTinyAndRefuseHuge) {
    Engine e;
    // A long double can still hold 1e-1000 and 1e1000, so both outcomes come from the engine's own
    // bounds. Too small counts as 0 without an error; too large is refused with both operands
    // kept.
    setStack(e, {1e-500L, 1e-500L});
    e.typeChar('*');
    EXPECT_EQ(e.errorKind, 0);
    EXPECT_EQ(e.x().re, 0) << "1e-1000 is flushed";

    Engine h;
    setStack(h, {1e500L, 1e500L});
    h.typeChar('*');
    EXPECT_EQ(h.errorKind, 2);
    EXPECT_EQ(h.x().re, 1e500L);
    EXPECT_EQ(h.y().re, 1e500L);
    EXPECT_EQ(h.undoCount(), 0) << "a failed operation leaves no undo entry";
}

TEST(QuilletModes, IntegerRadixConvertsStackOrRefuses) {
    Engine e;
    // Conversion cuts toward zero, so 3.9 becomes 3 and -3.9 becomes -3. The fraction does not
    // return with decimal mode.
    setStack(e, {3.9L, -3.9L});
    e.command(113);  // hex
    EXPECT_EQ(e.radixMode(), RadixHex);
    EXPECT_EQ(e.x().word, 3);
    EXPECT_EQ(e.y().word, -3);
    e.command(111);  // decimal
    EXPECT_EQ(e.x().re, 3);
    EXPECT_EQ(e.y().re, -3);
    EXPECT_EQ(e.x().im, 0);

    Engine r;
    // X would fit a 32-bit word but 1e10 in Y does not, and one such cell is enough to refuse the
    // whole change.
    setStack(r, {1, 1e10L});
    r.command(113);
    EXPECT_EQ(r.radixMode(), RadixDecimal);
    EXPECT_EQ(r.errorKind, 2);
    EXPECT_EQ(r.undoCount(), 0);
}

TEST(QuilletModes, ComplexForcesRadianAndDecimalRestoresDegree) {
    Engine e;
    e.mode = RadixDecimal | FormatFix | AngleDegree;
    e.command(112);
    EXPECT_EQ(e.mode & 0xF00, AngleRadian);
    // A return of 1 means refused: complex mode holds the angle at radian until decimal brings
    // back the earlier degree setting.
    EXPECT_EQ(e.setMode(AngleDegree), 1);
    e.x().im = 5;
    e.command(111);
    EXPECT_EQ(e.mode & 0xF00, AngleDegree);
    EXPECT_EQ(e.x().im, 0) << "imaginary parts are dropped";
    e.command(115);  // binary
    // In a whole-number radix neither the number format nor the count of decimals can be changed.
    EXPECT_EQ(e.setMode(FormatSci), 1);
    EXPECT_EQ(e.setFix(3), 1);
}

TEST(QuilletStack, JoinSplitAndSign) {
    Engine e;
    // Joining takes the real part of Y and uses X as the imaginary part, so the 7 in Y is lost. It
    // also switches to complex mode by itself, and 'I' undoes the pairing into Y = 2 and X = 3.
    e.cells[1] = StackCell{2, 7, 0};
    e.cells[0] = StackCell{3, 0, 0};
    e.typeChar('i');
    EXPECT_EQ(e.radixMode(), RadixComplex);
    EXPECT_EQ(e.x().re, 2);
    EXPECT_EQ(e.x().im, 3);
    e.typeChar('I');
    EXPECT_EQ(e.y().re, 2);
    EXPECT_EQ(e.x().re, 3);
    EXPECT_EQ(e.x().im, 0);
}

// One row of FloatTable. When error is set, re, im and radixAfter are not looked at; the cells
// must simply be unchanged. A NaN in im would skip the imaginary check.
struct OpCase {
    const char* name;
    std::vector<long double> stack;  // X first
    const char* keys;
    bool degree;
    int error;
    long double re, im;
    int radixAfter;
};

TEST(QuilletOperations, FloatTable) {
    // X is the second operand: {3, -8} with 'r' is the cube root of -8. That odd root stays real
    // at -2, while the power (-8)^(1/3) takes the principal value 1 + 1.732i and turns complex
    // mode on. In D.ms, 2.7525 degrees is 2 degrees, 45 minutes and 9 seconds, written 2.4509.
    // Division by zero is error 1, a result out of range 2, and an undefined power or logarithm 4.
    const OpCase cases[] = {
        {"1/0", {0, 1}, "/", false, 1, 0, 0, RadixDecimal},
        {"sqrt -4", {-4}, "q", false, 0, 0, 2, RadixComplex},
        {"ln -1", {-1}, "L", false, 0, 0, kPi, RadixComplex},
        {"(-8) root 3", {3, -8}, "r", false, 0, -2, 0, RadixDecimal},
        {"cube root -27", {-27}, "u", false, 0, -3, 0, RadixDecimal},
        {"(-16) root 4", {4, -16}, "r", false, 0, 1.4142135623730950488L, 1.4142135623730950488L, RadixComplex},
        {"(-8)^(1/3)", {1.0L / 3, -8}, "^", false, 0, 1, 1.7320508075688772L, RadixComplex},
        {"0^0", {0, 0}, "^", false, 0, 1, 0, RadixDecimal},
        {"0^2", {2, 0}, "^", false, 0, 0, 0, RadixDecimal},
        {"0^-1", {-1, 0}, "^", false, 4, 0, 0, RadixDecimal},
        {"0 root -2", {-2, 0}, "r", false, 4, 0, 0, RadixDecimal},
        {"sin 180", {180}, "s", true, 0, 0, 0, RadixDecimal},
        {"tan 90", {90}, "t", true, 1, 0, 0, RadixDecimal},
        {"arctan 1", {1}, "T", true, 0, 45, 0, RadixDecimal},
        {"arcsin 0.5", {0.5L}, "S", true, 0, 30, 0, RadixDecimal},
        {"ln 0", {0}, "L", false, 4, 0, 0, RadixDecimal},
        {"e^100000", {100000}, "E", false, 2, 0, 0, RadixDecimal},
        {"450!", {450}, "!", false, 2, 0, 0, RadixDecimal},
        {"3.7!", {3.7L}, "!", false, 0, 6, 0, RadixDecimal},
        {"D.ms 1.5", {1.5L}, "M", false, 0, 1.3L, 0, RadixDecimal},
        {"D.ms -1.5", {-1.5L}, "M", false, 0, -1.3L, 0, RadixDecimal},
        {"D.ms 2.7525", {2.7525L}, "M", false, 0, 2.4509L, 0, RadixDecimal},
        {"D.dd 1.3", {1.3L}, "D", false, 0, 1.5L, 0, RadixDecimal},
        {"percent", {15, 200}, "%", false, 0, 30, 0, RadixDecimal},
        {"polar", {3, 4}, ";", true, 0, 5, 0, RadixDecimal},
        {"1/x of 0", {0}, "\\", false, 1, 0, 0, RadixDecimal},
        {"artanh 1", {1}, "hT", false, 1, 0, 0, RadixDecimal},
        {"10^3", {3}, "N", false, 0, 1000, 0, RadixDecimal},
        {"log 1000", {1000}, "G", false, 0, 3, 0, RadixDecimal},
        {"cosh 0", {0}, "hc", false, 0, 1, 0, RadixDecimal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        if (c.degree) { e.mode = RadixDecimal | FormatFix | AngleDegree; e.dr = AngleDegree; }
        for (size_t i = 0; i < c.stack.size(); ++i) e.cells[i] = StackCell{c.stack[i], 0, 0};
        // This copies the whole array, so a failed operation may not alter the last X either.
        const auto before = e.cells;
        type(e, c.keys);
        EXPECT_EQ(e.errorKind, c.error);
        if (c.error) {
            EXPECT_EQ(e.cells, before) << "the stack stays on failure";
            continue;
        }
        // The tolerance is absolute and the values pass through double, so a tiny remainder would
        // go unnoticed here. ExactZerosAndFactorialLimit compares sin 180 with 0 exactly.
        EXPECT_NEAR(static_cast<double>(e.x().re), static_cast<double>(c.re), 1e-12);
        if (!std::isnan(static_cast<double>(c.im))) {
            EXPECT_NEAR(static_cast<double>(e.x().im), static_cast<double>(c.im), 1e-12);
        }
        EXPECT_EQ(e.radixMode(), c.radixAfter);
    }
}

TEST(QuilletOperations, ExactZerosAndFactorialLimit) {
    Engine e;
    e.mode = RadixDecimal | FormatFix | AngleDegree;
    e.x().re = 180;
    e.typeChar('s');
    EXPECT_EQ(e.x().re, 0.0L);
    // 449! is about 3.85e997 and still fits. 450! would be 450 times as large, about 1.7e1000,
    // which FloatTable expects to be refused.
    e.x().re = 449;
    e.typeChar('!');
    EXPECT_EQ(e.errorKind, 0);
    EXPECT_GT(e.x().re, 3.8e997L);
    Engine p;
    setStack(p, {15, 200});
    p.typeChar('%');
    EXPECT_EQ(p.y().re, 200) << "percent keeps Y";
    Engine polar;
    // In complex mode the polar key works on X alone: 3 + 4i becomes radius 5 in re and the angle
    // atan(4/3) = 0.927 in im. In decimal mode the two parts come from X and Y.
    polar.mode = RadixComplex | FormatFix | AngleRadian;
    polar.x() = StackCell{3, 4, 0};
    polar.typeChar(';');
    EXPECT_NEAR(static_cast<double>(polar.x().re), 5, 1e-15);
    EXPECT_NEAR(static_cast<double>(polar.x().im), 0.9272952180016122, 1e-15);
}

TEST(QuilletOperations, IntegerTable) {
    // The operation is Y op X. The remainder takes the sign of Y, so 7 mod -2 is 1 and -7 mod 2 is
    // -1. Sums wrap at 32 bits. INT32_MIN / -1 overflows, which is undefined for a plain C++
    // division, so it needs its own path and gives INT32_MIN.
    struct IntCase { const char* name; int32_t x, y; const char* keys; int error; int32_t result; };
    const IntCase cases[] = {
        {"7/0", 0, 7, "/", 1, 0},
        {"7 mod -2", -2, 7, "%", 0, 1},
        {"-7 mod 2", 2, -7, "%", 0, -1},
        {"and", 0x0F, 0x3C, "A", 0, 0x0C},
        {"or", 0x0F, 0x30, "|", 0, 0x3F},
        {"xor", 0x0F, 0x3C, "x", 0, 0x33},
        {"add wraps", 1, 0x7FFFFFFF, "+", 0, INT32_MIN},
        {"min / -1 carries on", -1, INT32_MIN, "/", 0, INT32_MIN},
        {"not", 0, 0, "~", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        // The switch to hex comes first because it rewrites the words from the real parts, which
        // would wipe out operands set earlier.
        e.command(113);
        e.cells[0].word = c.x;
        e.cells[1].word = c.y;
        type(e, c.keys);
        EXPECT_EQ(e.errorKind, c.error);
        if (!c.error) {
            EXPECT_EQ(e.x().word, c.result);
        }
    }
}

TEST(QuilletOperations, ShiftsAndRotations) {
    Engine e;
    e.command(113);
    // With bit 31 alone set, the two right shifts differ. Right brings in a 0 and gives
    // 0x40000000; with Shift held the sign bit is copied, giving 0xC0000000. Rotating left carries
    // bit 31 round to bit 0, giving 1.
    const int32_t bit31 = INT32_MIN;
    e.x().word = bit31;
    e.keyDown(Key::Right);
    EXPECT_EQ(e.x().word, 0x40000000);
    e.x().word = bit31;
    e.keyDown(Key::Shift);
    e.keyDown(Key::Right);
    // Shift counts as held until this release, so without it the later arrow key would still act
    // as shifted.
    e.keyUp(Key::Shift);
    EXPECT_EQ(static_cast<uint32_t>(e.x().word), 0xC0000000u);
    e.x().word = bit31;
    e.command(131);
    EXPECT_EQ(e.x().word, 1);
    e.keyDown(Key::Left);
    EXPECT_EQ(e.x().word, 2);
    Engine d;
    d.x().re = 5;
    d.command(131);
    EXPECT_EQ(d.x().re, 5) << "rotate does nothing in the float modes";
    EXPECT_EQ(d.undoCount(), 0);
}

TEST(QuilletEntry, KeySequences) {
    // text is the entry as typed so far. state is 0 when no entry is open, 1 in the whole digits,
    // 2 after the decimal point, 3 in the exponent, and -1 in the whole digits of an imaginary
    // part.
    struct EntryCase { const char* name; int radix; bool comma; const char* keys; const char* text; int state;
                       long double re, im; int32_t word; };
    // A key that does not fit is dropped: the fourth exponent digit, the ninth hex digit, the
    // nineteenth decimal digit, or a 2 in binary. An 'e' typed first supplies the mantissa 1. 'm'
    // flips the exponent's sign once there is an exponent, otherwise the mantissa's. With
    // kUseComma the comma and dot swap roles, so "3,5.4" is 3.5 + 4i.
    const EntryCase cases[] = {
        {"leading zeros", RadixDecimal, false, "007", "7", 1, 7, 0, 0},
        {"fraction", RadixDecimal, false, "0.05", ".05", 2, 0.05L, 0, 0},
        {"e first", RadixDecimal, false, "e3", "1e+3", 3, 1000, 0, 0},
        {"exponent sign", RadixDecimal, false, "e3m", "1e-3", 3, 0.001L, 0, 0},
        {"exponent limit", RadixDecimal, false, "1e9999", "1e+999", 3, 1e999L, 0, 0},
        {"zero mantissa takes no exponent digit", RadixDecimal, false, "0e5", "0e+", 3, 0, 0, 0},
        {"backspace exponent sign", RadixDecimal, false, "1.5e\b", "1.5", 2, 1.5L, 0, 0},
        {"backspace .5e+", RadixDecimal, false, ".5e\b.", ".5", 2, 0.5L, 0, 0},
        {"mantissa sign", RadixDecimal, false, "12m", "-12", 1, -12, 0, 0},
        {"length limit", RadixDecimal, false, "1234567890123456789", "123456789012345678", 1, 123456789012345678.0L, 0, 0},
        {"complex", RadixComplex, false, "3,4", "4", -1, 3, 4, 0},
        {"comma keys", RadixComplex, true, "3,5.4", "4", -1, 3.5L, 4, 0},
        {"hex digits", RadixHex, false, "ff", "FF", 1, 0, 0, 255},
        {"ninth hex digit", RadixHex, false, "123456789", "12345678", 1, 0, 0, 0x12345678},
        {"binary", RadixBinary, false, "1012", "101", 1, 0, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.kUseComma = c.comma;
        if (c.radix != RadixDecimal) e.command(110 + c.radix);
        type(e, c.keys);
        EXPECT_EQ(e.entry, c.text);
        EXPECT_EQ(e.entryState, c.state);
        // The radix numbers are ordered: up to RadixComplex the value is in re and im, above it in
        // word.
        if (c.radix <= RadixComplex) {
            EXPECT_EQ(e.x().re, c.re);
            EXPECT_EQ(e.x().im, c.im);
        } else {
            EXPECT_EQ(e.x().word, c.word);
        }
    }
}

TEST(QuilletEntry, BackspaceEndsEntryAndDotCountsZero) {
    Engine e;
    // Deleting the sole digit closes the entry and leaves 0 in X, instead of keeping an empty text
    // open.
    type(e, "9\r5\b");
    EXPECT_EQ(e.entryState, 0);
    EXPECT_EQ(e.x().re, 0);
    type(e, "7");
    EXPECT_EQ(e.x().re, 7);
    EXPECT_EQ(e.y().re, 9) << "the digit after Backspace replaces X without a lift";

    Engine d;
    // A lone dot counts as a typed 0 and gives 4 + 0. If it were ignored, '+' would add the copy
    // left by Enter and give 8.
    type(d, "4\r.+");
    EXPECT_EQ(d.x().re, 4);

    Engine c;
    c.command(112);
    // Backspace straight after the separator drops the whole entry, the real part 3 included.
    type(c, "3,\b");
    EXPECT_EQ(c.entryState, 0);
    EXPECT_TRUE(c.x().isZero());

    Engine h;
    h.command(113);
    // 3 and 5 share just the lowest bit, hence 1. Read as a digit, the 'A' would have made 5A.
    type(h, "3\r5A");
    EXPECT_EQ(h.x().word, 1) << "upper-case A is the and operation";
}

TEST(QuilletFormat, RealsAsShown) {
    struct FormatCase { long double x; int fix; int format; const char* text; };
    // A fix of -1 shows what is needed, up to 14 digits. With a fixed count, 0.005 at two decimals
    // would lose its value, so it switches to an exponent, while 0.05 still fits. Rounding can add
    // a digit, as 9.9999 becomes 10.00. The engineering format keeps the exponent a multiple of
    // three, so 0.5 is 500e-003.
    const FormatCase cases[] = {
        {1.0L / 3, -1, FormatFix, "0.33333333333333"},
        {2.0L / 3, -1, FormatFix, "0.66666666666667"},
        {100, -1, FormatFix, "100"},
        {1e20L, -1, FormatFix, "1e+020"},
        {123456789, -1, FormatFix, "123,456,789"},
        {1234.5678L, 2, FormatFix, "1,234.57"},
        {0.05L, 2, FormatFix, "0.05"},
        {0.005L, 2, FormatFix, "5.00e-003"},
        {12345, -1, FormatEng, "12.345e+003"},
        {0.5L, -1, FormatEng, "500e-003"},
        {1234.5678L, 3, FormatSci, "1.235e+003"},
        {9.9999L, 2, FormatFix, "10.00"},
        {-1234.5L, -1, FormatFix, "-1,234.5"},
        {0, -1, FormatFix, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatReal(c.x, 22, c.fix, c.format, true), c.text);
    }
}

TEST(QuilletFormat, LineLayouts) {
    Engine e;
    e.command(112);
    e.x() = StackCell{1.5L, -2.25L, 0};
    const std::string line = e.formatStackLine(0);
    // A complex line is 34 columns wide, with the real part in the first 16 and the imaginary part
    // against the right edge. The clipboard text drops the padding and puts in a plus when the
    // imaginary part has no sign, so the two parts stay apart.
    ASSERT_EQ(line.size(), 34u);
    EXPECT_EQ(trimmed(line.substr(0, 16)), "1.5");
    EXPECT_EQ(line.substr(28), "-2.25i");
    EXPECT_EQ(clipboardTextOfLine(line, false), "1.5-2.25i");
    e.x().im = 2.25L;
    EXPECT_EQ(clipboardTextOfLine(e.formatStackLine(0), false), "1.5+2.25i");

    Engine h;
    h.command(113);
    // Words are shown unsigned, so -1 is eight F digits or 32 ones.
    h.x().word = -1;
    EXPECT_EQ(trimmed(h.formatStackLine(0)), "FFFFFFFF");
    h.command(115);
    EXPECT_EQ(trimmed(h.formatStackLine(0)), std::string(32, '1'));

    // Grouping commas are taken out in both cases; the flag turns the decimal point into a comma.
    EXPECT_EQ(clipboardTextOfLine("           1,234.5", true), "1234,5");
    EXPECT_EQ(clipboardTextOfLine("           1,234.5", false), "1234.5");
}

TEST(QuilletClipboard, PasteByRadix) {
    Engine d;
    d.x().re = 7;
    // The third argument makes the comma the decimal sign, and the last one lifts the stack before
    // storing. A return of 0 means the text was taken, and 1 that it was refused. "nan" is refused
    // although the C number parsers accept it.
    EXPECT_EQ(d.paste(0, "  -3.5e2", false, true), 0);
    EXPECT_EQ(d.x().re, -350);
    EXPECT_EQ(d.y().re, 7) << "the paste command lifts first";
    EXPECT_EQ(d.paste(0, "letters", false, true), 1);
    EXPECT_EQ(d.paste(0, "nan", false, true), 1);
    EXPECT_EQ(d.paste(1, "4", false, false), 0);
    EXPECT_EQ(d.y().re, 4) << "a paste on line 1 replaces Y";
    EXPECT_EQ(d.x().re, -350);

    Engine c;
    c.command(112);
    EXPECT_EQ(c.paste(0, "1.5+2.25i", false, false), 0);
    EXPECT_EQ(c.x().im, 2.25L);
    // A space may separate the two parts, and the second then needs no sign and no i.
    EXPECT_EQ(c.paste(0, "1,5 2,25", true, false), 0);
    EXPECT_EQ(c.x().re, 1.5L);
    EXPECT_EQ(c.x().im, 2.25L);

    Engine b;
    b.command(115);
    // Reading stops at the first character that is no digit of the radix, so 1011 is kept and
    // gives 11.
    EXPECT_EQ(b.paste(0, "1011xyz", false, false), 0);
    EXPECT_EQ(b.x().word, 11);
    Engine h;
    h.command(113);
    EXPECT_EQ(h.paste(0, "ff", false, false), 0);
    EXPECT_EQ(h.x().word, 255);
}

TEST(QuilletMemory, RegistersFollowTheRadix) {
    Engine e;
    type(e, "5");
    e.memStore(1);
    e.command(113);
    e.memRecall(1);
    EXPECT_EQ(e.x().word, 5);
    e.x().word = 255;
    e.memStore(2);
    EXPECT_EQ(e.memoryLineText(2), "FF Hex");
    e.command(111);
    EXPECT_EQ(e.memoryLineText(2), "255");
    e.memRecall(2);
    EXPECT_EQ(e.x().re, 255);

    e.x() = StackCell{};
    e.memStore(3);
    EXPECT_TRUE(e.memory[3].isZero());

    // Recalling a value with an imaginary part from decimal mode switches to complex mode, so the
    // 3 is not lost.
    e.memory[4] = StackCell{2, 3, 0};
    e.memRecall(4);
    EXPECT_EQ(e.radixMode(), RadixComplex);

    Engine r;
    // 1e10 fits no 32-bit word. The recall returns the error kind and must fail before lifting, or
    // the cells would differ.
    r.memory[5] = StackCell{1e10L, 0, 0};
    r.command(113);
    const auto before = r.cells;
    EXPECT_EQ(r.memRecall(5), 2);
    EXPECT_EQ(r.cells, before);

    Engine t;
    type(t, "42");
    t.memory[6] = StackCell{9, 0, 0};
    t.memRecall(6);
    EXPECT_EQ(t.y().re, 42) << "the typed number stays in Y";
    EXPECT_EQ(t.x().re, 9);
}

TEST(QuilletUndo, HistoryOfSixteen) {
    Engine e;
    type(e, "5\r3-");
    EXPECT_EQ(e.x().re, 2);
    // 'l' brings the last X, 3, back onto the stack. The first undo takes that away and the second
    // reverses the subtraction, restoring 3 over 5. Kind 8 is a message rather than a fault, and
    // undoneCode supplies the name in it.
    e.typeChar('l');
    EXPECT_EQ(e.x().re, 3);
    e.command(128);
    e.command(128);
    EXPECT_EQ(e.errorKind, 8);
    EXPECT_EQ(errorText(e.errorKind, e.undoneCode), "Undone subtract");
    EXPECT_EQ(e.x().re, 3);
    EXPECT_EQ(e.y().re, 5);

    Engine z;
    type(z, "2\r0/");
    EXPECT_EQ(errorText(z.errorKind, 0), "Division by zero");
    // The failed division left no entry of its own, so undo goes back to the typing of the 0 and X
    // returns to 2.
    z.command(128);
    EXPECT_EQ(errorText(z.errorKind, z.undoneCode), "Undone inkey");
    EXPECT_EQ(z.x().re, 2);

    Engine h;
    // Seventeen operations overflow a history of sixteen and push out the oldest. Sixteen undos
    // work, and the next finds nothing and reports kind 7.
    for (int i = 0; i < 17; ++i) h.typeChar('p');
    for (int i = 0; i < 16; ++i) { h.command(128); EXPECT_EQ(h.errorKind, 8); }
    h.command(128);
    EXPECT_EQ(h.errorKind, 7);

    Engine m;
    m.command(113);
    type(m, "ff");
    m.command(111);
    EXPECT_EQ(m.x().re, 255);
    // Undoing a mode change has to restore the radix together with the words; either one alone
    // would misread the cells.
    m.command(128);
    EXPECT_EQ(errorText(m.errorKind, m.undoneCode), "Undone decimal");
    EXPECT_EQ(m.radixMode(), RadixHex);
    EXPECT_EQ(m.x().word, 255);

    Engine t;
    type(t, "12");
    t.command(128);
    EXPECT_EQ(t.entry, "1") << "undo while typing is one Backspace";
}

TEST(QuilletDispatch, HyperbolicPrefixAndFixKeys) {
    Engine e;
    e.x().re = 1;
    type(e, "hs");
    EXPECT_NEAR(static_cast<double>(e.x().re), std::sinh(1.0), 1e-15);
    Engine f;
    // The prefix lasts for one key. The 2 uses it up, so 's' is the plain sine, in radians.
    type(f, "h2s");
    EXPECT_NEAR(static_cast<double>(f.x().re), std::sin(2.0), 1e-15);

    // In the float modes the arrows change the number of decimals, Left up and Right down, between
    // -1 and 9. At either end the key does nothing and must not leave an empty undo entry.
    Engine k;
    k.fix = 9;
    k.keyDown(Key::Left);
    EXPECT_EQ(k.fix, 9);
    EXPECT_EQ(k.undoCount(), 0);
    k.fix = -1;
    k.keyDown(Key::Right);
    EXPECT_EQ(k.fix, -1);
    EXPECT_EQ(k.undoCount(), 0);
    k.keyDown(Key::Left);
    EXPECT_EQ(k.fix, 0);
    EXPECT_EQ(k.undoCount(), 1);
}

TEST(QuilletModes, StartValuesAreChecked) {
    struct ModeCase { int mode, dr, fix, modeOut, drOut, fixOut; };
    // The hex digits of the mode are angle, format and radix. One bad digit, such as radix 6 in
    // 0x216, resets the whole mode to 0x111. dr and fix are checked separately: 300 becomes 512,
    // and 10 or -2 becomes -1, while valid values stay.
    const ModeCase cases[] = {
        {0x211, 512, -1, 0x211, 512, -1},
        {0x216, 256, 3, 0x111, 256, 3},
        {0x241, 300, 10, 0x111, 512, -1},
        {0x011, 512, -2, 0x111, 512, -1},
        {0x323, 256, 9, 0x111, 256, 9},
    };
    for (const auto& c : cases) {
        int m = c.mode, d = c.dr, f = c.fix;
        Engine::checkStartModes(m, d, f);
        EXPECT_EQ(m, c.modeOut);
        EXPECT_EQ(d, c.drOut);
        EXPECT_EQ(f, c.fixOut);
    }
}

TEST(QuilletFormat, NegativeFloatGivesUpOneDigit) {
    // The minus sign uses up one place, so -2/3 has 13 decimals where 2/3 has 14. -100 has places
    // to spare and loses nothing.
    EXPECT_EQ(formatReal(-2.0L / 3, 22, -1, FormatFix, true), "-0.6666666666667");
    EXPECT_EQ(formatReal(-100, 22, -1, FormatFix, true), "-100");
}

// A value that is no number is beyond every range: it is never cast to a word or counted down.
TEST(QuilletModes, NoNumberIsRefusedWhereAWholeNumberIsTaken) {
    // NaN compares false with everything, so a plain "greater than the limit" test would let it
    // through to the cast, which is undefined for it.
    EXPECT_TRUE(Engine::isBeyondRange(NAN));
    EXPECT_TRUE(Engine::isCellBeyondRange(StackCell{0, NAN, 0}));
    Engine hex;
    setStack(hex, {NAN, 1});
    hex.command(113);
    EXPECT_EQ(hex.radixMode(), RadixDecimal);
    EXPECT_EQ(hex.errorKind, 2);
    Engine lastX;  // the last X is no stack cell: a word of 0
    setStack(lastX, {7});
    lastX.cells[Engine::kLastX].re = NAN;
    lastX.command(113);
    EXPECT_EQ(lastX.radixMode(), RadixHex);
    EXPECT_EQ(lastX.x().word, 7);
    EXPECT_EQ(lastX.cells[Engine::kLastX].word, 0);
    Engine f;
    setStack(f, {NAN});
    f.typeChar('!');
    EXPECT_EQ(f.errorKind, 2);
    EXPECT_TRUE(std::isnan(f.x().re)) << "a refused operation leaves X";
}

// A value that is no finite number is shown by its name and never taken apart into digits, and a
// memory holding one is refused in a whole-number radix as a value past a word is.
TEST(QuilletModes, NoFiniteNumberIsShownByNameAndNeverRecalledAsAWord) {
    struct Case {
        long double value;
        const char* shown;
    } cases[] = {{NAN, "NaN"}, {INFINITY, "Inf"}, {-INFINITY, "-Inf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        for (int format : {FormatFix, FormatSci, FormatEng})
            for (int fix : {-1, 2}) EXPECT_EQ(formatReal(c.value, 22, fix, format, true), c.shown);
        Engine d;
        setStack(d, {c.value});
        EXPECT_EQ(trimmed(d.displayLine(0)), c.shown);
        Engine z;
        z.command(112);
        z.x() = StackCell{1, c.value, 0};
        // Column 17 begins the imaginary half of the line, where the name still gets its i.
        EXPECT_EQ(trimmed(z.formatStackLine(0).substr(17)), std::string(c.shown) + "i");

        Engine h;
        type(h, "12");
        h.memory[3] = StackCell{c.value, 0, 0};
        h.command(113);
        // The switch succeeds although a register holds the value: stack cells can block a change
        // of radix, but memory is checked when it is recalled.
        ASSERT_EQ(h.radixMode(), RadixHex);
        const auto before = h.cells;
        EXPECT_EQ(h.memRecall(3), 2);
        EXPECT_EQ(h.errorKind, 2);
        EXPECT_EQ(h.cells, before);
    }
}
