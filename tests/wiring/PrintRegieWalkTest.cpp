// The time-and-material invoice through the print dialog's OK in the program's own window on the
// demo tenant: a time-and-material document made in the project browser, its reports' heads, rows
// and totals on our layout, exported from the preview to PDF.
#include "PrintDialogWalk.h"
#include "ReportRows.h"
#include "../printing/RegionalScope.h"

#include "conditions/Zahlungstext.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxRegistry.h"
#include "platform/os/NumberText.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/widgets/RichEdit.h"
#include "printing/DokDruckStatus.h"

#include <QComboBox>
#include <QTableWidget>

namespace acceptance {
namespace {

class PrintRegieWalk : public PrintDialogWalk {
protected:
    // The document with two work reports, opened again so that the window shows them.
    void SetUp() override {
        PrintDialogWalk::SetUp();
        SetDruckEngine(nullptr);  // the report engine and its preview
        start();
        newRegieDocument("RG-MEIER", "Regie Meier");
        doc = {::Dokument().aKBezOrdner, ::Dokument().aAliasDoku};
        reportrows::exec(doc, "DELETE FROM JoxRapKopf");
        reportrows::exec(doc, "DELETE FROM JoxPosi");
        reportrows::exec(doc, "INSERT INTO JoxRapKopf (PKEY, IFOLGE, PERIODE) VALUES (42, 1, 'Mai 2025'), (43, 2, 'Juni 2025')");
        reportrows::exec(doc,
                         "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS, TOTAL, NETTO, FALL,"
                         " RABFAKT, PICHOEHE) VALUES"
                         " (1, 42, '1.10', 'L', 'Schalung Wand', 1, 'Preis', 'Std', 2, 6.25, 12.5, 0, 0, 0, 0),"
                         " (2, 42, '1.20', 'L', 'Betonieren', 1, 'Preis', 'Std', 1, 7.5, 7.5, 0, 0, 0, 0),"
                         " (3, 43, '2.10', 'M', 'Kies rund', 1, 'Preis', 'm3', 3, 10, 30, 0, 0, 0, 0)");
    }
    void reopen() { openDocument("RG-MEIER"); }
    static void inOrder(const std::string& text, std::initializer_list<const char*> wanted) {
        std::size_t at = 0;
        for (const char* want : wanted) {
            const std::size_t f = text.find(want, at);
            ASSERT_NE(f, std::string::npos) << want << "\n" << text;
            at = f + 1;
        }
    }
    rapport::Doc doc;
};

TEST_F(PrintRegieWalk, OkPrintsTheReportsWithTheirRowsAndTotalsToPdf) {
    RegionalScope swiss(".", "'");
    reopen();
    const std::string text = printToPdf(dataFolder() / "regie.pdf");
    // In order: head, rows and total of report 42, then of report 43.
    inOrder(text, {"Pos.", "RapNr: 42", "Periode: Mai 2025", "Schalung Wand", "12.50", "Betonieren", "7.50", "Total:",
                   "20.00", "RapNr: 43", "Periode: Juni 2025", "Kies rund", "30.00", "Total:", "30.00"});
}

// Totals per report: one row each, the report number grouped by the apostrophe under the Swiss and
// the US regional settings alike, never "000,042", which reads as an amount.
TEST_F(PrintRegieWalk, TotalsPerReportPrintOneRowEachWithTheGroupedReportNumber) {
    JoxAppData().WriteInteger("Regie", "Rapport Format", true, 2);
    reopen();
    for (const char* thousands : {"'", ","}) {
        SCOPED_TRACE(thousands);
        RegionalScope regional(".", thousands);  // the system's regional settings
        const std::string text = printToPdf(dataFolder() / (thousands[0] == ',' ? "regie-us.pdf" : "regie-ch.pdf"),
                                         [](TpFrmPrnDoku1folge& d) { ASSERT_EQ(d.pCBFormat->currentIndex(), 2); });
        inOrder(text, {"Total RapNr: 000'042", "20.00", "Total RapNr: 000'043", "30.00"});
        EXPECT_EQ(text.find("Schalung"), std::string::npos) << text;  // no position rows
    }
}

TEST_F(PrintRegieWalk, ThePageCarriesTheAddressesDateTitleAndTheFollowingPageHead) {
    RegionalScope swiss(".", "'");
    // Enough rows for a second page.
    for (int i = 0; i < 60; ++i)
        reportrows::exec(doc,
                         "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS, TOTAL, NETTO, FALL,"
                         " RABFAKT, PICHOEHE) VALUES (?1, 43, ?2, 'L', 'Gipser', 1, 'Preis', 'Std', 1, 2, 2, 0, 0, 0, 0)",
                         {{1, std::int64_t(100 + i)}, {2, "3." + std::to_string(10 + i)}});
    JoxAppData().WriteInteger("RegieRechnung", "OrtDrucken", true, 1);
    reopen();
    for (const auto& [name, text] : {std::pair{"pEDName", "Bau AG Meier"}, {"pEDAdr1", "Seestrasse 1"}, {"pEDPlz", "8000"},
                                     {"pEDOrt", "Zug"}, {"pEFakdat", "17.01.2025"}, {"pERef", "Seeblick"}, {"pEFakNr", "R-2025-7"}})
        typeInto(name, text);
    QComboBox* type = window().pTSBasisdaten->pCBDokTyp;
    chooseTab(window().pTSBasisdaten);
    retype(type->lineEdit(), "Regierechnung");
    key(type->lineEdit(), Qt::Key_Tab);
    const std::string text = printToPdf(dataFolder() / "regie-seite.pdf", [](TpFrmPrnDoku1folge& d) {
        if (!d.pCBDokutitel->isChecked()) click(d.pCBDokutitel);
        if (!d.pCBDokNr->isChecked()) click(d.pCBDokNr);
    });
    // The sender is the demo firm's letterhead.
    for (const char* want : {"Bau AG Meier", "Seestrasse 1", "8000 Zug", "Malerei Muster AG", "3000 Bern",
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

// The summary lists the reports' quantities under their columns; it is no invoice, so it carries
// no e-invoice, not even the one the invoice printed before it left on the print engine.
TEST_F(PrintRegieWalk, TheSummaryListsTheReportsQuantitiesUnderTheirColumns) {
    RegionalScope swiss(".", "'");
    reopen();
    const std::filesystem::path invoice = dataFolder() / "rechnung.pdf", summary = dataFolder() / "zusammenzug.pdf";
    printToPdf(invoice);
    ASSERT_NE(run("pdfdetach -list " + quoted(invoice)).find("factur-x.xml"), std::string::npos) << "the invoice's e-invoice";
    const std::string text = printToPdf(summary, [](TpFrmPrnDoku1folge& d) {
        ASSERT_GE(d.pCBFormat->count(), 4);
        d.pCBFormat->setFocus();
        while (d.pCBFormat->currentIndex() < 3) key(d.pCBFormat, Qt::Key_Down);
        ASSERT_TRUE(d.dialogDokument().FormatZusammenzug());
    });
    inOrder(text, {"1.10", "1.20", "2.10", "Schalung Wand", "000'042", "2", "000'043", "3"});
    const std::string attached = run("pdfdetach -list " + quoted(summary));
    EXPECT_EQ(attached.find(".xml"), std::string::npos) << attached;
}

// The invoice's own notification handler is registered for its print: where the pre-text ended on
// the page reaches the variable the layout places the following objects by.
TEST_F(PrintRegieWalk, ThePrintTakesWhereThePreTextEnded) {
    RegionalScope swiss(".", "'");
    reopen();
    chooseTab(window().pTSVortxt);
    auto* vortext = window().pTSVortxt->findChild<widgets::RichEdit*>("pLMDREVortxt");
    ASSERT_NE(vortext, nullptr);
    type(vortext, "Wir verrechnen Ihnen die Arbeiten am Seeblick.");
    printToPdf(dataFolder() / "vortext.pdf");
    const report::Value* v = DruckEngine().declarations().find(report::DeclKind::Variable, "iTrickAbsVorTxt");
    ASSERT_NE(v, nullptr);
    const double unten = os::parseNumber(v->content);
    EXPECT_NE(v->content, "170");  // the page frame's sample
    EXPECT_GT(unten, 118);         // the pre-text starts at 118 mm
    EXPECT_LT(unten, 297);
}

// Payment terms and closing text under the totals; a quantities-only invoice shows no amounts, so
// it leaves both out. Printed one after the other, each print as its own box says.
TEST_F(PrintRegieWalk, AQuantitiesOnlyInvoicePrintsNeitherPaymentTermsNorClosingText) {
    RegionalScope swiss(".", "'");
    reopen();
    chooseTab(window().pTSSchlusstxt);
    auto* closing = window().pTSSchlusstxt->pLMDRESchlusstxt;
    closing->setFocus();
    type(closing, " Besten Dank fuer den Auftrag Seeblick.");
    auto* zk = window().findChild<QComboBox*>("pCBZahlKond");
    ASSERT_NE(zk, nullptr);
    std::string terms = Zahlungskondition_Text(zk->currentIndex());
    terms = terms.substr(0, terms.find_first_of("\r\n"));
    ASSERT_GE(terms.size(), 6u) << "the demo's payment terms";
    for (bool quantitiesOnly : {false, true, false}) {
        SCOPED_TRACE(quantitiesOnly);
        const std::string text = printToPdf(dataFolder() / (quantitiesOnly ? "regie-mengen.pdf" : "regie-schluss.pdf"),
                                            [&](TpFrmPrnDoku1folge& d) {
                                                if (!d.pCBoxZK->isChecked()) click(d.pCBoxZK);
                                                if (d.pCBMenge->isChecked() != quantitiesOnly) click(d.pCBMenge);
                                                ASSERT_EQ(d.pCBMenge->isChecked(), quantitiesOnly);
                                            });
        ASSERT_NE(text.find("Schalung Wand"), std::string::npos) << text;
        EXPECT_EQ(text.find("Seeblick") != std::string::npos, !quantitiesOnly) << text;
        EXPECT_EQ(text.find(terms) != std::string::npos, !quantitiesOnly) << terms << "\n" << text;
    }
}

// The designer button shows only with the developer switch and opens our designer on the invoice
// with every block declared, or on the summary with its list page when the box chooses it.
TEST_F(PrintRegieWalk, DesignerOpensTheInvoiceOrTheSummaryWithTheirNames) {
    reopen();
    printDialog([](TpFrmPrnDoku1folge& d) { EXPECT_FALSE(d.pBBDesigner->isVisible()); });
    JoxRegistry::WriteBool("JoX", "testen", true, true);  // the developer switch
    std::vector<std::string> titles, names;
    std::vector<bool> loaded;
    // The designer, once for each format: what it shows is read, then it is closed.
    auto look = [&](QWidget* w) {
        auto* designer = qobject_cast<report::LayoutDesigner*>(w);
        if (!designer) QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        ASSERT_NE(designer, nullptr) << w->metaObject()->className();
        titles.push_back(designer->windowTitle().toStdString());
        loaded.push_back(designer->loaded());
        std::string all;
        if (auto* t = designer->findChild<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 1)) all += t->item(r, 1)->text().toStdString() + " ";
        names.push_back(all);
        QMetaObject::invokeMethod(designer, "reject", Qt::QueuedConnection);
    };
    printDialog([&](TpFrmPrnDoku1folge& d) {
        ASSERT_TRUE(d.pBBDesigner->isVisible());
        whenModal(look);
        click(d.pBBDesigner);
        settleInput();
        d.pCBFormat->setFocus();
        while (d.pCBFormat->currentIndex() < 3) key(d.pCBFormat, Qt::Key_Down);
        whenModal(look);
        click(d.pBBDesigner);
        settleInput();
    });
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Dazedazezaza");
    EXPECT_EQ(titles[1], "Dazedazezaza");
    EXPECT_TRUE(loaded[0]);
    EXPECT_TRUE(loaded[1]);
    for (const char* name : {"iTrickUnten ", "vAdrA ", "vRTFPosBez ", "dTotal ", "iAnzCopies ", "bWasserZeichen1"})
        EXPECT_NE(names[0].find(name), std::string::npos) << name << "\n" << names[0];
    EXPECT_NE(names[1].find("iAnzCopies "), std::string::npos) << names[1];
    EXPECT_EQ(names[1].find("vRTFPosBez "), std::string::npos) << names[1];
    EXPECT_EQ(names[1].find("iTrickUnten "), std::string::npos) << names[1];
}

}  // namespace
}  // namespace acceptance
