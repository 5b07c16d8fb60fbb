// The rules by which the print dialog's switches check, uncheck, enable and disable each other,
// worked through clicks as the user works them in the print dialog of the program's own window.
#include "PrintDialogWalk.h"

#include "foundation/JoxAppData.h"
#include "printing/DokDruckStatus.h"

#include <QCheckBox>

#include <sstream>

namespace acceptance {
namespace {

class PrintOptionRulesWalk : public PrintDialogWalk {
protected:
    static void set(const char* section, const char* key, bool on) { JoxAppData().WriteBool(section, key, true, on); }
};

// "+name" checked, "-name" unchecked, "!name" disabled, "~name" enabled.
void expectStates(TpFrmPrnDoku1folge& d, const std::string& expected) {
    std::istringstream in(expected);
    std::string item;
    while (in >> item) {
        auto* b = d.findChild<QCheckBox*>(QString::fromStdString(item.substr(1)));
        ASSERT_NE(b, nullptr) << item;
        switch (item[0]) {
        case '+': EXPECT_TRUE(b->isChecked()) << item; break;
        case '-': EXPECT_FALSE(b->isChecked()) << item; break;
        case '!': EXPECT_FALSE(b->isEnabled()) << item; break;
        case '~': EXPECT_TRUE(b->isEnabled()) << item; break;
        }
    }
}

struct RuleCase {
    const char* name;
    bool regie;
    std::vector<const char*> clicks;   // boxes clicked in order
    const char* expected;
};

TEST_F(PrintOptionRulesWalk, ClicksFollowTheRulesIncludingNestedOnes) {
    const char* freeList =
        "~pCBDeckblatt ~pCBDokNr ~pCBMwstNr ~pCBoUeber ~pCBMwstInfo ~pCBAbzUnterstrichen ~pCBBrieffunktion ~pCBMenge "
        "~pCBMengePreis ~pCBPreise ~pCBTitelNr ~pCBPosNr ~pCBTotalText ~pCBPreisePosweg ~pCBPreMenWeg ~pCB0erPreise "
        "~pCB0MengenWeg ~pCBDokutitel";
    const std::string afterManualOff = std::string(freeList) + " -pCBoUeber -pCBDeckblatt -pCBMenge -pCBMwstInfo -pCBPreise";
    const RuleCase cases[] = {
        {"manual price on", false, {"pCBPreise"},
         "+pCBPreise -pCBoUeber !pCBoUeber -pCBDeckblatt !pCBDeckblatt -pCBMenge !pCBMenge -pCBMengePreis !pCBMengePreis "
         "-pCBTotalText !pCBTotalText -pCBMwstInfo !pCBMwstInfo ~pCBPosNr"},
        {"manual price on and off", false, {"pCBPreise", "pCBPreise"}, afterManualOff.c_str()},
        {"cover sheet on", false, {"pCBDeckblatt"},
         "+pCBDeckblatt -pCBoUeber !pCBoUeber !pCBPreise !pCBMenge !pCBMengePreis !pCBTitelNr !pCBPosNr !pCBTotalText "
         "!pCBPreisePosweg !pCB0erPreise ~pCBDokNr ~pCBPreMenWeg"},
        {"cover sheet on and off", false, {"pCBDeckblatt", "pCBDeckblatt"}, freeList},
        {"quantities only", false, {"pCBMenge"},
         "+pCBMenge +pCBoUeber !pCBoUeber !pCBDeckblatt !pCBBrieffunktion !pCBPreise !pCBTotalText !pCB0erPreise ~pCBPosNr"},
        // The nesting example: the document title's own rule disables the document number; the
        // letter function disables the carry-over again after it.
        {"letter function, title off", false, {"pCBBrieffunktion"},
         "+pCBBrieffunktion +pCBoUeber !pCBoUeber -pCBDokNr !pCBDokNr +pCBDokutitel -pCBoxZK ~pCBMwstNr ~pCBMenge ~pCBDeckblatt"},
        {"letter function, title already on", false, {"pCBDokutitel", "pCBoUeber", "pCBBrieffunktion"},
         "+pCBBrieffunktion +pCBoUeber !pCBoUeber -pCBDokNr ~pCBDokNr +pCBDokutitel"},
        {"document title", false, {"pCBDokutitel"}, "-pCBDokNr !pCBDokNr"},
        {"manual quantity as manual price", false, {"pCBMengeManuell"},
         "+pCBMengeManuell -pCBoUeber !pCBoUeber !pCBDeckblatt !pCBMenge !pCBMengePreis !pCBTotalText !pCBMwstInfo"},
        {"prices left out", false, {"pCBPreisePosweg"},
         "+pCBPreisePosweg !pCBPreMenWeg !pCBMenge !pCBPreise !pCBMengePreis !pCBTotalText !pCB0erPreise"},
        // Time-and-material: the rules only restrict, never free a switch again.
        {"time and material: manual price on and off", true, {"pCBPreise", "pCBPreise"},
         "-pCBPreise !pCBMenge !pCBDeckblatt !pCBoUeber !pCBTotalText !pCBMwstInfo"},
    };
    // The offer of the demo project, then a time-and-material document made in the project browser.
    start();
    openFromBrowser("OF-001");
    bool regie = false;
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.regie && !regie) newRegieDocument("RG-REGELN", "Regeln");
        regie = c.regie;
        printDialog([&](TpFrmPrnDoku1folge& d) {
            ASSERT_EQ(d.dialogDokument().RegieDoku, c.regie);
            for (const char* name : c.clicks) {
                auto* b = d.findChild<QCheckBox*>(name);
                ASSERT_NE(b, nullptr) << name;
                ASSERT_TRUE(b->isEnabled()) << name;
                click(b);
            }
            expectStates(d, c.expected);
        });
    }
}

TEST_F(PrintOptionRulesWalk, ManualPriceRunsTheCarryOverRuleOnceOrTwiceAndEndsTheSame) {
    start();
    openFromBrowser("OF-001");
    for (bool carryOverBefore : {false, true}) {
        SCOPED_TRACE(carryOverBefore);
        set("Voreinst", "Uebertrag", carryOverBefore);  // the carry-over of the settings
        printDialog([&](TpFrmPrnDoku1folge& d) {
            int runs = 0;
            QObject::connect(d.pCBoUeber, &QCheckBox::toggled, &d, [&] { ++runs; });
            click(d.pCBPreise);
            EXPECT_EQ(runs, carryOverBefore ? 1 : 2);
            expectStates(d, "-pCBoUeber !pCBoUeber +pCBPreise");
        });
    }
}

TEST_F(PrintOptionRulesWalk, TheRulesBecomeThePrintFlags) {
    set("Voreinst", "Minus", true);  // negative amounts of the settings
    start();
    openFromBrowser("OF-001");
    printDialog([](TpFrmPrnDoku1folge& d) {
        click(d.pCBMenge);
        EXPECT_EQ(Flags().NurMenge, 1);
        EXPECT_EQ(Flags().KeinUebertrag, 1);  // quantities only checks the carry-over box
        EXPECT_EQ(Flags().MitUebertrag, 0);
        EXPECT_EQ(Flags().Minus, 1);
        EXPECT_EQ(Flags().OhneDokutitel, 1);
        click(d.pCBMenge);
        EXPECT_EQ(Flags().NurMenge, 0);
    });
}

}  // namespace
}  // namespace acceptance
