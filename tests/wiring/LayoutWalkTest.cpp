// The screen layout of the program's own window on the demo tenant.
#include "AcceptanceWiring.h"

#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "positions/TpTSPositionen.h"

#include <QAbstractButton>
#include <QComboBox>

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
        settle();
        for (int c = 0; c < posi::kSpalten; ++c) g->setColWidth(c, 7);
        w.ApplyScreenLayout(scale);
        const auto expected = posi::Posi_Spaltenbreiten(w.width(), false);
        for (int c = 0; c < posi::kSpalten; ++c) EXPECT_EQ(g->colWidth(c), expected[std::size_t(c)]) << c;
    }
}

// The buttons above the positions in a narrow window and in a wide one: none is squeezed below its
// size; the format bar goes on in a second line where the row has no room for it.
class PositionsStripWalk : public acceptance::WiringWalk {};

TEST_F(PositionsStripWalk, TheButtonsAboveThePositionsKeepTheirSizeInANarrowWindow) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    openPositionsTab();
    auto* strip = w.pTSPositionen->findChild<QWidget*>("pPosiLeiste");
    ASSERT_NE(strip, nullptr);
    auto* format = strip->findChild<QWidget*>("pTBSchrift");
    ASSERT_NE(format, nullptr);
    QWidget* first = w.pTSPositionen->pLdmSBZeileEin;
    w.setMaximumWidth(QWIDGETSIZE_MAX);
    for (const int width : {800, 2000}) {
        SCOPED_TRACE(width);
        w.resize(width, 900);
        settle();
        std::vector<QWidget*> shown;
        for (QAbstractButton* b : strip->findChildren<QAbstractButton*>()) shown.push_back(b);
        for (QComboBox* b : strip->findChildren<QComboBox*>()) shown.push_back(b);
        for (QWidget* b : shown)
            if (b->isVisible()) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
            }
        const bool beside = format->geometry().top() < first->geometry().bottom();
        EXPECT_EQ(beside, width == 2000);
        EXPECT_LE(strip->geometry().bottom(), w.pTSPositionen->pAdvSGPosiB->geometry().top()) << "the grid below the strip";
    }
}

}  // namespace
}  // namespace acceptance
