#include "accounting/ZugferdStammdaten.h"

#include <gtest/gtest.h>

#include "accounting/ZugferdXml.h"

namespace {

struct KeyCase {
    char list;
    const char* text;
    const char* key;
};

TEST(ZugferdStammdaten, CodeListKeys) {
    const KeyCase cases[] = {
        {'M', "  zwei Worte  ", "M_zwei_Worte"},
        {'M', "zwei-Worte", "M_zwei_Worte"},  // the same entry
        {'A', "urn:cen.eu:en16931:2017", "A_urn_cen.eu_en16931_2017"},
        {'H', "VA", "H_VA"},
        {'H', "va", "H_va"},                  // case kept: another entry
        {'N', "   ", ""},                     // nothing to save or delete
    };
    for (const auto& c : cases) EXPECT_EQ(ZugferdSchluessel(c.list, c.text), c.key) << c.text;
}

TEST(ZugferdStammdaten, BoxDefaults) {
    const std::vector<std::string> entries = {"first", "second"};
    const std::vector<std::string> none;
    EXPECT_EQ(ZugferdBoxVorgabe(*ZugferdListeNr(2), entries, "keine"), "first");
    EXPECT_EQ(ZugferdBoxVorgabe(*ZugferdListeNr(2), none, "keine"), "");
    for (int nr : {5, 6, 7, 10}) EXPECT_EQ(ZugferdBoxVorgabe(*ZugferdListeNr(nr), entries, "keine"), "keine") << nr;
    EXPECT_EQ(ZugferdBoxVorgabe(*ZugferdListeNr(8), none, "keine"), "VA");
    EXPECT_EQ(ZugferdBoxVorgabe(*ZugferdListeNr(1), {"", "x"}, "keine"), kEn16931Kern);
    EXPECT_EQ(ZugferdListeNr(0), nullptr);
    EXPECT_EQ(ZugferdListeNr(18), nullptr);
    // Letters A to R without J, each list on its own column.
    std::string letters;
    for (const auto& l : kZugferdListen) letters += l.buchstabe;
    EXPECT_EQ(letters, "ABCDEFGHIKLMNOPQR");
}

TEST(ZugferdStammdaten, DocumentValuesReachTheInvoice) {
    ZugferdFall f;
    for (const char* column : kZugferdFallSpalten)
        if (std::string(column) != "ZUG_FALL") *f.WertPtr(column) = std::string(column) + "-value";
    EXPECT_EQ(f.Wert("ZUG_FALL"), kZugferdFall);
    EXPECT_EQ(f.Wert("ZUG_KWF_ABT"), "ZUG_KWF_ABT-value");
    EXPECT_EQ(f.Wert("nope"), "");
    ZugferdRechnung r;
    ZugferdWerteUebernehmen(f, r);
    EXPECT_EQ(r.guideline, "ZUG_ANW_ID-value");
    EXPECT_EQ(r.typCode, "ZUG_RECH_TYP-value");
    EXPECT_EQ(r.verkaeufer.id, "ZUG_KRED_NR-value");
    EXPECT_EQ(r.verkaeufer.globalIdSchema, "ZUG_GLN_RETYP-value");
    EXPECT_EQ(r.verkaeufer.mwstSchema, "ZUG_MWST_RETYP-value");
    EXPECT_EQ(r.verkaeufer.email, "ZUG_EMAIL_FIRMA-value");
    EXPECT_EQ(r.kaeufer.globalIdSchema, "ZUG_GS1_NR-value");
    EXPECT_EQ(r.kaeufer.kontaktEmail, "ZUG_KWF_MAIL2-value");
    EXPECT_EQ(r.kaeufer.mwstNummer, "ZUG_MWST_DEBI-value");
    EXPECT_EQ(r.bestellNummer, "ZUG_KWF_BESTNR-value");
    EXPECT_EQ(r.kaeuferReferenz, "ZUG_KWF_MAIL1-value");
}

}  // namespace
