// The demo invoice's QR-bill without an amount ("ESR plus") and in euro, printed through the
// program's own window: the slip's payload decodes, and the attached e-invoice passes its check
// and says the same currency and what is due.
#include "PrintDialogWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStandardPaths>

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
};

TEST_F(EinvoiceQrWalk, TheQrBillWithoutAmountAndInEuroPrintsAndDecodes) {
    for (const char* tool : {"pdftoppm", "zbarimg", "pdfdetach", "pdftotext"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " missing";
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    openFromBrowser("RE-001");
    const std::string total = conditionsTotal();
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

}  // namespace
}  // namespace acceptance
