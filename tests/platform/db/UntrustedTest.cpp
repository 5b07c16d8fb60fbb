// Files from outside (restored, received) open only with SQLite's hardening and after a check.
#include "platform/db/Connection.h"

#include "TestEnv.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

fs::path databaseWithRows(const std::string& hint)
{
    const fs::path file = testenv::freshDir(hint) / "Doku.3db";
    db::Connection c;
    EXPECT_TRUE(c.open(file, db::OpenMode::CreateIfMissing)) << c.lastError();
    EXPECT_TRUE(c.exec("CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT)"));
    EXPECT_TRUE(c.exec("CREATE INDEX TB ON T (B)"));
    // One transaction holds all 2000 inserts; without it SQLite would commit after each row, which
    // is far slower.
    EXPECT_TRUE(c.begin());
    for (int i = 0; i < 2000; ++i)
        EXPECT_TRUE(c.exec("INSERT INTO T (B) VALUES (:B)", {{"B", "Zeile " + std::to_string(i)}}));
    EXPECT_TRUE(c.commit());
    return file;
}

// Opening with in and out together keeps the existing content; out alone would truncate the file
// first. The length stays the same as long as the bytes end within the file.
void overwrite(const fs::path& file, std::streamoff at, const std::string& bytes)
{
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

TEST(DbUntrusted, SoundFileOpensAndWorks)
{
    const fs::path file = databaseWithRows("sound");
    db::Connection c;
    ASSERT_TRUE(c.openUntrusted(file)) << c.lastError();
    EXPECT_EQ(c.select("SELECT count(*) AS N FROM T").fieldByName("N").asInteger(), 2000);
    EXPECT_TRUE(c.exec("INSERT INTO T (B) VALUES ('neu')")) << c.lastError();
    std::string error;
    EXPECT_TRUE(db::checkUntrustedFile(file, error)) << error;
}

TEST(DbUntrusted, DefensiveModeKeepsTheSchemaUnwritable)
{
    const fs::path file = databaseWithRows("defensive");
    db::Connection c;
    ASSERT_TRUE(c.openUntrusted(file)) << c.lastError();
    c.exec("PRAGMA writable_schema=ON");
    EXPECT_FALSE(c.exec("UPDATE sqlite_master SET sql = 'CREATE TABLE T (X)' WHERE name = 'T'"));
    // A second, ordinary connection reads the table again, so the count shows what the file itself
    // holds.
    db::Connection plain;
    ASSERT_TRUE(plain.open(file));
    EXPECT_EQ(plain.select("SELECT count(*) AS N FROM T").fieldByName("N").asInteger(), 2000);
}

TEST(DbUntrusted, DamagedOrForeignFilesAreRefused)
{
    // With 4096-byte pages, 3 * 4096 + 100 = 12388 lies in the fourth page and 4096 * 8 + 16 =
    // 32784 in the ninth, both beyond the first page with its file header.
    const struct {
        const char* name;
        std::streamoff at;   // where garbage goes; -1: the file is no database at all
    } cases[] = {{"damaged page", 3 * 4096 + 100}, {"damaged index page", 4096 * 8 + 16}, {"no database", -1}};
    for (const auto& k : cases) {
        const fs::path file = databaseWithRows("damaged");
        if (k.at < 0) {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
        } else {
            // For the second case the file must be longer than 32784 + 200 = 32984 bytes;
            // otherwise the write would lengthen it instead of damaging a page.
            ASSERT_GT(fs::file_size(file), std::uintmax_t(k.at) + 200) << k.name;
            overwrite(file, k.at, std::string(200, '\x5A'));
        }
        // Measured after the damage, so the last check covers only what the refusing calls do to
        // the file.
        const auto before = fs::file_size(file);
        db::Connection c;
        EXPECT_FALSE(c.openUntrusted(file)) << k.name;
        EXPECT_FALSE(c.isOpen()) << k.name;
        EXPECT_FALSE(c.lastError().empty()) << k.name;
        std::string error;
        EXPECT_FALSE(db::checkUntrustedFile(file, error)) << k.name;
        // a damaged database is refused where it would replace one; a foreign file is left to the opener
        EXPECT_EQ(db::acceptReceivedDatabase(file, error), k.at < 0) << k.name;
        EXPECT_EQ(fs::file_size(file), before) << k.name;   // refused files stay as they were
    }
}
