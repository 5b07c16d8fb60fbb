// How a print run ends when the outside world refuses it: a job refused after its start leaves no
// progress box in front of the user, and an invoice whose e-invoice cannot be written is not
// exported as a PDF without it (the preview and paper go on).
#include "AcceptanceRegie.h"

#include "ModalAnswers.h"
#include "TestEnv.h"

#include "documents/OpenDocument.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "printing/DokDruckExport.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTimer>
#include <QToolButton>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

class PrintRunEndWalk : public RegieWalkBase, public ::testing::WithParamInterface<bool> {
protected:
    // The document of the walk: the demo's invoice, or (param true) a time-and-material invoice.
    void openTheInvoice() {
        if (!GetParam()) {
            openDocument("RE-001");
            return;
        }
        newRegieDocument("RG-700", "Regie Ende");
        invoiceTo("Rechnung", "000101");
        newReportWith("7.12.2026", "Abdecken", "h", "2", "50");
    }
    static int progressBoxes() {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets()) n += qobject_cast<QProgressDialog*>(w) != nullptr;
        return n;
    }
    // "Drucken" and OK; `run` answers what the run shows.
    void printIt(const std::function<void()>& run) {
        whenModal([=](QWidget* m) {
            auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(dialog, nullptr) << m->metaObject()->className();
            run();
            QTimer::singleShot(0, dialog, [dialog] { click(dialog->pBBok); });
        });
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();
    }
};

// The export folder is a file: the job starts, then refuses its export file. The user reads why,
// and no progress box of the refused job stands in front of the message or stays after it.
TEST_P(PrintRunEndWalk, AJobRefusedAfterItsStartLeavesNoProgressBox) {
    start();
    openTheInvoice();
    const fs::path blocked = testenv::freshDir("blocked") / "Export";
    testenv::writeFile(blocked, "a file, not a folder");
    JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(blocked));
    std::string told;
    int boxesWhileTold = -1;
    printIt([&, this] {
        whenModal([&](QWidget* m) {
            told = modal::shownText(m);
            boxesWhileTold = progressBoxes();
            QMetaObject::invokeMethod(m, qobject_cast<TpMessagefrm*>(m) ? "close" : "reject", Qt::QueuedConnection);
        });
    });
    EXPECT_NE(told.find(IniTexte::Text("T_1216")), std::string::npos) << told;
    EXPECT_EQ(boxesWhileTold, 0) << "a progress box stood in front of the message";
    EXPECT_EQ(progressBoxes(), 0);
}

// The e-invoice's file cannot be written (a folder stands where it goes). The print goes on to its
// preview, from which paper may be printed; the PDF export stops and says why, and no PDF leaves
// without the e-invoice it is meant to carry.
TEST_P(PrintRunEndWalk, AnInvoiceWhoseEInvoiceCannotBeWrittenIsNotExportedWithoutIt) {
    start();
    openTheInvoice();
    ASSERT_TRUE(JoxAppData().ReadBool("ZUGFeRD", "aktiv", false));
    std::string number = window().pTSBasisdaten->pEFakNr->text().trimmed().toStdString();
    if (number.empty()) number = window().pTSBasisdaten->pEDoknr->text().trimmed().toStdString();
    const fs::path folder = os::toHostPath(JoxPfade().DataPath() + "\\Dokumente\\" + Dokument().aKBezOrdner + "\\" +
                                           Dokument().aAliasDoku);
    const fs::path invoice = folder / ("Factur_" + number + ".xml");
    fs::remove(invoice);
    fs::create_directories(invoice / "refused");
    const fs::path out = testenv::freshDir("export");
    JoxAppData().WriteString("Export", "Pfad", true, os::toWindowsPath(out));

    bool previewed = false, exported = true;
    std::string told;
    std::function<void(QWidget*)> answer = [&](QWidget* m) {
        if (auto* preview = qobject_cast<report::PreviewWindow*>(m)) {
            previewed = true;
            whenModal(answer);  // what the export tells
            exported = preview->exportTo("PDF");
            QMetaObject::invokeMethod(preview, "reject", Qt::QueuedConnection);
            return;
        }
        const std::string text = modal::shownText(m);
        QMetaObject::invokeMethod(m, qobject_cast<TpMessagefrm*>(m) ? "close" : "reject", Qt::QueuedConnection);
        if (text.find(IniTexte::Text(kTextZugferdFehlt)) != std::string::npos) {
            told = text;
            return;
        }
        whenModal(answer);  // a notice on the way; the run goes on
    };
    printIt([&, this] { whenModal(answer); });
    EXPECT_TRUE(previewed) << "the print did not go on to its preview";
    EXPECT_FALSE(exported);
    EXPECT_NE(told.find(IniTexte::Text(kTextZugferdFehlt)), std::string::npos) << told;
    EXPECT_NE(told.find("Factur_" + number + ".xml"), std::string::npos) << told;
    std::vector<fs::path> pdfs;
    for (const auto& f : fs::recursive_directory_iterator(out))
        if (f.path().extension() == ".pdf") pdfs.push_back(f.path());
    EXPECT_TRUE(pdfs.empty()) << pdfs.front();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrintRunEndWalk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Regie" : "Invoice"; });

}  // namespace
}  // namespace acceptance
