// Settings values are outside input: one that is no whole number within range (a damaged or
// hand-edited settings file) reads as none, never as what a cast beyond the range makes of it.
#include "AcceptanceDocuments.h"

#include "foundation/JoxAppData.h"

#include <QRadioButton>

namespace acceptance {
namespace {

class SettingsNumbersWalk : public DocumentWalk {};

// The browser's year filter stored as a number beyond any year: the browser opens on all years and
// lists the demo project's documents.
TEST_F(SettingsNumbersWalk, AYearFilterBeyondAnyNumberOpensTheBrowserOnAllYears) {
    start();
    for (const char* stored : {"1e10", "-1e10", "3e38"}) {
        SCOPED_TRACE(stored);
        JoxAppData().WriteString("Filter", "Jahr", true, stored);
        bool all = false, listed = false;
        whenModal([&](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            all = browser->pRBalle->isChecked() && !browser->pRBaktuelles->isChecked() && !browser->pRBletztes->isChecked();
            for (int r = 1; r < browser->pAdvSGDoku->rowCount(); ++r)
                if (browser->pAdvSGDoku->cell(1, r) == "OF-001") listed = true;
            click(browser->pBBzurueck);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        EXPECT_TRUE(all);
        EXPECT_TRUE(listed);
    }
}

}  // namespace
}  // namespace acceptance
