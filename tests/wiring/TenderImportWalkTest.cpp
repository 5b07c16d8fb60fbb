// The tender import where the user runs it: "Ordner", the document's row, the tender import, the
// question answered, the text file named and "2)". Every import reads from its own state, so the
// same tender imported twice gives the same positions; a text position keeps its own unit; a number
// not in the tender's form is told by its line; after an import that ended with an exception "2)"
// imports again.
#include "AcceptanceDocuments.h"

#include "TestEnv.h"
#include "exchange/TpFrmSIAImport.h"
#include "foundation/IniTexte.h"
#include "platform/os/NumberText.h"
#include "positions/PosiRaster.h"
#include "positions/TpTSPositionen.h"

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

// A main position with a text position before its first quantity line, a position whose price is
// written with a decimal comma (file line 7), its total, and a text position after it.
const char* const kTender[] = {
    "Leistungsverzeichnis Malerarbeiten",
    "Pos.   Text                                 Menge    ME     Preis    Betrag",
    "",
    " 211 W\xE4nde",
    "  .100 Vorbemerkungen zu den Malerarbeiten",
    "  .110 Dispersion zweimal",
    "                                        120.000  m2    12,50  A   1500.00",
    "    Total W\xE4nde                       1500.00",
    "  .120 Regiearbeiten nach Aufwand",
    "Seite 1",
};

fs::path tenderFile() {
    std::string t;
    for (const char* l : kTender) t += std::string(l) + "\r\n";
    const fs::path file = testenv::freshDir("tender") / "lv.txt";
    testenv::writeFile(file, t);
    return file;
}

class TenderImportWalk : public DocumentWalk {
protected:
    // "Ordner", the row of `kbez`, the tender import and yes to its question; `inDialog` works the
    // import dialog; the browser is left.
    void inTenderDialog(const std::string& kbez, const std::function<void(TpFrmSIAImport*)>& inDialog) {
        whenModal([this, kbez, inDialog](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            int row = browser->pAdvSGDoku->rowCount() - 1;
            while (row > 0 && browser->pAdvSGDoku->rowTexts(row)[1] != kbez) --row;
            if (row < 1) QMetaObject::invokeMethod(browser, "reject", Qt::QueuedConnection);
            ASSERT_GT(row, 0) << kbez << " is not listed";
            clickCell(browser->pAdvSGDoku, 1, row);
            answerMessage();  // T_661: import into this document?
            whenModal([inDialog](QWidget* d) {
                auto* dialog = qobject_cast<TpFrmSIAImport*>(d);
                ASSERT_NE(dialog, nullptr) << d->metaObject()->className();
                inDialog(dialog);
                if (dialog->isVisible()) click(dialog->pBBzurueck);
            });
            click(browser->pBDokuSiaImport);
            if (browser->isVisible()) click(browser->pBBzurueck);
        });
        click(window().pTBOrdner);
        wait(300);
        expectModalsAnswered();
    }

    // The file named in the dialog's field as the user types it.
    static void nameFile(TpFrmSIAImport* d, const fs::path& file) {
        d->pBBSuchenSIA->setFocus();
        d->pBBSuchenSIA->selectAll();
        type(d->pBBSuchenSIA, file.string());
    }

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
        inTenderDialog("OF-001", [&](TpFrmSIAImport* d) {
            nameFile(d, file);
            answerMessage();  // imported, with the value it did not read
            click(d->pBB_Offerte_nach_Rudud);
            EXPECT_FALSE(d->isVisible()) << "the dialog closes after the import";
        });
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
