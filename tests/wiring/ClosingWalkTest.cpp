// The closing sequence of the program's own window on the demo tenant, with the documents opened
// from the project browser.
#include "AcceptanceWiring.h"

#include "AcceptanceMenu.h"
#include "TestEnv.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/JoxAppData.h"
#include "foundation/MainGlobals.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/widgets/RichEdit.h"
#include "reports/RapportDaten.h"
#include "reports/TpTSRapport.h"

#include <QLineEdit>

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

class ClosingWalk : public WiringWalk {
protected:
    // Every working database of the demo tenant, with its bytes.
    static std::map<fs::path, std::string> workingDatabases() {
        std::map<fs::path, std::string> found;
        for (const auto& e : fs::recursive_directory_iterator(dataFolder() / "Dokumente"))
            if (e.is_regular_file() && e.path().extension() == ".3db") found[e.path()] = testenv::readFile(e.path());
        return found;
    }
    // The title bar's close; the window stays for what the test reads of it afterwards.
    void closeKeepingTheWindow() {
        window().close();
        settle();
    }
};

TEST_F(ClosingWalk, WithoutDocumentNothingOfADocumentIsStored) {
    // Without a document the base data are not stored: the alias names only the browser's last row.
    start();
    const auto before = workingDatabases();
    ASSERT_FALSE(before.empty());
    closeWindow();
    EXPECT_EQ(workingDatabases(), before);
}

TEST_F(ClosingWalk, TheOpenDocumentsHeaderIsStoredWhenTheWindowCloses) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    chooseTab(w.pTSBasisdaten);
    retype(w.pTSBasisdaten->pERef, "B-4711");
    ASSERT_NE(storedReference(), "B-4711");
    closeKeepingTheWindow();
    EXPECT_EQ(storedReference(), "B-4711");
}

// Choosing another tenant leaves the open document first, while its folders are still its
// tenant's: the header is stored with the field typed into last, and the in-use mark is released.
TEST_F(ClosingWalk, ChoosingAnotherTenantStoresTheOpenDocumentFirst) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    const fs::path database = walkdata::workingDatabase();
    const std::string alias = ::Dokument().aAliasDoku;
    chooseTab(w.pTSBasisdaten);
    retype(w.pTSBasisdaten->pERef, "W-0815");  // the field keeps the focus
    ASSERT_NE(storedReference(), "W-0815");
    whenModal([](QWidget* m) { key(m, Qt::Key_Escape); });  // the tenant choice, left without one
    whenModal([](QWidget* m) {                               // "another tenant is active now"
        auto* notice = qobject_cast<TpMessagefrm*>(m);
        ASSERT_NE(notice, nullptr) << m->metaObject()->className();
        QMetaObject::invokeMethod(notice->pBrechts, "click", Qt::QueuedConnection);
    });
    chooseMenuItem(w.menuBar(), w.pMMenuMandantWaehlen);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(w.pPCDokument->isHidden());
    db::Connection c;
    ASSERT_TRUE(c.open(database));
    const db::DataSet header = c.select("SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'");
    c.close();
    ASSERT_TRUE(header.ok() && !header.isEmpty());
    EXPECT_EQ(header.rows().front()[0].toString(), "W-0815");
    std::string mark = "<none>";
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        const db::DataSet d = TpSQLitefrm::connection().select("SELECT DK_INUSEFROM FROM JoxTable WHERE DK_ALIASDOKU = ?1", {{1, alias}});
        if (d.ok() && !d.isEmpty()) mark = d.rows().front()[0].toString();
    }
    TpSQLitefrm::CloseDataBase();
    EXPECT_EQ(mark, "");
}

TEST_F(ClosingWalk, OnTheWorkReportTabTheReportTextIsStoredAndTheNumberListBuilt) {
    TpMainfrm& w = start();
    newRegieDocument("RG-CLOSE", "Regie beim Schliessen");
    newReportOnTab("1.3.2024");
    widgets::RichEdit* text = w.pTSRapport->pLMDRERaptxt;
    text->setFocus();
    type(text, "Fassade gestrichen");
    ASSERT_EQ(w.pPCDokument->currentWidget(), w.pTSRapport);
    const rapport::Doc doc{::Dokument().aKBezOrdner, ::Dokument().aAliasDoku};
    RapportNrListe.clear();
    closeKeepingTheWindow();
    const std::vector<rapport::Kopf> reports = rapport::ReadHeaders(doc);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].hinweis, "Fassade gestrichen");
    EXPECT_EQ(RapportNrListe, std::vector<std::string>{std::to_string(reports[0].pkey)});
}

TEST_F(ClosingWalk, AFailingStepDoesNotStopTheOthers) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    const std::string alias = ::Dokument().aAliasDoku;
    type(w.pTSBasisdaten->pERef, " neu");
    // The working database is damaged on the disk while the document is open: storing it fails,
    // and the user is told so by each step that cannot store.
    testenv::writeFile(walkdata::workingDatabase(), std::string(4096, 'x'));
    for (int step = 0; step < 2; ++step)
        whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection); });
    closeKeepingTheWindow();
    expectModalsAnswered();
    EXPECT_TRUE(std::any_of(messages().begin(), messages().end(),
                            [](const std::string& m) { return m.find("file is not a database") != std::string::npos; }));
    EXPECT_EQ(JoxAppData().ReadString("Aktiv", "AliasDoku", ""), alias);
    EXPECT_EQ(JoxAppData().ReadString("Aktiv", "KBezDoku", ""), "OF-001");
}

TEST_F(ClosingWalk, EndButtonClosesThroughTheTimer) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    retype(w.pTSBasisdaten->pERef, "Ende 12");
    click(w.pTBEnde);
    ASSERT_TRUE(w.pTimerClose->isActive());
    EXPECT_EQ(w.pTimerClose->interval(), 500);
    EXPECT_NE(storedReference(), "Ende 12");  // nothing is stored inside the click
    waitUntil([&w] { return !w.pTimerClose->isActive() && !w.isVisible(); });
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.pTimerClose->isActive());
    EXPECT_EQ(storedReference(), "Ende 12");
}

}  // namespace
}  // namespace acceptance
