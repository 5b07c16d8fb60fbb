/*
 * Drives a calculator through scripted key presses and compares its display, tape, memory and
 * messages with expected text. The keys helper turns a script into press calls on an existing
 * calculator, so successive scripts in one test continue from the state the previous one left.
 * Table tests build a new calculator for each row to keep the rows independent. Decimal and
 * grouping signs hold for the whole process, so a test that needs other signs sets them before it
 * constructs its calculator.
 */
#include "programs/calculators/DravinCalculator.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/os/Regional.h"

using namespace dravin;

namespace {

class Calc : public ::testing::Test {
protected:
    void SetUp() override { signs(".", ","); }
    void TearDown() override { os::clearProcessFormat(); }
    static void signs(const char* decimal, const char* thousands) {
        os::setProcessDecimalSign(decimal);
        os::setProcessThousandsSeparator(thousands);
    }
    // Keys separated by spaces; a number token is typed digit by digit.
    static void keys(DravinCalculator& c, const std::string& script) {
        std::istringstream in(script);
        std::string t;
        while (in >> t) {
            static const std::pair<const char*, CalcKey> named[] = {
                {"+", CalcKey::Add}, {"-", CalcKey::Subtract}, {"*", CalcKey::Multiply}, {"/", CalcKey::Divide},
                {"=", CalcKey::Equals}, {"sqrt", CalcKey::SquareRoot}, {"%", CalcKey::Percent},
                {"1/x", CalcKey::Reciprocal}, {"+/-", CalcKey::ChangeSign}, {"back", CalcKey::Back},
                {"CE", CalcKey::ClearEntry}, {"C", CalcKey::Clear}, {"MC", CalcKey::MemoryClear},
                {"MR", CalcKey::MemoryRecall}, {"MS", CalcKey::MemoryStore}, {"M+", CalcKey::MemoryAdd},
                {"M-", CalcKey::MemorySubtract}, {"00", CalcKey::D00}, {"000", CalcKey::D000},
            };
            bool done = false;
            for (const auto& [name, key] : named)
                if (t == name) {
                    c.press(key);
                    done = true;
                    break;
                }
            if (done) continue;
            for (char ch : t) {
                // The digit branch below relies on the CalcKey values D0 to D9 being consecutive.
                if (ch == '.')
                    c.press(CalcKey::Decimal);
                else
                    c.press(static_cast<CalcKey>(static_cast<int>(CalcKey::D0) + (ch - '0')));
            }
        }
    }
};

}  // namespace

TEST_F(Calc, KeySequences) {
    struct Case { const char* script; const char* display; };
    // Operators apply strictly from left to right, so 10 - 2 * 3 gives 8 * 3 = 24. Percent takes
    // its share of the pending operand: 15 % after 200 + shows 30, and the following equals gives
    // 230. Typed text keeps its trailing zero ("12.50"), while computed results do not. A division
    // shows 15 decimals, the reciprocal key 18. A digit after equals starts a new entry, and
    // deleting the last digit of -7 leaves 0, not a lone minus.
    const Case cases[] = {
        {"5 + 3 =", "8"},
        {"1 / 3 =", "0.333333333333333"},
        {"3 1/x", "0.333333333333333333"},
        {"5 + + 3 =", "8"},
        {"0.1 + 0.2 =", "0.3"},
        {"200 + 15 %", "30"},
        {"200 + 15 % =", "230"},
        {"2 + 3 = +/- + 1 =", "-4"},
        {"2 sqrt", "1.414213562373095"},
        {"1234567", "1,234,567"},
        {"1234.5", "1,234.5"},
        {".", "."},
        {". 5", ".5"},
        {"12.50", "12.50"},
        {"999999999999999999 9", "1E+19"},
        {"00 000 7", "7"},
        {"123 back", "12"},
        {"1234 back", "123"},
        {"1.25 back", "1.2"},
        {"7 back", "0"},
        {"7 +/- back", "0"},
        {"5 * 4 = 3", "3"},
        {"5 * 4 = + 1 =", "21"},
        {"9 sqrt +/- + 1 =", "-2"},
        {"10 - 2 * 3 =", "24"},
    };
    for (const Case& c : cases) {
        DravinCalculator calc;
        keys(calc, c.script);
        EXPECT_EQ(calc.display(), c.display) << c.script;
    }
}

TEST_F(Calc, TapeOfACalculation) {
    DravinCalculator calc;
    keys(calc, "5 + 3 =");
    // An operand is printed with the operator that was pending when it was entered, so the 5 has
    // none and the 3 carries the plus. A blank line closes the calculation.
    EXPECT_EQ(calc.tape(), (std::vector<std::string>{"5  ", "3 +", kTapeRule, "8 =", " "}));
    keys(calc, "=");
    // A repeated equals adds three more lines to the five above and shows the total 8 again at
    // index 6.
    EXPECT_EQ(calc.tape().size(), 8u);
    EXPECT_EQ(calc.tape()[6], "8 =");
    keys(calc, "C");
    EXPECT_EQ(calc.tape().back(), "Clear");
    EXPECT_EQ(calc.RunningTotal, "0");
}

TEST_F(Calc, ErrorsLockTheDisplayUntilClear) {
    struct Case { const char* script; const char* display; };
    // The last row overflows only at its fourth factor: three factors stay near 10^54, and the
    // fourth would reach about 10^72, beyond the 10^64 limit.
    const Case cases[] = {
        {"5 / 0 =", kDivisionByZero},
        {"5 / 0.00 =", kDivisionByZero},
        {"0. 1/x", kDivisionByZero},
        {"4 +/- sqrt", kInvalidInput},
        {"999999999999999999 * 999999999999999999 * 999999999999999999 * 999999999999999999 =", kTooLarge},
    };
    for (const Case& c : cases) {
        DravinCalculator calc;
        keys(calc, c.script);
        EXPECT_EQ(calc.display(), c.display) << c.script;
        EXPECT_TRUE(calc.DisplayLocked) << c.script;
        // While locked, digits, operators and memory keys leave both the display and the memory
        // alone. CE is enough to unlock, and the next digit starts a clean entry.
        keys(calc, "7 . + sqrt MS M+");
        EXPECT_EQ(calc.display(), c.display) << c.script;
        EXPECT_EQ(calc.MemoryValue, "0");
        keys(calc, "CE 7");
        EXPECT_EQ(calc.display(), "7") << c.script;
    }
    DravinCalculator calc;
    keys(calc, "4 +/- sqrt");
    EXPECT_EQ(calc.tape().back(), kInvalidInput);
    keys(calc, "=");
    // Equals is still recorded on the tape while the display is locked, with the error text in
    // place of a number and one more line after it.
    EXPECT_EQ(calc.tape()[calc.tape().size() - 2], std::string(kInvalidInput) + " =");
}

TEST_F(Calc, EntryLimitsShowTheirMessage) {
    // The hooks hold references to these locals, so they are declared before the calculators that
    // call them.
    std::vector<std::string> shown;
    int released = 0;
    DravinCalculator calc;
    calc.setMessageHook([&](DravinCalculator::Box, const std::string& text) { shown.push_back(text); });
    calc.setReleaseHook([&] { ++released; });
    // The nineteenth digit is still taken, which 1E+19 on the display shows; only the twentieth is
    // refused, with one message and one release call.
    keys(calc, "999999999999999999 9 1");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Pennick Corvina only supports\rentering numbers up to 18 digits long.");
    EXPECT_EQ(released, 1);
    EXPECT_EQ(calc.display(), "1E+19");

    DravinCalculator fraction;
    fraction.setMessageHook([&](DravinCalculator::Box, const std::string& text) { shown.push_back(text); });
    keys(fraction, "0.1234567890123456 7 8");  // 19 characters at most, "0." included
    EXPECT_EQ(fraction.display(), "0.12345678901234567");
    // The list is shared with the first calculator, so had no new message come, the last entry
    // would be the earlier text and this check would fail.
    EXPECT_EQ(shown.back(), "Pennick Corvina only supports\ra maximum of 18 digits.");
}

TEST_F(Calc, Memory) {
    DravinCalculator calc;
    EXPECT_EQ(calc.memoryPanel(), kStatusIdleText);
    // Storing keeps the entry as typed, "12.50", whereas recalling it shows the number as 12.5.
    // The C key does not touch the memory.
    keys(calc, "12.50 MS");
    EXPECT_EQ(calc.MemoryValue, "12.50");
    EXPECT_EQ(calc.memoryPanel(), "Memory = 12.50");
    keys(calc, "C MR");
    EXPECT_EQ(calc.display(), "12.5");
    keys(calc, "+ 1 =");
    EXPECT_EQ(calc.display(), "13.5");
    keys(calc, "MC");
    EXPECT_EQ(calc.memoryPanel(), kStatusIdleText);
    EXPECT_EQ(calc.tape().back(), "Memory Clear");

    // A memory key ends the entry, so the second 0.1 starts a new number instead of being appended
    // to the first.
    keys(calc, "0.1 M+ 0.1 M+");
    EXPECT_EQ(calc.MemoryValue, "0.2");
    EXPECT_EQ(calc.memoryPanel(), "Memory = 0.2");
    EXPECT_EQ(calc.tape().back(), "0.1 M+");
    keys(calc, "0.2 M-");
    EXPECT_EQ(calc.MemoryValue, "0");
    // Memory that returns to zero by subtraction shows the same idle text as memory that was
    // cleared.
    EXPECT_EQ(calc.memoryPanel(), kStatusIdleText);

    ASSERT_TRUE(calc.paste("1E+20"));
    keys(calc, "M+");
    EXPECT_EQ(calc.memoryPanel(), "Memory = 1E+20");
}

TEST_F(Calc, MemoryOverflowKeepsTheMemory) {
    std::string error;
    DravinCalculator calc;
    calc.setMessageHook([&](DravinCalculator::Box box, const std::string& text) {
        // This check runs for each message. If none arrived, error would stay empty and the text
        // comparison below would fail.
        EXPECT_EQ(box, DravinCalculator::Box::Error);
        error = text;
    });
    ASSERT_TRUE(calc.paste("9E+63"));
    keys(calc, "M+");
    ASSERT_TRUE(calc.paste("9E+63"));
    keys(calc, "M+");
    EXPECT_EQ(error, "BCD larger than 10**64");
    // The sum would be 1.8 x 10^64, so the second M+ is refused and the first 9E+63 remains.
    // AddCommas puts the stored text into display form before the comparison.
    EXPECT_EQ(calc.AddCommas(calc.MemoryValue), "9E+63");
}

TEST_F(Calc, PasteAndTapeWords) {
    struct Case { const char* clip; bool ok; const char* display; };
    // A trailing operator or memory word is dropped and the number is shown in normal form, so
    // "1,234.50 +" gives 1,234.5. A text without a number returns false and leaves the display at
    // 0.
    const Case cases[] = {
        {"1,234.50 +", true, "1,234.5"}, {"42 =", true, "42"}, {"Clear", false, "0"},
        {"7 \xC3\x97", true, "7"}, {"-3.5 M-", true, "-3.5"}, {"12 \xC2\xA0", true, "12"},
    };
    for (const Case& c : cases) {
        DravinCalculator calc;
        EXPECT_EQ(calc.paste(c.clip), c.ok) << c.clip;
        EXPECT_EQ(calc.display(), c.display) << c.clip;
    }
    DravinCalculator calc;
    EXPECT_TRUE(calc.takeFromTape("1,234   "));
    EXPECT_EQ(calc.display(), "1,234");
    // Taking a number from the tape leaves this flag off. A bare "+" is then refused without
    // disturbing the number already shown.
    EXPECT_FALSE(calc.StartNewEntry);
    EXPECT_FALSE(calc.takeFromTape("+"));
    EXPECT_EQ(calc.display(), "1,234");
}

TEST_F(Calc, ApostropheGroupingUsesSpaces) {
    signs(".", "'");
    DravinCalculator calc;
    EXPECT_EQ(calc.DisplayGroupSign, " ");
    keys(calc, "1234");
    // Unused group positions still appear as spaces. The counts fit six separators in all: 1 234
    // uses one and has five in front, and 1 234 568 uses two and has four.
    EXPECT_EQ(calc.display(), "     1 234");
    keys(calc, "567 + 1 =");
    EXPECT_EQ(calc.display(), "    1 234 568");
}

TEST_F(Calc, CommaDecimalSign) {
    signs(",", ".");
    DravinCalculator calc;
    keys(calc, "1234 . 5");  // the decimal key writes the regional sign
    // The point now groups thousands, so the final "2.469" is the whole number 1234,5 * 2 = 2469.
    EXPECT_EQ(calc.display(), "1.234,5");
    keys(calc, "* 2 =");
    EXPECT_EQ(calc.display(), "2.469");
}

TEST_F(Calc, SavedTapeLayout) {
    DravinCalculator calc;
    keys(calc, "5 + 3 =");
    const auto lines = calc.tapeFileLines(1, "01.02.2024", "10:11:12");
    // Headings are centred in 28 columns with the half column dropped: 15 characters get (28 - 15)
    // / 2 = 6 spaces, and 4 get 12. Tape lines are right-aligned to end at column 27, where the
    // rule ends too.
    const std::vector<std::string> expected = {
        std::string(6, ' ') + "Pennick Corvina", std::string(12, ' ') + "Tape", std::string(13, ' ') + " ",
        std::string(13, ' ') + " ", std::string(24, ' ') + "5  ", std::string(24, ' ') + "3 +",
        " --------------------------", std::string(24, ' ') + "8 =", std::string(26, ' ') + " ",
        std::string(13, ' ') + " ", " Date: 01.02.2024", " Time: 10:11:12", std::string(13, ' ') + " ",
        std::string(5, ' ') + kStatusIdleText,
    };
    EXPECT_EQ(lines, expected);
    // A heading wider than the line comes back unchanged, without a negative indent.
    EXPECT_EQ(DravinCalculator::CenterLine("a very long heading text of thirty", 0), "a very long heading text of thirty");
    // Raising the first argument from 1 to 9 moves the heading right by the same 8 columns, from 6
    // spaces to 14.
    EXPECT_EQ(calc.tapeFileLines(9, "d", "t")[0], std::string(14, ' ') + "Pennick Corvina");
}
