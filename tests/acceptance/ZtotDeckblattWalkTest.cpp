// The cover sheet's subtotal choice on the print road of the demo offer: "Drucken", "Deckblatt"
// ticked, "drucken", and the subtotals dialog over the positions grid as the user ticks it.
#include "AcceptanceTotals.h"

#include "ModalAnswers.h"

#include "documents/ZtotDeckblatt.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/TpMessagefrm.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QCheckBox>
#include <QPushButton>

namespace acceptance {
namespace {

using posi::cMeh;
using posi::cTotal;

class ZtotDeckblattWalk : public TotalsWalk {
protected:
    // "Drucken" with the cover sheet ticked and "drucken"; `choose` works the subtotals dialog. When
    // `printed`, the preview follows and is exported and closed.
    void printCoverSheet(const std::function<void(TpFrmZtotDeckblatt&)>& choose, bool printed) {
        whenModal([](QWidget* m) {
            auto* dialog = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(dialog, nullptr) << m->metaObject()->className();
            if (!dialog->pCBDeckblatt->isChecked()) click(dialog->pCBDeckblatt);
            ASSERT_TRUE(dialog->pCBDeckblatt->isChecked());
            QAbstractButton* ok = buttonCaptioned(dialog, IniTexte::Text("T_83"));
            ASSERT_NE(ok, nullptr);
            QTimer::singleShot(0, ok, [ok] { click(ok); });
        });
        // Whether the document follows the cover sheet: no, the sheet alone.
        whenModal([](QWidget* m) {
            auto* box = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(box, nullptr) << m->metaObject()->className();
            modal::answerMessage(box, JoxMessage::kNo);
        });
        whenModal([choose](QWidget* m) {
            auto* d = qobject_cast<TpFrmZtotDeckblatt*>(m);
            if (!d) {
                ADD_FAILURE() << "in place of the subtotals: " << modal::shownText(m);
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            choose(*d);
        });
        if (printed) previewHandler();
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();
    }
    // A unit typed into a row of the positions grid.
    void unit(int row, const std::string& text) { typeCell(posi(), cMeh, row, text); }
};

// The demo's subtotal in row 6, a second-level one, another first-level one and a lower-case one
// below: the first-level rows are ticked, a level box ticks and clears its level, a row ticked by
// hand stays, and OK hands the ticked rows over to the print.
TEST_F(ZtotDeckblattWalk, TheLevelBoxesTickTheirLevelAndOkHandsOverTheRowNumbers) {
    openDocument("OF-001");
    ASSERT_EQ(posi()->cell(cMeh, 6), "Z*");
    typeCell(posi(), posi::cText, 7, "Zusatz");
    unit(7, "Stk");
    typeCell(posi(), posi::cMenge, 7, "1");
    typeCell(posi(), posi::cPreis, 7, "100");
    unit(8, "Z**");
    unit(9, "Z*");
    unit(10, "z*");  // listed, but no level box ticks it
    showPositions();
    const double sixth = amount(posi()->cell(cTotal, 6)), ninth = amount(posi()->cell(cTotal, 9));
    ASSERT_DOUBLE_EQ(sixth, 18450.00);
    printCoverSheet(
        [&](TpFrmZtotDeckblatt& d) {
            widgets::StringGrid& list = *d.pAdvSGZtot;
            ASSERT_EQ(list.cell(5, 1), "6");
            EXPECT_EQ(list.cell(5, 2), "8");
            EXPECT_EQ(list.cell(5, 3), "9");
            EXPECT_EQ(list.cell(5, 4), "10");
            EXPECT_TRUE(list.checkBoxState(0, 1));
            EXPECT_FALSE(list.checkBoxState(0, 2));
            EXPECT_TRUE(list.checkBoxState(0, 3));
            EXPECT_FALSE(list.checkBoxState(0, 4));
            EXPECT_DOUBLE_EQ(JoxStrings::ToNumber(d.pLTotal->text().toStdString(), false), sixth + ninth);
            // A level-2 row ticked by hand stays when the level-1 box is cleared.
            clickCell(&list, 0, 2);
            ASSERT_TRUE(list.checkBoxState(0, 2));
            click(d.pCBox[0]);
            EXPECT_FALSE(list.checkBoxState(0, 1));
            EXPECT_TRUE(list.checkBoxState(0, 2));
            EXPECT_FALSE(list.checkBoxState(0, 3));
            click(d.pCBox[0]);
            EXPECT_TRUE(list.checkBoxState(0, 1));
            click(d.pBBok);
        },
        true);
    EXPECT_EQ(Ztotwahl().DeckblattZtotListe, "\t6\t8\t9\t");
    EXPECT_EQ(Ztotwahl().DialogAbgebrochen, 0);
}

// The level box cleared leaves no row ticked: OK then counts as cancelled, and no print follows.
TEST_F(ZtotDeckblattWalk, OkWithNothingTickedCountsAsCancelled) {
    openDocument("OF-001");
    printCoverSheet(
        [](TpFrmZtotDeckblatt& d) {
            ASSERT_EQ(d.pAdvSGZtot->cell(5, 1), "6");
            ASSERT_TRUE(d.pAdvSGZtot->checkBoxState(0, 1));
            click(d.pCBox[0]);
            EXPECT_FALSE(d.pAdvSGZtot->checkBoxState(0, 1));
            click(d.pBBok);
        },
        false);
    EXPECT_EQ(Ztotwahl().DeckblattZtotListe, "\t");
    EXPECT_EQ(Ztotwahl().DialogAbgebrochen, 1);
}

}  // namespace
}  // namespace acceptance
