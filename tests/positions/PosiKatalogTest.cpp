// The current catalogue of the positions, the Sopro levels, a handed-over article and the widths.
#include "PosiTenant.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"

namespace {
using namespace posi;

class PosiKatalog : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        e.Posi_Grid_leeren();
        for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPKey, r, std::to_string(r + 100));
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
        TpSQLitefrm::CreateTable(15);
        for (auto [nr, name, typ] : {std::tuple{"5", "Hausliste", 0}, {"9", "Sopro Farben", 1}})
            ASSERT_TRUE(TpSQLitefrm::connection().exec(
                "INSERT INTO JoxTable (KT_KATNR, KT_KATNAME, KT_KATTYP) VALUES (?1, ?2, ?3)", {{1, nr}, {2, name}, {3, typ}}));
        TpSQLitefrm::CloseDataBase();
        e.PosiZeile = 1;
    }
};

TEST_F(PosiKatalog, ChoosingACatalogue) {
    e.Posi_Katalog_bestimmen(1, [] { return std::string("9"); });
    EXPECT_EQ(e.w.katalog, "9");
    EXPECT_EQ(e.katalogLabel, "Sopro Farben");
    EXPECT_EQ(e.VerbandKatalog, 1);
    EXPECT_TRUE(e.katalogRot);
    EXPECT_TRUE(e.soproSichtbar);
    const JoxAppData ad;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ad.ReadInteger("Regie", "PrimKE" + std::to_string(i), 0), 2);
    EXPECT_EQ(ad.ReadString("Artikel", "AktKatInt", ""), "9");
    EXPECT_EQ(stored("KATALOG").at(101), "9");
    // The row's own catalogue (mode 0); an unknown number changes nothing but the number.
    e.grid.setCell(cKatalog, 2, "5");
    e.PosiZeile = 2;
    e.Posi_Katalog_bestimmen(0);
    EXPECT_EQ(e.katalogLabel, "Hausliste");
    EXPECT_EQ(e.VerbandKatalog, 0);
    EXPECT_FALSE(e.soproSichtbar);
    e.grid.setCell(cKatalog, 3, "77");
    e.PosiZeile = 3;
    e.Posi_Katalog_bestimmen(0);
    EXPECT_EQ(e.katalogLabel, "Hausliste");
    EXPECT_EQ(e.VerbandKatalog, 0);
}

TEST_F(PosiKatalog, HandedOverArticleWithoutApostrophes) {
    const JoxAppData ad;
    EXPECT_FALSE(e.Posi_Artikelliste_einfuegen());
    ad.WriteString("Artikel", "ArtNr", true, "12'345");
    EXPECT_TRUE(e.Posi_Artikelliste_einfuegen());
    EXPECT_EQ(e.grid.cell(cPosNr, 1), "12345");
    EXPECT_EQ(ad.ReadString("Artikel", "ArtNr", ""), "");
}

TEST_F(PosiKatalog, TextColumnWidthByWindowWidth) {
    const JoxAppData ad;
    struct { int w, setting, want; } faelle[] = {{1024, 150, 288}, {1300, 900, 530}, {1920, 100, 660}, {2500, 700, 700}};
    for (auto f : faelle) {
        ad.WriteInteger("Positionen", "BreiteTab", true, f.setting);
        EXPECT_EQ(Posi_Spaltenbreiten(f.w, false)[cText], f.want) << f.w;
        EXPECT_EQ(ad.ReadInteger("Positionen", "BreiteTab", 0), f.want) << f.w;
    }
    EXPECT_EQ(Posi_Spaltenbreiten(1024, false)[cMwst], 0);
    EXPECT_EQ(Posi_Spaltenbreiten(1024, true)[cMwst], 30);
    ad.WriteInteger("Spalten", "PosSGArtNr", true, 20);
    EXPECT_EQ(Posi_Spaltenbreiten(1024, false)[cPosNr], 82);
    ad.WriteInteger("Spalten", "PosSGArtNr", true, 120);
    EXPECT_EQ(Posi_Spaltenbreiten(1024, false)[cPosNr], 120);
}

}  // namespace

namespace {
TEST(PosiSpaltentitel, DiscountColumnByTimeAndMaterialMark) {
    const auto normal = posi::Posi_Spaltentitel(false), regie = posi::Posi_Spaltentitel(true);
    EXPECT_EQ(normal[posi::cRabatt], IniTexte::Text("T_1251"));
    EXPECT_EQ(regie[posi::cRabatt], IniTexte::Text("T_383"));
    EXPECT_EQ(normal[posi::cPreis], IniTexte::Text("T_13"));
    EXPECT_EQ(normal[posi::cFrei14], "55555");
    EXPECT_EQ(normal[posi::cAusmass], "");
}
}  // namespace
