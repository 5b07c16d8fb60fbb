#pragma once
// The address master of a tenant: the address file (kind 10), the bank file (kind 8) and the
// address-type file (kind 7), with the rules the address window, the import, the export and the
// renumbering share. Plain functions on the executor's connection; no window.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the address windows hand on to each other and to the print side, for the whole run.
struct AdressWerte {
    int aAdrTyp = 1;                      // current address type number (1 to 20)
    // Flags of the types the address list prints: every type until a selection is confirmed, so
    // that a first list whose selection was closed without OK lists every address.
    std::array<int, 21> AdrTypFilter = [] {
        std::array<int, 21> all{};
        all.fill(1);
        return all;
    }();
    int DruckSprache = 0;                 // language of the current address: 0 de, 1 fr, 2 it
    bool AdrNrOhneNullen = false;         // numbers are stored as typed
    std::string aAdrNrGewaehlt;           // number chosen in the address search
    int AdrUebergabe = 0;                 // hand-over chosen in the search: 0 none, 1 Word, 2 Excel
    bool WebSucheAdr = false;
    bool WebSucheDok = false;
    int AdrListeSort = 1;                 // 1 by number, 2 by search text
    // The start number the renumbering dialog hands on; kAdrStartAbbruch when it was left without OK.
    int AdrStartwert = 0;
};
AdressWerte& Adressen();

namespace addressbook {

// The twenty columns of the address table in table order (AD_SPRACHE last).
inline constexpr std::array<const char*, 20> kColumns = {
    "AD_NR",      "AD_SUCHTEXT", "AD_VORNAME", "AD_NAME",   "AD_ZUSATZ",   "AD_ADRESSE1", "AD_ADRESSE2",
    "AD_PLZ",     "AD_ORT",      "AD_TELEFON", "AD_TELEFON2", "AD_FAX",    "AD_NATEL",    "AD_EMAIL",
    "AD_WEBSEITE", "AD_MEMO",    "AD_ANREDE",  "AD_ART",    "AD_BRIEFANREDE", "AD_SPRACHE"};
constexpr int kBankType = 20;

struct Address {
    // Text columns by name (every AD_ column but AD_SPRACHE); missing ones read as "".
    std::map<std::string, std::string> fields;
    long long language = 0;  // AD_SPRACHE
    std::string get(const std::string& column) const;
    void set(const std::string& column, std::string value) { fields[column] = std::move(value); }
};

struct Bank {
    std::string zeile1, zeile2, tnr, kid, konto, banknr;
    int typ = 0;  // slip kind, 0-based position in the kind list
};

// --- numbers -----------------------------------------------------------------------------------
// The text left-padded with "0" to the width; a text of that width or longer stays.
std::string PadNumber(const std::string& text, int width);
// A typed number as the number field shows it: the integer part of its value, at least six digits.
std::string FormatTypedNumber(const std::string& text);
// The number width: [Rudud] "LAdrNr"; writes 6 there when it reads 0 and gives 6.
int NumberWidth();
// The number a save stores: trimmed, padded to the width unless AdrNrOhneNullen.
std::string StoredNumber(const std::string& typed);

struct Counter {
    int count = 0;
    std::string highest;  // in text order; "" for an empty file
};
Counter ReadCounter();
// The next free number, "" while automatic numbering is off or the width is above 10. Writes the
// width 6 first. Never a number that is already stored: it steps on until a free one is found.
std::string NextNumber();
// The neighbour in text order: the smallest number above (up) or the greatest below; "" when none.
// An empty number with up gives the first row in storage order.
std::string Neighbour(const std::string& number, bool up);

// --- rows ---------------------------------------------------------------------------------------
// Opens the address file, creating its table and adding AD_SPRACHE when missing.
bool OpenAddressFile();
std::optional<Address> Load(const std::string& number);
// Stores the row whole (INSERT OR REPLACE); texts are trimmed except AD_MEMO.
bool Store(const std::string& number, const Address& address);
// Deletes the address row and the tenant's bank row of the number.
bool Delete(const std::string& number);

std::optional<Bank> LoadBank(const std::string& number);
bool StoreBank(const std::string& number, const Bank& bank);
// The bank number grouped in blocks of four: blanks removed, then one blank before the 21st, 17th,
// 13th, 9th and 5th character (at the end when the text is shorter).
std::string GroupBankNumber(const std::string& text);

// How the bank panel looks for a slip kind.
struct BankLook {
    bool valid = false;  // false: a position outside 0 to 4 changes nothing
    unsigned colour = 0; // 0xRRGGBB
    bool tnrShown = true, kontoShown = true, kidLabelShown = true, kidShown = true, bankNrShown = true;
    bool kidFieldKept = false, bankNrKept = false;  // the red kind leaves these as they were
};
BankLook LookOfKind(int position);

// --- address types ------------------------------------------------------------------------------
// The names of the type table in stored order (all rows); an empty table is first given the
// factory types.
std::vector<std::string> TypeNames();
// The twenty factory types in the user's language: the invoice address first, the bank last.
std::vector<std::string> FactoryTypeNames();
// Rewrites the table with twenty rows, AY_NR 1 to 20 (missing names empty).
bool StoreTypeNames(const std::vector<std::string>& names);
// "9)    Name", "10)  Name".
std::string TypeEntryText(int number, const std::string& name);
// The number in the first two characters of an entry ("3)" gives 3, "" gives 0).
int TypeNumberOfEntry(const std::string& entry);

// --- clipboard and hand-over --------------------------------------------------------------------
// A clipboard address (tab-separated, at most 299 characters read) as the fields it fills; only the
// fields it sets are in the result (mobile and fax only when a pair of their kind comes).
std::map<std::string, std::string> ParseClipboardAddress(const std::string& text);
// The address text for Word (separator '\n') or Excel (any other separator).
std::string AddressText(const Address& address, char separator);
// The web address that may be opened: http/https only ("http://" added when no scheme); "" otherwise.
std::string SafeWebUrl(const std::string& text);

// --- the address list ---------------------------------------------------------------------------
// The addresses the list prints: ordered by number (order 1) or by lower-case search text, only
// those whose type flag is set in the filter.
std::vector<Address> ListRows(int order, const std::array<int, 21>& filter);

}  // namespace addressbook
