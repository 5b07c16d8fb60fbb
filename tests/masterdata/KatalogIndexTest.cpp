// The catalogue index and files: new, change, copy, difference catalogue, delete and update.
#include "KatalogTenant.h"

#include "masterdata/KatalogAktualisierung.h"

namespace {

// Calls the catalogue functions without any window and compares their results with the index rows
// and the files ART_<number>.3db in the Kataloge folder. A refusal comes back as a text key, for a
// new catalogue also with the number of the field concerned, and must leave index and folder
// unchanged. Creating, changing and copying also leave the resulting number in
// KatalogWahl().aKatalogNrNeu. The update tests work on the article tables of two catalogues and
// steer the run through callbacks.
class Katalog : public KatalogTenant {
protected:
    // werte is one "column=value" pair, split at the first "=": "VK7B=3" adds VK7B to the column
    // list and 3 to the values. The fixed columns start at 0, so tests that need another value
    // there set it with an UPDATE afterwards. The number is bound once and used for both ARTNR1
    // and SUCHTXT.
    void artikel(const std::string& nr, const std::string& artnr, const std::string& werte = "") {
        sql(nr, "INSERT INTO ART_JoxRudud (ARTNR1, SUCHTXT, VERBAND, VK1B, VK2B, VK3B, VK4B, VK5B, VK6B" +
                    std::string(werte.empty() ? "" : ", ") + (werte.empty() ? "" : werte.substr(0, werte.find('='))) +
                    ") VALUES (?1, ?1, 0, 0, 0, 0, 0, 0, 0" + (werte.empty() ? "" : ", " + werte.substr(werte.find('=') + 1)) + ")",
            db::Params().set(1, artnr));
    }
};

TEST_F(Katalog, NewCatalogueWritesItsRowAndItsEmptyFileAndRefusesWhatExists) {
    katalog("AB1", "Malerei", 1);
    EXPECT_EQ(index(), (std::vector<std::string>{"AB1|Malerei|1|0"}));
    EXPECT_TRUE(std::filesystem::exists(file("AB1")));
    EXPECT_EQ(KatalogWahl().aKatalogNrNeu, "AB1");
    EXPECT_TRUE(column("AB1", "SELECT COUNT(*) FROM ART_JoxRudud") == std::vector<std::string>{"0"});
    // feld says which input is at fault: 1 for the number, 2 for the name. The refused cases run
    // against the single catalogue "AB1", and the index checked afterwards shows that none of them
    // left a row.
    struct Case { std::string nr, name, key; int feld; };
    for (const Case& c : std::vector<Case>{{"", "x", "T_173", 1},
                                           {"N1", "", "T_174", 2},
                                           {"ab1", "Andere", "T_175", 1},   // case of letters ignored
                                           {"N2", "MALEREI", "T_176", 2}}) {
        SCOPED_TRACE(c.nr + "/" + c.name);
        const katalog::Ergebnis r = katalog::Neu(c.nr, c.name, 0);
        EXPECT_EQ(r.textKey, c.key);
        EXPECT_EQ(r.feld, c.feld);
    }
    // "_" is taken literally: A_1 is no match for AB1. A name keeps its blanks.
    ASSERT_TRUE(katalog::Neu("A_1", " Gips ", 0).ok());
    EXPECT_EQ(index(), (std::vector<std::string>{"AB1|Malerei|1|0", "A_1| Gips |0|0"}));
    EXPECT_EQ(KatalogWahl().aKatalogNrNeu, "A_1");
}

TEST_F(Katalog, ChangeRenamesTheFileKeepsOneRowAndNeverReplacesAnotherCatalogue) {
    katalog("abc", "Alt");
    katalog("X", "Andere");
    artikel("abc", "100");
    // Only the case of the letters changes, so the catalogue's own number must not count as
    // already taken. The blanks around the name are removed here, whereas a new catalogue keeps
    // them.
    ASSERT_TRUE(katalog::Aendern("abc", "ABC", "  Neu ", 1, 1).ok());
    EXPECT_EQ(index(), (std::vector<std::string>{"ABC|Neu|1|1", "X|Andere|0|0"}));
    std::vector<std::string> names;
    // The names are read from the folder, because on a file system that ignores case exists()
    // would accept "ART_abc.3db" for "ART_ABC.3db" too. They are sorted since a directory has no
    // fixed order.
    for (const auto& e : std::filesystem::directory_iterator(data / "Kataloge")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ART_ABC.3db", "ART_X.3db", "Katalog.3db"}));
    EXPECT_EQ(column("ABC", "SELECT ARTNR1 FROM ART_JoxRudud"), std::vector<std::string>{"100"});
    EXPECT_EQ(KatalogWahl().aKatalogNrNeu, "ABC");
    // Only the name: the file stays.
    ASSERT_TRUE(katalog::Aendern("ABC", "ABC", "Name", 0, 0).ok());
    EXPECT_EQ(index(), (std::vector<std::string>{"ABC|Name|0|0", "X|Andere|0|0"}));
    // The number of another catalogue: refused, nothing renamed.
    EXPECT_EQ(katalog::Aendern("ABC", "x", "Name", 0, 0).textKey, "T_175");
    EXPECT_EQ(index(), (std::vector<std::string>{"ABC|Name|0|0", "X|Andere|0|0"}));
    EXPECT_TRUE(std::filesystem::exists(file("ABC")));
    // An empty number and an empty name have keys of their own here, different from those given
    // for a new catalogue.
    EXPECT_EQ(katalog::Aendern("ABC", "", "Name", 0, 0).textKey, "T_2370");
    EXPECT_EQ(katalog::Aendern("ABC", "ABC", "", 0, 0).textKey, "T_2371");
}

// Seven articles, each probing one condition of the difference catalogue. The plain copy must keep
// all seven; the difference keeps four.
TEST_F(Katalog, CopyKeepsEveryArticleAndTheDifferenceCatalogueDropsTheAssociations) {
    katalog("V", "Verband", 1);
    artikel("V", "A-verband", "VERBAND=1");
    sql("V", "UPDATE ART_JoxRudud SET VERBAND = 1 WHERE ARTNR1 = 'A-verband'");
    artikel("V", "B-vk1b", "VK7B=0");
    sql("V", "UPDATE ART_JoxRudud SET VK1B = 0.01 WHERE ARTNR1 = 'B-vk1b'");
    // VK7B lies outside the six prices that count, so this article stays even with a 3 in it.
    artikel("V", "C-vk7b", "VK7B=3");
    artikel("V", "D-plusminus");
    // The two prices add up to 0 and the article stays, which fits a test on the sum of VK1B to
    // VK6B; a test on each price would drop it.
    sql("V", "UPDATE ART_JoxRudud SET VK1B = 5, VK2B = -5 WHERE ARTNR1 = 'D-plusminus'");
    artikel("V", "E-null");
    // In SQL a sum with a NULL in it is NULL and so not different from 0; the article stays
    // despite the 9 in VK1B.
    sql("V", "UPDATE ART_JoxRudud SET VK3B = NULL, VK1B = 9 WHERE ARTNR1 = 'E-null'");
    // Dropped although its mark and its prices are 0, while "10.1" below stays: here the article
    // number itself decides.
    artikel("V", "1.100");
    artikel("V", "10.1");

    ASSERT_TRUE(katalog::Kopieren("V", "K", "Kopie", 1, false).ok());
    EXPECT_EQ(column("K", "SELECT COUNT(*) FROM ART_JoxRudud"), std::vector<std::string>{"7"});
    EXPECT_EQ(KatalogWahl().aKatalogNrNeu, "K");

    // Type 1 is passed on purpose. The index below shows 0 for this catalogue, so the difference
    // copy overrides it.
    ASSERT_TRUE(katalog::Kopieren("V", "Diff_V", "Differenzkat-V", 1, true).ok());
    EXPECT_EQ(column("Diff_V", "SELECT ARTNR1 FROM ART_JoxRudud ORDER BY ARTNR1"),
              (std::vector<std::string>{"10.1", "C-vk7b", "D-plusminus", "E-null"}));
    EXPECT_EQ(column("Diff_V", "SELECT DISTINCT VERBAND FROM ART_JoxRudud"), std::vector<std::string>{"0"});
    EXPECT_EQ(index(), (std::vector<std::string>{"Diff_V|Differenzkat-V|0|0", "K|Kopie|1|0", "V|Verband|1|0"}));
    // The same proposal again is refused; nothing is left behind in the folder.
    EXPECT_EQ(katalog::Kopieren("V", "diff_v", "Anders", 0, true).textKey, "T_175");
    // Names are compared without regard to case as well: "kopie" clashes with the "Kopie" made
    // above.
    EXPECT_EQ(katalog::Kopieren("V", "N", "kopie", 0, false).textKey, "T_176");
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(data / "Kataloge")) files += e.is_regular_file();
    EXPECT_EQ(files, 4u);  // index and three catalogues, no temporary copies
}

// Tabs count as blanks too. Each function answers with its own key for an empty name, and the copy
// is refused before a file is created.
TEST_F(Katalog, ANameOfBlanksIsRefusedLikeAnEmptyOne) {
    katalog("V", "Verband");
    const auto before = index();
    for (const char* blanks : {" ", "   ", "\t "}) {
        SCOPED_TRACE(std::string("[") + blanks + "]");
        EXPECT_EQ(katalog::Aendern("V", "V", blanks, 0, 0).textKey, "T_2371");
        EXPECT_EQ(katalog::Kopieren("V", "K", blanks, 0, false).textKey, "T_174");
        EXPECT_EQ(index(), before);
        EXPECT_FALSE(std::filesystem::exists(data / "Kataloge" / "ART_K.3db"));
    }
}

TEST_F(Katalog, DeleteRefusesTheMainCatalogueAndRemovesRowAndFileOnly) {
    katalog("Eigener", "Eigen");
    katalog("B", "Zweiter");
    std::filesystem::create_directories(data / "Kataloge" / "alt");
    // A file of the same name one folder deeper. Deleting "B" must not search subfolders.
    testenv::writeFile(data / "Kataloge" / "alt" / "ART_B.3db", "x");
    // The second argument names the main catalogue, which is refused before anything is removed;
    // an empty number has its own key.
    EXPECT_EQ(katalog::Loeschen("Eigener", "Eigener").textKey, "T_1504");
    EXPECT_EQ(katalog::Loeschen("", "Eigener").textKey, "T_105");
    ASSERT_TRUE(katalog::Loeschen("b", "Eigener").ok());  // the case of letters ignored
    EXPECT_EQ(index(), std::vector<std::string>{"Eigener|Eigen|0|0"});
    EXPECT_FALSE(std::filesystem::exists(file("B")));
    EXPECT_TRUE(std::filesystem::exists(data / "Kataloge" / "alt" / "ART_B.3db"));
}

TEST_F(Katalog, UpdateFillsEmptyPricesCopiesMissingArticlesAndDeletesOnRequest) {
    katalog("Q", "Quelle");
    katalog("Z", "Ziel");
    // Article X tests text, unit and price as one group. In the target VK3 is 0, so group 3 is
    // taken whole from the source (4.2 with its text and unit). VK5 is 12.5, so group 5 stays even
    // though the source says 13.0.
    sql("Q", "INSERT INTO ART_JoxRudud (ARTNR1, ARTNR2, STXT3, MEH3, VK3, STXT5, MEH5, VK5) "
             "VALUES ('X', 'q2', 'Q-Text3', 'kg', 4.2, 'Q-Text5', 'm', 13.0)");
    sql("Q", "INSERT INTO ART_JoxRudud (ARTNR1, ARTTXT, VK1) VALUES ('NEU', 'Nur Text', 2)");
    // Read as a LIKE pattern, "a%b" would match the target's "axb" and would not be copied. It has
    // to arrive as an article of its own.
    sql("Q", "INSERT INTO ART_JoxRudud (ARTNR1, VK1) VALUES ('a%b', 1)");
    sql("Z", "INSERT INTO ART_JoxRudud (ARTNR1, ARTNR2, STXT3, MEH3, VK3, STXT5, MEH5, VK5, VK1B) "
             "VALUES ('X', 'z2', 'Z-Text3', 'St', 0, 'Z-Text5', 'l', 12.5, 7)");
    sql("Z", "INSERT INTO ART_JoxRudud (ARTNR1, VK1) VALUES ('axb', 1)");  // no match for "a%b"
    sql("Z", "INSERT INTO ART_JoxRudud (ARTNR1, VK1) VALUES ('nur-ziel', 1)");
    // Held with other letter case: counted as held, neither copied nor changed.
    sql("Q", "INSERT INTO ART_JoxRudud (ARTNR1, STXT1, VK1) VALUES ('abc', 'Q', 3)");
    sql("Z", "INSERT INTO ART_JoxRudud (ARTNR1, STXT1, VK1) VALUES ('ABC', 'Z', 0)");

    // The first run fills and copies but deletes nothing; the second then removes "axb" and
    // "nur-ziel", which the source does not have.
    for (const bool loeschen : {false, true}) {
        SCOPED_TRACE(loeschen);
        katalog::Aktualisierung wie;
        wie.frageLoeschen = [&] { return loeschen; };
        // Applied to the long text of a copied article. The second run finds NEU already held, so
        // the text checked below is wrapped once, not twice.
        wie.alsRtf = [](const std::string& t) { return "{\\rtf1 " + t + "}"; };
        const katalog::AktualisierungsErgebnis r = katalog::Katalog_aktualisieren("Q", "Z", wie);
        ASSERT_TRUE(r.ok()) << r.detail;
    }
    // ARTNR2 and VK1B keep the target's values z2 and 7: an article held on both sides is not
    // replaced as a whole.
    EXPECT_EQ(column("Z", "SELECT STXT3 || '|' || MEH3 || '|' || VK3 || '|' || STXT5 || '|' || MEH5 || '|' || VK5 || "
                          "'|' || ARTNR2 || '|' || VK1B FROM ART_JoxRudud WHERE ARTNR1 = 'X'"),
              std::vector<std::string>{"Q-Text3|kg|4.2|Z-Text5|l|12.5|z2|7.0"});
    EXPECT_EQ(column("Z", "SELECT ARTTXT FROM ART_JoxRudud WHERE ARTNR1 = 'NEU'"),
              std::vector<std::string>{"{\\rtf1 Nur Text}"});
    EXPECT_EQ(column("Z", "SELECT ARTNR1 FROM ART_JoxRudud ORDER BY ARTNR1"),
              (std::vector<std::string>{"ABC", "NEU", "X", "a%b"}));
    // The price is 0 and the source offers 3, yet it stays 0, because the numbers differ in case.
    // The same row also survived the deletion, as it counts as held.
    EXPECT_EQ(column("Z", "SELECT STXT1 || '=' || VK1 FROM ART_JoxRudud WHERE ARTNR1 = 'ABC'"),
              std::vector<std::string>{"Z=0.0"});
    // The same catalogue on both sides, an empty source, an empty target and an unknown target
    // each have a key of their own.
    EXPECT_EQ(katalog::Katalog_aktualisieren("Q", "Q", {}).textKey, "T_198");
    EXPECT_EQ(katalog::Katalog_aktualisieren("", "Q", {}).textKey, "T_KAT02");
    EXPECT_EQ(katalog::Katalog_aktualisieren("Q", "", {}).textKey, "T_256");
    EXPECT_EQ(katalog::Katalog_aktualisieren("Q", "fehlt", {}).textKey, "T_224");
}

TEST_F(Katalog, AnUpdateThatIsCancelledOrFailsLeavesTheTargetAsItWas) {
    katalog("Q", "Quelle");
    katalog("Z", "Ziel");
    for (const char* nr : {"1", "2", "3"}) sql("Q", "INSERT INTO ART_JoxRudud (ARTNR1, VK1) VALUES (?1, 5)", db::Params().set(1, nr));
    sql("Z", "INSERT INTO ART_JoxRudud (ARTNR1, VK1) VALUES ('1', 0)");
    katalog::Aktualisierung wie;
    // Returning false cancels the run. This happens only when done reaches 3, so that the
    // cancellation falls into a run already under way.
    wie.fortschritt = [](int, std::size_t done, std::size_t, const std::string&) { return done < 3; };
    EXPECT_TRUE(katalog::Katalog_aktualisieren("Q", "Z", wie).abgebrochen);
    // Article 1 would have received the price 5 and articles 2 and 3 would have been added. The
    // old single row shows that nothing of the run was kept.
    EXPECT_EQ(column("Z", "SELECT ARTNR1 || '=' || VK1 FROM ART_JoxRudud"), std::vector<std::string>{"1=0.0"});
    // A target whose table cannot take the articles: nothing of the run stays.
    sql("Z", "CREATE TRIGGER nein BEFORE INSERT ON ART_JoxRudud WHEN NEW.ARTNR1 = '3' BEGIN SELECT RAISE(ABORT, 'voll'); END");
    // The trigger rejects article 3 only and lets the others through, so the failure comes from
    // the table itself, without any callback set. As with the cancellation, the target must show
    // neither the new price nor a copied article.
    const katalog::AktualisierungsErgebnis r = katalog::Katalog_aktualisieren("Q", "Z", {});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(column("Z", "SELECT ARTNR1 || '=' || VK1 FROM ART_JoxRudud"), std::vector<std::string>{"1=0.0"});
}

}  // namespace
