#pragma once
// A consistent copy of a database that another program may be writing: SQLite's online backup
// reads it under a shared lock, so the copy holds every committed transaction and no half one.
#include <filesystem>
#include <string>

namespace db {

// True when the file starts with the SQLite header.
bool isSqliteFile(const std::filesystem::path& file);

// Writes the copy to `target` (replaced). False with a message when the source cannot be read as
// a database or stays locked for longer than the busy time; `target` is then removed.
bool snapshotDatabase(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error);

}  // namespace db
