// Two users of a cloud tenant exchange their changes of the document index and the project table.
#include "TenantFixture.h"
#include "foundation/JoxPCloud.h"
#include "platform/db/Connection.h"

namespace {

namespace fs = std::filesystem;
using Ex = TpSQLitefrm;

// Plays both users in one process. become switches between them, write makes a change as the
// current user, and dump reads that user's local copy, so two dumps can be compared to see whether
// the copies agree.
class Cloud : public TenantTest {
protected:
    void SetUp() override {
        TenantTest::SetUp();
        // Each user needs an inbox, where the changes of the others arrive, and a folder for local
        // database copies. Both must exist before a test switches to the user.
        for (const char* user : {"anna", "beat"}) {
            fs::create_directories(os::toHostPath(std::string("p:\\pOrvelSynch\\") + user + "\\Firma"));
            fs::create_directories(os::toHostPath(std::string("c:\\TempLocalSqlDB\\") + user));
        }
        Tenant().CloudModus = true;
    }
    // Makes the user the one working: the tenant list names the user, the local copies are the user's.
    void become(const std::string& user) {
        // Close first: a connection left open would still point to the previous user's copy after
        // the switch.
        Ex::CloseDataBase();
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\nUserAPName=" + user + "\r\n");
        Tenant().CloudDbFolder = "c:\\TempLocalSqlDB\\" + user;
    }
    fs::path inbox(const std::string& user) { return os::toHostPath("p:\\pOrvelSynch\\" + user + "\\Firma"); }
    int files(const std::string& user) {
        int n = 0;
        for (auto& e : fs::directory_iterator(inbox(user))) n += e.is_regular_file();
        return n;
    }
    // Opens a kind and runs a local write with bound values, then hands its change text on.
    void write(int kind, const std::string& local, const db::Params& params, const std::string& change) {
        // The local write uses bound values, while the change text must carry them as literals,
        // since it is run later on another user's copy. If the local write fails, the ASSERT
        // returns before a change file is written. The connection stays open afterwards.
        ASSERT_TRUE(Ex::JoxSqlConnect_DB(kind, "", ""));
        Ex::CreateTable(kind);
        ASSERT_TRUE(Ex::connection().exec(local, params)) << Ex::connection().lastError();
        JoxPCloud::WriteExchangeFile(change, kind);
    }
    // Turns a whole table into one text, a line for each row with "|" after each value. The fixed
    // sort order makes equal tables give equal texts, and creating the table first lets an empty
    // copy give "".
    std::string dump(int kind) {
        EXPECT_TRUE(Ex::JoxSqlConnect_DB(kind, "", ""));
        Ex::CreateTable(kind);
        db::DataSet d = Ex::connection().select("SELECT * FROM JoxTable ORDER BY 1, 2");
        std::string s;
        for (const auto& row : d.rows()) {
            for (const auto& v : row) s += v.toString() + "|";
            s += "\n";
        }
        return s;
    }
};

// Builds the insert with literal values, as a change file needs it. The statement from
// InsertSqlDoku ends inside the value list, so the values and the closing bracket are added here.
// One value is needed for each column, 21 in all.
std::string docInsert(const std::vector<std::string>& values) {
    std::string s = Ex::InsertSqlDoku(false);
    for (size_t i = 0; i < values.size(); ++i) s += (i ? "," : "") + Ex::QuoteLiteral(values[i]);
    return s + ")";
}

TEST_F(Cloud, TwoUsersEndWithTheSameRows) {
    become("anna");
    // The apostrophe would end an SQL literal, and the "§" is also the sign that divides stamp and
    // statement in a change file. Both have to arrive unchanged.
    std::vector<std::string> row = {"P1", "O'Brien §1", "Offerte", "0", "PA", "D1", "", "2024.05.17", "1999.01.01",
                                    "0", "0", "0", "0", "0", "", "0", "", "0", "", "", "K1"};
    db::Params params;
    // Bound parameters count from 1, so row[0] belongs to ?1, matching the placeholders built
    // below.
    for (size_t i = 0; i < row.size(); ++i) params.set(static_cast<int>(i + 1), row[i]);
    std::string local = Ex::InsertSqlDoku(false);
    for (size_t i = 0; i < row.size(); ++i) local += (i ? ",?" : "?") + std::to_string(i + 1);
    write(14, local + ")", params, docInsert(row));
    write(14, "UPDATE JoxTable SET DK_BEZ = ?1 WHERE DK_ALIASDOKU = ?2 AND DK_GRUPPE = ?3",
          {{1, "Rechnung 'A' § 2"}, {2, "D1"}, {3, "P1"}},
          "UPDATE JoxTable SET DK_BEZ='Rechnung ''A'' § 2' WHERE DK_ALIASDOKU = 'D1' AND DK_GRUPPE = 'P1'");
    write(12, Ex::InsertSqlProjekt(), {{"PR_KBEZ", "P1"}, {"PR_BEZ", "Bau"}, {"PR_STATUS", ""}, {"PR_ALIASINT", "PA"},
                                       {"PR_ORDNER", ""}},
          "INSERT OR REPLACE INTO JoxTable (PR_KBEZ,PR_BEZ,PR_STATUS,PR_ALIASINT,PR_ORDNER) VALUES "
          "('P1','Bau','','PA','')");
    // Taken before the switch, because dump reads the copies of whoever is working at the moment.
    const std::string annaDocs = dump(14), annaProjects = dump(12);
    EXPECT_EQ(files("anna"), 0);  // nothing in the writer's own inbox
    EXPECT_EQ(files("beat"), 3);

    become("beat");
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(14, "", ""));
    Ex::CreateTable(14);
    // Only changes of the opened kind are applied, and the result counts them: the insert and the
    // update. They have to run in that order, since an update that came first would find no row
    // and the old title would remain.
    EXPECT_EQ(Ex::ApplyExchangeFiles(14), 2);
    EXPECT_EQ(files("beat"), 1);  // the project change waits for its own read
    EXPECT_EQ(dump(14), annaDocs);
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(12, "", ""));
    Ex::CreateTable(12);
    EXPECT_EQ(Ex::ApplyExchangeFiles(12), 1);
    EXPECT_EQ(dump(12), annaProjects);
    EXPECT_EQ(files("beat"), 0);
    // Makes sure the texts compared above really hold the changed title, quotes and "§" included.
    EXPECT_NE(annaDocs.find("Rechnung 'A' § 2"), std::string::npos);

    // And back: beat deletes the document, anna follows.
    write(14, "DELETE FROM JoxTable WHERE DK_ALIASDOKU = ?1 AND DK_GRUPPE = ?2", {{1, "D1"}, {2, "P1"}},
          "DELETE FROM JoxTable WHERE DK_ALIASDOKU = 'D1' AND DK_GRUPPE = 'P1'");
    become("anna");
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(14, "", ""));
    // Only beat's delete is waiting for anna, and it leaves her document table empty.
    EXPECT_EQ(Ex::ApplyExchangeFiles(14), 1);
    EXPECT_EQ(dump(14), "");
}

TEST_F(Cloud, ChangeFilesHoldingOtherSqlChangeNothing) {
    become("beat");
    // Gives beat a document D1, so the statements below that name this key would have a row to
    // change if they were run.
    write(14, docInsert({"P1", "k", "b", "0", "PA", "D1", "", "", "", "0", "0", "0", "0", "0", "", "0", "", "0", "",
                         "", ""}).c_str(),
          {}, "");
    const std::string before = dump(14);
    const char* hostile[] = {
        "ATTACH DATABASE 'x.3db' AS x",
        "DROP TABLE JoxTable",
        "UPDATE JoxTable SET DK_BEZ='x' WHERE DK_ALIASDOKU = 'D1'; DROP TABLE JoxTable",
        "UPDATE JoxTable SET DK_BEZ='x' WHERE DK_ALIASDOKU = 'D1' OR 1=1",
        "UPDATE JoxTable SET DK_BEZ=(SELECT sql FROM sqlite_master) WHERE DK_ALIASDOKU = 'D1'",
        "UPDATE JoxTable SET DK_BEZ='x' -- WHERE DK_ALIASDOKU = 'D1'",
        "UPDATE JoxTable SET DK_BEZ='x'",
        "DELETE FROM JoxTable",
        "DELETE FROM JoxTable WHERE DK_ALIASDOKU LIKE '%'",  // a key: the "%" matches only itself
        "DELETE FROM sqlite_master WHERE DK_ALIASDOKU = 'D1'",
        "INSERT OR REPLACE INTO JoxTable (PR_KBEZ) VALUES ('x')",
        "UPDATE JoxTable SET DK_NOPE='x' WHERE DK_ALIASDOKU = 'D1'",
        "UPDATE JoxTable SET DK_BEZ='x WHERE DK_ALIASDOKU = 'D1'",
        "PRAGMA writable_schema = 1",
    };
    std::string content;
    // Each line is built like a real change: a stamp, the "§" as the single byte A7, the
    // statement, then ";" and a line end.
    for (const char* h : hostile) content += std::string("D_20240101-000000000 \xA7 ") + h + ";\r\n";
    testenv::writeFile(inbox("beat") / "D_20240101-000000000.txt", content);
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(14, "", ""));
    EXPECT_EQ(Ex::ApplyExchangeFiles(14), 1);  // only the harmless delete ran, and matched nothing
    EXPECT_EQ(dump(14), before);
    // The file is removed although most of its lines were refused, so refused changes are not
    // tried again.
    EXPECT_EQ(files("beat"), 0);
}

TEST_F(Cloud, AChangeThatCannotBeAppliedYetStays) {
    become("anna");
    // Only the change file matters here, so anna's own copy is not written.
    JoxPCloud::WriteExchangeFile("UPDATE JoxTable SET DK_BEZ='neu' WHERE DK_ALIASDOKU = 'D1'", 14);
    become("beat");
    write(14, docInsert({"P1", "k", "alt", "0", "PA", "D1", "", "", "", "0", "0", "0", "0", "0", "", "0", "", "0", "",
                         "", ""}),
          {}, "");
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(14, "", ""));
    // A second connection opens a transaction on beat's document file and so keeps the change from
    // being written.
    db::Connection other;
    ASSERT_TRUE(other.open(os::toHostPath("c:\\TempLocalSqlDB\\beat\\Doku.3db")));
    ASSERT_TRUE(other.begin());
    EXPECT_EQ(Ex::ApplyExchangeFiles(14), 0);
    // Nothing was applied, so the file must stay: it is the only record of anna's change. Once the
    // other transaction ends, the same file is applied and removed.
    EXPECT_EQ(files("beat"), 1);
    ASSERT_TRUE(other.commit());
    EXPECT_EQ(Ex::ApplyExchangeFiles(14), 1);
    EXPECT_EQ(files("beat"), 0);
    // The bars on both sides make sure that "neu" is the whole value of a column and not part of
    // another one.
    EXPECT_NE(dump(14).find("|neu|"), std::string::npos);
}

}  // namespace
