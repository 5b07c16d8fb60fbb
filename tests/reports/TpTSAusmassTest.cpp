// The measurement tab worked as its user works it: a fixture document open in a document window,
// a position chosen above, lines typed below with keys, the measured quantity carried into the
// position and stored with its new total when the tab is left.
#include "HostWindow.h"
#include "QuestionAnswers.h"
#include "../positions/PosiTenant.h"

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <QDir>
#include <QTest>

#include "documents/Services.h"
#include "positions/PosiAktiv.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "positions/TpPosiGrid.h"
#include "reports/AusmassDaten.h"
#include "reports/TpTSAusmass.h"

namespace {

// Works the tab inside a real host window. A test first prepares rows, settings and stored lines,
// then calls open(), then chooses a position and types. tab, pg and lo are plain pointers into the
// window held by w and must not be used after it is gone.
class AusmassTab : public PosiTenant {
protected:
    // Looks at autoMode at the moment of the call. A test that sets the switch later has to write
    // the settings file again before open().
    std::string settings() const override {
        return "[Ausmass]\r\naktiv=1\r\nDefaultBlatt=1\r\nDefaultLage=1\r\nDefaultDatum=1\r\nNachrechnen=" +
               std::string(autoMode ? "1" : "0") + "\r\n";
    }
    void SetUp() override {
        PosiTenant::SetUp();
        const std::filesystem::path src = std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache";
        std::filesystem::create_directories(t.root / "prog" / "Sprache");
        for (const auto& f : std::filesystem::directory_iterator(src))
            std::filesystem::copy_file(f.path(), t.root / "prog" / "Sprache" / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        // Message windows would block the test in their own event loop, so the answers are in
        // place before anything can open one. Each message gets Yes unless a test arranges
        // something else.
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kYes);
        // The ausmass value links a position to its measurement lines: 11 for the title, 12 for
        // 1.1 and 13 for 1.2. The totals agree with quantity times price, 100 x 10 and 5 x 20, so
        // later changes can be worked out by hand.
        insert(mk([](Row& r) { r.pkey = 1; r.posnr = "1"; r.text = "Malerarbeiten"; r.meh = "T*"; r.ausmass = "11"; }));
        insert(mk([](Row& r) {
            r.pkey = 2; r.posnr = "1.1"; r.ketyp = "S"; r.text = "Wand streichen"; r.meh = "m2";
            r.menge = 100; r.preis = 10; r.total = 1000; r.ausmass = "12"; }));
        insert(mk([](Row& r) {
            r.pkey = 3; r.posnr = "1.2"; r.ketyp = "S"; r.text = "Decke streichen"; r.meh = "m2";
            r.menge = 5; r.preis = 20; r.total = 100; r.ausmass = "13"; }));
    }
    void TearDown() override {
        // The window goes first, while the answers are still there for whatever it may show on
        // closing. The check that all expected dialogs came follows, and the tenant's folders are
        // removed last.
        w.reset();
        services::ResetHooks();
        modal->expectAnswered();
        modal.reset();
        PosiTenant::TearDown();
    }
    // The document's folder and alias are set before the tab is built from it. The positions are
    // loaded while their page is in front; only then is the tab brought up and entered, as it
    // lists what the position grid holds. A failed ASSERT here ends open() but not the calling
    // test.
    void open() {
        w = std::make_unique<HostWindow>();
        w->document.aKBezOrdner = "Proj";
        w->document.aAliasDoku = "Doc1";
        tab = new TpTSAusmass(w->document);
        w->pages->addTab(tab, "Ausmass");
        w->resize(1300, 800);
        w->pages->setCurrentWidget(w->positions);
        w->show();
        Posi_Dokument_laden();
        pg = AktivesPosiGrid();
        ASSERT_NE(pg, nullptr);
        w->pages->setCurrentWidget(tab);
        tab->Enter();
        lo = tab->pAdvSGAus;
    }
    // Chooses the upper-grid row through the grid and waits for the 290 ms timer.
    void choose(int row) {
        tab->pAdvSGAusPos->setFocus();
        tab->pAdvSGAusPos->moveTo(1, row);
        // The lines below are loaded when the timer runs out, so a test that looked at them at
        // once would still see those of the position before.
        QTRY_VERIFY_WITH_TIMEOUT(!tab->pTimerAusmass.isActive(), 2000);
        QTest::qWait(10);
    }
    void key(int k) { QTest::keyClick(lo, Qt::Key(k)); }
    void type(const char* s) { QTest::keyClicks(lo, s); }
    void cellAt(int col, int row) {
        lo->setFocus();
        ASSERT_TRUE(lo->moveTo(col, row));
    }
    // Starts at row 1 because row 0 holds the headings; -1 means that the number is not in the
    // grid.
    int posiRow(const std::string& posnr) const {
        for (int r = 1; r < pg->e.grid.rowCount(); ++r)
            if (pg->e.grid.cell(posi::cPosNr, r) == posnr) return r;
        return -1;
    }

    bool autoMode = false;
    std::unique_ptr<HostWindow> w;
    TpTSAusmass* tab = nullptr;
    TpPosiGrid* pg = nullptr;
    widgets::StringGrid* lo = nullptr;
    // The program's message windows (answered yes) and dialogs, answered from their loops.
    std::unique_ptr<modal::Answers> modal;
    const std::vector<std::string>& messages() const { return modal->texts(); }
    // The next modal window is a dialog of class T: f works it.
    template <class T, class F>
    void whenShown(F f) {
        modal::whenDialog<T>(*modal, [f](T* d) { f(*d); });
    }
};

TEST_F(AusmassTab, ListsThePositionsAndTitlesTakeNoMeasurement) {
    open();
    auto& up = *tab->pAdvSGAusPos;
    EXPECT_EQ(up.cell(TpTSAusmass::uPosNr, 1), "1");
    EXPECT_EQ(up.cell(TpTSAusmass::uMenge, 1), "");  // a title shows no quantity
    EXPECT_EQ(up.cell(TpTSAusmass::uPosNr, 2), "1.1");
    EXPECT_EQ(up.cell(TpTSAusmass::uMenge, 2), "100.000");
    EXPECT_EQ(up.cell(TpTSAusmass::uKey, 2), "12");
    // Row 1 is the title with unit "T*": the notice appears and its cells cannot be edited. Row 2
    // shows that the notice goes away again for a position that can be measured.
    choose(1);
    EXPECT_TRUE(tab->pLkeinAusmass->isVisibleTo(tab));
    EXPECT_FALSE(tab->AusmassCanEditCell(TpTSAusmass::aA, 1));
    choose(2);
    EXPECT_FALSE(tab->pLkeinAusmass->isVisibleTo(tab));
}

TEST_F(AusmassTab, TypedDimensionsGiveTheLineTotalAndAreStored) {
    open();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    type("2.5");
    key(Qt::Key_Tab);
    type("4");
    // The total follows each key, 2.5 x 4 = 10, although nothing has been confirmed yet.
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "10.000");  // while typing
    // Two steps lead from B over the empty C to the factor. With factor 2 the total becomes 20,
    // and an empty C does not count as zero.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    type("2");
    key(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "20.000");
    const auto lines = ausmass::LoadLines({"Proj", "Doc1"}, "12");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].massA, 2.5);
    EXPECT_DOUBLE_EQ(lines[0].faktor, 2);
    EXPECT_DOUBLE_EQ(lines[0].total, 20);
    EXPECT_EQ(tab->pLMengeA->text().toStdString(), "20.00");
    // 20 measured of the position's 100 is 20 percent.
    EXPECT_EQ(tab->pLProzentA->text().toStdString(), "20.00");
}

TEST_F(AusmassTab, AnInvalidFormulaIsMarkedAndGivesNoTotal) {
    open();
    choose(2);
    tab->MakeFormulaLine(1);
    cellAt(TpTSAusmass::aA, 1);
    type("2*3.5");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "7.000");
    key(Qt::Key_Return);
    EXPECT_EQ(ausmass::LoadLines({"Proj", "Doc1"}, "12").at(0).freieErf, "2*3.5");
    // A division by zero, an unknown name, an open bracket and a plain word. Each must leave the
    // total empty rather than show the value of the formula before.
    for (const char* bad : {"1/0", "laenge*2", "(1+2", "Wand"}) {
        cellAt(TpTSAusmass::aA, 1);
        // The cell is emptied first so that the new text is not added to the old one, and Escape
        // at the end of the round leaves the editor for the next.
        lo->setCell(TpTSAusmass::aA, 1, "");
        type(bad);
        EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "") << bad;
        EXPECT_FALSE(lo->cell(TpTSAusmass::aA, 1).empty()) << bad;  // the formula stays as typed
        key(Qt::Key_Escape);
    }
}

TEST_F(AusmassTab, AutomaticModeCarriesTheQuantityAndLeavingStoresTheNewTotal) {
    autoMode = true;
    // The fixture's settings were made with the automatic mode off, so the file is written again
    // before open() lets the tab read it.
    testenv::writeFile(t.appdata / "RududAppData_Firma.jox", settings());
    open();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    type("6");
    key(Qt::Key_Tab);
    type("2");
    key(Qt::Key_Return);
    const int r = posiRow("1.1");
    ASSERT_GT(r, 0);
    // A = 6 and B = 2 give 12, which replaces the quantity 100 in the position grid. The "A"
    // before the number marks the automatic quantity, and the total shown is 12 x 10 = 120.
    EXPECT_DOUBLE_EQ(pg->e.grid.number(posi::cMenge, r), 12);
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uMenge, 2), "A 12.000");
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uTotal, 2), "120.000");
    // The share compares with the quantity of this edit (12), not with that of the edit before (6).
    EXPECT_EQ(tab->pLProzentA->text().toStdString(), "100.00");
    // Leaving the tab is the step that brings the new total into the position grid and the
    // database; the checks on both therefore come after it.
    tab->Leave();
    EXPECT_DOUBLE_EQ(pg->e.grid.number(posi::cTotal, r), 120);
    const auto key = static_cast<std::int64_t>(pg->e.grid.number(posi::cPKey, r));
    EXPECT_EQ(stored("MENGE")[key], "12");
    EXPECT_EQ(stored("TOTAL")[key], "120");
    // the cascade: the document total follows
    EXPECT_DOUBLE_EQ(pg->e.Posi_Total_summieren(), 220);
    QDir().mkpath("/tmp/shots-measure");
    // The picture is for looking at; no expectation depends on it.
    tab->grab().save("/tmp/shots-measure/ausmass-tab.png");
}

}  // namespace

#include "reports/TpFrmAusmass2Fenster.h"

namespace {

TEST_F(AusmassTab, LinesTakenOverGoToTheCurrentPositionWithTheDateOfTheDialog) {
    open();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    type("3");
    key(Qt::Key_Return);
    cellAt(TpTSAusmass::aA, 2);
    type("4");
    key(Qt::Key_Return);
    ASSERT_EQ(ausmass::LoadLines({"Proj", "Doc1"}, "12").size(), 2u);
    // The dialog lists the lines of the position that is current when it is made, here 1.1 with
    // its two lines. It stays open while the tab moves on to another position.
    TpFrmAusmass2Fenster dlg(*tab);
    dlg.show();
    EXPECT_EQ(dlg.pPPosNr->text().toStdString(), "1.1");
    EXPECT_EQ(dlg.pAdvSGAus2->cell(8, 2), "4.000");
    EXPECT_TRUE(dlg.pAdvSGAus2->cell(8, 3).empty());  // no row below the lines
    // Marks both lines; OK takes over the marked ones.
    QTest::mouseClick(dlg.pBBmarkieren, Qt::LeftButton);
    dlg.pLMDCalendarEdit1->setDate(QDate(2024, 5, 6));
    // The target is read when OK is clicked, so the lines of 1.1 go to 1.2, stored under key 13.
    // They get the date of the dialog instead of their own.
    choose(3);  // another position is the target of OK
    QTest::mouseClick(dlg.pBBok, Qt::LeftButton);
    const auto lines = ausmass::LoadLines({"Proj", "Doc1"}, "13");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].total, 3);
    EXPECT_DOUBLE_EQ(lines[1].total, 4);
    EXPECT_EQ(lines[0].ausdat, "2024.05.06");
    EXPECT_EQ(ausmass::LoadLines({"Proj", "Doc1"}, "12").size(), 2u);  // the source keeps its lines
    EXPECT_FALSE(dlg.pAdvSGAus2->checkBoxState(1, 1));                 // unticked after OK
    dlg.grab().save("/tmp/shots-measure/uebernahme.png");
}

}  // namespace

namespace {
TEST_F(AusmassTab, TheTakeOverButtonOpensOneDialogAtATime) {
    open();
    choose(2);
    QTest::mouseClick(tab->pLMDSBAusmass2, Qt::LeftButton);
    // The button stays disabled as long as its dialog is open, which keeps a second one from being
    // opened.
    EXPECT_FALSE(tab->pLMDSBAusmass2->isEnabled());
    auto* d = w->findChild<TpFrmAusmass2Fenster*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    QTest::mouseClick(d->pBBzurueck, Qt::LeftButton);
    // The button comes back through the event loop after the dialog has closed, hence the wait
    // instead of a direct check.
    QTRY_VERIFY_WITH_TIMEOUT(tab->pLMDSBAusmass2->isEnabled(), 2000);
}
}  // namespace

#include "platform/report/core/RecordingEngine.h"
#include "reports/TpFrmAusmassDrucken.h"

namespace {
TEST_F(AusmassTab, ThePrintDialogOffersMeasuredPositionsAndPrintsTheMarkedOnes) {
    // The base fixture copies the language files only, so the layout the dialog prints with has to
    // be put in place here.
    std::filesystem::create_directories(t.root / "prog" / "Listen");
    std::filesystem::copy_file(std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Listen" / "Ausmass.lst",
                               t.root / "prog" / "Listen" / "Ausmass.lst");
    open();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    type("3");
    key(Qt::Key_Return);
    TpFrmAusmassDrucken dlg(*tab);
    dlg.show();
    // The lists are looked at once the dialog's timer has run out.
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.pTimer1.isActive(), 2000);
    EXPECT_EQ(dlg.pAdvSGAusPosPrn->cell(1, 1), "1.1");
    EXPECT_TRUE(dlg.pAdvSGAusPosPrn->isRowSelected(1));
    EXPECT_EQ(dlg.pAdvSGAusPosPrn->cell(1, 2), "");            // 1.2 has no lines
    EXPECT_EQ(dlg.pAdvSGLog->cell(1, 2), "1.2");               // ... and is listed apart, after the title
    // The total of the second list is that of 1.2, 5 x 20; the title adds nothing.
    EXPECT_EQ(dlg.pLTotalLogFr->text().toStdString(), "Fr  100.00");
    EXPECT_EQ(dlg.pCBWhrng->currentText().toStdString(), "Fr");
    report::RecordingEngine e;
    // The hook replaces the real report engine. It is static and points to a local object, so it
    // is taken back directly after the click.
    TpFrmAusmassDrucken::EngineHook = [&e] { return &e; };
    QTest::mouseClick(dlg.pBBok, Qt::LeftButton);
    TpFrmAusmassDrucken::EngineHook = nullptr;
    EXPECT_EQ(e.value(report::DeclKind::Field, "fdAusmass"), "3");
    EXPECT_TRUE(dlg.pLMDBackPanel1->isVisibleTo(&dlg));
    // a period without the line: nothing to choose, the position moves to the second list
    dlg.pLMDDatVon->setDate(QDate(2099, 1, 1));
    EXPECT_EQ(dlg.pAdvSGAusPosPrn->cell(1, 1), "");
    dlg.grab().save("/tmp/shots-measure/protokoll-dialog.png");
}
}  // namespace

#include "reports/TpFrmAusmassSitRechnungErstellen.h"

namespace {
TEST_F(AusmassTab, AProgressInvoiceCarriesTheMeasuredQuantity) {
    open();
    w->document.aKBezDoku = "Offerte";
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    type("7.5");
    key(Qt::Key_Return);
    TpFrmAusmassSitRechnungErstellen dlg(*tab);
    dlg.show();
    EXPECT_EQ(dlg.pLMDDatVon->date(), QDate(2010, 1, 1));
    // A new line is dated today, so a period that ends in 2019 leaves nothing to invoice. The
    // dialog reports that with T_1209 and stays usable, and the second OK works on the same
    // dialog.
    dlg.pLMDDatBis->setDate(QDate(2019, 1, 1));  // before the line's date: nothing measured
    QTest::mouseClick(dlg.pBBok, Qt::LeftButton);
    EXPECT_FALSE(dlg.erstellt);
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(messages().back().find(IniTexte::Text("T_1209")), std::string::npos);
    dlg.pLMDDatBis->setDate(QDate::currentDate());
    QTest::mouseClick(dlg.pBBok, Qt::LeftButton);
    ASSERT_TRUE(dlg.erstellt);
    EXPECT_EQ(dlg.neuerKbez, "Offerte_S001");
    // After success the window's document is the new invoice, no longer Doc1.
    EXPECT_EQ(w->document.aAliasDoku, dlg.neuerAlias);
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", dlg.neuerAlias));
    db::DataSet s = TpSQLitefrm::connection().select("SELECT MENGE FROM JoxPosi WHERE POSNR = '1.1'");
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(s.rows().size(), 1u);
    // The invoice carries the measured 7.5 and not the 100 of the offer.
    EXPECT_DOUBLE_EQ(s.rows()[0][0].toFloat(), 7.5);
}

// The period ends today when the dialog opens: a line measured today counts without touching it.
TEST_F(AusmassTab, TheProgressInvoicesPeriodEndsToday) {
    open();
    w->document.aKBezDoku = "Offerte";
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    type("4");
    key(Qt::Key_Return);
    TpFrmAusmassSitRechnungErstellen dlg(*tab);
    dlg.show();
    EXPECT_EQ(dlg.pLMDDatBis->date(), QDate::currentDate());
    QTest::mouseClick(dlg.pBBok, Qt::LeftButton);
    EXPECT_TRUE(dlg.erstellt);
}
}  // namespace

namespace {
TEST_F(AusmassTab, FiltersListByMeasuredShareAndF3DeletesTheLine) {
    ausmass::Zeile z;
    z.total = 95;
    z.ausdat = "2024.01.01";
    // Stored before open(), so that the list knows the share from the start: 95 of 100 for 1.1,
    // nothing for 1.2.
    ASSERT_TRUE(ausmass::SaveLines({"Proj", "Doc1"}, "12", {z}));  // 1.1: 95 of 100
    open();
    // The first filter keeps 1.1 with its 95 percent and drops 1.2 and the title. The next two
    // both give 1.2, once as a low share and once as a position without lines.
    QTest::mouseClick(tab->pLMDSBAus90, Qt::LeftButton);
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uPosNr, 1), "1.1");
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uPosNr, 2), "");
    QTest::mouseClick(tab->pLMDSBAus10, Qt::LeftButton);
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uPosNr, 1), "1.2");
    QTest::mouseClick(tab->pLMDSBAusfehlt, Qt::LeftButton);
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uPosNr, 1), "1.2");
    // The value is the distance from either end: 20 turns the upper filter's caption into 80%,
    // which is 100 - 20.
    tab->AusmassPercentCaption(20);
    EXPECT_NE(tab->pLMDSBAus90->text().toStdString().find("80%"), std::string::npos);
    tab->FilterClick(TpTSAusmass::Filter::Alle);
    choose(2);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "95.000");
    cellAt(TpTSAusmass::aBlatt, 1);
    // F3 removes the current line from the grid and from the stored lines; as it was the only one,
    // the position counts as unmeasured again.
    key(Qt::Key_F3);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "");
    EXPECT_FALSE(ausmass::HasLines({"Proj", "Doc1"}, "12"));
}
}  // namespace

#include <QTimer>

#include <QPrintDialog>

#include "conditions/TpTSKonditionen.h"
#include "foundation/JoxRegistry.h"
#include "platform/os/Registry.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/Printer.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/RecordingEngine.h"
#include "reports/TpFrmAusmassDrucken.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DokuInUse.h"
#include "documents/Register.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/JoxAppData.h"
#include "reports/TpFrmAusmassSitRechnungErstellen.h"

namespace {

// Clicks near the left edge at half height. A check box reacts only over its mark and text, and
// the middle of a wide one may lie beside both.
void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

class AusmassButtons : public AusmassTab {
protected:
    // Typed lines of position 1.1, dimension A only.
    void lines(std::initializer_list<const char*> a) {
        int r = 1;
        for (const char* v : a) {
            cellAt(TpTSAusmass::aA, r++);
            type(v);
            key(Qt::Key_Return);
        }
    }
    // Writes the stored lines as "order:content", for example "1:1 2:3 3:2", with the formula text
    // for a formula line and dimension A for the others.
    std::string storedA() {
        std::string out;
        for (const auto& z : ausmass::LoadLines({"Proj", "Doc1"}, "12"))
            out += (out.empty() ? "" : " ") + std::to_string(z.ifolge) + ":" +
                   (z.formel() ? z.freieErf : ausmass::NumberCell(z.massA));
        return out;
    }
};

TEST_F(AusmassButtons, UpAndDownMoveTheContentsAndKeepTheOrderNumbers) {
    open();
    choose(2);
    lines({"1", "2", "3"});
    cellAt(TpTSAusmass::aB, 3);
    // The buttons belong to the positions page but act on the measurement lines while this tab is
    // in front. The contents of rows 3 and 2 change places, the order numbers stay with the rows,
    // and the cursor goes along with the moved line.
    QTest::mouseClick(w->positions->pLMDSBAuf, Qt::LeftButton);
    EXPECT_EQ(storedA(), "1:1 2:3 3:2");
    EXPECT_EQ(lo->row(), 2);
    QTest::mouseClick(w->positions->pLMDSBAuf, Qt::LeftButton);
    EXPECT_EQ(storedA(), "1:3 2:1 3:2");
    QTest::mouseClick(w->positions->pLMDSBAuf, Qt::LeftButton);  // row 1: nothing
    EXPECT_EQ(storedA(), "1:3 2:1 3:2");
    // Moving down undoes the second step: 3, 1, 2 becomes 1, 3, 2 again.
    QTest::mouseClick(w->positions->pLMDSBab, Qt::LeftButton);
    EXPECT_EQ(storedA(), "1:1 2:3 3:2");
    cellAt(TpTSAusmass::aB, 3);
    QTest::mouseClick(w->positions->pLMDSBab, Qt::LeftButton);  // no line below: nothing
    EXPECT_EQ(storedA(), "1:1 2:3 3:2");
    // The total has moved together with its dimensions.
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 2), "3.000");
}

TEST_F(AusmassButtons, TheFormulaBoxTurnsTheCurrentLineAndRefusesAProduct) {
    open();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    type("3");
    key(Qt::Key_Return);
    // B stays empty: the formula made from the line names just the filled dimensions, 3 and 4, and
    // becomes "3*4".
    cellAt(TpTSAusmass::aC, 1);
    type("4");
    key(Qt::Key_Return);
    cellAt(TpTSAusmass::aBlatt, 1);
    QCheckBox* box = w->positions->pCBoxFormel;
    Click(box);
    ASSERT_TRUE(box->isChecked());
    EXPECT_TRUE(tab->IsFormula(1));
    EXPECT_EQ(lo->cell(TpTSAusmass::aA, 1), "3*4");
    // The default passed is the opposite of the expected value, so a setting that was never
    // written would fail the check.
    EXPECT_TRUE(JoxAppData().ReadBool("Ausmass", "freieErfassung", false));
    modal->clearTexts();
    // A product cannot be turned back into dimensions. The line remains a formula with a message,
    // while the box itself ends up unticked and has to be ticked again for the new line.
    Click(box);  // back to dimensions: refused for a product
    EXPECT_TRUE(tab->IsFormula(1));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], IniTexte::Text("T_2362") + ".");
    // A new line with the box ticked is a formula line; a difference may turn back.
    ASSERT_FALSE(box->isChecked());
    Click(box);
    cellAt(TpTSAusmass::aA, 2);
    EXPECT_TRUE(tab->IsFormula(2));
    type("10-2");
    key(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 2), "8.000");
    cellAt(TpTSAusmass::aBlatt, 2);
    modal->clearTexts();
    Click(box);
    EXPECT_FALSE(tab->IsFormula(2));
    // A difference goes back without a message, and its text stays in A as it was typed.
    EXPECT_EQ(lo->cell(TpTSAusmass::aA, 2), "10-2");
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(JoxAppData().ReadBool("Ausmass", "freieErfassung", true));
    QDir().mkpath("/tmp/shots-reports");
    tab->grab().save("/tmp/shots-reports/ausmass-formula.png");
}

TEST_F(AusmassButtons, AllPositionsListsThoseWithoutUnitAndIsStored) {
    // Position 1.3 has no unit, which is why the list leaves it out until the box is ticked.
    insert(mk([](Row& r) { r.pkey = 4; r.posnr = "1.3"; r.text = "Hinweis zum Gerüst"; r.ausmass = "14"; }));
    open();
    auto listed = [this] {
        std::string out;
        // The list ends at the first row without a number; rows behind it are empty.
        for (int r = 1; !tab->pAdvSGAusPos->cell(TpTSAusmass::uPosNr, r).empty(); ++r)
            out += (out.empty() ? "" : " ") + tab->pAdvSGAusPos->cell(TpTSAusmass::uPosNr, r);
        return out;
    };
    EXPECT_EQ(listed(), "1 1.1 1.2");
    Click(w->positions->pCBallePos);
    EXPECT_EQ(listed(), "1 1.1 1.2 1.3");
    EXPECT_TRUE(JoxAppData().ReadBool("Ausmass", "allePosi", false));
    Click(w->positions->pCBallePos);
    EXPECT_EQ(listed(), "1 1.1 1.2");
    EXPECT_FALSE(JoxAppData().ReadBool("Ausmass", "allePosi", true));
}

TEST_F(AusmassButtons, AfterAProgressInvoiceTheViewClosesAndTheProjectsOpen) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    TpSQLitefrm::CreateTable(14);
    // The index has Doc1 in use by the present user, as it would be with the document open.
    // Without this entry there would be no lock whose release could be seen at the end.
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (DK_GRUPPE, DK_ALIASDOKU, DK_KBEZ, DK_BEZ, DK_INUSEFROM) VALUES ('Proj', 'Doc1', "
        "'Offerte', 'Offerte', ?1)",
        {{1, dokuinuse::LockValue(dokuinuse::UserName(), dokuinuse::NowText())}}));
    TpSQLitefrm::CloseDataBase();
    open();
    w->caption = "Proj";
    w->projectBar = true;
    w->document.aKBezDoku = "Offerte";
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    type("7.5");
    key(Qt::Key_Return);
    // The menu item the window puts into the measurement bar.
    auto* item = new QToolButton(tab);
    // The item is found by its object name, so it has to exist with that name before
    // ShowAusmassTab connects the bar.
    item->setObjectName("pLMDBBarAusItem1");
    ASSERT_TRUE(tab->ShowAusmassTab());
    // What the main window does then: tests/wiring/AusmassWalkTest.cpp.
    whenShown<TpFrmAusmassSitRechnungErstellen>([](TpFrmAusmassSitRechnungErstellen& d) {
        d.pLMDDatBis->setDate(QDate::currentDate());
        QTest::mouseClick(d.pBBok, Qt::LeftButton);
    });
    QTest::mouseClick(item, Qt::LeftButton);
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(std::find_if(messages().begin(), messages().end(),
                           [](const std::string& m) { return m.find("Offerte_S001") != std::string::npos; }),
              messages().end());
    EXPECT_NE(w->document.aAliasDoku, "Doc1");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    db::DataSet s = TpSQLitefrm::connection().select("SELECT DK_INUSEFROM FROM JoxTable WHERE DK_ALIASDOKU = 'Doc1'");
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(s.rows().size(), 1u);
    EXPECT_EQ(s.rows()[0][0].toString(), "");  // the document the invoice came from is free again
}

TEST_F(AusmassButtons, TheAutomaticBoxStoresItsStateAndTheListFollows) {
    open();
    // The conditions page is added after open(), so the tab has not met its box yet; the second
    // Enter() connects it.
    auto* kondi = new TpTSKonditionen(w->document);
    w->pages->addTab(kondi, "Konditionen");
    tab->Enter();  // the window's controls are connected when the tab is entered
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uMenge, 2), "100.000");
    Click(kondi->pCBoxAutoNachrechnen);
    EXPECT_EQ(JoxAppData().ReadFloat("Ausmass", "Nachrechnen"), 1.0f);
    // Nothing has been measured, so the automatic quantity is 0, marked with "A". The position's
    // own 100 is not lost: it comes back when the box is unticked.
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uMenge, 2), "A 0.000");  // the measured sum
    Click(kondi->pCBoxAutoNachrechnen);
    EXPECT_EQ(JoxAppData().ReadFloat("Ausmass", "Nachrechnen"), 0.0f);
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uMenge, 2), "100.000");
}

TEST_F(AusmassButtons, ThePrinterButtonForgetsTheChosenPrinterAndAsksAgain) {
    const auto listen = t.root / "prog" / "Listen";
    std::filesystem::create_directories(listen);
    std::filesystem::copy_file(std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Listen" / "Ausmass.lst",
                               listen / "Ausmass.lst");
    // The chosen printer is kept in a file that belongs to the layout. One is written here so that
    // there is something to forget.
    const auto printer = report::printerFileOf({}, TpFrmAusmassDrucken::LayoutFile());
    testenv::writeFile(printer, "printer=Alt\n");
    open();
    TpFrmAusmassDrucken dlg(*tab);
    dlg.show();
    EXPECT_FALSE(dlg.pLLDesigner->isVisible());  // the designer is for the developer switch only
    bool asked = false;
    whenShown<QPrintDialog>([&asked](QPrintDialog& p) {
        asked = true;
        // The print dialog is cancelled on purpose: the old choice must be gone even when no new
        // one is made.
        p.reject();
    });
    QTest::mouseClick(dlg.pBBDrucker, Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(std::filesystem::exists(printer));
}

TEST_F(AusmassButtons, WithTheDeveloperSwitchTheDesignerOpensTheLayout) {
    const auto listen = t.root / "prog" / "Listen";
    std::filesystem::create_directories(listen);
    std::filesystem::copy_file(std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Listen" / "Ausmass.lst",
                               listen / "Ausmass.lst");
    const std::string key = std::string(JoxRegistry::kRoot) + "JoX";
    open();
    // The dialog is made while the switch is still off, and the switch is set between this line
    // and show(), so the button can only appear if the switch is read on activation.
    TpFrmAusmassDrucken dlg(*tab);
    // The switch counts when the dialog becomes active, not when it was made.
    os::Registry().writeBool(key, "testen", true);
    dlg.show();
    ASSERT_TRUE(dlg.pLLDesigner->isVisible());
    bool shown = false;
    whenShown<report::LayoutDesigner>([&shown](report::LayoutDesigner& d) {
        // Notes whether the designer has loaded the right layout, then closes it, as the click
        // below would otherwise not return.
        shown = d.loaded() && d.windowTitle() == "Ausmass";
        d.reject();
    });
    QTest::mouseClick(dlg.pLLDesigner, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(messages().empty());
    // Switched off while the dialog is open: gone at its next activation.
    os::Registry().writeBool(key, "testen", false);
    // A second window takes over the activation, since the dialog reads the switch again only when
    // it becomes active once more.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isActiveWindow(), 2000);
    dlg.activateWindow();
    QApplication::setActiveWindow(&dlg);
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.pLLDesigner->isVisible(), 2000);
}

// After the protocol the panel lists the positions without measurement lines; its print button
// prints that list with its total on its own layout.
TEST_F(AusmassButtons, ThePanelPrintsThePositionsWithoutMeasurement) {
    const auto listen = t.root / "prog" / "Listen";
    std::filesystem::create_directories(listen);
    for (const char* f : {"Ausmass.lst", "AusmassOhne.lst"})
        std::filesystem::copy_file(std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Listen" / f,
                                   listen / f);
    open();
    w->document.aKBezDoku = "Offerte 7";
    choose(2);
    lines({"3"});
    TpFrmAusmassDrucken dlg(*tab);
    dlg.show();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.pTimer1.isActive(), 2000);
    report::RecordingEngine e;
    // The hook serves both prints, the protocol and the list, and is taken back before the first
    // ASSERT that could leave the test early.
    TpFrmAusmassDrucken::EngineHook = [&e] { return &e; };
    QTest::mouseClick(dlg.pBBok, Qt::LeftButton);
    ASSERT_TRUE(dlg.pLMDBackPanel1->isVisibleTo(&dlg));
    // The protocol's entries are dropped, so the first "start" found below is that of the list.
    e.clearLog();
    QTest::mouseClick(dlg.pBBok2, Qt::LeftButton);
    TpFrmAusmassDrucken::EngineHook = nullptr;
    ASSERT_FALSE(e.entries("start").empty());
    EXPECT_NE(e.entries("start").front().name.find("AusmassOhne.lst"), std::string::npos);
    // Each listed position is one row of fields; the last row printed is 1.2's.
    std::vector<std::string> printed;
    std::string posnr;
    for (const auto& l : e.log()) {
        // The number set last belongs to the next printFields call, so printed gets one entry for
        // each row that goes out.
        if (l.kind == "field" && l.name == "ftPosNr") posnr = l.value;
        if (l.kind == "call" && l.name == "printFields") printed.push_back(posnr);
    }
    // The title 1 and the unmeasured 1.2 are listed; 1.1 has a line and must be missing, here as
    // in the PDF below. The total is therefore the 100.00 of 1.2.
    EXPECT_EQ(printed, (std::vector<std::string>{"1", "1.2"}));
    EXPECT_EQ(e.value(report::DeclKind::Field, "ftMeh"), "m2");
    EXPECT_EQ(e.value(report::DeclKind::Variable, "vTotal"), "Fr  100.00");
    EXPECT_EQ(e.value(report::DeclKind::Variable, "vTitelText"), IniTexte::Text("T_2984"));
    std::filesystem::create_directories("/tmp/shots-leftovers");
    dlg.grab().save("/tmp/shots-leftovers/ausmass-ohne-panel.png");

    // The same list on the report engine, to PDF.
    report::ReportEngine pdfEngine;
    const auto pdf = t.root / "Ohne.pdf";
    // The same method is called directly with a real engine, as the button offers no way to choose
    // the output file.
    ASSERT_EQ(dlg.DruckenOhne(pdfEngine, "PDF", pdf), 0) << pdfEngine.lastError();
    const std::string cmd = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
    std::string text;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) text += buf;
        pclose(p);
    }
    EXPECT_NE(text.find("Decke streichen"), std::string::npos) << text;
    EXPECT_NE(text.find("100.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Offerte 7"), std::string::npos) << text;
    EXPECT_EQ(text.find("Wand streichen"), std::string::npos) << text;
    std::system(("pdftoppm -r 70 -png -f 1 -l 1 '" + pdf.string() + "' /tmp/shots-leftovers/ausmass-ohne").c_str());
}

}  // namespace

#include <QDateEdit>
#include <QSignalSpy>

#include "foundation/JoxForm.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

namespace {

// Where a cell's text is drawn: the first and last column of dark pixels inside the cell.
struct Ink {
    int left = -1, right = -1;  // -1: nothing drawn
    QRect cell;
};
// Takes a picture of the grid and searches the cell column by column. The margin leaves out the
// grid lines, and the limit of 110 lets dark text count but not a light background. If nothing is
// drawn, both ends stay -1.
Ink InkOf(widgets::StringGrid* g, int col, int row) {
    QApplication::processEvents();
    const QImage img = g->viewport()->grab().toImage();
    Ink ink;
    // Grid rows count the headings, model rows do not, so the fixed rows are taken off.
    ink.cell = g->visualRect(g->model()->index(row - g->fixedRows(), col));
    const QRect inner = ink.cell.adjusted(1, 2, -2, -2);
    for (int x = inner.left(); x <= inner.right(); ++x)
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 110) {
                // The first column with ink sets left once; right moves along with each further
                // one. One dark pixel is enough for a column, hence the break.
                if (ink.left < 0) ink.left = x;
                ink.right = x;
                break;
            }
    return ink;
}
enum class Side { Left, Right, Centre };
// Compares the free space on both sides of the text. With 3 pixels before and 40 after it is left,
// with 20 and 22 it is centred, as a difference of up to 4 counts as equal. The result means
// something only for a cell with ink.
Side SideOf(const Ink& i) {
    const int before = i.left - i.cell.left(), after = i.cell.right() - i.right;
    if (std::abs(before - after) <= 4) return Side::Centre;
    return before < after ? Side::Left : Side::Right;
}
const char* Name(Side s) { return s == Side::Left ? "left" : s == Side::Right ? "right" : "centre"; }

TEST_F(AusmassButtons, LinesShowThreeDecimalsAlignedByTheirKindOfLine) {
    open();
    choose(2);
    // A dimension line with sheet and location, then two formula lines (the box ticked).
    cellAt(TpTSAusmass::aBlatt, 1);
    type("05");
    key(Qt::Key_Tab);
    type("ab1");
    key(Qt::Key_Tab);
    // Tab leads from the sheet over the location to A, then B, then past the empty C to the
    // factor. The total is 1234.5 x 2 x 3 = 7407.
    type("1234.5");
    key(Qt::Key_Tab);
    type("2");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    type("3");
    key(Qt::Key_Return);
    Click(w->positions->pCBoxFormel);
    ASSERT_TRUE(w->positions->pCBoxFormel->isChecked());
    cellAt(TpTSAusmass::aA, 2);
    ASSERT_TRUE(tab->IsFormula(2));
    type("1234");
    key(Qt::Key_Return);
    cellAt(TpTSAusmass::aA, 3);
    type("2*3.5");
    key(Qt::Key_Return);
    lo->setCurrentCell(TpTSAusmass::aBlatt, 10);  // the cursor's own colours off the lines

    // Keeps the cell's text apart from what is shown: a dimension keeps "1234.5" and shows
    // "1'234.500". The number in a formula line gets its decimals but no group sign and stands on
    // the left, and a formula such as "2*3.5" is shown unchanged.
    struct Case {
        int col, row;
        const char* kept;   // the cell's text
        const char* shown;  // what the grid shows
        Side side;
    };
    const std::string heute = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    const Case cases[] = {
        {TpTSAusmass::aBlatt, 1, "05", "05", Side::Left},
        {TpTSAusmass::aLage, 1, "AB1", "AB1", Side::Left},
        {TpTSAusmass::aA, 1, "1234.5", "1'234.500", Side::Right},
        {TpTSAusmass::aB, 1, "2", "2.000", Side::Right},
        {TpTSAusmass::aF, 1, "3", "3.000", Side::Right},
        {TpTSAusmass::aTotal, 1, "7'407.000", "7'407.000", Side::Right},
        {TpTSAusmass::aDatum, 1, heute.c_str(), heute.c_str(), Side::Left},
        {TpTSAusmass::aA, 2, "1234", "1234.000", Side::Left},  // a formula: no thousands separator
        {TpTSAusmass::aTotal, 2, "1'234.000", "1'234.000", Side::Right},
        {TpTSAusmass::aA, 3, "2*3.5", "2*3.5", Side::Left},
        {TpTSAusmass::aTotal, 3, "7.000", "7.000", Side::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "/" + std::to_string(c.row));
        EXPECT_EQ(lo->cell(c.col, c.row), c.kept);
        EXPECT_EQ(lo->shownText(c.col, c.row), c.shown);
        EXPECT_EQ(lo->model()->index(c.row - 1, c.col).data().toString().toStdString(), c.shown);
        const Ink ink = InkOf(lo, c.col, c.row);
        // Without ink the side could not be worked out, so this check has to come first.
        ASSERT_GE(ink.left, 0);
        EXPECT_STREQ(Name(SideOf(ink)), Name(c.side));
    }
    // The total on light grey; sheet and location handed down to the new lines.
    QRect total;
    {
        QApplication::processEvents();
        const QImage img = lo->viewport()->grab().toImage();
        // Row 4 has no line yet, so the middle of its total cell shows the bare background and no
        // digit.
        total = lo->visualRect(lo->model()->index(4 - 1, TpTSAusmass::aTotal));
        EXPECT_EQ(QColor(img.pixel(total.center())), QColor(238, 238, 238));
    }
    EXPECT_EQ(lo->cell(TpTSAusmass::aBlatt, 3), "05");
    EXPECT_EQ(lo->cell(TpTSAusmass::aLage, 3), "AB1");
    // The line keeps the number typed, not the one shown.
    const auto stored = ausmass::LoadLines({"Proj", "Doc1"}, "12");
    ASSERT_EQ(stored.size(), 3u);
    // Three decimals and the group sign exist on the screen only; the stored line has the value as
    // typed, and the second line its formula text.
    EXPECT_DOUBLE_EQ(stored[0].massA, 1234.5);
    EXPECT_EQ(stored[0].lage, "AB1");
    EXPECT_EQ(stored[1].freieErf, "1234");
    std::filesystem::create_directories("/tmp/shots-ausmass3");
    lo->grab().save("/tmp/shots-ausmass3/lines-formats.png");
}

TEST_F(AusmassButtons, EachColumnGetsItsEditor) {
    open();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    type("2");
    key(Qt::Key_Return);
    // The process gets a foreign date format on purpose. Opening the date editor has to bring
    // day.month.year back, which is checked further down.
    os::setProcessShortDateFormat("yyyy-MM-dd");
    os::setProcessDateSeparator("-");
    struct Case {
        int col;
        std::string typed, kept;
    };
    // Longer than allowed: the editor stops at its length; letters do not go into a number.
    const Case cases[] = {
        {TpTSAusmass::aBlatt, "1234567", "12345"},
        {TpTSAusmass::aLage, "haus ost 3", "HAUS OS"},
        {TpTSAusmass::aB, "12345678", "1234567"},
        {TpTSAusmass::aC, "4x", "4"},
        {TpTSAusmass::aF, "1234567", "12345"},
        {TpTSAusmass::aBem, std::string(35, 'x'), std::string(30, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        cellAt(c.col, 1);
        type(c.typed.c_str());
        ASSERT_TRUE(lo->isEditing());
        auto* e = qobject_cast<QLineEdit*>(lo->editorWidget());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text().toStdString(), c.kept);
        // Escape gives up the entry, so one case does not change the line for the next.
        key(Qt::Key_Escape);
    }
    // The date: a date editor, and the program's dates are day.month.year again.
    cellAt(TpTSAusmass::aDatum, 1);
    // A typed digit opens the editor; the date itself is then set on the widget, so the digit has
    // no effect on the result.
    type("1");
    ASSERT_TRUE(lo->isEditing());
    auto* d = qobject_cast<QDateEdit*>(lo->editorWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->displayFormat().toStdString(), "dd.MM.yyyy");
    EXPECT_EQ(os::processFormat().shortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(os::processFormat().dateSeparator, ".");
    d->setDate(QDate(2024, 6, 5));
    key(Qt::Key_Return);
    // The cell shows day.month.year while the stored line has year.month.day.
    EXPECT_EQ(lo->cell(TpTSAusmass::aDatum, 1), "05.06.2024");
    EXPECT_EQ(ausmass::LoadLines({"Proj", "Doc1"}, "12").at(0).ausdat, "2024.06.05");
    EXPECT_TRUE(tab->bAusmassBearbeitet);
}

TEST_F(AusmassButtons, ZeroOrTextInADimensionLeavesItEmptyAndTheFormulaBoxMakesAnEmptyLineAFormula) {
    open();
    choose(2);
    // Zero counts as no dimension, however it is written, and letters are not taken into a number.
    // In all three cases the cell and the total stay empty.
    for (const char* typed : {"0", "abc", "0.000"}) {
        SCOPED_TRACE(typed);
        cellAt(TpTSAusmass::aA, 1);
        type(typed);
        key(Qt::Key_Return);
        EXPECT_EQ(lo->cell(TpTSAusmass::aA, 1), "");
        EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "");
    }
    // The box ticked (its state only): the empty line becomes a formula line of 40 characters.
    w->positions->pCBoxFormel->setChecked(true);
    ASSERT_FALSE(tab->IsFormula(1));
    cellAt(TpTSAusmass::aA, 1);
    std::string formula;
    for (int i = 0; i < 19; ++i) formula += "1+";
    // Nineteen times "1+" is 38 characters, and "10" fills the 40 allowed. The three zeros must be
    // cut off: the total is 19 + 10 = 29, and with them it would be far larger.
    type((formula + "10" + "000").c_str());  // 43 characters typed
    EXPECT_TRUE(tab->IsFormula(1));
    key(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aA, 1), formula + "10");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "29.000");
    // A line with B given stays a dimension line: its B would vanish under a formula.
    w->positions->pCBoxFormel->setChecked(false);
    cellAt(TpTSAusmass::aB, 2);
    type("4");
    key(Qt::Key_Return);
    // The box is ticked after B has its 4. Typing 3 into A then keeps the line as dimensions and
    // gives 3 x 4 = 12.
    w->positions->pCBoxFormel->setChecked(true);
    cellAt(TpTSAusmass::aA, 2);
    type("3");
    key(Qt::Key_Return);
    EXPECT_FALSE(tab->IsFormula(2));
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 2), "12.000");
}

TEST_F(AusmassButtons, AClickMakesAnEmptyLineAFormulaAndAFormulaLineTicksTheBox) {
    open();
    choose(2);
    QCheckBox* box = w->positions->pCBoxFormel;
    // Clicks into the middle of a cell; the heading row is taken off, as the model does not count
    // it.
    auto clickInto = [this](int col, int row) {
        const QRect r = lo->visualRect(lo->model()->index(row - 1, col));
        QTest::mouseClick(lo->viewport(), Qt::LeftButton, {}, r.center());
    };
    cellAt(TpTSAusmass::aA, 1);
    type("2");
    key(Qt::Key_Tab);
    // Down from B into the new row, which the box makes a formula line: the cursor is on the formula.
    box->setChecked(true);
    // The cursor would land on B of row 2, but a formula line has no B of its own. The row turns
    // into a formula line and the cursor goes to A.
    key(Qt::Key_Down);
    EXPECT_TRUE(tab->IsFormula(2));
    EXPECT_EQ(std::pair(lo->col(), lo->row()), std::pair(int(TpTSAusmass::aA), 2));
    type("3*4");
    key(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 2), "12.000");
    // On the next row, still a dimension line, a click into B with the box ticked makes the formula.
    box->setChecked(false);
    cellAt(TpTSAusmass::aBlatt, 3);
    ASSERT_FALSE(tab->IsFormula(3));
    box->setChecked(true);
    clickInto(TpTSAusmass::aB, 3);
    EXPECT_TRUE(tab->IsFormula(3));
    EXPECT_EQ(lo->col(), TpTSAusmass::aA);
    type("5+1");
    key(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 3), "6.000");
    box->setChecked(false);
    clickInto(TpTSAusmass::aF, 2);
    EXPECT_TRUE(box->isChecked());  // the line clicked is a formula line
    // The box is still ticked from the click before, yet row 1 has its A and B and must not be
    // turned.
    clickInto(TpTSAusmass::aF, 1);
    EXPECT_FALSE(tab->IsFormula(1));  // a line with A given stays a dimension line
}

TEST_F(AusmassButtons, TabStepsOverBAndCOfAFormulaLine) {
    open();
    choose(2);
    tab->MakeFormulaLine(1);
    cellAt(TpTSAusmass::aA, 1);
    type("2*3");
    // From the formula in A, Tab goes straight to the factor and Backtab straight back. The factor
    // applies to the whole formula: 2*3 = 6, times 2 gives 12.
    key(Qt::Key_Tab);
    EXPECT_EQ(lo->col(), TpTSAusmass::aF);
    type("2");
    key(Qt::Key_Backtab);
    EXPECT_EQ(lo->col(), TpTSAusmass::aA);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "12.000");
    EXPECT_EQ(lo->cell(TpTSAusmass::aB, 1), "");
}

TEST_F(AusmassTab, RowChangesWithinTheIntervalGiveOneRefreshForTheLastRow) {
    ausmass::Zeile z;
    z.ausdat = "2024.01.01";
    z.total = 5;
    ASSERT_TRUE(ausmass::SaveLines({"Proj", "Doc1"}, "12", {z}));
    z.total = 7;
    ASSERT_TRUE(ausmass::SaveLines({"Proj", "Doc1"}, "13", {z}));
    open();
    // The timer started by opening must have run out before the spy is attached, or its timeout
    // would be counted too.
    QTRY_VERIFY_WITH_TIMEOUT(!tab->pTimerAusmass.isActive(), 2000);
    QSignalSpy fired(&tab->pTimerAusmass, &QTimer::timeout);
    auto* up = tab->pAdvSGAusPos;
    up->setFocus();
    ASSERT_TRUE(up->moveTo(1, 2));
    ASSERT_TRUE(tab->pTimerAusmass.isActive());
    QTest::qWait(120);
    ASSERT_TRUE(up->moveTo(1, 3));
    // After 120 ms about 170 of the 290 ms are left. Had the second move started the timer again,
    // the rest would be near 290 and above the limit of 200.
    EXPECT_LE(tab->pTimerAusmass.remainingTime(), 200);  // not started again
    QTRY_VERIFY_WITH_TIMEOUT(!tab->pTimerAusmass.isActive(), 2000);
    EXPECT_EQ(fired.count(), 1);
    // The single refresh loads the row the cursor is on when the timer runs out, so it is 1.2 with
    // its 7 and not the row that started the timer.
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "7.000");
    EXPECT_EQ(tab->CurrentKey(), "13");
    ASSERT_TRUE(up->moveTo(1, 2));  // armed again
    QTRY_VERIFY_WITH_TIMEOUT(!tab->pTimerAusmass.isActive(), 2000);
    EXPECT_EQ(fired.count(), 2);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "5.000");
    EXPECT_EQ(tab->CurrentKey(), "12");
}

TEST_F(AusmassTab, OnlyTheLowFiltersLoadTheFirstRowsLinesBeforeTheTimer) {
    ausmass::Zeile z;
    z.ausdat = "2024.01.01";
    z.total = 95;
    ASSERT_TRUE(ausmass::SaveLines({"Proj", "Doc1"}, "12", {z}));  // 1.1: 95 of 100
    // 0.2 of 5 is 4 percent, which puts 1.2 under the low filter although it has a line.
    z.total = 0.2;
    ASSERT_TRUE(ausmass::SaveLines({"Proj", "Doc1"}, "13", {z}));  // 1.2: 0.2 of 5
    open();
    choose(3);
    ASSERT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "0.200");
    // The cursor is put on another column so that its return to column 1, row 1 can be seen after
    // the filter click.
    lo->setCurrentCell(TpTSAusmass::aBem, 1);
    QTest::mouseClick(tab->pLMDSBAus90, Qt::LeftButton);
    EXPECT_TRUE(tab->pLMDSBAus90->isChecked());
    EXPECT_FALSE(tab->pLMDSBAus10->isChecked());
    EXPECT_FALSE(tab->pLMDSBAusfehlt->isChecked());
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uPosNr, 1), "1.1");
    // The list above already starts with 1.1, but the lines below are still those of 1.2 until the
    // timer runs out. The low filter further down loads its first row's lines directly and starts
    // the timer as well.
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "0.200");  // not yet reloaded
    EXPECT_EQ(std::pair(lo->col(), lo->row()), std::pair(1, 1));
    QTRY_VERIFY_WITH_TIMEOUT(!tab->pTimerAusmass.isActive(), 2000);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "95.000");
    QTest::mouseClick(tab->pLMDSBAus10, Qt::LeftButton);
    EXPECT_FALSE(tab->pLMDSBAus90->isChecked());
    EXPECT_TRUE(tab->pLMDSBAus10->isChecked());
    EXPECT_EQ(tab->pAdvSGAusPos->cell(TpTSAusmass::uPosNr, 1), "1.2");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "0.200");  // at once
    EXPECT_TRUE(tab->pTimerAusmass.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!tab->pTimerAusmass.isActive(), 2000);
    EXPECT_EQ(tab->CurrentKey(), "13");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "0.200");
}

TEST_F(AusmassTab, TheMeasurementWindowsOpenAtTheirSavedPlaces) {
    // The places must be in the file before the windows are made. The first entry gives a height
    // of 700 - 200 = 500, the second 950 - 50 = 900.
    testenv::writeFile(os::toHostPath(JoxForm::FilePath()),
                       "[pFrmAusmass2Fenster]\r\nLeft=300\r\nTop=200\r\nRight=1000\r\nBottom=700\r\n"
                       "[pFrmAusmassDrucken]\r\nLeft=2\r\nTop=50\r\nRight=902\r\nBottom=950\r\n");
    open();
    // Puts the window at a known corner, since the protocol dialog is placed in relation to it.
    w->move(40, 30);
    choose(2);
    QTest::mouseClick(tab->pLMDSBAusmass2, Qt::LeftButton);
    auto* d = w->findChild<TpFrmAusmass2Fenster*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pos(), QPoint(300, 200));
    EXPECT_EQ(d->height(), 500);
    d->close();
    // The protocol: its saved height, its own width, beside the window's corner (saved left below 5).
    auto* item = new QToolButton(tab);
    item->setObjectName("pLMDBBarAusItem0");
    ASSERT_TRUE(tab->ShowAusmassTab());
    QRect placed;
    int ownWidth = 0;
    // The place is read inside the dialog's own loop, before it is closed, as the dialog is not
    // reachable after the click returns.
    modal->when([&](QWidget* dlg) {
        placed = QRect(dlg->pos(), dlg->size());  // the place moved to is the frame's
        ownWidth = dlg->sizeHint().width();
        dlg->close();
    });
    QTest::mouseClick(item, Qt::LeftButton);
    modal->expectAnswered();
    // The saved left of 2 is below 5, so the saved corner is not used and the dialog opens 10
    // pixels right of and below the window's. Its saved height of 900 holds, but the saved width,
    // 902 - 2 = 900, does not.
    EXPECT_EQ(placed.topLeft(), w->pos() + QPoint(10, 10));
    EXPECT_EQ(placed.height(), 900);
    EXPECT_NE(placed.width(), 900);
    EXPECT_GT(ownWidth, 0);
}

}  // namespace

