#pragma once
// The invoice control list without its window: the query over the document index, the cells of one
// row, the status and payment-date writes, and the hand-over of the marked rows.
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace fakkontrolle {

constexpr int kColumns = 13;

// Shared with the exports: the marked rows' document aliases and folders, in grid order.
std::vector<std::string>& MarkAlias();
std::vector<std::string>& MarkGruppe();
// Set to 11 by the Topal dialog's journal button; the list then prints its journal.
int& JournalFlag();
// Group sums in the list print.
bool& MitGruppensumme();

// The status texts of the tenant, in stored order: text n is the text of status n.
std::vector<std::string> LoadStatusTexts();

// Status choice index (0 all, 1 open and paid, 2 open, 3 paid, k>=4 status k-1), from and to as
// "yyyy.mm.dd", the folder ("" for every folder; matched with LIKE) and the payment-date box.
struct Filter {
    int choice = 0;
    bool byPaymentDate = false;
    std::string from;
    std::string to;
    std::string folder;
};

enum class DaysColour { None, Green, Red };

struct Row {
    std::array<std::string, kColumns> cells;
    DaysColour days = DaysColour::None;
    double amount = 0;  // the received amount column 7 shows first
};

struct Result {
    bool ok = true;         // false: the query failed (error holds the data layer's text)
    std::string error;
    std::vector<Row> rows;
    double total = 0;
};

// The status text of status s: "" for 0 and for a status without text.
std::string StatusText(int status, const std::vector<std::string>& statusTexts);

// Column 7: one line, or received and the total in () or [] on a second line for a paid invoice.
std::string AmountCell(double received, double total, int status, double* shown = nullptr);

// Rewrites payment dates stored day first into year-first form; a failing row is skipped.
void CorrectPaymentDates();

// The rows of the filter, as the grid shows them.
Result Load(const Filter& filter, const std::vector<std::string>& statusTexts, std::chrono::sys_days today);

// From and to date ("dd.mm.yyyy") of the year buttons: 1 all, 2 current year, 3 last year.
std::pair<std::string, std::string> YearRange(int button, std::chrono::sys_days today);

// Status n for the document of alias in folder; status 2 also books the working database's header
// row paid (STAT 2, NETT 0). The index row's payment date becomes today for 2, empty otherwise.
// A document marked open (here or elsewhere) is left alone. Returns what the user is to be told:
// why nothing changed, a copy to or from the cloud drive that failed, or where another
// workstation's version was put aside; "" otherwise.
std::string SetStatus(const std::string& alias, const std::string& folder, int status);

// Whether the entry refuses several marked rows, and whether the list is shown again afterwards.
bool RefusesSeveralMarks(int entry);
bool ShowsAgainAfter(int entry);

// Stores the payment date in every index row of the alias; false with the data layer's error.
bool SetPaymentDate(const std::string& alias, int year, int month, int day, std::string& error);

}  // namespace fakkontrolle
