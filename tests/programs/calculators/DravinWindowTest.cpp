/*
 * Drives the calculator window as a user would, through keystrokes, menu actions and the
 * clipboard, and checks the display, the tape, the window width and the stored options. The tests
 * share a fixture that fixes the number format and gives each test a fresh registry file. The
 * window gets one registry object on that file, and the test opens further ones to prepare values
 * before the window is built or to read them after it acted. Dialogs that would block are answered
 * by hooks, or by a timer that fires while the message box is open.
 */
#include "programs/calculators/DravinMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "EditableWidgets.h"
#include "FakeOpener.h"
#include "TestEnv.h"
#include "platform/os/Environment.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Regional.h"

using namespace dravin;

namespace {

class Window : public ::testing::Test {
protected:
    // The signs are fixed because expectations such as "2,000" and "1,234.5" must not depend on
    // the regional settings of the host.
    void SetUp() override {
        os::setProcessDecimalSign(".");
        os::setProcessThousandsSeparator(",");
        file = testenv::freshDir("reg") / "registry.ini";
    }
    // The number format belongs to the process, so it would otherwise carry over into tests
    // outside this fixture.
    void TearDown() override { os::clearProcessFormat(); }
    // Builds a new object on the same file at each call. A value read through it must therefore
    // have reached the file, not just the memory of the window's own registry object.
    os::Registry reg() const { return os::Registry(file); }
    std::filesystem::path file;
};

}  // namespace

// The window has no field that keeps what is typed: the keys go to the calculator through its
// one-pixel catcher, the memory display and the tape are read-only. A field added later fails here
// until the walk of what it stores is written.
TEST_F(Window, NoFieldButTheKeysCatcherTakesTyping) {
    TfrmMain w({}, reg());
    w.show();
    EXPECT_EQ(editwalk::Unlisted(&w, {"edtFocus"}), std::vector<std::string>{});
}

TEST_F(Window, KeyboardDrivesTheKeys) {
    TfrmMain w({}, reg());
    w.show();
    // Keys typed in one go and the text the display must then show. "9@" takes the square root,
    // "1z" appends two zeros and "2x" three.
    struct Case { const char* keys; QString display; };
    const Case cases[] = {
        {"12+3=", "15"}, {"5/0=", "Division by zero error"}, {"7*6=", "42"}, {"9@", "3"}, {"1z", "100"},
        {"2x", "2,000"}, {"10-4=", "6"},
    };
    for (const Case& c : cases) {
        // Escape clears what the previous row left behind. Without it the error from "5/0=" would
        // still be there when "7*6=" is typed.
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::keyClicks(&w, c.keys);
        EXPECT_EQ(w.displayText(), c.display) << c.keys;
    }
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClicks(&w, "8");
    // Return acts as "=" and ends the entry, so the 5 typed further down starts a new number
    // instead of making 85, and F9 then turns it into -5.
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);  // M+, not Select All
    EXPECT_EQ(w.statusPanel(0), "Memory = 8");
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(w.statusPanel(0), kStatusIdleText);
    QTest::keyClicks(&w, "5");
    QTest::keyClick(&w, Qt::Key_F9);
    EXPECT_EQ(w.displayText(), "-5");
}

TEST_F(Window, HeldKeyStaysDownUntilReleased) {
    TfrmMain w({}, reg());
    w.show();
    // Press and release are sent apart, since a click would do both and leave no moment in which
    // the button could be seen held down.
    QTest::keyPress(&w, Qt::Key_7);
    EXPECT_TRUE(w.key("btn7")->isDown());
    QTest::keyRelease(&w, Qt::Key_7);
    EXPECT_FALSE(w.key("btn7")->isDown());
}

// The registry starts empty, so the window has to come up with its built-in defaults. The inner
// block destroys the window before the file is read.
TEST_F(Window, FirstStartDefaultsAndClosingWritesAllOptions) {
    {
        TfrmMain w({}, reg());
        EXPECT_TRUE(w.action("mnuViewTape")->isChecked());
        EXPECT_TRUE(w.action("mnuOptionsColorSchemeDefault")->isChecked());
        EXPECT_TRUE(w.key("btnCT")->isEnabled());
        w.show();
        w.close();
    }
    os::Registry r = reg();
    for (const char* name : {"ScreenHeight", "ScreenWidth", "ScreenPixelsPerInch", "Flat", "Tape", "OnTop", "TrayIcon",
                             "RunOnStartup", "Color"})
        EXPECT_TRUE(r.valueExists(kOptionsKey, name)) << name;
    // A value that exists could still hold the wrong number. The tape was shown at the start, so 1
    // must be stored.
    EXPECT_EQ(r.readInteger(kOptionsKey, "Tape"), 1);
}

TEST_F(Window, UnknownSchemeNumberIsKeptAndTapeOffNarrowsTheWindow) {
    os::Registry r = reg();
    r.writeInteger(kOptionsKey, "Flat", 0);
    r.writeInteger(kOptionsKey, "Tape", 0);
    r.writeInteger(kOptionsKey, "OnTop", 0);
    r.writeInteger(kOptionsKey, "TrayIcon", 0);
    r.writeInteger(kOptionsKey, "RunOnStartup", 0);
    // 9 belongs to no known scheme. Closing writes the options back, so the number must survive
    // that round trip instead of being replaced by a default.
    r.writeInteger(kOptionsKey, "Color", 9);
    {
        TfrmMain w({}, reg());
        EXPECT_FALSE(w.action("mnuViewTape")->isChecked());
        EXPECT_FALSE(w.key("btnCT")->isEnabled());
        // The frame takes 8 pixels: 270 - 8 = 262 without the tape and 510 - 8 = 502 with it. The
        // second toggle must return to exactly 262, so that repeated switching does not let the
        // width drift.
        EXPECT_EQ(w.width(), 262);
        w.show();
        w.action("mnuViewTape")->trigger();
        EXPECT_EQ(w.width(), 502);  // 270 x 240 / 270 + 270 = 510 with the frame
        w.action("mnuViewTape")->trigger();
        EXPECT_EQ(w.width(), 262);
        w.close();
    }
    EXPECT_EQ(reg().readInteger(kOptionsKey, "Color"), 9);
}

TEST_F(Window, TrayStartNeedsBothOptionsAndATray) {
    os::Registry r = reg();
    r.writeInteger(kOptionsKey, "Flat", 0);
    r.writeInteger(kOptionsKey, "Tape", 1);
    r.writeInteger(kOptionsKey, "OnTop", 0);
    r.writeInteger(kOptionsKey, "TrayIcon", 1);
    // Both options are on and the window gets the same "/tray" argument that the startup entry
    // passes, which leaves the absent tray as the reason not to start hidden.
    r.writeInteger(kOptionsKey, "RunOnStartup", 1);
    TfrmMain w({"/tray"}, reg());
    // The offscreen platform has no tray: the window must stay reachable.
    EXPECT_FALSE(w.StartHidden());
}

TEST_F(Window, RunOnStartupWritesAndRemovesTheRunValue) {
    TfrmMain w({}, reg());
    w.action("mnuOptionsRunOnStartup")->trigger();
    // The path is quoted because it may hold spaces, and "/tray" stays outside the quotes as an
    // argument of its own.
    const std::string expected = "\"" + QCoreApplication::applicationFilePath().toStdString() + "\" /tray";
    // Read while the window is still open: the menu item writes at once and does not wait for the
    // options to be stored on closing.
    EXPECT_EQ(reg().readString(kRunKey, kRunValue), expected);
    w.action("mnuOptionsRunOnStartup")->trigger();
    EXPECT_FALSE(reg().valueExists(kRunKey, kRunValue));
}

// On a Linux desktop the same menu item writes the login autostart entry and takes it away again.
TEST_F(Window, RunOnStartupWritesAndRemovesTheAutostartEntry) {
    const std::filesystem::path config = testenv::freshDir("config");
    const char* was = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because setenv may invalidate the memory that getenv returned. Afterwards
    // the old pointer serves only to tell whether the variable had been set.
    const std::string before = was ? was : "";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::filesystem::path entry = config / "autostart" / "pennick-corvina.desktop";
    {
        TfrmMain w({}, reg());
        w.action("mnuOptionsRunOnStartup")->trigger();
        const std::string text = testenv::readFile(entry);
        // rfind with start position 0 can match only at the very beginning, so this checks that
        // the group header is the first line.
        EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
        EXPECT_NE(text.find("\nType=Application\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nExec=\"" + QCoreApplication::applicationFilePath().toStdString() + "\" /tray\n"),
                  std::string::npos)
            << text;
        w.action("mnuOptionsRunOnStartup")->trigger();
        EXPECT_FALSE(std::filesystem::exists(entry));
    }
    // A variable that was not set is removed again, since an empty one would not be the same state
    // for later tests.
    if (was) ::setenv("XDG_CONFIG_HOME", before.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");

    // Characters the entry format gives a meaning are escaped in the program path.
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {{"/opt/tessaro/Dravin", "\"/opt/tessaro/Dravin\" /tray"},
                 {"/home/a b/100%/Dr$avin", "\"/home/a b/100%%/Dr\\$avin\" /tray"},
                 {"/x/\"q\"`", "\"/x/\\\"q\\\"\\`\" /tray"}};
    // Inside the quotes a space needs nothing more, a percent sign is doubled, and the dollar
    // sign, the double quote and the backtick get a backslash. "100%" thus becomes "100%%" and
    // "Dr$avin" becomes "Dr\$avin".
    for (const auto& c : cases) EXPECT_EQ(AutostartExec(c.path), c.exec) << c.path;
}

TEST_F(Window, SaveAsAsksBeforeOverwriting) {
    TfrmMain w({}, reg());
    const auto dir = testenv::freshDir("tape");
    const QString name = QString::fromStdString((dir / "tape.txt").string());
    testenv::writeFile(dir / "tape.txt", "old");
    w.setSaveNameHook([&] { return name; });
    // Starts as true so that the check below also fails when the question is never asked.
    bool trayDuringQuestion = true;
    w.setQuestionHook([&](const QString&) {
        trayDuringQuestion = w.TrayClicksEnabled;
        return int(QMessageBox::Cancel);
    });
    QTest::keyClicks(&w, "5+3=");
    w.mnuFileSaveAsClick();
    EXPECT_FALSE(trayDuringQuestion);
    EXPECT_TRUE(w.TrayClicksEnabled);
    EXPECT_EQ(testenv::readFile(dir / "tape.txt"), "old");
    w.setQuestionHook([](const QString&) { return int(QMessageBox::Yes); });
    w.mnuFileSaveAsClick();
    const std::string text = testenv::readFile(dir / "tape.txt");
    // The tape is saved with CR LF line ends and right-aligned numbers: 24 blanks put the digit 3
    // in column 25, followed by its operator.
    EXPECT_NE(text.find("\r\n" + std::string(24, ' ') + "3 +\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n Date: "), std::string::npos);
    EXPECT_EQ(w.TapeFileName(), name);
}

TEST_F(Window, PasteAndClearTape) {
    TfrmMain w({}, reg());
    QStringList messages;
    w.setMessageHook([&](const QString& m) { messages << m; });
    QGuiApplication::clipboard()->setText("1,234.50 +");
    w.mnuEditPasteClick();
    EXPECT_EQ(w.displayText(), "1,234.5");
    QGuiApplication::clipboard()->setText("Clear");
    w.mnuEditPasteClick();
    // Checked after both pastes, so it also proves that "1,234.50 +" was accepted without a
    // message, despite its separator and trailing operator.
    EXPECT_EQ(messages, QStringList{"Clipboard must contain a numeric value"});
    QTest::keyClicks(&w, "+1=");
    EXPECT_FALSE(w.tapeLines().isEmpty());
    w.setQuestionHook([](const QString& q) {
        EXPECT_EQ(q, "Clear tape history?");
        return int(QMessageBox::Yes);
    });
    // Shift+Delete asks first. After Yes it empties the tape and also sets the display back to 0.
    QTest::keyClick(&w, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(w.tapeLines().isEmpty());
    EXPECT_EQ(w.displayText(), "0");
}

// Help opens the help page that lies beside the program; where it is missing the user is told so.
TEST_F(Window, HelpOpensTheHelpPageBesideTheProgram) {
    const std::filesystem::path bin =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path();
    ASSERT_TRUE(std::filesystem::exists(bin / "Dravin.html"));
    TfrmMain w({}, reg());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    {
        // The opener lives only in this block, so the second half, where no page is there to open,
        // runs without it.
        os::setProgramFolder(bin);
        testenv::FakeOpener opener;
        w.action("mnuHelpPennickCorvinaHelp")->trigger();
        EXPECT_EQ(opener.opened(),
                  std::vector<std::string>{
                      QUrl::fromLocalFile(QString::fromStdString((bin / "Dravin.html").string())).toString().toStdString()});
    }
    os::setProgramFolder(testenv::freshDir("nohelp"));
    QString told;
    // Queued before the menu item is triggered, because the message box runs its own event loop
    // and trigger() returns only once the box is closed. If no box appears, the text stays empty
    // and the last check fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    w.action("mnuHelpPennickCorvinaHelp")->trigger();
    // Takes back the process-wide folder before the check, so later tests don't inherit the empty
    // one.
    os::setProgramFolder({});
    EXPECT_EQ(told, "The help file Dravin.html cannot be opened.");
}
