/*
 * Runs each load, save or delete as one session: an Open on the stack connects and creates the
 * table, the function binds its values and runs one statement, and the destructor closes up on
 * every return path. The sessions share the data set and connection of TpSQLitefrm, so none may
 * start while another still holds its Open.
 */
#include "accounting/ZugferdStammDb.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxStrings.h"

namespace {

constexpr int kCodeListFile = 17;
constexpr int kDocumentFile = 20;
constexpr int kDocumentTable = 23;

struct Open {
    bool ok;
    Open(int kind, const std::string& group, const std::string& alias, int table)
        : ok(TpSQLitefrm::JoxSqlConnect_DB(kind, group, alias)) {
        if (ok) TpSQLitefrm::CreateTable(table);
    }
    // Runs after the return value is built, and also when ok is false. The data set goes first
    // because it works on the database.
    ~Open() {
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::CloseDataBase();
    }
};

}  // namespace

std::optional<std::vector<std::string>> ZugferdEintraegeLaden(char buchstabe) {
    Open db(kCodeListFile, "", "", kCodeListFile);
    if (!db.ok) return std::nullopt;
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    // The key's first two characters: a "_" in a LIKE pattern would match any character.
    ds.setCommandText("select * from JoxZUGFeRD where substr(ZUG_KEY, 1, 2) = :P");
    // For letter 'B' this binds "B_", the prefix that ZugferdSchluessel puts before the text.
    ds.setParam("P", std::string(1, buchstabe) + "_");
    if (!ds.open()) return std::nullopt;
    // From here on a list without entries gives an empty vector; nullopt stands for failure alone.
    std::vector<std::string> out;
    for (; !ds.eof(); ds.next()) out.push_back(ds.fieldByName("ZUG_TEXT").asString());
    return out;
}

bool ZugferdEintragSpeichern(char buchstabe, const std::string& text) {
    const std::string key = ZugferdSchluessel(buchstabe, text);
    if (key.empty()) return false;
    Open db(kCodeListFile, "", "", kCodeListFile);
    if (!db.ok) return false;
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.setCommandText(TpSQLitefrm::InsertSqlZUGFeRDStamm());
    ds.setParam("ZUG_KEY", key);
    // Only the key is made file-name safe; the text keeps its characters, and texts that yield the
    // same key share it.
    ds.setParam("ZUG_TEXT", JoxStrings::Trim(text));
    return ds.execSql();
}

bool ZugferdEintragLoeschen(char buchstabe, const std::string& text) {
    const std::string key = ZugferdSchluessel(buchstabe, text);
    if (key.empty()) return false;
    Open db(kCodeListFile, "", "", kCodeListFile);
    if (!db.ok) return false;
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.setCommandText("delete from JoxZUGFeRD where ZUG_KEY = :K");
    ds.setParam("K", key);
    return ds.execSql();
}

std::optional<ZugferdFall> ZugferdFallLaden(const std::string& ordner, const std::string& alias) {
    Open db(kDocumentFile, ordner, alias, kDocumentTable);
    if (!db.ok) return std::nullopt;
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.setCommandText("select * from JoxZUGFeRD where ZUG_FALL = :F");
    ds.setParam("F", std::string(kZugferdFall));
    // No row and a failed read look alike to the caller; ZugferdExportSetzen then keeps the
    // print's values.
    if (!ds.open() || ds.eof()) return std::nullopt;
    ZugferdFall fall;
    for (const char* spalte : kZugferdFallSpalten)
        if (std::string* w = fall.WertPtr(spalte)) *w = ds.fieldByName(spalte).asString();
    fall.ZUG_FALL = kZugferdFall;
    return fall;
}

bool ZugferdFallSpeichern(const std::string& ordner, const std::string& alias, const ZugferdFall& fall) {
    Open db(kDocumentFile, ordner, alias, kDocumentTable);
    if (!db.ok) return false;
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.setCommandText(TpSQLitefrm::InsertSqlZUGFeRDFall());
    for (const char* spalte : kZugferdFallSpalten) ds.setParam(spalte, fall.Wert(spalte));
    // Bound after the loop, so the row gets the key ZugferdFallLaden asks for, whatever
    // fall.ZUG_FALL holds.
    ds.setParam("ZUG_FALL", std::string(kZugferdFall));
    return ds.execSql();
}
