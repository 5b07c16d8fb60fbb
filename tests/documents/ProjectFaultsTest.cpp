// Projects keep apart: deleting one takes only its own rows, two projects never share a folder; the
// in-use mark compares the whole name. The browser's document commands, sort order and marks are
// walked in the program's own window on the demo tenant.
#include "DokuIndexTenant.h"

#include "documents/DokuInUse.h"
#include "documents/ProjektBrowser.h"
#include "documents/TpFrmProjektNeu.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxStrings.h"
#include "platform/widgets/StringGrid.h"

namespace {

namespace fs = std::filesystem;

class ProjectFaults : public DokuIndexTenant {
protected:
    void addProject(const std::string& kbez, const std::string& alias) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(12, "", ""));
        TpSQLitefrm::CreateTable(12);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxTable (PR_ALIASINT, PR_KBEZ, PR_BEZ, PR_STATUS, PR_ORDNER) VALUES (?, ?, 'B', 0, '')",
            {{1, alias}, {2, kbez}}));
        TpSQLitefrm::CloseDataBase();
        fs::create_directories(data / "Dokumente" / JoxStrings::CleanFileName(kbez));
    }
    void addDocument(const std::string& group, const std::string& alias, const std::string& kbez) {
        exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_BEZ, DK_FAKDAT, DK_REGIE, DK_STATUS,"
             " DK_DOKUTYP, DK_INUSEFROM) VALUES ('" + alias + "', '" + group + "', '" + kbez +
             "', 'x', '2025.01.01', 0, 0, 'Offerte', '')");
    }
    std::vector<std::string> groups() {
        std::vector<std::string> out;
        for (auto& r : rows()) out.push_back(r["DK_GRUPPE"]);
        return out;
    }
    std::vector<std::string> shortNames() {
        std::vector<std::string> out;
        for (const auto& p : projektbrowser::ReadProjects()) out.push_back(p.kbez);
        return out;
    }
};

TEST_F(ProjectFaults, DeletingAProjectLeavesTheOneThatDiffersInLetterCase) {
    addProject("Bau", "11");
    addProject("bau", "22");
    addDocument("Bau", "1", "A");
    addDocument("bau", "2", "B");
    projektbrowser::DeleteProject("Bau");
    EXPECT_EQ(shortNames(), std::vector<std::string>{"bau"});
    EXPECT_EQ(groups(), std::vector<std::string>{"bau"});
}

TEST_F(ProjectFaults, AShortNameWhoseFolderAnotherProjectHasIsRefused) {
    addProject("Dach_1", "11");
    addProject("Haus", "22");
    addDocument("Haus", "5", "H");
    const struct {
        const char* kbez;
        bool ok;
    } cases[] = {{"Dach*1", false}, {"dach_1", false}, {" HAUS ", false}, {"Dach_2", true}};
    for (const auto& c : cases) {
        const projekte::Outcome o = projekte::CreateProject(c.kbez, "Neu");
        EXPECT_EQ(o.ok, c.ok) << c.kbez;
        if (!c.ok) EXPECT_EQ(o.messageKey, "T_315") << c.kbez;
    }
    // Changing: another project's folder is refused, a new letter case of its own name is not.
    Dokument().aKBezOrdner = Dokument().aBezOrdner = "Haus";
    Dokument().aAliasOrdner = "22";
    EXPECT_EQ(projekte::ChangeProject("Haus", "Dach*1", "x").messageKey, "T_315");
    fs::remove_all(data / "Dokumente" / "Dach_1");  // also when that folder is missing
    EXPECT_EQ(projekte::ChangeProject("Haus", "DACH_1", "x").messageKey, "T_315");
    EXPECT_TRUE(projekte::ChangeProject("Haus", "HAUS", "x").ok);
}

TEST(InUseMark, TheWholeNameWrittenIsCompared) {
    const std::string when = "05.03.2024 09:07:04";
    const std::string longName = "annakatharinamuster";  // 19 characters
    const struct {
        std::string mark, user;
        bool other;
    } cases[] = {
        {dokuinuse::LockValue(longName, when), longName, false},
        {dokuinuse::LockValue(longName, when), " " + longName + " ", false},
        {dokuinuse::LockValue(longName, when), "annakatharinamueller", true},  // same first 15 characters
        {dokuinuse::LockValue("annakatharinamu", when), longName, false},     // an older mark, cut at 15
        {dokuinuse::LockValue("annakatharinam", when), longName, true},       // 14: another user's name
        {dokuinuse::LockValue("bob", when), "anna", true},
        {"1", longName, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(projektbrowser::HeldByOther(c.mark, c.user), c.other) << c.mark << " / " << c.user;
        EXPECT_EQ(dokuinuse::HeldByOther(c.mark, JoxStrings::Trim(c.user)), c.other) << c.mark << " / " << c.user;
    }
}

}  // namespace
