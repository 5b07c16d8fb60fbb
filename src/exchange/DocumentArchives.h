#pragma once
// Document archives and the full backup, without a window: the index file Logfile.jxt (one section
// per document, named by its alias, with twenty keys of its index row), the backup of one document,
// the reading of an archive's index and the restore of documents into the project "TEMP"; the full
// backup of a tenant's data folder and its restore.
//
// Archive entry names come from outside: every restore checks them all, unpacks into a fresh folder
// below the tenant's temp folder, checks the databases it unpacked, and only then moves the files
// into place. A broken or hostile archive changes nothing.
#include "documents/DokuIndex.h"
#include "exchange/BackupArchives.h"

#include <atomic>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace docarchive {

inline constexpr const char* kIndexName = "Logfile.jxt";
inline constexpr const char* kTempProject = "TEMP";
inline constexpr const char* kTempProjectName = "Temporärer-Import";

// An amount as the index file writes it: up to 15 significant digits, "." as decimal sign, no
// trailing zeros (1234.5, -12.35, 0).
std::string AmountText(double value);

// Writes one section (the row's alias) with the twenty keys in their order; projectName is the
// "DK_GRUPPENAME". Throws ini::IniError when the file cannot be written.
void WriteIndexSection(const std::string& indexFile, const dokuindex::IndexRow& row, const std::string& projectName);

// The section names of an index file in file order (empty when the file is missing).
std::vector<std::string> IndexSections(const std::string& indexFile);
// The list caption of a section: DK_KBEZ, a blank, DK_BEZ ("---" for a missing one).
std::string ListCaption(const std::string& indexFile, const std::string& section);
// Reads a section as the restore takes it: missing texts empty, missing or non-integer integers 0,
// missing amounts 0. False with an error text when an amount is not a number.
bool ReadIndexSection(const std::string& indexFile, const std::string& section, dokuindex::IndexRow& row,
                      std::string& error);

// The typed target with every ".zip" (exact case) removed and ".zip" appended.
std::string ArchiveFileName(const std::string& typed);
// <drive>\sicA_dok_<document>_yyyy.mm.dd_hh.mm.ss.zip, normalised.
std::string ProposeDocumentArchive(const std::string& windowsFolder, const std::string& documentShortName,
                                   const std::tm& when);

// Progress of a long run and the user's wish to stop it (checked between files and while the
// archive is written).
struct Progress {
    std::function<void(double fraction, const std::string& name)> onStep;
    const std::atomic<bool>* cancel = nullptr;
    bool cancelled() const { return cancel && cancel->load(); }
};

// --- backup of one document ------------------------------------------------------------------

enum class DocBackup { Done, NoIndexRow, CannotCreate };
struct DocBackupResult {
    DocBackup status = DocBackup::Done;
    backuparchives::Outcome outcome;  // entries written, files skipped
    std::string archive;              // the final archive name (Windows form)
};
// Empties the temp folder of old index files, writes the index of the document's row, then the
// archive: "Logfile.jxt" and every file of <data>\Dokumente\<project>\<alias> named <alias>/<path>,
// deflate level 1. An old archive of that name is replaced only when the new one is complete.
DocBackupResult BackupDocument(const std::string& typedTarget, const std::string& projectShortName,
                               const std::string& projectName, const std::string& alias, const Progress& progress = {});

// --- backup of a project folder's documents --------------------------------------------------

// c:\sicA_dokus_<project>_yyyy.mm.dd_hh.mm.ss.zip, normalised.
std::string ProposeProjectArchive(const std::string& projectShortName, const std::tm& when);
// The index rows of every document of the project and the working databases (".3db") below the
// project folder, as consistent copies, deflate level 6; the path is taken as typed.
DocBackupResult BackupProjectFolder(const std::string& typedTarget, const std::string& projectShortName,
                                    const std::string& projectName, const Progress& progress = {});

// --- reading an archive's index and restoring documents ----------------------------------------

// Takes Logfile.jxt of the archive into the temp folder and lists its sections. Status Broken for a
// file that is no readable archive or names an entry leaving its folder; an archive without an
// index lists nothing.
backuparchives::Outcome ReadArchiveIndex(const std::string& archive, std::vector<std::string>& sections);

struct RestoreHooks {
    // A document of this alias is already in "TEMP": true gives the restored one a new alias.
    std::function<bool(const std::string& alias)> askNewAlias;
    Progress progress;
};
struct DocRestoreResult {
    backuparchives::Outcome outcome;  // entries put in place; status Broken stops before any change
    std::string tempAlias;            // PR_ALIASINT of "TEMP"
    int restored = 0;                 // documents whose row and files were written
    std::string error;                // an amount that is not a number: the restore stopped there
};
// Restores the chosen sections (aliases) of the archive into "TEMP" (created when missing): for each
// document the files are unpacked and checked first, then its index row is written and its files
// moved to Dokumente\TEMP\<alias>.
DocRestoreResult RestoreDocuments(const std::string& archive, const std::vector<std::string>& chosen,
                                  const RestoreHooks& hooks);

// --- full backup and restore -------------------------------------------------------------------

// The proposal: [Rudud] "VollSichOrdner" as the folder (an old archive path gives its folder),
// then RududFull_<tenant>_yyyy.mm.dd_hh.mm.ss.zip.
std::string ProposeFullBackup(const std::string& folderSetting, const std::string& tenant, const std::tm& when);
// The folder of an archive path (everything before its last backslash; the whole path without one).
std::string FolderOfPath(const std::string& path);

// Every file of the data folder (databases copied as a consistent snapshot), the settings file at
// the root and, with a cloud folder, its files; deflate level 6. The archive, when it lies inside the
// data folder, is not taken into itself. Status CannotCreate when the archive cannot be written or
// the run was cancelled (the old file of that name stays).
backuparchives::Outcome BackupFull(const std::string& archive, const std::string& dataPath,
                                   const std::string& settingsFile, const std::string& cloudFolder,
                                   const Progress& progress = {});

// Unpacks the whole archive below the temp folder, checks it, then moves it over the data folder;
// files the archive lacks stay. Status NoArchive or Broken changes nothing.
backuparchives::Outcome RestoreFull(const std::string& archive, const std::string& dataPath,
                                    const Progress& progress = {});
// The entry of the settings file's name at the archive's root replaces it; an archive of another
// tenant (no such entry) leaves it as it is (entries stays empty).
backuparchives::Outcome RestoreFullSettings(const std::string& archive, const std::string& settingsFile);

}  // namespace docarchive

namespace docarchive {

// --- yearly archive --------------------------------------------------------------------------

// The years of the index's invoice dates (first four characters), each once, earliest first.
std::vector<std::string> IndexYears();
// RududDokusJahr_<year>_dd.mm.yyyy_<time>.zip.
inline constexpr const char* kYearArchivePrefix = "RududDokusJahr_";
std::string ProposeYearArchive(const std::string& year, const std::tm& when);

struct YearResult {
    backuparchives::Outcome outcome;  // entries archived; failures: files left out (their documents stay)
    int archived = 0;                 // documents whose index row was written
    int removed = 0;                  // documents taken out of the tenant
    std::vector<std::pair<std::string, std::string>> taken;  // their project (DK_GRUPPE) and alias
    // Documents of the year whose alias another document of the year shares: not archived, kept.
    std::vector<dokuindex::IndexRow> kept;
};
// The archive is written beside under a temporary name and gets its own only when whole; the stale
// temporaries of killed runs' yearly archives in its folder go first.
// Archives every document whose invoice date lies in the year (index rows, project names, the files
// directly in each document folder, relative to Dokumente), reads the closed archive back whole,
// and only then removes the archived documents, noted first in Dokumente\Jahresarchiv.offen: each
// document's index row, then its archived files, the folder when nothing else is left in it, and a
// project left without any content (its row, then its folder). A kill leaves every document listed
// and whole, or unlisted and archived; the next run first finishes what the note names. A document
// with a file that did not reach the archive, or with anything the archive does not hold, keeps its
// folder and its row.
YearResult ArchiveYear(const std::string& archive, const std::string& year, const Progress& progress = {});

}  // namespace docarchive

namespace docarchive {

// One document of a yearly archive's index as the read-back lists it.
struct YearEntry {
    std::string alias, group, groupName, kbez, bez, fakdat;
    double amount = 0;  // DK_BRUTTO, or DK_NETTO when that is 0
};
// Takes Logfile.jxt of the archive into the temp folder and lists its documents.
backuparchives::Outcome ReadYearIndex(const std::string& archive, std::vector<YearEntry>& listed);
// Brings the chosen documents (aliases) back: files unpacked and checked first, then moved to
// Dokumente\<project>\<alias>, index rows written (not in use), and a project row for a project the
// table lacks. restored counts the documents written.
backuparchives::Outcome RestoreYear(const std::string& archive, const std::vector<std::string>& chosen, int& restored,
                                    const Progress& progress = {});

}  // namespace docarchive
