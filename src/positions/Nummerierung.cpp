// New position numbers: one to five parts joined by ".", each printed with its own digit count.
#include "positions/Nummerierung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/os/NumberText.h"
#include "platform/os/Numbers.h"

namespace posi {

namespace {
// Section name shared by the reading and the writing of the settings, so both work on the same
// keys.
const char* const kSektion = "Nummerierung";

// A digit count outside 1 to 9 moves to the nearest bound; a key read as 0 therefore gives 1
// digit, which pads nothing.
int stellen(int n) { return std::clamp(n, 1, 9); }

// A whole number zero-padded to n digits when fixed; a longer number is printed whole.
std::string gepolstert(long long v, int n, bool fix) {
    // The sign comes off before the padding, so the zeros stand between sign and digits: -7 with n
    // = 3 gives "-007".
    std::string s = std::to_string(v < 0 ? -v : v);
    if (fix && static_cast<int>(s.size()) < n) s.insert(0, static_cast<std::size_t>(n) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

std::string schlicht(double v) {
    // Whole values print without exponent or decimals. The bound of 1e15 also keeps the cast
    // within long long; infinities and NaN fail the test and go to the general format.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return os::numberText(v, 'g', 15);
}

std::string ohneLeerzeichen(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}
}  // namespace

void Nummerierung::Einstellungen_lesen() {
    const JoxAppData ad;
    // A HauptNr of 0 counts as a first run. The defaults are written first and then read back
    // below, so both cases fill the fields by the same path.
    if (ad.ReadInteger(kSektion, "HauptNr", 0) == 0) {
        ad.WriteInteger(kSektion, "HauptNr", true, 3);
        ad.WriteBool(kSektion, "fixHauptNr", true, true);
        ad.WriteInteger(kSektion, "UnterNr", true, 3);
        ad.WriteBool(kSektion, "fixUnterNr", true, true);
        ad.WriteBool(kSektion, "fixZusatzNr", true, true);
        ad.WriteInteger(kSektion, "ZusatzNr", true, 2);
    }
    hauptStellen = stellen(ad.ReadInteger(kSektion, "HauptNr", 0));
    unterStellen = stellen(ad.ReadInteger(kSektion, "UnterNr", 0));
    zusatzStellen = stellen(ad.ReadInteger(kSektion, "ZusatzNr", 0));
    hauptFix = ad.ReadBool(kSektion, "fixHauptNr", false);
    unterFix = ad.ReadBool(kSektion, "fixUnterNr", false);
    zusatzFix = ad.ReadBool(kSektion, "fixZusatzNr", false);
    nurNummerierte = ad.ReadBool(kSektion, "welchePos0", false);
    for (int i = 0; i < 3; ++i) titelSchema[i] = ad.ReadBool(kSektion, "TitelMeccano" + std::to_string(i), false);
    // Items 0 and 2 exclude each other; a file holding both keeps item 0.
    if (titelSchema[0]) titelSchema[2] = false;
    // Any stored value is forced into 0 to 3. Nummerieren tests only 0, 1 and 2, so 3 lets the run
    // go on to the last row with text.
    endeBei = std::clamp(ad.ReadInteger(kSektion, "EndeBei", 0), 0, 3);
}

void Nummerierung::Einstellungen_speichern() const {
    const JoxAppData ad;
    ad.WriteInteger(kSektion, "HauptNr", true, hauptStellen);
    ad.WriteInteger(kSektion, "UnterNr", true, unterStellen);
    ad.WriteInteger(kSektion, "ZusatzNr", true, zusatzStellen);
    ad.WriteBool(kSektion, "fixHauptNr", true, hauptFix);
    ad.WriteBool(kSektion, "fixUnterNr", true, unterFix);
    ad.WriteBool(kSektion, "fixZusatzNr", true, zusatzFix);
    ad.WriteBool(kSektion, "welchePos0", true, nurNummerierte);
    for (int i = 0; i < 3; ++i) ad.WriteBool(kSektion, "TitelMeccano" + std::to_string(i), true, titelSchema[i]);
    ad.WriteInteger(kSektion, "EndeBei", true, endeBei);
}

// Only ticking clears the opposite item; unticking leaves it alone, and item 1 combines with
// either. With item 0 on, ticking item 2 clears item 0 and returns "T_1069". An item outside 0 to
// 2 changes nothing.
std::string Nummerierung::Titelschema_setzen(int item, bool an) {
    std::string hinweis;
    if (item < 0 || item > 2) return hinweis;
    if (an && item == 0 && titelSchema[2]) {
        hinweis = "T_1070";
        titelSchema[2] = false;
    } else if (an && item == 2 && titelSchema[0]) {
        hinweis = "T_1069";
        titelSchema[0] = false;
    }
    titelSchema[item] = an;
    return hinweis;
}

int Nummerierung::Punkte_zaehlen(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '.'));
}

// How far a text is split depends on punkte_, counted from the start number, and not on the text
// alone. With 0 the whole text becomes teile[0], with 1 at most two parts are taken, from 2 on up
// to five: "1.2.3" with punkte_ 1 gives "1" and "2". A text without a point sets punkte_ to 0,
// which also holds for later calls.
void Nummerierung::Nummer_zerlegen(const std::string& text) {
    const std::string t = text.substr(0, 51);  // before the parts are emptied: text may be one of them
    teile = {};
    if (t.find('.') == std::string::npos) punkte_ = 0;
    if (punkte_ == 0) {
        teile[0] = t;
        return;
    }
    std::vector<std::string> stuecke;
    std::size_t a = 0;
    for (;;) {
        // Empty pieces are kept, so each piece stays at its own index: "1..3" gives "1", "" and
        // "3".
        const std::size_t p = t.find('.', a);
        stuecke.push_back(t.substr(a, p == std::string::npos ? std::string::npos : p - a));
        if (p == std::string::npos) break;
        a = p + 1;
    }
    const std::size_t n = std::min<std::size_t>(stuecke.size(), punkte_ >= 2 ? 5 : 2);
    for (std::size_t i = 0; i < n; ++i) teile[i] = stuecke[i];
}

double Nummerierung::wert(int i) const { return JoxStrings::ToNumber(teile[static_cast<std::size_t>(i)], false); }

// The level is 5 less the number of empty parts behind the main one: "1" and "2" filled give level
// 2, or 3 with tiefer. The main part is never left empty, so the level is at least 1. The counter
// is then loaded from the part on that level; callers opening a new level set it to 1 afterwards.
void Nummerierung::Ebene_bestimmen(bool tiefer) {
    if (teile[0].empty()) teile[0] = "0";
    ebene = 5;
    for (int i = 4; i >= 1; --i) ebene -= teile[static_cast<std::size_t>(i)].empty();
    // Five levels are all a number has: a title on level 5 numbers its rows on level 5 again.
    if (tiefer && ebene < 5) ++ebene;
    zaehler = os::toInteger<int>(wert(ebene - 1)).value_or(0);
}

// Levels 3 to 5 share the digit count and padding of the extra number.
std::string Nummerierung::teilText(int e, long long v) const {
    if (e == 1) return gepolstert(v, hauptStellen, hauptFix);
    if (e == 2) return gepolstert(v, unterStellen, unterFix);
    return gepolstert(v, zusatzStellen, zusatzFix);
}

// Levels above the current one are printed from teile, the last one from zaehler; the part stored
// on the current level is not read. With "1" in teile[0], level 2, counter 7 and three fixed
// digits each, the result is "001.007".
std::string Nummerierung::Nummer_bilden() const {
    if (ebene < 1 || ebene > 5) return "";
    std::string s;
    for (int e = 1; e < ebene; ++e) s += teilText(e, std::llround(wert(e - 1))) + ".";
    return s + teilText(ebene, zaehler);
}

// Works on the same members as the real run and overwrites teile, ebene and zaehler. With start
// "1", item 0 ticked and the default digits, the lines are 001 to 005, then 005.001 to 005.003,
// then 005.003.01 and 005.003.02.
std::vector<std::string> Nummerierung::Beispiel_zeigen() {
    zaehler = 0;
    punkte_ = Punkte_zaehlen(start);
    Nummer_zerlegen(start);
    Ebene_bestimmen(false);
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 10; ++i) {
        zeilen.push_back(Nummer_bilden());
        ++zaehler;
        if (titelSchema[0] && (i == 5 || i == 8)) {
            // The number just printed has to be stored as a part before going deeper, because
            // Nummer_bilden takes the upper levels from teile. The counter has already moved on,
            // hence the 1 subtracted.
            if (ebene <= 3) teile[static_cast<std::size_t>(ebene - 1)] = std::to_string(zaehler - 1);
            Ebene_bestimmen(true);
            zaehler = 1;
        }
    }
    return zeilen;
}

// A plain row prints the counter and advances it; a title prints its number, opens the level below
// and restarts the counter at 1. Rows passed over leave the counter as it is.
int Nummerierung::Nummerieren(Positionen& e) {
    ersterHaupttitel_ = false;
    const std::string haupt = IniTexte::Text("T_1301"), unter = IniTexte::Text("T_1300");
    // The level markers count as titles too, whatever the language texts read.
    auto istHaupttitel = [&](const std::string& meh) { return meh == haupt || meh == "T*"; };
    punkte_ = Punkte_zaehlen(start);
    Nummer_zerlegen(start);
    Ebene_bestimmen(false);

    PosiRaster& g = e.grid;
    int letzte = 0;
    std::vector<std::string> klartext(static_cast<std::size_t>(g.rowCount()));
    for (int r = 1; r < g.rowCount(); ++r) {
        // The plain text decides whether a row is empty, so a cell holding only formatting counts
        // as empty. The last row with text bounds the run.
        klartext[static_cast<std::size_t>(r)] = JoxStrings::Trim(RtfNachText(g.cell(cText, r)));
        if (!klartext[static_cast<std::size_t>(r)].empty()) letzte = r;
    }
    int anzahl = 0;
    const int erste = e.PosiZeile;
    const Positionen::Aktion aktion(e);  // every row numbered, or none of them
    for (int r = std::max(erste, 1); r <= letzte; ++r) {
        // The end conditions hold only for rows after the starting one; otherwise a run begun on a
        // main title would stop at once.
        const bool folgend = r != erste;
        const std::string& text = klartext[static_cast<std::size_t>(r)];
        const std::string& fall = g.cell(cFall, r);
        const std::string& meh = g.cell(cMeh, r);
        if (folgend && endeBei == 1 && text.empty()) break;
        if (text.empty()) continue;
        // Has to stand before the next test, which would pass over an "888" row instead of ending
        // the run.
        if (folgend && endeBei == 2 && fall == "888") break;
        if (g.cell(cText, r).empty() || fall == "888" || fall == "777" || fall == "1000") continue;
        if (folgend && endeBei == 0 && istHaupttitel(meh)) break;
        if (nurNummerierte && g.cell(cPosNr, r).empty()) continue;

        bool titel = true;
        if (istHaupttitel(meh) && titelSchema[0]) {
            // The title's own number becomes the base: "4" is printed as "004" with three fixed
            // digits, and the rows below it become "004.001" and so on.
            Nummer_zerlegen(g.cell(cPosNr, r));
            Ebene_bestimmen(false);
        } else if (istHaupttitel(meh) && titelSchema[2]) {
            if (!ersterHaupttitel_) {
                ersterHaupttitel_ = true;
                // The first main title takes the start number, each further one the main part plus
                // 1. Further ones are reached only if endeBei is not 0, since 0 ends the run at
                // the next main title.
                teile[0] = start;
            } else {
                teile[0] = schlicht(wert(0) + 1);
            }
            Nummer_zerlegen(teile[0]);
            Ebene_bestimmen(false);
        } else if (titelSchema[1] && (ohneLeerzeichen(meh) == unter || ohneLeerzeichen(meh) == "T**")) {
            // A subtitle counts up the second part, an empty one becoming "1" if it reads as 0.
            // The level is determined anew, because the rows before may have been numbered
            // elsewhere.
            teile[1] = std::to_string(os::toInteger<long long>(wert(1)).value_or(0) + 1);
            Ebene_bestimmen(false);
        } else {
            titel = false;
        }
        g.setCell(cPosNr, r, Nummer_bilden());
        if (!titel) ++zaehler;
        e.PosiGeaendert = true;
        e.Posi_Zeile_speichern(r);
        ++anzahl;
        if (titel) {
            // Only after the title's number is written: going deeper earlier would print the title
            // itself on the lower level.
            Ebene_bestimmen(true);
            zaehler = 1;
        }
    }
    return anzahl;
}

}  // namespace posi
