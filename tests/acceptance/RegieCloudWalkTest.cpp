// Work reports copied between two time-and-material documents of a cloud tenant: the
// receiving document's copy on the cloud drive holds what arrived, without the second totals.
#include "AcceptanceRegie.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"
#include "reports/RapVerlagern.h"
#include "reports/RapportDaten.h"
#include "reports/RapportDialoge.h"
#include "reports/TpTSRapport.h"
#include "tools/DemoMandant.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

constexpr const char* kShared = "p:\\TessaroData\\Muster";

// One workstation of a cloud tenant: the tenant's data on the cloud drive p:, the local copies of
// the project table and the document index on c:, as the cloud set-up leaves them.
class RegieCloudWalk : public RegieWalkBase {
protected:
    void SetUp() override {
        RegieWalkBase::SetUp();
        if (HasFatalFailure()) return;
        const fs::path shared = os::toHostPath(kShared);
        fs::create_directories(shared);
        fs::copy(dataFolder(), shared, fs::copy_options::recursive);
        IniMandant tenants;
        ownPath_ = tenants.ReadString(tools::kDemoTenant, "RududIniPfad");
        tenants.WriteString(tools::kDemoTenant, "RududIniPfad", kShared);
        tenants.WriteString(tools::kDemoTenant, "pCloud", "1");
        tenants.WriteString(tools::kDemoTenant, "UserAPName", "Anna");
        const fs::path local = os::toHostPath("c:\\pOrvelSynch\\SQL_DB\\Muster");
        fs::create_directories(local);
        for (const char* db : {"Projekt.3db", "Doku.3db"}) fs::copy_file(shared / "Stammdaten" / db, local / db);
    }

    // The next walk of this process starts as a first start again, not in the cloud mode that
    // this tenant's activation left. The tenant list is put back in the walk's program folder,
    // once the window has closed and before the folder is let go.
    void TearDown() override {
        closeWindow();
        IniMandant tenants;
        tenants.WriteString(tools::kDemoTenant, "RududIniPfad", ownPath_);
        tenants.WriteString(tools::kDemoTenant, "pCloud", "0");
        Tenant().CloudModus = false;
        RegieWalkBase::TearDown();
    }
    std::string ownPath_;  // the tenant's data folder before the walk moved it to the cloud drive

    // "Neu" on the work-report tab, the "absolut" proposal taken: the number it gave.
    std::int64_t newAbsoluteReport(const std::string& period) {
        chooseTab(window().pTSRapport);
        std::int64_t given = -1;
        whenModal([&, period](QWidget* m) {
            auto* d = qobject_cast<TpFrmRapNr*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            click(d->pLMDBabsolut);
            given = rapport::NumberOf(d->pNumericEdit1->text().toStdString());
            type(d->pERapDat, period);
            click(d->pLMDBok);
        });
        click(window().pTSRapport->panelButton[0]);
        settle();
        expectModalsAnswered();
        return given;
    }

    // The rows of a document's copy on the cloud drive.
    static db::DataSet cloudRows(const std::string& ordner, const std::string& alias, const std::string& sql) {
        const fs::path file = os::toHostPath(JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(ordner), alias));
        EXPECT_EQ(file.string().rfind(os::toHostPath(kShared).string(), 0), 0u) << file;
        db::Connection c;
        EXPECT_TRUE(c.open(file)) << file;
        return c.select(sql);
    }

    // The work-report tab's move button, the other document picked by its short name, and what
    // `inDialog` does in the dialog with both documents' reports; its closing notice answered.
    void transfer(const std::string& other, const std::function<void(TpFrmRapVerlagern2&)>& inDialog) {
        chooseTab(window().pTSRapport);
        whenModal([=, this](QWidget* m) {
            auto* chooser = qobject_cast<TpFrmRapVerlagern*>(m);
            ASSERT_NE(chooser, nullptr) << m->metaObject()->className();
            whenModal([=, this](QWidget* p) {
                auto* picker = qobject_cast<TpFrmDokuAuflisten2*>(p);
                ASSERT_NE(picker, nullptr) << p->metaObject()->className();
                int row = -1;
                for (int r = 1; r < picker->pAdvSGDokus->rowCount(); ++r)
                    for (int c = 0; c < picker->pAdvSGDokus->colCount(); ++c)
                        if (picker->pAdvSGDokus->cell(c, r) == other) row = r;
                ASSERT_GT(row, 0) << other << " is not offered";
                clickCell(picker->pAdvSGDokus, 1, row);
                whenModal([=, this](QWidget* d) {
                    auto* dialog = qobject_cast<TpFrmRapVerlagern2*>(d);
                    ASSERT_NE(dialog, nullptr) << d->metaObject()->className();
                    inDialog(*dialog);
                    // The notice that the other document changed.
                    whenModal([](QWidget* n) { QMetaObject::invokeMethod(n, "accept", Qt::QueuedConnection); });
                    QTimer::singleShot(0, dialog, [dialog] { click(dialog->pBBzurueck); });
                });
                QTimer::singleShot(0, picker, [picker] { click(picker->pBBok); });
            });
            QTimer::singleShot(0, chooser, [chooser] { click(chooser->pSBUntenRechnung); });
        });
        click(window().pTSRapport->panelButton[4]);
        settle();
        expectModalsAnswered();
    }
};

TEST_F(RegieCloudWalk, ACopiedReportReachesTheOtherDocumentsCloudCopyWithoutItsSecondTotals) {
    TpMainfrm& w = start();
    ASSERT_TRUE(Tenant().CloudModus);
    newRegieDocument("RG-310", "Empfang Regie");
    const std::string empfangOrdner = Dokument().aKBezOrdner, empfang = Dokument().aAliasDoku;
    newRegieDocument("RG-300", "Geber Regie");
    invoiceTo("Rechnung", "000101");
    newReportOnTab("5.12.2026");
    openPositionsTab();
    typePosition(1, "Abdecken", "h", "2", "50");
    // The invoice print gives the positions their second totals.
    ASSERT_TRUE(printRegieInvoice(samplePdf("regie-cloud")));
    {
        const auto working = TpSQLitefrm::DatabasePath(30, Dokument().aKBezOrdner, Dokument().aAliasDoku);
        ASSERT_TRUE(working);
        db::Connection c;
        ASSERT_TRUE(c.open(os::toHostPath(*working)));
        db::DataSet given = c.select("SELECT TOTAL2 FROM JoxPosi WHERE TOTAL <> 0");
        ASSERT_EQ(given.rows().size(), 1u);
        ASSERT_DOUBLE_EQ(given.rows()[0][0].toFloat(), 100);
    }

    // A copy of report 1: the giving document keeps it.
    transfer("RG-310", [](TpFrmRapVerlagern2& d) {
        ASSERT_TRUE(d.pCBoxKopie->isChecked());
        clickCell(d.pAdvSGOben, 1, 1);
        click(d.pSBAb);
        settleInput();
        EXPECT_FALSE(d.pAdvSGUnten->cell(1, 1).empty());
    });
    db::DataSet heads = cloudRows(empfangOrdner, empfang, "SELECT PKEY FROM JoxRapKopf ORDER BY IFOLGE");
    ASSERT_EQ(heads.rows().size(), 1u);
    EXPECT_EQ(heads.rows()[0][0].toInteger(), 1);
    db::DataSet rows = cloudRows(empfangOrdner, empfang,
                                 "SELECT MENGE, TOTAL, TOTAL2 FROM JoxPosi WHERE RAPNR = 1 AND TOTAL <> 0");
    ASSERT_EQ(rows.rows().size(), 1u);
    EXPECT_DOUBLE_EQ(rows.rows()[0][1].toFloat(), 100);
    EXPECT_TRUE(rows.rows()[0][2].isNull());
    // The giving document keeps its report.
    EXPECT_FALSE(w.pTSRapport->pAdvSGRapportListeK->cell(1, 1).empty());
}

// Two workstations of the tenant, each with its own settings file: the second one proposes the
// absolute number after the first one's last, not a number the first one gave already.
TEST_F(RegieCloudWalk, TheSecondWorkstationProposesTheAbsoluteNumberAfterTheFirstOnesLast) {
    start();
    ASSERT_TRUE(Tenant().CloudModus);
    newRegieDocument("RG-340", "Anna Regie");
    EXPECT_EQ(newAbsoluteReport("7.12.2026"), 1);
    EXPECT_EQ(newAbsoluteReport("8.12.2026"), 2);
    EXPECT_EQ(rapport::NumberOf(JoxAppData().ReadString("Regie", "lastRapNr", "")), 2);

    // Beat's workstation: the same cloud tenant, a settings file that never gave a number.
    IniMandant().WriteString(tools::kDemoTenant, "UserAPName", "Beat");
    JoxAppData().WriteString("Regie", "lastRapNr", true, "");
    newRegieDocument("RG-350", "Beat Regie");
    EXPECT_EQ(newAbsoluteReport("9.12.2026"), 3);
    EXPECT_EQ(rapport::NumberOf(JoxAppData().ReadString("Regie", "lastRapNr", "")), 3);

    // Back on Anna's: her own key says 2, the tenant says 3.
    IniMandant().WriteString(tools::kDemoTenant, "UserAPName", "Anna");
    JoxAppData().WriteString("Regie", "lastRapNr", true, "000002");
    openDocument("RG-340");
    EXPECT_EQ(newAbsoluteReport("10.12.2026"), 4);
}

// A report moved into the other document: it leaves the giving one, whose totals and index
// amount drop by it, and arrives in the other one's cloud copy without its second totals, with
// that document's index amount following.
TEST_F(RegieCloudWalk, AMovedReportLeavesItsDocumentAndBothTotalsFollow) {
    TpMainfrm& w = start();
    ASSERT_TRUE(Tenant().CloudModus);
    newRegieDocument("RG-330", "Empfang Regie");
    const std::string empfangOrdner = Dokument().aKBezOrdner, empfang = Dokument().aAliasDoku;
    newRegieDocument("RG-320", "Geber Regie");
    invoiceTo("Rechnung", "000101");
    newReportWith("5.12.2026", "Abdecken", "h", "2", "50");
    newReportWith("6.12.2026", "Streichen", "h", "3", "70");
    // The invoice print gives the positions their second totals.
    ASSERT_TRUE(printRegieInvoice(samplePdf("regie-cloud-move")));
    EXPECT_EQ(conditionsTotal(), "335.10");
    EXPECT_EQ(listedAmounts({"RG-320", "RG-330"}), (std::vector<std::string>{"335.10", "0.00"}));
    openDocument("RG-320");

    // Report 1 moved down: "Kopie" unticked.
    transfer("RG-330", [](TpFrmRapVerlagern2& d) {
        click(d.pCBoxKopie);
        ASSERT_FALSE(d.pCBoxKopie->isChecked());
        clickCell(d.pAdvSGOben, 1, 1);
        click(d.pSBAb);
        settleInput();
        EXPECT_FALSE(d.pAdvSGUnten->cell(1, 1).empty());
        EXPECT_TRUE(d.pAdvSGOben->cell(1, 2).empty()) << "the giving document keeps one report";
    });
    // The giving document: report 2 alone, in its list, its rows and its totals.
    EXPECT_TRUE(w.pTSRapport->pAdvSGRapportListeK->cell(1, 2).empty());
    const auto left = storedPositions();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], (ReportPosition{2, "Streichen", 3, 210}));
    EXPECT_EQ(conditionsTotal(), "227.00");
    db::DataSet given = cloudRows(Dokument().aKBezOrdner, Dokument().aAliasDoku, "SELECT COUNT(*) FROM JoxPosi WHERE RAPNR = 1");
    ASSERT_EQ(given.rows().size(), 1u);
    EXPECT_EQ(given.rows()[0][0].toInteger(), 0) << "the giving document's cloud copy still holds the report";

    // The receiving document's cloud copy holds it, without the second totals.
    db::DataSet heads = cloudRows(empfangOrdner, empfang, "SELECT PKEY FROM JoxRapKopf");
    ASSERT_EQ(heads.rows().size(), 1u);
    EXPECT_EQ(heads.rows()[0][0].toInteger(), 1);
    db::DataSet rows = cloudRows(empfangOrdner, empfang, "SELECT TOTAL, TOTAL2 FROM JoxPosi WHERE RAPNR = 1 AND TOTAL <> 0");
    ASSERT_EQ(rows.rows().size(), 1u);
    EXPECT_DOUBLE_EQ(rows.rows()[0][0].toFloat(), 100);
    EXPECT_TRUE(rows.rows()[0][1].isNull());

    // Both index amounts follow, and the receiving document opens with the moved report's total.
    EXPECT_EQ(listedAmounts({"RG-320", "RG-330"}), (std::vector<std::string>{"227.00", "108.10"}));
    openDocument("RG-330");
    EXPECT_EQ(conditionsTotal(), "108.10");
}

// A reference typed into the header, the field still focused, then "Ordner": the document's copy
// on the cloud drive holds it, as does the next opening; so does the backup button's store.
TEST_F(RegieCloudWalk, AHeaderEditLeftOpenBeforeOrdnerReachesTheCloudCopy) {
    TpMainfrm& w = start();
    ASSERT_TRUE(Tenant().CloudModus);
    openDocument("OF-001");
    const std::string ordner = Dokument().aKBezOrdner, alias = Dokument().aAliasDoku;
    chooseTab(w.pTSBasisdaten);
    w.pTSBasisdaten->pERef->setFocus();
    click(w.pTSBasisdaten->pERef);
    key(w.pTSBasisdaten->pERef, Qt::Key_A, Qt::ControlModifier);
    type(w.pTSBasisdaten->pERef, "Best 4711");
    listedAmounts({"OF-001"});   // "Ordner", left by "zurück"
    db::DataSet b = cloudRows(ordner, alias, "SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'");
    ASSERT_EQ(b.rows().size(), 1u);
    EXPECT_EQ(b.rows()[0][0].toString(), "Best 4711");
    openDocument("OF-001");
    EXPECT_EQ(w.pTSBasisdaten->pERef->text().toStdString(), "Best 4711");

    // Another reference, then the backup button: its dialog opens on a store that holds it, and
    // the document stays open.
    click(w.pTSBasisdaten->pERef);
    key(w.pTSBasisdaten->pERef, Qt::Key_A, Qt::ControlModifier);
    type(w.pTSBasisdaten->pERef, "Best 4712");
    std::string atBackup;
    whenModal([&](QWidget* m) {
        db::DataSet r = cloudRows(ordner, alias, "SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'");
        if (!r.rows().empty()) atBackup = r.rows()[0][0].toString();
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    click(w.pTBSicherung);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(atBackup, "Best 4712");
    EXPECT_FALSE(w.pPProjekt->isHidden());
    EXPECT_EQ(Dokument().aAliasDoku, alias);
}

// One workstation alone: a document left by "Ordner" twice, a new one made, worked and left.
// Only this workstation wrote them, so no version is set aside and nothing is told (a notice
// would be an unexpected window); the drive's project folders hold no set-aside copy.
TEST_F(RegieCloudWalk, OneWorkstationLeavingAndCreatingDocumentsSetsNoVersionAside) {
    TpMainfrm& w = start();
    ASSERT_TRUE(Tenant().CloudModus);
    openDocument("OF-001");
    const std::string ordner = Dokument().aKBezOrdner, alias = Dokument().aAliasDoku;
    for (const char* reference : {"Best 5001", "Best 5002"}) {
        chooseTab(w.pTSBasisdaten);
        click(w.pTSBasisdaten->pERef);
        key(w.pTSBasisdaten->pERef, Qt::Key_A, Qt::ControlModifier);
        type(w.pTSBasisdaten->pERef, reference);
        listedAmounts({"OF-001"});
        db::DataSet b = cloudRows(ordner, alias, "SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'");
        ASSERT_EQ(b.rows().size(), 1u);
        EXPECT_EQ(b.rows()[0][0].toString(), reference);
        openDocument("OF-001");
    }
    newRegieDocument("RG-340", "Neue Regie");
    const std::string neuOrdner = Dokument().aKBezOrdner, neu = Dokument().aAliasDoku;
    newReportWith("5.12.2026", "Abdecken", "h", "2", "50");
    listedAmounts({"RG-340"});
    EXPECT_EQ(cloudRows(neuOrdner, neu, "SELECT PKEY FROM JoxRapKopf").rows().size(), 1u);

    const std::regex setAside(R"(.+ \d{4}-\d\d-\d\d \d\d-\d\d-\d\d.*)");
    for (const auto& project : fs::directory_iterator(os::toHostPath(kShared) / "Dokumente"))
        if (project.is_directory())
            for (const auto& e : fs::directory_iterator(project.path()))
                EXPECT_FALSE(std::regex_match(e.path().filename().string(), setAside)) << e.path();
}

}  // namespace
}  // namespace acceptance
