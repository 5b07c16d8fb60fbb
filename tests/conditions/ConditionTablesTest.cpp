// The master tables of the conditions: what each editor stores, what it shows again, and the
// look-ups that other parts of the program read from them.
#include "ModalAnswers.h"
#include "TestEnv.h"
#include "conditions/ConditionTables.h"
#include "conditions/Mengenrabatt.h"
#include "conditions/Mwst.h"
#include "conditions/Rabatttexte.h"
#include "conditions/Staffelrabatt.h"
#include "conditions/Suchrabatt.h"
#include "conditions/Waehrung.h"
#include "conditions/Zahlkond.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/Services.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using namespace conditiontables;

namespace {

// Stores rows through the table functions or the editors, loads them again and compares, with a
// fresh tenant folder for each test. Both ways work on the same stored tables, so a test can fill
// a table with one and check it with the other. SetUp lays down the tenant, a small text table and
// fixed number signs first, so that amounts read and print as 1'000.50 whatever the machine's own
// format is. Message windows are answered by the modal object, whose recorded texts show whether
// an editor asked.
class MasterTables : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("conditions");
        const auto data = root / "Daten" / "Firma";
        std::filesystem::create_directories(data / "Stammdaten");
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini", "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
        // The tests rely on two of these texts: T_2717 names the default payment condition and
        // T_608 is the marker in the first row of the discount grids.
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de",
                           "[Texte]\r\nT_2717=30 Tage netto\r\nT_608=Bis\r\nT_141=Q141\r\n");
        const auto appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        testenv::writeFile(appdata / "RududAppData_Firma.jox", "");
        // The signs apply to the whole process, which is why TearDown clears them again.
        os::setProcessDecimalSign(".");
        os::setProcessThousandsSeparator("'");
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
    }
    void TearDown() override {
        // Has to run before the reset, which destroys the object that knows the answers.
        modal->expectAnswered();
        modal.reset();
        // Closes the tables of this test's folder, so that the next test opens its own.
        TpSQLitefrm::CloseDataBase();
        os::clearProcessFormat();
        os::setProgramFolder({});
    }
    std::filesystem::path root;
    // The program's message windows, answered no unless a test says otherwise.
    std::unique_ptr<modal::Answers> modal;
    // The texts pile up over a test until clearTexts is called. The reference points into modal
    // and must not outlive it.
    const std::vector<std::string>& asked() const { return modal->texts(); }
};

TEST_F(MasterTables, DiscountGridIsStoredUpToTheFirstEmptyAmount) {
    // The cells hold amount and percent as typed, rows is the limit handed to the function, and
    // stored is the expected result as numbers.
    struct Case {
        std::vector<std::pair<std::string, std::string>> cells;
        int rows;
        std::vector<std::pair<double, double>> stored;
    };
    // In the second case the blank amount ends the list, so 5000 below it is dropped. In the
    // third, 1'000.50 reads as 1000.5 and the percent x as 0, while the amount abc ends the list
    // just as a blank one does. Negative values are kept.
    const Case cases[] = {
        {{}, 10, {}},
        {{{"1000", "2"}, {"3000", "3"}, {"", ""}, {"5000", "4"}}, 10, {{1000, 2}, {3000, 3}}},
        {{{"1'000.50", "x"}, {"abc", "1"}}, 10, {{1000.5, 0}}},
        {{{"5000", "4"}, {"1000", "2"}}, 10, {{5000, 4}, {1000, 2}}},  // stored as entered
        {{{"-10", "-1"}}, 10, {{-10, -1}}},
    };
    for (const Case& c : cases) {
        const auto steps = DiscountsFromGrid(c.cells, c.rows);
        // Must stop the test on a mismatch, since the loop indexes both lists by the same
        // position.
        ASSERT_EQ(steps.size(), c.stored.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_DOUBLE_EQ(steps[i].amount, c.stored[i].first);
            EXPECT_DOUBLE_EQ(steps[i].percent, c.stored[i].second);
        }
    }
    std::vector<std::pair<std::string, std::string>> fifteen;
    for (int i = 1; i <= 15; ++i) fifteen.emplace_back(std::to_string(i * 100), "1");
    // The limit cuts the list even when every amount is filled: all 15 rows fit into 49, but a
    // limit of 10 keeps only the first 10.
    EXPECT_EQ(DiscountsFromGrid(fifteen, 49).size(), 15u);
    EXPECT_EQ(DiscountsFromGrid(fifteen, 10).size(), 10u);
}

TEST_F(MasterTables, DiscountTableRoundTripsAndSameAmountKeepsTheLowerRow) {
    // The amount works as the key: the second 1000 replaces the first, so three rows go in and
    // (3000, 3) and (1000, 5) come back.
    ASSERT_TRUE(StoreDiscounts(GraduatedDiscounts(), {{1000, 2}, {3000, 3}, {1000, 5}}));
    const auto steps = LoadDiscounts(GraduatedDiscounts());
    ASSERT_EQ(steps.size(), 2u);  // the replacing row is stored last
    EXPECT_DOUBLE_EQ(steps[0].amount, 3000);
    EXPECT_DOUBLE_EQ(steps[1].amount, 1000);
    EXPECT_DOUBLE_EQ(steps[1].percent, 5);
    EXPECT_TRUE(LoadDiscounts(QuantityDiscounts()).empty());  // its own file
    // Storing an empty list clears the table instead of leaving the old rows.
    ASSERT_TRUE(StoreDiscounts(GraduatedDiscounts(), {}));
    EXPECT_TRUE(LoadDiscounts(GraduatedDiscounts()).empty());
}

TEST_F(MasterTables, QuantityEditorShowsFormattedRowsDeletesAndAsksOnClose) {
    ASSERT_TRUE(StoreDiscounts(QuantityDiscounts(), {{1000.5, 2}, {2000, 3}, {3000, 4}, {4000, 5}, {5000, 6}}));
    TpFrmMengenrabatt form;
    form.FormActivate();
    widgets::StringGrid& g = *form.pAdvSGMengRab;
    // The grid keeps its size of a header and ten rows, however many discounts are stored.
    EXPECT_EQ(g.rowCount(), 11);
    EXPECT_EQ(g.cell(1, 1), "Bis");
    EXPECT_EQ(g.cell(2, 1), "1'000.50");
    EXPECT_EQ(g.cell(3, 1), "2.00");
    // Cells are addressed by column, then row. Row 2 holds 2000, and after the deletion 3000 moves
    // up into its place.
    g.setCurrentCell(2, 2);
    form.pBBloeschenClick();
    EXPECT_EQ(g.rowCount(), 11);
    EXPECT_EQ(g.cell(2, 2), "3'000.00");
    form.reject();  // answered no: table unchanged
    ASSERT_EQ(asked().size(), 1u);
    EXPECT_EQ(LoadDiscounts(QuantityDiscounts()).size(), 5u);

    // Activating again reloads the five stored rows, so the deletion that was answered no has to
    // be repeated.
    form.FormActivate();
    g.setCurrentCell(2, 2);
    form.pBBloeschenClick();
    // The answer must be changed before reject, which asks the question.
    modal->answerMessages(JoxMessage::kYes);
    form.reject();
    const auto steps = LoadDiscounts(QuantityDiscounts());
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_DOUBLE_EQ(steps[1].amount, 3000);

    // The earlier questions are still recorded and would make the check for no question fail.
    modal->clearTexts();
    form.FormActivate();
    // Four discounts are left in rows 1 to 4, so row 5 is the first free one and the count goes
    // back to five.
    g.setCell(2, 5, "6000");
    g.setCell(3, 5, "7");
    // Reports the new amount to the form by hand, as an edit in the grid would.
    g.onEditChange(2, 5, "6000");
    form.pBBspeichernClick();  // OK stores without asking
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(LoadDiscounts(QuantityDiscounts()).size(), 5u);
}

TEST_F(MasterTables, EmptyGraduatedTableShowsTheMarkerOnly) {
    TpFrmStaffelrabatt form;
    form.FormActivate();
    EXPECT_EQ(form.pAdvSGStaffRab->rowCount(), 50);
    EXPECT_EQ(form.pAdvSGStaffRab->cell(1, 1), "Bis");
    EXPECT_EQ(form.pAdvSGStaffRab->cell(1, 2), "");
    // The first amount is blank, so the list ends at once and the marker in column 1 is not stored
    // as a discount.
    form.pBBokClick();
    EXPECT_TRUE(LoadDiscounts(GraduatedDiscounts()).empty());
}

TEST_F(MasterTables, VatStoresFiveRowsWithSharedAliases) {
    // The rates come in pairs, the old and the new one of A, then of B, followed by the aliases of
    // A, B and C. The letter alone looks up the old rate and the letter with N the new one, so A
    // gives 7.6 and AN 7.7. C has no rate field and reads as 0.
    VatFields f{"7.6", "7.7", "2.4", "2.5", "AA", "BB", "CC"};
    ASSERT_TRUE(StoreVat(f));
    EXPECT_DOUBLE_EQ(MwstSatz_lesen("A"), 7.6);
    EXPECT_DOUBLE_EQ(MwstSatz_lesen("AN"), 7.7);
    EXPECT_DOUBLE_EQ(MwstSatz_lesen("BN"), 2.5);
    EXPECT_DOUBLE_EQ(MwstSatz_lesen("C"), 0);
    VatFields back;
    LoadVat(back);
    EXPECT_EQ(back.rateA, "7.60");
    EXPECT_EQ(back.rateBnew, "2.50");
    EXPECT_EQ(back.aliasA, "AA");
    EXPECT_EQ(back.aliasC, "CC");

    const struct {
        double rate;
        const char* alias;
    } aliases[] = {{7.7, "AA"}, {7.6, "AA"}, {2.5, "BB"}, {0, "CC"}, {8.1, ""}};
    // The look-up goes from the rate to the alias: 7.6 and 7.7 both lead to AA, and 8.1, which is
    // not stored, gives an empty text.
    for (const auto& a : aliases) EXPECT_EQ(MwstAlias_lesen(a.rate), a.alias) << a.rate;

    // An unset old rate of A does not take the alias of class C's zero.
    ASSERT_TRUE(StoreVat({"", "8.1", "2.6", "2.6", "A2", "B2", "C2"}));
    EXPECT_EQ(MwstAlias_lesen(0), "C2");
    // This check turns down a blank field, a zero and text that is no number. StoreVat does not
    // apply it, as the blank rate accepted above shows.
    for (const auto& [field, ok] : std::vector<std::pair<std::string, bool>>{{"", false}, {"0", false}, {"x", false}, {"7.7", true}})
        EXPECT_EQ(VatRateAccepted(field), ok) << field;
}

TEST_F(MasterTables, VatDialogStoresWhateverClosesItAndWritesTheSwitch) {
    TpFrmMwst form;
    form.FormActivate();
    EXPECT_EQ(form.pNESatzA->text(), "");
    form.pNESatzA->setText("7.7");
    // Leaving the field also rewrites a valid rate with two decimals, so 7.7 becomes 7.70. A
    // refused rate returns false and raises one message.
    EXPECT_TRUE(form.RateExit(form.pNESatzA));
    EXPECT_EQ(form.pNESatzA->text(), "7.70");
    form.pNESatzAneu->setText("0");
    EXPECT_FALSE(form.RateExit(form.pNESatzAneu));
    EXPECT_EQ(asked().size(), 1u);
    form.pEdBhaliasA_6->setText("2200");
    form.pBBzurueckClick();  // back stores too
    EXPECT_DOUBLE_EQ(MwstSatz_lesen("A"), 7.7);
    EXPECT_EQ(MwstAlias_lesen(7.7), "2200");
    // The default "missing" tells a switch written as 0 from one that was not written at all.
    EXPECT_EQ(JoxAppData().ReadString("Basisdaten", "MWSTexkl", "missing"), "0");
}

TEST_F(MasterTables, DiscountTextsCloseGapsAndKeepNumbersReadable) {
    // A row without a text is dropped even if it has a percent, so four rows become three and
    // Pauschal moves to index 1.
    std::vector<DiscountText> rows{{"Treue", "5", ""}, {"", "1", ""}, {"Pauschal", "", "1'000.50"}, {"Nur Text", "", ""}};
    ASSERT_TRUE(StoreDiscountTexts(rows));
    const auto back = LoadDiscountTexts();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].percent, "5.00");
    EXPECT_EQ(back[0].fixedAmount, "");
    EXPECT_EQ(back[1].text, "Pauschal");
    // The stored amount loses its thousands separator: 1'000.50 comes back as 1000.50.
    EXPECT_EQ(back[1].fixedAmount, "1000.50");
    EXPECT_EQ(back[2].percent, "");

    TpFrmRabatttexte editor;
    editor.FormActivate();
    widgets::StringGrid& g = *editor.pAdvSGRabatt;
    // Not reset between the two calls: the first has to turn it off for row 5 and the second has
    // to turn it on again for row 4, the first free row below the three texts.
    bool can = true;
    g.onCanEditCell(1, 5, can);
    EXPECT_FALSE(can);  // only directly below the last text
    g.onCanEditCell(1, 4, can);
    EXPECT_TRUE(can);
    std::string value = "3";
    bool valid = true;
    // Row 2 is Pauschal, which so far has an amount and no percent. The validation is called by
    // hand after the cell is set.
    g.setCell(2, 2, "3");
    g.onCellValidate(2, 2, value, valid);
    EXPECT_EQ(g.cell(3, 2), "");  // a percent clears the amount
    editor.pBBokClick();
    EXPECT_EQ(LoadDiscountTexts()[1].percent, "3.00");
    EXPECT_EQ(LoadDiscountTexts()[1].fixedAmount, "");

    TpFrmSuchRabatt picker;
    // The picker hands its choice over in this shared object. The old text is planted to show that
    // activating clears it, so that a cancelled picker leaves an empty text and not the previous
    // choice.
    SuchRabatt().aSuchRabattText = "alt";
    picker.FormActivate();
    EXPECT_EQ(SuchRabatt().aSuchRabattText, "");
    picker.pAdvSGRabatt2->setCurrentCell(1, 2);
    picker.pBBokClick();
    EXPECT_EQ(SuchRabatt().aSuchRabattText, "Pauschal");
    EXPECT_DOUBLE_EQ(SuchRabatt().SuchRabattProzent, 3);
    EXPECT_DOUBLE_EQ(SuchRabatt().SuchRabattFestbetrag, 0);
    picker.FormActivate();
    picker.reject();
    EXPECT_EQ(SuchRabatt().aSuchRabattText, "");
}

TEST_F(MasterTables, CurrenciesDefaultMoveAndStoreTheFirstTen) {
    EXPECT_EQ(LoadCurrencies(), (std::vector<std::string>{"SFr", "€"}));
    std::vector<std::string> l{"SFr", "€", "USD"};
    // Pads the list with empty names up to the editor's row count, so the moves below also meet
    // blank rows.
    l.resize(kCurrencyRows);
    struct Move {
        bool up;
        int index;
        bool done;
    };
    // The moves run one after the other on the same list. The first four are refused: the top row
    // cannot go up, index 3 is blank, USD at index 2 has only a blank row below it, and index 19
    // holds no currency. The last one swaps € with SFr.
    for (const Move& m : {Move{true, 0, false}, Move{true, 3, false}, Move{false, 2, false}, Move{false, 19, false},
                          Move{true, 1, true}})
        EXPECT_EQ(m.up ? MoveCurrencyUp(l, m.index) : MoveCurrencyDown(l, m.index), m.done) << m.index;
    EXPECT_EQ(l[0], "€");
    std::vector<std::string> many;
    for (int i = 1; i <= 12; ++i) many.push_back("W" + std::to_string(i));
    ASSERT_TRUE(StoreCurrencies(many));
    EXPECT_EQ(LoadCurrencies().size(), 10u);

    TpFrmWaehrung form;
    form.FormActivate();
    form.pAdvCGWaehrung->setCurrentCell(1, 1);
    form.pBBloeschenClick();
    // Deleting W1 moves the others up. Of the ten stored currencies nine remain, and the blank row
    // left at the end is not stored.
    EXPECT_EQ(form.pAdvCGWaehrung->cell(1, 1), "W2");
    form.pBBzurueckClick();  // back stores
    EXPECT_EQ(LoadCurrencies().front(), "W2");
    EXPECT_EQ(LoadCurrencies().size(), 9u);
}

TEST_F(MasterTables, PaymentConditionsDefaultRenumberAndThirtyDays) {
    EXPECT_EQ(ZahlKond_Tage(0), 30);  // the look-up writes no default
    // Loading from an empty table gives one default condition of 30 days without a discount.
    auto rows = LoadPaymentConditions();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, "30 Tage netto");
    EXPECT_EQ(rows[0].days[0], "30");
    EXPECT_EQ(rows[0].percent[0], "");

    std::vector<PaymentCondition> edit(4);
    edit[0].text = "10 Tage 2%";
    edit[0].days[0] = "10";
    edit[0].percent[0] = "2";
    edit[0].days[1] = "0";
    edit[1].text = "";  // emptied: the rows below move up
    edit[2].text = "ohne Tage";
    edit[3].text = "60 Tage";
    edit[3].days[0] = "60";
    edit[3].accountKey = "K60";
    ASSERT_TRUE(StorePaymentConditions(edit));
    // StorePaymentConditions changes the list it is given: "ohne Tage" has moved from index 2 to
    // 1, and its missing days were filled in as 30.
    EXPECT_EQ(edit[1].days[0], "30");
    rows = LoadPaymentConditions();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].percent[0], "2.00");
    // The second term was entered as 0 days and comes back blank.
    EXPECT_EQ(rows[0].days[1], "");
    EXPECT_EQ(rows[2].accountKey, "K60");
    const struct {
        int position, days;
    } lookups[] = {{0, 10}, {1, 30}, {2, 60}, {3, 30}, {-1, 30}};
    for (const auto& l : lookups) EXPECT_EQ(ZahlKond_Tage(l.position), l.days) << l.position;
}

TEST_F(MasterTables, PaymentEditorDeleteStoresAtOnce) {
    std::vector<PaymentCondition> edit(3);
    for (int i = 0; i < 3; ++i) edit[static_cast<std::size_t>(i)].text = "K" + std::to_string(i + 1);
    ASSERT_TRUE(StorePaymentConditions(edit));
    TpFrmZahlKond form;
    // The grid is already filled once the form is constructed, without FormActivate. The 30 was
    // added on storing, as the rows were given no days.
    EXPECT_EQ(form.pAdvSGZK->cell(2, 1), "30");
    form.pAdvSGZK->setCurrentCell(1, 1);
    form.pBBZeiDelClick();
    form.pBBzurueckClick();
    const auto rows = LoadPaymentConditions();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "K2");
    // The numbers in column 0 run on past the two stored rows.
    EXPECT_EQ(form.pAdvSGZK->cell(0, 25), "25");
}

}  // namespace
