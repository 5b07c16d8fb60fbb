/*
 * Drives the settings window with Qt mouse and key events and checks what reaches the tenant's
 * settings file, the grid and the preview. The fixture builds a program folder with one tenant for
 * each test; its helpers turn grid and tab numbers into clicks and read stored values back. A tab
 * is named by one code: the index on the first tab bar, or 100 plus the index on the second.
 * voreinst2::Lauf() outlives the windows and carries the shown tab and the restart flag, so the
 * tests compare it with the stored keys. Messages and modal dialogs hold up the click that opens
 * them, so their answers are armed before that click.
 */
#include "ModalAnswers.h"
#include "settings/TpFrmVoreinst2.h"
#include "settings/TpFrmRechtschreibOptionen.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/MainSpelling.h"
#include "platform/spell/SpellChecker.h"
#include <QListWidget>
#include "settings/Voreinst2Defaults.h"
#include "settings/Voreinst2Rows.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundationui/MessagePresenter.h"
#include "foundationui/WebAddresses.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/os/WindowMessage.h"

#include "FakeOpener.h"
#include "TestEnv.h"
#include "TestShots.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Two levels above the fixtures folder; the language texts are copied from here and some
// screenshots go below it. The macro must not end in a slash, or the first parent_path() would
// take off just the slash and the result would lie one level too deep.
const fs::path kSource = fs::path(TESSARO_FIXTURES).parent_path().parent_path();

// Gives each test a program folder with the single tenant "Firma" and no settings stored for it,
// so a test sees the defaults unless it writes keys itself. Values a window reads while it is
// built must be written before that window is constructed.
class SettingsWindow : public ::testing::Test {
protected:
    // Mandanten.ini in the program folder lists the tenant and AktMandant.jox in the application
    // data makes it the active one; the settings file RududAppData_Firma.jox takes its name from
    // that tenant. The number signs are set here so that the expected texts don't depend on the
    // machine: "80,5" is to be stored as 80.5 and "1'300" as 1300.
    void SetUp() override {
        root_ = testenv::freshDir("settings");
        const fs::path prog = root_ / "prog";
        os::setProgramFolder(prog);
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        testenv::writeFile(prog / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(root_ / "Daten") + "\r\n");
        fs::create_directories(prog / "Sprache");
        for (const char* f : {"Texte.de", "Texte.fr", "Texte.it", "Hinweise.de", "Hinweise.fr", "Hinweise.it"})
            fs::copy_file(kSource / "resources" / "Sprache" / f, prog / "Sprache" / f);
        const fs::path appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        fs::remove(appdata / "RududAppData_Firma.jox");
        fs::remove(appdata / "RududForm.jox");
        InstallMessagePresenter();
        // The flag lives longer than a window, so one test's restart would show up in the next.
        // ShownTabCode is not reset; it has a meaning for a test once that test has shown a
        // window.
        voreinst2::Lauf().RestartRequired = 0;
    }
    // Undoes the presenter and the program folder, which are set for the whole process and would
    // otherwise reach beyond the test.
    void TearDown() override {
        JoxMessage::SetPresenter({});
        os::setProgramFolder({});
    }

    static std::string stored(const std::string& section, const std::string& key) {
        return JoxAppData().ReadString(section, key, "<none>");
    }

    // The next message window: its text is kept, the button of that caption is pressed.
    QPointer<QTimer> answerNextMessage(const QString& button, std::string* text = nullptr) {
        // Call this before the action that brings up the message: that click returns after the
        // message is answered, and the timer fires from the event loop running meanwhile. The
        // string behind text must live until then. If no message comes the timer goes on polling,
        // so a caller that expects none deletes it through the returned pointer, which turns null
        // by itself once the timer is gone.
        auto* timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, button, text] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* m = qobject_cast<TpMessagefrm*>(w);
                // answered once active: a late activation would set the answer back to "no"
                if (!m || !m->isVisible() || QApplication::activeWindow() != m) continue;
                // Stopped before the button is pressed, so that a further message raised by the
                // answer is not answered as well. deleteLater() and not delete, because this code
                // runs inside the timer's own signal.
                timer->stop();
                timer->deleteLater();
                if (text) *text = m->pMemo1->toPlainText().toStdString();
                // Of the two buttons the visible one with the wanted caption is pressed. If
                // neither matches, the message stays open, as the timer has already stopped; the
                // caption must therefore be the one shown, such as "Ja", "Nein" or "OK".
                for (QPushButton* b : {m->pBlinks, m->pBrechts})
                    // by key: mouse clicks in quick succession at one place would read as a double click
                    if (b->isVisible() && b->text() == button) QTest::keyClick(b, Qt::Key_Space);
                return;
            }
        });
        timer->start();
        return timer;
    }

    // Lets the messages that grid events leave for later come up and be answered.
    static void settle() {
        // Five waits of 20 ms make at least 100 ms, ten times the interval of the answering timer,
        // so a message posted by the first round is still seen and closed here.
        for (int i = 0; i < 5; ++i) QTest::qWait(20);
    }

    // Grid rows count the heading line as row 0, the model does not: grid row 4 is model row 3,
    // and the lowest row to ask for is 1. The scroll comes first because visualRect() is given in
    // viewport coordinates, and a row out of view would yield a point that no click can reach.
    static QRect cellRect(widgets::StringGrid* g, int col, int row) {
        const QModelIndex i = g->model()->index(row - 1, col);
        g->scrollTo(i);
        return g->visualRect(i);
    }
    static void click(widgets::StringGrid* g, int col, int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, col, row).center());
    }
    static void clickBox(widgets::StringGrid* g, int row) {
        const QRect r = cellRect(g, 3, row);
        // the check box sits at the cell's centre unless aligned otherwise
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Replaces the value in column 3 of a row as a user does: the click opens the cell's editor,
    // Return commits it. The assertion leaves this helper and not the calling test, which goes on
    // to fail at its own checks.
    static void type(widgets::StringGrid* g, int row, const QString& text) {
        click(g, 3, row);
        QWidget* editor = g->editorWidget();
        ASSERT_NE(editor, nullptr) << "no editor on row " << row;
        // Selects the present content, so that the typed text replaces it and is not added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    static void clickTab(QTabBar* bar, int index) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // Folder made anew for the test; the program folder "prog" and the tenant's "Daten" path lie
    // below it.
    fs::path root_;
};

// One change per tab, made as the user makes it; the window closes and a new one shows it again.
struct TabCase {
    // Tab code: 0 to 9 are positions on the first tab bar, 100 to 109 on the second, so 103 is
    // index 3 there.
    int tab;
    // Grid row with the heading line counted as 0, as cellRect() expects it.
    int row;
    // Type fills the cell with the typed text, Box clicks the check box and Option clicks one
    // choice of a group. The typed text is used by Type alone.
    enum { Type, Box, Option } action;
    QString typed;
    const char* section;
    const char* key;
    // Text expected in the settings file. It may differ from what was typed: "80,5" gives "80.5",
    // since a decimal comma is accepted but a point is stored.
    const char* stored;
    const char* shown;  // column 3 after reopening; nullptr for a box
};

// Runs through the cases with one settings file, each time with a window that makes the change and
// a second one that must show it. The checks after the loop need the two Option cases for "TB" and
// "NK2" to have run.
TEST_F(SettingsWindow, EachTabStoresAChangeAtOnceAndShowsItWhenReopened) {
    const TabCase cases[] = {
        {0, 2, TabCase::Box, "", "Ausmass", "DefaultBlatt", "1", nullptr},
        {1, 4, TabCase::Type, "123", "EZ", "Ob1", "123", "123"},
        {2, 3, TabCase::Type, "Lohnzuschlag", "Regie", "AZuschlag", "Lohnzuschlag", "Lohnzuschlag"},
        {2, 18, TabCase::Option, "", "Regie", "TB", "1", nullptr},
        {3, 5, TabCase::Type, "Bauherr", "Adressen", "DebTxt4", "Bauherr", "Bauherr"},
        {4, 4, TabCase::Type, "80,5", "Positionen", "Breite", "80.5", "80.5"},
        {5, 19, TabCase::Type, "-3", "Titel", "PosNrYKorrektur", "-3", "-3"},
        {6, 42, TabCase::Type, "KOPIE", "WasserZeichen", "TextKopie", "KOPIE", "KOPIE"},
        {7, 2, TabCase::Type, "MWST-Nr.", "Voreinst", "MWStTxt", "MWST-Nr.", "MWST-Nr."},
        {8, 11, TabCase::Type, "1'300", "Voreinst", "Memobreite", "1300", "1300"},
        {8, 15, TabCase::Option, "", "Voreinst", "NK2", "1", nullptr},
        {9, 2, TabCase::Type, "12", "EANCode", "ArtTxtoben-kl", "12", "12"},
        {100, 12, TabCase::Type, "0", "Debitor", "oben", "0", "0"},
        {100, 27, TabCase::Type, "CHE-123.456.789 MWST", "Mwst", "Nummer", "CHE-123.456.789 MWST",
         "CHE-123.456.789 MWST"},
        {101, 13, TabCase::Type, "8", "Seitenrand", "FSDokBezoben", "8", "8"},
        {102, 26, TabCase::Box, "", "ListeRap", "Bauherrschaft links", "1", nullptr},
        {103, 49, TabCase::Type, "20,5", "RegieRechnung", "Delta", "20.5", "20.5"},
        {104, 31, TabCase::Type, "7", "RegieRechnung", "AbstRabBloecke", "7", "7"},
        {105, 15, TabCase::Box, "", "Ausmass", "S1Kopfdrucken", "1", nullptr},
        {106, 9, TabCase::Type, "Muster AG", "Liste", "Firma", "Muster AG", "Muster AG"},
        {107, 3, TabCase::Type, "8", "Artikelmaske", "Preise", "8", "8"},
        {107, 9, TabCase::Option, "", "Artikelmaske", "EANTyp", "3", nullptr},
        {108, 6, TabCase::Type, "2", "QR", "CodingType", "2", "2"},
        {109, 4, TabCase::Type, "6", "Allgemein", "Debug3DBTimeDelta", "6", "6"},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + " row " + std::to_string(c.row));
        {
            TpFrmVoreinst2 w;
            w.show();
            // Codes from 100 on belong to the second bar: 107 clicks its tab 7. The code the
            // window reports must agree before anything is edited.
            if (c.tab < 100) clickTab(w.pTSVorein2, c.tab);
            else clickTab(w.pTSVorein2b, c.tab - 100);
            ASSERT_EQ(voreinst2::Lauf().ShownTabCode, c.tab);
            widgets::StringGrid* g = w.pAdvSGTypA;
            // Column 5 holds the settings key of a row. Comparing it first ties the row number to
            // the setting meant; if rows were added or moved, the test ends here and does not
            // write into another setting.
            ASSERT_EQ(g->cell(5, c.row), c.key);
            if (c.action == TabCase::Type) type(g, c.row, c.typed);
            else if (c.action == TabCase::Box) clickBox(g, c.row);
            else click(g, 3, c.row);
            // Stored at once, before the window closes.
            EXPECT_EQ(stored(c.section, c.key), c.stored);
            QTest::mouseClick(w.pBBok, Qt::LeftButton);
            EXPECT_FALSE(w.isVisible());
        }
        // The first window is destroyed by the end of its block, so nothing shown here can come
        // from its widgets.
        TpFrmVoreinst2 again;
        again.show();  // reopens the tab used last
        EXPECT_EQ(voreinst2::Lauf().ShownTabCode, c.tab);
        widgets::StringGrid* g = again.pAdvSGTypA;
        // An Option case has neither a text nor a box to compare, so for it the reopening proves
        // just the tab; its stored value was checked above.
        if (c.shown) {
            EXPECT_EQ(g->cell(3, c.row), c.shown);
        } else if (c.action == TabCase::Box) {
            EXPECT_TRUE(g->checkBoxState(3, c.row));
        }
    }
    // The options of a group are written as one: the other three variants are off.
    EXPECT_EQ(stored("Regie", "HB"), "0");
    EXPECT_EQ(stored("Regie", "UT"), "0");
    EXPECT_EQ(stored("Voreinst", "NK0"), "0");
    EXPECT_EQ(stored("Voreinst", "NK3"), "0");
}

// Visits the grid tabs of both bars and checks the layout as it stands after each switch: the grid
// ends within the window, covers no visible side panel, and the caption column is wide enough for
// its heading.
TEST_F(SettingsWindow, TheCaptionColumnShowsItsCaptionsBesideThePanels) {
    TpFrmVoreinst2 w;
    w.show();
    // Code 10, the letterhead tab, is left out: choosing it starts the delayed opening of an
    // editor instead of showing a page of rows.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109}) {
        SCOPED_TRACE("tab " + std::to_string(code));
        if (code < 100) clickTab(w.pTSVorein2, code);
        else clickTab(w.pTSVorein2b, code - 100);
        widgets::StringGrid* g = w.pAdvSGTypA;
        const QRect grid = g->geometry();
        EXPECT_LE(grid.right(), w.width());
        // The casts give the braced list a single element type; with mixed pointer types the loop
        // would not compile. Hidden panels are passed over, because they may keep a geometry that
        // overlaps the grid.
        for (QWidget* p : {w.pPTabelle, static_cast<QWidget*>(w.pPSchrift), static_cast<QWidget*>(w.pImageBank), w.pPD1Seite})
            if (p->isVisible()) EXPECT_FALSE(grid.intersects(p->geometry())) << p->objectName().toStdString();
        // A width of 0 means the tab hides its caption column, so there is no heading to measure.
        if (g->colWidth(1) == 0) continue;
        // The heading of the tab is read whole.
        const std::string heading = g->cell(1, 1);
        // Measured with the font of that very cell, since a heading in a bolder or larger font
        // needs more room than the ordinary rows.
        EXPECT_GE(g->colWidth(1), QFontMetrics(g->cellFont(1, 1)).horizontalAdvance(QString::fromStdString(heading)))
            << heading;
        if (code == 0) {
            w.grab().save(testenv::shot("polish", "TpFrmVoreinst2-Ausmass.png"));
        }
    }
}

TEST_F(SettingsWindow, AnEditOpenWhenTheWindowClosesIsStored) {
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 9);
    widgets::StringGrid* g = w.pAdvSGTypA;
    click(g, 3, 3);
    // No Return follows, so the digit exists just in the open editor when close() runs. That it is
    // stored afterwards shows that closing commits the edit.
    QTest::keyClicks(g->editorWidget(), "7");
    w.close();  // by the window's close button, not OK
    EXPECT_EQ(stored("EANCode", "ArtTxtlinks-kl"), "7");
}

TEST_F(SettingsWindow, DropDownChoiceOfACostTypeIsStoredAsNumber) {
    // Both keys are written before the window is built, because the row caption is made of them:
    // "Lohn" and "h" must appear as "Lohn (h)".
    JoxAppData().WriteString("Spaltentext", "LohTyp", true, "Lohn");
    JoxAppData().WriteString("Spaltentext", "Loh-0", true, "h");
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 2);
    widgets::StringGrid* g = w.pAdvSGTypA;
    ASSERT_EQ(g->cell(5, 23), "PrimKE1");
    EXPECT_EQ(g->cell(1, 23), "Lohn (h)");
    click(g, 3, 23);
    auto* combo = qobject_cast<QComboBox*>(g->editorWidget());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 10);
    QTest::keyClick(combo, Qt::Key_End);  // "10"
    QTest::keyClick(combo, Qt::Key_Return);
    // Moving to the next row leaves the drop-down cell, so the choice must be committed by now.
    // The entry is stored by its number, here the last of ten.
    click(g, 3, 24);
    EXPECT_EQ(stored("Regie", "PrimKE1"), "10");
}

// Each language has a key of its own: the German text lies under the plain name, the French one
// under the name with "-fr" added. Typing "TVA" with French chosen must therefore leave "MWST"
// untouched.
TEST_F(SettingsWindow, TextConstantsFollowTheLanguageButtons) {
    JoxAppData().WriteString("Voreinst", "MWStTxt", true, "MWST");
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 7);
    widgets::StringGrid* g = w.pAdvSGTypA;
    EXPECT_TRUE(w.pRBDe->isChecked());
    EXPECT_EQ(g->cell(3, 2), "MWST");
    EXPECT_EQ(g->cell(3, 19), IniTexte::Text("T_112"));  // the fallback, shown only
    QTest::mouseClick(w.pRBFr, Qt::LeftButton);
    EXPECT_EQ(g->cell(3, 2), "");  // never the German text in place of the French one
    type(g, 2, "TVA");
    EXPECT_EQ(stored("Voreinst", "MWStTxt-fr"), "TVA");
    EXPECT_EQ(stored("Voreinst", "MWStTxt"), "MWST");
    // Still missing after the tab was shown and the language changed: a fallback text appears in
    // the grid without being written to the file.
    EXPECT_EQ(stored("Voreinst", "PosNrTxt"), "<none>");
}

// Standard asks before it overwrites. The test goes from refusal to consent on one tab, then to a
// tab whose factory values set the restart flag; the flag must still be 0 before that second part,
// or the last check would prove nothing.
TEST_F(SettingsWindow, StandardWritesTheFactoryValuesOfTheShownTab) {
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 1);
    widgets::StringGrid* g = w.pAdvSGTypA;
    type(g, 4, "5");
    ASSERT_EQ(stored("EZ", "Ob1"), "5");

    // "Nein" keeps the value.
    answerNextMessage("Nein");
    QTest::mouseClick(w.pBBStandard, Qt::LeftButton);
    EXPECT_EQ(stored("EZ", "Ob1"), "5");

    std::string question;
    // The question text is caught as well, to make sure that the message answered with "Ja" was
    // the one about the factory values and not some other.
    answerNextMessage("Ja", &question);
    QTest::mouseClick(w.pBBStandard, Qt::LeftButton);
    EXPECT_EQ(question, IniTexte::Text("T_2294") + "?");
    EXPECT_EQ(stored("EZ", "Ob1"), "200");
    EXPECT_EQ(g->cell(3, 4), "200");
    EXPECT_EQ(voreinst2::Lauf().RestartRequired, 0);

    // The position table's factory values need a restart.
    clickTab(w.pTSVorein2, 4);
    ASSERT_TRUE(w.pBBStandard->isVisible());
    // The string is used a second time; without clearing it the text of the first question would
    // satisfy the check even if no question came.
    question.clear();
    answerNextMessage("Ja", &question);
    QTest::mouseClick(w.pBBStandard, Qt::LeftButton);
    EXPECT_EQ(question, IniTexte::Text("T_2294") + "?");
    EXPECT_EQ(g->cell(3, 4), "82.2");
    EXPECT_EQ(w.pPrechts->text(), "12.8");
    EXPECT_EQ(voreinst2::Lauf().RestartRequired, 1);
}

TEST_F(SettingsWindow, WrongValuesAreRefusedAndNotStored) {
    struct Wrong {
        int tab, row;
        QString typed;
        const char* section;
        const char* key;
        const char* message;
    };
    // "abc" fails in a row for whole numbers and gets that message. "1.2.3" has two decimal
    // points, and so in effect has "1,5.", because a comma counts as a decimal sign too; both get
    // the message for numbers.
    const Wrong wrongs[] = {
        {5, 18, "abc", "Titel", "PosNrKorrektur", "T_V2GanzzahlVZ"},
        {4, 26, "1.2.3", "Positionen", "PosAbstand", "T_V2Zahl"},
        {4, 26, "1,5.", "Positionen", "PosAbstand", "T_V2Zahl"},
    };
    TpFrmVoreinst2 w;
    w.show();
    for (const Wrong& c : wrongs) {
        SCOPED_TRACE(c.typed.toStdString());
        clickTab(w.pTSVorein2, c.tab);
        widgets::StringGrid* g = w.pAdvSGTypA;
        ASSERT_EQ(g->cell(5, c.row), c.key);
        const std::string before = g->cell(3, c.row);
        const std::string storedBefore = stored(c.section, c.key);
        std::string message;
        answerNextMessage("OK", &message);
        type(g, c.row, c.typed);
        // The message comes up after the key events have returned, from a later turn of the event
        // loop. Without this wait the string would still be empty at the check.
        settle();
        EXPECT_EQ(message, IniTexte::Text(c.message) + ".");
        EXPECT_EQ(stored(c.section, c.key), storedBefore);
        EXPECT_EQ(g->cell(3, c.row), before);
    }
}

TEST_F(SettingsWindow, AChangeThatCannotReachTheSettingsFileIsTold) {
    // Takes away write failures still waiting from earlier, so that the message caught below
    // belongs to the write made here.
    ini::takeUntoldWriteFailures();
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 1);
    widgets::StringGrid* g = w.pAdvSGTypA;
    ASSERT_EQ(g->cell(5, 4), "Ob1");
    // A folder of the settings file's name stands in its place: nothing can be written.
    const fs::path file = os::toHostPath(JoxAppData::FilePath());
    // The file has to go first, since a folder cannot be created under a name that a file holds.
    // The window is already open at this point, so the obstacle meets the change and not the
    // opening.
    fs::remove(file);
    fs::create_directories(file);
    std::string message;
    answerNextMessage("OK", &message);
    type(g, 4, "123");
    settle();
    // rfind() with start position 0 finds a match at the very beginning or none, so this tests
    // that the message starts with that text. The file name is looked for anywhere in it.
    EXPECT_EQ(message.rfind(IniTexte::Text("T_IniNichtGeschrieben"), 0), 0u) << message;
    EXPECT_NE(message.find("RududAppData_Firma.jox"), std::string::npos) << message;
    // Removes the folder again, which works because it is empty; the settings file of later tests
    // needs the name.
    fs::remove(file);
}

// Calls the storing function directly with a made-up list of installed families, so the result
// does not depend on the fonts of the machine. The refused call comes first, to show that it
// leaves both the key and the restart flag alone. "arial" is then accepted against "Arial": upper
// and lower case make no difference.
TEST_F(SettingsWindow, AFontThatDoesNotExistIsRefused) {
    const voreinst2::FontGroup unknown{"Keine Solche Schrift", 12, true, false, false};
    const voreinst2::Outcome out = voreinst2::StorePickedFont("Titel Font", unknown, {"Arial", "DejaVu Sans"});
    EXPECT_FALSE(out.stored);
    EXPECT_EQ(out.message, IniTexte::Text("T_V2Schrift"));
    EXPECT_EQ(stored("Titel Font", "Schriftart"), "<none>");
    EXPECT_EQ(voreinst2::Lauf().RestartRequired, 0);
    EXPECT_TRUE(voreinst2::StorePickedFont("Titel Font", {"arial", 12, true, false, true}, {"Arial"}).stored);
    EXPECT_EQ(stored("Titel Font", "Grad"), "12");
    EXPECT_EQ(stored("Titel Font", "Schriftgrad Unterstrichen"), "1");
    EXPECT_EQ(voreinst2::Lauf().RestartRequired, 1);
}

TEST_F(SettingsWindow, APickedFontIsStoredInItsGroupAndACancelledDialogChangesNothing) {
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    // Prefers a family that has a bold style, as the test later asks for bold; if none has one,
    // the first family is used.
    QString face = families.first();
    for (const QString& f : families)
        if (QFontDatabase::styles(f).contains(QStringLiteral("Bold"))) {
            face = f;
            break;
        }
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 5);
    widgets::StringGrid* g = w.pAdvSGTypA;
    ASSERT_EQ(g->cell(4, 4), "Adressen Font");
    // The row is selected before the settings are read, so that anything this move stores is in
    // both readings and the comparison shows the effect of the dialog alone.
    click(g, 1, 4);
    // A cancelled dialog changes nothing: no font stored, no restart.
    const std::string settings = testenv::readFile(os::toHostPath(JoxAppData::FilePath()));
    const std::string size = g->cell(3, 4);
    // Armed before the double click, which returns when the dialog has closed; the 50 ms run out
    // inside it. The size is raised by 7 before the cancel, so a window that took over the current
    // font in spite of it would be caught.
    QTimer::singleShot(50, [&] {
        QFont f = w.pFDBTitel->currentFont();
        f.setPointSize(f.pointSize() + 7);
        w.pFDBTitel->setCurrentFont(f);
        w.pFDBTitel->reject();
    });
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, 1, 4).center());
    EXPECT_EQ(testenv::readFile(os::toHostPath(JoxAppData::FilePath())), settings);
    EXPECT_EQ(g->cell(3, 4), size);
    EXPECT_EQ(voreinst2::Lauf().RestartRequired, 0);
    QTimer::singleShot(50, [&] {
        QFont f(face);
        f.setPointSize(11);
        f.setBold(true);
        w.pFDBTitel->setCurrentFont(f);
        w.pFDBTitel->accept();
    });
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, 1, 4).center());
    // Compared with the family the dialog returned and not with the one asked for, because the
    // font system may resolve a name to another family.
    EXPECT_EQ(stored("Adressen Font", "Schriftart"), w.pFDBTitel->selectedFont().family().toStdString());
    EXPECT_EQ(stored("Adressen Font", "Grad"), "11");
    EXPECT_EQ(stored("Adressen Font", "Schriftgrad Fett"), "1");
    EXPECT_EQ(g->cell(3, 4), "11");
    EXPECT_EQ(voreinst2::Lauf().RestartRequired, 1);
}

// The colour 192, 220, 192 has a name among the colour texts, so the name is stored and not a
// number. The cell in column 3 takes on the colour, the current row moves on from 10 to 11, and
// the restart flag is set.
TEST_F(SettingsWindow, APickedColourIsStoredAsColourText) {
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 4);
    widgets::StringGrid* g = w.pAdvSGTypA;
    ASSERT_EQ(g->cell(5, 10), "SpaltenTxtFarbe");
    QTimer::singleShot(50, [&] {
        w.pColorDialog1->setCurrentColor(QColor(192, 220, 192));
        w.pColorDialog1->accept();
    });
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, 1, 10).center());
    EXPECT_EQ(stored("Positionen", "SpaltenTxtFarbe"), "clMoneyGreen");
    EXPECT_EQ(g->cellColor(3, 10), QColor(192, 220, 192));
    EXPECT_EQ(g->row(), 11);
    EXPECT_EQ(voreinst2::Lauf().RestartRequired, 1);
}

// A cancelled colour dialog stores nothing, but for the current-row colour, which is written as its
// cell shows it.
TEST_F(SettingsWindow, ACancelledColourKeepsTheColoursAndWritesTheCurrentRowColour) {
    // As a number a colour has red in its lowest byte: 65535 is 255 + 255 * 256, full red and
    // green without blue. It comes back as "clYellow", which makes the rewriting visible.
    JoxAppData().WriteString("Positionen", "MarkZeileFarbe", true, "65535");  // a decimal colour, yellow
    JoxAppData().WriteString("Positionen", "TotalFarbe", true, "255");
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 4);
    widgets::StringGrid* g = w.pAdvSGTypA;
    for (const char* key : {"TotalFarbe", "MarkZeileFarbe"}) {
        // Finds the row by its key in column 5, so the test does not depend on the order of the
        // colours. Reaching 65 means that the key is not on the tab.
        int row = 1;
        while (row < 65 && g->cell(5, row) != key) ++row;
        ASSERT_LT(row, 65) << key;
        QTimer::singleShot(50, [&] { w.pColorDialog1->reject(); });
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, 1, row).center());
    }
    // Still the number as it was written. Had the cancel stored this colour too, a colour text
    // would stand here, as it does for the current row.
    EXPECT_EQ(stored("Positionen", "TotalFarbe"), "255");
    EXPECT_EQ(stored("Positionen", "MarkZeileFarbe"), "clYellow");
    EXPECT_EQ(voreinst2::Lauf().RestartRequired, 0);
}

// Activation shows the tab the settings file names; a tenant that never opened the window sees the
// first page of documents, and the letterhead tab is never reopened.
TEST_F(SettingsWindow, ActivationShowsTheStoredTabAndTheFirstPageWhenNoneIsStored) {
    struct Case {
        const char* tabSet;  // nullptr: not stored
        const char* tab;
        int shown;
    };
    // The pairs cover the fallbacks: tab 10 of the first bar is the letterhead and becomes 0,
    // index 12 does not exist on the second bar and becomes 100, and a tab stored without its bar
    // counts for the second, so "4" alone gives 104.
    for (const Case& c : std::vector<Case>{{nullptr, nullptr, 100},
                                           {"1", "10", 0},
                                           {"1", "6", 6},
                                           {"1", nullptr, 0},
                                           {"2", "3", 103},
                                           {"2", nullptr, 100},
                                           {"2", "12", 100},
                                           {nullptr, "4", 104}}) {
        SCOPED_TRACE(std::string(c.tabSet ? c.tabSet : "-") + "/" + (c.tab ? c.tab : "-"));
        // Each case needs a file without these keys, because the window of the case before has
        // stored its own tab there.
        fs::remove(os::toHostPath(JoxPfade().AppDataPath(true)) / "RududAppData_Firma.jox");
        if (c.tabSet) JoxAppData().WriteString("Voreinst2", "TabSet", true, c.tabSet);
        if (c.tab) JoxAppData().WriteString("Voreinst2", "Tab", true, c.tab);
        TpFrmVoreinst2 w;
        w.show();
        EXPECT_EQ(voreinst2::Lauf().ShownTabCode, c.shown);
        EXPECT_EQ(w.windowTitle().toStdString(), IniTexte::Text("T_441"));
        QTabBar* active = c.shown < 100 ? w.pTSVorein2 : w.pTSVorein2b;
        EXPECT_EQ(active->currentIndex(), c.shown % 100);
        // Showing the window writes the tab really shown, so a stored value that fell back is
        // replaced: "2" and "12" turn into "2" and "0".
        EXPECT_EQ(stored("Voreinst2", "TabSet"), c.shown < 100 ? "1" : "2");
        EXPECT_EQ(stored("Voreinst2", "Tab"), std::to_string(c.shown % 100));
        // The page preview belongs to two tabs, the first page of documents (100) and that of the
        // time-and-material bill (103).
        EXPECT_EQ(w.pPD1Seite->isVisible(), c.shown == 100 || c.shown == 103);
        EXPECT_TRUE(w.pAdvSGTypA->isVisible());
    }
}

// The first page of documents sends its video topic to a running training player.
TEST_F(SettingsWindow, TheFirstPageOfDocumentsSendsItsVideoTopic) {
    // Stands in for the running player under its window title. It must exist before the settings
    // window is shown, as the first topic goes out while that happens.
    os::WindowMessageReceiver player(JoxLogfile::kVideoTitle);
    ASSERT_TRUE(player.listening());
    TpFrmVoreinst2 w;
    w.show();
    EXPECT_EQ(voreinst2::Lauf().ShownTabCode, 100);
    EXPECT_EQ(stored("Schulung", "Point"), "DOK01");
    clickTab(w.pTSVorein2, 7);
    EXPECT_EQ(stored("Schulung", "Point"), "TXTK01");
    clickTab(w.pTSVorein2b, 0);
    EXPECT_EQ(stored("Schulung", "Point"), "DOK01");
}

TEST_F(SettingsWindow, FirstOpeningAndTheLetterheadTabFallBackToTheFirstTab) {
    {
        TpFrmVoreinst2 w;
        w.show();
        EXPECT_EQ(voreinst2::Lauf().ShownTabCode, 100);
        clickTab(w.pTSVorein2b, 2);
        EXPECT_EQ(voreinst2::Lauf().ShownTabCode, 102);
        EXPECT_EQ(stored("Voreinst2", "TabSet"), "2");
        // The editor cannot be opened in this program, so a message comes up after the delay. The
        // answer is armed before the tab is clicked.
        answerNextMessage("OK");
        clickTab(w.pTSVorein2, 10);
        // The letterhead tab is stored as the last one used as soon as it is clicked, although the
        // window does not stay on it. The second window below must therefore fall back to tab 0.
        EXPECT_EQ(stored("Voreinst2", "TabSet"), "1");
        EXPECT_EQ(stored("Voreinst2", "Tab"), "10");
        // Waits up to 100 times 20 ms, two seconds, and ends as soon as the window has returned to
        // the first tab.
        for (int i = 0; i < 100 && voreinst2::Lauf().ShownTabCode != 0; ++i) QTest::qWait(20);  // the editor opens on a 250 ms timer
        // back from the message about the editor the window is activated again: tab 0
        EXPECT_EQ(voreinst2::Lauf().ShownTabCode, 0);
        EXPECT_EQ(w.pTSVorein2->currentIndex(), 0);
    }
    TpFrmVoreinst2 w;
    w.show();
    EXPECT_EQ(voreinst2::Lauf().ShownTabCode, 0);
    EXPECT_EQ(w.pAdvSGTypA->cell(5, 2), "DefaultBlatt");

    // The help opens the page of the shown tab, by button and by F1 in the grid, in the desktop's
    // browser; the pages come from the program's topic map.
    testenv::writeFile(root_ / "prog" / "MapID.ini", "[ID]\r\n552=Drucken.html\r\n762=Dokumente.html\r\n");
    // Takes the place of the desktop's browser and must exist before the first help request. Four
    // requests follow, and two pages are expected from them.
    testenv::FakeOpener browser;
    clickTab(w.pTSVorein2, 6);
    QTest::mouseClick(w.pLMDCaptionButtons1, Qt::LeftButton);
    clickTab(w.pTSVorein2, 9);
    QTest::keyClick(w.pAdvSGTypA, Qt::Key_F1);  // the EAN labels have no help page
    clickTab(w.pTSVorein2b, 0);
    QTest::keyClick(w.pAdvSGTypA, Qt::Key_F1);
    clickTab(w.pTSVorein2b, 9);
    QTest::mouseClick(w.pLMDCaptionButtons1, Qt::LeftButton);
    const std::string help = maincommands::WebAddress(maincommands::Web::Help);
    std::vector<std::string> opened = browser.opened();
    // The pages are opened by processes of their own, so their arrival is polled, for up to 250
    // times 20 ms or five seconds.
    for (int i = 0; i < 250 && opened.size() < 2; ++i) {
        QTest::qWait(20);
        opened = browser.opened(0);
    }
    QTest::qWait(200);  // and nothing more comes
    opened = browser.opened(0);
    std::sort(opened.begin(), opened.end());  // two processes: either may write first
    EXPECT_EQ(opened, (std::vector<std::string>{help + "Dokumente.html", help + "Drucken.html"}));
}

// The letterhead editor opens after a short delay; another tab chosen within it keeps the window
// on that tab and opens nothing.
TEST_F(SettingsWindow, AnotherTabWithinTheLetterheadDelayOpensNoEditor) {
    TpFrmVoreinst2 w;
    w.show();
    // The other tab is once on the same bar and once on the second bar, since leaving the
    // letterhead tab takes a different way in the two cases.
    for (const auto& [bar, index, code] : {std::tuple{w.pTSVorein2, 1, 1}, std::tuple{w.pTSVorein2b, 0, 100}}) {
        std::string told;  // here the editor is not registered: opening it would tell so
        const QPointer<QTimer> answer = answerNextMessage("OK", &told);
        clickTab(w.pTSVorein2, 10);
        clickTab(bar, index);
        // Longer than the 250 ms delay of the editor, so an opening that was not called off would
        // have shown its message by now.
        QTest::qWait(400);
        // No message is expected, so the timer is still polling. It must go before the string it
        // writes to does, and before a later message that is not meant for it. Had it answered
        // after all, the pointer would be null and the delete would do nothing.
        delete answer.data();
        EXPECT_EQ(told, "");
        EXPECT_EQ(voreinst2::Lauf().ShownTabCode, code);
        EXPECT_EQ(bar->currentIndex(), index);
    }
}

TEST_F(SettingsWindow, OpenerReportsARestartAfterARestartRow) {
    voreinst2::Lauf().RestartRequired = 1;  // left from earlier: the opener clears it
    JoxAppData().WriteInteger("Voreinst2", "TabSet", true, 1);
    JoxAppData().WriteInteger("Voreinst2", "Tab", true, 6);
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    owner.show();
    // The opener returns when the window closes, so the checks and the OK click run from a timer
    // inside it, where the window is the active modal one.
    QTimer::singleShot(100, [] {
        auto* w = qobject_cast<TpFrmVoreinst2*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(voreinst2::Lauf().RestartRequired, 0);
        QTest::mouseClick(w->pBBok, Qt::LeftButton);
    });
    // False, because no row was changed; the flag left at 1 beforehand must not count.
    EXPECT_FALSE(OpenSettingsWindow(&owner));

    QTimer::singleShot(100, [] {
        auto* w = qobject_cast<TpFrmVoreinst2*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        widgets::StringGrid* g = w->pAdvSGTypA;
        ASSERT_EQ(g->cell(5, 37), "Lokal");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellRect(g, 3, 37).center());
        QTest::mouseClick(w->pBBok, Qt::LeftButton);
    });
    // True this time: the row "Lokal" is one whose change needs a restart.
    EXPECT_TRUE(OpenSettingsWindow(&owner));
    EXPECT_EQ(stored("LL", "Lokal"), "1");
}

// The exchange button swaps the left offsets of the debtor and the "Geht an" block, stores both
// and the preview follows; a second press restores them.
TEST_F(SettingsWindow, ExchangeButtonSwapsTheLeftOffsetsOfTwoBlocks) {
    struct Case {
        int tab, button;
        const char *upperSection, *upperKey, *lowerSection, *lowerKey;
        // Writes the factory values of the page before the window is built, so that the two
        // offsets to be swapped are known.
        void (*factory)();
        const char *upper, *lower;
        // The preview draws 1.5 pixels for one unit across and cuts off the fraction: an offset of
        // 30 stands at 45, one of 125 at 187 (187.5).
        int debtorLeftAfter;  // pixels
    };
    const Case cases[] = {
        {0, 14, "Debitor", "links", "Geht an", "links", Voreinst2Defaults::Default_DokuS1, "125", "30", 45},
        {3, 15, "RegieRechnung", "DebiX", "RegieRechnung", "GehtanX", Voreinst2Defaults::Default_RegieS1, "25",
         "125", 187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(100 + c.tab));
        c.factory();
        TpFrmVoreinst2 w;
        w.show();
        clickTab(w.pTSVorein2b, c.tab);
        widgets::StringGrid* g = w.pAdvSGTypA;
        ASSERT_EQ(g->cell(5, c.button), "schiebe");
        EXPECT_TRUE(w.pPD1Seite->isVisible());
        click(g, 3, c.button);
        // The debtor's left offset is in the row above the button, that of the other block five
        // rows below it. With the button in row 14 these are rows 13 and 19, and 125 and 30 must
        // have changed places.
        EXPECT_EQ(g->cell(3, c.button - 1), c.lower);
        EXPECT_EQ(g->cell(3, c.button + 5), c.upper);
        EXPECT_EQ(stored(c.upperSection, c.upperKey), c.lower);
        EXPECT_EQ(stored(c.lowerSection, c.lowerKey), c.upper);
        EXPECT_EQ(w.pPDebitor->x(), c.debtorLeftAfter);
        click(g, 1, 2);  // away, so that the next press is no double click
        click(g, 1, 1);  // elsewhere, so that the next click is no double click
        click(g, 3, c.button);
        EXPECT_EQ(stored(c.upperSection, c.upperKey), c.upper);
        EXPECT_EQ(stored(c.lowerSection, c.lowerKey), c.lower);
    }
}

TEST_F(SettingsWindow, PreviewPlacesTheBlocksAsStoredAndFollowsAnEdit) {
    Voreinst2Defaults::Default_DokuS1();
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2b, 0);
    // Positions in pixels inside the preview for the factory values just written. The debtor's
    // left offset of 125, for example, appears as x = 187.
    const std::pair<QLabel*, QPoint> places[] = {
        {w.pPDebitor, {187, 78}}, {w.pPBadresse, {45, 78}}, {w.pPCadresse, {187, 130}}, {w.pPDadresse, {45, 130}},
        {w.pPOrt, {187, 182}},    {w.pPMwst, {30, 182}},    {w.pPTitel, {30, 214}}};
    for (const auto& [panel, at] : places) EXPECT_EQ(panel->pos(), at) << panel->text().toStdString();
    // Row 12 is the debtor's top offset. The preview must move at once, without a change of tab;
    // 10 units down come out as 13 pixels.
    type(w.pAdvSGTypA, 12, "10");
    EXPECT_EQ(w.pPDebitor->y(), 13);
    // The follow pages have no preview.
    clickTab(w.pTSVorein2b, 1);
    EXPECT_FALSE(w.pPD1Seite->isVisible());
    clickTab(w.pTSVorein2b, 3);
    EXPECT_TRUE(w.pPD1Seite->isVisible());
    // Factory values were written for the first page of documents alone. Missing coordinates count
    // as 0, so the block stands in the corner.
    EXPECT_EQ(w.pPDebitor->pos(), QPoint(0, 0));  // nothing stored for the time-and-material page
}

// A picture row stores the chosen file as the dialog returns it, shows it in the remark line and
// as the hint of every cell of the row; a cancel stores nothing.
TEST_F(SettingsWindow, PicturePickersStoreTheChosenFile) {
    struct Case {
        int tab, row;
        const char *section, *key;
        // Whether a click into the cell beside the button opens the dialog too. It does for the
        // logo rows listed except the footer logo, where the button alone does.
        bool cellClickOpens;
    };
    const Case cases[] = {
        {0, 7, "Logo1", "Pfad", true},      {0, 53, "FussLogo1", "Pfad", false}, {1, 8, "Logo2", "Pfad", true},
        {2, 7, "ListeRap", "Pfad", true},   {2, 14, "ListeRap", "PfadFS", true}, {3, 7, "RegieRechnung", "Pfad", true},
        {4, 8, "RegieRechnung", "PfadFS", true}, {5, 11, "LogoAus1", "Pfad", true}, {6, 7, "Liste", "Logo", true},
        {6, 16, "Liste", "LogoFS", true},
    };
    int asked = 0;
    QString answer;
    // Replaces the file dialog for all windows until it is reset. An empty answer means that the
    // user cancelled; the counter shows how often the window asked. The function holds references
    // to the two variables above.
    TpFrmVoreinst2::SetPathChooser([&](TpFrmVoreinst2::ChooseWhat what, const QString&) {
        EXPECT_EQ(what, TpFrmVoreinst2::ChooseWhat::Picture);
        ++asked;
        return answer;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key);
        TpFrmVoreinst2 w;
        w.show();
        clickTab(w.pTSVorein2b, c.tab);
        widgets::StringGrid* g = w.pAdvSGTypA;
        ASSERT_EQ(g->cell(5, c.row), c.key);
        std::string hint;
        // Calls the grid's hint handler directly, as if the mouse rested on column 1 of the row,
        // and takes the text from the last argument.
        g->onGridHint(1, c.row, hint);
        EXPECT_EQ(hint, IniTexte::Text("T_2949"));  // nothing stored yet

        asked = 0;
        answer.clear();  // cancelled
        click(g, 3, c.row);
        EXPECT_EQ(asked, 1);  // the button opens the dialog once
        EXPECT_EQ(stored(c.section, c.key), "<none>");

        // The file is never created: choosing a picture stores its path, in Windows form, without
        // the picture being there.
        const fs::path file = root_ / (std::string(c.section) + " logo.png");
        answer = QString::fromStdString(file.string());
        click(g, 1, 1);  // elsewhere, so that the next click is no double click
        click(g, 3, c.row);
        const std::string windows = os::toWindowsPath(file);
        EXPECT_EQ(stored(c.section, c.key), windows);
        EXPECT_EQ(w.pLBemerkungen->text().toStdString(), windows);
        EXPECT_EQ(g->cell(3, c.row), "");  // the grid never shows the path
        hint.clear();
        g->onGridHint(1, c.row, hint);
        EXPECT_EQ(hint, windows);

        // A click into the cell beside the button.
        asked = 0;
        // The answer is a cancel again, so if the dialog opens, the path stored before must
        // remain; the remark line checked below still shows it.
        answer.clear();
        click(g, 1, 1);  // elsewhere, so that the next click is no double click
        const QRect cell = cellRect(g, 3, c.row);
        // Two pixels inside the right edge at half height, a point in the cell but off its button.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 2, cell.center().y()));
        EXPECT_EQ(asked, c.cellClickOpens ? 1 : 0);

        // Moving onto the row shows the stored file in the remark line (not for the footer logo).
        w.pLBemerkungen->clear();
        click(g, 1, c.row - 1);
        click(g, 1, c.row);
        EXPECT_EQ(w.pLBemerkungen->text().toStdString(), c.cellClickOpens ? windows : "");
    }
    // The chooser refers to local variables of this test and must not be called after it ends.
    TpFrmVoreinst2::SetPathChooser({});
}

// A position of 0 that the user typed is kept by the next tenant activation; only a key that is
// not there brings the group's factory values.
TEST_F(SettingsWindow, AUsersZeroSurvivesTheNextActivation) {
    struct Case {
        // Position on the second tab bar; a negative number means the first bar, so -8 is its tab
        // 8. The sign would be lost for index 0, which is not used here.
        int tab, row;
        const char *section, *key;
        const char *neighbourSection, *neighbourKey;  // another key of the same group
    };
    const Case cases[] = {
        {0, 12, "Debitor", "oben", "Ort", "oben"},
        {1, 13, "Seitenrand", "FSDokBezoben", "Seitenrand", "FSSeiNrlinks"},
        {2, 19, "ListeRap", "SeiRaOb1", "ListeRap", "links"},
        {3, 13, "RegieRechnung", "DebiY", "RegieRechnung", "TitelY"},
        {4, 13, "RegieRechnung", "DokBezobenFS", "RegieRechnung", "FSSeiNrlinks"},
        {6, 18, "Liste", "SeiRaOb1", "Liste", "SeiRaLi1"},
        {-8, 11, "Voreinst", "Memobreite", "Voreinst", "Memohoehe"},  // first tab row
    };
    Voreinst2Defaults::LayDownMissingGroups();  // the tenant's first activation
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key);
        {
            TpFrmVoreinst2 w;
            w.show();
            if (c.tab < 0) clickTab(w.pTSVorein2, -c.tab);
            else clickTab(w.pTSVorein2b, c.tab);
            widgets::StringGrid* g = w.pAdvSGTypA;
            ASSERT_EQ(g->cell(5, c.row), c.key);
            type(g, c.row, "0");
            QTest::mouseClick(w.pBBok, Qt::LeftButton);
        }
        // A marker in another key of the same group. If the next activation laid the group down
        // again, 77 would give way to the factory value; as long as it stands, the group was left
        // alone.
        JoxAppData().WriteInteger(c.neighbourSection, c.neighbourKey, true, 77);
        Voreinst2Defaults::LayDownMissingGroups();  // the program starts again
        TpFrmVoreinst2 again;
        again.show();
        EXPECT_EQ(again.pAdvSGTypA->cell(3, c.row), "0");
        EXPECT_EQ(stored(c.neighbourSection, c.neighbourKey), "77");
        // A key that is gone lays the group down again.
        JoxAppData().DeleteKey(c.section, c.key);
        Voreinst2Defaults::LayDownMissingGroups();
        EXPECT_NE(stored(c.section, c.key), "<none>");
        EXPECT_NE(stored(c.neighbourSection, c.neighbourKey), "77");
    }
}

TEST_F(SettingsWindow, ArticleMaskStartsWithSixPriceColumnsAndTypeOne) {
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2b, 7);
    widgets::StringGrid* g = w.pAdvSGTypA;
    EXPECT_EQ(g->cell(3, 3), "6");
    // The number of price columns is written merely by showing the tab, whereas the type is not
    // stored until the user chooses one or takes the factory values.
    EXPECT_EQ(stored("Artikelmaske", "Preise"), "6");
    EXPECT_EQ(stored("Artikelmaske", "EANTyp"), "<none>");
    for (int row : {2, 4, 6}) EXPECT_FALSE(g->checkBoxState(3, row)) << row;
    clickBox(g, 6);
    EXPECT_EQ(stored("Artikelmaske", "EanCode"), "1");
    // The type is a group of choices, stored as a number: this row gives "2", and Standard then
    // sets it back to "1".
    click(g, 3, 8);
    EXPECT_EQ(stored("Artikelmaske", "EANTyp"), "2");

    answerNextMessage("Ja");
    QTest::mouseClick(w.pBBStandard, Qt::LeftButton);
    EXPECT_EQ(stored("Artikelmaske", "EANTyp"), "1");
    EXPECT_EQ(stored("Artikelmaske", "EanCode"), "0");
    EXPECT_FALSE(g->checkBoxState(3, 6));
    EXPECT_EQ(g->cell(3, 3), "6");
}

TEST_F(SettingsWindow, QrBillAndDebuggingTabsShowTheirDefaultsAndStandard) {
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2b, 8);
    widgets::StringGrid* g = w.pAdvSGTypA;
    EXPECT_EQ(g->cell(1, 4), "QR-" + IniTexte::Text("T_119"));
    EXPECT_EQ(g->cell(0, 9), "1)");
    // a new tenant's tab shows what the payment part is printed with
    for (const auto& [row, shown] : std::vector<std::pair<int, std::string>>{
             {4, "SPC"}, {5, "0200"}, {6, "1"}, {7, "QRR"}, {8, ""}, {10, "192"}, {11, "5"}})
        EXPECT_EQ(g->cell(3, row), shown) << row;
    EXPECT_EQ(g->cell(2, 11), "mm");
    // This box is shown on the QR bill tab but stored in the section "EZ", so it must be looked up
    // there.
    clickBox(g, 2);
    EXPECT_EQ(stored("EZ", "printseparat"), "1");
    answerNextMessage("Ja");
    QTest::mouseClick(w.pBBStandard, Qt::LeftButton);
    EXPECT_NE(stored("QR", "A6PosXs"), "<none>");
    // Compared with the stored value, so that the grid and the file are shown to agree after
    // Standard, whatever the factory value is.
    EXPECT_EQ(g->cell(3, 11), stored("QR", "A6PosXs"));

    clickTab(w.pTSVorein2b, 9);
    EXPECT_FALSE(w.pPSprache->isVisible());
    EXPECT_EQ(g->cell(1, 1), IniTexte::Text("T_1030"));
    // the snapshots of an open document: five copies, five minutes apart, until the user says otherwise
    EXPECT_EQ(g->cell(3, 3), "5");
    EXPECT_EQ(g->cell(2, 3), "Stk");
    EXPECT_EQ(g->cell(3, 4), "5");
    EXPECT_EQ(g->cell(2, 4), "Min");
    // Changing this debugging box sets the restart flag, which SetUp cleared and nothing earlier
    // in this test was to set.
    clickBox(g, 2);
    EXPECT_EQ(stored("Allgemein", "DebugBlindGrid"), "1");
    EXPECT_EQ(voreinst2::Lauf().RestartRequired, 1);
}

TEST_F(SettingsWindow, LanguageButtonsOnlyOnTheTextConstantsAndRemarksGoToTheClipboard) {
    TpFrmVoreinst2 w;
    w.show();
    clickTab(w.pTSVorein2, 7);
    EXPECT_TRUE(w.pPSprache->isVisible());
    clickTab(w.pTSVorein2b, 0);
    EXPECT_FALSE(w.pPSprache->isVisible());
    w.pLBemerkungen->setText(QStringLiteral("C:\\Bilder\\Logo.png"));
    QTest::mouseDClick(w.pLBemerkungen, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("C:\\Bilder\\Logo.png"));
    // With an empty remark the double click still copies, so the clipboard ends up empty and does
    // not keep the path from before.
    w.pLBemerkungen->clear();
    QTest::mouseDClick(w.pLBemerkungen, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

// Saves pictures of three layout tabs to be looked at; the test itself checks just that they could
// be written. The 50 ms after each click let pending layout and painting finish before the grab.
TEST_F(SettingsWindow, ScreenshotsOfTheLayoutTabs) {
    Voreinst2Defaults::Default_DokuS1();
    Voreinst2Defaults::Default_QR();
    TpFrmVoreinst2 w;
    w.resize(900, 640);
    w.show();
    const fs::path out = testenv::shotsDir("settings2");
    clickTab(w.pTSVorein2b, 0);
    QTest::qWait(50);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((out / "first-page.png").string())));
    clickTab(w.pTSVorein2b, 8);
    QTest::qWait(50);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((out / "qr-bill.png").string())));
    clickTab(w.pTSVorein2b, 7);
    QTest::qWait(50);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((out / "article-mask.png").string())));
}

TEST_F(SettingsWindow, Screenshot) {
    // Written before the window is built, so that it opens directly on tab 4 of the first bar with
    // the factory values of the position table.
    JoxAppData().WriteInteger("Voreinst2", "TabSet", true, 1);
    JoxAppData().WriteInteger("Voreinst2", "Tab", true, 4);
    Voreinst2Defaults::Default_Tabelle();
    TpFrmVoreinst2 w;
    w.show();
    QTest::qWait(50);
    // These pictures go into the source tree and not into the test's own folder, so they remain
    // after the run.
    const fs::path out = kSource / "build" / "samples";
    fs::create_directories(out);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((out / "settings.png").string())));
    clickTab(w.pTSVorein2, 8);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((out / "settings-general.png").string())));
    w.close();
    // The French window on the text constants, with its language buttons.
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, "fr");
    TpFrmVoreinst2 fr;
    fr.show();
    clickTab(fr.pTSVorein2, 7);
    EXPECT_TRUE(fr.pRBFr->isChecked());
    EXPECT_TRUE(fr.grab().save(QString::fromStdString((out / "settings-fr.png").string())));
}

// The spell-checker row's button opens what the checker works with; the hidden label of the
// bottom panel copies its (empty) caption on a double click.
TEST_F(SettingsWindow, SpellCheckerOptionsButtonAndTheHiddenLabel) {
    std::string opened, dictionary;
    modal::Answers modals;
    // Registered before the button is clicked. The handler notes which dialog came and what it
    // shows, then closes it, as the click is held up until then.
    modals.when([&](QWidget* d) {
        opened = d->objectName().toStdString();
        auto* o = qobject_cast<TpFrmRechtschreibOptionen*>(d);
        ASSERT_NE(o, nullptr) << modal::shownText(d);
        dictionary = o->pLWoerterbuch->text().toStdString();
        o->grab().save(testenv::shot("printdlg", "rechtschreibung.png"));
        o->close();
    });
    TpFrmVoreinst2 w;
    w.show();
    widgets::StringGrid* g = w.pAdvSGTypA;
    int row = -1;
    // Looks through both bars for the tab with the spell-checker row. The search stops at the
    // first tab that has it and clicks no further, so the window is left on that tab and the row
    // can be clicked.
    for (QTabBar* bar : {w.pTSVorein2, w.pTSVorein2b}) {
        for (int t = 0; t < bar->count() && row < 0; ++t) {
            clickTab(bar, t);
            for (int r = 1; r < g->rowCount(); ++r)
                if (g->cell(5, r) == "LiveSpellEinst") row = r;
        }
        if (row >= 0) break;
    }
    ASSERT_GT(row, 0);
    click(g, 3, row);
    settle();
    modals.expectAnswered();
    EXPECT_EQ(opened, "pFrmRechtschreibOptionen");
    EXPECT_NE(dictionary.find("de_CH"), std::string::npos) << dictionary;
    EXPECT_EQ(stored("Voreinst", "LiveSpellEinst"), "<none>");   // the checker keeps its own options

    // Hidden here means 3 pixels wide and without text: the label can still be double-clicked.
    EXPECT_EQ(w.pLNep->width(), 3);
    EXPECT_TRUE(w.pLNep->text().isEmpty());
    // A known text is put in first; otherwise an empty clipboard at the end would not show that
    // the label copied its empty caption.
    QApplication::clipboard()->setText("vorher");
    QTest::mouseDClick(w.pLNep, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

// The user's added words are taken out with the remove button or the Delete key; the checker
// and its word list file follow at once, and a failed write says so and keeps the list.
TEST_F(SettingsWindow, SpellCheckerOptionsRemoveAddedWords) {
    const fs::path file = mainspell::UserWordsFile();
    // The checker and its word file are shared by the whole process, so words, file and any side
    // folder left over are removed first. The counts and file contents below hold only from an
    // empty list.
    fs::remove(file);
    fs::remove_all(fs::path(file).concat(".neu"));
    spell::SpellChecker& checker = mainspell::Checker();
    for (const std::string& w : checker.userWords()) checker.removeWord(w);
    // Words that the dictionary does not know, so that the checker rejects them once they are
    // taken out. The list keeps the order of adding: row 0 is "Zementglattstrich".
    for (const char* w : {"Zementglattstrich", "Abriebputzkorn", "Silikatfarbeimer"}) ASSERT_TRUE(checker.addWord(w));
    TpFrmRechtschreibOptionen o;
    o.show();
    ASSERT_EQ(o.pLBWoerter->count(), 3);
    EXPECT_FALSE(o.pBBEntfernen->isEnabled());
    // Clicks the middle of a list entry. The rows shift after a removal, so each call counts in
    // the list as it stands at that moment.
    auto clickWord = [&](int row, Qt::KeyboardModifiers mods = {}) {
        const QRect r = o.pLBWoerter->visualItemRect(o.pLBWoerter->item(row));
        QTest::mouseClick(o.pLBWoerter->viewport(), Qt::LeftButton, mods, r.center());
    };
    clickWord(0);
    EXPECT_TRUE(o.pBBEntfernen->isEnabled());
    QTest::mouseClick(o.pBBEntfernen, Qt::LeftButton);
    ASSERT_EQ(o.pLBWoerter->count(), 2);
    EXPECT_EQ(o.pLBWoerter->item(0)->text(), "Abriebputzkorn");
    EXPECT_FALSE(checker.check("Zementglattstrich"));
    EXPECT_EQ(testenv::readFile(file), "Abriebputzkorn\nSilikatfarbeimer\n");
    o.grab().save(testenv::shot("leftovers", "spell-options.png"));

    // The Delete key in the list, on the word the list moved to.
    o.pLBWoerter->setFocus();
    // Two words are left and row 1 is "Silikatfarbeimer"; after the key just "Abriebputzkorn"
    // remains in the list and in the file.
    clickWord(1);
    QTest::keyClick(o.pLBWoerter, Qt::Key_Delete);
    ASSERT_EQ(o.pLBWoerter->count(), 1);
    EXPECT_EQ(o.pLBWoerter->item(0)->text(), "Abriebputzkorn");
    EXPECT_EQ(testenv::readFile(file), "Abriebputzkorn\n");

    // The file cannot be rewritten: the user is told, the word stays in the list and the file.
    fs::create_directories(fs::path(file).concat(".neu"));
    std::string told;
    answerNextMessage("OK", &told);
    clickWord(0);
    QTest::mouseClick(o.pBBEntfernen, Qt::LeftButton);
    // Taken away before the checks, so that a failing one cannot leave the folder behind and block
    // later writes of the word list.
    fs::remove_all(fs::path(file).concat(".neu"));
    EXPECT_NE(told.find("Abriebputzkorn"), std::string::npos) << told;
    // The beginning of the text is enough to recognise the message, while the word itself is
    // looked for separately above.
    EXPECT_NE(told.find(IniTexte::Text("T_V2WortNichtEntfernt").substr(0, 20)), std::string::npos) << told;
    ASSERT_EQ(o.pLBWoerter->count(), 1);
    EXPECT_TRUE(checker.check("Abriebputzkorn"));
    EXPECT_EQ(testenv::readFile(file), "Abriebputzkorn\n");
}

}  // namespace
