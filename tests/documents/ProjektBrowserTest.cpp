// The project browser: list rows, filters, the in-use rule, deletions, the project dialogs'
// storing rules, and the project picker. The browser window itself is walked in the program's own
// window on the demo tenant.
#include "DokuIndexTenant.h"
#include "documents/OpenDocument.h"

#include "documents/GrpSuchen.h"
#include "documents/ProjektBrowser.h"
#include "documents/TpFrmProjekt.h"
#include "documents/TpFrmProjektNeu.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"

#include <QTest>


namespace {

namespace fs = std::filesystem;
using projektbrowser::ProjectRecord;

// Fills the project index (12) and the document index (14) of a temporary tenant, with matching
// folders under Dokumente, and reads them back through the browser's own functions. Tests store
// projects and documents first, call one operation, then compare rows, folders and the current
// project in Dokument(). That current project, the picker state and the stored settings are shared
// with the code under test, so a test sets what it relies on before the call.
class ProjektBrowser : public DokuIndexTenant {
protected:
    void SetUp() override {
        DokuIndexTenant::SetUp();
        // Amounts are formatted with these signs; setting them keeps the expected texts
        // independent of the machine's regional settings.
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
    }
    // Stores one project row and makes its folder. The short name is used unchanged as folder
    // name, so it must be one the file system accepts.
    void project(const std::string& kbez, const std::string& bez, const std::string& alias, int status = 0) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(12, "", ""));
        TpSQLitefrm::CreateTable(12);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxTable (PR_KBEZ, PR_BEZ, PR_STATUS, PR_ALIASINT, PR_ORDNER) VALUES (?, ?, ?, ?, '')",
            {{1, kbez}, {2, bez}, {3, status}, {4, alias}}));
        TpSQLitefrm::CloseDataBase();
        fs::create_directories(data / "Dokumente" / kbez);
    }
    // Stores one document row under the project's short name; no project row is needed for it. The
    // empty DokWerte.3db makes the document folder exist, and withFolder = false leaves a row
    // without a folder.
    void document(const std::string& group, const std::string& alias, const std::string& kbez,
                  const std::string& fakdat, int regie = 0, double netto = 0, double brutto = 0,
                  bool withFolder = true) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        TpSQLitefrm::CreateTable(14);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxTable (DK_GRUPPE, DK_ALIASDOKU, DK_KBEZ, DK_BEZ, DK_FAKDAT, DK_REGIE, DK_NETTO, DK_BRUTTO,"
            " DK_STATUS, DK_DOKUTYP, DK_INUSEFROM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 'Offerte', '')",
            {{1, group}, {2, alias}, {3, kbez}, {4, "Bez " + kbez}, {5, fakdat}, {6, regie}, {7, netto}, {8, brutto}}));
        TpSQLitefrm::CloseDataBase();
        if (withFolder) testenv::writeFile(data / "Dokumente" / group / alias / "DokWerte.3db", "");
    }
    std::vector<std::string> projectNames() {
        std::vector<std::string> out;
        for (const ProjectRecord& p : projektbrowser::ReadProjects()) out.push_back(p.kbez);
        return out;
    }
    // Reads with the widest date range and with regie documents included, so an alias that is
    // absent here has lost its row and was not just filtered out.
    std::vector<std::string> aliases(const std::string& group) {
        std::vector<std::string> out;
        for (const auto& d : projektbrowser::ReadDocuments(group, {"1899.01.01", "2999.12.31"}, true, 0))
            out.push_back(d.alias);
        return out;
    }
};

// Layout 0 puts the short name first and marks a hidden project with "#", or drops it when
// leaveOut is set. Layout 1 puts the designation first and keeps the hidden project, unmarked,
// even with leaveOut.
TEST(ProjektBrowserRows, HiddenProjectsByLayoutAndFilter) {
    const std::vector<ProjectRecord> projects = {{"A1", "Alpha", "11", 0}, {"H1", "Hidden", "22", 1}};
    using Cells = projektbrowser::ProjectCells;
    const struct {
        int layout;
        bool leaveOut;
        std::vector<Cells> rows;
    } cases[] = {
        {0, false, {{"", "A1", "Alpha", "11"}, {"#", "H1", "Hidden", "22"}}},
        {0, true, {{"", "A1", "Alpha", "11"}}},
        {1, true, {{"", "Alpha", "A1", "11"}, {"", "Hidden", "H1", "22"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(projektbrowser::ProjectListRows(projects, c.layout, c.leaveOut), c.rows) << c.layout << c.leaveOut;
}

TEST(ProjektBrowserRows, DocumentRowColumnsAndAmount) {
    os::setDecimalSign(".");
    os::setThousandsSeparator("'");
    projektbrowser::DocumentRecord d;
    d.kbez = "R-1";
    d.bez = "Fassade";
    d.alias = "000123";
    d.fakdat = "2024.03.05";
    d.regie = 1;
    d.status = 2;
    d.brutto = 1234.5;
    d.dokutyp = "Rechnung";
    const auto row0 = projektbrowser::DocumentListRow(d, 0);
    EXPECT_EQ(row0, (projektbrowser::DocumentCells{"r", "R-1", "Fassade", "05.03.2024", "1'234.50", "2", "000123",
                                                   "Rechnung"}));
    const auto row1 = projektbrowser::DocumentListRow(d, 1);
    EXPECT_EQ(row1[1], "Fassade");
    EXPECT_EQ(row1[2], "R-1");
    EXPECT_EQ(projektbrowser::AmountText(10, 99), "10.00");  // the net amount wins unless it is 0
}

// Both years are passed in, so the result does not hang on the clock: filter 1 takes the first,
// filter 2 the second, and 0 gives the range that stands for all years.
TEST(ProjektBrowserRows, YearFilterBounds) {
    const struct {
        int filter;
        projektbrowser::DateRange range;
    } cases[] = {{0, {"1899.01.01", "2999.12.31"}}, {1, {"2026.01.01", "2026.12.31"}}, {2, {"2025.01.01", "2025.12.31"}}};
    for (const auto& c : cases) {
        const auto r = projektbrowser::YearFilterRange(c.filter, "2026", "2025");
        EXPECT_EQ(r.from, c.range.from);
        EXPECT_EQ(r.to, c.range.to);
    }
}

// The name fills 20 columns of the mark before the time, so the last case has 17 letters and 3
// blanks. An empty mark is held by nobody, and blanks around the user's name do not count.
TEST(ProjektBrowserRows, InUseComparesTheFirstFifteenCharacters) {
    const struct {
        std::string mark, user;
        bool other;
    } cases[] = {
        {"", "anna", false},
        {"anna                05.03.2024 09:07:04", "  anna ", false},
        {"bob                 05.03.2024 09:07:04", "anna", true},
        // a name longer than 15 characters is compared whole: the user's own mark
        {"abcdefghijklmnopq   05.03.2024 09:07:04", "abcdefghijklmnopq", false},
    };
    for (const auto& c : cases) EXPECT_EQ(projektbrowser::HeldByOther(c.mark, c.user), c.other) << c.mark;
}

// For 2025, document 1 lies on the last day and still counts, 2 is one day too late, and 3 appears
// only when regie documents are wanted. Sort 41 gives rising dates (4 in February, 3 in June, 1 in
// December), sort 42 falling ones.
TEST_F(ProjektBrowser, DocumentListFiltersByProjectYearAndKind) {
    document("Bau", "1", "A", "2025.12.31");
    document("Bau", "2", "B", "2026.01.01");
    document("Bau", "3", "R", "2025.06.01", 1);
    document("BAU", "4", "C", "2025.02.01");   // the same project, other letter case
    document("B_u", "5", "W", "2025.02.01");   // "_" is no wildcard
    const auto list = [](const projektbrowser::DateRange& r, bool regie, int sort) {
        std::vector<std::string> out;
        for (const auto& d : projektbrowser::ReadDocuments("Bau", r, regie, sort)) out.push_back(d.alias);
        return out;
    };
    const projektbrowser::DateRange y2025{"2025.01.01", "2025.12.31"}, all{"1899.01.01", "2999.12.31"};
    EXPECT_EQ(list(y2025, false, 0), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(list(y2025, true, 41), (std::vector<std::string>{"4", "3", "1"}));
    EXPECT_EQ(list(all, false, 42), (std::vector<std::string>{"2", "1", "4"}));
}

// In an SQL LIKE pattern "_" and "%" are wildcards: "B_u" would also match Bau. Deleting it must
// therefore compare the name literally, or Bau would lose its row and document too.
TEST_F(ProjektBrowser, DeletingAProjectTakesOnlyItsOwnRowsAndFolder) {
    project("B_u", "Wild", "11");
    project("Bau", "Bau", "22");
    project("B%", "Pct", "33");
    document("B_u", "1", "A", "2025.01.01");
    document("Bau", "2", "B", "2025.01.01", 1);
    document("B%", "3", "C", "2025.01.01");
    projektbrowser::DeleteProject("B_u");
    // An empty name joined to the path would give Dokumente itself, with every project in it.
    projektbrowser::DeleteProject("");  // never the Dokumente folder
    EXPECT_EQ(projectNames(), (std::vector<std::string>{"Bau", "B%"}));
    EXPECT_TRUE(aliases("B_u").empty());
    EXPECT_EQ(aliases("Bau"), std::vector<std::string>{"2"});
    EXPECT_FALSE(fs::exists(data / "Dokumente" / "B_u"));
    EXPECT_TRUE(fs::exists(data / "Dokumente" / "Bau" / "2"));
    EXPECT_TRUE(fs::exists(data / "Dokumente"));
    // A quote inside a name is doubled, which keeps it part of the SQL text instead of ending it.
    EXPECT_EQ(projektbrowser::DeleteProjectRowsStatement("O'Neil"), "DELETE FROM JoxTable WHERE PR_KBEZ = 'O''Neil'");
    EXPECT_EQ(projektbrowser::DeleteDocumentStatement("Bau", "7"),
              "DELETE FROM JoxTable WHERE DK_ALIASDOKU = '7' AND DK_GRUPPE = 'Bau'");
}

// Alias 1 exists in Bau and in Haus, so a delete has to match project and alias together. An alias
// of ".." would lead from Bau up to Dokumente.
TEST_F(ProjektBrowser, DeletingADocumentTakesOneRowAndItsFolder) {
    document("Bau", "1", "A", "2025.01.01");
    document("Bau", "2", "B", "2025.01.01");
    document("Haus", "1", "A", "2025.01.01");
    projektbrowser::DeleteDocument("Bau", "1");
    projektbrowser::DeleteDocument("Bau", "");      // no alias: nothing
    projektbrowser::DeleteDocument("Bau", "..");    // never above the project
    EXPECT_EQ(aliases("Bau"), std::vector<std::string>{"2"});
    EXPECT_EQ(aliases("Haus"), std::vector<std::string>{"1"});
    EXPECT_FALSE(fs::exists(data / "Dokumente" / "Bau" / "1"));
    EXPECT_TRUE(fs::exists(data / "Dokumente" / "Bau" / "2"));
    EXPECT_TRUE(fs::exists(data / "Dokumente" / "Haus" / "1"));
}

// While the document has no folder, the type handed in comes back. Once its own database holds a
// DART, that value wins over it.
TEST_F(ProjektBrowser, DocumentTypeFallsBackToTheIndex) {
    document("Bau", "1", "A", "2025.01.01", 0, 0, 0, false);
    EXPECT_EQ(projektbrowser::DocumentTypeOf("Bau", "1", "Offerte"), "Offerte");
    // SQLite makes a missing database file but not a missing folder, so the folder comes first.
    fs::create_directories(data / "Dokumente" / "Bau" / "1");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(20, "Bau", "1"));
    TpSQLitefrm::CreateTable(21);
    ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxBasis (PKEY, DART) VALUES ('B01', 'Rechnung')"));
    TpSQLitefrm::CloseDataBase();
    EXPECT_EQ(projektbrowser::DocumentTypeOf("Bau", "1", "Offerte"), "Rechnung");
}

// The checks look at trimmed names, so blanks alone count as empty: T_313 for the short name,
// T_314 for the designation. T_315 refuses a short name already taken.
TEST_F(ProjektBrowser, NewProjectChecksAndStores) {
    project("Bau", "Bau", "22");
    const struct {
        std::string kbez, bez, key;
    } refused[] = {{"  ", "x", "T_313"}, {"Neu", " ", "T_314"}, {"Bau", "x", "T_315"}};
    for (const auto& c : refused) EXPECT_EQ(projekte::CreateProject(c.kbez, c.bez).messageKey, c.key) << c.kbez;
    cloud();
    const projekte::Outcome ok = projekte::CreateProject(" bau ", " O'Brien Haus ");  // other case: accepted
    // Switched off before the ASSERT, which leaves the test at once on failure and would otherwise
    // skip this line.
    Tenant().CloudModus = false;
    ASSERT_TRUE(ok.ok) << ok.messageKey;
    EXPECT_EQ(Dokument().aKBezOrdner, "bau");
    EXPECT_EQ(Dokument().aBezOrdner, "O'Brien Haus");
    EXPECT_FALSE(Dokument().aAliasOrdner.empty());
    EXPECT_EQ(Dokument().aAliasOrdner.find_first_of(".,"), std::string::npos);
    EXPECT_EQ(Browserstand().ProjektZurueck, 0);
    // A file system that ignores letter case keeps the one folder Bau for both names, so either
    // spelling will do.
    EXPECT_TRUE(fs::exists(data / "Dokumente" / "bau") || fs::exists(data / "Dokumente" / "Bau"));
    EXPECT_EQ(projekte::CreateProjectStatement("a", "O'B", "9"),
              "INSERT OR REPLACE INTO JoxTable (PR_KBEZ,PR_BEZ,PR_STATUS,PR_ALIASINT,PR_ORDNER) VALUES "
              "('a','O''B','','9','')");
}

// The current project in Dokument() is set first, as if it had been picked. A new short name has
// to reach four places: the project row, the group of its document rows, the folder and the
// current project.
TEST_F(ProjektBrowser, ChangeProjectMovesDocumentsAndFolder) {
    project("Alt", "Alt", "11");
    project("Andere", "Andere", "22");
    document("Alt", "1", "A", "2025.01.01");
    Dokument().aKBezOrdner = "Alt";
    Dokument().aBezOrdner = "Alt";
    Dokument().aAliasOrdner = "11";
    EXPECT_EQ(projekte::ChangeProject("Alt", "Andere", "x").messageKey, "T_315");  // its folder exists
    ASSERT_TRUE(projekte::ChangeProject("Alt", "Alt", "Neue Bezeichnung").ok);     // designation only
    EXPECT_EQ(aliases("Alt"), std::vector<std::string>{"1"});
    ASSERT_TRUE(projekte::ChangeProject("Alt", "Neu", "Neue Bezeichnung").ok);
    EXPECT_EQ(Dokument().aKBezOrdner, "Neu");
    EXPECT_EQ(aliases("Neu"), std::vector<std::string>{"1"});
    EXPECT_TRUE(fs::exists(data / "Dokumente" / "Neu" / "1" / "DokWerte.3db"));
    EXPECT_FALSE(fs::exists(data / "Dokumente" / "Alt"));
    const auto projects = projektbrowser::ReadProjects();
    // Still two projects: the row was changed, not stored a second time under the new name.
    ASSERT_EQ(projects.size(), 2u);
    EXPECT_EQ(projects[0].kbez, "Neu");
    EXPECT_EQ(projects[0].bez, "Neue Bezeichnung");
    // Each pair becomes one underscore in a single pass, and the result is not gone over again:
    // three give a pair and a single, so two remain, and four give two pairs, so again two.
    const struct {
        const char *in, *out;
    } underscores[] = {{"a__b", "a_b"}, {"a___b", "a__b"}, {"a____b", "a__b"}, {"_", "_"}};
    for (const auto& c : underscores) EXPECT_EQ(projekte::CollapseDoubleUnderscores(c.in), c.out);
}

}  // namespace

namespace {

// Style 1 compares by character code, so the capital B2 comes before b10 and b9; style 2 gives the
// order without regard to letter case. Neither reads the digits as a number, so b10 stays before
// b9. The blanks around " b10 " are gone in the list.
TEST_F(ProjektBrowser, PickerSortsPicksAndGoesBack) {
    project(" b10 ", "Zehn", "10");
    project("b9", "Neun", "9");
    project("B2", "Zwei", "2");
    const struct {
        int style;
        std::vector<std::string> order;
    } cases[] = {{1, {"B2", "b10", "b9"}}, {2, {"b10", "B2", "b9"}}};
    for (const auto& c : cases) {
        JoxAppData().WriteInteger("GrpSort", "Sort", true, c.style);
        // The search ignores letter case too, as B2 is found with "b".
        DokuPicker().GrpSuchText = "b";
        TpFrmGrpSuchen picker;
        picker.FormActivate();
        std::vector<std::string> order;
        for (int r = 1; r < picker.pAdvSGOrdner1->rowCount(); ++r) order.push_back(picker.pAdvSGOrdner1->cell(1, r));
        EXPECT_EQ(order, c.order) << c.style;
    }
    Dokument().aKBezOrdner = "Alt";
    Dokument().aBezOrdner = "Alt";
    TpFrmGrpSuchen picker;
    picker.FormActivate();
    // 99 stands until a choice is confirmed; OK sets it to 0.
    EXPECT_EQ(DokuPicker().PickState, 99);
    // Column 1, row 2. Style 2 is still stored from the loop, so the rows are b10, B2, b9 and row
    // 2 is B2, though it was stored third.
    picker.pAdvSGOrdner1->setCurrentCell(1, 2);
    picker.pBBokClick();
    EXPECT_EQ(DokuPicker().PickState, 0);
    EXPECT_EQ(Dokument().aKBezOrdner, "B2");  // the row seen after sorting
    EXPECT_EQ(Dokument().aAliasOrdner, "2");
    EXPECT_EQ(JoxAppData().ReadString("Aktiv", "Ordner", ""), "2");
    TpFrmGrpSuchen again;
    again.FormActivate();
    again.pBBZurueckClick();
    EXPECT_EQ(DokuPicker().PickState, 99);
    // Going back empties the alias but leaves the short name, so a filled short name does not
    // prove that a project was picked; PickState and the alias tell.
    EXPECT_EQ(Dokument().aAliasOrdner, "");
    EXPECT_EQ(Dokument().aKBezOrdner, "B2");  // unchanged by going back
}

}  // namespace
