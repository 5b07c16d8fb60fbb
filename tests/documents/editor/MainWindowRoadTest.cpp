// A document double-clicked in the project browser opens in the real main window, with the
// program's registrations: the header and the address panels show it in the user's language, an
// edit typed in survives closing the program, and the header and address tabs are photographed
// (into $TESSARO_SHOTS when set) for a person to look at.
#include "MainWindowTenant.h"

#include "documents/TpFrmProjekt.h"
#include "foundation/JoxAppData.h"
#include "mainwindow/Registrations.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

class MainWindowRoad : public MainWindowTenant {
protected:
    std::unique_ptr<TpMainfrm> window() { return shownWindow(); }
};

TEST_F(MainWindowRoad, OpenEditCloseAndOpenAgain) {
    {
        auto w = window();
        openFromBrowser(*w);
        ASSERT_FALSE(w->pPCDokument->isHidden());
        EXPECT_EQ(w->pPCDokument->currentWidget(), w->pTSBasisdaten);
        EXPECT_EQ(w->pTSBasisdaten->pCBDokTyp->currentText(), "Offerte");
        EXPECT_EQ(w->pTSBasisdaten->pCBStatus->currentText(), "offen");
        EXPECT_EQ(w->pTSBasisdaten->pEErfdat->text(), "05.03.2024");
        EXPECT_EQ(w->pTSAdressen->pEDName->text(), "Keller");
        QApplication::processEvents();
        shot(w.get(), "mainwindow-header.png");
        shot(w->pTSBasisdaten, "header-tab.png");
        w->pTSBasisdaten->pERef->setFocus();
        QTest::keyClick(w->pTSBasisdaten->pERef, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->pTSBasisdaten->pERef, "ZZ-1");
        w->pPCDokument->setCurrentWidget(w->pTSAdressen);
        QApplication::processEvents();
        w->pTSAdressen->pEGAdrnr->setFocus();
        QTest::keyClicks(w->pTSAdressen->pEGAdrnr, "42");
        QTest::keyClick(w->pTSAdressen->pEGAdrnr, Qt::Key_Return);
        EXPECT_EQ(w->pTSAdressen->pEGName->text(), "Huber");
        QTest::keyClicks(w->pTSAdressen->pEGZusatz, "Hauswartung");
        QApplication::processEvents();
        shot(w->pTSAdressen, "address-tab.png");
        bool canClose = false;
        w->FormCloseQuery(w.get(), canClose);  // the closing sequence stores what is flagged
        EXPECT_TRUE(canClose);
    }
    EXPECT_EQ(cell("JoxBasis", "B01", "REFE"), "ZZ-1");
    EXPECT_EQ(cell("JoxAdressen", "A03", "ZUSA"), "Hauswartung");
    auto w = window();
    openFromBrowser(*w);
    EXPECT_EQ(w->pTSBasisdaten->pERef->text(), "ZZ-1");
    EXPECT_EQ(w->pTSAdressen->pEGName->text(), "Huber");
    EXPECT_EQ(w->pTSAdressen->pEGZusatz->text(), "Hauswartung");
}

// As the user does it: the browser shown, the document's row double-clicked with the mouse.
TEST_F(MainWindowRoad, ADoubleClickOnTheDocumentsRowOpensIt) {
    auto w = window();
    TpFrmProjekt browser(w.get());
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    // The change buttons read "Ändern", not the copy button's "Kopieren".
    EXPECT_EQ(browser.pBDokuAendern->text().toStdString(), "\xC3\x84ndern");
    EXPECT_EQ(browser.pBBAendern1->text().toStdString(), "\xC3\x84ndern");
    EXPECT_NE(browser.pBDokuAendern->text(), browser.pBDokuKopieren->text());
    widgets::StringGrid* g = browser.pAdvSGDoku;
    ASSERT_GE(g->rowCount(), 2);
    // The first document row: the grid's fixed top row is its header, so it is the model's row 0.
    const QRect cell = g->visualRect(g->model()->index(0, 1));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(w->pPCDokument->isHidden());  // a single click only selects
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    ASSERT_FALSE(w->pPCDokument->isHidden());
    EXPECT_EQ(w->pTSBasisdaten->pCBDokTyp->currentText(), "Offerte");
    EXPECT_EQ(w->pTSAdressen->pEDName->text(), "Keller");
}

TEST_F(MainWindowRoad, TheEInvoiceButtonOfTheAddressTabOpensItsMasterData) {
    JoxAppData().WriteBool("ZUGFeRD", "aktiv", true, true);
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSAdressen);
    QApplication::processEvents();
    ASSERT_TRUE(w->pTSAdressen->pBBZUGFeRD->isVisible());
    bool opened = false;
    modal->when([&opened](QWidget* m) {
        opened = m->objectName() == "pFrmZUGFeRDStamm";
        EXPECT_TRUE(opened) << m->objectName().toStdString();
        m->close();
    });
    QTest::mouseClick(w->pTSAdressen->pBBZUGFeRD, Qt::LeftButton);
    QApplication::processEvents();
    modal->expectAnswered();
    EXPECT_TRUE(opened);
}

}  // namespace

#include "documents/Beispieldaten.h"

namespace {

// The demo tenant's sample project, opened as a new user does: the invoice of the sample.
class DemoDocument : public DokuIndexTenant {
protected:
    void SetUp() override {
        DokuIndexTenant::SetUp();
        namespace fs = std::filesystem;
        fs::copy(fs::path(TESSARO_RESOURCES) / "Sprache", root / "prog" / "Sprache",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const auto& [kind, sql] :
             {std::pair{9, "INSERT INTO JoxTable (DS_NR, DS_STATUSTXT) VALUES (1, 'verrechnet'), (2, 'bezahlt')"},
              {6, "INSERT INTO JoxTable (DT_NR, DT_BEZEICHNUNG) VALUES ('1', 'Offerte'), ('2', 'Rechnung')"},
              {1, "INSERT INTO JoxTable (ZK_NR, ZK_TEXT, ZK_TAGE1) VALUES (1, '30 Tage netto', 30)"}}) {
            ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, "", ""));
            TpSQLitefrm::CreateTable(kind);
            ASSERT_TRUE(TpSQLitefrm::connection().exec(sql));
            TpSQLitefrm::CloseDataBase();
        }
        // Ending the process and ending other processes stay outside the test.
        TpMainfrm::SetEndProgramHook([](int) {});
        TpMainfrm::SetTerminateHook([](const std::string&) {});
        TpMainfrm::SetScreenSizeOverride(1366, 768);
        services::ResetHooks();
        RegisterSubsystems();
    }
    void TearDown() override {
        TpMainfrm::SetEndProgramHook({});
        TpMainfrm::SetTerminateHook({});
        TpMainfrm::SetScreenSizeOverride(0, 0);
        services::ResetHooks();
        DokuIndexTenant::TearDown();
    }
};

TEST_F(DemoDocument, TheSampleProjectOpensWithItsHeaderTextsAndAddresses) {
    ASSERT_TRUE(beispieldaten::BeispielProjektAnlegen());
    ASSERT_TRUE(beispieldaten::BeispielProjektAnlegen());  // a second run adds nothing
    ASSERT_EQ(rows().size(), 2u);
    auto w = std::make_unique<TpMainfrm>();
    w->FormCreate(w.get());
    w->setWindowState(Qt::WindowNoState);
    w->resize(1280, 760);
    w->show();
    w->pTimerNachActivateTimer(w.get());
    {
        TpFrmProjekt browser(w.get());
        int invoice = 1;
        for (int r = 1; r < browser.pAdvSGDoku->rowCount(); ++r)
            if (browser.pAdvSGDoku->cell(1, r) == "RE-001") invoice = r;
        browser.pAdvSGDokuRowChanging(invoice);  // the click on the row
        browser.pAdvSGDoku->onDblClickCell(1, invoice);
        QApplication::processEvents();
    }
    EXPECT_EQ(w->pTSBasisdaten->pCBDokTyp->currentText(), "Rechnung");
    EXPECT_EQ(w->pTSBasisdaten->pEFakNr->text(), "RE-2026-001");
    EXPECT_EQ(w->pTSBasisdaten->pEDoknr->text(), "RE-001");
    EXPECT_EQ(w->pTSAdressen->pEDName->text(), "Huber");
    EXPECT_EQ(w->pTSAdressen->pEAName->text(), "Malerei Muster AG");
    EXPECT_FALSE(w->pTSVortxt->pLMDREVortxt->plainText().empty());
    QApplication::processEvents();
    if (const char* dir = std::getenv("TESSARO_SHOTS")) {
        w->grab().save(QString::fromUtf8(dir) + "/demo-header.png");
        w->pPCDokument->setCurrentWidget(w->pTSAdressen);
        QApplication::processEvents();
        w->grab().save(QString::fromUtf8(dir) + "/demo-addresses.png");
    }
    // The sample's positions: a title, four positions and their subtotal, the last priced to the index amount.
    w->pPCDokument->setCurrentWidget(w->pTSPositionen);
    QApplication::processEvents();
    const widgets::StringGrid& g = *w->pTSPositionen->pAdvSGPosiB;
    ASSERT_GE(g.rowCount(), 7);
    EXPECT_EQ(g.cell(posi::cMeh, 1), "T*");
    EXPECT_EQ(g.cell(posi::cMeh, 2), "m2");
    EXPECT_EQ(g.cell(posi::cMeh, 5), "psch");
    EXPECT_NE(g.cell(posi::cTotal, 5).find("160.50"), std::string::npos) << g.cell(posi::cTotal, 5);
    EXPECT_EQ(g.cell(posi::cMeh, 6), "Z*");
    EXPECT_NE(g.cell(posi::cTotal, 6).find("980.50"), std::string::npos) << g.cell(posi::cTotal, 6);
    if (const char* dir = std::getenv("TESSARO_SHOTS")) w->grab().save(QString::fromUtf8(dir) + "/demo-positions.png");
}

}  // namespace
