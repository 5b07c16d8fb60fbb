#pragma once
// The bank of a payment slip as the print dialog names it (the search text of an address entry of
// type 20): its address number in the address master, then its row of the bank table. The print
// run hands the row to the coding line (printing/BANKTabelle.h), which the editor does not link.
#include <optional>
#include <string>

namespace esrbank {

struct BankRow {
    std::string zeile1, zeile2, tnr, kid, bankNr;
    int typ = 0;  // BA_TYP; the slip type is typ + 1
};

// The bank row of the entry whose search text is the bank text (trimmed, ASCII case ignored, the
// first of several); nullopt without entry or bank row, or for the no-bank entry noBankText.
std::optional<BankRow> BankDaten_lesen(const std::string& bankText, const std::string& noBankText);

}  // namespace esrbank
