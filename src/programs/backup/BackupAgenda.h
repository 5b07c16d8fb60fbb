#pragma once
// The schedule file BackupAgenda.jxt in the backup folder: when the last archive was written
// ([Backup] LastTime, in the regional short date and long time format) and each tenant's backup
// counter ([<tenant>] Inkrementell). A write that fails is skipped, as with every settings file.
#include <ctime>
#include <string>

#include "platform/os/Regional.h"

class BackupAgenda {
public:
    // The counter of a tenant never backed up.
    static constexpr int kNoBackup = 77;
    // The counter after a full archive.
    static constexpr int kAfterFull = 99;

    // Windows-form path of the file.
    explicit BackupAgenda(std::string path);
    const std::string& Path() const { return path_; }

    // 01.01.2000 00:00:00 when missing or unreadable.
    std::tm LastTime() const;
    void SetLastTime(const std::tm& when) const;
    int Counter(const std::string& tenant) const;
    void SetCounter(const std::string& tenant, int counter) const;

    // The date in the short date format, a blank, the time in the long time format.
    static std::string DateTimeText(const std::tm& when, const os::RegionalSettings& format);
    // Day, month and year in the order of the short date format, separated by any of "-", "." and
    // "/" (a two-digit year is of this century), then an optional time "h:mm[:ss]" with an optional
    // AM or PM. False for anything else or a date that does not exist.
    static bool ParseDateTime(const std::string& text, const os::RegionalSettings& format, std::tm& when);

private:
    std::string path_;
};
