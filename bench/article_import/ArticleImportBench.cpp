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

#include "../common/BenchTenant.h"
#include "datastore/TableKinds.h"
#include "datastore/TpFrmSQLite.h"
#include "exchange/ArtImportCloud.h"
#include "platform/db/Connection.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 100000;
fs::path gRoot, gApp, gFull;

using benchtenant::write;

void files() {
    gRoot = benchtenant::freshFolder();
    const auto cols = tablekinds::columnNames(80);
    std::string app = "S;ARTNR1;ARTTXT;...\r\nK;1;Bench;\r\n", full;
    for (int r = 0; r < kRows; ++r) {
        const std::string nr = std::to_string(1000000 + r), text = "Dispersion weiss matt " + std::to_string(r % 50),
                          preis = std::to_string(r % 900) + "." + std::to_string(10 + r % 90);
        app += "P;" + nr + ";" + text + ";1;Material;l;" + preis + ";";
        for (int n = 2; n <= 6; ++n) app += std::to_string(n) + ";;;;";
        app += "M;\r\n";
        for (std::size_t c = 0; c < cols.size(); ++c) {
            if (c) full += ';';
            if (cols[c] == "ARTNR1") full += nr;
            else if (cols[c] == "SUCHTXT" || cols[c] == "ARTTXT") full += text;
            else if (cols[c] == "STXT1") full += "Material";
            else if (cols[c] == "MEH1") full += "l";
            else if (cols[c] == "VK1") full += preis;
            else if (cols[c] == "TYP") full += "2";
        }
        full += "\n";
    }
    gApp = gRoot / "app.csv";
    gFull = gRoot / "full.csv";
    write(gApp, app);
    write(gFull, full);
}

void fresh(const fs::path& file) {
    fs::remove(file);
    db::Connection c;
    c.open(file, db::OpenMode::CreateIfMissing);
    c.exec(TpFrmSQLite::CreateArticleTable());
}

std::size_t count(const fs::path& file) {
    db::Connection c;
    c.open(file);
    const db::DataSet d = c.select("SELECT COUNT(*) FROM ART_JoxRudud");
    return d.ok() && !d.isEmpty() ? static_cast<std::size_t>(d.rows()[0][0].toInteger()) : 0;
}

void BM_Sqlite3Import(benchmark::State& state) {
    const fs::path file = gRoot / "ART_shell.3db";
    const std::string cmd = "sqlite3 '" + file.string() + "' '.mode csv' '.separator ;' '.import " + gFull.string() +
                            " ART_JoxRudud' 2>/dev/null";
    for (auto _ : state) {
        state.PauseTiming();
        fresh(file);
        state.ResumeTiming();
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("sqlite3 failed");
    }
    if (count(file) != kRows) state.SkipWithError("wrong row count");
}

void BM_ArticleImport(benchmark::State& state) {
    const fs::path file = gRoot / "ART_1.3db";
    for (auto _ : state) {
        state.PauseTiming();
        fresh(file);
        state.ResumeTiming();
        artimport::Grid g;
        artimport::ReadError e;
        if (!artimport::ReadCsvFile(gApp, g, e)) state.SkipWithError("read failed");
        artimport::ArrangeColumns(g, artimport::SourceKind::AppCatalogueCsv);
        artimport::WrapTexts(g, [](int) { return artimport::PositionFont{"Arial", 10, false, false, false}; });
        const auto r = artimport::WriteArticles(file, g, false, true);
        if (!r.ok || r.written != kRows) state.SkipWithError("import failed");
    }
    if (count(file) != kRows) state.SkipWithError("wrong row count");
}

BENCHMARK(BM_Sqlite3Import)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArticleImport)->Unit(benchmark::kMillisecond)->Iterations(3);


}  // namespace

int main(int argc, char** argv) {
    files();
    benchmark::Initialize(&argc, argv);
    benchtenant::Ratio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.times.count("BM_Sqlite3Import") && reporter.times.count("BM_ArticleImport"))
        std::printf("ratio article import / sqlite3 .import: %.2f\n",
                    reporter.times["BM_ArticleImport"] / reporter.times["BM_Sqlite3Import"]);
    fs::remove_all(gRoot);
    return 0;
}
