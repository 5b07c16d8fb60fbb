/*
 * Merges a source catalogue into a target in two passes. The source is read whole, and the
 * target's article numbers go into a map that decides for each source article whether it is
 * inserted or only has price columns filled. The second pass runs only after a yes from
 * frageLoeschen and compares the numbers the other way round. Both passes share one transaction
 * and one result, so nothing becomes final before the commit at the end, and leaving early by any
 * return undoes the work.
 */
#include "masterdata/KatalogAktualisierung.h"

#include "datastore/TableKinds.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"
#include "platform/db/Connection.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace katalog {

namespace {

// Article numbers compare without regard to the case of ASCII letters, as a LIKE does; the numbers
// of a catalogue are read once into a map so that a lookup needs no scan of the table.
std::string Schluessel(const std::string& nr) {
    // Only a to z are changed; bytes of umlauts stay as they are, so numbers differing in the case
    // of such letters remain different.
    std::string k = nr;
    for (char& c : k)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return k;
}

using Nummern = std::unordered_map<std::string, std::vector<std::string>>;

bool NummernLesen(db::Connection& c, Nummern& out) {
    // Reading by rowid puts the oldest row's spelling first in each list, which the look-up later
    // relies on through front().
    db::DataSet d = c.select("SELECT ARTNR1 FROM ART_JoxRudud ORDER BY rowid");
    if (!d.ok()) return false;
    for (const auto& row : d.rows()) out[Schluessel(row[0].toString())].push_back(row[0].toString());
    return true;
}

std::string PreisUpdateSql() {
    std::string s = "UPDATE ART_JoxRudud SET ";
    int n = 0;
    // Numbers the parameters in threes: STXT1, MEH1, VK1 are ?1 to ?3, and VK10 is ?30, which
    // leaves ?31 for the article number. The caller must bind in this same order.
    for (int i = 1; i <= 10; ++i)
        for (const char* c : {"STXT", "MEH", "VK"}) s += c + std::to_string(i) + " = ?" + std::to_string(++n) + ",";
    // Removes the comma after the last column, which would make the statement invalid.
    s.pop_back();
    return s + " WHERE ARTNR1 = ?31";
}

AktualisierungsErgebnis Fehler(const char* key, std::string detail = {}) {
    AktualisierungsErgebnis e;
    e.textKey = key;
    e.detail = std::move(detail);
    // Only failures with a detail reach the log; plain refusals such as a missing target do not.
    if (!e.detail.empty()) JoxLogfile::WriteLog("Katalog_aktualisieren", key, e.detail);
    return e;
}

}  // namespace

AktualisierungsErgebnis Katalog_aktualisieren(const std::string& quelle, const std::string& ziel,
                                              const Aktualisierung& wie) {
    if (quelle.empty()) return Fehler("T_KAT02");
    if (ziel.empty()) return Fehler("T_256");
    // The names are compared as given, before they are turned into paths.
    if (quelle == ziel) return Fehler("T_198");
    const std::filesystem::path qPfad = HostPfad(quelle), zPfad = HostPfad(ziel);
    db::Connection q, z;
    // Neither file is created: a catalogue without its file cannot be updated.
    if (qPfad.empty() || !q.open(qPfad, db::OpenMode::Existing)) return Fehler("T_224", quelle);
    if (zPfad.empty() || !z.open(zPfad, db::OpenMode::Existing)) return Fehler("T_224", ziel);

    // The source is held in memory for both passes, the second of which needs its full list of
    // numbers.
    db::DataSet src = q.select("SELECT * FROM ART_JoxRudud");
    if (!src.ok()) return Fehler("T_224", q.lastError());

    Nummern imZielNr;
    if (!NummernLesen(z, imZielNr)) return Fehler("T_224", z.lastError());
    db::Transaction t(z);
    if (!t.ok()) return Fehler("T_KAT01", z.lastError());
    db::Query imZiel(z, "SELECT * FROM ART_JoxRudud WHERE ARTNR1 = ?1"), update(z, PreisUpdateSql()),
        insert(z, TpSQLitefrm::InsertSqlArticle());
    db::Query loeschen(z, "DELETE FROM ART_JoxRudud WHERE ARTNR1 = ?1");
    const auto spalten = tablekinds::columnNames(80);
    AktualisierungsErgebnis r;
    // The error is returned as a fresh result, so the counts gathered so far are dropped with the
    // rolled-back work.
    auto fail = [&](db::Query& qu) {
        AktualisierungsErgebnis e = Fehler("T_KAT01", qu.lastError());
        return e;
    };
    // Without a callback the run goes on; only a false from it cancels.
    auto fortschritt = [&](int step, std::size_t i, std::size_t n, const std::string& nr) {
        return !wie.fortschritt || wie.fortschritt(step, i, n, nr);
    };

    const std::size_t total = src.recordCount();
    const int cArt = src.findField("ARTNR1");
    for (std::size_t i = 0; i < total; ++i) {
        const auto& row = src.rows()[i];
        const std::string artnr = cArt >= 0 ? row[static_cast<std::size_t>(cArt)].toString() : "";
        if (!fortschritt(1, i + 1, total, artnr)) {
            // On a cancel the counts in r still show the work done so far, although it is undone;
            // a caller has to look at abgebrochen first.
            r.abgebrochen = true;
            return r;  // the transaction rolls back
        }
        // The map also holds articles copied earlier in this pass, so a number that occurs twice
        // in the source is not simply inserted twice.
        const auto held = imZielNr.find(Schluessel(artnr));
        db::DataSet hit;
        if (held != imZielNr.end()) {
            // The first of the target's spellings, as the lookup's first row.
            imZiel.setParam(1, held->second.front());
            hit = imZiel.select();
            if (!hit.ok()) return fail(imZiel);
        }
        if (held != imZielNr.end() && !hit.isEmpty()) {
            // Only the columns whose price is 0 in the target take the source's column.
            bool ergaenzt = false;
            int n = 0;
            for (int k = 1; k <= 10; ++k) {
                const std::string sk = std::to_string(k);
                // Each price column is judged alone: with VK3 at 0 and VK4 at 12.50, the source
                // supplies STXT3, MEH3 and VK3, while the three fields of column 4 stay.
                const bool leer = hit.fieldByName("VK" + sk).asFloat() == 0.0;
                ergaenzt = ergaenzt || leer;
                auto value = [&](const std::string& col) -> db::Value {
                    if (leer) {
                        const int c = src.findField(col);
                        return c >= 0 ? row[static_cast<std::size_t>(c)] : db::Value();
                    }
                    // The statement sets all thirty fields, so a column that is kept must be bound
                    // with its own present value.
                    return hit.fieldByName(col).value();
                };
                update.setParam(++n, value("STXT" + sk));
                update.setParam(++n, value("MEH" + sk));
                update.setParam(++n, value("VK" + sk));
            }
            update.setParam(31, artnr);
            if (!update.exec()) return fail(update);
            // Counts articles, not columns: three filled columns in one article add 1.
            if (ergaenzt) ++r.ergaenzt;
        } else {
            for (const auto& col : spalten) {
                const int c = src.findField(col);
                // A column the source lacks is bound as a default db::Value, so catalogues with
                // different column sets can still be merged.
                db::Value v = c >= 0 ? row[static_cast<std::size_t>(c)] : db::Value();
                if (col == "ARTTXT" && wie.alsRtf) v = db::Value(wie.alsRtf(v.toString()));
                insert.setParam(col, std::move(v));
            }
            if (!insert.exec()) return fail(insert);
            // Keeps the map in step with the table for the source rows still to come.
            imZielNr[Schluessel(artnr)].push_back(artnr);
            ++r.kopiert;
        }
    }

    // The question comes while the transaction is open, so a no merely skips the deletion and the
    // first pass is still committed.
    if (wie.frageLoeschen && wie.frageLoeschen()) {
        Nummern inQuelle;
        // Only the keys matter here; the lists behind them stay empty.
        for (const auto& row : src.rows())
            if (cArt >= 0) inQuelle[Schluessel(row[static_cast<std::size_t>(cArt)].toString())];
        // Read again after the first pass, so the list includes the articles just copied.
        db::DataSet nummern = z.select("SELECT ARTNR1 FROM ART_JoxRudud");
        if (!nummern.ok()) return Fehler("T_KAT01", z.lastError());
        const std::size_t n = nummern.recordCount();
        for (std::size_t i = 0; i < n; ++i) {
            const std::string artnr = nummern.rows()[i][0].toString();
            if (!fortschritt(2, i + 1, n, artnr)) {
                r.abgebrochen = true;
                return r;
            }
            if (inQuelle.count(Schluessel(artnr))) continue;
            loeschen.setParam(1, artnr);
            if (!loeschen.exec()) return fail(loeschen);
            // One DELETE removes every row with that number, so the count comes from changes() and
            // not from the loop.
            r.geloescht += static_cast<std::size_t>(z.changes());
        }
    }
    if (!t.commit()) return Fehler("T_KAT01", z.lastError());
    return r;
}

}  // namespace katalog
