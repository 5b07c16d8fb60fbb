// The catalogue of a new time-and-material document as the user chooses it: "Ordner", "Neue
// Regie", the dialog's catalogue button and a pick in the catalogue list; the dialog then names
// the picked catalogue, and the document made with it works with that catalogue.
#include "Acceptance.h"

#include "documents/Dokuneu.h"
#include "foundation/JoxAppData.h"
#include "documents/OpenDocument.h"
#include "positions/TpTSPositionen.h"
#include "documents/TpFrmProjekt.h"
#include "mainwindow/TpMainfrm.h"
#include "masterdata/KatalogIndex.h"
#include "platform/widgets/StringGrid.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace acceptance {
namespace {

// A modal window's handler runs in the modal poll; a step that opens another modal window runs
// after the handler returned, so that the poll sees the inner window too.
void later(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

class RegieCatalogueWalk : public Walk {};

TEST_F(RegieCatalogueWalk, TheNewDocumentDialogNamesTheCataloguePickedWithItsButton) {
    start();
    // A second catalogue beside the demo's, as the catalogue manager leaves it: a trade
    // association's (type 1).
    ASSERT_TRUE(katalog::Neu("Gipser", "Gipserarbeiten", 1).ok());
    std::string before, after;
    whenModal([&](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        whenModal([&](QWidget* d) {
            auto* neu = qobject_cast<TpFrmDokuNeu*>(d);
            ASSERT_NE(neu, nullptr) << d->metaObject()->className();
            before = neu->pLPKatalogRegie->text().toStdString();
            whenModal(pickCatalogue("Gipser"));
            later([&, neu] {
                EXPECT_TRUE(neu->pSBPKatalogRegie->isVisible());
                click(neu->pSBPKatalogRegie);
                settleInput();
                after = neu->pLPKatalogRegie->text().toStdString();
                neu->pEKBez->clear();
                type(neu->pEKBez, "RG-KAT");
                type(neu->pEBez, "Gipserarbeiten Keller");
                click(neu->pBBok);
            });
        });
        later([browser] {
            click(browser->pBDokuRegieNeu);
            settleInput();
            widgets::StringGrid* docs = browser->pAdvSGDoku;
            for (int r = 1; r < docs->rowCount(); ++r)
                if (docs->cell(1, r) == "RG-KAT" || docs->cell(2, r) == "RG-KAT") {
                    doubleClickCell(docs, 1, r);
                    return;
                }
            ADD_FAILURE() << "the new document is not listed";
            QMetaObject::invokeMethod(browser, "reject", Qt::QueuedConnection);
        });
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(before, "   Malerarbeiten Muster");
    EXPECT_EQ(after, "   Gipserarbeiten");
    // The new document, opened: its positions work with the picked catalogue, in red as a trade
    // association's.
    ASSERT_EQ(Dokument().aKBezDoku, "RG-KAT");
    QLabel* catalogue = window().pTSPositionen->pLPKatalog;
    EXPECT_EQ(catalogue->text().toStdString(), "Gipserarbeiten");
    EXPECT_EQ(catalogue->styleSheet().toStdString(), "color: red");

    // Opened again after an ordinary document, which works with the main catalogue: the
    // time-and-material document still has its own.
    openFromBrowser("OF-001");
    EXPECT_EQ(catalogue->text().toStdString(), "Malerarbeiten Muster");
    openFromBrowser("RG-KAT");
    EXPECT_EQ(Dokument().aKatalogName, "Gipserarbeiten");
    EXPECT_EQ(catalogue->text().toStdString(), "Gipserarbeiten");
    EXPECT_EQ(catalogue->styleSheet().toStdString(), "color: red");

    // Without a main catalogue the ordinary document has none: "- - -", not the one before.
    JoxAppData().WriteString("Hauptkatalog", "Nr", true, "");
    openFromBrowser("OF-001");
    EXPECT_EQ(catalogue->text().toStdString(), "- - -");
    EXPECT_EQ(catalogue->styleSheet().toStdString(), "");
}

}  // namespace
}  // namespace acceptance
