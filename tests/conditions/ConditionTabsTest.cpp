// The conditions tab and the hidden overview, each built alone over an open document.
#include "conditions/TpTSBlindKond.h"
#include "conditions/TpTSKonditionen.h"
#include "documents/OpenDocument.h"

#include <gtest/gtest.h>

namespace {

// Builds both widgets directly over one document, with no main window around them. Each listed
// control must have its tab as immediate parent, so Qt deletes it along with that tab. The last
// check compares addresses: the tab refers to the caller's document and holds no copy.
TEST(ConditionTabs, TheGridsAndSwitchesOfTheCascadeAreTheTabsOwn) {
    OpenDocument doc;
    TpTSKonditionen conditions(doc);
    TpTSBlindKond overview(doc);
    EXPECT_EQ(conditions.objectName(), "pTSKonditionen");
    EXPECT_EQ(overview.objectName(), "pTSBlindKond");
    for (QWidget* w : std::initializer_list<QWidget*>{conditions.pAdvSGKond, conditions.pRGMWSt, conditions.pCBrunden,
                                                      conditions.pCBoxRabAbTot2, conditions.pCBoxNettoPos})
        EXPECT_EQ(w->parentWidget(), &conditions) << w->objectName().toStdString();
    EXPECT_EQ(overview.pAdvSGBlind->parentWidget(), &overview);
    EXPECT_EQ(&conditions.document, &doc);
}

}  // namespace
