// The measurement tab's list of positions shows each position's text on as many lines as its row
// in the positions grid has, up to 50 pixels or the setting "Zeilenhöhe" when that is smaller.
#include "AcceptanceWiring.h"

#include "TestShots.h"
#include "foundation/JoxAppData.h"
#include "positions/PosiRaster.h"
#include "positions/TpTSPositionen.h"
#include "reports/TpTSAusmass.h"

#include <algorithm>

namespace acceptance {
namespace {

class AusmassRowHeightWalk : public WiringWalk {
protected:
    // The upper grid's row of the position with that measurement key; -1 when it is not listed.
    static int upperRow(widgets::StringGrid* up, const std::string& key) {
        for (int r = 1; r < up->rowCount(); ++r)
            if (up->cell(TpTSAusmass::uKey, r) == key) return r;
        return -1;
    }
};

TEST_F(AusmassRowHeightWalk, APositionShowsItsLinesUpToFiftyPixelsOrTheSetLimit) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    chooseTab(w.pTSPositionen);
    widgets::StringGrid* posi = w.pTSPositionen->pAdvSGPosiB;
    // A text that runs over three lines of the text column, and the demo's one-line position 1.1.
    const int lang = 7, kurz = 2;
    typePosition(lang,
                 "Waende und Decken mit Dispersion weiss zweimal streichen, Fenster- und Tuerleibungen "
                 "inbegriffen, alle Ecken mit Kantenschutz versehen und die Anschluesse abdichten",
                 "m2", "10", "12");
    clickCell(posi, posi::cPosNr, kurz);
    const int hochLang = posi->rowHeight(lang), hochKurz = posi->rowHeight(kurz);
    ASSERT_GT(hochLang, 50) << "the long text is not higher than 50 pixels";
    ASSERT_LT(hochKurz, 40);
    const std::string keyLang = posi->cell(posi::cAusmass, lang), keyKurz = posi->cell(posi::cAusmass, kurz);

    const struct {
        const char* stored;  // "Zeilenhöhe", nullptr: missing
        int lang, kurz;
    } faelle[] = {
        {nullptr, 50, std::min(hochKurz, 50)},
        {"0", 50, std::min(hochKurz, 50)},
        {"20", 20, std::min(hochKurz, 20)},
        {"40", 40, std::min(hochKurz, 40)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.stored ? fall.stored : "missing");
        if (fall.stored) JoxAppData().WriteString("Ausmass", "Zeilenh\xC3\xB6he", true, fall.stored);
        // The list is built anew each time the tab is entered.
        chooseTab(w.pTSPositionen);
        chooseTab(w.pTSAusmass);
        widgets::StringGrid* up = w.pTSAusmass->pAdvSGAusPos;
        const int rLang = upperRow(up, keyLang), rKurz = upperRow(up, keyKurz);
        ASSERT_GT(rLang, 0);
        ASSERT_GT(rKurz, 0);
        EXPECT_EQ(up->rowHeight(rLang), fall.lang);
        EXPECT_EQ(up->rowHeight(rKurz), fall.kurz);
        if (!fall.stored) up->window()->grab().save(testenv::shot("ausmass", "zeilenhoehe.png"));
    }
}

}  // namespace
}  // namespace acceptance
