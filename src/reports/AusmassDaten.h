#pragma once
// Measurement lines of a document's positions: the table JoxAusmass of its working database
// DokWerte.3db, the total of one line (dimensions and factor, or a formula) and the sums the
// measurement tab, its protocol and the progress invoice read. Plain functions without a window;
// each opens the document's database through the data store, works and closes it again.
#include <optional>
#include <string>
#include <vector>

namespace ausmass {

struct Doc {
    std::string ordner, alias;
};

struct Zeile {
    long long ifolge = 0;
    long long blatt = 0;
    std::string lage;
    double massA = 0, massB = 0, massC = 0, faktor = 0, total = 0;
    std::string ausdat;     // "yyyy.mm.dd"
    std::string bemerkung;
    std::string freieErf;   // the formula of a formula line; empty for a dimension line
    bool formel() const { return !freieErf.empty(); }
};

// --- line totals -------------------------------------------------------------------------------
// A dimension line from its cells (nullopt = empty cell): the product of the given dimensions and
// the factor; a factor alone or nothing gives 0.
double DimensionTotal(std::optional<double> a, std::optional<double> b, std::optional<double> c,
                      std::optional<double> f);

struct FormelErgebnis {
    double total = 0;
    bool gueltig = false;  // false: the formula does not evaluate; the total is 0
};
// A formula line: the formula's value times the factor (1 when the factor cell is empty). The
// decimal sign is the program's; an unreadable formula, a division by zero or an overflow give an
// invalid result with total 0.
FormelErgebnis FormulaTotal(const std::string& formula, std::optional<double> faktor);
FormelErgebnis FormulaTotal(const std::string& formula, std::optional<double> faktor, char decimalSign);

// A total cell: "#,###,##0.000" with the program's signs; empty for 0 (the row is then no line).
std::string FormatTotal(double total);
// The number a cell shows, as everything downstream reads it (the program's signs).
double ReadCell(const std::string& text);
// Number cell of a loaded value: general format, empty for 0.
std::string NumberCell(double v);

// The rows 1..n of the lower grid that a full save writes, from "has a total" of rows 1 to the
// end: up to the last row with a total; empty rows between lines are kept (as lines with total 0).
int LinesToWrite(const std::vector<bool>& hasTotal);

// --- the table -----------------------------------------------------------------------------------
// Lines of one position in IFOLGE order (taken as a number); the table is created when missing.
std::vector<Zeile> LoadLines(const Doc& d, const std::string& key);
// One line with IFOLGE = z.ifolge; replaces the line with the same order number.
bool SaveLine(const Doc& d, const std::string& key, const Zeile& z);
// All lines of the position rewritten, IFOLGE 1..n in the given order, in one transaction: a
// failure leaves the lines stored before. An empty list changes nothing.
bool SaveLines(const Doc& d, const std::string& key, const std::vector<Zeile>& lines);
bool DeleteLines(const Doc& d, const std::string& key);
// Sum of TOTAL of the position's lines (0 when none or unreadable).
double MeasuredSum(const Doc& d, const std::string& key);
bool HasLines(const Doc& d, const std::string& key);
// Distinct measurement keys, sheets (> 0) and locations (non-empty) of the document's lines.
std::vector<std::string> DistinctKeys(const Doc& d);
std::vector<long long> DistinctSheets(const Doc& d);
std::vector<std::string> DistinctLocations(const Doc& d);

// Filters of the protocol and the progress invoice: a period ("yyyy.mm.dd", both days included)
// and the chosen sheets and locations (empty = not filtered).
struct Filter {
    std::string von = "1900.01.01", bis = "9999.12.31";
    std::vector<long long> blaetter;
    std::vector<std::string> lagen;
};
// The position's lines that pass the filter, in stored order.
std::vector<Zeile> FilteredLines(const Doc& d, const std::string& key, const Filter& f);
// Sum of TOTAL of the lines in the filter (all positions when the key is empty); lines with a
// total of 0 left out.
double PeriodSum(const Doc& d, const std::string& key, const Filter& f);

// The line total the protocol prints for a dimension line: each 0 of A, B, C and the factor
// taken as 1.
double PrintedDimensionTotal(const Zeile& z);

}  // namespace ausmass
