// Loading the stored conditions into the grid, tidying it, and the full recomputation over a
// document's working database.
#include "KondiNumbers.h"
#include "KondiTenant.h"

#include <tuple>
#include <vector>

#include "conditions/KondiLaden.h"
#include "conditions/KondiService.h"
#include "foundation/JoxStrings.h"

namespace {
using namespace kondi;

int row(const Kaskade& k, const std::string& key) {
    for (int r = 0; r < k.kond.rowCount(); ++r)
        if (k.kond.cell(1, r) == key) return r;
    return -1;
}

Umgebung umgebung() {
    Umgebung u;
    u.kostenartNamen = {"Sonstiges", "Lohn", "Material", "", "", "", "", "", "", ""};
    u.kostenartBuchstaben = {"S", "L", "M", "A", "B", "W", "F", "X", "Y", "Z"};
    u.mwstWort = "MWST";
    u.endbetragText = "Endbetrag";
    u.rapNrListe = {"000000"};
    u.satzA = 8.1;
    u.satzB = 2.6;
    return u;
}

class KondiLaden : public KondiTenant {};

TEST_F(KondiLaden, StoredConditionsOverStoredPositionsGiveTheKnownTotal) {
    posi("L", "Std", 1000, 0, "");     // class A by default
    posi("1", "Std", 100, 0, "x");     // the digit of cost type 1; an unknown class counts as A
    posi("M", "kg", 200, 1, "a");      // net position of cost type 2
    posi("L", "T*", 5000, 0, "A");     // title row
    posi("L", "Std", 999, 0, "A", 3);  // another report
    posi("L", "Std", 777, 2, "A");     // neither net nor discountable
    exec("INSERT INTO JoxKondi (PKEY, PRO02) VALUES ('TK', 10)");
    exec("INSERT INTO JoxKondi (PKEY, TXT01, PRO01, TXT03, PRO03, FIX03, TXT04) "
         "VALUES ('TA', 'Rabatt', 5, 'Treue', 3, 20, 'Ohne')");
    exec("INSERT INTO JoxKondi (PKEY, PRO01, PRO02) VALUES ('TT', 8.1, 2.6)");
    exec("INSERT INTO JoxKondi (PKEY, EXKL, RUND) VALUES ('TZ', 0, 0)");

    Kaskade k;
    Neu_berechnen(doc, k, umgebung());

    EXPECT_EQ(k.dKeRabattfaehig[1], 1100);
    EXPECT_EQ(k.dKeNetto[2], 200);
    EXPECT_EQ(row(k, "K0"), -1);  // no positions
    EXPECT_EQ(row(k, "K1"), 1);
    EXPECT_EQ(row(k, "K2"), 2);
    EXPECT_EQ(k.kond.cell(2, 1), "Lohn");
    EXPECT_DOUBLE_EQ(N(k.kond.cell(10, 0)), 1300);
    EXPECT_DOUBLE_EQ(N(k.kond.cell(8, row(k, "K1"))), 110);
    // The gap at A2 closed in one pass: both entries below moved up; "Ohne" keeps its "0".
    const int a1 = row(k, "A1");
    EXPECT_EQ(k.kond.cell(2, a1 + 1), "Treue");
    EXPECT_EQ(k.kond.cell(3, a1 + 1), "");
    EXPECT_DOUBLE_EQ(N(k.kond.cell(4, a1 + 1)), 20);
    EXPECT_EQ(k.kond.cell(2, a1 + 2), "Ohne");
    EXPECT_EQ(k.kond.cell(3, a1 + 2), "0");
    EXPECT_EQ(k.kond.cell(2, a1 + 3), "");
    // Only class A with one VAT rate; the net position stays out of the discounts here.
    EXPECT_EQ(row(k, "T2"), -1);
    EXPECT_DOUBLE_EQ(N(k.kond.cell(10, row(k, "AT"))), 1190);
    EXPECT_DOUBLE_EQ(N(k.kond.cell(10, row(k, "MT"))), 1190 - 59.5 - 20);
    EXPECT_DOUBLE_EQ(N(k.kond.cell(9, row(k, "T1"))), 89.95);
    EXPECT_DOUBLE_EQ(N(k.kond.cell(10, row(k, "ET"))), 1200.45);
    EXPECT_DOUBLE_EQ(k.total6(), 1200.45);

    // The unknown and empty classes became "A" in the database too.
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias));
    EXPECT_EQ(TpSQLitefrm::connection().select("SELECT COUNT(*) AS N FROM JoxPosi WHERE MWSTTYP <> 'A'")
                  .fieldByName("N").asInteger(), 0);
    TpSQLitefrm::CloseDataBase();
}

// The classes set, a recalculation reads the document without writing it.
TEST_F(KondiLaden, ARecalculationOverSetClassesLeavesTheFileUnwritten) {
    posi("L", "Std", 1000, 0, "");
    posi("M", "kg", 200, 0, "a");
    posi("S", "Std", 50, 0, "b");
    exec("INSERT INTO JoxKondi (PKEY) VALUES ('TK')");
    auto stamp = [&] {
        db::Connection c;
        EXPECT_TRUE(c.open(os::toHostPath(JoxPfade().DocumentDbPath(doc.ordner, doc.alias))));
        return c.fileStamp();
    };
    Kaskade first;
    Neu_berechnen(doc, first, umgebung());
    const auto written = stamp();
    ASSERT_TRUE(written.has_value());
    Kaskade again;
    Neu_berechnen(doc, again, umgebung());
    EXPECT_EQ(stamp(), written);
    EXPECT_EQ(again.kond.cell(10, 0), first.kond.cell(10, 0));
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias));
    EXPECT_EQ(TpSQLitefrm::connection().select("SELECT GROUP_CONCAT(MWSTTYP, '') AS T FROM JoxPosi").fieldByName("T").asString(),
              "AAb");
    TpSQLitefrm::CloseDataBase();
}

TEST_F(KondiLaden, AMissingCostTypeRowIsCreatedAndTheSwitchesKeepTheirStates) {
    posi("S", "Std", 250.5, 0, "A");
    Kaskade k;
    k.schalter.runden = true;
    k.schalter.mwstModus = 1;
    Neu_berechnen(doc, k, umgebung());
    EXPECT_TRUE(Satz_lesen(doc, "TK").has_value());
    EXPECT_FALSE(Satz_lesen(doc, "TA").has_value());
    EXPECT_TRUE(k.schalter.runden);
    EXPECT_EQ(k.schalter.mwstModus, 1);
    EXPECT_DOUBLE_EQ(N(k.kond.cell(10, 0)), 250.5);
    EXPECT_EQ(k.kond.cell(3, 1), "");  // no discount
    EXPECT_EQ(k.kond.cell(7, 1), Zahltext(250.5));
}

TEST_F(KondiLaden, StoredSwitchesQuantityBlockAndVatRates) {
    posi("S", "Std", 100, 0, "A");
    exec("INSERT INTO JoxKondi (PKEY, RAB2, NETT, EXKL, RUND) VALUES ('TZ', 1, 1, 1, 1)");
    exec("INSERT INTO JoxKondi (PKEY, PRO01, MERA, PRO02, STRA, FIX03) VALUES ('TM', 2.5, 1, 0, 0, 40)");
    exec("INSERT INTO JoxKondi (PKEY, PRO01, PRO02, PRO03) VALUES ('TT', 0, 0, 0)");
    Kaskade k;
    Umgebung u = umgebung();
    u.mwstMehrere = true;
    Neu_berechnen(doc, k, u);
    EXPECT_TRUE(k.schalter.rabAbTot2 && k.schalter.nettoPos && k.schalter.runden);
    EXPECT_EQ(k.schalter.mwstModus, 1);
    const int m1 = row(k, "M1");
    EXPECT_TRUE(k.kond.checked(m1));
    EXPECT_FALSE(k.kond.checked(m1 + 1));
    EXPECT_DOUBLE_EQ(N(k.kond.cell(3, m1)), 2.5);
    EXPECT_DOUBLE_EQ(N(k.kond.cell(4, m1 + 2)), 40);
    // A stored class-B rate of 0 loads as the current rate; A and C stay "0".
    const int t1 = row(k, "T1");
    EXPECT_EQ(k.kond.cell(3, t1), "0");
    EXPECT_DOUBLE_EQ(N(k.kond.cell(3, t1 + 1)), 2.6);
    EXPECT_EQ(k.kond.cell(3, t1 + 2), "0");
    EXPECT_EQ(k.kond.cell(2, t1 + 1), "MWST B)");
}

TEST_F(KondiLaden, TimeAndMaterialDocumentWithoutReportsShowsNoFigures) {
    posi("S", "Std", 100, 0, "A");
    Kaskade k;
    Umgebung u = umgebung();
    u.regie = true;
    u.rapNrListe.clear();
    Neu_berechnen(doc, k, u);
    EXPECT_EQ(k.kond.rowCount(), 37);
    EXPECT_EQ(k.kond.cell(10, 0), "");
    EXPECT_FALSE(Satz_lesen(doc, "TK").has_value());
}

// The rows come from one read: every field as stored, a key found without its case (the first
// of two rows that differ in case only, as a lookup of one key finds it), and a row changed after
// a load shows on the next load.
TEST_F(KondiLaden, EveryStoredFieldLoadsAndAChangedRowShowsOnTheNextLoad) {
    posi("S", "Std", 100, 0, "A");
    exec("INSERT INTO JoxKondi (PKEY, TXT01) VALUES ('tl', 'klein')");
    std::vector<KondiSatz> stored;
    int n = 0;
    for (const char* key : {"TK", "TA", "TM", "TL", "TT", "TN", "TZ"}) {
        KondiSatz s;
        s.pkey = key;
        for (std::size_t x = 0; x < 10; ++x) {
            s.txt[x] = std::string(key) + "-" + std::to_string(x);
            s.pro[x] = ++n + 0.25;
            s.fix[x] = n * 10 + 0.5;
        }
        s.stra = n % 2, s.mera = 1 - n % 2, s.rab2 = 1, s.nett = n % 3, s.exkl = n % 3, s.rund = 1;
        ASSERT_TRUE(Satz_schreiben(doc, s));
        stored.push_back(s);
    }
    const KondiSaetze all = Saetze_lesen(doc);
    for (const KondiSatz& s : stored) {
        const auto back = Satz_aus(all, s.pkey == "TL" ? "tl" : s.pkey);
        ASSERT_TRUE(back) << s.pkey;
        if (s.pkey == "TL") {
            EXPECT_EQ(back->pkey, "tl");
            EXPECT_EQ(back->txt[0], "klein");
            continue;
        }
        EXPECT_EQ(back->pkey, s.pkey);
        EXPECT_EQ(back->txt, s.txt) << s.pkey;
        EXPECT_EQ(back->pro, s.pro) << s.pkey;
        EXPECT_EQ(back->fix, s.fix) << s.pkey;
        EXPECT_EQ(std::tie(back->stra, back->mera, back->rab2, back->nett, back->exkl, back->rund),
                  std::tie(s.stra, s.mera, s.rab2, s.nett, s.exkl, s.rund))
            << s.pkey;
    }

    Kaskade k;
    Neu_berechnen(doc, k, umgebung());
    const int a1 = row(k, "A1");
    EXPECT_EQ(k.kond.cell(2, a1), "TA-0");
    EXPECT_EQ(k.kond.cell(2, row(k, "L1")), "klein");
    KondiSatz ta = stored[1];
    ta.txt[0] = "Neu";
    ASSERT_TRUE(Satz_schreiben(doc, ta));
    Kaskade again;
    Neu_berechnen(doc, again, umgebung());
    EXPECT_EQ(again.kond.cell(2, row(again, "A1")), "Neu");
}

// Closing gaps in the discount rows: {texts of A1..A3 before} -> {after}.
TEST(KondiZeilenBereinigen, EachEmptyRowTakesOverTheRowBelowItOnce) {
    struct Case {
        std::array<const char*, 3> before, after;
    } cases[] = {
        {{"x", "", "z"}, {"x", "z", ""}},
        {{"", "", "z"}, {"", "z", ""}},
        {{"", "y", ""}, {"y", "", ""}},
        {{"x", "y", "z"}, {"x", "y", "z"}},
    };
    for (const Case& c : cases) {
        Kaskade k;
        Raster_aufbauen(k.kond, 0, {}, "MWST");
        const int at = Blockzeile(k.kond, 2);
        for (int i = 0; i < 3; ++i) {
            k.kond.setCell(2, at + 1 + i, c.before[size_t(i)]);
            k.kond.setCell(3, at + 1 + i, *c.before[size_t(i)] ? "1" : "");
        }
        k.kond.setCell(7, 1, "5");  // keep one cost type
        Kondi_Zeilen_bereinigen(k);
        const int a = Blockzeile(k.kond, 2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(k.kond.cell(2, a + 1 + i), c.after[size_t(i)]) << c.before[0] << c.before[1] << c.before[2];
            EXPECT_EQ(k.kond.cell(3, a + 1 + i), *c.after[size_t(i)] ? "1" : "");
        }
    }
}

TEST(KondiZeilenBereinigen, CostTypesWithoutPartsGoAndOneVatRateKeepsClassA) {
    Kaskade k;
    Raster_aufbauen(k.kond, 4, {}, "MWST");
    k.kond.setCell(6, 4, "10");  // cost type 3, net part only
    Kondi_Zeilen_bereinigen(k);
    EXPECT_EQ(Blockzeile(k.kond, 2), 2);
    EXPECT_EQ(k.kond.cell(1, 1), "K3");
    const int tt = Blockzeile(k.kond, 5);
    EXPECT_EQ(Blockzeile(k.kond, 6), tt + 2);
    EXPECT_EQ(k.kond.cell(1, tt + 1), "T1");
    EXPECT_EQ(k.kond.rowCount(), 41 - 9 - 2);
}

}  // namespace
