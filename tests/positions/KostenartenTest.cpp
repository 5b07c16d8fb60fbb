// Cost-type letters and captions of the tenant's settings.
#include "PosiTenant.h"

#include "foundation/JoxAppData.h"
#include "foundation/IniTexte.h"
#include "positions/Kostenarten.h"

namespace {
using namespace posi;
using L = std::array<std::string, 10>;

// Empty or absent inputs take the standard letter. A letter already used at a lower index is
// replaced by its own index as a digit.
TEST(Kostenarten, DefaultsAndTheDigitRule) {
    const L standard{"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};
    EXPECT_EQ(Kostenart_Buchstaben({}), standard);
    EXPECT_EQ(Kostenart_Buchstaben({"", "S"})[1], "1");
    const L zwei = Kostenart_Buchstaben({"", "S", "S"});
    EXPECT_EQ(zwei[1], "1");
    EXPECT_EQ(zwei[2], "2");
    EXPECT_EQ(Kostenart_Buchstaben({"s", "S"})[1], "S");  // case counts
    // The "S" at index 3 clashes with index 0 and becomes "3", although index 2 already holds a
    // "3": digits are not checked again.
    const L drei = Kostenart_Buchstaben({"", "", "3", "S"});
    EXPECT_EQ(drei[2], "3");
    EXPECT_EQ(drei[3], "3");
}

class KostenartenMandant : public PosiTenant {
    std::string settings() const override { return "[Spaltentext]\r\nLohTyp=\"S\"\r\nMat-0=\"Farben\"\r\n"; }
};

// LohTyp="S" clashes with the first letter and turns into "1"; names without a setting fall back
// to the program texts.
TEST_F(KostenartenMandant, ReadFromTheSettings) {
    const Kostenarten k = Posi_Spalten_Kostenarten();
    EXPECT_EQ(k.buchstaben[0], "S");
    EXPECT_EQ(k.buchstaben[1], "1");
    EXPECT_EQ(k.buchstaben[9], "Z");
    EXPECT_EQ(k.namen[2], "Farben");
    EXPECT_EQ(k.namen[0], IniTexte::Text("T_40"));
}

}  // namespace
