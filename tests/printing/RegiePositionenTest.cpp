/*
 * Prints positions from a small JoxPosi table through RegiePositionen into a recording engine and
 * compares the texts a layout would have received. A test usually fills the table with add(), sets
 * switches in s, tab or lauf, calls run() and reads the outcome through rows() or the engine's
 * log. Those three settings objects belong to the fixture and are handed to the printer anew by
 * run(). A switch therefore has to be set before run(), and a sum such as lauf.rapSumme is read
 * after it.
 */
#include "printing/RegiePositionen.h"

#include <gtest/gtest.h>

#include <map>

#include "DokDruckTenant.h"
#include "RegionalScope.h"
#include "datastore/Base64.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

// The defaults describe an ordinary row whose figures agree, 2 x 10 = 20, so a test names only
// what it changes. Designated initialisers must follow the declaration order, so moving a member
// here can stop the add() calls from compiling.
struct Posi {
    int rapnr = 42;
    const char* posnr = "1";
    const char* text = "Schalung";
    const char* meh = "Std";
    double menge = 2, preis = 10, total = 20, fakt = 0;
    const char* sptxt = "Preis";
    int fall = 0, netto = 0, b64 = 0;
    const char* ketyp = "L";
};

class RegiePositionenT : public DokDruckTenant {
protected:
    void SetUp() override {
        DokDruckTenant::SetUp();
        ASSERT_TRUE(dok.open(root / "DokWerte.3db", db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(dok.exec("CREATE TABLE JoxPosi (PKEY INTEGER, RAPNR INTEGER, POSNR TEXT, KETYP TEXT, POSTXT BLOB,"
                             " SPNR INTEGER, SPTXT TEXT, MEH TEXT, MENGE REAL, PREIS REAL, PREISCOLOR INTEGER,"
                             " TOTAL REAL, NETTO INTEGER, FALL INTEGER, MWSTTYP TEXT, RABFAKT REAL, PICHOEHE INTEGER)"));
    }
    // The numbers in set() pair with the placeholders ?1 to ?14, so both change together when a
    // column is added. b64 encodes the text and also goes into PICHOEHE, which marks the row as
    // encoded. A failed ASSERT leaves only this helper; the calling test runs on.
    void add(const Posi& p) {
        const std::string txt = p.b64 ? Base64Encode(std::string(p.text)) : std::string(p.text);
        db::Params q;
        q.set(1, db::Value(std::int64_t(++pkey))).set(2, db::Value(std::int64_t(p.rapnr)));
        q.set(3, db::Value(std::string(p.posnr))).set(4, db::Value(std::string(p.ketyp)));
        q.set(5, db::Value(txt)).set(6, db::Value(std::string(p.sptxt))).set(7, db::Value(std::string(p.meh)));
        q.set(8, db::Value(p.menge)).set(9, db::Value(p.preis)).set(10, db::Value(p.total));
        q.set(11, db::Value(std::int64_t(p.netto))).set(12, db::Value(std::int64_t(p.fall)));
        q.set(13, db::Value(p.fakt)).set(14, db::Value(std::int64_t(p.b64)));
        ASSERT_TRUE(dok.exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS,"
                             " PREISCOLOR, TOTAL, NETTO, FALL, MWSTTYP, RABFAKT, PICHOEHE)"
                             " VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6, ?7, ?8, ?9, 0, ?10, ?11, ?12, 'A', ?13, ?14)",
                             q));
    }
    bool run(int mode, int report) {
        // Cleared first so that rows() sees this run alone. Answers scripted on the engine
        // beforehand outlast the clearing, which the full-page test relies on.
        ll.clearLog();
        RegiePositionen p(ll, s, tab, lauf);
        return p.PrintPositionen(dok, mode, report);
    }
    // The fields of each printed row, in order: what the layout would print.
    std::vector<std::map<std::string, std::string>> rows() const {
        std::vector<std::map<std::string, std::string>> out;
        // cur is copied at each printFields but never emptied, so a field that is not declared
        // again appears in the next row with its former value.
        std::map<std::string, std::string> cur;
        for (const auto& e : ll.log()) {
            if (e.kind == "field") cur[e.name] = e.value;
            if (e.kind == "call" && e.name == "printFields") out.push_back(cur);
        }
        return out;
    }

    // Expected texts such as 2.00 and 1'234'567 rest on these two separators.
    RegionalScope regional{".", "'"};
    db::Connection dok;
    int pkey = 0;
    DokDruckTabelle tab;
    DokDruckSchalter s;
    RegieLauf lauf;
    report::RecordingEngine ll;
};

TEST_F(RegiePositionenT, RowsOfOneReportWithTheirMarkers) {
    add({});
    add({.posnr = "2", .text = "{\\rtf1 Beton}", .meh = "m3", .menge = 0, .preis = 0, .total = 0});
    // With a factor the stored total is dropped, and a T** row has no quantity or price to work
    // one out from, so 99 becomes 0. The next row has no factor and keeps its stored 77.
    add({.posnr = "3", .text = "Kran", .meh = "T**", .menge = 4, .preis = 5, .total = 99, .fakt = 1.5});
    add({.posnr = "4", .text = "Kies", .meh = "T**", .total = 77});
    // 3 x 10 x 2 = 60, and the percent caption brings it down by 100 to 0.6; the stored 1 is not
    // used.
    add({.posnr = "5", .text = "Zuschlag", .menge = 3, .preis = 10, .total = 1, .fakt = 2, .sptxt = "Rabatt %"});
    add({.posnr = "6", .text = "Sand", .menge = 1, .preis = 1.23, .total = 0, .fakt = 1, .netto = 1, .b64 = 1});
    add({.posnr = "7", .text = "", .meh = "", .ketyp = "X"});  // no unit, no discounted cost type: skipped
    add({.rapnr = 43, .posnr = "9"});
    ASSERT_TRUE(run(1, 42));
    const auto r = rows();
    // Eight rows went in: position 7 is skipped and position 9 belongs to report 43. This has to
    // be an ASSERT, because the size guards the indexing of want and r below.
    ASSERT_EQ(r.size(), 6u);
    struct Want { const char *nr, *menge, *preis, *eh, *fakt, *total; };
    const Want want[] = {{"1", "2.00", "10.00", "Std", "", "20"},
                         {"2", "*", "*", "m3", "", "0"},
                         {"3", "", "", " ", "1.50", "0"},
                         {"4", "", "", " ", "", "77"},
                         {"5", "3.00", "10.00", "Std", "2.00", "0.6"},
                         {"6", "1.00", "1.23", "Std", "1.00", "1.23"}};
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].at("vPosNr"), want[i].nr);
        EXPECT_EQ(r[i].at("vMenge"), want[i].menge);
        EXPECT_EQ(r[i].at("vPreis"), want[i].preis);
        EXPECT_EQ(r[i].at("vEh"), want[i].eh);
        EXPECT_EQ(r[i].at("vFakt"), want[i].fakt);
        EXPECT_EQ(r[i].at("dTotal"), want[i].total);
        EXPECT_EQ(r[i].at("bRPrinten"), "true");
    }
    // Left encoded, the text would contain U2FuZA== and the search would find nothing.
    EXPECT_NE(r[5].at("vRTFPosBez").find("Sand"), std::string::npos);  // decoded from base64
    EXPECT_EQ(r[5].at("vNettoTxt"), "N");
    EXPECT_EQ(r[0].at("vNettoTxt"), " ");
    // The sum follows the printed totals, 98.83, and not the stored ones, which would give 197 for
    // the same six rows.
    EXPECT_DOUBLE_EQ(lauf.rapSumme, 20 + 0 + 0 + 77 + 0.6 + 1.23);
    EXPECT_FALSE(run(1, 44));  // a report without rows
}

TEST_F(RegiePositionenT, RoundingBoxAndManualDots) {
    // Factor 1 forces the total to be worked out as 1.23, where the stored default is 20. Rounding
    // then lifts it to 1.25, the nearest step of 0.05.
    add({.menge = 1, .preis = 1.23, .fakt = 1});
    // The stored total is still the default 20, yet case 4711 prints 0.
    add({.posnr = "2", .menge = 0, .preis = 3, .fall = 4711});
    tab.runden = true;
    s.DruckMengeManuell = 1;
    ASSERT_TRUE(run(1, 42));
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].at("dTotal"), "1.25");
    EXPECT_EQ(r[0].at("vMenge"), "..........");
    EXPECT_EQ(r[1].at("vMenge"), "per");  // case 4711 keeps its text
    EXPECT_EQ(r[1].at("dTotal"), "0");
}

TEST_F(RegiePositionenT, EmptyTextWithAmountWarnsAndPrintsAsterisks) {
    // The default unit Std keeps this row from being skipped for want of a unit.
    add({.text = "", .total = 5});
    std::vector<std::string> said;
    lauf.meldung = [&](const std::string& m) { said.push_back(m); };
    ASSERT_TRUE(run(1, 42));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "Rapport 42: eine Position ohne Text hat einen Betrag.");
    EXPECT_EQ(rows().at(0).at("vRTFPosBez"), std::string(21, '*'));
}

TEST_F(RegiePositionenT, TotalsPerReportPrintOneRow) {
    add({.total = 12.5});
    add({.posnr = "2", .menge = 0, .preis = 0, .total = 7.5});
    lauf.nurTotal = true;
    ASSERT_TRUE(run(4, 42));
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].at("dTotal"), "20");
    // The number is padded with zeros to six digits before grouping, so 42 becomes 000'042; a
    // seven-digit number simply grows longer.
    EXPECT_EQ(r[0].at("vODetTxt"), "Total RapNr: 000'042");
    EXPECT_EQ(r[0].at("bRPrinten"), "false");
    EXPECT_EQ(r[0].at("bOhneRapDet"), "true");
    EXPECT_EQ(RegieRapNrText(1234567), "1'234'567");
}

TEST_F(RegiePositionenT, FullPageOffersAPositionOnceMore) {
    add({});
    // Both attempts are answered with a full page, so the log holds printFields, one print for the
    // new page and printFields again. Giving up after that matters: a row too tall for an empty
    // page would otherwise be offered for ever.
    ll.scriptPrintFields({report::kPageFull, report::kPageFull});
    ASSERT_TRUE(run(1, 42));
    int fields = 0, pages = 0;
    for (const auto& e : ll.entries("call")) fields += e.name == "printFields", pages += e.name == "print";
    EXPECT_EQ(fields, 2);
    EXPECT_EQ(pages, 1);
}

TEST(RegieBox, Percentages) {
    report::RecordingEngine ll;
    // 3 x 100 / 8 = 37.5 is cut to 37, not rounded. A whole of 0 counts as 1, so 2 gives 200 and
    // there is no division by zero.
    EXPECT_EQ(RegiePositionen::SetBoxText(ll, 3, 8, "x"), 37);
    EXPECT_EQ(RegiePositionen::SetBoxText(ll, 2, 0, "x"), 200);
}

TEST_F(RegiePositionenT, SampleRowForTheDesigner) {
    RegiePositionen p(ll, s, tab, lauf);
    // The designer row needs no database rows: its values are fixed samples.
    p.DefinePosition(1);
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vPosNr"), "1.123.456");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vR"), "R");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vODetTxt"), "Total");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "bManuell"), "false");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "dTAZwischentotal"), "0");
}

}  // namespace
