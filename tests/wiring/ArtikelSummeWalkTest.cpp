// The article totals of the demo offer printed from the conditions tab in the program's own
// window: the heading names the project as the window's project bar shows it, every page repeats
// the column headings and is numbered, and the grand total closes the list.
#include "AcceptanceDocuments.h"

#include "conditions/TpTSKonditionen.h"
#include "datastore/Base64.h"
#include "foundation/IniTexte.h"
#include "masterdata/TpFrmArtikelSumme.h"
#include "platform/ini/Cp1252.h"
#include "platform/report/PreviewWindow.h"

#include "positions/PosiRaster.h"
#include "positions/TpTSPositionen.h"

#include <QPushButton>

#include <algorithm>

namespace acceptance {
namespace {

class ArtikelSummeWalk : public DocumentWalk {};

TEST_F(ArtikelSummeWalk, ThePrintHeadsEveryPageWithTheProjectAndEndsWithTheGrandTotal) {
    start();
    openFromBrowser("OF-001");
    const std::filesystem::path offer = walkdata::workingDatabase();
    // Seventy more positions, more than a page, written while the offer is closed, as another
    // user's program could.
    openFromBrowser("RE-001");
    for (int i = 0; i < 70; ++i) {
        const std::string text = Base64Encode(cp1252::fromUtf8("Position " + std::to_string(i)));
        ASSERT_TRUE(change(offer, "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, MEH, KETYP, MENGE, TOTAL) "
                                  "SELECT MAX(PKEY) + 1, 0, '" + std::to_string(100 + i) + "', '" + text + "', 1, 'm2', '" +
                                  (i % 2 ? "L" : "M") + "', 1.5, " + std::to_string(10 + i) + " FROM JoxPosi"));
    }
    openFromBrowser("OF-001");
    chooseTab(window().pTSKonditionen);
    const std::string caption = window().ProjectCaption();
    ASSERT_FALSE(caption.empty());
    const std::filesystem::path pdf = testenv::freshDir("totals") / "Summe.pdf";
    std::string grandTotal;
    bool exported = false;
    whenModal([&](QWidget* m) {
        auto* w = qobject_cast<TpFrmArtikelSumme*>(m);
        ASSERT_NE(w, nullptr) << m->metaObject()->className();
        widgets::StringGrid* g = w->pAdvSGArtSumme;
        waitUntil([g] { return g->rowCount() > 70; });
        ASSERT_GT(g->rowCount(), 70);
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cell(2, r) == IniTexte::Text("T_123")) grandTotal = plainAmount(g->cell(5, r));
        whenModal([&](QWidget* p) {
            auto* preview = qobject_cast<report::PreviewWindow*>(p);
            ASSERT_NE(preview, nullptr) << p->metaObject()->className();
            exported = preview->exportTo("PDF", pdf);
            click(child<QToolButton>(preview, "close"));
        });
        click(w->pBBdrucken);
        click(w->pBBzurueck);
    });
    click(window().pTSKonditionen->pBBArtikelSumme);
    settle();
    expectModalsAnswered();
    ASSERT_TRUE(exported);
    ASSERT_FALSE(grandTotal.empty());
    const std::string printed = text(pdf);
    EXPECT_NE(printed.find(IniTexte::Text("T_438") + " (" + caption + ")"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Position 69"), std::string::npos) << printed;
    EXPECT_NE(printed.find("1/2"), std::string::npos) << printed;
    EXPECT_NE(printed.find("2/2"), std::string::npos) << printed;
    EXPECT_EQ(amounts(printed).count(grandTotal), 1u) << grandTotal << "\n" << printed;
    std::size_t headings = 0;
    for (std::size_t at = 0; (at = printed.find(IniTexte::Text("T_380"), at)) != std::string::npos; ++at) ++headings;
    EXPECT_GE(headings, 2u);  // the headings on every page
}

// The totals leave the offer's title ("T*") and its subtotal ("Z*") out and sum its four positions:
// the list holds their units only, and the grand total is the positions' own.
TEST_F(ArtikelSummeWalk, TheTotalsLeaveTheTitleAndTheSubtotalRowOut) {
    start();
    openFromBrowser("OF-001");
    widgets::StringGrid* positions = window().pTSPositionen->pAdvSGPosiB;
    std::vector<std::string> units;
    bool subtotal = false;
    double sum = 0;
    for (int r = 1; r < positions->rowCount(); ++r) {
        const std::string meh = positions->cell(posi::cMeh, r);
        if (meh.rfind("Z*", 0) == 0) subtotal = true;
        if (meh.empty() || meh.find('*') != std::string::npos) continue;
        units.push_back(meh);
        sum += std::stod(plainAmount(positions->cell(posi::cTotal, r)));
    }
    ASSERT_TRUE(subtotal) << "the demo offer has no subtotal row";
    ASSERT_FALSE(units.empty());
    chooseTab(window().pTSKonditionen);
    std::vector<std::string> listed;
    std::string grandTotal;
    whenModal([&](QWidget* m) {
        auto* w = qobject_cast<TpFrmArtikelSumme*>(m);
        ASSERT_NE(w, nullptr) << m->metaObject()->className();
        widgets::StringGrid* g = w->pAdvSGArtSumme;
        // The list is computed once the window shows: until its grand total row stands.
        waitUntil([&] {
            for (int r = 1; r < g->rowCount(); ++r)
                if (g->cell(2, r) == IniTexte::Text("T_123")) grandTotal = plainAmount(g->cell(5, r));
            return !grandTotal.empty();
        });
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cell(3, r).empty()) listed.push_back(g->cell(3, r));
        click(w->pBBzurueck);
    });
    click(window().pTSKonditionen->pBBArtikelSumme);
    settle();
    expectModalsAnswered();
    ASSERT_FALSE(grandTotal.empty());
    for (const std::string& meh : listed) EXPECT_EQ(meh.find('*'), std::string::npos) << meh;
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    EXPECT_EQ(listed, units);
    EXPECT_NEAR(std::stod(grandTotal), sum, 0.005);
}

}  // namespace
}  // namespace acceptance
