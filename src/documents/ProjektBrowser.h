#pragma once
// The data side of the project browser: reading the project table and the document index into
// list rows, the year filter, the in-use check before opening, and deleting a project or one
// document with its folder. Plain C++ so the browser window stays a thin shell and tests can call
// every rule without a window. All reads and writes go through the executor's one connection and
// leave it closed.
#include <array>
#include <string>
#include <vector>

namespace projektbrowser {

struct ProjectRecord {
    std::string kbez;   // PR_KBEZ
    std::string bez;    // PR_BEZ
    std::string alias;  // PR_ALIASINT
    int status = 0;     // PR_STATUS, 1 = hidden
};

// Every project row in stored order; in cloud mode the pending change files of the project table
// are applied first.
std::vector<ProjectRecord> ReadProjects();

// The grid rows (columns 0 to 3) of the project list for a layout (0 short name first,
// 1 description first). In layout 0 a hidden project is left out when leaveOutHidden, else marked
// "#"; layout 1 lists every project unmarked.
using ProjectCells = std::array<std::string, 4>;
std::vector<ProjectCells> ProjectListRows(const std::vector<ProjectRecord>& projects, int layout, bool leaveOutHidden);

struct DocumentRecord {
    std::string gruppe, kbez, bez, alias, fakdat, dokutyp;
    int status = 0;
    int regie = 0;
    double netto = 0, brutto = 0;
};

// Inclusive bounds on DK_FAKDAT ("yyyy.mm.dd" texts): 0 all years, 1 the current year, 2 the
// last year; the year captions are the two year buttons' texts.
struct DateRange {
    std::string from, to;
};
DateRange YearFilterRange(int yearFilter, const std::string& currentYear, const std::string& lastYear);

// The index rows of a project (DK_GRUPPE equal to group, ASCII case ignored, no wildcards) inside
// the date range; time-and-material rows only with withRegie. sortValue 41 orders by date
// ascending, 42 descending, anything else keeps the stored order. Cloud change files of the
// index are applied first.
std::vector<DocumentRecord> ReadDocuments(const std::string& group, const DateRange& range, bool withRegie,
                                          int sortValue);

// The grid row (columns 0 to 7) of one document for a layout.
using DocumentCells = std::array<std::string, 8>;
DocumentCells DocumentListRow(const DocumentRecord& doc, int layout);
// Column 4: the net amount, or the gross one when the net is 0, as "###,##0.00".
std::string AmountText(double netto, double brutto);

// The document type of the working database's header row "B01" (read in the data folder also in
// cloud mode); the fallback when the database or the row is missing.
std::string DocumentTypeOf(const std::string& group, const std::string& alias, const std::string& fallback);

// --- in-use check before opening ------------------------------------------------------------------
// The current user's name: "UserAPName" of the active tenant when set, else the login name.
std::string CurrentUserName();
// True when the in-use mark names someone else: its first 15 characters, trimmed, differ from the
// trimmed user name. An empty mark is free.
bool HeldByOther(const std::string& mark, const std::string& user);
// The marker column of a document row names a time-and-material document ("r" or "R" in it).
bool MarkedRegie(const std::string& column0);

struct IndexInfo {
    bool found = false;
    std::string inUseFrom;  // DK_INUSEFROM
    int status = 0;         // DK_STATUS
    std::string katalog;    // DK_KATALOG
};
// The index row of an alias (first match).
IndexInfo ReadIndexInfo(const std::string& alias);

// --- deleting ------------------------------------------------------------------------------------
// A project's folder: <data>\Dokumente\<clean short name>; empty for an empty short name (so
// nothing above the project can be deleted).
std::string ProjectFolder(const std::string& kbez);
// A document's folder below its project; empty when the alias is empty or not a plain name.
std::string DocumentFolder(const std::string& kbez, const std::string& alias);

// Deletes the project's folder, its project row(s) and every index row of the group; in cloud
// mode the two deletions go out as change texts. Does nothing for an empty short name.
void DeleteProject(const std::string& kbez);
// Deletes the one index row (alias and group) and the document's folder; the change text in cloud
// mode. Does nothing for an empty alias or group.
void DeleteDocument(const std::string& kbez, const std::string& alias);

// The change texts written for the other users.
std::string DeleteProjectRowsStatement(const std::string& kbez);
std::string DeleteProjectDocumentsStatement(const std::string& kbez);
std::string DeleteDocumentStatement(const std::string& kbez, const std::string& alias);

// --- column widths ---------------------------------------------------------------------------------
// The pair rule of stored widths: a column below 20 pixels becomes 20 and its partner gives way.
std::pair<int, int> PairWidths(int first, int second);
// The factory widths of document columns 1 to 4 for a grid width.
std::array<int, 4> FactoryDocumentWidths(int gridWidth);

// --- moving a document to another project ---------------------------------------------------------
// Moves the document's folder from the project folder of fromKbez to that of toKbez by a rename
// (three tries, pause apart; an existing target is never deleted first) and then its index row to
// the new group, in cloud mode also as a change text. False with nothing changed when the folder
// cannot be moved or the index cannot be written.
bool MoveDocument(const std::string& fromKbez, const std::string& toKbez, const std::string& alias, int pauseMs = 500);
std::string MoveDocumentStatement(const std::string& toKbez, const std::string& alias);

// Hides (1) or shows (0) the projects of the short name; not sent to the cloud exchange.
void SetProjectHidden(const std::string& kbez, int status);

// --- the open selection in section "Aktiv" --------------------------------------------------------
void AktivDoku_speichern();
void AktivOrdner_speichern();

}  // namespace projektbrowser
