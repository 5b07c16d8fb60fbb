#pragma once
// What the document's address panels need of the address master (kind 10): an entry by its number,
// the number that sorts last, the next number, writing a panel's address as an entry; and the
// directory record that the telephone-directory search leaves on the clipboard. Plain C++; every
// call leaves the executor's connection closed.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace adressstamm {

// The ten text columns of an entry in the order of a panel's edits, then its language.
struct Eintrag {
    std::string nr, such, anrede, vorname, name, zusatz, adr1, adr2, plz, ort;
    std::optional<int> sprache;  // AD_SPRACHE
};

// Puts zeros in front of a number shorter than width characters (width 0: as it is).
std::string MitNullen(const std::string& number, int width);

// The entry of a number (whole value, bound); nullopt when there is none or the file cannot be read.
std::optional<Eintrag> Finden(const std::string& number);
// The number that sorts last as text ("" for an empty master).
std::string HoechsteNummer();
// The next number: the highest read as a whole number plus one, filled to width digits.
std::string NaechsteNummer(const std::string& highest, int width);
// The number a panel writes: a whole number filled to width digits ("" is 0), any other text as it is.
std::string PanelNummer(const std::string& typed, int width);
// Adds the entry under its number with the type; the contact columns stay empty.
bool Schreiben(const Eintrag& e, int typ, std::string& error);
// Changes only what a panel holds of the entry under its number: the ten texts, and the language
// when one is given; type, phone, e-mail, memo and the rest stay.
bool Aktualisieren(const Eintrag& e, std::string& error);

// The first seven tab-separated fields of a directory record: first name, name, addition, line 1,
// line 2, postal code, town; missing fields are empty.
std::vector<std::string> Verzeichnisfelder(const std::string& record);

}  // namespace adressstamm

// Splits a text at a delimiter of one or more characters, one token per call; a text given starts
// a new split, none goes on with the last one. Two delimiters in a row give an empty token, a
// delimiter at the end gives none after it. Nullopt when the split is through.
std::optional<std::string> SubstringToken(const std::optional<std::string>& text, const std::string& delimiter);
