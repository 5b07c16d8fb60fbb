// Article look-up from the catalogue file, price columns and the association-price check.
#include "PosiTenant.h"

#include "foundation/JoxAppData.h"

namespace {
using namespace posi;

class PosiArtikel : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        e.Posi_Grid_leeren();
        // Row r gets key r + 100, so the stored values of row 2, where the look-ups work, are
        // found under 102.
        for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPKey, r, std::to_string(r + 100));
        e.PosiZeile = 2;
    }
    // One article: units and prices by price column (1 to 10).
    void article(const std::string& nr, int typ, std::map<int, std::pair<std::string, double>> cols,
                 std::map<int, std::string> texts = {}, std::map<int, double> second = {}, int mwst = 1) {
        // A failing ASSERT leaves only this helper, not the calling test, which would then go on
        // without the article.
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, "7", ""));
        TpSQLitefrm::CreateTable(80);
        db::Connection& c = TpSQLitefrm::connection();
        ASSERT_TRUE(c.exec("INSERT INTO ART_JoxRudud (ARTNR1, TYP, ARTTXT, MWST1, VERBAND) VALUES (?1, ?2, ?3, ?4, 1)",
                           {{1, nr}, {2, typ}, {3, "Text " + nr}, {4, mwst}}));
        // Column names cannot be bound as parameters, so the number k is put into the SQL text.
        // Without explicit values the title is "Sp" plus k, and the second price VKkB equals the
        // first.
        for (auto& [k, v] : cols) {
            const std::string s = std::to_string(k);
            ASSERT_TRUE(c.exec("UPDATE ART_JoxRudud SET MEH" + s + " = ?1, VK" + s + " = ?2, STXT" + s +
                                   " = ?3, VK" + s + "B = ?4 WHERE ARTNR1 = ?5",
                               {{1, v.first}, {2, v.second}, {3, texts.count(k) ? texts[k] : "Sp" + s},
                                {4, second.count(k) ? second[k] : v.second}, {5, nr}}));
        }
        TpSQLitefrm::CloseDataBase();
    }
    // Sets the row again before each call, so one test can look up several articles in row 2 one
    // after another.
    bool lookup(const std::string& nr, bool save = true) {
        e.grid.setCell(cPosNr, 2, nr);
        e.PosiZeile = 2;
        return e.Posi_B(save);
    }
};

TEST_F(PosiArtikel, PreferredPriceColumnByFirstDigit) {
    article("4711.10", 3, {{2, {"m2", 12.5}}, {5, {"m", 3}}});
    e.grid.setCell(cMwst, 2, "C");
    // The preference applies to article numbers starting with 4. Column 4 has no price here, so
    // the search goes down past 3 and ends at 2.
    JoxAppData().WriteString("Regie", "PrimKE4", true, "4");
    ASSERT_TRUE(lookup(" 4711.10 "));
    EXPECT_EQ(e.grid.cell(cPosNr, 2), "4711.10");
    EXPECT_EQ(e.grid.cell(cSpNr, 2), "2");
    EXPECT_EQ(e.grid.cell(cMeh, 2), "m2");
    EXPECT_EQ(e.grid.cell(cPreis, 2), "12.50");
    // Type 3 is the index into the cost-type letters, which gives "G".
    EXPECT_EQ(e.grid.cell(cKeTyp, 2), "G");
    EXPECT_EQ(e.grid.cell(cMwst, 2), "C");  // several price columns keep the VAT class
    EXPECT_EQ(e.grid.cell(cKatalog, 2), "7");
    EXPECT_EQ(e.PosiSpalte, cMenge);
    EXPECT_EQ(stored("POSNR").at(102), "4711.10");
    JoxAppData().WriteString("Regie", "PrimKE4", true, "1");  // nothing from 1 down: the lowest column with a unit
    ASSERT_TRUE(lookup("4711.10"));
    EXPECT_EQ(e.grid.cell(cSpNr, 2), "2");
    JoxAppData().WriteString("Regie", "PrimKE4", true, "5");
    ASSERT_TRUE(lookup("4711.10"));
    EXPECT_EQ(e.grid.cell(cSpNr, 2), "5");
}

TEST_F(PosiArtikel, SinglePriceColumnTitleAndMissingArticles) {
    // With a single price column the article's own VAT class is taken over: 2 becomes "C". Compare
    // the preceding test, where two columns leave the class alone.
    article("10", 0, {{10, {"St", 4}}}, {}, {}, 2);
    article("20", 0, {});
    article("30", 1, {{1, {"Titel", 0}}});
    article("40", 1, {{3, {"kg", 2}}}, {{3, "F10"}});
    ASSERT_TRUE(lookup("10"));
    EXPECT_EQ(e.grid.cell(cSpNr, 2), "10");
    EXPECT_EQ(e.grid.cell(cMwst, 2), "C");
    EXPECT_EQ(e.grid.cell(cKeTyp, 2), "S");
    EXPECT_EQ(e.PosiSpalte, cMeh);
    ASSERT_TRUE(lookup("20"));
    // An article without any unit still succeeds and falls back to column 1 with empty fields.
    EXPECT_EQ(e.grid.cell(cSpNr, 2), "1");
    EXPECT_EQ(e.grid.cell(cSpTxt, 2), "");
    EXPECT_EQ(e.grid.cell(cMeh, 2), "");
    EXPECT_EQ(e.grid.cell(cMwst, 2), "");
    ASSERT_TRUE(lookup("30"));
    // The unit "Titel" turns the row into a title row, marked "T*" and without a price.
    EXPECT_EQ(e.grid.cell(cMeh, 2), "T*");
    EXPECT_EQ(e.grid.cell(cPreis, 2), "");
    ASSERT_TRUE(lookup("40"));
    EXPECT_EQ(e.grid.cell(cFall, 2), "4722");
    // Cleared so that the next two checks count only their own messages: none for a missing
    // article, one for a missing catalogue file.
    e.meldungen.clear();
    EXPECT_FALSE(lookup("99"));
    EXPECT_TRUE(e.meldungen.empty());  // a missing article is not told
    e.w.katalog = "8";  // no such file
    EXPECT_FALSE(lookup("10"));
    EXPECT_EQ(e.meldungen.size(), 1u);
}

TEST_F(PosiArtikel, CostTypeOfATypedValue) {
    const auto& l = e.w.kostenarten.buchstaben;
    // A digit picks the letter at that index and a known letter is accepted in lower case; "q",
    // "12" and empty input all end at "S".
    EXPECT_EQ(e.Posi_Kostenart_aus_Typ("3", 2), l[3]);
    EXPECT_EQ(e.Posi_Kostenart_aus_Typ("m", 2), "M");
    EXPECT_EQ(e.Posi_Kostenart_aus_Typ("q", 2), "S");
    EXPECT_EQ(e.Posi_Kostenart_aus_Typ("12", 2), "S");
    EXPECT_EQ(e.Posi_Kostenart_aus_Typ("", 2), "S");
    e.grid.setCell(cFall, 2, "777");
    EXPECT_EQ(e.Posi_Kostenart_aus_Typ("3", 2), "");
}

TEST_F(PosiArtikel, PriceColumnClickSetsFlagAndRedFont) {
    // Only column 2 gets a second price (9.5) that differs from its price (10). Columns 1 and 3
    // have equal pairs.
    article("5", 2, {{1, {"m", 9}}, {2, {"m2", 10}}, {3, {"St", 4}}}, {{2, "Typ 1: innen"}}, {{2, 9.5}});
    e.VerbandKatalog = 1;
    e.grid.setCell(cPosNr, 2, "5");
    e.grid.setCell(cMenge, 2, "3");
    e.Posi_Preise_laden(2);
    // preisfelder counts from 0, so index 1 is price column 2.
    EXPECT_EQ(e.preisfelder[1].preis, "10.00");
    EXPECT_EQ(e.preisfelder[1].farbe, 4210943);
    EXPECT_EQ(e.preisfelder[2].farbe, 11037266);
    e.Posi_Preisspalte_setzen(2, e.preisfelder[1].meh);
    // The "1:" is cut out of the title, and the spaces on both sides of it remain.
    EXPECT_EQ(e.grid.cell(cSpTxt, 2), "Typ  innen");
    // 10 is not the association price 9.5, so the flag drops to 0 and the price turns red. Column
    // 3 with 4 and 4 sets both back.
    EXPECT_EQ(e.grid.cell(cVerband, 2), "0");
    EXPECT_EQ(e.grid.row(2).z[cPreis].schrift, kRot);
    EXPECT_EQ(e.grid.cell(cTotal, 2), "30.00");
    EXPECT_EQ(stored("PREISCOLOR").at(102), "1");
    EXPECT_EQ(stored("VERBAND").at(102), "0");
    e.Posi_Preisspalte_setzen(3, e.preisfelder[2].meh);
    EXPECT_EQ(e.grid.cell(cVerband, 2), "1");
    EXPECT_EQ(e.grid.row(2).z[cPreis].schrift, kSchwarz);
    // The total follows the chosen column: quantity 3 times 4 here, 3 times 10 before.
    EXPECT_EQ(e.grid.cell(cTotal, 2), "12.00");
    e.grid.setCell(cKatalog, 3, "");
    e.PosiZeile = 3;
    e.Posi_Preisspalte_setzen(2, "m2");  // no catalogue: unchanged
    EXPECT_EQ(e.grid.cell(cSpNr, 3), "");
}

TEST_F(PosiArtikel, AssociationPriceCheck) {
    article("5", 2, {{2, {"m2", 10}}}, {}, {{2, 9.5}});
    e.VerbandKatalog = 1;
    e.grid.setCell(cPosNr, 2, "5");
    // The value passed in is compared with the second price, 9.5, not with the normal price of 10.
    // A difference of 0.01 is enough to lose the flag.
    e.Posi_Artikel_pruefen(2, 2, 9.5);
    EXPECT_EQ(e.grid.cell(cVerband, 2), "1");
    EXPECT_EQ(e.grid.row(2).z[cPreis].schrift, kSchwarz);
    e.Posi_Artikel_pruefen(2, 2, 9.51);
    EXPECT_EQ(e.grid.cell(cVerband, 2), "0");
    EXPECT_EQ(e.grid.row(2).z[cPreis].schrift, kRot);
    e.grid.setCell(cPosNr, 2, "x9");
    e.Posi_Artikel_pruefen(2, 2, 9.5);
    // For an unknown article the number itself turns red, and the flag is cleared even though 9.5
    // matched before.
    EXPECT_EQ(e.grid.row(2).z[cPosNr].schrift, kRot);
    EXPECT_EQ(e.grid.cell(cVerband, 2), "0");
}

}  // namespace
