// The change-file format and the strict reading of change texts.
#include "TestEnv.h"
#include "foundation/JoxPCloud.h"
#include "platform/os/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(JoxPCloudLines, StatementAfterTheSeparatorThatFollowsTheStem) {
    const char* stem = "D_20240517-103015123";
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"D_20240517-103015123 \xC2\xA7 UPDATE x;", "UPDATE x;"},
        {"D_20240517-103015123 \xC2\xA7 UPDATE JoxTable SET DK_BEZ='a \xC2\xA7 b';", "UPDATE JoxTable SET DK_BEZ='a \xC2\xA7 b';"},
        {"other \xC2\xA7 DELETE y;", "DELETE y;"},  // another stem: the first separator
        {"no separator here", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [line, want] : cases) EXPECT_EQ(JoxPCloud::StatementOfLine(line, stem), want) << line;
}

TEST(JoxPCloudParse, AcceptsTheShapesThisSystemWrites) {
    struct Case {
        const char* text;
        int kind;
        CloudChange::Op op;
        size_t columns, conditions;
    };
    const Case cases[] = {
        {"INSERT OR REPLACE INTO JoxTable (DK_GRUPPE,DK_KBEZ) VALUES ('P''1','x');", 14, CloudChange::Op::Insert, 2, 0},
        {"INSERT OR REPLACE INTO JoxTable ( PR_ALIASINT, PR_KBEZ, PR_BEZ ) VALUES ('T', 'TEMP', 'Temporärer-Import')", 12,
         CloudChange::Op::Insert, 3, 0},
        {"UPDATE JoxTable SET DK_STATUS='2',DK_BEZDAT='2024.05.17' WHERE DK_ALIASDOKU = 'D1' AND DK_GRUPPE = 'P1';", 14,
         CloudChange::Op::Update, 2, 2},
        {"update JoxTable set PR_KBEZ = 'a', PR_BEZ = 'b' where PR_ALIASINT like 'A_1'", 12, CloudChange::Op::Update, 2, 1},
        {"UPDATE JoxTable SET DK_NETTO = -12.5 WHERE DK_ALIASDOKU = 'D1'", 14, CloudChange::Op::Update, 1, 1},
        {"DELETE FROM JoxTable WHERE PR_KBEZ = 'P1';", 12, CloudChange::Op::Delete, 0, 1},
    };
    for (const auto& c : cases) {
        auto ch = JoxPCloud::ParseChange(c.text, c.kind);
        ASSERT_TRUE(ch) << c.text;
        EXPECT_EQ(ch->op, c.op);
        EXPECT_EQ(ch->columns.size(), c.columns);
        EXPECT_EQ(ch->where.size(), c.conditions);
    }
    auto ch = JoxPCloud::ParseChange("INSERT OR REPLACE INTO JoxTable (DK_GRUPPE) VALUES ('O''Brien; DROP')", 14);
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->values[0].text, "O'Brien; DROP");
    EXPECT_TRUE(ch->orReplace);
}

TEST(JoxPCloudParse, RefusesEverythingElse) {
    const std::pair<const char*, int> cases[] = {
        {"ATTACH DATABASE 'x' AS y", 14},
        {"DROP TABLE JoxTable", 14},
        {"UPDATE JoxTable SET DK_BEZ='x' WHERE DK_ALIASDOKU = 'D1'; DROP TABLE JoxTable", 14},
        {"UPDATE JoxTable SET DK_BEZ='x' WHERE DK_ALIASDOKU = 'D1';;", 14},
        {"UPDATE JoxTable SET DK_BEZ='x' WHERE DK_ALIASDOKU = 'D1' OR 1 = 1", 14},
        {"UPDATE JoxTable SET DK_BEZ='x'", 14},
        {"DELETE FROM JoxTable", 14},
        {"UPDATE JoxTable SET DK_BEZ=DK_KBEZ WHERE DK_ALIASDOKU = 'D1'", 14},
        {"UPDATE JoxTable SET DK_BEZ='x' /* */ WHERE DK_ALIASDOKU = 'D1'", 14},
        {"UPDATE JoxTable SET DK_BEZ=\"x\" WHERE DK_ALIASDOKU = 'D1'", 14},
        {"UPDATE JoxTable SET DK_BEZ='x WHERE DK_ALIASDOKU = 'D1'", 14},
        {"UPDATE Other SET DK_BEZ='x' WHERE DK_ALIASDOKU = 'D1'", 14},
        {"UPDATE JoxTable SET PR_BEZ='x' WHERE PR_ALIASINT = 'D1'", 14},  // the other table's columns
        {"INSERT INTO JoxTable (DK_A,DK_B) VALUES ('1')", 14},
        {"INSERT INTO JoxTable (DK_A,DK_A) VALUES ('1','2')", 14},
        {"INSERT INTO JoxTable (DK_A) SELECT DK_A FROM JoxTable", 14},
        {"INSERT INTO JoxTable (DK_A) VALUES (1x)", 14},
        {"DELETE FROM JoxTable WHERE DK_ALIASDOKU = 'D1'", 20},
        {"", 14},
    };
    for (const auto& [text, kind] : cases) EXPECT_FALSE(JoxPCloud::ParseChange(text, kind)) << text;
}

class CloudFiles : public ::testing::Test {
protected:
    void SetUp() override {
        place.root = os::toWindowsPath(testenv::freshDir("cloud"));
        place.user = "A";
        place.tenantFolder = "Firma";
        for (const char* u : {"A", "B", "C", "SQL_DB"}) fs::create_directories(dir(u));
    }
    fs::path dir(const std::string& user) { return os::toHostPath(place.root) / user / "Firma"; }
    std::vector<std::string> names(const std::string& user) {
        std::vector<std::string> n;
        for (auto& e : fs::directory_iterator(dir(user))) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    JoxPCloud::Place place;
};

TEST_F(CloudFiles, AChangeReachesEveryOtherEntryAsOneAnsiLine) {
    JoxPCloud::WriteExchangeFile(place, "DELE", 14);  // 4 characters: nothing
    EXPECT_TRUE(names("B").empty());
    JoxPCloud::WriteExchangeFile(place, "UPDATE JoxTable SET DK_BEZ='Müller' WHERE DK_ALIASDOKU = 'D1'", 14);
    EXPECT_TRUE(names("A").empty());
    for (const char* u : {"B", "C", "SQL_DB"}) {
        auto n = names(u);
        ASSERT_EQ(n.size(), 1u) << u;
        EXPECT_EQ(n[0].size(), std::string("D_20240517-103015123.txt").size());
        EXPECT_EQ(n[0].rfind("D_", 0), 0u);
        std::string stem = n[0].substr(0, n[0].size() - 4);
        EXPECT_EQ(testenv::readFile(dir(u) / n[0]),
                  stem + " \xA7 UPDATE JoxTable SET DK_BEZ='M\xFCller' WHERE DK_ALIASDOKU = 'D1';\r\n");
    }
}

TEST_F(CloudFiles, ReadingTakesTheKindOldestFirstAndFindsTheInboxWithoutCase) {
    place.user = "b";  // the inbox folder is "B"
    testenv::writeFile(dir("B") / "D_20240102-000000000.txt",
                       "D_20240102-000000000 \xA7 DELETE FROM JoxTable WHERE DK_GRUPPE = '2';\r\n");
    testenv::writeFile(dir("B") / "D_20240101-000000000.txt",
                       "D_20240101-000000000 \xA7 DELETE FROM JoxTable WHERE DK_GRUPPE = '1';\r\n"
                       "no statement\r\n"
                       "D_20240101-000000000 \xA7 DROP TABLE JoxTable;\r\n");
    testenv::writeFile(dir("B") / "P_20240101-000000000.txt",
                       "P_20240101-000000000 \xA7 DELETE FROM JoxTable WHERE PR_KBEZ = 'x';\r\n");
    std::vector<std::string> seen;
    int n = JoxPCloud::ReadExchangeFiles(place, 14, [&](const CloudChange& ch) {
        seen.push_back(ch.where[0].value.text);
        return JoxPCloud::ApplyResult::Applied;
    });
    EXPECT_EQ(n, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(names("B"), std::vector<std::string>{"P_20240101-000000000.txt"});
    // A failed apply keeps the file for the next read.
    int failed = JoxPCloud::ReadExchangeFiles(place, 12, [](const CloudChange&) { return JoxPCloud::ApplyResult::Failed; });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(names("B").size(), 1u);
    // No inbox, or a user name that is a path, reads nothing.
    place.user = "..";
    EXPECT_EQ(JoxPCloud::ReadExchangeFiles(place, 12, [](const CloudChange&) { return JoxPCloud::ApplyResult::Applied; }), 0);
    EXPECT_EQ(names("B").size(), 1u);
}

// The file as a writer that stopped two minutes ago left it.
void age(const fs::path& file) { fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(3)); }

// A writer killed in the middle of a line leaves it torn. Cut after one condition, a delete or an
// update would read as a wider one: a line counts only with its ";" and line end. Once the file was
// not written for two minutes its writer counts as killed and its whole lines are taken.
TEST_F(CloudFiles, ATornLineIsNeverTaken) {
    const std::string stem = "D_20240101-000000000";
    testenv::writeFile(dir("A") / (stem + ".txt"),
                       stem + " \xA7 UPDATE JoxTable SET DK_STATUS='2' WHERE DK_ALIASDOKU = 'D1' AND DK_GRUPPE = 'P1';\r\n" +
                           stem + " \xA7 DELETE FROM JoxTable WHERE DK_ALIASDOKU = 'D1'");
    const std::string later = "D_20240101-000000001";
    testenv::writeFile(dir("A") / (later + ".txt"),
                       later + " \xA7 DELETE FROM JoxTable WHERE DK_ALIASDOKU = 'D2';\r\n" + later +
                           " \xA7 DELETE FROM JoxTable WHERE DK_ALIASDOKU = 'D3';");
    for (const std::string& name : names("A")) age(dir("A") / name);
    std::vector<std::string> seen;
    JoxPCloud::ReadExchangeFiles(place, 14, [&](const CloudChange& ch) {
        seen.push_back(ch.where[0].value.text + std::to_string(ch.where.size()));
        return JoxPCloud::ApplyResult::Applied;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"D12", "D21"}));
    EXPECT_TRUE(names("A").empty());
}

// The next change into a file that ends in a torn line starts a line of its own: the torn line
// stays torn, the new one is taken whole.
TEST_F(CloudFiles, TheNextChangeAfterATornLineStartsALineOfItsOwn) {
    const std::string statement = "UPDATE JoxTable SET DK_STATUS='3' WHERE DK_ALIASDOKU = 'D9' AND DK_GRUPPE = 'P9'";
    const std::string torn = " \xA7 DELETE FROM JoxTable WHERE DK_ALIASDOKU = 'D9'";
    // Each file the writer may take in the next seconds holds a torn line already; tried again
    // should it come later.
    std::string written;
    while (written.empty()) {
        for (const auto& e : fs::directory_iterator(dir("B"))) fs::remove(e.path());
        std::set<std::string> laid;
        const auto from = std::chrono::system_clock::now();
        for (int ms = 0; ms < 3000; ++ms) {
            const std::string stem = JoxPCloud::ChangeFileStem(14, from + std::chrono::milliseconds(ms));
            if (laid.insert(stem).second) testenv::writeFile(dir("B") / (stem + ".txt"), stem + torn);
        }
        JoxPCloud::WriteExchangeFile(place, statement, 14);
        for (const std::string& name : names("B"))
            if (testenv::readFile(dir("B") / name).find("DK_STATUS") != std::string::npos)
                written = laid.count(name.substr(0, name.size() - 4)) ? name : std::string();
    }
    const std::string stem = written.substr(0, written.size() - 4);
    EXPECT_EQ(testenv::readFile(dir("B") / written), stem + torn + "\r\n" + stem + " \xA7 " + statement + ";\r\n");
    // The other files laid in its way still end torn, as a writer at work leaves them: they go.
    for (const std::string& name : names("B"))
        if (name != written) fs::remove(dir("B") / name);

    place.user = "B";
    std::vector<std::string> seen;
    JoxPCloud::ReadExchangeFiles(place, 14, [&](const CloudChange& ch) {
        seen.push_back(ch.values[0].text + ch.where[0].value.text + std::to_string(ch.where.size()));
        return JoxPCloud::ApplyResult::Applied;
    });
    EXPECT_EQ(seen, std::vector<std::string>{"3D92"});
    EXPECT_TRUE(names("B").empty());
}

// A change file is taken only whole. One whose last line is still being written, or that was just
// made and is still empty, is left as it is, and the later files wait behind it: nothing of it is
// applied twice and nothing out of the order of writing. Finished, it is taken once.
TEST_F(CloudFiles, AFileBeingWrittenIsTakenOnlyWhenWhole) {
    const auto line = [](const std::string& stem, const std::string& alias) {
        return stem + " \xA7 UPDATE JoxTable SET DK_STATUS='1' WHERE DK_ALIASDOKU = '" + alias + "';\r\n";
    };
    const std::string first = "D_20240101-000000000", second = "D_20240101-000000001", third = "D_20240101-000000002";
    std::vector<std::string> seen;
    const auto read = [&] {
        return JoxPCloud::ReadExchangeFiles(place, 14, [&](const CloudChange& ch) {
            seen.push_back(ch.where[0].value.text);
            return JoxPCloud::ApplyResult::Applied;
        });
    };
    const std::string whole = line(first, "D1") + line(first, "D2");
    for (size_t cut : {size_t(0), whole.size() / 4, line(first, "D1").size() + 5, whole.size() - 2, whole.size() - 1}) {
        seen.clear();
        testenv::writeFile(dir("A") / (first + ".txt"), whole.substr(0, cut));
        testenv::writeFile(dir("A") / (second + ".txt"), line(second, "D3"));
        EXPECT_EQ(read(), 0) << "cut at " << cut;
        EXPECT_EQ(names("A").size(), 2u) << "cut at " << cut;
        testenv::writeFile(dir("A") / (first + ".txt"), whole);  // the writer finished
        EXPECT_EQ(read(), 3) << "cut at " << cut;
        EXPECT_EQ(seen, (std::vector<std::string>{"D1", "D2", "D3"})) << "cut at " << cut;
        EXPECT_TRUE(names("A").empty()) << "cut at " << cut;
    }
    // A writer killed midway: two minutes later its whole lines are taken, the torn one skipped,
    // and an empty file it left goes.
    seen.clear();
    testenv::writeFile(dir("A") / (first + ".txt"), whole.substr(0, whole.size() - 10));
    testenv::writeFile(dir("A") / (second + ".txt"), "");
    testenv::writeFile(dir("A") / (third + ".txt"), line(third, "D3"));
    EXPECT_EQ(read(), 0);
    age(dir("A") / (first + ".txt"));
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(seen, std::vector<std::string>{"D1"});
    EXPECT_EQ(names("A").size(), 2u) << "the empty file is young";
    age(dir("A") / (second + ".txt"));
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"D1", "D3"}));
    EXPECT_TRUE(names("A").empty());
}

// Another workstation writes its change files, a line each, a piece at a time (as a cloud drive
// may pass them on) while this one reads its inbox again and again: every change is applied once,
// in the order written.
TEST_F(CloudFiles, ChangesWrittenWhileTheInboxIsReadAreEachAppliedOnceInOrder) {
    constexpr int kFiles = 150;
    const unsigned seed = std::random_device{}();
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        std::mt19937 random(seed);
        for (int f = 0; f < kFiles; ++f) {
            char stem[32];
            std::snprintf(stem, sizeof stem, "D_20240101-0000%05d", f);
            const std::string text = std::string(stem) + " \xA7 UPDATE JoxTable SET DK_STATUS='1' WHERE DK_ALIASDOKU = 'D" +
                                     std::to_string(f) + "';\r\n";
            const int fd = ::open((dir("A") / (std::string(stem) + ".txt")).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) ::_exit(2);
            for (size_t at = 0; at < text.size();) {
                const size_t piece = std::min(text.size() - at, size_t(std::uniform_int_distribution<int>(1, 40)(random)));
                if (::write(fd, text.data() + at, piece) != static_cast<ssize_t>(piece)) ::_exit(3);
                at += piece;
                std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 200)(random)));
            }
            ::close(fd);
        }
        ::_exit(0);
    }
    std::vector<int> seen;
    const auto read = [&] {
        JoxPCloud::ReadExchangeFiles(place, 14, [&](const CloudChange& ch) {
            seen.push_back(std::stoi(ch.where[0].value.text.substr(1)));
            return JoxPCloud::ApplyResult::Applied;
        });
    };
    int status = 0;
    while (::waitpid(writer, &status, WNOHANG) == 0) read();
    read();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::vector<int> expected(kFiles);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(seen, expected) << "seed " << seed;
    EXPECT_TRUE(names("A").empty());
}

TEST(JoxPCloudNames, PlainNames) {
    for (const char* ok : {"Doc1", "A_1", "a%b", "Müller", "x.y"}) EXPECT_TRUE(JoxPCloud::IsPlainName(ok)) << ok;
    for (const char* bad : {"", ".", "..", "a\\b", "a/b", "c:x", "a\nb"}) EXPECT_FALSE(JoxPCloud::IsPlainName(bad)) << bad;
}

}  // namespace
