// The article rows of a catalogue file without a window: prices as typed, finding, stepping,
// moving and copying, and a file that cannot be written.
#include "ArtikelTenant.h"

#include "platform/os/Regional.h"

#include <sys/stat.h>

namespace {

// The fixture has the same name as the class it tests, so the tests write artikel::ArtikelKatalog
// in full; the bare name would mean this fixture.
class ArtikelKatalog : public ArtikelTenant {};

TEST_F(ArtikelKatalog, TypedPricesAreReadOrRefused) {
    struct Fall {
        const char* text;
        bool ok;
        double preis;
    } faelle[] = {{"", true, 0},          {"12.5", true, 12.5},     {"1'250.50", true, 1250.5},
                  {" 7 ", true, 7},       {"-3.20", true, -3.2},    {"12a", false, 0},
                  {"zwölf", false, 0},    {"SFr. 12.34", false, 0}, {"1e3", false, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // The start value -1 shows whether PreisLesen wrote at all: an empty text must be accepted
        // and set the price to 0, which an untouched p would not match.
        double p = -1;
        EXPECT_EQ(artikel::PreisLesen(f.text, p), f.ok);
        if (f.ok) {
            EXPECT_DOUBLE_EQ(p, f.preis);
        }
    }
    EXPECT_EQ(artikel::PreisText(0), "");
    // The decimal sign comes from the regional format, so the expected ending is built from it:
    // with a point, 12.5 must end in ".50". Only the last three characters are compared, which
    // presumes a sign of one character.
    EXPECT_EQ(artikel::PreisText(12.5).substr(artikel::PreisText(12.5).size() - 3), os::processFormat().decimalSign + "50");
}

TEST_F(ArtikelKatalog, FindsExactlyAndStepsInNumberOrder) {
    lege({muster("B2", "Bolzen"), muster("A1", "Anker"), muster("C3", "Clip")});
    artikel::ArtikelKatalog k("100");
    EXPECT_EQ(k.Anzahl(), 3);
    ASSERT_TRUE(k.Suchen(1, "A1"));
    EXPECT_FALSE(k.Suchen(1, "a1"));  // case-sensitive
    // The first argument picks the column to search. 1 is artnr1, 2 is artnr2, which muster fills
    // with "L-" and the number, and 3 is the search text.
    EXPECT_EQ(k.Suchen(2, "L-C3")->artnr1, "C3");
    EXPECT_EQ(k.Suchen(3, "Bolzen")->artnr1, "B2");
    struct Schritt {
        const char* von;
        bool vor;
        // At either end the step stays where it is, so "C3" down gives "C3" again. An unknown
        // number counts like an empty one: "X9" down starts at "A1", although it would sort behind
        // "C3".
        const char* nach;
    } schritte[] = {{"", true, "A1"},   {"", false, "C3"},  {"A1", true, "B2"}, {"C3", true, "C3"},
                    {"B2", false, "A1"}, {"A1", false, "A1"}, {"X9", true, "A1"}, {"X9", false, "C3"}};
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(std::string(s.von) + (s.vor ? " down" : " up"));
        auto a = k.Schritt(s.von, s.vor);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->artnr1, s.nach);
    }
}

TEST_F(ArtikelKatalog, AMoveRemovesOnlyTheOldNumberAndKeepsTheUneditedColumns) {
    // As an SQL LIKE pattern "10_1" would match all three numbers, because "_" stands for any one
    // character. A delete by pattern would take the two neighbours along.
    lege({muster("10_1", "Rohr"), muster("1001", "Rohr gross"), muster("10%1", "Rohr klein")});
    artikel::ArtikelKatalog k("100");
    artikel::Artikel neu = muster("NEU", "Rohr neu");
    // These columns are emptied so that the values checked below can only come from the row named
    // in behaltenVon. The search text stays set and must win over the old one.
    neu.ean = neu.kartent = neu.euLink = neu.eanTxt = neu.waehrung = "";
    neu.ori = {};
    artikel::Speichern wie;
    wie.alteNrLoeschen = "10_1";
    // The row to copy from is also the row to be deleted, so its columns have to be carried over
    // before they are lost. The count stays at three: one row goes, one comes.
    wie.behaltenVon = "10_1";
    ASSERT_TRUE(k.Speichere(neu, wie)) << k.Fehler();
    EXPECT_EQ(zeilen(), 3);
    EXPECT_FALSE(k.Suchen(1, "10_1"));
    EXPECT_TRUE(k.Suchen(1, "1001"));  // "_" matched only itself
    auto a = k.Suchen(1, "NEU");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->suchtxt, "Rohr neu");
    EXPECT_EQ(a->ean, "7612345000011");
    EXPECT_EQ(a->kartent, "3200");
    EXPECT_EQ(a->euLink, "https://eu.example/10_1");
    EXPECT_EQ(a->ori[9], 10);
    EXPECT_EQ(a->waehrung, "Fr.");
    EXPECT_EQ(a->eanTxt, "Etikett 10_1");  // the label text is kept while the EAN function is off
    EXPECT_DOUBLE_EQ(a->spalten[9].vkb, 50.0);
}

TEST_F(ArtikelKatalog, AFileThatCannotBeWrittenChangesNothing) {
    lege({muster("A1", "Anker")});
    artikel::ArtikelKatalog k("100");
    ::chmod(katalog().c_str(), 0444);
    artikel::Artikel a = muster("B1", "Bolzen");
    artikel::Speichern wie;
    wie.alteNrLoeschen = "A1";
    // The result is kept in a variable and checked only after the file mode is restored, so that
    // neither a failed check nor the skip below leaves a read-only file behind.
    const bool ok = k.Speichere(a, wie);
    ::chmod(katalog().c_str(), 0644);
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    EXPECT_FALSE(ok);
    EXPECT_FALSE(k.Fehler().empty());
    EXPECT_EQ(zeilen("ARTNR1 = 'A1'"), 1);
    EXPECT_EQ(zeilen("ARTNR1 = 'B1'"), 0);
}

TEST_F(ArtikelKatalog, ALockedFileFailsTheSaveAndLosesNoRow) {
    lege({muster("A1", "Anker")});
    db::Connection andere;
    ASSERT_TRUE(andere.open(katalog(), db::OpenMode::Existing));
    // An exclusive SQLite transaction on a second connection keeps other connections from writing
    // until it ends, so Speichere can neither delete "A1" nor insert "B1".
    ASSERT_TRUE(andere.exec("BEGIN EXCLUSIVE"));
    artikel::ArtikelKatalog k("100");
    artikel::Speichern wie;
    wie.alteNrLoeschen = "A1";
    EXPECT_FALSE(k.Speichere(muster("B1", "Bolzen"), wie));
    // The lock has to go before the rows are counted, because zeilen opens a connection of its
    // own.
    ASSERT_TRUE(andere.exec("ROLLBACK"));
    EXPECT_EQ(zeilen("ARTNR1 = 'A1'"), 1);
    EXPECT_EQ(zeilen("ARTNR1 = 'B1'"), 0);
}

TEST_F(ArtikelKatalog, TheCatalogueIndexIsReadWithoutRegardToCase) {
    auto e = artikel::KatalogLesen("100");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "Elektro");
    EXPECT_EQ(artikel::KatalogLesen("200")->typ, 1);
    EXPECT_FALSE(artikel::KatalogLesen("999"));
    // a number never leaves the catalogue folder
    EXPECT_EQ(std::filesystem::path(artikel::ArtikelKatalog("../x").Pfad()).parent_path(), t.data / "Kataloge");
}

}  // namespace
