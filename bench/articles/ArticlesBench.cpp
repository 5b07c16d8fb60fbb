// A catalogue of 100,000 articles: the article window's finds by number and by search text and
// the search window's list, each against a raw indexed SQLite query of the same rows in the same
// run. Prints each pair's ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../common/BenchTenant.h"
#include "../common/RawSelect.h"
#include "datastore/TpFrmSQLite.h"
#include "foundation/JoxPfade.h"
#include "masterdata/Artikel.h"
#include "masterdata/ArtikelSuche.h"
#include "platform/db/Connection.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kArtikel = 100000;
fs::path gDb;


// Runs from 100000 to 199999, six digits throughout, so sorting the numbers as text gives their
// numeric order.
std::string nummer(int i) { return std::to_string(100000 + i); }
// 7919 shares no factor with 100000, so each i below kArtikel gets a different text, in an order
// unlike that of the numbers: i = 13 gives 102947, hence "Artikel 2947 ...". The largest product,
// about 792 million, still fits an int.
std::string suchtext(int i) { return "Artikel " + std::to_string((i * 7919) % kArtikel) + " Schraube verzinkt"; }

// Sets up the tenant first, because the catalogue classes are given only the key "100" and no
// path, then fills the file that the raw queries open through gDb.
void katalog() {
    const fs::path data = benchtenant::make().data;
    fs::create_directories(data / "Kataloge");
    gDb = data / "Kataloge" / "ART_100.3db";

    sqlite3* db = nullptr;
    sqlite3_open(gDb.c_str(), &db);
    sqlite3_exec(db, TpFrmSQLite::CreateArticleTable().c_str(), nullptr, nullptr, nullptr);
    // One transaction holds all the inserts; otherwise SQLite would commit each row by itself,
    // which makes the set-up far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO ART_JoxRudud (ARTNR1, ARTNR2, SUCHTXT, ARTTXT, MEH1, VK1, STXT1, TYP) "
                       "VALUES (?1, ?2, ?3, ?4, 'Stk', ?5, 'Lieferung', 2)",
                       -1, &st, nullptr);
    for (int i = 0; i < kArtikel; ++i) {
        const std::string n = nummer(i), n2 = "L" + n, s = suchtext(i),
                          t = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + s + "\\par}";
        // SQLITE_TRANSIENT has SQLite take its own copy, so no binding refers to these strings
        // once the loop pass ends.
        sqlite3_bind_text(st, 1, n.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, n2.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, s.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, t.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 5, 1.5 + i % 100);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    // The statement has to be finalized before the close, since sqlite3_close refuses a connection
    // that still has one.
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Runs before the timing starts, so the raw selects find the indexes as well and no measured
    // find pays for building them.
    artikel::ArtikelKatalog("100").Anzahl();  // the first opening lays the indexes
}

// The floor: open the file, one indexed select of every column of the row, read it, close.
void raw(benchmark::State& state, const char* sql, const std::string (*wert)(int)) {
    int i = 0;
    for (auto _ : state) {
        // Stepping by 37 spreads the look-ups over the table and reaches every row before one
        // repeats, as 37 and 100000 share no factor: pass 2703 asks for row 11. Building the key
        // is timed here, as it is in finden.
        const std::string w = wert(i++ * 37 % kArtikel);
        const benchfloor::Selected s = benchfloor::rawSelect(gDb, sql, &w);
        if (s.rows != 1) state.SkipWithError("not one row");
        benchmark::DoNotOptimize(s.bytes);
    }
}

// The parameter wert points to a function returning const std::string, a different type from that
// of nummer and suchtext, so these two wrappers adapt them.
const std::string nummerW(int i) { return nummer(i); }
const std::string textW(int i) { return suchtext(i); }

void BM_RawByNumber(benchmark::State& s) {
    raw(s, "SELECT * FROM ART_JoxRudud WHERE ARTNR1 = ?1 ORDER BY ARTNR1 ASC LIMIT 1", nummerW);
}
void BM_RawByText(benchmark::State& s) {
    raw(s, "SELECT * FROM ART_JoxRudud WHERE SUCHTXT = ?1 ORDER BY SUCHTXT ASC LIMIT 1", textW);
}

// Asks for the same sequence of rows as raw. The catalogue object is made once, outside the timed
// loop; modus 1 looks up a number, and the other mode used below, 3, a search text.
void finden(benchmark::State& state, int modus) {
    artikel::ArtikelKatalog k("100");
    int i = 0;
    for (auto _ : state) {
        const int n = i++ * 37 % kArtikel;
        auto a = k.Suchen(modus, modus == 1 ? nummer(n) : suchtext(n));
        if (!a) state.SkipWithError("not found");
        benchmark::DoNotOptimize(a);
    }
}
void BM_FindByNumber(benchmark::State& s) { finden(s, 1); }
void BM_FindByText(benchmark::State& s) { finden(s, 3); }

void BM_RawList(benchmark::State& state) {
    for (auto _ : state) {
        // Opening, preparing and closing are repeated in each pass and so belong to the measured
        // floor.
        sqlite3* db = nullptr;
        sqlite3_open_v2(gDb.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT ARTNR1, SUCHTXT, ARTNR2, MEH1 FROM ART_JoxRudud ORDER BY ARTNR1", -1, &st, nullptr);
        std::size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < 4; ++c) bytes += static_cast<std::size_t>(sqlite3_column_bytes(st, c));
        sqlite3_finalize(st);
        sqlite3_close(db);
        benchmark::DoNotOptimize(bytes);
    }
}
void BM_SearchList(benchmark::State& state) {
    std::string fehler;
    for (auto _ : state) {
        auto z = artsuche::Laden("100", fehler);
        // The null test comes first, so size() is reached only with a list present; a short list
        // fails the run instead of looking fast.
        if (!z || z->size() != kArtikel) state.SkipWithError("wrong list");
        benchmark::DoNotOptimize(z);
    }
}

BENCHMARK(BM_RawByNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindByNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawByText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindByText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchList)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
    katalog();
    benchtenant::initialize(argc, argv);
    benchtenant::Ratio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The first entry is spelled out as a pair so that the type of the braced entries after it can
    // be deduced. Ratio stores seconds, so the display unit of a benchmark does not affect the
    // quotient.
    for (auto [ours, floor] : {std::pair{"BM_FindByNumber", "BM_RawByNumber"}, {"BM_FindByText", "BM_RawByText"},
                               {"BM_SearchList", "BM_RawList"}})
        if (reporter.times.count(ours) && reporter.times.count(floor))
            std::printf("ratio %s / %s: %.2f\n", ours, floor, reporter.times[ours] / reporter.times[floor]);
    return 0;
}
// Where a find's time goes: the tenant's data folder look-up and the connection's opening.
namespace {
void BM_PathOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(artikel::ArtikelKatalog("100").Pfad());
}
void BM_OpenOnly(benchmark::State& state) {
    for (auto _ : state) {
        db::Connection c;
        c.open(gDb, db::OpenMode::Existing);
    }
}
// Registration happens during static initialisation, so these two run with the others although
// they stand below main; they have no floor and get no ratio line.
BENCHMARK(BM_PathOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
