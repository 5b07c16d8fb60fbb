// The e-invoice of a printed document: built from the print's grids, it carries the totals of the
// printed cascade to the centime.
#include "accounting/ZugferdExport.h"
#include "accounting/ZugferdXml.h"
#include "conditions/KondiRaster.h"
#include "positions/PosiRaster.h"

#include <gtest/gtest.h>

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

}  // namespace
