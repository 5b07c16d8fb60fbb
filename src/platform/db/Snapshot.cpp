/*
 * Recognises SQLite files by their header and copies a database through the online backup
 * interface. The copy opens the source read-only, creates a fresh target and runs the backup
 * between the two handles. Each outcome passes through the same closing steps, and a failed copy
 * is removed only after both handles are closed.
 */
#include "platform/db/Snapshot.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>

namespace db {

namespace fs = std::filesystem;

bool isSqliteFile(const fs::path& file) {
    char head[16] = {};
    std::ifstream in(file, std::ios::binary);
    // The sixteenth byte compared is the literal's terminating zero; a file shorter than 16 bytes
    // fails the read.
    return in.read(head, sizeof head) && std::memcmp(head, "SQLite format 3", 16) == 0;
}

bool snapshotDatabase(const fs::path& source, const fs::path& target, std::string& error) {
    std::error_code ec;
    fs::remove(target, ec);
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(source.c_str(), &from, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
        error = from ? sqlite3_errmsg(from) : "cannot open " + source.string();
    } else if (sqlite3_open_v2(target.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = to ? sqlite3_errmsg(to) : "cannot create " + target.string();
    } else {
        sqlite3_busy_timeout(from, 5000);
        if (sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main")) {
            // All pages in one step: a writer in between cannot make the copy restart.
            const int rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            ok = rc == SQLITE_DONE;
            if (!ok) error = std::string(sqlite3_errstr(rc)) + ": " + source.string();
        } else {
            // A failed backup_init leaves its error on the destination handle, not the source.
            error = sqlite3_errmsg(to);
        }
    }
    // A failed open can still leave a handle to close; closing a null one does nothing.
    sqlite3_close(from);
    sqlite3_close(to);
    if (!ok) fs::remove(target, ec);
    return ok;
}

}  // namespace db
