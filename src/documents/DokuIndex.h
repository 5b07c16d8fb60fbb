#pragma once
// The document index (Stammdaten\Doku.3db, table JoxTable, database kind 14): one row per document
// of the tenant, addressed by its alias and project short name. This unit writes the row of a new
// document and builds the change texts that cloud users send each other for index writes.
//
// Local statements bind every value; change texts carry every value as a quoted SQL literal, which
// the receivers' readers parse and bind again.
#include <functional>
#include <string>
#include <vector>

// Inserts (or replaces) the index row of a new document: status 0, invoice and entry date today,
// no payment date ("1900.01.01"), amounts 0, no invoice number, type or in-use mark. An empty short
// name shows "T_1642" and writes nothing. In cloud mode the change text goes out first (its payment
// date is "1999.01.01"). A database failure is swallowed.
void Doku_insert_Index(const std::string& alias, const std::string& project, const std::string& shortName,
                       const std::string& description, const std::string& projectAlias, const std::string& path,
                       const std::string& catalogue);

namespace dokuindex {

// Today as "yyyy.mm.dd" (the index form) and as "dd.mm.yyyy" (the header form).
std::string TodayIndexDate();
std::string TodayHeaderDate();
// Sets the program's short date format to "dd.mm.yyyy", as every index writer does.
void UseDayFirstDates();

// True for a progress invoice: the short name contains "_S0" (case-sensitive).
bool IsProgressInvoice(const std::string& shortName);

// A value for "LIKE ? ESCAPE '\\'" with its own wildcards escaped: a whole-value match, ASCII
// case ignored.
std::string LikeWholeValue(const std::string& value);

// A number as change-text and archive-index value: integers plainly, amounts in the general number
// format (os::generalNumberText).
std::string NumberText(double value);
std::string NumberText(long long value);

// "INSERT OR REPLACE INTO JoxTable (<21 columns>) VALUES ('v1',...)"; values in column order.
std::string InsertChangeText(const std::vector<std::string>& values);
// "UPDATE JoxTable SET c1 = 'v1', ... WHERE DK_ALIASDOKU = 'alias' AND DK_GRUPPE = 'group'".
std::string UpdateChangeText(const std::vector<std::pair<std::string, std::string>>& assignments,
                             const std::string& alias, const std::string& group);

// One index row, its fields in column order.
struct IndexRow {
    std::string gruppe, kbez, bez;
    int status = 0;
    std::string aliasint, aliasdoku, fakdat, erfdat, bezdat;
    double brutto = 0, netto = 0, brutto2 = 0, netto2 = 0;
    int tage = 0;
    std::string faknr;
    int regie = 0;
    std::string dokutyp;
    int sitrechnung = 0;
    std::string inusefrom, pfad, katalog;
};
// Creates the table if need be and inserts (or replaces) the row over the open index connection;
// false when the statement fails.
bool InsertRow(const IndexRow& row);

// Writes the change text for the other cloud users (JoxPCloud::WriteExchangeFile, kind 14).
void WriteChange(const std::string& statement);

}  // namespace dokuindex
