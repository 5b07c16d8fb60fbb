#pragma once
// The data-store executor: turns a database kind into the tenant's SQLite file, opens it on the one
// connection, creates and upgrades its tables, runs the generic selects and deletes, and builds the
// insert and update texts of every table. No state of its own: every operation is static and works
// on the connection, data set and query below (one file open at a time).
//
// Failures: an operation that opens a file or runs a statement logs "SqLiteXE Error", its log name
// and the statement (for the open: the path) and returns false, 0 or nothing; the builders only
// compose text. A file that another workstation has locked is waited for (busy timeout), then the
// operation fails the same way.
#include "datastore/SqlComponents.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TpSQLitefrm {
public:
    // The connection trio every data subsystem works on.
    static db::Connection& connection();
    static SqlDataSet& dataSet();
    static SqlQuery& query();

    // How long a statement waits for a locked file before it fails (default a few seconds).
    static void SetBusyTimeout(std::chrono::milliseconds timeout);

    // --- Files of the database kinds -----------------------------------------------------------
    // The Windows-form path of a kind's file; nullopt when the open must fail without touching the
    // connection (cloud mode with an empty alias; an alias or folder name that would leave its
    // folder: a path separator, "..", a drive colon).
    static std::optional<std::string> DatabasePath(int kind, const std::string& group, const std::string& alias);
    // Opens the file of the kind (created empty when missing; its folder must exist).
    static bool JoxSqlConnect_DB(int kind, const std::string& group, const std::string& alias);
    // The same for a file that must be there already: a missing one fails and is not created (a
    // document whose working database went lost stays lost instead of coming back empty).
    static bool JoxSqlConnectExisting_DB(int kind, const std::string& group, const std::string& alias);
    static void CloseDataBase();
    // A price catalogue's article file on a connection of the caller's, beside this one: it stays
    // open while this connection is re-pointed to other files. Every reader and writer of a
    // catalogue's articles opens it so (the main window's catalogue connection too). Existing for
    // the look-ups (a missing file stays missing), CreateIfMissing where an empty file is wanted;
    // a locked file is waited for as on this connection. False for an empty or unsafe number or a
    // file that cannot be opened.
    static bool OpenCatalogueFile(db::Connection& c, const std::string& catalogue, db::OpenMode mode);
    // How many times a file was opened on the connection in this run (for the benches' counts).
    static std::uint64_t OpenCount();
    // True when the table can be selected from; leaves "select * from <table>" on the query, closed.
    static bool ExistTable(const std::string& table);

    // --- Tables --------------------------------------------------------------------------------
    static void CreateTable(int tableKind);
    static std::string CreateTableSql(int tableKind);  // the creation text ("" for a kind without one)

    // --- Row queries and deletes ---------------------------------------------------------------
    // Keys match whole values (ASCII case ignored; "%" and "_" are plain characters).
    static bool SelectRecord(const std::string& field, const std::string& value, const std::string& table);
    static int CountAllRecordsInTable(const std::string& table);
    static bool SelectNachfolgeRecord(const std::string& field, const std::string& value);
    static bool SelectVorherigenRecorf(const std::string& field, const std::string& value);
    static std::string BuildUpdateSql(const std::vector<std::string>& lines);
    static int GetDokTypPO(const std::string& name);
    static bool DeleteRecordPosi(const std::string& field, const std::string& value, int report,
                                 const std::string& table);
    // The one pattern delete: "%" and "_" in the value are LIKE wildcards. Logs nothing.
    static bool DeleteRecordLike(const std::string& field, const std::string& value, const std::string& table);
    static bool DeleteRecord(const std::string& field, const std::string& value, const std::string& group);

    // --- Report positions and parameter clearing -----------------------------------------------
    static void ClearJoxKondiParams();
    static void ClearJoxPosiParams();
    static std::string CopyRapPositions(int newReport, int oldReport, bool zeroQuantities);
    static int CountRapZeilenInJoxPosi(int report);

    // --- Insert and update texts ---------------------------------------------------------------
    static std::string InsertSqlZahlkond();
    static std::string InsertSqlZUGFeRDFall();
    static std::string InsertSqlZUGFeRDStamm();
    static std::string InsertSqlStaffelrabatt();
    static std::string InsertSqlMengenrabatt();
    static std::string InsertSqlWaehrung();
    static std::string InsertSqlRabatttext();
    static std::string InsertSqlDoktyp();
    static std::string InsertSqlAdresstyp();
    static std::string InsertSqlBank();
    static std::string InsertSqlAdressen();
    static std::string InsertSqlDokustatus();
    static std::string InsertSqlMwSt();
    static std::string InsertSqlProjekt();
    static std::string InsertSqlTextbau();
    static std::string InsertSqlKopfFuss();
    static std::string InsertSqlDoku(bool withParameters);
    static std::string InsertSqlKatalog();
    static std::string InsertSqlJoxBasis();
    static std::string InsertSqlJoxAdressen();
    static std::string InsertSqlJoxKondi();
    static std::string InsertSqlJoxPosi();
    static std::string InsertSqlJoxAusmass();
    static std::string InsertSqlJoxRapKopf();
    static std::string InsertSqlJoxAppRapLog();
    static std::string InsertSqlESRTable();
    static std::string InsertSqlArticle();
    static std::string UpdateSqlArticlePrices(const std::string& articleNumber);

    // --- Schema upgrades (call right after CreateTable of the table kind) -----------------------
    static void Spalte_einfuegen_AdrDB_Sprache();
    static void Spalte_einfuegen_BA_Typ();
    static void Spalte_einfuegen_Total2();
    static void Spalte_einfuegen_Adr_Titel();
    static void Spalte_einfuegen_AdrDok_Sprache();
    static void Spalte_einfuegen_Doktyp_Sprache();

    // --- Cloud exchange -------------------------------------------------------------------------
    // Applies the change files that the other users left for kind 14 (document index) or 12
    // (project table) to the file of that kind, which the caller has opened. Only the inserts,
    // updates and deletes of that table's own columns are run, as prepared statements with bound
    // values; anything else is logged and skipped. A change file is deleted once its statements
    // ran. Returns the number of statements applied.
    static int ApplyExchangeFiles(int kind);

    // Quotes a value as an SQL text literal (single quotes, inner quotes doubled), as change texts
    // and built update texts carry it.
    static std::string QuoteLiteral(const std::string& value);
};
