#pragma once
// The cloud exchange between the users of a cloud tenant. Every write to the project table (kind 12)
// or the document index (kind 14) is also written as one SQL change text into a change file in each
// other user's inbox on the cloud drive; each user applies the changes left in the own inbox.
//
// Change files are run by other users' instances, so reading one is strict: only the inserts,
// updates and deletes of "JoxTable" with that table's column prefix ("DK_" or "PR_") and quoted
// literal values are taken; each is handed to the caller parsed, to be run with bound parameters.
// Anything else is logged and skipped. A change file is deleted only after its changes were applied.
// No operation raises an error; the document copies report theirs in their result.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One value of a change text: a quoted text literal (the inner doubled quotes undone), or a bare number.
struct CloudValue {
    std::string text;
    bool number = false;
};

// One condition of a WHERE clause; the conditions of a change are joined with AND.
struct CloudCondition {
    std::string column;
    bool like = false;  // written with LIKE; applied as a whole-value match all the same
    CloudValue value;
};

struct CloudChange {
    enum class Op { Insert, Update, Delete };
    Op op = Op::Insert;
    bool orReplace = false;            // INSERT OR REPLACE
    std::string table;                 // as written ("JoxTable")
    std::vector<std::string> columns;  // insert columns, or the assigned columns of an update
    std::vector<CloudValue> values;    // in the order of columns
    std::vector<CloudCondition> where; // update and delete: at least one
};

class JoxPCloud {
public:
    // Where one user's exchange lives. The active place takes the user from "UserAPName" of the
    // active tenant and the tenant folder from the last component of its data folder.
    struct Place {
        std::string root = "p:\\pOrvelSynch";
        std::string user;
        std::string tenantFolder;
    };
    static Place ActivePlace();

    // The name of a change file of the kind written at that moment, without ".txt": the prefix and
    // the local time to the millisecond.
    static std::string ChangeFileStem(int kind, std::chrono::system_clock::time_point when);

    // Writes the change text into every other user's inbox. Statements under 5 characters are not
    // written; a user or tenant folder name that would leave its folder writes nothing.
    static void WriteExchangeFile(const std::string& statement, int kind);
    static void WriteExchangeFile(const Place& place, const std::string& statement, int kind);

    // Reads the change files of the kind (14 "D_", 12 "P_") in the own inbox, oldest first, and hands
    // each accepted change to apply. A file is taken only whole: one that is empty or whose last line
    // has no line end is being written, and it and all later ones wait, untouched, until it was not
    // written for two minutes; its writer is then taken as killed and its torn last line skipped.
    // A line is taken only when it ends in ";" and its line end. A file is deleted when all its
    // lines were taken (applied, or rejected and logged); when apply fails the file and all later
    // ones stay for the next read. Returns the number of changes applied.
    enum class ApplyResult { Applied, Rejected, Failed };  // Rejected: logged and skipped for good
    using ApplyFn = std::function<ApplyResult(const CloudChange&)>;
    static int ReadExchangeFiles(int kind, const ApplyFn& apply);
    static int ReadExchangeFiles(const Place& place, int kind, const ApplyFn& apply);

    // The statement of one line of a change file: the text after the separator " § " that follows
    // the file stem (or, for a line of another stem, after the first "§"), one blank dropped.
    // nullopt for a line without a separator.
    static std::optional<std::string> StatementOfLine(std::string_view line, std::string_view stem);

    // Parses a change text of the shapes this system writes for the table of the kind; nullopt for
    // anything else (other tables, other statements, a second statement, comments, bad literals).
    static std::optional<CloudChange> ParseChange(std::string_view statement, int kind);

    // Copies "Doku.3db" and "Projekt.3db" of the tenant from the cloud drive to the local folder.
    static void CopyDatabases(const std::string& tenant);

    // The outcome of a copy between a document's folder on the cloud drive and its local working
    // copy. Every file is written beside its target and renamed over it when whole, so a kill or a
    // full drive leaves each file old or new, never half. SQLite's side files (journals) are never
    // copied either way. `message` is for the user, in the user's language: empty when there is
    // nothing to tell.
    struct CopyResult {
        bool ok = false;
        std::string path;      // the working copy (copy down)
        std::string setAside;  // where another workstation's version of the document was put aside
        std::string message;
    };
    // Copies a document's folder to its local working copy and notes what it copied, for the check
    // at the copy back. A working copy that holds what the drive lacks (its last copy back failed,
    // or a session stored and was killed before it left) is first made whole (a killed transaction
    // rolled back) and copied back, and that is told, unless the drive received another version
    // since this working copy was copied down: that version stays in force, and the working copy is
    // set aside beside the document on the drive (on this workstation when the drive takes none)
    // and told with the folder. When neither works the working copy stays as it is (ok false, path
    // set: it is the newest version). A working copy whose databases are not whole (by their names,
    // "DokWerte.3db" above all, and by their header) is put aside on this workstation, told, and the
    // drive's version copied down. The working copy's stale side files go once its databases are
    // whole. When the version this workstation last put in force was set aside by another one since,
    // that is told with the folder, once.
    static CopyResult CopyDocumentDown(const std::string& alias, const std::string& projectFolder);
    // Copies the working copy's files back into the document's folder, those it changed since the
    // copy down and those the folder lacks, and marks that folder changed now. Files it left as they
    // were keep the drive's version, and the drive's files it lacks stay. When a file to be
    // replaced holds on the drive neither what was copied down nor ours (another workstation wrote
    // it), the folder is first copied whole into a folder beside it, named in `setAside` and
    // `message`; one such folder per version of the drive's, also when workstations leave at once,
    // none left by a failure. When the copy back fails the drive keeps the old files, the working
    // copy stays, and the next copy down of the document copies it back first. A working copy with a
    // database that is no SQLite database or fails its integrity check is not sent (told; the next
    // copy down puts it aside). Without a working copy there is nothing to copy: ok, no message.
    // What was sent is noted on this workstation, to tell when another sets that version aside.
    static CopyResult CopyDocumentBack(const std::string& alias, const std::string& projectFolder);

    // Removes the local working copies, all but those that hold what the drive lacks (a copy back
    // owed, stores never sent, databases not whole): they are the only copy of that version.
    static void RemoveWorkingCopies();

    // CopyDocumentDown's working copy path; "" when the copy failed or a name would leave its folder.
    static std::string CopyDocumentToTemp(const std::string& alias, const std::string& projectFolder);
    // CopyDocumentBack; ok false when the copy failed.
    static CopyResult CopyDocumentFromTemp(const std::string& alias, const std::string& projectFolder);

    // True for a name that can be used as one folder component: not empty, not "." or "..",
    // no "\", "/", ":" and no control character.
    static bool IsPlainName(std::string_view name);
};
