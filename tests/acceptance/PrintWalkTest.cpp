// The print road as a new user walks it with the factory settings: "Ordner", a double click on
// the demo document, "Drucken", the dialog's "drucken", and the PDF export of the preview.
#include "Acceptance.h"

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

std::string quoted(const fs::path& p) {
    std::string s = "'";
    for (char c : p.string()) s += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

// "19,944.45", "19'944.45", "19.944,45" or "19944.45" as the plain "19944.45": the last
// separator before two digits is the decimal sign, whatever the regional settings make of it.
std::string plainAmount(const std::string& shown) {
    std::string digits;
    size_t decimals = std::string::npos;
    for (char c : shown) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        else if (c == '.' || c == ',') decimals = digits.size();
    }
    if (decimals != std::string::npos && digits.size() - decimals == 2) digits.insert(decimals, ".");
    return digits;
}

// The amounts of a text, each as plainAmount gives it.
std::set<std::string> amounts(const std::string& text) {
    std::set<std::string> out;
    static const std::regex amount(R"((\d{1,3}(?:['’.,]\d{3})*[.,]\d{2})(?!\d))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), amount); it != std::sregex_iterator(); ++it)
        out.insert(plainAmount((*it)[1].str()));
    return out;
}

class PrintWalk : public Walk {
protected:

    // The end total of the conditions tab, as the user reads it there.
    std::string conditionsTotal() {
        auto* kond = child<widgets::StringGrid>(&window(), "pAdvSGKond");
        if (!kond) return {};
        for (int r = 0; r < kond->rowCount(); ++r)
            if (kond->cell(1, r) == "ET") return plainAmount(kond->cell(10, r));
        return {};
    }

    // "Drucken", the choices of `choose` in the dialog, its "drucken", and the PDF export of the
    // preview; the exported PDF copied to samplePdf(name).
    fs::path print(const std::string& name, const std::function<void(TpFrmPrnDoku1folge&)>& choose = {}) {
        const auto before = std::chrono::system_clock::now();
        whenModal([&](QWidget* m) {
            auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(dialog, nullptr) << m->metaObject()->className();
            if (choose) choose(*dialog);
            QAbstractButton* ok = buttonCaptioned(dialog, IniTexte::Text("T_83"));
            ASSERT_NE(ok, nullptr);
            // Clicked once this handler has returned: the preview it opens is a window of its own
            // for the walk to answer.
            QTimer::singleShot(0, ok, [ok] { click(ok); });
        });
        previewHandler();
        click(window().pTBFormular);
        wait(300);
        expectModalsAnswered();
        const fs::path pdf = newestPdf(before);
        if (pdf.empty()) {
            ADD_FAILURE() << "no PDF was exported";
            return {};
        }
        fs::copy_file(pdf, samplePdf(name), fs::copy_options::overwrite_existing);
        run("pdftoppm -png -r 80 " + quoted(samplePdf(name)) + " " + quoted(samplePdf(name).replace_extension("")));
        return samplePdf(name);
    }

    // The preview: its PDF export and its close. A window on the way is a fault of the road: it is
    // reported and closed, and the preview is still waited for.
    void previewHandler() {
        whenModal([this](QWidget* m) {
            auto* preview = qobject_cast<report::PreviewWindow*>(m);
            if (qobject_cast<QProgressDialog*>(m)) {   // the print's progress box: it closes itself
                previewHandler();
                return;
            }
            if (!preview) {
                ADD_FAILURE() << "a window on the print road: " << m->metaObject()->className() << " "
                              << (messages().empty() ? std::string() : messages().back());
                previewHandler();
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            click(child<QToolButton>(preview, "exportPDF"));
            click(child<QToolButton>(preview, "close"));
        });
    }

    // The export file the preview wrote: in the export folder of the settings, or the temporary
    // one when none is set, named after the document.
    static fs::path newestPdf(std::chrono::system_clock::time_point since) {
        std::string folder = JoxAppData().ReadString("Export", "Pfad", "");
        if (folder.empty() || folder == "0") folder = JoxPfade().SystemTempPath();
        const std::string name = Dokument().aBezDoku;
        fs::path best;
        fs::file_time_type bestTime;
        const auto limit = fs::file_time_type::clock::now() - (std::chrono::system_clock::now() - since) - std::chrono::seconds(1);
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(os::toHostPath(folder), fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it.depth() > 3) it.disable_recursion_pending();
            const fs::path& p = it->path();
            if (!it->is_regular_file(ec) || p.extension() != ".pdf" || p.filename().string().rfind(name, 0) != 0) continue;
            const auto t = it->last_write_time(ec);
            if (ec || t < limit) continue;
            if (best.empty() || t > bestTime) {
                best = p;
                bestTime = t;
            }
        }
        return best;
    }

    static std::string text(const fs::path& pdf, const std::string& options = "-layout") {
        return run("pdftotext " + options + " " + quoted(pdf) + " -");
    }
};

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
