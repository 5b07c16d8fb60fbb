#pragma once
// Matching of bank payments with the invoices of the document index, and their booking as paid.
// Plain logic over the executor; the bank import window shows the rows and hands the selection
// back for booking.
#include "accounting/BankFiles.h"

#include <array>
#include <string>
#include <vector>

namespace bankmatch {

// One list row: cells 1..13 as the window's columns (cell 0 is the fixed column, unused).
struct Row {
    std::array<std::string, 14> cells;
    bool matched() const { return !cells[8].empty(); }
};

// Settings read once per file: reference layout ("EZ") and invoice number pattern ("Faktura").
struct ImportSettings {
    bankfile::ReferenceLayout layout;
    bankfile::InvoiceNumberPattern pattern;
};
ImportSettings ReadImportSettings();

// Days from one "dd.mm.yyyy" date to another, or nothing when either is not a date.
bool DaysBetween(const std::string& from, const std::string& to, long& days);

class PaymentList {
public:
    explicit PaymentList(ImportSettings settings) : settings_(std::move(settings)) {}
    // Looks the payment up in the document index and appends its row; camt references that
    // contain "CH" are passed over (false).
    bool Add(const bankfile::Payment& payment);
    const std::vector<Row>& rows() const { return rows_; }
    // The sum of the amounts paid, to the centime.
    double Sum() const { return sum_; }

private:
    ImportSettings settings_;
    std::vector<Row> rows_;
    double sum_ = 0;
};

// Makes the document of the alias the current one (the open-document globals and the main
// window's folder label); false when the index no longer has it in that folder.
bool SelectDocument(const std::string& alias, const std::string& group);

// Row "B01" of the current document's working database: status and received amount, bound.
bool UpdateBasisStatus(int status, double amount);

// Books the rows: each row with a document alias gets status paid, the payment date and the amount
// in the index and in its working database. Returns the number of documents booked; rows that
// hold no alias, or whose document is gone, are passed over.
int Book(const std::vector<Row>& rows);

// What a booking did, for the user and the log: each list names the invoice numbers (or short
// names) of its rows.
struct BookReport {
    int booked = 0;
    std::vector<std::string> partPayments;  // paid less than invoiced, booked paid all the same
    std::vector<std::string> alreadyPaid;   // paid before this booking, booked again
    std::vector<std::string> failed;        // the index or the working database kept the old values
    std::vector<std::string> gone;          // the document is no longer in the index
};
BookReport BookRows(const std::vector<Row>& rows);

}  // namespace bankmatch
