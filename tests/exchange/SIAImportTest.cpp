// The tender text reader on small texts in the layout of the PDF-to-text program.
#include <gtest/gtest.h>

#include "exchange/SIAImport.h"
#include "foundation/JoxStrings.h"

static double JoxStringsNumber(const std::string& s) { return JoxStrings::ToNumber(s, false); }

using namespace tender;

namespace {

std::string pad(std::string s, std::size_t n) {
    s.resize(std::max(n, s.size()), ' ');
    return s;
}

// A head, a main position with two positions (one with "per" instead of a quantity), a long
// multi-line position, and a total.
std::string Sample() {
    std::string t;
    auto line = [&](const std::string& l) { t += l + "\r\n"; };
    line("Leistungsverzeichnis Maler");
    line("Pos.   Text                                 Menge    ME     Preis    Betrag");
    line("");
    line(" 211 W\xE4nde streichen");
    line("  .110 Dispersion zweimal");
    line(pad("", 40) + "120.000  m2    12.50  A   1500.00");
    line("  .120 Grundierung");
    line(pad("", 40) + "per Stk  Stk     5.00  A      0.00");
    line("  .130 Abdecken");
    line("        Boden mit Folie");
    line("        Fenster mit Papier");
    line(pad("", 40) + "10.000  m      2.00  A     20.00");
    line("    Total W\xE4nde streichen            1520.00");
    line("Seite 1");   // the text's last line does not survive
    return t;
}

std::vector<Row> Rows(const std::string& text) {
    std::vector<Row> rows;
    Remembered st;
    const Outcome o = Parse(text, st, [&](const Row& r) { rows.push_back(r); });
    EXPECT_TRUE(o.ok) << o.textKey;
    return rows;
}

}  // namespace

TEST(TenderText, MainPositionsPositionsQuantitiesAndTotals) {
    const auto rows = Rows(Sample());
    ASSERT_GE(rows.size(), 20u);
    std::vector<Row> real(rows.begin(), rows.end() - 20);
    for (auto it = rows.end() - 20; it != rows.end(); ++it) EXPECT_EQ(it->kind, Empty);
    ASSERT_EQ(real.size(), 5u);
    EXPECT_EQ(real[0].kind, MainTitle);
    EXPECT_EQ(real[0].mainNumber, "211");
    EXPECT_EQ(real[0].text, "Wände streichen\r\n");
    EXPECT_EQ(real[1].kind, Position);
    EXPECT_EQ(real[1].positionNumber, "211.110");
    EXPECT_EQ(real[1].text, "Dispersion zweimal\r\n");
    EXPECT_EQ(real[1].unit, "m2");
    EXPECT_DOUBLE_EQ(JoxStringsNumber(real[1].quantity), 120);
    EXPECT_DOUBLE_EQ(JoxStringsNumber(real[1].price), 12.5);
    EXPECT_EQ(real[2].positionNumber, "211.120");
    EXPECT_DOUBLE_EQ(JoxStringsNumber(real[2].quantity), 4711.48);   // "per": the marker for quantity 0
    EXPECT_EQ(real[3].positionNumber, "211.130");
    EXPECT_EQ(real[3].text, " Abdecken\r\n Boden mit Folie\r\n Fenster mit Papier\r\n");   // short lines keep their breaks
    EXPECT_EQ(real[3].unit, "m");
    EXPECT_EQ(real[4].kind, Subtotal);
    EXPECT_EQ(real[4].text, "l Wände streichen   ");   // characters 9 to 28, whatever they hold
}

TEST(TenderText, NotATenderAndEmptyTexts) {
    Remembered st;
    std::vector<Row> rows;
    const Outcome o = Parse("Ein Brief\r\nmit Zeilen\r\n", st, [&](const Row& r) { rows.push_back(r); });
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.textKey, "T_2326");
    EXPECT_TRUE(rows.empty());
    // No "Pos." at all: only the twenty empty rows.
    rows.clear();
    ASSERT_TRUE(Parse("abc\r\n", st, [&](const Row& r) { rows.push_back(r); }).ok);
    EXPECT_EQ(rows.size(), 20u);
}

TEST(TenderText, LongLinesJoinIntoOneParagraph) {
    std::string t = "Pos.   Text      Menge    ME     Preis    Betrag\r\n\r\n 300 Titel\r\n  .010 Anstrich\r\n";
    t += "        " + std::string(60, 'a') + "\r\n        zweite Zeile\r\n";
    t += pad("", 40) + "1.000  St     3.00  A     3.00\r\nSeite 2\r\n";
    const auto rows = Rows(t);
    ASSERT_GE(rows.size(), 22u);
    EXPECT_EQ(rows[1].positionNumber, "300.010");
    EXPECT_EQ(rows[1].text, " Anstrich " + std::string(60, 'a') + " zweite Zeile");
}

#include "TestEnv.h"
#include "datastore/Base64.h"
#include "platform/db/Connection.h"
#include "platform/richtext/PlainText.h"

TEST(TenderRows, StoredAsPositionsOfTheDocument) {
    const auto file = testenv::freshDir("sia") / "DokWerte.3db";
    {
        db::Connection c;
        ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec("CREATE TABLE JoxPosi (PKEY INTEGER,RAPNR INTEGER,POSNR TEXT,KETYP TEXT,POSTXT BLOB,SPNR INTEGER,"
                           "SPTXT TEXT,MEH TEXT,MENGE REAL,PREIS REAL,PREISCOLOR INTEGER,TOTAL REAL,NETTO INTEGER,KATALOG TEXT,"
                           "VERBAND INTEGER,FALL INTEGET,MWSTTYP TEXT,RABFAKT REAL,PICTURE TEXT,PICWEITE INTEGER,PICHOEHE "
                           "INTEGER,AUSMASS INTEGER,TOTAL2 DOUBLE,PRIMARY KEY (PKEY, RAPNR))"));
        ASSERT_TRUE(c.exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR) VALUES (101, 0, 'alt'), (101, 3, 'Rapport')"));
    }
    std::vector<Row> rows;
    Remembered st;
    ASSERT_TRUE(Parse(Sample(), st, [&](const Row& r) { rows.push_back(r); }).ok);
    const auto fonts = [](int kind) { return RowFont{kind == Chapter ? "Times" : "Verdana", 11, kind == Subtotal, false, false}; };
    const auto w = WriteRows(file, rows, fonts, "7");
    ASSERT_TRUE(w.ok) << w.error;
    db::Connection c;
    ASSERT_TRUE(c.open(file));
    auto ds = c.select("SELECT * FROM JoxPosi WHERE RAPNR = 0 ORDER BY PKEY");
    ASSERT_EQ(ds.recordCount(), rows.size());
    EXPECT_EQ(ds.fieldByName("PKEY").asInteger(), 101);
    EXPECT_EQ(ds.fieldByName("POSNR").asString(), "211");
    EXPECT_EQ(ds.fieldByName("MEH").asString(), "");
    const std::string rtf = Base64Decode(ds.fieldByName("POSTXT").asString());
    EXPECT_EQ(richtext::rtfToPlainText(rtf), "Wände streichen");
    EXPECT_NE(rtf.find("Verdana"), std::string::npos);
    ds.next();
    EXPECT_EQ(ds.fieldByName("POSNR").asString(), "211.110");
    EXPECT_DOUBLE_EQ(ds.fieldByName("MENGE").asFloat(), 120);
    EXPECT_DOUBLE_EQ(ds.fieldByName("PREIS").asFloat(), 12.5);
    EXPECT_EQ(ds.fieldByName("KATALOG").asString(), "7");
    EXPECT_EQ(ds.fieldByName("PICHOEHE").asInteger(), 1);
    ds.next();   // "per": quantity 0, case 4711, unit and price kept
    EXPECT_DOUBLE_EQ(ds.fieldByName("MENGE").asFloat(), 0);
    EXPECT_EQ(ds.fieldByName("FALL").asInteger(), 4711);
    EXPECT_EQ(ds.fieldByName("MEH").asString(), "Stk");
    EXPECT_DOUBLE_EQ(ds.fieldByName("PREIS").asFloat(), 5);
    ds.next();
    ds.next();   // the subtotal
    EXPECT_EQ(ds.fieldByName("MEH").asString(), "Z*");
    EXPECT_EQ(ds.fieldByName("FALL").asInteger(), 777);
    EXPECT_EQ(ds.fieldByName("POSNR").asString(), "");
    ds.last();   // an empty row
    EXPECT_EQ(ds.fieldByName("POSTXT").asString(), "");
    EXPECT_EQ(ds.fieldByName("PICHOEHE").asInteger(), 0);
    EXPECT_EQ(ds.fieldByName("SPNR").asInteger(), 0);
    auto other = c.select("SELECT POSNR FROM JoxPosi WHERE RAPNR = 3");
    ASSERT_EQ(other.recordCount(), 1u);
    EXPECT_EQ(other.fieldByName("POSNR").asString(), "Rapport");
}

TEST(TenderRows, ATableThatRefusesTheRowsKeepsTheDocumentAsItWas) {
    const auto file = testenv::freshDir("sia") / "DokWerte.3db";
    {
        db::Connection c;
        ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec("CREATE TABLE JoxPosi (PKEY INTEGER PRIMARY KEY, POSNR TEXT)"));
        ASSERT_TRUE(c.exec("INSERT INTO JoxPosi VALUES (1, 'alt')"));
    }
    std::vector<Row> rows(3);
    const auto w = WriteRows(file, rows, {}, "1");
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.error.empty());
    db::Connection c;
    ASSERT_TRUE(c.open(file));
    EXPECT_EQ(c.select("SELECT * FROM JoxPosi").recordCount(), 1u);
}
