// Printing to paper as a new user does it: the demo invoice, "Drucken", the printer button and its
// printer choice, one copy more in the dialog (from the special tray or not), "drucken", and the
// preview's print button; the job arrives in a print queue of the test's own CUPS daemon.
#include "AcceptanceCups.h"
#include "AcceptancePrint.h"

#include "TestEnv.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/report/PreviewWindow.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

class PaperPrintWalk : public PrintingWalk {
protected:
    struct Printed {
        std::vector<PrivateCups::Job> jobs;
        int exportedPages = 0;
        int previewCopies = 0;
        std::string offered;   // the printers of the printer choice
        std::string jobText;   // the text of the first job's document
    };

    // The demo invoice with one copy besides the original, printed on the test's PDF queue.
    Printed printInvoiceOnPaper(PrivateCups& cups, bool specialTray) {
        Printed out;
        start();
        openFromBrowser("RE-001");
        const auto before = std::chrono::system_clock::now();
        // The modal windows in the order they come: the print dialog, the printer choice its
        // printer button opens, the preview.
        QPointer<TpFrmPrnDoku1folge> dialog;
        whenModal([&](QWidget* m) {
            dialog = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(dialog, nullptr) << m->metaObject()->className();
            click(dialog->pSECopies);
            key(dialog->pSECopies, Qt::Key_A, Qt::ControlModifier);
            type(dialog->pSECopies, "1");
            key(dialog->pSECopies, Qt::Key_Tab);
            ASSERT_TRUE(dialog->pCBSonderSchacht->isVisible());
            if (dialog->pCBSonderSchacht->isChecked() != specialTray) click(dialog->pCBSonderSchacht);
            QTimer::singleShot(0, dialog->pBBDrucker, [&] { click(dialog->pBBDrucker); });
        });
        whenModal([&](QWidget* d) {
            // The system's print dialog lists the queue; it is chosen.
            auto* choice = qobject_cast<QPrintDialog*>(d);
            ASSERT_NE(choice, nullptr) << d->metaObject()->className();
            auto* printers = child<QComboBox>(choice, "printers");
            ASSERT_NE(printers, nullptr);
            for (int i = 0; i < printers->count(); ++i) out.offered += printers->itemText(i).toStdString() + ";";
            const int at = printers->findText(PrivateCups::kQueue);
            ASSERT_GE(at, 0) << out.offered;
            printers->setCurrentIndex(at);
            auto* buttons = choice->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            click(buttons->button(QDialogButtonBox::Ok));
            // Back in the print dialog: "drucken".
            QTimer::singleShot(100, qApp, [&] {
                ASSERT_TRUE(dialog);
                QAbstractButton* ok = buttonCaptioned(dialog, IniTexte::Text("T_83"));
                ASSERT_NE(ok, nullptr);
                click(ok);
            });
        });
        previewPrintsAndExports(out.previewCopies);
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();

        out.jobs = cups.jobs(1);
        const fs::path exported = newestPdf(before);
        if (!exported.empty()) out.exportedPages = pages(exported);
        if (!out.jobs.empty()) out.jobText = text(out.jobs.front().document);
        return out;
    }

    // The preview: to the printer, then the PDF export for the page count, then closed.
    void previewPrintsAndExports(int& copiesShown) {
        whenModal([this, &copiesShown](QWidget* m) {
            if (qobject_cast<QProgressDialog*>(m)) {
                previewPrintsAndExports(copiesShown);
                return;
            }
            auto* preview = qobject_cast<report::PreviewWindow*>(m);
            ASSERT_NE(preview, nullptr) << m->metaObject()->className();
            auto* copies = child<QSpinBox>(preview, "copies");
            ASSERT_NE(copies, nullptr);
            copiesShown = copies->value();
            click(child<QToolButton>(preview, "print"));
            click(child<QToolButton>(preview, "exportPDF"));
            click(child<QToolButton>(preview, "close"));
        });
    }

    static int pages(const fs::path& pdf) {
        const std::string info = run("pdfinfo " + quoted(pdf));
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
    }
    static int count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    // The test's own print system; without it the walk says why and does not run (under CI it must).
    std::unique_ptr<PrivateCups> cupsOrSkip() {
        auto cups = std::make_unique<PrivateCups>(testenv::freshDir("cups"));
        if (!cups->started()) {
            const char* ci = std::getenv("CI");
            if (ci && std::strcmp(ci, "true") == 0) ADD_FAILURE() << "CUPS does not start: " << cups->whyNot();
            return nullptr;
        }
        return cups;
    }
};

// The copies from the special tray: the printer makes them, so the job asks for two copies of the
// invoice's pages.
TEST_F(PaperPrintWalk, CopiesFromTheSpecialTrayAreTheJobsCopies) {
    auto cups = cupsOrSkip();
    if (!cups) GTEST_SKIP() << "CUPS does not start here";
    const Printed p = printInvoiceOnPaper(*cups, true);
    EXPECT_NE(p.offered.find(PrivateCups::kQueue), std::string::npos) << p.offered;
    EXPECT_EQ(p.previewCopies, 2);
    ASSERT_EQ(p.jobs.size(), 1u) << "no job reached the queue";
    EXPECT_GE(p.exportedPages, 1);
    EXPECT_EQ(p.jobs[0].pages, p.exportedPages);
    EXPECT_EQ(p.jobs[0].copies, 2);
    EXPECT_EQ(count(p.jobText, "Decken streichen"), 1) << p.jobText;
}

// Without the special tray the layout prints the copy itself: one job copy whose document holds the
// invoice twice.
TEST_F(PaperPrintWalk, CopiesWithoutTheSpecialTrayArePrintedByTheLayout) {
    auto cups = cupsOrSkip();
    if (!cups) GTEST_SKIP() << "CUPS does not start here";
    const Printed p = printInvoiceOnPaper(*cups, false);
    EXPECT_EQ(p.previewCopies, 1);
    ASSERT_EQ(p.jobs.size(), 1u) << "no job reached the queue";
    EXPECT_EQ(p.jobs[0].copies, 1);
    EXPECT_EQ(p.jobs[0].pages, p.exportedPages);
    EXPECT_EQ(count(p.jobText, "Decken streichen"), 2) << p.jobText;
}

}  // namespace
}  // namespace acceptance
