/*
 * Packs a tenant's documents into zip archives and brings them back, in three sizes: one document
 * or project, the whole data folder, and one year whose documents are afterwards removed from the
 * tenant. The archives made from document rows carry an index file with one section per document,
 * named by its alias. Reading such an archive places that index in the tenant's temp folder, and
 * the restore functions read it from there, so the index has to be read from the same archive
 * before its documents are restored. Restores unpack into a fresh folder and check the databases
 * there before the tenant's files are touched. Table access runs through the shared connection and
 * data set of TpSQLitefrm, which each step opens and closes for itself.
 */
#include "exchange/DocumentArchives.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuAlias.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/db/Connection.h"
#include "platform/db/Snapshot.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;
using backuparchives::Outcome;
using backuparchives::Status;

namespace docarchive {
namespace {

// Paths travel through this code as Windows-style text and become host paths here, at the point
// where the file system is used.
fs::path Host(const std::string& path) { return os::toHostPath(JoxStrings::NormalizePath(path, 0)); }

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // Folding works byte by byte and keeps the length, so a position found in the lowered text
    // also fits the original.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string ReplaceAll(std::string s, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would find a
    // match forever.
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

// Every regular file below the folder, named relative to it with "/" (links are not followed).
void CollectFiles(const fs::path& folder, const std::string& prefix, std::vector<ziparc::Source>& out,
                  const fs::path& skip = {}) {
    // The error code overloads keep the walk from throwing: a missing folder simply gives no
    // entries.
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) files.push_back(it->path());
    // Directory order differs between file systems; sorting gives the archive a repeatable entry
    // order.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        // The skipped file is the archive itself, which may already exist inside the folder being
        // packed. Comparing file identity rather than text also catches another spelling of the
        // same path.
        if (!skip.empty() && fs::equivalent(f, skip, ec)) continue;
        // For the folder "/d/A1" and the prefix "A1/", the file "/d/A1/sub/x.3db" gets the entry
        // name "A1/sub/x.3db".
        out.push_back({f, prefix + f.lexically_relative(folder).generic_string()});
    }
}

// Ties the zip writer's callbacks to the caller's progress and outcome. The outcome is captured by
// reference, so it has to outlive the returned options.
ziparc::WriteOptions WriteOptionsFor(int level, const Progress& progress, Outcome& out) {
    ziparc::WriteOptions options;
    options.level = level;
    // A single file that cannot be packed is only noted here; whether the archive as a whole
    // succeeded is told by the writer's own result.
    options.onFileFailure = [&out](int code, const std::string& text) { out.failures.push_back({code, text}); };
    if (progress.cancel) options.cancelled = [cancel = progress.cancel] { return cancel->load(); };
    if (progress.onStep) {
        // The writer reports the file name and the fraction in separate callbacks, while onStep
        // wants both. The name is held in shared ownership because the callbacks live on after
        // this function has returned.
        auto name = std::make_shared<std::string>();
        options.onFile = [name](const std::string& n) { *name = n; };
        options.onProgress = [name, step = progress.onStep](double f) { step(f, *name); };
    }
    return options;
}

// Unpacks the accepted entries of the archive into a fresh folder below the tenant's temp folder and
// checks the databases among them. The folder is returned (empty with out.status set on failure).
fs::path Unpack(const std::string& archive, const std::function<bool(const std::string&)>& accept,
                std::vector<std::string>& taken, Outcome& out, const Progress& progress = {}) {
    // The accept function is asked about an entry once for the count and again while extracting,
    // so it must give the same answer both times and have no side effects.
    const fs::path file = Host(archive);
    std::error_code ec;
    if (archive.empty() || !fs::is_regular_file(file, ec)) {
        out.status = Status::NoArchive;
        out.error = "no archive " + archive;
        return {};
    }
    std::vector<ziparc::Entry> listed;
    if (const ziparc::Result r = ziparc::listArchive(file, listed); !r) {
        out.status = Status::Broken;
        out.error = r.error;
        return {};
    }
    const fs::path below = Host(JoxPfade().TempPath());
    fs::create_directories(below, ec);
    const fs::path unpack = backuparchives::FreshUnpackFolder(below);
    if (unpack.empty()) {
        out.status = Status::Broken;
        out.error = "no unpack folder below " + below.string();
        return {};
    }
    std::size_t files = 0, done = 0;
    // The accepted files are counted up front so that progress can be told as a fraction.
    for (const ziparc::Entry& e : listed)
        if (!e.isFolder && accept(e.name)) ++files;
    ziparc::ExtractOptions options;
    // Folder entries are refused by their trailing slash. The names noted here are what the
    // callers later move into place, so the list holds files only.
    options.accept = [&](const std::string& name) {
        if (name.empty() || name.back() == '/' || !accept(name)) return false;
        taken.push_back(name);
        return true;
    };
    options.onFile = [&](const std::string& name) {
        // The fraction is told before a file is counted as done: four files give 0, 0.25, 0.5 and
        // 0.75. With no file counted it is 1, which avoids dividing by zero.
        if (progress.onStep) progress.onStep(files ? double(done++) / double(files) : 1.0, name);
    };
    options.maxEntries = ziparc::kManyEntries;  // every document of the tenant
    const ziparc::Result r = ziparc::extractAll(file, unpack, options);
    std::string refused;
    if (r)
        for (const std::string& name : taken)
            if (backuparchives::MatchesMask(name, "*.3db") &&
                !db::acceptReceivedDatabase(unpack / fs::path(name), refused)) {
                // The entry name goes in front, so the text is not empty even when the check gave
                // no reason; the test below relies on that to see the refusal.
                refused = name + ": " + refused;
                break;
            }
    // One refused database rejects the whole archive. The folder and the list of names are both
    // cleared, so a caller that gets an empty path has nothing to clean up.
    if (!r || !refused.empty()) {
        out.status = Status::Broken;
        out.error = r ? refused : r.error;
        fs::remove_all(unpack, ec);
        taken.clear();
        return {};
    }
    // From here the folder belongs to the caller, who has to remove it on every way out.
    return unpack;
}

// The index row under the data set's cursor.
dokuindex::IndexRow RowOf(const SqlDataSet& ds) {
    // DK_INUSEFROM is not read, and the index file has no key for it, so an archive does not carry
    // an in-use mark. The columns are fetched by name, so the query has to deliver all of those
    // listed here.
    dokuindex::IndexRow row;
    auto text = [&](const char* f) { return ds.fieldByName(f).asString(); };
    auto integer = [&](const char* f) { return static_cast<int>(ds.fieldByName(f).asInteger()); };
    auto amount = [&](const char* f) { return ds.fieldByName(f).asFloat(); };
    row.gruppe = text("DK_GRUPPE");
    row.kbez = text("DK_KBEZ");
    row.bez = text("DK_BEZ");
    row.status = integer("DK_STATUS");
    row.aliasint = text("DK_ALIASINT");
    row.aliasdoku = text("DK_ALIASDOKU");
    row.fakdat = text("DK_FAKDAT");
    row.erfdat = text("DK_ERFDAT");
    row.bezdat = text("DK_BEZDAT");
    row.brutto = amount("DK_BRUTTO");
    row.netto = amount("DK_NETTO");
    row.brutto2 = amount("DK_BRUTTO2");
    row.netto2 = amount("DK_NETTO2");
    row.katalog = text("DK_KATALOG");
    row.tage = integer("DK_TAGE");
    row.faknr = text("DK_FAKNR");
    row.regie = integer("DK_REGIE");
    row.dokutyp = text("DK_DOKUTYP");
    row.sitrechnung = integer("DK_SITRECHNUNG");
    row.pfad = text("DK_PFAD");
    return row;
}

// Databases among the sources are replaced by consistent copies in the staging folder (made under a
// read lock, so no file is taken in the middle of a write). A file that stays locked goes as it is
// and is told.
void SnapshotDatabases(std::vector<ziparc::Source>& sources, const fs::path& stage, Outcome& out,
                       const Progress& progress) {
    // The running number becomes the copy's file name, so databases of the same name from
    // different document folders do not overwrite each other in the staging folder. It counts all
    // sources: if only the third is a database, its copy is named "3".
    std::size_t n = 0;
    for (ziparc::Source& s : sources) {
        // Stopping here leaves the later sources pointing at the live files, so the callers look
        // at the cancel flag again before they pack.
        if (progress.cancelled()) return;
        ++n;
        if (!db::isSqliteFile(s.file)) continue;
        const fs::path copy = stage / std::to_string(n);
        std::string error;
        // Only the file to read is exchanged; the entry name stays as it was. The staging folder
        // must therefore exist until the archive has been written.
        if (db::snapshotDatabase(s.file, copy, error))
            s.file = copy;
        else
            out.failures.push_back({EBUSY, "no consistent copy of " + s.name + ": " + error});
    }
}

// The settings value of a section as the restore reads it.
int IntegerOf(const ini::IniFile& f, const std::string& section, const char* key) {
    // Lenient by intent of its result type: there is no error to return, so empty text, "12x" and
    // numbers beyond 32 bits such as "3000000000" all read as 0.
    const std::string text = JoxStrings::Trim(f.readString(section, key, ""));
    if (text.empty()) return 0;
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so an old value would be
    // taken for an error.
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end || errno || v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<int>(v);
}

// Stricter than IntegerOf: an absent or empty value is a valid 0, but malformed text makes the
// call fail with the value set to 0. The error text is written only on failure.
bool AmountOf(const ini::IniFile& f, const std::string& section, const char* key, double& value, std::string& error) {
    const std::string text = JoxStrings::Trim(f.readString(section, key, ""));
    value = 0;
    if (text.empty()) return true;
    // Not strtod: the index is written with "." whatever the process locale says.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    // from_chars does not accept a leading plus sign, so it is stepped over above. "+12.50" reads
    // as 12.5, while "12,50" stops at the comma and is refused because text is left over.
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    // from_chars also understands "inf" and "nan", which is why the finite test stands beside the
    // two syntax tests.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        value = 0;
        error = "'" + text + "' is not a valid floating point value";
        return false;
    }
    return true;
}

}  // namespace

// The change text for the cloud formats its amounts with the same function, so both carry numbers
// in one notation.
std::string AmountText(double value) { return dokuindex::NumberText(value); }

// The section name is the document's alias, which is why the alias is not among the keys. Two rows
// of one alias would write into the same section and the later one would win. The callers run this
// inside a try block and treat an exception as an archive that cannot be created.
void WriteIndexSection(const std::string& indexFile, const dokuindex::IndexRow& r, const std::string& projectName) {
    ini::IniFile f(Host(indexFile));
    const std::string& s = r.aliasdoku;
    const std::pair<const char*, std::string> keys[] = {
        {"DK_GRUPPE", r.gruppe},
        {"DK_GRUPPENAME", projectName},
        {"DK_KBEZ", r.kbez},
        {"DK_BEZ", r.bez},
        {"DK_STATUS", std::to_string(r.status)},
        {"DK_ALIASINT", r.aliasint},
        {"DK_FAKDAT", r.fakdat},
        {"DK_ERFDAT", r.erfdat},
        {"DK_BEZDAT", r.bezdat},
        {"DK_BRUTTO", AmountText(r.brutto)},
        {"DK_NETTO", AmountText(r.netto)},
        {"DK_BRUTTO2", AmountText(r.brutto2)},
        {"DK_NETTO2", AmountText(r.netto2)},
        {"DK_KATALOG", r.katalog},
        {"DK_TAGE", std::to_string(r.tage)},
        {"DK_FAKNR", r.faknr},
        {"DK_REGIE", std::to_string(r.regie)},
        {"DK_DOKUTYP", r.dokutyp},
        {"DK_SITRECHNUNG", std::to_string(r.sitrechnung)},
        {"DK_PFAD", r.pfad},
    };
    for (const auto& [key, value] : keys) f.writeString(s, key, value);
}

// A missing index file counts as one without sections.
std::vector<std::string> IndexSections(const std::string& indexFile) {
    std::error_code ec;
    if (!fs::is_regular_file(Host(indexFile), ec)) return {};
    return ini::IniFile(Host(indexFile)).readSections();
}

// A key that is absent shows as "---": a section with only DK_KBEZ "R1" gives "R1 ---".
std::string ListCaption(const std::string& indexFile, const std::string& section) {
    const ini::IniFile f(Host(indexFile));
    return f.readString(section, "DK_KBEZ", "---") + " " + f.readString(section, "DK_BEZ", "---");
}

// The project and the project alias are not filled in: RestoreDocuments replaces them with those
// of "TEMP", and RestoreYear reads them itself. A section that does not exist gives a row of empty
// texts and zeros and still returns true.
bool ReadIndexSection(const std::string& indexFile, const std::string& section, dokuindex::IndexRow& row,
                      std::string& error) {
    const ini::IniFile f(Host(indexFile));
    auto text = [&](const char* key) { return f.readString(section, key, ""); };
    row = {};
    row.aliasdoku = section;
    row.kbez = text("DK_KBEZ");
    row.bez = text("DK_BEZ");
    row.fakdat = text("DK_FAKDAT");
    row.erfdat = text("DK_ERFDAT");
    row.bezdat = text("DK_BEZDAT");
    row.katalog = text("DK_KATALOG");
    row.faknr = text("DK_FAKNR");
    row.dokutyp = text("DK_DOKUTYP");
    row.pfad = text("DK_PFAD");
    row.status = IntegerOf(f, section, "DK_STATUS");
    row.tage = IntegerOf(f, section, "DK_TAGE");
    row.regie = IntegerOf(f, section, "DK_REGIE");
    row.sitrechnung = IntegerOf(f, section, "DK_SITRECHNUNG");
    // The chain stops at the first malformed amount, so the error names that value and the amounts
    // after it stay 0. Malformed whole numbers do not fail the row.
    return AmountOf(f, section, "DK_BRUTTO", row.brutto, error) && AmountOf(f, section, "DK_NETTO", row.netto, error) &&
           AmountOf(f, section, "DK_BRUTTO2", row.brutto2, error) &&
           AmountOf(f, section, "DK_NETTO2", row.netto2, error);
}

// The extension is taken out wherever it occurs and added once, so "Berg", "Berg.zip" and
// "Berg.zip.zip" all become "Berg.zip". The comparison is case-sensitive.
std::string ArchiveFileName(const std::string& typed) {
    return ReplaceAll(JoxStrings::Trim(typed), ".zip", "") + ".zip";
}

// Only the first two characters of the folder are used, the drive: "C:\Windows" leads to a
// proposal that starts with "C:\sicA_dok_".
std::string ProposeDocumentArchive(const std::string& windowsFolder, const std::string& documentShortName,
                                   const std::tm& when) {
    return JoxStrings::NormalizePath(windowsFolder.substr(0, 2) + "\\sicA_dok_" +
                                         JoxStrings::CleanFileName(documentShortName) +
                                         JoxFiles::TimeStampOf(true, when) + ".zip",
                                     0);
}

// --- backup of one document ------------------------------------------------------------------

DocBackupResult BackupDocument(const std::string& typedTarget, const std::string& projectShortName,
                               const std::string& projectName, const std::string& alias, const Progress& progress) {
    // The row is looked up first, then written to the index file, and last the index and the
    // document's folder are packed. The status is set only on failure; on success the default of
    // the result stands.
    DocBackupResult result;
    TempDateien_loeschen();
    const std::string indexFile = JoxStrings::NormalizePath(JoxPfade().TempPath() + "/" + kIndexName, 0);

    // The row of this document in the open project; another project's row of the same alias only
    // when the open one has none.
    bool found = false;
    dokuindex::IndexRow row;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable")) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        for (ds.first(); !ds.eof(); ds.next()) {
            const bool ours = Lower(ds.fieldByName("DK_GRUPPE").asString()) == Lower(projectShortName);
            // Suppose the rows of this alias belong to projects B, C and the open project A, in
            // that order: B is taken, C is skipped, then A replaces B and ends the loop.
            if (found && !ours) continue;
            row = RowOf(ds);
            found = true;
            if (ours) break;
        }
    }
    // The row is a copy by now, so the table need not stay open while the archive is packed.
    TpSQLitefrm::CloseDataBase();
    if (!found) {
        result.status = DocBackup::NoIndexRow;
        return result;
    }
    try {
        // A failure to write the index file arrives as an exception and is turned into a status
        // here, before any archive has been started.
        WriteIndexSection(indexFile, row, projectName);
    } catch (const std::exception& e) {
        result.status = DocBackup::CannotCreate;
        result.outcome.status = Status::CannotCreate;
        result.outcome.error = e.what();
        return result;
    }

    result.archive = JoxStrings::NormalizePath(ArchiveFileName(typedTarget), 0);
    // The index comes first and has no folder in its name. ReadArchiveIndex finds it by this exact
    // name, and the restore tells documents from it by the slash.
    std::vector<ziparc::Source> sources{{Host(indexFile), kIndexName}};
    // Both names become parts of a path, so they are used only when they are plain names;
    // otherwise the archive holds the index alone.
    const std::string folder = JoxStrings::CleanFileName(projectShortName);
    if (JoxPCloud::IsPlainName(folder) && JoxPCloud::IsPlainName(row.aliasdoku))
        CollectFiles(Host(JoxPfade().DataPath() + "\\Dokumente\\" + folder + "\\" + row.aliasdoku),
                     row.aliasdoku + "/", sources, Host(result.archive));
    Outcome& out = result.outcome;
    const ziparc::WriteOptions options = WriteOptionsFor(ziparc::kFastest, progress, out);
    if (const ziparc::Result r = ziparc::createArchive(Host(result.archive), sources, options); !r) {
        out.status = Status::CannotCreate;
        out.error = r.error;
        result.status = DocBackup::CannotCreate;
        return result;
    }
    // Filled after success only, so a failed backup lists no entries.
    for (const ziparc::Source& s : sources) out.entries.push_back(s.name);
    return result;
}

// --- backup of a project folder's documents --------------------------------------------------

std::string ProposeProjectArchive(const std::string& projectShortName, const std::tm& when) {
    return JoxStrings::NormalizePath(
        "c:\\sicA_dokus_" + JoxStrings::CleanFileName(projectShortName) + JoxFiles::TimeStampOf(true, when) + ".zip", 0);
}

DocBackupResult BackupProjectFolder(const std::string& typedTarget, const std::string& projectShortName,
                                    const std::string& projectName, const Progress& progress) {
    // Works like the backup of one document, with a section for every row of the project, but
    // packs only the "*.3db" files. Entry names are relative to the project folder and so begin
    // with the alias, the same layout that RestoreDocuments expects. The typed target is only
    // trimmed; no extension is added.
    DocBackupResult result;
    TempDateien_loeschen();
    const std::string indexFile = JoxStrings::NormalizePath(JoxPfade().TempPath() + "/" + kIndexName, 0);
    std::vector<dokuindex::IndexRow> rows;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && TpSQLitefrm::SelectRecord("DK_GRUPPE", projectShortName, "JoxTable"))
        for (SqlDataSet& ds = TpSQLitefrm::dataSet(); !ds.eof(); ds.next()) rows.push_back(RowOf(ds));
    TpSQLitefrm::CloseDataBase();
    // A project without rows is refused before anything is written.
    if (rows.empty()) {
        result.status = DocBackup::NoIndexRow;
        return result;
    }
    try {
        for (const dokuindex::IndexRow& row : rows) WriteIndexSection(indexFile, row, projectName);
    } catch (const std::exception& e) {
        result.status = DocBackup::CannotCreate;
        result.outcome.status = Status::CannotCreate;
        result.outcome.error = e.what();
        return result;
    }
    result.archive = JoxStrings::NormalizePath(JoxStrings::Trim(typedTarget), 0);
    const fs::path target = Host(result.archive);
    std::vector<ziparc::Source> sources{{Host(indexFile), kIndexName}};
    const std::string folder = JoxStrings::CleanFileName(projectShortName);
    if (JoxPCloud::IsPlainName(folder)) {
        // The folder is collected into a list of its own so that the mask applies to document
        // files only; the index file, which does not match it, is already among the sources.
        std::vector<ziparc::Source> all;
        CollectFiles(Host(JoxPfade().DataPath() + "\\Dokumente\\" + folder), "", all, target);
        for (ziparc::Source& src : all)
            if (backuparchives::MatchesMask(src.name, "*.3db")) sources.push_back(std::move(src));
    }
    Outcome& out = result.outcome;
    const fs::path stage = backuparchives::FreshUnpackFolder(fs::temp_directory_path());
    std::error_code ec;
    // Has to run before packing, as it redirects the databases among the sources to their copies.
    SnapshotDatabases(sources, stage, out, progress);
    ziparc::WriteOptions options = WriteOptionsFor(ziparc::kNormal, progress, out);
    options.zip64Always = true;  // the project archive carries ZIP64 records whatever its size
    // A cancel during the copying is turned into a failed result, so it takes the same way out as
    // a writing error and no archive is started.
    const ziparc::Result r = progress.cancelled() ? ziparc::Result{false, "cancelled"}
                                                  : ziparc::createArchive(target, sources, options);
    // The sources point into this folder until the archive is finished. It is removed before the
    // result is looked at, so a failure does not leave it behind.
    if (!stage.empty()) fs::remove_all(stage, ec);
    if (!r) {
        out.status = Status::CannotCreate;
        out.error = r.error;
        result.status = DocBackup::CannotCreate;
        return result;
    }
    for (const ziparc::Source& src : sources) out.entries.push_back(src.name);
    return result;
}

// --- reading an archive's index and restoring documents ----------------------------------------

Outcome ReadArchiveIndex(const std::string& archive, std::vector<std::string>& sections) {
    // Besides returning the section names, this leaves the index file in the tenant's temp folder,
    // where ListCaption, ReadIndexSection and both document restores are pointed at it afterwards.
    sections.clear();
    TempDateien_loeschen();
    Outcome out;
    std::vector<std::string> taken;
    const fs::path unpack = Unpack(
        archive, [](const std::string& name) { return backuparchives::MatchesMask(name, "*.*xt"); }, taken, out);
    if (unpack.empty()) return out;
    const fs::path temp = Host(JoxPfade().TempPath());
    std::error_code ec;
    // The mask lets in other text files too, so the exact name decides which one is put into the
    // temp folder. An index inside a subfolder does not match.
    for (const std::string& name : taken)
        if (name == kIndexName &&
            backuparchives::PutInPlace(unpack / fs::path(name), temp / kIndexName))
            out.entries.push_back(name);
    fs::remove_all(unpack, ec);
    sections = IndexSections(JoxPfade().TempPath() + "\\" + kIndexName);
    return out;
}

namespace {

// A project alias not yet in the project table (open): the current date-time as digits.
std::string NewProjectAlias() {
    // Each try moves the time on by one more millisecond, a day having 86400000 of them: try 250
    // lies a quarter of a second ahead of the clock. After 5000 tries, about five seconds ahead,
    // it gives up and returns an empty alias.
    for (int i = 0; i < 5000; ++i) {
        const std::string alias = dokualias::AliasOfDayCount(dokualias::NowDayCount() + i / 86400000.0);
        const bool taken = TpSQLitefrm::SelectRecord("PR_ALIASINT", alias, "JoxTable");
        TpSQLitefrm::dataSet().close();
        if (!taken) return alias;
    }
    return {};
}

// The alias of the project "TEMP", created with its folder when missing.
std::string FindOrCreateTempProject(std::string& error) {
    // An empty return means failure and comes with the error text. Once the table is open, each
    // way out closes it again, since the caller goes on to open the document index through the
    // same connection.
    std::string alias;
    if (!TpSQLitefrm::JoxSqlConnect_DB(12, "", "")) {
        error = "cannot open the project table";
        return {};
    }
    TpSQLitefrm::CreateTable(12);
    if (TpSQLitefrm::SelectRecord("PR_KBEZ", kTempProject, "JoxTable") && !TpSQLitefrm::dataSet().eof())
        alias = TpSQLitefrm::dataSet().fieldByName("PR_ALIASINT").asString();
    // The data set is closed because the search for a free alias and the insert below use the same
    // one.
    TpSQLitefrm::dataSet().close();
    if (!alias.empty()) {
        TpSQLitefrm::CloseDataBase();
        return alias;
    }
    alias = NewProjectAlias();
    if (alias.empty()) {
        TpSQLitefrm::CloseDataBase();
        error = "no project alias";
        return {};
    }
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.setCommandText(TpSQLitefrm::InsertSqlProjekt());
    ds.setParam("PR_ALIASINT", db::Value(alias));
    ds.setParam("PR_KBEZ", db::Value(std::string(kTempProject)));
    ds.setParam("PR_BEZ", db::Value(std::string(kTempProjectName)));
    ds.setParam("PR_ORDNER", db::Value(std::string()));
    ds.setParam("PR_STATUS", db::Value(std::string()));
    const bool written = ds.execSql();
    if (!written) error = ds.lastError();
    ds.close();
    TpSQLitefrm::CloseDataBase();
    if (!written) return {};
    // In cloud mode the new project is also written out as an exchange file, under the same kind
    // 12 that opens the project table.
    if (Tenant().CloudModus)
        JoxPCloud::WriteExchangeFile(std::string("INSERT OR REPLACE INTO JoxTable ( PR_ALIASINT, PR_KBEZ, PR_BEZ ") +
                                         ") VALUES ('" + alias + "', " + "'TEMP', " + "'" + kTempProjectName + "'" + ")",
                                     12);
    std::error_code ec;
    // A failure is not reported here; RestoreDocuments creates the folder again, which also covers
    // a project that was already listed but had lost its folder.
    fs::create_directories(Host(JoxPfade().DataPath() + "\\Dokumente\\TEMP"), ec);
    return alias;
}

// Whether a row of this alias lies in "TEMP" (any of them, not only the first delivered: the
// original of a restored document usually comes first and would hide the copy in "TEMP").
bool AlreadyInTemp(const std::string& alias) {
    // This uses the shared data set and closes the database at the end, so a caller must not be in
    // the middle of reading rows.
    bool inTemp = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable"))
        for (SqlDataSet& ds = TpSQLitefrm::dataSet(); !ds.eof() && !inTemp; ds.next())
            inTemp = ds.fieldByName("DK_GRUPPE").asString() == kTempProject;
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::CloseDataBase();
    return inTemp;
}

// The values are passed by position, so their order has to match what InsertChangeText expects;
// note that the catalogue comes last, behind the path. The casts select the whole-number form of
// NumberText, which a plain int would leave ambiguous.
std::string ChangeText(const dokuindex::IndexRow& r) {
    using dokuindex::NumberText;
    return dokuindex::InsertChangeText(
        {r.gruppe, r.kbez, r.bez, NumberText(static_cast<long long>(r.status)), r.aliasint, r.aliasdoku, r.fakdat,
         r.erfdat, r.bezdat, NumberText(r.brutto), NumberText(r.netto), NumberText(r.brutto2), NumberText(r.netto2),
         NumberText(static_cast<long long>(r.tage)), r.faknr, NumberText(static_cast<long long>(r.regie)), r.dokutyp,
         NumberText(static_cast<long long>(r.sitrechnung)), "", r.pfad, r.katalog});
}

}  // namespace

// Puts the chosen documents into the project "TEMP" instead of the project they came from. Most
// problems are noted as failures of one document and the loop goes on; a malformed amount in the
// index ends it with the error set, and the documents handled before that stay restored.
DocRestoreResult RestoreDocuments(const std::string& archive, const std::vector<std::string>& chosen,
                                  const RestoreHooks& hooks) {
    DocRestoreResult result;
    Outcome& out = result.outcome;
    // This file is not taken from the archive here. It is the one ReadArchiveIndex left in the
    // temp folder, so that call has to come first and for the same archive.
    const std::string indexFile = JoxPfade().TempPath() + "\\" + kIndexName;
    const std::set<std::string> wanted(chosen.begin(), chosen.end());

    // Everything of the chosen documents is unpacked and checked before anything changes.
    std::vector<std::string> taken;
    const fs::path unpack = Unpack(
        archive,
        [&](const std::string& name) {
            // The part before the first slash is the alias: "A1/sub/x.3db" belongs to "A1". The
            // index file has no slash and is therefore not unpacked.
            const std::size_t slash = name.find('/');
            return slash != std::string::npos && wanted.count(name.substr(0, slash)) > 0;
        },
        taken, out, hooks.progress);
    if (unpack.empty()) return result;
    std::error_code ec;

    std::string error;
    // Done only after the archive has passed its checks, so a broken archive does not create the
    // project.
    result.tempAlias = FindOrCreateTempProject(error);
    if (result.tempAlias.empty()) {
        out.status = Status::CannotCreate;
        out.error = error;
        fs::remove_all(unpack, ec);
        return result;
    }
    const fs::path tempFolder = Host(JoxPfade().DataPath() + "\\Dokumente\\TEMP");
    fs::create_directories(tempFolder, ec);

    for (const std::string& section : chosen) {
        // Checked between documents, so a cancel does not leave one with its row written and only
        // some of its files tried.
        if (hooks.progress.cancelled()) break;
        dokuindex::IndexRow row;
        if (!ReadIndexSection(indexFile, section, row, result.error)) break;
        // The section name comes from the archive and is about to become a folder name below
        // "TEMP", so anything but a plain name is turned away first.
        if (!JoxPCloud::IsPlainName(section)) {
            out.failures.push_back({2, "unfit document alias " + section});
            continue;
        }
        std::string target = section;
        // The question is put only when "TEMP" already has this alias and a hook is set. Without a
        // new alias the row in "TEMP" is replaced and the files go to the same folder.
        if (AlreadyInTemp(section) && hooks.askNewAlias && hooks.askNewAlias(section)) {
            target = Doku_new_Alias();
            if (target.empty()) {
                out.failures.push_back({2, "no new alias for " + section});
                continue;
            }
        }
        row.gruppe = kTempProject;
        row.aliasint = result.tempAlias;
        row.aliasdoku = target;
        row.inusefrom.clear();
        bool written = TpSQLitefrm::JoxSqlConnect_DB(14, "", "");
        if (written) {
            // The row of this alias in "TEMP" is replaced (in-use mark kept), any other left alone.
            std::string inUse;
            if (TpSQLitefrm::SelectRecord("DK_ALIASDOKU", target, "JoxTable"))
                for (SqlDataSet& ds = TpSQLitefrm::dataSet(); !ds.eof(); ds.next())
                    if (ds.fieldByName("DK_GRUPPE").asString() == kTempProject)
                        inUse = ds.fieldByName("DK_INUSEFROM").asString();
            TpSQLitefrm::dataSet().close();
            row.inusefrom = inUse;
            written = dokuindex::InsertRow(row);
        }
        TpSQLitefrm::CloseDataBase();
        // The row is written before the files, so when it fails, no file of this document has been
        // touched.
        if (!written) {
            out.failures.push_back({2, "cannot write the index row of " + section});
            continue;
        }
        if (Tenant().CloudModus) {
            dokuindex::IndexRow sent = row;
            sent.inusefrom.clear();
            dokuindex::WriteChange(ChangeText(sent));
        }
        // The entries carry the archive's alias; they go to the folder of the row's alias.
        const std::string prefix = section + "/";
        for (const std::string& name : taken) {
            // The prefix ends with the slash so that the alias "A1" does not also match entries of
            // "A10".
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            // With the section "A1" and the new alias "B7", the entry "A1/x.3db" ends up as
            // "B7/x.3db" below "TEMP".
            const std::string rest = name.substr(prefix.size());
            if (backuparchives::PutInPlace(unpack / fs::path(name), tempFolder / target / fs::path(rest)))
                out.entries.push_back(target + "/" + rest);
            else
                out.failures.push_back({2, "cannot write " + name});
        }
        // Counts the documents whose row was written; files that could not be placed appear among
        // the failures and do not lower the count.
        ++result.restored;
    }
    fs::remove_all(unpack, ec);
    return result;
}

// --- full backup and restore -------------------------------------------------------------------

std::string ProposeFullBackup(const std::string& folderSetting, const std::string& tenant, const std::tm& when) {
    // A setting is either a folder or the path of an earlier archive. The folder "d:\Backup" grows
    // to "d:\Backup\RududFull", then the file name is appended, and the doubled word is folded,
    // which gives a path starting with "d:\Backup\RududFull_". From "d:\Backup\old.zip" only the
    // file name is cut off, leading to the same start.
    std::string v = folderSetting.empty() ? "c:" : folderSetting;
    v = JoxStrings::NormalizePath(v, 0);
    if (v.find(".zip") != std::string::npos) {
        const std::size_t slash = v.find_last_of('\\');
        if (slash != std::string::npos)
            v.resize(slash + 1);
        else
            v += "\\";
    } else {
        v += (!v.empty() && v.back() == '\\') ? "RududFull" : "\\RududFull";
    }
    v += "RududFull_" + tenant + JoxFiles::TimeStampOf(true, when) + ".zip";
    // The search below works on a lowered copy, whose positions fit the real text because lowering
    // keeps the length. The 18 characters replaced are the nine-letter word twice, and repeating
    // the search also folds longer runs.
    v = JoxStrings::NormalizePath(v, 0);
    // "RududFullRududFull" in any case becomes one.
    for (std::size_t at = Lower(v).find("rududfullrududfull"); at != std::string::npos;
         at = Lower(v).find("rududfullrududfull"))
        v.replace(at, 18, "RududFull");
    return v;
}

// The trailing backslash is dropped, so "c:\a\b.zip" gives "c:\a" and "c:\b.zip" gives "c:". Text
// without a backslash comes back unchanged.
std::string FolderOfPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// The sources are gathered in order of rank: the data folder first, then the current settings
// file, which displaces a namesake, then the cloud folder, which only fills in names still free.
// After that the databases are exchanged for copies and everything is packed.
Outcome BackupFull(const std::string& archive, const std::string& dataPath, const std::string& settingsFile,
                   const std::string& cloudFolder, const Progress& progress) {
    db::closeIdleConnections();  // the archive takes settled files
    Outcome out;
    const fs::path target = Host(archive);
    const fs::path data = Host(dataPath);
    // Databases are copied under a read lock first, so no file is taken in the middle of a write.
    const fs::path stage = backuparchives::FreshUnpackFolder(fs::temp_directory_path());
    std::error_code ec;
    // Without a staging folder there is no place for consistent database copies, so the backup
    // fails instead of packing live files.
    if (stage.empty()) {
        out.status = Status::CannotCreate;
        out.error = "no staging folder";
        return out;
    }
    std::vector<ziparc::Source> sources;
    CollectFiles(data, "", sources, target);
    // Our own unpack folders of an interrupted restore are not tenant data.
    sources.erase(std::remove_if(sources.begin(), sources.end(),
                                 [](const ziparc::Source& s) {
                                     return s.name.find("/unpack~") != std::string::npos;
                                 }),
                  sources.end());
    // Names are compared in lower case because two entries that differ only in case would fall
    // onto one file when restored on Windows.
    std::set<std::string> names;
    for (const ziparc::Source& s : sources) names.insert(Lower(s.name));
    const fs::path settings = Host(settingsFile);
    if (!settingsFile.empty() && fs::is_regular_file(settings, ec)) {
        // The current settings file wins over a copy a restore left in the data folder's root.
        const std::string name = settings.filename().string();
        // Entry names are relative to the data folder, so only a file in its root can equal a bare
        // file name; a namesake in a subfolder stays in the archive.
        sources.erase(std::remove_if(sources.begin(), sources.end(),
                                     [&](const ziparc::Source& s) { return Lower(s.name) == Lower(name); }),
                      sources.end());
        sources.push_back({settings, name});
        names.insert(Lower(name));
    }
    if (!cloudFolder.empty() && fs::is_directory(Host(cloudFolder), ec)) {
        std::vector<ziparc::Source> cloud;
        // The cloud files are packed without a prefix and so share one set of names with the data
        // folder. RestoreFull accordingly writes them into the data folder.
        CollectFiles(Host(cloudFolder), "", cloud, target);
        for (ziparc::Source& s : cloud)   // the data folder's file of the same name is kept
            if (names.insert(Lower(s.name)).second) sources.push_back(std::move(s));
    }
    SnapshotDatabases(sources, stage, out, progress);
    // SnapshotDatabases returns early on a cancel without saying so, hence the second look at the
    // flag before packing.
    if (progress.cancelled()) {
        fs::remove_all(stage, ec);
        out.status = Status::CannotCreate;
        out.error = "cancelled";
        return out;
    }
    ziparc::WriteOptions options = WriteOptionsFor(ziparc::kNormal, progress, out);
    options.zip64Always = true;  // a full backup carries ZIP64 records whatever its size
    const ziparc::Result r = ziparc::createArchive(target, sources, options);
    // Removed only now, because the sources refer to the copies in it until the archive is
    // written.
    fs::remove_all(stage, ec);
    if (!r) {
        out.status = Status::CannotCreate;
        out.error = r.error;
        return out;
    }
    for (const ziparc::Source& s : sources) out.entries.push_back(s.name);
    return out;
}

// The complete archive is unpacked and its databases checked before the first file is put in
// place. Files of the tenant that the archive does not hold are left alone, and a file that cannot
// be written is noted while the rest go on.
Outcome RestoreFull(const std::string& archive, const std::string& dataPath, const Progress& progress) {
    Outcome out;
    std::vector<std::string> taken;
    const fs::path unpack = Unpack(archive, [](const std::string&) { return true; }, taken, out, progress);
    if (unpack.empty()) return out;
    const fs::path data = Host(dataPath);
    std::error_code ec;
    if (backuparchives::LinkOnTheWay(data, taken)) {  // a linked folder could lead outside the data
        out.status = Status::Broken;
        out.error = "link on the way into " + data.string();
        fs::remove_all(unpack, ec);
        return out;
    }
    for (const std::string& name : taken) {
        if (backuparchives::PutInPlace(unpack / fs::path(name), data / fs::path(name)))
            out.entries.push_back(name);
        else
            out.failures.push_back({EACCES, "cannot write " + name});
    }
    fs::remove_all(unpack, ec);
    return out;
}

// Takes just the settings file out of a full backup and writes it to its real location. BackupFull
// stores it in the archive's root, so an entry inside a folder does not match. An archive without
// one gives an outcome with neither entries nor failures.
Outcome RestoreFullSettings(const std::string& archive, const std::string& settingsFile) {
    Outcome out;
    const fs::path settings = Host(settingsFile);
    const std::string name = settings.filename().string();
    std::vector<std::string> taken;
    const fs::path unpack = Unpack(archive, [&](const std::string& entry) { return Lower(entry) == Lower(name); },
                                   taken, out);
    if (unpack.empty()) return out;
    if (!taken.empty()) {
        // Should several entries differ only in case, the last one accepted is used.
        if (backuparchives::PutInPlace(unpack / fs::path(taken.back()), settings))
            out.entries.push_back(taken.back());
        else
            out.failures.push_back({EACCES, "cannot write " + settingsFile});
    }
    std::error_code ec;
    fs::remove_all(unpack, ec);
    return out;
}

}  // namespace docarchive

namespace docarchive {

// The year is the first four characters of DK_FAKDAT, so "2023.05.17" gives "2023". Rows without a
// date add one empty entry to the list.
std::vector<std::string> IndexYears() {
    std::set<std::string> seen;
    std::vector<std::string> years;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText("SELECT DK_FAKDAT FROM JoxTable");
        if (ds.open())
            for (; !ds.eof(); ds.next()) {
                const std::string year = ds.fieldByName("DK_FAKDAT").asString().substr(0, 4);
                if (seen.insert(year).second) years.push_back(year);
            }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    std::sort(years.begin(), years.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    return years;
}

std::string ProposeYearArchive(const std::string& year, const std::tm& when) {
    return JoxStrings::NormalizePath(kYearArchivePrefix + year + JoxFiles::TimeStampOf(false, when) + ".zip", 0);
}

namespace {

// --- the removal of archived documents ---------------------------------------------------------

// One archived document to take out of the tenant: its index row's project and alias, and the files
// of its folder that the archive holds.
struct Removal {
    // The files are held as bare names without folders.
    std::string gruppe, alias;
    std::vector<std::string> files;
};

// The documents a yearly run takes out, written before the first of them goes: a run killed midway
// leaves this note, and the next run finishes what it began.
fs::path RemovalNote() { return Host(JoxPfade().DataPath() + "\\Dokumente\\Jahresarchiv.offen"); }

// Makes a text fit for one field of the removal note, where tabs part the fields and line ends
// part the records. The percent sign is escaped as well, or the way back would be ambiguous: "5%",
// a tab and "A" become "5%25%09A".
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '%' || c == '\t' || c == '\r' || c == '\n') {
            static const char hex[] = "0123456789ABCDEF";
            out += '%';
            // The cast comes before the shift because a negative char would give a negative index
            // into the digits.
            out += hex[static_cast<unsigned char>(c) >> 4];
            out += hex[static_cast<unsigned char>(c) & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string Unescaped(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A percent sign not followed by two hex digits is kept as it is. The check also
        // guarantees that the conversion below finds valid digits and cannot throw.
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The note has a "D" line with project and alias for each document, followed by one "F" line per
// file. It is written in one atomic step, since a later run acts on what it reads there.
bool WriteRemovals(const std::vector<Removal>& removals, std::string& why) {
    std::string text;
    for (const Removal& r : removals) {
        text += "D\t" + Escaped(r.gruppe) + "\t" + Escaped(r.alias) + "\n";
        for (const std::string& f : r.files) text += "F\t" + Escaped(f) + "\n";
    }
    return os::writeFileAtomically(RemovalNote(), text, why);
}

std::vector<Removal> ReadRemovals() {
    std::vector<Removal> removals;
    // A missing note reads as an empty list.
    std::ifstream in(RemovalNote(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        // Both kinds of line have their first tab right after the single letter; other lines are
        // passed over.
        if (tab != 1) continue;
        if (line[0] == 'D') {
            const std::size_t second = line.find('\t', 2);
            if (second == std::string::npos) continue;
            removals.push_back({Unescaped(line.substr(2, second - 2)), Unescaped(line.substr(second + 1)), {}});
        } else if (line[0] == 'F' && !removals.empty()) {
            removals.back().files.push_back(Unescaped(line.substr(2)));
        }
    }
    return removals;
}

// Whether the document index still lists the document (this project's row of the alias).
bool Listed(const Removal& r) {
    bool listed = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        const db::DataSet s = TpSQLitefrm::connection().select(
            "SELECT count(*) FROM JoxTable WHERE DK_ALIASDOKU = ?1 AND DK_GRUPPE = ?2", {{1, r.alias}, {2, r.gruppe}});
        listed = !s.ok() || (!s.rows().empty() && s.rows()[0][0].toInteger() > 0);  // unreadable: kept
    } else {
        // An index that cannot be opened counts as listing the document, so doubt leads to keeping
        // the files.
        listed = true;
    }
    TpSQLitefrm::CloseDataBase();
    return listed;
}

// Deletes the rows of kind 12 or 14 that the keys name; false when the delete did not run.
bool DeleteRows(int kind, const std::string& sql, const std::vector<std::pair<const char*, std::string>>& keys) {
    // True means that the statement ran, not that a row matched. RemoveDocument therefore asks the
    // index again afterwards.
    bool done = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(kind, "", "")) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText(sql);
        for (const auto& [name, value] : keys) ds.setParam(name, value);
        done = ds.execSql();
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return done;
}

// What follows the row's delete: the archived files, the folder when nothing else is left in it, and
// a project left without any content (its row, then its folder). True when the folder is gone.
bool RemoveFolder(const fs::path& documents, const Removal& r) {
    // The folder uses the cleaned project name, whereas the table is searched with the name as
    // stored.
    const std::string group = JoxStrings::CleanFileName(r.gruppe);
    const fs::path folder = documents / group / r.alias;
    std::error_code ec;
    for (const std::string& name : r.files) {
        // Only the last part of the name is used, which keeps the delete inside the document's own
        // folder whatever the note says.
        const fs::path file = folder / fs::path(name).filename();
        // Windows refuses to delete a read-only file, so the write permission is added first.
        // Errors are not looked at here, as the check for the folder below decides.
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove(file, ec);
    }
    fs::remove(folder, ec);  // only when nothing else is left in it
    // The folder still being there means that a file could not be deleted or that something else
    // lies in it; the caller then keeps the document on the note.
    if (fs::exists(folder, ec)) return false;
    const fs::path project = documents / group;
    if (!fs::exists(project, ec) || fs::is_empty(project, ec)) {
        DeleteRows(12, "DELETE FROM JoxTable WHERE PR_KBEZ = :G", {{"G", r.gruppe}});
        // Like the one above, this removes a folder only when it is empty, so anything that has
        // arrived in the meantime stays.
        fs::remove(project, ec);
    }
    return true;
}

// Whether the folder holds the archived files and nothing else (a missing folder holds nothing).
bool HoldsOnly(const fs::path& folder, const std::vector<std::string>& files) {
    // A file the archive does not hold, a subfolder or a link makes the answer false. Archived
    // files that are already missing from the folder do not.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (std::find(files.begin(), files.end(), it->path().filename().string()) == files.end() ||
            !it->is_regular_file(ec) || it->is_symlink(ec))
            return false;
    return true;
}

// A document leaves the tenant listed and whole, or unlisted: its row goes first, its files after.
// A kill between leaves it unlisted with the note, and the next run removes its folder. A document
// whose folder took anything since it was archived stays.
enum class Removed { No, Unlisted, Gone };
// No means the document stays in the tenant, Unlisted that its row is gone but its folder remains,
// Gone that both are gone. The folder is checked immediately before the delete, because packing
// can take long enough for new files to arrive.
Removed RemoveDocument(const fs::path& documents, const Removal& r) {
    if (!HoldsOnly(documents / JoxStrings::CleanFileName(r.gruppe) / r.alias, r.files)) return Removed::No;
    // This project's row only: a copy of the alias in another project is another document.
    if (!DeleteRows(14, "DELETE FROM JoxTable WHERE DK_ALIASDOKU = :A AND DK_GRUPPE = :G",
                    {{"A", r.alias}, {"G", r.gruppe}}) ||
        Listed(r))
        return Removed::No;
    return RemoveFolder(documents, r) ? Removed::Gone : Removed::Unlisted;
}

// The note keeps the documents whose folder is still to go; without any it goes.
void NoteLeft(const std::vector<Removal>& left) {
    std::error_code ec;
    std::string why;
    // If the shorter note cannot be written, the longer old one is removed too, so the next run
    // does not start from documents already dealt with.
    if (left.empty() || !WriteRemovals(left, why)) fs::remove(RemovalNote(), ec);
}

// Finishes the removals a killed run left: a document still listed keeps its folder (the run was
// killed before its row went), one no longer listed loses what the archive holds of it.
void FinishRemovals(const fs::path& documents) {
    std::error_code ec;
    if (!fs::exists(RemovalNote(), ec)) return;
    // Connections that are kept open could hold the very database files about to be deleted.
    db::closeIdleConnections();
    std::vector<Removal> left;
    // A document still listed drops off the note and stays in the tenant as a normal one, free to
    // be archived again. Only those whose folder resisted are noted anew.
    for (const Removal& r : ReadRemovals())
        if (!Listed(r) && !RemoveFolder(documents, r)) left.push_back(r);
    NoteLeft(left);
}

}  // namespace

// Nothing is removed until the archive has been written, read back and compared with each
// document's files, and the list of removals is on disk. A failure before that point leaves the
// year's documents in place, with the archive's error in the outcome.
YearResult ArchiveYear(const std::string& archive, const std::string& year, const Progress& progress) {
    YearResult result;
    Outcome& out = result.outcome;
    // What a killed run began to remove is finished first.
    FinishRemovals(Host(JoxPfade().DataPath() + "\\Dokumente"));
    TempDateien_loeschen();
    const std::string indexFile = JoxStrings::NormalizePath(JoxPfade().TempPath() + "/" + kIndexName, 0);
    std::vector<dokuindex::IndexRow> rows;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        // Dates are stored as text with the year first and fixed widths, so comparing text
        // compares dates: "2023.07.04" lies between "2023.01.01" and "2023.12.31". Rows without a
        // date match no year.
        ds.setCommandText("SELECT * FROM JoxTable WHERE DK_FAKDAT >= :FROM AND DK_FAKDAT <= :TO");
        ds.setParam("FROM", year + ".01.01");
        ds.setParam("TO", year + ".12.31");
        if (ds.open())
            for (; !ds.eof(); ds.next()) rows.push_back(RowOf(ds));
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    // The index file names each section by the alias alone: two documents of one alias (an original
    // and its copy in another project) would share a section, so neither is archived nor removed.
    {
        std::map<std::string, int> count;
        for (const dokuindex::IndexRow& row : rows) ++count[row.aliasdoku];
        std::vector<dokuindex::IndexRow> single;
        for (dokuindex::IndexRow& row : rows) {
            // All rows of a repeated alias are kept back, not just the second one, and are handed
            // to the caller in the result.
            if (count[row.aliasdoku] > 1)
                result.kept.push_back(row);
            else
                single.push_back(std::move(row));
        }
        rows = std::move(single);
    }
    // Project names by short name.
    std::vector<std::string> names(rows.size());
    if (TpSQLitefrm::JoxSqlConnect_DB(12, "", "")) {
        TpSQLitefrm::CreateTable(12);
        // The names run parallel to the rows; a project that is not found leaves its name empty.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (TpSQLitefrm::SelectRecord("PR_KBEZ", rows[i].gruppe, "JoxTable") && !TpSQLitefrm::dataSet().eof())
                names[i] = TpSQLitefrm::dataSet().fieldByName("PR_BEZ").asString();
            TpSQLitefrm::dataSet().close();
        }
    }
    TpSQLitefrm::CloseDataBase();
    try {
        for (std::size_t i = 0; i < rows.size(); ++i) WriteIndexSection(indexFile, rows[i], names[i]);
        // Without rows no section is written, so an empty index file is created for the archive's
        // first source to exist.
        if (rows.empty()) std::ofstream(Host(indexFile), std::ios::binary | std::ios::trunc);
    } catch (const std::exception& e) {
        out.status = Status::CannotCreate;
        out.error = e.what();
        return result;
    }
    // This counts the rows in the index, including documents that turn out below to be unfit for
    // removal.
    result.archived = static_cast<int>(rows.size());

    // The files directly in each document folder; a document that is not fit to archive stays.
    const fs::path documents = Host(JoxPfade().DataPath() + "\\Dokumente");
    std::vector<ziparc::Source> sources{{Host(indexFile), kIndexName}};
    // For each row, the positions of its files among the sources. They stay valid because the list
    // only grows and the copying of databases changes paths, not order.
    std::vector<std::vector<std::size_t>> filesOf(rows.size());
    std::vector<bool> keep(rows.size(), false);
    std::error_code ec;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string group = JoxStrings::CleanFileName(rows[i].gruppe);
        // Such a document is still in the index, but none of its files are packed and it is not
        // removed.
        if (!JoxPCloud::IsPlainName(group) || !JoxPCloud::IsPlainName(rows[i].aliasdoku)) {
            keep[i] = true;
            continue;
        }
        const fs::path folder = documents / group / rows[i].aliasdoku;
        std::vector<fs::path> files;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file(ec) && !it->is_symlink(ec))
                files.push_back(it->path());
            else
                keep[i] = true;  // a subfolder or link is not archived, so the folder stays
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            filesOf[i].push_back(sources.size());
            // The project folder leads the name here, as in "Berg/A1/x.3db", because a year spans
            // several projects. The archives of single documents start with the alias instead, so
            // each kind needs its own restore function.
            sources.push_back({f, group + "/" + rows[i].aliasdoku + "/" + f.filename().string()});
        }
    }
    const fs::path stage = backuparchives::FreshUnpackFolder(fs::temp_directory_path());
    SnapshotDatabases(sources, stage, out, progress);
    const ziparc::WriteOptions options = WriteOptionsFor(ziparc::kNormal, progress, out);
    ziparc::Result r = progress.cancelled() ? ziparc::Result{false, "cancelled"}
                                            : ziparc::createArchive(Host(archive), sources, options);
    if (!stage.empty()) fs::remove_all(stage, ec);
    // Read back whole before anything is removed: every entry is read once and checked.
    std::vector<ziparc::Entry> listed;
    // Listing and checking overwrite the same result, so a failure in writing, listing or reading
    // back leaves through one exit below.
    if (r) r = ziparc::listArchive(Host(archive), listed);
    if (r) {
        ziparc::ExtractOptions check;
        // Refusing every entry keeps the check from writing files; the folder is there only
        // because the extraction asks for one.
        check.accept = [](const std::string&) { return false; };
        check.maxEntries = ziparc::kManyEntries;
        const fs::path nowhere = backuparchives::FreshUnpackFolder(Host(JoxPfade().TempPath()));
        r = nowhere.empty() ? ziparc::Result{false, "no check folder"} : ziparc::extractAll(Host(archive), nowhere, check);
        if (!nowhere.empty()) fs::remove_all(nowhere, ec);
    }
    if (!r) {
        out.status = Status::CannotCreate;
        out.error = r.error;
        return result;
    }
    std::set<std::string> inArchive;
    for (const ziparc::Entry& e : listed) inArchive.insert(e.name);
    for (const ziparc::Source& s : sources) out.entries.push_back(s.name);

    // The documents whose every file reached the archive, noted before the first of them goes.
    std::vector<Removal> removals;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bool complete = !keep[i];
        // A file that could not be packed is among the sources but not in the archive's listing,
        // which makes its document incomplete and keeps it in the tenant. A document without files
        // counts as complete.
        for (std::size_t k : filesOf[i]) complete = complete && inArchive.count(sources[k].name) > 0;
        if (!complete) continue;
        Removal doc{rows[i].gruppe, rows[i].aliasdoku, {}};
        // The name is taken from the archive entry, since the source path of a database now points
        // to a numbered copy in the staging folder.
        for (std::size_t k : filesOf[i]) doc.files.push_back(fs::path(sources[k].name).filename().string());
        removals.push_back(std::move(doc));
    }
    if (removals.empty()) return result;
    std::string why;
    if (!WriteRemovals(removals, why)) {
        out.failures.push_back({EIO, why});  // the archive is whole; every document stays
        return result;
    }
    db::closeIdleConnections();  // the archived documents' files are removed
    std::vector<Removal> left;
    for (std::size_t i = 0; i < removals.size(); ++i) {
        // A cancel leaves the remaining documents listed and whole. They also drop off the note,
        // which from then on names only folders still to be removed.
        if (progress.cancelled()) break;
        if (progress.onStep) progress.onStep(double(i) / double(removals.size()), removals[i].alias);
        const Removed done = RemoveDocument(documents, removals[i]);
        // An unlisted document counts as removed even if its folder is still there, because its
        // row is gone.
        if (done != Removed::No) {
            ++result.removed;
            result.taken.emplace_back(removals[i].gruppe, removals[i].alias);
        }
        if (done == Removed::Unlisted) left.push_back(removals[i]);
    }
    NoteLeft(left);
    return result;
}

}  // namespace docarchive

namespace docarchive {

// Gives the caller the list to choose from and, through ReadArchiveIndex, leaves the index file
// where RestoreYear looks for it.
Outcome ReadYearIndex(const std::string& archive, std::vector<YearEntry>& listed) {
    listed.clear();
    std::vector<std::string> sections;
    Outcome out = ReadArchiveIndex(archive, sections);
    if (out.status != Status::Done) return out;
    const ini::IniFile f(Host(JoxPfade().TempPath() + "\\" + kIndexName));
    for (const std::string& s : sections) {
        YearEntry e;
        e.alias = s;
        e.group = f.readString(s, "DK_GRUPPE", "");
        e.groupName = f.readString(s, "DK_GRUPPENAME", "");
        e.kbez = f.readString(s, "DK_KBEZ", "");
        e.bez = f.readString(s, "DK_BEZ", "");
        e.fakdat = f.readString(s, "DK_FAKDAT", "");
        std::string error;
        double brutto = 0, netto = 0;
        // The outcome of the parsing is ignored here, so a malformed amount shows as 0 and the
        // document still appears; RestoreYear is the one to refuse it.
        AmountOf(f, s, "DK_BRUTTO", brutto, error);
        AmountOf(f, s, "DK_NETTO", netto, error);
        // DK_NETTO stands in when DK_BRUTTO is 0: values of 0 and 80.5 show 80.5.
        e.amount = brutto != 0 ? brutto : netto;
        listed.push_back(std::move(e));
    }
    return out;
}

// Returns documents to the project they were archived from, unlike RestoreDocuments. It relies on
// the index file that ReadYearIndex left in the temp folder for this archive.
Outcome RestoreYear(const std::string& archive, const std::vector<std::string>& chosen, int& restored,
                    const Progress& progress) {
    restored = 0;
    Outcome out;
    const std::string indexFile = JoxPfade().TempPath() + "\\" + kIndexName;
    struct Doc {
        dokuindex::IndexRow row;
        std::string groupName, prefix;
    };
    std::vector<Doc> docs;
    std::set<std::string> prefixes;
    for (const std::string& alias : chosen) {
        Doc d;
        std::string error;
        // One malformed amount costs only this document; the others are still restored.
        if (!ReadIndexSection(indexFile, alias, d.row, error)) {
            out.failures.push_back({EINVAL, alias + ": " + error});
            continue;
        }
        // These values are not filled by ReadIndexSection and are needed here to return the row to
        // its own project.
        d.row.gruppe = ini::IniFile(Host(indexFile)).readString(alias, "DK_GRUPPE", "");
        d.row.aliasint = ini::IniFile(Host(indexFile)).readString(alias, "DK_ALIASINT", "");
        d.groupName = ini::IniFile(Host(indexFile)).readString(alias, "DK_GRUPPENAME", "");
        const std::string folder = JoxStrings::CleanFileName(d.row.gruppe);
        // Project and alias come from the archive's index and become folder names, so each must be
        // a plain name.
        if (!JoxPCloud::IsPlainName(folder) || !JoxPCloud::IsPlainName(alias)) {
            out.failures.push_back({EINVAL, "unfit document " + alias});
            continue;
        }
        d.prefix = folder + "/" + alias + "/";
        prefixes.insert(d.prefix);
        docs.push_back(std::move(d));
    }
    std::vector<std::string> taken;
    const fs::path unpack = Unpack(
        archive,
        [&](const std::string& name) {
            // Everything up to the last slash has to match, so only files directly in a chosen
            // document's folder are taken. "Berg/A1/x.3db" matches the prefix "Berg/A1/", while
            // "Berg/A1/sub/x.3db" does not.
            const std::size_t slash = name.rfind('/');
            return slash != std::string::npos && prefixes.count(name.substr(0, slash + 1)) > 0;
        },
        taken, out, progress);
    if (unpack.empty()) return out;
    const fs::path documents = Host(JoxPfade().DataPath() + "\\Dokumente");
    std::error_code ec;
    // A linked folder on the way could send files outside the documents folder, so the restore
    // ends here, before the first file is placed.
    if (backuparchives::LinkOnTheWay(documents, taken)) {
        out.status = Status::Broken;
        out.error = "link on the way into " + documents.string();
        fs::remove_all(unpack, ec);
        return out;
    }
    for (const Doc& d : docs) {
        if (progress.cancelled()) break;
        for (const std::string& name : taken)
            if (name.compare(0, d.prefix.size(), d.prefix) == 0) {
                // The files go in before the row, so the index does not list the document while
                // its files are still being placed.
                if (backuparchives::PutInPlace(unpack / fs::path(name), documents / fs::path(name)))
                    out.entries.push_back(name);
                else
                    out.failures.push_back({EACCES, "cannot write " + name});
            }
        bool written = TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && dokuindex::InsertRow(d.row);
        TpSQLitefrm::CloseDataBase();
        if (!written) {
            out.failures.push_back({EIO, "cannot write the index row of " + d.row.aliasdoku});
            continue;
        }
        // The project may have lost its row when ArchiveYear took out its last document, so it is
        // created again if it is not known.
        if (TpSQLitefrm::JoxSqlConnect_DB(12, "", "")) {
            TpSQLitefrm::CreateTable(12);
            const bool known = TpSQLitefrm::SelectRecord("PR_KBEZ", d.row.gruppe, "JoxTable") && !TpSQLitefrm::dataSet().eof();
            SqlDataSet& ds = TpSQLitefrm::dataSet();
            // The answer was read beforehand, because closing ends access to the result and the
            // insert uses the same data set.
            ds.close();
            if (!known) {
                ds.setCommandText(TpSQLitefrm::InsertSqlProjekt());
                // The project alias the restored rows carry, so they belong to it.
                ds.setParam("PR_ALIASINT", d.row.aliasint.empty() ? d.row.gruppe : d.row.aliasint);
                ds.setParam("PR_KBEZ", d.row.gruppe);
                ds.setParam("PR_BEZ", d.groupName);
                ds.setParam("PR_ORDNER", std::string());
                ds.setParam("PR_STATUS", std::string());
                if (!ds.execSql()) out.failures.push_back({EIO, "cannot write the project " + d.row.gruppe});
                ds.close();
            }
        }
        TpSQLitefrm::CloseDataBase();
        // The count follows the document's row; trouble with single files or with the project row
        // shows among the failures only.
        ++restored;
    }
    fs::remove_all(unpack, ec);
    return out;
}

}  // namespace docarchive
