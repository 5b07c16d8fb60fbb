#include "datastore/TpSQLitefrm.h"

#include "datastore/SqlAktion.h"

#include "datastore/TableKinds.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"

#include <cctype>
#include <cstdlib>

namespace {

db::Connection& conn() {
    static db::Connection c;
    return c;
}

const char* const kLogTag = "SqLiteXE Error";

void logError(const std::string& name, const std::string& statement) {
    JoxLogfile::WriteLog(kLogTag, name, statement);
}

// Table and column names come from the program's own code; anything else is refused so that a
// name can never carry SQL.
bool isIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

// A whole-value match with LIKE's own comparison (ASCII case ignored, numbers compared as text):
// the wildcards of the value are escaped.
std::string likeExact(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

const char* const kExactLike = " LIKE ? ESCAPE '\\'";

std::string insertText(int tableKind, bool semicolon, const std::vector<std::string>& extra = {}) {
    const tablekinds::TableDef* d = tablekinds::find(tableKind);
    std::vector<std::string> cols = tablekinds::columnNames(tableKind);
    cols.insert(cols.end(), extra.begin(), extra.end());
    std::string s = "INSERT OR REPLACE INTO " + std::string(d->realTable) + " (";
    for (size_t i = 0; i < cols.size(); ++i) s += (i ? "," : "") + cols[i];
    s += ") VALUES (";
    for (size_t i = 0; i < cols.size(); ++i) s += (i ? ",:" : ":") + cols[i];
    s += ')';
    if (semicolon) s += ';';
    return s;
}

void upgradeColumn(const char* column, const std::string& statement, const char* logName) {
    SqlQuery& q = TpSQLitefrm::query();
    bool opened = q.open();  // a failure only means the column counts as missing
    if (opened && q.hasField(column)) return;
    q.close();
    q.clear();
    q.add(statement);
    if (!conn().exec(statement)) logError(logName, statement);
}

}  // namespace

db::Connection& TpSQLitefrm::connection() {
    static bool configured = [] {
        conn().setBusyTimeout(std::chrono::milliseconds(4000));
        return true;
    }();
    (void)configured;
    return conn();
}

SqlDataSet& TpSQLitefrm::dataSet() {
    static SqlDataSet d(connection());
    return d;
}

SqlQuery& TpSQLitefrm::query() {
    static SqlQuery q(connection());
    return q;
}

void TpSQLitefrm::SetBusyTimeout(std::chrono::milliseconds timeout) { connection().setBusyTimeout(timeout); }

std::string TpSQLitefrm::QuoteLiteral(const std::string& value) {
    std::string s = "'";
    for (char c : value) {
        if (c == '\'') s += '\'';
        s += c;
    }
    return s + "'";
}

// --- Files -----------------------------------------------------------------------------------

std::optional<std::string> TpSQLitefrm::DatabasePath(int kind, const std::string& group, const std::string& alias) {
    static const std::pair<int, const char*> kFiles[] = {
        {1, "\\Stammdaten\\Zahlkond.3db"},   {2, "\\Stammdaten\\Mengenrabatt.3db"},
        {3, "\\Stammdaten\\Staffelrabatt.3db"}, {4, "\\Stammdaten\\Waehrung.3db"},
        {5, "\\Stammdaten\\Rabatttext.3db"}, {6, "\\Stammdaten\\Doktyp.3db"},
        {7, "\\Stammdaten\\Adresstyp.3db"},  {8, "\\Stammdaten\\Bank.3db"},
        {9, "\\Stammdaten\\Dokustatus.3db"}, {11, "\\Stammdaten\\MwSt.3db"},
        {12, "\\Stammdaten\\Projekt.3db"},   {13, "\\Stammdaten\\Textbau.3db"},
        {14, "\\Stammdaten\\Doku.3db"},      {15, "\\Kataloge\\Katalog.3db"},
        {16, "\\Stammdaten\\KopfFuss.3db"},  {17, "\\Stammdaten\\ZUGFeRD.3db"},
        {42, "\\Dokumente\\AppRapLog.3db"},
    };
    const std::string cleanGroup = JoxStrings::CleanFileName(group);
    const bool document = kind == 20 || kind == 30 || kind == 40;
    std::string path;
    if (document) {
        if (Tenant().CloudModus && alias.empty()) return std::nullopt;
        // A name from the data never leaves its folder.
        if (!JoxPCloud::IsPlainName(alias)) return std::nullopt;
        if (Tenant().CloudModus) {
            path = "c:\\pOrvelSynch\\Temp\\" + alias + "\\DokWerte.3db";
        } else {
            if (!cleanGroup.empty() && !JoxPCloud::IsPlainName(cleanGroup)) return std::nullopt;
            path = JoxPfade().DataPath() + "\\Dokumente\\" + cleanGroup + "\\" + alias + "\\DokWerte.3db";
        }
    } else if (kind == 80) {
        if (!JoxPCloud::IsPlainName(cleanGroup)) return std::nullopt;
        path = JoxPfade().DataPath() + "\\Kataloge\\ART_" + cleanGroup + ".3db";
    } else if (kind == 10) {
        if (JoxAppData().ReadInteger("Allgemein", "EinAdrStamm", 0) == 1)
            path = JoxPfade().TenantRoot() + "\\Adressen.3db";
        else
            path = JoxPfade().DataPath() + "\\Stammdaten\\Adressen.3db";
    } else if ((kind == 12 || kind == 14) && Tenant().CloudModus) {
        path = Tenant().CloudDbFolder + (kind == 12 ? "\\Projekt.3db" : "\\Doku.3db");
    } else {
        const char* file = nullptr;
        for (const auto& [k, f] : kFiles)
            if (k == kind) file = f;
        if (!file) return std::nullopt;  // a kind without a file is refused before the connection is touched
        path = JoxPfade().DataPath() + file;
    }
    return JoxStrings::NormalizePath(path);
}

bool TpSQLitefrm::OpenCatalogueFile(db::Connection& c, const std::string& catalogue, db::OpenMode mode) {
    if (catalogue.empty()) return false;
    const auto path = DatabasePath(80, catalogue, "");
    if (!path) return false;
    c.setBusyTimeout(connection().busyTimeout());
    return c.open(os::toHostPath(*path), mode);
}

namespace {
bool connectKind(int kind, const std::string& group, const std::string& alias, db::OpenMode mode);
std::uint64_t opened = 0;
}  // namespace

std::uint64_t TpSQLitefrm::OpenCount() { return opened; }

bool TpSQLitefrm::JoxSqlConnect_DB(int kind, const std::string& group, const std::string& alias) {
    return connectKind(kind, group, alias, db::OpenMode::CreateIfMissing);
}

bool TpSQLitefrm::JoxSqlConnectExisting_DB(int kind, const std::string& group, const std::string& alias) {
    return connectKind(kind, group, alias, db::OpenMode::Existing);
}

namespace {
bool connectKind(int kind, const std::string& group, const std::string& alias, db::OpenMode mode) {
    std::optional<std::string> path = TpSQLitefrm::DatabasePath(kind, group, alias);
    if (!path) {
        // Cloud mode without an alias fails silently, as callers expect; refused names are logged.
        if (!(Tenant().CloudModus && alias.empty() && (kind == 20 || kind == 30 || kind == 40)))
            logError("JoxSqlConnect_DB", "kind " + std::to_string(kind) + ": " + group + " / " + alias);
        return false;
    }
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::query().close();
    const std::filesystem::path file = os::toHostPath(*path);
    if (sqlaktion::behalten(file)) return true;  // the open action's file, with its transaction
    ++opened;
    if (!TpSQLitefrm::connection().open(file, mode)) {
        logError("JoxSqlConnect_DB", *path);
        return false;
    }
    return true;
}
}  // namespace

void TpSQLitefrm::CloseDataBase() {
    dataSet().close();
    query().close();
    if (sqlaktion::schliessenWarten()) return;
    connection().close();
}

bool TpSQLitefrm::ExistTable(const std::string& table) {
    SqlQuery& q = query();
    q.close();
    q.clear();
    q.add("select * from " + table);
    // The select is prepared and run without reading a row: tables are asked for at every opening
    // of a document, and its positions are thousands of rows. No column list either: the preparing
    // of "*" over a wide table costs ten times the check itself.
    bool ok = !table.empty() && isIdentifier(table) && conn().select("select 1 from " + table + " limit 0").ok();
    q.close();
    if (!ok) logError("ExistTable not exist", q.text());
    return ok;
}

// --- Tables ------------------------------------------------------------------------------------

std::string TpSQLitefrm::CreateTableSql(int tableKind) { return tablekinds::creationText(tableKind); }

void TpSQLitefrm::CreateTable(int tableKind) {
    if (ExistTable(tablekinds::tableName(tableKind))) return;
    std::string text = CreateTableSql(tableKind);
    if (text.empty()) return;  // no creation text for this kind: nothing to run
    dataSet().close();
    if (!connection().exec(text)) logError("CreateTable", text);
}

// --- Row queries -------------------------------------------------------------------------------

bool TpSQLitefrm::SelectRecord(const std::string& field, const std::string& value, const std::string& table) {
    SqlDataSet& d = dataSet();
    std::string sql = "SELECT * FROM " + table + " WHERE " + field + kExactLike;
    d.setCommandText(sql);
    d.setParam(1, likeExact(value));
    if (!isIdentifier(field) || !isIdentifier(table) || !d.open()) {
        d.close();
        logError("SelectRecord", sql);
        return false;
    }
    return d.recordCount() > 0;
}

int TpSQLitefrm::CountAllRecordsInTable(const std::string& table) {
    SqlDataSet& d = dataSet();
    std::string sql = "SELECT COUNT(*) FROM " + table;
    d.setCommandText(sql);
    if (!isIdentifier(table) || !d.open()) {
        d.close();
        logError("CountAllRecordsInTable", sql);
        return 0;
    }
    int n = static_cast<int>(d.rows().field(0).asInteger());
    d.close();
    return n;
}

namespace {
bool selectNeighbour(const std::string& field, const std::string& value, bool next, const char* logName) {
    SqlDataSet& d = TpSQLitefrm::dataSet();
    std::string sql = "SELECT * FROM JoxTable WHERE " + field + (next ? " > ?" : " < ?") + " ORDER BY " + field +
                      (next ? " ASC" : " DESC") + " LIMIT 1";
    d.setCommandText(sql);
    d.setParam(1, value);
    if (!isIdentifier(field) || !d.open()) {
        d.close();
        logError(logName, sql);
        return false;
    }
    return d.recordCount() > 0;
}
}  // namespace

bool TpSQLitefrm::SelectNachfolgeRecord(const std::string& field, const std::string& value) {
    return selectNeighbour(field, value, true, "SelectNachfolgeRecord");
}

bool TpSQLitefrm::SelectVorherigenRecorf(const std::string& field, const std::string& value) {
    return selectNeighbour(field, value, false, "SelectVorherigenRecorf");
}

std::string TpSQLitefrm::BuildUpdateSql(const std::vector<std::string>& lines) {
    std::string sql, keyName, keyValue;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        size_t eq = line.find('=');
        std::string name = eq == std::string::npos ? line : line.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        std::string quoted;
        for (char c : value) {
            if (c == '\'') quoted += '\'';
            quoted += c;
        }
        if (i == 0) {
            sql = "UPDATE " + quoted + " SET ";
            continue;
        }
        if (i == 1) {
            keyName = name;
            keyValue = quoted;
        }
        sql += name + "='" + quoted + "',";
    }
    if (!sql.empty() && sql.back() == ',') sql.pop_back();
    sql += " WHERE " + keyName + " = '" + keyValue + "'";
    return sql;
}

int TpSQLitefrm::GetDokTypPO(const std::string& name) {
    int result = 0;
    if (JoxSqlConnect_DB(6, "", "")) {
        CreateTable(6);
        if (SelectRecord("DT_BEZEICHNUNG", name, "JoxTable"))
            result = static_cast<int>(dataSet().fieldByName("DT_PO").asInteger());
    }
    CloseDataBase();
    return result;
}

// --- Deletes -----------------------------------------------------------------------------------

bool TpSQLitefrm::DeleteRecordPosi(const std::string& field, const std::string& value, int report,
                                   const std::string& table) {
    std::string sql = "DELETE FROM " + table + " WHERE " + field + kExactLike + " AND RAPNR" + kExactLike;
    dataSet().close();
    if (!isIdentifier(field) || !isIdentifier(table) ||
        !connection().exec(sql, {{1, likeExact(value)}, {2, std::to_string(report)}})) {
        logError("DeleteRecordPosi", sql);
        return false;
    }
    return true;
}

bool TpSQLitefrm::DeleteRecordLike(const std::string& field, const std::string& value, const std::string& table) {
    std::string sql = "DELETE FROM " + table + " WHERE " + field + " LIKE ?";
    dataSet().close();
    if (!isIdentifier(field) || !isIdentifier(table)) return false;
    return connection().exec(sql, {{1, value}});
}

bool TpSQLitefrm::DeleteRecord(const std::string& field, const std::string& value, const std::string& group) {
    std::string sql = "DELETE FROM JoxTable WHERE " + field + kExactLike + " AND DK_GRUPPE" + kExactLike;
    dataSet().close();
    if (!isIdentifier(field) || !connection().exec(sql, {{1, likeExact(value)}, {2, likeExact(group)}})) {
        logError("DeleteRecord", sql);
        return false;
    }
    return true;
}

// --- Report positions and parameter clearing -----------------------------------------------------

void TpSQLitefrm::ClearJoxKondiParams() {
    SqlDataSet& d = dataSet();
    for (int i = 1; i <= 10; ++i) {
        std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
        d.setParam("TXT" + nn, std::string());
        d.setParam("PRO" + nn, 0);
        d.setParam("FIX" + nn, 0);
    }
    for (const char* n : {"STRA", "MERA", "RAB2", "NETT", "EXKL", "RUND"}) d.setParam(n, 0);
}

void TpSQLitefrm::ClearJoxPosiParams() {
    SqlDataSet& d = dataSet();
    const tablekinds::TableDef* def = tablekinds::find(32);
    for (const auto& c : def->columns) {
        std::string name(c.name);
        if (c.type == "TEXT" || c.type == "BLOB")
            d.setParam(name, std::string());
        else if (c.type == "REAL" || c.type == "DOUBLE")
            d.setParam(name, 0.0);
        else
            d.setParam(name, 0);
    }
}

std::string TpSQLitefrm::CopyRapPositions(int newReport, int oldReport, bool zeroQuantities) {
    std::vector<std::string> cols = tablekinds::columnNames(32);
    std::string s = "INSERT INTO JoxPosi (";
    for (size_t i = 0; i < cols.size(); ++i) s += (i ? "," : "") + cols[i];
    s += ") SELECT ";
    for (size_t i = 0; i < cols.size(); ++i) {
        std::string piece = cols[i];
        if (piece == "RAPNR") piece = std::to_string(newReport);
        if (zeroQuantities && (piece == "MENGE" || piece == "TOTAL")) piece = "0";
        s += (i ? "," : "") + piece;
    }
    s += " FROM JoxPosi WHERE JoxPosi.RAPNR LIKE " + std::to_string(oldReport);
    return s;
}

int TpSQLitefrm::CountRapZeilenInJoxPosi(int report) {
    SqlDataSet& d = dataSet();
    std::string sql = "SELECT COUNT(*) FROM JoxPosi where RAPNR = " + std::to_string(report);
    d.setCommandText(sql);
    if (!d.open()) {
        d.close();
        logError("CountRapZeilenInJoxPosi", sql);
        return 0;
    }
    int n = static_cast<int>(d.rows().field(0).asInteger());
    d.close();
    return n;
}

// --- Insert and update texts ---------------------------------------------------------------------

std::string TpSQLitefrm::InsertSqlZahlkond() { return insertText(1, true); }
std::string TpSQLitefrm::InsertSqlZUGFeRDFall() { return insertText(23, false); }
std::string TpSQLitefrm::InsertSqlZUGFeRDStamm() { return insertText(17, false); }
std::string TpSQLitefrm::InsertSqlStaffelrabatt() { return insertText(3, true); }
std::string TpSQLitefrm::InsertSqlMengenrabatt() { return insertText(2, true); }
std::string TpSQLitefrm::InsertSqlWaehrung() { return insertText(4, true); }
std::string TpSQLitefrm::InsertSqlRabatttext() { return insertText(5, true); }
std::string TpSQLitefrm::InsertSqlDoktyp() { return insertText(6, true); }
std::string TpSQLitefrm::InsertSqlAdresstyp() { return insertText(7, true); }
std::string TpSQLitefrm::InsertSqlBank() { return insertText(8, true, {"BA_TYP"}); }
std::string TpSQLitefrm::InsertSqlAdressen() { return insertText(10, true); }
std::string TpSQLitefrm::InsertSqlDokustatus() { return insertText(9, true); }
std::string TpSQLitefrm::InsertSqlMwSt() { return insertText(11, false); }
std::string TpSQLitefrm::InsertSqlProjekt() { return insertText(12, false); }
std::string TpSQLitefrm::InsertSqlTextbau() { return insertText(13, false); }
std::string TpSQLitefrm::InsertSqlKopfFuss() { return insertText(16, false); }
std::string TpSQLitefrm::InsertSqlKatalog() { return insertText(15, false); }
std::string TpSQLitefrm::InsertSqlJoxBasis() { return insertText(21, true); }
std::string TpSQLitefrm::InsertSqlJoxAdressen() { return insertText(22, true); }
std::string TpSQLitefrm::InsertSqlJoxKondi() { return insertText(31, true); }
std::string TpSQLitefrm::InsertSqlJoxPosi() { return insertText(32, true); }
std::string TpSQLitefrm::InsertSqlJoxAusmass() { return insertText(41, true); }
std::string TpSQLitefrm::InsertSqlJoxRapKopf() { return insertText(34, true); }
std::string TpSQLitefrm::InsertSqlJoxAppRapLog() { return insertText(42, true); }
std::string TpSQLitefrm::InsertSqlESRTable() { return insertText(43, true); }
std::string TpSQLitefrm::InsertSqlArticle() { return insertText(80, true); }

std::string TpSQLitefrm::InsertSqlDoku(bool withParameters) {
    std::vector<std::string> cols = tablekinds::columnNames(14);
    std::string s = "INSERT OR REPLACE INTO JoxTable (";
    for (size_t i = 0; i < cols.size(); ++i) s += (i ? "," : "") + cols[i];
    s += ") VALUES (";
    if (!withParameters) return s;
    for (size_t i = 0; i < cols.size(); ++i) {
        s += (i ? "," : "") + (":" + cols[i]);
        if (cols[i] == "DK_BRUTTO") s += ' ';  // the stored text has this blank before the comma
    }
    return s + ")";
}

std::string TpSQLitefrm::UpdateSqlArticlePrices(const std::string& articleNumber) {
    std::string s = "UPDATE ART_JoxRudud SET ";
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        for (const char* c : {"STXT", "MEH", "VK"}) s += c + std::to_string(i) + " = ?" + std::to_string(++n) + ",";
    s.pop_back();
    return s + " WHERE ARTNR1 = " + QuoteLiteral(articleNumber);
}

// --- Schema upgrades -----------------------------------------------------------------------------

void TpSQLitefrm::Spalte_einfuegen_AdrDB_Sprache() {
    upgradeColumn("AD_SPRACHE", "ALTER TABLE JoxTable ADD COLUMN AD_SPRACHE INTEGER", "Spalte_einfuegen_AdrDB_Sprache");
}

void TpSQLitefrm::Spalte_einfuegen_BA_Typ() {
    upgradeColumn("BA_TYP", "ALTER TABLE JoxTable ADD COLUMN BA_TYP INTEGER", "Spalte_einfuegen_BA_Typ");
}

void TpSQLitefrm::Spalte_einfuegen_Total2() {
    // Asked at every opening of a document: a file that has the column is told so without reading
    // its thousands of positions.
    if (conn().select("SELECT TOTAL2 FROM JoxPosi LIMIT 0").ok()) return;
    upgradeColumn("TOTAL2", "ALTER TABLE JoxPosi ADD COLUMN TOTAL2 DOUBLE", "Spalte_einfuegen_Total2");
}

void TpSQLitefrm::Spalte_einfuegen_Adr_Titel() {
    upgradeColumn("ADRTIT", "ALTER TABLE JoxAdressen ADD COLUMN ADRTIT TEXT", "Spalte_einfuegen_Adr_Titel");
}

void TpSQLitefrm::Spalte_einfuegen_AdrDok_Sprache() {
    upgradeColumn("SPRACHE", "ALTER TABLE JoxAdressen ADD COLUMN SPRACHE INTEGER", "Spalte_einfuegen_AdrDok_Sprache");
}

void TpSQLitefrm::Spalte_einfuegen_Doktyp_Sprache() {
    SqlQuery& q = query();
    bool opened = q.open();
    if (opened && q.hasField("DT_BEZEICHNUNGFR")) return;
    const std::string fr = "ALTER TABLE JoxTable ADD DT_BEZEICHNUNGFR TEXT";
    const std::string it = "ALTER TABLE JoxTable ADD DT_BEZEICHNUNGIT TEXT";
    q.close();
    q.clear();
    q.add(fr);
    connection().exec(fr);  // its failure is not logged
    q.close();
    q.clear();
    q.add(it);
    if (!connection().exec(it)) logError("Spalte_einfuegen_Doktyp_Sprache", it);
}

// --- Cloud exchange --------------------------------------------------------------------------------

namespace {

db::Value boundValue(const CloudValue& v) {
    if (!v.number) return db::Value(v.text);
    if (v.text.find_first_of(".eE") == std::string::npos) return db::Value(std::strtoll(v.text.c_str(), nullptr, 10));
    return db::Value(os::parseNumber(v.text));
}

std::string upperAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

JoxPCloud::ApplyResult applyChange(int kind, const CloudChange& ch) {
    using R = JoxPCloud::ApplyResult;
    auto known = [&](const std::string& col) { return tablekinds::hasColumn(kind, upperAscii(col)); };
    bool allKnown = true;
    for (const auto& c : ch.columns) allKnown = allKnown && known(c);
    for (const auto& w : ch.where) allKnown = allKnown && known(w.column);
    if (!allKnown) {
        logError("ApplyExchangeFiles", "unknown column in a change of kind " + std::to_string(kind));
        return R::Rejected;
    }

    db::Params params;
    int n = 0;
    std::string sql;
    auto bind = [&](const CloudValue& v) {
        params.set(++n, boundValue(v));
        return "?" + std::to_string(n);
    };
    switch (ch.op) {
    case CloudChange::Op::Insert:
        sql = std::string(ch.orReplace ? "INSERT OR REPLACE" : "INSERT") + " INTO JoxTable (";
        for (size_t i = 0; i < ch.columns.size(); ++i) sql += (i ? "," : "") + upperAscii(ch.columns[i]);
        sql += ") VALUES (";
        for (size_t i = 0; i < ch.values.size(); ++i) sql += (i ? "," : "") + bind(ch.values[i]);
        sql += ")";
        break;
    case CloudChange::Op::Update:
        sql = "UPDATE JoxTable SET ";
        for (size_t i = 0; i < ch.columns.size(); ++i) sql += (i ? "," : "") + upperAscii(ch.columns[i]) + "=" + bind(ch.values[i]);
        break;
    case CloudChange::Op::Delete:
        sql = "DELETE FROM JoxTable";
        break;
    }
    for (size_t i = 0; i < ch.where.size(); ++i) {
        const CloudCondition& w = ch.where[i];
        sql += (i ? " AND " : " WHERE ") + upperAscii(w.column);
        if (w.like) {
            // A key written with LIKE still means that one key: its wildcards are plain characters.
            CloudValue v{likeExact(w.value.text), false};
            sql += " LIKE " + bind(v) + " ESCAPE '\\'";
        } else {
            sql += " = " + bind(w.value);
        }
    }
    if (!conn().exec(sql, params)) {
        const std::string err = conn().lastError();
        logError("ApplyExchangeFiles", sql + " | " + err);
        // A change the table refuses for good would block the inbox; a locked or missing file waits.
        return err.find("constraint") != std::string::npos ? R::Rejected : R::Failed;
    }
    return R::Applied;
}

}  // namespace

int TpSQLitefrm::ApplyExchangeFiles(int kind) {
    if (kind != 12 && kind != 14) return 0;
    dataSet().close();
    query().close();
    return JoxPCloud::ReadExchangeFiles(kind, [kind](const CloudChange& ch) { return applyChange(kind, ch); });
}
