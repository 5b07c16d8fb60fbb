// A new document made in the project browser of the program's own window on the demo tenant.
#include "AcceptanceWiring.h"

#include "positions/TpTSPositionen.h"
#include "positions/PosiRaster.h"

#include <QApplication>
#include <QElapsedTimer>

namespace acceptance {
namespace {

// A new document from the project browser of the program's own window: its empty position rows
// come from the positions engine, stored and shown.
class NewDocumentWalk : public acceptance::WiringWalk {};

TEST_F(NewDocumentWalk, ANewDocumentGetsItsEmptyPositionRowsFromThePositionsEngine) {
    TpMainfrm& w = start();
    newDocument("OF-NEU", "Neue Offerte");
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    EXPECT_EQ(g->colCount(), posi::kSpalten);
    const int rows = g->rowCount() - 1;
    EXPECT_EQ(rows, 30);  // made with 29, padded to 30 when it was opened
    // Every grid row is stored, empty, under the whole-grid store's keys 101, 102, ... in grid order.
    EXPECT_EQ(walkdata::stored("SELECT COUNT(*) FROM JoxPosi"), std::to_string(rows));
    EXPECT_EQ(walkdata::stored("SELECT MIN(PKEY) || '-' || MAX(PKEY) FROM JoxPosi"), "101-" + std::to_string(100 + rows));
    EXPECT_EQ(walkdata::stored("SELECT COUNT(*) FROM JoxPosi WHERE POSNR <> '' OR MENGE <> 0 OR PREIS <> 0"), "0");
    for (int r = 1; r < g->rowCount(); ++r) EXPECT_EQ(g->cell(posi::cPKey, r), std::to_string(100 + r)) << r;
}

// How long the new-document dialog's wait panel was up, from its showing to its hiding.
class PanelWatch : public QObject {
public:
    PanelWatch() {
        clock.start();
        qApp->installEventFilter(this);
    }
    ~PanelWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o->objectName() == "pAdvSmPanel" && qobject_cast<TpFrmDokuNeu*>(o->parent())) {
            if (e->type() == QEvent::Show && shownAt < 0) shownAt = clock.elapsed();
            if (e->type() == QEvent::Hide && shownAt >= 0 && hiddenAt < 0) hiddenAt = clock.elapsed();
        }
        return false;
    }
    QElapsedTimer clock;
    qint64 shownAt = -1, hiddenAt = -1;
};

// However fast the document is made, its wait panel stays up long enough to be read, and a second
// document made right after gets the same.
TEST_F(NewDocumentWalk, TheWaitPanelStaysUpAboutHalfASecond) {
    start();
    for (const char* name : {"OF-W1", "OF-W2"}) {
        SCOPED_TRACE(name);
        PanelWatch watch;
        newDocument(name, "Warten");
        ASSERT_GE(watch.shownAt, 0);
        ASSERT_GE(watch.hiddenAt, 0);
        EXPECT_GE(watch.hiddenAt - watch.shownAt, 500);
    }
}

// Ctrl+X in the short-name field gives the dialog its design size over the window, and the short
// name stays where it was.
TEST_F(NewDocumentWalk, CtrlXInTheShortNameSizesTheDialogAndCutsNothing) {
    TpMainfrm& w = start();
    QSize size;
    int off = -1;
    std::string shortName, before;
    inBrowserDialog([](TpFrmProjekt* b) { return b->pBDokuNeu; }, [&](QWidget* d) {
        auto* neu = qobject_cast<TpFrmDokuNeu*>(d);
        ASSERT_NE(neu, nullptr) << d->metaObject()->className();
        neu->resize(700, 500);
        neu->move(3, 300);
        neu->pEKBez->setFocus();
        neu->pEKBez->clear();
        type(neu->pEKBez, "OF-77");
        neu->pEKBez->selectAll();
        before = neu->pEKBez->text().toStdString();
        key(neu->pEKBez, Qt::Key_X, Qt::ControlModifier);
        size = neu->size();
        off = (neu->frameGeometry().center() - w.frameGeometry().center()).manhattanLength();
        shortName = neu->pEKBez->text().toStdString();
    });
    EXPECT_EQ(size, QSize(530, 376));
    EXPECT_LE(off, 6);  // centred on the window's inside, measured here by its frame
    EXPECT_EQ(before, "OF-77");
    EXPECT_EQ(shortName, before);
}

}  // namespace
}  // namespace acceptance
