// The Regie summary's cross table against the recording engine: merged quantities, columns per
// position and price column in blocks of five, rows only where a block has a quantity.
#include "printing/RegZusamPos.h"

#include <gtest/gtest.h>

#include <map>

#include "DokDruckTenant.h"
#include "foundation/IniTexte.h"
#include "platform/report/core/RecordingEngine.h"
#include "RegionalScope.h"

namespace {

// A test fills one JoxPosi table through posi(), prints with print() and then turns the engine's
// log into comparable lines with record().
class RegZusamPosT : public DokDruckTenant {
protected:
    void SetUp() override {
        DokDruckTenant::SetUp();
        ASSERT_TRUE(dok.open(root / "DokWerte.3db", db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(dok.exec("CREATE TABLE JoxPosi (PKEY INTEGER, RAPNR INTEGER, POSNR TEXT, KETYP TEXT, POSTXT BLOB,"
                             " SPNR INTEGER, SPTXT TEXT, MEH TEXT, MENGE REAL, PREIS REAL, PREISCOLOR INTEGER,"
                             " TOTAL REAL, NETTO INTEGER, FALL INTEGER, MWSTTYP TEXT, RABFAKT REAL, PICHOEHE INTEGER)"));
    }
    // pkey counts up, so each call adds a row of its own even when the arguments repeat. Prices
    // and totals stay 0, since the tests look at quantities and heads.
    void posi(int rap, const char* nr, int sp, const char* meh, double menge, const char* txt = "Arbeit", int fall = 0) {
        db::Params p;
        p.set(1, db::Value(std::int64_t(++pkey))).set(2, db::Value(std::int64_t(rap))).set(3, db::Value(std::string(nr)));
        p.set(4, db::Value(std::string(txt))).set(5, db::Value(std::int64_t(sp))).set(6, db::Value(std::string(meh)));
        p.set(7, db::Value(menge)).set(8, db::Value(std::int64_t(fall)));
        ASSERT_TRUE(dok.exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS,"
                             " PREISCOLOR, TOTAL, NETTO, FALL, MWSTTYP, RABFAKT, PICHOEHE) VALUES"
                             " (?1, ?2, ?3, 'L', ?4, ?5, 'Preis', ?6, ?7, 0, 0, 0, 0, ?8, 'A', 0, 0)", p));
    }
    void print(std::vector<std::string> rapporte) {
        RegZusamPos().PrintRegieSummary(ll, dok, rapporte, 1023, true, tab);
    }
    // Rows as "report: A B C D E", heads as "head: A|B|C|D|E", in print order.
    std::vector<std::string> printed;
    // The engine logs single declarations, so f keeps the last value of each field and a
    // printFields call marks the moment a row is complete. vZeilenArt then tells head, foot and
    // report row apart. Of a head's lines just the first, the position number, is kept; an unused
    // column adds an empty text behind its blank, which is why an expected head can end in blanks.
    void record() {
        printed.clear();
        std::map<std::string, std::string> f;
        for (const auto& e : ll.log()) {
            if (e.kind == "field") f[e.name] = e.value;
            if (e.kind != "call" || e.name != "printFields") continue;
            if (f["vZeilenArt"] == "Kopf") {
                std::string h = "head:";
                for (const char* c : {"A", "B", "C", "D", "E"}) h += " " + f[std::string("vGrpKopfSpalte") + c].substr(0, f[std::string("vGrpKopfSpalte") + c].find('\n'));
                printed.push_back(h);
            } else if (f["vZeilenArt"] == "Fuss") {
                printed.push_back("foot");
            } else {
                std::string r = f["vRapZeileSpalteX"] + ":";
                for (const char* c : {"A", "B", "C", "D", "E"}) r += " " + f[std::string("dRapZeileSpalte") + c];
                printed.push_back(r);
            }
        }
    }

    // As a member it covers SetUp and the whole test, so 3.5 is written with a point on any
    // machine.
    RegionalScope regional{".", "'"};
    db::Connection dok;
    int pkey = 0;
    DokDruckTabelle tab;
    report::RecordingEngine ll;
};

TEST_F(RegZusamPosT, EqualPositionsAddUpAndKeysMakeColumnsInBlocksOfFive) {
    posi(4, "1.10", 1, "Std", 2);
    posi(4, "1.10", 1, "Std", 1.5);   // same key, same report: added
    posi(4, "1.10", 2, "Std", 1);     // second price column: a column of its own
    posi(9, "1.20", 1, "m2", 3);
    posi(9, "1.30", 1, "m2", 1);
    posi(9, "1.40", 1, "m2", 1);
    posi(9, "1.50", 1, "m2", 1);
    posi(12, "1.60", 1, "m2", 7);     // the seventh key: a second block
    posi(9, "2.00", 1, "T*", 0);      // title row
    posi(9, "2.10", 1, "", 5);        // text row
    posi(9, "2.20", 1, "m2", 5, "Nachtrag", 4711);
    print({"4", "9", "12"});
    record();
    // 1.10 with price column 1, 1.10 with price column 2, 1.20, 1.30 and 1.40 fill the first
    // block, 1.50 and 1.60 the second. Report 4 adds 2 + 1.5 = 3.5. A report gets a row just in
    // the blocks where it has a quantity: 12 is absent from the first block, 4 from the second.
    const std::vector<std::string> want = {
        "head: 1.10 1.10 1.20 1.30 1.40", "000'004: 3.5 1 0 0 0", "000'009: 0 0 3 1 1", "foot",
        "head: 1.50 1.60   ", "000'009: 1 0 0 0 0", "000'012: 0 7 0 0 0", "foot"};
    EXPECT_EQ(printed, want);
    // The head names number, text, price column and unit.
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vGrpKopfSpalteB"), "1.60\nArbeit\n1\\Preis\nm2");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vGrpKopfSpalteX"), IniTexte::Text("T_284"));
    EXPECT_EQ(ll.boxPercent(), 100);
}

TEST_F(RegZusamPosT, NoKeptPositionsPrintNoBlock) {
    posi(4, "1.00", 1, "T*", 0);
    print({"4"});
    record();
    EXPECT_TRUE(printed.empty());
    // An empty choice of reports must leave out head and foot too, not just the rows.
    print({});
    record();
    EXPECT_TRUE(printed.empty());
}

TEST_F(RegZusamPosT, ALongTextIsCutInTheHead) {
    // The text has 25 characters and 16 are kept, counted without regard to words, so the blank
    // after the first word stays at the end.
    posi(4, "1.10", 1, "Std", 1, "Abbrucharbeiten im Keller");
    print({"4"});
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vGrpKopfSpalteA"), "1.10\nAbbrucharbeiten \n1\\Preis\nStd");
}

}  // namespace
