/*
 * Checks how the calculator's configuration travels from the settings file into a form, through
 * the checks made on OK, and back to the file. Settings hold a normal and a mini view, and the
 * mini view's keys carry the prefix "m_". openForm and loadProfile fill the form, and applyConfig
 * corrects illegal entries or stores the form and reports what the caller must rebuild. The dialog
 * is then tested as a layer over the same steps.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <string>

#include "platform/ini/IniFile.h"
#include "programs/calculators/QuilletConfig.h"
#include "programs/calculators/QuilletConfigDialog.h"
#include "programs/calculators/QuilletUi.h"
#include "TestEnv.h"

using namespace quillet;

TEST(QuilletConfig, ProfileKeysReadWithDefaultsAndMiniScreenPositions) {
    const auto file = testenv::freshDir() / "TANSY.INI";
    // The file does not exist yet, so these are the defaults. The mini view is placed from the
    // screen width: 1280 - 60 - 338 = 882 for the window and 1280 - 60 - 466 = 754 for the popup.
    const Settings d = readSettings(file, ".", ScreenMetrics{1280, 20});
    EXPECT_EQ(d.normalView.bitmapName, "DIGITS1");
    EXPECT_EQ(d.normalView.enableMouseMove, 1);
    EXPECT_EQ(d.miniView.x, 1280 - 60 - 338);
    EXPECT_EQ(d.miniView.popupX, 1280 - 60 - 466);
    EXPECT_EQ(d.miniView.y, -1);
    EXPECT_EQ(d.miniView.keepInFront, 1);
    EXPECT_EQ(d.miniView.bitmapName, "DIGITS8");
    EXPECT_EQ(d.miniView.popupSize, 70);

    // Out-of-range input is cut down, not rejected: 70 letters of font name become 63, 40 of
    // bitmap name become 31, and 5 memory columns become 2.
    testenv::writeFile(file, "[TANSY]\r\nm_Size=80\r\nm_FontName=" + std::string(70, 'F') +
                                 "\r\nBitmapName=" + std::string(40, 'B') + "\r\nm_MemCols=5\r\n");
    const Settings s = readSettings(file, ".");
    EXPECT_EQ(s.miniView.size, 80);
    EXPECT_EQ(s.miniView.fontName, std::string(63, 'F'));
    EXPECT_EQ(s.normalView.bitmapName, std::string(31, 'B'));
    EXPECT_EQ(s.miniView.memCols, 2);
    // The mini profile comes with one stack line and all five panes off.
    const ViewProfile m = s.profile(true);
    EXPECT_EQ(m.displayStkSiz, 1);
    EXPECT_EQ(m.showPane, (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST(QuilletConfig, MinimumSizeAndSpins) {
    // 400 pixels wide at 100 %: 34 % gives 136 pixels
    EXPECT_EQ(minimumSize(400, 100, 136), 34);
    // The 400 pixels are now measured at 200 %, so 100 % is 200 pixels wide and 68 % is needed to
    // reach 136.
    EXPECT_EQ(minimumSize(400, 200, 136), 68);
    EXPECT_EQ(minimumSize(2000, 100, 136), 7) << "rounded multiply-divide: 2000*7/100 = 140, 6 gives 120";
    // Halves round away from zero: 7.5 gives 8 and -7.5 gives -8. A zero divisor yields -1 instead
    // of a division.
    EXPECT_EQ(mulDiv(5, 3, 2), 8);
    EXPECT_EQ(mulDiv(-5, 3, 2), -8);
    EXPECT_EQ(mulDiv(1, 1, 0), -1);
    // The same start value goes through both spin functions. Lines move by 1, pages by 2 for the
    // stack and by 10 for the size. Results are held within 1 to 8 and 40 to 1000, so 120 with
    // PageDown gives size 110 but stack 8.
    struct Case { int v; SpinAction a; int stack; int size; };
    const Case cases[] = {
        {8, SpinAction::LineUp, 8, 40},  {1, SpinAction::LineDown, 1, 40},
        {5, SpinAction::PageUp, 7, 40},  {2, SpinAction::PageDown, 1, 40},
        {3, SpinAction::Top, 8, 1000},   {995, SpinAction::PageUp, 8, 1000},
        {500, SpinAction::Bottom, 1, 40}, {120, SpinAction::PageDown, 8, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(spinStackLines(c.v, c.a), c.stack);
        EXPECT_EQ(spinSize(c.v, c.a, 40), c.size);
    }
    // Blanks around the number are accepted. A blank inside, a sign or an empty text gives no
    // value at all, which differs from giving 0.
    EXPECT_EQ(wholeNumber(" 42 "), 42);
    EXPECT_FALSE(wholeNumber("4 2"));
    EXPECT_FALSE(wholeNumber("-3"));
    EXPECT_FALSE(wholeNumber(""));
}

TEST(QuilletConfig, OkChecksStoresWritesAndDecidesTheRebuild) {
    const auto file = testenv::freshDir() / "TANSY.INI";
    const Settings base = readSettings(file, ".");

    {   // 2000 is refused, the edit holds 1000; the changed sound stays in force but is not written
        Settings s = base;
        ConfigForm f = openForm(s);
        f.sizeText = "2000";
        f.sound = 0;
        const auto o = applyConfig(s, f, 34, file);
        EXPECT_EQ(o.result, ConfigOutcome::IllegalSize);
        EXPECT_EQ(o.warning, "Illegal size.\nLegal values are 34 through 1000");
        EXPECT_EQ(f.sizeText, "1000");
        EXPECT_EQ(s.sound, 0);
        EXPECT_FALSE(std::filesystem::exists(file));
        // A text that is no number is replaced by the lower limit, 34, while 2000 was replaced by
        // the upper one.
        f.sizeText = "abc";
        applyConfig(s, f, 34, file);
        EXPECT_EQ(f.sizeText, "34");
        // The size has to be legal here, as otherwise its refusal would come before the stack
        // check is reached.
        f.sizeText = "100";
        f.stackText = "9";
        const auto o2 = applyConfig(s, f, 34, file);
        EXPECT_EQ(o2.result, ConfigOutcome::IllegalStackSize);
        EXPECT_EQ(o2.warning, "Illegal stack display size.\nLegal values are 1 through 8.");
        EXPECT_EQ(f.stackText, "8");
    }

    // One change to the form and whether it calls for a restart. The lambdas capture nothing, so
    // they convert to the plain function pointer.
    struct Case {
        const char* name;
        void (*edit)(ConfigForm&);
        bool restart;
    };
    const Case cases[] = {
        {"nothing", [](ConfigForm&) {}, false},
        {"stay on top only", [](ConfigForm& f) { f.keepInFront = 1; }, false},
        {"thousands only", [](ConfigForm& f) { f.thousandSep = 0; }, false},
        {"columns only", [](ConfigForm& f) { f.memCols = 1; }, false},
        {"size", [](ConfigForm& f) { f.sizeText = "120"; }, true},
        {"stack lines", [](ConfigForm& f) { f.stackText = "6"; }, true},
        {"a pane", [](ConfigForm& f) { f.showPane[2] = 0; }, true},
        {"fonts", [](ConfigForm& f) { f.useFonts = 1; }, true},
        {"bitmap", [](ConfigForm& f) { f.bitmapName = "DIGITS2"; }, true},
        {"mini view chosen", [](ConfigForm& f) { f.editMini = true; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed for each row, so that the settings read back can't come from what an earlier row
        // wrote.
        std::filesystem::remove(file);
        Settings s = base;
        ConfigForm f = openForm(s);
        // The form has to hold the mini view's own values before it is applied to that view, or
        // the normal view's values would be stored there.
        if (std::string(c.name) == "mini view chosen") loadProfile(f, s, true);
        c.edit(f);
        const auto o = applyConfig(s, f, 34, file);
        ASSERT_EQ(o.result, ConfigOutcome::Accepted);
        EXPECT_EQ(o.restart, c.restart);
        // These two changes get their own flags because they take effect without a restart. Each
        // flag must be set in its own row and in no other.
        EXPECT_EQ(o.thousandSepChanged, std::string(c.name) == "thousands only");
        EXPECT_EQ(o.columnsChanged, std::string(c.name) == "columns only");
        const Settings back = readSettings(file, ".");
        EXPECT_EQ(back.profile(s.mini != 0), s.profile(s.mini != 0)) << "the edited view's keys are written";
        EXPECT_EQ(back.thousandSep, s.thousandSep);
    }

    // Editing the mini view writes only "m_" keys and makes it the view in force.
    std::filesystem::remove(file);
    Settings s = base;
    ConfigForm f = openForm(s);
    loadProfile(f, s, true);
    f.sizeText = "90";
    ASSERT_EQ(applyConfig(s, f, 34, file).result, ConfigOutcome::Accepted);
    EXPECT_EQ(s.mini, 1);
    EXPECT_EQ(s.miniView.size, 90);
    EXPECT_EQ(s.normalView.size, 100);
    const ini::IniFile ini(file);
    EXPECT_EQ(ini.readString("TANSY", "m_Size", ""), "90");
    EXPECT_FALSE(ini.valueExists("TANSY", "Size"));
    EXPECT_FALSE(ini.valueExists("TANSY", "DisplayStkSiz"));
    // The stack line count is fixed for the mini view, so it is written under neither name.
    EXPECT_FALSE(ini.valueExists("TANSY", "m_DisplayStkSiz"));
}

TEST(QuilletConfigDialog, RefusedSizeKeepsTheDialogOpenAndMiniDisablesPanes) {
    const auto file = testenv::freshDir() / "TANSY.INI";
    Settings s = readSettings(file, ".");
    std::string warned;
    // The hook replaces the message box and refers to a local string. It is shared by the process,
    // so it is cleared at the end of the test.
    warningHook() = [&](const std::string& caption, const std::string& text) { warned = caption + "|" + text; };
    QuilletConfigDialog d(s, file, 400, 136, nullptr);
    EXPECT_EQ(d.minimumSize(), 34);
    // Accepting with 2000 warns, puts the limit 1000 into the edit and does not end the dialog.
    // The check box changed beside it already counts, as the sound setting shows after the reject.
    d.control<QLineEdit>(125)->setText("2000");
    d.control<QCheckBox>(101)->setChecked(false);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(warned, "TANSY Warning|Illegal size.\nLegal values are 34 through 1000");
    EXPECT_EQ(d.control<QLineEdit>(125)->text(), "1000");
    d.reject();
    EXPECT_EQ(s.sound, 0) << "stays in force for the run";

    QuilletConfigDialog m(s, file, 400, 136, nullptr);
    m.chooseProfile(true);
    EXPECT_FALSE(m.control<QCheckBox>(118)->isEnabled());
    EXPECT_FALSE(m.control<QLineEdit>(124)->isEnabled());
    EXPECT_EQ(m.control<QComboBox>(129)->currentText(), "DIGITS8");
    // Bottom goes to the computed minimum, 34 for a 400 pixel wide view that must keep 136 pixels.
    m.spin(132, SpinAction::Bottom);
    EXPECT_EQ(m.control<QLineEdit>(125)->text(), "34");
    m.accept();
    EXPECT_EQ(m.result(), QDialog::Accepted);
    // Choosing the other view is enough to require a restart.
    EXPECT_TRUE(m.restart());
    EXPECT_EQ(s.mini, 1);
    warningHook() = nullptr;
}
