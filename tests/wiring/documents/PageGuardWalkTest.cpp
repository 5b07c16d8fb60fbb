// The document tabs' guards as the user meets them in the program's own window on the demo tenant:
// a time-and-material document without work reports keeps its positions (with a notice) and
// conditions (silently) closed, and the address tab checks the sender every time it is chosen;
// every shown tab is within reach on the bar in each language.
#include "AcceptanceDocuments.h"

#include "editor/TpTSAdressen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"

#include <QTabBar>

namespace acceptance {
namespace {

class PageGuardWalk : public DocumentWalk {};

TEST_F(PageGuardWalk, ATimeAndMaterialDocumentWithoutReportsKeepsPositionsAndConditionsClosed) {
    TpMainfrm& w = start();
    newRegieDocument("RG-GUARD", "Regie ohne Rapport");
    chooseTab(w.pTSVortxt);
    const std::size_t from = messages().size();
    answerMessage();
    chooseTab(w.pTSPositionen);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSVortxt);
    EXPECT_EQ(shownSince(from, IniTexte::Text("T_EDT02", "", 99)), 1);
    // Refused without a word: any window would fail the walk.
    chooseTab(w.pTSKonditionen);
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSVortxt);
    EXPECT_FALSE(w.pTSVortxt->isHidden());
    chooseTab(w.pTSSchlusstxt);
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSSchlusstxt);
    // With a report both open.
    newReportOnTab("1.3.2024");
    chooseTab(w.pTSPositionen);
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSPositionen);
    chooseTab(w.pTSKonditionen);
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSKonditionen);
    // An ordinary document, which has no reports, is never guarded.
    openFromBrowser("OF-001");
    chooseTab(w.pTSPositionen);
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSPositionen);
    chooseTab(w.pTSKonditionen);
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSKonditionen);
    EXPECT_EQ(shownSince(from, IniTexte::Text("T_EDT02", "", 99)), 1);
}

TEST_F(PageGuardWalk, ASenderPostcode9999IsColouredAndToldEachTimeTheAddressesAreChosen) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    TpTSAdressen* a = w.pTSAdressen;
    chooseTab(a);
    typeOver(a->pEAPlz, "9999");
    const std::size_t from = messages().size();
    for (int i = 0; i < 2; ++i) {
        chooseTab(w.pTSBasisdaten);
        answerMessage();
        chooseTab(a);
        settle();
        expectModalsAnswered();
    }
    EXPECT_EQ(shownSince(from, IniTexte::Text("T_764", "", 99)), 2);
    EXPECT_EQ(messages().size() - from, 2u);
    EXPECT_TRUE(a->pEAPlz->styleSheet().contains("#FFF2F2"));
    EXPECT_TRUE(a->pEAName->styleSheet().contains("#FFF2F2"));
    // A sound sender is chosen without a word.
    typeOver(a->pEAPlz, "3000");
    chooseTab(w.pTSBasisdaten);
    chooseTab(a);
    settle();
    EXPECT_EQ(messages().size() - from, 2u);
}

}  // namespace
// A time-and-material document's bar has its last tabs hidden: each shown tab is brought into view
// and chosen by a click, from the first to the last and back, in each language.
class TabReachWalk : public DocumentWalk, public ::testing::WithParamInterface<const char*> {};

TEST_P(TabReachWalk, EveryShownTabOfATimeAndMaterialDocumentIsChosenByAClick) {
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, GetParam());
    TpMainfrm& w = start();
    newRegieDocument("RG-TABS", "Regie Reiter");
    newReportOnTab("1.3.2024");
    QTabWidget* pages = w.pPCDokument;
    ASSERT_FALSE(pages->isTabVisible(pages->indexOf(w.pTSAusmass)));
    std::vector<int> order;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i)) order.push_back(i);
    ASSERT_GT(order.size(), 5u);
    for (int i = static_cast<int>(order.size()) - 2; i >= 0; --i) order.push_back(order[static_cast<std::size_t>(i)]);
    for (int i : order) {
        SCOPED_TRACE(pages->tabText(i).trimmed().toStdString());
        chooseTab(pages->widget(i));
        if (HasFatalFailure()) return;
        EXPECT_EQ(pages->currentIndex(), i) << "the click chose " << pages->tabText(pages->currentIndex()).trimmed().toStdString();
        // The tab chosen stands whole on the bar.
        QTabBar* bar = pages->tabBar();
        const QRect tab = bar->tabRect(i);
        EXPECT_TRUE(bar->rect().contains(tab)) << tab.left() << ".." << tab.right() << " on a bar of " << bar->width();
    }
    expectModalsAnswered();
}

INSTANTIATE_TEST_SUITE_P(Languages, TabReachWalk, ::testing::Values("de", "fr", "it"));

}  // namespace acceptance
