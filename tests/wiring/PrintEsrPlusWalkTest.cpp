// The print dialog's ESR+ switch follows the document's payment terms: terms of several stages
// (a comma between them) switch it on. The demo has no such terms; the user adds them in the
// payment conditions window and chooses them on the basic data tab.
#include "PrintDialogWalk.h"

#include "conditions/Zahlkond.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/JoxAppData.h"

#include <QCheckBox>
#include <QComboBox>

namespace acceptance {
namespace {

class PrintEsrPlusWalk : public PrintDialogWalk {};

TEST_F(PrintEsrPlusWalk, EsrPlusFollowsACommaInThePaymentTerms) {
    start();
    openFromBrowser("RE-001");
    const std::string stages = "10 Tage 2%, 30 Tage netto";
    whenModal([&](QWidget* m) {
        auto* z = qobject_cast<TpFrmZahlKond*>(m);
        ASSERT_NE(z, nullptr) << m->metaObject()->className();
        widgets::StringGrid* g = z->pAdvSGZK;
        int row = 1;
        while (row < g->rowCount() - 1 && !g->cell(1, row).empty()) ++row;
        clickCell(g, 1, row);
        type(g, stages);
        key(g, Qt::Key_Return);
        click(z->pBBok);
    });
    window().pMMenuGrunddatenZK->trigger();
    settle();
    expectModalsAnswered();

    QComboBox* terms = window().pTSBasisdaten->pCBZahlKond;
    ASSERT_EQ(terms->itemText(terms->count() - 1).toStdString(), stages);
    for (const bool several : {false, true}) {
        SCOPED_TRACE(several);
        chooseTab(window().pTSBasisdaten);
        terms->setFocus();
        key(terms, several ? Qt::Key_End : Qt::Key_Home);
        ASSERT_EQ(terms->currentText().contains(','), several) << terms->currentText().toStdString();
        printDialog([&](TpFrmPrnDoku1folge& d) {
            EXPECT_EQ(d.pCBoxEsrPlus->isChecked(), several);
            EXPECT_EQ(JoxAppData().ReadBool("EZ", "ESR+", !several), several);
        });
    }
}

}  // namespace
}  // namespace acceptance
