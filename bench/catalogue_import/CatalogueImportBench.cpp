// Importing a price list of 100,000 articles from CSV into a catalogue, against the sqlite3 shell's
// ".import" of the same articles into the same table, in the same run. Prints both and their ratio.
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
#include "foundation/JoxPfade.h"
#include "masterdata/KatalogPreisliste.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 100000;
fs::path gRoot, gCsv, gCsvFull, gKataloge;

using benchtenant::write;

// Makes the tenant before anything else, because the import is told only the catalogue key "K" and
// no path. It sets the paths both benchmarks use, so main calls it first.
void tenant() {
    const benchtenant::Tenant t = benchtenant::make();
    gRoot = t.root;
    const fs::path data = t.data;
    gKataloge = data / "Kataloge";
    fs::create_directories(gKataloge);
    // The outside list with its five columns, and the same articles in the table's 77 columns.
    const auto cols = tablekinds::columnNames(80);
    // These header names are the ones the mapping in BM_PriceListImport refers to; changing one
    // side means changing the other.
    std::string list = "ArtNr;Suchtext;Text;Einheit;Preis\n", full;
    for (int r = 0; r < kRows; ++r) {
        // Row 1234 becomes number "A101234", text "Dispersion weiss matt, Gebinde 34 l" and price
        // "334.74". The comma in the text does not split the field, as the columns are separated
        // by semicolons.
        const std::string nr = "A" + std::to_string(100000 + r), such = "Artikel " + std::to_string(r),
                          text = "Dispersion weiss matt, Gebinde " + std::to_string(r % 50) + " l",
                          preis = std::to_string(r % 900) + "." + std::to_string(10 + r % 90);
        list += nr + ";" + such + ";" + text + ";l;" + preis + "\n";
        full += bencharticles::fullRow(cols, {{"ARTNR1", nr}, {"SUCHTXT", such}, {"ARTTXT", text}, {"MEH1", "l"}, {"VK1", preis}});
    }
    gCsv = gRoot / "liste.csv";
    gCsvFull = gRoot / "liste-77.csv";
    write(gCsv, list);
    write(gCsvFull, full);
}

// Writes to a catalogue file of its own, so the shell's rows cannot mix with those of the
// price-list import.
void BM_Sqlite3Import(benchmark::State& state) {
    bencharticles::shellImport(state, gKataloge / "ART_shell.3db", gCsvFull, kRows);
}

void BM_PriceListImport(benchmark::State& state) {
    const fs::path file = gKataloge / "ART_K.3db";
    // Table column on the left, list header on the right. Built once before the loop, so it adds
    // nothing to the measured time.
    const std::map<std::string, std::string> mapping = {
        {"ARTNR1", "ArtNr"}, {"SUCHTXT", "Suchtext"}, {"ARTTXT", "Text"}, {"MEH1", "Einheit"}, {"VK1", "Preis"}};
    for (auto _ : state) {
        state.PauseTiming();
        bencharticles::fresh(file);
        state.ResumeTiming();
        // A new list and error object for each pass, so parsing the CSV is measured every time
        // together with the writing.
        katalog::Preisliste p;
        katalog::ListenFehler f;
        if (!katalog::LeseDatei(gCsv, p, f)) state.SkipWithError(f.textKey.c_str());
        const katalog::ImportErgebnis r = katalog::Importieren("K", p, mapping);
        if (!r.fehler.ok() || r.importiert != kRows) state.SkipWithError("import failed");
    }
    // Counts in the file named above, which also shows that the import for key "K" ended up in
    // ART_K.3db and not elsewhere.
    if (bencharticles::count(file) != kRows) state.SkipWithError("wrong row count");
}

// A fixed count of three gives both sides the same number of complete 100,000-row imports instead
// of one the library picks from the run time.
BENCHMARK(BM_Sqlite3Import)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PriceListImport)->Unit(benchmark::kMillisecond)->Iterations(3);


}  // namespace

int main(int argc, char** argv) {
    tenant();
    benchtenant::initialize(argc, argv);
    benchtenant::Ratio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.times.count("BM_Sqlite3Import") && reporter.times.count("BM_PriceListImport"))
        std::printf("ratio price-list import / sqlite3 .import: %.2f\n",
                    reporter.times["BM_PriceListImport"] / reporter.times["BM_Sqlite3Import"]);
    // Comes after the reporter has finished, since both benchmarks read their CSV files and keep
    // their databases under this folder.
    fs::remove_all(gRoot);
    return 0;
}
