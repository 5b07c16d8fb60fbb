/*
 * Reads the project table and the document index into list rows, and deletes, moves or marks their
 * entries. The functions that work on a table connect through the static TpSQLitefrm, use its one
 * shared data set or connection and close the database at the end. They must therefore not be
 * nested: an inner call would close what the outer one is still reading. Folder paths come from
 * ProjectFolder and DocumentFolder, where an empty result means that the disk is left alone. In
 * cloud mode deletes and document moves are also written out as complete SQL texts.
 */
#include "documents/ProjektBrowser.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuIndex.h"
#include "documents/DokuInUse.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/widgets/GridFormat.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace projektbrowser {
namespace {

constexpr int kProjects = 12;
constexpr int kIndex = 14;

using dokuindex::LikeWholeValue;
// Appended directly to a column name, hence the leading blank. In the SQL the escape sign is a
// single backslash, which lets a pattern carry % and _ as ordinary characters.
const char* const kLike = " LIKE ? ESCAPE '\\'";

// The table has to exist before the pending changes can be applied to it. The database stays open
// afterwards, so the caller must close it.
void openWithChanges(int kind) {
    TpSQLitefrm::JoxSqlConnect_DB(kind, "", "");
    TpSQLitefrm::CreateTable(kind);
    if (Tenant().CloudModus) TpSQLitefrm::ApplyExchangeFiles(kind);
}

// A table without the column gives an empty text, and in the two functions below 0, so the callers
// need no check of their own.
std::string field(const SqlDataSet& d, const char* name) {
    return d.rows().hasField(name) ? d.fieldByName(name).asString() : std::string();
}
double number(const SqlDataSet& d, const char* name) {
    return d.rows().hasField(name) ? d.fieldByName(name).asFloat() : 0.0;
}
int integer(const SqlDataSet& d, const char* name) {
    return d.rows().hasField(name) ? static_cast<int>(d.fieldByName(name).asInteger()) : 0;
}

}  // namespace

// A failed read gives an empty list, just like an empty table; the database is closed in both
// cases.
std::vector<ProjectRecord> ReadProjects() {
    std::vector<ProjectRecord> out;
    openWithChanges(kProjects);
    SqlDataSet& d = TpSQLitefrm::dataSet();
    d.setCommandText("SELECT * FROM JoxTable");
    if (d.open()) {
        for (; !d.eof(); d.next())
            out.push_back({field(d, "PR_KBEZ"), field(d, "PR_BEZ"), field(d, "PR_ALIASINT"), integer(d, "PR_STATUS")});
    }
    TpSQLitefrm::CloseDataBase();
    return out;
}

std::vector<ProjectCells> ProjectListRows(const std::vector<ProjectRecord>& projects, int layout, bool leaveOutHidden) {
    std::vector<ProjectCells> rows;
    for (const ProjectRecord& p : projects) {
        // Layout 1 is finished before the status is looked at, so leaveOutHidden has no effect on
        // it. The alias stays in column 3 in both layouts.
        if (layout == 1) {
            rows.push_back({"", p.bez, p.kbez, p.alias});
            continue;
        }
        if (leaveOutHidden && p.status == 1) continue;
        rows.push_back({p.status == 1 ? "#" : "", p.kbez, p.bez, p.alias});
    }
    return rows;
}

// The bounds are compared as texts, which matches calendar order because year, month and day have
// fixed widths and the year comes first; the year passed in therefore needs four digits. Filter 1
// with "2024" gives "2024.01.01" to "2024.12.31". An empty invoice date sorts below "1899.01.01",
// so such a row is outside the range even with filter 0.
DateRange YearFilterRange(int yearFilter, const std::string& currentYear, const std::string& lastYear) {
    if (yearFilter == 1) return {currentYear + ".01.01", currentYear + ".12.31"};
    if (yearFilter == 2) return {lastYear + ".01.01", lastYear + ".12.31"};
    return {"1899.01.01", "2999.12.31"};
}

std::vector<DocumentRecord> ReadDocuments(const std::string& group, const DateRange& range, bool withRegie,
                                          int sortValue) {
    std::vector<DocumentRecord> out;
    openWithChanges(kIndex);
    // The text is put together from fixed parts only. The values are bound in the order of the
    // question marks: 1 is the group pattern, 2 and 3 are the date bounds.
    std::string sql = std::string("SELECT * FROM JoxTable WHERE DK_GRUPPE") + kLike +
                      " AND DK_FAKDAT >= ? AND DK_FAKDAT <= ? AND " + (withRegie ? "DK_REGIE >= 0" : "DK_REGIE < 1");
    if (sortValue == 41) sql += " ORDER BY DK_FAKDAT ASC";
    if (sortValue == 42) sql += " ORDER BY DK_FAKDAT DESC";
    SqlDataSet& d = TpSQLitefrm::dataSet();
    d.setCommandText(sql);
    d.setParam(1, LikeWholeValue(group));
    d.setParam(2, range.from);
    d.setParam(3, range.to);
    if (d.open()) {
        for (; !d.eof(); d.next()) {
            DocumentRecord r;
            r.gruppe = field(d, "DK_GRUPPE");
            r.kbez = field(d, "DK_KBEZ");
            r.bez = field(d, "DK_BEZ");
            r.alias = field(d, "DK_ALIASDOKU");
            r.fakdat = field(d, "DK_FAKDAT");
            r.dokutyp = field(d, "DK_DOKUTYP");
            r.status = integer(d, "DK_STATUS");
            r.regie = integer(d, "DK_REGIE");
            r.netto = number(d, "DK_NETTO");
            r.brutto = number(d, "DK_BRUTTO");
            out.push_back(std::move(r));
        }
    } else {
        JoxLogfile::WriteLog("SqLiteXE Error", "FillDocumentList", d.lastError());
    }
    TpSQLitefrm::CloseDataBase();
    return out;
}

// Exactly 0 switches to the gross amount, so a negative net amount is still shown as net. Only the
// first character of the decimal sign is used, and an empty sign leaves the default of
// NumberSigns. The thousands separator is taken over as it is, even when empty.
std::string AmountText(double netto, double brutto) {
    const os::RegionalSettings r = os::processFormat();
    widgets::NumberSigns signs;
    if (!r.decimalSign.empty()) signs.decimal = r.decimalSign[0];
    signs.thousands = r.thousandsSeparator;
    return widgets::formatNumber("###,##0.00", netto != 0 ? netto : brutto, signs);
}

// The layout swaps columns 1 and 2 and nothing else, so code that reads a cell back, such as
// MarkedRegie with column 0, need not know the layout.
DocumentCells DocumentListRow(const DocumentRecord& doc, int layout) {
    DocumentCells c;
    c[0] = doc.regie == 1 ? "r" : "";
    c[1] = layout == 1 ? doc.bez : doc.kbez;
    c[2] = layout == 1 ? doc.kbez : doc.bez;
    c[3] = JoxDatum::ConvertDate(doc.fakdat, 2);
    c[4] = AmountText(doc.netto, doc.brutto);
    c[5] = std::to_string(doc.status);
    // The alias identifies the row for every later command, so it is kept exactly as stored.
    c[6] = doc.alias;
    c[7] = doc.dokutyp;
    return c;
}

std::string DocumentTypeOf(const std::string& group, const std::string& alias, const std::string& fallback) {
    const bool cloud = Tenant().CloudModus;
    Tenant().CloudModus = false;  // the document in the data folder, also in cloud mode
    const std::string folder = JoxStrings::CleanFileName(group);
    // SQLite by default creates a database file that is not there, so the existence is checked
    // before connecting.
    const bool exists = JoxFiles().Exists(JoxPfade().DocumentDbPath(folder, alias));
    bool opened = exists && TpSQLitefrm::JoxSqlConnect_DB(20, group, alias);
    // The switch is shared tenant state. It is put back before anything else happens, and a return
    // placed between the two assignments would leave the whole program out of cloud mode.
    Tenant().CloudModus = cloud;
    // The fallback stays unless the database opens, has JoxBasis and holds row B01. A row that is
    // found but has an empty or absent DART gives an empty type, not the fallback.
    std::string type = fallback;
    // Only read: a document whose database lost its tables is not given new ones by a look at it.
    if (opened && TpSQLitefrm::ExistTable("JoxBasis") && TpSQLitefrm::SelectRecord("PKEY", "B01", "JoxBasis"))
        type = field(TpSQLitefrm::dataSet(), "DART");
    TpSQLitefrm::CloseDataBase();
    return type;
}

std::string CurrentUserName() { return dokuinuse::UserName(); }

bool HeldByOther(const std::string& mark, const std::string& user) {
    if (mark.empty()) return false;
    return dokuinuse::HeldByOther(mark, JoxStrings::Trim(user));
}

bool MarkedRegie(const std::string& column0) {
    const std::string marker = JoxStrings::Trim(column0);
    return marker.find_first_of("rR") != std::string::npos;
}

// Unlike ReadDocuments this does not apply pending exchange files first, so it sees the index as
// it stands locally. Callers have to look at found, because status 0 is also the value for a
// missing row.
IndexInfo ReadIndexInfo(const std::string& alias) {
    IndexInfo info;
    TpSQLitefrm::JoxSqlConnect_DB(kIndex, "", "");
    TpSQLitefrm::CreateTable(kIndex);
    if (TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable")) {
        const SqlDataSet& d = TpSQLitefrm::dataSet();
        info.found = true;
        info.inUseFrom = field(d, "DK_INUSEFROM");
        info.status = integer(d, "DK_STATUS");
        info.katalog = field(d, "DK_KATALOG");
    }
    TpSQLitefrm::CloseDataBase();
    return info;
}

std::string ProjectFolder(const std::string& kbez) {
    const std::string name = JoxStrings::CleanFileName(kbez);
    if (name.empty() || !JoxPCloud::IsPlainName(name)) return {};
    return JoxStrings::NormalizePath(JoxPfade().DataPath() + "\\Dokumente\\" + name);
}

// The alias is not cleaned as the short name is: an alias that is not a plain name is refused,
// since a changed one would point to another folder than the index row does.
std::string DocumentFolder(const std::string& kbez, const std::string& alias) {
    const std::string project = ProjectFolder(kbez);
    if (project.empty() || alias.empty() || !JoxPCloud::IsPlainName(alias)) return {};
    return project + "\\" + alias;
}

// An exchange file carries the statement alone, without bound values, so the names are put in as
// quoted literals. The conditions must stay the same as in the deletes run locally, or the other
// users would lose different rows.
std::string DeleteProjectRowsStatement(const std::string& kbez) {
    return "DELETE FROM JoxTable WHERE PR_KBEZ = " + TpSQLitefrm::QuoteLiteral(kbez);
}
std::string DeleteProjectDocumentsStatement(const std::string& kbez) {
    return "DELETE FROM JoxTable WHERE DK_GRUPPE = " + TpSQLitefrm::QuoteLiteral(kbez);
}
std::string DeleteDocumentStatement(const std::string& kbez, const std::string& alias) {
    return "DELETE FROM JoxTable WHERE DK_ALIASDOKU = " + TpSQLitefrm::QuoteLiteral(alias) +
           " AND DK_GRUPPE = " + TpSQLitefrm::QuoteLiteral(kbez);
}

void DeleteProject(const std::string& kbez) {
    // A name made only of blanks counts as empty here as well.
    if (JoxStrings::Trim(kbez).empty()) return;
    const std::string folder = ProjectFolder(kbez);
    // Without a usable folder name only the disk step is left out; the rows below are still
    // deleted.
    if (!folder.empty()) JoxFiles().DeleteTree(folder);

    TpSQLitefrm::JoxSqlConnect_DB(kProjects, "", "");
    TpSQLitefrm::CreateTable(kProjects);
    // Closes the query of the shared data set, so that no open read is left on the table while the
    // delete runs directly on the connection.
    TpSQLitefrm::dataSet().close();
    // The exact name: "bau" is another project than "Bau".
    TpSQLitefrm::connection().exec("DELETE FROM JoxTable WHERE PR_KBEZ = ?", {{1, kbez}});
    if (Tenant().CloudModus) JoxPCloud::WriteExchangeFile(DeleteProjectRowsStatement(kbez), kProjects);
    TpSQLitefrm::CloseDataBase();

    TpSQLitefrm::JoxSqlConnect_DB(kIndex, "", "");
    TpSQLitefrm::CreateTable(kIndex);
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::connection().exec("DELETE FROM JoxTable WHERE DK_GRUPPE = ?", {{1, kbez}});
    TpSQLitefrm::CloseDataBase();
    if (Tenant().CloudModus) JoxPCloud::WriteExchangeFile(DeleteProjectDocumentsStatement(kbez), kIndex);
}

// The index row goes first and the folder after it. When DocumentFolder refuses the names, the row
// is deleted all the same and no files are touched.
void DeleteDocument(const std::string& kbez, const std::string& alias) {
    if (alias.empty() || kbez.empty()) return;
    TpSQLitefrm::JoxSqlConnect_DB(kIndex, "", "");
    TpSQLitefrm::CreateTable(kIndex);
    TpSQLitefrm::DeleteRecord("DK_ALIASDOKU", alias, kbez);
    TpSQLitefrm::CloseDataBase();
    if (Tenant().CloudModus) JoxPCloud::WriteExchangeFile(DeleteDocumentStatement(kbez, alias), kIndex);
    const std::string folder = DocumentFolder(kbez, alias);
    if (!folder.empty()) JoxFiles().DeleteTree(folder);
}

// Stores the document half of the selection from Dokument(), so its texts must be set before the
// call. The project half has its own function below and keeps its stored values here.
void AktivDoku_speichern() {
    JoxAppData a;
    a.WriteString("Aktiv", "AliasDoku", true, Dokument().aAliasDoku);
    a.WriteString("Aktiv", "BezDoku", true, Dokument().aBezDoku);
    a.WriteString("Aktiv", "KBezDoku", true, Dokument().aKBezDoku);
}

void AktivOrdner_speichern() {
    JoxAppData a;
    a.WriteString("Aktiv", "KBezOrdner", true, Dokument().aKBezOrdner);
    a.WriteString("Aktiv", "BezOrdner", true, Dokument().aBezOrdner);
    a.WriteString("Aktiv", "AliasOrdner", true, Dokument().aAliasOrdner);
}

// The sum is kept: 5 and 100 become 20 and 85, and 100 and 5 become 85 and 20. Both reach 20 only
// when the sum is at least 40.
std::pair<int, int> PairWidths(int first, int second) {
    const int sum = first + second;
    if (first < 20) {
        first = 20;
        second = sum - 20;
    }
    if (second < 20) {
        second = 20;
        first = sum - 20;
    }
    return {first, second};
}

// The shares add up to 92.5 percent, which leaves the rest of the width for other columns.
// Fractions are cut off, not rounded: a width of 1000 gives 112, 525, 141 and 145.
std::array<int, 4> FactoryDocumentWidths(int w) {
    return {static_cast<int>(w * 0.01 * 11.25), static_cast<int>(w * 0.01 * 52.5), static_cast<int>(w * 0.01 * 14.17),
            static_cast<int>(w * 0.01 * 14.58)};
}

// Picks the row by its alias alone, as the local update in MoveDocument does, so the old group is
// not needed.
std::string MoveDocumentStatement(const std::string& toKbez, const std::string& alias) {
    return "UPDATE JoxTable SET DK_GRUPPE = " + TpSQLitefrm::QuoteLiteral(toKbez) + " WHERE DK_ALIASDOKU = " +
           TpSQLitefrm::QuoteLiteral(alias);
}

// The folder moves first and the index row follows, because a rename can be undone when the index
// cannot be written.
bool MoveDocument(const std::string& fromKbez, const std::string& toKbez, const std::string& alias, int pauseMs) {
    namespace fs = std::filesystem;
    const std::string from = DocumentFolder(fromKbez, alias), to = DocumentFolder(toKbez, alias);
    if (from.empty() || to.empty()) return false;
    const fs::path source = os::toHostPath(from), target = os::toHostPath(to);
    std::error_code ec;
    if (!fs::exists(source, ec)) return false;
    bool moved = false;
    // Different short names can give the same folder once they are cleaned. If the target project
    // has no folder yet, the comparison is false and the other branch creates it.
    if (fs::equivalent(source.parent_path(), target.parent_path(), ec)) {
        moved = true;  // both names give the same folder: nothing to move
    } else {
        // A rename does not create missing parent folders. An error here is not looked at, as it
        // shows in the rename that follows.
        fs::create_directories(target.parent_path(), ec);
        // Windows refuses to rename a folder while a file in it is open, and a short hold may be
        // over by the next try. The pause comes before the second and third try only, so with the
        // default of 500 ms a failing move blocks the caller for about a second.
        for (int attempt = 0; attempt < 3 && !moved; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            // rename never replaces a folder that holds something
            fs::rename(source, target, ec);
            moved = !ec;
        }
    }
    if (!moved) return false;
    // Stays false when the connection fails too, so that case also leads to the folder being moved
    // back.
    bool written = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(kIndex, "", "")) {
        TpSQLitefrm::CreateTable(kIndex);
        TpSQLitefrm::dataSet().close();
        written = TpSQLitefrm::connection().exec("UPDATE JoxTable SET DK_GRUPPE = ? WHERE DK_ALIASDOKU = ?",
                                                 {{1, toKbez}, {2, alias}});
    }
    TpSQLitefrm::CloseDataBase();
    if (!written) {
        if (source != target) fs::rename(target, source, ec);  // back where the index still has it
        return false;
    }
    // Sent only after folder and index have both changed, so the other users do not receive a move
    // that was taken back here.
    if (Tenant().CloudModus) dokuindex::WriteChange(MoveDocumentStatement(toKbez, alias));
    return true;
}

// Changes each row with exactly this short name. The status is stored as given, and
// ProjectListRows treats every value other than 1 as shown.
void SetProjectHidden(const std::string& kbez, int status) {
    if (TpSQLitefrm::JoxSqlConnect_DB(kProjects, "", "")) {
        TpSQLitefrm::CreateTable(kProjects);
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::connection().exec("UPDATE JoxTable SET PR_STATUS = ? WHERE PR_KBEZ = ?", {{1, status}, {2, kbez}});
    }
    TpSQLitefrm::CloseDataBase();
}

}  // namespace projektbrowser
