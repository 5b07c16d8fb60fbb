// The print run behind OK: the job frame, the loop over the position rows and the totals, the
// settings it stores, worked on the recording engine.
#include "PrintFixture.h"

#include "platform/report/core/RecordingEngine.h"
#include "platform/widgets/StringGrid.h"
#include "printing/DruckEngine.h"
#include "printing/DruckDatenVerbinden.h"
#include "documents/ZtotDeckblatt.h"
#include "documents/Register.h"

#include <QPushButton>
#include <QSpinBox>
#include <QAction>
#include <QTest>

namespace {

class PrintRun : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        SetDruckEngine(&rec);
        widgets::StringGrid* g = host->positions->pAdvSGPosiB;
        g->setColCount(21);
        g->setRowCount(5);
        // number, text, unit, quantity, total, case code
        const char* rows[][6] = {{"1", "Wand streichen", "m2", "10", "250.00", ""},
                                 {"2", "Text", "", "0", "0", ""},
                                 {"", "Zwischentotal", "Z1", "0", "250.00", "888"},
                                 {"3", "Decke", "m2", "4", "120.00", ""}};
        for (int r = 0; r < 4; ++r) {
            g->setCell(1, r + 1, rows[r][0]);
            g->setCell(4, r + 1, rows[r][1]);
            g->setCell(7, r + 1, rows[r][2]);
            g->setCell(8, r + 1, rows[r][3]);
            g->setCell(10, r + 1, rows[r][4]);
            g->setCell(13, r + 1, rows[r][5]);
        }
    }
    void TearDown() override {
        SetDruckEngine(nullptr);
        PrintFixture::TearDown();
    }
    int calls(const char* name) const {
        int n = 0;
        for (const auto& e : rec.entries("call"))
            if (e.name == name) ++n;
        return n;
    }
    std::string printOptionText(int n) const {
        std::string v;
        for (const auto& e : rec.entries("printoption"))
            if (e.name == std::to_string(n) && e.type == "text") v = e.value;
        return v;
    }
    void clickOk(TpFrmPrnDoku1folge& d) { QTest::mouseClick(d.pBBok, Qt::LeftButton); }

    report::RecordingEngine rec;
};

TEST_F(PrintRun, OkPrintsTheDocumentOnItsLayoutAndStoresTheChoices) {
    set("Voreinst", "PosMeng0Weg", true);   // the text row with quantity 0 and total 0 is left out
    host->positions->pAdvSGPosiB->setCell(7, 3, "Z*");   // a subtotal: its amount is no position's
    rec.scriptPrintFields({report::kPageFull});
    auto d = open();
    d->pCBoxAdrTitel->setChecked(true);
    d->pSECopies->setValue(2);
    clickOk(*d);
    EXPECT_FALSE(d->isVisible());   // the run ends with the dialog closed

    const auto starts = rec.entries("start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(std::filesystem::path(starts[0].name).filename(), "Devis.lst");
    EXPECT_EQ(starts[0].value, "RUDUD");
    EXPECT_EQ(printOptionText(report::opt::kMedium), "PRV");
    EXPECT_EQ(rec.value(report::DeclKind::Variable, "iAnzCopies"), "3");
    // Rows 1, 3 and 4 print; the first did not fit and printed again after a new page. Their
    // amounts (250 + 120) make the printed sum: no question about a print without amounts, and
    // the totals follow the positions.
    EXPECT_FALSE(asked("T_795"));
    EXPECT_DOUBLE_EQ(Flags().GedruckteSumme, 370.0);
    EXPECT_FALSE(Flags().KeineTotale);
    EXPECT_GT(calls("printFields"), 3 + 1);
    EXPECT_GE(calls("print"), 2);
    EXPECT_EQ(calls("printFieldsEnd"), 1);
    EXPECT_EQ(calls("printEnd"), 1);
    EXPECT_FALSE(rec.hasCallback());
    EXPECT_EQ(JoxAppData().ReadInteger("Adressen", "Titeldruck", -1), 1);
    EXPECT_EQ(JoxAppData().ReadInteger("Briefkopf", "Lastdruck", -1), 1);
    EXPECT_EQ(JoxAppData().ReadInteger("Kopien", "Anzahl", -1), 2);
    EXPECT_TRUE(DruckStatus().AdressTitelDrucken);
}

TEST_F(PrintRun, TheCoverSheetAsksForItsSubtotalsAndClosingTheChoicePrintsNothing) {
    RegisterDocumentForms();  // the subtotals dialog is the editor's
    struct Unregister {
        ~Unregister() { RegisterDialog("TpFrmZtotDeckblatt", nullptr); }
    } unregister;  // the other tests of this program print the cover sheet without the dialog
    host->positions->pAdvSGPosiB->setCell(7, 3, "Z*");
    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose);
        rec.clearLog();
        int shown = 0;
        modals.whenDialog([&](QWidget* w) {
            auto* d = qobject_cast<TpFrmZtotDeckblatt*>(w);
            ASSERT_NE(d, nullptr) << modal::shownText(w);
            ++shown;
            if (!choose) {
                QTest::mouseClick(d->pBBzurueck, Qt::LeftButton);
                return;
            }
            QTest::mouseClick(d->pCBox[0], Qt::LeftButton);  // every subtotal of level 1
            QTest::mouseClick(d->pBBok, Qt::LeftButton);
        });
        auto dlg = open();
        dlg->pCBDeckblatt->setChecked(true);
        clickOk(*dlg);
        modals.expectAnswered();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(rec.entries("start").size(), choose ? 1u : 0u);
        if (choose) EXPECT_EQ(DruckDatenJobAktuell().lauf.DeckblattZeilen, "\t3\t");
    }
}

TEST_F(PrintRun, YesToTheQuestionPrintsTheTotalsWithTheirHeaderRow) {
    // Positions without amounts: the print asks whether the totals go on it all the same.
    for (int r = 1; r <= 4; ++r) host->positions->pAdvSGPosiB->setCell(10, r, "0");
    answer = JoxMessage::kYes;
    auto d = open();
    clickOk(*d);
    EXPECT_TRUE(asked("T_795"));
    // The header of the totals: the VAT choice is on its first item, so control value 6; the
    // row printed as the first with that value carries the totals label.
    std::string steuerung, menge, header;
    for (const report::LogEntry& e : rec.log()) {
        if (e.kind == "field" && e.name == "iSteuerung") steuerung = e.value;
        if (e.kind == "field" && e.name == "Menge") menge = e.value;
        if (e.kind == "call" && e.name == "printFields" && steuerung == "6" && header.empty()) header = menge;
    }
    EXPECT_EQ(header, IniTexte::Text("T_625", "", 0) + " SFr");
}

TEST_F(PrintRun, NoToTheQuestionPrintsTheEmptyRowInPlaceOfTheTotals) {
    for (int r = 1; r <= 4; ++r) host->positions->pAdvSGPosiB->setCell(10, r, "0");
    answer = JoxMessage::kNo;
    auto d = open();
    clickOk(*d);
    EXPECT_TRUE(asked("T_795"));
    EXPECT_TRUE(Flags().KeineTotale);
    EXPECT_EQ(rec.value(report::DeclKind::Variable, "iTabAuto"), "1");
}

TEST_F(PrintRun, LetterFunctionAndQuantitiesOnlyPrintNoTotalsAndAskNothing) {
    for (const char* option : {"pCBBrieffunktion", "pCBMenge"}) {
        SCOPED_TRACE(option);
        shown.clear();
        rec.clearLog();
        auto d = open();
        QTest::mouseClick(box(*d, option), Qt::LeftButton, {}, QPoint(4, 5));
        clickOk(*d);
        EXPECT_FALSE(asked("T_795"));
        EXPECT_TRUE(Flags().KeineTotale);
        EXPECT_EQ(rec.value(report::DeclKind::Variable, "iTabAuto"), "1");   // the one empty row
    }
}

TEST_F(PrintRun, ARefusedJobStartTellsTheUserAndPrintsNothing) {
    rec.scriptStart(report::kErrLayoutMissing);
    auto d = open();
    clickOk(*d);
    EXPECT_TRUE(asked("T_1216"));
    EXPECT_EQ(calls("printFields"), 0);
    EXPECT_EQ(calls("printEnd"), 0);
}

TEST_F(PrintRun, ThePrintLanguageFollowsTheAddressedPanel) {
    struct Case {
        const char* radio;
        std::vector<const char*> boxes;
        int language;
    } cases[] = {{"pRBDzustellen", {"pCBDFr"}, 1},
                 {"pRBDzustellen", {"pCBDFr", "pCBDIt"}, 2},   // the later of German, French, Italian
                 {"pRBDzustellen", {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        for (const char* name : {"pCBDDe", "pCBDFr", "pCBDIt"}) host->pages->findChild<QCheckBox*>(name)->setChecked(false);
        for (const char* name : c.boxes) host->pages->findChild<QCheckBox*>(name)->setChecked(true);
        auto d = open();
        clickOk(*d);
        EXPECT_EQ(DruckStatus().DruckSprache, c.language);
    }
}

TEST_F(PrintRun, TheExportMenuPrintsToRtfAndKeepsTheDialogOpen) {
    auto d = open();
    d->pRTFexport->trigger();
    EXPECT_EQ(printOptionText(report::opt::kMedium), "RTF");
    EXPECT_TRUE(d->isVisible());
    std::string file;
    for (const auto& e : rec.entries("option"))
        if (e.name == std::to_string(report::opt::kExportFile)) file = e.value;
    EXPECT_EQ(file.substr(file.size() - 4), ".RTF");
    d->close();
}

}  // namespace
