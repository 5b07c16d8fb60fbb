// The invoice control list offscreen, opened through the registry as the project window opens it,
// over a small document index of a temporary tenant.
#include "InvoiceListWait.h"
#include "AccountingTenant.h"
#include "accounting/FakKontrolle.h"
#include "accounting/FakKontrolleDruck.h"
#include "platform/os/NumberText.h"
#include "platform/report/core/LayoutEngine.h"
#include "platform/report/core/Pages.h"
#include "platform/report/core/RecordingEngine.h"
#include "platform/report/PagePainter.h"
#include "PreviewExport.h"
#include <QImage>
#include "accounting/RegisterAccounting.h"
#include "accounting/TpFrmBankV11c.h"
#include "accounting/TpFrmFakKontrolle.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "foundation/JoxRegistry.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/Printer.h"
#include <QHeaderView>
#include <QPrintDialog>
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "foundation/TabEintrag.h"
#include "platform/widgets/StringGrid.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QAbstractItemView>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// The remaining days depend on the current date, so the tests fix it. Invoice 1 of 10 March with
// 30 days has 20 left on 20 March, invoice 2 of 18 February has 0, and invoice 3 of 3 February is
// at -15.
constexpr sys_days kToday = sys_days{year{2026} / 3 / 20};

// Holds eight invoices in the folders Alt, Bau and Haus, whose aliases 1 to 8 the tests use as
// names for rows. A test usually passes its work to openList, which runs it while the window is
// open, then compares the grid with the index table and the document's own database.
class FakKontrolle : public AccountingTenant {
protected:
    void SetUp() override {
        setUpTenant("fakkontrolle",
                    "T_627=Alle\r\nT_1247=Offene und bezahlte\r\nT_635=offen\r\n"
                    "T_2952=Nur eine Zeile markieren\r\nT_3041=Nur bezahlte Rechnungen\r\nT_2470=Keine Rechnung markiert\r\n"
                    "T_700=Fakturakontrolle\r\nT_123=Total\r\nT_1133=Markiert\r\nT_2353=Bezahldatum\r\n"
                    "T_701=Ordner\r\nT_259=Kurzbez.\r\nT_306=Bezeichnung\r\nT_262=Fak.-Nr.\r\nT_266=Fak.-Datum\r\n"
                    "T_308=Bezahlt am\r\nT_468=Betrag\r\nT_702=Tage\r\nT_633=Status\r\nT_984=Alle Jahre\r\n"
                    "T_2042=gebucht\r\nT_2043=Zahlungen\r\nT_592=Total\r\nT_1106=alle\r\nT_1326=keine\r\n"
                    "T_2041=Bankdatei\r\nT_2759=Anzeigen\r\nT_7=Zurueck\r\nT_83=Drucken\r\nT_70=Export\r\n");
        // The amounts are expected in Swiss form, such as 1'000.00, whatever region the host has.
        swissNumbers();
        // The status numbers 1 to 5 get their texts here. Status 0 of invoice 8 has none, and
        // neither have the higher numbers that some tests write.
        exec(9, "", "", 9,
             "INSERT INTO JoxTable (DS_NR, DS_STATUSTXT) VALUES (1, 'offen'), (2, 'bezahlt'), (3, 'gemahnt'), "
             "(4, 'Betreibung'), (5, 'abgeschrieben')");
        // Open 10, 30 and 45 days ago with 30 days; paid short, paid over, paid with a day-first date;
        // a reminder; one without status.
        exec(14, "", "", 14,
             "INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_BEZ, DK_FAKNR, DK_FAKDAT, DK_BEZDAT, DK_BRUTTO, "
             "DK_NETTO, DK_STATUS, DK_TAGE, DK_ALIASINT) VALUES "
             "('1', 'Bau', 'R1', 'Fassade', '0-41', '2026.03.10', '', 1000, 0, 1, 30, '9'),"
             "('2', 'Bau', 'R2', 'Treppenhaus', '0-42', '2026.02.18', '', 250, 0, 1, 30, '9'),"
             "('3', 'Bau', 'R3', 'Keller', '', '2026.02.03', '', 480, 0, 1, 30, '9'),"
             "('4', 'Haus', 'R4', 'Dach', '0-44', '2026.01.05', '2026.02.01', 1000, 900, 2, 30, '8'),"
             "('5', 'Haus', 'R5', 'Garage', '0-45', '2026.01.06', '2026.02.02', 1000, 1100, 2, 30, '8'),"
             "('6', 'Haus', 'R6', 'Balkon', '0-46', '2026.01.07', '15.02.2026', 300, 0, 2, 30, '8'),"
             "('7', 'Haus', 'R7', 'Zaun', '0-47', '2026.01.08', '', 120, 0, 3, 30, '8'),"
             "('8', 'Alt', 'R8', 'Entwurf', '', '2026.01.09', '', 50, 0, 0, 30, '7')");
        // Only documents 1 and 2 get a header row in their own database, so the tests that check
        // STAT or NETT work on these two.
        for (const char* alias : {"1", "2"})
            exec(20, "Bau", alias, 21, "INSERT INTO JoxBasis (PKEY, STAT, NETT) VALUES ('B01', 1, 5)");
        keepMessages();
        // The date is set on the class and not on a window, so it must stand before a list is
        // opened and is cleared again in TearDown.
        TpFrmFakKontrolle::SetToday(kToday);
        // openList asks for the window by its name, so the accounting forms have to be registered
        // before.
        RegisterAccountingForms();
        // The current document is shared state that outlasts a window, so the folder is emptied to
        // let each test start without one.
        Dokument().aKBezOrdner.clear();
    }
    void TearDown() override {
        // The bank window's hook is set by a single test and refers to that test's local
        // variables. Clearing it here also covers a test that ends early.
        TpFrmBankV11c::SetFileDialogHook(nullptr);
        TpFrmFakKontrolle::ClearToday();
        AccountingTenant::TearDown();
    }
    // Reads one column of one invoice from the index table. The tests use it to tell what was
    // stored from what the grid shows.
    std::string index(const std::string& column, const std::string& alias) {
        return value(14, "", "", "SELECT " + column + " FROM JoxTable WHERE DK_ALIASDOKU = '" + alias + "'");
    }
    // The list as the project window opens it; work runs while it is shown.
    void openList(const std::function<void(TpFrmFakKontrolle&)>& work) {
        // The handler must be registered before the window opens, because the opening call returns
        // only after the window has closed. Work starts once the rows have been loaded; a failed
        // assertion inside leaves the lambda, not the whole test.
        whenForm<TpFrmFakKontrolle>([&](TpFrmFakKontrolle& list) {
            ASSERT_TRUE(testenv::WaitForInvoiceList(list));
            work(list);
        });
        QWidget owner;
        OpenPlacedDialog(&owner, "TpFrmFakKontrolle", "pFrmFakKontrolle", true);
        modal->expectAnswered();
    }
    // Rows move with sorting and reloading, so tests look a row up by the alias in column 10
    // instead of keeping its number. Row 0 is the header; -1 means that the alias is not listed.
    int rowOf(widgets::StringGrid* g, const std::string& alias) {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cell(10, r) == alias) return r;
        return -1;
    }
    // A row clicked, then the menu key and the entry chosen by keys.
    void chooseStatusEntry(TpFrmFakKontrolle& list, int row, int entry) {
        auto* g = list.pAdvSGFakKontrolle;
        // The current cell and the marked rows are separate things in this grid, and the menu
        // actions look at both, so both are set to the same row.
        g->moveTo(1, row);
        g->clearRowSelection();
        g->selectRow(row);
        // The keys for the menu are scheduled before the menu opens, because the menu key may not
        // return until the menu is closed again. The entry is captured by value, since the handler
        // runs later.
        QTimer::singleShot(50, [&list, entry] {
            QMenu* menu = list.pPMStatus;
            ASSERT_TRUE(menu->isVisible());
            // visible entries in order: the status texts, then (after the separator) entry 31
            int steps = 0;
            // Counts the visible entries in front of the wanted one, as the arrow key passes over
            // hidden ones. The first Down lands on the first entry, then one more follows for each
            // step: entry 2 takes two presses, and entry 31 with five status texts takes six.
            for (int n = 1; n < entry; ++n)
                if (list.pPMStatusEntries[static_cast<std::size_t>(n - 1)]->isVisible()) ++steps;
            QTest::keyClick(menu, Qt::Key_Down);
            for (int i = 0; i < steps; ++i) QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(g, Qt::Key_Menu);
        // Waits longer than the 50 ms of the timer, so the choice has been made before the test
        // goes on.
        QTest::qWait(150);
    }
};

TEST_F(FakKontrolle, OpenedFromTheRegistryShowsTheIndexRowsAsTheyAreKept) {
    openList([&](TpFrmFakKontrolle& list) {
        auto* g = list.pAdvSGFakKontrolle;
        ASSERT_TRUE(g->isVisible());
        // Eight invoices and the header row.
        ASSERT_EQ(g->rowCount(), 9);
        // An empty invoice number is shown as a point. A paid invoice whose received amount
        // differs shows that amount first and the gross below it, in round brackets if too little
        // came in and in square ones if too much. Days are shown for open invoices alone: green at
        // 20, red at 0 and below. An invalid colour means that none is checked.
        const struct {
            std::string alias, invoiceNo, paidOn, amount, days, status;
            QColor colour;
        } rows[] = {
            {"1", "0-41", "", "1'000.00", "20", "offen", QColor(0, 128, 0)},
            {"2", "0-42", "", "250.00", "0", "offen", QColor(255, 0, 0)},
            {"3", ".", "", "480.00", "-15", "offen", QColor(255, 0, 0)},
            {"4", "0-44", "01.02.2026", "900.00\n(1'000.00)", "", "bezahlt", {}},
            {"5", "0-45", "02.02.2026", "1'100.00\n[1'000.00]", "", "bezahlt", {}},
            {"6", "0-46", "15.02.2026", "300.00", "", "bezahlt", {}},
            {"7", "0-47", "", "120.00", "", "gemahnt", {}},
            {"8", ".", "", "50.00", "", "", {}},
        };
        for (const auto& e : rows) {
            SCOPED_TRACE(e.alias);
            const int r = rowOf(g, e.alias);
            ASSERT_GT(r, 0);
            EXPECT_EQ(g->cell(4, r), e.invoiceNo);
            EXPECT_EQ(g->cell(6, r), e.paidOn);
            EXPECT_EQ(g->cell(7, r), e.amount);
            EXPECT_EQ(g->cell(8, r), e.days);
            EXPECT_EQ(g->cell(9, r), e.status);
            if (e.colour.isValid()) EXPECT_EQ(g->fontColor(8, r), e.colour);
        }
        // The alias, the folder's alias and the status number are in sight beside the status;
        // the invoice date takes its own width.
        for (int c = 10; c <= 12; ++c) EXPECT_FALSE(g->isColumnHidden(c)) << c;
        // Column 12 shows the bare status number behind the text in column 9.
        EXPECT_EQ(g->cell(12, rowOf(g, "4")), "2");
        EXPECT_EQ(g->colWidth(5), 72);
        // grouped by folder
        EXPECT_EQ(g->cell(1, 1), "Alt");
        EXPECT_EQ(g->cell(5, rowOf(g, "1")), "10.03.2026");
        // the day-first payment date was rewritten year first
        EXPECT_EQ(index("DK_BEZDAT", "6"), "2026.02.15");
        // 1000 + 250 + 480 + 900 + 1100 + 300 + 120 + 50 = 4200, so the sum runs over the rows of
        // every status.
        EXPECT_NE(list.pSBPanel3->text().indexOf("4'200.00"), -1) << list.pSBPanel3->text().toStdString();
        // five status texts: entries 1 to 5 and 31 only
        for (int n = 1; n <= 31; ++n) EXPECT_EQ(list.pPMStatusEntries[n - 1]->isVisible(), n <= 5 || n == 31) << n;

        QWidget* w = &list;
        w->resize(1100, 720);
        QTest::qWait(50);
        // The picture is for looking at; no check depends on it.
        w->grab().save(testenv::shot("control", "fakkontrolle.png"));
    });
}

TEST_F(FakKontrolle, FiltersByStatusYearAndPaymentDate) {
    // Choice 0 takes every status, 1 open and paid, 2 open, 3 paid and 4 reminded. By payment
    // date, paid invoices are tested on that date while open ones still go by invoice date: from 1
    // February choice 1 gives 1 to 3 and also 4 to 6, which were invoiced in January. Both ends
    // count, as 5 and 6 are paid exactly on the limits of their range.
    const struct {
        int choice;
        bool byPaymentDate;
        std::string from, to;
        std::vector<std::string> aliases;
    } cases[] = {
        {0, false, "2026.01.01", "2026.12.31", {"8", "1", "2", "3", "4", "5", "6", "7"}},
        {1, false, "2026.02.01", "2026.12.31", {"1", "2", "3"}},
        {1, true, "2026.02.01", "2026.12.31", {"1", "2", "3", "4", "5", "6"}},
        {3, true, "2026.02.02", "2026.02.15", {"5", "6"}},
        {4, false, "2000.01.01", "2026.12.31", {"7"}},
        {2, false, "2025.01.01", "2025.12.31", {}},
    };
    const auto texts = fakkontrolle::LoadStatusTexts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // The limits are passed year first, the form in which text order is also date order.
        // Invoice 6, stored with its day first, still falls into the right range.
        const auto result = fakkontrolle::Load({c.choice, c.byPaymentDate, c.from, c.to, ""}, texts, kToday);
        ASSERT_TRUE(result.ok);
        std::vector<std::string> got;
        for (const auto& r : result.rows) got.push_back(r.cells[10]);
        // The order is compared too: by folder, with invoice 8 of Alt in front.
        EXPECT_EQ(got, c.aliases);
    }
    // the folder is matched with LIKE, case ignored
    const auto bau = fakkontrolle::Load({0, false, "2000.01.01", "2026.12.31", "bau"}, texts, kToday);
    EXPECT_EQ(bau.rows.size(), 3u);
    // Choice 3 is the whole of last year, and choice 1 runs from 2000 up to today. The dates come
    // back day first, whereas Load takes them year first, so a caller has to turn them round in
    // between.
    EXPECT_EQ(fakkontrolle::YearRange(3, kToday), (std::pair<std::string, std::string>{"01.01.2025", "31.12.2025"}));
    EXPECT_EQ(fakkontrolle::YearRange(1, kToday), (std::pair<std::string, std::string>{"01.01.2000", "20.03.2026"}));
}

TEST_F(FakKontrolle, StatusByKeysIsStoredAndPaidBooksTheHeaderRow) {
    openList([&](TpFrmFakKontrolle& list) {
        auto* g = list.pAdvSGFakKontrolle;
        chooseStatusEntry(list, rowOf(g, "1"), 2);
        EXPECT_EQ(index("DK_STATUS", "1"), "2");
        // Checks only that a date of ten characters was stored, not which day it is.
        EXPECT_EQ(index("DK_BEZDAT", "1").size(), 10u);
        // Paying through the menu also reaches the document's own database: the header row goes to
        // status 2, and its NETT from 5 to 0.
        EXPECT_EQ(value(20, "Bau", "1", "SELECT STAT FROM JoxBasis WHERE PKEY = 'B01'"), "2");
        EXPECT_EQ(os::parseNumber(value(20, "Bau", "1", "SELECT NETT FROM JoxBasis WHERE PKEY = 'B01'")), 0.0);
        // The list has been loaded again after the change, so the row is looked up afresh.
        int r = rowOf(g, "1");
        EXPECT_EQ(g->cell(9, r), "bezahlt");  // shown again at once
        EXPECT_FALSE(g->cell(6, r).empty());
        // back to open: the payment date goes
        chooseStatusEntry(list, r, 1);
        EXPECT_EQ(index("DK_STATUS", "1"), "1");
        EXPECT_EQ(index("DK_BEZDAT", "1"), "");
        // entry 15 writes but the list keeps showing the old status
        r = rowOf(g, "2");
        // Entry 15 has no status text and is hidden in the menu, so its action is triggered
        // directly. Entry n sits at index n - 1.
        g->moveTo(1, r);
        list.pPMStatusEntries[14]->trigger();
        EXPECT_EQ(index("DK_STATUS", "2"), "15");
        EXPECT_EQ(g->cell(9, r), "offen");
        EXPECT_TRUE(messages().empty());
    });
}

// A document open at someone's would be written back over the status when it is left there.
TEST_F(FakKontrolle, TheStatusOfADocumentMarkedOpenStaysAndTheHolderIsNamed) {
    // The mark starts with the holder's name, followed by blanks and the time. The message must
    // contain that name.
    exec(14, "", "", 14, "UPDATE JoxTable SET DK_INUSEFROM = 'bob                 20.03.2026 08:00:00' WHERE DK_ALIASDOKU = '1'");
    openList([&](TpFrmFakKontrolle& list) {
        chooseStatusEntry(list, rowOf(list.pAdvSGFakKontrolle, "1"), 2);
        // Stops here if there is no message, because the next line reads the first one.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_NE(messages()[0].find("bob"), std::string::npos) << messages()[0];
        // Both places must be unchanged, the index and the header row in the document's database.
        // A change in just one of them would leave the two in disagreement.
        EXPECT_EQ(index("DK_STATUS", "1"), "1");
        EXPECT_EQ(value(20, "Bau", "1", "SELECT STAT FROM JoxBasis WHERE PKEY = 'B01'"), "1");
    });
}

TEST_F(FakKontrolle, SeveralMarkedRowsAreRefusedWhereOneIsAsked) {
    openList([&](TpFrmFakKontrolle& list) {
        auto* g = list.pAdvSGFakKontrolle;
        const int a = rowOf(g, "1"), b = rowOf(g, "2");
        // The first invoice is the current row and both are marked. Entry 1 must refuse this,
        // while entry 12 goes by the current row and writes to invoice 1.
        g->moveTo(1, a);
        g->selectRow(a);
        g->selectRow(b);
        list.pPMStatusEntries[0]->trigger();
        EXPECT_EQ(messages(), std::vector<std::string>{"Nur eine Zeile markieren."});
        EXPECT_EQ(index("DK_STATUS", "1"), "1");
        modal->clearTexts();
        list.pPMStatusEntries[11]->trigger();  // entry 12 asks nothing
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(index("DK_STATUS", "1"), "12");
    });
}

TEST_F(FakKontrolle, PaymentDateChosenByKeysInTheCalendar) {
    openList([&](TpFrmFakKontrolle& list) {
        auto* g = list.pAdvSGFakKontrolle;
        g->moveTo(1, rowOf(g, "1"));  // open
        // Index 30 is entry 31, the one that opens the calendar. For an open invoice it answers
        // with a message and leaves the calendar closed.
        list.pPMStatusEntries[30]->trigger();
        EXPECT_EQ(messages(), std::vector<std::string>{"Nur bezahlte Rechnungen."});
        EXPECT_FALSE(list.pCalendarBezDat->isVisible());
        g->moveTo(1, rowOf(g, "4"));  // paid
        list.pPMStatusEntries[30]->trigger();
        ASSERT_TRUE(list.pCalendarBezDat->isVisible());
        list.pCalendarBezDat->setSelectedDate(QDate(2026, 3, 4));
        // The keys go to the table view inside the calendar, as that is the part which handles
        // arrows and Return.
        QWidget* view = list.pCalendarBezDat->findChild<QAbstractItemView*>();
        ASSERT_NE(view, nullptr);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Right);  // one day on: 5 March
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_FALSE(list.pCalendarBezDat->isVisible());
        // The date is stored year first and shown day first, and the list shows it without being
        // opened again.
        EXPECT_EQ(index("DK_BEZDAT", "4"), "2026.03.05");
        EXPECT_EQ(g->cell(6, rowOf(g, "4")), "05.03.2026");
    });
}

TEST_F(FakKontrolle, MarkedRowsAreHandedOverInGridOrder) {
    openList([&](TpFrmFakKontrolle& list) {
        auto* g = list.pAdvSGFakKontrolle;
        g->clearRowSelection();
        // Without a mark the export stops with its message, although the grid still has a current
        // row.
        list.pPMExportSage->trigger();
        EXPECT_EQ(messages(), std::vector<std::string>{"Keine Rechnung markiert."});
        // Marked in the order 5, 2 but collected as 2, 5, because Bau stands above Haus in the
        // grid.
        const int a = rowOf(g, "5"), b = rowOf(g, "2");
        g->selectRow(a);
        g->selectRow(b);
        list.Markierte_sammeln();
        // The two lists belong together by index: alias 2 with Bau, alias 5 with Haus.
        EXPECT_EQ(fakkontrolle::MarkAlias(), (std::vector<std::string>{"2", "5"}));
        EXPECT_EQ(fakkontrolle::MarkGruppe(), (std::vector<std::string>{"Bau", "Haus"}));
        list.Markierte_summieren();
        // 250.00 + 1100.00 = 1350; the gross of 1'000.00 on the second line of invoice 5 stays
        // out.
        EXPECT_DOUBLE_EQ(list.MarkedTotal(), 1350.0);  // a two-line cell counts with its first line
    });
}

TEST_F(FakKontrolle, ExcelExportWritesTheMarkedRowsAndShowsAllRowsAgain) {
    const fs::path out = root / "kontrolle.xlsx";
    std::vector<std::string> proposed;
    // The first call answers with an empty name, which cancels the export, and the second with the
    // real path. The attempt without marks must therefore not reach the dialog, or it would use up
    // the cancelled answer.
    TpFrmFakKontrolle::SetFileDialogHook([&](const std::string& p) {
        proposed.push_back(p);
        return proposed.size() == 1 ? std::string() : os::toWindowsPath(out);
    });
    openList([&](TpFrmFakKontrolle& list) {
        auto* g = list.pAdvSGFakKontrolle;
        g->clearRowSelection();
        list.pPMExportExcel->trigger();
        EXPECT_EQ(messages(), std::vector<std::string>{"Keine Rechnung markiert."});
        modal->clearTexts();
        g->selectRow(rowOf(g, "2"));
        g->selectRow(rowOf(g, "5"));
        list.pPMExportExcel->trigger();  // cancelled: no file, no message
        EXPECT_FALSE(fs::exists(out));
        EXPECT_TRUE(messages().empty());
        list.pPMExportExcel->trigger();
        ASSERT_TRUE(fs::exists(out));
        EXPECT_EQ(messages().size(), 1u);
        // The file holds the marked rows alone, but the grid must show all of its rows again
        // afterwards.
        for (int r = 1; r < g->rowCount(); ++r) EXPECT_FALSE(g->isRowHidden(r)) << r;
    });
    EXPECT_EQ(proposed.front(), "Fakturakontrolle.xlsx");
    widgets::StringGrid back;
    std::string error;
    // The import starts at row and column 0, so the header lands in row 0 and the two exported
    // invoices in rows 1 and 2. Row 3 must be empty, which shows that no unmarked row was written.
    widgets::ImportOptions at;
    at.firstRow = at.firstCol = 0;
    ASSERT_TRUE(back.importWorkbook(out, error, at)) << error;
    EXPECT_EQ(back.cell(2, 1), "R2");
    EXPECT_EQ(back.cell(2, 2), "R5");
    EXPECT_EQ(back.cell(2, 3), "");
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    TpFrmFakKontrolle::SetFileDialogHook(nullptr);
}

TEST_F(FakKontrolle, TheBankImportIsReachedFromTheListAndItsBookingsShowAfterwards) {
    // A V11 credit of 250.00 for invoice 0-42.
    std::string l = "002" + std::string(9, '0') + std::string(16, '0') + "0000000042" + "7" + "0000025000";
    // Same positions as in the bank window's tests: the value date at offset 71 and the closing
    // field at offset 96. "260311" is 11 March 2026, the payment date expected in the list at the
    // end.
    l += std::string(71 - l.size(), ' ') + "260311";
    l += std::string(96 - l.size(), ' ') + "0075";
    const fs::path file = root / "credit.v11";
    testenv::writeFile(file, l + "\r\n");
    // These settings let the bank window turn the digits "0000000042" into 0-42, the number of
    // invoice 2.
    JoxAppData().WriteInteger("EZ", "FakNrPos", true, 17);
    JoxAppData().WriteInteger("EZ", "FakNrLen", true, 10);
    TabEintrag().WriteFloat("Faktura", "FakStellen", 4);
    TabEintrag().WriteString("Faktura", "FakNr", false, "0-41");
    TpFrmBankV11c::SetFileDialogHook([&](bool, const std::string&) { return os::toWindowsPath(file); });
    bool bankShown = false;
    openList([&](TpFrmFakKontrolle& list) {
        // The handler has to be in place before the button is clicked, because the click does not
        // return while the bank window is open.
        modal->when([&](QWidget* w) {
            auto* bank = qobject_cast<TpFrmBankV11c*>(w);
            ASSERT_NE(bank, nullptr) << w->metaObject()->className();
            bankShown = true;
            QTest::mouseClick(bank->pBBoeffnen, Qt::LeftButton);
            EXPECT_EQ(bank->Listed(), 1);
            QTest::mouseClick(bank->pBBbezahlt, Qt::LeftButton);
            // A bank window that stayed open would hold up the click that opened it, so it is
            // closed here if booking has not done so.
            if (bank->isVisible()) bank->close();
        });
        QTest::mouseClick(list.pBBBankV11c, Qt::LeftButton);
        EXPECT_TRUE(bankShown);
        auto* g = list.pAdvSGFakKontrolle;
        const int r = rowOf(g, "2");
        ASSERT_GT(r, 0);
        // The open list must have read the index again after the bank window closed. The payment
        // date is the value date from the file, not the fixed today.
        EXPECT_EQ(g->cell(9, r), "bezahlt");
        EXPECT_EQ(g->cell(6, r), "11.03.2026");
    });
    EXPECT_EQ(index("DK_STATUS", "2"), "2");
}

// The print of the marked rows on our layout, read from its preview's PDF: the marked invoices
// only, their running total over those rows, a paid row with its received amount and payment date.
TEST_F(FakKontrolle, ThePrintOfTheMarkedRowsRunsItsTotalOverThoseRowsOnly) {
    ourLayout("FakKontrolle.lst");
    const fs::path pdf = root / "Fakturakontrolle.pdf";
    bool exported = false;
    openList([&](TpFrmFakKontrolle& list) {
        auto* g = list.pAdvSGFakKontrolle;
        g->clearRowSelection();
        g->selectRow(rowOf(g, "2"));
        g->selectRow(rowOf(g, "4"));
        // Registered before the print is triggered, because the preview takes over control as soon
        // as it opens.
        modal::whenPreviewExported(*modal, pdf, exported);
        list.findChild<QAction*>("pFakturaKontrol")->trigger();
    });
    ASSERT_TRUE(exported);
    std::string text;
    // The text is read with the external tool pdftotext. Its error output is dropped, so without
    // the tool the text stays empty and the first search below fails.
    if (FILE* p = popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) text += buf;
        pclose(p);
    }
    EXPECT_NE(text.find("Fakturakontrolle"), std::string::npos) << text;
    // 250.00 + 900.00 = 1'150.00, as invoice 4 counts with what was received. A total of 1'250.00
    // would mean that its gross had been added, so the next loop rules that figure out.
    for (const char* shown : {"R2", "Treppenhaus", "R4", "Dach", "900.00", "250.00", "1'150.00", "01.02.2026"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    for (const char* left : {"Fassade", "Keller", "Garage", "1'250.00"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;
}

TEST_F(FakKontrolle, OurLayoutsLayOutTheListOnPages) {
    for (const char* name : {"FakKontrolle.lst", "FakKontrolleMemo.lst"}) {
        SCOPED_TRACE(name);
        const fs::path layout = ourLayout(name);
        std::vector<fakdruck::GridRow> rows(3);
        for (int i = 0; i < 3; ++i) {
            // The cells follow the columns of the list, from the folder in 1 to the alias in 10.
            // The middle row is a paid one with a two-line amount, so that form passes through
            // both layouts as well.
            auto& c = rows[static_cast<std::size_t>(i)].cells;
            c = {"", "Bau", "R" + std::to_string(i), "Fassade", "0-4" + std::to_string(i), "10.03.2026", i == 1 ? "12.03.2026" : "",
                 i == 1 ? "900.00\n(1'000.00)" : "100.00", "20", "offen", std::to_string(i + 1)};
        }
        fakdruck::Job job;
        // The job has to name the variant that goes with the layout: 0 for the plain list, 2 for
        // the memo list.
        job.variant = std::string(name) == "FakKontrolle.lst" ? 0 : 2;
        job.from = "01.01.2026";
        job.to = "20.03.2026";
        report::LayoutEngine engine;
        ASSERT_EQ(fakdruck::Print(engine, layout, job, rows), 0) << engine.lastError();
        report::PageSet pages;
        std::string error;
        // The pages are read back from the preview file that belongs to the layout, so the check
        // covers what was written and not just the return value.
        ASSERT_TRUE(report::readPreview(report::previewFileOf(layout), pages, error)) << error;
        ASSERT_EQ(pages.pages.size(), 1u);
        std::string all;
        // The bar between the items keeps two neighbouring texts from joining into a match that is
        // on no page.
        for (const auto& item : pages.pages[0].items) all += item.text + "|";
        EXPECT_NE(all.find("Fakturakontrolle"), std::string::npos);
        EXPECT_NE(all.find("R1"), std::string::npos);
        EXPECT_NE(all.find("Fassade"), std::string::npos);
        report::pageImage(pages.pages[0], 100).save(testenv::shot("control", "%1.png").arg(name));
    }
}

// The list with group sums on our layout: each folder's rows end with the line of their sum.
TEST_F(FakKontrolle, GroupSumsEndEachFoldersRowsOnOurLayout) {
    const fs::path layout = ourLayout("FakKontrolle.lst");
    // The rows of a folder stand next to each other, as in the list, so the sum can be printed
    // when the folder changes.
    const struct { const char* group; const char* kbez; const char* amount; } data[] = {
        {"Alt", "R8", "50.00"}, {"Bau", "R1", "1'000.00"}, {"Bau", "R2", "250.00"}, {"Haus", "R4", "900.00\n(1'000.00)"}};
    std::vector<fakdruck::GridRow> rows;
    for (const auto& d : data) {
        fakdruck::GridRow r;
        r.cells = {"", d.group, d.kbez, "Text", "0-1", "10.03.2026", "", d.amount, "20", "offen", "1"};
        rows.push_back(r);
    }
    for (bool sums : {true, false}) {
        SCOPED_TRACE(sums);
        fakdruck::Job job;
        job.groupSums = sums;
        report::LayoutEngine engine;
        ASSERT_EQ(fakdruck::Print(engine, layout, job, rows), 0) << engine.lastError();
        report::PageSet pages;
        std::string error;
        ASSERT_TRUE(report::readPreview(report::previewFileOf(layout), pages, error)) << error;
        std::string all;
        for (const auto& item : pages.pages[0].items) all += item.text + "|";
        std::size_t at = 0;
        // Bau ends with 1000 + 250 = 1'250.00, and Haus with the received 900.00 instead of the
        // gross. The grand total is 50 + 1250 + 900 = 2'200.00 with or without group sums.
        const std::vector<const char*> want =
            sums ? std::vector<const char*>{"R8", "Alt", "50.00", "R1", "R2", "Bau", "1'250.00", "R4", "Haus", "900.00", "2'200.00"}
                 : std::vector<const char*>{"R8", "R1", "R2", "R4", "2'200.00"};
        for (const char* w : want) {
            // Each search starts behind the last hit, so the texts must come in this order and not
            // merely be present.
            const std::size_t f = all.find(w, at);
            ASSERT_NE(f, std::string::npos) << w << "\n" << all;
            at = f + 1;
        }
        // Without group sums 1'250.00 must not turn up, as the running sums of these rows are 50,
        // 1050, 1300 and 2200.
        EXPECT_EQ(all.find("1'250.00") != std::string::npos, sums) << all;
        if (sums) report::pageImage(pages.pages[0], 100).save(testenv::shot("printdlg", "fakkontrolle-gruppen.png"));
    }
    // The journal is printed on the memo layout, which has no group-sum line: one line an invoice.
    fakdruck::Job journal;
    // Group sums are asked for on purpose, to show that the journal leaves them out.
    journal.groupSums = true;
    journal.journal = true;
    journal.variant = 1;
    for (auto& r : rows) r.marked = true;
    // This engine records the calls instead of laying out pages, so the printed lines can be
    // counted: one printFields call for each of the four rows and none beyond.
    report::RecordingEngine recorder;
    ASSERT_EQ(fakdruck::Print(recorder, layout, journal, rows), 0);
    int lines = 0;
    for (const auto& c : recorder.entries("call"))
        if (c.name == "printFields") ++lines;
    EXPECT_EQ(lines, 4);
}

// The printer button keeps the chosen printer for the list's layout; the designer button is
// there for developers only and opens our designer on that layout.
TEST_F(FakKontrolle, PrinterChoiceAndDesignerOfTheListLayout) {
    const fs::path layout = ourLayout("FakKontrolle.lst");
    // The switch must be on before the list opens for the designer button to be visible, and it is
    // stored in the registry, so it is turned off again for the second opening.
    JoxRegistry::WriteBool("JoX", "testen", true, true);
    bool printerAsked = false;
    openList([&](TpFrmFakKontrolle& list) {
        EXPECT_TRUE(list.pLLDesigner->isVisible());
        // The handler for the print dialog is set before the click, and the one for the designer
        // before the next click, since each of these windows holds up the click that opens it.
        modal->when([&](QWidget* w) {
            auto* p = qobject_cast<QPrintDialog*>(w);
            ASSERT_NE(p, nullptr) << w->metaObject()->className();
            printerAsked = true;
            p->accept();
        });
        QTest::mouseClick(list.pBBDrucker, Qt::LeftButton);
        whenDesigner();
        QTest::mouseClick(list.pLLDesigner, Qt::LeftButton);
    });
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    EXPECT_TRUE(printerAsked);
    // The text behind the check is evaluated only if it fails, so an empty list is not indexed.
    EXPECT_TRUE(messages().empty()) << messages()[0];
    // The chosen printer is kept in a file of its own for this layout, under the lists path.
    EXPECT_TRUE(fs::exists(report::printerFileOf(os::toHostPath(JoxPfade().ListsPath()), layout)));
    EXPECT_EQ(designerTitle, "FakKontrolle");
    EXPECT_TRUE(designerLoaded);
    // Without the developer switch the designer stays hidden.
    openList([&](TpFrmFakKontrolle& list) { EXPECT_FALSE(list.pLLDesigner->isVisible()); });
}

// A click on a title sorts; the marks made before would name other invoices afterwards, so the
// first row alone is marked and is the current document. Ctrl+X puts the window back.
TEST_F(FakKontrolle, SortingByAHeaderMarksTheFirstRowAndCtrlXRestoresTheSize) {
    openList([&](TpFrmFakKontrolle& list) {
        auto* g = list.pAdvSGFakKontrolle;
        g->clearRowSelection();
        // Two marks that sorting must drop: afterwards row 1 alone is marked, and neither of these
        // invoices stands there.
        g->selectRow(rowOf(g, "5"));
        g->selectRow(rowOf(g, "6"));
        QHeaderView* h = g->horizontalHeader();
        // The click goes to the header's viewport, which receives the mouse, just inside the left
        // edge of column 7.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(7) + 5, h->height() / 2));
        // By amount, the received amount of a paid invoice first: 50, 120, 250, 300, 480, 900, 1000, 1100.
        std::vector<std::string> order;
        for (int r = 1; r < g->rowCount(); ++r) order.push_back(g->cell(10, r));
        // The order follows the numeric value: as text, "1'000.00" would come before "120.00".
        EXPECT_EQ(order, (std::vector<std::string>{"8", "7", "2", "6", "3", "4", "1", "5"}));
        EXPECT_EQ(g->selectedRows(), (std::set<int>{1}));
        // The current document follows the new mark, and the sum of the marked rows drops to the
        // 50.00 of invoice 8.
        EXPECT_EQ(Dokument().aAliasDoku, "8");
        EXPECT_NE(list.pSBPanel2->text().indexOf("50.00"), -1) << list.pSBPanel2->text().toStdString();
        // Folder again, then by date of payment: the empty ones last.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(6) + 5, h->height() / 2));
        // Three invoices have a payment date, so rows 1 to 3 hold them in date order and the empty
        // ones start at row 4.
        EXPECT_EQ(g->cell(6, 1), "01.02.2026");
        EXPECT_EQ(g->cell(6, 3), "15.02.2026");
        EXPECT_EQ(g->cell(6, 4), "");

        QWidget* w = &list;
        // Any size other than the one expected below will do here; the key must bring the window
        // back to 1037 by 720.
        w->resize(1300, 900);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(w->size(), QSize(1037, 720));
    });
}

}  // namespace
