#pragma once
// The archive work of the address, master-data and settings-file backups and restores, without a
// window. Paths are Windows-form texts (host paths work too). A restore checks every entry name,
// unpacks into a fresh folder below the tenant's temp folder and only then moves the files into
// place, so a broken or hostile archive changes nothing.
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace backuparchives {

enum class Status {
    Done,          // the work ran; single files may have been skipped (failures)
    CannotCreate,  // backup: the archive could not be written
    NoArchive,     // restore: no file of that name
    Broken,        // restore: not a readable archive, or an entry name leaving the target
};

struct FileFailure {
    int code = 0;
    std::string message;
};

struct Outcome {
    Status status = Status::Done;
    std::vector<FileFailure> failures;  // files left out, the work went on
    std::vector<std::string> entries;   // entries written (backup) or put in place (restore)
    std::string error;                  // English, for the log
};

// " " + code + message, joined without separators.
std::string FailureTextA(int code, const std::string& message);
// text + " Code: " + code.
std::string FailureTextB(const std::string& text, int code);

// <folder>\sic_Adressen_yyyy.mm.dd_hh.mm.ss.zip, normalised.
std::string DefaultAddressBackupPath(const std::string& folder, const std::tm& when);
// Drive of the Windows folder + "/Sic_Basis.zip" (backup) or "\Sic_Basis.zip" (restore).
std::string DefaultMasterDataPath(const std::string& windowsFolder, bool restore);
// Drive + "/Sic_RududAppData_<tenant>_dd.mm.yyyy.zip".
std::string DefaultSettingsBackupPath(const std::string& windowsFolder, const std::string& tenant,
                                      const std::tm& when);

// A ZipForge-style mask on an entry's file name (its last part), without regard to case:
// "*" any run, "?" one character.
bool MatchesMask(const std::string& entryName, const std::string& mask);

// Adressen.3db, Adresstyp.3db and Bank.3db of <data>\Stammdaten, stored without folder.
Outcome BackupAddresses(const std::string& archive, const std::string& dataPath);
// Every ".3db" entry into <data>\Stammdaten, with its stored relative path.
Outcome RestoreAddresses(const std::string& archive, const std::string& dataPath);
// Every file of <data>\Stammdaten and its subfolders under its bare name; the archive itself is
// never added, and of two files with one name the one nearer the top is kept.
Outcome BackupMasterData(const std::string& archive, const std::string& dataPath);
// Every file entry into <data>\Stammdaten, with its stored relative path.
Outcome RestoreMasterData(const std::string& archive, const std::string& dataPath);
// The settings file alone, stored without folder.
Outcome BackupSettings(const std::string& archive, const std::string& settingsFile);
// Deletes RududAppData_*.jox below the temp folder, takes the entries matching "RududAppData*.jox"
// from any folder of the archive into it, and copies the last one over the settings file. An
// archive without such an entry leaves the settings file as it is (entries stays empty).
Outcome RestoreSettings(const std::string& archive, const std::string& tempPath, const std::string& settingsFile);

// Shared by the restores: a fresh folder below the given one (empty path when none could be made),
// and the move of one unpacked file over its target, which is then the old or the whole new file.
std::filesystem::path FreshUnpackFolder(const std::filesystem::path& below);
bool PutInPlace(const std::filesystem::path& from, const std::filesystem::path& to);
// Whether a folder from the target down to one of the entry names is a link.
bool LinkOnTheWay(const std::filesystem::path& target, const std::vector<std::string>& names);

}  // namespace backuparchives

// Deletes *.sic, *.val, *.mb, *.txt, *.zip, *.bin and *.jxt in the tenant's temp folder and below;
// failures are ignored.
void TempDateien_loeschen();
