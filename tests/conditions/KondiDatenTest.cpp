// The conditions record, the position sums and the discount tables on a temporary tenant.
#include "../datastore/TenantFixture.h"
#include "conditions/KondiDaten.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxStrings.h"
#include "platform/os/NumberText.h"

namespace {
using namespace kondi;
namespace fs = std::filesystem;

// The index is the cost type: "L" at index 1 makes a position with KETYP "L" count for cost type
// 1, and the plain digit "1" does the same.
const std::array<std::string, 10> kLetters{"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};

// Each test works on the document Proj/Doc1 of its own tenant. The helpers open the database,
// write or read, and close it again, so the functions under test find no connection left open by
// the test. The ASSERT macros in a helper end only that helper, not the calling test.
class KondiDaten : public TenantTest {
protected:
    kondi::Dokument doc{"Proj", "Doc1"};
    void SetUp() override {
        TenantTest::SetUp();
        // Runs after the base SetUp, since the path starts from the fixture's data directory. The
        // document's folder has to exist before its database can be created in it.
        fs::create_directories(data / "Dokumente" / "Proj" / "Doc1");
    }
    void posi(int pkey, int rap, const char* ketyp, const char* meh, int netto, const char* mwst, double total,
              double total2 = 0) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias));
        // Called before each insert, so a test can call posi repeatedly and in any order without
        // preparing the table first.
        TpSQLitefrm::CreateTable(32);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxPosi (PKEY, RAPNR, KETYP, MEH, NETTO, MWSTTYP, TOTAL, TOTAL2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
            {{1, pkey}, {2, rap}, {3, ketyp}, {4, meh}, {5, netto}, {6, mwst}, {7, total}, {8, total2}}));
        TpSQLitefrm::CloseDataBase();
    }
    // The sums are those of one SUM select per cost type, net flag and class, to the last bit.
    void expectSumsOfOneSelectEach(const Kaskade& k, const std::string& in, bool total2,
                                   const std::array<std::string, 10>& letters, const std::string& name) {
        // Has to run after Kondi_Positionssummen, because that call rewrites unknown classes to
        // "A" in the table. Before it, a row of class "x" would match none of the three classes
        // here.
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias));
        for (int kt = 0; kt < 10; ++kt)
            for (int n = 0; n < 2; ++n)
                for (int cl = 0; cl < 3; ++cl) {
                    // COALESCE keeps rows whose MEH or FALL is NULL: a bare NULL NOT LIKE '%*'
                    // gives NULL and would drop them. NETTO and MWSTTYP have no such cover, so a
                    // NULL there matches no combination.
                    const db::DataSet d = TpSQLitefrm::connection().select(
                        std::string("SELECT SUM(") + (total2 ? "TOTAL2" : "TOTAL") +
                            ") AS S FROM JoxPosi WHERE RAPNR IN (" + in +
                            ") AND (KETYP = ?1 OR KETYP = ?2) AND COALESCE(MEH, '') NOT LIKE '%*'"
                            " AND COALESCE(FALL, 0) <> 4722 AND NETTO = ?3 AND UPPER(MWSTTYP) = ?4",
                        {{1, letters[static_cast<std::size_t>(kt)]}, {2, std::to_string(kt)}, {3, n},
                         {4, std::string(1, static_cast<char>('A' + cl))}});
                    ASSERT_TRUE(d.ok());
                    // Compares exactly, not within a tolerance, so the sums must be added up as
                    // SQLite's SUM does it. The indexes are net flag, class, cost type. The
                    // select's figure goes through the cascade's own rounding, so the check fits
                    // both states of the switch. Without matching rows SUM gives NULL, read here
                    // through asFloat.
                    EXPECT_EQ(k.dKeSumme[static_cast<std::size_t>(n)][static_cast<std::size_t>(cl)]
                                        [static_cast<std::size_t>(kt)],
                              k.runden(d.fieldByName("S").asFloat()))
                        << name << ": " << kt << " " << n << " " << cl << " total2 " << total2;
                }
        TpSQLitefrm::CloseDataBase();
    }
    // The rows go in exactly as listed, which matters because the discount lookup follows the
    // stored order. The column names are parameters since the two discount tables name theirs
    // differently.
    void table(int kind, const char* betrag, const char* prozent, std::vector<std::pair<double, double>> rows) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, "", ""));
        TpSQLitefrm::CreateTable(kind);
        for (auto [b, p] : rows)
            ASSERT_TRUE(TpSQLitefrm::connection().exec(
                std::string("INSERT INTO JoxTable (") + betrag + ", " + prozent + ") VALUES (?1, ?2)", {{1, b}, {2, p}}));
        TpSQLitefrm::CloseDataBase();
    }
};

TEST_F(KondiDaten, PositionSumsByNetFlagClassAndCostType) {
    posi(1, 0, "L", "Std", 0, "", 100.02);
    posi(2, 0, "1", "Std", 0, "x", 50);        // the digit counts like the letter; class x -> A
    posi(3, 0, "L", "T*", 0, "A", 999);        // title rows never count
    posi(4, 0, "M", "kg", 1, "b", 30);         // class compared without case
    posi(5, 0, "M", "kg", 2, "A", 7);          // net flag 2 counts nowhere
    posi(6, 3, "L", "Std", 0, "A", 11);        // another report
    posi(7, 0, "S", "m2", 0, "C", 20, 25);
    Kaskade k;
    // Both grids are laid down before the sums are taken, because the call also writes its figures
    // into them.
    Raster_aufbauen(k.kond, 0, {}, "MWST");
    Uebersicht_beschriften(k.blind);
    // With rounding on, each sum is rounded before the total is formed: 100.02 + 50 = 150.02
    // becomes 150.00.
    k.schalter.runden = true;
    Kondi_Positionssummen(doc, k, {"000000"}, false, kLetters);
    EXPECT_DOUBLE_EQ(k.dKeSumme[0][0][1], 150);  // 150.02 rounded to 0.05 on its own
    EXPECT_DOUBLE_EQ(k.dKeSumme[1][1][2], 30);
    EXPECT_DOUBLE_EQ(k.dKeSumme[0][2][0], 20);
    // dKeNetto and dKeRabattfaehig add the three classes of one cost type, the first for net flag
    // 1 and the second for net flag 0. The 7 with net flag 2 is in neither.
    EXPECT_DOUBLE_EQ(k.dKeNetto[2], 30);
    EXPECT_DOUBLE_EQ(k.dKeRabattfaehig[1], 150);
    // 150 + 30 + 20: net and discountable positions both enter the total of the header row.
    EXPECT_DOUBLE_EQ(JoxStrings::ToNumber(k.kond.cell(10, 0), false), 200);
    EXPECT_DOUBLE_EQ(k.blind.number(3, 2), 30);
    // Unknown classes are stored as A.
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias));
    // The sums call has a side effect on the document: position 2 was stored with class "x" and is
    // now "A" in the table itself.
    EXPECT_EQ(TpSQLitefrm::connection().select("SELECT MWSTTYP FROM JoxPosi WHERE PKEY = 2").fieldByName("MWSTTYP").asString(), "A");
    TpSQLitefrm::CloseDataBase();

    struct Case {
        std::vector<std::string> reports;
        bool total2;
        double lohn, sonst;
    };
    // No reports means report 0: 150.02. Reports 0 and 3 add the 11 of position 6: 161.02. With
    // TOTAL2 only position 7 has an amount, 25 in place of 20. "000000" and "0" name the same
    // report. The same cascade serves all three cases, so every call has to start from cleared
    // sums; otherwise the second would give 311.04.
    for (const Case& c : {Case{{}, false, 150.02, 20}, Case{{"000000", "000003"}, false, 161.02, 20},
                         Case{{"0"}, true, 0, 25}}) {
        k.schalter.runden = false;
        Kondi_Positionssummen(doc, k, c.reports, c.total2, kLetters);
        EXPECT_DOUBLE_EQ(k.dKeRabattfaehig[1], c.lohn);
        EXPECT_DOUBLE_EQ(k.dKeRabattfaehig[0], c.sonst);
    }
}

// The sums are the figures one SUM select per cost type, net flag and class gives, to the last
// bit: amounts whose order of adding shows, letters two cost types share or that are another's
// digit, empty and unknown entries, titles, reports and flags.
TEST_F(KondiDaten, PositionSumsAreThoseOfOneSelectPerCostTypeFlagAndClass) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias));
    TpSQLitefrm::CreateTable(32);
    // The lower-case "l" matches no cost type, as the comparison of KETYP respects case.
    const char* const types[] = {"S", "L", "M", "1", "3", "Z", "", nullptr, "l", "9"};
    const char* const classes[] = {"A", "b", "C", "x", "", nullptr};
    const db::Value nets[] = {0, 1, 2, nullptr, "1"};
    const db::Value totals[] = {0.1, 0.7, 1e15, -0.3, nullptr, 2.675, 1.005, -1e15, 0.2, 1.0 / 3};
    // One transaction for all rows; otherwise SQLite would commit each insert on its own, which is
    // far slower.
    ASSERT_TRUE(TpSQLitefrm::connection().exec("BEGIN"));
    // Each column runs through its list with its own modulus. Reports come out as 0, 2 and 4,
    // every 17th row is a title and every 19th has the excluded case 4722.
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxPosi (PKEY, RAPNR, KETYP, MEH, NETTO, MWSTTYP, TOTAL, TOTAL2, FALL) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
            {{1, i + 1}, {2, i % 3 * 2}, {3, types[i % 10]}, {4, i % 17 ? "Std" : "T*"}, {5, nets[i % 5]},
             {6, classes[i % 6]}, {7, totals[i * 7 % 10]}, {8, totals[i * 3 % 10]}, {9, i % 19 ? 0 : 4722}}));
    ASSERT_TRUE(TpSQLitefrm::connection().exec("COMMIT"));
    TpSQLitefrm::CloseDataBase();
    // By the select's rule an "L" row belongs to cost types 1 and 4, which share the letter. A "1"
    // belongs to cost type 1 by its digit and to cost type 6 by its letter. Stopping at the first
    // match would lose the second share.
    const std::array<std::string, 10> letters{"S", "L", "M", "G", "L", "W", "1", "X", "Y", "Z"};
    for (const bool total2 : {false, true})
        for (const bool runden : {false, true})
            for (const std::vector<std::string>& reports :
                 std::initializer_list<std::vector<std::string>>{{}, {"000002", "4"}}) {
                // The grid is not laid down here: the sums have to work on an empty one too.
                Kaskade k;
                k.schalter.runden = runden;
                Kondi_Positionssummen(doc, k, reports, total2, letters);
                // The select needs plain numbers, so the padded "000002" and the "4" are written
                // as "2, 4", and the empty list as report 0.
                expectSumsOfOneSelectEach(k, reports.empty() ? "0" : "2, 4", total2, letters,
                                          runden ? "runden" : "");
            }
}

// The same figures from awkward stored values: numbers and blobs where texts belong, lower-case and
// padded classes, net flags 2, "1" and 0.5, units ending in "*" (or before a NUL), the bracket
// case as number and text, several reports; in the program's own table and in tables declared otherwise (no types, a
// collation that ignores case, numbers where texts belong), where SQLite's conversions differ.
TEST_F(KondiDaten, PositionSumsOfAwkwardValuesAreThoseOfSqlite) {
    // In SQLite a blob never equals a text, whatever the column type, so a blob holding S is not
    // cost type "S". UPPER and LIKE, however, read a blob's bytes as text.
    const db::Blob blobS{'S'}, blobB{'b'}, blob1{1};
    // What a number matches depends on the column: a TEXT column stores 3.0 as "3.0", which is not
    // the digit "3", while in a column without type the integer 3 does not equal the text "3" at
    // all.
    const db::Value types[] = {"S", "s", "L", 3, "3", "1", blobS, nullptr, "S ", "", 3.0, "M", 6, "X"};
    const db::Value nets[] = {0, 1, 2, nullptr, "1", 1.0, 0.5, "0", -0.0, 0, "x", blob1};
    const db::Value classes[] = {"A", "a", "b", "B", "c", " C", nullptr, "d", 2, "AB", "C", blobB};
    const db::Blob blobStern{'m', '*'};
    // LIKE reads a text only up to its first NUL, so "x*\0y" is a title and "ab\0*" is not. "Z* "
    // is none either, because of the trailing blank. The explicit length 4 is needed, or
    // std::string would stop at the NUL itself.
    const db::Value units[] = {"Std", "T*", "x*", nullptr, "*", "Z* ", "", "m2", std::string("x*\0y", 4),
                               std::string("ab\0*", 4), blobStern};
    // COALESCE(FALL, 0) carries no column type into the comparison, so the text "4722" differs
    // from the number 4722 and its row counts. An INTEGER column turns that text into the number
    // on insert, and then the row is left out.
    const db::Value cases[] = {0, 4722, "4722", nullptr, 4711, 4722.0, 12, 0, "x", blob1};
    // Near 1e15 neighbouring doubles lie 0.125 apart, so adding 0.1 there moves the sum by 0.125.
    // A different way or order of adding therefore shows in the result.
    const db::Value totals[] = {0.1, 0.7, 1e15, -0.3, nullptr, 2.675, "12.5", 7, -1e15, 1.0 / 3, 1.005};
    const db::Value reports[] = {0, 2, 4, 5, "2", 0, 4};
    const std::array<std::string, 10> letters{"S", "L", "M", "G", "L", "W", "1", "X", "Y", "Z"};
    struct Tabelle {
        const char* schema;  // none: the program's own
        bool fremd;          // blobs, and texts where the program's table holds numbers
    };
    // SQLite derives the conversion from the declared type name: any name containing INT, so
    // INTEGET too, gives integer affinity, and no type leaves values as they come. NOCASE makes
    // "s" equal "S" in the cost type comparison.
    const Tabelle tabellen[] = {
        {nullptr, false},
        {nullptr, true},
        {"CREATE TABLE JoxPosi (PKEY, RAPNR, KETYP, MEH, NETTO, MWSTTYP, TOTAL, TOTAL2, FALL)", true},
        {"CREATE TABLE JoxPosi (PKEY INTEGER, RAPNR INTEGER, KETYP TEXT COLLATE NOCASE, MEH TEXT, NETTO TEXT, "
         "MWSTTYP TEXT COLLATE NOCASE, TOTAL REAL, TOTAL2 DOUBLE, FALL INTEGET)",
         true},
        {"CREATE TABLE JoxPosi (PKEY INTEGER, RAPNR INTEGER, KETYP NUMERIC, MEH TEXT, NETTO REAL, MWSTTYP INTEGER, "
         "TOTAL REAL, TOTAL2 DOUBLE, FALL TEXT)",
         true},
    };
    for (const auto& [schema, fremd] : tabellen) {
        const std::string name = std::string(schema ? schema : "own table") + (fremd ? ", odd values" : "");
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias));
        db::Connection& c = TpSQLitefrm::connection();
        // All variants use the same document database, so the table of the previous round has to
        // go first.
        ASSERT_TRUE(c.exec("DROP TABLE IF EXISTS JoxPosi"));
        if (schema) ASSERT_TRUE(c.exec(schema)) << c.lastError();
        // Makes the program's table when no schema is given. After a schema the test relies on the
        // declared columns staying as they are.
        TpSQLitefrm::CreateTable(32);
        ASSERT_TRUE(c.exec("BEGIN"));
        // The odd values stand at the ends of units, nets, classes and cases, and the smaller
        // moduli 10, 10, 11 and 8 leave them out. A value added to one of these lists must keep
        // that order, and its modulus must follow.
        for (int i = 0; i < 600; ++i)
            ASSERT_TRUE(c.exec("INSERT INTO JoxPosi (PKEY, RAPNR, KETYP, MEH, NETTO, MWSTTYP, TOTAL, TOTAL2, FALL) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                               {{1, i + 1}, {2, reports[i % 7]}, {3, types[i % 14]}, {4, units[i % (fremd ? 11 : 10)]},
                                {5, nets[i % (fremd ? 12 : 10)]}, {6, classes[i * 5 % (fremd ? 12 : 11)]}, {7, totals[i * 7 % 11]},
                                {8, totals[i * 3 % 11]}, {9, cases[i % (fremd ? 10 : 8)]}}))
                << c.lastError();
        ASSERT_TRUE(c.exec("COMMIT"));
        TpSQLitefrm::CloseDataBase();
        for (const bool total2 : {false, true})
            for (const std::vector<std::string>& rap :
                 std::initializer_list<std::vector<std::string>>{{}, {"000002", "4", "5"}}) {
                Kaskade k;
                Kondi_Positionssummen(doc, k, rap, total2, letters);
                expectSumsOfOneSelectEach(k, rap.empty() ? "0" : "2, 4, 5", total2, letters, name);
            }
    }
}

TEST_F(KondiDaten, RecordsRoundTripAndBlocksKeepTheirEntries) {
    Kaskade k;
    Raster_aufbauen(k.kond, 0, {}, "MWST");
    // Row 0 is the block's header and K0 lies in row 1, so K1 is row 2.
    k.kond.removeRow(2);  // K1 gone: K3 now lies in row 3
    k.kond.setCell(2, 3, "Material");
    k.kond.setCell(3, 3, "10");
    k.kond.setCell(4, 3, "25.5");
    // A block runs from its header row up to the header of the next. The entry's index comes from
    // the row's key, not its position: row 3 now carries K3 and fills index 3. Columns 2, 3 and 4
    // give text, percentage and fixed amount.
    const KondiSatz tk = Block_Satz(k.kond, "TK", 0, k.blockzeile(2));
    EXPECT_EQ(tk.txt[3], "Material");
    EXPECT_DOUBLE_EQ(tk.pro[3], 10);
    EXPECT_DOUBLE_EQ(tk.fix[3], 25.5);
    EXPECT_EQ(tk.txt[2], "");

    Kondi_Block_speichern(doc, k, "TK", 0, k.blockzeile(2));  // change flag not set
    EXPECT_FALSE(Satz_lesen(doc, "TK"));
    k.kondiGeaendert = true;
    Kondi_Block_speichern(doc, k, "TK", 0, k.blockzeile(2));
    auto back = Satz_lesen(doc, "TK");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->txt[3], "Material");
    EXPECT_DOUBLE_EQ(back->fix[3], 25.5);

    // Under this header lie the quantity discount (m + 1), the scale discount (m + 2) and the
    // amount already invoiced (m + 3).
    const int m = k.blockzeile(3);
    k.kond.setChecked(m + 2, true);
    k.kond.setCell(3, m + 1, "4");  // box off: not stored
    k.kond.setCell(3, m + 2, "3.3");
    k.kond.setCell(4, m + 3, "750");
    const KondiSatz tm = Block_Satz(k.kond, "TM", m, k.blockzeile(4));
    EXPECT_EQ(tm.mera, 0);
    EXPECT_DOUBLE_EQ(tm.pro[0], 0);
    EXPECT_EQ(tm.stra, 1);
    EXPECT_DOUBLE_EQ(tm.pro[1], 3.3);
    EXPECT_DOUBLE_EQ(tm.fix[2], 750);

    Schalter s;
    s.runden = true;
    s.mwstModus = 1;
    // The switches are stored without any change flag, unlike the blocks.
    Kondi_Schalter_speichern(doc, s);
    auto tz = Satz_lesen(doc, "TZ");
    ASSERT_TRUE(tz);
    EXPECT_EQ(tz->rund, 1);
    EXPECT_EQ(tz->exkl, 1);
    EXPECT_EQ(tz->rab2, 0);
    // Text and amounts go into one string: an empty text and a zero sum give exactly "0.000000".
    for (int i = 0; i < 10; ++i) EXPECT_EQ(tz->txt[size_t(i)] + os::numberText(tz->pro[size_t(i)] + tz->fix[size_t(i)], 'f', 6), "0.000000");
}

TEST_F(KondiDaten, DiscountTablesGiveTheFirstStoredRowAboveTheAmount) {
    table(2, "MR_BETRAG", "MR_PROZENT", {{1000, 2}, {3000, 3}, {999999, 5}});
    struct Case {
        double amount, percent;
    };
    // The threshold must lie above the amount: 1000 is not above 1000, so the row of 3000 applies
    // with 3 percent. Beyond the last threshold, as with 1000000, there is no discount.
    for (const Case& c : {Case{800, 2}, Case{1000, 3}, Case{2999.99, 3}, Case{1000000, 0}})
        EXPECT_DOUBLE_EQ(Mengenrabatt_Prozent(c.amount), c.percent) << c.amount;
    EXPECT_DOUBLE_EQ(Staffelrabatt_Prozent(10), 0);  // empty table
    table(3, "SR_BETRAG", "SR_PROZENT", {{3000, 3}, {1000, 2}});
    // 800 lies below both thresholds, yet 3000 was stored first and gives 3, not the 2 of the
    // closer 1000.
    EXPECT_DOUBLE_EQ(Staffelrabatt_Prozent(800), 3);  // stored order wins over size
}

TEST_F(KondiDaten, SwitchingTheQuantityDiscountStoresItAndRecomputes) {
    table(2, "MR_BETRAG", "MR_PROZENT", {{1e9, 5}});
    Kaskade k;
    Raster_aufbauen(k.kond, 0, {}, "MWST");
    Uebersicht_beschriften(k.blind);
    k.kondiGeaendert = true;
    // Lays down the "TM" row with both boxes off, so the switch below updates an existing row.
    Kondi_Block_speichern(doc, k, "TM", k.blockzeile(3), k.blockzeile(4));
    k.dKeSumme[0][0][0] = 10000;
    // The sums were set by hand, so they have to be taken over before the cascade can be computed
    // from them.
    k.Summen_uebernehmen();
    k.Kondi_berechnen(0);
    const int m = k.blockzeile(3);
    Kondi_MengenStaffel_schalten(doc, k, m + 1, true);
    // 5 percent of 10000 is 500, which leaves 9500 in the header row of the next block.
    EXPECT_DOUBLE_EQ(k.kond.number(8, m + 1), 500);
    EXPECT_DOUBLE_EQ(JoxStrings::ToNumber(k.kond.cell(10, k.blockzeile(4)), false), 9500);
    auto tm = Satz_lesen(doc, "TM");
    ASSERT_TRUE(tm);
    EXPECT_EQ(tm->mera, 1);
    EXPECT_DOUBLE_EQ(tm->pro[0], 5);
    // Switching off clears the amount in the grid and also sets the stored percentage back to 0.
    Kondi_MengenStaffel_schalten(doc, k, m + 1, false);
    EXPECT_EQ(k.kond.cell(8, m + 1), "");
    tm = Satz_lesen(doc, "TM");
    EXPECT_EQ(tm->mera, 0);
    EXPECT_DOUBLE_EQ(tm->pro[0], 0);
}
}  // namespace

// A document laid down without the "TM" row: a box ticked makes it, whole, with the amount already
// invoiced the grid holds; the other box then updates it.
TEST_F(KondiDaten, ABoxOfADocumentWithoutItsRowMakesTheRowWhole) {
    table(2, "MR_BETRAG", "MR_PROZENT", {{1e9, 5}});
    table(3, "SR_BETRAG", "SR_PROZENT", {{1e9, 2}});
    Kaskade k;
    Raster_aufbauen(k.kond, 0, {}, "MWST");
    Uebersicht_beschriften(k.blind);
    k.dKeSumme[0][0][0] = 10000;
    k.Summen_uebernehmen();
    const int m = k.blockzeile(3);
    // So far the 250 stands only in the grid; the new row has to pick it up from there.
    k.kond.setCell(4, m + 3, "250");
    k.Kondi_berechnen(0);
    ASSERT_FALSE(Satz_lesen(doc, "TM"));
    Kondi_MengenStaffel_schalten(doc, k, m + 1, true);
    auto tm = Satz_lesen(doc, "TM");
    ASSERT_TRUE(tm);
    EXPECT_EQ(tm->mera, 1);
    EXPECT_DOUBLE_EQ(tm->pro[0], 5);
    EXPECT_EQ(tm->stra, 0);
    EXPECT_DOUBLE_EQ(tm->fix[2], 250);
    // The second box may change only its own flag and percentage: the first flag and the 250 must
    // stay.
    Kondi_MengenStaffel_schalten(doc, k, m + 2, true);
    tm = Satz_lesen(doc, "TM");
    EXPECT_EQ(tm->mera, 1);
    EXPECT_EQ(tm->stra, 1);
    EXPECT_DOUBLE_EQ(tm->pro[1], 2);
    EXPECT_DOUBLE_EQ(tm->fix[2], 250);
}

// Entries without a grid row (a cost type without positions, deductions beyond the six rows of a
// short screen) stay stored when their block is written.
TEST_F(KondiDaten, AStoredBlockKeepsTheEntriesTheGridDoesNotShow) {
    KondiSatz tn;
    tn.pkey = "TN";
    for (std::size_t i = 0; i < 10; ++i) {
        tn.txt[i] = "Abzug " + std::to_string(i + 1);
        tn.fix[i] = static_cast<double>(i + 1);
    }
    ASSERT_TRUE(Satz_schreiben(doc, tn));
    KondiSatz tk;
    // In "TK" the array index is the cost type itself.
    tk.pkey = "TK";
    tk.pro[1] = 7;  // cost type 1
    tk.pro[3] = 4;
    ASSERT_TRUE(Satz_schreiben(doc, tk));

    Kaskade k;
    Raster_aufbauen(k.kond, 0, {}, "MWST");  // a short screen: six deduction rows
    k.kond.removeRow(2);                     // cost type 1 has no positions
    const int nt = k.blockzeile(6);
    k.kond.setCell(2, nt + 1, "Skonto");
    k.kond.setCell(4, nt + 1, "12");
    k.kondiGeaendert = true;
    // Six rows are on the grid, so entries 1 to 6 are written from it and 7 to 10 come from the
    // stored record.
    Kondi_Block_speichern(doc, k, "TN", nt, k.blockzeile(7));
    Kondi_Block_speichern(doc, k, "TK", 0, k.blockzeile(2));
    const auto n = Satz_lesen(doc, "TN");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->txt[0], "Skonto");
    EXPECT_DOUBLE_EQ(n->fix[0], 12);
    // The stored "Abzug 2" is overwritten, as its row is on the grid and empty. Only a missing row
    // protects an entry.
    EXPECT_EQ(n->txt[1], "");  // shown and empty: written empty
    for (std::size_t i = 6; i < 10; ++i) {
        EXPECT_EQ(n->txt[i], "Abzug " + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(n->fix[i], static_cast<double>(i + 1));
    }
    const auto c = Satz_lesen(doc, "TK");
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->pro[1], 7);  // no row: kept
    EXPECT_DOUBLE_EQ(c->pro[3], 0);  // shown and empty: written so
}
