// A document of 2,000 positions: load, total and store it through the positions engine, against a
// raw SQLite select of the same rows in the same run. Prints both and their ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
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

// As a user's day goes: one quantity changed between loading and storing. The change with the
// totals and stores that follow it is one user action: one transaction.
void BM_LoadEditTotalStore(benchmark::State& state) {
    posi::Positionen e;
    e.doc = {"Proj", "Doc1", false};
    e.w = posi::Werte_lesen();
    int n = 0;
    for (auto _ : state) {
        e.LoadPositions(1);
        {
            const posi::Positionen::Aktion aktion(e);
            e.grid.setCell(posi::cMenge, 10, std::to_string(2 + (++n % 2)));
            e.Posi_Totale_rechnen();
            e.Posi_Titel_Totale_rechnen();
            e.Posi_alle_speichern(1);
        }
        if (e.grid.rowCount() != kRows + 1) state.SkipWithError("wrong row count");
    }
}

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

}  // namespace

int main(int argc, char** argv) {
    tenant();
    benchmark::Initialize(&argc, argv);
    benchtenant::Ratio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("ratio load+total+store / raw select: %.2f (processor time %.2f)\n",
                reporter.ratio("BM_LoadTotalStore", "BM_RawSelect"), reporter.cpuRatio("BM_LoadTotalStore", "BM_RawSelect"));
    // With one quantity changed the row totals, the subtotals and the whole grid store their changed
    // rows, all in the action's one transaction: one commit, so this figure carries one sync.
    std::printf("ratio load+edit+total+store / raw select: %.2f (processor time %.2f)\n",
                reporter.ratio("BM_LoadEditTotalStore", "BM_RawSelect"),
                reporter.cpuRatio("BM_LoadEditTotalStore", "BM_RawSelect"));
    return 0;
}
