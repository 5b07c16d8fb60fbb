// The time-and-material summary job over the open document: its page frame, medium and end, and
// the rows of the chosen work reports read from the document's working database.
#include "printing/RegieZusammenzug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "DokDruckTenant.h"
#include "RegionalScope.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

// Fixture with a working database on disk holding four JoxPosi rows of the reports 4, 9 and 12.
// The job itself is handed only report numbers, so which document it reads follows from the values
// SetUp puts into Dokument().
class RegieZusammenzug : public DokDruckTenant {
protected:
    void SetUp() override {
        DokDruckTenant::SetUp();
        Dokument().aKBezOrdner = "P-1";
        Dokument().aAliasDoku = "900";
        // Asked for with the same two values as stored in Dokument() above; if they differed, the
        // rows below would land in another document's database.
        const auto path = TpSQLitefrm::DatabasePath(30, "P-1", "900");
        ASSERT_TRUE(path.has_value());
        const std::filesystem::path file = os::toHostPath(*path);
        std::filesystem::create_directories(file.parent_path());
        db::Connection dok;
        ASSERT_TRUE(dok.open(file, db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(dok.exec("CREATE TABLE JoxPosi (PKEY INTEGER, RAPNR INTEGER, POSNR TEXT, KETYP TEXT, POSTXT BLOB,"
                             " SPNR INTEGER, SPTXT TEXT, MEH TEXT, MENGE REAL, PREIS REAL, PREISCOLOR INTEGER,"
                             " TOTAL REAL, NETTO INTEGER, FALL INTEGER, MWSTTYP TEXT, RABFAKT REAL, PICHOEHE INTEGER)"));
        // Rows 1 and 2 share report 4 and position 1.10, so their quantities must merge into one
        // cell: 2 + 1.5 = 3.5. Row 4 belongs to report 12, which the test leaves out of its
        // choice, so neither 1.30 nor the 8 may turn up in print.
        ASSERT_TRUE(dok.exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS,"
                             " PREISCOLOR, TOTAL, NETTO, FALL, MWSTTYP, RABFAKT, PICHOEHE) VALUES"
                             " (1, 4, '1.10', 'L', 'Streichen', 1, 'Preis', 'Std', 2, 0, 0, 0, 0, 0, 'A', 0, 0),"
                             " (2, 4, '1.10', 'L', 'Streichen', 1, 'Preis', 'Std', 1.5, 0, 0, 0, 0, 0, 'A', 0, 0),"
                             " (3, 9, '1.20', 'L', 'Spachteln', 1, 'Preis', 'm2', 3, 0, 0, 0, 0, 0, 'A', 0, 0),"
                             " (4, 12, '1.30', 'L', 'Nicht gewählt', 1, 'Preis', 'm2', 8, 0, 0, 0, 0, 0, 'A', 0, 0)"));
    }
    // Dokument() outlives the test, so both values are emptied here, before the base class takes
    // its own set-up down.
    void TearDown() override {
        Dokument().aKBezOrdner.clear();
        Dokument().aAliasDoku.clear();
        DokDruckTenant::TearDown();
    }
    // The printed rows as "report: A B", the heads as "head: A B", in print order.
    static std::vector<std::string> rows(const report::RecordingEngine& ll) {
        // Replays the engine's log: f holds the latest value of each field, and each printFields
        // call turns the values standing at that moment into one row. A field not defined again
        // keeps its value from an earlier row.
        std::vector<std::string> out;
        std::map<std::string, std::string> f;
        for (const auto& e : ll.log()) {
            if (e.kind == "field") f[e.name] = e.value;
            if (e.kind != "call" || e.name != "printFields") continue;
            // Takes a column head up to its first line break; without one, find gives npos and
            // substr returns the whole text.
            const auto first = [&](const char* c) {
                const std::string& v = f[std::string("vGrpKopfSpalte") + c];
                return v.substr(0, v.find('\n'));
            };
            if (f["vZeilenArt"] == "Kopf") out.push_back("head: " + first("A") + " " + first("B"));
            else if (f["vZeilenArt"] == "Fuss") out.push_back("foot");
            else out.push_back(f["vRapZeileSpalteX"] + ": " + f["dRapZeileSpalteA"] + " " + f["dRapZeileSpalteB"]);
        }
        return out;
    }
    // Built before SetUp and destroyed after TearDown, so the whole test runs with these signs and
    // the expected "3.5" doesn't hang on the machine's settings.
    RegionalScope regional{".", "'"};
};

struct MediumCase {
    Druckmodus modus;
    const char* medium;
};

TEST_F(RegieZusammenzug, TheJobFramesTheChosenReportsRowsAndGoesToItsMedium) {
    for (const MediumCase& c : {MediumCase{Druckmodus::Drucken, "PRV"}, MediumCase{Druckmodus::RTF, "RTF"},
                                MediumCase{Druckmodus::XLS, "XLS"}}) {
        SCOPED_TRACE(c.medium);
        // A new engine and job for each medium, so that log, page count and row check start from
        // nothing.
        report::RecordingEngine ll;
        int seiten = 0;
        RegieZusammenzugJob job;
        job.projekt = root / "RegZusammenzug01.lst";
        job.modus = c.modus;
        job.zoom = 80;
        job.listenSeite = [&](report::Engine&) { ++seiten; };
        // Report numbers go in as plain text, while the printed rows carry them as "000'004" and
        // "000'009".
        job.rapporte = {"4", "9"};
        EXPECT_EQ(RegieZusammenzugDrucken(ll, job), c.medium);
        EXPECT_EQ(seiten, 2);  // the page frame before and after the start
        // Report 4's two rows of 1.10 added up, report 9's 1.20; report 12 was not chosen.
        EXPECT_EQ(rows(ll), (std::vector<std::string>{"head: 1.10 1.20", "000'004: 3.5 0", "000'009: 0 3", "foot"}));
        std::vector<std::string> calls;
        for (const auto& e : ll.log())
            if (e.kind == "call" || e.kind == "start") calls.push_back(e.name);
        // The last printFields is the foot row; after it the table is ended first and the job
        // second.
        const std::vector<std::string> tail(calls.end() - 3, calls.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"printFields", "printFieldsEnd", "printEnd"}));
        // Gives the position of the first call of that name, or calls.size() if there is none; a
        // missing "print" therefore fails the comparison below as well.
        const auto at = [&](const char* name) { return std::find(calls.begin(), calls.end(), name) - calls.begin(); };
        EXPECT_LT(at("print"), at("printFields"));  // the page is started before the rows
        EXPECT_EQ(ll.printOptionString(report::opt::kMedium), c.medium);
    }
}

TEST_F(RegieZusammenzug, ARefusedStartPrintsNothing) {
    report::RecordingEngine ll;
    // The engine answers the start with -1, and the job must then return an empty medium.
    ll.scriptStart(-1);
    RegieZusammenzugJob job;
    job.projekt = root / "RegZusammenzug01.lst";
    EXPECT_EQ(RegieZusammenzugDrucken(ll, job), "");
    // Every log entry is checked by name whatever its kind: after a refused start there is neither
    // a row to print nor a job to end.
    for (const auto& e : ll.log()) {
        EXPECT_NE(e.name, "printEnd");
        EXPECT_NE(e.name, "printFields");
    }
}

}  // namespace
