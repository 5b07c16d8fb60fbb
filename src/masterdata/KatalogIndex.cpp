/*
 * Keeps the catalogue index table and the article file of each catalogue in step. Lookups open the
 * index on a connection of their own, compare numbers and names through one shared LIKE condition,
 * and report nothing found when the index cannot be read. The writing operations run their
 * refusals first and return an Ergebnis; after that Neu and Aendern change the file before the
 * index row, Kopieren moves its file in while the row's transaction is still open, and Loeschen
 * removes the row before the file. When a later step fails, Neu, Aendern and Kopieren take back
 * the file step already done.
 */
#include "masterdata/KatalogIndex.h"

#include "datastore/TpFrmSQLite.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/db/Connection.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"

#include <atomic>
#include <system_error>

KatalogUebergabe& KatalogWahl() {
    static KatalogUebergabe values;
    return values;
}

namespace katalog {

namespace {

// Parameter 1 must have gone through LiteralLike; only then is this an equality test that ignores
// ASCII case and not a wildcard search.
const char* const kMatch = " LIKE ?1 ESCAPE '\\'";

// The index on a connection of its own, its table there.
bool IndexOeffnen(db::Connection& c, bool create) {
    // The same 15 selects the path here and the table definition below, so the two must change
    // together.
    const auto path = TpSQLitefrm::DatabasePath(15, "", "");
    if (!path) return false;
    const std::filesystem::path host = os::toHostPath(*path);
    std::error_code ec;
    // SQLite creates a missing database file but not its folder.
    std::filesystem::create_directories(host.parent_path(), ec);
    if (!c.open(host, db::OpenMode::CreateIfMissing)) {
        JoxLogfile::WriteLog("SqLiteXE Error", "Katalogindex", c.lastError());
        return false;
    }
    // Without create a missing table stays missing: the caller's select then fails, which Liste
    // turns into an empty list.
    if (!create) return true;
    const db::DataSet t = c.select("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'JoxTable'");
    if (t.ok() && !t.isEmpty()) return true;
    if (!c.execScript(TpSQLitefrm::CreateTableSql(15))) {
        JoxLogfile::WriteLog("SqLiteXE Error", "Katalogindex CreateTable", c.lastError());
        return false;
    }
    return true;
}

// Columns are looked up by name, so their order in the table does not matter, but the select must
// deliver all four; row has to come from d.
Eintrag Lesen(const std::vector<db::Value>& row, const db::DataSet& d) {
    Eintrag e;
    auto at = [&](const char* n) -> const db::Value& { return row[static_cast<std::size_t>(d.findField(n))]; };
    e.nr = at("KT_KATNR").toString();
    e.name = at("KT_KATNAME").toString();
    e.typ = static_cast<int>(at("KT_KATTYP").toInteger());
    e.archiv = static_cast<int>(at("KT_KATARCHIV").toInteger());
    return e;
}

bool ZeileSchreiben(db::Connection& c, const Eintrag& e) {
    return c.exec(TpSQLitefrm::InsertSqlKatalog(), db::Params()
                                                      .set(":KT_KATNR", e.nr)
                                                      .set(":KT_KATNAME", e.name)
                                                      .set(":KT_KATTYP", e.typ)
                                                      .set(":KT_KATARCHIV", e.archiv));
}

bool Vorhanden(const char* column, const std::string& value) {
    db::Connection c;
    if (!IndexOeffnen(c, true)) return false;  // a failing select finds nothing
    db::DataSet d = c.select(std::string("SELECT KT_KATNR FROM JoxTable WHERE ") + column + kMatch,
                             db::Params().set(1, LiteralLike(value)));
    return d.ok() && !d.isEmpty();
}

// Also run on files that already hold articles (a copied catalogue, a file found by Neu), so the
// statement has to succeed when the table exists.
bool ArtikeltabelleAnlegen(const std::filesystem::path& file, std::string& error) {
    db::Connection c;
    if (!c.open(file, db::OpenMode::CreateIfMissing) || !c.exec(TpFrmSQLite::CreateArticleTable())) {
        error = c.lastError();
        return false;
    }
    return true;
}

// Only failures with a detail reach the log; plain refusals such as a number already in use go
// back to the caller unlogged.
Ergebnis Fehler(const char* key, int feld, std::string detail = {}) {
    if (!detail.empty()) JoxLogfile::WriteLog("Katalog", key, detail);
    return {key, feld, std::move(detail)};
}

}  // namespace

// The backslash is escaped as well because it is the escape sign itself: "10%_A" becomes
// "10\%\_A", which LIKE matches only as those five characters.
std::string LiteralLike(const std::string& text) {
    std::string s;
    for (char ch : text) {
        if (ch == '%' || ch == '_' || ch == '\\') s += '\\';
        s += ch;
    }
    return s;
}

// With the tag "kopie", ART_5.3db gives for instance ART_5.3db.kopie1.tmp. The counter keeps calls
// within this process apart, the exists test steps over files left from earlier runs. Staying in
// the same folder lets Ersetzen finish with a plain rename. Only the name is made, not the file.
std::filesystem::path TempBeside(const std::filesystem::path& file, const std::string& tag) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        std::filesystem::path p = file;
        p += "." + tag + std::to_string(++counter) + ".tmp";
        if (!std::filesystem::exists(p)) return p;
    }
}

// On failure the temporary file is gone too, and the message is taken before remove overwrites ec.
bool Ersetzen(const std::filesystem::path& temp, const std::filesystem::path& file, std::string& error) {
    // A connection still holding one of the two files can make the rename fail on Windows.
    db::closeIdleConnections();
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// Numbers are sorted as texts, so "10" comes before "2".
std::vector<Eintrag> Liste(bool nachName, bool create) {
    std::vector<Eintrag> out;
    db::Connection c;
    if (!IndexOeffnen(c, create)) return out;
    db::DataSet d = c.select(nachName ? "select * from JoxTable ORDER BY KT_KATNAME ASC"
                                      : "select * from JoxTable ORDER BY KT_KATNR ASC");
    if (!d.ok()) return out;
    for (const auto& row : d.rows()) out.push_back(Lesen(row, d));
    return out;
}

// out is written only when a row is found; if several spellings match, the first row delivered
// counts.
bool Finden(const std::string& nr, Eintrag& out) {
    db::Connection c;
    if (!IndexOeffnen(c, true)) return false;
    db::DataSet d = c.select(std::string("SELECT * FROM JoxTable WHERE KT_KATNR") + kMatch,
                             db::Params().set(1, LiteralLike(nr)));
    if (!d.ok() || d.isEmpty()) return false;
    out = Lesen(d.rows().front(), d);
    return true;
}

bool NameVorhanden(const std::string& name) { return Vorhanden("KT_KATNAME", name); }

std::string Katalogname_lesen(const std::string& nr) {
    Eintrag e;
    return Finden(nr, e) ? e.name : std::string();
}

std::string DateiPfad(const std::string& nr) {
    // The number is the file name as it stands; one that would leave the folder names no file.
    if (!JoxPCloud::IsPlainName(nr)) return {};
    return JoxStrings::NormalizePath(JoxPfade().DataPath() + "/Kataloge/ART_" + nr + ".3db");
}

// An empty path is the sign for a number that cannot name a file; the writing operations test for
// it before they touch the disk.
std::filesystem::path HostPfad(const std::string& nr) {
    const std::string p = DateiPfad(nr);
    return p.empty() ? std::filesystem::path() : os::toHostPath(p);
}

Ergebnis Neu(const std::string& nr, const std::string& name, int typ) {
    if (nr.empty()) return Fehler("T_173", 1);
    if (name.empty()) return Fehler("T_174", 2);
    const std::filesystem::path file = HostPfad(nr);
    if (file.empty()) return Fehler("T_173", 1, nr);
    Eintrag vorhanden;
    if (Finden(nr, vorhanden)) return Fehler("T_175", 1);
    if (NameVorhanden(name)) return Fehler("T_176", 2);
    // The file first: a row is written only for a catalogue that has its file.
    std::error_code ec;
    // Remembered before the file is opened, since opening creates it: the clean-up below may
    // remove only a file made by this call.
    const bool neu = !std::filesystem::exists(file, ec);
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!ArtikeltabelleAnlegen(file, error)) {
        if (neu) std::filesystem::remove(file, ec);
        return Fehler("T_KAT01", 0, error);
    }
    db::Connection c;
    if (!IndexOeffnen(c, true) || !ZeileSchreiben(c, {nr, name, typ == 1 ? 1 : 0, 0})) {
        // The error text is fetched while the connection is still open.
        error = c.lastError();
        c.close();
        if (neu) std::filesystem::remove(file, ec);
        return Fehler("T_KAT01", 0, error);
    }
    KatalogWahl().aKatalogNrNeu = nr;
    return {};
}

Ergebnis Aendern(const std::string& altNr, const std::string& nrFeld, const std::string& nameFeld, int typ,
                 int archiv) {
    if (nrFeld.empty()) return Fehler("T_2370", 1);
    const std::string nr = JoxStrings::Trim(nrFeld);
    const std::string name = JoxStrings::Trim(nameFeld);
    // A name of blanks would be stored empty: it counts as no name.
    if (name.empty()) return Fehler("T_2371", 2);
    if (HostPfad(nr).empty()) return Fehler("T_2370", 1, nr);
    // Another catalogue's row is never replaced.
    Eintrag anderer;
    // A change of spelling only, "abc" to "ABC", must pass: Finden would report the catalogue's
    // own row as a duplicate.
    if (!cp1252::equalsNoCase(nr, altNr) && Finden(nr, anderer)) return Fehler("T_175", 1);
    KatalogWahl().aKatalogNrNeu = nr;
    const std::filesystem::path alt = HostPfad(altNr);
    std::error_code ec;
    bool umbenannt = false;
    // The file takes the number's spelling; a host path lookup would find the old spelling again.
    const std::filesystem::path neu = alt.empty() ? HostPfad(nr) : alt.parent_path() / ("ART_" + nr + ".3db");
    if (!alt.empty() && alt.filename() != neu.filename() && std::filesystem::exists(alt, ec)) {
        // On a file system that ignores case, the new name "exists" as the old file itself when
        // only the spelling changes, so the test is left out then.
        if (!cp1252::equalsNoCase(nr, altNr) && std::filesystem::exists(neu, ec))
            return Fehler("T_KAT01", 1, neu.string() + " exists");
        db::closeIdleConnections();
        std::filesystem::rename(alt, neu, ec);
        if (ec) return Fehler("T_KAT01", 0, ec.message());
        umbenannt = true;
    }
    db::Connection c;
    bool ok = IndexOeffnen(c, true);
    if (ok) {
        // The new row is written first, then the old number's rows are deleted except the one
        // spelled exactly like the new number. From "abc" to "ABC" the pattern matches both rows,
        // and the <> condition keeps "ABC". With an unchanged number it protects the row just
        // written.
        db::Transaction t(c);
        ok = t.ok() && ZeileSchreiben(c, {nr, name, typ == 1 ? 1 : 0, archiv != 0 ? 1 : 0}) &&
             c.exec(std::string("DELETE FROM JoxTable WHERE KT_KATNR <> ?2 AND KT_KATNR") + kMatch,
                    db::Params().set(1, LiteralLike(altNr)).set(2, nr)) &&
             t.commit();
    }
    if (!ok) {
        const std::string error = c.lastError();
        // The index still names the old number, so the file goes back to its old name.
        if (umbenannt) std::filesystem::rename(neu, alt, ec);
        return Fehler("T_KAT01", 0, error);
    }
    return {};
}

Ergebnis Kopieren(const std::string& quelle, const std::string& nrFeld, const std::string& nameFeld, int typ,
                  bool differenz) {
    if (nrFeld.empty()) return Fehler("T_173", 1);
    const std::string nr = JoxStrings::Trim(nrFeld);
    const std::string name = JoxStrings::Trim(nameFeld);
    if (name.empty()) return Fehler("T_174", 2);  // blanks only: no name
    const std::filesystem::path ziel = HostPfad(nr);
    if (ziel.empty()) return Fehler("T_173", 1, nr);
    Eintrag vorhanden;
    if (Finden(nr, vorhanden)) return Fehler("T_175", 1);
    if (NameVorhanden(name)) return Fehler("T_176", 2);

    // The copy is prepared under a temporary name and takes its place with the index row.
    const std::filesystem::path von = HostPfad(quelle);
    std::error_code ec;
    std::filesystem::create_directories(ziel.parent_path(), ec);
    // The copy is built beside its target, so a failure up to the swap leaves nothing under the
    // catalogue's own name.
    const std::filesystem::path temp = TempBeside(ziel, "kopie");
    std::string error;
    if (!von.empty() && std::filesystem::exists(von, ec)) {
        std::filesystem::copy_file(von, temp, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) return Fehler("T_KAT01", 0, ec.message());
    }
    // A catalogue without its file yet is an empty one.
    if (!ArtikeltabelleAnlegen(temp, error)) {
        std::filesystem::remove(temp, ec);
        return Fehler("T_224", 0, error);
    }
    if (differenz) {
        db::Connection c;
        bool ok = c.open(temp, db::OpenMode::Existing);
        if (ok) {
            db::Transaction t(c);
            // The order counts: the first delete needs the VERBAND marks that the final update
            // resets to '0'. The second drops an article as soon as its six prices add up to more
            // than 0. The third drops "1.200" but keeps "10.5", because the point belongs to the
            // pattern.
            ok = t.ok() && c.exec("DELETE FROM ART_JoxRudud where VERBAND like '1'") &&
                 c.exec("DELETE FROM ART_JoxRudud where VK1B + VK2B + VK3B + VK4B + VK5B + VK6b > 0") &&
                 c.exec("DELETE FROM ART_JoxRudud WHERE ARTNR1 LIKE '1.%'") &&
                 c.exec("UPDATE ART_JoxRudud set VERBAND = '0'") && t.commit();
        }
        if (!ok) {
            error = c.lastError();
            c.close();
            std::filesystem::remove(temp, ec);
            return Fehler("T_224", 0, error);
        }
    }
    db::Connection c;
    bool ok = IndexOeffnen(c, true);
    if (ok) {
        // The row is written but not committed while the file moves into place. A failed move
        // leaves the row uncommitted; a failed commit removes the moved file again.
        db::Transaction t(c);
        ok = t.ok() && ZeileSchreiben(c, {nr, name, differenz ? 0 : (typ == 1 ? 1 : 0), 0});
        if (ok) ok = Ersetzen(temp, ziel, error);
        if (ok && !t.commit()) {
            std::filesystem::remove(ziel, ec);
            ok = false;
        }
    }
    if (!ok) {
        // Ersetzen has filled error if the move failed; otherwise the cause lies with the index
        // connection.
        if (error.empty()) error = c.lastError();
        std::filesystem::remove(temp, ec);
        return Fehler("T_KAT01", 0, error);
    }
    KatalogWahl().aKatalogNrNeu = nr;
    return {};
}

Ergebnis Loeschen(const std::string& nr, const std::string& hauptkatalog) {
    if (nr.empty()) return Fehler("T_105", 0);
    // Compared exactly, letter case included, before anything is deleted.
    if (nr == hauptkatalog) return Fehler("T_1504", 0);
    db::Connection c;
    if (!IndexOeffnen(c, true) ||
        !c.exec(std::string("DELETE FROM JoxTable WHERE KT_KATNR") + kMatch, db::Params().set(1, LiteralLike(nr))))
        return Fehler("T_KAT01", 0, c.lastError());
    c.close();
    db::closeIdleConnections();
    // Numbers that differ only in letter case name one catalogue: every file of that name goes,
    // none in subfolders.
    const std::filesystem::path file = HostPfad(nr);
    if (file.empty()) return {};
    std::error_code ec;
    const std::string wanted = file.filename().string();
    // With ec given, a missing folder yields an empty iteration and not an exception, so a
    // catalogue that never had a file is deleted without an error.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        if (cp1252::equalsNoCase(entry.path().filename().string(), wanted)) std::filesystem::remove(entry.path(), ec);
    }
    return {};
}

}  // namespace katalog
