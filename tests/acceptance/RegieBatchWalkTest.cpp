// The batch print of the invoice control with a time-and-material invoice in it: the document is
// opened for its print, so that the invoice shows its own reports and totals, not those of the
// document that was open before.
#include "AcceptanceRegie.h"

#include "TestEnv.h"

#include "accounting/TpFrmFakKontrolle.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "printing/DokDruckStatus.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "positions/PosiRaster.h"

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

class RegieBatchWalk : public RegieWalkBase {};

TEST_F(RegieBatchWalk, ATimeAndMaterialInvoicePrintsItsOwnReportsAndTotals) {
    start();
    newRegieDocument("RG-400", "Stapel Regie");
    const std::string regie = Dokument().aAliasDoku;
    invoiceTo("Rechnung", "000101");
    newReportOnTab("7.12.2026");
    openPositionsTab();
    typePosition(1, "Abdecken", "h", "2", "50");
    // Another document is open when the batch starts.
    openDocument("OF-001");
    const std::string offerTotal = conditionsTotal();
    ASSERT_FALSE(offerTotal.empty());

    const auto before = std::chrono::system_clock::now();
    batchPrint({regie}, [this] { previewHandler(); });
    // The export is named after the printed document; the control gives the open one back.
    const std::string open = Dokument().aBezDoku;
    Dokument().aBezDoku = "Stapel Regie";
    const fs::path pdf = newestPdf(before);
    Dokument().aBezDoku = open;
    ASSERT_FALSE(pdf.empty()) << "no PDF was exported";
    fs::copy_file(pdf, samplePdf("regie-batch"), fs::copy_options::overwrite_existing);
    const std::string invoice = pdfText(samplePdf("regie-batch"));
    for (const char* t : {"Abdecken", "100.00", "108.10"}) EXPECT_NE(invoice.find(t), std::string::npos) << t << "\n" << invoice;
    EXPECT_FALSE(amounts(invoice).count(offerTotal)) << offerTotal << "\n" << invoice;
    // Its e-invoice is this invoice's too: its net as its line, its debtor, none of the offer's
    // positions and no rounding line to make up a difference.
    const fs::path dir = testenv::freshDir("batch-einvoice");
    run("pdfdetach -saveall -o " + quoted(dir) + " " + quoted(samplePdf("regie-batch")));
    const std::string xml = testenv::readFile(dir / "factur-x.xml");
    ASSERT_FALSE(xml.empty()) << run("pdfdetach -list " + quoted(samplePdf("regie-batch")));
    EXPECT_NE(xml.find("<ram:LineTotalAmount>100.00</ram:LineTotalAmount>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<ram:LineID>1.1</ram:LineID>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Rundung"), std::string::npos) << xml;
    EXPECT_NE(xml.find("Anna und Beat Huber"), std::string::npos) << xml;
    EXPECT_EQ(einvoiceCheck(dir / "factur-x.xml"), "");
}

// The invoice control and the project browser list a time-and-material invoice at its end total,
// as they list an ordinary one, whichever tab was last shown.
TEST_F(RegieBatchWalk, TheInvoiceControlListsATimeAndMaterialInvoiceAtItsTotal) {
    start();
    newRegieDocument("RG-410", "Kontrolle Regie");
    const std::string regie = Dokument().aAliasDoku;
    invoiceTo("Rechnung", "000101");
    newReportOnTab("7.12.2026");
    openPositionsTab();
    typePosition(1, "Abdecken", "h", "2", "50");
    // An ordinary invoice left right after a position was typed: listed with that position.
    openDocument("RE-001");
    const std::string invoice = Dokument().aAliasDoku;
    openPositionsTab();
    widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
    int last = 1;
    while (last < g->rowCount() && !g->cell(posi::cText, last).empty()) ++last;
    typePosition(last, "Zusatz", "h", "1", "1000");
    const std::vector<std::string> listed = controlAmounts({regie, invoice});
    EXPECT_EQ(listedAmounts({"RG-410"}), std::vector<std::string>{"108.10"});
    openDocument("RE-001");
    EXPECT_EQ(listed, (std::vector<std::string>{"108.10", conditionsTotal()}));
}

// Two marked documents are printed one after another into one preview, each with its own
// positions and totals; the document left unmarked is not printed.
TEST_F(RegieBatchWalk, TheMarkedDocumentsArePrintedOneAfterAnotherIntoOnePreview) {
    start();
    newRegieDocument("RG-420", "Stapel Keller");
    const std::string keller = Dokument().aAliasDoku;
    newReportWith("10.12.2026", "Keller kalken", "h", "1", "10");
    openDocument("RE-001");
    const std::string invoice = Dokument().aAliasDoku;
    openDocument("OF-001");  // another document is open when the batch starts, and stays unmarked

    const auto before = std::chrono::system_clock::now();
    // Two invoices in one PDF: its export tells why it carries no e-invoice.
    std::string notice;
    batchPrint({keller, invoice}, [&, this] {
        previewHandler([&, this](report::PreviewWindow&) { whenBatchNotice(notice); });
    });
    EXPECT_NE(notice.find(IniTexte::Text("T_StapelZugferd")), std::string::npos) << notice;
    EXPECT_FALSE(DruckStatus().Stapeldruck);  // closing the control ends the batch
    // The export is named after a printed document: any of the run's PDFs.
    const std::string open = Dokument().aBezDoku;
    Dokument().aBezDoku.clear();
    const fs::path pdf = newestPdf(before);
    Dokument().aBezDoku = open;
    ASSERT_FALSE(pdf.empty()) << "no PDF was exported";
    const std::string text = pdfText(pdf);
    for (const char* t : {"Keller kalken", "Abdecken und Reinigen"}) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    EXPECT_EQ(amounts(text).count("19436.90"), 1u) << text;  // the invoice's total
    EXPECT_EQ(amounts(text).count("2630.00"), 0u) << "the offer was not marked\n" << text;
    EXPECT_EQ(amounts(text).count("19944.45"), 0u) << "the offer was not marked\n" << text;
}

// In a batch a time-and-material document gets the print dialog's ordinary panels: the batch
// prints each document as its own kind.
TEST_F(RegieBatchWalk, ABatchPrintGetsTheOrdinaryPanelsForATimeAndMaterialDocument) {
    start();
    newRegieDocument("RG-430", "Stapel Panels");
    const std::string regie = Dokument().aAliasDoku;
    newReportWith("11.12.2026", "Abdecken", "h", "2", "50");
    openDocument("OF-001");
    bool regiePanel = true, regieStatus = true;
    batchPrint({regie}, [&, this] {
        // Called in the print dialog's handler: the dialog is the active modal window.
        auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        regiePanel = dialog->pPRegie->isVisible();
        regieStatus = dialog->dialogDokument().RegieDoku;
        previewHandler();
    });
    EXPECT_FALSE(regiePanel);
    EXPECT_FALSE(regieStatus);
}

// A listed document whose working database was deleted from outside ends the batch: the user is
// told which document it was, and no empty database takes the lost one's place.
class RegieBatchLostWalk : public RegieBatchWalk, public ::testing::WithParamInterface<bool> {};

TEST_P(RegieBatchLostWalk, ADocumentWithoutItsWorkingDatabaseEndsTheBatchNamingIt) {
    const bool regie = GetParam();  // the lost one is a time-and-material invoice, else the demo's invoice
    start();
    newRegieDocument("RG-410", "Stapel Vorhanden");
    const std::string present = Dokument().aAliasDoku;
    newReportWith("8.12.2026", "Abdecken", "h", "2", "50");
    std::string kbez = "RE-001", name = "Rechnung Malerarbeiten";
    if (regie) {
        kbez = "RG-411", name = "Stapel Verloren";
        newRegieDocument(kbez, name);
        newReportOnTab("9.12.2026");
    } else {
        openDocument(kbez);
    }
    const std::string lost = Dokument().aAliasDoku;
    const fs::path file = os::toHostPath(JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(Dokument().aKBezOrdner), lost));
    // Another document is open when the batch starts; the lost one's file goes from outside.
    openDocument("OF-001");
    ASSERT_TRUE(fs::remove(file)) << file;

    std::string told;
    std::function<void()> answer = [&, this] {
        whenModal([&](QWidget* m) {
            if (qobject_cast<QProgressDialog*>(m)) return answer();
            if (!qobject_cast<report::PreviewWindow*>(m)) told += (messages().empty() ? std::string() : messages().back()) + "\n";
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            // Until the batch's end is told (an e-invoice notice of a document before may come first).
            if (told.find(IniTexte::Text("T_StapelAbbruch")) == std::string::npos) answer();
        });
    };
    batchPrint({present, lost}, answer);
    EXPECT_NE(told.find(kbez), std::string::npos) << told;
    EXPECT_NE(told.find(name), std::string::npos) << told;
    EXPECT_NE(told.find(IniTexte::Text("T_StapelAbbruch")), std::string::npos) << told;
    EXPECT_FALSE(fs::exists(file)) << "an empty working database took the lost one's place";
    EXPECT_NE(Dokument().aAliasDoku, lost) << "the lost document is named as the open one";
    EXPECT_TRUE(fs::exists(os::toHostPath(JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(Dokument().aKBezOrdner), present))));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegieBatchLostWalk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Regie" : "Invoice"; });

}  // namespace
}  // namespace acceptance
