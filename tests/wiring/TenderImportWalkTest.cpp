// The tender import where the user runs it: "Ordner", the document's row, the tender import, the
// question answered, the text file named and "2)". Every import reads from its own state, so the
// same tender imported twice gives the same positions; a text position keeps its own unit; a number
// not in the tender's form is told by its line; after an import that ended with an exception "2)"
// imports again.
#include "TenderImportSteps.h"

#include "foundation/IniTexte.h"
#include "platform/os/NumberText.h"
#include "positions/PosiRaster.h"
#include "positions/TpTSPositionen.h"

#include <filesystem>
#include <string>
#include <vector>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

class TenderImportWalk : public TenderImportSteps<DocumentWalk> {
protected:
    // The tender's rows of a document's working database (keys 101 to 125), without the time codes
    // each row gets: number, unit, quantity, price, case.
    static std::vector<std::string> tenderRows(const fs::path& database) {
        std::vector<std::string> out;
        db::Connection c;
        if (!c.open(database)) return {"<no database>"};
        db::DataSet d = c.select(
            "SELECT PKEY, POSNR, MEH, MENGE, PREIS, FALL, POSTXT FROM JoxPosi WHERE RAPNR = 0 AND PKEY BETWEEN 101 AND 125 ORDER BY PKEY");
        for (const auto& r : d.rows()) {
            std::string row;
            for (const auto& v : r) row += v.toString() + "|";
            out.push_back(row);
        }
        return out;
    }
    static std::string field(const std::string& row, int n) {
        std::size_t from = 0;
        for (int i = 0; i < n; ++i) from = row.find('|', from) + 1;
        return row.substr(from, row.find('|', from) - from);
    }
};

TEST_F(TenderImportWalk, TheSameTenderTwiceGivesTheSamePositionsAndATextPositionKeepsItsOwnUnit) {
    start();
    openFromBrowser("OF-001");
    const fs::path database = walkdata::workingDatabase();
    const fs::path file = tenderFile();
    std::vector<std::vector<std::string>> imports;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::size_t from = messages().size();
        importTender("OF-001", file);
        // The user is told the price of file line 7 was not read, and not as 1250.
        ASSERT_EQ(shownSince(from, IniTexte::Text("T_366")), 1);
        EXPECT_EQ(shownSince(from, IniTexte::Text("T_98403") + " 7: " + IniTexte::Text("T_13") + " \"12,50\""), 1)
            << messages().back();
        imports.push_back(tenderRows(database));
    }
    const std::vector<std::string>& rows = imports[0];
    ASSERT_EQ(rows.size(), 5u + 20u) << "title, three positions, the total and twenty empty rows";
    EXPECT_EQ(field(rows[0], 1), "211");
    const struct {
        std::size_t row;
        const char *number, *unit;
        double quantity;
    } expected[] = {
        {1, "211.100", "", 0},     // before any quantity line of the import
        {2, "211.110", "m2", 120},  // its price refused, not read a hundredfold
        {3, "", "Z*", 0},           // the total
        {4, "211.120", "", 0},      // a text position after the total
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(rows[e.row]);
        EXPECT_EQ(field(rows[e.row], 1), e.number);
        EXPECT_EQ(field(rows[e.row], 2), e.unit);
        EXPECT_EQ(os::parseNumber(field(rows[e.row], 3)), e.quantity);
        EXPECT_EQ(os::parseNumber(field(rows[e.row], 4)), 0);
    }
    EXPECT_EQ(imports[1], imports[0]) << "the second import of the same tender";

    // Opened, the document shows the text positions as positions and the total as a total.
    openAnswering("OF-001", 0);
    chooseTab(window().pTSPositionen);
    widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
    std::vector<std::pair<std::string, std::string>> shown;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cell(posi::cMeh, r).empty() || g->cell(posi::cPosNr, r).rfind("211.", 0) == 0)
            shown.emplace_back(g->cell(posi::cPosNr, r), g->cell(posi::cMeh, r));
    const std::vector<std::pair<std::string, std::string>> wanted = {
        {"211.100", ""}, {"211.110", "m2"}, {"", "Z*"}, {"211.120", ""}};
    EXPECT_EQ(shown, wanted);
}

// The document's folder cannot be made (a file stands where it belongs): the import ends with an
// exception, told; once the folder is back, "2)" imports.
TEST_F(TenderImportWalk, AfterAnImportEndedByAnExceptionStepTwoImports) {
    start();
    openFromBrowser("OF-001");
    const fs::path database = walkdata::workingDatabase();
    const fs::path folder = database.parent_path(), aside = folder.string() + ".aside";
    const fs::path file = tenderFile();
    const std::size_t from = messages().size();
    bool closed = false;
    inTenderDialog("OF-001", [&](TpFrmSIAImport* d) {
        nameFile(d, file);
        fs::rename(folder, aside);
        testenv::writeFile(folder, "not a folder");
        answerMessage();  // the failure
        click(d->pBB_Offerte_nach_Rudud);
        EXPECT_TRUE(d->isVisible());
        fs::remove(folder);
        fs::rename(aside, folder);
        answerMessage();  // imported
        click(d->pBB_Offerte_nach_Rudud);
        closed = !d->isVisible();
    });
    ASSERT_EQ(shownSince(from, IniTexte::Text("T_72")), 1) << (messages().size() > from ? messages()[from] : "");
    EXPECT_EQ(shownSince(from, IniTexte::Text("T_366")), 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(tenderRows(database).size(), 5u + 20u);
}

}  // namespace
}  // namespace acceptance
