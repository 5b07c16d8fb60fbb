// The first steps of every walk: the program opens on the demo tenant and "Ordner" lists the demo
// project's documents; a double click opens one into the main window.
#include "Acceptance.h"

#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"

#include <QToolButton>

namespace acceptance {
namespace {

class OpenDemo : public Walk {};

TEST_F(OpenDemo, OrdnerListsTheDemoDocumentsAndADoubleClickOpensTheOffer) {
    TpMainfrm& w = start();
    std::vector<std::string> listed;
    whenModal([&](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        widgets::StringGrid* docs = browser->pAdvSGDoku;
        int offer = -1;
        for (int r = 1; r < docs->rowCount(); ++r) {
            listed.push_back(docs->cell(1, r));
            if (docs->cell(1, r) == "OF-001" || docs->cell(2, r) == "OF-001") offer = r;
        }
        ASSERT_GT(offer, 0);
        doubleClickCell(docs, 1, offer);
    });
    click(w.pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(Dokument().aKBezDoku, "OF-001");
}

// The toolbar a new user meets: each button carries its picture above its caption.
TEST_F(OpenDemo, TheToolbarShowsAPictureAboveEachCaption) {
    TpMainfrm& w = start();
    for (QToolButton* b : {w.pTBOrdner, w.pTBFormular, w.pTBDruckenRegie, w.pTBTarif, w.pTBAdressen, w.pTBTextbau,
                           w.pTBUpdate, w.pTBSicherung, w.pTBSchulung, w.pTBEnde}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(b->text().isEmpty());
        EXPECT_FALSE(b->icon().pixmap(24, 24).isNull());
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
}

}  // namespace
}  // namespace acceptance
