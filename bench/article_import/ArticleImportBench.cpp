// Importing 100,000 articles from the app catalogue file into a catalogue (read, arrange, rich
// text, write), against the sqlite3 shell's ".import" of the same articles into the same table, in
// the same run. Prints both and their ratio.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../common/BenchArticleTable.h"
#include "../common/BenchTenant.h"
#include "datastore/TableKinds.h"
#include "exchange/ArtImportCloud.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 100000;
fs::path gRoot, gApp, gFull;

using benchtenant::write;

// Both inputs come out of one loop, so row r is the same article for our import and for the shell.
// gRoot, gApp and gFull are set here, so main has to call this before a benchmark runs.
void files() {
    gRoot = benchtenant::freshFolder();
    const auto cols = tablekinds::columnNames(80);
    std::string app = "S;ARTNR1;ARTTXT;...\r\nK;1;Bench;\r\n", full;
    for (int r = 0; r < kRows; ++r) {
        // Row 905 gives number 1000905, text "Dispersion weiss matt 5" and price "5.15"; adding 10
        // to the remainder keeps the decimals at two digits.
        const std::string nr = std::to_string(1000000 + r), text = "Dispersion weiss matt " + std::to_string(r % 50),
                          preis = std::to_string(r % 900) + "." + std::to_string(10 + r % 90);
        app += "P;" + nr + ";" + text + ";1;Material;l;" + preis + ";";
        // Groups 2 to 6 carry their number and three empty fields, the same width as the filled
        // group 1 before them.
        for (int n = 2; n <= 6; ++n) app += std::to_string(n) + ";;;;";
        app += "M;\r\n";
        full += bencharticles::fullRow(cols, {{"ARTNR1", nr}, {"SUCHTXT", text}, {"ARTTXT", text}, {"STXT1", "Material"},
                                              {"MEH1", "l"}, {"VK1", preis}, {"TYP", "2"}});
    }
    gApp = gRoot / "app.csv";
    gFull = gRoot / "full.csv";
    write(gApp, app);
    write(gFull, full);
}

void BM_Sqlite3Import(benchmark::State& state) { bencharticles::shellImport(state, gRoot / "ART_shell.3db", gFull, kRows); }

void BM_ArticleImport(benchmark::State& state) {
    const fs::path file = gRoot / "ART_1.3db";
    for (auto _ : state) {
        // Recreating the table stays outside the timing. As the old file is removed, the count
        // after the loop covers the last iteration alone.
        state.PauseTiming();
        bencharticles::fresh(file);
        state.ResumeTiming();
        // Declared after the timer resumes, so filling the grid and releasing it both count.
        artimport::Grid g;
        artimport::ReadError e;
        if (!artimport::ReadCsvFile(gApp, g, e)) state.SkipWithError("read failed");
        artimport::ArrangeColumns(g, artimport::SourceKind::AppCatalogueCsv);
        artimport::WrapTexts(g, [](int) { return artimport::PositionFont{"Arial", 10, false, false, false}; });
        const auto r = artimport::WriteArticles(file, g, false, true);
        if (!r.ok || r.written != kRows) state.SkipWithError("import failed");
    }
    if (bencharticles::count(file) != kRows) state.SkipWithError("wrong row count");
}

BENCHMARK(BM_Sqlite3Import)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArticleImport)->Unit(benchmark::kMillisecond)->Iterations(3);


}  // namespace

int main(int argc, char** argv) {
    files();
    benchtenant::initialize(argc, argv);
    benchtenant::Ratio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Iterations(3) puts a suffix on the full run name, so these lookups rely on Ratio also
    // storing times under the bare function name. A filter can leave a benchmark out; the count
    // checks then keep operator[] from adding a zero to divide by.
    if (reporter.times.count("BM_Sqlite3Import") && reporter.times.count("BM_ArticleImport"))
        std::printf("ratio article import / sqlite3 .import: %.2f\n",
                    reporter.times["BM_ArticleImport"] / reporter.times["BM_Sqlite3Import"]);
    fs::remove_all(gRoot);
    return 0;
}
