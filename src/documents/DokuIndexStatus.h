#pragma once
// What the rest of the system needs to know about a document without opening it (status, totals,
// dates, invoice number, type, payment days, amount received), written into its index row.
//
// The row is the one of aAliasDoku in the project named by the main window's label pLaKBezOrdner
// (copied into aKBezOrdner first). Mode 1 takes the values of the open document's header fields and
// conditions grid; mode 2 sets status and payment date; mode 3 marks the document paid with an
// amount. In cloud mode one change text per call goes out before the local update; mode 1's carries
// the row's own mark and catalogue.
#include <string>

// Mode 1 ends the open edits of the document window first; false when a value typed there was
// refused: nothing is stored, the value stays on screen.
bool Doku_set_Status(int mode, int status, const std::string& dateText, double amount);

namespace dokustatusindex {

// The header values mode 1 reads from the main window.
struct HeaderValues {
    double received = 0;          // amount received
    double total = 0;             // final total of the conditions grid
    std::string invoiceDate;      // "yyyy.mm.dd"
    std::string paymentDate;      // "yyyy.mm.dd", or "" when the field is empty
    std::string entryDate;        // "yyyy.mm.dd"
    int paymentDays = 30;
    std::string invoiceNumber;
    std::string type;             // trimmed
    std::string catalogue;        // the main catalogue: sent for a document without an index row here
};
// Reads them from the main window (fields, conditions grid, payment terms, settings).
HeaderValues ReadHeader();

// Mode 2's payment date: empty unless status 2; for status 2 an empty text becomes today; the result
// in "yyyy.mm.dd".
std::string PaymentDateFor(int status, const std::string& dateText);

// The writes after the project is known (aKBezOrdner not empty). Errors end the write silently.
void Write(int mode, int status, const std::string& dateText, double amount, const HeaderValues& header);

}  // namespace dokustatusindex
