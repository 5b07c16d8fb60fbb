// The address search of the address panels over two documents: an address picked in the offer's
// search is that search's alone. The invoice's search left by Escape or by its close box picks
// nothing: its panel keeps its own address, shown and stored.
#include "OwnersWalk.h"

#include "editor/Suchadresse.h"
#include "editor/TpTSAdressen.h"
#include "platform/widgets/StringGrid.h"

#include <QToolButton>

#include <set>

namespace acceptance {
namespace {

class AddressSearchWalk : public OwnersWalk {
protected:
    TpTSAdressen& addresses() { return *window().pTSAdressen; }
    static std::string storedCopy(const char* column) {
        return walkdata::stored(std::string("SELECT ") + column + " FROM JoxAdressen WHERE PKEY = 'A04'");
    }
    // The copy panel's button, its search answered by `act`.
    void search(const char* button, const std::function<void(dokeditor::TpFrmSuchAdresse*)>& act) {
        whenModal([act](QWidget* m) {
            auto* f = qobject_cast<dokeditor::TpFrmSuchAdresse*>(m);
            ASSERT_NE(f, nullptr) << m->metaObject()->className();
            act(f);
        });
        click(addresses().findChild<QToolButton*>(button));
        settle();
        expectModalsAnswered();
    }
};

TEST_F(AddressSearchWalk, TheInvoicesSearchLeftWithoutAPickKeepsItsAddressWhateverTheOffersSearchPicked) {
    struct Way {
        const char* name;
        std::function<void(dokeditor::TpFrmSuchAdresse*)> leave;
    };
    const Way ways[] = {
        {"Escape", [](dokeditor::TpFrmSuchAdresse* f) { key(f, Qt::Key_Escape); }},
        {"close box", [](dokeditor::TpFrmSuchAdresse* f) { f->close(); }},
    };
    begin();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The bank's number picked in the offer's copy panel.
        openFromBrowser("OF-001");
        chooseTab(&addresses());
        search("pSBZAdrnr", [](dokeditor::TpFrmSuchAdresse* f) {
            typeOver(f->pSuche, "000002");
            key(f->pSuche, Qt::Key_Return);
        });
        ASSERT_EQ(addresses().pEZAdrnr->text().toStdString(), "000002");
        ASSERT_EQ(addresses().pEZName->text().toStdString(), "Musterbank Bern");
        // The invoice's copy panel searched and left without a pick.
        openFromBrowser("RE-001");
        chooseTab(&addresses());
        const std::string number = addresses().pEZAdrnr->text().toStdString();
        const std::string name = addresses().pEZName->text().toStdString();
        ASSERT_EQ(number, "000102");
        search("pSBZSuchtxt", way.leave);
        EXPECT_EQ(addresses().pEZAdrnr->text().toStdString(), number);
        EXPECT_EQ(addresses().pEZName->text().toStdString(), name);
        leaveByOrdner();
        EXPECT_EQ(storedCopy("ADRN"), number);
        EXPECT_EQ(storedCopy("NAME"), name);
    }
}

// The search marks the address it found and no other, as the search text changes too.
TEST_F(AddressSearchWalk, TheSearchMarksOnlyTheAddressFound) {
    begin();
    openFromBrowser("RE-001");
    chooseTab(&addresses());
    std::set<int> first, second;
    std::string firstNumber, secondNumber;
    search("pSBZAdrnr", [&](dokeditor::TpFrmSuchAdresse* f) {
        widgets::StringGrid* g = f->pAdvSGAdressen;
        typeOver(f->pSuche, "000101");
        first = g->selectedRows();
        firstNumber = g->cell(1, g->row());
        typeOver(f->pSuche, "000002");
        second = g->selectedRows();
        secondNumber = g->cell(1, g->row());
        key(f, Qt::Key_Escape);
    });
    EXPECT_EQ(firstNumber, "000101");
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(secondNumber, "000002");
    EXPECT_EQ(second.size(), 1u);
}

}  // namespace
}  // namespace acceptance
