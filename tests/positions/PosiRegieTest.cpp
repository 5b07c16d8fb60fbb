// Time-and-material documents on the positions tab: buttons, report pick list, the F8 surcharge row.
#include "PosiTenant.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "positions/PosiRegie.h"

namespace {
using namespace posi;

class PosiRegie : public PosiTenant {
protected:
    std::string settings() const override { return "[Regie]\r\nLZuschlag=Lohn 10\r\nAZuschlag=Material 5\r\n"; }
    void SetUp() override {
        PosiTenant::SetUp();
        e.RegieDoku = true;
        e.Posi_Grid_leeren();
        for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPKey, r, std::to_string(r + 100));
    }
    void artikel(int r, const std::string& nr, const std::string& ketyp = "M") {
        e.grid.setCell(cPosNr, r, nr);
        e.grid.setCell(cKeTyp, r, ketyp);
        e.grid.setCell(cText, r, "Text " + nr);
        e.grid.setCell(cMeh, r, "h");
    }
};

TEST_F(PosiRegie, ButtonsAndPickList) {
    const auto r = Posi_Schaltflaechen_Regie(true), o = Posi_Schaltflaechen_Regie(false);
    EXPECT_TRUE(r.zuschlag && !r.nummer && !r.nachrechnen && !r.umbruch);
    EXPECT_TRUE(!o.zuschlag && o.nummer && o.nachrechnen && o.dragDropZeigen);
    EXPECT_TRUE(Rap_Listbox_fuellen({}).empty());
    EXPECT_EQ(Rap_Listbox_fuellen({{"1", "Montag"}, {"2", "Dienstag"}, {"", "leer"}, {"4", "danach"}}),
              (std::vector<std::string>{"1;  Montag", "2;  Dienstag"}));
}

TEST_F(PosiRegie, SurchargeRowCases) {
    // An unnumbered row below an article becomes the surcharge row.
    artikel(1, "A1", "M");
    e.PosiZeile = 2;
    ASSERT_TRUE(Posi_Zuschlag_einfuegen(e));
    EXPECT_EQ(e.grid.cell(cPosNr, 2), "A1");
    EXPECT_EQ(e.grid.cell(cSpTxt, 2), "% Material 5");
    EXPECT_EQ(e.PosiSpalte, cRabatt);
    EXPECT_EQ(e.PosiZeile, 2);
    // On the article itself with an empty row below: copied into it.
    e.Posi_Grid_leeren();
    artikel(3, "B1", "x");
    e.PosiZeile = 3;
    ASSERT_TRUE(Posi_Zuschlag_einfuegen(e));
    EXPECT_EQ(e.PosiZeile, 4);
    EXPECT_EQ(e.grid.cell(cPosNr, 4), "B1");
    // On an article with an article below: a new row in between.
    e.Posi_Grid_leeren();
    artikel(1, "C1");
    artikel(2, "C2");
    e.grid.setCell(cKeTyp, 1, IniTexte::Text("T_137"));
    e.PosiZeile = 1;
    ASSERT_TRUE(Posi_Zuschlag_einfuegen(e));
    EXPECT_EQ(e.PosiZeile, 2);
    EXPECT_EQ(e.grid.cell(cPosNr, 2), "C1");
    EXPECT_EQ(e.grid.cell(cPosNr, 3), "C2");
    EXPECT_EQ(e.grid.cell(cSpTxt, 2), "% Lohn 10");
    // Nothing numbered here or above: nothing happens.
    e.Posi_Grid_leeren();
    e.PosiZeile = 5;
    EXPECT_FALSE(Posi_Zuschlag_einfuegen(e));
    EXPECT_EQ(e.grid.cell(cSpTxt, 5), "");
    // An unnumbered row 1: the surcharge text only.
    e.PosiZeile = 1;
    ASSERT_TRUE(Posi_Zuschlag_einfuegen(e));
    EXPECT_EQ(e.grid.cell(cPosNr, 1), "");
    EXPECT_EQ(e.grid.cell(cSpTxt, 1), "% Material 5");
}

}  // namespace
