// The document tabs of this library, each built alone over an open document.
#include "documents/OpenDocument.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "positions/TpTSPositionen.h"
#include "editor/TpTSDeckblatt.h"
#include "editor/TpTSSchlusstxt.h"
#include "editor/TpTSVortxt.h"

#include <QGridLayout>
#include <QLayout>

#include <algorithm>

#include <gtest/gtest.h>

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
        // The header, the address tab and the text tabs arrange their controls in a form of their
        // own; the positions grid lays out the positions tab it fits itself over.
        const bool ownForm = r.tab == &basis || r.tab == &addresses || r.tab == &positions || r.tab == &preface ||
                             r.tab == &closing || r.tab == &cover;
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

}  // namespace
