/*
 * Lists the documents of a project and year and deletes their index rows and folders. List
 * supplies the short name, alias and group that the deleting functions take. DeleteIndexRow and
 * DeleteFolder do not call each other, so the caller decides on their order and on what follows
 * when one of them returns false. DeleteFolder builds its path through DocumentFolder and checks
 * the resolved location before anything is removed.
 */
#include "documents/MassDel.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuIndex.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace massdel {

namespace {

bool isFourDigitYear(const std::string& year) {
    if (year.size() != 4) return false;
    for (char c : year)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// Both ends belong to the range: "2023" gives 2023.01.01 to 2023.12.31. Year, month and day in
// this order with fixed widths let a plain text comparison sort like dates.
std::pair<std::string, std::string> DateRange(const std::string& year) {
    // A year text that is no year would give a range matching nothing sensible: all years then.
    if (!isFourDigitYear(year)) return {"1800.01.01", "2999.12.31"};
    return {year + ".01.01", year + ".12.31"};
}

std::vector<Row> List(const std::string& projectAlias, const std::string& year) {
    std::vector<Row> rows;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        const auto [from, to] = DateRange(year);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        // In LIKE an underscore matches any one character; the ESCAPE clause lets the pattern mark
        // it as literal, so that one alias does not match another.
        ds.setCommandText(
            "SELECT * FROM JoxTable WHERE DK_ALIASINT LIKE ? ESCAPE '\\' AND DK_FAKDAT >= ? AND DK_FAKDAT <= ?");
        ds.setParam(1, dokuindex::LikeWholeValue(projectAlias));
        ds.setParam(2, from);
        ds.setParam(3, to);
        if (ds.open()) {
            for (; !ds.eof(); ds.next())
                rows.push_back({ds.fieldByName("DK_KBEZ").asString(), ds.fieldByName("DK_BEZ").asString(),
                                ds.fieldByName("DK_ERFDAT").asString(), ds.fieldByName("DK_ALIASDOKU").asString(),
                                ds.fieldByName("DK_PFAD").asString(), ds.fieldByName("DK_GRUPPE").asString()});
        } else {
            JoxLogfile::WriteLog("SqLiteXE Error", "MassDel FillList", ds.lastError());
        }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return rows;
}

// Data path "D:\Data", project "Muster" and alias "A_B" lead to D:\Data\Dokumente\Muster\A_B. Both
// names must be plain, so that each adds exactly one level; DeleteFolder counts on these two
// levels.
std::optional<std::string> DocumentFolder(const std::string& dataPath, const std::string& projectShortName,
                                          const std::string& alias) {
    const std::string project = JoxStrings::CleanFileName(projectShortName);
    if (dataPath.empty() || !JoxPCloud::IsPlainName(project) || !JoxPCloud::IsPlainName(alias)) return std::nullopt;
    return JoxStrings::NormalizePath(dataPath + "\\Dokumente\\" + project + "\\" + alias);
}

bool DeleteIndexRow(const std::string& alias, const std::string& group) {
    // Aliases are made of "_" and letters: only the row with exactly this key may go.
    if (alias.empty()) return false;
    if (!TpSQLitefrm::DeleteRecord("DK_ALIASDOKU", alias, group)) return false;
    // Written only after the local row is gone, and with the same two keys, so the exchanged
    // statement repeats just this deletion.
    if (Tenant().CloudModus)
        JoxPCloud::WriteExchangeFile("DELETE FROM JoxTable WHERE DK_ALIASDOKU = " + TpSQLitefrm::QuoteLiteral(alias) +
                                         " AND DK_GRUPPE = " + TpSQLitefrm::QuoteLiteral(group),
                                     14);
    return true;
}

bool DeleteFolder(const std::string& projectShortName, const std::string& alias) {
    const std::string dataPath = JoxPfade().DataPath();
    const std::optional<std::string> folder = DocumentFolder(dataPath, projectShortName, alias);
    if (!folder) return false;
    std::error_code ec;
    // Resolved like the folder below, so that a link within the data path itself does not make the
    // two differ.
    const fs::path documents = fs::weakly_canonical(os::toHostPath(dataPath + "\\Dokumente"), ec);
    if (ec) return false;
    const fs::path host = os::toHostPath(*folder);
    // symlink_status looks at the entry itself: a link whose target is gone still counts as
    // present. A missing folder is reported as success.
    if (!fs::exists(fs::symlink_status(host, ec))) return true;  // nothing to delete
    // A project folder that is a link to elsewhere must not take anything outside with it.
    const fs::path real = fs::weakly_canonical(host, ec);
    if (ec || real.parent_path().parent_path() != documents) {
        JoxLogfile::WriteLog("MassDel", "outside Dokumente", *folder);
        return false;
    }
    // Reached only when two steps up from the resolved folder is Dokumente itself:
    // Dokumente/Muster/A_B passes, but with Muster linked to another place the second step ends
    // elsewhere.
    return JoxFiles().DeleteTree(*folder);
}

}  // namespace massdel
