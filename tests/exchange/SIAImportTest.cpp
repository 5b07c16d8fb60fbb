// The tender text reader on small texts in the layout of the PDF-to-text program.
#include <gtest/gtest.h>

#include "exchange/SIAImport.h"
#include "foundation/JoxStrings.h"

// Feeds small tender texts to Parse, which hands its rows to a callback one by one and reports
// success and refused fields in its outcome. The first tests check the rows themselves: kind,
// numbers, unit, text and the twenty empty rows at the end. The next ones check which numbers and
// units are refused, and on which line of the text. The last two pass rows on to WriteRows and
// read the JoxPosi table back, once where it takes them and once where it can't. Quantities and
// prices stay strings in a Row, so this helper turns them into numbers for comparison.
static double JoxStringsNumber(const std::string& s) { return JoxStrings::ToNumber(s, false); }

using namespace tender;

namespace {

// Only lengthens: the new size is the larger of n and the present one, so pad("", 40) gives forty
// blanks and a longer text comes back uncut.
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
    // The umlaut goes in as the single byte E4, while the tests expect "ä" as the source file
    // encodes it, so the reader's conversion is checked too. The escape ends at "n" because that
    // is no hex digit; a following a to f would be taken into it.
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

// Gathers the rows of a text that must parse. The check is an EXPECT because a fatal ASSERT can't
// stand in a function that returns a value; after a failure the rows received so far still come
// back.
std::vector<Row> Rows(const std::string& text) {
    std::vector<Row> rows;
    const Outcome o = Parse(text, [&](const Row& r) { rows.push_back(r); });
    EXPECT_TRUE(o.ok) << o.textKey;
    return rows;
}

}  // namespace

TEST(TenderText, MainPositionsPositionsQuantitiesAndTotals) {
    const auto rows = Rows(Sample());
    // Must stop the test here: on fewer than twenty rows, end() - 20 below would point before the
    // vector.
    ASSERT_GE(rows.size(), 20u);
    std::vector<Row> real(rows.begin(), rows.end() - 20);
    for (auto it = rows.end() - 20; it != rows.end(); ++it) EXPECT_EQ(it->kind, Empty);
    // One main title, three positions and one subtotal; the heading, the column line and the page
    // line give no rows.
    ASSERT_EQ(real.size(), 5u);
    EXPECT_EQ(real[0].kind, MainTitle);
    EXPECT_EQ(real[0].mainNumber, "211");
    EXPECT_EQ(real[0].text, "Wände streichen\r\n");
    EXPECT_EQ(real[1].kind, Position);
    // The main number 211 and the position's own ".110" are joined; the text holds only the short
    // form.
    EXPECT_EQ(real[1].positionNumber, "211.110");
    EXPECT_EQ(real[1].text, "Dispersion zweimal\r\n");
    EXPECT_EQ(real[1].unit, "m2");
    EXPECT_DOUBLE_EQ(JoxStringsNumber(real[1].quantity), 120);
    EXPECT_DOUBLE_EQ(JoxStringsNumber(real[1].price), 12.5);
    EXPECT_EQ(real[2].positionNumber, "211.120");
    EXPECT_DOUBLE_EQ(JoxStringsNumber(real[2].quantity), 4711.48);   // "per": the marker for quantity 0
    EXPECT_EQ(real[3].positionNumber, "211.130");
    // With several text lines each one starts with a blank and the last has no break, unlike the
    // single line of .110 above, which has no blank and keeps its break.
    EXPECT_EQ(real[3].text, " Abdecken\r\n Boden mit Folie\r\n Fenster mit Papier\r\n");   // short lines keep their breaks
    EXPECT_EQ(real[3].unit, "m");
    EXPECT_EQ(real[4].kind, Subtotal);
    // Four blanks and "Tota" fill the first eight characters, so the cut starts at the "l" and
    // runs for twenty.
    EXPECT_EQ(real[4].text, "l Wände streichen   ");   // characters 9 to 28, whatever they hold
}

TEST(TenderText, NotATenderAndEmptyTexts) {
    std::vector<Row> rows;
    const Outcome o = Parse("Ein Brief\r\nmit Zeilen\r\n", [&](const Row& r) { rows.push_back(r); });
    EXPECT_FALSE(o.ok);
    // The failure is told by a message key, and the callback must not have been called before it.
    EXPECT_EQ(o.textKey, "T_2326");
    EXPECT_TRUE(rows.empty());
    // No "Pos." at all: only the twenty empty rows.
    rows.clear();
    ASSERT_TRUE(Parse("abc\r\n", [&](const Row& r) { rows.push_back(r); }).ok);
    EXPECT_EQ(rows.size(), 20u);
}

TEST(TenderText, LongLinesJoinIntoOneParagraph) {
    std::string t = "Pos.   Text      Menge    ME     Preis    Betrag\r\n\r\n 300 Titel\r\n  .010 Anstrich\r\n";
    // The sixty characters make the difference: the sample's text lines, all under twenty, keep
    // their breaks, while here the whole position becomes one paragraph joined by blanks.
    t += "        " + std::string(60, 'a') + "\r\n        zweite Zeile\r\n";
    t += pad("", 40) + "1.000  St     3.00  A     3.00\r\nSeite 2\r\n";
    const auto rows = Rows(t);
    // The title, one position and the twenty empty rows; also guards the access to rows[1].
    ASSERT_GE(rows.size(), 22u);
    EXPECT_EQ(rows[1].positionNumber, "300.010");
    EXPECT_EQ(rows[1].text, " Anstrich " + std::string(60, 'a') + " zweite Zeile");
}

// The tender's numbers in its own form: digits, "'" between thousands, one "." before the decimals.
// Any other form is refused by the file's line and field, never read as another number; its
// position is read without it.
TEST(TenderText, NumbersInTheTendersFormAreReadOthersRefusedByLine) {
    const struct Case {
        std::string quantity, unit, price;
        double readQuantity, readPrice;   // -1: refused
    } cases[] = {
        {"120.000", "m2", "12.50", 120, 12.5},
        {"1'003.250", "m", "0.75", 1003.25, 0.75},
        {"12'500'000", "Stk", "1'250.05", 12500000, 1250.05},
        {"5", "h", "7", 5, 7},
        {"12,5", "m", "7,50", -1, -1},      // read as grouping, these gave 125 and 750
        {"3.000", "m", "12,50", 3, -1},     // 1250
        {"3.000", "m", "1.250,05", 3, -1},  // 1.25005
        {"1e3", "m", "NaN", -1, -1},        // both gave 0, untold
        {"12'5", "m", "1'25.00", -1, -1},
        {"-5", "m", "+7.00", -1, -1},
        {".5", "m", "5.", -1, -1},
        {"1..2", "m", "1.2.3", -1, -1},
        {"0x10", "m", "inf", -1, -1},
    };
    std::string t = "LV\r\nPos.   Text                                 Menge    ME     Preis    Betrag\r\n\r\n 211 W\xE4nde\r\n";
    int line = 4;
    std::vector<int> quantityLines;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Counting from 100 keeps every position number at three digits, .100 to .112.
        t += "  ." + std::to_string(100 + i) + " Position\r\n";
        t += pad("", 40) + c.quantity + "  " + c.unit + "    " + c.price + "  A   1.00\r\n";
        line += 2;
        quantityLines.push_back(line);
    }
    t += "Seite 1\r\n";
    std::vector<Row> rows;
    const Outcome o = Parse(t, [&](const Row& r) { rows.push_back(r); });
    ASSERT_TRUE(o.ok);
    std::vector<tender::Refusal> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.quantity + " " + c.price);
        // Row 0 is the main title 211, so case i is found one row further on.
        const Row& r = rows[i + 1];
        ASSERT_EQ(r.positionNumber, "211." + std::to_string(100 + i));
        EXPECT_EQ(r.unit, c.unit);
        // A refused number reads as 0, hence the -1 raised to 0. It is not the 4711.48 that "per"
        // leaves, so the two can be told apart.
        EXPECT_DOUBLE_EQ(JoxStringsNumber(r.quantity), std::max(0.0, c.readQuantity));
        EXPECT_DOUBLE_EQ(JoxStringsNumber(r.price), std::max(0.0, c.readPrice));
        // Quantity goes in before price because the lists are compared by index: a line with both
        // refused, such as "12,5" and "7,50", must report them in this order with the same line
        // number.
        if (c.readQuantity < 0) expected.push_back({tender::Refusal::Field::Quantity, c.quantity, quantityLines[i]});
        if (c.readPrice < 0) expected.push_back({tender::Refusal::Field::Price, c.price, quantityLines[i]});
    }
    // Equal sizes are needed before indexing, and they also show that no accepted number was
    // reported as refused.
    ASSERT_EQ(o.refused.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(o.refused[i].field, expected[i].field) << i;
        EXPECT_EQ(o.refused[i].text, expected[i].text) << i;
        EXPECT_EQ(o.refused[i].line, expected[i].line) << expected[i].text;
    }
}

// "Z*" marks a subtotal row and "T*" a title by their unit: a position is neither. A text position
// after a subtotal keeps its own (empty) unit, and a quantity column that names a marker is refused.
TEST(TenderText, APositionNeverTakesTheUnitOfASubtotal) {
    std::string t = "Pos.   Text                                 Menge    ME     Preis    Betrag\r\n\r\n 211 W\xE4nde\r\n";
    t += "  .110 Dispersion\r\n" + pad("", 40) + "120.000  m2    12.50  A   1500.00\r\n";
    t += "    Total W\xE4nde                      1500.00\r\n";
    t += "  .120 Regiearbeiten nach Aufwand\r\n";   // text only: no quantity line
    t += "  .130 Abdecken\r\n" + pad("", 40) + "10.000  Z*     2.00  A     20.00\r\n";
    t += "Seite 1\r\n";
    std::vector<Row> rows;
    const Outcome o = Parse(t, [&](const Row& r) { rows.push_back(r); });
    ASSERT_TRUE(o.ok);
    // Title, .110, subtotal, .120 and .130, then the empty rows. Row 3 thus comes directly after
    // the subtotal, where a unit left over from it would show.
    ASSERT_EQ(rows.size(), 5u + 20u);
    EXPECT_EQ(rows[2].kind, Subtotal);
    EXPECT_EQ(rows[3].kind, Position);
    EXPECT_EQ(rows[3].positionNumber, "211.120");
    EXPECT_EQ(rows[3].unit, "");
    EXPECT_EQ(rows[4].positionNumber, "211.130");
    EXPECT_EQ(rows[4].unit, "");
    // Only the unit is dropped: the quantity on the same line is still read.
    EXPECT_DOUBLE_EQ(JoxStringsNumber(rows[4].quantity), 10);
    ASSERT_EQ(o.refused.size(), 1u);
    EXPECT_EQ(o.refused[0].field, tender::Refusal::Field::Unit);
    EXPECT_EQ(o.refused[0].text, "Z*");
    // Column line, blank, title, two lines for .110, the total, .120 and .130 make eight; the
    // refused unit is on the ninth.
    EXPECT_EQ(o.refused[0].line, 9);
    for (std::size_t i = 5; i < rows.size(); ++i) EXPECT_EQ(rows[i].unit, "") << i;
}

#include "TestEnv.h"
#include "datastore/Base64.h"
#include "platform/db/Connection.h"
#include "platform/richtext/PlainText.h"

TEST(TenderRows, StoredAsPositionsOfTheDocument) {
    const auto file = testenv::freshDir("sia") / "DokWerte.3db";
    {
        // The block closes this connection before WriteRows opens the file by its path.
        db::Connection c;
        ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec("CREATE TABLE JoxPosi (PKEY INTEGER,RAPNR INTEGER,POSNR TEXT,KETYP TEXT,POSTXT BLOB,SPNR INTEGER,"
                           "SPTXT TEXT,MEH TEXT,MENGE REAL,PREIS REAL,PREISCOLOR INTEGER,TOTAL REAL,NETTO INTEGER,KATALOG TEXT,"
                           "VERBAND INTEGER,FALL INTEGET,MWSTTYP TEXT,RABFAKT REAL,PICTURE TEXT,PICWEITE INTEGER,PICHOEHE "
                           "INTEGER,AUSMASS INTEGER,TOTAL2 DOUBLE,PRIMARY KEY (PKEY, RAPNR))"));
        // Both rows may share PKEY 101 because the key includes RAPNR. The first belongs to the
        // document and is to be replaced, the second must survive.
        ASSERT_TRUE(c.exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR) VALUES (101, 0, 'alt'), (101, 3, 'Rapport')"));
    }
    std::vector<Row> rows;
    ASSERT_TRUE(Parse(Sample(), [&](const Row& r) { rows.push_back(r); }).ok);
    // The font is chosen by row kind. A main title is not a Chapter, so the first row's RTF has to
    // name Verdana.
    const auto fonts = [](int kind) { return RowFont{kind == Chapter ? "Times" : "Verdana", 11, kind == Subtotal, false, false}; };
    const auto w = WriteRows(file, rows, fonts, "7");
    ASSERT_TRUE(w.ok) << w.error;
    db::Connection c;
    ASSERT_TRUE(c.open(file));
    auto ds = c.select("SELECT * FROM JoxPosi WHERE RAPNR = 0 ORDER BY PKEY");
    // The old row "alt" is gone, otherwise there would be one row more; numbering starts again at
    // 101.
    ASSERT_EQ(ds.recordCount(), rows.size());
    EXPECT_EQ(ds.fieldByName("PKEY").asInteger(), 101);
    EXPECT_EQ(ds.fieldByName("POSNR").asString(), "211");
    EXPECT_EQ(ds.fieldByName("MEH").asString(), "");
    // The text is stored as RTF in Base64, so it is decoded before being compared; the break that
    // ended the parsed title no longer appears in the plain text.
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
    // Parse's marker 4711.48 must not end up as a quantity: it is turned into 0, and FALL carries
    // the case instead.
    EXPECT_DOUBLE_EQ(ds.fieldByName("MENGE").asFloat(), 0);
    EXPECT_EQ(ds.fieldByName("FALL").asInteger(), 4711);
    EXPECT_EQ(ds.fieldByName("MEH").asString(), "Stk");
    EXPECT_DOUBLE_EQ(ds.fieldByName("PREIS").asFloat(), 5);
    ds.next();
    ds.next();   // the subtotal
    // A subtotal is recognised in the table by this unit, which is why Parse refuses "Z*" as the
    // unit of a position.
    EXPECT_EQ(ds.fieldByName("MEH").asString(), "Z*");
    EXPECT_EQ(ds.fieldByName("FALL").asInteger(), 777);
    EXPECT_EQ(ds.fieldByName("POSNR").asString(), "");
    ds.last();   // an empty row
    // No RTF shell is stored for an empty row; the column stays empty.
    EXPECT_EQ(ds.fieldByName("POSTXT").asString(), "");
    EXPECT_EQ(ds.fieldByName("PICHOEHE").asInteger(), 0);
    EXPECT_EQ(ds.fieldByName("SPNR").asInteger(), 0);
    auto other = c.select("SELECT POSNR FROM JoxPosi WHERE RAPNR = 3");
    ASSERT_EQ(other.recordCount(), 1u);
    EXPECT_EQ(other.fieldByName("POSNR").asString(), "Rapport");
}

// WriteRows replaces the document's rows, so a failure must not leave the old ones removed.
TEST(TenderRows, ATableThatRefusesTheRowsKeepsTheDocumentAsItWas) {
    const auto file = testenv::freshDir("sia") / "DokWerte.3db";
    {
        db::Connection c;
        ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
        // Has no RAPNR, MEH or other columns the rows need, so writing them fails in the database.
        ASSERT_TRUE(c.exec("CREATE TABLE JoxPosi (PKEY INTEGER PRIMARY KEY, POSNR TEXT)"));
        ASSERT_TRUE(c.exec("INSERT INTO JoxPosi VALUES (1, 'alt')"));
    }
    std::vector<Row> rows(3);
    const auto w = WriteRows(file, rows, {}, "1");
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.error.empty());
    // A new connection reads what the file holds after the failure.
    db::Connection c;
    ASSERT_TRUE(c.open(file));
    EXPECT_EQ(c.select("SELECT * FROM JoxPosi").recordCount(), 1u);
}
