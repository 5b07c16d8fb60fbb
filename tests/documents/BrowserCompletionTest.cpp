// The project browser's rules: the pair rule of its column widths, the cut headers and hints of its
// lists and the move's statement. The browser itself is walked through in the real main window
// (tests/acceptance).
#include "documents/DocumentDialogs.h"
#include "documents/ProjektBrowser.h"
#include "platform/widgets/StringGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>

namespace {

TEST(ProjectBrowserWidths, ThePairRuleKeepsEachColumnAtLeastTwentyPixels) {
    const struct {
        int a, b, wantA, wantB;
    } cases[] = {{10, 15, 5, 20}, {10, 300, 20, 290}, {100, 200, 100, 200}, {300, 5, 285, 20}, {20, 20, 20, 20}};
    for (const auto& c : cases) {
        const auto [a, b] = projektbrowser::PairWidths(c.a, c.b);
        EXPECT_EQ(a, c.wantA) << c.a << "/" << c.b;
        EXPECT_EQ(b, c.wantB) << c.a << "/" << c.b;
    }
    EXPECT_EQ(projektbrowser::FactoryDocumentWidths(1000), (std::array<int, 4>{112, 525, 141, 145}));
}

// A header too wide for its column shows its beginning while it is cut and its designed alignment
// once the column is wide enough; a cut cell shows its whole text as a hint.
TEST(ListHeaders, ACutHeaderShowsItsBeginningAndACutCellItsTextAsAHint) {
    widgets::StringGrid g;
    g.setColCount(3);
    g.setRowCount(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColWidth(1, 40);
    g.setColWidth(2, 300);
    g.setCell(1, 0, "Kurzbezeichnung Ordner");
    g.setCell(2, 0, "Bezeichnung");
    g.setCell(1, 1, "Umbau Wohnhaus Familie Huber");
    g.setCell(2, 1, "kurz");
    g.onGridHint = [](int col, int, std::string& hint) {
        if (col == 2) hint = "eigener Hinweis";
    };
    documentdialogs::ShowCutTexts(&g);
    g.resize(400, 200);
    g.show();
    QApplication::processEvents();
    const auto horizontal = [&](int col) { return g.alignment(col, 0) & Qt::AlignHorizontal_Mask; };
    EXPECT_EQ(horizontal(1), Qt::AlignLeft);
    EXPECT_EQ(horizontal(2), Qt::Alignment());  // fits: the grid's centred header
    g.setColWidth(1, 250);
    g.horizontalHeader()->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(horizontal(1), Qt::Alignment());
    g.setColWidth(1, 40);
    std::string hint;
    g.onGridHint(1, 1, hint);
    EXPECT_EQ(hint, "Umbau Wohnhaus Familie Huber");
    hint.clear();
    g.onGridHint(2, 1, hint);
    EXPECT_EQ(hint, "eigener Hinweis");  // the grid's own hint first
}

// The move's statement quotes the project's name.
TEST(ProjectBrowserMove, TheStatementQuotesTheProject) {
    EXPECT_EQ(projektbrowser::MoveDocumentStatement("O'Brien", "45000123"),
              "UPDATE JoxTable SET DK_GRUPPE = 'O''Brien' WHERE DK_ALIASDOKU = '45000123'");
}

}  // namespace
