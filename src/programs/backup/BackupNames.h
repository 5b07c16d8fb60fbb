#pragma once
// Names of the backup archives and which of them the pruning removes.
#include <ctime>
#include <string>
#include <vector>

namespace backupnames {

inline constexpr const char* kFullPrefix = "SicbanoFull_";
inline constexpr const char* kIncrementalPrefix = "SicbanoInkre(";
inline constexpr int kKeepFull = 5;
inline constexpr int kKeepIncremental = 25;

// "yyyy.mm.dd_hh.mm.ss"
std::string TimeStamp(const std::tm& when);
// "SicbanoFull_<tenant>_<stamp>.zip"
std::string FullName(const std::string& tenant, const std::tm& when);
// "SicbanoInkre(<n>)_<tenant>_<stamp>.zip"
std::string IncrementalName(int number, const std::string& tenant, const std::tm& when);

// The tenant's name must match as a whole: Firma's archives are never Firma2's.
bool IsFullOf(const std::string& fileName, const std::string& tenant);
bool IsIncrementalOf(const std::string& fileName, const std::string& tenant);
// The name of any tenant's full or incremental archive.
bool IsArchiveName(const std::string& fileName);

// The temporary files beside an archive being written (".<archive name>.<pid>-<n>.tmp~", and the
// archiver's own ones with a further ".<suffix>"): the writing process's id; 0 for any other name.
long WriterOfTemporary(const std::string& fileName);

// Ascending by name without regard to case.
void SortNames(std::vector<std::string>& names);
// The "yyyy.mm.dd_hh.mm.ss" of an archive name; it sorts as the moments do.
std::string StampOf(const std::string& archiveName);
// Oldest first by the stamp in the name; the same stamp by name.
void SortByStamp(std::vector<std::string>& archiveNames);

struct Pruning {
    int fullCount = 0;
    int incrementalCount = 0;
    std::vector<std::string> full;          // to delete, oldest first
    std::vector<std::string> incremental;   // to delete, oldest first
};
// Of the files in the backup folder, the tenant's archives beyond the newest five full and the
// newest 25 incremental ones, by the dates in their names; incremental archives made after the
// newest full one always stay. With fewer than five full archives nothing is pruned at all, and
// with exactly five the incremental ones are kept too.
Pruning PruneTenant(const std::vector<std::string>& fileNames, const std::string& tenant);

}  // namespace backupnames
