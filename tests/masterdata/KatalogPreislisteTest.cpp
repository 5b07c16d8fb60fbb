// Outside price lists: reading CSV and workbooks, broken files, and the import into a catalogue.
#include "KatalogTenant.h"

#include "masterdata/KatalogPreisliste.h"
#include "platform/excel/Workbook.h"

namespace {

class Preisliste : public KatalogTenant {
protected:
    // Maps database column to list heading, in that order: the key is a column of ART_JoxRudud,
    // the value the heading searched for in the list. EAN and VK2 are left out on purpose, as the
    // import test checks that unnamed columns keep their values. Each call returns a fresh map, so
    // a test may change its copy.
    std::map<std::string, std::string> zuordnung() {
        return {{"ARTNR1", "ArtNr"}, {"SUCHTXT", "Suchtext"}, {"ARTTXT", "Text"}, {"VK1", "Preis"}, {"MEH1", "Einheit"}};
    }
};

TEST_F(Preisliste, ReadsCsvInEitherEncodingAndEverySeparator) {
    struct Case { std::string name, bytes; };
    // The cells are compared as UTF-8, so the single cp1252 byte FC has to come back as C3 BC. The
    // literal after the byte order mark is split because the A of ArtNr would otherwise be read as
    // another hex digit of the escape.
    const std::vector<Case> cases = {
        {"semicolon cp1252", "ArtNr;Text;Preis\r\n1;M\xFC" "ller;12.50\r\n"},
        {"comma utf8 bom", "\xEF\xBB\xBF" "ArtNr,Text,Preis\n1,M\xC3\xBCller,12.50\n"},
        {"tab", "ArtNr\tText\tPreis\n1\tM\xC3\xBCller\t12.50"},
        {"quoted", "ArtNr;Text;Preis\n\"1\";\"M\xC3\xBCller\";\"12.50\"\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        katalog::Preisliste p;
        katalog::ListenFehler f;
        ASSERT_TRUE(katalog::LeseCsv(c.bytes, p, f)) << f.textKey;
        EXPECT_EQ(p.kopf, (std::vector<std::string>{"ArtNr", "Text", "Preis"}));
        // The tab case has no final line break and the quoted case ends in a blank line; both must
        // still give exactly one row.
        ASSERT_EQ(p.zeilen.size(), 1u);
        EXPECT_EQ(p.zeilen[0], (std::vector<std::string>{"1", "M\xC3\xBCller", "12.50"}));
    }
    katalog::Preisliste p;
    katalog::ListenFehler f;
    // Inside quotes the separator and the line break belong to the cell, and a doubled quote
    // stands for one.
    ASSERT_TRUE(katalog::LeseCsv("A;B\n\"x;\"\"y\"\"\nz\";2\n", p, f));
    EXPECT_EQ(p.zeilen[0][0], "x;\"y\"\nz");
}

TEST_F(Preisliste, BrokenListsAreToldWithTheirLineAndColumn) {
    struct Case { std::string name, bytes, key; std::size_t zeile, spalte; };
    const std::vector<Case> cases = {
        {"empty", "", "T_KAT06", 0, 0},
        {"blanks only", " \r\n\r\n", "T_KAT06", 0, 0},
        {"wrong separator", "ArtNr|Text|Preis\n1|a|2\n", "T_KAT05", 1, 0},
        {"open quote", "A;B\n1;\"abc\n2;3\n", "T_KAT03", 2, 2},
        {"text after quote", "A;B\n1;\"abc\"x;3\n", "T_KAT03", 2, 2},
        {"too many columns", "A;B\n1;2\n1;2;3\n", "T_KAT07", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        katalog::Preisliste p;
        katalog::ListenFehler f;
        EXPECT_FALSE(katalog::LeseCsv(c.bytes, p, f));
        EXPECT_EQ(f.textKey, c.key);
        EXPECT_EQ(f.zeile, c.zeile);
        EXPECT_EQ(f.spalte, c.spalte);
        EXPECT_TRUE(p.kopf.empty());
    }
    // An .xls that is really something else, and a broken workbook.
    testenv::writeFile(root / "liste.xls", "ArtNr;Text\n1;2\n");
    // The four bytes are the ZIP signature a real .xlsx begins with, so only what follows gives
    // the file away. fehlt.csv in the loop below is never written and stands for a missing file.
    testenv::writeFile(root / "kaputt.xlsx", std::string("PK\x03\x04", 4) + "garbage");
    for (const char* name : {"liste.xls", "kaputt.xlsx", "fehlt.csv"}) {
        SCOPED_TRACE(name);
        katalog::Preisliste p;
        katalog::ListenFehler f;
        EXPECT_FALSE(katalog::LeseDatei(root / name, p, f));
        EXPECT_FALSE(f.textKey.empty());
    }
}

TEST_F(Preisliste, PricesAsOutsideListsWriteThem) {
    // An apostrophe groups thousands, and so does a dot when a decimal comma follows: "1.234,5" is
    // 1234.5. The dot in "SFr." belongs to the currency. An empty text is a valid price of 0.
    const std::vector<std::pair<std::string, double>> ok = {
        {"12.50", 12.5}, {"12,50", 12.5}, {"1'234.50", 1234.5}, {"SFr. 12.34", 12.34}, {"12.32 Fr.", 12.32},
        {"1.234,5", 1234.5}, {"", 0}, {"-3", -3}, {"\xE2\x82\xAC 7", 7}};
    for (const auto& [text, value] : ok) {
        // Starts at -1 so that the empty text passes only if the call really writes 0.
        double v = -1;
        EXPECT_TRUE(katalog::PreisLesen(text, v)) << text;
        EXPECT_DOUBLE_EQ(v, value) << text;
    }
    for (const char* bad : {"abc", "12a", "1.2.3", "--1"}) {
        double v = 0;
        EXPECT_FALSE(katalog::PreisLesen(bad, v)) << bad;
    }
}

TEST_F(Preisliste, ImportFromCsvXlsxAndXlsKeepsWhatTheMappingDoesNotName) {
    katalog("K", "Katalog");
    // Article 1 already exists with an EAN and a VK2, so the import has to update its row and
    // leave those two alone.
    sql("K", "INSERT INTO ART_JoxRudud (ARTNR1, SUCHTXT, ARTTXT, VK1, EAN, VK2) VALUES ('1', 'alt', 'alt', 1, '7610', 9)");
    // The second data line has no article number and must be skipped, not refused. The price
    // "4,20" stays one cell because the separator is a semicolon.
    testenv::writeFile(root / "liste.csv", "ArtNr;Suchtext;Text;Preis;Einheit\n1;Farbe;Farbe weiss;12.50;l\n"
                                           ";leer;ohne Nummer;1;St\n2;Rolle;Rolle 20 cm;4,20;St\n");
    excel::Workbook wb;
    wb.sheets.push_back({"Blatt1", {}});
    const std::vector<std::string> kopf{"ArtNr", "Suchtext", "Text", "Preis", "Einheit"};
    for (std::size_t c = 0; c < kopf.size(); ++c) wb.sheets[0].set(0, c, excel::Cell::ofText(kopf[c]));
    wb.sheets[0].set(1, 0, excel::Cell::ofText("3"));
    wb.sheets[0].set(1, 1, excel::Cell::ofText("Pinsel"));
    wb.sheets[0].set(1, 2, excel::Cell::ofText("Pinsel fein"));
    // The price is a number cell here, not text, and the row has no cell under Einheit, so MEH1
    // ends up empty.
    wb.sheets[0].set(1, 3, excel::Cell::ofNumber(3.75));
    std::string error;
    ASSERT_TRUE(excel::writeXlsx(root / "liste.xlsx", wb, error)) << error;

    katalog::Preisliste p;
    katalog::ListenFehler f;
    ASSERT_TRUE(katalog::LeseDatei(root / "liste.csv", p, f));
    katalog::ImportErgebnis r = katalog::Importieren("K", p, zuordnung());
    ASSERT_TRUE(r.fehler.ok()) << r.fehler.textKey << r.fehler.text;
    // Updated and new articles count alike: 1 is updated, 2 is new.
    EXPECT_EQ(r.importiert, 2u);
    EXPECT_EQ(r.uebersprungen, 1u);
    ASSERT_TRUE(katalog::LeseDatei(root / "liste.xlsx", p, f)) << f.textKey;
    ASSERT_TRUE(katalog::Importieren("K", p, zuordnung()).fehler.ok());
    // In SQL, joining with NULL gives NULL, so the expected lines also show that a new article
    // gets an empty EAN and a VK2 of 0 instead of NULL.
    EXPECT_EQ(column("K", "SELECT ARTNR1 || '|' || SUCHTXT || '|' || VK1 || '|' || MEH1 || '|' || EAN || '|' || VK2 "
                          "FROM ART_JoxRudud ORDER BY ARTNR1"),
              (std::vector<std::string>{"1|Farbe|12.5|l|7610|9.0", "2|Rolle|4.2|St||0.0", "3|Pinsel|3.75|||0.0"}));

    // The sample .xls of the fixtures reads as a list too.
    ASSERT_TRUE(katalog::LeseDatei(testenv::fixture("excel/sample.xls"), p, f)) << f.textKey;
    EXPECT_FALSE(p.kopf.empty());
}

TEST_F(Preisliste, ALineThatDoesNotFitImportsNothingAndACancelNeither) {
    katalog("K", "Katalog");
    sql("K", "INSERT INTO ART_JoxRudud (ARTNR1, SUCHTXT, VK1) VALUES ('1', 'alt', 1)");
    const auto before = column("K", "SELECT ARTNR1 || '|' || SUCHTXT || '|' || VK1 FROM ART_JoxRudud");
    katalog::Preisliste p;
    katalog::ListenFehler f;
    // The line for article 1 is good and would turn "alt" into "neu"; only the next one has a
    // price in words. An import that kept lines written before the error would fail the comparison
    // with before.
    ASSERT_TRUE(katalog::LeseCsv("ArtNr;Suchtext;Text;Preis;Einheit\n1;neu;x;2;l\n2;b;x;zwei Franken;l\n", p, f));
    katalog::ImportErgebnis r = katalog::Importieren("K", p, zuordnung());
    EXPECT_EQ(r.fehler.textKey, "T_KAT10");
    EXPECT_EQ(r.fehler.zeile, 3u);
    EXPECT_EQ(r.fehler.spalte, 4u);
    EXPECT_EQ(r.fehler.text, "zwei Franken");
    EXPECT_EQ(column("K", "SELECT ARTNR1 || '|' || SUCHTXT || '|' || VK1 FROM ART_JoxRudud"), before);

    ASSERT_TRUE(katalog::LeseCsv("ArtNr;Suchtext;Text;Preis;Einheit\n1;neu;x;2;l\n2;b;x;3;l\n", p, f));
    // Returning false cancels. The list is valid this time, and the callback agrees only while
    // done is 0, so the import stops once a line is reported done.
    r = katalog::Importieren("K", p, zuordnung(), [](std::size_t done, std::size_t) { return done < 1; });
    EXPECT_TRUE(r.abgebrochen);
    EXPECT_EQ(column("K", "SELECT ARTNR1 || '|' || SUCHTXT || '|' || VK1 FROM ART_JoxRudud"), before);
    // A mapped heading the list lacks, and a mapping without the article number.
    auto z = zuordnung();
    z["VK2"] = "Preis2";
    EXPECT_EQ(katalog::Importieren("K", p, z).fehler.textKey, "T_KAT09");
    // z still names the absent heading Preis2, yet the answer changes to T_3117: the article
    // number is checked before the headings.
    z.erase("ARTNR1");
    EXPECT_EQ(katalog::Importieren("K", p, z).fehler.textKey, "T_3117");
    std::size_t files = 0;
    // Adds 1 for each regular file, after one refused and one cancelled import as well as the two
    // mapping errors.
    for (const auto& e : std::filesystem::directory_iterator(data / "Kataloge")) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);  // no temporary copy left behind
}

}  // namespace
