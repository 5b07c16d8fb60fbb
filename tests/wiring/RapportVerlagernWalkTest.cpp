// The work-report tab's move in the program's own window on the demo tenant.
#include "AcceptanceWiring.h"

#include "documents/TpFrmDokuAuflisten2.h"
#include "editor/TpTSBasisdaten.h"
#include "reports/RapVerlagern.h"
#include "reports/TpTSRapport.h"

#include <QComboBox>
#include <QTimer>

namespace acceptance {
namespace {

// Moving reports in the program's own window on the demo tenant: whatever the pickers chose, the
// open document's index row is written with the status the window shows, under its own names.
class RapportVerlagernWalk : public acceptance::WiringWalk {
protected:
    // The move button, the lower document's picker answered with `target` (empty: back without a
    // choice), the move dialog closed, the chooser closed.
    void moveReports(const std::string& target) {
        whenModal([this, target](QWidget* m) {
            auto* chooser = qobject_cast<TpFrmRapVerlagern*>(m);
            ASSERT_NE(chooser, nullptr) << m->metaObject()->className();
            whenModal([this, target](QWidget* p) {
                auto* picker = qobject_cast<TpFrmDokuAuflisten2*>(p);
                ASSERT_NE(picker, nullptr) << p->metaObject()->className();
                if (target.empty()) {
                    click(picker->pBBzurueck);
                    return;
                }
                whenModal([](QWidget* d) {
                    auto* moving = qobject_cast<TpFrmRapVerlagern2*>(d);
                    ASSERT_NE(moving, nullptr) << d->metaObject()->className();
                    click(moving->pBBzurueck);
                });
                widgets::StringGrid* docs = picker->pAdvSGDokus;
                int row = -1;
                for (int r = 1; r < docs->rowCount(); ++r)
                    if (docs->cell(2, r) == target) row = r;
                ASSERT_GT(row, 0) << target << " is not offered";
                clickCell(docs, 1, row);
                QTimer::singleShot(0, picker, [picker] { click(picker->pBBok); });
            });
            QTimer::singleShot(0, chooser, [chooser] {
                click(chooser->pSBUntenRechnung);
                settleInput();
                if (chooser->isVisible()) click(chooser->pBBzurueck);
            });
        });
        click(window().pTSRapport->panelButton[4]);
        settle();
        expectModalsAnswered();
    }
};

TEST_F(RapportVerlagernWalk, TheOpenDocumentsIndexRowIsWrittenUnderItsOwnNames) {
    TpMainfrm& w = start();
    newRegieDocument("RG-ZIEL", "Regie Ziel");
    newReportOnTab("1.3.2024");
    const std::string target = Dokument().aAliasDoku;
    newRegieDocument("RG-QUELLE", "Regie Quelle");
    newReportOnTab("2.3.2024");
    const std::string open = Dokument().aAliasDoku;
    const int shown = std::max(0, w.pTSBasisdaten->pCBStatus->currentIndex());
    for (const std::string& choice : {std::string(), std::string("Regie Ziel")}) {
        SCOPED_TRACE(choice);
        // The index holds other statuses than the window shows.
        ASSERT_TRUE(walkdata::setIndexStatus(open, shown + 1));
        ASSERT_TRUE(walkdata::setIndexStatus(target, shown + 2));
        moveReports(choice);
        EXPECT_EQ(::Dokument().aAliasDoku, open);
        EXPECT_EQ(walkdata::indexStatus(open), shown);
        EXPECT_EQ(walkdata::indexStatus(target), shown + 2);
    }
}

}  // namespace
}  // namespace acceptance
