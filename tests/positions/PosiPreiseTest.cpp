// Re-pricing from another catalogue (grid and database mode) and the recalculation factor.
#include "PosiTenant.h"

#include "foundation/JoxAppData.h"
#include "positions/PosiPreise.h"
#include "platform/os/NumberText.h"

namespace {
using namespace posi;

class PosiPreise : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        e.w.katalog = "8";
    }
    void article(const std::string& kat, const std::string& nr, std::map<int, double> vk) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, kat, ""));
        TpSQLitefrm::CreateTable(80);
        db::Connection& c = TpSQLitefrm::connection();
        ASSERT_TRUE(c.exec("INSERT INTO ART_JoxRudud (ARTNR1, TYP) VALUES (?1, 1)", {{1, nr}}));
        for (auto& [k, v] : vk)
            ASSERT_TRUE(c.exec("UPDATE ART_JoxRudud SET VK" + std::to_string(k) + " = ?1 WHERE ARTNR1 = ?2",
                               {{1, v}, {2, nr}}));
        TpSQLitefrm::CloseDataBase();
    }
    void index(const std::string& nr, const std::string& name, int typ) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
        TpSQLitefrm::CreateTable(15);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxTable (KT_KATNR, KT_KATNAME, KT_KATTYP) VALUES (?1, ?2, ?3)", {{1, nr}, {2, name}, {3, typ}}));
        TpSQLitefrm::CloseDataBase();
    }
};

TEST_F(PosiPreise, GridModeTakesThePriceOfTheRowsColumn) {
    article("8", "A1", {{1, 10}, {3, 30}});
    article("8", "A0", {{1, 0}});
    insert(mk([](Row& r) { r.pkey = 101; r.spnr = 3; r.posnr = "A1"; r.text = "a"; r.meh = "m"; r.menge = 2; r.preis = 5; r.katalog = "7"; }));
    insert(mk([](Row& r) { r.pkey = 102; r.posnr = "A1"; r.text = "b"; r.meh = "m"; r.menge = 1; r.preis = 10; r.katalog = "7"; }));
    insert(mk([](Row& r) { r.pkey = 103; r.posnr = "A0"; r.text = "c"; r.meh = "m"; r.menge = 1; r.preis = 4; r.katalog = "7"; }));
    insert(mk([](Row& r) { r.pkey = 104; r.posnr = "fehlt"; r.text = "d"; r.meh = "m"; r.menge = 1; r.preis = 4; r.katalog = "7"; }));
    e.LoadPositions(1);
    EXPECT_EQ(Raster_anpassen(e), 1);
    EXPECT_EQ(e.grid.cell(cPreis, 1), "30.00");
    EXPECT_EQ(e.grid.cell(cPreis, 2), "10.00");  // no column: column 1; unchanged price, new catalogue
    EXPECT_EQ(e.grid.cell(cKatalog, 2), "8");
    EXPECT_EQ(e.grid.cell(cPreis, 3), "4.00");  // a catalogue price of 0 leaves the row alone
    EXPECT_EQ(e.grid.cell(cKatalog, 3), "7");
    EXPECT_EQ(e.grid.cell(cPreis, 4), "4.00");
    EXPECT_DOUBLE_EQ(os::parseNumber(stored("PREIS").at(101)), 30);
}

TEST_F(PosiPreise, DatabaseModeOverAllReportsWithNotFoundList) {
    article("8", "A1", {{1, 6.17}, {2, 0}});
    insert(mk([](Row& r) { r.pkey = 101; r.rap = 1; r.spnr = 1; r.posnr = "A1"; r.text = "a"; r.meh = "m"; r.menge = 2; r.preis = 5; }));
    insert(mk([](Row& r) { r.pkey = 101; r.rap = 2; r.spnr = 1; r.posnr = "A1"; r.text = "a"; r.meh = "h"; r.menge = 1; r.preis = 5; r.rabfakt = 2; }));
    insert(mk([](Row& r) { r.pkey = 102; r.rap = 2; r.spnr = 2; r.posnr = "A1"; r.text = "z"; r.meh = "m"; r.menge = 1; r.preis = 3; }));
    insert(mk([](Row& r) { r.pkey = 103; r.rap = 2; r.spnr = 0; r.posnr = "A1"; r.text = "n"; r.meh = "m"; r.menge = 1; r.preis = 3; }));
    insert(mk([](Row& r) { r.pkey = 104; r.rap = 2; r.spnr = 1; r.posnr = "X9"; r.text = "f"; r.meh = "m"; r.menge = 1; r.preis = 3; }));
    insert(mk([](Row& r) { r.pkey = 105; r.rap = 2; r.spnr = 1; r.posnr = "X8"; r.text = "t"; r.meh = "T*"; r.menge = 1; r.preis = 3; }));
    e.RegieDoku = true;
    e.runden = true;
    const auto fehlt = Datenbank_anpassen(e);
    ASSERT_EQ(fehlt.size(), 1u);
    EXPECT_NE(fehlt[0].find("X9\t"), std::string::npos);
    EXPECT_DOUBLE_EQ(os::parseNumber(stored("TOTAL2", 1).at(101)), 12.34);
    EXPECT_DOUBLE_EQ(os::parseNumber(stored("TOTAL", 1).at(101)), 12.35);
    EXPECT_EQ(stored("KATALOG", 1).at(101), "8");
    EXPECT_DOUBLE_EQ(os::parseNumber(stored("TOTAL2", 2).at(101)), 12.34);  // RABFAKT 2
    EXPECT_DOUBLE_EQ(os::parseNumber(stored("PREIS", 2).at(102)), 0);       // 0 over a price is written
    EXPECT_DOUBLE_EQ(os::parseNumber(stored("PREIS", 2).at(103)), 3);       // no price column: unchanged
    EXPECT_DOUBLE_EQ(os::parseNumber(stored("PREIS", 2).at(105)), 3);       // titles never
}

TEST_F(PosiPreise, NoStillSwitchesTheCatalogue) {
    index("8", "Neu", 1);
    article("8", "A1", {{1, 99}});
    insert(mk([](Row& r) { r.pkey = 101; r.posnr = "A1"; r.text = "a"; r.meh = "m"; r.menge = 1; r.preis = 5; }));
    e.LoadPositions(1);
    const auto k = Katalog_suchen("8");
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->verband);
    EXPECT_FALSE(Katalog_suchen("77"));
    e.w.katalog = "7";
    Posi_Preise_anpassen(e, *k, [](const std::string&) { return false; });
    EXPECT_EQ(e.w.katalog, "8");
    EXPECT_EQ(JoxAppData().ReadString("Artikel", "AktKatInt", ""), "8");
    EXPECT_EQ(e.grid.cell(cPreis, 1), "5.00");
    Posi_Preise_anpassen(e, *k, [](const std::string&) { return true; });
    EXPECT_EQ(e.grid.cell(cPreis, 1), "99.00");
    EXPECT_EQ(e.grid.cell(cTotal, 1), "99.00");
}

TEST_F(PosiPreise, RecalculationFactor) {
    struct {
        std::string text;
        std::optional<double> f;
    } faelle[] = {{"1.05", 1.05}, {"1'000", 1000.0}, {"1.00", 1.0}, {"", std::nullopt}, {"abc", std::nullopt},
                  {"0", std::nullopt}, {"-2", std::nullopt}};
    for (const auto& f : faelle) EXPECT_EQ(Nachrechfaktor_lesen(f.text), f.f) << f.text;

    insert(mk([](Row& r) { r.pkey = 101; r.posnr = "1"; r.text = "a"; r.meh = "m"; r.menge = 2; r.preis = 120; }));
    insert(mk([](Row& r) { r.pkey = 102; r.posnr = "2"; r.text = "b"; r.meh = "m"; r.menge = 2; r.preis = 0; }));
    insert(mk([](Row& r) { r.pkey = 103; r.posnr = "3"; r.text = "T"; r.meh = "T*"; }));
    e.LoadPositions(1);
    Posi_Nachrechnen(e, 1.05);
    EXPECT_EQ(e.grid.cell(cPreis, 1), "126.00");
    EXPECT_EQ(e.grid.cell(cTotal, 1), "252.00");
    EXPECT_EQ(e.grid.cell(cPreis, 2), "");
    EXPECT_EQ(e.NachrechFaktor, 1);
    EXPECT_DOUBLE_EQ(os::parseNumber(stored("TOTAL").at(101)), 252);
    Posi_Nachrechnen(e, 0);  // never empties the totals
    EXPECT_EQ(e.grid.cell(cTotal, 1), "252.00");
    e.RegieDoku = true;  // time and material: prices untouched
    Posi_Nachrechnen(e, 2);
    EXPECT_EQ(e.grid.cell(cPreis, 1), "126.00");
}

}  // namespace
