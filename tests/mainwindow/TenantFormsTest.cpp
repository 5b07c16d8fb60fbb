/*
 * Drives the tenant windows through their public widgets and handlers, against a list file and
 * folders written by the fixture. A test writes the tenant list first, then sets the shared state
 * a form reads (MandAenderung, Tenant, the active tenant), and only then activates the form or
 * calls its handlers. Results are read back from the grid, the recorded messages, the list and the
 * disk. Hooks stand in for ending programs and for the folder dialog; like the dialog registry
 * they outlive a form, so they are reset afterwards.
 */
#include "foundationui/DialogPlacement.h"
#include "mainwindow/TenantDialogs.h"
#include "mainwindow/TpFrmMandEroeffnen.h"
#include "mainwindow/TpFrmMandNeu.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "mainwindow/TpFrmPcInfo.h"
#include "mainwindow/TpMainfrm.h"
#include "foundation/MainGlobals.h"
#include "platform/widgets/InspectorBar.h"
#include "platform/widgets/StringGrid.h"
#include "TenantTestSupport.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using testenv::writeFile;

namespace {

class TenantForms : public TenantTest {
protected:
    // The hooks installed by a test capture its local vectors by reference. They are cleared here,
    // which also happens when an assertion leaves the test early, so no later call can reach
    // vectors that are gone.
    void TearDown() override {
        TpMainfrm::SetEndProgramHook(nullptr);
        TpMainfrm::SetTerminateHook(nullptr);
        TenantTest::TearDown();
    }
};

// Zeta stands before Alpha in the file and must stay there, so rows follow the file and are not
// sorted. Cells are addressed as column, then row; row 0 is the header, and the 150 rows do not
// depend on the number of tenants.
TEST_F(TenantForms, ManagementGridListsTenantsInOrderAfterItsHeader) {
    tenants("[Zeta]\r\nRududIniPfad=d:\\Z\\Zeta\r\n[Alpha]\r\nUpdate=1\r\n");
    TpFrmMandEroeffnen dlg;
    dlg.FormActivate();
    widgets::StringGrid* g = dlg.pAdvSGMandant;
    EXPECT_EQ(g->rowCount(), 150);
    EXPECT_EQ(g->rowTexts(1), (std::vector<std::string>{"", "Zeta", "d:\\Z\\Zeta"}));
    EXPECT_EQ(g->rowTexts(2), (std::vector<std::string>{"", "Alpha", ""}));
    EXPECT_EQ(g->cell(1, 3), "");
    EXPECT_FALSE(dlg.pBBaendern->isVisibleTo(&dlg));
    tenants("");
    // Filling again from an empty list must also remove the old names: cell (1, 1) held Zeta
    // before.
    dlg.SetUpTenantGrid();
    dlg.FillTenantGrid();
    EXPECT_EQ(g->cell(1, 1), "");
}

TEST_F(TenantForms, ChangingATenantEndsTheProgramAfterEndingRudud) {
    tenants("[Alt]\r\nRududIniPfad=d:\\Daten\\Alt\r\n");
    writeFile(host("d:\\Daten\\Alt\\x.3db"), "x");
    std::vector<std::string> terminated;
    std::vector<int> ends;
    TpMainfrm::SetTerminateHook([&](const std::string& n) { terminated.push_back(n); });
    TpMainfrm::SetEndProgramHook([&](int code) { ends.push_back(code); });
    // Mode 1 makes the form change an existing tenant. The old name and folder must be set before
    // FormActivate, which puts the name into the edit field.
    MandAenderung().AendernModus = 1;
    MandAenderung().aMandNameAlt = "Alt";
    MandAenderung().aMandPfadAlt = "d:\\Daten\\Alt";
    TpFrmMandNeu form;
    form.FormActivate();
    EXPECT_EQ(form.pEMandName->text().toStdString(), "Alt");
    form.pEMandName->setText("Neu");
    form.pEMandPfad->setText("d:\\Daten\\Neu");
    form.pBBokClick();
    EXPECT_EQ(seen_.back(), "T_3123.");
    EXPECT_EQ(terminated, std::vector<std::string>{"Rudud.exe"});
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_EQ(names(), std::vector<std::string>{"Neu"});
    EXPECT_TRUE(fs::exists(host("d:\\Daten\\Neu\\x.3db")));
    // MandAenderung is shared by the whole program, so the mode goes back to 0 for the tests that
    // follow.
    MandAenderung().AendernModus = 0;
}

TEST_F(TenantForms, NewModeProposesTheFolderAndReportsCheckFailures) {
    tenants("[Muster]\r\nRududIniPfad=d:\\Daten\\Muster\r\n");
    active("Muster");
    Tenant().aMandant = "Muster";
    MandAenderung().AendernModus = 0;
    // The hook replaces the folder dialog and receives its start folder. The active tenant lies in
    // d:\Daten\Muster, so the start is d:\Daten, the hook returns d:\Daten\Sub, and the form
    // appends the name Meier.
    TpFrmMandNeu::SetFolderHook([](const std::string& start) { return start + "\\Sub"; });
    TpFrmMandNeu form;
    // No name has been entered yet, so the button reports that instead of proposing a folder.
    form.pLMDSpeedButton1Click();
    EXPECT_EQ(seen_.back(), "T_2407.");
    form.pEMandName->setText("Meier");
    form.pLMDSpeedButton1Click();
    EXPECT_EQ(form.pEMandPfad->text().toStdString(), "d:\\Daten\\Sub\\Meier");
    // The path does not contain the name Meier, so OK reports it and adds no tenant to the list.
    form.pEMandPfad->setText("d:\\Daten\\Firma");
    form.pBBokClick();
    EXPECT_EQ(seen_.back(), "T_2971.");
    EXPECT_EQ(names(), std::vector<std::string>{"Muster"});
    // TearDown does not reset this hook, so the test does it itself.
    TpFrmMandNeu::SetFolderHook(nullptr);
}

TEST_F(TenantForms, ChoiceListsTenantsInOrderAndRecordsTheDoubleClicked) {
    tenants("[B]\r\nRududIniPfad=d:\\B\r\n[A]\r\nUpdate=1\r\n");
    active("B");
    TpFrmMandWaehlen dlg;
    dlg.FormActivate();
    ASSERT_EQ(dlg.pInspectorBar1->itemCount(0), 2);
    EXPECT_EQ(dlg.pInspectorBar1->itemCaption(0, 0).toStdString(), "B");
    EXPECT_EQ(dlg.pInspectorBar1->itemCaption(0, 1).toStdString(), "A");
    // The tenant without a folder shows the fallback, which the lookup writes back.
    EXPECT_FALSE(dlg.pInspectorBar1->itemHint(0, 1).isEmpty());
    EXPECT_FALSE(IniMandant().ReadString("A", "RududIniPfad").empty());
    // DialogOk is a global that may hold a value from earlier. Starting at 0 shows that the double
    // click sets it.
    DialogOk = 0;
    dlg.pInspectorBar1ItemDblClick(0, 1);
    EXPECT_EQ(IniMandant().ActiveTenant(), "A");
    EXPECT_EQ(DialogOk, 1);
}

// The second activation must replace the rows and not append to them: number 16 is still the last,
// and row 17 stays empty.
TEST_F(TenantForms, PcInfoRebuildsItsRowsOnEveryActivation) {
    TpFrmPcInfo dlg;
    dlg.FormActivate();
    dlg.FormActivate();
    widgets::StringGrid* g = dlg.pAdvSGPcInfo;
    EXPECT_EQ(g->rowCount(), 30);
    EXPECT_EQ(g->cell(1, 16), "16");
    EXPECT_EQ(g->cell(1, 17), "");
    for (int r = 1; r <= 16; ++r) EXPECT_FALSE(g->cell(3, r).empty()) << r;
    EXPECT_EQ(g->cell(3, 2), "c:\\Windows");
}

// The columns keep their 18, 120 and 250 pixels, the number column widened to its title where the
// title needs more; every row number is drawn in a font that fits.
TEST_F(TenantForms, PcInfoNumbersFitTheirNarrowColumn) {
    TpFrmPcInfo dlg;
    dlg.show();
    dlg.FormActivate();
    widgets::StringGrid* g = dlg.pAdvSGPcInfo;
    EXPECT_EQ(g->colWidth(1), std::max(18, g->titleWidth(1)));
    EXPECT_EQ(g->colWidth(2), 120);
    EXPECT_EQ(g->colWidth(3), 250);
    EXPECT_LT(g->colWidth(0), 18);
    ASSERT_TRUE(g->onGetCellColor);
    for (int r = 1; r <= 16; ++r) {
        QColor background, text;
        QFont font = g->font();
        // The callback may change the font it is given, so the loop hands it a fresh copy of the
        // grid's font per row. At a column width of 18 the number must fit into 14 pixels, and
        // shrinking stops at 6 points.
        g->onGetCellColor(1, r, background, text, font);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(QString::fromStdString(g->cell(1, r))), g->colWidth(1) - 4) << r;
        EXPECT_GE(font.pointSizeF(), 6.0) << r;
    }
    dlg.close();
}

TEST_F(TenantForms, EveryTenantDialogIsOffered) {
    RegisterTenantDialogs();
    for (const char* cls : {"TpFrmMandEroeffnen", "TpFrmMandNameAendern", "TpFrmRududDataOrdner", "TpFrmPcInfo",
                            "TpFrmPcWechselSich", "TpFrmPcWechselEinl"})
        EXPECT_TRUE(HasDialog(cls)) << cls;
    // The registry is process-wide: later tests expect the placeholders again.
    for (const char* cls : {"TpFrmMandEroeffnen", "TpFrmMandNameAendern", "TpFrmRududDataOrdner", "TpFrmPcInfo",
                            "TpFrmPcWechselSich", "TpFrmPcWechselEinl"})
        RegisterDialog(cls, nullptr);
}

}  // namespace
