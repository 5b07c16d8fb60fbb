// A progress invoice from a fixture document's measurements: the new document's index row, its
// quantities from the lines of the period and the unmeasured rows thinned out.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>

#include "ChildSignals.h"

#include "TenantSetup.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxPfade.h"
#include "platform/db/Connection.h"
#include "platform/os/Regional.h"
#include "reports/AusmassSitRechnung.h"

namespace {

// The suffix is padded to three digits. The pattern keeps the start of the part before the first
// dot: "211.101" gives "21%". With a single digit there, nothing but "%" is left, which as an SQL
// LIKE pattern matches any number; an empty number gives no pattern at all.
TEST(AusmassSitRechnungLogic, NumberAndThinningPattern) {
    EXPECT_EQ(ausmass::SitSuffix(1), "_S001");
    EXPECT_EQ(ausmass::SitSuffix(12), "_S012");
    EXPECT_EQ(ausmass::SitSuffix(100), "_S100");
    EXPECT_EQ(ausmass::ThinningPattern("211.101"), "21%");
    EXPECT_EQ(ausmass::ThinningPattern("1.1.10"), "%");
    EXPECT_EQ(ausmass::ThinningPattern("300"), "3%");
    EXPECT_EQ(ausmass::ThinningPattern(""), "");
}

class AusmassSitRechnung : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / "Doc1");
        // An entry named Offerte_S001 is already in the project's index, so the next progress
        // invoice of "Offerte" has to become S002.
        exec(14, "", "", "INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ) VALUES ('X1', 'Proj', 'Offerte_S001')");
        // positions: a title, three measured, one unmeasured between them, one at the end
        posi(101, "1", "T*", 0, "11");
        posi(102, "1.1", "m2", 100, "12");
        posi(103, "1.2", "m2", 50, "13");
        posi(104, "21.1", "m2", 30, "14");
        posi(105, "20.2", "m2", 20, "15");
        posi(106, "3.1", "St", 4, "16");
        ausmass::Zeile z;
        z.ausdat = "2024.03.10";
        // The same line twice makes 2 x 40 = 80 for position 1.1. The object is then reused with
        // another total and date for the following positions; 1.2 gets a line from 2019, and 20.2
        // one on the last day of the period, which must still count.
        z.total = 40; ausmass::SaveLines(doc, "12", {z, z});  // 80 in the period
        z.total = 7; z.ausdat = "2019.01.01"; ausmass::SaveLines(doc, "13", {z});  // outside
        z.total = 12.5; z.ausdat = "2024.03.31"; ausmass::SaveLines(doc, "15", {z});
        job.ordner = "Proj"; job.alias = "Doc1"; job.kbez = "Offerte"; job.bez = "Offerte Neubau";
        job.filter.von = "2024.01.01";
        job.filter.bis = "2024.03.31";
        for (auto [k, n, a] : std::initializer_list<std::tuple<long long, const char*, const char*>>{
                 {101, "1", "11"}, {102, "1.1", "12"}, {103, "1.2", "13"}, {104, "21.1", "14"}, {105, "20.2", "15"},
                 {106, "3.1", "16"}})
            job.positionen.push_back({n, k, a});
        job.fuenftletzterKey = 200;
    }
    void TearDown() override { testenv::tearDownTenant(); }
    // Opens the database of the given kind, runs one statement and closes again, as all access
    // goes through one shared connection. Kind 14 is the document index; for a document's working
    // database the table is made with number 32. A failed ASSERT leaves this helper but not the
    // test that called it.
    void exec(int kind, const std::string& o, const std::string& a, const std::string& sql, const db::Params& p = {}) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, o, a));
        TpSQLitefrm::CreateTable(kind == 14 ? 14 : 32);
        EXPECT_TRUE(TpSQLitefrm::connection().exec(sql, p)) << TpSQLitefrm::connection().lastError();
        TpSQLitefrm::CloseDataBase();
    }
    // MENGE and TOTAL get the same value and TOTAL2 a fixed 99, so the tests can tell which of the
    // three columns the new document changed.
    void posi(long long k, const char* nr, const char* meh, double menge, const char* aus) {
        exec(30, "Proj", "Doc1", "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, MEH, MENGE, TOTAL, TOTAL2, AUSMASS) "
                                 "VALUES (?1, 0, ?2, ?3, ?4, ?4, 99, ?5)",
             {{1, k}, {2, nr}, {3, meh}, {4, menge}, {5, aus}});
    }
    // Gives each row as "number=MENGE/TOTAL/TOTAL2" under its key, for example "1.1=80/0/99". A
    // null column shows as nothing after its slash. Being a map, the result is sorted by key, so
    // its last entry has the highest one.
    std::map<long long, std::string> rows(const std::string& alias) {
        std::map<long long, std::string> out;
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", alias));
        db::DataSet s = TpSQLitefrm::connection().select("SELECT PKEY, POSNR, MENGE, TOTAL, TOTAL2 FROM JoxPosi");
        for (const auto& r : s.rows())
            out[r[0].toInteger()] = r[1].toString() + "=" + r[2].toString() + "/" + r[3].toString() + "/" + r[4].toString();
        TpSQLitefrm::CloseDataBase();
        return out;
    }
    testenv::TenantFolders t;
    const ausmass::Doc doc{"Proj", "Doc1"};
    ausmass::SitJob job;
};

TEST_F(AusmassSitRechnung, QuantitiesOfThePeriodAndTheRowsBetweenAnchorsThinned) {
    std::vector<std::string> asked;
    // Answering No to T_1614 goes on without a second question; the keys are recorded to prove
    // that exactly this one was asked.
    job.frage = [&](const std::string& key, const std::string&) { asked.push_back(key); return false; };
    const auto r = ausmass::SitRechnung_erstellen(job);
    ASSERT_TRUE(r.erstellt);
    EXPECT_EQ(r.kbez, "Offerte_S002");  // Offerte_S001 of the project counts
    EXPECT_TRUE(r.memoGefuellt);
    EXPECT_NE(r.memo.find("1.2"), std::string::npos) << r.memo;
    EXPECT_EQ(asked, std::vector<std::string>{"T_1614"});
    const auto n = rows(r.alias);
    EXPECT_EQ(n.at(101), "1=0/0/99");      // the title stays
    EXPECT_EQ(n.at(102), "1.1=80/0/99");   // measured in the period; TOTAL 0, TOTAL2 kept
    EXPECT_EQ(n.count(103), 0u);           // 1.2 measured outside the period, not matching "2%": thinned
    EXPECT_EQ(n.at(104), "21.1=0/0/99");   // matches the next anchor's pattern "2%": stays
    EXPECT_EQ(n.at(105), "20.2=12.5/0/99");
    EXPECT_EQ(n.at(106), "=0/0/");          // 3.1 behind the last anchor was removed; nine empty rows follow
    // Four rows are left of the fixture, 101, 102, 104 and 105. The nine empty ones take the keys
    // 106 to 114, so key 106 is used again for a different row.
    EXPECT_EQ(n.size(), 4u + 9u);
    EXPECT_EQ(n.rbegin()->first, 114);
    // the index knows the new document as a progress invoice
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    db::DataSet s = TpSQLitefrm::connection().select("SELECT DK_KBEZ, DK_SITRECHNUNG FROM JoxTable WHERE DK_ALIASDOKU = ?1",
                                                     {{1, r.alias}});
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(s.rows().size(), 1u);
    EXPECT_EQ(s.rows()[0][0].toString(), "Offerte_S002");
    EXPECT_EQ(s.rows()[0][1].toInteger(), 2);
    // the open document is unchanged
    EXPECT_EQ(rows("Doc1").at(102), "1.1=100/100/99");
}

TEST_F(AusmassSitRechnung, NothingMeasuredInThePeriodCreatesNothing) {
    // The latest line of the fixture is from March 2024, so no position has a quantity in this
    // period.
    job.filter.von = "2025.01.01";
    job.filter.bis = "2025.12.31";
    const auto r = ausmass::SitRechnung_erstellen(job);
    EXPECT_FALSE(r.erstellt);
    EXPECT_TRUE(r.alias.empty());
}

}  // namespace

namespace {

class AusmassSitRechnungAbbruch : public AusmassSitRechnung {
protected:
    // Counts the index entries of the project. A select that gives no rows returns -1, which
    // cannot be mistaken for a real count.
    long long indexRows() {
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        db::DataSet s = TpSQLitefrm::connection().select("SELECT COUNT(*) FROM JoxTable WHERE DK_GRUPPE = 'Proj'");
        TpSQLitefrm::CloseDataBase();
        return s.rows().empty() ? -1 : s.rows()[0][0].toInteger();
    }
    // Counts the entries of the project folder. The fixture makes Doc1 alone, so 1 means that
    // nothing of a new document was left behind; the entry X1 exists in the index but has no
    // folder.
    std::size_t documentFolders() {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(t.data / "Dokumente" / "Proj")) ++n;
        return n;
    }
};

// Answering No at "T_1615" (after having the list shown) creates nothing: no index row, no folder.
TEST_F(AusmassSitRechnungAbbruch, NoAtTheSecondQuestionRegistersNothing) {
    std::vector<std::string> asked;
    // Yes to T_1614 leads on to T_1615, which is then answered No. The run must stop there before
    // it writes anything.
    job.frage = [&](const std::string& key, const std::string&) {
        asked.push_back(key);
        return key == "T_1614";
    };
    const auto r = ausmass::SitRechnung_erstellen(job);
    EXPECT_EQ(asked, (std::vector<std::string>{"T_1614", "T_1615"}));
    EXPECT_FALSE(r.erstellt);
    EXPECT_TRUE(r.fehler.empty());
    EXPECT_EQ(indexRows(), 1);  // Offerte_S001 alone
    EXPECT_EQ(documentFolders(), 1u);
}

// A statement that fails on the new document undoes it and says which file, instead of success.
TEST_F(AusmassSitRechnungAbbruch, AFailedStatementUndoesTheNewDocument) {
    // The column is dropped from the source document; the new document starts as a copy of its
    // database and so lacks it too, which makes a statement fail after the copy exists.
    exec(30, "Proj", "Doc1", "ALTER TABLE JoxPosi DROP COLUMN MEH");
    job.frage = [](const std::string&, const std::string&) { return false; };
    const auto r = ausmass::SitRechnung_erstellen(job);
    EXPECT_FALSE(r.erstellt);
    EXPECT_NE(r.fehler.find("DokWerte.3db"), std::string::npos) << r.fehler;
    EXPECT_EQ(indexRows(), 1);
    EXPECT_EQ(documentFolders(), 1u);
}

// The run killed at a random moment, again and again: every progress invoice the document index
// lists has its whole database, whatever the run had done when it was killed.
TEST_F(AusmassSitRechnungAbbruch, KilledAtAnyMomentEveryListedInvoiceHasItsWholeDatabase) {
    // Enough rows that copying the database takes a while.
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc1"));
    {
        db::Connection& c = TpSQLitefrm::connection();
        // One transaction around all 12000 rows, since a commit for each insert would make the
        // preparation very slow. The statement is prepared once and only its two parameters
        // change.
        db::Transaction tx(c);
        db::Query add(c, "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, MEH, MENGE, POSTXT) VALUES (?1, 0, 'x', 'm2', 1, ?2)");
        for (long long k = 1000; k < 13000; ++k)
            ASSERT_TRUE(add.setParam(1, k).setParam(2, std::string(120, static_cast<char>('a' + k % 26))).exec());
        ASSERT_TRUE(tx.commit());
    }
    TpSQLitefrm::CloseDataBase();
    job.frage = [](const std::string&, const std::string&) { return false; };
    // The seed goes into the failure message together with the round, so that the same series of
    // random numbers can be used again.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    int made = 0;
    for (int round = 0; round < 20; ++round) {
        // The child creates invoices until it is killed or one is not created. It sends 'b' before
        // and 'e' after each, so the parent can tell a begun run from a finished one.
        testenv::ChildProcess run([&](testenv::Signals& tell) {
            for (int i = 0;; ++i) {
                tell.send('b', i);
                if (!ausmass::SitRechnung_erstellen(job).erstellt) return;
                tell.send('e', i);
            }
        });
        ASSERT_TRUE(run.started());
        // Signals alternate between 'b' and 'e', so four of them are two whole invoices. Only the
        // 'e' signals are counted in made.
        run.killAfter(std::uniform_int_distribution<int>(1, 4)(random), std::chrono::milliseconds(60), random,
                      [&](const testenv::Signal& sig) { made += sig.what == 'e'; });
        // The parent reads the index after the kill. X1 is left out because it never had a
        // database. Invoices of earlier rounds stay listed and are checked again in each later
        // round.
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        const db::DataSet listed = TpSQLitefrm::connection().select(
            "SELECT DK_ALIASDOKU, DK_KBEZ FROM JoxTable WHERE DK_GRUPPE = 'Proj' AND DK_ALIASDOKU <> 'X1'");
        TpSQLitefrm::CloseDataBase();
        for (const auto& row : listed.rows()) {
            const std::filesystem::path file = t.data / "Dokumente" / "Proj" / row[0].toString() / "DokWerte.3db";
            std::string why;
            EXPECT_TRUE(db::isWholeDatabase(file, why, true)) << row[1].toString() << ", round " << round << ", seed " << seed
                                                        << ": " << why;
        }
        // The parent's connections are closed before the next child is started, as an open SQLite
        // connection must not be carried over into a child process.
        db::closeIdleConnections();
    }
    // Without a finished invoice the checks above might have had nothing to look at, and the test
    // would pass without proving anything.
    EXPECT_GT(made, 0) << "no run got through";
}

}  // namespace
