/*
 * Writes a zip archive for each tenant, of all its files or only of the changed ones, and prunes
 * old archives after a full one. FormCreate and pTimer1Timer settle the folders and call
 * BackupCycle, which asks ZeitZumSichern and chooses the kind of archive from the tenant's stored
 * counter. ZipFile_fuellen does the writing and reports back through its result, failure_ and
 * outcome_. counter_ must be set before it runs, as it goes into the archive name and the schedule
 * file. The change marks are cleared once, after the last tenant.
 */
#include "programs/backup/Sarnet.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Snapshot.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"
#include "programs/backup/ArchiveBits.h"
#include "programs/backup/BackupNames.h"

namespace fs = std::filesystem;

namespace sarnet {

namespace {

constexpr const char* kSection = "Rudud";

void Log(const std::string& tag, const std::string& key, const std::string& value = "") {
    JoxLogfile::WriteLog(tag, key, value);
}

std::string Norm(const std::string& path) { return JoxStrings::NormalizePath(path); }

bool SameDay(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

std::string NowText(const std::tm& t) { return BackupAgenda::DateTimeText(t, os::processFormat()); }

// "h:mm" or "h:mm:ss" on the 24-hour clock.
bool ReadTimeOfDay(const std::string& text, int& hour, int& minute) {
    int parts[3] = {0, 0, 0};
    int count = 0, digits = 0;
    for (char c : text) {
        if (c == ':') {
            // A colon needs a digit before it, and a third one is refused, which also keeps count
            // inside parts.
            if (digits == 0 || ++count > 2) return false;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 2) {
            parts[count] = parts[count] * 10 + (c - '0');
            ++digits;
        } else {
            return false;
        }
    }
    // "12" and "7:" are refused here, while "7:5" reads as five past seven.
    if (digits == 0 || count < 1) return false;
    hour = parts[0];
    minute = parts[1];
    // hour and minute are set even when the range test fails: "24:00" returns false and leaves 24
    // in hour.
    return hour < 24 && minute < 60 && parts[2] < 60;
}

// Signal 0 sends nothing and only asks whether the process exists; EPERM means it does but belongs
// to another user. The test for pid > 0 comes first because kill takes zero and negative values as
// process groups.
bool Alive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// Whether the archive can be created, tried with a temporary of the writer's own name pattern: the
// real name appears only with a complete archive, so a killed run never leaves an empty one there.
bool CanCreate(const fs::path& archive) {
    // The name fits WriterOfTemporary, so a probe left by a killed run is picked up by
    // RemoveLeftovers.
    const fs::path probe =
        archive.parent_path() / ("." + archive.filename().string() + "." + std::to_string(::getpid()) + "-0.tmp~");
    // O_EXCL makes the call fail when the name is already taken, so the unlink below only ever
    // removes a file made here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// An archive counts as a backup when it opens, lists and holds a file.
bool Good(const fs::path& archive) {
    std::vector<ziparc::Entry> entries;
    return ziparc::listArchive(archive, entries) &&
           std::any_of(entries.begin(), entries.end(), [](const ziparc::Entry& e) { return !e.isFolder; });
}

// RemoveLeftovers finds these folders again by the same "Sarnet-" prefix and process id, so the
// two must change together.
fs::path SnapshotFolder(long pid) {
    std::error_code ec;
    return fs::temp_directory_path(ec) / ("Sarnet-" + std::to_string(pid));
}

// A relative path that starts with ".." leads out of the root, and an empty one means that the two
// paths have no common base.
bool Inside(const fs::path& rel) { return !rel.empty() && *rel.begin() != ".."; }

// The normal form matters because the results are compared as paths and cut against each other in
// ZipFile_fuellen.
fs::path Absolute(const fs::path& p) {
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

}  // namespace

// An empty clock falls back to the system time. Any argument count above zero makes the run a
// scheduled one, which is then held to the time and day rules.
TpMainfrm::TpMainfrm(int argumentCount, Clock now)
    : now_(now ? std::move(now) : Clock([] { return std::chrono::system_clock::now(); })),
      writer_([](const fs::path& archive, const std::vector<ziparc::Source>& sources) {
          ziparc::WriteOptions options;
          options.level = ziparc::kMaximum;
          options.zip64Always = true;  // the records are there whatever the archive's size
          return ziparc::createArchive(archive, sources, options);
      }),
      scheduled_(argumentCount > 0) {}

std::tm TpMainfrm::LocalNow() const {
    const std::time_t t = std::chrono::system_clock::to_time_t(now_());
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::string TpMainfrm::ReadBackupFolder() const {
    return JoxAppData().ReadString(kSection, "TagSichOrdner", kDefaultBackupFolder);
}

// Built anew from backupFolder_ on each call, so that member must be filled first.
BackupAgenda TpMainfrm::Agenda() const { return BackupAgenda(backupFolder_ + "\\" + kAgendaName); }

void TpMainfrm::FormCreate() {
    backupFolder_ = ReadBackupFolder();
    if (scheduled_) {
        const std::tm last = Agenda().LastTime();
        const bool cloud = JoxAppData().ReadBool(kSection, "pCloudSicherung", false);
        // One backup a day is enough unless pCloudSicherung is set; that mode may run several
        // times a day and is judged later in ZeitZumSichern. Leaving here means dataRoot_ is still
        // empty.
        if (!cloud && SameDay(last, LocalNow())) {
            outcome_ = Outcome::NotDue;
            return;
        }
    }
    dataRoot_ = TenantAndDataFolder();
    backupFolder_ = ReadBackupFolder();
    std::error_code ec;
    const fs::path folder = os::toHostPath(backupFolder_);
    if (!fs::is_directory(folder, ec)) fs::create_directory(folder, ec);  // one level; a failure shows later
    BackupCycle();
}

void TpMainfrm::pTimer1Timer() {
    if (Ended()) return;
    // FormCreate may have returned before it set the data root, so whatever is still empty is read
    // here.
    if (backupFolder_.empty()) backupFolder_ = ReadBackupFolder();
    if (dataRoot_.empty()) dataRoot_ = TenantAndDataFolder();
    BackupCycle();
}

void TpMainfrm::BackupCycle() {
    // Nothing is removed, written or cleared before this test has passed.
    if (!ZeitZumSichern()) {
        outcome_ = Outcome::NotDue;
        return;
    }
    // What changes while the pass reads the files must reach the next incremental archive: the
    // attributes are cleared as of this moment, not of the end of the pass.
    passStart_ = archivebits::Moment();
    RemoveLeftovers();
    std::vector<std::string> tenants;
    IniMandant().ReadTenants(tenants);
    Log("_start", "Anzahl Mandanten", std::to_string(tenants.size()));
    const BackupAgenda agenda = Agenda();
    for (const std::string& tenant : tenants) {
        // The counter walks in a ring. A new tenant has 77 and gets a full archive, which stores
        // 99. The next pass turns 99 into 0 and writes incremental 1, then 2 and so on up to 6. A
        // stored 6 is outside 0 to 5, so a full archive follows again.
        int counter = agenda.Counter(tenant);
        Log("_start", "letzte Sicherung war:", std::to_string(counter));
        if (counter == BackupAgenda::kAfterFull) {
            counter = 0;
            Log("_start", "iImkre 99 -> 0", "gesetzt");
        }
        // A negative counter is no step of the cycle: it starts again with a full archive.
        if (counter >= 0 && counter <= 5) {
            counter_ = counter + 1;
            Inkrementell(tenant);
        } else {
            counter_ = BackupAgenda::kAfterFull;
            Full(tenant);
        }
        if (Ended()) return;  // no attribute is cleared after a failed archive
    }
    // One mark covers the data root of all tenants, so it may only be set when the last one is
    // done. If a pass stops at a later tenant, the changed files of the earlier ones still count
    // as changed and are taken again.
    ClearArchiveBits();
    Log("Sarnet", "exit");
    outcome_ = Outcome::Completed;
}

bool TpMainfrm::ZeitZumSichern() {
    // A run that is not scheduled is always due.
    if (!scheduled_) return true;
    const std::tm now = LocalNow();
    const JoxAppData settings;
    if (settings.ReadBool(kSection, "pCloudSicherung", false)) {
        const std::tm last = Agenda().LastTime();
        Log("pCloud Now", "Now", NowText(now));
        // On the same day the hour numbers are compared, not the minutes elapsed: after a backup
        // at 10:59 a run at 11:59 is not due, one at 12:00 is.
        return !SameDay(last, now) || now.tm_hour - last.tm_hour > 1;
    }

    std::string time = JoxStrings::Trim(settings.ReadString(kSection, "VollSichTime", ""));
    if (time.empty()) {
        time = kDefaultTime;
        settings.WriteString(kSection, "VollSichTime", true, time);
        Log("_ZeitZumSichern", "Defaulttime gesetzt", kDefaultTime);
    }
    const std::string check = JoxStrings::RemoveSpecialChars(time);
    const std::optional<int> number = os::toInteger<int>(JoxStrings::ToNumber(check, true));
    // This is only a coarse test of the number. What passes it is still checked as a time of day
    // by ReadTimeOfDay.
    if (!number || *number > 2400) {
        Log("VollSichTime", "ist Sinnlos", check);
        Log("VollSichTime", "korrigiert auf", kDefaultTime);
        // The setting itself is overwritten too, so the next run does not meet the same bad value.
        settings.WriteString(kSection, "VollSichTime", true, kDefaultTime);
        time = kDefaultTime;
    }
    // Only the local copy is changed, so "7.30" becomes "7:30" for the parser while the setting
    // keeps its own form.
    for (char& c : time)
        if (c == '.' || c == ',' || c == ' ') c = ':';
    Log("VollSichTime aus pKAD", time);
    int hour = 0, minute = 0;
    if (!ReadTimeOfDay(time, hour, minute)) {
        // Still no time of day (24:00, 12:75, 12): the factory time takes its place, as above.
        Log("VollSichTime", "ist Sinnlos", time);
        Log("VollSichTime", "korrigiert auf", kDefaultTime);
        settings.WriteString(kSection, "VollSichTime", true, kDefaultTime);
        // The failed read may have left out-of-range values in hour and minute; this one replaces
        // both.
        ReadTimeOfDay(kDefaultTime, hour, minute);
    }
    Log("_ZeitZumSichern", "Now", NowText(now));
    // From the set time until midnight the backup is due. With 18:30 set, 17:59 fails on the hour
    // and 18:29 on the minute, while 18:30 and 19:00 pass.
    if (now.tm_hour < hour) {
        Log("_ZeitZumSichern", "Hour", "false");
        return false;
    }
    if (now.tm_hour == hour && now.tm_min < minute) {
        Log("_ZeitZumSichern", "Min", "false");
        return false;
    }
    Log("_ZeitZumSichern", "true");
    return true;
}

void TpMainfrm::Full(const std::string& tenant) {
    Log("_Full", "Mandant", tenant);
    const FillResult r = ZipFile_fuellen(true, tenant);
    // Old archives are removed only after a pass that did not fail. Written also covers a tenant
    // without files, so pruning runs then too. Aborted needs nothing here, because ZipFile_fuellen
    // has already told the user and set outcome_.
    if (r == FillResult::Written) loeschenProMandant();
    if (r == FillResult::Failed) ReportFailure();
}

void TpMainfrm::Inkrementell(const std::string& tenant) {
    Log("_Inkrementell", "Mandant", tenant);
    if (ZipFile_fuellen(false, tenant) == FillResult::Failed) ReportFailure();
}

// One failed archive must not end the scheduled backups unnoticed: the schedule stays, the failure
// is logged and left for Tessaro to tell at its next start.
void TpMainfrm::ReportFailure() {
    Log("Sarnet", "Sicherung fehlgeschlagen", failure_);
    // failure_ must have been set by ZipFile_fuellen before this; it goes into the record after
    // the local time.
    JoxAppData().WriteString(kSection, kFailureKey, true, NowText(LocalNow()) + "  " + failure_);
    outcome_ = Outcome::FillFailed;
}

// Databases go into the archive as consistent copies; a file that cannot be copied so (not
// readable as a database, locked too long) goes in as it lies.
std::vector<ziparc::Source> TpMainfrm::SnapshotDatabases(std::vector<ziparc::Source> sources) {
    // Only the file a source is read from is exchanged; its name in the archive stays, so a copy
    // called 1.3db is still packed under the database's own name.
    std::error_code ec;
    std::vector<std::string> copied;
    for (ziparc::Source& s : sources) {
        if (!db::isSqliteFile(s.file)) continue;
        // The folder is made with the first database and serves all further ones until
        // RemoveSnapshots clears the member.
        if (snapshots_.empty()) {
            snapshots_ = SnapshotFolder(::getpid());
            fs::create_directories(snapshots_, ec);
        }
        // The running number keeps databases of the same name from different subfolders apart.
        const fs::path copy = snapshots_ / (std::to_string(++snapshotCount_) + ".3db");
        std::string error;
        const fs::path original = s.file;
        if (db::snapshotDatabase(original, copy, error)) {
            s.file = copy;
            // Only databases that were really copied are listed. One that goes in as it lies keeps
            // its side files, since they may hold part of its data.
            copied.push_back(original.string());
        } else {
            Log("_ZipFile_fuellen", "Kopie der Datenbank", error);
        }
    }
    // The copy holds the log and journal of its database; beside it on a restore, a stale log
    // would be played into it.
    std::erase_if(sources, [&copied](const ziparc::Source& s) {
        const std::string f = s.file.string();
        for (const std::string& d : copied)
            for (const char* side : {"-wal", "-shm", "-journal"})
                if (f == d + side) return true;
        return false;
    });
    return sources;
}

void TpMainfrm::RemoveSnapshots() {
    if (snapshots_.empty()) return;
    std::error_code ec;
    fs::remove_all(snapshots_, ec);
    // Emptying the member makes the next tenant with a database create the folder again, and makes
    // a second call here do nothing.
    snapshots_.clear();
}

// What killed runs left: the temporaries of their archives in the backup folder, their database
// copies in the temporary folder. A run still going keeps its own.
void TpMainfrm::RemoveLeftovers() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(os::toHostPath(backupFolder_), ec)) {
        const long pid = backupnames::WriterOfTemporary(e.path().filename().string());
        // 0 means that the name is no temporary of an archive.
        if (pid == 0 || Alive(pid)) continue;
        std::error_code re;
        // Links and anything but regular files are left alone even when the name fits.
        if (!e.is_symlink(re) && e.is_regular_file(re) && fs::remove(e.path(), re))
            Log("_start", "Rest entfernt", e.path().string());
    }
    const fs::path temp = fs::temp_directory_path(ec);
    for (const auto& e : fs::directory_iterator(temp, ec)) {
        const std::string name = e.path().filename().string();
        // "Sarnet-" has 7 characters, and the rest must be digits only. The upper limit of 16
        // leaves at most nine digits, which std::stol can always convert.
        if (name.rfind("Sarnet-", 0) != 0 || name.size() == 7 ||
            name.find_first_not_of("0123456789", 7) != std::string::npos || name.size() > 16)
            continue;
        const long pid = std::stol(name.substr(7));
        std::error_code re;
        // is_directory follows a link to its target, so links are tested separately.
        if (!Alive(pid) && !e.is_symlink(re) && e.is_directory(re)) fs::remove_all(e.path(), re);
    }
}

void TpMainfrm::ClearArchiveBits() {
    // The original ran "attrib -a" over the data root; the same effect without a shell command.
    const std::string command = "attrib -a \"" + dataRoot_ + "\"\\*.* /S /D";
    // This text is only logged, never run.
    Log("WinExec", command);
    // passStart_ was taken before the first file was read, so a file changed during the pass keeps
    // its mark. If the moment cannot be recorded, an earlier one stays in force and the next
    // incremental archive takes more files, not fewer.
    if (!archivebits::ClearBelow(dataRoot_, passStart_)) Log("ClearArchiveBits", "nicht erfolgreich", dataRoot_);
}

std::string TpMainfrm::TenantAndDataFolder() {
    const JoxAppData settings;
    std::string root = settings.ReadString("Daten", "DatenPfad", "");
    if (root.empty()) {
        root = Norm(kDefaultDataRoot);
        // The default is stored in the settings on first use, so later runs read the same root
        // from there.
        settings.WriteString("Daten", "DatenPfad", true, root);
    }
    return Norm(root);
}

// Returns Written when an archive was made or there was nothing to pack, Failed with failure_ set
// when reading or writing broke off, and Aborted when the target could not be created. Only Failed
// makes the callers call ReportFailure.
FillResult TpMainfrm::ZipFile_fuellen(bool full, const std::string& tenant) {
    const std::string tag = "_ZipFile_fuellen";
    Log(tag, full ? "Full" : "Inkrementell");
    // Taken once, so that the stamp in the name and the stored LastTime are the same moment.
    const std::tm now = LocalNow();
    // The name must match what BackupNames builds and recognises, for example
    // "SicbanoInkre(3)_Firma_" and a stamp; otherwise the pruning would not find the archive.
    const std::string head = backupFolder_ + "\\" +
                             (full ? std::string(backupnames::kFullPrefix)
                                   : backupnames::kIncrementalPrefix + std::to_string(counter_) + ")_") +
                             tenant;
    Log(tag, "Pfad", head);
    const std::string path = Norm(head + "_" + backupnames::TimeStamp(now) + ".zip");
    Log(tag, "Datei", path);
    Log(tag, "Quellordner", dataRoot_);
    const fs::path archive = Absolute(os::toHostPath(path));
    const BackupAgenda agenda = Agenda();

    if (!CanCreate(archive)) {
        Log(tag, "OpenArchiv", "nicht erfolgreich");
        const std::string text = IniTexte::Text("T_205") + "\n\n" + IniTexte::Text("T_2730") + ":\n" + path;
        JoxMessage::Show(1, 0, text, 0, 0, 0, 0);
        // The day counts as done even without an archive, so outside the cloud mode a further
        // scheduled start on this day ends as not due.
        agenda.SetLastTime(now);
        outcome_ = Outcome::CreateFailed;
        return FillResult::Aborted;
    }

    const std::string folder = IniMandant().TenantDataPath(tenant);
    const std::string mask = Norm(folder + "\\*.*");
    Log(tag, "Files", mask);
    Log(tag, "AddFiles");
    const fs::path source = Absolute(os::toHostPath(folder));
    const fs::path root = Absolute(os::toHostPath(dataRoot_));
    // Entries are named below the data root; a tenant folder outside it is named from its parent.
    const fs::path base = Inside(source.lexically_relative(root)) || source == root ? root : source.parent_path();
    const archivebits::Marks marks = archivebits::Marks::Load();
    std::vector<ziparc::Source> sources;
    std::error_code ec;
    if (fs::is_directory(source, ec)) {
        // An error while walking ends the loop and stays in ec, and the test below turns it into a
        // failure. A half-read folder thus never becomes an archive that looks complete.
        for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            // A code of its own keeps trouble with one entry out of ec, where it would end the
            // walk.
            std::error_code fe;
            if (it->is_symlink(fe) || !it->is_regular_file(fe)) continue;
            const fs::path file = it->path().lexically_normal();
            if (file == archive) continue;  // a backup folder inside the data folder
            if (!full && !marks.IsSet(file)) continue;
            // The second value is the name in the archive, with forward slashes: below a root
            // /data the file /data/Firma/a.txt becomes "Firma/a.txt".
            sources.push_back({file, file.lexically_relative(base).generic_string()});
        }
    }
    // Starts as a success, so a tenant without files to pack passes the check below.
    ziparc::Result written{true, {}};
    if (ec) written = ziparc::Result{false, "cannot read " + source.string() + ": " + ec.message()};
    else if (!sources.empty()) written = writer_(archive, SnapshotDatabases(sources));
    // Without a file to take there is no archive at all: the empty one of the original.
    const bool any = !sources.empty();
    // Done before the result is looked at, so the copies disappear after a failed write as well.
    RemoveSnapshots();
    if (!written) {
        Log(tag, "Sicherung abgebrochen", written.error);
        failure_ = path + ": " + written.error;
        return FillResult::Failed;
    }
    Log(tag, "CloseArchiv", "alles OK");

    if (!any || FileSizeOf(path) < kEmptyArchiveSize) {
        // Only an archive written just now can be removed here. FileSizeOf returns the limit
        // itself on an error, so an archive whose size cannot be read is kept.
        if (any) fs::remove(archive, ec);
        Log(tag, "keine Daten zum Sichern", "Zip gelöscht");
    } else {
        // The counter moves only when an archive exists. An incremental pass without changed files
        // leaves it alone, and the next one uses the same number again.
        agenda.SetCounter(tenant, full ? BackupAgenda::kAfterFull : counter_);
        lastArchive_ = path;
    }
    // Set even when nothing was packed, because the day's backup has then been dealt with.
    agenda.SetLastTime(now);
    Log(tag, "Backup LastTime");
    return FillResult::Written;
}

void TpMainfrm::loeschenProMandant() {
    const std::string tag = "lösche alte Sicherungen";
    std::vector<std::string> files;
    JoxFiles().ListFiles(backupFolder_, files);
    if (files.empty()) return;
    std::vector<std::string> tenants;
    IniMandant().ReadTenants(tenants);
    Log(tag, "Anzahl Dateien", std::to_string(files.size()));
    Log(tag, "Anzahl Mandanten", std::to_string(tenants.size()));

    // Only archives that open and list count, so a damaged or empty one never pushes a good one out;
    // one too small to hold a file is what a broken run left under the real name.
    std::vector<std::string> good;
    for (const std::string& n : files) {
        if (!backupnames::IsArchiveName(n)) {
            // Other files stay in the list but do no harm: PruneTenant ignores them, and they only
            // show in the logged numbers.
            good.push_back(n);
            continue;
        }
        const std::string path = backupFolder_ + "\\" + n;
        const fs::path host = os::toHostPath(path);
        if (Good(host)) {
            good.push_back(n);
        } else if (FileSizeOf(path) < kEmptyArchiveSize) {
            std::error_code ec;
            // The archive did not open or held no file, and it is below the size limit as well;
            // only both together lead to removal.
            fs::remove(host, ec);
            Log(tag, "leeres Archiv entfernt", path);
        } else {
            Log(tag, "Archiv unlesbar, bleibt", path);
        }
    }
    files = std::move(good);

    const auto remove = [this](const std::vector<std::string>& names, const std::string& what, bool withTime) {
        const std::string del = std::string("lösche alte ") + what;
        Log(del, "Anzahl " + what, std::to_string(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string path = backupFolder_ + "\\" + names[i];
            Log(del, "Zielordner", path);
            // Only the first name, which is the oldest in a list from PruneTenant, is logged in
            // detail.
            if (i == 0) {
                Log(del + " (iDel==0)", "Feilname", path);
                if (withTime) {
                    Log(del, "vor Löschdatum");
                    Log(del, "Löschdatum", FileTimeText(path));
                }
            }
            Log(del, "remove", path);
            std::error_code ec;
            fs::remove(os::toHostPath(path), ec);  // a locked or vanished file stays as it is
        }
    };

    // Only tenants still listed are visited, so the archives of a tenant no longer listed are not
    // pruned.
    for (const std::string& tenant : tenants) {
        Log("MANDANT", tenant);
        Log("_loeschen pro Mandant", "Suchen Datei", backupnames::kFullPrefix + tenant);
        Log("FULL", "------------------------------------------------- ");
        const backupnames::Pruning p = backupnames::PruneTenant(files, tenant);
        Log(tag, "Anzahl FULL-Files", std::to_string(files.size()));
        Log(tag, "Anzahl Fulls", std::to_string(p.fullCount));
        if (p.fullCount < backupnames::kKeepFull) {
            Log(tag, "zuwenig Fulls");
            continue;
        }
        // Reached with exactly five full archives. The incrementals are skipped too, as
        // PruneTenant lists none in that case.
        if (p.full.empty()) {
            Log("Zuwenig alte FULL-Sicherungen", "Anzahl Dateien", "0");
            continue;
        }
        remove(p.full, "Full", true);

        Log("INKREMENTELL", "------------------------------------------------- ");
        for (const std::string& n : files)
            if (backupnames::IsIncrementalOf(n, tenant)) Log("lösche alte Inkrementelle", "Add Files", n);
        Log(tag, "Anzahl Inkre", std::to_string(p.incrementalCount));
        if (p.incrementalCount < backupnames::kKeepIncremental) {
            Log(tag, "zuwenig Inkre");
            continue;
        }
        // Empty with exactly 25 incrementals, but also with more when the surplus ones are not
        // older than the newest full archive.
        if (p.incremental.empty()) {
            Log("Zuwenig alte Inkre-Sicherungen", "Anzahl Dateien", "0");
            continue;
        }
        remove(p.incremental, "Inkre", false);
    }
}

long long TpMainfrm::FileSizeOf(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(os::toHostPath(path), ec);
    // An error counts as exactly the limit. Both callers test for less than that, so a file of
    // unknown size is never taken for an empty archive.
    return ec ? kEmptyArchiveSize : static_cast<long long>(size);
}

std::string TpMainfrm::FileTimeText(const std::string& path) {
    // Line breaks are dropped from the path before the file is looked up.
    std::string clean;
    for (char c : path)
        if (c != '\n') clean += c;
    struct stat st {};
    if (::stat(os::toHostPath(clean).c_str(), &st) != 0) return "0";
    std::tm t{};
    if (!localtime_r(&st.st_mtime, &t)) return "0";
    char buf[64];
    // The layout is fixed and does not follow the regional settings; the text only goes into the
    // log.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

}  // namespace sarnet
