#pragma once
// Aliases of new documents (the unique key and folder name of an index row) and the proposals of
// the next document number, invoice number and internal number within the open project.
// Proposals read the counters of the tenant's Rudud2.ini and never store them: the dialog that uses
// a number stores the one actually used.
#include <string>

// A new alias: the decimal digits of the current date-time as a day count, unique over the whole
// index; "" when none was free within five thousand tries.
std::string Doku_new_Alias();
// The counter "Dokument"/"DokNr" stepped by one (prefix, separator and width kept); "1" without one.
std::string Doku_next_DokNr();
// The same for "Faktura"/"FakNr".
std::string Doku_next_FakNr();
// The short name following the last one of the open project (aKBezOrdner) in text order.
std::string Doku_next_intern();

namespace dokualias {

// The candidate alias of a date-time given as days since 30 December 1899 (fraction = time of day).
std::string AliasOfDayCount(double days);
// The current local date-time as such a day count (millisecond steps).
double NowDayCount();

// The internal-number rule: the last short name of the project and the digit count (DokStellen).
std::string NextIntern(const std::string& lastShortName, int width);

}  // namespace dokualias
