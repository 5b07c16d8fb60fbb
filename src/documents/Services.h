#pragma once
// The small list loaders and look-ups of the open document that the document forms and the
// subsystems above them share. What the libraries below the editor ask of the subsystems above
// them goes through documents/DocumentEditor.h, handed over once at start-up.
#include <string>
#include <vector>

namespace services {
// Clears the document editor handed over at start-up (tests).
void ResetHooks();
}  // namespace services

// --- built here ---------------------------------------------------------------------------------------
// The caption of the main window's project label pLaKBezOrdner: the project of the document being
// worked on ("" without a main window).
std::string KBezOrdnerCaption();
// Refills the main window's type list from the document-type table in the ticked interface
// language, stopping at the first row without a designation in it; an empty table gives "T_1134".
// The box keeps the type it shows by its text, also one the list does not hold (typed by hand, of
// another language); an empty box shows the first entry. Nothing is marked changed.
void DokTypen_laden();
// Refills the main window's status list: an empty entry, then every status text in stored order,
// so an entry's index is its status number. The box keeps the status it shows (the empty entry when
// the list no longer has it); nothing is marked changed.
void Status_Liste_laden();
// Shows the received amount and payment date only for status 2 (emptying the amount otherwise),
// then reloads the base data.
void Status_Erhalten_anzeigen();
// The rate of a VAT type ("A", "B", "AN", "BN"); 0 when the type is missing.
double MwstSatz_lesen(const std::string& vatType);
// Payment days of the term numbered itemIndex + 1; 30 when there is none.
int ZahlKond_Tage(int itemIndex);
// Row of the main window's conditions grid whose column 1 holds the key of block 1 to 7
// ("KT", "AT", "MT", "LT", "TT", "NT", "ET"); 0 when none or for another number.
int Kondi_Blockzeile(int block);

// Makes a text usable as a file or alias name, in place: Ä, Ö, Ü (either case) become 7, 8, 9;
// every other character from code 32 up that is no ASCII letter or digit becomes "_"; control
// characters stay. UTF-8 in and out.
void Text_zu_Dateiname(std::string& text);
// The pure parts of the above, for callers and tests without a main window.
namespace servicelogic {
// Designations of the rows in stored order up to the first empty one; {"T_1134" text} when none.
struct DocTypeRow {
    std::string de, fr, it;
};
std::vector<std::string> DocTypeList(const std::vector<DocTypeRow>& rows, const std::string& language,
                                     const std::string& emptyText);
// Kondi_Blockzeile over the texts of column 1, row 0 first.
int BlockRow(const std::vector<std::string>& column1, int block);
}  // namespace servicelogic
