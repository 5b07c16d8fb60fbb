// One main window, one document after the other: what the user chose on the conditions tab of
// the first belongs to that document, and the next one computes with its own choices.
#include "AcceptanceTotals.h"

#include "documents/Services.h"

namespace acceptance {
namespace {

class DocumentSwitch : public TotalsWalk {
protected:
    // The row of the browser's document list whose short name is `kbez`, or -1.
    static int documentRow(TpFrmProjekt* browser, const std::string& kbez) {
        widgets::StringGrid* docs = browser->pAdvSGDoku;
        for (int r = 1; r < docs->rowCount(); ++r)
            if (docs->cell(1, r) == kbez || docs->cell(2, r) == kbez) return r;
        return -1;
    }
    // "Ordner" in the open window, the document's row double-clicked.
    void openNext(const std::string& kbez) {
        whenModal([&](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            const int row = documentRow(browser, kbez);
            ASSERT_GT(row, 0) << kbez;
            doubleClickCell(browser->pAdvSGDoku, 1, row);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        ASSERT_EQ(Dokument().aKBezDoku, kbez);
    }
    int vatIndex() {
        const auto items = window().pTSKonditionen->pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked()) return i;
        return -1;
    }
    std::string endAmount() { return kond()->shownText(10, Kondi_Blockzeile(7)); }
    // The browser's amount of a document; the browser is left with "zurück".
    std::string browserAmount(const std::string& kbez) {
        std::string shown;
        whenModal([&](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            const int row = documentRow(browser, kbez);
            ASSERT_GT(row, 0) << kbez;
            shown = browser->pAdvSGDoku->cell(4, row);
            click(browser->pBBzurueck);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        return shown;
    }
};

// The offer is switched to prices inclusive of VAT; the invoice opened next in the same window has
// no stored switches and computes exclusive of VAT: 17'980.50 + 8.1 % = 19'436.90, on its tabs and
// in the browser. The offer opened again keeps its own choice.
TEST_F(DocumentSwitch, TheVatChoiceOfTheOfferStaysWithTheOffer) {
    openDocument("OF-001");
    setVatMode(1);
    showPositions();
    EXPECT_EQ(labelAmounts(totalLabel()), (std::vector<double>{18450.00})) << totalLabel();

    openNext("RE-001");
    showConditions();
    EXPECT_EQ(vatIndex(), 0);
    EXPECT_DOUBLE_EQ(amount(endAmount()), 19436.90) << endAmount();
    showPositions();
    EXPECT_EQ(labelAmounts(totalLabel()), (std::vector<double>{17980.50, 19436.90})) << totalLabel();

    openNext("OF-001");
    showConditions();
    EXPECT_EQ(vatIndex(), 1);
    EXPECT_DOUBLE_EQ(amount(endAmount()), 18450.00) << endAmount();

    // The amounts the browser keeps for both, in a window started afresh.
    closeWindow();
    start();
    EXPECT_DOUBLE_EQ(amount(browserAmount("RE-001")), 19436.90);
    EXPECT_DOUBLE_EQ(amount(browserAmount("OF-001")), 18450.00);
}

}  // namespace
}  // namespace acceptance
