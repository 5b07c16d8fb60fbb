// An outside price list into positions: the columns by their headings and the values per line.
#include "KatalogTenant.h"

#include "masterdata/KatalogFremdImport.h"

namespace {

// Turns price lists built in memory into positions, in the two steps the import uses.
// FremdSpalten_finden first looks up the needed headings and stores their column indices or gives
// the key of a message; FremdPositionen then reads each line through those indices, so it depends
// on a successful search. No file is read, since Liste() supplies the parsed form directly.
class FremdImport : public KatalogTenant {};

katalog::Preisliste Liste(std::vector<std::string> kopf, std::vector<std::vector<std::string>> zeilen) {
    katalog::Preisliste p;
    p.kopf = std::move(kopf);
    for (auto& z : zeilen) {
        z.resize(p.kopf.size());
        p.zeilen.push_back(std::move(z));
        p.dateizeile.push_back(p.zeilen.size() + 1);
    }
    return p;
}

// Each of the first six cases breaks one heading; the keys T_KAT15 to T_KAT19 stand for article
// number, text, unit, price and quantity in that order.
TEST_F(FremdImport, HeadingsMustMatchExactlyAndTheFirstMissingOneIsTold) {
    struct Case { std::vector<std::string> kopf; std::string key; };
    const std::vector<Case> cases = {
        {{"artnr", "TxtLang", "Einheit", "Preis", "Bestellmenge"}, "T_KAT15"},
        {{"Art Nr", "TxtLang", "Einheit", "Preis", "Bestellmenge"}, "T_KAT15"},
        {{"Artikel-Nr", "Text", "Einheit", "Preis", "Bestellmenge"}, "T_KAT16"},
        {{"ArtNr", "Beschreibung", "Preis", "Bestellmenge"}, "T_KAT17"},
        {{"ArtNr", "TxtLang", "Einheit", "Bestellmenge"}, "T_KAT18"},
        {{"ArtNr", "TxtLang", "Einheit", "Preis"}, "T_KAT19"},
        {{"X", "ArtNr", "TxtLang", "Einheit-Beschreibung", "Preis", "Bestellmenge", "ArtNr"}, ""},
    };
    for (const Case& c : cases) {
        katalog::FremdSpalten s;
        std::string key;
        EXPECT_EQ(katalog::FremdSpalten_finden(Liste(c.kopf, {}), s, key), c.key.empty());
        EXPECT_EQ(key, c.key);
        if (c.key.empty()) {
            // Indices count from 0: "X" is 0, the first "ArtNr" 1, and the second one at 6 is
            // ignored.
            EXPECT_EQ(s.artnr, 1u);  // the leftmost match
            EXPECT_EQ(s.einheit, 3u);
        }
    }
}

TEST_F(FremdImport, LinesBecomePositionsWithCleanedRoundedPrices) {
    const auto liste = Liste({"ArtNr", "TxtLang", "Einheit", "Preis", "Bestellmenge"},
                             {{"1", "Farbe; weiss; matt", "l", "SFr. 12.34", "2"},
                              {"2", "", "", "5", "1"},            // long text equal to the unit: skipped
                              {"", "ohne Nummer", "St", "1", "1"},  // no article number: skipped
                              {"3", "Rolle", "", "12.32 Fr.", ""},
                              {"4", "Gross", "St", "131072.01", "1"}});
    katalog::FremdSpalten s;
    std::string key;
    ASSERT_TRUE(katalog::FremdSpalten_finden(liste, s, key));
    // With rounding to 0.05, 12.34 goes up to 12.35 and 12.32 down to 12.30.
    for (const bool runden5 : {false, true}) {
        SCOPED_TRACE(runden5);
        const auto p = katalog::FremdPositionen(liste, s, runden5, "Stk");
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(p[0].text, "Farbe;\nweiss;\nmatt");
        EXPECT_DOUBLE_EQ(p[0].preis, runden5 ? 12.35 : 12.34);
        // The total uses the rounded price: 2 times 12.35 gives 24.70.
        EXPECT_DOUBLE_EQ(p[0].total, 2 * p[0].preis);
        EXPECT_EQ(p[1].einheit, "Stk");
        EXPECT_DOUBLE_EQ(p[1].preis, runden5 ? 12.30 : 12.32);
        EXPECT_DOUBLE_EQ(p[1].menge, 0);
        EXPECT_DOUBLE_EQ(p[1].total, 0);
        // Near 131072 single-precision values lie 1/64 apart, so 131072.01 becomes 131072.015625,
        // which gives .02 at two decimals.
        if (!runden5) EXPECT_DOUBLE_EQ(p[2].preis, 131072.02);  // after the single-precision step
    }
}

}  // namespace
