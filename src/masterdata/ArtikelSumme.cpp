/*
 * Adds up the positions of a document's database into groups and derives the grand total and the
 * cost-type totals from those groups. Summen_rechnen opens the existing file, removes orphaned
 * report positions where asked, then reads the rows, skipping titles and subtotals. Each remaining
 * row founds a group or is added to one, and Zweistellig rounds at every step. VorPosNr then sorts
 * the groups. The call is thus not purely a reading one: it can change the database.
 */
#include "masterdata/ArtikelSumme.h"

#include "datastore/TableKinds.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "positions/Positionen.h"
#include "positions/Zahlformat.h"

#include <algorithm>
#include <cstdlib>

namespace artsumme {

// The value is formatted to two decimals and parsed back, so later sums build on the rounded
// figure.
double Zweistellig(double wert) { return posi::Zahl(posi::Format("#,###,##0.00", wert)); }

namespace {

// The whole text must parse: "12" is a number, while "12a" counts as text.
bool zahl(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = os::parseNumber(s.c_str(), &end);
    return end && *end == '\0';
}

}  // namespace

// Gives the order "2", "10", "A1", then empty. Two empty texts are equal, which keeps this a
// strict order as the sort demands.
bool VorPosNr(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return !a.empty() && b.empty();
    double x = 0, y = 0;
    const bool na = zahl(a, x), nb = zahl(b, y);
    if (na && nb) return x < y;
    if (na != nb) return na;
    return a < b;
}

Ergebnis Summen_rechnen(const std::string& ordner, const std::string& alias, bool regie,
                        const std::array<std::string, 10>& buchstaben) {
    Ergebnis e;
    const auto pfad = TpSQLitefrm::DatabasePath(30, ordner, alias);
    db::Connection c;
    if (!pfad || !c.open(os::toHostPath(*pfad), db::OpenMode::Existing)) {
        e.ok = false;
        e.fehler = pfad ? c.lastError() : alias;
        return e;
    }
    c.exec(tablekinds::creationText(32));
    if (regie) {
        db::DataSet r = c.select("SELECT DISTINCT RAPNR FROM JoxPosi ORDER BY RAPNR ASC");
        std::vector<std::int64_t> waisen;
        for (const auto& row : r.rows()) {
            const std::int64_t nr = row[0].toInteger();
            if (nr == 0) continue;  // the document's own positions have no report header
            db::DataSet k = c.select("SELECT 1 FROM JoxRapKopf WHERE PKEY = ?1", {{1, std::to_string(nr)}});
            if (k.ok() && k.isEmpty()) waisen.push_back(nr);  // a failed look-up counts as a header found
        }
        for (std::int64_t nr : waisen) c.exec("DELETE FROM JoxPosi WHERE RAPNR = ?1", {{1, nr}});
    }
    // The PKEY order decides which row founds a group, and so which text the group shows.
    db::DataSet d = c.select("SELECT POSNR, POSTXT, PICHOEHE, MEH, KETYP, MENGE, TOTAL FROM JoxPosi ORDER BY PKEY ASC");
    if (!d.ok()) {
        e.ok = false;
        e.fehler = d.error();
        return e;
    }
    // Titles and subtotals carry their unit markers ("T*", "T**" ..., "Z*", "Z**" ...); the
    // subtotal marker and the subtitle unit of the language file are taken too.
    const std::string titel = "T*", summe = IniTexte::Text("T_1297"), zwischen = IniTexte::Text("T_1301");
    for (const auto& row : d.rows()) {
        const std::string posnr = row[0].toString();
        std::string text = row[1].toString();
        if (row[2].toInteger() == 1) text = posi::RtfNachText(posi::Text_dekodieren(text));
        const std::string meh = row[3].toString(), ketyp = row[4].toString();
        // The language texts are checked for being empty first, because an empty prefix would
        // match every unit and drop all positions.
        if (text.empty() || meh.empty() || meh.rfind(titel, 0) == 0 || meh.rfind("Z*", 0) == 0 ||
            (!summe.empty() && meh.rfind(summe, 0) == 0) ||
            (!zwischen.empty() && meh.rfind(zwischen, 0) == 0))
            continue;
        const double menge = row[5].toFloat(), total = row[6].toFloat();
        // The text is not part of the key: rows with the same number, unit and cost type merge
        // even if their texts differ.
        auto it = std::find_if(e.gruppen.begin(), e.gruppen.end(), [&](const Gruppe& g) {
            return g.posnr == posnr && g.meh == meh && g.ketyp == ketyp;
        });
        if (it == e.gruppen.end()) {
            e.gruppen.push_back({posnr, text, meh, ketyp, Zweistellig(menge), Zweistellig(total)});
        } else {
            // Rounding follows each addition, so 0.004 three times stays 0.00, although the plain
            // sum would round to 0.01.
            it->menge = Zweistellig(it->menge + menge);
            it->total = Zweistellig(it->total + total);
        }
    }
    // A stable sort keeps groups with equal position numbers in the order in which they first
    // appeared.
    std::stable_sort(e.gruppen.begin(), e.gruppen.end(),
                     [](const Gruppe& a, const Gruppe& b) { return VorPosNr(a.posnr, b.posnr); });
    // The total adds the rounded group sums, so it agrees with the groups listed.
    for (const Gruppe& g : e.gruppen) e.gesamt += g.total;
    for (int k = 0; k < 10; ++k) {
        double s = 0;
        // A group whose cost type matches none of the letters is still part of gesamt but enters
        // no sum here.
        for (const Gruppe& g : e.gruppen)
            if (g.ketyp == buchstaben[k]) s += g.total;
        if (s != 0) e.kostenarten.push_back({k, s});
    }
    return e;
}

}  // namespace artsumme
