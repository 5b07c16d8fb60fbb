/*
 * Checks the tenant operations without their windows: deleting, creating, changing, renaming and
 * repointing tenants, plus the input checks and folder proposals. A test writes the tenant list,
 * the active tenant and small data files, queues the answers to the questions, calls one operation
 * and compares its outcome with the list, the settings files and the folders. The data files hold
 * short distinct texts, so a lost, overwritten or mixed-up file shows in its content. Answers must
 * be queued before the call, since an empty queue answers no.
 */
#include "mainwindow/TenantOps.h"

#include "foundation/IniMandant.h"
#include "foundation/MainGlobals.h"
#include "platform/ini/IniFile.h"
#include "platform/zip/Zip.h"
#include "TenantTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace tenantops;
using testenv::readFile;
using testenv::writeFile;

namespace {

const Window kAt{100, 100, 400, 300};

class TenantOpsTest : public TenantTest {
protected:
    // Muster (active) and Firma below d:\Daten, each with a file, and Firma's settings file.
    void twoTenants() {
        // Calling this again restores these files but deletes nothing else, so settings files of
        // other names survive from an earlier step. The pCloud key serves as a marker: it shows
        // whether an operation kept Firma's section or wrote it anew.
        tenants("[Muster]\r\nRududIniPfad=d:\\Daten\\Muster\r\nUpdate=1\r\n[Firma]\r\nRududIniPfad=d:\\Daten\\Firma\r\n"
                "pCloud=0\r\n");
        active("Muster");
        writeFile(host("d:\\Daten\\Muster\\Stammdaten\\Doku.3db"), "m");
        writeFile(host("d:\\Daten\\Firma\\Stammdaten\\Doku.3db"), "f");
        writeFile(settingsFile("Firma"), "[Rudud]\r\n");
    }
    std::string key(const std::string& section, const std::string& k) { return IniMandant().ReadString(section, k); }
};

// The active tenant is refused before any question, even with blanks around its name. A no to
// either of the first two questions stops the deletion; the third answer only decides about the
// backup.
TEST_F(TenantOpsTest, DeletingAskingAndBackingUp) {
    struct Case {
        const char* what;
        std::string selected;
        std::vector<int> answers;
        DeleteOutcome outcome;
        std::vector<std::string> texts;
        bool backedUp;
    } cases[] = {
        {"active tenant, blanks around", "  Muster ", {}, DeleteOutcome::ActiveTenant, {"T_108."}, false},
        {"no to the first question", "Firma", {N}, DeleteOutcome::Declined, {"T_2061?"}, false},
        {"no to the second", "Firma", {Y, N}, DeleteOutcome::Declined, {"T_2061?", "T_3124:\nT_2061?"}, false},
        {"no backup still deletes", "Firma", {Y, Y, N}, DeleteOutcome::Deleted,
         {"T_2061?", "T_3124:\nT_2061?", "T_3125?", "T_3126."}, false},
        {"with backup", "Firma", {Y, Y, Y}, DeleteOutcome::Deleted,
         {"T_2061?", "T_3124:\nT_2061?", "T_3125?", "T_3126."}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        twoTenants();
        Tenant().aMandant = "Muster";
        seen_.clear();
        answers_.assign(c.answers.begin(), c.answers.end());
        std::string backupTenant;
        DeleteHooks hooks;
        // The hook records which tenant is current while the backup runs. It must be Firma, the
        // one being deleted, and Muster has to be current again once DeleteTenant returns.
        hooks.backup = [&] { backupTenant = Tenant().aMandant; };
        EXPECT_EQ(DeleteTenant(c.selected, kAt, hooks), c.outcome);
        EXPECT_EQ(seen_, c.texts);
        EXPECT_EQ(backupTenant, c.backedUp ? "Firma" : "");
        EXPECT_EQ(Tenant().aMandant, "Muster");
        const bool gone = c.outcome == DeleteOutcome::Deleted;
        EXPECT_EQ(fs::exists(host("d:\\Daten\\Firma")), !gone);
        EXPECT_EQ(fs::exists(settingsFile("Firma")), !gone);
        EXPECT_EQ(names(), gone ? std::vector<std::string>{"Muster"} : (std::vector<std::string>{"Muster", "Firma"}));
        EXPECT_EQ(readFile(host("d:\\Daten\\Muster\\Stammdaten\\Doku.3db")), "m");
    }
    // The questions: No first and focused, then Yes first with No focused, then Yes first and focused.
    twoTenants();
    sets_.clear();
    answer({Y, Y, N});
    // Empty hooks are enough here, because the third answer declines the backup.
    DeleteTenant("Firma", kAt, {});
    EXPECT_EQ(sets_, (std::vector<int>{771, 767, 766, 1}));
}

// The list entry goes in all four cases; only the folder may stay. A folder is kept when it is a
// drive root, or equals or contains the folder of another tenant.
TEST_F(TenantOpsTest, DeletingNeverRemovesFoldersOtherDataLivesIn) {
    struct Case {
        const char* folder;
        bool removed;
    } cases[] = {
        {"d:\\Daten", false},          // holds Muster's folder
        {"d:\\", false},               // a drive root
        {"d:\\Daten\\Muster", false},  // shared with Muster
        {"d:\\Andere\\Alt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        tenants(std::string("[Muster]\r\nRududIniPfad=d:\\Daten\\Muster\r\n[Alt]\r\nRududIniPfad=") + c.folder + "\r\n");
        active("Muster");
        // Both files are written again for every row, as the last row deletes d:\Andere\Alt and
        // the others need something that could be lost.
        writeFile(host("d:\\Daten\\Muster\\x.3db"), "m");
        writeFile(host("d:\\Andere\\Alt\\y.3db"), "a");
        seen_.clear();
        answer({Y, Y, N});
        EXPECT_EQ(DeleteTenant("Alt", kAt, {}), c.removed ? DeleteOutcome::Deleted : DeleteOutcome::DeletedFolderKept);
        EXPECT_EQ(readFile(host("d:\\Daten\\Muster\\x.3db")), "m");
        EXPECT_EQ(fs::exists(host(c.folder)), !c.removed);
        EXPECT_EQ(names(), std::vector<std::string>{"Muster"});
        // A kept folder adds one message directly before the closing one, so it is the second from
        // the end.
        if (!c.removed) {
            EXPECT_EQ(seen_.back(), "T_3126.");
            EXPECT_EQ(seen_[seen_.size() - 2], "T_3903.");
        }
    }
}

TEST_F(TenantOpsTest, DeletingWithoutFolderOrNameRemovesNothing) {
    for (const char* selected : {"Leer", ""}) {
        SCOPED_TRACE(selected);
        tenants("[Muster]\r\nRududIniPfad=d:\\Daten\\Muster\r\n[Leer]\r\nUpdate=1\r\n");
        active("Muster");
        seen_.clear();
        answer({Y, Y, N});
        EXPECT_EQ(DeleteTenant(selected, kAt, {}), DeleteOutcome::NoFolder);
        // All three questions come before the missing folder stops the deletion, for the tenant
        // without a path as well as for the empty name.
        EXPECT_EQ(seen_.size(), 3u);
        EXPECT_EQ(names(), (std::vector<std::string>{"Muster", "Leer"}));
    }
}

TEST_F(TenantOpsTest, GridRowsKeepTheListOrderAndTheStoredFolder) {
    tenants("[B]\r\nRududIniPfad=d:/x//B\r\n[A]\r\nUpdate=1\r\n[C]\r\nRududIniPfad=e:\\C\r\n");
    const std::vector<TenantRow> rows = TenantRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "B");
    // The folder is returned as stored, with its forward and doubled slashes. A tenant without the
    // key gets an empty text and still has its row.
    EXPECT_EQ(rows[0].folder, "d:/x//B");
    EXPECT_EQ(rows[1].folder, "");
    EXPECT_EQ(rows[2].name, "C");
    tenants("");
    EXPECT_TRUE(TenantRows().empty());
}

// An empty key means the input passed. The path must contain a separator followed by the name,
// ignoring case and the kind of slash: for Neu, D:/Daten//NEU passes and D:\DatenNeu does not.
// Text after the name is not compared, so neu2 passes too. A name already in the list is refused
// in new mode regardless of case, but accepted when changing a tenant.
TEST_F(TenantOpsTest, InputChecks) {
    tenants("[Muster]\r\nRududIniPfad=d:\\Daten\\Muster\r\n");
    struct Case {
        const char* name;
        const char* path;
        bool newMode;
        const char* key;
        Field focus;
    } cases[] = {
        {"Neu", "D:\\Daten\\Neu", true, "", Field::None},
        {"Neu", "D:\\Daten\\neu2", true, "", Field::None},
        {"Neu", "D:/Daten//NEU", true, "", Field::None},
        {"Neu", "D:\\Daten\\Firma", true, "T_2971", Field::Path},
        {"Neu", "D:\\DatenNeu", true, "T_2971", Field::Path},
        {"", "D:\\Daten\\Neu", true, "T_2407", Field::Name},
        {"Neu", "", true, "T_2900", Field::Path},
        {"  ", "D:\\Daten\\x", true, "T_2971", Field::Path},
        {"  ", "D:\\Daten\\  ", true, "", Field::None},
        {"a/b", "D:\\Daten\\a/b", true, "T_3901", Field::Name},
        {"..", "D:\\Daten\\..", true, "T_3901", Field::Name},
        {"muster", "D:\\Daten\\muster", true, "T_1093", Field::Name},
        {"Muster", "D:\\Daten\\Muster", false, "", Field::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.path);
        const Check check = CheckTenantInput(c.name, c.path, c.newMode);
        EXPECT_EQ(check.key, c.key);
        EXPECT_EQ(check.focus, c.focus);
    }
}

// The dialog starts in the parent of the given folder, with its slashes unchanged; a path of one
// part has no parent and gives an empty text. The proposal adds no second backslash after a
// trailing one, and turns a slash in the name into an underscore so that it does not create
// another folder level.
TEST_F(TenantOpsTest, FolderProposal) {
    EXPECT_EQ(FolderDialogStart("d:\\Daten\\Muster"), "d:\\Daten");
    EXPECT_EQ(FolderDialogStart("d:/Daten/Muster"), "d:/Daten");
    EXPECT_EQ(FolderDialogStart("Muster"), "");
    EXPECT_EQ(ProposedTenantFolder("e:\\Firmen\\", "Meier AG"), "e:\\Firmen\\Meier AG");
    EXPECT_EQ(ProposedTenantFolder("e:\\Firmen", "A/B"), "e:\\Firmen\\A_B");
}

TEST_F(TenantOpsTest, CreatingUnpacksTheTemplateAndKeepsFilesThere) {
    tenants("[Muster]\r\nRududIniPfad=d:\\Daten\\Muster\r\n");
    const fs::path tpl = testenv::freshDir("tpl");
    writeFile(tpl / "src" / "Stammdaten" / "Doku.3db", "template");
    writeFile(tpl / "src" / "Kataloge" / "Katalog.3db", "katalog");
    // The archive is built from the contents of src, so Stammdaten and Kataloge land directly in
    // the tenant's folder.
    ASSERT_TRUE(ziparc::createArchiveFromFolder(tpl / "MasterCloud.zip", tpl / "src").ok);
    const std::string zip = os::toWindowsPath(tpl / "MasterCloud.zip");

    // A folder that is there already gets the template, but its own files stay.
    writeFile(host("d:\\Daten\\Neu\\Stammdaten\\Doku.3db"), "mine");
    ASSERT_TRUE(CreateTenant("Neu", "d:\\Daten\\Neu", zip).ok);
    EXPECT_EQ(readFile(host("d:\\Daten\\Neu\\Stammdaten\\Doku.3db")), "mine");
    EXPECT_EQ(readFile(host("d:\\Daten\\Neu\\Kataloge\\Katalog.3db")), "katalog");
    EXPECT_EQ(names(), (std::vector<std::string>{"Muster", "Neu"}));
    EXPECT_EQ(key("Neu", "RududIniPfad"), "d:\\Daten\\Neu");
    EXPECT_EQ(key("Neu", "Update"), "");

    ASSERT_TRUE(CreateTenant("Frisch", "d:\\Daten\\Frisch", zip).ok);
    EXPECT_EQ(readFile(host("d:\\Daten\\Frisch\\Stammdaten\\Doku.3db")), "template");

    // A broken template stops with an error; the entry and the folder stay.
    writeFile(tpl / "broken.zip", "no zip");
    // The file exists but is no archive, so the failure comes from unpacking, after the folder and
    // the list entry have been made.
    const Outcome r = CreateTenant("Kaputt", "d:\\Daten\\Kaputt", os::toWindowsPath(tpl / "broken.zip"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(key("Kaputt", "RududIniPfad"), "d:\\Daten\\Kaputt");
    EXPECT_TRUE(fs::is_directory(host("d:\\Daten\\Kaputt")));
}

TEST_F(TenantOpsTest, ChangingMovesFolderSectionAndSettings) {
    twoTenants();
    ASSERT_TRUE(ChangeTenant("Firma", "d:\\Daten\\Firma", "Firma2", "e:\\Neu\\Firma2").ok);
    EXPECT_EQ(readFile(host("e:\\Neu\\Firma2\\Stammdaten\\Doku.3db")), "f");
    EXPECT_FALSE(fs::exists(host("d:\\Daten\\Firma")));
    EXPECT_EQ(names(), (std::vector<std::string>{"Muster", "Firma2"}));
    EXPECT_EQ(key("Firma2", "RududIniPfad"), "e:\\Neu\\Firma2");
    // A change writes the section anew with the new folder, and other keys such as pCloud are
    // dropped. Renaming, in contrast, carries them over.
    EXPECT_EQ(key("Firma2", "pCloud"), "");
    EXPECT_TRUE(fs::exists(settingsFile("Firma2")));
    EXPECT_FALSE(fs::exists(settingsFile("Firma")));
}

// Windows paths differing only in case name the same folder. Treated as a move, the copy would
// land on its own source and removing the old folder would delete the data. The new spelling is
// still stored as typed.
TEST_F(TenantOpsTest, ChangingOnlyTheCaseOfTheFolderCopiesNothing) {
    twoTenants();
    ASSERT_TRUE(ChangeTenant("Firma", "d:\\Daten\\Firma", "FirmaX", "D:\\DATEN\\FIRMA").ok);
    EXPECT_EQ(readFile(host("d:\\Daten\\Firma\\Stammdaten\\Doku.3db")), "f");
    EXPECT_EQ(key("FirmaX", "RududIniPfad"), "D:\\DATEN\\FIRMA");
    EXPECT_TRUE(fs::exists(settingsFile("FirmaX")));
}

TEST_F(TenantOpsTest, ChangingRefusesNestedFoldersAndKeepsTheOldOnConflict) {
    // The first target lies inside the tenant's own folder, the second contains it. Both must be
    // refused before anything is written; since a completed change drops pCloud, its value 0
    // proves that the section was not touched.
    for (const char* to : {"d:\\Daten\\Firma\\Neu", "d:\\Daten"}) {
        SCOPED_TRACE(to);
        twoTenants();
        const Outcome r = ChangeTenant("Firma", "d:\\Daten\\Firma", "Firma", to);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "T_3902");
        EXPECT_EQ(key("Firma", "pCloud"), "0");  // nothing changed
        EXPECT_EQ(readFile(host("d:\\Daten\\Firma\\Stammdaten\\Doku.3db")), "f");
    }
    twoTenants();
    writeFile(host("e:\\Ziel\\Stammdaten\\Doku.3db"), "other");
    // The target already holds a different Doku.3db. The change fails, and neither that file nor
    // the tenant's own is altered.
    EXPECT_FALSE(ChangeTenant("Firma", "d:\\Daten\\Firma", "Firma", "e:\\Ziel").ok);
    EXPECT_EQ(readFile(host("d:\\Daten\\Firma\\Stammdaten\\Doku.3db")), "f");
    EXPECT_EQ(readFile(host("e:\\Ziel\\Stammdaten\\Doku.3db")), "other");
}

// The question comes first, so an unusable name is only reported after a yes. Names are compared
// trimmed and without case: " muster " clashes with Muster, and FIRMA clashes with the tenant
// being renamed, so changing only the case is refused.
TEST_F(TenantOpsTest, RenamingRefusals) {
    struct Case {
        const char* newName;
        std::vector<int> answers;
        RenameOutcome outcome;
        const char* lastText;
    } cases[] = {
        {"Neu", {N}, RenameOutcome::Declined, "T_1091?"},
        {"   ", {Y}, RenameOutcome::Refused, "T_1092."},
        {"Firma", {Y}, RenameOutcome::Refused, "T_1093."},
        {" muster ", {Y}, RenameOutcome::Refused, "T_1093."},
        {"FIRMA", {Y}, RenameOutcome::Refused, "T_1093."},
        {"a\\b", {Y}, RenameOutcome::Refused, "T_3901."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName);
        twoTenants();
        seen_.clear();
        answers_.assign(c.answers.begin(), c.answers.end());
        // RenameTenant takes the name by reference and trims it in place, so it needs a variable
        // of its own. The next test checks the trimmed result.
        std::string name = c.newName;
        EXPECT_EQ(RenameTenant("Firma", name, kAt), c.outcome);
        EXPECT_EQ(seen_.back(), c.lastText);
        EXPECT_EQ(names(), (std::vector<std::string>{"Muster", "Firma"}));
        EXPECT_EQ(IniMandant().ActiveTenant(), "Muster");
    }
}

TEST_F(TenantOpsTest, RenamingMovesSectionActiveTenantAndSettingsFile) {
    twoTenants();
    answer({Y});
    std::string name = "  Firma Neu ";
    ASSERT_EQ(RenameTenant("Firma", name, kAt), RenameOutcome::Renamed);
    EXPECT_EQ(name, "Firma Neu");
    EXPECT_EQ(seen_.back(), "T_254.");
    EXPECT_EQ(names(), (std::vector<std::string>{"Muster", "Firma Neu"}));
    // Only the entry is renamed. The data folder keeps its old name, and the section still points
    // to it.
    EXPECT_EQ(key("Firma Neu", "RududIniPfad"), "d:\\Daten\\Firma");
    EXPECT_EQ(key("Firma Neu", "pCloud"), "0");
    // Muster was active before the call, so renaming also makes the renamed tenant the active one.
    EXPECT_EQ(IniMandant().ActiveTenant(), "Firma Neu");
    EXPECT_TRUE(fs::exists(settingsFile("Firma Neu")));
    EXPECT_FALSE(fs::exists(settingsFile("Firma")));
    EXPECT_EQ(readFile(host("d:\\Daten\\Firma\\Stammdaten\\Doku.3db")), "f");

    // A settings file of the new name is never replaced.
    twoTenants();
    writeFile(settingsFile("Drei"), "keep");
    answer({Y});
    name = "Drei";
    ASSERT_EQ(RenameTenant("Firma", name, kAt), RenameOutcome::Renamed);
    EXPECT_EQ(readFile(settingsFile("Drei")), "keep");
    // With the new name's file already there, the old settings file is left where it was. The
    // rename itself still succeeds.
    EXPECT_TRUE(fs::exists(settingsFile("Firma")));
}

TEST_F(TenantOpsTest, RepointingAllDataFolders) {
    tenants("[Muster]\r\nRududIniPfad=D:\\Daten\\Muster\r\n[Firma]\r\nRududIniPfad=D:\\Alt\\Anders\r\n");
    active("Muster");
    // The last part of the active tenant's folder equals its name, so the parent is proposed as
    // the common root. Below, Mandant1 differs from Muster and the whole folder is proposed.
    EXPECT_EQ(ProposeRoot(), "D:\\Daten");
    tenants("[Muster]\r\nRududIniPfad=D:\\Daten\\Mandant1\r\n[Firma]\r\nRududIniPfad=D:\\Alt\\Anders\r\n");
    EXPECT_EQ(ProposeRoot(), "D:\\Daten\\Mandant1");

    answer({N});
    EXPECT_FALSE(RepointAll("\\\\server\\daten", kAt));
    EXPECT_EQ(IniMandant().ReadString("Firma", "RududIniPfad"), "D:\\Alt\\Anders");

    seen_.clear();
    // An empty root is reported at once, without the confirming question.
    EXPECT_FALSE(RepointAll("", kAt));
    EXPECT_EQ(seen_, std::vector<std::string>{"T_367."});

    // All three spellings must store the same paths: a trailing separator and doubled slashes
    // inside are reduced, while the leading double backslash of the network path stays. Each
    // tenant gets the root plus its name, not its old folder name, so D:\Alt\Anders becomes
    // \\server\daten\Firma.
    for (const char* root : {"\\\\server\\daten", "\\\\server\\daten\\", "\\\\server//daten/"}) {
        SCOPED_TRACE(root);
        seen_.clear();
        answer({Y});
        EXPECT_TRUE(RepointAll(root, kAt));
        EXPECT_EQ(seen_, (std::vector<std::string>{"T_141?", "T_839."}));
        EXPECT_EQ(IniMandant().ReadString("Muster", "RududIniPfad"), "\\\\server\\daten\\Muster");
        EXPECT_EQ(IniMandant().ReadString("Firma", "RududIniPfad"), "\\\\server\\daten\\Firma");
    }
}

}  // namespace
