// The positions grid's keys in the program's own window on the demo tenant.
#include "AcceptanceWiring.h"

#include "editor/TpTSBasisdaten.h"
#include "positions/TpTSPositionen.h"
#include "positions/PosiRaster.h"
#include "reports/RapportDaten.h"
#include "reports/RapportDialoge.h"
#include "reports/TpTSRapport.h"

#include <QComboBox>
#include <QImage>

namespace acceptance {
namespace {

// F5 in the program's own window on the demo tenant, with the documents made in the project browser.
class PosiGridWalk : public acceptance::WiringWalk {};

TEST_F(PosiGridWalk, F5InATimeAndMaterialDocumentStoresTheRowAndMakesANewWorkReport) {
    TpMainfrm& w = start();
    // Outside time-and-material documents F5 does nothing.
    openFromBrowser("OF-001");
    openPositionsTab();
    key(w.pTSPositionen->pAdvSGPosiB, Qt::Key_F5);
    settle();
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSPositionen);

    newRegieDocument("RG-F5", "Regie F5");
    newReportOnTab("1.3.2024");
    const std::int64_t first = rapport::ReadHeaders({::Dokument().aKBezOrdner, ::Dokument().aAliasDoku}).at(0).pkey;
    openPositionsTab();
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    clickCell(g, posi::cPosNr, 1);
    type(g, "999");
    ASSERT_TRUE(g->isEditing());
    // The index holds another status than the window shows: the window stores its own before the
    // report dialog opens.
    const int shown = std::max(0, w.pTSBasisdaten->pCBStatus->currentIndex());
    ASSERT_TRUE(walkdata::setIndexStatus(::Dokument().aAliasDoku, shown + 1));
    int statusWhenAsked = -1;
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<TpFrmRapNr*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        statusWhenAsked = walkdata::indexStatus(::Dokument().aAliasDoku);
        click(d->pLMDBneueNr);
        type(d->pERapDat, "5.3.2024");
        click(d->pLMDBok);
    });
    key(g, Qt::Key_F5);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(statusWhenAsked, shown);
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSRapport);
    const auto reports = rapport::ReadHeaders({::Dokument().aKBezOrdner, ::Dokument().aAliasDoku});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(w.pTSRapport->pPRapNr->text().toStdString(), std::to_string(reports[1].pkey));
    // The number typed before F5 was stored under the report it was typed in.
    EXPECT_EQ(walkdata::stored("SELECT RAPNR FROM JoxPosi WHERE POSNR = '999'"), std::to_string(first));
}

// The positions grid marks its current cell in the tenant's row colour, at the factory settings
// the information background, and outlines it in mid grey.
TEST_F(PosiGridWalk, TheCurrentCellShowsTheRowColourOfTheSettingsInAGreyOutline) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    openPositionsTab();
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    const QColor info(0xFF, 0xFF, 0xE1), grey(0x80, 0x80, 0x80);
    EXPECT_EQ(g->activeRowColor(), info);
    EXPECT_EQ(g->selectionRectangleColor(), grey);
    clickCell(g, posi::cMenge, 2);
    key(g, Qt::Key_Escape);
    settle();
    ASSERT_FALSE(g->isEditing());
    const QRect cell = g->cellRect(g->col(), g->row());
    const QImage shot = g->viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(cell.center().x(), cell.top())), grey);
    EXPECT_EQ(QColor(shot.pixel(cell.left() + 3, cell.bottom() - 2)), info);
    // A new document lays out its grid again, in the same colours.
    newDocument("OF-FARBE", "Farben");
    EXPECT_EQ(g->activeRowColor(), info);
    EXPECT_EQ(g->selectionRectangleColor(), grey);
}

}  // namespace
}  // namespace acceptance
