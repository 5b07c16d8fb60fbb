#pragma once
// The temporary files our writers leave beside a file while they write it, and their removal once
// a killed run left them behind.
#include <filesystem>
#include <string>

namespace temporaries {

// A fresh name for a temporary of `file` of this process: ".<name>.tmp~<pid>-<n>".
std::filesystem::path besides(const std::filesystem::path& file);

// The temporaries are ".<name>.tmp~<pid>-<n>" (besides) or ".<name>.<pid>-<n>.tmp~" (the archive
// writer's), and the side files written beside one of them (the zip library's ".XXXXXX", our
// ".z64~", SQLite's "-journal", "-wal", "-shm"). The writer's process id, 0 for any other name;
// `of` gets the file's name.
long owner(const std::string& fileName, std::string* of = nullptr);
// Removes the temporaries in the folder that a killed run left behind (their process is gone and
// they were last written more than two minutes ago), of the one file named or, with none named, of
// every file whatever its name (a series named by the time of its run never writes an earlier
// run's name again); returns how many.
int removeStale(const std::filesystem::path& folder, const std::string& ofFile = {});

}  // namespace temporaries
