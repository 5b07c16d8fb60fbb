#pragma once
// The pure parts of the payment-slip print data: the amount split into francs and centimes, the
// invoice number as the slip and the reference use it, and amount texts with a point.
#include <string>
#include <vector>

struct EzBetrag {
    long long rappen = 0;     // the amount rounded to centimes
    long long franken = 0;    // whole francs
    int centimes = 0;         // 0 to 99
    std::string frankenText;  // "######0": "1213", "0"
    std::string centimesText; // "00": "10", "05"
};

struct EzReferenzNummer {
    std::string text;   // made file-safe, every "_" a "0": "RE-2024/017" gives "RE020240017"
    std::string ziffern;// its numeric characters, at most the last 10: "020240017"
    double nummer = 0;  // that read as a number: 20240017
};

// The amount rounded to two places, in centimes (halves away from zero).
long long EzRappen(double amount);
// A text read as the user's number (thousands separators and apostrophes dropped), split.
EzBetrag EzBetragTeilen(const std::string& totalText);
EzBetrag EzBetragTeilen(double amount);
// Centimes as an amount text with a point and two decimals, no grouping: "1213.10", "0.00".
std::string EzBetragPunkt(long long rappen);

// The text without its blanks (IBANs and references are typed in groups).
std::string EzOhneLeerzeichen(const std::string& text);

// The invoice number of the slip: the invoice number trimmed, the document number when it is
// empty, made file-safe (separators become "_").
std::string EzRechnungsnummer(const std::string& invoiceNumber, const std::string& documentNumber);
// The invoice number for the reference, from the file-safe invoice number.
EzReferenzNummer EzReferenzRechnungsnummer(const std::string& safeInvoiceNumber);

// The amount as the QR-bill prints it: groups of three digits separated by a blank, a point and
// two decimals, no blanks before the first digit ("1 213.10").
std::string EzBetragGruppiert(long long rappen);

// [EZ] switches of the creditor block.
struct EzBlockSchalter {
    bool fakNrPrint = false;     // "FakNrPrint": an invoice-number line with the address
    bool fakNrUnterAdr = false;  // "FakNrUnterAdr": that line under the address, else above it
    bool zuGunstenVon = false;   // "ZuGunstenVon": a heading line "in favour of" first
};

// The creditor block of the slip ("vEZ3"/"vEZ4"): the sender's address lines joined by carriage
// returns, with the invoice-number line (text2045 + ":    " + number) only when the address has
// fewer than five lines, and the heading text2741 + ":" when asked.
std::string EzKreditorBlock(const std::vector<std::string>& adressZeilen, const std::string& safeInvoiceNumber,
                            const EzBlockSchalter& schalter, const std::string& text2045,
                            const std::string& text2741);

// "vEZ16": text262 + ": " + the invoice number as typed (trimmed; the document number when empty).
std::string EzRechnungsnummerZeile(const std::string& text262, const std::string& invoiceNumber,
                                   const std::string& documentNumber);
