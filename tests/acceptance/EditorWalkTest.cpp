// The article search beside the positions grid of the demo offer: its search field stays hidden
// (the grid's article-number cell feeds it), and Esc in the search window hands the keys back to
// the positions grid.
#include "AcceptanceEditing.h"

#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmArtikel.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "platform/widgets/StringGrid.h"
#include "positions/TpPosiGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace acceptance {
namespace {

class EditorWalk : public EditingWalk {};

// Also after the article window was opened from the toolbar and left without its close box.
TEST_F(EditorWalk, TheArticleSearchBesideThePositionsHidesItsFieldAndEscGoesBackToTheGrid) {
    start();
    // The demo catalogue's article window, from the toolbar's catalogues, left without its close box.
    QPointer<QWidget> catalogueWindow;
    whenModal([&](QWidget* m) {
        auto* catalogues = qobject_cast<TpFrmKatVerwaltung*>(m);
        ASSERT_NE(catalogues, nullptr) << m->metaObject()->className();
        catalogueWindow = m;
        widgets::StringGrid* k = catalogues->pAdvSGKat;
        int row = -1;
        for (int r = 1; r < k->rowCount(); ++r)
            for (int c = 0; c < k->colCount(); ++c)
                if (k->cell(c, r) == "Maler") row = r;
        ASSERT_GT(row, 0) << "the demo catalogue is not listed";
        clickCell(k, 1, row);
        QTimer::singleShot(0, catalogues, [catalogues] { click(catalogues->pBBbearbeiten); });
    });
    whenModal([&](QWidget* m) {
        ASSERT_NE(qobject_cast<TpFrmArtikel*>(m), nullptr) << m->metaObject()->className();
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);  // what Esc does to a dialog
        QTimer::singleShot(300, [&] {
            if (catalogueWindow) QMetaObject::invokeMethod(catalogueWindow, "reject", Qt::QueuedConnection);
        });
    });
    click(window().pTBTarif);
    settle();
    expectModalsAnswered();
    openFromBrowser("OF-001");
    widgets::StringGrid* g = grid();
    TpPosiGrid* pg = AktivesPosiGrid();
    ASSERT_NE(pg, nullptr);
    clickCell(g, posi::cPosNr, 8);
    key(g, Qt::Key_F4);
    auto* search = qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster());
    ASSERT_NE(search, nullptr);
    waitUntil([search] { return !search->ArtSucheLaedt && !search->pTimer1->isActive(); });
    EXPECT_FALSE(search->pESuchen->isVisible());
    // The user clicks into the search list, then presses Esc there.
    clickCell(search->pAdvSGArtSuchen, 1, 1);
    search->activateWindow();
    search->pAdvSGArtSuchen->setFocus();
    settle();
    key(search->pAdvSGArtSuchen, Qt::Key_Escape);
    settle();
    QWidget* f = QApplication::focusWidget();
    EXPECT_TRUE(f == g || (f && g->isAncestorOf(f))) << (f ? f->objectName().toStdString() : "none");
    EXPECT_TRUE(search->pESuchen->text().isEmpty());
}

}  // namespace
}  // namespace acceptance
