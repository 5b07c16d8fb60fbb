#pragma once
// The payment-terms block of a printed document: up to three stages, each with its text, due date
// and the amount to pay by then (less its cash discount), and the caption before a due date.
#include <optional>
#include <string>

namespace kondi {

// One payment condition (Stammdaten\Zahlkond.3db).
struct Zahlkondition {
    int tage[3] = {0, 0, 0};
    double proz[3] = {0, 0, 0};
    std::string text;  // "stage 1,stage 2,stage 3;"
};

// The condition numbered index + 1; nullopt when there is none.
std::optional<Zahlkondition> Zahlkondition_lesen(int index);

struct ZahlungstextWerte {
    double endbetrag = 0;        // the document's final amount
    std::string fakdat;          // invoice date as typed
    std::string waehrung;        // currency text of the print
    bool runden = false;         // 0.05 instead of 0.01
    std::string zahlbarBis;      // due-date caption
    std::string ueberschrift;    // heading before stage 1
    std::string entfernen1;      // removed from the block
    std::string skontoStandard;  // removed from the block; the cash-discount caption by default
    std::string skonto;          // cash-discount caption put after every "%" (empty: the default)
    bool kleinschrift = false;   // the whole block in lower case
};

// The block; empty for a missing condition or a final amount of 0 or less. Throws
// std::invalid_argument when a printed stage needs an invoice date that is no date.
std::string Zahlungstext_bauen(const std::optional<Zahlkondition>& zk, const ZahlungstextWerte& w);

// The caption for the interface language ("de", "fr", "it"; "" when none is ticked): the setting
// of that language, else the fallback text.
std::string ZahlbarBis_Text(const std::string& sprache, const std::string& fallback);

}  // namespace kondi

// Over the main window: combo index of the payment terms. An invoice date that is no date is told
// to the user and gives the empty text (nothing is thrown).
std::string Zahlungskondition_Text(int index);
std::string ZahlbarBis_Text();
// The payable-until button of the closing text: the caption, ": " and the due date at the closing
// text's cursor, which takes the focus.
void ZahlbarBis_einfuegen();
