// More of the print run: the cover-sheet pass, the printer button, the preview collection, the
// keys and the letter document types.
#include "PrintFixture.h"

#include "documents/Register.h"
#include "documents/ZtotDeckblatt.h"
#include "foundation/JoxPfade.h"

#include "platform/report/core/Pages.h"
#include "platform/report/core/RecordingEngine.h"
#include "platform/widgets/StringGrid.h"
#include "printing/DruckEngine.h"
#include "printing/DruckJob.h"

#include <QPushButton>
#include <QTest>

namespace {

// The print code runs against an engine that only logs, so a test reads the outcome from rec. Row
// 0 of the grid stays unfilled; row 1 is a position over 50.00 and row 2 a subtotal with the unit
// Z1 and the code 888.
class PrintRunMore : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        SetDruckEngine(&rec);
        widgets::StringGrid* g = host->positions->pAdvSGPosiB;
        g->setColCount(21);
        g->setRowCount(3);
        g->setCell(1, 1, "1");
        g->setCell(4, 1, "Wand");
        g->setCell(8, 1, "2");
        g->setCell(10, 1, "50.00");
        g->setCell(4, 2, "Zwischentotal");
        g->setCell(7, 2, "Z1");
        g->setCell(13, 2, "888");
    }
    void TearDown() override {
        // rec dies with the fixture, so the print code has to let go of it first.
        SetDruckEngine(nullptr);
        PrintFixture::TearDown();
    }
    std::vector<std::string> started() const {
        std::vector<std::string> out;
        for (const auto& e : rec.entries("start")) out.push_back(std::filesystem::path(e.name).filename().string());
        return out;
    }
    report::RecordingEngine rec;
};

TEST_F(PrintRunMore, YesAfterTheCoverSheetPrintsTheDocumentAgainWithoutIt) {
    RegisterDocumentForms();  // the subtotals dialog is the editor's
    struct Unregister {
        ~Unregister() { RegisterDialog("TpFrmZtotDeckblatt", nullptr); }
    } unregister;  // the other tests of this program print the cover sheet without the dialog
    // The cover sheet's subtotal choice: every subtotal of level 1.
    host->positions->pAdvSGPosiB->setCell(7, 2, "Z*");
    for (int yes : {0, 1}) {
        SCOPED_TRACE(yes);
        // rec lives through both passes; with the log kept, the second would count 1 + 2 = 3
        // starts instead of 2.
        rec.clearLog();
        DruckListe() = {"D0001"};
        answer = yes ? JoxMessage::kYes : JoxMessage::kNo;
        modals.whenDialog([](QWidget* w) {
            auto* d = qobject_cast<TpFrmZtotDeckblatt*>(w);
            ASSERT_NE(d, nullptr) << modal::shownText(w);
            QTest::mouseClick(d->pCBox[0], Qt::LeftButton);
            QTest::mouseClick(d->pBBok, Qt::LeftButton);
        });
        auto d = open();
        // Hits the box at the left edge. QTest's default is the widget's centre, which on a wide
        // check box can lie beyond the label and toggle nothing.
        QTest::mouseClick(d->pCBDeckblatt, Qt::LeftButton, {}, QPoint(4, 5));
        QTest::mouseClick(d->pBBok, Qt::LeftButton);
        EXPECT_TRUE(asked("T_1646"));
        // No leaves the single start of the cover-sheet run and the tick in its box. Yes clears
        // the tick and starts a second job.
        EXPECT_EQ(started().size(), yes ? 2u : 1u);
        EXPECT_EQ(d->pCBDeckblatt->isChecked(), !yes);
        modals.expectAnswered();
    }
}

TEST_F(PrintRunMore, ACoverSheetWithoutSubtotalsIsRefused) {
    // Row 2 keeps its text and its code 888, but without a unit in column 7 it is no subtotal to
    // choose, and the run stops at a message before the first start.
    host->positions->pAdvSGPosiB->setCell(7, 2, "");
    auto d = open();
    QTest::mouseClick(d->pCBDeckblatt, Qt::LeftButton, {}, QPoint(4, 5));
    QTest::mouseClick(d->pBBok, Qt::LeftButton);
    EXPECT_TRUE(asked("T_1362"));
    EXPECT_TRUE(started().empty());
}

TEST_F(PrintRunMore, ThePrinterButtonStartsTheLayoutOfTheDocumentKind) {
    for (bool regie : {false, true}) {
        SCOPED_TRACE(regie);
        rec.clearLog();
        DruckStatus().RegieDoku = regie;
        set("Regie", "aktiv", regie);
        auto d = open();
        QTest::mouseClick(d->pBBDrucker, Qt::LeftButton);
        EXPECT_EQ(started(), std::vector<std::string>{regie ? "RegRech01.lst" : "Devis.lst"});
        // With the factory settings the lists folder is the user's own copy, laid down by the dialog.
        const auto starts = rec.entries("start");
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_TRUE(std::filesystem::exists(starts[0].name)) << starts[0].name;
        // Compares the folders on disk, so two spellings of one path match. equivalent throws when
        // a path does not exist, hence the ASSERT before it.
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(starts[0].name).parent_path(),
                                                os::toHostPath(JoxPfade().ListsPath())));
        EXPECT_EQ(rec.entries("call").size(), 0u);   // the printer choice only: no page, no end
        // The variable is one above the copies box: PrintRun enters 2 and reads 3, so 1 fits a box
        // at 0.
        EXPECT_EQ(rec.value(report::DeclKind::Variable, "iAnzCopies"), "1");
        d->close();
    }
}

TEST_F(PrintRunMore, CtrlXPutsTheDesignedSizeBack) {
    auto d = open();
    d->resize(700, 650);
    QTest::keyClick(d.get(), Qt::Key_X, Qt::ControlModifier);
    // The designed size, as far as the dialog's own controls let it shrink.
    EXPECT_EQ(d->height(), 604);
    // The width depends on the fonts: a hint of 650 allows up to 650, a hint of 600 only 635.
    EXPECT_LE(d->width(), std::max(635, d->minimumSizeHint().width()));
}

TEST_F(PrintRunMore, LetterDocumentTypesOpenWithTheirOptions) {
    host->basis->pCBDokTyp->addItem(QString::fromStdString(IniTexte::Text("T_1531") + " an Kunde"));
    // The new item is the last one. It is selected before open() because the options are checked
    // on the freshly opened dialog. The words added behind T_1531 show that the type need not
    // equal that text.
    host->basis->pCBDokTyp->setCurrentIndex(host->basis->pCBDokTyp->count() - 1);
    auto d = open();
    EXPECT_TRUE(d->pCBBrieffunktion->isChecked());
    d->close();
    host->basis->pCBDokTyp->addItem(QString::fromStdString(IniTexte::Text("T_747")));
    host->basis->pCBDokTyp->setCurrentIndex(host->basis->pCBDokTyp->count() - 1);
    auto e = open();
    EXPECT_TRUE(e->pCBMenge->isChecked());
    EXPECT_TRUE(e->pCBoxAdrTitel->isChecked());
}

TEST(VorschauSammlung, ThePreviewsOfTheListAreMergedInOrderAndRemoved) {
    const auto dir = testenv::freshDir("collect");
    const auto lists = dir / "Listen";
    std::filesystem::create_directories(lists);
    VorschauSammlung s(dir / "Rudud");
    // Document n gets n pages, so the merged set has 1 + 2 + 3 = 6: index 0 is document 1, 1 and 2
    // are document 2, 3 to 5 are document 3. A wrong order would show at these indexes.
    for (int doc = 1; doc <= 3; ++doc) {
        report::PageSet pages;
        for (int p = 0; p < doc; ++p) {
            report::Page page;
            report::DrawItem item;
            item.text = "Dokument " + std::to_string(doc);
            page.items.push_back(item);
            pages.pages.push_back(page);
        }
        std::string error;
        ASSERT_TRUE(report::writePreview(report::previewFileOf(lists / "Devis.lst"), pages, error)) << error;
        // Layout, title and time stamp are the same three times, so the collection must keep its
        // files apart by something else. The call also takes the preview away from beside the
        // layout, which the failing call further down relies on.
        ASSERT_TRUE(s.Sammeln(lists / "Devis.lst", "Offerte", "_16.12.2025_09.05.07"));   // the same second each time
    }
    report::PageSet merged;
    std::string error;
    ASSERT_TRUE(report::readPreview(s.Erste(), merged, error)) << error;
    ASSERT_EQ(merged.pages.size(), 6u);
    EXPECT_EQ(merged.pages[0].items[0].text, "Dokument 1");
    EXPECT_EQ(merged.pages[1].items[0].text, "Dokument 2");
    EXPECT_EQ(merged.pages[5].items[0].text, "Dokument 3");
    // Zeroed first, so that a value other than 0 can only come from the failing call.
    AbbruchMarke = 0;
    EXPECT_FALSE(s.Sammeln(lists / "Devis.lst", "Offerte", "_x"));   // no preview beside the layout
    EXPECT_NE(AbbruchMarke, 0);
    AbbruchMarke = 0;
    // A copy taken before Loeschen, so the check still knows the names whatever becomes of the
    // collection's own list.
    const auto files = s.Dateien();
    s.Loeschen();
    for (const auto& f : files) EXPECT_FALSE(std::filesystem::exists(f));
}

}  // namespace
