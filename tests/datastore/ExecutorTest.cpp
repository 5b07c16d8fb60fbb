// The executor on a temporary tenant: files of every kind, tables, upgrades, selects and deletes.
#include "TenantFixture.h"
#include "datastore/TableKinds.h"
#include "datastore/TpFrmSQLite.h"
#include "platform/db/Connection.h"

#include <chrono>

namespace {

namespace fs = std::filesystem;
using Ex = TpSQLitefrm;

// Binds every column of the table kind: texts with the key text, integers 1, reals 1.5.
void bindRow(int kind, const std::string& key) {
    // The type words are matched exactly as the table definition spells them. INTEGER, SMALLINT
    // and the spelling INTEGET all fall to the last branch and get 1. The result of find is
    // dereferenced unchecked, so the kind must have a definition. Columns that an upgrade adds
    // later are not walked, and a caller has to bind them itself.
    for (const auto& c : tablekinds::find(kind)->columns) {
        std::string name(c.name);
        if (c.type == "TEXT" || c.type == "BLOB" || c.type == "TEXE")
            Ex::dataSet().setParam(name, key);
        else if (c.type == "REAL" || c.type == "DOUBLE")
            Ex::dataSet().setParam(name, 1.5);
        else
            Ex::dataSet().setParam(name, 1);
    }
}

// Returns the declared type word, not the affinity SQLite derives from it. A missing column and a
// missing table both give no row and so "", which lets the upgrade tests use "" for "not there
// yet".
std::string columnType(const std::string& table, const std::string& column) {
    db::DataSet d = Ex::connection().select("SELECT type FROM pragma_table_info(?1) WHERE name = ?2", {{1, table}, {2, column}});
    return d.isEmpty() ? "" : d.fieldByName("type").asString();
}

// Kinds 20, 30 and 40 keep DokWerte.3db in Dokumente/Proj/Doc1, so that folder is made before any
// test opens them.
class Executor : public TenantTest {
protected:
    void SetUp() override {
        TenantTest::SetUp();
        fs::create_directories(data / "Dokumente" / "Proj" / "Doc1");
    }
    // Opens a kind, creates the table and writes one row with the key through its insert text.
    void writeRow(int openKind, int tableKind, const std::string& insert, const std::string& key) {
        // The open kind picks the file and the table kind picks the table in it: 20 opens
        // DokWerte.3db, where tables 21, 22 and 23 are then created. A failed ASSERT leaves just
        // this helper, not the test that called it.
        ASSERT_TRUE(Ex::JoxSqlConnect_DB(openKind, "Proj", "Doc1"));
        Ex::CreateTable(tableKind);
        // The creation text of the bank table has no BA_TYP, yet the bank insert names it. The
        // upgrade must therefore run between creation and insert, and since bindRow goes by the
        // definition, BA_TYP is bound separately below.
        if (tableKind == 8) Ex::Spalte_einfuegen_BA_Typ();
        Ex::dataSet().setCommandText(insert);
        bindRow(tableKind, key);
        if (tableKind == 8) Ex::dataSet().setParam("BA_TYP", 1);
        ASSERT_TRUE(Ex::dataSet().execSql()) << Ex::dataSet().lastError();
    }
};

// Each case opens its file, creates the table, writes one row, finds it by its key and counts it.
// The cases for kinds 20, 30 and 40 build up their tables in one shared DokWerte.3db. The count
// stays 1 because each of them writes to a table of its own.
TEST_F(Executor, EveryKindOpensItsFileCreatesItsTableAndReadsBackARow) {
    struct Case {
        int openKind, tableKind;
        std::string file, insert, key;
    };
    const Case cases[] = {
        {1, 1, "Stammdaten/Zahlkond.3db", Ex::InsertSqlZahlkond(), "ZK_NR"},
        {2, 2, "Stammdaten/Mengenrabatt.3db", Ex::InsertSqlMengenrabatt(), "MR_BETRAG"},
        {3, 3, "Stammdaten/Staffelrabatt.3db", Ex::InsertSqlStaffelrabatt(), "SR_BETRAG"},
        {4, 4, "Stammdaten/Waehrung.3db", Ex::InsertSqlWaehrung(), "WA_NR"},
        {5, 5, "Stammdaten/Rabatttext.3db", Ex::InsertSqlRabatttext(), "RT_NR"},
        {6, 6, "Stammdaten/Doktyp.3db", Ex::InsertSqlDoktyp(), "DT_NR"},
        {7, 7, "Stammdaten/Adresstyp.3db", Ex::InsertSqlAdresstyp(), "AY_NR"},
        {8, 8, "Stammdaten/Bank.3db", Ex::InsertSqlBank(), "BA_NR"},
        {9, 9, "Stammdaten/Dokustatus.3db", Ex::InsertSqlDokustatus(), "DS_NR"},
        {10, 10, "Stammdaten/Adressen.3db", Ex::InsertSqlAdressen(), "AD_NR"},
        {11, 11, "Stammdaten/MwSt.3db", Ex::InsertSqlMwSt(), "MW_TYP"},
        {12, 12, "Stammdaten/Projekt.3db", Ex::InsertSqlProjekt(), "PR_ALIASINT"},
        {13, 13, "Stammdaten/Textbau.3db", Ex::InsertSqlTextbau(), "TB_NR"},
        {14, 14, "Stammdaten/Doku.3db", Ex::InsertSqlDoku(true), "DK_ALIASDOKU"},
        {15, 15, "Kataloge/Katalog.3db", Ex::InsertSqlKatalog(), "KT_KATNR"},
        {16, 16, "Stammdaten/KopfFuss.3db", Ex::InsertSqlKopfFuss(), "NR1"},
        {17, 17, "Stammdaten/ZUGFeRD.3db", Ex::InsertSqlZUGFeRDStamm(), "ZUG_KEY"},
        {20, 21, "Dokumente/Proj/Doc1/DokWerte.3db", Ex::InsertSqlJoxBasis(), "PKEY"},
        {20, 22, "Dokumente/Proj/Doc1/DokWerte.3db", Ex::InsertSqlJoxAdressen(), "PKEY"},
        {20, 23, "Dokumente/Proj/Doc1/DokWerte.3db", Ex::InsertSqlZUGFeRDFall(), "ZUG_FALL"},
        {30, 31, "Dokumente/Proj/Doc1/DokWerte.3db", Ex::InsertSqlJoxKondi(), "PKEY"},
        {30, 32, "Dokumente/Proj/Doc1/DokWerte.3db", Ex::InsertSqlJoxPosi(), "PKEY"},
        {30, 34, "Dokumente/Proj/Doc1/DokWerte.3db", Ex::InsertSqlJoxRapKopf(), "PKEY"},
        {40, 41, "Dokumente/Proj/Doc1/DokWerte.3db", Ex::InsertSqlJoxAusmass(), "PKEY"},
        {40, 43, "Dokumente/Proj/Doc1/DokWerte.3db", Ex::InsertSqlESRTable(), "ESR_FAKNR"},
        {42, 42, "Dokumente/AppRapLog.3db", Ex::InsertSqlJoxAppRapLog(), "AL_RAPNR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.tableKind));
        const tablekinds::TableDef* def = tablekinds::find(c.tableKind);
        const std::string type(def->columns.front().type);
        // The key text must equal what bindRow stores in the key column, and the type of the first
        // column decides it, so both columns need the same kind of type. Kind 14 starts with a
        // TEXT column and looks for "K14". Kind 9 starts with INTEGET, which is neither TEXT nor
        // REAL, so it looks for "1", the integer bindRow wrote.
        const bool textKey = type == "TEXT";
        const std::string key = textKey ? "K" + std::to_string(c.tableKind) : type == "REAL" ? "1.5" : "1";
        writeRow(c.openKind, c.tableKind, c.insert, key);
        EXPECT_TRUE(fs::exists(data / c.file));
        // SelectRecord leaves the found row in the shared data set. The field is read before the
        // count, because CountAllRecordsInTable leaves that data set inactive.
        ASSERT_TRUE(Ex::SelectRecord(c.key, key, std::string(def->table)));
        EXPECT_EQ(Ex::dataSet().fieldByName(c.key).asString(), key);
        EXPECT_EQ(Ex::CountAllRecordsInTable(std::string(def->table)), 1);
        Ex::CloseDataBase();
    }
    // The article file of a catalogue number, by its group.
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(80, "12", ""));
    Ex::CreateTable(80);
    Ex::CreateTable(80);  // its text runs every time and changes nothing
    Ex::dataSet().setCommandText(TpFrmSQLite::InsertSqlArticle());
    // Every text column gets "4711", SUCHTXT included. ARTNR1 is declared TEXT and keeps it as
    // text. TEXE contains none of the words SQLite looks for in a type, so that column converts
    // the same value to the integer 4711.
    bindRow(80, "4711");
    ASSERT_TRUE(Ex::dataSet().execSql());
    EXPECT_TRUE(fs::exists(data / "Kataloge/ART_12.3db"));
    ASSERT_TRUE(Ex::SelectRecord("ARTNR1", "4711", "ART_JoxRudud"));
    // "TEXE" gives numeric affinity: a search text that reads as a number is stored as one.
    EXPECT_EQ(Ex::connection().select("SELECT typeof(SUCHTXT) t FROM ART_JoxRudud").fieldByName("t").asString(),
              "integer");
    // The log need not be empty here, since creating a table in a new file records "ExistTable not
    // exist". Just the entries of these three methods are counted, and a sum of 0 means that none
    // of them failed.
    EXPECT_EQ(logCount("CreateTable") + logCount("SelectRecord") + logCount("JoxSqlConnect_DB"), 0);
}

TEST_F(Executor, CreateTableRunsOnceAndKeepsTheTypeWords) {
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(9, "", ""));
    Ex::CreateTable(9);
    Ex::CreateTable(9);
    // CreateTable leaves the select of its table in the shared query, unopened. The column
    // upgrades work from that text, so they depend on a CreateTable of the same table having run
    // just before.
    EXPECT_EQ(Ex::query().text(), "select * from JoxTable");
    EXPECT_FALSE(Ex::query().active());
    // SQLite looks for "INT" inside the type word, so INTEGET still gives integer affinity and the
    // text '7' below is stored as the integer 7.
    EXPECT_EQ(columnType("JoxTable", "DS_NR"), "INTEGET");
    ASSERT_TRUE(Ex::connection().exec("INSERT INTO JoxTable VALUES ('7', 'x')"));
    EXPECT_EQ(Ex::connection().select("SELECT typeof(DS_NR) t FROM JoxTable").fieldByName("t").asString(), "integer");
    // INTEGET is not the exact word INTEGER, so the primary key is no alias of the row id and
    // SQLite builds an index of its own for it. With INTEGER there would be no such index and the
    // count would be 1.
    EXPECT_EQ(Ex::connection().select("SELECT count(*) n FROM sqlite_master").fieldByName("n").asInteger(), 2);  // table and key index
    EXPECT_FALSE(Ex::ExistTable("Missing"));
    EXPECT_FALSE(Ex::ExistTable(""));
    EXPECT_EQ(logCount("ExistTable not exist"), 3);  // the first CreateTable's test, and the two above
}

TEST_F(Executor, UpgradesAddTheirColumnsToOldFiles) {
    struct Case {
        int openKind, tableKind;
        const char* oldTable;
        void (*upgrade)();
        const char* table;
        const char* column;
        const char* type;
    };
    // A null oldTable means that the table as CreateTable makes it today already lacks the column,
    // which is so for the bank. The other cases first create a shortened table, as an older file
    // would hold it.
    const Case cases[] = {
        {10, 10, "CREATE TABLE JoxTable (AD_NR TEXT, AD_NAME TEXT)", Ex::Spalte_einfuegen_AdrDB_Sprache, "JoxTable",
         "AD_SPRACHE", "INTEGER"},
        {8, 8, nullptr, Ex::Spalte_einfuegen_BA_Typ, "JoxTable", "BA_TYP", "INTEGER"},
        {30, 32, "CREATE TABLE JoxPosi (PKEY INTEGER, RAPNR INTEGER, POSNR TEXT)", Ex::Spalte_einfuegen_Total2, "JoxPosi",
         "TOTAL2", "DOUBLE"},
        {20, 22, "CREATE TABLE JoxAdressen (PKEY TEXT)", Ex::Spalte_einfuegen_Adr_Titel, "JoxAdressen", "ADRTIT", "TEXT"},
        {20, 22, "CREATE TABLE JoxAdressen (PKEY TEXT)", Ex::Spalte_einfuegen_AdrDok_Sprache, "JoxAdressen", "SPRACHE",
         "INTEGER"},
        {6, 6, "CREATE TABLE JoxTable (DT_NR TEXT, DT_BEZEICHNUNG TEXT)", Ex::Spalte_einfuegen_Doktyp_Sprache,
         "JoxTable", "DT_BEZEICHNUNGIT", "TEXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Three cases work in the same DokWerte.3db, and two of them create JoxAdressen with a
        // plain CREATE TABLE. Without removing the file, the second of these would fail because
        // the table exists.
        fs::remove(data / "Dokumente/Proj/Doc1/DokWerte.3db");
        ASSERT_TRUE(Ex::JoxSqlConnect_DB(c.openKind, "Proj", "Doc1"));
        if (c.oldTable) {
            ASSERT_TRUE(Ex::connection().exec(c.oldTable));
        }
        // On an existing table CreateTable adds no columns, as the next check shows, but it puts
        // the table's select into the query for the upgrade. It is repeated before the second
        // upgrade for the same reason, and ahead of the log count, so that its own entries could
        // not disturb the comparison.
        Ex::CreateTable(c.tableKind);
        EXPECT_EQ(columnType(c.table, c.column), "");
        c.upgrade();
        EXPECT_EQ(columnType(c.table, c.column), c.type);
        Ex::CreateTable(c.tableKind);
        int before = logCount();
        c.upgrade();  // finds the column and runs nothing
        EXPECT_EQ(logCount(), before);
        Ex::CloseDataBase();
    }
    EXPECT_EQ(logCount("Spalte_einfuegen"), 0);
}

TEST_F(Executor, UpgradeEdgeCases) {
    // A bank file created new fails the bank insert until its upgrade ran.
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(8, "", ""));
    Ex::CreateTable(8);
    Ex::dataSet().setCommandText(Ex::InsertSqlBank());
    bindRow(8, "B1");
    Ex::dataSet().setParam("BA_TYP", 1);
    // The insert names BA_TYP, which the table does not have yet, so the statement fails as a
    // whole. The same steps succeed below once CreateTable and the upgrade have run, in that
    // order.
    EXPECT_FALSE(Ex::dataSet().execSql());
    Ex::CreateTable(8);
    Ex::Spalte_einfuegen_BA_Typ();
    Ex::dataSet().setCommandText(Ex::InsertSqlBank());
    bindRow(8, "B1");
    Ex::dataSet().setParam("BA_TYP", 1);
    EXPECT_TRUE(Ex::dataSet().execSql());

    // The document types: only the French column is tested.
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(6, "", ""));
    ASSERT_TRUE(Ex::connection().exec("CREATE TABLE JoxTable (DT_NR TEXT, DT_BEZEICHNUNGFR TEXT)"));
    Ex::CreateTable(6);
    // One existing column settles the matter for the whole upgrade. With DT_BEZEICHNUNGFR present
    // nothing is added, so DT_BEZEICHNUNGIT stays missing, while a table with neither column gets
    // it, as the previous test shows.
    Ex::Spalte_einfuegen_Doktyp_Sprache();
    EXPECT_EQ(columnType("JoxTable", "DT_BEZEICHNUNGIT"), "");

    // The column is there but the query holds another table's select: one entry, nothing changed.
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(10, "", ""));
    Ex::CreateTable(10);
    // This replaces the text CreateTable left behind. The file has no table named Other, so the
    // query cannot show the upgrade the columns of JoxTable.
    Ex::query().clear();
    Ex::query().add("select * from Other");
    Ex::Spalte_einfuegen_AdrDB_Sprache();
    EXPECT_EQ(logCount("Spalte_einfuegen_AdrDB_Sprache"), 1);

    // Old positions hold null in the added column until they are written again.
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(30, "Proj", "Doc1"));
    ASSERT_TRUE(Ex::connection().exec("CREATE TABLE JoxPosi (PKEY INTEGER, RAPNR INTEGER)"));
    // The two values are matched to the columns by position, so this row must go in before the
    // upgrade adds a third column. SQLite then gives the existing row null there.
    ASSERT_TRUE(Ex::connection().exec("INSERT INTO JoxPosi VALUES (1, 0)"));
    Ex::CreateTable(32);
    Ex::Spalte_einfuegen_Total2();
    EXPECT_TRUE(Ex::connection().select("SELECT TOTAL2 FROM JoxPosi").fieldByName("TOTAL2").isNull());
}

// Leaves four rows in the document table. The primary key is alias plus group, so "A_1" can stand
// in both P1 and P2. The aliases contain the LIKE wildcards "_" and "%", which shows whether a
// method compares whole values or patterns: as a pattern, "A_1" would also match "AB1".
class Rows : public Executor {
protected:
    void SetUp() override {
        Executor::SetUp();
        ASSERT_TRUE(Ex::JoxSqlConnect_DB(14, "", ""));
        Ex::CreateTable(14);
        for (auto [alias, group] : {std::pair{"A_1", "P1"}, {"AB1", "P1"}, {"A_1", "P2"}, {"a%", "P1"}}) {
            Ex::dataSet().setCommandText(Ex::InsertSqlDoku(true));
            // Filling all the columns comes first and the two key values second. The other way
            // round, bindRow would overwrite both keys with "x", and the replacing insert would
            // leave a single row.
            bindRow(14, "x");
            Ex::dataSet().setParam("DK_ALIASDOKU", alias).setParam("DK_GRUPPE", group);
            ASSERT_TRUE(Ex::dataSet().execSql());
        }
    }
    // The condition is pasted into the statement as SQL. The default "1" is true for every row and
    // so counts the whole table.
    int rows(const std::string& where = "1") {
        return static_cast<int>(
            Ex::connection().select("SELECT count(*) n FROM JoxTable WHERE " + where).fieldByName("n").asInteger());
    }
};

TEST_F(Rows, KeysMatchWholeValuesWithoutRegardToCase) {
    // "A%" finds one row, the alias stored as "a%". Read as a pattern it would match all four,
    // since each alias starts with an A in either case.
    const std::pair<const char*, int> cases[] = {{"A_1", 2}, {"a_1", 2}, {"AB1", 1}, {"ab1", 1}, {"A%", 1},
                                                 {"a%", 1},  {"%", 0},   {"A_", 0},  {"", 0}};
    for (const auto& [value, n] : cases) {
        EXPECT_EQ(Ex::SelectRecord("DK_ALIASDOKU", value, "JoxTable"), n > 0) << value;
        EXPECT_EQ(static_cast<int>(Ex::dataSet().recordCount()), n) << value;
    }
    ASSERT_TRUE(Ex::SelectRecord("DK_ALIASDOKU", "ab1", "JoxTable"));
    EXPECT_TRUE(Ex::dataSet().active());
    EXPECT_EQ(Ex::dataSet().fieldByName("DK_ALIASDOKU").asString(), "AB1");
    EXPECT_EQ(logCount(), 1);  // CreateTable's test of the new file
    // A search that finds nothing and a search that fails both return false. Only the failing one
    // writes a log entry and leaves the data set inactive. The count below behaves alike: 0 for a
    // missing table looks like an empty one except for the log.
    EXPECT_FALSE(Ex::SelectRecord("DK_ALIASDOKU", "A_1", "Missing"));
    EXPECT_FALSE(Ex::dataSet().active());
    EXPECT_EQ(logCount("SelectRecord"), 1);
    EXPECT_EQ(Ex::CountAllRecordsInTable("Missing"), 0);
    EXPECT_EQ(logCount("CountAllRecordsInTable"), 1);
    EXPECT_EQ(Ex::CountAllRecordsInTable("JoxTable"), 4);
    EXPECT_FALSE(Ex::dataSet().active());
}

TEST_F(Rows, DeletesMatchOneKeyButTheLikeDelete) {
    ASSERT_TRUE(Ex::DeleteRecord("DK_ALIASDOKU", "A_1", "P1"));
    EXPECT_EQ(rows("DK_ALIASDOKU = 'AB1'"), 1);    // "_" is no wildcard
    EXPECT_EQ(rows("DK_ALIASDOKU = 'A_1'"), 1);    // the other project keeps its row
    // The result tells whether the statement ran, not whether a row went away.
    ASSERT_TRUE(Ex::DeleteRecord("DK_ALIASDOKU", "nothing", "P1"));  // deleting nothing still ran
    EXPECT_EQ(logCount("DeleteRecord"), 0);
    // Of the three rows left, "ab%" matches "AB1" alone, since "a%" has no b in second place. The
    // next pattern, "_%", takes every alias of at least one character and so empties the table.
    ASSERT_TRUE(Ex::DeleteRecordLike("DK_ALIASDOKU", "ab%", "JoxTable"));
    EXPECT_EQ(rows(), 2);  // the pattern took "AB1"
    ASSERT_TRUE(Ex::DeleteRecordLike("DK_ALIASDOKU", "_%", "JoxTable"));
    EXPECT_EQ(rows(), 0);
    int before = logCount();
    EXPECT_FALSE(Ex::DeleteRecordLike("DK_ALIASDOKU", "x", "Missing"));
    EXPECT_EQ(logCount(), before);  // the like delete logs nothing
    // A column name that is not a plain name never reaches SQL.
    EXPECT_FALSE(Ex::DeleteRecord("DK_GRUPPE OR 1=1 OR DK_GRUPPE", "x", "P1"));
    EXPECT_EQ(logCount("DeleteRecord"), 1);
}

TEST_F(Executor, NextAndPreviousRowsFollowTheColumnAffinity) {
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(4, "", ""));
    Ex::CreateTable(4);
    for (int n : {9, 10, 2}) ASSERT_TRUE(Ex::connection().exec("INSERT INTO JoxTable VALUES (?1, 'c')", {{1, n}}));
    // The key is passed as text, but the comparison follows the column. WA_NR compares as a
    // number, so 10 comes after 9 and 2 before it. AD_NR is text, where "10" sorts before "9", so
    // the same keys swap places further down. At either end the methods return false and do not
    // return the row itself.
    ASSERT_TRUE(Ex::SelectNachfolgeRecord("WA_NR", "9"));
    EXPECT_EQ(Ex::dataSet().fieldByName("WA_NR").asInteger(), 10);
    EXPECT_FALSE(Ex::SelectNachfolgeRecord("WA_NR", "10"));
    ASSERT_TRUE(Ex::SelectVorherigenRecorf("WA_NR", "9"));
    EXPECT_EQ(Ex::dataSet().fieldByName("WA_NR").asInteger(), 2);
    EXPECT_FALSE(Ex::SelectVorherigenRecorf("WA_NR", "2"));

    ASSERT_TRUE(Ex::JoxSqlConnect_DB(10, "", ""));
    EXPECT_FALSE(Ex::dataSet().active());
    Ex::CreateTable(10);
    for (const char* n : {"9", "10"}) ASSERT_TRUE(Ex::connection().exec("INSERT INTO JoxTable (AD_NR) VALUES (?1)", {{1, n}}));
    EXPECT_FALSE(Ex::SelectNachfolgeRecord("AD_NR", "9"));  // by text "10" < "9"
    ASSERT_TRUE(Ex::SelectVorherigenRecorf("AD_NR", "9"));
    EXPECT_EQ(Ex::dataSet().fieldByName("AD_NR").asString(), "10");
}

TEST_F(Executor, PositionsClearingCopyCountAndDelete) {
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(30, "Proj", "Doc1"));
    Ex::CreateTable(32);
    for (auto [pkey, rap] : {std::pair{1, 0}, {1, 5}, {2, 5}}) {
        Ex::dataSet().setCommandText(Ex::InsertSqlJoxPosi());
        // The clearing gives every parameter an empty or zero value, so it must come before the
        // row's own values. The checks below rely on it: no column is null, texts are "", integers
        // 0 and reals 0.0.
        Ex::ClearJoxPosiParams();
        Ex::dataSet().setParam("PKEY", pkey).setParam("RAPNR", rap).setParam("POSNR", "1.1");
        ASSERT_TRUE(Ex::dataSet().execSql());
    }
    db::DataSet row = Ex::connection().select("SELECT * FROM JoxPosi WHERE PKEY = 1 AND RAPNR = 0");
    for (const auto& name : row.fieldNames()) EXPECT_FALSE(row.fieldByName(name).isNull()) << name;
    EXPECT_EQ(row.fieldByName("KETYP").value(), db::Value(""));
    EXPECT_EQ(row.fieldByName("FALL").value(), db::Value(0));
    EXPECT_EQ(row.fieldByName("TOTAL2").value(), db::Value(0.0));

    ASSERT_TRUE(Ex::connection().exec("UPDATE JoxPosi SET MENGE = 3, TOTAL = 30, TOTAL2 = 29 WHERE RAPNR = 5"));
    // The arguments are the new report number, the one copied from, and whether quantities are
    // cleared. The copy is a plain INSERT, so repeating it for report 7 hits the existing keys (1,
    // 7) and (2, 7) and fails without adding a row.
    ASSERT_TRUE(Ex::connection().exec(Ex::CopyRapPositions(7, 5, true)));
    ASSERT_TRUE(Ex::connection().exec(Ex::CopyRapPositions(8, 5, false)));
    ASSERT_TRUE(Ex::connection().exec(Ex::CopyRapPositions(9, 4, false)));  // no positions: nothing, no failure
    EXPECT_FALSE(Ex::connection().exec(Ex::CopyRapPositions(7, 5, false)));  // the keys are taken
    db::DataSet copy = Ex::connection().select("SELECT MENGE, TOTAL, TOTAL2 FROM JoxPosi WHERE RAPNR = 7 AND PKEY = 2");
    EXPECT_EQ(copy.fieldByName("MENGE").asFloat(), 0.0);
    EXPECT_EQ(copy.fieldByName("TOTAL").asFloat(), 0.0);
    // A clearing copy sets MENGE and TOTAL to 0 but carries TOTAL2 over, so 29 survives next to a
    // total of 0.
    EXPECT_EQ(copy.fieldByName("TOTAL2").asFloat(), 29.0);
    EXPECT_EQ(Ex::connection().select("SELECT TOTAL FROM JoxPosi WHERE RAPNR = 8 AND PKEY = 2").fieldByName("TOTAL").asFloat(), 30.0);
    const std::pair<int, int> counts[] = {{0, 1}, {5, 2}, {7, 2}, {8, 2}, {9, 0}};
    for (auto [rap, n] : counts) EXPECT_EQ(Ex::CountRapZeilenInJoxPosi(rap), n) << rap;

    // PKEY 1 occurs in reports 0, 5, 7 and 8. The report number limits the delete to one of them,
    // so report 5 drops from two rows to one and the others keep theirs.
    ASSERT_TRUE(Ex::DeleteRecordPosi("PKEY", "1", 5, "JoxPosi"));
    EXPECT_EQ(Ex::CountRapZeilenInJoxPosi(5), 1);
    EXPECT_EQ(Ex::CountRapZeilenInJoxPosi(0), 1);
    EXPECT_EQ(Ex::CountRapZeilenInJoxPosi(7), 2);

    Ex::CreateTable(31);
    Ex::dataSet().setCommandText(Ex::InsertSqlJoxKondi());
    Ex::ClearJoxKondiParams();
    Ex::dataSet().setParam("PKEY", "TZ");
    ASSERT_TRUE(Ex::dataSet().execSql());
    db::DataSet kondi = Ex::connection().select("SELECT * FROM JoxKondi");
    for (const auto& name : kondi.fieldNames()) EXPECT_FALSE(kondi.fieldByName(name).isNull()) << name;
    EXPECT_EQ(kondi.fieldByName("TXT10").value(), db::Value(""));
    EXPECT_EQ(kondi.fieldByName("RUND").value(), db::Value(0));
}

TEST_F(Executor, DocumentTypeLookupClosesTheFile) {
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(6, "", ""));
    Ex::CreateTable(6);
    ASSERT_TRUE(Ex::connection().exec("INSERT INTO JoxTable (DT_NR, DT_BEZEICHNUNG, DT_PO) VALUES ('1', 'Offerte', 3)"));
    // Another file is opened first to show that the lookup switches to the document type file
    // itself. It leaves no file open afterwards, so a caller has to open its own again.
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(1, "", ""));
    EXPECT_EQ(Ex::GetDokTypPO("offerte"), 3);
    EXPECT_FALSE(Ex::connection().isOpen());
    // An unknown name gives 0, the same as a type whose DT_PO is 0. The "_" in the next name
    // stands for itself and does not match the "e" of "Offerte".
    EXPECT_EQ(Ex::GetDokTypPO("Rechnung"), 0);
    EXPECT_EQ(Ex::GetDokTypPO("Off_rte"), 0);
}

TEST_F(Executor, PathsOfTheKinds) {
    const std::string d = os::toWindowsPath(data);
    EXPECT_EQ(*Ex::DatabasePath(14, "", ""), d + "\\Stammdaten\\Doku.3db");
    EXPECT_EQ(*Ex::DatabasePath(30, "Proj", "Doc1"), d + "\\Dokumente\\Proj\\Doc1\\DokWerte.3db");
    EXPECT_EQ(*Ex::DatabasePath(80, "12", ""), d + "\\Kataloge\\ART_12.3db");
    EXPECT_FALSE(Ex::DatabasePath(21, "", ""));  // a table kind names no file
    EXPECT_FALSE(Ex::JoxSqlConnect_DB(99, "", ""));

    // With EinAdrStamm=1 the address file moves one folder up, beside the data folder. The setting
    // takes effect at the next path request.
    testenv::writeFile(os::toHostPath(JoxPfade().AppDataPath(true)) / "RududAppData_Firma.jox",
                       "[Allgemein]\r\nSchreibeLog=1\r\nEinAdrStamm=1\r\n");
    EXPECT_EQ(*Ex::DatabasePath(10, "", ""), os::toWindowsPath(data.parent_path()) + "\\Adressen.3db");
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(10, "", ""));
    EXPECT_TRUE(fs::exists(data.parent_path() / "Adressen.3db"));

    Tenant().CloudModus = true;
    Tenant().CloudDbFolder = "c:\\TempLocalSqlDB\\Firma";
    // In cloud mode the master files come from CloudDbFolder, whereas a document's file goes to a
    // separate Temp folder under its alias alone: "Proj" does not appear in that path.
    EXPECT_EQ(*Ex::DatabasePath(12, "", ""), "c:\\TempLocalSqlDB\\Firma\\Projekt.3db");
    EXPECT_EQ(*Ex::DatabasePath(40, "Proj", "Doc1"), "c:\\pOrvelSynch\\Temp\\Doc1\\DokWerte.3db");
    // An empty alias in cloud mode fails without touching the open file or the log.
    int before = logCount();
    EXPECT_FALSE(Ex::JoxSqlConnect_DB(30, "Proj", ""));
    // The address file opened above is still the current one, because the empty alias is refused
    // before anything is closed.
    EXPECT_TRUE(Ex::connection().isOpen());
    EXPECT_EQ(logCount(), before);
}

TEST_F(Executor, NamesFromTheDataNeverLeaveTheirFolder) {
    fs::create_directories(data / "Dokumente" / "Proj" / "x");
    const std::pair<const char*, const char*> cases[] = {
        {"Proj", "..\\..\\Stammdaten"}, {"Proj", "../x"}, {"Proj", "a\\b"}, {"Proj", ".."}, {"Proj", "c:x"},
        {"..", "Doc1"},
    };
    for (const auto& [group, alias] : cases) {
        EXPECT_FALSE(Ex::JoxSqlConnect_DB(30, group, alias)) << group << " / " << alias;
        EXPECT_FALSE(Ex::connection().isOpen());
    }
    std::optional<std::string> catalogue = Ex::DatabasePath(80, "..\\..\\x", "");
    // Either outcome is accepted for a catalogue group with path parts: no path at all, or one
    // that still has the ART_ prefix inside Kataloge.
    EXPECT_TRUE(!catalogue || catalogue->find("\\Kataloge\\ART_") != std::string::npos);
    Tenant().CloudModus = true;
    EXPECT_FALSE(Ex::JoxSqlConnect_DB(20, "", "..\\..\\evil"));
    Tenant().CloudModus = false;
    // This is where the first case would have led: two steps up from Dokumente/Proj and into
    // Stammdaten. The open of the plain alias "x" afterwards shows that an ordinary name in the
    // same group still works.
    EXPECT_FALSE(fs::exists(data / "Stammdaten" / "DokWerte.3db"));
    EXPECT_TRUE(Ex::JoxSqlConnect_DB(30, "Proj", "x"));
}

TEST_F(Executor, ALockedFileIsWaitedForThenFailsAndIsLogged) {
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(14, "", ""));
    Ex::CreateTable(14);
    db::Connection other;
    ASSERT_TRUE(other.open(data / "Stammdaten" / "Doku.3db"));
    ASSERT_TRUE(other.begin());  // another workstation holds the write lock
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Ex::DeleteRecord("DK_ALIASDOKU", "A1", "P1"));
    // Only a lower bound is checked, since a slow machine can lengthen the wait but not shorten
    // it. After the commit the same delete returns true, although the table holds no rows.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_EQ(logCount("DeleteRecord"), 1);
    ASSERT_TRUE(other.commit());
    EXPECT_TRUE(Ex::DeleteRecord("DK_ALIASDOKU", "A1", "P1"));
}

}  // namespace
