/*
 * Exercises the database layer against real SQLite files and checks stored values, error texts,
 * locking and file state through its public calls. Most tests start from a Fixture, an open
 * connection on a new file with an empty table T, and add further connections on the same path
 * where visibility or locks matter. Queries, transactions and streamed rows work through such a
 * connection, so their outcome is read back from it before another call replaces its last error.
 * The later tests close a connection, change the file at its path and open it again. Small helpers
 * there build and read one-row databases and count descriptors still open on a file.
 */
#include "platform/db/Connection.h"

#include "TestEnv.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using db::Blob;
using db::Connection;
using db::DataSet;
using db::OpenMode;
using db::Params;
using db::Query;
using db::Transaction;
using db::Value;

namespace {

// Builds a path and no more: the caller creates the file, through open with CreateIfMissing or by
// writing bytes to it.
fs::path freshDb() { return testenv::freshDir("db") / "Test.3db"; }

// A connection on a new file with one table whose columns keep whatever type is stored.
struct Fixture {
    // Declared before the connection, so the path is set before the constructor body uses it and
    // outlives the connection on destruction.
    fs::path file = freshDb();
    Connection c;
    Fixture()
    {
        // The ASSERT macros return from the function and cannot be used in a constructor, so a
        // failure here is recorded and the test body still runs.
        EXPECT_TRUE(c.open(file, OpenMode::CreateIfMissing)) << c.lastError();
        EXPECT_TRUE(c.exec("CREATE TABLE T (A, B, C)")) << c.lastError();
    }
    // Takes the connection to count through, so a test can ask what a second connection sees in
    // the same file. A failed select counts as 0 rows too.
    std::size_t rows(Connection& other) const { return other.select("SELECT * FROM T").recordCount(); }
};

// Zero bytes at the start, middle and end show up any copy that stops at a terminator, and 0xFF
// cannot occur in valid UTF-8.
const Blob kBlobWithZeros = {0x00, 0x01, 0x00, 0xFF, 0x00};

// Sends each value through each way of naming parameters. The value goes to column B, with 0 in A
// and C, so a binding that lands in the wrong column is noticed.
TEST(DbConnection, RoundTripOfEveryTypeByNameAndNumber)
{
    struct Case { const char* what; const char* sql; db::ParamKey a, b, c; };
    // Keys match whatever their prefix or case: "@B" fills :B, and "DK_BRUTTO" fills :Dk_Brutto.
    // In the out-of-order case column A takes ?3, B takes ?1 and C takes ?2, so the keys 3, 1, 2
    // again put the tested value in B.
    const Case cases[] = {
        {"colon names", "INSERT INTO T VALUES (:A, :B, :C)", "A", "B", "C"},
        {"at names", "INSERT INTO T VALUES (@A, @B, @C)", "A", "B", "C"},
        {"dollar names", "INSERT INTO T VALUES ($A, $B, $C)", "A", "B", "C"},
        {"prefix given by caller", "INSERT INTO T VALUES (:A, :B, :C)", ":A", "@B", "$C"},
        {"names in other case", "INSERT INTO T VALUES (:aa_x, :Dk_Brutto ,:C)", "AA_X", "DK_BRUTTO", "c"},
        {"numbered", "INSERT INTO T VALUES (?1, ?2, ?3)", 1, 2, 3},
        {"numbered out of order", "INSERT INTO T VALUES (?3, ?1, ?2)", 3, 1, 2},
        {"anonymous", "INSERT INTO T VALUES (?, ?, ?)", 1, 2, 3},
    };
    // Covers the largest 64-bit integer, fractions without an exact binary form, and text holding
    // a quote and SQL that must be stored as plain data. SQLite has no boolean storage type, so
    // Value(true) must equal the integer that comes back.
    const Value values[] = {
        Value(), Value(std::int64_t{9223372036854775807}), Value(-42), Value(0.1), Value(-2.5e-300),
        Value("Grüezi Zürich äöüéàè€§ 'x'); DROP TABLE T; --"), Value(""), Value(kBlobWithZeros),
        Value(Blob{}), Value(true),
    };
    for (const Case& k : cases) {
        for (const Value& v : values) {
            // A new database for each pair keeps the expected count at exactly one row.
            Fixture f;
            Params p;
            p.set(k.a, 0).set(k.b, v).set(k.c, 0);
            ASSERT_TRUE(f.c.exec(k.sql, p)) << k.what << ": " << f.c.lastError();
            DataSet d = f.c.select("SELECT * FROM T");
            ASSERT_TRUE(d.ok()) << d.error();
            ASSERT_EQ(d.recordCount(), 1u) << k.what;
            EXPECT_EQ(d.fieldByName("B").value(), v) << k.what << ", value " << v.toString();
            EXPECT_EQ(d.fieldByName("A").value(), Value(0)) << k.what;
            EXPECT_EQ(d.fieldByName("C").value(), Value(0)) << k.what;
        }
    }
}

// B gets no value and is stored as NULL, while the extra key is skipped without making the
// statement fail.
TEST(DbConnection, MissingParametersBindNullAndUnknownNamesAreIgnored)
{
    Fixture f;
    ASSERT_TRUE(f.c.exec("INSERT INTO T VALUES (:A, :B, :A)", {{"A", "x"}, {"NOT_IN_STATEMENT", 5}}))
        << f.c.lastError();
    DataSet d = f.c.select("SELECT * FROM T");
    ASSERT_EQ(d.recordCount(), 1u);
    EXPECT_EQ(d.fieldByName("A").asString(), "x");
    EXPECT_TRUE(d.fieldByName("B").isNull());
    EXPECT_EQ(d.fieldByName("C").asString(), "x");  // one name used twice is one parameter
    // A null reads as "" and 0 through the typed calls, so isNull() is what tells it from a stored
    // empty text or zero.
    EXPECT_EQ(d.fieldByName("B").asString(), "");
    EXPECT_EQ(d.fieldByName("B").asInteger(), 0);
}

// "A", "a" and ":A" are one key, whose value goes 1, 2, 3. The number 1 is a key of its own
// holding 4, which makes two entries.
TEST(DbConnection, ParamsKeepTheLastValueOfAKey)
{
    Params p{{"A", 1}};
    p.set("a", 2).set(":A", 3).set(1, 4);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(*p.find("A"), Value(3));
    EXPECT_EQ(*p.find(1), Value(4));
    // SQLite numbers its parameters from 1, so a key of 0 is refused when it is built.
    EXPECT_THROW(db::ParamKey(0), std::invalid_argument);
}

TEST(DbConnection, QueryPreparedOnceRunsManyRowsInOneTransaction)
{
    Fixture f;
    {
        // Declared before the query, so the query is destroyed first and the transaction object
        // last.
        Transaction t(f.c);
        ASSERT_TRUE(t.ok()) << f.c.lastError();
        Query q(f.c, "INSERT INTO T (A, B) VALUES (:A, :B)");
        for (int i = 0; i < 500; ++i) {
            q.setParam("A", i);
            if (i == 0) q.setParam("B", "first");  // kept for the later rows
            ASSERT_TRUE(q.exec()) << q.lastError();
            EXPECT_EQ(f.c.changes(), 1);
            // Row ids in a new table start at 1 and go up by one, so the row with i = 0 gets id 1
            // and the last one gets 500.
            EXPECT_EQ(f.c.lastInsertRowId(), i + 1);
        }
        ASSERT_TRUE(t.commit()) << f.c.lastError();
    }
    DataSet d = f.c.select("SELECT count(*) AS N, sum(A) AS S, count(DISTINCT B) AS DB FROM T");
    // The rows hold A = 0 to 499, which add up to 499 * 500 / 2 = 124750.
    EXPECT_EQ(d.fieldByName("N").asInteger(), 500);
    EXPECT_EQ(d.fieldByName("S").asInteger(), 499 * 500 / 2);
    EXPECT_EQ(d.fieldByName("DB").asInteger(), 1);

    // The same query object runs twice with a new bound value in between: below 3 lie the rows 0,
    // 1, 2, and below 10 the rows 0 to 9. A result or binding kept from the first run would give 3
    // again.
    Query sel(f.c, "SELECT A FROM T WHERE A < ?1 ORDER BY A");
    sel.setParam(1, 3);
    EXPECT_EQ(sel.select().recordCount(), 3u);
    sel.setParam(1, 10);
    EXPECT_EQ(sel.select().recordCount(), 10u);
}

// A query belongs to its Connection object, not to one opening of the file. It keeps its SQL and
// its parameter A = 1 over the close, so the second successful exec adds a second row without
// setting anything again.
TEST(DbConnection, QuerySurvivesAReopenAndAClose)
{
    Fixture f;
    Query q(f.c, "INSERT INTO T (A) VALUES (:A)");
    q.setParam("A", 1);
    ASSERT_TRUE(q.exec()) << q.lastError();

    f.c.close();
    // Running a query on a closed connection is an ordinary failure with a message of its own.
    EXPECT_FALSE(q.exec());
    EXPECT_NE(q.lastError().find("no database is open"), std::string::npos) << q.lastError();

    ASSERT_TRUE(f.c.open(f.file));
    ASSERT_TRUE(q.exec()) << q.lastError();  // prepared again on the new open
    EXPECT_EQ(f.rows(f.c), 2u);

    // SQLite looks up table names while preparing, so the missing table is reported by prepare()
    // before anything runs.
    q.setSql("INSERT INTO Missing VALUES (1)");
    EXPECT_FALSE(q.prepare());
    EXPECT_NE(q.lastError().find("no such table: Missing"), std::string::npos) << q.lastError();
}

// Goes through the three ways a transaction can end: by leaving the scope, by an explicit rollback
// and by a commit. The second connection shows what has really reached the file.
TEST(DbConnection, TransactionsRolledBackLeaveNothing)
{
    Fixture f;
    Connection other;
    ASSERT_TRUE(other.open(f.file));
    {
        Transaction t(f.c);
        ASSERT_TRUE(t.ok());
        ASSERT_TRUE(f.c.exec("INSERT INTO T VALUES (1, 2, 3)"));
        EXPECT_TRUE(f.c.inTransaction());
        // With a rollback journal, readers may still read while a writer has uncommitted changes,
        // so this select succeeds and sees the old, empty table.
        EXPECT_EQ(f.rows(other), 0u);  // not visible outside before the commit
    }  // no commit: rolled back
    EXPECT_FALSE(f.c.inTransaction());
    EXPECT_EQ(f.rows(f.c), 0u);

    ASSERT_TRUE(f.c.begin());
    ASSERT_TRUE(f.c.exec("INSERT INTO T VALUES (1, 2, 3)"));
    ASSERT_TRUE(f.c.rollback());
    EXPECT_EQ(f.rows(f.c), 0u);

    {
        Transaction t(f.c);
        ASSERT_TRUE(f.c.exec("INSERT INTO T VALUES (1, 2, 3)"));
        // SQLite does not nest BEGIN. The refused call must leave the outer transaction intact, as
        // the commit below still has to store its row.
        EXPECT_FALSE(f.c.begin()) << "a second begin inside a transaction must fail";
        ASSERT_TRUE(t.commit());
    }
    // One row in total: the two inserts before this block were both undone.
    EXPECT_EQ(f.rows(other), 1u);
}

// Leaving the block rolls back after the failed insert. That rollback must not replace the
// message, since callers read lastError() once the transaction object is gone.
TEST(DbConnection, FailedStatementInsideTransactionKeepsItsError)
{
    Fixture f;
    {
        Transaction t(f.c);
        ASSERT_TRUE(f.c.exec("INSERT INTO T VALUES (1, 2, 3)"));
        EXPECT_FALSE(f.c.exec("INSERT INTO Nowhere VALUES (1)"));
    }
    EXPECT_NE(f.c.lastError().find("no such table: Nowhere"), std::string::npos) << f.c.lastError();
    // The valid insert made before the failing one is undone with it.
    EXPECT_EQ(f.rows(f.c), 0u);
}

// Runs through the ways an open can go, and checks that a refused open leaves the disk as it was.
TEST(DbConnection, OpenWithoutCreateOnAMissingFileFailsAndCreatesNothing)
{
    const fs::path dir = testenv::freshDir("db");
    struct Case { const char* what; fs::path file; OpenMode mode; bool opens; };
    const Case cases[] = {
        {"missing, no create", dir / "Missing.3db", OpenMode::Existing, false},
        {"missing folder, create", dir / "NoFolder" / "X.3db", OpenMode::CreateIfMissing, false},
        {"a folder", dir, OpenMode::Existing, false},
        {"missing, create", dir / "New.3db", OpenMode::CreateIfMissing, true},
    };
    for (const Case& k : cases) {
        // Remembered because the folder case exists beforehand: "unchanged" means still there for
        // it and still absent for the two missing paths.
        const bool existed = fs::exists(k.file);
        Connection c;
        EXPECT_EQ(c.open(k.file, k.mode), k.opens) << k.what << ": " << c.lastError();
        EXPECT_EQ(c.isOpen(), k.opens) << k.what;
        // The path is kept even when the open fails, so a caller can still tell which file was
        // meant.
        EXPECT_EQ(c.path(), k.file) << k.what;
        if (!k.opens) {
            EXPECT_EQ(fs::exists(k.file), existed) << k.what;
            EXPECT_NE(c.lastError().find(k.file.string()), std::string::npos) << k.what << ": " << c.lastError();
            // A connection whose open failed refuses statements as a closed one does.
            EXPECT_FALSE(c.exec("CREATE TABLE X (A)")) << k.what;
        }
    }
    // CreateIfMissing makes the file but not the folders above it.
    EXPECT_FALSE(fs::exists(dir / "NoFolder"));
    EXPECT_TRUE(fs::exists(dir / "New.3db"));
}

TEST(DbConnection, OpenSetsRollbackJournalAndForeignKeys)
{
    Fixture f;
    EXPECT_EQ(f.c.select("PRAGMA journal_mode").field(0).asString(), "delete");
    EXPECT_EQ(f.c.select("PRAGMA foreign_keys").field(0).asInteger(), 1);
    EXPECT_EQ(f.c.busyTimeout(), Connection::kDefaultBusyTimeout);
}

TEST(DbConnection, BrokenFileGivesAnErrorAndStaysUnchanged)
{
    // A fixed seed makes the generator yield the same bytes on each run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    auto randomBytes = [&](std::size_t n) {
        std::string s(n, '\0');
        for (char& ch : s) ch = static_cast<char>(rng() & 0xFF);
        return s;
    };
    // A real file with its pages overwritten behind a valid header.
    std::string damaged;
    {
        Fixture f;
        for (int i = 0; i < 200; ++i) f.c.exec("INSERT INTO T VALUES (?1, ?2, ?3)", {{1, i}, {2, "row"}, {3, 1.5}});
        // Closed before the bytes are read, so the copy is taken from a file that this connection
        // has finished with.
        f.c.close();
        damaged = testenv::readFile(f.file);
        // The SQLite header takes the first 100 bytes. Those stay, and the noise replaces exactly
        // the rest, so the size still agrees with the header.
        const std::string noise = randomBytes(damaged.size() - 100);
        damaged.replace(100, noise.size(), noise);
    }
    // The explicit length 16 keeps the zero byte that ends the SQLite signature; a plain literal
    // would stop before it. With 4080 random bytes the file comes to 4096.
    const std::string cases[] = {
        randomBytes(1), randomBytes(100), randomBytes(4096), randomBytes(20000),
        std::string("SQLite format 3\0", 16) + randomBytes(4080), damaged,
    };
    for (const std::string& bytes : cases) {
        const fs::path file = freshDb();
        testenv::writeFile(file, bytes);
        Connection c;
        // SQLite may notice the damage at the open or at the first read, so either counts as the
        // failure. In the second case the data set and the connection must give the same message.
        bool failed = !c.open(file);
        if (!failed) {
            DataSet d = c.select("SELECT * FROM T");
            failed = !d.ok();
            if (failed) {
                EXPECT_EQ(d.error(), c.lastError());
            }
        }
        EXPECT_TRUE(failed) << "size " << bytes.size();
        EXPECT_NE(c.lastError().find("SQLite error"), std::string::npos) << c.lastError();
        EXPECT_NE(c.lastError().find(file.string()), std::string::npos) << c.lastError();
        // Closed first, so that anything a close might write would show in the comparison below.
        c.close();
        EXPECT_EQ(testenv::readFile(file), bytes);
    }
}

// Two connections compete for one file: the holder keeps its transaction open while the other
// tries to write and gives up after its own timeout.
TEST(DbConnection, BusyFileWaitsItsTimeoutThenFailsClearly)
{
    Fixture f;
    Connection holder;
    ASSERT_TRUE(holder.open(f.file));
    ASSERT_TRUE(holder.begin());  // takes the write lock
    ASSERT_TRUE(holder.exec("INSERT INTO T VALUES (1, 1, 1)"));

    f.c.setBusyTimeout(300ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(f.c.exec("INSERT INTO T VALUES (:A, 2, 2)", {{"A", 2}}));
    const auto waited = std::chrono::steady_clock::now() - start;
    // The lower limit sits a little under the 300 ms timeout to allow for timer steps, and the
    // upper one is wide enough for a slow machine.
    EXPECT_GE(waited, 250ms);
    EXPECT_LT(waited, 5s);
    const std::string& e = f.c.lastError();
    // The message must give the cause, the time waited, the statement with its placeholder as
    // written, and the file. It is checked before the next call on this connection can change it.
    for (const std::string& part : {std::string("database is locked"), std::string("300 ms"),
                                   std::string("INSERT INTO T VALUES (:A, 2, 2)"), f.file.string()}) {
        EXPECT_NE(e.find(part), std::string::npos) << part << " missing in: " << e;
    }
    // begin() asks for the write lock itself, so it fails here already and not at the first
    // insert.
    EXPECT_FALSE(f.c.begin());
    ASSERT_TRUE(holder.rollback());
    // A timeout does no lasting harm: once the holder has let go, the same connection can write.
    EXPECT_TRUE(f.c.exec("INSERT INTO T VALUES (3, 3, 3)")) << f.c.lastError();
}

TEST(DbConnection, BusyFileReleasedWithinTheTimeoutSucceeds)
{
    Fixture f;
    Connection holder;
    ASSERT_TRUE(holder.open(f.file));
    ASSERT_TRUE(holder.begin());
    ASSERT_TRUE(holder.exec("INSERT INTO T VALUES (1, 1, 1)"));

    f.c.setBusyTimeout(5s);
    // From here until the join the holder is used by this thread alone, while the main thread
    // waits inside exec.
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        holder.commit();
    });
    const auto start = std::chrono::steady_clock::now();
    const bool ok = f.c.exec("INSERT INTO T VALUES (2, 2, 2)");
    const auto waited = std::chrono::steady_clock::now() - start;
    // Joined before the checks, because destroying a std::thread that is still joinable ends the
    // program.
    release.join();
    EXPECT_TRUE(ok) << f.c.lastError();
    // Shows that exec really waited for the lock. The limit is below the 200 ms sleep because the
    // clock starts after the thread does.
    EXPECT_GE(waited, 150ms);
    EXPECT_EQ(f.rows(f.c), 2u);
}

TEST(DbConnection, OneStatementPerExecAndScriptsForSeveral)
{
    Fixture f;
    // Text with a second statement is refused as a whole, before its first part runs: the insert
    // leaves no row, and T still accepts one further down.
    EXPECT_FALSE(f.c.exec("INSERT INTO T VALUES (1, 1, 1); DROP TABLE T"));
    EXPECT_NE(f.c.lastError().find("more than one statement"), std::string::npos) << f.c.lastError();
    EXPECT_FALSE(f.c.select("SELECT * FROM T; DROP TABLE T").ok());
    EXPECT_EQ(f.rows(f.c), 0u);
    // A comment after the semicolon is no second statement, but blank text holds no statement at
    // all and fails.
    EXPECT_TRUE(f.c.exec("INSERT INTO T VALUES (1, 1, 1);  -- a trailing comment\n")) << f.c.lastError();
    EXPECT_FALSE(f.c.exec("   "));

    EXPECT_TRUE(f.c.execScript("CREATE TABLE U (X);\nCREATE TABLE V (Y);\n-- end\n")) << f.c.lastError();
    EXPECT_TRUE(f.c.select("SELECT * FROM V").ok());
    // U exists already, so the script stops at its second statement, and the message quotes that
    // statement.
    EXPECT_FALSE(f.c.execScript("CREATE TABLE W (X); CREATE TABLE U (X); CREATE TABLE Z (X);"));
    EXPECT_NE(f.c.lastError().find("CREATE TABLE U (X);"), std::string::npos) << f.c.lastError();
    EXPECT_NE(f.c.lastError().find("already exists"), std::string::npos) << f.c.lastError();
}

TEST(DbConnection, ErrorsSayWhatFailedAndSuccessClearsThem)
{
    Fixture f;
    EXPECT_FALSE(f.c.exec("INSERT INTO T (Nope) VALUES (1)"));
    // Copied, because the following calls on the connection change its last error.
    const std::string e = f.c.lastError();
    EXPECT_NE(e.find("no column named Nope"), std::string::npos) << e;
    EXPECT_NE(e.find("INSERT INTO T (Nope) VALUES (1)"), std::string::npos) << e;
    EXPECT_NE(e.find(f.file.string()), std::string::npos) << e;
    DataSet d = f.c.select("SELECT Nope FROM T");
    EXPECT_FALSE(d.ok());
    // A failed select gives a data set with no rows that is already at its end, so a loop over it
    // does nothing; ok() tells it from an empty result.
    EXPECT_EQ(d.recordCount(), 0u);
    EXPECT_TRUE(d.eof());
    EXPECT_NE(d.error().find("no such column: Nope"), std::string::npos) << d.error();
    EXPECT_TRUE(f.c.exec("INSERT INTO T VALUES (1, 2, 3)"));
    EXPECT_EQ(f.c.lastError(), "");
}

// A streamed select hands over the rows in order with their values read in place, binds its
// parameters, and fails with the same error a select gives, leaving the file unlocked.
TEST(DbConnection, EachRowStreamsTheRowsInOrderAndFailsAsASelect)
{
    Fixture f;
    ASSERT_TRUE(f.c.exec("INSERT INTO T VALUES ('b', 2, 2.5), ('a', NULL, -1), ('c', 3, 0)"));
    std::vector<std::string> seen;
    std::vector<double> reals;
    // All three rows have C below 2.75, and ORDER BY turns the insertion order b, a, c into a, b,
    // c.
    ASSERT_TRUE(f.c.eachRow("SELECT A, B, C FROM T WHERE C < ?1 ORDER BY A", {{1, 2.75}}, [&](const db::RowView& r) {
        EXPECT_EQ(r.columns(), 3);
        // Column names are found regardless of case, and an unknown name gives -1.
        EXPECT_EQ(r.find("b"), 1);
        EXPECT_EQ(r.find("D"), -1);
        // Text is copied into strings here because the row is read in place and moves on after the
        // callback. Column 1 is read both as integer and as text, so the NULL of row a gives
        // "null" and then an empty text: "a|null||-1".
        seen.push_back(std::string(r.text(0)) + "|" + (r.isNull(1) ? "null" : std::to_string(r.integer(1))) + "|" +
                       std::string(r.text(1)) + "|" + r.string(2));
        // A select on the same connection from inside the callback must work and must not disturb
        // the row being streamed.
        EXPECT_EQ(r.value(2), f.c.select("SELECT C FROM T WHERE A = ?1", {{1, std::string(r.text(0))}}).rows()[0][0]);
        reals.push_back(r.real(2));
    })) << f.c.lastError();
    EXPECT_EQ(seen, (std::vector<std::string>{"a|null||-1", "b|2|2|2.5", "c|3|3|0"}));
    EXPECT_EQ(reals, (std::vector<double>{-1, 2.5, 0}));

    // The statement fails while being prepared, so the callback must not run at all.
    EXPECT_FALSE(f.c.eachRow("SELECT Nope FROM T", {}, [&](const db::RowView&) { ADD_FAILURE(); }));
    EXPECT_NE(f.c.lastError().find("no such column: Nope"), std::string::npos) << f.c.lastError();
    Connection other;
    ASSERT_TRUE(other.open(f.file));
    // A statement left unfinished would keep its read lock and block this commit.
    EXPECT_TRUE(other.exec("INSERT INTO T VALUES ('d', 4, 4)")) << other.lastError();
    EXPECT_TRUE(f.c.eachRow("SELECT A FROM T", {}, [](const db::RowView&) {}));
    EXPECT_EQ(f.c.lastError(), "");
}

}  // namespace

// The stamp tells whether the file still holds what this connection saw: a write of any
// connection, or another file put in its place with the same contents, changes it.
TEST(DbConnection, FileStampChangesWithEveryWriteAndWithAFileInItsPlace)
{
    Fixture f;
    const auto first = f.c.fileStamp();
    ASSERT_TRUE(first);
    EXPECT_EQ(f.c.fileStamp(), first);  // reading changes nothing
    f.c.select("SELECT * FROM T");
    EXPECT_EQ(f.c.fileStamp(), first);

    Connection other;
    ASSERT_TRUE(other.open(f.file, OpenMode::Existing)) << other.lastError();
    ASSERT_TRUE(other.exec("INSERT INTO T VALUES (1, 2, 3)"));
    const auto afterOther = f.c.fileStamp();
    ASSERT_TRUE(afterOther);
    // A commit by the other connection must show in the counter that this connection reads.
    EXPECT_NE(afterOther->counter, first->counter);

    // A failed transaction leaves the file as it was.
    {
        Transaction t(other);
        ASSERT_TRUE(t.ok());
        ASSERT_TRUE(other.exec("INSERT INTO T VALUES (4, 5, 6)"));
        // The transaction is ended explicitly, and the stamp compared below must be the very one
        // taken before it.
        t.rollback();
    }
    EXPECT_EQ(f.c.fileStamp(), afterOther);
    other.close();

    // The same contents under a new inode.
    const fs::path copy = f.file.parent_path() / "Kopie.3db";
    fs::copy_file(f.file, copy);
    // The rename puts the copy in place while f.c is still open. Its bytes equal the old ones, so
    // the stamp must depend on more than the contents.
    fs::rename(copy, f.file);
    EXPECT_NE(f.c.fileStamp(), afterOther);

    Connection none;
    // Without an open file there is no stamp, and the result tests as false.
    EXPECT_FALSE(none.fileStamp());
}

namespace {

// A database holding one row with the given text, always built the same way: two of them differ
// in that text only, with the same size and header.
void makeOneRow(const fs::path& file, const std::string& text)
{
    Connection c;
    // A failed ASSERT leaves this helper only; the calling test records the failure and goes on.
    ASSERT_TRUE(c.open(file, OpenMode::CreateIfMissing)) << c.lastError();
    ASSERT_TRUE(c.exec("CREATE TABLE T (A TEXT)"));
    ASSERT_TRUE(c.exec("INSERT INTO T VALUES (?)", {{1, text}}));
}

std::string theRow(Connection& c)
{
    const DataSet s = c.select("SELECT A FROM T");
    // Returns the text for exactly one row, otherwise the last error in brackets, so a failed
    // comparison prints the reason.
    return s.ok() && s.recordCount() == 1 ? s.fieldByName("A").asString() : "(" + c.lastError() + ")";
}

// How many of this process's descriptors lead to the file (also after it was removed).
int descriptorsOn(const fs::path& file)
{
    int n = 0;
    std::error_code ec;
    // The links under /proc hold absolute paths, so the wanted path is made absolute before
    // comparing.
    const std::string wanted = fs::absolute(file).string();
    // The error code overloads keep this from throwing: without a readable /proc the loop has no
    // entries, and a descriptor whose link cannot be read is skipped.
    for (const auto& e : fs::directory_iterator("/proc/self/fd", ec)) {
        const std::string target = fs::read_symlink(e.path(), ec).string();
        if (!ec && (target == wanted || target == wanted + " (deleted)")) ++n;
    }
    return n;
}

// A field read at once gives the type SQLite stored, whatever the column's declared affinity, with the
// value as the typed reads give it; a text as text() gives it.
TEST(DbConnection, EachRowFieldsReadTheStoredTypeAndValue)
{
    Fixture f;
    ASSERT_TRUE(f.c.exec("CREATE TABLE U (I INTEGER, R REAL, X TEXT, B BLOB)"));
    // Affinity converts where it can. 'acht' stays text in the INTEGER column and '1.25' becomes a
    // number in the REAL one, while TEXT turns 12 into "12". 2.75 stays a float in I, 3 becomes
    // the float printed as "f3", and the BLOB column converts nothing, so 'text' stays text and 9
    // an integer.
    ASSERT_TRUE(f.c.exec("INSERT INTO U VALUES (7, 2.5, 'grüezi', x'00ff'), ('acht', '1.25', 12, NULL), "
                         "(2.75, 3, -4.5, 'text'), (NULL, NULL, NULL, 9)"));
    std::vector<std::string> seen;
    ASSERT_TRUE(f.c.eachRow("SELECT I, R, X, B FROM U ORDER BY rowid", {}, [&](const db::RowView& r) {
        std::string row;
        for (int c = 0; c < 4; ++c) {
            const Value::Type typ = r.type(c);
            const db::RowView::Field v = r.field(c);
            EXPECT_EQ(v.type, typ) << c;
            // The type decides which member of the field is read. A blob adds just its letter, so
            // its bytes are not compared here.
            switch (v.type) {
            case Value::Type::Integer: row += "i" + std::to_string(v.integer); break;
            case Value::Type::Float: row += "f" + Value(v.real).toString(); break;
            case Value::Type::Text: row += "t" + std::string(v.text); break;
            case Value::Type::Blob: row += "b"; break;
            case Value::Type::Null: row += "n"; break;
            }
            row += c < 3 ? "|" : "";
        }
        seen.push_back(row);
    })) << f.c.lastError();
    EXPECT_EQ(seen, (std::vector<std::string>{"i7|f2.5|tgrüezi|b", "tacht|f1.25|t12|n", "f2.75|f3|t-4.5|ttext",
                                              "n|n|n|i9"}));
}

}  // namespace

// A closed connection's file may be kept open for the next open of the same path; whatever
// happened to the file in between, the next open reads the file that is there now.
TEST(DbConnection, AReopenReadsTheFileThatIsNowAtThePath)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& other)> change;
    };
    // Each change leaves a database with "neu" at the path. "alt" and "neu" have the same length
    // and the files are built by the same steps, so size and header cannot tell them apart.
    // Overwriting in place even keeps the inode.
    const Case cases[] = {
        {"removed and created anew", [](const fs::path& file, const fs::path&) {
             fs::remove(file);
             makeOneRow(file, "neu");
         }},
        {"replaced by a rename", [](const fs::path& file, const fs::path& other) {
             makeOneRow(other, "neu");
             fs::rename(other, file);
         }},
        {"overwritten in place", [](const fs::path& file, const fs::path& other) {
             makeOneRow(other, "neu");
             const std::string bytes = testenv::readFile(other);
             // Truncating and writing through the same path keeps the file's identity, unlike the
             // rename above; the stream is flushed and closed when the lambda ends.
             std::ofstream out(file, std::ios::binary | std::ios::trunc);
             out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
         }},
        {"written by another connection", [](const fs::path& file, const fs::path&) {
             Connection w;
             ASSERT_TRUE(w.open(file)) << w.lastError();
             // This connection goes out of scope with the lambda, before the tested one opens the
             // file again.
             ASSERT_TRUE(w.exec("UPDATE T SET A = 'neu'"));
         }},
    };
    for (const Case& k : cases) {
        const fs::path dir = testenv::freshDir("reopen");
        const fs::path file = dir / "DokWerte.3db", other = dir / "Anderes.3db";
        makeOneRow(file, "alt");
        Connection c;
        ASSERT_TRUE(c.open(file)) << c.lastError();
        EXPECT_EQ(theRow(c), "alt") << k.what;
        c.close();
        k.change(file, other);
        ASSERT_TRUE(c.open(file)) << k.what << ": " << c.lastError();
        EXPECT_EQ(theRow(c), "neu") << k.what;
        // Writes through the reopened connection, to be counted below by another one. Had the row
        // gone to the old, replaced file, the count would be 1 and not 2.
        EXPECT_TRUE(c.exec("INSERT INTO T VALUES ('dazu')")) << k.what << ": " << c.lastError();
        c.close();
        Connection fresh;
        ASSERT_TRUE(fresh.openUntrusted(file)) << k.what << ": " << fresh.lastError();
        EXPECT_EQ(fresh.select("SELECT A FROM T").recordCount(), 2u) << k.what;
    }
}

TEST(DbConnection, AReopenOfARemovedFileFindsItGone)
{
    const fs::path file = testenv::freshDir("gone") / "DokWerte.3db";
    makeOneRow(file, "alt");
    Connection c;
    ASSERT_TRUE(c.open(file));
    c.close();
    fs::remove(file);
    // Having had the file open a moment ago must not make this open succeed.
    EXPECT_FALSE(c.open(file, OpenMode::Existing));
    EXPECT_NE(c.lastError().find("does not exist"), std::string::npos) << c.lastError();
    ASSERT_TRUE(c.open(file, OpenMode::CreateIfMissing)) << c.lastError();
    // The created file has no table T, so the failing select proves that the old contents did not
    // come back.
    EXPECT_FALSE(c.select("SELECT A FROM T").ok());  // a new, empty database
}

// A close inside a transaction rolls it back; the next open of the file starts without one and
// waits for a busy file as long as its own connection says, not as the one before did.
TEST(DbConnection, AReopenStartsOutsideATransactionWithItsOwnBusyTimeout)
{
    Fixture f;
    ASSERT_TRUE(f.c.begin());
    ASSERT_TRUE(f.c.exec("INSERT INTO T VALUES (1, 1, 1)"));
    f.c.close();

    Connection impatient;
    // A zero timeout is the value that would do harm if it passed on to the next connection for
    // this file.
    impatient.setBusyTimeout(0ms);
    ASSERT_TRUE(impatient.open(f.file));
    EXPECT_FALSE(impatient.inTransaction());
    EXPECT_EQ(f.rows(impatient), 0u);
    // SQLite remembers the last row id per connection, even after a rollback. The insert above
    // would leave 1 here if that state were carried over.
    EXPECT_EQ(impatient.lastInsertRowId(), 0);
    impatient.close();

    Connection holder;
    ASSERT_TRUE(holder.open(f.file));
    ASSERT_TRUE(holder.begin());
    ASSERT_TRUE(holder.exec("INSERT INTO T VALUES (2, 2, 2)"));
    Connection patient;
    // The holder keeps the lock for about 200 ms: with 5 s the insert outlasts it, while an
    // inherited timeout of 0 would fail at once.
    patient.setBusyTimeout(5s);
    ASSERT_TRUE(patient.open(f.file));
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        holder.commit();
    });
    const bool ok = patient.exec("INSERT INTO T VALUES (3, 3, 3)");
    release.join();
    EXPECT_TRUE(ok) << patient.lastError();
    // The holder's row and the patient one's own; the row from the closed transaction is gone.
    EXPECT_EQ(f.rows(patient), 2u);
}

// Before files are replaced or removed (on Windows an open file cannot be), nothing holds them.
TEST(DbConnection, ClosingTheIdleConnectionsLetsGoOfEveryFile)
{
    // Both connections are closed first, since the call below lets go of files kept after a close.
    // The second count also covers a descriptor on the removed file, whose link then ends in "
    // (deleted)".
    Fixture f;
    Connection other;
    ASSERT_TRUE(other.open(f.file));
    other.close();
    f.c.close();
    db::closeIdleConnections();
    EXPECT_EQ(descriptorsOn(f.file), 0);
    fs::remove(f.file);
    EXPECT_EQ(descriptorsOn(f.file), 0);
}
