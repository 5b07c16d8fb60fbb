// The print road as a new user walks it with the factory settings: "Ordner", a double click on
// the demo document, "Drucken", the dialog's "drucken", and the PDF export of the preview.
#include "AcceptancePrint.h"

#include "TestEnv.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "editor/TpTSAdressen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "printing/QrZahlteil.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QProgressDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>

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

// The letterhead, the QR-bill and the e-invoice of the same print: the demo firm's letterhead on
// the first page, on the last page a slip that pays the demo firm's QR-IBAN the end total of the
// conditions tab with a QR reference, and the e-invoice under the name receivers look for.
TEST_F(PrintWalk, TheDemoInvoiceCarriesLetterheadQrBillAndEInvoice) {
    start();
    openFromBrowser("RE-001");
    const std::string total = conditionsTotal();
    ASSERT_FALSE(total.empty());
    // The e-invoice the print leaves in the document's folder, read while the preview is open.
    const fs::path folder = os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\" + Dokument().aKBezOrdner + "\\" +
                                           Dokument().aAliasDoku);
    std::string inFolder;
    const fs::path pdf = print("invoice", {}, [&](report::PreviewWindow&) {
        for (const auto& f : fs::directory_iterator(folder))
            if (f.path().filename().string().rfind("Factur_", 0) == 0) inFolder = testenv::readFile(f.path());
    });
    ASSERT_FALSE(pdf.empty());
    // The letterhead at the top of the first page, above the address window.
    const std::string head = text(pdf, "-f 1 -l 1 -r 72 -x 300 -y 0 -W 300 -H 100 -layout");
    EXPECT_NE(head.find("Malerei Muster AG"), std::string::npos) << head;
    EXPECT_NE(head.find("CHE-123.456.789"), std::string::npos) << head;

    // The QR-bill on the last page, and on no other.
    const std::string info = run("pdfinfo " + quoted(pdf));
    std::smatch pagesMatch;
    ASSERT_TRUE(std::regex_search(info, pagesMatch, std::regex(R"(Pages:\s+(\d+))"))) << info;
    const std::string last = pagesMatch[1].str();
    // The following page's head: the title, the date and its page number on one line (the factory
    // settings put them together); it used to end in "date /" without the number.
    ASSERT_NE(last, "1");
    const std::string following = text(pdf, "-f 2 -l 2 -r 72 -x 0 -y 0 -W 600 -H 60 -layout");
    EXPECT_TRUE(std::regex_search(following, std::regex(R"(\d{2}\.\d{2}\.\d{4} / 2\b)"))) << following;
    const std::vector<std::string> qr = qrPayloads(pdf);
    ASSERT_EQ(qr.size(), 1u) << "one QR-bill";
    const fs::path slipDir = testenv::freshDir("slip");
    run("pdftoppm -r 300 -png -f " + last + " -l " + last + " " + quoted(pdf) + " " + quoted(slipDir / "last"));
    std::string onLast;
    for (const auto& e : fs::directory_iterator(slipDir))
        onLast += run("zbarimg --nodbus -q --raw -Sbinary " + quoted(e.path()) + " 2>/dev/null");
    EXPECT_EQ(onLast, qr.front()) << "the QR-bill is not on the last page";

    // Its elements: account, creditor, amount, currency, debtor, reference.
    std::vector<std::string> e;
    std::stringstream lines(qr.front());
    for (std::string l; std::getline(lines, l, '\n');) e.push_back(l);
    ASSERT_EQ(e.size(), 31u) << qr.front();
    EXPECT_EQ(e[0] + e[1] + e[2], "SPC02001");
    EXPECT_EQ(e[3], "CH4431999123000889012");
    EXPECT_EQ(std::vector<std::string>(e.begin() + 4, e.begin() + 11),
              (std::vector<std::string>{"S", "Malerei Muster AG", "Werkstrasse 5", "", "3000", "Bern", "CH"}));
    EXPECT_EQ(e[18], total);
    EXPECT_EQ(e[19], "CHF");
    EXPECT_EQ(std::vector<std::string>(e.begin() + 20, e.begin() + 27),
              (std::vector<std::string>{"S", "Anna und Beat Huber", "Seeweg 12", "", "8000", "Zuerich", "CH"}));
    EXPECT_EQ(e[27], "QRR");
    ASSERT_TRUE(std::regex_match(e[28], std::regex(R"(\d{27})"))) << e[28];
    EXPECT_EQ(e[30], "EPD");
    // The printed slip shows the same reference in groups.
    std::string grouped = e[28].substr(0, 2);
    for (size_t at = 2; at < 27; at += 5) grouped += " " + e[28].substr(at, 5);
    EXPECT_NE(text(pdf, "-f " + last + " -l " + last).find(grouped), std::string::npos) << grouped;

    // The e-invoice: embedded as "factur-x.xml", it passes the EN 16931 check and asks for what
    // the slip asks.
    const std::string list = run("pdfdetach -list " + quoted(pdf));
    EXPECT_NE(list.find("1: factur-x.xml\n"), std::string::npos) << list;
    const fs::path dir = testenv::freshDir("einvoice");
    run("pdfdetach -saveall -o " + quoted(dir) + " " + quoted(pdf));
    const fs::path xml = dir / "factur-x.xml";
    ASSERT_TRUE(fs::exists(xml)) << list;
    EXPECT_EQ(einvoiceCheck(xml), "");
    const std::string x = testenv::readFile(xml);
    // The print wrote it whole, with the slip's reference, before anyone asked for the PDF.
    EXPECT_EQ(inFolder, x);
    for (const std::string& element :
         {"<ram:DuePayableAmount>" + total + "<", "<ram:PaymentReference>" + e[28] + "<", std::string("<ram:IBANID>") + e[3] + "<",
          std::string("<ram:ID schemeID=\"VA\">CHE-123.456.789 MWST<")})
        EXPECT_NE(x.find(element), std::string::npos) << element;
    // Its lines are named by the positions' texts as they read, not by their rich-text source.
    EXPECT_NE(x.find("<ram:Name>W\xC3\xA4nde streichen, Dispersion zweimal</ram:Name>"), std::string::npos) << x;
    EXPECT_EQ(x.find("\\rtf"), std::string::npos) << x;
    // Due when the printed payment terms ("30 Tage netto") say, not on the invoice date.
    std::smatch issued, due;
    ASSERT_TRUE(std::regex_search(x, issued, std::regex(R"(<ram:IssueDateTime>\s*<udt:DateTimeString format="102">(\d{4})(\d{2})(\d{2})<)")));
    ASSERT_TRUE(std::regex_search(x, due, std::regex(R"(<ram:DueDateDateTime>\s*<udt:DateTimeString format="102">(\d{8})<)")));
    using namespace std::chrono;
    const year_month_day payBy{sys_days(year_month_day(year(std::stoi(issued[1])), month(std::stoul(issued[2])),
                                                        day(std::stoul(issued[3])))) + days(30)};
    char expected[9];
    std::snprintf(expected, sizeof expected, "%04d%02u%02u", static_cast<int>(payBy.year()),
                  static_cast<unsigned>(payBy.month()), static_cast<unsigned>(payBy.day()));
    EXPECT_EQ(due[1].str(), expected);
    EXPECT_NE(x.find("<ram:Description>30 Tage netto</ram:Description>"), std::string::npos) << x;
}

// A QR-IBAN takes a QR reference only, and the reference carries the debtor's address number:
// a number that gives no reference ("-101" typed into the debtor's number field) leaves the
// slip without one. The print tells the user once that banks refuse such a slip.
TEST_F(PrintWalk, AQrIbanSlipWithoutQrReferenceIsToldOnce) {
    start();
    openFromBrowser("RE-001");
    QTabWidget* pages = window().pPCDokument;
    TpTSAdressen* a = window().pTSAdressen;
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(pages->indexOf(a)).center());
    settle();
    ASSERT_EQ(pages->currentWidget(), a);
    click(static_cast<QWidget*>(a->pEDAdrnr));
    a->pEDAdrnr->selectAll();
    type(a->pEDAdrnr, "-101");

    const auto before = std::chrono::system_clock::now();
    std::vector<std::string> told;
    bool previewed = false;
    std::function<void(QWidget*)> answer = [&](QWidget* m) {
        if (auto* preview = qobject_cast<report::PreviewWindow*>(m)) {
            previewed = true;
            whenModal(answer);   // the export's progress box, or what the export tells
            click(child<QToolButton>(preview, "exportPDF"));
            click(child<QToolButton>(preview, "close"));
            return;
        }
        whenModal(answer);
        if (qobject_cast<QProgressDialog*>(m)) return;   // closes by itself
        if (auto* box = qobject_cast<TpMessagefrm*>(m)) told.push_back(box->pMemo1->toPlainText().toStdString());
        else told.push_back(m->metaObject()->className());
        QMetaObject::invokeMethod(m, "accept", Qt::QueuedConnection);
    };
    whenModal([&](QWidget* m) {
        auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(m);
        ASSERT_NE(dialog, nullptr) << m->metaObject()->className();
        whenModal(answer);
        QAbstractButton* ok = buttonCaptioned(dialog, IniTexte::Text("T_83"));
        ASSERT_NE(ok, nullptr);
        QTimer::singleShot(0, ok, [ok] { click(ok); });
    });
    click(window().pTBFormular);
    waitUntil([&] { return previewed; });
    settleInput();
    ASSERT_TRUE(previewed);
    const std::string note = IniTexte::Text(kTextReferenzUngueltig);
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [&](const std::string& t) { return t.find(note) != std::string::npos; }), 1)
        << ::testing::PrintToString(told);

    const fs::path pdf = newestPdf(before);
    ASSERT_FALSE(pdf.empty());
    const std::vector<std::string> qr = qrPayloads(pdf);
    ASSERT_EQ(qr.size(), 1u);
    EXPECT_NE(qr.front().find("\nCH4431999123000889012\n"), std::string::npos) << qr.front();
    EXPECT_NE(qr.front().find("\nNON\n\n\nEPD"), std::string::npos) << qr.front();
}

// The demo offer has no payment part and no e-invoice; printed again with "Übertrag" and "Positionsnummern drucken"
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
    // Nor an e-invoice: a receiver would book the offer as an invoice.
    EXPECT_NE(run("pdfdetach -list " + quoted(plain)).find("0 embedded files"), std::string::npos);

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
