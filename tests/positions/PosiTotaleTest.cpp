// Row totals: one edited row, every row of the grid, and the stored rows.
#include "PosiTenant.h"

#include "foundation/JoxAppData.h"

#include <functional>

namespace {
using namespace posi;

// Checks how position totals are computed for one edited row, for the whole grid and for the
// stored rows. A test fills input cells through row() or inserts records, sets switches such as
// RegieDoku and runden on the shared engine e, runs one of the calculations and then reads the
// grid cells or, through stored(), the table. The engine and the JoxAppData settings keep their
// state within a test, so the order of steps matters: a later step builds on the cells and
// switches left by an earlier one.
class PosiTotale : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        e.Posi_Grid_leeren();
    }
    // Writes the five input columns only. Total, case number, VAT class and key keep what an
    // earlier call or test step left there, while an omitted discount or special text is cleared
    // by its empty default.
    void row(int r, const char* meh, const char* q, const char* p, const char* d = "", const char* sptxt = "") {
        e.grid.setCell(cMeh, r, meh);
        e.grid.setCell(cMenge, r, q);
        e.grid.setCell(cPreis, r, p);
        e.grid.setCell(cRabatt, r, d);
        e.grid.setCell(cSpTxt, r, sptxt);
    }
};

// One edit: the switches, the row before the edit, the edited column with its new text, and the
// expected total, colour and discount. An empty rabatt means that the discount cell is not
// compared.
struct Fall {
    const char* name;
    bool regie, runden;
    const char *meh, *q, *p, *d, *sptxt;
    int col;
    const char* text;
    const char* total;
    std::int64_t colour;
    const char* rabatt;
};

TEST_F(PosiTotale, OneEditedRow) {
    // Worked values: 2 x 10.00 less 10 % is 18.00. With RegieDoku the 10 is a factor and gives
    // 200.00, unless the special text holds a %: then 25 is mapped to 22.00 and the total is that
    // share of 20.00, 4.40, while 5 stays 5 and gives 1.00. Rounding turns 3 x 1.23 = 3.69 into
    // 3.70. Without a unit there is no total.
    const Fall faelle[] = {
        {"discount", false, false, "h", "2", "10.00", "10", "", cRabatt, "10", "18.00", kRot, "10"},
        {"factor", true, false, "h", "2", "10.00", "10", "Lohn", cRabatt, "10", "200.00", kFuchsia, "10"},
        {"no discount", true, false, "h", "2", "10.00", "", "Lohn", cMenge, "2", "20.00", kSchwarz, ""},
        {"percent mapped", true, false, "h", "2", "10.00", "", "Lohn %", cRabatt, "25", "4.40", kBlau, "22.00"},
        {"small percent kept", true, false, "h", "2", "10.00", "", "Lohn %", cRabatt, "5", "1.00", kBlau, ""},
        {"rounding on", false, true, "m", "3", "1.23", "", "", cMenge, "3", "3.70", kSchwarz, ""},
        {"rounding off", false, false, "m", "3", "1.23", "", "", cMenge, "3", "3.69", kSchwarz, ""},
        {"VAT class edit", false, false, "h", "2", "10.00", "10", "", cMwst, "B", "18.00", kRot, "10"},
        {"no unit", false, false, "", "2", "10.00", "", "", cPreis, "10", "", kSchwarz, ""},
        {"price typed", false, false, "m", "3", "", "", "", cPreis, "1'250.00", "3'750.00", kSchwarz, ""},
    };
    for (const Fall& f : faelle) {
        e.RegieDoku = f.regie;
        e.runden = f.runden;
        e.PosiSpalte = f.col;
        row(1, f.meh, f.q, f.p, f.d, f.sptxt);
        // The edited text goes into the cell as well as into the call, over what row() wrote: in
        // "percent mapped" the discount is empty until this line puts in 25.
        e.grid.setCell(f.col, 1, f.text);
        e.SpaltenRabatt_Totale_rechnen(1, f.col, f.text);
        EXPECT_EQ(e.grid.cell(cTotal, 1), f.total) << f.name;
        EXPECT_EQ(e.grid.row(1).z[cTotal].schrift, f.colour) << f.name;
        if (*f.rabatt) EXPECT_EQ(e.grid.cell(cRabatt, 1), f.rabatt) << f.name;
    }
}

TEST_F(PosiTotale, PercentageOutsideTheListIsRefused) {
    e.RegieDoku = true;
    e.PosiSpalte = cRabatt;
    row(1, "h", "2", "10.00", "15", "Lohn %");
    // 7.00 matches no result of this row (15 % of 20.00 would be 3.00), so finding it again proves
    // that the refused edit left the total alone. Only the discount cell is emptied, and one
    // message is given.
    e.grid.setCell(cTotal, 1, "7.00");
    e.SpaltenRabatt_Totale_rechnen(1, cRabatt, "15");
    EXPECT_EQ(e.grid.cell(cRabatt, 1), "");
    EXPECT_EQ(e.grid.cell(cTotal, 1), "7.00");
    EXPECT_EQ(e.meldungen.size(), 1u);
    JoxAppData().WriteBool("Regie", "NT", true, true);  // no test, no mapping
    e.SpaltenRabatt_Totale_rechnen(1, cRabatt, "25");
    // With NT on, 25 is used as typed: 25 % of 2 x 10.00 is 5.00, where the mapped 22.00 would
    // give 4.40.
    EXPECT_EQ(e.grid.cell(cTotal, 1), "5.00");
    // NT has to go off again before the next check, because it suppresses the mapping. With HB and
    // TB on, 50 then becomes 44.00.
    JoxAppData().WriteBool("Regie", "NT", true, false);
    JoxAppData().WriteBool("Regie", "HB", true, true);
    JoxAppData().WriteBool("Regie", "TB", true, true);
    e.SpaltenRabatt_Totale_rechnen(1, cRabatt, "50");
    EXPECT_EQ(e.grid.cell(cRabatt, 1), "44.00");
}

TEST_F(PosiTotale, QuantityFromTheRowAbove) {
    row(1, "m", "3", "1.00");
    row(2, "m", "", "4.00");
    // "per" takes the quantity of the row above. The row gets case 4711, but without the PerMenge
    // setting it shows no total.
    e.SpaltenRabatt_Totale_rechnen(2, cMenge, "per");
    EXPECT_EQ(e.grid.cell(cFall, 2), "4711");
    EXPECT_EQ(e.grid.cell(cTotal, 2), "");
    JoxAppData().WriteBool("Voreinst", "PerMenge", true, true);
    e.SpaltenRabatt_Totale_rechnen(2, cMenge, "per");
    // 3 from row 1 times the row's own price 4.00, in brackets.
    EXPECT_EQ(e.grid.cell(cTotal, 2), "(12.00)");
    // A number typed over "per" removes the case 4711 again and counts by itself: 2 x 4.00. The
    // test leaves the quantity cell alone, so the 2 comes from the argument.
    e.SpaltenRabatt_Totale_rechnen(2, cMenge, "2");
    EXPECT_EQ(e.grid.cell(cFall, 2), "");
    EXPECT_EQ(e.grid.cell(cTotal, 2), "8.00");
}

TEST_F(PosiTotale, BracketedAndSubtotalRows) {
    row(1, "", "2", "3.00");
    // Case 4722 gives a bracketed total even without a unit, 2 x 3.00 as (6.00), and the quantity
    // cell is emptied afterwards.
    e.grid.setCell(cFall, 1, "4722");
    e.SpaltenRabatt_Totale_rechnen(1, cMenge, "2");
    EXPECT_EQ(e.grid.cell(cTotal, 1), "(6.00)");
    EXPECT_EQ(e.grid.cell(cMenge, 1), "");
    row(2, "Z*", "2", "3.00");
    e.grid.setCell(cFall, 2, "888");
    // A subtotal row keeps its amount when its quantity is edited; computed like an ordinary row
    // it would show 5 x 3.00 = 15.00.
    e.grid.setCell(cTotal, 2, "99.00");
    e.SpaltenRabatt_Totale_rechnen(2, cMenge, "5");
    EXPECT_EQ(e.grid.cell(cTotal, 2), "99.00");
}

TEST_F(PosiTotale, WholeGridStoresOnlyChangedRows) {
    // Keys are the row number plus 100, so an entry in stored() can be traced back to its grid
    // row: 102 is row 2.
    for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPKey, r, std::to_string(r + 100));
    row(1, "m", "2", "10.00");
    e.grid.setCell(cTotal, 1, "20.00");  // unchanged: not stored
    row(2, "m", "3", "10.00");           // changed: stored
    row(3, "T*", "", "");
    e.grid.setCell(cTotal, 3, "5.00");
    row(4, "Z*", "", "");
    e.grid.setCell(cTotal, 4, "50.00");
    e.Posi_Totale_rechnen();
    const auto keys = stored("TOTAL");
    // Only row 2 reaches the table. Row 3 adds no entry either, although its total is cleared on
    // the grid.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.at(102), "30");
    EXPECT_EQ(e.grid.cell(cTotal, 3), "");
    EXPECT_EQ(e.grid.cell(cTotal, 4), "50.00");
    // 20.00 of row 1 plus 30.00 of row 2. The 50.00 of the subtotal row is not added on top, and
    // the text ends with three blanks.
    EXPECT_EQ(e.kondTotalTitel, "50.00   ");
    e.RegieDoku = true;
    // With RegieDoku the run over the grid leaves the total as it is: 7 x 10.00 would be 70.00,
    // but 20.00 stays.
    e.grid.setCell(cMenge, 1, "7");
    e.Posi_Totale_rechnen();
    EXPECT_EQ(e.grid.cell(cTotal, 1), "20.00");
}

// A title (the title word in any case, anywhere in the unit, or a "T*" marker) and a row of no
// amount show no total; other rows show theirs.
TEST_F(PosiTotale, WholeGridTitleRowsShowNoTotal) {
    e.w.titelwort = "Titel";
    // The near misses "Tite" and the word with an umlaut in place of the i count as ordinary units
    // and show 2 x 10.00. "Std" with quantity 0 stands for the row of no amount.
    const struct {
        const char *meh, *q, *total;
    } faelle[] = {
        {"m2", "2", "20.00"},       {"Titel", "2", ""},    {"TITEL", "2", ""},   {"Untertitel", "2", ""},
        {"Titel \xc3\xa4", "2", ""}, {"\xc3\x84titel", "2", ""}, {"Tite", "2", "20.00"}, {"T\xc3\xa4tel", "2", "20.00"},
        {"t*", "2", ""},            {"Std", "0", ""},      {"TITEL*", "2", ""},
    };
    int r = 1;
    for (const auto& f : faelle) {
        row(r, f.meh, f.q, "10.00");
        // 5.00 is neither of the two possible outcomes, so a row that the run skipped would be
        // noticed.
        e.grid.setCell(cTotal, r, "5.00");
        ++r;
    }
    e.Posi_Totale_rechnen();
    r = 1;
    // The rows are read back in the order they were filled; EXPECT_EQ evaluates its arguments
    // once, so r++ moves on one row per case.
    for (const auto& f : faelle) EXPECT_EQ(e.grid.cell(cTotal, r++), f.total) << f.meh;
}

// Every price and total is written in the grid's amount form with the regional signs of the
// moment, whatever form it was typed or stored in; a total whose value stays is not stored again.
TEST_F(PosiTotale, WholeGridWritesAmountsInTheRegionalForm) {
    // The signs decide how a text is read: with "," as decimal sign and "." for thousands, "12.50"
    // is 1250 and is rewritten as 1.250,00. An apostrophe is still accepted when no separator is
    // set. "-0.00" keeps its sign in the price but gives an empty total, which differs from the
    // old 1.00 and is therefore stored.
    const struct {
        const char *dec, *th, *preis, *menge, *total;
        const char *preisNeu, *totalNeu;
        bool gespeichert;
    } faelle[] = {
        {".", "'", "12.50", "2", "25.00", "12.50", "25.00", false},
        {".", "'", "12.5", "2", "25.0", "12.50", "25.00", false},
        {".", "'", "1234.5", "1", "1234.50", "1'234.50", "1'234.50", false},
        {".", "'", "1'234.50", "3", "3'703.50", "1'234.50", "3'703.50", false},
        {".", "'", "01.00", "3", "3.00", "1.00", "3.00", false},
        {".", "'", "1'23.00", "1", "123.00", "123.00", "123.00", false},
        {".", "'", "0'5.00", "1", "5.00", "5.00", "5.00", false},
        {".", "'", "0.50", "3", "1.5", "0.50", "1.50", false},
        {".", "'", "-2.50", "2", "-5.00", "-2.50", "-5.00", false},
        {".", "'", "-0.00", "1", "1.00", "-0.00", "", true},
        {".", "'", "12.50", "2", "20.00", "12.50", "25.00", true},
        {".", "'", "12'345'678'901.25", "1", "12'345'678'901.25", "12'345'678'901.25", "12'345'678'901.25", false},
        {".", "'", "12'345'678'901'234.50", "1", "0", "12'345'678'901'234.50", "12'345'678'901'234.50", true},
        {",", ".", "1234,5", "1", "1.234,50", "1.234,50", "1.234,50", false},
        {",", ".", "1.234,50", "2", "", "1.234,50", "2.469,00", true},
        {",", ".", "12.50", "1", "1.250,00", "1.250,00", "1.250,00", false},
        {".", "", "1'234.50", "1", "1234.50", "1234.50", "1234.50", false},
        {".", "", "1234.50", "1", "1'234.50", "1234.50", "1234.50", false},
    };
    for (const auto& f : faelle) {
        // Both signs must be in force before the run, which reads and writes the cells by them.
        ASSERT_TRUE(os::setDecimalSign(f.dec));
        ASSERT_TRUE(os::setThousandsSeparator(f.th));
        // Emptying the table makes the presence of key 101 below mean that this very case stored
        // its row, not an earlier one.
        exec("DELETE FROM JoxPosi");
        e.grid.setCell(cPKey, 1, "101");
        row(1, "m", f.menge, f.preis);
        e.grid.setCell(cTotal, 1, f.total);
        e.Posi_Totale_rechnen();
        EXPECT_EQ(e.grid.cell(cPreis, 1), f.preisNeu) << f.preis;
        EXPECT_EQ(e.grid.cell(cTotal, 1), f.totalNeu) << f.preis;
        EXPECT_EQ(stored("TOTAL").count(101), f.gespeichert ? 1u : 0u) << f.preis;
    }
}

// The recalculation factor rewrites every price, also one in the written form.
TEST_F(PosiTotale, WholeGridAppliesTheRecalculationFactor) {
    row(1, "m", "2", "10.00");
    e.grid.setCell(cTotal, 1, "20.00");
    row(2, "m", "1", "1'000.00");
    e.grid.setCell(cTotal, 2, "1'000.00");
    // 10.00 becomes 11.00 and the total 22.00; 1'000.00 becomes 1'100.00. The title sum is built
    // from the new totals: 22.00 + 1'100.00.
    e.NachrechFaktor = 1.1;
    e.Posi_Totale_rechnen();
    EXPECT_EQ(e.grid.cell(cPreis, 1), "11.00");
    EXPECT_EQ(e.grid.cell(cTotal, 1), "22.00");
    EXPECT_EQ(e.grid.cell(cPreis, 2), "1'100.00");
    EXPECT_EQ(e.kondTotalTitel, "1'122.00   ");
}

TEST_F(PosiTotale, StoredRowsRecomputedBySql) {
    insert({.pkey = 1, .meh = "m", .menge = 2, .preis = 10, .total = 0, .rabfakt = 10});
    insert({.pkey = 2, .rap = 3, .meh = "m", .menge = 1, .preis = 5, .total = 1});
    insert({.pkey = 3, .fall = 4722, .meh = "m", .menge = 1, .preis = 5, .total = 0});
    // Row 1 gives 2 x 10 less 10 %, 18. Row 2 belongs to report 3 and is corrected from 1 to 5 in
    // the same run. Row 3 with case 4722 stays at 0 although 1 x 5 would be 5.
    e.Posi_Totale_DB_rechnen();
    EXPECT_EQ(stored("TOTAL").at(1), "18");
    EXPECT_EQ(stored("TOTAL", 3).at(2), "5");
    EXPECT_EQ(stored("TOTAL").at(3), "0");
    e.RegieDoku = true;
    // With RegieDoku and a % in the special text the 10 is a share and no longer a deduction: 10 %
    // of 20 is 2.
    exec("UPDATE JoxPosi SET SPTXT = 'x %' WHERE PKEY = 1");
    e.Posi_Totale_DB_rechnen();
    EXPECT_EQ(stored("TOTAL").at(1), "2");
}

// A run that found every total right is not repeated on the same file state: whatever is written
// in between, or a changed rule, is still picked up by the next run.
TEST_F(PosiTotale, StoredRowsRecomputedAfterAnyChangeBetweenRuns) {
    struct Fall {
        const char* name;
        std::function<void()> dazwischen;
        const char* total;
    };
    const auto andererSchreiber = [this](const std::string& sql) {
        // The module's connection is opened only to learn the path of the file and is closed
        // again. The change then goes through a connection of its own, as another program would
        // make it.
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc1"));
        const std::filesystem::path datei = TpSQLitefrm::connection().path();
        TpSQLitefrm::CloseDataBase();
        db::Connection c;
        ASSERT_TRUE(c.open(datei));
        EXPECT_TRUE(c.exec(sql)) << c.lastError();
    };
    // Start value: 3 x 1.23 less 10 % = 3.321, stored as 3.32. Price 2 gives 6 less 10 %, 5.4;
    // rounding gives 3.3; RegieDoku without a % takes 10 as a factor, 3.69 x 10 = 36.9. The
    // engine's own store puts in a wrong 99 that the next run must bring back to 3.32.
    const Fall faelle[] = {
        {"another writer", [&] { andererSchreiber("UPDATE JoxPosi SET PREIS = 2 WHERE PKEY = 1"); }, "5.4"},
        {"a store of the engine",
         [&] {
             e.grid.setCell(cPKey, 1, "1");
             row(1, "m", "3", "1.23", "10");
             e.grid.setCell(cTotal, 1, "99.00");
             e.PosiGeaendert = true;
             e.Posi_Zeile_speichern(1);
             ASSERT_EQ(stored("TOTAL").at(1), "99");
         },
         "3.32"},
        {"rounding switched on", [&] { e.runden = true; }, "3.3"},
        {"work report rule", [&] { e.RegieDoku = true; }, "36.9"},
    };
    for (const Fall& f : faelle) {
        exec("DELETE FROM JoxPosi");
        insert({.pkey = 1, .meh = "m", .menge = 3, .preis = 1.23, .total = 0, .rabfakt = 10});
        // The last two cases switch these rules on, so both are reset before the first run of a
        // case.
        e.RegieDoku = e.runden = false;
        e.Posi_Totale_DB_rechnen();
        e.Posi_Totale_DB_rechnen();  // finds every total right
        ASSERT_EQ(stored("TOTAL").at(1), "3.32") << f.name;
        f.dazwischen();
        e.Posi_Totale_DB_rechnen();
        EXPECT_EQ(stored("TOTAL").at(1), f.total) << f.name;
    }
}

TEST_F(PosiTotale, PriceExclusiveOfVat) {
    row(1, "m", "1", "108.10");
    e.grid.setCell(cMwst, 1, "B");
    e.PosiZeile = 1;
    // The rate is found by the class letter: B has 8.1, and 108.10 / 1.081 = 100.00. Rate A would
    // give about 105.36.
    e.Posi_Preis_exkl_MWST({{"MWST A)", 2.6}, {"MWST B)", 8.1}});
    EXPECT_EQ(e.grid.cell(cPreis, 1), "100.00");
    EXPECT_EQ(e.grid.cell(cTotal, 1), "100.00");
    EXPECT_EQ(e.PosiSpalte, cMenge);
    // A row without a class is class A, as the sums count it: not the last of the three rows.
    row(2, "m", "1", "108.10");
    e.grid.setCell(cMwst, 2, "");
    e.PosiZeile = 2;
    // Here A carries 8.1 and C carries 0: a row taken for class C would keep 108.10, so 100.00
    // proves that class A was used.
    e.Posi_Preis_exkl_MWST({{"MWST A)", 8.1}, {"MWST B)", 2.6}, {"MWST C)", 0}});
    EXPECT_EQ(e.grid.cell(cPreis, 2), "100.00");
}

}  // namespace
