// Projects keep apart: deleting one takes only its own rows, two projects never share a folder, and
// the browser's document commands and sort order on a temporary tenant.
#include "DokuIndexTenant.h"

#include "documents/DokuInUse.h"
#include "documents/ProjektBrowser.h"
#include "documents/TpFrmProjekt.h"
#include "documents/TpFrmProjektNeu.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "HostWindow.h"
#include "documents/OpenDocument.h"
#include "foundationui/DialogPlacement.h"
#include "platform/widgets/StringGrid.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>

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

class ProjectBrowserFaults : public ProjectFaults {
protected:
    void SetUp() override {
        ProjectFaults::SetUp();
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_1432=N1432\r\n");
    }
    void open(const std::string& kbez, const std::string& alias) {
        JoxAppData().WriteString("Aktiv", "AliasOrdner", true, alias);
        JoxAppData().WriteString("Aktiv", "KBezOrdner", true, kbez);
    }
};

TEST_F(ProjectBrowserFaults, DocumentCommandsOnAnEmptyListSayNoDocumentAndOpenNothing) {
    addProject("Leer", "11");
    open("Leer", "11");
    HostWindow main;
    TpFrmProjekt browser(&main);
    ASSERT_TRUE(browser.pAdvSGDoku->cell(1, 1).empty());
    for (QPushButton* b : {browser.pBDokuAendern, browser.pBDokuKopieren, browser.pBDokuSichern}) {
        modal->clearTexts();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(shown(), std::vector<std::string>{"N1432."}) << b->objectName().toStdString();
    }
    // No dialog opened: the watch fails the test on any window but the notices.
}

TEST_F(ProjectBrowserFaults, DocumentsWithoutTheirOwnSortStyleFollowTheProjectStyle) {
    addProject("Bau", "11");
    for (const char* k : {"b10", "b9", "B2"}) addDocument("Bau", std::string("1") + k, k);
    open("Bau", "11");
    JoxAppData().WriteInteger("OrdnerSort", "reinNumerisch", true, 2);  // letter case counts, no numbers
    const auto shortNamesShown = [](TpFrmProjekt& b) {
        std::vector<std::string> out;
        for (int r = 1; r < b.pAdvSGDoku->rowCount(); ++r) out.push_back(b.pAdvSGDoku->cell(1, r));
        return out;
    };
    const struct {
        int docSort;
        std::vector<std::string> order;
    } cases[] = {{0, {"B2", "b10", "b9"}}, {10, {"B2", "b9", "b10"}}};
    for (const auto& c : cases) {
        JoxAppData().WriteInteger("DokuSort", "reinNumerisch", true, c.docSort);
        HostWindow main;
        TpFrmProjekt browser(&main);
        EXPECT_EQ(shortNamesShown(browser), c.order) << c.docSort;
    }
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

TEST_F(ProjectBrowserFaults, AUserWithALongNameOpensTheirOwnMarkedDocumentWithoutWarning) {
    const std::string user = "annakatharinamuster";
    tenantList("UserAPName=" + user + "\r\n");
    testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_993=N993\r\n");
    addProject("Bau", "11");
    addDocument("Bau", "100", "A");
    exec("UPDATE JoxTable SET DK_INUSEFROM = '" + dokuinuse::LockValue(user, "05.03.2024 09:07:04") + "'");
    open("Bau", "11");
    HostWindow main;
    TpFrmProjekt browser(&main);
    browser.pAdvSGDoku->setCurrentCell(1, 1);
    QTest::mouseClick(browser.pBBBearbeitenD1, Qt::LeftButton);
    EXPECT_TRUE(std::none_of(shown().begin(), shown().end(), [](const std::string& t) { return t.starts_with("N993"); }));
    EXPECT_EQ(Dokument().aAliasDoku, "100");
}

}  // namespace
