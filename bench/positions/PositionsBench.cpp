// A document of 2,000 positions: load, total and store it through the positions engine, against a
// raw SQLite select of the same rows in the same run. Prints both and their ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "../common/BenchPositions.h"
#include "../common/BenchTenant.h"
#include "../common/RawSelect.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/MainGlobals.h"
#include "positions/Positionen.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 2000;
fs::path gDb;

// A tenant in a fresh folder with one document of kRows positions.
void tenant() {
    const fs::path data = benchtenant::make().data;
    fs::create_directories(data / "Dokumente" / "Proj" / "Doc1");
    gDb = data / "Dokumente" / "Proj" / "Doc1" / "DokWerte.3db";

    posi::Positionen e;
    e.doc = {"Proj", "Doc1", false};
    e.w = posi::Werte_lesen();
    benchpositions::fill(e, kRows, true);
    e.Posi_alle_speichern(1);
}

// The commits that wrote to the document's file so far: its header's change counter.
std::uint32_t commits() {
    unsigned char b[28] = {};
    if (std::FILE* f = std::fopen(gDb.c_str(), "rb")) {
        if (std::fread(b, 1, sizeof b, f) != sizeof b) b[24] = b[25] = b[26] = b[27] = 0;
        std::fclose(f);
    }
    return std::uint32_t(b[24]) << 24 | std::uint32_t(b[25]) << 16 | std::uint32_t(b[26]) << 8 | b[27];
}

void BM_RawSelect(benchmark::State& state) {
    for (auto _ : state) {
        const benchfloor::Selected s = benchfloor::rawSelect(gDb, "SELECT * FROM JoxPosi WHERE RAPNR = 0 ORDER BY PKEY ASC");
        if (s.rows != kRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(s.bytes);
    }
}

void BM_LoadTotalStore(benchmark::State& state) {
    posi::Positionen e;
    e.doc = {"Proj", "Doc1", false};
    e.w = posi::Werte_lesen();
    for (auto _ : state) {
        e.LoadPositions(1);
        e.Posi_Totale_rechnen();
        e.Posi_Titel_Totale_rechnen();
        e.Posi_alle_speichern(1);
        if (e.grid.rowCount() != kRows + 1) state.SkipWithError("wrong row count");
    }
}

// As a user's day goes: one quantity typed between loading and storing, through the engine calls
// the grid's handlers make. The key typed moves the totals on screen and stores nothing; Enter takes
// the value and leaves the row, one user action that stores the row with its subtotal in one
// commit. Then the document's totals and the whole grid as another action (a row command's).
// With `eineAktion`, edit, totals and store are all one action, as the engine can do them.
void loadEditTotalStore(benchmark::State& state, bool eineAktion) {
    posi::Positionen e;
    e.doc = {"Proj", "Doc1", false};
    e.w = posi::Werte_lesen();
    constexpr int kZeile = 10;
    int n = 0;
    const std::uint32_t vorher = commits();
    for (auto _ : state) {
        e.LoadPositions(1);
        std::optional<posi::Positionen::Aktion> alles;
        if (eineAktion) alles.emplace(e);
        const std::string menge = std::to_string(2 + (++n % 2));
        e.grid.setCell(posi::cMenge, kZeile, menge);  // editChange
        e.PosiGeaendert = true;
        e.Totale_beim_Tippen(kZeile, posi::cMenge, menge);
        {
            const posi::Positionen::Aktion enter(e);  // validate, then the row left
            e.SpaltenRabatt_Totale_rechnen(kZeile, posi::cMenge, menge);
            e.Posi_Zeile_speichern(kZeile);
        }
        {
            const posi::Positionen::Aktion befehl(e);
            e.Posi_Totale_rechnen();
            e.Posi_Titel_Totale_rechnen();
            e.Posi_alle_speichern(1);
        }
        alles.reset();
        if (e.grid.rowCount() != kRows + 1) state.SkipWithError("wrong row count");
    }
    state.counters["commits"] = benchmark::Counter(commits() - vorher, benchmark::Counter::kAvgIterations);
}
void BM_LoadEditTotalStore(benchmark::State& state) { loadEditTotalStore(state, false); }
void BM_LoadEditTotalStoreOneAction(benchmark::State& state) { loadEditTotalStore(state, true); }

// The three steps on their own, to see where the time goes.
void BM_Step(benchmark::State& state) {
    posi::Positionen e;
    e.doc = {"Proj", "Doc1", false};
    e.w = posi::Werte_lesen();
    e.LoadPositions(1);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: e.LoadPositions(1); break;
        case 1: e.Posi_Totale_rechnen(); e.Posi_Titel_Totale_rechnen(); break;
        default: e.Posi_alle_speichern(1); break;
        }
    }
}

BENCHMARK(BM_RawSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTotalStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEditTotalStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEditTotalStoreOneAction)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tenant();
    benchtenant::initialize(argc, argv);
    benchtenant::Ratio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("ratio load+total+store / raw select: %.2f (processor time %.2f)\n",
                reporter.ratio("BM_LoadTotalStore", "BM_RawSelect"), reporter.cpuRatio("BM_LoadTotalStore", "BM_RawSelect"));
    // The program's path: the value taken is one commit (its row with the subtotal), the whole grid's
    // store after it another (the whole grid stores the rows' second total apart).
    std::printf("ratio load+edit+total+store / raw select: %.2f (processor time %.2f)\n",
                reporter.ratio("BM_LoadEditTotalStore", "BM_RawSelect"),
                reporter.cpuRatio("BM_LoadEditTotalStore", "BM_RawSelect"));
    std::printf("ratio the same as one action / raw select: %.2f (processor time %.2f)\n",
                reporter.ratio("BM_LoadEditTotalStoreOneAction", "BM_RawSelect"),
                reporter.cpuRatio("BM_LoadEditTotalStoreOneAction", "BM_RawSelect"));
    return 0;
}
