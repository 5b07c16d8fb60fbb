/*
 * Checks the layout tables on their own first and then through a real main window. A window width
 * picks a Band, the Band picks a BandValues record, and ApplyScreenLayout writes that record onto
 * the grids, panels and editors of the tabs. The display scale passed to ApplyScreenLayout can
 * override the row height and font of the conditions grid afterwards. The window tests also read
 * and write the stored settings, so the right margin left by one ApplyScreenLayout call is what
 * the next one finds.
 */
#include "WindowFixture.h"
#include "documents/Services.h"

#include "foundation/JoxAppData.h"
#include "mainwindow/ScreenLayout.h"

#include <QTextDocument>
#include <QTextFrame>

using namespace screen_layout;

// The widths come in pairs around each limit: a band starts at its own width and reaches to one
// pixel below the next, so 1279 is still W1024 and 1280 is W1280. Below 1024 there is no band and
// ValuesOf gives null, which a caller has to test before dereferencing.
TEST(ScreenLayout, BandsByWindowWidth) {
    const std::pair<int, Band> rows[] = {{1023, Band::None},   {1024, Band::W1024}, {1279, Band::W1024},
                                         {1280, Band::W1280},  {1679, Band::W1280}, {1680, Band::W1680},
                                         {1919, Band::W1680},  {1920, Band::W1920}, {2559, Band::W1920},
                                         {2560, Band::W2560},  {3840, Band::W2560}};
    for (const auto& [width, band] : rows) EXPECT_EQ(BandOf(width), band) << width;
    EXPECT_EQ(ValuesOf(Band::None), nullptr);
}

// Both upper limits are inclusive: 1.3 still gives 18 and 1.31 gives 19, 1.75 still gives 19 and
// 1.76 gives no value. The 0 in the table stands for that empty result.
TEST(ScreenLayout, SmallScaleOfTheConditionsGrid) {
    const std::pair<double, int> rows[] = {{1.0, 18}, {1.3, 18}, {1.31, 19}, {1.5, 19}, {1.75, 19}, {1.76, 0}, {2.5, 0}};
    for (const auto& [scale, height] : rows) {
        const auto small = SmallScaleOf(scale);
        EXPECT_EQ(small ? small->rowHeight : 0, height) << scale;
        if (small) {
            EXPECT_EQ(small->fontSize, 8);
        }
    }
}

// A stored margin of 0 or less counts as unset: the result is 34 with store true, telling the
// caller to write it back. A positive margin such as 50 passes through and is not written again.
TEST(ScreenLayout, RightMarginAndPresets) {
    EXPECT_EQ(RightMarginOf(0).value, 34);
    EXPECT_TRUE(RightMarginOf(0).store);
    EXPECT_TRUE(RightMarginOf(-3).store);
    EXPECT_EQ(RightMarginOf(50).value, 50);
    EXPECT_FALSE(RightMarginOf(50).store);
    // The stored number is width and height written one after the other, so 1280 x 720 becomes
    // 1280720.
    for (const Preset& p : kPresets) EXPECT_EQ(PresetValue(p.width, p.height), p.stored) << p.item;
    EXPECT_EQ(kPresets[5].width, 2660);
}

// A grid is as wide as its summed columns plus a fixed extra, 18 for the conditions grid and 23
// for the other two. The short list shows the sum: 10 + 10 + 18 = 38.
TEST(ScreenLayout, GridWidthsSumTheirColumns) {
    const BandValues& wide = *ValuesOf(Band::W2560);
    EXPECT_EQ(KondGridWidth(wide.kond.columns), 1276 + 18);
    EXPECT_EQ(AusPosGridWidth(ValuesOf(Band::W1920)->ausPos.columns), 918 + 23);   // columns 0-7
    EXPECT_EQ(AusGridWidth(wide.aus.columns), 1138 + 23);                          // columns 0-9
    EXPECT_EQ(KondGridWidth({10, 10}), 38);  // a grid with fewer columns sums what it has
}

TEST(ScreenLayout, BandsDifferWhereTheTableSaysSo) {
    // Spot values of each band that a shifted row or band would get wrong.
    struct Row {
        Band band;
        int kondRow, kondCol2, editWidth, deckEditWidth, nettoPos, rabAbTot, rabTop, buttons, regie;
    } rows[] = {
        {Band::W2560, 27, 340, 767, 767, 230, 230, 50, 250, 80},
        {Band::W1920, 24, 340, 767, 767, 230, 230, 50, 250, 80},
        {Band::W1680, 25, 300, 767, 767, 200, 200, 50, 250, 80},
        {Band::W1280, 23, 270, 767, 767, 240, 330, 50, 200, 80},
        {Band::W1024, 22, 200, 750, 760, 105, 105, 59, 160, 30},
    };
    for (const Row& r : rows) {
        const BandValues& v = *ValuesOf(r.band);
        // The row height differs in all five rows, so it is enough to name the failing band.
        SCOPED_TRACE(r.kondRow);
        EXPECT_EQ(v.kond.rowHeight, r.kondRow);
        EXPECT_EQ(v.kond.columns.size(), 11u);
        EXPECT_EQ(v.kond.columns[2], r.kondCol2);
        EXPECT_EQ(v.editWidth, r.editWidth);
        EXPECT_EQ(v.deckEditWidth, r.deckEditWidth);
        EXPECT_EQ(v.nettoPosWidth, r.nettoPos);
        EXPECT_EQ(v.rabAbTotWidth, r.rabAbTot);
        EXPECT_EQ(v.rabAbTotTop, r.rabTop);
        EXPECT_EQ(v.rapButtonWidth, r.buttons);
        EXPECT_EQ(v.regieMarginLeft, r.regie);
        EXPECT_EQ(v.ausPos.columns.size(), 10u);
        EXPECT_EQ(v.aus.columns.size(), 12u);
        EXPECT_EQ(v.rapportListe.columns, (std::vector<int>{18, 80, 290, 350}));
    }
    // Only the widest band widens the text panels, and keeps their top margin.
    EXPECT_EQ(ValuesOf(Band::W2560)->textPanelWidth, 280);
    EXPECT_FALSE(ValuesOf(Band::W2560)->textMarginTop);
    EXPECT_EQ(ValuesOf(Band::W2560)->deckMarginTop, 280);
    EXPECT_FALSE(ValuesOf(Band::W1920)->textPanelWidth);
}

namespace {

class Layout : public WindowFixture {
protected:
    // Builds a window that is not shown, owned by the caller. The maximum width is lifted first,
    // because Qt would otherwise clamp the resize and the test would land in another band.
    std::unique_ptr<TpMainfrm> window(int width) {
        auto w = std::make_unique<TpMainfrm>();
        w->setMaximumWidth(QWIDGETSIZE_MAX);
        w->resize(width, 900);
        // The column counts match the lengths of the tables, 11, 10, 12 and 4, so that each table
        // width has a column to go to.
        w->pTSKonditionen->pAdvSGKond->setColCount(11);
        w->pTSAusmass->pAdvSGAusPos->setColCount(10);
        w->pTSAusmass->pAdvSGAus->setColCount(12);
        w->pTSRapport->pAdvSGRapportListeK->setColCount(4);
        return w;
    }
    static int rightMargin(const widgets::RichEdit* e) {
        return int(e->document()->rootFrame()->frameFormat().rightMargin());
    }
};

}  // namespace

TEST_F(Layout, ExitResizeAppliesTheBandOfTheWindowWidth) {
    auto w = window(2600);
    // Guards the rest of the test: a clamped width would select a narrower band and make the
    // values below fail for the wrong reason.
    ASSERT_EQ(w->width(), 2600);
    // A scale of 2.0 lies above the small-scale range, so the row height 27 and the font size 11
    // of the conditions grid stay in force.
    w->ApplyScreenLayout(2.0);
    // Read with default 0, so 34 proves that the missing margin was really stored.
    EXPECT_EQ(JoxAppData().ReadInteger("Vortxt", "RechterRand", 0), 34);
    EXPECT_EQ(rightMargin(w->pTSDeckblatt->pLMDREDecktxt), 34);
    EXPECT_EQ(w->pTSKonditionen->pAdvSGKond->defaultRowHeight(), 27);
    EXPECT_EQ(w->pTSKonditionen->pAdvSGKond->colWidth(2), 340);
    EXPECT_EQ(w->pTSKonditionen->pAdvSGKond->width(), 1276 + 18);
    EXPECT_EQ(w->pTSAusmass->pAdvSGAus->width(), 1138 + 23);
    EXPECT_EQ(w->pTSVortxt->pPVorTxt->width(), 280);
    EXPECT_EQ(w->pTSDeckblatt->pPDeckTxt->width(), 200);
    EXPECT_EQ(w->pTSVortxt->pLMDREVortxt->width(), 767);
    EXPECT_EQ(w->pTSKonditionen->pBBZeidel->width(), 115);
    EXPECT_EQ(w->pTSKonditionen->pBBZeidel->font().pointSize(), 8);
    EXPECT_EQ(w->pTSKonditionen->pAdvSGKond->font().pointSize(), 11);

    // Narrower: the narrow band overwrites, a small scale shrinks the conditions rows.
    JoxAppData().WriteInteger("Vortxt", "RechterRand", true, 50);
    // 1100 falls into the W1024 band, whose own row height is 22; the scale 1.5 replaces it with
    // 19 and sets the font to 8.
    w->resize(1100, 900);
    w->ApplyScreenLayout(1.5);
    EXPECT_EQ(rightMargin(w->pTSVortxt->pLMDREVortxt), 50);
    EXPECT_EQ(JoxAppData().ReadInteger("Vortxt", "RechterRand", 0), 50);
    // The narrow band has to bring the panel back from 280 to 200; leaving it alone would keep the
    // width of the wide band.
    EXPECT_EQ(w->pTSVortxt->pPVorTxt->width(), 200);
    EXPECT_EQ(w->pTSVortxt->pLMDREVortxt->width(), 750);
    EXPECT_EQ(w->pTSDeckblatt->pLMDREDecktxt->width(), 760);
    EXPECT_EQ(w->pTSKonditionen->pAdvSGKond->colWidth(2), 200);
    EXPECT_EQ(w->pTSKonditionen->pAdvSGKond->defaultRowHeight(), 19);
    EXPECT_EQ(w->pTSKonditionen->pAdvSGKond->font().pointSize(), 8);
    EXPECT_EQ(w->pTSKonditionen->pCBoxRabAbTot2->width(), 105);
    EXPECT_EQ(w->pTSAusmass->pAdvSGAusPos->colWidth(5), 100);
    EXPECT_EQ(w->pTSRapport->pBBTxtBauRapKopf->width(), 160);

    w->ApplyScreenLayout(1.3);
    EXPECT_EQ(w->pTSKonditionen->pAdvSGKond->defaultRowHeight(), 18);
    // Just past the small-scale range the band's own 22 returns, so no small height is left over
    // from the earlier calls.
    w->ApplyScreenLayout(1.76);
    EXPECT_EQ(w->pTSKonditionen->pAdvSGKond->defaultRowHeight(), 22);
}


// Choosing a preset only stores the size, fixes the window limits and tells the user to restart.
// The end is left to pTimerClose, so the window still exists when the click handler returns.
TEST_F(Layout, PresetStoresTheSizeTellsTheUserAndEnds) {
    auto w = window(1400);
    w->pN1280x720Click(w->pN1280x720);
    EXPECT_EQ(JoxAppData().ReadInteger("Auflösung", "gesetzt", 0), 1280720);
    EXPECT_EQ(w->maximumWidth(), 1280);
    EXPECT_EQ(w->minimumHeight(), 720);
    ASSERT_FALSE(messages_.empty());
    EXPECT_NE(messages_.back().find("Bitte neu starten"), std::string::npos);
    EXPECT_TRUE(w->pTimerClose->isActive());
    // The window is not shown, so isVisible would be false here; isVisibleTo asks whether the
    // image would appear along with it.
    EXPECT_TRUE(w->pImageOrvelSW->isVisibleTo(w.get()));
}

// The handler copies font name and size of the editor's selection into the boxes of the positions
// tab. It accepts any object, and one that is not an editor leaves the boxes as they were.
TEST_F(Layout, EditorMouseDownShowsTheSelectionFont) {
    auto w = window(1400);
    widgets::RichEdit editor;
    editor.setDefaultFont("DejaVu Sans", 14);
    editor.setPlainTextUtf8("Text");
    editor.selectAllText();
    w->PosiEditorMouseDown(&editor);
    EXPECT_EQ(w->pTSPositionen->pCBFont->currentText(), editor.selFontName());
    EXPECT_EQ(w->pTSPositionen->pCBoxFontSize->currentText(), "14");
    w->PosiEditorMouseDown(w.get());  // not an editor: nothing
    EXPECT_EQ(w->pTSPositionen->pCBoxFontSize->currentText(), "14");
}
