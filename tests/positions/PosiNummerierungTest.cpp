// Numbering positions: formats, the preview, the run down the grid with titles and end rules.
#include "PosiTenant.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "positions/Nummerierung.h"

namespace {
using namespace posi;

class PosiNummerierung : public PosiTenant {
protected:
    struct R {
        std::string meh, fall, text = "Text", nr;
    };
    void rows(const std::vector<R>& rs) {
        e.Posi_Grid_leeren();
        e.grid.setRowCount(static_cast<int>(rs.size()) + 3);
        for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPKey, r, std::to_string(r + 100));
        for (std::size_t i = 0; i < rs.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            e.grid.setCell(cMeh, r, rs[i].meh);
            e.grid.setCell(cFall, r, rs[i].fall);
            e.grid.setCell(cText, r, rs[i].text);
            e.grid.setCell(cPosNr, r, rs[i].nr);
        }
        e.PosiZeile = 1;
    }
    std::vector<std::string> numbers(std::size_t n) const {
        std::vector<std::string> v;
        for (std::size_t r = 1; r <= n; ++r) v.push_back(e.grid.cell(cPosNr, static_cast<int>(r)));
        return v;
    }
    // The rows of the worked example: titles, subtitles, positions, subtotals and a page break.
    std::vector<R> beispiel() const {
        return {{"T*", ""},  {"T**", ""}, {"m2", ""}, {"m2", ""},   {"Z**", "777"}, {"T**", ""},
                {"St", ""},  {"Z*", "888"}, {"", "1000"}, {"T*", ""}, {"T**", ""},  {"h", ""}};
    }
};

TEST_F(PosiNummerierung, FirstRunWritesDefaultsAndPreviewFollowsTitleScheme) {
    Nummerierung n("1");
    n.Einstellungen_lesen();
    EXPECT_EQ(JoxAppData().ReadInteger("Nummerierung", "HauptNr", 0), 3);
    EXPECT_EQ(n.Beispiel_zeigen(), (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007", "008",
                                                              "009", "010"}));
    n.Titelschema_setzen(0, true);
    EXPECT_EQ(n.Beispiel_zeigen(),
              (std::vector<std::string>{"001", "002", "003", "004", "005", "005.001", "005.002", "005.003",
                                        "005.003.01", "005.003.02"}));
}

TEST_F(PosiNummerierung, FormatsAndStartNumbers) {
    struct Fall {
        std::string start;
        int stellen;
        bool fix;
        std::vector<std::string> erste;
    } faelle[] = {
        {"", 3, true, {"000", "001"}},
        {"2.5", 3, true, {"002.005", "002.006"}},
        {"9", 3, false, {"9", "10", "11"}},
        {"99", 3, true, {"099", "100"}},
        {"999", 3, true, {"999", "1000"}},
        {"2.10.3", 3, true, {"002.010.03", "002.010.04"}},
    };
    for (const auto& f : faelle) {
        Nummerierung n(f.start);
        n.hauptStellen = f.stellen;
        n.hauptFix = f.fix;
        const auto z = n.Beispiel_zeigen();
        for (std::size_t i = 0; i < f.erste.size(); ++i) EXPECT_EQ(z[i], f.erste[i]) << f.start;
    }
}

TEST_F(PosiNummerierung, WorkedExampleWithTitleScheme) {
    rows(beispiel());
    Nummerierung n("1");
    n.Einstellungen_lesen();
    n.titelSchema = {false, true, true};
    n.endeBei = 3;
    EXPECT_EQ(n.Nummerieren(e), 9);
    EXPECT_EQ(numbers(12), (std::vector<std::string>{"001", "001.001", "001.001.01", "001.001.02", "", "001.002",
                                                      "001.002.01", "", "", "002", "002.001", "002.001.01"}));
    // Every renumbered row is stored at once.
    EXPECT_EQ(stored("POSNR").at(107), "001.002.01");
    EXPECT_EQ(stored("POSNR").count(105), 0u);
}

TEST_F(PosiNummerierung, EndRulesAndOnlyNumberedRows) {
    {
        rows(beispiel());
        Nummerierung n("1");
        n.endeBei = 3;
        n.Nummerieren(e);
        EXPECT_EQ(numbers(12), (std::vector<std::string>{"001", "002", "003", "004", "", "005", "006", "", "",
                                                          "007", "008", "009"}));
    }
    {
        rows(beispiel());
        Nummerierung n("1");
        n.endeBei = 0;  // stops at the second main title; the current row itself is one
        n.Nummerieren(e);
        EXPECT_EQ(numbers(12)[9], "");
        EXPECT_EQ(numbers(12)[6], "006");
    }
    {
        rows({{"m", ""}, {"m", "", "", ""}, {"m", ""}});
        Nummerierung n("1");
        n.endeBei = 1;  // the empty row ends the run
        n.Nummerieren(e);
        EXPECT_EQ(numbers(3), (std::vector<std::string>{"001", "", ""}));
        n.endeBei = 2;  // skipped otherwise
        n.Nummerieren(e);
        EXPECT_EQ(numbers(3), (std::vector<std::string>{"001", "", "002"}));
    }
    {
        rows({{"m", "", "a", "7"}, {"m", "", "b", ""}, {"m", "", "c", "9"}});
        Nummerierung n("1");
        n.endeBei = 3;
        n.nurNummerierte = true;
        n.Nummerieren(e);
        EXPECT_EQ(numbers(3), (std::vector<std::string>{"001", "", "002"}));
    }
    {
        rows({{"m", ""}, {"m", ""}});
        e.PosiZeile = 4;  // below the last row with text
        Nummerierung n("1");
        EXPECT_EQ(n.Nummerieren(e), 0);
        EXPECT_EQ(numbers(2), (std::vector<std::string>{"", ""}));
    }
}

// A run's numbers reach the file together: refused for one row, none of them is there, the user is
// told once, and the next store of a row writes them all.
TEST_F(PosiNummerierung, ARunIsStoredWholeOrNotAtAll) {
    rows({{"m", ""}, {"m", ""}, {"m", ""}});
    exec("CREATE TRIGGER nein BEFORE INSERT ON JoxPosi WHEN NEW.PKEY = 103 BEGIN SELECT RAISE(ABORT, 'nein'); END");
    Nummerierung n("1");
    EXPECT_EQ(n.Nummerieren(e), 3);
    EXPECT_TRUE(stored("POSNR").empty());
    EXPECT_EQ(e.meldungen, std::vector<std::string>{IniTexte::Text("T_3080")});
    exec("DROP TRIGGER nein");
    e.PosiGeaendert = true;
    e.Posi_Zeile_speichern(1);
    EXPECT_EQ(stored("POSNR"), (std::map<std::int64_t, std::string>{{101, "001"}, {102, "002"}, {103, "003"}}));
}

TEST_F(PosiNummerierung, TitleSchemeItemsZeroAndTwoExcludeEachOther) {
    Nummerierung n;
    EXPECT_EQ(n.Titelschema_setzen(2, true), "");
    EXPECT_EQ(n.Titelschema_setzen(0, true), "T_1070");
    EXPECT_FALSE(n.titelSchema[2]);
    EXPECT_EQ(n.Titelschema_setzen(2, true), "T_1069");
    EXPECT_FALSE(n.titelSchema[0]);
    n.endeBei = 2;
    n.Einstellungen_speichern();
    Nummerierung m;
    m.Einstellungen_lesen();
    EXPECT_EQ(m.endeBei, 2);
    EXPECT_TRUE(m.titelSchema[2]);
}

}  // namespace
