/*
 * Proposes the alias and the numbers of a new document. The alias comes from the clock and is
 * checked against the index, the internal number continues the last short name of the open
 * project, and document and invoice numbers step a stored counter. The arithmetic in dokualias
 * touches no database; the functions that need the index open it and close it again before they
 * return.
 */
#include "documents/DokuAlias.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundation/TabEintrag.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace dokualias {

namespace {
// Days from 1970-01-01 of a civil date.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // The year is counted from March, so a leap day falls at its end and needs no special case.
    // For 2000-03-01, era is 5 and yoe, doy and doe are 0, which gives 5 * 146097 - 719468 =
    // 11017.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

constexpr long long kDaysTo1970 = 25569;  // 30.12.1899 to 01.01.1970

// A number longer than width keeps all its digits, and the minus sign does not count: 7 in width 4
// gives 0007, -7 gives -0007.
std::string zeroPadded(long long number, int width) {
    std::string digits = std::to_string(number < 0 ? -number : number);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return (number < 0 ? "-" : "") + digits;
}

long long nextOf(const std::string& text) {
    return os::toInteger<long long>(JoxStrings::ToNumber(text, false)).value_or(0) + 1;
}
}  // namespace

// Fifteen significant digits leave ten decimals behind a five-digit day, enough to tell
// milliseconds apart. 45000.5 becomes 450005.
std::string AliasOfDayCount(double days) {
    std::string alias;
    for (const char c : os::numberText(days, 'g', 15))
        if (c != '.') alias += c;
    return alias;
}

double NowDayCount() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const long long day = daysFromCivil(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                                        static_cast<unsigned>(tm.tm_mday)) + kDaysTo1970;
    const double seconds = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + static_cast<double>(ms) / 1000.0;
    return static_cast<double>(day) + seconds / 86400.0;
}

std::string NextIntern(const std::string& last, int width) {
    std::string::size_type p = std::string::npos;
    // The order of this list decides, not the position in the text: A.3-12 is split at the dot,
    // although the dash stands further right.
    for (char sep : {'.', '-', '_', '/', '\\'}) {
        p = last.rfind(sep);
        if (p != std::string::npos) break;
    }
    // The zero masks hold 10 digits for a whole number and 8 for the tail after a separator.
    if (p == std::string::npos) return zeroPadded(nextOf(last), std::min(width, 10));
    const std::string tail = last.substr(p + 1);
    // The tail keeps its own width and the width argument plays no part: P-009 becomes P-010, and
    // P-99 grows to P-100.
    return last.substr(0, p + 1) + zeroPadded(nextOf(tail), std::min(static_cast<int>(tail.size()), 8));
}

}  // namespace dokualias

std::string Doku_new_Alias() {
    std::string alias;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        // When a candidate is taken, the next try uses the time that has moved on. The alias is
        // not reserved here; it counts as used once a row with it is in the index.
        for (int tries = 0; tries < 5000; ++tries) {
            os::setProcessDateSeparator(".");
            const std::string candidate = dokualias::AliasOfDayCount(dokualias::NowDayCount());
            const bool used = TpSQLitefrm::SelectRecord("DK_ALIASDOKU", candidate, "JoxTable");
            TpSQLitefrm::dataSet().close();
            if (!used) {
                alias = candidate;
                break;
            }
        }
    }
    TpSQLitefrm::CloseDataBase();
    return alias;
}

std::string Doku_next_DokNr() {
    const std::string counter = TabEintrag().ReadString("Dokument", "DokNr", false);
    return counter.empty() ? "1" : JoxCode::IncrementNumber(counter, 1);
}

std::string Doku_next_FakNr() {
    const TabEintrag tab;
    std::string counter = tab.ReadString("Faktura", "FakNr", false);
    if (counter.empty())
        counter = std::to_string(os::toInteger<long long>(static_cast<double>(tab.ReadFloat("Faktura", "FakNr"))).value_or(0));
    return JoxCode::IncrementNumber(counter, 1);
}

std::string Doku_next_intern() {
    std::string last;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        // The project name is a whole value (no wildcards), compared without regard to case.
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        // Names are ranked as text, so the zero padding matters: 000010 comes after 000009,
        // whereas 9 would come after 10.
        ds.setCommandText(
            "SELECT DK_KBEZ FROM JoxTable WHERE DK_GRUPPE = :DK_GRUPPE COLLATE NOCASE "
            "ORDER BY CAST(DK_KBEZ AS TEXT) DESC LIMIT 1");
        ds.setParam("DK_GRUPPE", Dokument().aKBezOrdner);
        if (ds.open() && !ds.eof()) last = ds.fieldByName("DK_KBEZ").asString();
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    const TabEintrag tab;
    int width = os::toInteger<int>(tab.ReadFloat("Dokument", "DokStellen")).value_or(0);
    // An unreadable setting also ends up as 0; the default is written back, so later calls find
    // it.
    if (width == 0) {
        width = 6;
        tab.WriteFloat("Dokument", "DokStellen", 6);
    }
    return dokualias::NextIntern(last, width);
}
