#pragma once
// The rules of the conditions grid while the user works on it: which cells open an editor, which
// characters a cell takes and where Enter and Tab lead, a picked discount text put into its row,
// and the cost-type rows hidden before a print.
#include <functional>
#include <string>
#include <utility>

#include "conditions/KondiBerechnen.h"

namespace kondi {

// Kondi_Zelle_editierbar. vatInclusive: the VAT mode says prices include VAT; einvoice: the
// e-invoice is on. A deduction cell refused for that reason calls notice (the "T_1608" text).
bool Kondi_Zelle_editierbar(const TextRaster& kond, int row, int col, bool vatInclusive, bool einvoice,
                            const std::function<void()>& notice = {});

// The cell of the row takes numbers only (digits and "-").
bool Kondi_Zelle_numerisch(const TextRaster& kond, int row, int col);

// Kondi_Taste for a typed character at (col, row). Enter ('\r') and Tab ('\t') look for the next
// editable cell (editable asked for each candidate) and give it in target; a character a number
// cell refuses becomes '\0'. Backspace and the two separators always pass.
struct TastenErgebnis {
    bool moved = false;
    int col = 0, row = 0;
};
TastenErgebnis Kondi_Taste(const TextRaster& kond, int row, int col, char& key, char decimalSign, char thousandsSign,
                           const std::function<bool(int row, int col)>& editable);

// Kondi_Betrag_pruefen after column 3 (percent) or 4 (fixed amount) of the row was set.
void Kondi_Betrag_pruefen(Kaskade& k, int col, int row);

// Kondi_Rabatttext_uebernehmen: the picked text, percent and amount into the row. Refused (false
// with refusedAbove) when the row above has no text yet; false without refusal for a row outside
// the discount, surcharge and deduction blocks or an empty pick.
bool Kondi_Rabatttext_uebernehmen(Kaskade& k, int row, const std::string& text, double percent, double amount,
                                  bool& refusedAbove);

// Kondi_Druckzeilen_ausblenden: the rows to hide before a print (all others shown).
std::vector<int> Kondi_Druckzeilen(const TextRaster& kond, bool printWithoutDiscount);

// The stored block of a row: its key with the bounds ("" for a row of no block that is stored).
struct BlockBereich {
    std::string key;
    int first = 0, last = 0;
};
BlockBereich Kondi_Block(const TextRaster& kond, int row);

// The clear-row button: empties the cells of the row by its block; gives the block to store.
BlockBereich Kondi_Zeile_leeren(TextRaster& kond, int row);

}  // namespace kondi
