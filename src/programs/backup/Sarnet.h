#pragma once
// One run of the backup program: the due test, one archive per tenant of the tenant list (a full
// one, then six incremental ones, then a full one again), the pruning of old archives after each
// full one and the clearing of the archive attributes at the end of a completed pass. Every
// tenant is backed up with the settings of the active tenant. The window of the original never
// showed; what it did at creation is FormCreate here, and "ending the process" ends the run.
#include <chrono>
#include <filesystem>
#include <vector>
#include <ctime>
#include <functional>
#include <string>

#include "platform/zip/Zip.h"
#include "programs/backup/BackupAgenda.h"

namespace sarnet {

inline constexpr const char* kDefaultBackupFolder = "c:\\Tessaro_Sicherung";
inline constexpr const char* kDefaultDataRoot = "c:/RududData";
inline constexpr const char* kDefaultTime = "12:15";
inline constexpr const char* kAgendaName = "BackupAgenda.jxt";
// [Rudud] key of the failure Tessaro tells at its next start.
inline constexpr const char* kFailureKey = "SarnetFehler";
// An archive below this size holds no file.
inline constexpr long long kEmptyArchiveSize = 50;

enum class Outcome {
    Running,
    NotDue,        // the day's backup is done, or its time has not come
    Completed,     // every tenant processed, the archive attributes cleared
    CreateFailed,  // an archive could not be created: the user was told
    FillFailed     // an archive could not be filled: logged and left for Tessaro to tell
};

enum class FillResult { Written, Failed, Aborted };

class TpMainfrm {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using Writer = std::function<ziparc::Result(const std::filesystem::path& archive,
                                                const std::vector<ziparc::Source>& sources)>;

    // No argument: an immediate run; one or more: a scheduled one (their values do not count).
    explicit TpMainfrm(int argumentCount, Clock now = {});

    // The whole run.
    void FormCreate();
    // A second attempt after FormCreate was left by an error.
    void pTimer1Timer();

    void BackupCycle();
    bool ZeitZumSichern();
    void Full(const std::string& tenant);
    void Inkrementell(const std::string& tenant);
    void ClearArchiveBits();
    std::string TenantAndDataFolder();
    FillResult ZipFile_fuellen(bool full, const std::string& tenant);
    void loeschenProMandant();

    // Size in bytes; a file that cannot be read counts as not empty.
    static long long FileSizeOf(const std::string& path);
    // Last-write time "dd.mm.yyyy hh:mm:ss" in local time, "0" when it cannot be read.
    static std::string FileTimeText(const std::string& path);

    // Writes the archive (tests put a failing writer here).
    void SetWriter(Writer writer) { writer_ = std::move(writer); }

    Outcome outcome() const { return outcome_; }
    bool Scheduled() const { return scheduled_; }
    const std::string& BackupFolder() const { return backupFolder_; }
    const std::string& DataRoot() const { return dataRoot_; }
    BackupAgenda Agenda() const;
    // The archive written last by this run (Windows form), empty when none.
    const std::string& LastArchive() const { return lastArchive_; }

private:
    std::tm LocalNow() const;
    std::string ReadBackupFolder() const;
    bool Ended() const { return outcome_ != Outcome::Running; }
    void ReportFailure();
    std::vector<ziparc::Source> SnapshotDatabases(std::vector<ziparc::Source> sources);
    void RemoveSnapshots();
    void RemoveLeftovers();

    Clock now_;
    Writer writer_;
    bool scheduled_ = false;
    std::string backupFolder_;
    std::string dataRoot_;
    int counter_ = 0;
    std::int64_t passStart_ = -1;
    std::string failure_;
    std::filesystem::path snapshots_;
    int snapshotCount_ = 0;
    std::string lastArchive_;
    Outcome outcome_ = Outcome::Running;
};

}  // namespace sarnet
