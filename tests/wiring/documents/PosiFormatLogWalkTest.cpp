// The positions grid's numbers after the settings window changed the quantity format, and the lines
// the program log gets from the grid's clicks and its price look-up, walked on the demo tenant.
#include "PosiTabWalk.h"

#include "TestEnv.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "positions/Zahlformat.h"
#include "settings/TpFrmVoreinst2.h"

#include <QLabel>
#include <QPushButton>

#include <sstream>

namespace acceptance {
namespace {

using namespace posi;

class PosiFormatLogWalk : public PosiTabWalk {
protected:
    // The program log as it is on disk now (Windows-1252 lines, CR LF).
    static std::string programLog() {
        const std::filesystem::path p = os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt");
        return std::filesystem::exists(p) ? testenv::readFile(p) : std::string();
    }
    // The lines of a log text, trailing blanks cut.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
            out.push_back(l);
        }
        return out;
    }
    static std::string line(const std::string& tag, const std::string& key, const std::string& value) {
        std::string l = JoxLogfile::ActivityLine(tag, key, value);
        while (!l.empty() && l.back() == ' ') l.pop_back();
        return l;
    }
    // Waits until the log holds `wanted` after `from`; the lines written after `from`.
    std::vector<std::string> logUntil(std::size_t from, const std::string& wanted) {
        waitUntil([&] {
            const std::string log = programLog();
            if (log.size() <= from) return false;
            const auto l = lines(log.substr(from));
            return std::find(l.begin(), l.end(), wanted) != l.end();
        });
        return lines(programLog().substr(std::min(from, programLog().size())));
    }
    // The quick prices of the row the cursor went to are shown: the grid's price timer has run.
    void pricesShown() {
        waitUntil([this] { return !pg->pTimerPreise1_6.isActive(); });
        ASSERT_FALSE(pg->pTimerPreise1_6.isActive());
    }
    // The number of decimals a shown number has (after the decimal sign of the program's format).
    static int decimals(const std::string& shown) {
        const std::string sign = os::processFormat().decimalSign.empty() ? "." : os::processFormat().decimalSign;
        const std::size_t at = shown.rfind(sign);
        return at == std::string::npos ? 0 : static_cast<int>(shown.size() - at - sign.size());
    }
};

// A click in the grid logs that the snapshot timer runs; the price panels of the row's article are
// filled with a line for each step: the number, the catalogue to open, the article found, how many
// price columns it has, each price up to the sixth, the tables closed.
TEST_F(PosiFormatLogWalk, TheCellClickAndThePriceLookUpWriteTheirLogLines) {
    JoxAppData().WriteBool("Allgemein", "SchreibeLog", true, true);  // before the program starts
    article("Maler", "2000", "Sockel", {{"m", 3}, {"St", 4.2}});
    begin();
    setCheck(8, "ArtikelSuche", "NoEnter", false);
    // The catalogue follows the rows: row 1 without a catalogue of its own takes the main one.
    setCheck(8, "ArtikelSuche", "wechseln", true);
    openOffer();
    ASSERT_FALSE(g->cell(cPosNr, 1).empty());
    ASSERT_TRUE(g->cell(cKatalog, 1).empty());
    typeArticle(kFirstEmpty, "2000");
    pricesShown();
    std::size_t mark = programLog().size();
    clickCell(g, cPosNr, 1);
    pricesShown();
    const std::string haupt = JoxAppData().ReadString("Hauptkatalog", "Nr", "");
    ASSERT_FALSE(haupt.empty());
    const std::string hauptkat = line("Position_B", "Hauptkat, weil 1. Zeile", haupt);
    const auto first = logUntil(mark, hauptkat);
    EXPECT_NE(std::find(first.begin(), first.end(), hauptkat), first.end()) << testing::PrintToString(first);

    mark = programLog().size();
    clickCell(g, cPosNr, kFirstEmpty);
    const std::vector<std::string> got = logUntil(mark, line("Preise Positionen_B", "Close Tables", ""));
    const std::string tag = "Preise Positionen_B";
    const std::vector<std::string> expected = {
        line("PosSicherung ein", "", ""),
        line(tag, "Artikel-Nr SGPosiB", "2000"),
        line(tag, "Katalog zum \xC3\xB6" "ffnen", "Maler"),
        line(tag, "ARTNR1 aus Kat Record", "2000"),
        line(tag, "Anzahl Preise", "2"),
        line(tag, "Preis 1", "3"),
        line(tag, "Preis 2", "4.2"),
        line(tag, "Close Tables", ""),
    };
    std::size_t at = 0;
    for (const std::string& e : expected) {
        const auto it = std::find(got.begin() + static_cast<std::ptrdiff_t>(at), got.end(), e);
        ASSERT_NE(it, got.end()) << "missing, in this order: " << e << "\n" << testing::PrintToString(got);
        at = static_cast<std::size_t>(it - got.begin()) + 1;
    }
    for (const std::string& l : got) EXPECT_EQ(l.find("Preis 3"), std::string::npos) << l;
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "3.00");
}

// Three decimals chosen (the program starts again for it), the document shows its quantities so; the
// settings tab's factory values then bring two decimals back without a new start: the open grid
// shows them at once, and a quantity typed afterwards has them too.
TEST_F(PosiFormatLogWalk, TheOpenGridTakesTheQuantityFormatTheSettingsWindowStored) {
    begin();
    chooseOption(8, "Voreinst", "NK3", true);
    ASSERT_EQ(Mengenformat(), "##,###,##0.000");
    openOffer();
    std::vector<int> mengen;
    for (int r = 1; r < kFirstEmpty; ++r)
        if (!g->cell(cMenge, r).empty()) mengen.push_back(r);
    ASSERT_FALSE(mengen.empty());
    for (int r : mengen) EXPECT_EQ(decimals(g->cell(cMenge, r)), 3) << g->cell(cMenge, r);

    inSettings([this](TpFrmVoreinst2* s) {
        QTest::mouseClick(s->pTSVorein2, Qt::LeftButton, {}, s->pTSVorein2->tabRect(8).center());
        ASSERT_TRUE(s->pBBStandard->isVisible());
        answerMessage();  // yes, the factory values
        click(s->pBBStandard);
    });
    runSettings();
    ASSERT_EQ(Mengenformat(), "##,###,##0.00");
    for (int r : mengen) EXPECT_EQ(decimals(g->cell(cMenge, r)), 2) << g->cell(cMenge, r);
    clickCell(g, cMenge, mengen.front());
    typeIn("5");
    press(Qt::Key_Return);
    EXPECT_EQ(decimals(g->cell(cMenge, mengen.front())), 2) << g->cell(cMenge, mengen.front());
}

}  // namespace
}  // namespace acceptance
