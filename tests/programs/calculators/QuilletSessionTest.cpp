/*
 * Runs the calculator's engine through whole sessions and through its window, and checks what
 * survives or reaches the registers. The session tests point the program at a fresh Windows
 * folder, call startSession, type into the engine, call endSession and then look at the files or
 * start again. The window tests need no folder: they send key events, keypad keys and clipboard
 * text to a QuilletWindow and read the Engine it was given. The popup's measurements are tested as
 * plain arithmetic.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QApplication>
#include <QClipboard>
#include <filesystem>

#include "TestEnv.h"
#include "platform/ini/IniFile.h"
#include "programs/calculators/QuilletMemoryPopup.h"
#include "programs/calculators/QuilletSession.h"
#include "programs/calculators/QuilletStateFile.h"
#include "programs/calculators/QuilletWindow.h"

using namespace quillet;

namespace {

// Each test gets its own Windows folder.
struct WindowsFolder {
    // Members are built in the order of their declaration and env takes its value from drives, so
    // drives has to stay declared first.
    WindowsFolder() : drives(testenv::freshDir("drives")), env("RUDUD_DRIVES", drives.string()) {
        std::filesystem::create_directories(drives / "c" / "Windows");
    }
    std::filesystem::path drives;
    testenv::ScopedEnv env;
};

// Feeds the engine directly, one character at a time and without a window; "\r" stands for the
// Enter key.
void type(Engine& e, const std::string& keys) {
    for (char c : keys) e.typeChar(c);
}

}  // namespace

TEST(QuilletSession, RegistersAndModesLastToTheNextRun) {
    WindowsFolder w;
    {
        Session s;
        // The callback reports an unusable state file. An empty folder has no state file at all,
        // which must not count as one.
        startSession(s, [] { FAIL(); });
        type(s.engine, "42");
        s.engine.memStore(3);
        // Enter first pushes the 42 up, then 1, 2 and 3 follow, so X is 3, Y is 2 and the cell
        // above holds 1.
        type(s.engine, "\r1\r2\r3");
        s.engine.command(117);  // scientific
        endSession(s, 50, 60);
    }
    Session next;
    startSession(next, [] { FAIL(); });
    EXPECT_EQ(next.engine.memory[3].re, 42);
    EXPECT_EQ(next.engine.x().re, 3);
    EXPECT_EQ(next.engine.y().re, 2);
    EXPECT_EQ(next.engine.cells[2].re, 1);
    // The mask keeps the middle nibble, which holds the display format; the radix sits in the
    // lowest one.
    EXPECT_EQ(next.engine.mode & 0xF0, FormatSci);
    EXPECT_EQ(next.engine.undoCount(), 0) << "the history starts empty";
}

TEST(QuilletSession, SaveRegsOffNeitherReadsNorWrites) {
    WindowsFolder w;
    const auto dat = windowsFolderFile(kStateFileName);
    // The switch has to be in the settings file before startSession, which decides by it whether
    // the state file is touched.
    ini::IniFile(windowsFolderFile(kSettingsFileName)).writeString("TANSY", "SaveRegs", "0");
    testenv::writeFile(dat, "old");
    Session s;
    bool warned = false;
    startSession(s, [&] { warned = true; });
    EXPECT_FALSE(warned);
    type(s.engine, "5");
    endSession(s, 0, 0);
    // The number typed above gives the session something to save, so the unchanged text shows that
    // the end wrote nothing.
    EXPECT_EQ(testenv::readFile(dat), "old");
}

TEST(QuilletSession, BrokenStateFileWarnsOnceAndIsReplaced) {
    WindowsFolder w;
    const auto dat = windowsFolderFile(kStateFileName);
    testenv::writeFile(dat, std::string(507, 'x'));
    Session s;
    int warnings = 0;
    // Both starts share this counter. It stays at 1 only if the first endSession replaced the
    // broken content with something the second start can read.
    startSession(s, [&] { ++warnings; });
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(s.engine.x().isZero());
    endSession(s, 0, 0);
    Session next;
    startSession(next, [&] { ++warnings; });
    EXPECT_EQ(warnings, 1) << "the next save wrote the current format";
}

TEST(QuilletWindowTest, KeysAndKeypadReachTheEngine) {
    Engine e;
    Settings st;
    st.colours = defaultColours();
    QuilletWindow win(e, st);
    // sendEvent handles the event before it returns, so an event on the stack is enough and the
    // engine can be checked right after the call.
    auto key = [&](int k, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent ev(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(&win, &ev);
    };
    key(Qt::Key_2, "2");
    key(Qt::Key_Return, "\r");
    key(Qt::Key_3, "3");
    key(Qt::Key_Plus, "+");
    EXPECT_EQ(e.x().re, 5);
    key(Qt::Key_H, "", Qt::AltModifier);
    EXPECT_EQ(e.radixMode(), RadixHex);
    const auto& hex = keypadFor(RadixHex, false);
    win.pressKey(hex[10]);  // F
    EXPECT_EQ(e.entry, "F");
    // A single digit has been typed, so taking it back leaves no entry open and entryState returns
    // to 0.
    key(Qt::Key_Z, "", Qt::ControlModifier);
    EXPECT_EQ(e.entryState, 0) << "undo while typing is Backspace";
}

TEST(QuilletWindowTest, KeypadDigitsBelongToTheirRadix) {
    struct Case { int radix; int digits; };
    const Case cases[] = {{RadixDecimal, 10}, {RadixComplex, 10}, {RadixHex, 16}, {RadixOctal, 8}, {RadixBinary, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radix);
        Engine e;
        // isRadixDigit answers for the engine's current radix, so the engine must be switched
        // before counting. Decimal is the starting radix and needs no command.
        if (c.radix != RadixDecimal) e.command(110 + c.radix);
        int digits = 0;
        for (const auto& k : keypadFor(c.radix, false))
            if (k.action.size() == 1 && e.isRadixDigit(k.action[0])) ++digits;
        EXPECT_EQ(digits, c.digits);
    }
    // The second argument selects the decimal comma. Key 46 then types the comma on the decimal
    // keypad, and on the complex keypad key 56 types a period.
    EXPECT_EQ(keypadFor(RadixDecimal, true)[46].action, ",");
    EXPECT_EQ(keypadFor(RadixComplex, true)[56].action, ".");
}

TEST(QuilletWindowTest, CopyAndPasteThroughTheClipboard) {
    Engine e;
    Settings st;
    st.colours = defaultColours();
    st.cUseComma = 1;
    QuilletWindow win(e, st);
    // 1234.5 and 7.25 are exact in binary, so the values can be compared without a tolerance.
    e.x().re = 1234.5L;
    win.copyLine(0);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1234,5");
    EXPECT_EQ(win.markerLine(), 0);
    QApplication::clipboard()->setText("  7,25");
    win.pasteLine(1, false);
    EXPECT_EQ(e.y().re, 7.25L);
    EXPECT_EQ(e.x().re, 1234.5L);
    QApplication::clipboard()->setText("abc");
    // The whole stack is kept for comparison: text that is no number must neither change a value
    // nor push one.
    const auto before = e.cells;
    win.pasteLine(0, true);
    EXPECT_EQ(e.cells, before);
}

TEST(QuilletMemoryPopupTest, MetricsAndLineLayout) {
    struct Case { int size, cols, tw, th, gap, width, height; };
    // With two columns a line cell is 4 * 2 + 200 + 2 + 1 = 211 wide, so the popup is 2 * 211 + 12
    // + 1 = 435 wide and holds five rows. One column holds all ten rows. A column count of 3 is
    // laid out as two.
    const Case cases[] = {
        {100, 2, 200, 16, 4, (4 * 2 + 200 + 2 + 1) * 2 + 12 + 1, (4 * 2 + 16 + 1) * 5 + 8 + 1},
        {100, 1, 200, 16, 4, (4 * 2 + 200 + 2 + 1) + 8 + 1, (4 * 2 + 16 + 1) * 10 + 8 + 1},
        {70, 2, 140, 11, 3, (3 * 2 + 140 + 2 + 1) * 2 + 9 + 1, (3 * 2 + 11 + 1) * 5 + 6 + 1},
        {40, 3, 80, 6, 2, (2 * 2 + 80 + 2 + 1) * 2 + 6 + 1, (2 * 2 + 6 + 1) * 5 + 4 + 1},
        {20, 2, 40, 3, 1, (1 * 2 + 40 + 2 + 1) * 2 + 3 + 1, (1 * 2 + 3 + 1) * 5 + 2 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const PopupMetrics m = popupMetrics(c.size, c.cols, c.tw, c.th);
        EXPECT_EQ(m.gap, c.gap);
        EXPECT_EQ(m.width, c.width);
        EXPECT_EQ(m.height, c.height);
    }
    const PopupMetrics two = popupMetrics(100, 2, 200, 16);
    EXPECT_EQ(two.lineRect(4).left(), two.lineRect(0).left()) << "registers 0 to 4 fill the first column";
    EXPECT_GT(two.lineRect(5).left(), two.lineRect(4).left());
    EXPECT_EQ(two.lineRect(5).top(), two.lineRect(0).top());
    EXPECT_EQ(popupFontPixels(50), popupFontPixels(100) / 2);
}

TEST(QuilletWindowTest, HyperbolicKeyTogglesThePrefix) {
    Engine e;
    Settings st;
    st.colours = defaultColours();
    QuilletWindow win(e, st);
    const KeypadKey& hyp = keypadFor(RadixDecimal, false)[36];
    // The index 36 depends on the keypad table; if the keys are reordered, the test stops here and
    // does not press another key.
    ASSERT_EQ(hyp.label, "hyp");
    win.pressKey(hyp);
    EXPECT_TRUE(e.hyperbolic);
    win.pressKey(hyp);
    EXPECT_FALSE(e.hyperbolic);
}

TEST(QuilletSession, StartBringsPositionsOntoTheScreenAndChecksTheModes) {
    WindowsFolder w;
    const auto ini = windowsFolderFile(kSettingsFileName);
    // Mode 534 is 0x216, whose radix nibble 6 is not accepted. DisplayStkSiz 9 and Size 0 are out
    // of range as well and fall back to 4 and 100.
    testenv::writeFile(ini, "[TANSY]\r\nX=-6\r\nY=-5\r\nPopupX=2100\r\nm_Y=900\r\nMode=534\r\nDisplayStkSiz=9\r\n"
                            "Size=0\r\nMini=1\r\n");
    Session s;
    startSession(s, [] { FAIL(); }, ScreenInfo{1024, 768, 18});
    EXPECT_EQ(s.settings.normalView.x, 1018);
    EXPECT_EQ(s.settings.normalView.y, -5);
    EXPECT_EQ(s.settings.normalView.popupX, 52);
    // 900 - 768 = 132: vertical positions wrap by the screen height, not by its width.
    EXPECT_EQ(s.settings.miniView.y, 132);
    EXPECT_EQ(s.settings.miniView.x, 1024 - 54 - 338) << "the mini default follows the screen";
    EXPECT_EQ(s.engine.mode, 0x111) << "0x216: radix nibble 6";
    EXPECT_EQ(s.settings.normalView.displayStkSiz, 4);
    EXPECT_EQ(s.settings.normalView.size, 100);
    EXPECT_EQ(s.engine.visibleLines, 1) << "the mini view in force shows one line";

    // The mini view's place goes to its own keys at the end.
    endSession(s, 400, 0);
    const ini::IniFile f(ini);
    EXPECT_EQ(f.readString("TANSY", "m_X", ""), "400");
    // The normal view keeps its own key, now with the corrected 1018 and not the -6 that was read.
    EXPECT_EQ(f.readString("TANSY", "X", ""), "1018");
    EXPECT_EQ(f.readString("TANSY", "Mode", ""), "273");
}
