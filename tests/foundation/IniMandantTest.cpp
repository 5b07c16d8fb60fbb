/*
 * Checks how the list of tenants, the choice of the active one and the settings that hang on it
 * are read from and written to real files in a fixture's folders. A test lays down a list, calls
 * the class under test and then reads the files back through an INI reader of its own, so that
 * both the answer and the stored text are checked. The active tenant lives in a file apart from
 * the list and is looked up there at each call. JoxAppData takes its file from that choice when an
 * object is constructed, which is why the order of switching and constructing matters in several
 * tests.
 */
#include "foundation/IniMandant.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TenantFixture.h"
#include "TestEnv.h"
#include "foundation/IniDaten.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxUpdate.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

namespace fs = std::filesystem;

namespace {

// Three tenants for three cases: Firma1 has its path under RududIniPfad, with mixed slashes;
// Firma2 has it only under MandPfadInt and forbids updates; Firma3 is an empty section.
class TenantTest : public TenantFixture {
protected:
    void SetUp() override {
        TenantFixture::SetUp();
        tenants("[Firma1]\r\nRududIniPfad=d:/daten//firma1\r\nUserAPName=anna\r\npCloud=1\r\n"
                "[Firma2]\r\nMandPfadInt=e:\\alt\r\nUpdate=0\r\n[Firma3]\r\n");
    }
    void activeFile(const std::string& text) { testenv::writeFile(rudud_ / "AktMandant.jox", text); }
    std::string activeValue(const std::string& section) {
        return ini::IniFile(rudud_ / "AktMandant.jox").readString(section, "aktiv", "<none>");
    }
    // A new reader at each call, so it sees what the object under test has just written.
    ini::IniFile list() { return ini::IniFile(program_ / "Mandanten.ini"); }
};

TEST_F(TenantTest, FirstTenantRule) {
    // Nothing is stored as active yet, so the first section of the list is taken and also written
    // down. That is why a changed list no longer alters the answer below.
    IniMandant m;
    EXPECT_EQ(m.ActiveTenant(), "Firma1");
    EXPECT_EQ(activeValue("Mandant"), "Firma1");
    tenants("[Other]\r\n");
    EXPECT_EQ(m.ActiveTenant(), "Firma1");  // read from the file now
    activeFile("[Mandant]\r\naktiv=Gone\r\n");
    EXPECT_EQ(m.ActiveTenant(), "Gone");  // not compared with the list
}

TEST_F(TenantTest, EmptyListGivesNoTenantAndWritesNothing) {
    tenants("");
    EXPECT_EQ(IniMandant().ActiveTenant(), "");
    EXPECT_FALSE(fs::exists(rudud_ / "AktMandant.jox"));
}

TEST_F(TenantTest, ListReads) {
    IniMandant m;
    // The old entry shows that the vector is emptied before it is filled.
    std::vector<std::string> names{"stale"};
    m.ReadTenants(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Firma1", "Firma2", "Firma3"}));
    EXPECT_EQ(m.TenantCount(), 3);
    // Sections and keys are found without regard to case; a missing text reads as empty and a
    // missing switch as false.
    EXPECT_EQ(m.ReadString("firma1", "userapname"), "anna");
    EXPECT_EQ(m.ReadString("Firma1", "missing"), "");
    EXPECT_TRUE(m.ReadBool("Firma1", "pCloud"));
    EXPECT_FALSE(m.ReadBool("Firma2", "pCloud"));
    EXPECT_EQ(m.ActiveUserName(), "anna");
}

TEST_F(TenantTest, JxtTakesThePlaceOfIni) {
    // Mandanten.ini with its three tenants is still there, but none of them appears once the .jxt
    // exists.
    tenants("[J1]\r\n[J2]\r\n", "Mandanten.jxt");
    IniMandant m;
    std::vector<std::string> names;
    m.ReadTenants(names);
    EXPECT_EQ(names, (std::vector<std::string>{"J1", "J2"}));
    EXPECT_EQ(m.ActiveTenant(), "J1");
    EXPECT_EQ(os::toHostPath(m.ListPath()), program_ / "Mandanten.jxt");
}

TEST_F(TenantTest, TenantDataPath) {
    IniMandant m;
    // Slashes become backslashes and doubled ones are joined: d:/daten//firma1 gives
    // d:\daten\firma1.
    EXPECT_EQ(m.TenantDataPath("Firma1"), "d:\\daten\\firma1");
    EXPECT_EQ(m.TenantFolderName("Firma1"), "firma1");
    EXPECT_EQ(m.TenantDataPath("Firma2"), "e:\\alt");
    // A path found under MandPfadInt is only read, whereas the default given to Firma3 is also
    // stored in the list.
    EXPECT_EQ(list().readString("Firma2", "RududIniPfad", "<none>"), "<none>");
    EXPECT_EQ(m.TenantDataPath("Firma3"), "c:\\TessaroData");
    EXPECT_EQ(list().readString("Firma3", "RududIniPfad", "<none>"), "c:\\TessaroData");
    EXPECT_EQ(m.TenantDataPath(""), "c:\\TessaroData");
    EXPECT_EQ(list().readSections().size(), 3u);  // no section from the empty name
    m.WriteString("", "k", "v");
    EXPECT_EQ(list().readSections().size(), 3u);
}

TEST_F(TenantTest, WritesAndRename) {
    IniMandant m;
    m.WriteString("Firma Neu", "x", "y");
    EXPECT_EQ(list().readString("Firma Neu", "x", ""), "y");
    // Looks at the raw text, because an INI read would drop the quotes.
    EXPECT_EQ(testenv::readFile(program_ / "Mandanten.ini").find("\"y\""), std::string::npos);  // unquoted
    m.EraseSection("Firma Neu");
    EXPECT_FALSE(list().sectionExists("Firma Neu"));

    // The renamed section keeps its keys in their order but moves to the end of the list.
    m.RenameTenant("Firma1", "Firma Neu");
    EXPECT_FALSE(list().sectionExists("Firma1"));
    EXPECT_EQ(list().readSectionValues("Firma Neu"),
              (std::vector<std::pair<std::string, std::string>>{
                  {"RududIniPfad", "d:/daten//firma1"}, {"UserAPName", "anna"}, {"pCloud", "1"}}));
    EXPECT_EQ(list().readSections().back(), "Firma Neu");

    m.RenameTenant("Firma Neu", "FIRMA NEU");  // only the spelling changes: nothing may be lost
    EXPECT_EQ(list().readString("FIRMA NEU", "UserAPName", ""), "anna");
    std::vector<std::string> names;
    m.ReadTenants(names);
    EXPECT_EQ(names.back(), "FIRMA NEU");
    m.RenameTenant("FIRMA NEU", "FIRMA NEU");
    EXPECT_EQ(list().readString("FIRMA NEU", "UserAPName", ""), "anna");
}

TEST_F(TenantTest, SetActiveTenantSwitchesTheSettingsFile) {
    IniMandant m;
    m.SetActiveTenant("Firma2");
    EXPECT_EQ(activeValue("Mandant"), "Firma2");
    EXPECT_EQ(os::toHostPath(m.ActiveTenantFile()), rudud_ / "AktMandant.jox");
    // Constructed after the switch, because the construction picks the tenant's file that the
    // static FilePath() then names.
    JoxAppData s;
    EXPECT_EQ(os::toHostPath(JoxAppData::FilePath()), rudud_ / "RududAppData_Firma2.jox");
}

TEST_F(TenantTest, WriteErrorsReachTheCaller) {
    // Permission bits do not hold root back, so the write would succeed and the test fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    fs::permissions(program_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    IniMandant m;
    EXPECT_THROW(m.WriteString("Firma1", "k", "v"), ini::IniError);
    EXPECT_EQ(m.ActiveTenant(), "Firma1");  // the active-tenant file lies elsewhere
    // Given back so that the folder can be cleared away. The checks above are EXPECTs, which go on
    // after a failure and so still reach this line.
    fs::permissions(program_, fs::perms::owner_all, fs::perm_options::replace);
}

TEST_F(TenantTest, UpdatePermission) {
    JoxUpdate u;
    EXPECT_TRUE(u.TenantUpdateEnabled("Firma1"));
    EXPECT_FALSE(u.TenantUpdateEnabled("Firma2"));
    EXPECT_TRUE(u.TenantUpdateEnabled("Nobody"));
    EXPECT_TRUE(u.IsUpdateAllowed());  // section missing
    // Of the numbers only 1 permits. Text that is no number permits too, like a missing section.
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"2", false}, {"x", true}};
    for (const auto& [stored, allowed] : cases) {
        activeFile(std::string("[Mandant]\r\naktiv=Firma1\r\n[Update]\r\naktiv=") + stored + "\r\n");
        EXPECT_EQ(u.IsUpdateAllowed(), allowed) << stored;
    }
    u.SetUpdateAllowed(0);
    EXPECT_EQ(activeValue("Update"), "0");
    EXPECT_FALSE(u.IsUpdateAllowed());
    u.SetUpdateAllowed(1);
    EXPECT_TRUE(u.IsUpdateAllowed());
    // Writing the update switch leaves the active tenant in the same file alone.
    EXPECT_EQ(activeValue("Mandant"), "Firma1");
}

TEST_F(TenantTest, UpdateOfTheTenantAlwaysComesFromMandantenIni) {
    // The two lists disagree: the .jxt says 1, while the Mandanten.ini from SetUp says 0, and the
    // 0 decides.
    tenants("[Firma2]\r\nUpdate=1\r\n", "Mandanten.jxt");
    EXPECT_FALSE(JoxUpdate().TenantUpdateEnabled("Firma2"));
}

TEST_F(TenantTest, DataChoicesFileLiesBesideTheDataFolder) {
    tenants("[Firma1]\r\n");
    IniDaten d;
    EXPECT_EQ(d.FilePath(), "c:\\TessaroData.ini");
    // The file lies beside the data folder, thus directly under c:\, whose folder on the host must
    // exist before anything can be written there.
    fs::create_directories(os::toHostPath("c:\\"));
    d.WriteString("DragDoku", "Gruppe", "Projekt A");
    d.WriteBool("Katalog", "Filter", true);
    const ini::IniFile file(os::toHostPath("c:\\TessaroData.ini"));
    EXPECT_EQ(file.readString("DragDoku", "Gruppe", ""), "Projekt A");
    EXPECT_EQ(file.readString("Katalog", "Filter", ""), "1");
    // The closing backslash is dropped before .ini is added; otherwise the name would be
    // "Firma1\.ini", inside the folder.
    tenants("[Firma1]\r\nRududIniPfad=c:\\Daten\\Firma1\\\r\n");
    EXPECT_EQ(IniDaten().FilePath(), "c:\\Daten\\Firma1.ini");
}

TEST_F(TenantTest, TwoSettingsObjectsUnderDifferentTenantsUseTheLaterFile) {
    IniMandant m;
    m.SetActiveTenant("Firma1");
    JoxAppData a;
    m.SetActiveTenant("Firma2");
    JoxAppData b;
    // Object a was made under Firma1, yet its write lands in Firma2's file, as the file belongs to
    // all objects together and the latest construction sets it.
    a.WriteString("T", "from", true, "a");
    EXPECT_EQ(b.ReadString("T", "from", ""), "a");
    EXPECT_TRUE(fs::exists(rudud_ / "RududAppData_Firma2.jox"));
    EXPECT_FALSE(fs::exists(rudud_ / "RududAppData_Firma1.jox"));
}

}  // namespace
