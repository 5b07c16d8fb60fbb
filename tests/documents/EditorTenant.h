/*
 * Sets up the files and tables that the editor tests start from, and gives them two helpers for
 * the databases. SetUp writes the firm's settings, fills the index tables through run, then
 * creates the document's folder and fills the working database in it; the editor is registered
 * last. Both run and cell open the connection of TpSQLitefrm, use it and close it again, so a test
 * must not count on a connection of its own staying open across a call. The aliases and group
 * names in the settings, the index rows and the folder have to agree, or the document is not
 * found.
 */
#pragma once
// A tenant with one project, one document in the index and its working database, for the editor's
// road through the real main window (MainWindowTenant.h) and the rules below it.
#include "DokuIndexTenant.h"

#include "documents/Services.h"
#include "editor/Basisdaten.h"

#include <filesystem>
#include <string>
#include <vector>

// The tenant: status texts, two document types, a payment term, one address master entry, the
// project "P-1" with the offer "O-1" whose working database holds a header, texts and a debtor.
class EditorTenant : public DokuIndexTenant {
protected:
    // The same value is written out in the settings text and in the index row below; change all
    // three together.
    static constexpr const char* kAlias = "45000123";
    void SetUp() override {
        DokuIndexTenant::SetUp();
        // LAdrNr=6 fits the six characters of the master entry '000042': a test types 42 and
        // expects it to be filled up to that number. The sender's name and place are here because
        // the document has no sender row and the panel falls back to them.
        testenv::writeFile(appdata / "RududAppData_Firma.jox",
                           "[Rudud]\r\nLAdrNr=6\r\n[Absender]\r\nName=\"Maler Muster AG\"\r\nOrt=\"Bern\"\r\nPLZ=\"3000\"\r\n"
                           "[Aktiv]\r\nKBezOrdner=\"P-1\"\r\nAliasOrdner=\"900\"\r\nAliasDoku=\"45000123\"\r\n");
        run(9, 9, {"INSERT INTO JoxTable (DS_NR, DS_STATUSTXT) VALUES (1, 'offen'), (2, 'bezahlt'), (3, 'gemahnt')"});
        run(6, 6, {"INSERT INTO JoxTable (DT_NR, DT_BEZEICHNUNG) VALUES ('1', 'Offerte'), ('2', 'Rechnung')"});
        // The header's ZKON of 1 selects the second of these terms, counted from 0: 05.03.2024
        // plus 10 days gives the due date 15.03.2024 that the tests expect. Its STAT of 1, in
        // contrast, is the status number of 'offen'.
        run(1, 1, {"INSERT INTO JoxTable (ZK_NR, ZK_TEXT, ZK_TAGE1) VALUES (1, '30 Tage netto', 30), (2, '10 Tage', 10)"});
        run(10, 10, {"INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_VORNAME, AD_NAME, AD_ADRESSE1, AD_PLZ, AD_ORT, AD_SPRACHE) "
                     "VALUES ('000042', 'HUBER', 'Anna', 'Huber', 'Seeweg 1', '8000', 'Zürich', 1)"});
        run(12, 12, {"INSERT INTO JoxTable (PR_KBEZ, PR_BEZ, PR_STATUS, PR_ALIASINT) VALUES ('P-1', 'Umbau Seeweg', 0, '900')"});
        run(14, 14, {"INSERT INTO JoxTable (DK_GRUPPE, DK_KBEZ, DK_BEZ, DK_STATUS, DK_ALIASDOKU, DK_FAKDAT, DK_REGIE, DK_BEZDAT) "
                     "VALUES ('P-1', 'O-1', 'Offerte Umbau', 1, '45000123', '2024.03.05', 0, '')"});
        // SQLite creates a database file but not its folder, so the folder has to exist before the
        // next run opens the working database.
        std::filesystem::create_directories(data / "Dokumente" / "P-1" / kAlias);
        // The gaps are deliberate test data: FDAT is empty, so the entry date is shown as the
        // invoice date, and there is only the debtor's row A01. JoxAdressen is created without a
        // SPRACHE column, which a test nevertheless reads as "0" after the panels have been
        // stored.
        run(20, 21,
            {"INSERT INTO JoxBasis (PKEY, DART, ERFD, DNUM, FDAT, FNUM, REFE, MEMO, TITE, ZKON, STAT, NETT, RTFT, SEIT) VALUES "
             "('B01', 'Offerte', '2024.03.05', 'O-1', '', 'R-17', 'ABC', 'Notiz', 'Malerarbeiten', 1, 1, 0, '', 0),"
             "('V01', '', '', '', '', '', '', '', '', 0, 0, 0, '{\\rtf1 Vortext-ORIGINAL}', 1),"
             "('S01', '', '', '', '', '', '', '', '', 0, 0, 0, '{\\rtf1 Schluss-ORIGINAL}', 0)",
             "CREATE TABLE IF NOT EXISTS JoxAdressen (PKEY TEXT, ADRN TEXT, SUCH TEXT, ANRE TEXT, VORN TEXT, NAME TEXT, "
             "ZUSA TEXT, ADR1 TEXT, ADR2 TEXT, PLZ TEXT, ORT TEXT, PRIN INTEGER, FENS INTEGER, ADRT INTEGER, PRIMARY KEY (PKEY))",
             "INSERT INTO JoxAdressen (PKEY, ADRN, SUCH, VORN, NAME, ADR1, PLZ, ORT, PRIN, FENS, ADRT) VALUES "
             "('A01', '000007', 'KELLER', 'Beat', 'Keller', 'Dorfstrasse 3', '3000', 'Bern', 1, 0, 0)"},
            "P-1", kAlias);
        // Hooks left by an earlier test are cleared before the editor registers itself; in the
        // reverse order its own registration would be at risk.
        services::ResetHooks();
        RegisterDocumentEditor();
    }
    void TearDown() override {
        services::ResetHooks();
        DokuIndexTenant::TearDown();
    }
    // The first number selects the database to open and the second the table to create before the
    // statements run. They differ only for the working database, 20 and 21. A failing ASSERT ends
    // this helper, not the function that called it.
    void run(int kind, int tableKind, const std::vector<std::string>& statements, const std::string& group = "",
             const std::string& alias = "") {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, group, alias));
        TpSQLitefrm::CreateTable(tableKind);
        for (const std::string& s : statements) ASSERT_TRUE(TpSQLitefrm::connection().exec(s)) << s;
        TpSQLitefrm::CloseDataBase();
    }
    // A column of a row of the working database, as text.
    std::string cell(const std::string& table, const std::string& pkey, const std::string& column) {
        std::string v = "<none>";
        if (!TpSQLitefrm::JoxSqlConnect_DB(20, "P-1", kAlias)) return v;
        // Table and column names cannot be bound as SQL parameters and are joined into the text,
        // so pass only fixed names; the key is bound.
        db::DataSet d = TpSQLitefrm::connection().select("SELECT " + column + " FROM " + table + " WHERE PKEY = ?",
                                                         {{1, pkey}});
        if (d.ok() && !d.isEmpty()) v = d.fieldByName(column).isNull() ? "<null>" : d.fieldByName(column).asString();
        TpSQLitefrm::CloseDataBase();
        return v;
    }
};
