// The document-type table: load and save by position, flags stored as 2, row moves and deletion,
// the empty default, and the editor's OK, back and close question.
#include "PickerTenant.h"

#include "documents/Doktyp2.h"
#include "documents/TpFrmDokTyp2.h"
#include "platform/widgets/StringGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Checks the document-type table from file to editor: tests plant rows with store(), let
// doktyp::Load and Save or the editor window work on them, and compare what stored() reads back.
// Moves, deletion and the empty default run on a doktyp::Grid in memory, with no file. This struct
// is a row as the file holds it, flags as integers, so a comparison tells a stored 1 from a stored
// 2, which the bools of doktyp::Row cannot.
struct StoredType {
    std::string nr, de, fr, it;
    int bs, po;
    bool operator==(const StoredType&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints a failed comparison as
    // readable columns instead of raw bytes.
    friend void PrintTo(const StoredType& t, std::ostream* os) {
        *os << t.nr << "|" << t.de << "|" << t.fr << "|" << t.it << "|" << t.bs << "|" << t.po;
    }
};

class DokTypTable : public PickerTenant {
protected:
    // Writes the flags exactly as given, bypassing doktyp::Save, so a test can plant values that
    // Save itself does not write. An ASSERT in here ends only this helper; the calling test runs
    // on.
    void store(const std::vector<StoredType>& types, bool withLanguages = true) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(6, "", ""));
        db::Connection& c = TpSQLitefrm::connection();
        if (withLanguages) {
            TpSQLitefrm::CreateTable(6);
        } else {  // a file of an older version
            ASSERT_TRUE(c.exec("CREATE TABLE JoxTable (DT_NR TEXT, DT_BEZEICHNUNG TEXT, DT_BS INTEGER, "
                               "DT_PO INTEGER, PRIMARY KEY (DT_NR))"));
        }
        // With the older layout the French and Italian names of the row are dropped, as there is
        // no column to take them.
        for (const StoredType& t : types) {
            if (withLanguages)
                ASSERT_TRUE(c.exec("INSERT INTO JoxTable VALUES (?,?,?,?,?,?)",
                                   {{1, t.nr}, {2, t.de}, {3, t.fr}, {4, t.it}, {5, t.bs}, {6, t.po}}));
            else
                ASSERT_TRUE(c.exec("INSERT INTO JoxTable VALUES (?,?,?,?)", {{1, t.nr}, {2, t.de}, {3, t.bs}, {4, t.po}}));
        }
        TpSQLitefrm::CloseDataBase();
    }
    // Empty both for a table without rows and when the file cannot be opened.
    std::vector<StoredType> stored() {
        std::vector<StoredType> out;
        if (!TpSQLitefrm::JoxSqlConnect_DB(6, "", "")) return out;
        // The language columns are named, so a file of the older layout can be read here only
        // after Save has added them.
        db::DataSet rows = TpSQLitefrm::connection().select(
            "SELECT DT_NR, DT_BEZEICHNUNG, DT_BEZEICHNUNGFR, DT_BEZEICHNUNGIT, DT_BS, DT_PO FROM JoxTable");
        for (const auto& r : rows.rows())
            out.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                           static_cast<int>(r[4].toInteger()), static_cast<int>(r[5].toInteger())});
        TpSQLitefrm::CloseDataBase();
        return out;
    }
};

// The names stand in the order German, French, Italian, the same 0 to 2 that ApplyEmptyDefault
// takes as its language.
doktyp::Row row(const char* de, const char* fr = "", const char* it = "", bool bs = false, bool po = false) {
    doktyp::Row r;
    r.names = {de, fr, it};
    r.bs = bs;
    r.po = po;
    return r;
}

TEST_F(DokTypTable, LoadReadsAnyPositiveFlagAsSetAndSaveRenumbersAndWritesTwo) {
    // The numbers 7 and 3 are out of order on purpose: Offerte still loads first, so the number
    // does not sort the rows, and saving turns 7 into 1 and 3 into 2.
    store({{"7", "Offerte", "Offre", "Offerta", 1, 0}, {"3", "Rechnung", "Facture", "Fattura", 0, 2}});
    int count = 0;
    doktyp::Grid g = doktyp::Load(&count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(g[0].names[0], "Offerte");
    EXPECT_TRUE(g[0].bs);
    EXPECT_FALSE(g[0].po);
    EXPECT_TRUE(g[1].po);
    EXPECT_TRUE(g[2].empty());
    ASSERT_TRUE(doktyp::Save(g));
    // The flag planted as 1 comes back as 2, since Load reduces it to set or not set and Save
    // writes 2 for set and 0 for clear.
    EXPECT_EQ(stored(), (std::vector<StoredType>{{"1", "Offerte", "Offre", "Offerta", 2, 0},
                                                 {"2", "Rechnung", "Facture", "Fattura", 0, 2}}));
}

TEST_F(DokTypTable, SaveStopsAtTheFirstRowWithoutAnyDesignation) {
    doktyp::Grid g{};
    g[0] = row("A");
    g[1] = row("", "", "B-it");  // only the Italian designation: still a type
    g[2] = row("");
    // Lies behind the empty third row, so it is not written although it has a name: a gap in the
    // grid ends the table.
    g[3] = row("lost");
    ASSERT_TRUE(doktyp::Save(g));
    EXPECT_EQ(stored(), (std::vector<StoredType>{{"1", "A", "", "", 0, 0}, {"2", "", "", "B-it", 0, 0}}));
}

TEST_F(DokTypTable, AnOlderFileLoadsWithoutLanguageColumnsAndGetsThemOnSave) {
    // The 2 must survive the change of layout along with the name.
    store({{"1", "Offerte", "", "", 2, 0}}, false);
    doktyp::Grid g = doktyp::Load();
    EXPECT_EQ(g[0].names[0], "Offerte");
    EXPECT_TRUE(g[0].names[1].empty());
    g[0].names[1] = "Offre";
    ASSERT_TRUE(doktyp::Save(g));
    EXPECT_EQ(stored(), (std::vector<StoredType>{{"1", "Offerte", "Offre", "", 2, 0}}));
}

TEST_F(DokTypTable, MoreThanFortyNineTypesLoadTheFirstFortyNineAndSaveOnlyThose) {
    std::vector<StoredType> many;
    for (int i = 1; i <= 52; ++i) many.push_back({std::to_string(i), "T" + std::to_string(i), "", "", 0, 0});
    store(many);
    int count = 0;
    doktyp::Grid g = doktyp::Load(&count);
    // The count tells the rows in the file, not those that fitted into the grid of 49.
    EXPECT_EQ(count, 52);
    EXPECT_EQ(g[48].names[0], "T49");
    ASSERT_TRUE(doktyp::Save(g));
    const auto after = stored();
    // Types 50 to 52 are gone from the file as well: Save replaces the whole table with the grid.
    ASSERT_EQ(after.size(), 49u);
    EXPECT_EQ(after.back().de, "T49");
}

TEST_F(DokTypTable, AFailedSaveLeavesTheTableAsItWas) {
    store({{"1", "Offerte", "", "", 0, 0}});
    // Another workstation holds the write lock for the whole save.
    db::Connection other;
    ASSERT_TRUE(other.open(data / "Stammdaten" / "Doktyp.3db"));
    ASSERT_TRUE(other.begin());
    doktyp::Grid g{};
    g[0] = row("Neu");
    EXPECT_FALSE(doktyp::Save(g));
    // Gives up the lock before stored() opens the file; Offerte still there and Neu absent shows
    // that no part of the save was kept.
    other.rollback();
    other.close();
    EXPECT_EQ(stored(), (std::vector<StoredType>{{"1", "Offerte", "", "", 0, 0}}));
}

TEST(DokTypMoves, MovesCarryAllDesignationsAndFlagsAndRefuseTheEdges) {
    doktyp::Grid base{};
    // Fills rows 1 to 21 and leaves row 22 empty, which the cases at the edges rely on.
    for (int i = 0; i < 21; ++i) base[i] = row(("de" + std::to_string(i + 1)).c_str());
    base[0] = row("first", "premier", "primo", true, false);
    base[1] = row("second", "", "secondo", false, true);
    const struct {
        bool up;
        int from, to;  // to == from: nothing moves
    } cases[] = {
        {true, 1, 1},    // the top row stays
        {true, 2, 1},
        {true, 22, 22},  // an empty row does not move up
        {false, 1, 2},
        {false, 19, 20},
        {false, 20, 20}, // rows from 20 on do not move down
        {false, 21, 21}, // nor into the empty row below
    };
    for (const auto& c : cases) {
        doktyp::Grid g = base;
        // Rows are passed and returned counting from 1, while the grid's index counts from 0. The
        // result is the row's new place, or the old one when the move is refused.
        const int to = c.up ? doktyp::MoveUp(g, c.from) : doktyp::MoveDown(g, c.from);
        EXPECT_EQ(to, c.to) << c.up << " " << c.from;
        // Together with the next check this proves a swap: moving row 2 up puts base[1] into g[0]
        // and base[0] into g[1]. For a refused move both checks compare the row with its own
        // former content.
        EXPECT_EQ(g[c.to - 1].names, base[c.from - 1].names) << c.up << " " << c.from;
        EXPECT_EQ(g[c.from - 1].names, base[c.to - 1].names) << c.up << " " << c.from;
    }
    doktyp::Grid g = base;
    doktyp::MoveDown(g, 1);
    EXPECT_EQ(g[1].names, (std::array<std::string, 3>{"first", "premier", "primo"}));
    EXPECT_TRUE(g[1].bs);
    EXPECT_TRUE(g[0].po);
}

TEST(DokTypMoves, DeleteShiftsTheRowsBelowUpAndAppendsAnEmptyRow) {
    doktyp::Grid g{};
    g[0] = row("A");
    g[1] = row("B", "", "", true);
    g[2] = row("C");
    g[48] = row("last");
    // Row 1 is index 0. The grid keeps its 49 rows, so the last type moves from index 48 to 47 and
    // an empty row fills the end.
    doktyp::DeleteRow(g, 1);
    EXPECT_EQ(g[0].names[0], "B");
    EXPECT_TRUE(g[0].bs);
    EXPECT_EQ(g[1].names[0], "C");
    EXPECT_EQ(g[47].names[0], "last");
    EXPECT_TRUE(g[48].empty());
}

TEST(DokTypMoves, TheEmptyDefaultGoesIntoTheLanguageColumnOnlyForAnEmptyMonolingualTable) {
    const struct {
        int stored;
        bool multilingual;
        int language;
        std::array<std::string, 3> row1;
    } cases[] = {
        {0, false, 0, {"Offerte", "", ""}},
        {0, false, 1, {"", "Offerte", ""}},
        {0, false, 2, {"", "", "Offerte"}},
        {0, true, 0, {"", "", ""}},
        {3, false, 0, {"", "", ""}},
    };
    for (const auto& c : cases) {
        doktyp::Grid g{};
        // The count passed in decides, not the grid: in the last case the grid is empty, yet a
        // count of 3 keeps the default out.
        doktyp::ApplyEmptyDefault(g, c.stored, c.multilingual, c.language, "Offerte");
        EXPECT_EQ(g[0].names, c.row1) << c.stored << c.multilingual << c.language;
    }
}

// The editor window, offscreen, without a main window.
class DokTypEditor : public DokTypTable {
protected:
    void SetUp() override {
        DokTypTable::SetUp();
        // DialogOk is global and outlives a test, so it is cleared for a later 1 to come from this
        // test's editor.
        DialogOk = 0;
    }
    // Loads the table without showing the window. A later show() activates and loads again, so
    // tests make their edits after it.
    std::unique_ptr<TpFrmDokTyp2> open() {
        auto w = std::make_unique<TpFrmDokTyp2>();
        w->FormActivate();
        return w;
    }
};

TEST_F(DokTypEditor, AnEmptyTableShowsTheDefaultAndOkWithoutEditWritesNothing) {
    auto w = open();
    EXPECT_EQ(w->pAdvCGDokTyp->cell(1, 1), "Offerte");
    // The designation has at most its 255 pixels, and gives up what the switch columns need of
    // the narrow grid, so that both stay in sight.
    widgets::StringGrid* g = w->pAdvCGDokTyp;
    EXPECT_LE(g->colWidth(1), 255);
    // The visible columns must fit beside the frame and a vertical scroll bar, even when no bar is
    // showing.
    EXPECT_LE(g->colWidth(0) + g->colWidth(1) + g->colWidth(4) + g->colWidth(6),
              g->width() - 2 * g->frameWidth() - g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g));
    EXPECT_TRUE(w->pAdvCGDokTyp->isColumnHidden(2));
    EXPECT_TRUE(w->pAdvCGDokTyp->isColumnHidden(3));
    // One header row and the 49 rows of the grid.
    EXPECT_EQ(w->pAdvCGDokTyp->rowCount(), 50);
    EXPECT_FALSE(w->changed());
    // The always-open editor passing over a cell is no edit.
    w->show();
    EXPECT_EQ(w->pAdvCGDokTyp->cell(1, 1), "Offerte");
    ASSERT_TRUE(w->pAdvCGDokTyp->showEditor());
    w->pAdvCGDokTyp->hideEditor(true);
    EXPECT_FALSE(w->changed());
    // The default on display is only a proposal: without an edit, OK stores no row and leaves
    // DialogOk at 0.
    w->pBBokClick();
    EXPECT_EQ(DialogOk, 0);
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(texts().empty());
}

TEST_F(DokTypEditor, OkAfterAnEditSavesTheGridAndAsksForTheRestart) {
    settings("[Allgemein]\r\nKdMehrsprachig=1\r\n");
    store({{"1", "Offerte", "Offre", "Offerta", 0, 0}, {"2", "Rechnung", "", "", 0, 0}});
    auto w = open();
    w->show();  // activates (loads) once more
    EXPECT_FALSE(w->pAdvCGDokTyp->isColumnHidden(2));
    EXPECT_EQ(w->width(), 807);
    // Cells are given as column, then row: this selects Rechnung in row 2, the row the button then
    // moves.
    w->pAdvCGDokTyp->setCurrentCell(1, 2);
    w->pSpeedButton2Click();  // Rechnung up
    // Row 1 is Rechnung by now, so the flag belongs to it and is stored as 2.
    w->pAdvCGDokTyp->setCheckBoxState(4, 1, true);
    w->pAdvCGDokTyp->setCurrentCell(3, 2);
    ASSERT_TRUE(w->pAdvCGDokTyp->showEditor());
    auto* edit = qobject_cast<QLineEdit*>(w->pAdvCGDokTyp->editorWidget());
    ASSERT_NE(edit, nullptr);
    // The text is still in the open cell editor when OK is clicked, so the stored "Offerta!" shows
    // that OK takes over an unfinished entry.
    edit->setText("Offerta!");
    EXPECT_TRUE(w->changed());
    w->pBBokClick();
    EXPECT_EQ(DialogOk, 1);
    EXPECT_EQ(stored(), (std::vector<StoredType>{{"1", "Rechnung", "", "", 2, 0}, {"2", "Offerte", "Offre", "Offerta!", 0, 0}}));
}

TEST_F(DokTypEditor, ClosingWithChangesAsksAndNoLeavesTheTable) {
    store({{"1", "Offerte", "", "", 0, 0}, {"2", "Rechnung", "", "", 0, 0}});
    // No has to come first: it leaves both rows and DialogOk at 0, which is the state the Yes pass
    // starts from.
    for (int reply : {JoxMessage::kNo, JoxMessage::kYes}) {
        clearShown();
        modal->answerMessages(reply);
        auto w = open();
        w->show();
        w->pAdvCGDokTyp->setCurrentCell(1, 1);
        // Removes Offerte from the grid only; the file changes once the question on closing is
        // answered with yes.
        w->pBBloeschenClick();
        w->pBBzurueckClick();
        ASSERT_EQ(texts(), std::vector<std::string>{"Q141?"});
        EXPECT_EQ(sets->sets()[0], 766);
        if (reply == JoxMessage::kNo) {
            EXPECT_EQ(stored().size(), 2u);
            EXPECT_EQ(DialogOk, 0);
        } else {
            // Rechnung was number 2 and is saved as 1, its new position.
            EXPECT_EQ(stored(), (std::vector<StoredType>{{"1", "Rechnung", "", "", 0, 0}}));
            EXPECT_EQ(DialogOk, 1);
        }
    }
}

}  // namespace
