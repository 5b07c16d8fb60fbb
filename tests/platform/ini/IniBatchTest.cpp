// Writes gathered in a batch: the file on disk stays whole and as it was until the commit, which
// gives the same text as the single writes would and keeps what another program wrote meanwhile.
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"

#include "TestEnv.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using ini::IniBatch;
using ini::IniFile;

namespace {

// Runs fn on another thread, which reads and writes the file as another program would (a batch
// belongs to its thread; a forked child would inherit it).
int elsewhere(const std::function<int()>& fn) {
    int result = 99;
    std::thread([&] { result = fn(); }).join();
    return result;
}

const std::string kStart =
    "; settings\r\n[Voreinst]\r\nMemobreite=10\r\n\r\n[Seitenrand]\r\nlinks=5\r\nOben=7\r\n\r\n[Alt]\r\nx=1\r\n";

// Every kind of write, in an order where later ones see earlier ones.
void edits(IniFile& f) {
    f.writeString("Voreinst", "Memobreite", "12");        // changed in place
    f.writeString("Voreinst", "Memobreite", "12");        // the same again
    f.writeString("Voreinst", "0erPreise", "1");          // new key before the blank line
    f.writeString("Neu", "Gr\xC3\xB6sse", "\"\xE2\x82\xAC 5\"");  // new section, Windows-1252 letters
    f.writeString("SEITENRAND", "LINKS", "6");            // other spelling: the file's stays
    f.writeString("Neu", "Zeilen", "a\r\nb=c");           // a line break ends the value
    f.deleteKey("Seitenrand", "Oben");
    f.eraseSection("Alt");
    f.writeString("Alt", "y", "2");                       // the erased section comes back at the end
}

TEST(IniBatch, GivesTheSameTextAsSingleWritesAndTouchesTheDiskOnceAtTheEnd) {
    const fs::path dir = testenv::freshDir("inibatch");
    testenv::writeFile(dir / "single.ini", kStart);
    testenv::writeFile(dir / "batch.ini", kStart);
    IniFile single(dir / "single.ini");
    edits(single);

    IniFile f(dir / "batch.ini");
    {
        IniBatch batch(f.path());
        edits(f);
        // This thread reads what it wrote; the file and every other program still see the old text.
        EXPECT_EQ(f.readString("Voreinst", "Memobreite", ""), "12");
        EXPECT_EQ(f.readString("Neu", "Gr\xC3\xB6sse", ""), "\xE2\x82\xAC 5");
        EXPECT_FALSE(f.valueExists("Seitenrand", "Oben"));
        EXPECT_EQ(f.readSection("Alt"), std::vector<std::string>{"y"});
        EXPECT_EQ(f.document()->value("Voreinst", "0erPreise"), "1");
        EXPECT_EQ(testenv::readFile(f.path()), kStart);
        EXPECT_EQ(elsewhere([&] { return IniFile(f.path()).readString("Voreinst", "Memobreite", "") == "10" ? 0 : 1; }), 0);
        batch.commit();
        EXPECT_EQ(testenv::readFile(f.path()), testenv::readFile(single.path()));
        f.writeString("Voreinst", "Memobreite", "13");  // after the commit: to the disk at once
        EXPECT_NE(testenv::readFile(f.path()).find("Memobreite=13"), std::string::npos);
    }
    EXPECT_EQ(f.readString("Voreinst", "Memobreite", ""), "13");
}

TEST(IniBatch, KeepsWhatAnotherProgramWroteMeanwhile) {
    const fs::path p = testenv::freshDir("inibatch") / "shared.ini";
    testenv::writeFile(p, kStart);
    IniFile f(p);
    {
        IniBatch batch(p);
        f.writeString("Voreinst", "Memobreite", "12");
        ASSERT_EQ(elsewhere([&] {
                      IniFile(p).writeString("Fremd", "k", "v");
                      IniFile(p).writeString("Voreinst", "Memobreite", "99");
                      return 0;
                  }),
                  0);
    }
    EXPECT_EQ(f.readString("Fremd", "k", ""), "v");
    EXPECT_EQ(f.readString("Voreinst", "Memobreite", ""), "12");  // the batch's write came later
    EXPECT_EQ(f.readString("Seitenrand", "links", ""), "5");
}

TEST(IniBatch, MissingFileIsCreatedOnlyByAWriteAndAnInnerBatchJoinsTheOuter) {
    const fs::path dir = testenv::freshDir("inibatch");
    IniFile f(dir / "new.ini");
    {
        IniBatch nothing(f.path());
        EXPECT_FALSE(f.valueExists("A", "k"));
    }
    EXPECT_FALSE(fs::exists(f.path()));
    {
        IniBatch outer(f.path());
        {
            IniBatch inner(f.path());
            f.writeString("A", "k", "v");
            inner.commit();  // left to the outer batch
        }
        EXPECT_FALSE(fs::exists(f.path()));
        EXPECT_EQ(f.readString("A", "k", ""), "v");
    }
    EXPECT_EQ(testenv::readFile(f.path()), "[A]\r\nk=v\r\n");
}

TEST(IniBatch, CommitIntoAMissingFolderFailsWithTheFileNamed) {
    const fs::path p = testenv::freshDir("inibatch") / "gone" / "x.ini";
    IniFile f(p);
    IniBatch batch(p);
    f.writeString("A", "k", "v");
    try {
        batch.commit();
        FAIL() << "no error";
    } catch (const ini::IniError& e) {
        EXPECT_NE(std::string(e.what()).find("x.ini"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(f.valueExists("A", "k"));  // the gathered write is gone with the batch
    EXPECT_THROW(f.writeString("A", "k", "v"), ini::IniError);  // and single writes fail as before
}

TEST(IniBatch, AFailureAtItsEndIsKeptToBeToldAndAnUnreadableFileGetsNoBatch) {
    ini::takeUntoldWriteFailures();
    const fs::path gone = testenv::freshDir("inibatch") / "gone" / "x.ini";
    {
        IniBatch batch(gone);
        IniFile(gone).writeString("A", "k", "v");
    }
    const std::vector<std::string> told = ini::takeUntoldWriteFailures();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("x.ini"), std::string::npos) << told[0];
    EXPECT_TRUE(ini::takeUntoldWriteFailures().empty());

    // A file that cannot be read: the writes fail at once instead of piling up on an empty copy.
    const fs::path unreadable = testenv::freshDir("inibatch") / "y.ini";
    fs::create_directory(unreadable);
    IniBatch batch(unreadable);
    IniFile f(unreadable);
    EXPECT_THROW(f.writeString("A", "k", "v"), ini::IniError);
    EXPECT_FALSE(f.valueExists("A", "k"));
}

}  // namespace
