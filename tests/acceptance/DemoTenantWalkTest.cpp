// The demo tenant's master data as a new user finds it: the catalogue's articles with their cost
// types named as the factory settings name them.
#include "Acceptance.h"

#include "foundation/IniTexte.h"
#include "mainwindow/TpMainfrm.h"
#include "masterdata/TpFrmArtikel.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "printing/TpFrmKopfFuss.h"

#include <QPointer>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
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
    settle();
    ASSERT_FALSE(captions.empty()) << "the article window did not open";
    for (size_t i = 0; i < captions.size(); ++i) EXPECT_FALSE(captions[i].empty()) << "cost type " << i;
}

// The settings window's letterhead tab opens the letterhead editor on the demo firm's letterhead:
// its text, its name and its place on the first page, as the print takes them.
TEST_F(DemoTenantWalk, TheLetterheadEditorShowsTheFirmsLetterhead) {
    start();
    std::string text, name, position;
    bool firstPage = false, following = true;
    inLetterheadEditor([&](TpFrmKopfFuss& k) {
        text = k.kopf.editor->plainText();
        name = k.kopf.name->text().toStdString();
        position = k.kopf.position->text().toStdString();
        firstPage = k.kopf.firstPage->isChecked();
        following = k.kopf.followingPages->isChecked();
        QMetaObject::invokeMethod(&k, "reject", Qt::QueuedConnection);
    });
    EXPECT_EQ(text.rfind("Malerei Muster AG\n", 0), 0u) << text;
    EXPECT_NE(text.find("CHE-123.456.789 MWST"), std::string::npos) << text;
    EXPECT_EQ(name, "Malerei Muster AG");
    EXPECT_EQ(position, "10");
    EXPECT_TRUE(firstPage);
    EXPECT_FALSE(following);
}

}  // namespace
}  // namespace acceptance
