// The print dialog's commands that open other windows, in the program's own window on the demo
// tenant: the developer's layout designer of the offer and invoice print, and the report selection
// of a time-and-material invoice.
#include "PrintDialogWalk.h"

#include "FakeOpener.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxHelp.h"
#include "foundationui/WebAddresses.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "platform/os/Paths.h"
#include "platform/report/LayoutDesigner.h"
#include "printing/DokDruckStatus.h"
#include "printing/DruckLauf.h"
#include "reports/RapportDialoge.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QToolButton>
#include <QTableWidget>
#include <QTest>

#include <fstream>
#include <sstream>

namespace acceptance {
namespace {

class PrintDialogCommandsWalk : public PrintDialogWalk {};

double yOf(const report::Page& p, const std::string& text) {
    for (const auto& d : p.items)
        if (d.kind == report::DrawItem::Kind::Text && d.text == text) return d.y;
    return -1;
}

// With the developer switch the designer button opens Devis.lst under "Devis" with the names of
// every declaring block, and shows its sample table where a print puts it: under the texts above
// it, not at the places the sample values give.
TEST_F(PrintDialogCommandsWalk, TheDesignerOfAnOfferOpensDevisWithItsSampleTableUnderTheTitle) {
    JoxRegistry::WriteBool("JoX", "testen", true, true);  // the developer switch
    start();
    openFromBrowser("OF-001");
    std::string title, names, listed;
    bool loaded = false;
    report::Page shown;
    const std::size_t before = messages().size();
    printDialog([&](TpFrmPrnDoku1folge& d) {
        whenModal([&](QWidget* m) {
            auto* designer = qobject_cast<report::LayoutDesigner*>(m);
            if (!designer) QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            ASSERT_NE(designer, nullptr) << m->metaObject()->className();
            title = designer->windowTitle().toStdString();
            loaded = designer->loaded();
            shown = designer->shownPage();
            for (auto* t : designer->findChildren<QTableWidget*>())
                for (int r = 0; r < t->rowCount(); ++r) {
                    if (!t->item(r, 1)) continue;
                    names += t->item(r, 1)->text().toStdString() + " ";
                    if (t->item(r, 1)->text() == "iTrickUnten2" && t->item(r, 3)) listed = t->item(r, 3)->text().toStdString();
                }
            QMetaObject::invokeMethod(designer, "reject", Qt::QueuedConnection);
        });
        click(d.pBBDesigner);
        settleInput();
    });
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    EXPECT_EQ(messages().size(), before + 2);  // the dialog and the designer, no message
    EXPECT_EQ(title, "Devis");
    EXPECT_TRUE(loaded);
    for (const char* name : {"bWasserZeiOrig ", "iLogS1PosX ", "vTitelS1 ", "iTabRand ", "Bezeichnung ", "iAbstTabObFS "})
        EXPECT_NE(names.find(name), std::string::npos) << name << "\n" << names;
    const double supplement = yOf(shown, "Titel-Ergänzung");
    const double head = yOf(shown, "Bezeichnung");
    const double row = yOf(shown, "9.999.999");
    ASSERT_GT(supplement, 0);
    ASSERT_GT(head, 0);
    // The sample places give the table a top above the title; the print's handler moves it on.
    EXPECT_GT(head, supplement + 3) << "the table head under the title supplement";
    EXPECT_LT(head, supplement + 15) << "and right under it";
    EXPECT_GT(row, head);
    // The values the handler set for the sample are not left in the declarations it lists.
    EXPECT_EQ(listed, "115");
}

// With the local layouts of the factory settings, a place moved and saved in the designer is in
// the layout the next print reads: the program folder's, and the local copy made from it.
TEST_F(PrintDialogCommandsWalk, ADesignersSavedEditReachesTheLocalLayoutThePrintReads) {
    JoxRegistry::WriteBool("JoX", "testen", true, true);  // the developer switch
    start();
    ASSERT_TRUE(JoxAppData().ReadBool("LL", "Lokal", false));
    openFromBrowser("OF-001");
    auto bytes = [](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::filesystem::path program = programFolder() / "Listen" / "Devis.lst";
    const std::string before = bytes(program);
    ASSERT_FALSE(before.empty());
    std::string placed;
    printDialog([&](TpFrmPrnDoku1folge& d) {
        whenModal([&](QWidget* m) {
            auto* designer = qobject_cast<report::LayoutDesigner*>(m);
            if (!designer) QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            ASSERT_NE(designer, nullptr) << m->metaObject()->className();
            auto* objects = designer->findChild<QListWidget*>("objects");
            ASSERT_NE(objects, nullptr);
            ASSERT_GT(objects->count(), 0);
            const QPoint first = objects->visualItemRect(objects->item(0)).center();
            QTest::mouseClick(objects->viewport(), Qt::LeftButton, {}, first);
            auto* x = designer->findChild<QLineEdit*>("x");
            ASSERT_NE(x, nullptr);
            placed = x->text() == "37" ? "38" : "37";
            x->selectAll();
            QTest::keyClicks(x, QString::fromStdString(placed));
            click(designer->findChild<QToolButton*>("apply"));
            click(designer->findChild<QToolButton*>("save"));
            click(designer->findChild<QToolButton*>("close"));
        });
        click(d.pBBDesigner);
        settleInput();
    });
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    const std::string saved = bytes(program);
    EXPECT_NE(saved, before) << "the designer's edit is not in the program folder's layout";
    const std::filesystem::path local = os::toHostPath(JoxPfade().AppDataPath(false)) / "Devis.lst";
    EXPECT_EQ(bytes(local), saved) << local;
}

// The designer of a time-and-material invoice shows the report head and total lines with their
// samples; the total line declares the head text last, so its sample is the one the designer lists.
TEST_F(PrintDialogCommandsWalk, TheDesignerOfATimeAndMaterialInvoiceListsTheTotalLinesReportSample) {
    JoxRegistry::WriteBool("JoX", "testen", true, true);  // the developer switch
    start();
    newRegieDocument("RG-DESIGNER", "Designer");
    newReportOnTab("Mai 2026");
    std::string title, head;
    printDialog([&](TpFrmPrnDoku1folge& d) {
        whenModal([&](QWidget* m) {
            auto* designer = qobject_cast<report::LayoutDesigner*>(m);
            if (!designer) QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            ASSERT_NE(designer, nullptr) << m->metaObject()->className();
            title = designer->windowTitle().toStdString();
            for (auto* t : designer->findChildren<QTableWidget*>())
                for (int r = 0; r < t->rowCount(); ++r)
                    if (t->item(r, 1) && t->item(r, 1)->text() == "vRapNr" && t->item(r, 3))
                        head = t->item(r, 3)->text().toStdString();
            QMetaObject::invokeMethod(designer, "reject", Qt::QueuedConnection);
        });
        click(d.pBBDesigner);
        settleInput();
    });
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(head, "Rap-Nr: ABC");
}

// The report selection of a time-and-material invoice: without a choice the print takes every
// report; two chosen replace them and the caption; closing the dialog hands the choice back.
TEST_F(PrintDialogCommandsWalk, TheReportSelectionReplacesTheChosenReportsAndTheCaption) {
    testenv::FakeOpener browser;  // the user's web browser, for the help page
    start();
    newRegieDocument("RG-AUSWAHL", "Auswahl");
    for (const char* period : {"Mai 2026", "Juni 2026", "Juli 2026"}) newReportOnTab(period);
    const std::string caption = IniTexte::Text("T_431");
    std::vector<std::string> every;
    printDialog([&](TpFrmPrnDoku1folge& d) {
        EXPECT_EQ(d.pBBRapportSelektion->text().toStdString(), "3 " + caption);
        std::istringstream tip(d.pBBRapportSelektion->toolTip().toStdString());
        for (std::string line; std::getline(tip, line);) every.push_back(line);
        ASSERT_EQ(every.size(), 3u) << d.pBBRapportSelektion->toolTip().toStdString();
        std::string opened;
        whenModal([&](QWidget* m) {
            opened = m->objectName().toStdString();
            auto* choice = qobject_cast<TpFrmRapportAuswahlPrn*>(m);
            if (!choice) QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            ASSERT_NE(choice, nullptr) << m->metaObject()->className();
            QTreeWidget* l = choice->pAdvSGRapportListe;
            ASSERT_EQ(l->topLevelItemCount(), 3);
            // The titles of the number and the period; the help button of the title bar.
            EXPECT_EQ(l->headerItem()->text(1).toStdString(), IniTexte::Text("T_950"));
            EXPECT_EQ(l->headerItem()->text(2).toStdString(), IniTexte::Text("T_1248"));
            EXPECT_TRUE(l->isColumnHidden(3));
            EXPECT_TRUE(l->isColumnHidden(4));
            EXPECT_FALSE(l->isColumnHidden(2));
            ASSERT_NE(choice->pLMDCaptionButtons1, nullptr);
            EXPECT_TRUE(choice->pLMDCaptionButtons1->isVisible());
            click(choice->pLMDCaptionButtons1);
            // Click the last report, Ctrl+click the first: two of the three.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(2)).center());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->topLevelItem(0)).center());
            click(choice->pBBzurueck);
        });
        click(d.pBBRapportSelektion);
        settleInput();
        EXPECT_EQ(opened, "pFrmRapportAuswahlPrn");
        EXPECT_EQ(d.dialogDokument().RapportAuswahl.size(), 2u);
        EXPECT_TRUE(DruckStatus().RapportAuswahlGeaendert);
        EXPECT_EQ(d.pBBRapportSelektion->text().toStdString(), "2 " + caption);
        std::string chosen;
        for (const auto& r : d.dialogDokument().RapportAuswahl) chosen += r + "\n";
        EXPECT_EQ(d.pBBRapportSelektion->toolTip().toStdString(), chosen);
    });
    const std::vector<std::string> pages = browser.opened();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], maincommands::WebAddress(maincommands::Web::Help) + JoxHelp().TopicPage(0));
    // The choice was that dialog's: nothing of it is left, and the next print starts with every report again.
    EXPECT_EQ(AktuellesDruckDokument(), nullptr);
    printDialog([&](TpFrmPrnDoku1folge& d) { EXPECT_EQ(d.pBBRapportSelektion->text().toStdString(), "3 " + caption); });
}

}  // namespace
}  // namespace acceptance
