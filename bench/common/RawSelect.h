#pragma once
// The floor of the database benchmarks: open the file, one select read column by column, close.
#include <sqlite3.h>

#include <cstddef>
#include <string>

namespace benchfloor {

struct Selected {
    int rows = 0;
    std::size_t bytes = 0;  // read, so the compiler cannot drop the reading
};

// `bound`, when given, is bound as ?1.
inline Selected rawSelect(const std::string& file, const char* sql, const std::string* bound = nullptr) {
    Selected out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (bound) sqlite3_bind_text(st, 1, bound->c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) out.bytes += static_cast<std::size_t>(sqlite3_column_bytes(st, c));
        ++out.rows;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

}  // namespace benchfloor
