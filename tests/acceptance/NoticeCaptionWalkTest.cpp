// The questions of the new-document dialog carry the caption "T_24", like its notices.
#include "AcceptanceEditing.h"

#include "documents/Dokuneu.h"
#include "foundation/IniTexte.h"
#include "foundationui/TpMessagefrm.h"

#include <QTextEdit>

namespace acceptance {
namespace {

class NoticeCaptionWalk : public EditingWalk {};

// A new document under the short name of one the project has: the question "T_1606" comes with the
// caption "T_24"; "No" keeps the dialog open and creates nothing.
TEST_F(NoticeCaptionWalk, ADuplicateShortNameIsAskedUnderTheProgramsCaption) {
    start();
    std::string caption, text;
    int rowsBefore = -1, rowsAfter = -1;
    whenModal([&](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        rowsBefore = browser->pAdvSGDoku->rowCount();
        whenModal([&](QWidget* d) {
            auto* neu = qobject_cast<TpFrmDokuNeu*>(d);
            ASSERT_NE(neu, nullptr) << d->metaObject()->className();
            if (!neu->pCBoxKontrolle->isChecked()) clickBox(neu->pCBoxKontrolle);
            EXPECT_TRUE(neu->pCBoxKontrolle->isChecked());
            neu->pEKBez->clear();
            type(neu->pEKBez, "OF-001");
            neu->pEBez->clear();
            type(neu->pEBez, "Zweite Offerte");
            whenModal([&](QWidget* q) {
                auto* box = qobject_cast<TpMessagefrm*>(q);
                ASSERT_NE(box, nullptr) << q->metaObject()->className();
                caption = box->windowTitle().toStdString();
                text = box->pMemo1->toPlainText().toStdString();
                click(box->pBlinks);  // "No", the focused one
            });
            click(neu->pBBok);
            EXPECT_TRUE(neu->isVisible()) << "the dialog closed after No";
            click(neu->pBBzurueck);
        });
        later([&, browser] {
            click(browser->pBDokuNeu);
            settleInput();
            rowsAfter = browser->pAdvSGDoku->rowCount();
            click(browser->pBBzurueck);
        });
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(caption, IniTexte::Text("T_24", "", 99));
    EXPECT_NE(text.find(IniTexte::Text("T_1606", "", 99)), std::string::npos) << text;
    EXPECT_EQ(rowsAfter, rowsBefore) << "a document was created after No";
}

}  // namespace
}  // namespace acceptance
