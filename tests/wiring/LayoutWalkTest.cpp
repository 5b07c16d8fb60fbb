// The screen layout of the program's own window on the demo tenant.
#include "AcceptanceWiring.h"

#include "positions/PosiRaster.h"
#include "positions/Positionen.h"

namespace acceptance {
namespace {

// The positions columns in the program's own window: the band's layout sets them for its width.
class LayoutWalk : public acceptance::Walk {};

TEST_F(LayoutWalk, ExitResizeSetsThePositionsColumnsForTheWindowWidth) {
    TpMainfrm& w = start();
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    w.setMaximumWidth(QWIDGETSIZE_MAX);
    for (const auto& [width, scale] : {std::pair{2600, 2.0}, {1100, 1.5}}) {
        SCOPED_TRACE(width);
        w.resize(width, 900);
        wait(50);
        for (int c = 0; c < posi::kSpalten; ++c) g->setColWidth(c, 7);
        w.ApplyScreenLayout(scale);
        const auto expected = posi::Posi_Spaltenbreiten(w.width(), false);
        for (int c = 0; c < posi::kSpalten; ++c) EXPECT_EQ(g->colWidth(c), expected[std::size_t(c)]) << c;
    }
}

}  // namespace
}  // namespace acceptance
