// The measurement tab's progress invoice in the program's own window on the demo tenant.
#include "AcceptanceWiring.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/JoxAppData.h"
#include "reports/TpFrmAusmassSitRechnungErstellen.h"
#include "reports/TpTSAusmass.h"

#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QToolBox>
#include <QToolButton>

namespace acceptance {
namespace {

// A progress invoice in the program's own window on the demo tenant: once the user was told, the
// window shows no document and opens the project browser with the new invoice listed.
class AusmassWalk : public acceptance::WiringWalk {};

TEST_F(AusmassWalk, AfterAProgressInvoiceTheViewClosesAndTheProjectsOpen) {
    JoxAppData().WriteBool("Ausmass", "aktiv", true, true);  // the measurement switch of the settings
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    const std::string source = ::Dokument().aAliasDoku;
    chooseTab(w.pTSAusmass);
    TpTSAusmass& tab = *w.pTSAusmass;
    clickCell(tab.pAdvSGAusPos, 1, 2);
    settle();  // the tab's row-change timer
    widgets::StringGrid* lower = tab.pAdvSGAus;
    clickCell(lower, TpTSAusmass::aA, 1);
    type(lower, "7.5");
    key(lower, Qt::Key_Return);
    settle();
    // While the invoice is made the dialog's wait panel is up, long enough to be read (the main
    // window's stopwatch), and hidden when it is made.
    qint64 making = 0;
    bool panelLeft = true;
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<TpFrmAusmassSitRechnungErstellen*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        d->pLMDDatBis->setDate(QDate::currentDate());
        QElapsedTimer took;
        took.start();
        click(d->pBBok);
        making = took.elapsed();
        panelLeft = d->pAdvSmPanel->isVisible();
    });
    whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "accept", Qt::QueuedConnection); });  // told
    std::string listed;
    whenModal([&](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        for (int r = 1; r < browser->pAdvSGDoku->rowCount(); ++r) listed += browser->pAdvSGDoku->cell(1, r) + " ";
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    // The measurement bar's second section opened by its header, then its item.
    auto* bar = qobject_cast<QToolBox*>(static_cast<QObject*>(tab.pLMDBBarAus));
    ASSERT_NE(bar, nullptr);
    QAbstractButton* section = nullptr;
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
        if (b->text() == bar->itemText(1)) section = b;
    ASSERT_NE(section, nullptr);
    click(section);
    settleInput();  // the answers for the item's windows stay queued
    auto* item = w.findChild<QToolButton*>("pLMDBBarAusItem1");
    ASSERT_NE(item, nullptr);
    click(item);
    settle();
    expectModalsAnswered();
    EXPECT_GE(making, 400);
    EXPECT_FALSE(panelLeft);
    ASSERT_GE(messages().size(), 3u);
    EXPECT_NE(messages()[messages().size() - 2].find("OF-001_S001"), std::string::npos) << messages()[messages().size() - 2];
    EXPECT_NE(listed.find("OF-001_S001"), std::string::npos) << listed;
    EXPECT_TRUE(w.pPCDokument->isHidden());
    EXPECT_TRUE(w.pPProjekt->isHidden());
    EXPECT_NE(::Dokument().aAliasDoku, source);
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    db::DataSet s = TpSQLitefrm::connection().select("SELECT DK_INUSEFROM FROM JoxTable WHERE DK_ALIASDOKU = ?1", {{1, source}});
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(s.rows().size(), 1u);
    EXPECT_EQ(s.rows()[0][0].toString(), "");  // the document the invoice came from is free again
}

}  // namespace
}  // namespace acceptance
