/*
 * Builds the invoice control list from the document index and writes status and payment date
 * changes back to it. Load first lets CorrectPaymentDates bring the stored payment dates into
 * year-first form, then queries by folder, status and date range and turns each record into
 * display cells and a running total. SetStatus and SetPaymentDate change one document and, in
 * cloud mode, pass the change on. The database functions share the single TpSQLitefrm connection,
 * so each closes it before returning, also after a failed connect. The mark lists and flags at the
 * top live as long as the process.
 */
#include "accounting/FakKontrolle.h"

#include "accounting/BankMatching.h"
#include "conditions/ConditionTables.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/DokuInUse.h"
#include "documents/DokuIndexStatus.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxPCloud.h"
#include "foundation/MainGlobals.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace fakkontrolle {

namespace {

using conditiontables::FormatNumber;

std::string text(const db::DataSet& d, const char* column) { return d.fieldByName(column).asString(); }

// Reads "dd.mm.yyyy" and gives nothing for anything else. The trailing %c catches extra
// characters: "01.03.2024x" yields four conversions instead of three and is refused.
std::optional<std::chrono::sys_days> dayFirst(const std::string& t) {
    int d = 0, m = 0, y = 0;
    char tail = 0;
    if (std::sscanf(t.c_str(), "%2d.%2d.%4d%c", &d, &m, &y, &tail) != 3) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    // The scan accepts any digits, so "31.02.2024" gets this far and is dropped here because the
    // calendar has no such day.
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days{ymd};
}

std::string dayText(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    char b[16];
    std::snprintf(b, sizeof b, "%02u.%02u.%04d", static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                  static_cast<int>(ymd.year()));
    return b;
}

// The status and date part of the query; date is the column the range applies to.
std::string condition(int choice, const std::string& date, const std::string& folder) {
    // The range is bound by name, so choice 1 can use it twice while Load sets VON and BIS once.
    const std::string inRange = " BETWEEN :VON AND :BIS";
    switch (choice) {
    case 0: return folder + " AND " + date + inRange;
    case 1:
        // Status 1 is tested against the invoice date even when the payment date was chosen; just
        // the status 2 half follows the chosen column. The folder condition stands in both halves
        // because OR would otherwise let other folders through.
        return "(" + folder + " AND DK_STATUS = 1 AND DK_FAKDAT" + inRange + ") OR (" + folder +
               " AND DK_STATUS = 2 AND " + date + inRange + ")";
    case 2: return folder + " AND DK_STATUS = 1 AND DK_FAKDAT" + inRange;
    case 3: return folder + " AND DK_STATUS = 2 AND " + date + inRange;
    default: return folder + " AND DK_STATUS = :STATUS AND DK_FAKDAT" + inRange;
    }
}

}  // namespace

// Returned by reference: a caller that changes the list changes it for every other caller. The
// same holds for the three functions that follow.
std::vector<std::string>& MarkAlias() {
    static std::vector<std::string> list;
    return list;
}
std::vector<std::string>& MarkGruppe() {
    static std::vector<std::string> list;
    return list;
}
int& JournalFlag() {
    static int flag = 0;
    return flag;
}
bool& MitGruppensumme() {
    static bool flag = false;
    return flag;
}

// The position in the list is the status number less one, as StatusText expects. When the table
// can't be opened the list stays empty, and every status then shows without text.
std::vector<std::string> LoadStatusTexts() {
    std::vector<std::string> texts;
    if (TpSQLitefrm::JoxSqlConnect_DB(9, "", "")) {
        TpSQLitefrm::CreateTable(9);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        ds.setCommandText("SELECT * FROM JoxTable");
        if (ds.open())
            for (; !ds.eof(); ds.next()) texts.push_back(ds.fieldByName("DS_STATUSTXT").asString());
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return texts;
}

// Status numbers count from 1: status 2 reads element 1. Zero, negative numbers and numbers past
// the end give an empty text.
std::string StatusText(int status, const std::vector<std::string>& statusTexts) {
    if (status < 1 || status > static_cast<int>(statusTexts.size())) return {};
    return statusTexts[static_cast<std::size_t>(status - 1)];
}

// A zero on either side is replaced by the other amount, so a missing value never looks like a
// difference. For status 2, 95 received of 100 shows 95 with 100 in round brackets below; 105
// received of 100 puts the 100 in square brackets. shown gets the first figure, 95 or 105, and
// Load adds that to its total.
std::string AmountCell(double received, double total, int status, double* shown) {
    if (received == 0) received = total;
    if (total == 0) total = received;
    if (shown) *shown = received;
    std::string cell = FormatNumber("#,###,##0.00", received);
    if (status != 2 || total == received) return cell;
    return cell + (total > received ? "\n(" + FormatNumber("#,###,##0.00", total) + ")"
                                    : "\n[" + FormatNumber("#,###,##0.00", total) + "]");
}

// BETWEEN compares these dates as text, which follows the calendar only when the year comes first.
// The rows are collected before anything is updated, so the reading data set is closed by the time
// the updates run.
void CorrectPaymentDates() {
    std::vector<std::pair<std::string, std::string>> dayFirstRows;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        ds.setCommandText("SELECT DK_ALIASDOKU, DK_BEZDAT FROM JoxTable ORDER BY DK_GRUPPE ASC");
        if (ds.open())
            for (; !ds.eof(); ds.next()) {
                std::string date = ds.fieldByName("DK_BEZDAT").asString();
                if (date.empty()) date = "1899.01.01";
                // The place of the first dot tells the form: 2 in "05.03.2024", 4 in "2024.03.05".
                // The substitute for an empty date has it at 4, so empty dates are not touched.
                if (date.find('.') == 2) dayFirstRows.emplace_back(ds.fieldByName("DK_ALIASDOKU").asString(), date);
            }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    if (dayFirstRows.empty()) return;
    if (!TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CloseDataBase();
        return;
    }
    SqlQuery& q = TpSQLitefrm::query();
    for (const auto& [alias, date] : dayFirstRows) {
        const std::string yearFirst = JoxDatum::ConvertDate(date, 1);
        if (yearFirst.empty()) continue;  // not a date: left as it is rather than emptied
        q.close();
        q.clear();
        q.clearParams();
        q.add("UPDATE JoxTable SET DK_BEZDAT = :BEZDAT WHERE DK_ALIASDOKU = :ALIAS");
        q.setParam("BEZDAT", yearFirst).setParam("ALIAS", alias);
        q.execSql();
    }
    q.close();
    q.clearParams();
    TpSQLitefrm::CloseDataBase();
}

// A failed connect returns ok = false with no error text; a failed query also carries the
// database's message.
Result Load(const Filter& filter, const std::vector<std::string>& statusTexts, std::chrono::sys_days today) {
    Result result;
    CorrectPaymentDates();
    if (!TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CloseDataBase();
        result.ok = false;
        return result;
    }
    TpSQLitefrm::CreateTable(14);
    const std::string folder = filter.folder.empty() ? "DK_GRUPPE IS NOT NULL" : "DK_GRUPPE LIKE :GRUPPE";
    const std::string date = filter.byPaymentDate ? "DK_BEZDAT" : "DK_FAKDAT";
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.close();
    ds.clearParams();
    ds.setCommandText("SELECT * FROM JoxTable WHERE " + condition(filter.choice, date, folder) +
                      " ORDER BY DK_GRUPPE ASC");
    ds.setParam("VON", filter.from).setParam("BIS", filter.to);
    if (!filter.folder.empty()) ds.setParam("GRUPPE", filter.folder);
    // From choice 4 on the status is the choice less one, so choice 4 asks for status 3. The
    // parameter exists only in that form of the condition, as GRUPPE does only with a folder.
    if (filter.choice >= 4) ds.setParam("STATUS", filter.choice - 1);
    if (!ds.open()) {
        result.ok = false;
        result.error = ds.lastError();
        ds.close();
        ds.clearParams();
        TpSQLitefrm::CloseDataBase();
        return result;
    }
    const std::string daysWord = IniTexte::Text("T_635");
    for (; !ds.eof(); ds.next()) {
        const db::DataSet& d = ds.rows();
        Row row;
        auto& c = row.cells;
        const int status = static_cast<int>(d.fieldByName("DK_STATUS").asInteger());
        c[1] = text(d, "DK_GRUPPE");
        c[2] = text(d, "DK_KBEZ");
        c[3] = text(d, "DK_BEZ");
        c[4] = text(d, "DK_FAKNR");
        if (c[4].empty()) c[4] = ".";
        c[5] = JoxDatum::ConvertDate(text(d, "DK_FAKDAT"), 0);
        if (filter.choice <= 3 && status == 2) {
            std::string paid = text(d, "DK_BEZDAT");
            // An empty date passes through the conversion as a placeholder, and the test for 1899
            // or 1900 blanks the cell again.
            if (paid.empty()) paid = "1899.01.01";
            c[6] = JoxDatum::ConvertDate(paid, 0);
            if (c[6].find("1899") != std::string::npos || c[6].find("1900") != std::string::npos) c[6].clear();
        }
        c[7] = AmountCell(d.fieldByName("DK_NETTO").asFloat(), d.fieldByName("DK_BRUTTO").asFloat(), status,
                          &row.amount);
        c[12] = std::to_string(status);
        c[9] = StatusText(status, statusTexts);
        const long long term = d.fieldByName("DK_TAGE").asInteger();
        // The days appear only where the status text contains the word T_635. The check for an
        // empty word matters, since find would report an empty word in every text.
        if (status != 0 && term != 0 && !daysWord.empty() && c[9].find(daysWord) != std::string::npos) {
            if (const auto invoiced = dayFirst(c[5])) {
                // With a term of 30 and an invoice of 01.03.2024, 21.03.2024 leaves 10 days,
                // green. On 31.03.2024 the result is 0, which already counts as red.
                const long long remaining = term - (today - *invoiced).count();
                c[8] = FormatNumber("###0", static_cast<double>(remaining));
                row.days = remaining > 0 ? DaysColour::Green : DaysColour::Red;
            }
        }
        if (c[9].empty()) {
            c[8].clear();
            row.days = DaysColour::None;
        }
        c[10] = text(d, "DK_ALIASDOKU");
        c[11] = text(d, "DK_ALIASINT");
        result.total += row.amount;
        result.rows.push_back(std::move(row));
    }
    // Adding doubles leaves tiny binary remainders; rounding brings the sum back to two decimals.
    result.total = std::round(result.total * 100.0) / 100.0;
    ds.close();
    ds.clearParams();
    TpSQLitefrm::CloseDataBase();
    return result;
}

// Both ends are inclusive and day first, unlike the stored payment dates. For a day in 2024,
// button 2 starts at 01.01.2024, button 3 covers 01.01.2023 to 31.12.2023, and any other starts at
// 01.01.2000.
std::pair<std::string, std::string> YearRange(int button, std::chrono::sys_days today) {
    const std::chrono::year_month_day ymd{today};
    const int year = static_cast<int>(ymd.year());
    char b[16];
    switch (button) {
    case 2: std::snprintf(b, sizeof b, "01.01.%04d", year); return {b, dayText(today)};
    case 3: {
        std::snprintf(b, sizeof b, "01.01.%04d", year - 1);
        char e[16];
        std::snprintf(e, sizeof e, "31.12.%04d", year - 1);
        return {b, e};
    }
    default: return {"01.01.2000", dayText(today)};
    }
}

// An empty result means there is nothing to report, which includes an empty folder, where no
// status is written. The current document is set before that check, so it changes even then.
std::string SetStatus(const std::string& alias, const std::string& folder, int status) {
    Dokument().aAliasDoku = alias;
    Dokument().aKBezOrdner = folder;
    if (DocumentWindow* w = CurrentDocumentWindow()) w->SetProjectCaption(folder);
    if (folder.empty()) return {};
    // An open document would be written back over the mark when it is left.
    if (const auto holder = dokuinuse::MarkedBy(alias, folder)) return IniTexte::Text("T_98604") + " " + *holder;
    JoxPCloud::CopyResult copy;
    // For status 2 in cloud mode the document must be copied down first; if that fails, the status
    // is left unchanged.
    if (status == 2 && Tenant().CloudModus) {
        copy = JoxPCloud::CopyDocumentDown(alias, folder);
        if (!copy.ok) return copy.message;
    }
    dokustatusindex::Write(2, status, "", 0, {});
    if (status == 2) {
        bankmatch::UpdateBasisStatus(2, 0);
        // By now the status is written, so a message from copying back does not mean that the mark
        // was refused.
        if (Tenant().CloudModus) copy = JoxPCloud::CopyDocumentBack(alias, folder);
    }
    return copy.message;
}

// Entry 12 and entries from 23 up accept several marks.
bool RefusesSeveralMarks(int entry) { return entry != 12 && entry < 23; }
bool ShowsAgainAfter(int entry) { return entry >= 1 && entry <= 10; }

// Stores the date year first, 5 March 2024 as "2024.03.05", the form CorrectPaymentDates keeps.
// The parts are not checked against the calendar. An alias without a record changes nothing and
// still returns true; a failed connect returns false and leaves error as it was.
bool SetPaymentDate(const std::string& alias, int year, int month, int day, std::string& error) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d.%02d.%02d", year, month, day);
    bool ok = true;
    if (!TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CloseDataBase();
        return false;
    }
    if (TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable")) {
        TpSQLitefrm::dataSet().close();
        SqlQuery& q = TpSQLitefrm::query();
        q.close();
        q.clear();
        q.clearParams();
        q.add("UPDATE JoxTable SET DK_BEZDAT = :BEZDAT WHERE DK_ALIASDOKU = :ALIAS");
        q.setParam("BEZDAT", std::string(date)).setParam("ALIAS", alias);
        ok = q.execSql();
        if (!ok) error = q.lastError();
        q.close();
        q.clearParams();
        // Written only after the local update succeeded. The statement goes out as plain text
        // without parameters, so the values are quoted into it.
        if (ok && Tenant().CloudModus)
            JoxPCloud::WriteExchangeFile("UPDATE JoxTable SET DK_BEZDAT = " + TpSQLitefrm::QuoteLiteral(date) +
                                             " WHERE DK_ALIASDOKU = " + TpSQLitefrm::QuoteLiteral(alias),
                                         14);
    }
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::CloseDataBase();
    return ok;
}

}  // namespace fakkontrolle
