// The demo invoice's QR-bill without an amount ("ESR plus") and in euro, printed through the
// program's own window: the slip's payload decodes, and the attached e-invoice passes its check
// and says the same currency and what is due.
#include "PrintDialogWalk.h"

#include "conditions/TpTSKonditionen.h"
#include "foundation/JoxAppData.h"
#include "printing/QrZahlteil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace acceptance {
namespace {

class EinvoiceQrWalk : public PrintDialogWalk {
protected:
    // The payload's elements, one a line.
    static std::vector<std::string> elements(const std::string& payload) {
        std::vector<std::string> e;
        std::stringstream lines(payload);
        for (std::string l; std::getline(lines, l, '\n');) e.push_back(l);
        return e;
    }
    // The e-invoice the PDF carries, saved beside it.
    static std::filesystem::path attached(const std::filesystem::path& pdf) {
        const std::filesystem::path xml = pdf.parent_path() / (pdf.stem().string() + "-factur-x.xml");
        run("pdfdetach -savefile factur-x.xml -o " + quoted(xml) + " " + quoted(pdf));
        return xml;
    }
    // The row of the conditions grid that the key names (A1, N1, ET, ...).
    int conditionsRow(const std::string& key) {
        widgets::StringGrid* k = window().pTSKonditionen->pAdvSGKond;
        for (int r = 0; r < k->rowCount(); ++r)
            if (k->cell(1, r) == key) return r;
        return -1;
    }
    // The demo invoice open on the report engine; the total its conditions tab shows.
    std::string demoInvoiceTotal() {
        SetDruckEngine(nullptr);  // the report engine and its preview
        start();
        openFromBrowser("RE-001");
        return conditionsTotal();
    }
    static bool toolsThere() {
        for (const char* tool : {"pdftoppm", "zbarimg", "pdfdetach", "pdftotext"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) return false;
        return true;
    }
};

TEST_F(EinvoiceQrWalk, TheQrBillWithoutAmountAndInEuroPrintsAndDecodes) {
    if (!toolsThere()) GTEST_SKIP() << "poppler-utils or zbar-tools missing";
    const std::string total = demoInvoiceTotal();
    ASSERT_FALSE(total.empty());
    const struct {
        const char* name;
        std::function<void(TpFrmPrnDoku1folge&)> choose;
        std::string amount;
        const char* currency;
    } cases[] = {
        {"esr-plus",
         [](TpFrmPrnDoku1folge& d) {
             if (!d.pCBoxEsrPlus->isChecked()) click(d.pCBoxEsrPlus);
         },
         "", "CHF"},
        {"euro",
         [](TpFrmPrnDoku1folge& d) {
             if (d.pCBoxEsrPlus->isChecked()) click(d.pCBoxEsrPlus);
             const int euro = d.pCBWhrng->findText(QString::fromUtf8("\u20ac"));
             ASSERT_GT(euro, 0);
             d.pCBWhrng->setFocus();
             for (int i = 0; i < 5 && d.pCBWhrng->currentIndex() < euro; ++i) key(d.pCBWhrng, Qt::Key_Down);
             ASSERT_EQ(d.pCBWhrng->currentIndex(), euro);
         },
         total, "EUR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path pdf = dataFolder() / (std::string("einvoice-") + c.name + ".pdf");
        printToPdf(pdf, c.choose);
        ASSERT_TRUE(exported);
        const std::vector<std::string> qr = qrPayloads(pdf);
        ASSERT_EQ(qr.size(), 1u);
        const std::vector<std::string> e = elements(qr.front());
        ASSERT_EQ(e.size(), 31u) << qr.front();
        EXPECT_EQ(e[0] + e[1] + e[2], "SPC02001");
        EXPECT_EQ(e[3], "CH4431999123000889012");
        EXPECT_EQ(e[18], c.amount);
        EXPECT_EQ(e[19], c.currency);
        EXPECT_EQ(e[27], "QRR");
        const std::filesystem::path xml = attached(pdf);
        ASSERT_TRUE(std::filesystem::exists(xml));
        EXPECT_EQ(einvoiceCheck(xml), "");
        const std::string x = testenv::readFile(xml);
        EXPECT_NE(x.find("<ram:InvoiceCurrencyCode>" + std::string(c.currency) + "<"), std::string::npos) << x;
        EXPECT_NE(x.find("<ram:DuePayableAmount>" + total + "<"), std::string::npos) << x;
    }
}

// A credit (a deduction above the total, typed on the conditions tab) cannot be paid by slip: the
// amount is left empty in the payload, the user is told once, and the e-invoice says what is due.
TEST_F(EinvoiceQrWalk, ANegativeAmountIsToldOnceAndLeftEmpty) {
    if (!toolsThere()) GTEST_SKIP() << "poppler-utils or zbar-tools missing";
    const std::string total = demoInvoiceTotal();
    ASSERT_FALSE(total.empty());
    chooseTab(window().pTSKonditionen);
    widgets::StringGrid* k = window().pTSKonditionen->pAdvSGKond;
    const int deduction = conditionsRow("N1");
    ASSERT_GT(deduction, 0);
    clickCell(k, 4, deduction);
    type(k->focusWidget() ? k->focusWidget() : k, "20000");
    key(QApplication::focusWidget() ? QApplication::focusWidget() : k, Qt::Key_Return);
    settle();
    // What is due, in cents and independent of the locale.
    std::string digits = total;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const long long cents = std::stoll(digits) - 2000000;
    const std::string due = std::string(cents < 0 ? "-" : "") + std::to_string(std::llabs(cents) / 100) + "." +
                            (std::llabs(cents) % 100 < 10 ? "0" : "") + std::to_string(std::llabs(cents) % 100);
    const std::filesystem::path pdf = dataFolder() / "einvoice-credit.pdf";
    notices.clear();
    printToPdf(pdf);
    ASSERT_TRUE(exported);
    const std::vector<std::string> qr = qrPayloads(pdf);
    ASSERT_EQ(qr.size(), 1u);
    const std::vector<std::string> e = elements(qr.front());
    ASSERT_EQ(e.size(), 31u) << qr.front();
    EXPECT_EQ(e[18], "");
    EXPECT_EQ(e[19], "CHF");
    const std::string note = IniTexte::Text(kTextBetragUngueltig);
    EXPECT_EQ(std::count_if(notices.begin(), notices.end(), [&](const std::string& t) { return t.find(note) != std::string::npos; }), 1)
        << ::testing::PrintToString(notices);
    const std::filesystem::path xml = attached(pdf);
    ASSERT_TRUE(std::filesystem::exists(xml));
    const std::string x = testenv::readFile(xml);
    EXPECT_NE(x.find("<ram:DuePayableAmount>" + due + "<"), std::string::npos) << x;
}

// A seller without VAT number: the receiver's rules refuse the file, and the user is told so in the
// user's language, once, before the preview's PDF goes out. (An invoice without number cannot come
// from the window: the document's number line is read-only and never empty.)
TEST_F(EinvoiceQrWalk, TheWritersProblemsAreToldOnceBeforeThePdfGoesOut) {
    if (!toolsThere()) GTEST_SKIP() << "poppler-utils or zbar-tools missing";
    ASSERT_FALSE(demoInvoiceTotal().empty());
    // The settings of a French user whose tenant has no VAT number.
    JoxAppData().WriteString("Mwst", "Nummer", true, "");
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, "fr");
    const std::filesystem::path pdf = dataFolder() / "einvoice-refused.pdf";
    notices.clear();
    printToPdf(pdf);
    ASSERT_TRUE(exported);
    const std::string note = IniTexte::Text("T_ZR01");
    std::vector<std::string> told;
    for (const std::string& n : notices)
        if (n.find(note) != std::string::npos) told.push_back(n);
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(notices);
    EXPECT_NE(told[0].find(IniTexte::Text("T_ZR02")), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("TVA"), std::string::npos) << told[0];   // the user's language
    const std::filesystem::path xml = attached(pdf);
    ASSERT_TRUE(std::filesystem::exists(xml));
    EXPECT_NE(einvoiceCheck(xml).find("BR-CO-26"), std::string::npos);
}

}  // namespace
}  // namespace acceptance
