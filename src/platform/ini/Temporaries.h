#pragma once
// The temporary files our writers leave beside a file while they write it, and their removal once
// a killed run left them behind.
#include <filesystem>
#include <functional>
#include <string>

namespace temporaries {

// A fresh name for a temporary of `file` of this process: ".<name>.tmp~<pid>-<n>".
std::filesystem::path besides(const std::filesystem::path& file);

// The temporaries are ".<name>.tmp~<pid>-<n>" (besides) or ".<name>.<pid>-<n>.tmp~" (the archive
// writer's). The writer's process id, 0 for any other name; `of` gets the file's name.
long owner(const std::string& fileName, std::string* of = nullptr);
// Removes the temporaries in the folder that a killed run left behind (their process is gone and
// they were last written more than two minutes ago), of the one file named or of every file;
// returns how many.
int removeStale(const std::filesystem::path& folder, const std::string& ofFile = {});
// The same for the temporaries of every file whose name `ofFile` accepts: a series of files named by
// their time, whose later runs never write an earlier run's name again.
int removeStale(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& ofFile);

}  // namespace temporaries
