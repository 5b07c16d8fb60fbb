/*
 * Reads and writes single entries of the address master over the one shared connection, and cuts
 * directory records into panel fields. Each database operation opens the file through openMaster,
 * runs one statement and closes the connection again, even when opening failed. HoechsteNummer
 * supplies the text from which NaechsteNummer works out a free number for Schreiben, while
 * Aktualisieren changes an entry in place. Verzeichnisfelder relies on SubstringToken, which keeps
 * its position in static variables between calls.
 */
#include "documents/AdressStamm.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"

namespace adressstamm {
namespace {

constexpr int kAddresses = 10;

// Leaves the master open on success, so the caller has to close it. The table must exist before
// the language column can be added, and Schreiben and Aktualisieren name that column.
bool openMaster() {
    if (!TpSQLitefrm::JoxSqlConnect_DB(kAddresses, "", "")) return false;
    TpSQLitefrm::CreateTable(kAddresses);
    TpSQLitefrm::ExistTable("JoxTable");
    TpSQLitefrm::Spalte_einfuegen_AdrDB_Sprache();
    TpSQLitefrm::query().close();
    return true;
}

std::string text(const db::DataSet& d, const char* name) {
    return d.hasField(name) ? d.fieldByName(name).asString() : std::string();
}

}  // namespace

std::string MitNullen(const std::string& number, int width) {
    std::string n = number;
    while (static_cast<int>(n.size()) < width) n.insert(0, "0");
    return n;
}

std::optional<Eintrag> Finden(const std::string& number) {
    std::optional<Eintrag> found;
    if (openMaster()) {
        db::DataSet d = TpSQLitefrm::connection().select("SELECT * FROM JoxTable WHERE AD_NR = ?", {{1, number}});
        if (d.ok() && !d.isEmpty()) {
            Eintrag e{text(d, "AD_NR"),       text(d, "AD_SUCHTEXT"), text(d, "AD_ANREDE"), text(d, "AD_VORNAME"),
                      text(d, "AD_NAME"),     text(d, "AD_ZUSATZ"),   text(d, "AD_ADRESSE1"), text(d, "AD_ADRESSE2"),
                      text(d, "AD_PLZ"),      text(d, "AD_ORT"),      std::nullopt};
            // A NULL language stays nullopt, which keeps it apart from a stored 0.
            if (d.hasField("AD_SPRACHE") && !d.fieldByName("AD_SPRACHE").isNull())
                e.sprache = static_cast<int>(d.fieldByName("AD_SPRACHE").asInteger());
            found = e;
        }
    }
    TpSQLitefrm::CloseDataBase();
    return found;
}

std::string HoechsteNummer() {
    std::string nr;
    if (openMaster()) {
        // This is text order, where "999" comes after "001000"; it agrees with numeric order as
        // long as the numbers are filled to one width.
        db::DataSet d = TpSQLitefrm::connection().select("SELECT * FROM JoxTable ORDER BY AD_NR DESC LIMIT '1'");
        if (d.ok() && !d.isEmpty()) nr = text(d, "AD_NR");
    }
    TpSQLitefrm::CloseDataBase();
    return nr;
}

std::string NaechsteNummer(const std::string& highest, int width) {
    // With width 6, "000102" is read as 102 and becomes "000103".
    return MitNullen(std::to_string(static_cast<long long>(JoxStrings::ToInteger(highest)) + 1), width);
}

std::string PanelNummer(const std::string& typed, int width) {
    const std::string t = JoxStrings::Trim(typed);
    // One character that is no digit, be it a minus sign or an inner blank, makes the whole entry
    // text and skips the filling.
    if (t.find_first_not_of("0123456789") != std::string::npos) return t;
    const std::size_t first = t.find_first_not_of('0');
    // With width 6, "0042" and "00000042" both become "000042", because the zeros are cut before
    // filling; an empty entry gives "000000".
    return MitNullen(first == std::string::npos ? "0" : t.substr(first), width);
}

bool Aktualisieren(const Eintrag& e, std::string& error) {
    if (!openMaster()) {
        error = TpSQLitefrm::connection().lastError();
        TpSQLitefrm::CloseDataBase();
        return false;
    }
    db::Params p;
    std::string sql = "UPDATE JoxTable SET AD_SUCHTEXT = :AD_SUCHTEXT, AD_ANREDE = :AD_ANREDE, AD_VORNAME = :AD_VORNAME, "
                      "AD_NAME = :AD_NAME, AD_ZUSATZ = :AD_ZUSATZ, AD_ADRESSE1 = :AD_ADRESSE1, AD_ADRESSE2 = :AD_ADRESSE2, "
                      "AD_PLZ = :AD_PLZ, AD_ORT = :AD_ORT";
    const std::pair<const char*, const std::string*> cols[] = {
        {"AD_SUCHTEXT", &e.such}, {"AD_ANREDE", &e.anrede}, {"AD_VORNAME", &e.vorname}, {"AD_NAME", &e.name},
        {"AD_ZUSATZ", &e.zusatz}, {"AD_ADRESSE1", &e.adr1}, {"AD_ADRESSE2", &e.adr2},    {"AD_PLZ", &e.plz},
        {"AD_ORT", &e.ort}};
    for (const auto& [name, value] : cols) p.set(name, JoxStrings::Trim(*value));
    // The column joins the statement only when a language is given; named without one, it would
    // overwrite the stored language with NULL.
    if (e.sprache) {
        sql += ", AD_SPRACHE = :AD_SPRACHE";
        p.set("AD_SPRACHE", *e.sprache);
    }
    p.set("AD_NR", e.nr);
    const bool ok = TpSQLitefrm::connection().exec(sql + " WHERE AD_NR = :AD_NR", p);
    if (!ok) {
        error = TpSQLitefrm::connection().lastError();
        JoxLogfile::WriteLog("SqLiteXE Error", "Adresse aktualisieren", error);
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

bool Schreiben(const Eintrag& e, int typ, std::string& error) {
    if (!openMaster()) {
        error = TpSQLitefrm::connection().lastError();
        TpSQLitefrm::CloseDataBase();
        return false;
    }
    db::Params p;
    p.set("AD_NR", e.nr);
    const std::pair<const char*, const std::string*> cols[] = {
        {"AD_SUCHTEXT", &e.such}, {"AD_ANREDE", &e.anrede}, {"AD_VORNAME", &e.vorname}, {"AD_NAME", &e.name},
        {"AD_ZUSATZ", &e.zusatz}, {"AD_ADRESSE1", &e.adr1}, {"AD_ADRESSE2", &e.adr2},    {"AD_PLZ", &e.plz},
        {"AD_ORT", &e.ort}};
    for (const auto& [name, value] : cols) p.set(name, JoxStrings::Trim(*value));
    p.set("AD_ART", std::to_string(typ));
    if (e.sprache) p.set("AD_SPRACHE", *e.sprache);
    else p.set("AD_SPRACHE", nullptr);
    for (const char* empty : {"AD_TELEFON", "AD_TELEFON2", "AD_FAX", "AD_NATEL", "AD_EMAIL", "AD_WEBSEITE", "AD_MEMO",
                              "AD_BRIEFANREDE"})
        p.set(empty, nullptr);
    const bool ok = TpSQLitefrm::connection().exec(TpSQLitefrm::InsertSqlAdressen(), p);
    if (!ok) {
        error = TpSQLitefrm::connection().lastError();
        JoxLogfile::WriteLog("SqLiteXE Error", "InsertSqlAdressen", error);
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

// Starts a new split and so ends one still under way elsewhere. A record of two fields gives those
// and five empty ones; an eighth field is fetched but dropped.
std::vector<std::string> Verzeichnisfelder(const std::string& record) {
    std::vector<std::string> fields;
    std::optional<std::string> t = SubstringToken(record, "\t");
    while (t && fields.size() < 7) {
        fields.push_back(*t);
        t = SubstringToken(std::nullopt, "\t");
    }
    fields.resize(7);
    return fields;
}

}  // namespace adressstamm

// The statics hold one split for the whole program, so two splits cannot be interleaved. With ";"
// as delimiter "a;;b" gives "a", "" and "b"; an empty text gives one empty token, an empty
// delimiter none.
std::optional<std::string> SubstringToken(const std::optional<std::string>& text, const std::string& delimiter) {
    static std::string rest;
    static bool done = true;
    if (text) {
        rest = *text;
        done = false;
    }
    if (done || delimiter.empty()) return std::nullopt;
    const std::size_t at = rest.find(delimiter);
    std::string token;
    if (at == std::string::npos) {
        token = rest;
        done = true;
    } else {
        token = rest.substr(0, at);
        rest.erase(0, at + delimiter.size());
        // Ends "a;" after "a"; without this the next call would return the empty rest as another
        // token.
        if (rest.empty()) done = true;
    }
    return token;
}
