/*
 * Checks the backup archives in both directions: a backup is written from a tenant's folders, the
 * files are changed, and the restore has to bring the saved contents back. The fixture sets up a
 * new tenant and an output folder for each test and passes paths in Windows form, as the functions
 * take them. Archives with unusual entries are made directly with libzip. A restore that cannot go
 * through completely must leave the existing files as they were, so those tests compare contents
 * as well as the returned status.
 */
#include "exchange/BackupArchives.h"

#include "TenantSetup.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace backuparchives;

namespace {

// As a set, the result ignores the order of the entries and would hide a name stored twice.
std::set<std::string> Names(const fs::path& archive) {
    std::vector<ziparc::Entry> entries;
    EXPECT_TRUE(ziparc::listArchive(archive, entries));
    std::set<std::string> names;
    for (const ziparc::Entry& e : entries) names.insert(e.name);
    return names;
}

// An archive with the given entry names and contents, written past the checks of our own writer.
void WriteRawZip(const fs::path& archive, const std::vector<std::pair<std::string, std::string>>& entries) {
    int err = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    // libzip does not copy the buffers given to it; it reads them in zip_close. The contents
    // therefore live here until then, and the reserve keeps the vector from moving them: a short
    // string holds its bytes inside itself, so growing would leave the earlier pointers dangling.
    std::vector<std::string> keep;
    keep.reserve(entries.size());
    for (const auto& [name, content] : entries) {
        keep.push_back(content);
        zip_source_t* s = zip_source_buffer(z, keep.back().data(), keep.back().size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

class BackupArchivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        data = os::toWindowsPath(t.data);
        master = t.data / "Stammdaten";
        out = testenv::freshDir("out");
    }
    void TearDown() override { testenv::tearDownTenant(); }
    std::string Win(const fs::path& p) const { return os::toWindowsPath(p); }

    testenv::TenantFolders t;
    std::string data;
    fs::path master, out;
};

TEST_F(BackupArchivesTest, AddressBackupHoldsTheThreeFilesAndRestoresThem) {
    for (const char* f : {"Adressen.3db", "Adresstyp.3db", "Bank.3db", "Mwst.3db"})
        testenv::writeFile(master / f, std::string("old ") + f);
    const fs::path zip = out / "sic_Adressen_x.zip";

    // Mwst.3db is in the same folder but not one of the three files. It is changed along with the
    // others and must stay changed after the restore, so the restore neither clears nor rewrites
    // the rest of the folder.
    const Outcome saved = BackupAddresses(Win(zip), data);
    ASSERT_EQ(saved.status, Status::Done);
    EXPECT_EQ(Names(zip), (std::set<std::string>{"Adressen.3db", "Adresstyp.3db", "Bank.3db"}));

    for (const char* f : {"Adressen.3db", "Adresstyp.3db", "Bank.3db", "Mwst.3db"})
        testenv::writeFile(master / f, "changed");
    const Outcome restored = RestoreAddresses(Win(zip), data);
    ASSERT_EQ(restored.status, Status::Done);
    EXPECT_EQ(testenv::readFile(master / "Adressen.3db"), "old Adressen.3db");
    EXPECT_EQ(testenv::readFile(master / "Bank.3db"), "old Bank.3db");
    EXPECT_EQ(testenv::readFile(master / "Mwst.3db"), "changed");  // not in the address archive
}

TEST_F(BackupArchivesTest, AddressRestoreTakesOnlyDatabaseEntries) {
    const fs::path zip = out / "mixed.zip";
    // The choice goes by the extension, regardless of case, and not by the three known names:
    // Extra.3db is taken too. An entry in a subfolder keeps its path, and the folder is created.
    WriteRawZip(zip, {{"Adressen.3db", "A"}, {"Extra.3db", "E"}, {"notes.txt", "N"}, {"sub/Deep.3DB", "D"}});
    const Outcome r = RestoreAddresses(Win(zip), data);
    ASSERT_EQ(r.status, Status::Done);
    EXPECT_EQ(testenv::readFile(master / "Adressen.3db"), "A");
    EXPECT_EQ(testenv::readFile(master / "Extra.3db"), "E");
    EXPECT_EQ(testenv::readFile(master / "sub" / "Deep.3DB"), "D");
    EXPECT_FALSE(fs::exists(master / "notes.txt"));
}

TEST_F(BackupArchivesTest, MasterDataBackupStoresBareNamesWithoutItself) {
    testenv::writeFile(master / "Mwst.3db", "vat");
    testenv::writeFile(master / "Sub" / "Logo.bmp", "logo");
    // Folders are not stored, so this file and the one above it share the name Mwst.3db. The
    // archive holds that name once, and the restore below shows that the file directly in
    // Stammdaten won.
    testenv::writeFile(master / "Sub" / "Mwst.3db", "shadow");
    const fs::path zip = master / "Sic_Basis.zip";
    // The archive lies in the very folder being saved, so it must leave itself out, and the older
    // file of that name is replaced.
    testenv::writeFile(zip, "an older backup");

    ASSERT_EQ(BackupMasterData(Win(zip), data).status, Status::Done);
    EXPECT_EQ(Names(zip), (std::set<std::string>{"Mwst.3db", "Logo.bmp"}));

    // Without the subfolder, Logo.bmp can come back only from the archive.
    fs::remove_all(master / "Sub");
    testenv::writeFile(master / "Mwst.3db", "changed");
    ASSERT_EQ(RestoreMasterData(Win(zip), data).status, Status::Done);
    EXPECT_EQ(testenv::readFile(master / "Mwst.3db"), "vat");
    EXPECT_EQ(testenv::readFile(master / "Logo.bmp"), "logo");  // directly in Stammdaten
}

// The backup does not create the missing folders; it reports CannotCreate for either kind.
TEST_F(BackupArchivesTest, BackupIntoAMissingFolderCannotCreate) {
    testenv::writeFile(master / "Adressen.3db", "a");
    EXPECT_EQ(BackupAddresses(Win(out / "no" / "such" / "x.zip"), data).status, Status::CannotCreate);
    EXPECT_EQ(BackupMasterData(Win(out / "no" / "such" / "x.zip"), data).status, Status::CannotCreate);
}

TEST_F(BackupArchivesTest, UnreadableArchivesChangeNothing) {
    testenv::writeFile(master / "Adressen.3db", "keep");
    const fs::path settings = t.appdata / "RududAppData_Firma.jox";
    testenv::writeFile(settings, "[A]\r\nx=1\r\n");
    const fs::path garbage = out / "garbage.zip";
    testenv::writeFile(garbage, "PK\x03\x04 this is not really an archive");
    const fs::path escaping = out / "escape.zip";
    // The first entry is an ordinary one. Unpacking in order would already have overwritten
    // Adressen.3db when the second entry turns out to lead outside, so the names have to be
    // checked before anything is put in place.
    WriteRawZip(escaping, {{"Adressen.3db", "evil"}, {"../../Outside.3db", "evil"},
                           {"../RududAppData_Firma.jox", "evil"}});
    const fs::path absolute = out / "absolute.zip";
    WriteRawZip(absolute, {{"Adressen.3db", "evil"}, {"/tmp/Abs.3db", "evil"}});

    struct Case {
        fs::path archive;
        Status expected;
    } cases[] = {{out / "missing.zip", Status::NoArchive}, {garbage, Status::Broken},
                 {escaping, Status::Broken}, {absolute, Status::Broken}};
    // The three restores must agree on each archive. RestoreSettings also refuses the one with the
    // absolute path, which holds no settings file at all, so the check covers entries it would not
    // take.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive.string());
        EXPECT_EQ(RestoreAddresses(Win(c.archive), data).status, c.expected);
        EXPECT_EQ(RestoreMasterData(Win(c.archive), data).status, c.expected);
        EXPECT_EQ(RestoreSettings(Win(c.archive), JoxPfade().TempPath(), Win(settings)).status, c.expected);
        EXPECT_EQ(testenv::readFile(master / "Adressen.3db"), "keep");
        EXPECT_EQ(testenv::readFile(settings), "[A]\r\nx=1\r\n");
        // The two places where "../../Outside.3db" could land: the data folder, counted from an
        // unpack folder inside temp, or the level above it, counted from Stammdaten.
        EXPECT_FALSE(fs::exists(t.data / "Outside.3db"));
        EXPECT_FALSE(fs::exists(t.root / "Outside.3db"));
    }
    EXPECT_FALSE(fs::exists(out / "missing.zip"));  // a restore never creates the archive
    // No unpack folder is left behind.
    for (const auto& e : fs::directory_iterator(t.data / "temp"))
        EXPECT_EQ(e.path().filename().string().rfind("unpack~", 0), std::string::npos) << e.path();
}

TEST_F(BackupArchivesTest, ARestoreFromATempFolderOnAnotherFileSystemNeverFollowsAPlantedLink) {
    // The temp folder on a memory file system: the files cannot be renamed into place but are copied.
    const fs::path shm = "/dev/shm";
    struct stat a {}, b {};
    // A rename fails across file systems, which is what forces the copy. The test needs two
    // different devices and is skipped where /dev/shm is missing or on the same one.
    if (::stat(shm.c_str(), &a) != 0 || ::stat(t.data.c_str(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system at " << shm;
    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path elsewhere = shm / ("reliab-temp-" + std::to_string(::getpid()));
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    fs::remove_all(t.data / "temp");
    fs::create_directory_symlink(elsewhere, t.data / "temp");

    for (const char* f : {"Adressen.3db", "Adresstyp.3db", "Bank.3db"}) testenv::writeFile(master / f, std::string("saved ") + f);
    const fs::path zip = out / "sic_Adressen_x.zip";
    ASSERT_EQ(BackupAddresses(Win(zip), data).status, Status::Done);
    const fs::path victims = testenv::freshDir("outside");
    for (const char* f : {"one", "two"}) testenv::writeFile(victims / f, "keep me");
    testenv::writeFile(master / "Adressen.3db", "changed");
    // A copy written through this link, or through the one at Bank.3db, would end up in the files
    // "one" and "two". Both must still read "keep me" afterwards, and the restored files must be
    // regular files in place of the links.
    fs::create_symlink(victims / "one", master / "Adressen.3db.new~");   // at the old side name
    fs::remove(master / "Bank.3db");
    fs::create_symlink(victims / "two", master / "Bank.3db");            // at the target itself

    const Outcome r = RestoreAddresses(Win(zip), data);
    EXPECT_EQ(r.status, Status::Done) << r.error;
    EXPECT_TRUE(r.failures.empty());
    for (const char* f : {"one", "two"}) EXPECT_EQ(testenv::readFile(victims / f), "keep me") << f;
    for (const char* f : {"Adressen.3db", "Adresstyp.3db", "Bank.3db"}) {
        EXPECT_FALSE(fs::is_symlink(master / f)) << f;
        EXPECT_EQ(testenv::readFile(master / f), std::string("saved ") + f);
    }
    // This removes just the link; the folder it points to is removed by the next line.
    fs::remove(t.data / "temp");
    fs::remove_all(elsewhere);
}

// The path sub/Deep.3db looks harmless by name, but in the target "sub" is a link to a folder
// elsewhere. The restore therefore has to look at the target folders too, and do so before it puts
// the first entry, or Adressen.3db would already be changed.
TEST_F(BackupArchivesTest, ALinkedFolderInTheTargetStopsTheRestoreBeforeAnyFileIsPut) {
    testenv::writeFile(master / "Adressen.3db", "keep");
    const fs::path outside = testenv::freshDir("outside");
    fs::create_directory_symlink(outside, master / "sub");
    const fs::path zip = out / "linked.zip";
    WriteRawZip(zip, {{"Adressen.3db", "evil"}, {"sub/Deep.3db", "evil"}});
    // Both restores have the same signature, so one loop runs them over the same archive. The
    // first may change nothing, which leaves the second the same starting point.
    for (auto restore : {&RestoreAddresses, &RestoreMasterData}) {
        const Outcome r = restore(Win(zip), data);
        EXPECT_EQ(r.status, Status::Broken);
        EXPECT_EQ(testenv::readFile(master / "Adressen.3db"), "keep");
        EXPECT_TRUE(fs::is_empty(outside));
    }
}

TEST_F(BackupArchivesTest, SettingsRoundTripAndLastMatchingEntry) {
    const fs::path settings = t.appdata / "RududAppData_Firma.jox";
    testenv::writeFile(settings, "[Sicherung]\r\nWert=\"alt\"\r\n");
    const fs::path zip = out / "Sic_RududAppData_Firma.zip";
    ASSERT_EQ(BackupSettings(Win(zip), Win(settings)).status, Status::Done);
    EXPECT_EQ(Names(zip), std::set<std::string>{"RududAppData_Firma.jox"});

    testenv::writeFile(settings, "changed");
    const fs::path temp = t.data / "temp";
    // A settings file left in temp by an earlier run could be mistaken for the unpacked one. The
    // restore clears such files first, also in subfolders.
    testenv::writeFile(temp / "old" / "RududAppData_Left.jox", "left over");
    Outcome r = RestoreSettings(Win(zip), Win(temp), Win(settings));
    ASSERT_EQ(r.status, Status::Done);
    EXPECT_EQ(testenv::readFile(settings), "[Sicherung]\r\nWert=\"alt\"\r\n");
    EXPECT_FALSE(fs::exists(temp / "old" / "RududAppData_Left.jox"));

    // A full backup keeps it at the root among other entries; of several the last one counts.
    const fs::path full = out / "full.zip";
    // The match is on the file name, whatever folder the entry is in, and the later entry wins
    // over the one at the root. Only that one is unpacked and reported, so no Stammdaten folder
    // appears in temp.
    WriteRawZip(full, {{"RududAppData_Firma.jox", "first"}, {"Stammdaten/Mwst.3db", "x"},
                       {"Other/RududAppData_Zweit.jox", "second"}});
    r = RestoreSettings(Win(full), Win(temp), Win(settings));
    ASSERT_EQ(r.status, Status::Done);
    EXPECT_EQ(r.entries, std::vector<std::string>{"Other/RududAppData_Zweit.jox"});
    EXPECT_EQ(testenv::readFile(settings), "second");
    EXPECT_FALSE(fs::exists(temp / "Stammdaten"));
}

// Settings.jox does not fit the mask RududAppData*.jox. Finding nothing still counts as Done, so a
// caller has to look at entries to see whether a file was restored.
TEST_F(BackupArchivesTest, SettingsArchiveWithoutSettingsFileKeepsTheCurrentOne) {
    const fs::path settings = t.appdata / "RududAppData_Firma.jox";
    testenv::writeFile(settings, "current");
    const fs::path zip = out / "other.zip";
    WriteRawZip(zip, {{"Mwst.3db", "x"}, {"Settings.jox", "y"}});
    const Outcome r = RestoreSettings(Win(zip), JoxPfade().TempPath(), Win(settings));
    EXPECT_EQ(r.status, Status::Done);
    EXPECT_TRUE(r.entries.empty());
    EXPECT_EQ(testenv::readFile(settings), "current");
}

TEST(BackupNames, MasksAndDefaultPaths) {
    // The mask applies to the name behind the last slash, ignores case and must cover the whole
    // name, so "Bank.3db.txt" fails. A star may stand for nothing, as in "rududappdata.jox", and
    // "3db" fails for want of the dot.
    struct M {
        const char* name;
        const char* mask;
        bool match;
    } masks[] = {{"Adressen.3db", "*.3db", true},          {"a/b/Bank.3DB", "*.3db", true},
                 {"Bank.3db.txt", "*.3db", false},          {"RududAppData_X.jox", "RududAppData*.jox", true},
                 {"x/rududappdata.jox", "RududAppData*.jox", true}, {"RududAppData_X.jo", "RududAppData*.jox", false},
                 {"Adressen.3db", "Adr?ssen.3db", true},    {"3db", "*.3db", false}};
    for (const M& m : masks) EXPECT_EQ(MatchesMask(m.name, m.mask), m.match) << m.name << " " << m.mask;

    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024. The name
    // puts the year first and pads each part to two digits.
    when.tm_year = 124;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 9;
    EXPECT_EQ(DefaultAddressBackupPath("c:\\Users\\anna\\Documents", when),
              "c:\\Users\\anna\\Documents\\sic_Adressen_2024.03.05_14.07.09.zip");
    // Of the Windows folder only the drive is used. The flag decides whether a slash or a
    // backslash follows it.
    EXPECT_EQ(DefaultMasterDataPath("C:\\Windows", false), "C:/Sic_Basis.zip");
    EXPECT_EQ(DefaultMasterDataPath("C:\\Windows", true), "C:\\Sic_Basis.zip");
    // Month 3 is April. The settings name has the day first and no time, so two backups on one day
    // get the same name.
    when.tm_mon = 3;
    when.tm_mday = 14;
    when.tm_year = 122;
    EXPECT_EQ(DefaultSettingsBackupPath("C:\\Windows", "Muster", when), "C:/Sic_RududAppData_Muster_14.04.2022.zip");
    // The two texts are built differently: the first starts with a space and joins code and
    // message without a gap, the second puts the code at the end.
    EXPECT_EQ(FailureTextA(12, "Datei gesperrt"), " 12Datei gesperrt");
    EXPECT_EQ(FailureTextB("Fehler", 5), "Fehler Code: 5");
}

// The four extensions are removed in subfolders as well, while a database in the temp folder has
// to stay.
TEST_F(BackupArchivesTest, TempFilesOfTheBackupKindsAreDeleted) {
    const fs::path temp = os::toHostPath(JoxPfade().TempPath());
    for (const char* f : {"a.sic", "b.zip", "sub/c.jxt", "d.txt"}) testenv::writeFile(temp / f, "x");
    testenv::writeFile(temp / "keep.3db", "x");
    TempDateien_loeschen();
    for (const char* f : {"a.sic", "b.zip", "sub/c.jxt", "d.txt"}) EXPECT_FALSE(fs::exists(temp / f)) << f;
    EXPECT_TRUE(fs::exists(temp / "keep.3db"));
}

}  // namespace
