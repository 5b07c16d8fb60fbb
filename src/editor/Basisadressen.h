#pragma once
// The logic behind the document's four address panels: an address master entry by its number into
// a panel, a panel into the address master, the next address number, the default sender and the
// directory record from the clipboard. Slots: 1 debtor, 2 sender, 3 delivery address, 4 copy.
#include <string>

class QWidget;

// The editor's own values (the address master keeps values of the same names for its window).
namespace dokeditor {
struct AdressWahl {
    int AdressTypAktuell = 0;      // the address type last chosen
    bool TelSucheMainfrm = false;  // the directory search was shown from the address tab
};
AdressWahl& Adresswahl();
}  // namespace dokeditor

// Looks the typed number up (filled with zeros to [Rudud] "LAdrNr"), fills the panel when the
// entry exists and stores the document's addresses either way.
void Adresse_laden(int slot);
// Writes the panel's address into the address master (a new number when numbering is on).
void Adresse_uebernehmen(int slot);
void Absender_als_Standard();
std::string AdrNr_naechste();
std::string AdrNr_hoechste();
void Adresse_aus_Zwischenablage(int slot);
// The address search window; the number picked in it, "" when it was left without a pick.
std::string AdresseSuchen(QWidget* owner, const std::string& text, char mode);
