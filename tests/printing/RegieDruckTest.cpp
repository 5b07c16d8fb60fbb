// The time-and-material invoice through the print dialog's OK: the reports' heads, rows and
// totals on our layout, exported from the preview to PDF.
#include "PrintFixture.h"
#include "RegionalScope.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/NumberText.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/DruckEngine.h"
#include "platform/widgets/RichEdit.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Returns the program's standard output after waiting up to 60 seconds. A failed start shows as an
// empty string alone, so the tests look for the executable before calling.
std::string tool(const char* name, const QStringList& args) {
    QProcess p;
    p.start(name, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

// A test seeds the reports, sets DruckStatus(), opens the dialog, calls exportFromPreview() and
// only then clicks OK, since that click blocks until the preview is closed. tried, exported and
// error carry the outcome from the modal handler back to the test.
class RegieDruck : public PrintFixture {
protected:
    // The user in the preview: any message box accepted, the PDF exported, the preview closed.
    void exportFromPreview() {
        // One preview is expected per call. tried is set before the export, and a second preview
        // falls through to the last branch and fails as unexpected, so a test that prints twice
        // must reset tried. That branch also closes the window, since an open modal one would keep
        // the click from returning.
        modals.whenEachDialog([this](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->accept();
            } else if (auto* w = qobject_cast<report::PreviewWindow*>(modal); w && !tried) {
                tried = true;
                exported = w->exportTo("PDF", exportFile);
                error = w->lastError();
                w->accept();
            } else {
                ADD_FAILURE() << "an unexpected window opened: " << modal::shownText(modal);
                modal->close();
            }
        });
    }
    // Two work reports in the document's working database.
    void reports() {
        // Folder and document name must agree in three places: in the document, in the directory
        // and in the connection.
        host->document.aKBezOrdner = "Meier";
        host->document.aAliasDoku = "R0001";
        std::filesystem::create_directories(os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\Meier\\R0001"));
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Meier", "R0001"));
        db::Connection& c = TpSQLitefrm::connection();
        TpSQLitefrm::CreateTable(32);
        TpSQLitefrm::CreateTable(34);
        ASSERT_TRUE(c.exec("INSERT INTO JoxRapKopf (PKEY, IFOLGE, PERIODE) VALUES (42, 1, 'Mai 2025'), (43, 2, 'Juni 2025')"));
        // The totals are stored ready, with factor 0: report 42 has 12.5 + 7.5 = 20, report 43 has
        // 30. The tests look for these sums, so another row here changes their expected texts.
        ASSERT_TRUE(c.exec(
            "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS, TOTAL, NETTO, FALL,"
            " RABFAKT, PICHOEHE) VALUES"
            " (1, 42, '1.10', 'L', 'Schalung Wand', 1, 'Preis', 'Std', 2, 6.25, 12.5, 0, 0, 0, 0),"
            " (2, 42, '1.20', 'L', 'Betonieren', 1, 'Preis', 'Std', 1, 7.5, 7.5, 0, 0, 0, 0),"
            " (3, 43, '2.10', 'M', 'Kies rund', 1, 'Preis', 'm3', 3, 10, 30, 0, 0, 0, 0)"));
        TpSQLitefrm::CloseDataBase();
    }
    bool tried = false, exported = false;
    std::string error;
    std::filesystem::path exportFile;  // the name the user gives, where the print sets none
};

TEST_F(RegieDruck, OkPrintsTheReportsWithTheirRowsAndTotalsToPdf) {
    // Devis_FillPosition is a callback that has to be connected from elsewhere; where that has not
    // been done, the test is skipped rather than failed.
    if (!DruckDaten().Devis_FillPosition) GTEST_SKIP() << "the document print data are not connected";
    RegionalScope swiss(".", "'");
    reports();
    const std::filesystem::path out = testenv::freshDir("regie");
    JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));
    host->document.aBezDoku = "Regie Meier";
    set("Regie", "aktiv", true);
    // Both values are set before open(). The state is shared, so RegieDoku is switched off right
    // after the click, ahead of assertions that can leave the test early.
    DruckStatus().RegieDoku = true;
    DruckStatus().RapportAuswahl = {"42", "43"};
    auto d = open();
    exportFromPreview();
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    DruckStatus().RegieDoku = false;
    ASSERT_TRUE(exported) << error;
    const std::vector<std::filesystem::path> files = exportedFiles(out);
    ASSERT_EQ(files.size(), 1u);
    std::filesystem::create_directories("/tmp/shots-tmprint");
    std::filesystem::copy_file(files[0], "/tmp/shots-tmprint/regie.pdf", std::filesystem::copy_options::overwrite_existing);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const std::string text = tool("pdftotext", {"-layout", QString::fromStdString(files[0].string()), "-"});
    // In order: head, rows and total of report 42, then of report 43.
    std::size_t at = 0;
    // Each hit must lie behind the one before, so 30.00 has to occur twice after "Kies rund", as
    // the row's amount and as report 43's total.
    for (const char* want : {"Pos.", "RapNr: 42", "Periode: Mai 2025", "Schalung Wand", "12.50", "Betonieren", "7.50",
                             "Total:", "20.00", "RapNr: 43", "Periode: Juni 2025", "Kies rund", "30.00", "Total:",
                             "30.00"}) {
        const std::size_t f = text.find(want, at);
        ASSERT_NE(f, std::string::npos) << want << "\n" << text;
        at = f + 1;
    }
}

TEST_F(RegieDruck, TotalsPerReportPrintOneRowEachWithTheGroupedReportNumber) {
    if (!DruckDaten().Devis_FillPosition) GTEST_SKIP() << "the document print data are not connected";
    reports();
    // Format 2 is stored before the dialog opens and must arrive in pCBFormat; there it stands for
    // one total row per report.
    JoxAppData().WriteInteger("Regie", "Rapport Format", true, 2);
    set("Regie", "aktiv", true);
    // The number is grouped by the apostrophe under the Swiss and the US regional settings alike:
    // never "000,042", which reads as an amount.
    for (const char* thousands : {"'", ","}) {
        SCOPED_TRACE(thousands);
        RegionalScope regional(".", thousands);
        // Each pass has a directory of its own, so the count of one file below cannot be met or
        // upset by the other pass.
        const std::filesystem::path out = testenv::freshDir(thousands[0] == ',' ? "regie2us" : "regie2");
        JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));
        // A leftover tried would turn the second preview into an unexpected window, and a leftover
        // exported would hide a failed export.
        tried = exported = false;
        DruckStatus().RegieDoku = true;
        DruckStatus().RapportAuswahl = {"42", "43"};
        auto d = open();
        ASSERT_EQ(d->pCBFormat->currentIndex(), 2);
        exportFromPreview();
        QTest::mouseClick(d->pBBok, Qt::LeftButton);
        DruckStatus().RegieDoku = false;
        ASSERT_TRUE(exported) << error;
        const std::vector<std::filesystem::path> files = exportedFiles(out);
        ASSERT_EQ(files.size(), 1u);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
        const std::string text = tool("pdftotext", {"-layout", QString::fromStdString(files[0].string()), "-"});
        std::size_t at = 0;
        for (const char* want : {"Total RapNr: 000'042", "20.00", "Total RapNr: 000'043", "30.00"}) {
            const std::size_t f = text.find(want, at);
            ASSERT_NE(f, std::string::npos) << want << "\n" << text;
            at = f + 1;
        }
        EXPECT_EQ(text.find("Schalung"), std::string::npos) << text;  // no position rows
    }
}

TEST_F(RegieDruck, ThePageCarriesTheAddressesDateTitleAndTheFollowingPageHead) {
    if (!DruckDaten().Devis_FillPosition) GTEST_SKIP() << "the document print data are not connected";
    RegionalScope swiss(".", "'");
    reports();
    // Enough rows for a second page.
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Meier", "R0001"));
    // reports() has closed the database, hence the second connect. The keys run from 100 to 159,
    // clear of 1 to 3, and the position numbers from 3.10 to 3.69. The sixty rows go to report 43,
    // so report 42 keeps its two.
    for (int i = 0; i < 60; ++i) {
        db::Params p;
        p.set(1, db::Value(std::int64_t(100 + i))).set(2, db::Value("3." + std::to_string(10 + i)));
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS, TOTAL, NETTO, FALL,"
            " RABFAKT, PICHOEHE) VALUES (?1, 43, ?2, 'L', 'Gipser', 1, 'Preis', 'Std', 1, 2, 2, 0, 0, 0, 0)", p));
    }
    TpSQLitefrm::CloseDataBase();
    const std::filesystem::path out = testenv::freshDir("regie3");
    JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));
    host->document.aBezDoku = "Regie Meier";
    // fromUtf8 keeps the umlaut in Zürich. The assertion inside ends just the lambda, so a missing
    // field is reported by name and the remaining ones are still filled.
    auto edit = [&](const char* name, const char* text) {
        QLineEdit* e = host->Control<QLineEdit>(name);
        ASSERT_NE(e, nullptr) << name;
        e->setText(QString::fromUtf8(text));
    };
    edit("pEDName", "Bau AG Meier");
    edit("pEDAdr1", "Seestrasse 1");
    edit("pEDPlz", "8000");
    edit("pEDOrt", "Zürich");
    edit("pEAName", "Maler Muster");
    edit("pEAPlz", "3000");
    edit("pEAOrt", "Bern");
    edit("pEFakdat", "17.01.2025");
    edit("pERef", "Seeblick");
    edit("pEFakNr", "R-2025-7");
    host->Control<QCheckBox>("pCBAausdrucken")->setChecked(true);
    QComboBox* typ = host->Control<QComboBox>("pCBDokTyp");
    ASSERT_NE(typ, nullptr);
    // The type is entered as free text; setEditText takes effect only on an editable box.
    typ->setEditable(true);
    typ->setEditText("Regierechnung");
    set("Regie", "aktiv", true);
    JoxAppData().WriteInteger("RegieRechnung", "OrtDrucken", true, 1);
    DruckStatus().RegieDoku = true;
    DruckStatus().RapportAuswahl = {"42", "43"};
    auto d = open();
    d->pCBDokutitel->setChecked(true);
    d->pCBDokNr->setChecked(true);
    exportFromPreview();
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    DruckStatus().RegieDoku = false;
    ASSERT_TRUE(exported) << error;
    const std::vector<std::filesystem::path> files = exportedFiles(out);
    ASSERT_EQ(files.size(), 1u);
    std::filesystem::copy_file(files[0], "/tmp/shots-tmprint/regie-seite.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const std::string text = tool("pdftotext", {"-layout", QString::fromStdString(files[0].string()), "-"});
    // Presence alone is checked here, not order. Several of the texts join two fields: 8000 and
    // Zürich, 3000 and Bern, the invoice date and the reference.
    for (const char* want : {"Bau AG Meier", "Seestrasse 1", "8000 Zürich", "Maler Muster", "3000 Bern",
                             "17.01.2025 / Seeblick", "Regierechnung", "R-2025-7", "RapNr: 42", "Gipser"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    // The second page starts with the following-page head: the title with its number and the page label.
    const std::size_t seite2 = text.find('\f');
    ASSERT_NE(seite2, std::string::npos);
    const std::string zwei = text.substr(seite2);
    EXPECT_NE(zwei.find("Regierechnung"), std::string::npos) << zwei;
    EXPECT_NE(zwei.find("R-2025-7"), std::string::npos) << zwei;
    EXPECT_NE(zwei.find(IniTexte::Text("T_162") + " 2"), std::string::npos) << zwei;
}

TEST_F(RegieDruck, TheSummaryListsTheReportsQuantitiesUnderTheirColumns) {
    if (!DruckDaten().Devis_FillPosition) GTEST_SKIP() << "the document print data are not connected";
    RegionalScope swiss(".", "'");
    reports();
    const std::filesystem::path out = testenv::freshDir("regie4");
    exportFile = out / "Zusammenzug.pdf";
    set("Regie", "aktiv", true);
    DruckStatus().RegieDoku = true;
    DruckStatus().RapportAuswahl = {"42", "43"};
    auto d = open();
    // With fewer than four entries the box could not reach index 3 and the loop below would not
    // end.
    ASSERT_GE(d->pCBFormat->count(), 4);
    d->pCBFormat->setFocus();
    while (d->pCBFormat->currentIndex() < 3) QTest::keyClick(d->pCBFormat, Qt::Key_Down);
    ASSERT_TRUE(DruckStatus().RegieFormatZusammenzug);
    exportFromPreview();
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    DruckStatus().RegieDoku = false;
    ASSERT_TRUE(exported) << error;
    const std::vector<std::filesystem::path> files = exportedFiles(out);
    ASSERT_EQ(files.size(), 1u);
    std::filesystem::copy_file(files[0], "/tmp/shots-tmprint/zusammenzug.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const std::string text = tool("pdftotext", {"-layout", QString::fromStdString(files[0].string()), "-"});
    std::size_t at = 0;
    // The three positions fit into one block of five columns, so their heads stand together before
    // the first report number.
    for (const char* want : {"1.10", "1.20", "2.10", "Schalung Wand", "000'042", "2", "000'043", "3"}) {
        const std::size_t f = text.find(want, at);
        ASSERT_NE(f, std::string::npos) << want << "\n" << text;
        at = f + 1;
    }
}

// The invoice's own notification handler is registered for its print: where the pre-text ended
// on the page reaches the variable the layout places the following objects by.
TEST_F(RegieDruck, ThePrintTakesWhereThePreTextEnded) {
    if (!DruckDaten().Devis_FillPosition) GTEST_SKIP() << "the document print data are not connected";
    RegionalScope swiss(".", "'");
    reports();
    exportFile = testenv::freshDir("regie5") / "Vortext.pdf";
    auto* vortext = host->Control<widgets::RichEdit>("pLMDREVortxt");
    ASSERT_NE(vortext, nullptr);
    vortext->setPlainTextUtf8("Wir verrechnen Ihnen die Arbeiten am Seeblick.");
    set("Regie", "aktiv", true);
    DruckStatus().RegieDoku = true;
    DruckStatus().RapportAuswahl = {"42"};
    auto d = open();
    exportFromPreview();
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    DruckStatus().RegieDoku = false;
    ASSERT_TRUE(exported) << error;
    // The engine still holds the declared value after the preview has closed. It is kept as text,
    // so it is parsed before it is compared with a length.
    const report::Value* v = DruckEngine().declarations().find(report::DeclKind::Variable, "iTrickAbsVorTxt");
    ASSERT_NE(v, nullptr);
    const double unten = os::parseNumber(v->content);
    EXPECT_NE(v->content, "170");  // the page frame's sample
    EXPECT_GT(unten, 118);         // the pre-text starts at 118 mm
    // 297 mm is the height of an A4 page, so the end must lie on the sheet.
    EXPECT_LT(unten, 297);
}

// The designer button shows only with the developer switch and opens our designer on the invoice
// with every block declared, or on the summary with its list page when the box chooses it.
TEST_F(RegieDruck, DesignerOpensTheInvoiceOrTheSummaryWithTheirNames) {
    set("Regie", "aktiv", true);
    DruckStatus().RegieDoku = true;
    DruckStatus().RapportAuswahl = {"42"};
    {
        // Checked on a dialog that is gone before the switch is written.
        auto d = open();
        EXPECT_FALSE(d->pBBDesigner->isVisible());
    }
    JoxRegistry::WriteBool("JoX", "testen", true, true);
    std::vector<std::string> titles, names;
    std::vector<bool> loaded;
    // The designer, once for each format: what it shows is read, then it is closed.
    auto look = [&](QWidget* w) {
        // Titles, load states and names are filled together, once per designer, so index 0 is the
        // invoice and index 1 the summary. names gets its entry even when no table is found.
        // reject() ends the designer so that the click on the button returns.
        auto* designer = qobject_cast<report::LayoutDesigner*>(w);
        ASSERT_NE(designer, nullptr) << modal::shownText(w);
        titles.push_back(designer->windowTitle().toStdString());
        loaded.push_back(designer->loaded());
        std::string all;
        if (auto* t = designer->findChild<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 1)) all += t->item(r, 1)->text().toStdString() + " ";
        names.push_back(all);
        std::filesystem::create_directories("/tmp/shots-tmprint2");
        designer->resize(1100, 800);
        designer->grab().save(QString("/tmp/shots-tmprint2/designer-regie-%1.png").arg(titles.size()));
        designer->reject();
    };
    // One answer is queued for each of the two clicks on the designer button; expectAnswered()
    // settles that none was left over.
    modals.when(look);
    modals.when(look);
    auto d = open();
    ASSERT_TRUE(d->pBBDesigner->isVisible());
    d->grab().save("/tmp/shots-tmprint2/druckdialog-designer.png");
    QTest::mouseClick(d->pBBDesigner, Qt::LeftButton);
    // The first click used the format the dialog opened with. Entry 3 is the summary, and the
    // second designer must follow the box without the dialog being reopened.
    d->pCBFormat->setFocus();
    while (d->pCBFormat->currentIndex() < 3) QTest::keyClick(d->pCBFormat, Qt::Key_Down);
    QTest::mouseClick(d->pBBDesigner, Qt::LeftButton);
    modals.expectAnswered();
    // The switch and RegieDoku are put back ahead of the comparisons, as both outlive the dialog.
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    DruckStatus().RegieDoku = false;
    // Has to stop the test on failure, because the lines below index both entries.
    ASSERT_EQ(titles.size(), 2u);
    // The two titles are equal, so the declared names have to tell the invoice from the summary.
    EXPECT_EQ(titles[0], "Dazedazezaza");
    EXPECT_EQ(titles[1], "Dazedazezaza");
    EXPECT_TRUE(loaded[0]);
    EXPECT_TRUE(loaded[1]);
    // The blank in a search text marks the end of the name, so "vAdrA " is not satisfied by a
    // longer name that begins the same way. bWasserZeichen1 has none and would also match as the
    // start of a longer one.
    for (const char* name : {"iTrickUnten ", "vAdrA ", "vRTFPosBez ", "dTotal ", "iAnzCopies ", "bWasserZeichen1"})
        EXPECT_NE(names[0].find(name), std::string::npos) << name << "\n" << names[0];
    // iAnzCopies is declared for both layouts. vRTFPosBez and iTrickUnten belong to the invoice,
    // so their absence shows that the summary does not take over the invoice's names.
    EXPECT_NE(names[1].find("iAnzCopies "), std::string::npos) << names[1];
    EXPECT_EQ(names[1].find("vRTFPosBez "), std::string::npos) << names[1];
    EXPECT_EQ(names[1].find("iTrickUnten "), std::string::npos) << names[1];
}

}  // namespace
