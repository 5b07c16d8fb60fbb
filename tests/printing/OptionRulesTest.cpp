// The rules by which the print dialog's switches check, uncheck, enable and disable each other,
// worked through clicks as the user works them.
#include "PrintFixture.h"

#include <QTest>

#include <sstream>

namespace {

// Clicks check boxes in the print dialog and compares the resulting checked and enabled states,
// and in the last test the print flags. Settings and status are written before open(), because the
// dialog takes its starting state from them. Each case gets a new dialog, while the clicks inside
// a case build on one another. The expected states are written as short signed names that
// expectStates takes apart.
class OptionRules : public PrintFixture {};

// "+name" checked, "-name" unchecked, "!name" disabled, "~name" enabled.
void expectStates(TpFrmPrnDoku1folge& d, const std::string& expected) {
    std::istringstream in(expected);
    std::string item;
    // Items are split at white space: "+pCBPreise" becomes the sign '+' and the object name
    // "pCBPreise". Boxes that are not named in the text are not looked at.
    while (in >> item) {
        auto* b = d.findChild<QCheckBox*>(QString::fromStdString(item.substr(1)));
        // A failed ASSERT leaves only this helper, so the calling test goes on to its next line.
        ASSERT_NE(b, nullptr) << item;
        switch (item[0]) {
        case '+': EXPECT_TRUE(b->isChecked()) << item; break;
        case '-': EXPECT_FALSE(b->isChecked()) << item; break;
        case '!': EXPECT_FALSE(b->isEnabled()) << item; break;
        case '~': EXPECT_TRUE(b->isEnabled()) << item; break;
        }
    }
}

// The texts are borrowed pointers, so whatever they point to has to outlive the case table.
struct RuleCase {
    const char* name;
    bool regie;
    std::vector<const char*> clicks;   // boxes clicked in order
    const char* expected;
};

TEST_F(OptionRules, ClicksFollowTheRulesIncludingNestedOnes) {
    // Adjacent literals are joined without a separator, so the blank at the end of each piece
    // keeps two names apart.
    const char* freeList =
        "~pCBDeckblatt ~pCBDokNr ~pCBMwstNr ~pCBoUeber ~pCBMwstInfo ~pCBAbzUnterstrichen ~pCBBrieffunktion ~pCBMenge "
        "~pCBMengePreis ~pCBPreise ~pCBTitelNr ~pCBPosNr ~pCBTotalText ~pCBPreisePosweg ~pCBPreMenWeg ~pCB0erPreise "
        "~pCB0MengenWeg ~pCBDokutitel";
    // Needs to be a named string: the table keeps its c_str(), which would dangle if the joined
    // text were a temporary.
    const std::string afterManualOff = std::string(freeList) + " -pCBoUeber -pCBDeckblatt -pCBMenge -pCBMwstInfo -pCBPreise";
    // Two clicks on the same box test the way back. After "pCBPreise" twice the boxes it had
    // locked are enabled again, yet those it had unchecked stay unchecked.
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
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the status and the setting are written in every pass, also with false, so that a
        // time-and-material case does not colour the one after it.
        DruckStatus().RegieDoku = c.regie;
        set("Regie", "aktiv", c.regie);
        auto d = open();
        for (const char* name : c.clicks) {
            QCheckBox* b = box(*d, name);
            // Qt ignores clicks on a disabled box, so without this check a wrong click order would
            // show up only as puzzling states at the end.
            ASSERT_TRUE(b->isEnabled()) << name;
            // Clicks near the left edge, on the box itself. A QCheckBox reacts only over its
            // indicator and label, so the middle of a wide one can miss.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
        }
        expectStates(*d, c.expected);
        d->close();
    }
}

TEST_F(OptionRules, ManualPriceRunsTheCarryOverRuleOnceOrTwiceAndEndsTheSame) {
    for (bool carryOverBefore : {false, true}) {
        SCOPED_TRACE(carryOverBefore);
        set("Voreinst", "Uebertrag", carryOverBefore);
        auto d = open();
        int runs = 0;
        // Connected after open(), so changes made while the dialog is being set up are not
        // counted.
        QObject::connect(d->pCBoUeber, &QCheckBox::toggled, d.get(), [&] { ++runs; });
        QTest::mouseClick(d->pCBPreise, Qt::LeftButton, {}, QPoint(4, d->pCBPreise->height() / 2));
        // toggled fires only on a change, and the box ends unchecked either way. Starting checked
        // takes one change, to off; starting unchecked takes two, on and then off again.
        EXPECT_EQ(runs, carryOverBefore ? 1 : 2);
        expectStates(*d, "-pCBoUeber !pCBoUeber +pCBPreise");
        d->close();
    }
}

TEST_F(OptionRules, TheRulesBecomeThePrintFlags) {
    set("Voreinst", "Minus", true);
    auto d = open();
    QTest::mouseClick(d->pCBMenge, Qt::LeftButton, {}, QPoint(4, d->pCBMenge->height() / 2));
    // The flags are read straight after the click, without pressing OK, so the dialog has to keep
    // them up to date with each click.
    EXPECT_EQ(Flags().NurMenge, 1);
    EXPECT_EQ(Flags().KeinUebertrag, 1);   // quantities only checks the carry-over box
    EXPECT_EQ(Flags().MitUebertrag, 0);
    EXPECT_EQ(Flags().Minus, 1);
    EXPECT_EQ(Flags().OhneDokutitel, 1);
    // The second click takes the check mark away again, and the flag has to follow it back to 0.
    QTest::mouseClick(d->pCBMenge, Qt::LeftButton, {}, QPoint(4, d->pCBMenge->height() / 2));
    EXPECT_EQ(Flags().NurMenge, 0);
}

}  // namespace
