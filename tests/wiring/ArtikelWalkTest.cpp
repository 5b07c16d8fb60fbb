// The article search beside the positions grid in the program's own window on the demo tenant:
// marked articles become positions of the open document, and a time-and-material document offers
// the tools that belong to a machine article.
#include "AcceptanceWiring.h"

#include "masterdata/Artikel.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmWerkzeugAngebot.h"
#include "positions/PosiRaster.h"
#include "positions/TpPosiGrid.h"
#include "positions/TpTSPositionen.h"

#include <QApplication>
#include <QTest>

namespace acceptance {
namespace {

class ArtikelWalk : public WiringWalk {
protected:
    widgets::StringGrid* grid() { return window().pTSPositionen->pAdvSGPosiB; }
    // F4 on the row's number cell: the search window beside the grid, its list loaded.
    TpFrmArtSuchenCloud* openSearch(int row) {
        widgets::StringGrid* g = grid();
        clickCell(g, posi::cPosNr, row);
        key(g, Qt::Key_F4);
        TpPosiGrid* pg = AktivesPosiGrid();
        auto* s = pg ? qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster()) : nullptr;
        if (!s) return nullptr;
        waitUntil([s] { return !s->ArtSucheLaedt && !s->pTimer1->isActive(); });
        return s;
    }
    static int listRow(TpFrmArtSuchenCloud* s, const std::string& nr) {
        for (int r = 1; r < s->pAdvSGArtSuchen->rowCount(); ++r)
            if (s->pAdvSGArtSuchen->cell(1, r) == nr) return r;
        return -1;
    }
    static void clickRow(widgets::StringGrid* g, int row, Qt::KeyboardModifiers mods = {}) {
        ASSERT_GT(row, 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, g->cellRect(1, row).center());
    }
    // The first row of the open document's grid without number and text.
    int firstFreeRow() {
        widgets::StringGrid* g = grid();
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cell(posi::cPosNr, r).empty() && g->cell(posi::cText, r).empty() && g->cell(posi::cMeh, r).empty())
                return r;
        return -1;
    }
    // A machine article and its two tools in the demo catalogue, as the article window stores them.
    static void machineWithTools() {
        artikel::ArtikelKatalog k("Maler");
        const struct {
            const char *nr, *text, *meh;
            double preis;
        } rows[] = {{"3.100", "Bohrhammer", "h", 12.0}, {"5.100.1", "Bohrer 8 mm", "Stk", 8.2}, {"5.100.2", "Bohrer 10 mm", "Stk", 10.25}};
        for (const auto& r : rows) {
            artikel::Artikel a;
            a.artnr1 = r.nr;
            a.suchtxt = r.text;
            a.arttxt = r.text;
            a.waehrung = "SFr";
            for (artikel::Preisspalte& p : a.spalten) p.mwst = -1;
            a.spalten[0].meh = r.meh;
            a.spalten[0].mwst = 0;
            a.spalten[0].vk = r.preis;
            ASSERT_TRUE(k.Speichere(a, {})) << k.Fehler();
        }
    }
    static TpFrmWerkzeugAngebot* toolOffer() {
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x->objectName() == "pFrmWerkzeug" && x->isVisible()) return qobject_cast<TpFrmWerkzeugAngebot*>(x);
        return nullptr;
    }
};

// Three articles marked in the search (a click, then Ctrl+clicks) and OK: three new rows below the
// current one in the list's order, each stored at once, the cursor on the first one's quantity; the
// rows below move down.
TEST_F(ArtikelWalk, MarkedArticlesGoInBelowTheCurrentRowInTheListsOrder) {
    start();
    openFromBrowser("OF-001");
    openPositionsTab();
    widgets::StringGrid* g = grid();
    const int current = 2;
    const std::string currentText = g->cell(posi::cText, current), belowText = g->cell(posi::cText, current + 1);
    ASSERT_FALSE(currentText.empty());
    ASSERT_FALSE(belowText.empty());
    TpFrmArtSuchenCloud* s = openSearch(current);
    ASSERT_NE(s, nullptr);
    widgets::StringGrid* list = s->pAdvSGArtSuchen;
    clickRow(list, listRow(s, "1030"));
    clickRow(list, listRow(s, "1001"), Qt::ControlModifier);
    clickRow(list, listRow(s, "1010"), Qt::ControlModifier);
    ASSERT_EQ(list->selectedRows().size(), 3u);
    click(s->pBBok);
    settle();

    EXPECT_EQ(g->cell(posi::cText, current), currentText);
    const std::string numbers[] = {"1001", "1010", "1030"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g->cell(posi::cPosNr, current + 1 + i), numbers[i]) << current + 1 + i;
    EXPECT_EQ(g->cell(posi::cMeh, current + 1), "m2");
    EXPECT_EQ(g->cell(posi::cText, current + 4), belowText);
    EXPECT_EQ(g->row(), current + 1);
    EXPECT_EQ(g->col(), posi::cMenge);
    EXPECT_EQ(walkdata::stored("SELECT GROUP_CONCAT(POSNR, ' ') FROM (SELECT POSNR FROM JoxPosi WHERE POSNR IN "
                               "('1001', '1010', '1030') ORDER BY PKEY)"),
              "1001 1010 1030");
    EXPECT_EQ(walkdata::stored("SELECT PREIS || ' ' || MEH FROM JoxPosi WHERE POSNR = '1001'"), "2.8 m2");
}

// A double click on a machine article offers its tools in a time-and-material document, and a tool
// taken from the offer fills the position; an offer or invoice offers none.
TEST_F(ArtikelWalk, AMachineArticleOffersItsToolsInTimeAndMaterialOnly) {
    start();
    machineWithTools();
    openFromBrowser("OF-001");
    openPositionsTab();
    TpFrmArtSuchenCloud* s = openSearch(firstFreeRow());
    ASSERT_NE(s, nullptr);
    doubleClickCell(s->pAdvSGArtSuchen, 1, listRow(s, "3.100"));
    settle();
    EXPECT_EQ(toolOffer(), nullptr);
    key(grid(), Qt::Key_Escape);

    newRegieDocument("RG-WZ", "Regie Werkzeug");
    newReportOnTab("1.3.2024");
    openPositionsTab();
    s = openSearch(1);
    ASSERT_NE(s, nullptr);
    doubleClickCell(s->pAdvSGArtSuchen, 1, listRow(s, "3.100"));
    settle();
    widgets::StringGrid* g = grid();
    EXPECT_EQ(g->cell(posi::cPosNr, 1), "3.100");
    TpFrmWerkzeugAngebot* offer = toolOffer();
    ASSERT_NE(offer, nullptr);
    widgets::StringGrid* tools = offer->pAdvSGWerkzeug;
    ASSERT_GE(tools->rowCount(), 3);
    EXPECT_EQ(tools->cell(2, 1), "Bohrer 8 mm");
    EXPECT_EQ(tools->cell(2, 2), "Bohrer 10 mm");
    doubleClickCell(tools, 1, 2);
    settle();
    EXPECT_EQ(g->cell(posi::cPosNr, 1), "5.100.2");
    EXPECT_EQ(g->cell(posi::cMeh, 1), "Stk");
    EXPECT_EQ(toolOffer(), nullptr);
}

}  // namespace
}  // namespace acceptance
