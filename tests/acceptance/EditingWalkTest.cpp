// The editing walks: a position's quantity typed into the demo offer, rows added with the article
// search and the toolbar, and a new project with an invoice typed from scratch.
#include "AcceptanceEditing.h"

#include "documents/Services.h"
#include "documents/TpTSPositionen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "foundationui/TpMessagefrm.h"
#include "masterdata/Artikel.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "positions/TpFrmNummerierung.h"
#include "positions/TpPosiGrid.h"
#include "positions/TpPosiPicker.h"
#include "positions/Zahlformat.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>
#include <QPointer>
#include <QTest>


namespace acceptance {
namespace {

using posi::cMenge;
using posi::cTotal;

// An amount as the program shows it under the regional settings of this run.
std::string amount(double v) { return posi::Format("#,###,##0.00", v); }

class EditingWalk1 : public EditingWalk {};

// Quantity 320 becomes 300 on "Wände streichen" (28.50): the row 8'550.00, the subtotal
// 17'880.00, the offer 17'880.00 + 8.1 % VAT = 19'328.28, rounded to 5 centimes 19'328.30. The
// program closes with the cell open.
TEST_F(EditingWalk1, ATypedQuantityIsKeptWhenTheProgramClosesWithTheCellOpen) {
    start();
    std::string before;
    openFromBrowser("OF-001", &before);
    widgets::StringGrid* g = grid();
    ASSERT_EQ(g->cell(posi::cPosNr, 2), "1.1");
    const std::string subtotalBefore = g->cell(cTotal, 6);
    clickCell(g, cMenge, 2);
    type(g, "300");
    wait(50);
    ASSERT_TRUE(g->isEditing());
    EXPECT_EQ(g->shownText(cTotal, 2), amount(8550));
    EXPECT_EQ(g->shownText(cTotal, 6), amount(17880)) << subtotalBefore;
    EXPECT_EQ(totalLabel().substr(0, amount(17880).size()), amount(17880)) << totalLabel();
    const std::string alias = Dokument().aAliasDoku, group = Dokument().aKBezOrdner;
    closeWindow();

    const auto rows = storedPositions(group, alias);
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[1].menge, 300);
    EXPECT_DOUBLE_EQ(rows[1].total, 8550);

    start();
    const std::string after = browserAmount("OF-001");
    EXPECT_EQ(before, amount(19944.45));
    EXPECT_EQ(after, amount(19328.30));
    openFromBrowser("OF-001");
    EXPECT_EQ(grid()->shownText(cMenge, 2), amount(300));
    EXPECT_EQ(grid()->shownText(cTotal, 6), amount(17880));
    // The conditions tab of the reopened offer ends on the amount the browser shows.
    const auto* conditions = child<widgets::StringGrid>(window().pTSKonditionen, "pAdvSGKond");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(QString::fromStdString(conditions->shownText(10, Kondi_Blockzeile(7))).trimmed().toStdString(), after);
}

// Below the demo offer's subtotal: a title from the toolbar, an article from the search beside the
// grid (F4, Down, Enter) with its quantity typed, a subtotal from the toolbar, then the numbering
// from the first row.
TEST_F(EditingWalk1, RowsAddedWithTheArticleSearchAndTheToolbarAreNumberedAndStored) {
    start();
    openFromBrowser("OF-001");
    widgets::StringGrid* g = grid();
    TpPosiGrid* pg = AktivesPosiGrid();
    ASSERT_NE(pg, nullptr);
    TpTSPositionen* tab = window().pTSPositionen;

    // The title on the first empty row.
    clickCell(g, posi::cPosNr, 7);
    click(tab->pLMDSBTitelH);
    wait(50);
    EXPECT_EQ(g->cell(posi::cMeh, 7), "T*");
    EXPECT_EQ(g->col(), posi::cPosNr);
    clickCell(g, posi::cText, 7);
    type(g, "Zusatzarbeiten");
    ASSERT_TRUE(g->isEditing());
    ASSERT_EQ(g->editorWidget(), g->richEditor());
    key(g->editorWidget(), Qt::Key_Tab);
    wait(50);
    EXPECT_EQ(g->shownText(posi::cText, 7), "Zusatzarbeiten");

    // The article.
    clickCell(g, posi::cPosNr, 8);
    key(g, Qt::Key_F4);
    auto* search = qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster());
    ASSERT_NE(search, nullptr);
    for (int i = 0; i < 500 && (search->ArtSucheLaedt || search->pTimer1->isActive()); ++i) wait(10);
    ASSERT_FALSE(search->pAdvSGArtSuchen->cell(1, 1).empty());
    key(g, Qt::Key_Down);
    const std::string picked = artikel::aArtWahlNr;
    ASSERT_FALSE(picked.empty());
    key(g, Qt::Key_Return);
    wait(50);
    EXPECT_EQ(g->cell(posi::cPosNr, 8), picked);
    EXPECT_EQ(g->col(), cMenge);
    type(g, "5");
    key(g->editorWidget() ? g->editorWidget() : g, Qt::Key_Return);
    wait(50);
    const double price = JoxStrings::ToNumber(g->cell(posi::cPreis, 8), false);
    EXPECT_GT(price, 0);
    EXPECT_EQ(g->shownText(cMenge, 8), amount(5));
    EXPECT_EQ(g->shownText(cTotal, 8), amount(5 * price));

    // The subtotal.
    clickCell(g, posi::cPosNr, 9);
    whenModal([](QWidget* m) {
        auto* d = qobject_cast<TpFrmZwischentotal*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        click(d->pBZ[1]);
    });
    click(tab->pLmdSBSummeH);
    wait(50);
    expectModalsAnswered();
    EXPECT_EQ(g->cell(posi::cMeh, 9), "Z*");
    EXPECT_EQ(g->shownText(cTotal, 9), amount(5 * price));

    // The numbering from the first row.
    clickCell(g, posi::cPosNr, 1);
    QPointer<TpFrmNummerierung> numbering;
    std::string preview;
    whenModal([&](QWidget* m) {
        numbering = qobject_cast<TpFrmNummerierung*>(m);
        ASSERT_NE(numbering, nullptr) << m->metaObject()->className();
        // Numbers without leading zeros; the main titles are counted from the start number.
        for (QCheckBox* fixed : {numbering->pCBoxHaupt, numbering->pCBoxUnter, numbering->pCBoxZusatz})
            if (fixed->isChecked()) clickBox(fixed);
        if (!numbering->pLMDCheckGroupTitel[2]->isChecked()) clickBox(numbering->pLMDCheckGroupTitel[2]);
        // Down to the last row, past the second title.
        clickBox(numbering->pLMDRadioGroupEnde[3]);
        preview = numbering->pMemoNr->toPlainText().toStdString();
        // The dialog's own message opens inside this click: it is answered from its own loop.
        later([&] { click(numbering->pBBok); });
    });
    std::string notice;
    whenModal([&](QWidget* m) {
        if (auto* box = qobject_cast<TpMessagefrm*>(m)) notice = box->pMemo1->toPlainText().toStdString();
        later([m] { QMetaObject::invokeMethod(m, "accept"); });
        later([&] { if (numbering) click(numbering->pBBzurueck); }, 50);
    });
    click(tab->pBBNummer);
    wait(100);
    expectModalsAnswered();
    EXPECT_EQ(preview.substr(0, preview.find('\n')), "1");
    EXPECT_EQ(notice.rfind(IniTexte::Text("T_3045"), 0), 0u) << notice;

    // Title 1 and its positions 1.1 to 1.4, title 2 and its article 2.1; the subtotals keep no number.
    const std::vector<std::pair<std::string, std::string>> numbered = {
        {"1", "T*"}, {"1.1", "m2"}, {"1.2", "m2"}, {"1.3", "Stk"}, {"1.4", "psch"},
        {"", "Z*"}, {"2", "T*"}, {"2.1", g->cell(posi::cMeh, 8)}, {"", "Z*"}};
    for (int r = 1; r <= 9; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g->cell(posi::cPosNr, r), numbered[r - 1].first);
        EXPECT_EQ(g->cell(posi::cMeh, r), numbered[r - 1].second);
    }
    EXPECT_EQ(g->shownText(posi::cText, 9), IniTexte::Text("T_123") + " Zusatzarbeiten");
    EXPECT_EQ(totalLabel().substr(0, amount(18450 + 5 * price).size()), amount(18450 + 5 * price));

    // Each row is in the document's database as it is made, before anything closes.
    std::map<std::string, StoredPosition> stored;
    int subtotals = 0;
    for (const StoredPosition& p : storedPositions(Dokument().aKBezOrdner, Dokument().aAliasDoku)) {
        if (p.meh == "Z*") ++subtotals;
        else if (!p.posnr.empty() || !p.meh.empty()) stored[p.posnr] = p;
    }
    EXPECT_EQ(subtotals, 2);
    ASSERT_EQ(stored.size(), 7u);
    EXPECT_EQ(stored["2"].meh, "T*");
    EXPECT_EQ(stored["2.1"].menge, 5);
    EXPECT_DOUBLE_EQ(stored["2.1"].preis, price);
    EXPECT_NEAR(stored["2.1"].total, 5 * price, 0.005);
    EXPECT_EQ(stored["1.1"].menge, 320);
}

}  // namespace
}  // namespace acceptance
