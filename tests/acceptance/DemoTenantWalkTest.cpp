// The demo tenant's master data as a new user finds it: the catalogue's articles with their cost
// types named as the factory settings name them.
#include "Acceptance.h"

#include "foundation/IniTexte.h"
#include "mainwindow/TpMainfrm.h"
#include "masterdata/TpFrmArtikel.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "platform/widgets/StringGrid.h"

#include <QPointer>
#include <QRadioButton>
#include <QTimer>

namespace acceptance {
namespace {

class DemoTenantWalk : public Walk {};

// The catalogue window, the demo catalogue's row and "bearbeiten": the article window names each
// cost type (the settings' article mask), none is a blank button.
TEST_F(DemoTenantWalk, TheArticleWindowNamesTheCostTypes) {
    start();
    std::vector<std::string> captions;
    QPointer<QWidget> catalogueWindow;
    whenModal([&](QWidget* m) {
        auto* catalogues = qobject_cast<TpFrmKatVerwaltung*>(m);
        ASSERT_NE(catalogues, nullptr) << m->metaObject()->className();
        catalogueWindow = m;
        widgets::StringGrid* g = catalogues->pAdvSGKat;
        int row = -1;
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c)
                if (g->cell(c, r) == "Maler") row = r;
        ASSERT_GT(row, 0) << "the demo catalogue is not listed";
        clickCell(g, 1, row);
        QTimer::singleShot(0, catalogues, [catalogues] { click(catalogues->pBBbearbeiten); });
    });
    whenModal([&](QWidget* m) {
        auto* articles = qobject_cast<TpFrmArtikel*>(m);
        ASSERT_NE(articles, nullptr) << m->metaObject()->className();
        for (QRadioButton* b : articles->pRB) captions.push_back(b ? b->text().toStdString() : std::string("(none)"));
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        // The catalogue window once the article window has closed.
        QTimer::singleShot(200, [&] {
            if (catalogueWindow) QMetaObject::invokeMethod(catalogueWindow, "reject", Qt::QueuedConnection);
        });
    });
    click(window().pTBTarif);
    wait(500);
    ASSERT_FALSE(captions.empty()) << "the article window did not open";
    for (size_t i = 0; i < captions.size(); ++i) EXPECT_FALSE(captions[i].empty()) << "cost type " << i;
}

}  // namespace
}  // namespace acceptance
