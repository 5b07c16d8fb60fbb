// The letterhead and footer editor worked as its user works it: number buttons, typing, leaving
// the controls, pictures; what it stores is what the print reads.
#include "DokDruckTenant.h"
#include "ModalAnswers.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "platform/richtext/PlainText.h"
#include "platform/widgets/RichEdit.h"
#include "printing/DokDruckSchalter.h"
#include "printing/DokDruckSeite.h"
#include "printing/TpFrmKopfFuss.h"
#include "platform/widgets/SearchReplace.h"
#include "foundationui/DialogPlacement.h"
#include "settings/TpFrmVoreinst2.h"
#include "TestShots.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <memory>

namespace {

// One table row without its number; in rows() the number is the map key.
struct Row {
    std::string name, text;
};

// Holds at most one editor window, in w. Message boxes are answered with yes and their texts are
// collected in messages, so a test gets past a message and can still check afterwards whether it
// came.
class KopfFuss : public DokDruckTenant {
protected:
    void SetUp() override {
        DokDruckTenant::SetUp();
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            messages.push_back(m->request().text);
            return JoxMessage::kYes;
        });
    }
    void TearDown() override {
        // The window goes before the base fixture takes down the surroundings it was opened in,
        // which is why DokDruckTenant::TearDown() comes last.
        w.reset();
        modals.expectAnswered();
        // The desktop's file chooser stands outside the program.
        TpFrmKopfFuss::SetPictureFileHook(nullptr);
        DokDruckTenant::TearDown();
    }
    // Replaces any earlier window with a fresh one and waits until it is active. The tests rely on
    // focus leaving a control to make the editor store, and keyboard focus moves properly only in
    // an active window.
    TpFrmKopfFuss& open() {
        w = std::make_unique<TpFrmKopfFuss>(nullptr);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return *w;
    }
    // Reads the table over a connection opened and closed here, so it shows what has reached the
    // database and not what the editor still holds. The table is created first so that the select
    // also runs where nothing was stored yet; the map is then empty. A failed connect gives an
    // empty map as well.
    static std::map<int, Row> rows() {
        std::map<int, Row> out;
        if (!TpSQLitefrm::JoxSqlConnect_DB(16, "", "")) return out;
        TpSQLitefrm::CreateTable(16);
        db::DataSet s = TpSQLitefrm::connection().select("SELECT NR1, SUCHTXT, TEXT FROM XY_JoxRudud");
        for (const auto& r : s.rows()) out[std::stoi(r[0].toString())] = {r[1].toString(), r[2].toString()};
        TpSQLitefrm::CloseDataBase();
        return out;
    }
    // Puts a row in place before the editor is opened. ASSERT_TRUE needs a void function and
    // leaves just this helper, so the calling test goes on after a failure here.
    static void storeRow(int nr, const std::string& name, const std::string& rtf) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(16, "", ""));
        TpSQLitefrm::CreateTable(16);
        // The pairs bind by position counted from 1: NR1, SUCHTXT, TEXT.
        ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO XY_JoxRudud (NR1, SUCHTXT, TEXT) VALUES (?, ?, ?)",
                                                   {{1, nr}, {2, name}, {3, rtf}}));
        TpSQLitefrm::CloseDataBase();
    }
    // Clicks 4 pixels in from the top left corner, where QTest would otherwise take the middle. On
    // a control that takes focus by click this also leaves the previous one, which is how the
    // tests trigger storing.
    static void click(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4)); }
    // The tabs are drawn by the tab bar, so the click goes there, with the tab's middle in the
    // bar's own coordinates.
    static void clickTab(QTabWidget* tabs, int index) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    }
    // Gives the place, 1 to 10, of the marked number button, 0 if none is marked and -1 if more
    // than one is. With buttons 1 and 4 marked, k becomes 1 and then -1, and further marks leave
    // it at -1.
    static int marked(const TpFrmKopfFuss::Page& p) {
        int k = 0;
        for (int i = 0; i < 10; ++i)
            if (p.numbers[static_cast<std::size_t>(i)]->property("marked").toBool()) k = k ? -1 : i + 1;
        return k;
    }
    static void shot(QWidget& widget, const char* name) {
        widget.grab().save(testenv::shot("letterhead", "%1.png").arg(name));
    }
    // The pictures of an editor, with the size they are shown at.
    static std::vector<QSize> pictures(widgets::RichEdit* e) {
        std::vector<QSize> out;
        // Qt keeps a picture in the text as a character with an image format, so the search goes
        // through the fragments of each block and returns the sizes in document order.
        for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                    out.emplace_back(qRound(f.width()), qRound(f.height()));
                }
        return out;
    }
    std::unique_ptr<TpFrmKopfFuss> w;
    modal::Answers modals;
    std::vector<std::string> messages;
};

TEST_F(KopfFuss, OpensOnLetterhead1AndTheFooterPageAlwaysStartsOnFooter1) {
    TpFrmKopfFuss& f = open();
    EXPECT_EQ(f.BriefkopfNr(), 101);
    EXPECT_EQ(marked(f.kopf), 1);
    EXPECT_TRUE(f.kopf.editor->plainText().empty());
    EXPECT_EQ(f.kopf.position->text(), "0");
    EXPECT_FALSE(f.kopf.firstPage->isChecked());
    EXPECT_FALSE(f.kopf.followingPages->isChecked());
    EXPECT_EQ(f.windowTitle().toStdString(), IniTexte::Text("T_441"));
    EXPECT_EQ(f.pPCVoreinstellungen->tabText(1).toStdString(), IniTexte::Text("T_874"));
    shot(f, "letterhead-page");

    clickTab(f.pPCVoreinstellungen, 1);
    // Letterheads count from 101 and footers from 201, while the button array starts at 0:
    // numbers[3] below gives footer 204, and marked() reports it as 4.
    EXPECT_EQ(f.FusszeileNr(), 201);
    EXPECT_EQ(marked(f.fuss), 1);
    click(f.fuss.numbers[3]);
    EXPECT_EQ(f.FusszeileNr(), 204);
    EXPECT_EQ(marked(f.fuss), 4);
    clickTab(f.pPCVoreinstellungen, 0);
    EXPECT_EQ(f.BriefkopfNr(), 101);  // the letterhead page keeps what it showed
    clickTab(f.pPCVoreinstellungen, 1);
    // Footer 204 was showing when the page was left, so 201 here proves that entering the page
    // resets it.
    EXPECT_EQ(f.FusszeileNr(), 201);
    EXPECT_EQ(marked(f.fuss), 1);
    EXPECT_TRUE(rows().empty());  // looking stores nothing
}

TEST_F(KopfFuss, WhatIsTypedInLetterhead2IsStoredAsRow102BeforeRow103Loads) {
    // Row 103 is prepared in both places the editor loads from, its text in the table and its top
    // distance and VAT number in the settings.
    storeRow(103, "Filiale", "{\\rtf1\\ansi Filiale Bern\\par}");
    set("Briefkopf103", "oben", "7");
    set("Briefkopf103", "MwstNr", "CHE-999");
    TpFrmKopfFuss& f = open();
    click(f.kopf.numbers[1]);
    ASSERT_EQ(f.BriefkopfNr(), 102);
    click(f.kopf.editor->viewport());
    QTest::keyClicks(f.kopf.editor, "Malerei Muster AG");
    click(f.kopf.name);  // leaving the editor stores the text
    QTest::keyClicks(f.kopf.name, "Hauptsitz");
    click(f.pEMwstNr);
    QTest::keyClicks(f.pEMwstNr, "CHE-123.456.789");
    click(f.kopf.position);
    f.kopf.position->selectAll();
    // The x is refused and 2, 5 and 7 fill the three places, so 257 is stored.
    QTest::keyClicks(f.kopf.position, "25x7");  // three digits at most, no letters
    QTest::mouseClick(f.kopf.firstPage, Qt::LeftButton);
    QTest::mouseClick(f.kopf.followingPages, Qt::LeftButton);
    shot(f, "letterhead-typed");
    // Choosing another number has to write what is pending for 102 before the fields take over the
    // values of 103. In the other order the typed values would be lost or end up under 103; the
    // checks below look at both rows for that reason.
    click(f.kopf.numbers[2]);

    const auto r = rows();
    // Stops the test if the row is missing, because at() would throw.
    ASSERT_TRUE(r.count(102));
    EXPECT_EQ(r.at(102).name, "Hauptsitz");
    EXPECT_EQ(richtext::rtfToPlainText(r.at(102).text), "Malerei Muster AG");
    EXPECT_EQ(r.at(103).name, "Filiale");  // loaded, not overwritten
    EXPECT_EQ(get("Briefkopf102", "Bezeichnung"), "Hauptsitz");
    EXPECT_EQ(get("Briefkopf102", "MwstNr"), "CHE-123.456.789");
    EXPECT_EQ(get("Briefkopf102", "oben"), "257");
    EXPECT_EQ(get("Briefkopf102", "erste Seite"), "1");
    EXPECT_EQ(get("Briefkopf102", "folgende Seite"), "1");
    // Row 103 with its settings is shown now.
    EXPECT_EQ(f.BriefkopfNr(), 103);
    EXPECT_EQ(f.kopf.editor->plainText(), "Filiale Bern");
    // Empty although the row's SUCHTXT is "Filiale": the test set no "Bezeichnung" under
    // Briefkopf103, the key where the name typed for 102 was stored.
    EXPECT_EQ(f.kopf.name->text(), "");
    EXPECT_EQ(f.pEMwstNr->text(), "CHE-999");
    EXPECT_EQ(f.kopf.position->text(), "7");
    EXPECT_FALSE(f.kopf.firstPage->isChecked());

    // Only the VAT number changed: the settings key, the table untouched.
    click(f.pEMwstNr);
    // End puts the cursor behind the loaded value, so the typed 0 is appended and CHE-999 becomes
    // CHE-9990.
    QTest::keyClick(f.pEMwstNr, Qt::Key_End);
    QTest::keyClicks(f.pEMwstNr, "0");
    click(f.kopf.numbers[0]);
    EXPECT_EQ(get("Briefkopf103", "MwstNr"), "CHE-9990");
    // Compared as raw RTF and not as plain text, so that a rewrite by the editor with the same
    // words would show up too.
    EXPECT_EQ(rows().at(103).text, "{\\rtf1\\ansi Filiale Bern\\par}");
    // Back on 102: what was stored comes back.
    click(f.kopf.numbers[1]);
    EXPECT_EQ(f.kopf.editor->plainText(), "Malerei Muster AG");
    EXPECT_TRUE(f.kopf.followingPages->isChecked());
}

TEST_F(KopfFuss, FooterKeysAndTextAreWhatTheNextPrintReads) {
    TpFrmKopfFuss& f = open();
    clickTab(f.pPCVoreinstellungen, 1);
    click(f.fuss.numbers[2]);
    click(f.fuss.editor->viewport());
    QTest::keyClicks(f.fuss.editor, "Bank Muster, IBAN CH00");
    click(f.fuss.position);
    f.fuss.position->selectAll();
    QTest::keyClicks(f.fuss.position, "280");
    QTest::mouseClick(f.fuss.followingPages, Qt::LeftButton);
    click(f.fuss.name);  // leaving the panel writes its three values
    QTest::keyClicks(f.fuss.name, "Bank");
    shot(f, "footer-page");
    QTest::mouseClick(f.pBBok, Qt::LeftButton);  // OK only closes; the name was left for it
    // Closing hides the window, but w still owns the object, so it can be asked.
    EXPECT_FALSE(f.isVisible());

    // The footer page uses the plural "folgende Seiten" where the letterhead page writes "folgende
    // Seite". The spelling matters, since a reader of one key doesn't find the other.
    EXPECT_EQ(get("Fusszeile203", "folgende Seiten"), "1");
    EXPECT_EQ(get("Fusszeile203", "folgende Seite"), "<none>");
    EXPECT_EQ(get("Fusszeile203", "erste Seite"), "0");
    EXPECT_EQ(get("Fusszeile203", "Bezeichnung"), "Bank");
    DokDruckSchalter s;
    // The print side takes the place and not the row number: 3 leads to the section Fusszeile203
    // and to table row 203.
    s.DruckBriefkopfNr = 3;
    EXPECT_EQ(Devis_FusszeileFSPos(s).y, 280);
    EXPECT_TRUE(Devis_FusszeileFSPos(s).drucken);
    // Only the box for the following pages was ticked, so the first page prints no footer.
    EXPECT_FALSE(Devis_FusszeileS1Pos(s).drucken);
    EXPECT_EQ(richtext::rtfToPlainText(DokDruckFusszeileRtf(3)), "Bank Muster, IBAN CH00");
    // Footer 201 was shown on the way to 203 and has left no row behind.
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(KopfFuss, PicturesKeepTheirPixelSizeThroughTheStoredRtf) {
    const auto dir = root / "bilder";
    std::filesystem::create_directories(dir);
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 200));
    ASSERT_TRUE(logo.save(QString::fromStdString((dir / "logo.jpg").string()), "JPG"));
    // Both names get the same picture, so a file system that ignores case just replaces the first
    // file by an equal one.
    ASSERT_TRUE(logo.save(QString::fromStdString((dir / "LOGO.JPG").string()), "JPG"));
    QImage stamp(40, 30, QImage::Format_RGB32);
    stamp.fill(Qt::red);
    ASSERT_TRUE(stamp.save(QString::fromStdString((dir / "stempel.bmp").string()), "BMP"));
    std::string pick;
    // The lambda reads pick by reference, so each test step sets the file name before it clicks
    // the picture button. The hook is static and would outlive pick, therefore TearDown() removes
    // it.
    TpFrmKopfFuss::SetPictureFileHook([&](QWidget*) { return pick; });

    TpFrmKopfFuss& f = open();
    click(f.kopf.editor->viewport());
    QTest::keyClicks(f.kopf.editor, "Logo ");
    pick = (dir / "logo.jpg").string();
    click(f.kopf.picture);
    EXPECT_TRUE(rows().empty());  // the letterhead is stored when its editor is left
    pick = (dir / "stempel.bmp").string();
    click(f.kopf.picture);
    shot(f, "letterhead-pictures");
    click(f.kopf.name);
    ASSERT_TRUE(rows().count(101));
    const std::string rtf = rows().at(101).text;
    // 1 pixel is 15 twips (96 dpi): 120 x 60 px is 31.75 x 15.875 mm on paper.
    EXPECT_NE(rtf.find("\\picwgoal1800"), std::string::npos);
    // Height of the logo, 60 x 15 = 900; the next line is the width of the stamp, 40 x 15 = 600.
    EXPECT_NE(rtf.find("\\pichgoal900"), std::string::npos);
    EXPECT_NE(rtf.find("\\picwgoal600"), std::string::npos);
    // Going to 102 and back makes the editor load 101 again, so the sizes compared next come from
    // the stored RTF.
    click(f.kopf.numbers[1]);
    click(f.kopf.numbers[0]);
    // The outer parentheses keep the macro from reading the commas in the braces as separators
    // between its arguments.
    EXPECT_EQ(pictures(f.kopf.editor), (std::vector<QSize>{{120, 60}, {40, 30}}));

    // Footer: a cancelled dialog still stores; a capital ".JPG" is no JPEG name and fails.
    clickTab(f.pPCVoreinstellungen, 1);
    // An empty file name stands for the cancelled dialog.
    pick.clear();
    click(f.fuss.picture);
    EXPECT_TRUE(rows().count(201));
    click(f.fuss.numbers[1]);
    pick = (dir / "LOGO.JPG").string();
    click(f.fuss.picture);
    // Exactly one message also shows that the pictures before this one raised none; the ASSERT
    // guards the access to messages[0].
    ASSERT_EQ(messages.size(), 1u);
    // rfind from position 0 giving 0 means "starts with", so whatever follows the fixed text
    // doesn't matter.
    EXPECT_EQ(messages[0].rfind(IniTexte::Text("T_99363"), 0), 0u);
    // Unlike the cancelled dialog, the failed picture stores no row.
    EXPECT_FALSE(rows().count(202));
    EXPECT_TRUE(pictures(f.fuss.editor).empty());
}

TEST_F(KopfFuss, TheSettingsWindowsLetterheadTabOpensTheEditorOverItself) {
    // Registered before the tab is clicked, so that the settings window has an editor to open.
    RegisterKopfFussForm();
    std::string opened;
    QWidget* owner = nullptr;
    // Runs while the dialog is open and has to close it itself with OK, since a modal window left
    // open would hold up the test. Name and parent are therefore noted before the click.
    modals.when([&](QWidget* d) {
        opened = d->objectName().toStdString();
        owner = d->parentWidget();
        auto* editor = dynamic_cast<TpFrmKopfFuss*>(d);
        ASSERT_NE(editor, nullptr) << modal::shownText(d);
        EXPECT_EQ(editor->BriefkopfNr(), 101);
        QTest::mouseClick(editor->pBBok, Qt::LeftButton);
    });
    TpFrmVoreinst2 settingsWindow;
    settingsWindow.show();
    QTest::mouseClick(settingsWindow.pTSVorein2, Qt::LeftButton, {}, settingsWindow.pTSVorein2->tabRect(10).center());
    // Waits 100 x 20 ms, about two seconds, at most and stops as soon as the handler has noted a
    // name.
    for (int i = 0; i < 100 && opened.empty(); ++i) QTest::qWait(20);  // the tab opens it on a 250 ms timer
    modals.expectAnswered();
    EXPECT_EQ(opened, "pFrmKopfFuss");
    EXPECT_EQ(owner, &settingsWindow);
    EXPECT_TRUE(messages.empty());  // no "not available yet"
}

}  // namespace

TEST_F(KopfFuss, NumberedListRaisedTextAndFindOfTheLetterheadBar) {
    TpFrmKopfFuss& f = open();
    // Finds a toolbar button by its label, read as UTF-8 because of signs such as "x²". The lambda
    // returns a value, so an unknown label is reported with ADD_FAILURE; a fatal ASSERT would need
    // a void return.
    auto action = [&](const char* text) {
        for (QAction* a : f.kopf.toolbar->actions())
            if (a->text() == QString::fromUtf8(text)) return f.kopf.toolbar->widgetForAction(a);
        ADD_FAILURE() << text;
        return static_cast<QWidget*>(nullptr);
    };
    click(f.kopf.editor->viewport());
    QTest::keyClicks(f.kopf.editor, "Malerei AG");
    QTest::keyClick(f.kopf.editor, Qt::Key_Return);
    QTest::keyClicks(f.kopf.editor, "Tel. 031 2");
    // Selects just the last character, the 2, so the raised text is "\\super 2" and the rest of
    // the line stays normal.
    QTest::keyClick(f.kopf.editor, Qt::Key_Left, Qt::ShiftModifier);
    QTest::mouseClick(action("x²"), Qt::LeftButton);
    // Both paragraphs must be selected for the list button to number them 1. and 2.
    QTest::keyClick(f.kopf.editor, Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(action("1."), Qt::LeftButton);
    shot(f, "letterhead-bar");
    // Find only: the window has no replace field.
    QTest::mouseClick(action("⌕"), Qt::LeftButton);
    auto* find = f.kopf.editor->findChild<widgets::SearchReplace*>();
    ASSERT_TRUE(find);
    // isHidden() asks about the field itself, whereas isVisible() would also be false because of a
    // hidden parent.
    EXPECT_TRUE(find->replaceField()->isHidden());
    QTest::keyClicks(find->findField(), "031");
    EXPECT_TRUE(find->findNext());
    EXPECT_EQ(f.kopf.editor->textCursor().selectedText(), "031");
    find->close();
    click(f.kopf.name);  // leaving the editor stores the text
    const std::string rtf = rows().at(101).text;
    for (const char* part : {"{\\pntext 1.\\tab}", "{\\pntext 2.\\tab}", "\\super 2"})
        EXPECT_NE(rtf.find(part), std::string::npos) << part << "\n" << rtf;
}

// Closing the letterhead editor brings the settings window back to the first tab, filled from
// the settings file, as the user sees it after any other activation.
TEST_F(KopfFuss, BackFromTheLetterheadEditorTheSettingsWindowShowsTheFirstTab) {
    RegisterKopfFussForm();
    TpFrmVoreinst2 settingsWindow;
    settingsWindow.show();
    QTest::mouseClick(settingsWindow.pTSVorein2b, Qt::LeftButton, {},
                      settingsWindow.pTSVorein2b->tabRect(5).center());
    // The second tab row counts from 100, so its index 5 has code 105; index 10 of the first row
    // has code 10.
    ASSERT_EQ(voreinst2::Lauf().ShownTabCode, 105);
    // -1 means that the editor hasn't opened yet; the waiting loop below watches for the change.
    int codeWhileOpen = -1;
    modals.when([&](QWidget* d) {
        auto* editor = dynamic_cast<TpFrmKopfFuss*>(d);
        ASSERT_NE(editor, nullptr) << modal::shownText(d);
        codeWhileOpen = voreinst2::Lauf().ShownTabCode;
        QTest::mouseClick(editor->pBBok, Qt::LeftButton);
    });
    QTest::mouseClick(settingsWindow.pTSVorein2, Qt::LeftButton, {}, settingsWindow.pTSVorein2->tabRect(10).center());
    for (int i = 0; i < 100 && codeWhileOpen < 0; ++i) QTest::qWait(20);  // the tab opens it on a 250 ms timer
    // Gives the event loop one more turn, so that the settings window can react to the closed
    // editor before it is checked.
    QTest::qWait(20);
    modals.expectAnswered();
    EXPECT_EQ(codeWhileOpen, 10);
    EXPECT_EQ(voreinst2::Lauf().ShownTabCode, 0);
    EXPECT_EQ(settingsWindow.pTSVorein2->currentIndex(), 0);
    EXPECT_EQ(settingsWindow.pAdvSGTypA->cell(5, 2), "DefaultBlatt");
    EXPECT_TRUE(settingsWindow.pAdvSGTypA->isVisible());
    // The file has to follow as well: 0 for the first tab, not the 10 that was current while the
    // editor was open.
    EXPECT_EQ(JoxAppData().ReadString("Voreinst2", "Tab", ""), "0");
    EXPECT_TRUE(messages.empty());
}
