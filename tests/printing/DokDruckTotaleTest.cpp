/*
 * Fills a conditions grid by hand, prints VAT lines, discount blocks and end totals from it, and
 * compares the printed lines as joined field values. SetUp lays out the grid and links it into
 * tab; the print functions read it there, add to the running total in lauf and print to ll. The
 * helpers then replay the engine's log into lines. Clearing the log drops only what was recorded:
 * lauf and s carry over to the next call within a test.
 */
#include "printing/DokDruckTotale.h"

#include <gtest/gtest.h>

#include <map>

#include "DokDruckTenant.h"
#include "RegionalScope.h"
#include "conditions/KondiRaster.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/DokDruckPosition.h"

namespace {

class DokDruckTotale : public DokDruckTenant {
protected:
    void SetUp() override {
        DokDruckTenant::SetUp();
        // Lays out the rows that the tests address by fixed number, such as 12 to 17 for one
        // discount block and 26 to 28 for the VAT classes, so it comes before any cell is set.
        kondi::Raster_aufbauen(kond, 0, {}, "MWSt");
        // tab holds only pointers; both grids are members of the fixture and live as long as it
        // does.
        tab.kond = &kond;
        tab.posi = &grid;
        s.DruckWaehrung = "CHF";
        // The amount the cascade starts from: VAT of 81.00 brings it to 1081.
        lauf.LaufendesTotal = 1000;
    }
    // VAT class row: 0 A, 1 B, 2 C.
    void klasse(int i, const char* satz, const char* basis, const char* mwst) {
        kond.setCell(3, 26 + i, satz);
        kond.setCell(4, 26 + i, basis);
        kond.setCell(9, 26 + i, mwst);
    }
    // Every printed totals line: control code | text | rate | value 1 | value 2 | total | line | running.
    std::vector<std::string> zeilen() const {
        // The map keeps the last value of each field, as a field stays declared until it is
        // declared again. A column that a line leaves untouched therefore shows the value of the
        // line before.
        std::map<std::string, std::string> f;
        std::vector<std::string> out;
        for (const auto& e : ll.log()) {
            if (e.kind == "field") f[e.name] = e.value;
            // Only a call that returned 0 has printed its line; one answered with a full page is
            // repeated and would otherwise count twice.
            if (e.kind == "call" && e.name == "printFields" && e.value == "0")
                out.push_back(f["iSteuerung"] + "|" + f["AbzTxt"] + "|" + f["AbzRabauf"] + "|" + f["AbzWert1"] + "|" +
                              f["AbzWert2"] + "|" + f["AbzTotal"] + "|" + f["dTotZeile"] + "|" + f["dLaufendesTotal"]);
        }
        return out;
    }
    // Printed lines of the positions fields (VAT-inclusive end total).
    std::vector<std::string> posZeilen() const {
        std::map<std::string, std::string> f;
        std::vector<std::string> out;
        for (const auto& e : ll.log()) {
            if (e.kind == "field") f[e.name] = e.value;
            if (e.kind == "call" && e.name == "printFields" && e.value == "0")
                out.push_back(f["iSteuerung"] + "|" + f["Bezeichnung"] + "|" + f["Eh"] + "|" + f["Total"]);
        }
        return out;
    }
    std::string feld(const std::string& name) const { return ll.value(report::DeclKind::Field, name); }
    // The print run's loop over one block: the heading with the first printed row, then every
    // declared line printed by the caller.
    void block(int kind, int erste, int letzte, int blockRowCount) {
        bool headingDone = false;
        // Rows count by their amount in column 8, so an empty row in the block does not delay the
        // closing line.
        int rowsLeft = 0;
        for (int r = erste; r <= letzte; ++r)
            if (!kond.cell(8, r).empty()) ++rowsLeft;
        for (int r = erste; r <= letzte && rowsLeft >= 1; ++r) {
            // A result other than 0 means the row was skipped: the heading is still due and the
            // count stays as it is.
            if (Devis_PrintRabatte(ll, s, tab, lauf, headingDone, blockRowCount, rowsLeft, r, 1, kind) != 0) continue;
            headingDone = true;
            --rowsLeft;
            // Devis_PrintRabatte leaves its last line declared but unprinted. For the final row of
            // a block that is the subtotal or rest line, so two rows give four lines from two
            // calls here.
            DokDruckZeileDrucken(ll);
        }
    }

    RegionalScope regional{".", "'"};
    kondi::TextRaster kond;
    posi::PosiRaster grid{3};
    DokDruckTabelle tab;
    DokDruckSchalter s;
    DokDruckLauf lauf;
    report::RecordingEngine ll;
};

TEST_F(DokDruckTotale, ExclusiveVatOneClass) {
    klasse(0, "8.1", "1000", "81.00");
    Devis_PrintMwstZeilen(ll, s, tab, lauf, 1);
    const std::vector<std::string> expected = {
        "12|MWSt|8.10 % von|1'000.00||81.00|81|1081",
        "15|||Total CHF||0.00|0|1081",
        "12| |||||0|1081",
    };
    EXPECT_EQ(zeilen(), expected);
    EXPECT_EQ(get("Voreinst", "MWStTxtMwstZeile"), "MWSt");  // stored for the next print
    EXPECT_EQ(feld("bKeinUebertragS1"), "true");              // no deductions after VAT

    ll.clearLog();
    s.DruckMenge = 1;
    // lauf still stands at 1081 from the first print, so only the control codes are compared.
    Devis_PrintMwstZeilen(ll, s, tab, lauf, 1);
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].substr(0, 4), "999|");
    EXPECT_EQ(z[1].substr(0, 4), "999|");
    EXPECT_EQ(z[2].substr(0, 3), "12|");
}

TEST_F(DokDruckTotale, ExclusiveVatThreeClassesEachWithItsOwnLetter) {
    klasse(0, "8.1", "1000", "81.00");
    klasse(1, "2.6", "500", "13.00");
    klasse(2, "3.8", "200", "7.60");
    set("MWST_A_anzeigen", "aktiv", "1");
    set("Voreinst", "MWStTxtMwstZeile", "MWST");
    s.DruckMenge = 1;
    // Each class but the last has its VAT in the first value column. The last one has it in the
    // second and closes the sum: 81.00 + 13.00 + 7.60 = 101.60, while the running total climbs
    // from 1000 to 1101.6.
    Devis_PrintMwstZeilen(ll, s, tab, lauf, 1);
    const std::vector<std::string> expected = {
        "12|MWST A)|8.10 % von|1'000.00|81.00||81|1081",
        "12|MWST B)|2.60 % von|500.00|13.00||13|1094",
        "12|MWST C)|3.80 % von|200.00|7.60|101.60|7.6|1101.6",
        "999|||Total CHF||0.00|0|1101.6",
        "12| |||||0|1101.6",
    };
    EXPECT_EQ(zeilen(), expected);
}

TEST_F(DokDruckTotale, ClassesAAndCAndPricesByHand) {
    klasse(0, "8.1", "1000", "81.00");
    klasse(2, "3.8", "200", "7.60");
    // Class B has no cells and gets no line, so C is the last class and carries the sum 88.60.
    Devis_PrintMwstZeilen(ll, s, tab, lauf, 1);
    auto z = zeilen();
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0], "12|MWSt|8.10 % von|1'000.00|81.00||81|1081");
    EXPECT_EQ(z[1], "12|MWSt|3.80 % von|200.00|7.60|88.60|7.6|1088.6");

    ll.clearLog();
    s.DruckPreisManuell = 1;
    // Rate and amount become dots to fill in by hand, yet the amount still counts: the running
    // total goes on from 1088.6 to 1169.6.
    Devis_PrintMwstZeilen(ll, s, tab, lauf, 1);
    z = zeilen();
    ASSERT_EQ(z.size(), 3u);  // no blank line after the end total
    EXPECT_EQ(z[0], "12|MWSt|CHF ........ ... von|1'000.00||..........|81|1169.6");
}

TEST_F(DokDruckTotale, InclusiveVatEndTotalAndInformation) {
    Devis_PrintEndTotal(ll, s, tab, lauf);  // prices exclusive: nothing
    EXPECT_TRUE(ll.log().empty());

    tab.mwstInklusive = true;
    // The brackets mark VAT contained in the price. The net printed for it is 1000 - 74.93 =
    // 925.07.
    klasse(0, "8.1", "1000", "(74.93)");
    kond.setCell(10, 0, "1000.00");
    kond.setCell(10, 36, "1000.00");
    set("Voreinst", "MWStTxtTotInkl", "MWST");
    s.DruckMwstInfo = 1;
    Devis_PrintEndTotal(ll, s, tab, lauf);
    const std::vector<std::string> expected = {
        "7||Total CHF|",
        "8|Im Betrag enthalten: MWST|MWST-Satz|MWSTBetrag",
        "9|CHF 925.07|8.10 %|CHF 74.93",
    };
    EXPECT_EQ(posZeilen(), expected);
    EXPECT_EQ(feld("bLinieObTotal"), "true");
    EXPECT_EQ(feld("bKeinUebertrag"), "true");

    // Several classes: the letters stand before the amounts.
    ll.clearLog();
    klasse(1, "2.6", "500", "(12.67)");
    s.MwstMehrere = true;
    s.DruckMwstInfo = 1;
    lauf.RestanzGedruckt = true;  // the deductions after VAT closed the cascade already
    // With the rest line already printed, the total line with code 7 is left out and only the VAT
    // information follows. Class A gets blanks in place of a letter so that the amounts line up
    // with B.
    Devis_PrintEndTotal(ll, s, tab, lauf);
    const std::vector<std::string> mehrere = {
        "8|Im Betrag enthalten: MWST|MWST-Satz|MWSTBetrag",
        "9|      CHF 925.07|8.10 %|CHF 74.93",
        "9| B) CHF 487.33|2.60 %|CHF 12.67",
    };
    EXPECT_EQ(posZeilen(), mehrere);
}

TEST_F(DokDruckTotale, TwoRowDiscountBlock) {
    set("Voreinst", "RabattTxt", "Rabatte");
    kond.setCell(3, 12, "10");
    kond.setCell(7, 12, "100");
    kond.setCell(8, 12, "10.00");
    kond.setCell(4, 13, "5");
    kond.setCell(8, 13, "5.00");
    lauf.LaufendesTotal = 100;
    ASSERT_EQ(Devis_BlockZeilen(kond, "TA"), 2);
    // The first row only shows its 10.00; the last one carries the sum 15.00 and takes it off in
    // one step, so the running total goes from 100 to 85 there.
    block(2, 12, 17, Devis_AnzahlKERabatt(kond, "TA"));
    const std::vector<std::string> expected = {
        "11|Rabatte|||||0|100",
        "12||10.00 % von|100.00|10.00||0|100",
        "13||CHF 5.00 ||5.00|15.00|-15|85",
        "14|||Zwischentotal CHF||15.00|0|85",
    };
    EXPECT_EQ(zeilen(), expected);
    EXPECT_FALSE(lauf.RestanzGedruckt);

    ll.clearLog();
    s.DruckMinus = 1;
    // The first run left 85 behind; without the reset the expected 85 at the end would be 70.
    lauf.LaufendesTotal = 100;
    block(2, 12, 17, 2);
    EXPECT_EQ(zeilen()[2], "13||CHF 5.00 ||5.00|- 15.00|-15|85");
}

TEST_F(DokDruckTotale, SingleRowSurchargeBlock) {
    kond.setCell(2, 23, "Kleinmengenzuschlag");
    kond.setCell(4, 23, "20");
    kond.setCell(8, 23, "20.00");
    lauf.LaufendesTotal = 100;
    // A single row is also the last one and gets code 13 at once. A surcharge raises the running
    // total, and its subtotal line shows the sum with the opposite sign, -20.00.
    block(6, 23, 24, 1);
    const std::vector<std::string> expected = {
        "11|Zuschläge|||||0|100",
        "13|Kleinmengenzuschlag|CHF 20.00 |||20.00|20|120",
        "14|||Zwischentotal CHF||-20.00|0|120",
    };
    EXPECT_EQ(zeilen(), expected);
}

TEST_F(DokDruckTotale, DeductionsAfterVatThatAdd) {
    set("Voreinst", "MWStTxtMwstZeile", "MWST");
    set("Voreinst", "RestanzTxt", "Restbetrag");
    kond.setCell(2, 30, "Verzugszins");
    kond.setCell(4, 30, "-50");
    kond.setCell(8, 30, "-50.00");
    // A negative deduction adds: the heading turns into a surcharge text, the amount gets a plus
    // and 1000 becomes 1050. This block ends with the rest line, code 15, and sets
    // RestanzGedruckt, which silences the total line in Devis_PrintEndTotal.
    block(5, 30, 35, 1);
    const std::vector<std::string> expected = {
        "11|Zuschläge nach MWSt MWST|||||0|1000",
        "13|Verzugszins|CHF + 50.00 CHF|||50.00|50|1050",
        "15|||Restbetrag CHF||-50.00|0|1050",
    };
    EXPECT_EQ(zeilen(), expected);
    EXPECT_TRUE(lauf.RestanzGedruckt);
    EXPECT_EQ(feld("bKeinUebertragS1"), "false");
}

TEST_F(DokDruckTotale, RowsWithoutAmountAreSkippedUnlessAllArePrinted) {
    kond.setCell(2, 1, "Lohn");
    kond.setCell(7, 1, "300");
    // Column 8 is empty, so the row is refused with 99 before anything reaches the engine, even
    // the heading.
    EXPECT_EQ(Devis_PrintRabatte(ll, s, tab, lauf, false, 1, 1, 1, 1, 1), 99);
    EXPECT_TRUE(ll.log().empty());

    set("Doku", "KERab0ProzPrinten", "1");
    EXPECT_EQ(Devis_PrintRabatte(ll, s, tab, lauf, false, 1, 1, 1, 1, 1), 0);
    DokDruckZeileDrucken(ll);
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], "11|Rabatt Kostenart|||||0|1000");
    EXPECT_EQ(z[1], "13|Lohn|0.00 % von|300.00||0.00|0|1000");  // a cost-type row as a rate row

    s.AbzDrucken = false;
    s.DruckMenge = 1;
    ll.clearLog();
    Devis_PrintRabatte(ll, s, tab, lauf, false, 1, 2, 1, 1, 1);
    EXPECT_EQ(zeilen()[0], "999| |||||0|1000");
}

TEST_F(DokDruckTotale, LowerCaseLinesAndAFullPage) {
    klasse(0, "8.1", "1000", "81.00");
    s.DruckKleinschrift = 1;
    // The first print attempt reports a full page and the next succeeds. The amount must not be
    // added again on the repeat, so the total stays at 1081.
    ll.scriptPrintFields({report::kPageFull, 0});
    Devis_PrintMwstZeilen(ll, s, tab, lauf, 1);
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 3u);  // the line that did not fit is printed once, on the next page
    EXPECT_EQ(z[0], "12|mwst|8.10 % von|1'000.00||81.00|81|1081");
    EXPECT_EQ(z[1], "15|||total chf||0.00|0|1081");
    EXPECT_EQ(ll.currentPage(), 2);
}

TEST_F(DokDruckTotale, BlockCountsAndClasses) {
    kond.setCell(8, 12, "1.00");
    kond.setCell(8, 19, "2.00");
    kond.setCell(8, 20, "3.00");
    kond.setCell(8, 31, "4.00");
    // TK gives its fixed number of rows whatever the cells hold. The other blocks count filled
    // amounts in column 8, and an unknown name gives 0.
    EXPECT_EQ(Devis_BlockZeilen(kond, "TK"), 10);
    EXPECT_EQ(Devis_BlockZeilen(kond, "TA"), 1);
    EXPECT_EQ(Devis_BlockZeilen(kond, "TM"), 2);
    EXPECT_EQ(Devis_BlockZeilen(kond, "TL"), 0);
    EXPECT_EQ(Devis_BlockZeilen(kond, "TN"), 1);
    EXPECT_EQ(Devis_BlockZeilen(kond, "XX"), 0);
    EXPECT_FALSE(Devis_MwstKlasseBenutzt(kond, "TT2"));
    klasse(1, "2.6", "10", "0.26");
    EXPECT_TRUE(Devis_MwstKlasseBenutzt(kond, "TT2"));
    EXPECT_FALSE(Devis_MwstKlasseBenutzt(kond, "TT4"));
}

}  // namespace
