// The document tabs of this library, each built alone over an open document, and the header lists
// that the services fill into the base-data tab of the window that shows the document.
#include "DokuIndexTenant.h"
#include "HostWindow.h"

#include "documents/Services.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSDeckblatt.h"
#include "editor/TpTSSchlusstxt.h"
#include "editor/TpTSVortxt.h"

#include <QGridLayout>

namespace {

TEST(DocumentTabs, EachTabHoldsItsControlsUnderTheirNamesOnItsOwnGrid) {
    OpenDocument doc;
    TpTSBasisdaten basis(doc);
    TpTSAdressen addresses(doc);
    TpTSVortxt preface(doc);
    TpTSSchlusstxt closing(doc);
    TpTSDeckblatt cover(doc);
    TpTSPositionen positions(doc);
    const struct {
        DocumentTab* tab;
        const char* name;
        const char* control;
    } rows[] = {{&basis, "pTSBasisdaten", "pEFakNr"},      {&addresses, "pTSAdressen", "pEDAdrnr"},
                {&preface, "pTSVortxt", "pLMDREVortxt"},    {&closing, "pTSSchlusstxt", "pLMDRESchlusstxt"},
                {&cover, "pTSDeckblatt", "pLMDREDecktxt"},  {&positions, "pTSPositionen", "pAdvSGPosiB"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.tab->objectName().toStdString(), r.name);
        QWidget* control = r.tab->findChild<QWidget*>(r.control);
        ASSERT_NE(control, nullptr);
        const auto& list = r.tab->Controls();
        // The header and the address tab arrange their controls in a form of their own.
        const bool ownForm = r.tab == &basis || r.tab == &addresses;
        if (ownForm) {
            EXPECT_TRUE(r.tab->isAncestorOf(control));
        } else {
            EXPECT_EQ(control->parentWidget(), r.tab);
            EXPECT_EQ(static_cast<int>(list.size()), r.tab->layout()->count());
        }
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.first == r.control; }));
    }
    EXPECT_EQ(&basis.document, &doc);
}

using DocumentTabLists = DokuIndexTenant;

TEST_F(DocumentTabLists, StatusListAndPaidFieldsFollowTheStoredStatusTexts) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(9, "", ""));
    TpSQLitefrm::CreateTable(9);
    ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (DS_NR, DS_STATUSTXT) VALUES (1, 'offen'), (2, 'bezahlt')"));
    TpSQLitefrm::CloseDataBase();
    HostWindow window;
    Status_Liste_laden();
    QComboBox* status = window.basis->pCBStatus;
    ASSERT_EQ(status->count(), 3);
    EXPECT_EQ(status->itemText(0), "");
    EXPECT_EQ(status->itemText(2), "bezahlt");
    window.basis->pEerhalten->setText("100.00");
    for (int chosen : {2, 1}) {
        status->setCurrentIndex(chosen);
        Status_Erhalten_anzeigen();
        EXPECT_EQ(!window.basis->pEerhalten->isHidden(), chosen == 2) << chosen;
    }
    EXPECT_TRUE(window.basis->pEerhalten->text().isEmpty());  // not paid: no received amount
}

}  // namespace
