/*
 * Loads the articles of a catalogue into memory, finds and filters among them, and hands chosen
 * numbers to the positions engine. The text comparisons fold both sides to lower-case code points
 * through falten, so prefix, pattern and row search agree on which letters are equal.
 * Artikel_uebernehmen steers the engine through its current row, PosiZeile: it sets that row
 * before the calls that depend on it and leaves it on the final row at the end.
 */
#include "masterdata/ArtikelSuche.h"

#include "masterdata/KatalogIndex.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"
#include "masterdata/Artikel.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "positions/Positionen.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace artsuche {

namespace {

// UTF-8 into code points, letters folded to lower case (ASCII and Latin-1).
std::u32string falten(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        int n = 1;
        // The lead byte gives the length and the top bits. For the bytes C3 84, cp starts as 3,
        // becomes (3 << 6) | 4 = 0xC4 and is folded to 0xE4.
        if (c >= 0xF0) n = 4, cp = c & 0x07;
        else if (c >= 0xE0) n = 3, cp = c & 0x0F;
        else if (c >= 0xC0) n = 2, cp = c & 0x1F;
        // A sequence cut off by the end of the text is taken as a single byte, so the next loop
        // does not read past the end.
        if (i + n > s.size()) n = 1, cp = c;
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        // 0xD7 is the multiplication sign; it lies among the Latin-1 capitals but has no lower
        // case.
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) cp += 32;
        out.push_back(cp);
    }
    return out;
}

bool muster(const std::u32string& t, std::size_t i, const std::u32string& m, std::size_t j) {
    // Iterative match with backtracking to the last star.
    std::size_t stern = std::u32string::npos, merk = 0;
    while (i < t.size()) {
        // A star first stands for no characters at all; stern and merk remember where to resume if
        // that proves too short.
        if (j < m.size() && m[j] == U'*') {
            stern = j++;
            merk = i;
        } else if (j < m.size() && m[j] == t[i]) {
            ++i;
            ++j;
        } else if (stern != std::u32string::npos) {
            // After a mismatch the last star swallows one more character. With "a*c" on "abcc" the
            // pattern is used up after the first c, so matching resumes at index 3 and succeeds
            // there.
            j = stern + 1;
            i = ++merk;
        } else {
            return false;
        }
    }
    while (j < m.size() && m[j] == U'*') ++j;
    return j == m.size();
}

}  // namespace

// The marker counts anywhere in the unit, not only at its start.
bool IstTitel(std::string_view meh1) { return meh1.find("T*") != std::string::npos || meh1.find("t*") != std::string::npos; }

bool BeginntMit(const std::string& text, const std::string& anfang) {
    const std::u32string t = falten(text), a = falten(anfang);
    return t.compare(0, a.size(), a) == 0 && t.size() >= a.size();
}

bool PasstMuster(const std::string& text, const std::string& m) { return muster(falten(text), 0, falten(m), 0); }

std::vector<std::string> Spalten(const Zeile& z, int modus) {
    if (modus == 2) return {z.artnr2, z.suchtxt, z.artnr1};
    if (modus == 3) return {z.suchtxt, z.artnr1, z.artnr2};
    return {z.artnr1, z.suchtxt, z.artnr2};
}

// Counted from 1 and tied to the arrangement in Spalten: mode 2 puts ARTNR1 third, mode 3 second.
// Change both together.
int ArtNrSpalte(int modus) { return modus == 2 ? 3 : modus == 3 ? 2 : 1; }

int Finden(const std::vector<std::vector<std::string>>& zeilen, const std::string& text, const std::vector<bool>& sichtbar) {
    if (text.empty()) return -1;
    const std::u32string a = falten(text);
    // Columns form the outer loop, so a hit in column 1 of a late row wins over a hit in column 2
    // of an earlier row.
    for (std::size_t col = 0; col < 3; ++col)
        for (std::size_t r = 0; r < zeilen.size(); ++r) {
            // A flag list that is not empty must hold one flag for each row, as it is indexed by
            // row.
            if (!sichtbar.empty() && !sichtbar[r]) continue;
            if (col < zeilen[r].size() && falten(zeilen[r][col]).compare(0, a.size(), a) == 0 &&
                falten(zeilen[r][col]).size() >= a.size())
                return static_cast<int>(r);
        }
    return -1;
}

std::optional<std::vector<Zeile>> Laden(const std::string& katalog, std::string& fehler) {
    artikel::ArtikelKatalog k(katalog);
    const std::string pfad = k.Pfad();
    std::error_code ec;
    db::Connection c;
    if (pfad.empty() || !std::filesystem::exists(pfad, ec) || !c.open(pfad, db::OpenMode::Existing)) {
        // The reason is the path, or the catalogue name when no path was found for it.
        fehler = pfad.empty() ? katalog : pfad;
        return std::nullopt;
    }
    // A catalogue holds up to some 100,000 articles: the rows go straight into the list.
    std::vector<Zeile> out;
    // The count only reserves memory; if it fails, the list simply grows while it is filled.
    if (const db::DataSet n = c.select("SELECT COUNT(*) FROM ART_JoxRudud"); n.ok() && !n.isEmpty())
        out.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, n.rows()[0][0].toInteger())));
    const bool ok = c.eachRow("SELECT ARTNR1, SUCHTXT, ARTNR2, MEH1 FROM ART_JoxRudud ORDER BY ARTNR1", {},
                              [&](const db::RowView& r) {
                                  out.push_back({std::string(r.text(0)), std::string(r.text(1)), std::string(r.text(2)),
                                                 IstTitel(r.text(3))});
                              });
    if (!ok) {
        fehler = c.lastError();
        JoxLogfile::WriteLog("pFrmArtSuchenCloud", "OpenArtDB Error", katalog);
        return std::nullopt;
    }
    JoxLogfile::WriteLog("pFrmArtSuchenCloud", "Anzahl Art in DB", std::to_string(out.size()));
    return out;
}

std::vector<std::string> Werkzeug_anbieten(const std::string& katalog, const std::string& artNr, bool regieDokument) {
    std::vector<std::string> liste;
    // Only a number that begins with "3" leads to an offer: "3120" searches for numbers beginning
    // with "5120". Failures further down also give an empty list, without a message.
    if (artNr.empty() || artNr[0] != '3' || !regieDokument) return liste;
    const std::string prefix = "5" + artNr.substr(1);
    artikel::ArtikelKatalog k(katalog);
    db::Connection c;
    if (k.Pfad().empty() || !c.open(k.Pfad(), db::OpenMode::Existing)) return liste;
    // The number is a prefix as it stands: "%" and "_" in it match only themselves.
    db::DataSet d = c.select("SELECT ARTNR1, SUCHTXT FROM ART_JoxRudud WHERE ARTNR1 LIKE ?1 ESCAPE '\\' ORDER BY ARTNR1",
                             {{1, katalog::LiteralLike(prefix) + "%"}});
    if (!d.ok()) return liste;
    for (const auto& r : d.rows()) liste.push_back(r[0].toString() + ";" + r[1].toString());
    return liste;
}

void Artikel_uebernehmen(posi::Positionen& p, const std::vector<std::string>& nummern, bool aufSpNr) {
    if (nummern.empty()) return;
    // A current row below 1 is treated as row 1.
    const int r = std::max(1, p.PosiZeile);
    int ziel = r;
    if (nummern.size() == 1) {
        p.PosiZeile = r;
        p.grid.setCell(posi::cPosNr, r, nummern[0]);
        p.Posi_B(true);
        // Written a second time so that the cell holds the chosen number whatever Posi_B left in
        // it, before the row is calculated.
        p.grid.setCell(posi::cPosNr, r, nummern[0]);
        p.SpaltenRabatt_Totale_rechnen(r, posi::cPreis, p.grid.cell(posi::cPreis, r));
        p.ZeilenhoeheGesperrt = false;
        p.Posi_RowHoehe_bestimmen(r);
    } else {
        p.PosiZeile = r;
        // The new rows are all made before the first number is entered: with r = 4 and three
        // numbers, they are rows 5 to 7.
        p.Posi_Zeilen_einfuegen(r + 1, static_cast<int>(nummern.size()), 0);
        p.PosiZeile = r + 1;
        // PosiZeile itself is the loop counter, since Posi_B is given no row. It ends one past the
        // last new row and is therefore set back to ziel below.
        for (const std::string& nr : nummern) {
            p.grid.setCell(posi::cPosNr, p.PosiZeile, nr);
            p.Posi_B(false);
            p.ZeilenhoeheGesperrt = false;
            ++p.PosiZeile;
        }
        p.PositionenSichtbar = true;
        p.Posi_alle_speichern(1);
        ziel = r + 1;
    }
    p.PosiZeile = ziel;
    p.PosiSpalte = aufSpNr ? posi::cSpNr : posi::cMenge;
}

}  // namespace artsuche
