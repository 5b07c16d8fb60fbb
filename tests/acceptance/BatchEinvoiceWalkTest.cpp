// The batch print of the invoice control collects its documents into one preview, whose export is one
// PDF. An e-invoice attached to it describes that PDF's invoice: with one invoice among the marked
// documents it is that invoice's own, whichever is printed last; with several none is attached, and
// the user is told before the PDF goes out which invoices to export singly.
#include "AcceptanceRegie.h"

#include "TestEnv.h"

#include "accounting/TpFrmFakKontrolle.h"
#include "documents/OpenDocument.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/IniTexte.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpMainfrm.h"
#include "ModalAnswers.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QHeaderView>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

class BatchEinvoiceWalk : public RegieWalkBase {
protected:
    // What the walk sees of a batch's export: whether a PDF left, the notice its export gave (and
    // whether the PDF was already written then), the e-invoices it carries.
    struct Seen {
        bool exported = false;
        std::string notice;
        bool pdfBeforeNotice = false;
        std::vector<std::string> einvoices;
        std::vector<fs::path> files;
    };

    // The preview exported to `pdf`; `noticed` when the export is to tell something first.
    void answerExport(const fs::path& pdf, bool noticed, Seen& seen) {
        whenModal([=, this, &seen](QWidget* m) {
            if (qobject_cast<QProgressDialog*>(m)) {  // the print's progress box: it closes itself
                answerExport(pdf, noticed, seen);
                return;
            }
            if (auto* preview = qobject_cast<report::PreviewWindow*>(m)) {
                if (noticed)
                    whenModal([pdf, &seen](QWidget* n) {
                        seen.notice = modal::shownText(n);
                        seen.pdfBeforeNotice = fs::exists(pdf);
                        QMetaObject::invokeMethod(n, qobject_cast<TpMessagefrm*>(n) ? "close" : "reject",
                                                  Qt::QueuedConnection);
                    });
                fs::remove(pdf);
                seen.exported = preview->exportTo("PDF", pdf);
                QMetaObject::invokeMethod(preview, "reject", Qt::QueuedConnection);
                return;
            }
            // What an e-invoice lacks is told on the way; the run goes on.
            const std::string text = modal::shownText(m);
            EXPECT_NE(text.find(IniTexte::Text("T_ZR01")), std::string::npos) << "a window on the print road: " << text;
            QMetaObject::invokeMethod(m, qobject_cast<TpMessagefrm*>(m) ? "close" : "reject", Qt::QueuedConnection);
            answerExport(pdf, noticed, seen);
        });
    }

    static void readAttachments(const fs::path& pdf, Seen& seen) {
        const fs::path dir = testenv::freshDir("batch-attached");
        run("pdfdetach -saveall -o " + quoted(dir) + " " + quoted(pdf) + " 2>/dev/null");
        for (const auto& e : fs::directory_iterator(dir)) {
            seen.files.push_back(e.path());
            seen.einvoices.push_back(testenv::readFile(e.path()));
        }
    }

    // The batch of `aliases`, printed in their order: the list sorted by a click on a heading
    // (a second click sorts the other way round).
    Seen batch(const std::vector<std::string>& aliases, const std::string& sample, bool noticed) {
        Seen seen;
        const fs::path pdf = samplePdf(sample);
        auto sorted = [aliases](TpFrmFakKontrolle* control) {
            widgets::StringGrid* g = control->pAdvSGFakKontrolle;
            auto inOrder = [&] {
                int last = 0;
                for (const std::string& alias : aliases) {
                    int row = -1;
                    for (int r = 1; r < g->rowCount(); ++r)
                        if (g->cell(10, r) == alias) row = r;
                    if (row <= last) return false;
                    last = row;
                }
                return true;
            };
            QHeaderView* head = g->horizontalHeader();
            for (int col : {7, 2})
                for (int i = 0; i < 3 && !inOrder(); ++i)
                    QTest::mouseClick(head->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      QPoint(head->sectionViewportPosition(col) + head->sectionSize(col) / 2, head->height() / 2));
            EXPECT_TRUE(inOrder()) << "the list does not show the documents in the order wanted";
        };
        batchPrint(aliases, [=, this, &seen] { answerExport(pdf, noticed, seen); }, sorted);
        if (seen.exported) readAttachments(pdf, seen);
        return seen;
    }

    Seen single(const std::string& sample) {
        Seen seen;
        const fs::path pdf = samplePdf(sample);
        std::string stopped;
        whenModal([&, this](QWidget* m) {
            auto* d = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            answerExport(pdf, false, seen);
            QTimer::singleShot(0, d, [d] { click(d->pBBok); });
        });
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();
        if (seen.exported) readAttachments(pdf, seen);
        return seen;
    }

    // RE-001's number as its e-invoice names it.
    std::string invoiceNumber() {
        openDocument("RE-001");
        std::string n = window().pTSBasisdaten->pEFakNr->text().trimmed().toStdString();
        return n.empty() ? window().pTSBasisdaten->pEDoknr->text().trimmed().toStdString() : n;
    }

    // A second invoice: a time-and-material invoice with one report.
    std::string secondInvoice() {
        newRegieDocument("RG-460", "Stapel Zweite");
        invoiceTo("Rechnung", "000101");
        newReportWith("10.12.2026", "Keller kalken", "h", "1", "10");
        return Dokument().aAliasDoku;
    }
};

// Two invoices in one PDF: it carries neither e-invoice, the user is told which to export singly
// before the PDF is written, and the PDF still leaves. A print after the batch carries its own.
TEST_F(BatchEinvoiceWalk, APdfOfTwoInvoicesCarriesNoEInvoiceAndSaysWhichToExportSingly) {
    start();
    const std::string regie = secondInvoice();
    const std::string number = invoiceNumber();
    const std::string invoice = Dokument().aAliasDoku;
    openDocument("OF-001");

    const Seen seen = batch({regie, invoice}, "batch-two-invoices", true);
    ASSERT_TRUE(seen.exported) << "no PDF left";
    EXPECT_TRUE(seen.einvoices.empty()) << seen.files.front();
    for (const char* name : {"RE-001", "RG-460"}) EXPECT_NE(seen.notice.find(name), std::string::npos) << name << "\n" << seen.notice;
    EXPECT_NE(seen.notice.find(IniTexte::Text("T_StapelZugferd")), std::string::npos) << seen.notice;
    EXPECT_FALSE(seen.pdfBeforeNotice) << "the PDF was written before the user was told";
    const std::string text = pdfText(samplePdf("batch-two-invoices"));
    for (const char* t : {"Keller kalken", "Abdecken und Reinigen"}) EXPECT_NE(text.find(t), std::string::npos) << t;

    // The print after the batch: RE-001 alone, with its own e-invoice.
    openDocument("RE-001");
    const Seen after = single("batch-then-single");
    ASSERT_EQ(after.einvoices.size(), 1u);
    EXPECT_NE(after.einvoices[0].find(number), std::string::npos) << after.einvoices[0];
    EXPECT_EQ(einvoiceCheck(after.files[0]), "");
}

// One invoice among the marked documents: the PDF carries that invoice's own e-invoice, whichever
// of them is printed last, and receivers accept it.
TEST_F(BatchEinvoiceWalk, APdfOfOneInvoiceAndAnOfferCarriesTheInvoicesOwnEInvoice) {
    start();
    const std::string number = invoiceNumber();
    const std::string invoice = Dokument().aAliasDoku;
    openDocument("OF-001");
    const std::string offer = Dokument().aAliasDoku;
    for (const auto& order : {std::vector<std::string>{invoice, offer}, std::vector<std::string>{offer, invoice}}) {
        const Seen seen = batch(order, "batch-invoice-offer", false);
        ASSERT_TRUE(seen.exported) << "no PDF left";
        ASSERT_EQ(seen.einvoices.size(), 1u) << "the invoice's e-invoice is missing";
        EXPECT_NE(seen.einvoices[0].find(number), std::string::npos) << seen.einvoices[0];
        EXPECT_NE(seen.einvoices[0].find("Abdecken und Reinigen"), std::string::npos) << seen.einvoices[0];
        EXPECT_EQ(einvoiceCheck(seen.files[0]), "");
    }
}

}  // namespace
}  // namespace acceptance
