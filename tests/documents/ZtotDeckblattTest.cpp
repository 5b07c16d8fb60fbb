// The cover-sheet subtotals dialog over the positions grid as the user ticks it.
#include "EditorHost.h"

#include "documents/ZtotDeckblatt.h"
#include "foundation/JoxStrings.h"
#include "platform/widgets/StringGrid.h"

#include <QTest>

namespace {

class ZtotDeckblattDialog : public EditorTenant {
protected:
    void fill(widgets::StringGrid& g, int rows) {
        g.setColCount(22);
        g.setRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            g.setCell(4, r, "Position " + std::to_string(r));
            g.setCell(7, r, "m2");
        }
    }
};

TEST_F(ZtotDeckblattDialog, TheLevelBoxesTickTheirLevelAndOkHandsOverTheRowNumbers) {
    EditorHost host(Dokument());
    widgets::StringGrid& g = *host.positions->pAdvSGPosiB;
    fill(g, 30);
    g.setCell(7, 12, "Z*");
    g.setCell(10, 12, "1'234.50");
    g.setCell(7, 20, "Z**");
    g.setCell(10, 20, "100");
    g.setCell(7, 25, "Z*");
    g.setCell(10, 25, "15.50");
    g.setCell(7, 28, "z*");  // listed, but no level box ticks it
    g.setCell(10, 28, "7");
    TpFrmZtotDeckblatt d(&host);
    d.show();
    QApplication::processEvents();
    widgets::StringGrid& list = *d.pAdvSGZtot;
    ASSERT_EQ(list.cell(5, 1), "12");
    EXPECT_EQ(list.cell(5, 4), "28");
    EXPECT_TRUE(list.checkBoxState(0, 1));
    EXPECT_FALSE(list.checkBoxState(0, 2));
    EXPECT_TRUE(list.checkBoxState(0, 3));
    EXPECT_FALSE(list.checkBoxState(0, 4));
    EXPECT_EQ(JoxStrings::ToNumber(d.pLTotal->text().toStdString(), false), 1250);
    // A level-2 row ticked by hand stays when the level-1 box is cleared.
    list.setCheckBoxState(0, 2, true);
    d.pCBox[0]->click();
    EXPECT_FALSE(list.checkBoxState(0, 1));
    EXPECT_TRUE(list.checkBoxState(0, 2));
    d.pCBox[0]->click();
    d.pBBok->click();
    EXPECT_EQ(Ztotwahl().DeckblattZtotListe, "\t12\t20\t25\t");
    EXPECT_EQ(Ztotwahl().DialogAbgebrochen, 0);
}

TEST_F(ZtotDeckblattDialog, OkWithNothingTickedCountsAsCancelled) {
    EditorHost host(Dokument());
    fill(*host.positions->pAdvSGPosiB, 3);
    host.positions->pAdvSGPosiB->setCell(7, 2, "Z***");
    TpFrmZtotDeckblatt d(&host);
    d.show();
    d.pBBok->click();
    EXPECT_EQ(Ztotwahl().DeckblattZtotListe, "\t");
    EXPECT_EQ(Ztotwahl().DialogAbgebrochen, 1);
}

TEST(ZtotSelection, ManySubtotalsAreListedAll) {
    widgets::StringGrid g;
    g.setColCount(22);
    g.setRowCount(80);
    for (int r = 1; r < 80; ++r) g.setCell(7, r, "Z*");
    EXPECT_EQ(ztot::Zwischentotale(g).size(), 79u);
    EXPECT_EQ(ztot::Auswahl({12, 25}), "\t12\t25\t");
}

}  // namespace
