// The own VAT number dialog as the user works it: what is typed is stored as it stands on OK, and
// closing without OK keeps the stored number.
#include "DokuIndexTenant.h"

#include "documents/MwstNr.h"
#include "foundation/JoxAppData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class MwstNrDialog : public DokuIndexTenant {};

TEST_F(MwstNrDialog, OkStoresTheTypedNumberAsItStandsAndClosingKeepsTheStoredOne) {
    JoxAppData().WriteString("Mwst", "Nummer", true, "CHE-111.222.333");
    struct Case {
        const char* typed;
        bool ok;
        const char* stored;
    } cases[] = {{" CHE-123.456.789 MWST ", true, " CHE-123.456.789 MWST "},
                 {"", true, ""},
                 {"CHE-999", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TpFrmMwstNr d;
        d.show();
        d.pLMDLabeledEdit1->setFocus();
        QTest::keyClick(d.pLMDLabeledEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(d.pLMDLabeledEdit1, Qt::Key_Delete);
        QTest::keyClicks(d.pLMDLabeledEdit1, c.typed);
        QTest::keyClick(d.pLMDLabeledEdit1, Qt::Key_Return);  // Enter moves on, it does not close
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.pLMDLabeledEdit1->hasFocus());
        if (c.ok) QTest::mouseClick(d.pBBok, Qt::LeftButton);
        else d.close();
        EXPECT_EQ(JoxAppData().ReadString("Mwst", "Nummer", ""), c.ok ? c.typed : c.stored)
            << "the stored number";
    }
}

TEST_F(MwstNrDialog, TheDialogShowsTheStoredNumber) {
    JoxAppData().WriteString("Mwst", "Nummer", true, "CHE-123.456.789");
    TpFrmMwstNr d;
    EXPECT_EQ(d.pLMDLabeledEdit1->text(), "CHE-123.456.789");
}

}  // namespace
