// The document tabs' guards as the user meets them in the program's own window on the demo tenant:
// a time-and-material document without work reports keeps its positions (with a notice) and
// conditions (silently) closed, and the address tab checks the sender every time it is chosen.
#include "AcceptanceDocuments.h"

#include "editor/TpTSAdressen.h"
#include "foundation/IniTexte.h"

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
    wait(100);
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
        wait(50);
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
    wait(50);
    EXPECT_EQ(messages().size() - from, 2u);
}

}  // namespace
}  // namespace acceptance
