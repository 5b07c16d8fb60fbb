/*
 * Checks unit conversion at three levels: the plain functions that convert, format, parse and
 * repair, the engine's 'V' key, and the dialog. Selections are built by sel(). The engine tests
 * install e.convert themselves, so the key reaches quickConvertX through that callback. A dialog
 * is built over an Engine, works on its own copy of the selection, and touches the engine on
 * accept.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include <string>
#include <vector>

#include "programs/calculators/QuilletConvert.h"
#include "programs/calculators/QuilletConvertDialog.h"
#include "programs/calculators/QuilletUi.h"

using namespace quillet;

namespace {

// Takes unit positions and adds the bases a selection stores, 200 on the from side and 300 on the
// to side: sel(412, 7, 3) gives fromUnit 207 and toUnit 303.
ConversionSelection sel(int category, int from, int to) {
    ConversionSelection s;
    s.category = static_cast<int16_t>(category);
    s.fromUnit = static_cast<int16_t>(200 + from);
    s.toUnit = static_cast<int16_t>(300 + to);
    return s;
}

// Joins the two warning strings with a bar and keeps them. The hook captures this, so the
// destructor must clear it before the vector dies. Declare the catcher ahead of the dialog, so
// that it is in place first and destroyed last.
struct WarningCatcher {
    std::vector<std::string> texts;
    WarningCatcher() { warningHook() = [this](const std::string& c, const std::string& t) { texts.push_back(c + "|" + t); }; }
    ~WarningCatcher() { warningHook() = nullptr; }
};

}  // namespace

TEST(QuilletConvert, ConvertsWithTheUnitTable) {
    // An exact of 0 switches off the exact comparison for that row. The exact values start from
    // double constants on purpose: 1609.344L would round differently in extended precision.
    struct Case { int cat, from, to; long double in; const char* shown; long double exact; };
    const Case cases[] = {
        {410, 0, 1, 100, "212", 0},
        {410, 1, 0, -40, "-40", 0},
        {410, 2, 0, 0, "-273.15", 0},
        {410, 0, 2, 0, "273.15", 0},
        {412, 7, 3, 1, "1.60934", static_cast<long double>(1609.344) / 1000},
        {413, 9, 0, 1, "4046.86", static_cast<long double>(4046.8564224)},
        {411, 4, 0, 1, "453.592", 0},
        {414, 8, 0, 2, "9.09218", 0},
    };
    for (const auto& c : cases) {
        long double r = -1;
        ASSERT_TRUE(convertValue(sel(c.cat, c.from, c.to), c.in, r)) << c.shown;
        EXPECT_EQ(formatResult(r), c.shown);
        if (c.exact != 0) {
            EXPECT_EQ(r, c.exact) << c.shown;
        }
    }
    long double r = 0;
    ASSERT_TRUE(convertValue(sel(412, 7, 3), 1, r));
    EXPECT_EQ(formatInput(r), "1.609344");
}

TEST(QuilletConvert, BoundsFailOrFlush) {
    // The 7 shows that a failed conversion leaves the output alone. One sq km is 1e12 sq mm, so
    // 1e999 would become 1e1011. The way back turns 1e-994 into 1e-1006, which succeeds as 0.
    long double r = 7;
    EXPECT_FALSE(convertValue(sel(413, 3, 2), 1e999L, r));  // sq km to sq mm
    EXPECT_EQ(r, 7);
    ASSERT_TRUE(convertValue(sel(413, 2, 3), 1e-994L, r));  // far below the smallest value
    EXPECT_EQ(r, 0);
}

TEST(QuilletConvert, RepairsStoredSelection) {
    ConversionSelection s = sel(409, 12, 1);
    // Slots count from category 410, so slot 2 is 412 with units 200 to 208, and 209 falls back to
    // 200. Slot 3 is 413, which has a unit 9, so 309 survives.
    s.rememberedFrom[2] = 209;  // Distance has nine units
    s.rememberedTo[0] = 303;    // Temperature has three
    s.rememberedTo[3] = 309;
    repairSelection(s);
    EXPECT_EQ(s.category, 410);
    EXPECT_EQ(s.fromUnit, 200);
    EXPECT_EQ(s.toUnit, 301);
    EXPECT_EQ(s.rememberedFrom[2], 200);
    EXPECT_EQ(s.rememberedTo[0], 300);
    EXPECT_EQ(s.rememberedTo[3], 309);
}

TEST(QuilletConvert, InputTexts) {
    struct Case { const char* text; bool ok; long double value; };
    // Comma and dot both work as the decimal point. The mere start of a number, such as "-", is
    // accepted as 0, but a lone "e" is not. Refused text leaves v at 9.
    const Case cases[] = {{"1,5", true, 1.5L}, {"1.5", true, 1.5L}, {"-", true, 0}, {".", true, 0},
                          {"-.", true, 0},     {"1x", false, 9},   {"1 2", false, 9}, {"2e3", true, 2000},
                          {"e", false, 9},     {"-7", true, -7}};
    for (const auto& c : cases) {
        long double v = 9;
        EXPECT_EQ(parseConversionInput(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(QuilletConvert, QuickConversionOutOfRangeLeavesX) {
    Engine e;
    e.convert = [](Engine& en, bool) { return quickConvertX(en); };
    e.conversion = sel(413, 3, 2);
    e.x() = StackCell{1e999L, 0, 0};
    e.typeChar('V');
    EXPECT_EQ(e.errorKind, 2);
    EXPECT_EQ(e.x().re, 1e999L);
    EXPECT_EQ(e.undoCount(), 0);
}

TEST(QuilletConvert, QuickConversionThroughEngine) {
    Engine e;
    // Fails when the dialog is asked for, so the test also proves that 'V' passes false.
    e.convert = [](Engine& en, bool withDialog) { return !withDialog && quickConvertX(en); };
    e.conversion = sel(412, 7, 3);
    e.typeChar('1');
    e.typeChar('V');
    EXPECT_EQ(e.errorKind, 0);
    EXPECT_EQ(e.x().re, static_cast<long double>(1609.344) / 1000);
    EXPECT_EQ(e.cells[Engine::kLastX].re, 1);
    int code = 0;
    ASSERT_TRUE(e.undoLast(code));
    EXPECT_EQ(code, OpConvert);
}

TEST(QuilletConvertDialog, ShowsLiveResultAndAppliesOnOk) {
    Engine e;
    // The imaginary 0.5 must be gone after accept, which shows that the result replaces the whole
    // of X.
    e.x() = StackCell{1, 0.5L, 0};
    e.conversion = sel(412, 7, 3);
    QuilletConvertDialog d(e, nullptr);
    EXPECT_EQ(d.inputText(), "1");
    EXPECT_EQ(d.resultText(), "1.60934");
    EXPECT_EQ(d.categoryText(), "Distance");
    // isVisibleTo tells whether the button would show along with its dialog. isVisible would be
    // false here, as the dialog is never shown.
    EXPECT_TRUE(d.fromButton(8)->isVisibleTo(&d));
    EXPECT_FALSE(d.fromButton(9)->isVisibleTo(&d));
    EXPECT_FALSE(d.toButton(9)->isVisibleTo(&d));
    EXPECT_EQ(d.fromButton(7)->text(), "&7 - Mile");
    EXPECT_EQ(d.toButton(3)->text(), "&D - Kilometre");
    d.accept();
    EXPECT_EQ(e.x().re, static_cast<long double>(1609.344) / 1000);
    EXPECT_EQ(e.x().im, 0);
}

TEST(QuilletConvertDialog, CategorySwitchKeepsUnitsPerCategory) {
    Engine e;
    e.conversion = sel(411, 0, 0);
    QuilletConvertDialog d(e, nullptr);
    d.chooseFrom(4);
    d.chooseTo(1);
    d.chooseCategory(412);
    EXPECT_EQ(d.working().fromUnit, 200);
    // Coming back to 411 must bring 204 and 301 out of the remembered slots, not the first units.
    d.chooseCategory(411);
    EXPECT_EQ(d.working().fromUnit, 204);
    EXPECT_EQ(d.working().toUnit, 301);
    d.reject();
    EXPECT_EQ(e.conversion.fromUnit, 200);  // Cancel keeps the old selection
}

TEST(QuilletConvertDialog, InputEditing) {
    WarningCatcher w;
    Engine e;
    e.conversion = sel(412, 0, 0);
    QuilletConvertDialog d(e, nullptr);
    d.inputEdited("1,5");
    EXPECT_EQ(d.resultText(), "1.5");
    d.inputEdited("1,5x");
    EXPECT_EQ(d.inputText(), "1,5");
    d.inputEdited("-");
    EXPECT_EQ(d.resultText(), "0");
    d.inputEdited("");
    EXPECT_EQ(d.inputText(), "0");
    EXPECT_TRUE(w.texts.empty());
}

TEST(QuilletConvertDialog, TooLargeResetsInput) {
    WarningCatcher w;
    Engine e;
    e.x() = StackCell{1e999L, 0, 0};
    e.conversion = sel(413, 3, 2);
    // The constructor already converts X, so the warning arrives before any editing.
    QuilletConvertDialog d(e, nullptr);
    ASSERT_EQ(w.texts.size(), 1u);
    EXPECT_EQ(w.texts[0], "TANSY Convert|Number would be too large.\nInput set to zero.");
    EXPECT_EQ(d.inputText(), "0");
    EXPECT_EQ(d.resultText(), "0");
}
