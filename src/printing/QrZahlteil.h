#pragma once
// The payload of the Swiss QR-bill (data structure "0200"): 31 elements separated by line feeds,
// the last one "EPD" without a line feed. Addresses are structured (type "S"): banks refuse the
// combined type "K" since November 2025. The reference type follows the account: "QRR" only with
// a QR-IBAN, otherwise "SCOR" with an RF creditor reference or "NON".
#include <string>
#include <vector>

// One party of the slip as the address panel holds it.
struct QrAdresse {
    std::string vorname;
    std::string name;
    std::string strasse;      // first address line (street and, usually, the building number)
    std::string hausnummer;   // building number, only when the data holds it apart
    std::string plz;          // as typed, with or without country prefix ("8001", "DE-79539")
    std::string ort;
};

// [QR] settings; an empty value counts as missing.
struct QrEinstellungen {
    std::string type;         // "Type", default "SPC"
    std::string version;      // "Version", default "0200"
    std::string codingType;   // "CodingType", default "1"
    std::string refType;      // "RefType", default "QRR"
};

struct QrZahlteilDaten {
    QrEinstellungen einstellungen;
    std::string iban;         // BA_BANKNR of the slip's bank
    QrAdresse kreditor;       // the document's sender
    QrAdresse debitor;        // the payer address of the slip
    bool ohneBetrag = false;  // "ESR plus": no amount
    double betrag = 0;        // the final total
    std::string waehrung;     // the print dialog's currency text: "€" and "EUR" are euro, anything else CHF
    std::string referenz;     // the ESR reference, grouped or not (27 digits with check digit)
    std::string rfBasis;      // basis of an RF creditor reference; empty: the last 16 digits of the
                              // reference before its check digit (address and invoice number)
};

// Text keys of what the print tells the user about a payload.
inline constexpr const char* kTextQrrOhneQrIban = "T_Q01";
inline constexpr const char* kTextReferenzUngueltig = "T_Q02";
inline constexpr const char* kTextBetragUngueltig = "T_Q03";

struct QrCodeErgebnis {
    std::string payload;
    std::string referenzTyp;  // "QRR", "SCOR" or "NON" as written
    std::string referenz;     // the reference as written (27 digits, an RF reference or empty)
    // The setting asked for "QRR" but the account is an ordinary IBAN: "NON" was written; the
    // print tells the user once.
    bool qrrOhneQrIban = false;
    // No valid reference could be written for a QR-IBAN (it needs a 27-digit QR reference).
    bool referenzUngueltig = false;
    // The amount does not fit the slip (negative or above 999999999.99): element left empty.
    bool betragUngueltig = false;
};

// Postal code and country of a structured address: "DE-79539" gives "79539" and "DE",
// "8001" gives "8001" and "CH"; old one-letter vehicle codes ("D-", "A-", "F-", "I-") map to the
// country code.
struct QrPlzLand {
    std::string plz;
    std::string land;
};
QrPlzLand QrPlzUndLand(const std::string& postalCode);

// True for a Swiss or Liechtenstein IBAN whose institution id (characters 5 to 9) lies in
// 30000-31999.
bool IstQrIban(const std::string& iban);
// An ISO 11649 creditor reference "RF" + two check digits + basis (letters and digits only, at
// most 21); empty when the basis holds nothing usable.
std::string RfReferenz(const std::string& basis);
// True for a well-formed ISO 11649 reference (blanks ignored).
bool IstRfReferenz(const std::string& reference);

QrCodeErgebnis QRCodeText(const QrZahlteilDaten& daten);

// The text keys of what makes the slip unpayable (T_Q02, T_Q03), for the print to tell.
std::vector<const char*> QrHinweise(const QrCodeErgebnis& ergebnis);

// The slip's currency for the print dialog's currency text: "EUR" for "€" and "EUR" in any case,
// "CHF" for everything else.
std::string QrWaehrung(const std::string& waehrung);
