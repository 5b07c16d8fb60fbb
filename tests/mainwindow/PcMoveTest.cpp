/*
 * Takes a small installation through a move to another PC: it is packed into one archive, unpacked
 * into a work folder and restored part by part. The outer archive holds one inner archive per part
 * and an info file with the root folder of the data, which decides where the data lands on
 * restoring. Windows paths are mapped to host folders by the fixture, so drives such as d: exist
 * only inside the test. On the way back the order is to find the work folder, unpack, ask what
 * would be replaced, and then restore.
 */
#include "mainwindow/PcMove.h"

#include "platform/os/Regional.h"
#include "platform/zip/Zip.h"
#include "TenantTestSupport.h"
#include "TestTime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;
using testenv::readFile;
using testenv::writeFile;

namespace {

using testenv::calendarTime;
constexpr auto At = calendarTime;

// Sorted, so the comparisons do not depend on the order in which the archive was written.
std::vector<std::string> EntryNames(const fs::path& archive) {
    std::vector<ziparc::Entry> entries;
    EXPECT_TRUE(ziparc::listArchive(archive, entries).ok);
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

// The stamp has to be usable in a file name, so colons become dots and blanks become underscores:
// "2:05:09 PM" turns into "2.05.09_PM". At exactly midnight the time is left out altogether, while
// one second later it is present.
TEST(PcMove, TimeStampAndTargetChecks) {
    EXPECT_EQ(pcmove::TimeStamp(At(2026, 12, 15, 14, 5, 9), "HH:mm:ss"), "15.12.2026_14.05.09");
    EXPECT_EQ(pcmove::TimeStamp(At(2026, 12, 15, 0, 0, 0), "HH:mm:ss"), "15.12.2026");
    EXPECT_EQ(pcmove::TimeStamp(At(2026, 1, 2, 14, 5, 9), "h:mm:ss tt"), "02.01.2026_2.05.09_PM");
    EXPECT_EQ(pcmove::TimeStamp(At(2026, 1, 2, 0, 0, 1), "H:mm:ss"), "02.01.2026_0.00.01");

    // A target needs a single drive letter followed by a colon, so network paths, relative paths
    // and "dd:" all count as having no drive. Drive c is refused in either case of the letter, and
    // also for files in its subfolders.
    struct Case {
        const char* file;
        pcmove::TargetCheck check;
    } cases[] = {
        {"", pcmove::TargetCheck::Empty},
        {"\\\\server\\x.zip", pcmove::TargetCheck::NoDrive},
        {"Umzug\\x.zip", pcmove::TargetCheck::NoDrive},
        {"dd:\\x.zip", pcmove::TargetCheck::NoDrive},
        {"c:\\x.zip", pcmove::TargetCheck::WindowsDrive},
        {"C:\\Umzug\\x.zip", pcmove::TargetCheck::WindowsDrive},
        {"d:\\Umzug\\x.zip", pcmove::TargetCheck::Ok},
    };
    for (const Case& c : cases) EXPECT_EQ(pcmove::CheckTarget(c.file), c.check) << c.file;
    EXPECT_STREQ(pcmove::TargetCheckKey(pcmove::TargetCheck::NoDrive), "T_1472");
}

// Both tenants lie below d:\Daten, which makes that folder the common root written to the info
// file.
class PcMoveRun : public TenantTest {
protected:
    // Each part gets at least one file that belongs to it. registry.ini and other.txt are there to
    // be left out. The time format is fixed because it shapes the archive's name, and it applies
    // to the whole process, so TearDown clears it again.
    void SetUp() override {
        TenantTest::SetUp();
        os::setProcessLongTimeFormat("HH:mm:ss");
        tenants("[Muster]\r\nRududIniPfad=d:\\Daten\\Muster\r\n[Firma]\r\nRududIniPfad=d:\\Daten\\Firma\r\n");
        active("Muster");
        writeFile(host("d:\\Daten\\Muster\\Stammdaten\\Doku.3db"), "m");
        writeFile(host("d:\\Daten\\Firma\\Kataloge\\K.3db"), "f");
        writeFile(rudud_ / "RududAppData_Muster.jox", "[Rudud]\r\n");
        writeFile(rudud_ / "registry.ini", "[x]\r\n");
        writeFile(program_ / "user.adu", "u");
        writeFile(program_ / "Lex" / "main.ADM", "d");
        writeFile(program_ / "other.txt", "o");
    }
    void TearDown() override {
        os::clearProcessFormat();
        TenantTest::TearDown();
    }
    // Of the path passed in only the folder counts: "irgendwas.zip" is replaced by a name made
    // from the time stamp. The folder must exist beforehand, and the result is the host path of
    // the archive.
    fs::path Backup(const pcmove::Parts& parts) {
        const pcmove::Result r = pcmove::WriteMoveArchive("d:\\Umzug\\irgendwas.zip", parts, {}, At(2026, 12, 15, 14, 5, 9));
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.archive, "d:\\Umzug\\Movo_6100_15.12.2026_14.05.09.zip");
        return host(r.archive);
    }
};

TEST_F(PcMoveRun, BackupWritesTheArchiveSetAndRemovesItsWorkFolder) {
    fs::create_directories(host("d:\\Umzug"));
    const fs::path outer = Backup({});
    EXPECT_EQ(EntryNames(outer), (std::vector<std::string>{"Movo_AppData.zip", "Movo_Info_6100.txt",
                                                           "Movo_MandantenIni.zip", "Movo_RududData.zip",
                                                           "Movo_Woerterbuch.zip"}));
    // The work folder for the inner archives is removed once the outer one is written.
    EXPECT_FALSE(fs::exists(host("d:\\Umzug\\Temp")));

    const fs::path look = testenv::freshDir("look");
    ASSERT_TRUE(ziparc::extractAll(outer, look).ok);
    // The entries of the data archive are relative to this root, so d:\Daten\Firma\Kataloge\K.3db
    // is packed as Firma/Kataloge/K.3db.
    EXPECT_EQ(readFile(look / "Movo_Info_6100.txt"), "d:\\Daten");
    EXPECT_EQ(EntryNames(look / "Movo_RududData.zip"),
              (std::vector<std::string>{"Firma/Kataloge/K.3db", "Muster/Stammdaten/Doku.3db"}));
    const std::vector<std::string> settings = EntryNames(look / "Movo_AppData.zip");
    // Searched for singly instead of comparing the whole list, so further settings files in the
    // folder do not matter.
    EXPECT_NE(std::find(settings.begin(), settings.end(), "Rudud/RududAppData_Muster.jox"), settings.end());
    EXPECT_NE(std::find(settings.begin(), settings.end(), "Rudud/AktMandant.jox"), settings.end());
    EXPECT_EQ(std::find(settings.begin(), settings.end(), "Rudud/registry.ini"), settings.end());
    EXPECT_EQ(EntryNames(look / "Movo_MandantenIni.zip"), std::vector<std::string>{"Mandanten.ini"});
    EXPECT_EQ(EntryNames(look / "Movo_Woerterbuch.zip"), (std::vector<std::string>{"Lex/main.ADM", "user.adu"}));
}

// The info file only says where the data belongs, so it goes together with the data archive and
// three of the five entries remain.
TEST_F(PcMoveRun, WithoutDataNeitherDataArchiveNorInfoFile) {
    fs::create_directories(host("d:\\Umzug"));
    pcmove::Parts parts;
    parts.data = false;
    EXPECT_EQ(EntryNames(Backup(parts)),
              (std::vector<std::string>{"Movo_AppData.zip", "Movo_MandantenIni.zip", "Movo_Woerterbuch.zip"}));
}

TEST_F(PcMoveRun, AMissingTargetFolderFailsAndAForeignTempStays) {
    // A missing target folder is an error; it is not created on the way.
    EXPECT_FALSE(pcmove::WriteMoveArchive("d:\\Fehlt\\x.zip", {}, {}, At(2026, 1, 1, 1, 1, 1)).ok);

    // A Temp folder with something in it belongs to somebody else, so the work moves to Movo_Temp
    // and only that one is removed afterwards. An empty Temp is used as it is, as the last check
    // shows.
    writeFile(host("d:\\Umzug\\Temp\\mine.doc"), "foreign");
    EXPECT_EQ(pcmove::WorkFolder("d:\\Umzug\\irgendwas.zip"), "d:\\Umzug\\Movo_Temp\\");
    Backup({});
    EXPECT_EQ(readFile(host("d:\\Umzug\\Temp\\mine.doc")), "foreign");
    EXPECT_FALSE(fs::exists(host("d:\\Umzug\\Movo_Temp")));
    fs::create_directories(host("d:\\Leer\\Temp"));
    // Forward slashes and the doubled separator are normalised in the result.
    EXPECT_EQ(pcmove::WorkFolder("d:/Leer//x.zip"), "d:\\Leer\\Temp\\");
}

// The target lies in the very folder being packed, so the work folder and the inner archives
// appear inside the tree while it is read. Only the two tenant files may end up in the data
// archive.
TEST_F(PcMoveRun, WorkFolderInsideTheDataIsNotPacked) {
    const pcmove::Result r = pcmove::WriteMoveArchive("d:\\Daten\\x.zip", {}, {}, At(2026, 1, 1, 1, 1, 1));
    ASSERT_TRUE(r.ok) << r.error;
    const fs::path look = testenv::freshDir("look");
    ASSERT_TRUE(ziparc::extractAll(host(r.archive), look).ok);
    EXPECT_EQ(EntryNames(look / "Movo_RududData.zip"),
              (std::vector<std::string>{"Firma/Kataloge/K.3db", "Muster/Stammdaten/Doku.3db"}));
}

TEST_F(PcMoveRun, RestoreOnANewPcPutsEveryPartBack) {
    fs::create_directories(host("d:\\Umzug"));
    const fs::path outer = Backup({});
    // The new PC: nothing of the old installation, the program in another folder.
    fs::remove_all(host("d:\\Daten"));
    // The move archive itself survives, as it lies in d:\Umzug, outside the removed folders.
    fs::remove_all(rudud_);
    const fs::path newProgram = testenv::freshDir("prog2");
    // Set before restoring, because the tenant list and the dictionaries go to whichever program
    // folder is current.
    os::setProgramFolder(newProgram);
    const std::string file = os::toWindowsPath(outer);
    const std::string work = pcmove::WorkFolder(file);
    EXPECT_EQ(work, "d:\\Umzug\\Temp\\");
    ASSERT_TRUE(pcmove::UnpackMoveArchive(file, work).ok);
    // Nothing of the old installation is left, so there is nothing to ask the user about.
    EXPECT_TRUE(pcmove::WouldReplace(work, {}).empty());
    ASSERT_TRUE(pcmove::RestoreParts(work, {}, {}).ok);
    EXPECT_EQ(readFile(host("d:\\Daten\\Muster\\Stammdaten\\Doku.3db")), "m");
    EXPECT_EQ(readFile(host("d:\\Daten\\Firma\\Kataloge\\K.3db")), "f");
    EXPECT_EQ(readFile(rudud_ / "RududAppData_Muster.jox"), "[Rudud]\r\n");
    EXPECT_FALSE(fs::exists(rudud_ / "registry.ini"));
    EXPECT_TRUE(fs::exists(newProgram / "Mandanten.ini"));
    EXPECT_EQ(readFile(newProgram / "Lex" / "main.ADM"), "d");
    EXPECT_FALSE(fs::exists(newProgram / "other.txt"));
    EXPECT_TRUE(fs::exists(host("d:\\Umzug\\Temp\\Movo_RududData.zip")));  // the work folder stays

    // A second restore replaces what is there: the question lists it first.
    writeFile(host("d:\\Daten\\Muster\\Stammdaten\\Doku.3db"), "changed");
    ASSERT_TRUE(pcmove::UnpackMoveArchive(file, work).ok);
    const std::vector<std::string> replaced = pcmove::WouldReplace(work, {});
    EXPECT_NE(std::find(replaced.begin(), replaced.end(), "d:\\Daten\\Muster\\Stammdaten\\Doku.3db"), replaced.end());
    pcmove::Parts noData;
    noData.data = false;
    // The list above covered all parts, but this restore leaves the data out, so the changed file
    // has to keep its content.
    ASSERT_TRUE(pcmove::RestoreParts(work, noData, {}).ok);
    EXPECT_EQ(readFile(host("d:\\Daten\\Muster\\Stammdaten\\Doku.3db")), "changed");
}

// Each inner archive carries one entry that its part accepts and at least one that it must skip.
// Skipped entries do not make the restore fail.
TEST_F(PcMoveRun, RestoreTakesOnlyWhatEachPartMayWrite) {
    const fs::path work = host("d:\\In\\Temp");
    const fs::path src = testenv::freshDir("src");
    // The source files are simply numbered, since entry names may contain slashes. Numbering
    // starts again at 0.bin in each call and overwrites the earlier files, whose archive has been
    // written by then.
    auto pack = [&](const char* name, std::vector<std::pair<std::string, std::string>> files) {
        std::vector<ziparc::Source> sources;
        int i = 0;
        for (const auto& [entry, data] : files) {
            const fs::path f = src / (std::to_string(i++) + ".bin");
            writeFile(f, data);
            sources.push_back({f, entry});
        }
        ASSERT_TRUE(ziparc::createArchive(work / name, sources).ok);
    };
    fs::create_directories(work);
    pack(pcmove::kSettingsArchive, {{"Rudud/ok.jox", "1"}, {"Other/evil.txt", "x"}, {"Rudud/drives.ini", "x"}});
    pack(pcmove::kTenantListArchive, {{"Mandanten.ini", "[A]\r\n"}, {"Sarnet", "x"}});
    pack(pcmove::kDictionaryArchive, {{"a.adu", "a"}, {"run.sh", "x"}});
    pack(pcmove::kDataArchive, {{"Neu/x.3db", "n"}});
    const std::string workWin = os::toWindowsPath(work);
    const fs::path appdata = os::toHostPath(os::getEnv("APPDATA"));

    // The info text is the root for the data: "e:\Ziel" puts Neu/x.3db into e:\Ziel\Neu, and an
    // empty text falls back to the root of c:. With a relative path or no info file the data is
    // not written at all, yet the restore still reports success.
    struct Case {
        const char* info;  // nullptr: no info file
        const char* dataFile;  // where the data lands, or nullptr
    } cases[] = {
        {"e:\\Ziel", "e:\\Ziel\\Neu\\x.3db"},
        {"", "c:\\Neu\\x.3db"},
        {"..\\..\\x", nullptr},
        {"relativ", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info ? c.info : "no info file");
        // Removed in each round, so the case without an info file does not find the one from the
        // round before.
        fs::remove(work / pcmove::kInfoFile);
        if (c.info) writeFile(work / pcmove::kInfoFile, c.info);
        // Both possible targets are cleared, otherwise a file restored in an earlier round could
        // satisfy or spoil this check.
        fs::remove_all(host("c:\\Neu"));
        fs::remove_all(host("e:\\Ziel"));
        ASSERT_TRUE(pcmove::RestoreParts(workWin, {}, {}).ok);
        if (c.dataFile) EXPECT_EQ(readFile(host(c.dataFile)), "n");
        else EXPECT_FALSE(fs::exists(host("e:\\Ziel")) || fs::exists(host("c:\\Neu")));
    }
    EXPECT_EQ(readFile(rudud_ / "ok.jox"), "1");
    EXPECT_FALSE(fs::exists(appdata / "Other"));
    EXPECT_FALSE(fs::exists(rudud_ / "drives.ini"));
    EXPECT_EQ(readFile(program_ / "Mandanten.ini"), "[A]\r\n");
    EXPECT_FALSE(fs::exists(program_ / "Sarnet"));
    EXPECT_EQ(readFile(program_ / "a.adu"), "a");
    EXPECT_FALSE(fs::exists(program_ / "run.sh"));
}

TEST_F(PcMoveRun, ABrokenMoveArchiveWritesNothing) {
    writeFile(host("d:\\In\\Movo_6100_x.zip"), "not a zip");
    const std::string work = pcmove::WorkFolder("d:\\In\\Movo_6100_x.zip");
    EXPECT_FALSE(pcmove::UnpackMoveArchive("d:\\In\\Movo_6100_x.zip", work).ok);
    EXPECT_TRUE(pcmove::RestoreParts(work, {}, {}).ok);  // nothing there to restore
    // Position 0 means that the list still begins with the first tenant from SetUp, so it has not
    // been overwritten.
    EXPECT_EQ(readFile(program_ / "Mandanten.ini").find("[Muster]"), 0u);
}

}  // namespace
