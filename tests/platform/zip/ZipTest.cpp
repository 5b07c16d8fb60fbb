/*
 * Exercises the ziparc functions against real archives on disk: folders and source lists are
 * packed, listed and unpacked, and the results are compared as bytes. Archives that the writer
 * itself would not produce, such as ones with odd names or foreign separators, are built directly
 * with libzip, and some written archives are searched as raw bytes to check the stored records.
 * Each test fills its own folders first, then calls ziparc, then inspects both the returned result
 * and what is left in the target folder. Callbacks in the write and extract options record their
 * calls in local variables, which the checks read afterwards.
 */
#include "platform/zip/Zip.h"

#include "TestEnv.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>

namespace fs = std::filesystem;
using testenv::freshDir;
using testenv::readFile;
using testenv::writeFile;

namespace {

// An archive with exactly the given entry names, written by libzip itself (no name checks).
fs::path rawArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Each call uses the same path, so an archive has to be consumed before the next call replaces
    // it.
    const fs::path p = freshDir("raw") / "a.zip";
    int err = 0;
    zip_t* z = zip_open(p.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, data] : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the entries must live until then; a temporary list in the call does,
        // because it lasts to the end of the full expression.
        zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
        const zip_int64_t i = zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
        // Stored without compression, so the data appears in the file byte for byte. The
        // damaged-archive test depends on this when it searches for a run of letters.
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    }
    zip_close(z);
    return p;
}

// A refused extraction may either never create the target or leave it with nothing inside; both
// count as nothing written.
bool emptyFolder(const fs::path& p) { return !fs::exists(p) || fs::is_empty(p); }

}  // namespace

TEST(Zip, FolderRoundTripKeepsNamesAndBytes) {
    const fs::path src = freshDir("src");
    // The explicit length keeps the zero bytes; built from the bare literal, the string would end
    // before the first one and the test would compare empty data.
    writeFile(src / "Stammdaten" / "Doku.3db", std::string("\x00\x01binary\xff", 9));
    writeFile(src / "Kataloge" / "Katalog.3db", "k");
    // A folder without files, to show that it gets an entry of its own ("Dokumente/") and comes
    // back on extraction.
    fs::create_directories(src / "Dokumente");
    const fs::path archive = freshDir("zip") / "MasterCloud.zip";
    ASSERT_TRUE(ziparc::createArchiveFromFolder(archive, src).ok);

    std::vector<ziparc::Entry> entries;
    ASSERT_TRUE(ziparc::listArchive(archive, entries).ok);
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    // Sorted because the order in which the folder is walked is not part of what is checked. A
    // folder sorts ahead of its files, as its name is a prefix of theirs.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Dokumente/", "Kataloge/", "Kataloge/Katalog.3db", "Stammdaten/",
                                               "Stammdaten/Doku.3db"}));

    const fs::path out = freshDir("out") / "Muster";
    ASSERT_TRUE(ziparc::extractAll(archive, out).ok);
    EXPECT_EQ(readFile(out / "Stammdaten" / "Doku.3db"), std::string("\x00\x01binary\xff", 9));
    EXPECT_EQ(readFile(out / "Kataloge" / "Katalog.3db"), "k");
    EXPECT_TRUE(fs::is_directory(out / "Dokumente"));
}

TEST(Zip, EntryNamesThatLeaveTheTargetWriteNothing) {
    // In order: straight up, up after going down, an absolute path, a drive letter, backslashes as
    // separators, an empty path part and a "." part.
    const char* const bad[] = {"../x", "a/../../x", "/etc/x", "c:/x", "a\\..\\x", "a//b", "./x"};
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ziparc::isSafeEntryName(name));
        // The good entry comes first on purpose: an extractor that checked names one at a time
        // while writing would already have put good.txt into the target.
        const fs::path archive = rawArchive({{"good.txt", "g"}, {name, "evil"}});
        const fs::path base = freshDir("t");
        const fs::path target = base / "target";
        const ziparc::Result r = ziparc::extractAll(archive, target);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(emptyFolder(target));
        // This is where the climbing names would land: target/../x and target/a/../../x both
        // resolve to base/x.
        EXPECT_FALSE(fs::exists(base / "x"));
    }
    // The counterparts that must pass: a trailing slash marks a folder, and two dots inside a
    // longer part, as in "a..b", do not climb.
    for (const char* name : {"x", "a/b/c.txt", "Stammdaten/", "a..b/c"}) EXPECT_TRUE(ziparc::isSafeEntryName(name)) << name;
}

TEST(Zip, BrokenArchiveGivesAnErrorAndWritesNothing) {
    const fs::path good = rawArchive({{"a.txt", std::string(5000, 'a')}, {"b.txt", std::string(5000, 'b')}});
    // The undamaged bytes serve as raw material for the cases below. Half of them hold no central
    // directory, since that stands at the end of a zip file.
    std::string bytes = readFile(good);
    const fs::path dir = freshDir("broken");
    struct Case {
        const char* what;
        std::string data;
    } cases[] = {{"not a zip", "hello world"},
                 {"cut short", bytes.substr(0, bytes.size() / 2)},
                 {"placeholder", ""}};
    // Damaged data of the second entry: the central directory stays intact.
    std::string damaged = bytes;
    // Fifty letters in a row occur only in the stored data of b.txt, so the match cannot be a
    // header or a name.
    const std::size_t at = damaged.find(std::string(50, 'b'));
    ASSERT_NE(at, std::string::npos);
    // Any changed byte within the data makes the CRC recorded for the entry wrong, while sizes and
    // offsets still fit.
    damaged[at + 10] = 'X';
    // Fills the third slot before the loop runs, so the empty placeholder data is never tested.
    cases[2] = {"damaged data", damaged};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path archive = dir / "x.zip";
        writeFile(archive, c.data);
        // In the damaged case a.txt is intact and precedes the bad entry, so an empty target also
        // means that entries already unpacked do not stay behind.
        const fs::path target = freshDir("target") / "t";
        EXPECT_FALSE(ziparc::extractAll(archive, target).ok);
        EXPECT_TRUE(emptyFolder(target));
    }
}

TEST(Zip, WritingReportsFilesProgressAndLeavesOutUnreadableFiles) {
    const fs::path src = freshDir("src");
    writeFile(src / "a.txt", std::string(20000, 'a'));
    writeFile(src / "b.txt", "b");
    std::vector<std::string> taken, failures;
    std::vector<double> progress;
    ziparc::WriteOptions o;
    o.onFile = [&](const std::string& n) { taken.push_back(n); };
    o.onProgress = [&](double f) { progress.push_back(f); };
    // With this callback set, a file that cannot be read is reported and left out, and the archive
    // as a whole still succeeds.
    o.onFileFailure = [&](int code, const std::string& text) {
        EXPECT_NE(code, 0);
        failures.push_back(text);
    };
    const fs::path archive = freshDir("zip") / "x.zip";
    ASSERT_TRUE(ziparc::createArchive(archive, {{src / "a.txt", "a.txt"}, {src / "gone.txt", "gone.txt"},
                                                {src / "b.txt", "d/b.txt"}}, o).ok);
    // onFile is told of gone.txt as well, so a name in this list does not prove that the file went
    // into the archive.
    EXPECT_EQ(taken, (std::vector<std::string>{"a.txt", "gone.txt", "d/b.txt"}));
    EXPECT_EQ(failures.size(), 1u);
    ASSERT_FALSE(progress.empty());
    // Progress may repeat a value but must not fall back, and it stays at or below 1.0.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress.back(), 1.0);
    std::vector<ziparc::Entry> entries;
    ASSERT_TRUE(ziparc::listArchive(archive, entries).ok);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "d/b.txt");
    // Without the failure callback a missing file fails the archive.
    EXPECT_FALSE(ziparc::createArchive(freshDir("zip") / "y.zip", {{src / "gone.txt", "gone.txt"}}).ok);
}

TEST(Zip, ACancelInsideOneLargeFileStopsTheWriteAndKeepsTheOldArchive) {
    const fs::path dir = freshDir("cancel");
    std::string big(24u << 20, '\0');  // one file of 24 MB, compressible
    // Repeats a text of 14 characters and shifts it by 0, 1 or 2 every 65536 bytes. At i = 65536
    // the index is 2, so 't' becomes 'u'.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>("Katalog;Preis;"[i % 14] + (i >> 16) % 3);
    writeFile(dir / "big.3db", big);
    writeFile(dir / "klein.txt", "alt");
    ASSERT_TRUE(ziparc::createArchive(dir / "old.zip", {{dir / "klein.txt", "klein.txt"}}));
    const std::string before = readFile(dir / "old.zip");
    int asked = 0;
    ziparc::WriteOptions o;
    // Answers false three times and true on the fourth call. The count must then stand at exactly
    // 4, so the writer may not ask again after a yes.
    o.cancelled = [&] { return ++asked >= 4; };  // the user presses cancel while the file is packed
    const ziparc::Result r = ziparc::createArchive(dir / "old.zip", {{dir / "big.3db", "big.3db"}}, o);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(asked, 4);  // asked again and again within the one file, and stopped at once
    EXPECT_TRUE(readFile(dir / "old.zip") == before);
    // The old archive is compared above; this loop fails on any additional file in its folder,
    // whatever its name.
    for (const auto& e : fs::directory_iterator(dir))  // no temporary file left behind
        EXPECT_TRUE(e.path().filename() == "big.3db" || e.path().filename() == "old.zip" ||
                    e.path().filename() == "klein.txt") << e.path();
    // Not cancelled: the same write goes through.
    asked = 0;
    // The counter only grows from 0, so this never cancels but still counts the calls. More than 4
    // of them show that the cancelled run stopped before its end.
    o.cancelled = [&] { return ++asked < 0; };
    EXPECT_TRUE(ziparc::createArchive(dir / "old.zip", {{dir / "big.3db", "big.3db"}}, o).ok);
    EXPECT_GT(asked, 4);
}

TEST(Zip, ExtractingCanKeepExistingFilesAndLeaveEntriesOut) {
    const fs::path archive = rawArchive({{"keep.txt", "new"}, {"fresh.txt", "new"}, {"skip/x.txt", "x"}});
    const fs::path target = freshDir("t");
    writeFile(target / "keep.txt", "old");
    std::vector<std::string> written;
    ziparc::ExtractOptions o;
    o.keepExisting = true;
    // rfind with position 0 tests only the start of the name, so it is a prefix check. Entries
    // under skip/ are turned down, and not even their folder is created.
    o.accept = [](const std::string& n) { return n.rfind("skip/", 0) != 0; };
    o.onFile = [&](const std::string& n) { written.push_back(n); };
    ASSERT_TRUE(ziparc::extractAll(archive, target, o).ok);
    EXPECT_EQ(readFile(target / "keep.txt"), "old");
    EXPECT_EQ(readFile(target / "fresh.txt"), "new");
    EXPECT_FALSE(fs::exists(target / "skip"));
    // onFile reports only what was really written: neither the kept file nor the refused entry
    // appears.
    EXPECT_EQ(written, std::vector<std::string>{"fresh.txt"});
    // A refused entry is still checked: a bad name fails the whole archive.
    o.accept = [](const std::string&) { return false; };
    EXPECT_FALSE(ziparc::extractAll(rawArchive({{"../x", "e"}}), freshDir("t2"), o).ok);
}

namespace {

// The general-purpose flags and the stored name bytes of each central directory entry.
std::vector<std::pair<unsigned, std::string>> directoryNames(const fs::path& archive) {
    const std::string bytes = readFile(archive);
    std::vector<std::pair<unsigned, std::string>> names;
    // Jumps from one central directory signature to the next. The size check keeps the 46 fixed
    // bytes of a record within the file before its fields are read.
    for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos && at + 46 <= bytes.size();
         at = bytes.find("PK\x01\x02", at + 4)) {
        // Reads a little-endian 16-bit field relative to the record. The casts to unsigned char
        // prevent sign extension: the bytes 00 08 give 0x0800.
        const auto u16 = [&](std::size_t o) {
            return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + o])) |
                   static_cast<unsigned>(static_cast<unsigned char>(bytes[at + o + 1])) << 8;
        };
        // Flags are at offset 8 and the name length at 28; the name itself follows the fixed part
        // at 46.
        names.emplace_back(u16(8), bytes.substr(at + 46, u16(28)));
    }
    return names;
}

}  // namespace

TEST(Zip, EntryNamesAreWrittenInTheOemCodePageWithoutTheUnicodeFlagAndReadBack) {
    const fs::path src = freshDir("oem");
    writeFile(src / "Offerte Müller.txt", "m");
    writeFile(src / "Preis 5€.txt", "e");  // no OEM byte for the euro: UTF-8, flagged
    const fs::path archive = freshDir("zip") / "oem.zip";
    ASSERT_TRUE(ziparc::createArchive(archive, {{src / "Offerte Müller.txt", "Bau/Offerte Müller.txt"},
                                                {src / "Preis 5€.txt", "Bau/Preis 5€.txt"}}));
    const auto stored = directoryNames(archive);
    ASSERT_EQ(stored.size(), 2u);
    // The single byte 0x81 is the ü in the OEM code page; in UTF-8 it would take two bytes. Bit
    // 0x800, which marks a name as UTF-8, must therefore be clear.
    EXPECT_EQ(stored[0].second, "Bau/Offerte M\x81ller.txt");
    EXPECT_EQ(stored[0].first & 0x800u, 0u);
    EXPECT_EQ(stored[1].second, "Bau/Preis 5€.txt");
    EXPECT_NE(stored[1].first & 0x800u, 0u);

    std::vector<ziparc::Entry> entries;
    ASSERT_TRUE(ziparc::listArchive(archive, entries));
    ASSERT_EQ(entries.size(), 2u);
    // Listing gives UTF-8 for both entries, so callers need not know which encoding was stored.
    EXPECT_EQ(entries[0].name, "Bau/Offerte Müller.txt");
    EXPECT_EQ(entries[1].name, "Bau/Preis 5€.txt");
    const fs::path out = freshDir("oem-out");
    ASSERT_TRUE(ziparc::extractAll(archive, out));
    EXPECT_EQ(readFile(out / "Bau" / "Offerte Müller.txt"), "m");
    EXPECT_EQ(readFile(out / "Bau" / "Preis 5€.txt"), "e");
}

// The name with 0x81 is split into two literals because the following "c" is a hex digit and would
// otherwise join the escape. Names are compared unsorted here, so the list must keep the archive's
// order.
TEST(Zip, BackslashSeparatedNamesOfOtherWritersAreReadWithFoldersAndNeverLeaveTheTarget) {
    // As a Windows writer lays a document archive down: OEM names, "\" between the folders.
    const fs::path archive =
        rawArchive({{"Logfile.jxt", "index"}, {"45000123\\Rapporte\\R\x81" "ckbau.txt", "r"}, {"45000123\\Doku.3db", "d"}});
    std::vector<ziparc::Entry> entries;
    ASSERT_TRUE(ziparc::listArchive(archive, entries));
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Logfile.jxt", "45000123/Rapporte/Rückbau.txt", "45000123/Doku.3db"}));
    const fs::path out = freshDir("bs-out");
    ASSERT_TRUE(ziparc::extractAll(archive, out));
    EXPECT_EQ(readFile(out / "45000123" / "Rapporte" / "Rückbau.txt"), "r");
    EXPECT_EQ(readFile(out / "45000123" / "Doku.3db"), "d");

    // The same refusals must hold once backslashes are read as folder separators: climbing, a
    // leading separator and a drive letter.
    for (const char* bad : {"..\\x", "a\\..\\..\\x", "\\x", "c:\\x"}) {
        SCOPED_TRACE(bad);
        const fs::path base = freshDir("bs-bad");
        EXPECT_FALSE(ziparc::extractAll(rawArchive({{"good.txt", "g"}, {bad, "evil"}}), base / "target"));
        EXPECT_TRUE(emptyFolder(base / "target"));
        EXPECT_FALSE(fs::exists(base / "x"));
    }
}

TEST(Zip, ZipSixtyFourRecordsWhenAskedForAlsoInASmallArchive) {
    const fs::path src = freshDir("z64");
    writeFile(src / "a.txt", std::string(5000, 'a'));
    writeFile(src / "b.bin", std::string("\x00\x01\x02", 3));
    const std::vector<ziparc::Source> sources{{src / "a.txt", "Stammdaten/a.txt"}, {src / "b.bin", "b.bin"}};
    const fs::path plain = freshDir("zip") / "plain.zip", always = freshDir("zip") / "always.zip";
    ASSERT_TRUE(ziparc::createArchive(plain, sources));
    ziparc::WriteOptions o;
    o.zip64Always = true;
    ASSERT_TRUE(ziparc::createArchive(always, sources, o));
    // Without the option a small archive carries no ZIP64 end record, which proves that the
    // records found below come from zip64Always.
    EXPECT_EQ(readFile(plain).find("PK\x06\x06"), std::string::npos);
    const std::string bytes = readFile(always);
    EXPECT_NE(bytes.find("PK\x06\x06"), std::string::npos);  // the ZIP64 end of the directory
    EXPECT_NE(bytes.find("PK\x06\x07"), std::string::npos);  // and its locator
    // Every entry's sizes in its ZIP64 field: the header fields hold 0xFFFFFFFF.
    for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos; at = bytes.find("PK\x01\x02", at + 4))
        EXPECT_EQ(bytes.substr(at + 20, 8), std::string(8, '\xFF'));

    int err = 0;
    // ZIP_CHECKCONS makes libzip run its stricter consistency checks on opening, an opinion
    // independent of ziparc. zip_discard then closes the archive without writing.
    zip_t* z = zip_open(always.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    ASSERT_NE(z, nullptr) << err;
    zip_discard(z);
    std::vector<ziparc::Entry> entries;
    ASSERT_TRUE(ziparc::listArchive(always, entries));
    ASSERT_EQ(entries.size(), 2u);
    // The ordinary size field is all ones here, so 5000 can only have been read from the ZIP64
    // field.
    EXPECT_EQ(entries[0].size, 5000u);
    const fs::path out = freshDir("z64-out");
    ASSERT_TRUE(ziparc::extractAll(always, out));
    EXPECT_EQ(readFile(out / "Stammdaten" / "a.txt"), std::string(5000, 'a'));
    EXPECT_EQ(readFile(out / "b.bin"), std::string("\x00\x01\x02", 3));
}
