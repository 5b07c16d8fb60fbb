/*
 * Checks the Windows paths JoxPfade gives for the program, tenant data, documents, lists, app data
 * and temp folders. The fixture lays out a tenant list and an active tenant before each test; the
 * tests then change files, settings, the drive map or the program folder and ask again. Path
 * questions go to a newly made JoxPfade each time, so they also show that a change reaches later
 * objects. Some questions write to the tenant list as well, which makes the order of calls matter.
 */
#include "foundation/JoxPfade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "TenantFixture.h"
#include "TestEnv.h"
#include "foundation/JoxAppData.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

namespace fs = std::filesystem;

namespace {

class PfadeTest : public TenantFixture {
protected:
    void SetUp() override {
        TenantFixture::SetUp();
        // AppDataPath(false) and OpenDayPath answer with this folder, so nothing an earlier test
        // left in it may remain.
        fs::remove_all(os::toHostPath(os::getEnv("LOCALAPPDATA")) / "Rudud");
        // Firma1's path mixes and doubles its slashes on purpose: d:/daten//firma1 has to come
        // back as d:\daten\firma1. Firma2 has no RududIniPfad, only the MandPfadInt fallback.
        tenants("[Firma1]\r\nRududIniPfad=d:/daten//firma1\r\n[Firma2]\r\nMandPfadInt=e:\\alt\r\n");
        active("Firma1");
    }
    std::string listValue(const std::string& section, const std::string& key, const char* name = "Mandanten.ini") {
        return ini::IniFile(program_ / name).readString(section, key, "<none>");
    }
};

TEST_F(PfadeTest, ProgramPathHasNoTrailingBackslash) {
    const std::string p = JoxPfade().ProgramPath();
    EXPECT_EQ(os::toHostPath(p), program_);
    EXPECT_NE(p.back(), '\\');
    EXPECT_EQ(p.find('/'), std::string::npos);
}

// The program folder's Windows form follows at once when the program folder, the drive map or the
// drives' folder changes: the tenant list and every data path are found through it.
TEST_F(PfadeTest, ProgramPathFollowsTheProgramFolderAndTheDriveMap) {
    const fs::path drivesIni = os::configFolder() / "drives.ini";
    const fs::path other = testenv::freshDir("prog2");
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other and their order counts. The drive q first covers the parent of
    // the new folder, then the folder itself, so the same host folder gets a different Windows
    // form each time.
    const Step steps[] = {
        {"another program folder", [&] { os::setProgramFolder(other); }},
        {"a drive over it", [&] { testenv::writeFile(drivesIni, "[Drives]\r\nq=" + other.parent_path().string() + "\r\n"); }},
        {"that drive elsewhere", [&] { testenv::writeFile(drivesIni, "[Drives]\r\nq=" + other.string() + "\r\n"); }},
        {"no drive map", [&] { fs::remove(drivesIni); }},
        {"the first folder again", [&] { os::setProgramFolder(program_); }},
    };
    std::string before = JoxPfade().ProgramPath();
    for (const Step& s : steps) {
        s.change();
        const std::string now = JoxPfade().ProgramPath();
        EXPECT_NE(now, before) << s.what;
        // A changed path alone could still be a wrong one, so it must also lead back to the
        // current program folder.
        EXPECT_EQ(os::toHostPath(now), os::programFolder()) << s.what;
        before = now;
    }
    // The program folder is the first one again, so the fixture's tenant list is found through it.
    EXPECT_EQ(JoxPfade().DataPath(), "d:\\daten\\firma1");
}

TEST_F(PfadeTest, DataPathOfTheActiveTenant) {
    EXPECT_EQ(JoxPfade().DataPath(), "d:\\daten\\firma1");
    EXPECT_EQ(JoxPfade().TempPath(), "d:\\daten\\firma1\\temp");
    EXPECT_EQ(JoxPfade().TenantRoot(), "d:\\daten");
    EXPECT_EQ(JoxPfade().DocumentDbPath("Projekt A", "D0001"), "d:\\daten\\firma1\\Dokumente\\Projekt A\\D0001\\DokWerte.3db");
}

// The data folder follows at once a switch of the tenant, a change of the tenant list and a
// "Mandanten.jxt" that comes or goes, also while an earlier answer is kept: each step's files are
// let age before they are read twice, so that the second read may take the first one's answer.
TEST_F(PfadeTest, DataPathFollowsATenantSwitchAndTheTenantList) {
    // Both tenants get a RududIniPfad here; with the fixture's list, Firma2 would end at the data
    // root.
    tenants("[Firma1]\r\nRududIniPfad=d:\\daten\\firma1\r\n[Firma2]\r\nRududIniPfad=d:\\daten\\firma2\r\n");
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    // Each step starts from the files the one before left. Once the .jxt is gone the answer must
    // be e:\f2, the .ini as last changed, and not x:\jxt.
    const Step steps[] = {
        {"Firma1", [] {}, "d:\\daten\\firma1"},
        {"a switch to Firma2", [&] { active("Firma2"); }, "d:\\daten\\firma2"},
        {"Firma2 elsewhere", [&] { tenants("[Firma1]\r\nRududIniPfad=d:\\daten\\firma1\r\n[Firma2]\r\nRududIniPfad=e:\\f2\r\n"); },
         "e:\\f2"},
        {"a tenant list .jxt", [&] { tenants("[Firma2]\r\nRududIniPfad=x:\\jxt\r\n", "Mandanten.jxt"); }, "x:\\jxt"},
        {"the .jxt gone", [&] { fs::remove(program_ / "Mandanten.jxt"); }, "e:\\f2"},
        {"back to Firma1", [&] { active("Firma1"); }, "d:\\daten\\firma1"},
    };
    for (const Step& s : steps) {
        s.change();
        // Asked right after the change, this fails if the previous step's answer is still given
        // out.
        EXPECT_EQ(JoxPfade().DataPath(), s.expected) << s.what;
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        EXPECT_EQ(JoxPfade().DataPath(), s.expected) << s.what;
        EXPECT_EQ(JoxPfade().DataPath(), s.expected) << s.what;
        EXPECT_EQ(JoxPfade().DocumentDbPath("P", "D"), std::string(s.expected) + "\\Dokumente\\P\\D\\DokWerte.3db") << s.what;
    }
}

TEST_F(PfadeTest, MandPfadIntIsOnlyTheSecondChoiceOfTenantDataPathOf) {
    active("Firma2");
    // Must come before DataPath(), which writes RududIniPfad; from then on that key wins over
    // MandPfadInt and e:\alt is no longer the answer.
    EXPECT_EQ(JoxPfade().TenantDataPathOf("Firma2"), "e:\\alt");
    EXPECT_EQ(listValue("Firma2", "RududIniPfad"), "<none>");
    EXPECT_EQ(JoxPfade().DataPath(), "c:\\TessaroData");  // the data root, written back
    EXPECT_EQ(listValue("Firma2", "RududIniPfad"), "c:\\TessaroData");
    EXPECT_EQ(JoxPfade().TenantDataPathOf("Firma2"), "c:\\TessaroData");
}

TEST_F(PfadeTest, TenantListJxtOverIniForDataPathOnly) {
    // The fixture's Mandanten.ini stays beside it, so the two calls below show which list each one
    // reads.
    tenants("[Firma1]\r\nRududIniPfad=x:\\jxt\\firma1\r\n", "Mandanten.jxt");
    EXPECT_EQ(JoxPfade().DataPath(), "x:\\jxt\\firma1");
    EXPECT_EQ(JoxPfade().TenantDataPathOf("Firma1"), "d:\\daten\\firma1");
}

TEST_F(PfadeTest, NoTenantSectionIsMadeFromAnEmptyName) {
    tenants("");
    // With no active tenant the name is empty. DataPath() still answers with the data root, but
    // must not write it back as it does for Firma2.
    fs::remove(rudud_ / "AktMandant.jox");
    EXPECT_EQ(JoxPfade().DataPath(), "c:\\TessaroData");
    EXPECT_EQ(JoxPfade().TenantRoot(), "c:\\TessaroData");
    EXPECT_EQ(JoxPfade().TenantDataPathOf(""), "c:\\TessaroData");
    EXPECT_TRUE(ini::IniFile(program_ / "Mandanten.ini").readSections().empty());
}

// TenantRoot() normally drops the last folder, d:\daten\firma1 giving d:\daten. With a single
// backslash that would leave only the drive, so the path stays whole.
TEST_F(PfadeTest, TenantRootKeepsAFolderWithOneBackslash) {
    tenants("[Firma1]\r\nRududIniPfad=D:\\Firma1\r\n");
    EXPECT_EQ(JoxPfade().TenantRoot(), "D:\\Firma1");
}

TEST_F(PfadeTest, AppDataFolders) {
    const std::string roaming = JoxPfade().AppDataPath(true);
    EXPECT_EQ(roaming, os::getEnv("APPDATA") + "\\Rudud");
    EXPECT_TRUE(fs::is_directory(os::toHostPath(roaming)));
    const std::string local = os::getEnv("LOCALAPPDATA") + "\\Rudud";
    EXPECT_EQ(JoxPfade().AppDataPath(false), local);
    EXPECT_EQ(JoxPfade().OpenDayPath(false), local + "\\");
    JoxAppData().WriteInteger("Rudud", "OpenDay", true, 3);
    EXPECT_EQ(JoxPfade().OpenDayPath(true), local + "\\3\\");
    EXPECT_EQ(JoxPfade().RoamingAppDataVar(), os::getEnv("APPDATA"));
}

TEST_F(PfadeTest, ListsPath) {
    EXPECT_EQ(JoxPfade().ListsPath(), JoxPfade().ProgramPath() + "\\Listen");
    // A Lokal value of 1 moves the lists from the program folder to the local app data folder.
    JoxAppData().WriteFloat("LL", "Lokal", true, 1.0f);
    EXPECT_EQ(JoxPfade().ListsPath(), os::getEnv("LOCALAPPDATA") + "\\Rudud");
}

TEST_F(PfadeTest, SystemTempAndDownloads) {
    // Without this, two empty strings would pass as equal below.
    ASSERT_FALSE(os::getEnv("TEMP").empty());
    EXPECT_EQ(JoxPfade().SystemTempPath(), os::getEnv("TEMP"));
    EXPECT_FALSE(JoxPfade().DownloadsPath().empty());
    EXPECT_FALSE(JoxPfade().DocumentsFolder().empty());
}

TEST_F(PfadeTest, MicroLogPathAndDocumentNamesStayBelowDokumente) {
    JoxAppData s;
    s.WriteString("Aktiv", "KBezOrdner", true, "Projekt A");
    s.WriteString("Aktiv", "AliasDoku", true, "D0002");
    EXPECT_EQ(JoxPfade().MicroLogPath(), "d:\\daten\\firma1\\Dokumente\\Projekt A\\D0002\\MikroLog.txt");
    // A name that is only ".." becomes "_", and backslashes inside a name become "_", so "..\..\x"
    // turns into the single folder name ".._.._x" and cannot climb out of Dokumente.
    EXPECT_EQ(JoxPfade().DocumentDbPath("..", "..\\..\\x"), "d:\\daten\\firma1\\Dokumente\\_\\.._.._x\\DokWerte.3db");
}

TEST_F(PfadeTest, ListFolder) {
    const fs::path d = testenv::freshDir("list");
    testenv::writeFile(d / "a.txt", "1");
    testenv::writeFile(d / "b.txt", "2");
    fs::create_directory(d / "sub");
    // The old entry proves that ListFolder replaces the list's content instead of adding to it.
    std::vector<std::string> list{"stale"};
    JoxPfade p;
    auto& same = p.ListFolder(os::toWindowsPath(d), list);
    EXPECT_EQ(&same, &list);
    // Directory order is not fixed, so the names are sorted before comparing.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"a.txt", "b.txt", "sub"}));
    // A missing folder must empty the list too, which still holds three names here.
    EXPECT_TRUE(p.ListFolder(os::toWindowsPath(d / "missing"), list).empty());
}

}  // namespace
