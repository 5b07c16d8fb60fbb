// A time-and-material invoice carries its e-invoice like any other invoice: a new time-and-material
// document of the demo project with a work report, made an invoice to the demo debtor and printed
// through the program's own window.
#include "PrintDialogWalk.h"
#include "ReportRows.h"
#include "../printing/RegionalScope.h"

#include <QStandardPaths>

#include <regex>

namespace acceptance {
namespace {

class EinvoiceRegieWalk : public PrintDialogWalk {};

TEST_F(EinvoiceRegieWalk, ATimeAndMaterialInvoiceCarriesItsEinvoice) {
    for (const char* tool : {"pdftotext", "pdfdetach"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " missing";
    RegionalScope swiss(".", "'");
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    newRegieDocument("RG-EINV", "Regie E-Rechnung");
    const rapport::Doc doc{::Dokument().aKBezOrdner, ::Dokument().aAliasDoku};
    // Its work report written while it is open, as another user's program could; opened again so
    // that the window shows it.
    reportrows::exec(doc, "DELETE FROM JoxRapKopf");
    reportrows::exec(doc, "DELETE FROM JoxPosi");
    reportrows::exec(doc, "INSERT INTO JoxRapKopf (PKEY, IFOLGE, PERIODE) VALUES (42, 1, 'Mai 2025')");
    reportrows::exec(doc,
                     "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS, TOTAL, NETTO, FALL,"
                     " RABFAKT, PICHOEHE) VALUES (1, 42, '1.10', 'L', 'Schalung Wand', 1, 'Preis', 'Std', 8, 125, 1000, 0, 0, 0, 0)");
    openDocument("RG-EINV");
    invoiceTo("Rechnung", "000101");
    const std::filesystem::path pdf = dataFolder() / "regie-einvoice.pdf";
    const std::string text = printToPdf(pdf);
    const std::filesystem::path xml = dataFolder() / "regie-factur-x.xml";
    run("pdfdetach -savefile factur-x.xml -o " + quoted(xml) + " " + quoted(pdf));
    ASSERT_TRUE(std::filesystem::exists(xml)) << "no factur-x.xml in the PDF";
    EXPECT_EQ(einvoiceCheck(xml), "");
    const std::string x = testenv::readFile(xml);
    for (const char* element : {"<ram:LineTotalAmount>1000.00<", "<ram:TaxTotalAmount currencyID=\"CHF\">81.00<",
                                "<ram:DuePayableAmount>1081.00<"})
        EXPECT_NE(x.find(element), std::string::npos) << element << "\n" << x;
    // What the time-and-material print shows of its totals: the reports' total and the VAT.
    const std::string block = text.substr(std::min(text.rfind("Schalung Wand"), text.size()));
    for (const char* printed : {"1'000.00", "81.00"})
        EXPECT_NE(block.find(printed), std::string::npos) << printed << "\n" << block;
}

}  // namespace
}  // namespace acceptance
