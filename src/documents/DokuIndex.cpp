/*
 * Writes the index row of a new document and builds the SQL texts that carry index writes to other
 * cloud users. Doku_insert_Index opens the index, sends the change text in cloud mode, then fills
 * an IndexRow and hands it to InsertRow. InsertRow works on the data set shared through
 * TpSQLitefrm and leaves opening and closing the connection to its caller. The text builders also
 * serve the rename and status writes, so a change to their format reaches those too.
 */
#include "documents/DokuIndex.h"
#include "documents/OpenDocument.h"

#include "datastore/TableKinds.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPCloud.h"
#include "foundation/MainGlobals.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace dokuindex {

namespace {
// Local time, so the date turns at the workstation's own midnight. localtime_r fills the struct
// given to it instead of a shared static one.
std::tm now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

// std::tm counts years from 1900 and months from 0: year 126, month 0, day 5 gives "2026.01.05".
// Padded and year first, these texts sort in date order.
std::string TodayIndexDate() {
    const std::tm tm = now();
    char buf[40];  // wide enough for any int, so nothing is cut
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

std::string TodayHeaderDate() {
    const std::tm tm = now();
    char buf[40];  // wide enough for any int, so nothing is cut
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return buf;
}

void UseDayFirstDates() { os::setProcessShortDateFormat("dd.MM.yyyy"); }

bool IsProgressInvoice(const std::string& shortName) { return shortName.find("_S0") != std::string::npos; }

std::string NumberText(double value) {
    // NaN and infinity have no numeric text that could be read back as an amount, so they go out
    // as 0.
    if (!std::isfinite(value)) return "0";
    return os::generalNumberText(value);  // "." on every host: files and the index read it back
}

std::string NumberText(long long value) { return std::to_string(value); }

// The prefix leaves the VALUES list open and the last line closes it. The caller passes one value
// for each of the 21 columns, an empty text where there is none, or the values shift against the
// columns.
std::string InsertChangeText(const std::vector<std::string>& values) {
    std::string s = TpSQLitefrm::InsertSqlDoku(false);
    for (std::size_t i = 0; i < values.size(); ++i) s += (i ? "," : "") + TpSQLitefrm::QuoteLiteral(values[i]);
    return s + ")";
}

// Column names go in unquoted, so they must be fixed names from the code; values and both keys are
// quoted. The list must not be empty, or SET has nothing to assign.
std::string UpdateChangeText(const std::vector<std::pair<std::string, std::string>>& assignments,
                             const std::string& alias, const std::string& group) {
    std::string s = "UPDATE JoxTable SET ";
    for (std::size_t i = 0; i < assignments.size(); ++i)
        s += (i ? ", " : "") + assignments[i].first + " = " + TpSQLitefrm::QuoteLiteral(assignments[i].second);
    return s + " WHERE DK_ALIASDOKU = " + TpSQLitefrm::QuoteLiteral(alias) +
           " AND DK_GRUPPE = " + TpSQLitefrm::QuoteLiteral(group);
}

std::string LikeWholeValue(const std::string& value) {
    std::string out;
    for (char c : value) {
        // The backslash is escaped as well, or it would act on the character after it: "50%_a"
        // becomes "50\%\_a".
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

bool InsertRow(const IndexRow& row) {
    TpSQLitefrm::CreateTable(14);
    auto& ds = TpSQLitefrm::dataSet();
    ds.setCommandText(TpSQLitefrm::InsertSqlDoku(true));
    ds.setParam("DK_GRUPPE", row.gruppe)
        .setParam("DK_KBEZ", row.kbez)
        .setParam("DK_BEZ", row.bez)
        .setParam("DK_STATUS", row.status)
        .setParam("DK_ALIASINT", row.aliasint)
        .setParam("DK_ALIASDOKU", row.aliasdoku)
        .setParam("DK_FAKDAT", row.fakdat)
        .setParam("DK_ERFDAT", row.erfdat)
        .setParam("DK_BEZDAT", row.bezdat)
        .setParam("DK_BRUTTO", row.brutto)
        .setParam("DK_NETTO", row.netto)
        .setParam("DK_BRUTTO2", row.brutto2)
        .setParam("DK_NETTO2", row.netto2)
        .setParam("DK_TAGE", row.tage)
        .setParam("DK_FAKNR", row.faknr)
        .setParam("DK_REGIE", row.regie)
        .setParam("DK_DOKUTYP", row.dokutyp)
        .setParam("DK_SITRECHNUNG", row.sitrechnung)
        .setParam("DK_INUSEFROM", row.inusefrom)
        .setParam("DK_PFAD", row.pfad)
        .setParam("DK_KATALOG", row.katalog);
    // The result is kept before the data set is closed, which happens after a failed statement
    // too.
    const bool ok = ds.execSql();
    ds.close();
    return ok;
}

void WriteChange(const std::string& statement) { JoxPCloud::WriteExchangeFile(statement, 14); }

}  // namespace dokuindex

void Doku_insert_Index(const std::string& alias, const std::string& project, const std::string& shortName,
                       const std::string& description, const std::string& projectAlias, const std::string& path,
                       const std::string& catalogue) {
    using namespace dokuindex;
    // A failed open stops only the local insert further down; the change text does not depend on
    // it.
    const bool opened = TpSQLitefrm::JoxSqlConnect_DB(14, "", "");
    auto& ds = TpSQLitefrm::dataSet();
    ds.close();
    if (shortName.empty()) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_1642", "", 99), 0, 0, 0, 0, IniTexte::Text("T_24", "", 99));
        TpSQLitefrm::CloseDataBase();
        return;
    }
    UseDayFirstDates();
    // Read once, so the change text and the local row carry the same day even when midnight passes
    // between them.
    const std::string today = TodayIndexDate();
    const bool progress = IsProgressInvoice(shortName);
    const std::string regie = Dokument().RegieModus ? "1" : "0";

    if (Tenant().CloudModus)
        WriteChange(InsertChangeText({project, shortName, description, "0", projectAlias, alias, today, today,
                                      "1999.01.01", "0", "0", "0", "0", "0", "", regie, "",
                                      progress ? "2" : "0", "", path, catalogue}));

    // Fields not set here keep the defaults of IndexRow: status, amounts and days 0, invoice
    // number, type and mark empty.
    if (opened) {
        IndexRow row;
        row.gruppe = project;
        row.kbez = shortName;
        row.bez = description;
        row.aliasint = projectAlias;
        row.aliasdoku = alias;
        row.fakdat = row.erfdat = today;
        row.bezdat = "1900.01.01";
        row.regie = Dokument().RegieModus ? 1 : 0;
        row.sitrechnung = progress ? 2 : 0;
        row.pfad = path;
        row.katalog = catalogue;
        InsertRow(row);  // a failure is logged by the executor; the caller carries on
    }
    TpSQLitefrm::CloseDataBase();
}
