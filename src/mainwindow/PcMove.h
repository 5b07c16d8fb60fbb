#pragma once
// Moving an installation to another PC, without a window: the PC-move archive "Movo_6100_<stamp>.zip"
// holds up to four inner archives and the info file with the old data root; the restore puts each
// part back in its place. Paths are Windows-form texts.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace pcmove {

inline constexpr const char* kDataArchive = "Movo_RududData.zip";
inline constexpr const char* kInfoFile = "Movo_Info_6100.txt";
inline constexpr const char* kSettingsArchive = "Movo_AppData.zip";
inline constexpr const char* kTenantListArchive = "Movo_MandantenIni.zip";
inline constexpr const char* kDictionaryArchive = "Movo_Woerterbuch.zip";
// Marks a work folder as one a PC-move run made (never packed: the outer archive takes *.zip, *.txt).
inline constexpr const char* kWorkMarker = ".movo_work";

struct Parts {
    bool data = true;
    bool tenantList = true;
    bool settings = true;
    bool dictionaries = true;
};

// The folder part of the file name (normalised, with its last backslash) + "Temp\"; when a folder
// "Temp" there holds files no PC-move run put there, "Movo_Temp\" (then "Movo_Temp2\" ...) instead.
std::string WorkFolder(const std::string& fileName);
// Date dd.mm.yyyy, a blank and the time in the long time format, ':' -> '.', ' ' -> '_';
// the date alone at exactly midnight.
std::string TimeStamp(const std::tm& when, const std::string& longTimeFormat);
// TimeStamp in the process's long time format + ".zip".
std::string StampedName(const std::tm& when);
// The active tenant's data folder cut before its last backslash.
std::string DataRoot();

enum class TargetCheck { Ok, Empty, NoDrive, WindowsDrive };
// Empty "T_202"; no drive letter and colon at its start "T_1472"; on the drive of the Windows
// folder "T_1210" (a question).
TargetCheck CheckTarget(const std::string& fileName);
const char* TargetCheckKey(TargetCheck check);

struct Events {
    std::function<void(const std::string& file)> onFile;
    std::function<void(int percent)> onPercent;
    // A file that cannot be read: the error code and text; the file is left out.
    std::function<void(int code, const std::string& text)> onFileFailure;
};

struct Result {
    bool ok = false;
    std::string archive;  // the outer archive written (backup)
    std::string error;    // for the log
};

// The run after the checks: the inner archives and the info file into the work folder, the outer
// archive into the chosen folder, the work folder removed. An archive that cannot be written stops
// the run (the work folder stays).
Result WriteMoveArchive(const std::string& fileName, const Parts& parts, const Events& events, const std::tm& now);

// Restore, first step: the work folder emptied and the outer archive unpacked into it.
Result UnpackMoveArchive(const std::string& fileName, const std::string& workFolder);
// The data root the info file of the work folder names: "c:\" for a file without a readable first
// line; empty when the file is missing or names no absolute folder (then the data part is skipped).
std::string RestoreDataRoot(const std::string& workFolder);
// Files the ticked parts would replace (Windows form), for the question before anything is written.
std::vector<std::string> WouldReplace(const std::string& workFolder, const Parts& parts);
// Unpacks every ticked part that the archive holds below its target. Each inner archive is checked
// whole before it writes; only the entries of its part are taken (the settings part only below
// "Rudud", the tenant list and the dictionaries only by their names).
Result RestoreParts(const std::string& workFolder, const Parts& parts, const Events& events);

}  // namespace pcmove
