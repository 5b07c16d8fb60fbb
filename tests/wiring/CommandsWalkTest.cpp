// The toolbar commands in the program's own window on the demo tenant.
#include "AcceptanceWiring.h"

#include "foundation/JoxAppData.h"
#include "mainwindow/MainCommands.h"
#include "platform/db/Connection.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QAbstractButton>

#include <map>

namespace acceptance {
namespace {

// The same commands in the program's own window on the demo tenant.
class CommandsWalk : public acceptance::RegieWalkBase {
protected:
    // The rows of the open document's positions whose total is not price times quantity.
    static std::string wrongTotals() {
        return walkdata::stored("SELECT COUNT(*) FROM JoxPosi WHERE (FALL <= 0 OR FALL IS NULL) AND PREIS * MENGE > 0 "
                                "AND ABS(TOTAL - PREIS * MENGE) > 0.01");
    }
    // Heights of the positions grid's rows, the fixed row left out.
    std::vector<int> rowHeights() {
        widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
        std::vector<int> h;
        for (int r = 1; r < g->rowCount(); ++r) h.push_back(g->rowHeight(r));
        return h;
    }
};

TEST_F(CommandsWalk, PrintComputesTheStoredTotalsBeforeItsDialogOpens) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    // Totals the database holds wrongly (as an interrupted earlier run may leave them).
    {
        db::Connection c;
        ASSERT_TRUE(c.open(walkdata::workingDatabase()));
        ASSERT_TRUE(c.exec("UPDATE JoxPosi SET TOTAL = TOTAL + 7 WHERE PREIS * MENGE > 0"));
        c.close();
    }
    ASSERT_NE(wrongTotals(), "0");
    std::string whenOpened = "<not opened>";
    whenModal([&](QWidget* m) {
        EXPECT_NE(qobject_cast<TpFrmPrnDoku1folge*>(m), nullptr) << m->metaObject()->className();
        whenOpened = wrongTotals();
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    click(w.pTBFormular);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(whenOpened, "0");
}

TEST_F(CommandsWalk, RowHeightButtonTogglesBothSettingsItsPictureAndTheRows) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    openPositionsTab();
    JoxAppData settings;
    settings.WriteBool("RowHeight", "klein", true, false);
    settings.WriteBool("RowHeight", "immer klein", true, true);
    QAbstractButton* button = w.pTSPositionen->pLmdSBGrossKlein;
    std::map<bool, std::vector<int>> heights;
    for (const auto& [small, picture] : {std::pair{true, 9}, {false, 10}}) {
        SCOPED_TRACE(small);
        click(button);
        settle();
        EXPECT_EQ(settings.ReadBool("RowHeight", "klein", !small), small);
        EXPECT_EQ(settings.ReadBool("RowHeight", "immer klein", !small), small);
        EXPECT_EQ(maincommands::Image(button), picture);
        heights[small] = rowHeights();
    }
    // The grid follows: no row is higher when small, and some are lower.
    ASSERT_EQ(heights[true].size(), heights[false].size());
    for (std::size_t r = 0; r < heights[true].size(); ++r) EXPECT_LE(heights[true][r], heights[false][r]) << r;
    EXPECT_NE(heights[true], heights[false]);
}

}  // namespace
}  // namespace acceptance
