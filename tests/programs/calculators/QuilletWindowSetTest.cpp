/*
 * Drives a shown calculator window with simulated keys, clicks and drags and checks the window,
 * the engine and the settings together. The Calculator fixture owns all three along with a private
 * Windows folder, so a test can act on the window and then read the other two. Dialogs run
 * modally, therefore onModal has to be armed before the key or click that opens one. Changing the
 * view, the panes or the size ends the current set of child windows and builds another, while the
 * engine keeps its stack. Hooks and the program folder are shared by the process, so tests that
 * set them also put them back.
 */
#include <gtest/gtest.h>

#include "FakeOpener.h"
#include "platform/os/Environment.h"

#include <QUrl>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <filesystem>

#include "EditableWidgets.h"
#include "TestEnv.h"
#include "platform/widgets/EditEnding.h"
#include "platform/ini/IniFile.h"
#include "programs/calculators/QuilletConfigDialog.h"
#include "programs/calculators/QuilletConstants.h"
#include "programs/calculators/QuilletConstantsDialog.h"
#include "programs/calculators/QuilletMemoryPopup.h"
#include "programs/calculators/QuilletSettings.h"
#include "programs/calculators/QuilletStateFile.h"
#include "programs/calculators/QuilletUi.h"
#include "programs/calculators/QuilletWindow.h"

using namespace quillet;

namespace {

// Pictures of the windows, into this test process's own temporary folder.
QString shotFile(const char* name) {
    const std::filesystem::path dir = testenv::root() / "shots-quillet";
    std::filesystem::create_directories(dir);
    return QString::fromStdString((dir / (std::string(name) + ".png")).string());
}

// A calculator with its own Windows folder, shown at (100, 50).
struct Calculator {
    Calculator() : drives(testenv::freshDir("drives")), env("RUDUD_DRIVES", drives.string()) {
        std::filesystem::create_directories(drives / "c" / "Windows");
        settings.colours = defaultColours();
        settings.normalView.x = 100;
        settings.normalView.y = 50;
        // The optional delays building the window until colours and position are set, because the
        // constructor already reads the settings.
        window.emplace(engine, settings);
        // Counts how many sets of child windows have ended, which lets a test tell a rebuild from
        // a change applied in place.
        window->windowSetEnded = [this] { ++ended; };
        window->show();
        window->activateWindow();
        // Clicks, positions and pictures depend on a window that is really on the screen, so the
        // fixture waits for that first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*window));
    }
    QuilletWindow& win() { return *window; }
    void type(const char* keys) {
        for (const char* k = keys; *k; ++k) QTest::keyClicks(&*window, QString(QChar(*k)));
    }
    void shot(const char* name) { window->grab().save(shotFile(name)); }
    std::filesystem::path drives;
    testenv::ScopedEnv env;
    Engine engine;
    Settings settings;
    std::optional<QuilletWindow> window;
    int ended = 0;
};

// Runs `work` on the modal dialog the next action opens.
template <class Dialog, class Fn> void onModal(Fn work) {
    QTimer::singleShot(0, [work] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        work(d);
    });
}

// Near the left edge: a check box takes clicks on its box and label only.
void clickButton(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

// Compares the full text and returns null when no button carries it.
QPushButton* dialogButton(QWidget* d, const QString& text) {
    for (auto* b : d->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

}  // namespace

TEST(QuilletWindowSet, AltMTogglesTheMiniViewAndTheStackSurvives) {
    Calculator c;
    EXPECT_EQ(c.win().windowTitle(), "TANSY");
    EXPECT_EQ(c.win().size(), QSize(540, 360));
    ASSERT_NE(c.win().findChild<QWidget*>("Configure"), nullptr);
    c.type("42");
    // Control with a keypad digit stores X in that register. The 5 typed next starts a new number,
    // so the stack ends with 7 in X and 5 in Y.
    QTest::keyClick(&c.win(), Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);  // store into register 3
    c.type("5\r7");
    c.shot("normal");
    // Taken before the switch: changing the view must not add a step to the undo history.
    const int undo = c.engine.undoCount();

    QTest::keyClick(&c.win(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(c.settings.mini, 1);
    EXPECT_EQ(c.ended, 1) << "the old window set ended as the program ends";
    EXPECT_EQ(c.win().size(), QSize(330, 16));
    EXPECT_EQ(c.win().view().lines, 1);
    EXPECT_TRUE(c.win().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(c.win().windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "the mini view stays on top";
    EXPECT_EQ(c.win().findChild<QWidget*>("Configure"), nullptr) << "no panes in the mini view";
    EXPECT_TRUE(c.win().isVisible());
    EXPECT_EQ(c.win().pos(), QPoint(c.settings.miniView.x, c.settings.miniView.y));
    EXPECT_EQ(c.engine.x().re, 7);
    EXPECT_EQ(c.engine.y().re, 5);
    EXPECT_EQ(c.engine.memory[3].re, 42);
    EXPECT_EQ(c.engine.undoCount(), undo);
    c.shot("mini");

    QTest::keyClick(&c.win(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(c.settings.mini, 0);
    EXPECT_EQ(c.win().size(), QSize(540, 360));
    // Each view has its own position in the settings, so the normal view returns to the fixture's
    // (100, 50) wherever the mini view was.
    EXPECT_EQ(c.win().pos(), QPoint(100, 50));
    EXPECT_EQ(c.engine.x().re, 7);
}

TEST(QuilletWindowSet, SystemMenuOffersConfigureToggleMiniAndExit) {
    Calculator c;
    QStringList texts;
    for (QAction* a : c.win().systemMenu()->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"-", "&Configure\tAlt+N", "&Toggle Mini\tAlt+M", "-", "E&xit\tAlt+X"}));
    // Separators count as actions too, so index 2 is Toggle Mini and index 4 is Exit. The menu is
    // fetched again after the toggle and not kept across the rebuild.
    c.win().systemMenu()->actions()[2]->trigger();
    EXPECT_EQ(c.settings.mini, 1);
    c.win().systemMenu()->actions()[4]->trigger();
    EXPECT_FALSE(c.win().isVisible());
}

TEST(QuilletWindowSet, SettingsDialogChangesApplyAtOnce) {
    Calculator c;
    // The hook holds its own share of the string, so the text stays valid for as long as the hook
    // is installed.
    const auto warned = std::make_shared<std::string>();
    warningHook() = [warned](const std::string&, const std::string& text) { *warned = text; };

    // Keyboard off and six lines: the window set is rebuilt with the new panes.
    onModal<QuilletConfigDialog>([](QuilletConfigDialog* d) {
        EXPECT_EQ(d->control<QComboBox>(129)->count(), 10) << "DIGITS1 to DIGITS10";
        d->grab().save(shotFile("settings"));
        clickButton(d->control<QCheckBox>(119));
        d->control<QLineEdit>(124)->setText("6");
        clickButton(dialogButton(d, "OK"));
    });
    clickButton(c.win().findChild<QWidget*>("Configure"));
    EXPECT_EQ(c.ended, 1);
    EXPECT_EQ(c.win().view().lines, 6);
    EXPECT_FALSE(c.win().view().keyboard);
    // Six lines give 6 * 27 + 6 = 168, three button rows 72 and the logo pane 48: 288 in all,
    // without the 126 of the keyboard.
    EXPECT_EQ(c.win().height(), 6 * 27 + 6 + 3 * 24 + 48);
    c.shot("no-keyboard");

    // Only "Stay on top": in force at once without a rebuild.
    const int sets = c.win().windowSets();
    onModal<QuilletConfigDialog>([](QuilletConfigDialog* d) {
        clickButton(d->control<QCheckBox>(103));
        clickButton(dialogButton(d, "OK"));
    });
    QTest::keyClick(&c.win(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(c.win().windowSets(), sets);
    EXPECT_TRUE(c.win().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(c.settings.normalView.keepInFront, 1);

    // The thousands separator reaches the display at once; a refused size keeps the dialog open.
    c.type("1234567");
    onModal<QuilletConfigDialog>([](QuilletConfigDialog* d) {
        clickButton(d->control<QCheckBox>(105));
        d->control<QLineEdit>(125)->setText("2000");
        clickButton(dialogButton(d, "OK"));
        // The OK click has already been handled here. The refused 2000 was replaced by the upper
        // limit 1000 and the dialog is still waiting.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->control<QLineEdit>(125)->text(), "1000");
        clickButton(dialogButton(d, "Cancel"));
    });
    QTest::keyClick(&c.win(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(warned->substr(0, 13), "Illegal size.");
    // Cancel drops the whole dialog, including the ticked separator box, so the number on the
    // display stays without commas.
    EXPECT_FALSE(c.engine.thousandSep);
    EXPECT_EQ(c.engine.displayLine(0).find(','), std::string::npos);

    // "Mini" and OK switches to the mini view.
    onModal<QuilletConfigDialog>([](QuilletConfigDialog* d) {
        clickButton(d->control<QRadioButton>(134));
        clickButton(dialogButton(d, "OK"));
    });
    QTest::keyClick(&c.win(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(c.settings.mini, 1);
    EXPECT_EQ(c.win().size(), QSize(330, 16));
    // The hook belongs to the process and would otherwise stay in force for the tests that follow.
    warningHook() = nullptr;
}

TEST(QuilletWindowSet, HelpOpensTheHelpPageAndExitEnds) {
    Calculator c;
    {
        // Beside the program the help page is found and opened at its contents.
        os::setProgramFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path());
        testenv::FakeOpener opener;
        clickButton(c.win().findChild<QWidget*>("Help"));
        const std::vector<std::string> opened = opener.opened();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString((os::programFolder() / kHelpFile).string()))
                                     .toString()
                                     .toStdString() +
                                 "#contents");
        os::setProgramFolder({});
    }
    // Where the page is missing the user is told so.
    os::setProgramFolder(testenv::freshDir("nohelp"));
    const auto text = std::make_shared<QString>();
    onModal<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        box->accept();
    });
    clickButton(c.win().findChild<QWidget*>("Help"));
    EXPECT_EQ(*text, kNoHelpText);
    os::setProgramFolder({});

    std::string topic;
    helpHook() = [&](const std::string& t) { topic = t; };
    // Alt+H switches to hex first, because the topic that Alt+K asks for depends on the current
    // mode.
    QTest::keyClick(&c.win(), Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(&c.win(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(topic, "4") << "mode help of the integer bases";
    // The hook refers to the local `topic`, so it has to be removed before this test returns.
    helpHook() = nullptr;

    QWidget* exit = c.win().findChild<QWidget*>("Exit");
    // A press that leaves the button before the release does nothing.
    QTest::mousePress(exit, Qt::LeftButton, {}, exit->rect().center());
    QTest::mouseMove(exit, QPoint(-20, -20));
    QTest::mouseRelease(exit, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_TRUE(c.win().isVisible());
    clickButton(exit);
    EXPECT_FALSE(c.win().isVisible());
}

TEST(QuilletWindowSet, GripResizeKeepsTheAspectAndEscCancels) {
    Calculator c;
    c.type("3\r4");
    QuilletWindow& w = c.win();
    // The last pixel of the 540 by 360 client area, inside the right grip.
    const QPoint right(539, 359);

    // Esc during the drag: nothing changes.
    QTest::mousePress(&w, Qt::LeftButton, {}, right);
    QTest::mouseMove(&w, QPoint(300, 359));
    ASSERT_NE(w.resizeOutline(), nullptr);
    // The new width is the pointer's x, 300, and the height follows as 360 * 300 / 540 = 200.
    EXPECT_EQ(w.resizeOutline()->geometry(), QRect(100, 50, 300, 200)) << "the outline keeps the aspect";
    QTest::keyClick(&w, Qt::Key_Escape);
    // The button is still down after Esc. Its release must not finish the drag that was just
    // cancelled.
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(300, 359));
    EXPECT_EQ(c.settings.normalView.size, 100);
    EXPECT_EQ(w.windowSets(), 1);
    EXPECT_FALSE(w.isMinimized()) << "Esc ended the drag only";

    // Crossing over the anchor is ignored until the pointer comes back.
    QTest::mousePress(&w, Qt::LeftButton, {}, right);
    QTest::mouseMove(&w, QPoint(-40, 359));
    // A width below zero is refused, so the outline keeps its last accepted shape, here the
    // starting one.
    EXPECT_EQ(w.resizeOutline()->geometry(), QRect(100, 50, 540, 360));
    // A width of 269 out of 540 is 49.8 %, which rounds to 50.
    QTest::mouseMove(&w, QPoint(269, 359));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(269, 359));
    EXPECT_EQ(c.settings.normalView.size, 50);
    EXPECT_EQ(w.metrics().glyphWidth, 7) << "half-size glyphs";
    // The window ends up 260 wide and not 270, because the layout is worked out again from whole
    // glyph pixels, 7 and not 7.5.
    EXPECT_EQ(w.width(), 260);
    EXPECT_EQ(w.pos(), QPoint(100, 50));
    EXPECT_EQ(c.engine.x().re, 4);
    EXPECT_EQ(c.engine.y().re, 3);
    c.shot("half-size");

    // The left grip moves the left edge: 130 pixels to the left of a 260 wide window gives 150 %.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(0, w.height() - 1));
    QTest::mouseMove(&w, QPoint(-130, w.height() - 1));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(-130, w.height() - 1));
    // The drag starts from size 50: (260 + 130) / 260 = 1.5, and 1.5 * 50 = 75.
    EXPECT_EQ(c.settings.normalView.size, 75);
    EXPECT_EQ(w.pos().x(), 100 - 130);
    // The place is stored as it is, at -30; letting go of a grip does not wrap it onto the screen.
    EXPECT_EQ(c.settings.normalView.x, 100 - 130);
}

TEST(QuilletWindowSet, CtrlNShowsThePopupForTheRunOnly) {
    Calculator c;
    QTest::keyClick(&c.win(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(c.win().memoryPopup()->isVisible());
    // The key changes what is visible now but leaves the profile alone, so the choice is not saved
    // as a setting.
    EXPECT_EQ(c.settings.normalView.showMemoryPopup, 0);
    QTest::keyClick(&c.win(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(c.win().memoryPopup()->isVisible());
}

TEST(QuilletWindowSet, KeysAndModeButtonsFireWhenReleasedInside) {
    Calculator c;
    QuilletWindow& w = c.win();
    // Clicks go to the middle of the boxes the layout reports, so the test follows the metrics and
    // has no pixel positions of its own.
    auto centre = [&](const Box& b) { return QPoint(b.x + b.w / 2, b.y + b.h / 2); };
    QTest::mouseClick(&w, Qt::LeftButton, {}, centre(keyBox(w.metrics(), 8)));   // 7
    QTest::mouseClick(&w, Qt::LeftButton, {}, centre(keyBox(w.metrics(), 59)));  // Enter
    QTest::mouseClick(&w, Qt::LeftButton, {}, centre(keyBox(w.metrics(), 45)));  // 0
    // Pressed on 9, let go over 8: nothing.
    QTest::mousePress(&w, Qt::LeftButton, {}, centre(keyBox(w.metrics(), 10)));
    QTest::mouseMove(&w, centre(keyBox(w.metrics(), 9)));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, centre(keyBox(w.metrics(), 9)));
    QTest::mouseClick(&w, Qt::LeftButton, {}, centre(keyBox(w.metrics(), 11)));  // +
    // 7 Enter 0 + gives 7. Had the slipped press entered 9 or 8, the sum would be larger.
    EXPECT_EQ(c.engine.x().re, 7);
    QTest::mouseClick(&w, Qt::LeftButton, {}, centre(modeButtonBox(w.metrics(), 2)));  // Hex
    EXPECT_EQ(c.engine.radixMode(), RadixHex);
    QTest::mouseClick(&w, Qt::LeftButton, {}, centre(modeButtonBox(w.metrics(), 6)));  // Sci, off in hex
    // The Sci button is off in integer bases, so the format nibble must still be the one in force
    // before the click.
    EXPECT_EQ(c.engine.mode & 0xF0, FormatFix);
}

TEST(QuilletWindowSet, CaptionlessWindowMovesByItsStackLinesAndEscCancels) {
    Calculator c;
    // The mini profile is filled in before Alt+M, because the switch builds the window from it.
    c.settings.miniView.enableMouseMove = 1;
    c.settings.miniView.x = 300;
    c.settings.miniView.y = 20;
    QTest::keyClick(&c.win(), Qt::Key_M, Qt::AltModifier);
    QuilletWindow& w = c.win();
    ASSERT_EQ(w.pos(), QPoint(300, 20));
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(50, 8));
    // The first move after the press does not count towards the drag, so one is sent at the same
    // point before the real one.
    QTest::mouseMove(&w, QPoint(50, 8));
    QTest::mouseMove(&w, QPoint(90, 38));
    QTest::keyClick(&w, Qt::Key_Escape);
    // As with the grips, the release that follows Esc has to be ignored.
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(90, 38));
    EXPECT_EQ(w.pos(), QPoint(300, 20));

    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(50, 8));
    QTest::mouseMove(&w, QPoint(50, 8));
    QTest::mouseMove(&w, QPoint(90, 38));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(90, 38));
    // The pointer went from (50, 8) to (90, 38), so the window moves by 40 and 30 from (300, 20).
    EXPECT_EQ(w.pos(), QPoint(340, 50));
    EXPECT_EQ(c.settings.miniView.x, 340);
    EXPECT_EQ(c.settings.miniView.y, 50);
    EXPECT_EQ(c.settings.normalView.x, 100) << "the other view keeps its place";
}

TEST(QuilletWindowSet, IconStartShowsTheFirstWindowSetMinimized) {
    Engine e;
    Settings s;
    s.colours = defaultColours();
    // iconStart has to be set before the window is built and shown, so this test does without the
    // Calculator fixture, which shows its window normally.
    s.normalView.iconStart = 1;
    QuilletWindow w(e, s);
    w.showFirst();
    EXPECT_TRUE(w.isMinimized());
    EXPECT_FALSE(w.memoryPopup()->isVisible());
}

TEST(QuilletWindowSet, GlyphsFromAFontAreTrimmedToTheirInk) {
    Engine e;
    Settings s;
    s.colours = defaultColours();
    s.normalView.useFonts = 1;
    s.normalView.fontName = "DejaVu Sans Mono";
    // Size 200 doubles the font height of 18, hence the 36 pixels used for the comparison below.
    s.normalView.size = 200;
    QuilletWindow w(e, s);
    const LayoutMetrics& m = w.metrics();
    EXPECT_GT(m.glyphWidth, 10);
    EXPECT_GT(m.glyphHeight, 15);
    EXPECT_LT(m.glyphHeight, QFontMetrics([] { QFont f("DejaVu Sans Mono"); f.setPixelSize(36); return f; }()).height())
        << "rows without ink are cut off";
    // The strip holds 23 glyph cells side by side, all of the same width; a glyph is found by its
    // index times that width.
    EXPECT_EQ(w.glyphStrip().width(), 23 * m.glyphWidth);
    EXPECT_EQ(w.glyphStrip().height(), m.glyphHeight);
    EXPECT_EQ(w.width(), m.clientWidth);
    // The strip is drawn in the Digits colour on the Background colour.
    bool digits = false;
    // Searches the strip until one pixel has the pure digit colour. Smoothed edges give mixed
    // colours, so no fixed position is checked.
    for (int x = 0; x < w.glyphStrip().width() && !digits; ++x)
        for (int y = 0; y < w.glyphStrip().height() && !digits; ++y)
            digits = QColor(w.glyphStrip().pixel(x, y)) == QColor(0, 255, 255);
    EXPECT_TRUE(digits);
    EXPECT_EQ(QColor(w.glyphStrip().pixel(0, 0)), QColor(128, 128, 128)) << "the blank glyph";
}

TEST(QuilletWindowSet, EscMinimizesAndTheStatusDotEndsTheCaptionlessWindow) {
    Calculator c;
    // With no drag under way Esc minimizes the window; during a drag it only ends the drag.
    QTest::keyClick(&c.win(), Qt::Key_Escape);
    EXPECT_TRUE(c.win().isMinimized());
    c.win().showNormal();
    QTest::keyClick(&c.win(), Qt::Key_M, Qt::AltModifier);
    // The point lies in the top left corner of the mini view, where the status dot sits. A window
    // without a caption has no close box, so this double click ends it.
    QTest::mouseDClick(&c.win(), Qt::RightButton, {}, QPoint(4, 3));
    EXPECT_FALSE(c.win().isVisible());
}

// Every keyword and mode context the calculator asks help for is a place on the help page.
TEST(QuilletWindowSet, EveryHelpTopicIsAnAnchorOfTheHelpPage) {
    const std::filesystem::path page =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / kHelpFile;
    const std::string html = testenv::readFile(page);
    // Stops at once when the page cannot be read; otherwise each topic below would fail for the
    // same reason.
    ASSERT_FALSE(html.empty()) << page;
    // Keywords are anchors under their own name, while a bare context number gets the prefix
    // "context-".
    const struct {
        const char* topic;
        const char* anchor;
    } cases[] = {{"contents", "contents"}, {"colours", "colours"}, {"convert", "convert"},
                 {"Constants", "Constants"}, {"Configuration", "Configuration"}, {"2", "context-2"},
                 {"3", "context-3"}, {"4", "context-4"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HelpAnchor(c.topic), c.anchor);
        // The closing quote belongs to the search text, so "context-2" cannot be satisfied by a
        // longer name such as "context-20".
        EXPECT_NE(html.find(std::string("id=\"") + c.anchor + "\""), std::string::npos) << c.anchor;
    }
}

namespace {
// Outlines are separate top-level windows and are found by object name. Hidden ones are passed
// over, so null means that no such outline is on the screen.
QWidget* visibleTopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}
}  // namespace

// The memory popup is resized by its grips and moved on an outline; the popup follows on release
// and the profile keeps size and place.
TEST(QuilletWindowSet, MemoryPopupResizesByItsGripsAndMovesOnAnOutline) {
    Calculator c;
    c.settings.normalView.popupX = 200;
    c.settings.normalView.popupY = 300;
    QTest::keyClick(&c.win(), Qt::Key_N, Qt::ControlModifier);
    QuilletMemoryPopup* popup = c.win().memoryPopup();
    ASSERT_TRUE(popup->isVisible());
    // Lays the popup out before its size is read, since the points below are computed from W and
    // H.
    popup->layoutPopup();
    const int W = popup->width(), H = popup->height();
    // Half the width must stay above the smallest width allowed, or the drag below would be
    // refused.
    ASSERT_GT(W, 2 * kMinWindowWidth);

    // The right grip to half the width halves the size; the outline shows the new size meanwhile.
    QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(W - 5, H - 3));
    QTest::mouseMove(popup, QPoint(W / 2, H - 3));
    QWidget* outline = visibleTopLevel("popupResizeOutline");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->width(), W / 2);
    EXPECT_EQ(popup->width(), W) << "the popup waits for the release";
    QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(W / 2, H - 3));
    // W / 2 is a whole number, so an odd W gives slightly less than half: 217 of 435 is 49.9 %,
    // which rounds to 50.
    EXPECT_EQ(c.settings.normalView.popupSize, std::lround(100.0 * (W / 2) / W));
    // A loose bound, because the new width comes from a fresh layout of the text and need not be
    // exactly half.
    EXPECT_LT(popup->width(), W * 2 / 3);
    EXPECT_EQ(popup->pos(), QPoint(200, 300));
    EXPECT_EQ(visibleTopLevel("popupResizeOutline"), nullptr);

    // A press inside moves an outline; the first move after the press is the press's own.
    const int w = popup->width(), h = popup->height();
    QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(w / 2, h / 2));
    QTest::mouseMove(popup, QPoint(w / 2, h / 2));
    QTest::mouseMove(popup, QPoint(w / 2 + 40, h / 2 + 30));
    outline = visibleTopLevel("popupMoveOutline");
    ASSERT_NE(outline, nullptr);
    // (the style may draw the band a little outside the rectangle it is given)
    EXPECT_EQ(outline->geometry().center(), QRect(QPoint(240, 330), popup->size()).center());
    // While the button is down only the outline moves; the popup and its profile change on
    // release.
    EXPECT_EQ(popup->pos(), QPoint(200, 300));
    QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(w / 2 + 40, h / 2 + 30));
    EXPECT_EQ(popup->pos(), QPoint(240, 330));
    EXPECT_EQ(c.settings.normalView.popupX, 240);
    EXPECT_EQ(c.settings.normalView.popupY, 330);
    c.win().grab().save(shotFile("with-popup"));
    popup->grab().save(shotFile("popup"));
}

// A right click on a key opens its one-item menu "Keyboard …"; a blank key opens none.
TEST(QuilletWindowSet, RightClickOnAKeyNamesItsKeyboardEquivalent) {
    Calculator c;
    QuilletWindow& w = c.win();
    // Cases that share a radix stand together, so the loop switches the calculator only when the
    // flag changes.
    struct Case {
        bool hex;
        int key;
        const char* item;  // nullptr: no menu
    } cases[] = {{false, 8, "Keyboard 7"},          {false, 16, "Keyboard Ctrl-F"}, {false, 30, "Keyboard < or >"},
                 {false, 46, "Keyboard . (period)"}, {false, 59, "Keyboard Enter"},  {false, 19, nullptr},
                 {true, 15, "Keyboard A or &&"},     {true, 26, "Keyboard Right"},   {true, 0, nullptr}};
    c.type("12\r");
    const auto before = c.engine.x().re;
    bool inHex = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        if (k.hex != inHex) {
            const Box m = modeButtonBox(w.metrics(), k.hex ? 2 : 0);
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(m.x + m.w / 2, m.y + m.h / 2));
            inHex = k.hex;
        }
        std::string item = "<none>";
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                item = menu->actions().size() == 1 ? menu->actions().front()->text().toStdString() : "<many>";
                menu->close();
            }
        });
        const Box b = keyBox(w.metrics(), k.key);
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(b.x + b.w / 2, b.y + b.h / 2));
        // Gives the 50 ms timer time to fire even when no menu opened. It refers to `item`, so it
        // must have run before this round of the loop ends.
        QTest::qWait(100);
        EXPECT_EQ(item, k.item ? k.item : "<none>");
    }
    EXPECT_EQ(c.engine.x().re, before) << "a right click presses no key";
}

// Nothing typed into the settings is lost: a value typed and left open while another window is the
// active one, then a way out of the dialog. OK and Enter (the keyboard's OK) take it; the close box
// and Escape are the dialog's Cancel and drop it.
TEST(QuilletWindowSet, ASettingTypedAndLeftOpenIsTakenByOkAndEnterAndDroppedByCancel) {
    widgets::InstallEditGuard();  // as the program's start installs it
    enum class Way { Ok, Enter, CloseBox, Escape };
    // A row names the edit field, the text typed into it and a function that reads the matching
    // value back from the settings.
    struct Row {
        int id;
        const char* typed;
        int (*stored)(const Settings&);
    } rows[] = {{124, "6", [](const Settings& s) { return s.normalView.displayStkSiz; }},
                {125, "75", [](const Settings& s) { return s.normalView.size; }}};
    for (Way way : {Way::Ok, Way::Enter, Way::CloseBox, Way::Escape})
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(static_cast<int>(way)) + " c" + std::to_string(r.id));
            // A new calculator for each pair of way and row, so a value taken in one round cannot
            // influence the next.
            Calculator c;
            const int before = r.stored(c.settings);
            // The typed value must differ from the stored one, 6 against 4 and 75 against 100;
            // otherwise taking it and dropping it would look the same.
            ASSERT_NE(std::to_string(before), r.typed);
            bool ran = false;
            // Capturing by reference works because the dialog opens and closes within the Alt+N
            // key click below, while these locals are alive.
            onModal<QuilletConfigDialog>([&](QuilletConfigDialog* d) {
                ran = true;
                // Guards the table itself: an editable field of the dialog without a row here
                // makes the test fail and names the field.
                const std::vector<std::string> unlisted = editwalk::Unlisted(d, {"c124", "c125"});
                EXPECT_TRUE(unlisted.empty()) << unlisted.front() << " is editable and has no row";
                QLineEdit* e = d->control<QLineEdit>(r.id);
                // Leaves the field in the middle of editing, so the way out has to take or drop an
                // unfinished value.
                editwalk::TypeLeftOpen(e, r.typed);
                switch (way) {
                    case Way::Ok: clickButton(dialogButton(d, "OK")); break;
                    case Way::Enter: QTest::keyClick(e, Qt::Key_Return); break;
                    case Way::CloseBox: d->close(); break;
                    case Way::Escape: QTest::keyClick(e, Qt::Key_Escape); break;
                }
                EXPECT_FALSE(d->isVisible()) << "the dialog stayed open";
                // Closes a dialog that wrongly stayed open, so the failure is reported and the
                // test does not hang in the modal loop.
                if (d->isVisible()) d->reject();
            });
            QTest::keyClick(&c.win(), Qt::Key_N, Qt::AltModifier);
            // The checks inside the dialog do nothing if it never opened, so this makes sure that
            // they ran.
            EXPECT_TRUE(ran);
            const bool takes = way == Way::Ok || way == Way::Enter;
            EXPECT_EQ(r.stored(c.settings), takes ? std::stoi(r.typed) : before);
        }
}

// A constant whose value in the settings file is no number the calculator can hold (the file edited
// by hand, or damaged) comes in as 0 when the user chooses it, as a value that is no number at all
// does; the display shows it.
TEST(QuilletWindowSet, AConstantTheCalculatorCannotHoldIsChosenAsZero) {
    Calculator c;
    // The constants are kept for the whole process. Without this reset, values read by an earlier
    // test would hide the ones written below.
    runConstants() = ConstantStore{};  // a new run: the constants are read from the file
    // 1e5000 is too large even for an 80-bit long double. -9.9e999 would fit there but not in a
    // double, and it is expected to become 0 as well.
    const char* const values[] = {"1e5000", "inf", "nan", "-9.9e999"};
    {
        ini::IniFile file(windowsFolderFile(kSettingsFileName));
        // Slots 10 to 13 get entries made of a label and a value, such as "&V;1e5000" for the
        // first.
        for (int i = 0; i < 4; ++i) file.writeString("Constants", std::to_string(10 + i), std::string("&") + char('V' + i) + ";" + values[i]);
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(values[i]);
        c.type("7");
        onModal<QuilletConstantsDialog>([i](QuilletConstantsDialog* d) {
            QPushButton* b = d->slotButton(10 + i);
            // An unusable value does not disable its button; the constant can still be chosen and
            // then counts as 0.
            ASSERT_TRUE(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        });
        // This key opens the dialog and returns once the slot click has closed it, so the stack
        // can be checked right after.
        c.type("k");
        EXPECT_EQ(c.engine.x().re, 0);
        EXPECT_EQ(c.engine.y().re, 7) << "the typed number is lifted";
        const std::string shown = c.engine.displayLine(0);
        // The display line is padded with blanks on the left, so they are skipped before
        // comparing.
        EXPECT_EQ(shown.substr(shown.find_first_not_of(' ')), "0");
        // Paints at once, so drawing the chosen value is part of the test too.
        c.win().repaint();
    }
}
