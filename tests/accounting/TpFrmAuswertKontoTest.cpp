// The account evaluation offscreen, opened through the registry as the project window opens it.
#include "AccountingTenant.h"
#include "PreviewExport.h"
#include "accounting/RegisterAccounting.h"
#include "accounting/TpFrmAuswertKonto.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/LayoutDesigner.h"
#include "foundation/JoxRegistry.h"
#include "platform/widgets/StringGrid.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Opens the account evaluation by its registered name and drives it like a user, from the choice
// of period and articles to the result grid, the printed PDF and the layout designer. SetUp stores
// four invoices whose positions differ in status, date, unit and case, so that each filter has
// something to leave out. The function open takes the work to be done in the form and runs it
// while the dialog is showing. References to the form therefore hold only inside that callback,
// and results needed later are copied out.
class AuswertKonto : public AccountingTenant {
protected:
    void SetUp() override {
        // The main catalogue number 7 has to agree with the catalogue row Maler and with the
        // article database filled for 7 below; the form is expected to start on it.
        setUpTenant("auswertkonto",
                    "T_3099=Auswertung beendet\r\nT_3100=Start nach Ende\r\nT_857=Kein Katalog\r\n", "[Hauptkatalog]\r\nNr=7\r\n");
        swissNumbers();
        exec(9, "", "", 9, "INSERT INTO JoxTable (DS_NR, DS_STATUSTXT) VALUES (1, 'offen'), (2, 'bezahlt'), (3, 'gemahnt')");
        exec(15, "", "", 15, "INSERT INTO JoxTable (KT_KATNR, KT_KATNAME) VALUES ('7', 'Maler'), ('8', 'Gipser')");
        // The second article is written a2 while one position of invoice 1 says A2. Article
        // numbers are compared with regard to case, so that position belongs to none of the three.
        exec(80, "7", "", 80,
             "INSERT INTO ART_JoxRudud (ARTNR1, SUCHTXT) VALUES ('A1', 'Grundierung'), ('a2', 'Deckanstrich'), ('B3', 'Spachtel')");
        // Invoices 1 and 3 have ticked statuses and lie in the period. Invoice 2 has status 1,
        // which is not ticked, and invoice 4 is dated the day before the period starts.
        exec(14, "", "", 14,
             "INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_FAKDAT, DK_STATUS) VALUES "
             "('1', 'Bau', 'R1', '2026.02.01', 2), ('2', 'Bau', 'R2', '2026.02.02', 1), ('3', 'Bau', 'R3', '2026.02.03', 3),"
             "('4', 'Bau', 'R4', '2025.12.31', 2)");
        positions("1", "('1', 'A1', 5, 'm2', 100, 0), ('2', 'A1', 2, 'l', 40, 800), ('3', 'A1', 3, 'm2', 30, 801),"
                       "('4', 'a2', 5, 'Stk', 0, 0), ('5', 'A2', 1, 'Stk', 50, 0), ('6', 'B3', 1, 'kg', 1000, 0)");
        // The 900 here and in invoice 4 is for A1, so an invoice that slips through a filter shows
        // at once in the 140.00 expected for that article.
        positions("2", "('1', 'A1', 9, 'm2', 900, 0)");
        positions("3", "('1', 'B3', 2, 'kg', 20.5, 0)");
        positions("4", "('1', 'A1', 9, 'm2', 900, 0)");
        keepMessages();
        RegisterAccountingForms();
    }
    // Each row gives key, article, quantity, unit, total and case, in this order. The positions go
    // to a database of the document of their own, opened with 30, not to the one with address and
    // conditions.
    void positions(const std::string& alias, const std::string& rows) {
        exec(30, "Bau", alias, 32, "INSERT INTO JoxPosi (PKEY, POSNR, MENGE, MEH, TOTAL, FALL) VALUES " + rows);
    }
    void open(const std::function<void(TpFrmAuswertKonto&)>& work) {
        // The callback must be registered before the dialog is opened, because the call that opens
        // it does not return until the form is closed.
        whenForm<TpFrmAuswertKonto>(work);
        QWidget owner;
        OpenPlacedDialog(&owner, "TpFrmAuswertKonto", "pFrmAuswertKonto", false);
        modal->expectAnswered();
    }
};

TEST_F(AuswertKonto, SumsTheMarkedArticlesOfTheTickedStatusesInThePeriod) {
    open([&](TpFrmAuswertKonto& f) {
        EXPECT_EQ(f.pPKatalog->currentText(), "Maler");
        ASSERT_EQ(f.pCLBoxArtikel->topLevelItemCount(), 3);
        ASSERT_EQ(f.pLMDCBStatus->count(), 3);
        EXPECT_EQ(f.pLMDCBStatus->item(0)->checkState(), Qt::Unchecked);  // statuses 2 and 3 ticked
        f.pCalStart->setText("01.01.2026");
        f.pCalEnde->setText("28.02.2026");
        // The keys go to the article list, so it needs the focus for Ctrl+A to tick its entries.
        f.pCLBoxArtikel->setFocus();
        QTest::keyClick(f.pCLBoxArtikel, Qt::Key_A, Qt::ControlModifier);  // all articles
        QTest::mouseClick(f.pBBok, Qt::LeftButton);
        EXPECT_EQ(messages(), std::vector<std::string>{"Auswertung beendet."});
        auto* g = f.pAdvSGKonti;
        // A1: 100 + 40 (case 800 counts, 801 not) from the paid invoice only, the first unit;
        // a2: nothing (amount 0; A2 is another article); B3: 1000 + 20.50
        EXPECT_EQ(g->rowTexts(1), (std::vector<std::string>{"", "A1", "Grundierung", "m2", "7.00", "140.00"}));
        // Quantity and amount add up over two invoices: 1 + 2 kg and 1000 + 20.50.
        EXPECT_EQ(g->rowTexts(2), (std::vector<std::string>{"", "B3", "Spachtel", "kg", "3.00", "1'020.50"}));
        // Column 1 of row 3 is empty: a2 has a position but no amount, and such an article gets no
        // row.
        EXPECT_EQ(g->cell(1, 3), "");
        // 140.00 + 1020.50, the sum of the two rows.
        EXPECT_EQ(f.pPTotal->text().toStdString(), "1'160.50");
        f.grab().save(testenv::shot("control", "auswertkonto.png"));

        // the start after the end is refused
        modal->clearTexts();
        // One day after the end date, which still stands at 28.02.2026.
        f.pCalStart->setText("01.03.2026");
        QTest::mouseClick(f.pBBok, Qt::LeftButton);
        EXPECT_EQ(messages(), std::vector<std::string>{"Start nach Ende."});
        // The refused run also clears the earlier total, so 1'160.50 does not stay beside dates it
        // was not computed for.
        EXPECT_EQ(f.pPTotal->text().toStdString(), "0.00");
    });
}

// The result as the user prints it: the print button shows the rows of the grid in the preview,
// which exports them; a second page carries the amount over and the last one ends with the total.
TEST_F(AuswertKonto, ThePrintButtonPrintsTheResultRowsWithTheirTotal) {
    ourLayout("Konto1.lst");
    // The search in the PDF depends on these texts; T_2711 and T_1367, for example, form the
    // heading with the period.
    testenv::writeFile(root / "prog" / "Sprache" / "Texte.de",
                       "[Texte]\r\nT_3099=Auswertung beendet\r\nT_2711=Kontoauswertung\r\nT_1367=Periode\r\n"
                       "T_463=Uebertrag\r\nT_123=Total\r\nT_112=Artikel\r\nT_468=Betrag\r\n");
    const fs::path pdf = root / "konto.pdf";
    open([&](TpFrmAuswertKonto& f) {
        f.pCalStart->setText("01.01.2026");
        f.pCalEnde->setText("28.02.2026");
        f.pCLBoxArtikel->setFocus();
        QTest::keyClick(f.pCLBoxArtikel, Qt::Key_A, Qt::ControlModifier);
        QTest::mouseClick(f.pBBok, Qt::LeftButton);
        ASSERT_EQ(f.pAdvSGKonti->cell(1, 2), "B3");
        // Enough rows for a page break: the carry-over has to show up.
        auto* g = f.pAdvSGKonti;
        g->setRowCount(80);
        // Rows 3 to 74 are filled and the last five stay empty. The evaluation knew nothing of
        // these rows, so the printed total has to come from the grid and not from the total
        // computed earlier.
        for (int r = 3; r < 75; ++r) g->setRowTexts(r, {"", "Z" + std::to_string(r), "Zeile", "m", "1.00", "10.00"});
        bool exported = false;
        // Has to be set up before the click, as the preview opens and is answered during it.
        modal::whenPreviewExported(*modal, pdf, exported);
        // Removes the message of the finished evaluation, so that the check below sees just what
        // printing reports.
        modal->clearTexts();
        QTest::mouseClick(f.pBBdrucken, Qt::LeftButton);
        EXPECT_TRUE(exported);
        EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0]);
    });
    ASSERT_TRUE(fs::exists(pdf));
    // Without the tool the test ends as skipped, but the export itself has been checked by then.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    QProcess p;
    // The layout option keeps the columns of a row on one line, and the final dash sends the text
    // to standard output.
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    p.waitForFinished(60000);
    const std::string text = p.readAllStandardOutput().toStdString();
    std::size_t at = 0;
    // 140 + 1020.50 + 72 rows of 10 = 1880.50
    for (const char* want : {"Auswertung", "Kontoauswertung Periode: 01.01.2026 - 28.02.2026", "Artikel", "Betrag", "A1",
                             "Grundierung", "140.00", "B3", "1'020.50", "Uebertrag", "Uebertrag", "Z74", "Total", "1'880.50"}) {
        const std::size_t f = text.find(want, at);
        ASSERT_NE(f, std::string::npos) << want << "\n" << text;
        // Each search starts behind the previous hit, which fixes the order of the texts and makes
        // the repeated Uebertrag require two separate places.
        at = f + 1;
    }
    fs::copy_file(pdf, testenv::shotsDir("printdlg") / "konto.pdf", fs::copy_options::overwrite_existing);
}

// The designer button is there for developers only and opens our designer on the layout.
TEST_F(AuswertKonto, TheDesignerButtonOpensTheLayoutForDevelopers) {
    ourLayout("Konto1.lst");
    open([&](TpFrmAuswertKonto& f) { EXPECT_FALSE(f.pBLLDesigner->isVisible()); });
    // The setting is read when a form opens, so it is changed between the two openings and set
    // back before the results are checked.
    JoxRegistry::WriteBool("JoX", "testen", true, true);
    bool visible = false;
    open([&](TpFrmAuswertKonto& form) {
        // Qt reports a widget as visible only while its window is shown, so the state is taken
        // here and kept for the check after closing.
        visible = form.pBLLDesigner->isVisible();
        whenDesigner();
        QTest::mouseClick(form.pBLLDesigner, Qt::LeftButton);
    });
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    EXPECT_TRUE(visible);
    // The title is the name of the layout file without its ending.
    EXPECT_EQ(designerTitle, "Konto1");
    EXPECT_TRUE(designerLoaded);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
