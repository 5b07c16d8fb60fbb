// The print road as a new user walks it with the factory settings: "Ordner", a double click on
// the demo document, "Drucken", the dialog's "drucken", and the PDF export of the preview.
#include "AcceptancePrint.h"

#include "TestEnv.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <regex>
#include <set>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

class PrintWalk : public PrintingWalk {};

TEST_F(PrintWalk, TheDemoInvoicePrintsItsAddressInTheWindowItsPositionsAndTheTotalsOfTheConditionsTab) {
    start();
    openFromBrowser("RE-001");
    const std::string total = conditionsTotal();
    ASSERT_FALSE(total.empty());
    const fs::path pdf = print("invoice");
    ASSERT_FALSE(pdf.empty());

    const std::string all = text(pdf);
    // The positions of the demo invoice and the totals block that the conditions tab shows.
    for (const char* position : {"Decken streichen", "Fenster lackieren", "Abdecken und Reinigen"})
        EXPECT_NE(all.find(position), std::string::npos) << position << "\n" << all;
    EXPECT_TRUE(amounts(all).count(total)) << total << "\n" << all;

    // The debtor's address in the window place of the first page (x 106 to 210 mm, y 35 to 92 mm).
    const std::string window = text(pdf, "-f 1 -l 1 -r 72 -x 300 -y 100 -W 300 -H 160 -layout");
    EXPECT_NE(window.find("Huber"), std::string::npos) << window;
    EXPECT_NE(window.find("Seeweg 12"), std::string::npos) << window;
    EXPECT_NE(window.find("8000"), std::string::npos) << window;
}

// The letterhead, the QR-bill and the e-invoice of the same print. Disabled: the demo tenant lays
// down no letterhead and no bank, and its factory settings leave the e-invoice off, so the print
// has none of the three (see the report of this branch).
TEST_F(PrintWalk, DISABLED_TheDemoInvoiceCarriesLetterheadQrBillAndEInvoice) {
    start();
    openFromBrowser("RE-001");
    const std::string total = conditionsTotal();
    const fs::path pdf = print("invoice");
    ASSERT_FALSE(pdf.empty());
    // The letterhead at the top of the first page.
    const std::string head = text(pdf, "-f 1 -l 1 -r 72 -x 0 -y 0 -W 600 -H 100 -layout");
    EXPECT_NE(head.find_first_not_of(" \t\r\n\f"), std::string::npos) << "no letterhead";

    // The QR-bill on the last page: the invoice's amount, an IBAN, a reference and both addresses.
    const std::vector<std::string> qr = qrPayloads(pdf);
    EXPECT_FALSE(qr.empty()) << "no QR-bill";
    const std::string payload = qr.empty() ? std::string() : qr.back();
    EXPECT_EQ(payload.rfind("SPC\n0200\n1\n", 0), 0u) << payload;
    EXPECT_TRUE(std::regex_search(payload, std::regex("\nCH\\d{19}\n"))) << payload;
    EXPECT_NE(payload.find("\n" + total + "\nCHF\n"), std::string::npos) << payload;
    EXPECT_NE(payload.find("Huber"), std::string::npos) << payload;
    EXPECT_NE(payload.find("Seeweg"), std::string::npos) << payload;
    EXPECT_TRUE(std::regex_search(payload, std::regex("\n(QRR|SCOR|NON)\n"))) << payload;

    // The e-invoice attached to the PDF passes the EN 16931 check.
    const std::string list = run("pdfdetach -list " + quoted(pdf));
    std::smatch xmlName;
    ASSERT_TRUE(std::regex_search(list, xmlName, std::regex(R"(\d+: (\S+\.xml))"))) << list;
    const fs::path dir = testenv::freshDir("einvoice");
    run("pdfdetach -saveall -o " + quoted(dir) + " " + quoted(pdf));
    const fs::path xml = dir / xmlName[1].str();
    ASSERT_TRUE(fs::exists(xml)) << list;
    EXPECT_EQ(einvoiceCheck(xml), "");
}

// The demo offer has no payment part; printed again with "Übertrag" and "Positionsnummern drucken"
// ticked in the dialog, the positions keep their texts and amounts.
TEST_F(PrintWalk, TheDemoOfferPrintsWithoutPaymentPartAndAgainWithCarryAndPositionNumbers) {
    start();
    openFromBrowser("OF-001");
    const std::string total = conditionsTotal();
    const fs::path plain = print("offer");
    ASSERT_FALSE(plain.empty());
    const std::string first = text(plain);
    EXPECT_NE(first.find("Decken streichen"), std::string::npos) << first;
    EXPECT_TRUE(amounts(first).count(total)) << total << "\n" << first;
    EXPECT_TRUE(qrPayloads(plain).empty()) << "an offer has no payment part";
    for (const char* slip : {"Zahlteil", "Empfangsschein"}) EXPECT_EQ(first.find(slip), std::string::npos) << slip;

    const fs::path carry = print("offer-carry", [](TpFrmPrnDoku1folge& d) {
        for (const char* caption : {"T_460", "T_871"}) {
            QCheckBox* box = nullptr;
            for (QCheckBox* b : d.findChildren<QCheckBox*>())
                if (b->isVisible() && b->text() == QString::fromStdString(IniTexte::Text(caption))) box = b;
            ASSERT_NE(box, nullptr) << caption;
            ASSERT_FALSE(box->isChecked()) << caption;
            // On its box, where the user clicks.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            EXPECT_TRUE(box->isChecked()) << caption;
        }
    });
    ASSERT_FALSE(carry.empty());
    const std::string second = text(carry);
    EXPECT_NE(second.find("Decken streichen"), std::string::npos) << second;
    EXPECT_TRUE(amounts(second).count(total)) << total << "\n" << second;
    EXPECT_TRUE(qrPayloads(carry).empty());
}

}  // namespace
}  // namespace acceptance
