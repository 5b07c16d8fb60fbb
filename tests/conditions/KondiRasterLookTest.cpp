// The conditions grid as laid down: rows by screen height, captions, colours; and the stored
// conditions surviving a load, the tidying and the store of every block.
#include "KondiTenant.h"
#include "conditions/KondiLaden.h"
#include "foundation/IniTexte.h"
#include "platform/os/Regional.h"

namespace {
using namespace kondi;

class KondiZahltext : public KondiTenant {};

// Values from 0.00001 up are written without exponent and 0.000001 as "1E-6". The long case keeps
// all 15 significant digits.
TEST_F(KondiZahltext, PlainDecimalsDownToAHundredThousandthThenTheExponent) {
    os::setDecimalSign(".");
    const struct {
        double value;
        const char* text;
    } cases[] = {{50, "50"},
                 {66.67, "66.67"},
                 {0.0001, "0.0001"},
                 {0.00005, "0.00005"},
                 {-0.000025, "-0.000025"},
                 {0.0000123456789012345, "0.0000123456789012345"},
                 {0.00001, "0.00001"},
                 {0.000001, "1E-6"}};
    for (const auto& c : cases) EXPECT_EQ(Zahltext(c.value), c.text) << c.value;
    // The decimal sign is a setting shared by the whole process, so the test puts the point back
    // at the end; otherwise later tests would read and write numbers with a comma.
    os::setDecimalSign(",");
    EXPECT_EQ(Zahltext(0.00005), "0,00005");
    os::setDecimalSign(".");
}

TEST(KondiRasterLook, RowsCaptionsAndColours) {
    // The extra rows all go to the deductions: 6 + 4 gives N10 as the last key, 37 + 4 gives 41
    // rows, and the final row moves from 36 to 40.
    for (auto [extra, rows, et] : {std::tuple{0, 37, 36}, {4, 41, 40}}) {
        TextRaster g;
        Raster_aufbauen(g, extra, {"Sonstiges"}, "MWST");
        EXPECT_EQ(g.rowCount(), rows);
        EXPECT_EQ(Blockzeile(g, 7), et);
        EXPECT_EQ(g.cell(1, et - 1), "N" + std::to_string(6 + extra));
        EXPECT_EQ(g.look(0, et).hintergrund, 0xEBEF92);
        EXPECT_EQ(g.look(3, et).schrift, 0x0000FF);
    }
    TextRaster g;
    Raster_aufbauen(g, 0, {"Sonstiges"}, "MWST");
    EXPECT_EQ(g.cell(2, 0), IniTexte::Text("T_291"));
    EXPECT_EQ(g.cell(4, 25), IniTexte::Text("T_600"));
    EXPECT_EQ(g.cell(9, 0), IniTexte::Text("T_123") + " 1)");
    EXPECT_EQ(g.cell(9, 11), IniTexte::Text("T_123") + " 2) ");
    EXPECT_EQ(g.cell(2, 1), "Sonstiges");
    // The rows are block headers of the short grid, valid only with no extra rows and before any
    // row is removed.
    struct { int row; std::int64_t band; } bands[] = {{0, 0x526AA8}, {18, 0x526AA8}, {22, 0x008080},
                                                    {25, 0xF1644B}, {29, 0x408080}};
    for (auto b : bands) {
        EXPECT_EQ(g.look(5, b.row).hintergrund, b.band) << b.row;
        EXPECT_EQ(g.look(2, b.row).schrift, 0xFFFFFF) << b.row;
        EXPECT_EQ(g.look(10, b.row).schrift, 0x00FFFF) << b.row;
        EXPECT_TRUE(g.look(2, b.row).fett) << b.row;
        EXPECT_EQ(g.look(1, b.row + 1).schrift, b.band) << b.row;  // keys drawn on their band
    }
    EXPECT_TRUE(g.look(8, 11).kursiv);
    EXPECT_EQ(g.look(3, 1).hintergrund, Aussehen::kFenster);
    EXPECT_EQ(g.look(5, 1).hintergrund, 0xE8E8FF);
    // Row 21, the amount already invoiced, takes a fixed amount but no percentage, so the window
    // colour is in column 4 and not in column 3.
    EXPECT_EQ(g.look(4, 21).hintergrund, Aussehen::kFenster);
    EXPECT_EQ(g.look(3, 21).hintergrund, 0xE8E8FF);
    EXPECT_EQ(g.look(9, 3).schrift, 0xE8E8FF);
    // Rows 19 and 20 are the quantity and scale discounts; their boxes start unticked.
    EXPECT_TRUE(g.hasCheckBox(19) && g.hasCheckBox(20) && !g.checked(19));
}

class KondiRundreise : public KondiTenant {};

TEST_F(KondiRundreise, StoredConditionsSurviveLoadTidyAndStore) {
    posi("L", "Std", 1000, 0, "A");
    posi("M", "kg", 200, 1, "A");
    // The column numbers start at 1 and the cost types at 0: PRO02 belongs to cost type 1, the "L"
    // position above, and PRO03 to cost type 2.
    exec("INSERT INTO JoxKondi (PKEY, PRO02, FIX02, PRO03) VALUES ('TK', 10, 5, 2)");
    exec("INSERT INTO JoxKondi (PKEY, TXT01, PRO01, TXT02, FIX02) VALUES ('TA', 'Rabatt', 5, 'Skonto', 20)");
    exec("INSERT INTO JoxKondi (PKEY, PRO01, MERA, FIX03) VALUES ('TM', 2.5, 1, 40)");
    exec("INSERT INTO JoxKondi (PKEY, TXT01, PRO01) VALUES ('TL', 'Zuschlag', 3)");
    exec("INSERT INTO JoxKondi (PKEY, PRO01) VALUES ('TT', 8.1)");
    exec("INSERT INTO JoxKondi (PKEY, TXT01, FIX01) VALUES ('TN', 'Anzahlung', 100)");
    exec("INSERT INTO JoxKondi (PKEY, RAB2, NETT, EXKL, RUND) VALUES ('TZ', 1, 0, 1, 1)");
    std::map<std::string, KondiSatz> vorher;
    // The result is dereferenced unchecked, so each of the seven keys needs its insert above.
    for (const char* key : {"TK", "TA", "TM", "TL", "TT", "TN", "TZ"}) vorher[key] = *Satz_lesen(doc, key);

    Kaskade k;
    Raster_aufbauen(k.kond, 0, {}, "MWST");
    LadeWerte w;
    w.mwstWort = "MWST";
    // The load gets the summing as a callback. It captures k by reference, so it fills the same
    // cascade that Kondi_laden works on.
    w.positionssummen = [&] {
        Kondi_Positionssummen(doc, k, {"000000"}, false, {"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"});
    };
    Kondi_laden(doc, k, w);
    // Tidying removes rows, such as those of cost types without positions, so the block limits
    // below are looked up afterwards and not kept from before.
    Kondi_Zeilen_bereinigen(k);
    // Without this flag no block would be written, and the comparison would hold without testing
    // the store.
    k.kondiGeaendert = true;
    const TextRaster& g = k.kond;
    Kondi_Block_speichern(doc, k, "TK", 0, Blockzeile(g, 2));
    Kondi_Block_speichern(doc, k, "TA", Blockzeile(g, 2), Blockzeile(g, 3));
    Kondi_Block_speichern(doc, k, "TM", Blockzeile(g, 3), Blockzeile(g, 4));
    Kondi_Block_speichern(doc, k, "TL", Blockzeile(g, 4), Blockzeile(g, 5));
    Kondi_Block_speichern(doc, k, "TT", Blockzeile(g, 5), Blockzeile(g, 6));
    Kondi_Block_speichern(doc, k, "TN", Blockzeile(g, 6), Blockzeile(g, 7));
    Kondi_Schalter_speichern(doc, k.schalter);

    for (const char* key : {"TK", "TA", "TM", "TL", "TT", "TN", "TZ"}) {
        const KondiSatz nach = *Satz_lesen(doc, key);
        const KondiSatz& v = vorher[key];
        EXPECT_EQ(nach.pro, v.pro) << key;
        EXPECT_EQ(nach.fix, v.fix) << key;
        // In these two blocks column 2 holds captions, cost-type names and VAT words, and the
        // store writes them as texts, so they may differ from the empty ones inserted.
        if (std::string(key) != "TK" && std::string(key) != "TT") EXPECT_EQ(nach.txt, v.txt) << key;
        EXPECT_EQ(std::tie(nach.stra, nach.mera, nach.rab2, nach.nett, nach.exkl, nach.rund),
                  std::tie(v.stra, v.mera, v.rab2, v.nett, v.exkl, v.rund))
            << key;
    }
}

}  // namespace
