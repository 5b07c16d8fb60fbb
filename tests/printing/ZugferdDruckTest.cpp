// The e-invoice of a printed document: built from the print's grids, it carries the totals of the
// printed cascade to the centime.
#include "accounting/ZugferdExport.h"
#include "accounting/ZugferdXml.h"
#include "conditions/KondiBerechnen.h"
#include "conditions/KondiRaster.h"
#include "platform/report/core/Expression.h"
#include "platform/report/core/Types.h"
#include "positions/PosiRaster.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>

#include "RegionalScope.h"

namespace {

struct Line {
    const char *nr, *text, *unit, *qty, *price, *total, *vat, *fall;
};

posi::PosiRaster positions(const std::vector<Line>& lines) {
    posi::PosiRaster p(static_cast<int>(lines.size()) + 1);
    int r = 1;
    for (const Line& l : lines) {
        p.setCell(posi::cPosNr, r, l.nr);
        p.setCell(posi::cText, r, l.text);
        p.setCell(posi::cMeh, r, l.unit);
        p.setCell(posi::cMenge, r, l.qty);
        p.setCell(posi::cPreis, r, l.price);
        p.setCell(posi::cTotal, r, l.total);
        p.setCell(posi::cMwst, r, l.vat);
        p.setCell(posi::cFall, r, l.fall);
        ++r;
    }
    return p;
}

TEST(ZugferdDruck, TheInvoiceCarriesThePrintedCascadeToTheCentime) {
    RegionalScope swiss(".", "'");   // the grid's texts as a Swiss desktop writes them
    // Class A 8.1 % with a 5 % discount on its 1000.00, class B 2.6 % with a 50.00 surcharge.
    const posi::PosiRaster p = positions({
        {"", "Malerarbeiten", "", "", "", "", "", "666"},          // title row
        {"1", "Wand streichen", "m2", "40", "25.00", "1000.00", "A", ""},
        {"", "Bitte Möbel abdecken", "", "", "", "", "", ""},      // text row
        {"2", "Farbe", "Stk", "4", "50.00", "200.00", "B", ""},
        {"", "Zwischentotal", "", "", "", "1200.00", "", "888"},
    });
    kondi::TextRaster k;
    kondi::Raster_aufbauen(k, 0, {}, "MWST");
    k.setCell(10, 0, "1200");
    const int tt = kondi::Blockzeile(k, 5);
    k.setCell(3, tt + 1, "8.1");
    k.setCell(4, tt + 1, "950.00");
    k.setCell(9, tt + 1, "76.95");
    k.setCell(3, tt + 2, "2.6");
    k.setCell(4, tt + 2, "250.00");
    k.setCell(9, tt + 2, "6.50");
    k.setCell(10, kondi::Blockzeile(k, 7), "1283.45");
    // The discount and the surcharge rows that make the difference to the lines.
    k.setCell(8, kondi::Blockzeile(k, 2) + 1, "-50.00");
    k.setCell(8, kondi::Blockzeile(k, 4) + 1, "50.00");

    ZugferdDruckDaten d;
    d.posi = &p;
    d.kond = &k;
    d.nummer = "RE-1";
    d.datum = "16.12.2025";
    d.waehrung = "SFr";
    d.iban = "CH44 3199 9123 0008 8901 2";
    d.verkaeufer.name = "Maler Muster GmbH";
    d.kaeufer.name = "Anna Meier";
    const ZugferdRechnung r = ZugferdRechnungAusDruck(d);
    ASSERT_EQ(r.positionen.size(), 2u);   // titles, texts and subtotals are no invoice lines
    EXPECT_EQ(r.positionen[0].einheit, "MTK");
    EXPECT_EQ(r.positionen[1].einheit, "H87");
    EXPECT_DOUBLE_EQ(r.positionen[1].steuer.satz, 2.6);
    EXPECT_EQ(r.waehrung, "CHF");
    ASSERT_EQ(r.zuAbschlaege.size(), 2u);
    EXPECT_FALSE(r.zuAbschlaege[0].zuschlag);
    EXPECT_DOUBLE_EQ(r.zuAbschlaege[0].betrag, 50.0);
    EXPECT_TRUE(r.zuAbschlaege[1].zuschlag);

    const ZugferdErgebnis x = ZugferdXmlText(r);
    EXPECT_EQ(x.summen.positionen, 120000);
    EXPECT_EQ(x.summen.steuerBasis, 120000);
    EXPECT_EQ(x.summen.steuer, 7695 + 650);
    EXPECT_EQ(x.summen.zahlbar, 128345);
    EXPECT_FALSE(x.hat(ZugferdKorrektur::SteuerBetrag));
    EXPECT_FALSE(x.hat(ZugferdKorrektur::Rundung));
}

// The conditions grid as the totals cascade computes it for gross or net lines of class A.
kondi::TextRaster cascade(double lines, bool inclusive, double deduction = 0, double rate = 8.1) {
    kondi::Kaskade k;
    k.schalter.mwstModus = inclusive ? 1 : 0;
    k.dKeSumme[0][0][0] = lines;
    k.dMwstSatzA = rate;
    kondi::Raster_aufbauen(k.kond, 0, {}, "MWST");
    kondi::Uebersicht_beschriften(k.blind);
    k.kond.setCell(3, k.blockzeile(5) + 1, kondi::Zahltext(rate));
    if (deduction != 0) k.kond.setCell(4, k.blockzeile(6) + 1, kondi::Zahltext(deduction));
    k.Summen_uebernehmen();
    k.Kondi_berechnen(0);
    return k.kond;
}

TEST(ZugferdDruck, GrossLinesBecomeNetLinesWithTheVatContained) {
    RegionalScope swiss(".", "'");
    struct Case {
        const char* name;
        std::vector<Line> lines;
        bool inclusive;
        double deduction;
        long long lineTotal, tax, grand, prepaid, due;
    };
    const Case cases[] = {
        {"one gross line", {{"1", "Wand", "m2", "40", "27.025", "1081.00", "A", ""}}, true, 0, 100000, 8100, 108100, 0,
         108100},
        {"the same net", {{"1", "Wand", "m2", "40", "25.00", "1000.00", "A", ""}}, false, 0, 100000, 8100, 108100, 0,
         108100},
        // Three gross lines whose VAT contained does not split evenly: the nets still add up.
        {"three gross lines",
         {{"1", "Wand", "m2", "1", "10.00", "10.00", "A", ""},
          {"2", "Decke", "m2", "1", "10.00", "10.00", "A", ""},
          {"3", "Sockel", "m", "1", "10.00", "10.00", "A", ""}},
         true, 0, 2775, 225, 3000, 0, 3000},
        {"a deduction after VAT is paid, not rounding", {{"1", "Wand", "m2", "40", "25.00", "1000.00", "A", ""}}, false,
         300, 100000, 8100, 108100, 30000, 78100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const posi::PosiRaster p = positions(c.lines);
        double sum = 0;
        for (const Line& l : c.lines) {
            double v = 0;
            std::from_chars(l.total, l.total + std::char_traits<char>::length(l.total), v);
            sum += v;
        }
        const kondi::TextRaster k = cascade(sum, c.inclusive, c.deduction);
        ZugferdDruckDaten d;
        d.posi = &p;
        d.kond = &k;
        d.mwstInklusive = c.inclusive;
        d.nummer = "RE-1";
        d.verkaeufer.name = "Maler Muster GmbH";
        d.verkaeufer.mwstNummer = "CHE-123.456.789 MWST";
        d.kaeufer.name = "Anna Meier";
        const ZugferdErgebnis x = ZugferdXmlText(ZugferdRechnungAusDruck(d));
        EXPECT_EQ(x.summen.positionen, c.lineTotal);
        EXPECT_EQ(x.summen.abschlaege + x.summen.zuschlaege, 0);
        EXPECT_EQ(x.summen.steuer, c.tax);
        EXPECT_EQ(x.summen.gesamt, c.grand);
        EXPECT_EQ(x.summen.bezahlt, c.prepaid);
        EXPECT_EQ(x.summen.rundung, 0);
        EXPECT_EQ(x.summen.zahlbar, c.due);
        EXPECT_FALSE(x.hat(ZugferdKorrektur::SteuerBetrag));
    }
}

// A class that the cascade shows without lines of its own (the reports of a time-and-material
// invoice) is one line of its net.
TEST(ZugferdDruck, AClassWithoutLinesIsOneLineOfItsNet) {
    RegionalScope swiss(".", "'");
    const posi::PosiRaster p(1);
    const kondi::TextRaster k = cascade(1081.00, true);
    ZugferdDruckDaten d;
    d.posi = &p;
    d.kond = &k;
    d.mwstInklusive = true;
    d.leistung = "Regiearbeiten";
    const ZugferdRechnung r = ZugferdRechnungAusDruck(d);
    ASSERT_EQ(r.positionen.size(), 1u);
    EXPECT_EQ(r.positionen[0].name, "Regiearbeiten");
    EXPECT_DOUBLE_EQ(r.positionen[0].nettoBetrag, 1000.00);
    EXPECT_TRUE(r.zuAbschlaege.empty());
}

// Lines that are not the rows of the document printed (a grid still holding another document's
// positions) miss its net by more than any rounding: the class is one line of its net, and no
// "Rundung" line makes up the difference; a real rounding of up to 5 centimes stays one.
TEST(ZugferdDruck, LinesThatMissTheNetByMoreThanTheRoundingGiveWayToOneLine) {
    RegionalScope swiss(".", "'");
    struct Case {
        const char* name;
        const char* lineTotal;
        std::size_t lines;
        double rounding;
    };
    for (const Case& c : {Case{"another document's rows", "18450.00", 1, 0}, Case{"a rounding of 3 centimes", "99.97", 1, 0.03},
                          Case{"6 centimes off", "99.94", 1, 0}}) {
        SCOPED_TRACE(c.name);
        const posi::PosiRaster p = positions({{"1.1", "Wand", "m2", "1", c.lineTotal, c.lineTotal, "A", ""}});
        const kondi::TextRaster k = cascade(100.00, false);
        ZugferdDruckDaten d;
        d.posi = &p;
        d.kond = &k;
        d.leistung = "Malerarbeiten";
        const ZugferdRechnung r = ZugferdRechnungAusDruck(d);
        ASSERT_EQ(r.positionen.size(), c.lines);
        double sum = 0;
        for (const ZugferdPosition& z : r.positionen) sum += z.nettoBetrag;
        double made = 0;
        for (const ZugferdZuAbschlag& a : r.zuAbschlaege) made += a.betrag;
        EXPECT_NEAR(sum + made, 100.00, 1e-9);
        EXPECT_NEAR(made, c.rounding, 1e-9);
    }
}

// A position's text is rich text in the grid: its line carries the words, not the RTF source.
// The due date is the invoice date plus the payment terms' days, over months and years.
TEST(ZugferdDruck, LinesAreNamedByTheirTextAndTheInvoiceIsDueWhenItsTermsSay) {
    RegionalScope swiss(".", "'");
    const posi::PosiRaster p = positions({
        {"1", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 W\\'e4nde streichen,\\par  zweimal\\par}", "m2", "40",
         "25.00", "1000.00", "A", ""},
    });
    const kondi::TextRaster k = cascade(1000.00, false);
    struct Case {
        const char* datum;
        int tage;
        const char* faellig;
    };
    for (const Case& c : {Case{"17.12.2026", 30, "16.01.2027"}, Case{"31.01.2027", 30, "02.03.2027"},
                          Case{"31.01.2028", 30, "01.03.2028"}, Case{"17.12.2026", 0, ""}, Case{"", 30, ""}}) {
        SCOPED_TRACE(std::string(c.datum) + " + " + std::to_string(c.tage));
        ZugferdDruckDaten d;
        d.posi = &p;
        d.kond = &k;
        d.datum = c.datum;
        d.zahlungszielTage = c.tage;
        d.zahlungsbedingungen = "30 Tage netto";
        const ZugferdRechnung r = ZugferdRechnungAusDruck(d);
        ASSERT_EQ(r.positionen.size(), 1u);
        EXPECT_EQ(r.positionen[0].name, "W\xC3\xA4nde streichen, zweimal");
        EXPECT_EQ(r.faelligAm, c.faellig);
        EXPECT_EQ(r.zahlungsbedingungen, "30 Tage netto");
    }
}

// The cascade's cells and the print's numbers under a C library that writes a decimal comma
// (as Qt leaves it for a German environment): a rate of 8.1 stays 8.1.
TEST(ZugferdDruck, NumbersIgnoreTheCLibrarysDecimalComma) {
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE locale";
    RegionalScope swiss(".", "'");
    EXPECT_EQ(kondi::Zahltext(8.1), "8.1");
    EXPECT_EQ(kondi::Zahltext(1438.7), "1438.7");
    EXPECT_EQ(report::numberText(1438.7), "1438.7");
    EXPECT_DOUBLE_EQ(report::numberValue("1'438.70"), 1438.7);
    EXPECT_EQ(report::formatNumber(1438.7, 2), "1'438.70");
    const kondi::TextRaster k = cascade(1000.00, false);
    EXPECT_DOUBLE_EQ(k.number(3, kondi::Blockzeile(k, 5) + 1), 8.1);
    EXPECT_DOUBLE_EQ(k.number(9, kondi::Blockzeile(k, 5) + 1), 81.0);
    std::setlocale(LC_NUMERIC, old.c_str());
}

}  // namespace
