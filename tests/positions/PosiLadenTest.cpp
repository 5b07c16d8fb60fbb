// Loading the stored positions of a report into the grid.
#include "PosiTenant.h"

#include <tuple>

#include "foundation/JoxStrings.h"
#include "positions/Zahlformat.h"

namespace {
using namespace posi;

class PosiLaden : public PosiTenant {};

TEST_F(PosiLaden, EveryCaseCodeLoadsAsItsRowKind) {
    insert({.pkey = 1, .posnr = "100", .ketyp = "L", .text = "Malen", .meh = "m2", .menge = 2, .preis = 12.5, .total = 25});
    insert({.pkey = 2, .fall = 4722, .posnr = "101", .ketyp = "L", .meh = "m2", .menge = 2, .preis = 12.5});
    insert({.pkey = 3, .fall = 4711, .posnr = "102", .ketyp = "M", .meh = "kg", .menge = 5, .preis = 4, .total = 20});
    insert({.pkey = 4, .fall = 1000, .ketyp = "L", .text = "x", .meh = "m"});
    insert({.pkey = 5, .fall = 888, .ketyp = "L", .meh = "Z*", .menge = 1, .preis = 9, .total = 45});
    insert({.pkey = 6, .fall = 777, .ketyp = "L", .meh = "Z**", .menge = 1, .preis = 9, .total = 45});
    insert({.pkey = 7, .fall = 666, .text = "Bild", .meh = "St"});
    insert({.pkey = 8, .ketyp = "2", .text = "Titel", .meh = "T**", .mwst = "B"});
    insert({.pkey = 9, .text = "nur Text", .meh = "", .mwst = "B", .menge = 3, .preis = 2});
    exec("UPDATE JoxPosi SET PICTURE = 'c:\\\\Bilder\\\\a.png', PICWEITE = 40 WHERE PKEY = 7");

    e.Posi_Dokument_laden();
    const PosiRaster& g = e.grid;
    EXPECT_EQ(g.rowCount(), 31);  // padded to 30 position rows
    EXPECT_EQ(g.cell(cTotal, 1), "25.00");
    EXPECT_EQ(g.cell(cTotal, 2), "(25.00)");
    EXPECT_EQ(g.cell(cMenge, 3), "per");
    EXPECT_EQ(g.cell(cTotal, 3), "");
    EXPECT_EQ(g.cell(cText, 4), Umbruchtext());
    EXPECT_EQ(g.cell(cText, 4).size(), 60u);
    EXPECT_EQ(g.row(4).hoehe, 17);
    EXPECT_EQ(g.row(4).farbe, e.w.umbruchFarbe);
    EXPECT_EQ(g.cell(cKeTyp, 4), "");
    for (int r : {5, 6}) {
        EXPECT_EQ(g.cell(cMenge, r), "") << r;
        EXPECT_EQ(g.cell(cPreis, r), "") << r;
        EXPECT_TRUE(g.row(r).z[cTotal].fett) << r;
        EXPECT_FALSE(g.row(r).knopf) << r;
        EXPECT_EQ(g.row(r).farbe, e.w.totalFarbe) << r;
    }
    EXPECT_EQ(g.cell(cTotal, 5), "25.00");  // the level-1 sum, recomputed on loading
    EXPECT_EQ(g.row(7).z[cKeTyp].kommentar, "c:\\Bilder\\a.png");
    EXPECT_EQ(g.row(7).z[cSpNr].kommentar, "40");
    EXPECT_EQ(g.cell(cMark, 7), ".");
    EXPECT_EQ(g.cell(cKeTyp, 8), "M");  // a stored digit becomes its letter
    EXPECT_EQ(g.cell(cMwst, 8), "");    // no VAT class on titles
    EXPECT_EQ(g.cell(cMwst, 9), "");    // nor on rows without unit
    EXPECT_EQ(g.cell(cMenge, 9), "");
    EXPECT_TRUE(e.meldungen.empty());
    // The padding stored the whole grid once: keys 101 to 130.
    const auto keys = stored("POSNR");
    ASSERT_EQ(keys.size(), 30u);
    EXPECT_EQ(keys.begin()->first, 101);
    EXPECT_EQ(keys.rbegin()->first, 130);
    EXPECT_EQ(keys.at(101), "100");
}

// A document loaded into the grid of another keeps nothing of it: every row as a fresh grid loads it.
TEST_F(PosiLaden, ReloadingLeavesNothingOfTheRowsBefore) {
    insert({.pkey = 1, .fall = 12, .ketyp = "L", .text = "{\\rtf1 rot}", .meh = "m2", .menge = 2, .preis = 12.5,
            .total = 20, .rabfakt = 20});
    insert({.pkey = 2, .fall = 4722, .meh = "m2", .menge = 2, .preis = 12.5});
    insert({.pkey = 3, .fall = 1000, .text = "x", .meh = "m"});
    insert({.pkey = 4, .fall = 888, .meh = "Z*", .total = 45});
    insert({.pkey = 5, .fall = 666, .text = "Bild", .meh = "St"});
    insert({.pkey = 6, .netto = 1, .meh = "T*"});
    exec("UPDATE JoxPosi SET PICTURE = 'c:\\\\Bilder\\\\a.png', PICWEITE = 40 WHERE PKEY = 5");
    exec("UPDATE JoxPosi SET PREIS = 'zwölf' WHERE PKEY = 2");
    e.LoadPositions(1);
    exec("DELETE FROM JoxPosi");
    for (int k = 1; k <= 32; ++k)
        insert({.pkey = k, .posnr = std::to_string(k), .text = "Zeile", .meh = "m", .menge = 1, .preis = 3, .total = 3});
    e.LoadPositions(1);
    Positionen frisch;
    frisch.doc = e.doc;
    frisch.w = e.w;
    frisch.LoadPositions(1);
    ASSERT_EQ(e.grid.rowCount(), frisch.grid.rowCount());
    for (int r = 0; r < e.grid.rowCount(); ++r) EXPECT_TRUE(e.grid.row(r) == frisch.grid.row(r)) << r;
    // Nor does a load that fails: the grid is empty, not the document before.
    e.doc.alias = "Fehlt";
    e.LoadPositions(1);
    for (int r = 1; r < e.grid.rowCount(); ++r) EXPECT_EQ(e.grid.cell(cPosNr, r), "") << r;
}

TEST_F(PosiLaden, TimeAndMaterialDiscountsShowFactorOrPercentage) {
    e.RegieDoku = true;
    insert({.pkey = 1, .posnr = "1", .meh = "h", .sptxt = "Lohn %", .menge = 3, .preis = 10, .rabfakt = 80});
    insert({.pkey = 2, .posnr = "2", .meh = "h", .sptxt = "Lohn", .menge = 3, .preis = 10, .rabfakt = 2});
    e.LoadPositions(1);
    EXPECT_EQ(e.grid.cell(cTotal, 1), "24.00");
    EXPECT_EQ(e.grid.row(1).z[cTotal].schrift, kBlau);
    EXPECT_EQ(e.grid.cell(cTotal, 2), "60.00");
    EXPECT_EQ(e.grid.row(2).z[cTotal].schrift, kFuchsia);
}

TEST_F(PosiLaden, PlainStoredTextAndEmptyKeys) {
    exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSTXT, PICHOEHE, MEH) VALUES (1, 0, 'Klartext', 0, 'St')");
    exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSTXT, PICHOEHE, MEH) VALUES (0, 0, 'leer', 0, 'St')");
    exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSTXT, PICHOEHE, MEH) VALUES (2, 5, 'anderer Rapport', 0, 'St')");
    e.LoadPositions(1);
    EXPECT_EQ(e.grid.cell(cText, 1), "");  // key 0 leaves its row empty (it loads first)
    EXPECT_EQ(e.grid.cell(cText, 2), "Klartext");
    for (int r = 1; r < e.grid.rowCount(); ++r) EXPECT_NE(e.grid.cell(cText, r), "anderer Rapport");
}

TEST_F(PosiLaden, BrokenRowsLoadWhatCanBeReadAndTellOnce) {
    insert({.pkey = 1, .posnr = "gut", .text = "Text", .meh = "m2", .menge = 1, .preis = 3, .total = 3});
    exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, MEH, MENGE, PREIS) VALUES (2, 0, 'b64', '@@not*base64', 1, 'm', 2, 5)");
    exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, MEH, FALL) VALUES (3, 0, 'fall', ?1, 1, 'm', 5555)",
         {{1, Base64Encode(std::string("{\\rtf1 offen"))}});
    exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, MEH, MENGE, PREIS) VALUES (4, 0, 'preis', '', 1, 'm', 2, 'zwölf')");
    e.LoadPositions(1);
    ASSERT_EQ(e.meldungen.size(), 1u);  // told once for all rows
    EXPECT_NE(e.meldungen[0].find("2, 3, 4"), std::string::npos) << e.meldungen[0];
    EXPECT_EQ(e.grid.cell(cPosNr, 1), "gut");
    EXPECT_EQ(e.grid.cell(cTotal, 1), "3.00");
    EXPECT_EQ(e.grid.cell(cText, 2), "@@not*base64");
    EXPECT_EQ(e.grid.cell(cPreis, 2), "5.00");
    EXPECT_EQ(e.grid.cell(cFall, 3), "5555");  // kept, so the next store writes it back
    EXPECT_EQ(e.grid.cell(cPreis, 4), "zwölf");
    // The store after the padding keeps every readable value; the broken text stays readable.
    const auto txt = stored("POSTXT");
    EXPECT_EQ(Text_dekodieren(txt.at(102)), "@@not*base64");
    EXPECT_EQ(stored("FALL").at(103), "5555");
    EXPECT_EQ(Text_dekodieren(txt.at(103)), "{\\rtf1 offen");
    EXPECT_EQ(stored("MENGE").at(104), "2");
    EXPECT_EQ(stored("PREIS").at(104), "zwölf");
}

// SQLite keeps a value of another type where the column's affinity cannot convert it: each loads as
// its value reads (a real in a whole-number column truncated, a text by its leading number, a blob
// in a text column as its bytes).
TEST_F(PosiLaden, ValuesStoredWithAnotherTypeLoadAsTheirValuesRead) {
    exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, SPNR, VERBAND, MEH, MENGE, PREIS, FALL, KATALOG, "
         "AUSMASS, MWSTTYP) VALUES (1, 0, x'4142', 5, 1, 7.9, 'drei', 'm', 'zwei', 5, 12.7, NULL, 7.9, x'42')");
    exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, SPNR, VERBAND, MEH, MENGE, PREIS, FALL, AUSMASS) "
         "VALUES (2.0, 0.0, 'zwei', 'WmVpbGU=', '1', '3', 2.5, 'kg', 4, '7.5', '0', '0042')");
    e.LoadPositions(1);
    const int a = rowOf("AB"), b = rowOf("zwei");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    const std::tuple<int, int, std::string> zellen[] = {
        {a, cText, "5"},       {a, cSpNr, "7"},    {a, cVerband, "0"},  {a, cMenge, ""},
        {a, cPreis, "5.00"},   {a, cFall, "12"},   {a, cKatalog, ""},   {a, cAusmass, "7"},
        {a, cMwst, "B"},       {b, cText, "Zeile"}, {b, cSpNr, "3"},    {b, cVerband, "2"},
        {b, cMenge, Format(e.w.mengenFormat, 4)}, {b, cPreis, "7.50"}, {b, cAusmass, "42"}};
    for (const auto& [r, c, text] : zellen) EXPECT_EQ(e.grid.cell(c, r), text) << r << " " << c;
    EXPECT_EQ(e.grid.row(a).z[cPreis].schrift, kRot);
    ASSERT_EQ(e.meldungen.size(), 1u);  // the text that is no base64
}

TEST_F(PosiLaden, FailedSelectNeverReplacesTheStoredRows) {
    insert({.pkey = 1, .posnr = "A", .meh = "m"});
    e.doc.alias = "Fehlt";  // no such document folder: the open fails
    e.LoadPositions(1);
    EXPECT_FALSE(e.meldungen.empty());
    e.doc.alias = "Doc1";
    e.Posi_alle_speichern(1);  // the grid does not hold the stored rows
    EXPECT_EQ(stored("POSNR").at(1), "A");
}

TEST(PosiFormat, Pictures) {
    os::setDecimalSign(".");
    os::setThousandsSeparator("'");
    EXPECT_EQ(Format("#,###,##0.00", 3750), "3'750.00");
    EXPECT_EQ(Format("(#,###,##0.00)", 25), "(25.00)");
    EXPECT_EQ(Format("##,###,##0.##", 2.5), "2.5");
    EXPECT_EQ(Format("##,###,##0.##", 2), "2");
    EXPECT_EQ(Format("##,###,##0.000", 1.23456), "1.235");
    EXPECT_EQ(Format("######0", 101), "101");
    EXPECT_EQ(Format("#,###,##0.00", -1234567.005), "-1'234'567.01");
    EXPECT_EQ(Format("#,###,##0.00", 0), "0.00");
    EXPECT_EQ(Format("#,###,##0.00", -0.004), "0.00");
    EXPECT_EQ(Format("000.00", 5), "005.00");
    EXPECT_EQ(Format("#,###,##0.00", 12345678901234567.0), "12'345'678'901'234'568.00");
    os::setDecimalSign(",");
    os::setThousandsSeparator(".");
    EXPECT_EQ(Format("#,###,##0.00", 1234.5), "1.234,50");
    EXPECT_EQ(Format("(#,###,##0.00)", -7), "(-7,00)");
    // Signs of more than one byte, and none.
    os::setDecimalSign("\xc2\xb7");
    os::setThousandsSeparator("\xe2\x80\x99");
    EXPECT_EQ(Format("#,###,##0.00", -1234567.5), "-1\xe2\x80\x99" "234\xe2\x80\x99" "567\xc2\xb7" "50");
    EXPECT_EQ(Format("##,###,##0.##", 2), "2");
    os::setDecimalSign("");
    os::setThousandsSeparator("");
    EXPECT_EQ(Format("#,###,##0.00", 1234.5), "1234.50");
    os::setDecimalSign(".");
    os::setThousandsSeparator("'");
}

}  // namespace

namespace {
TEST(PosiZahl, ReadsAsToNumberInsideAndOutsideAnOperation) {
    os::setDecimalSign(".");
    os::setThousandsSeparator("'");
    const char* texte[] = {"", "0", "12.50", "1'250.00", "-3.5", "(25.00)", "abc", "12abc", " 7 ", "1,5",
                           "3.750,00", ".5", "+2", "1e3", "12.", "''1", "-", "0.1", "-0", "0000012.5",
                           "12345678901234.5", "123456789012345.6", "9007199254740993", "0.1234567890123456789",
                           "1'234'567'890'123'456.78", "0.0000000000000000000000001", "000000000000000000000000000000000000000001.5",
                           "1'2.3'4", "1\xe2\x80\x99" "250.50", "1\xc2\xa0" "250,5", "9007199254740992.5"};
    // The decimal sign and the thousands separator: a separator of one byte, of more than one, none.
    const std::pair<const char*, const char*> zeichen[] = {
        {".", "'"}, {",", "."}, {".", "\xe2\x80\x99"}, {",", "\xc2\xa0"}, {".", ""}, {".", " "}};
    for (const auto& [sign, tausender] : zeichen) {
        os::setDecimalSign(sign);
        os::setThousandsSeparator(tausender);
        for (const char* t : texte) {
            const double ohne = posi::Zahl(t);
            const posi::Zahlenstand stand;
            EXPECT_EQ(posi::Zahl(t), JoxStrings::ToNumber(t, false)) << t << " " << sign;
            EXPECT_EQ(posi::Zahl(t), ohne) << t << " " << sign;
        }
    }
    os::setDecimalSign(".");
    os::setThousandsSeparator("'");
}
}  // namespace
