#pragma once
// What the import benchmarks share: the catalogue's article table made fresh and counted, a row
// of all its columns, and their floor, the sqlite3 shell's ".import" of the same articles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "datastore/TpFrmSQLite.h"
#include "platform/db/Connection.h"

namespace bencharticles {

namespace fs = std::filesystem;

// An empty article table in a new file.
inline void fresh(const fs::path& file) {
    fs::remove(file);
    db::Connection c;
    c.open(file, db::OpenMode::CreateIfMissing);
    c.exec(TpFrmSQLite::CreateArticleTable());
}

inline std::size_t count(const fs::path& file) {
    db::Connection c;
    c.open(file);
    const db::DataSet d = c.select("SELECT COUNT(*) FROM ART_JoxRudud");
    return d.ok() && !d.isEmpty() ? static_cast<std::size_t>(d.rows()[0][0].toInteger()) : 0;
}

// One line of `csv` for the shell: every column of the table, ';' between, the given values.
inline std::string fullRow(const std::vector<std::string>& columns, const std::map<std::string, std::string>& values) {
    std::string line;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c) line += ';';
        if (const auto it = values.find(columns[c]); it != values.end()) line += it->second;
    }
    return line + "\n";
}

// The floor: the shell's ".import" of `csv` into a fresh `file`, which must then hold `rows` articles.
inline void shellImport(benchmark::State& state, const fs::path& file, const fs::path& csv, std::size_t rows) {
    const std::string cmd = "sqlite3 '" + file.string() + "' '.mode csv' '.separator ;' '.import " + csv.string() +
                            " ART_JoxRudud' 2>/dev/null";
    for (auto _ : state) {
        state.PauseTiming();
        fresh(file);
        state.ResumeTiming();
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("sqlite3 failed");
    }
    if (count(file) != rows) state.SkipWithError("wrong row count");
}

}  // namespace bencharticles
