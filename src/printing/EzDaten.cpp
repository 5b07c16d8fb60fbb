/*
 * Turns the amount and the invoice number of a payment slip into the texts its fields print.
 * Amounts become whole centimes first, so splitting and formatting are integer work without
 * further rounding. The file-safe invoice number feeds both the reference digits and the creditor
 * block, while the separate number line shows it as typed.
 */
#include "printing/EzDaten.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include "foundation/JoxStrings.h"

long long EzRappen(double amount) { return std::llround(JoxStrings::RoundTo(amount, 2) * 100.0); }

EzBetrag EzBetragTeilen(double amount) {
    EzBetrag b;
    b.rappen = EzRappen(amount);
    b.franken = b.rappen / 100;
    // The remainder of a negative amount is negative; llabs keeps the centimes within 0 to 99, so
    // -525 gives -5 francs and 25 centimes.
    b.centimes = static_cast<int>(std::llabs(b.rappen % 100));
    b.frankenText = fmt::format("{}", b.franken);
    b.centimesText = fmt::format("{:02}", b.centimes);
    return b;
}

EzBetrag EzBetragTeilen(const std::string& totalText) { return EzBetragTeilen(JoxStrings::ToNumber(totalText, false)); }

std::string EzBetragPunkt(long long rappen) {
    const long long a = std::llabs(rappen);
    return fmt::format("{}{}.{:02}", rappen < 0 ? "-" : "", a / 100, a % 100);
}

std::string EzOhneLeerzeichen(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

namespace {

// The invoice number as typed, trimmed; the document number when it is empty.
std::string typedNumber(const std::string& invoiceNumber, const std::string& documentNumber) {
    const std::string n = JoxStrings::Trim(invoiceNumber);
    return n.empty() ? JoxStrings::Trim(documentNumber) : n;
}

}  // namespace

std::string EzRechnungsnummer(const std::string& invoiceNumber, const std::string& documentNumber) {
    return JoxStrings::SafeFileName(typedNumber(invoiceNumber, documentNumber));
}

EzReferenzNummer EzReferenzRechnungsnummer(const std::string& safeInvoiceNumber) {
    EzReferenzNummer r;
    r.text = safeInvoiceNumber;
    for (char& c : r.text)
        if (c == '_') c = '0';
    r.ziffern = JoxStrings::NumericCharsOnly(r.text, false);
    // The end of the number is kept because that is where consecutive invoices differ:
    // "202400000123" becomes "2400000123".
    if (r.ziffern.size() > 10) r.ziffern = r.ziffern.substr(r.ziffern.size() - 10);
    r.nummer = JoxStrings::ToNumber(r.ziffern, false);
    return r;
}

std::string EzBetragGruppiert(long long rappen) {
    const long long a = std::llabs(rappen);
    std::string francs = fmt::format("{}", a / 100);
    // Runs from the right, so an insertion never shifts a place still to come: "1234567" becomes
    // "1234 567", then "1 234 567".
    for (std::size_t i = francs.size(); i > 3; i -= 3) francs.insert(i - 3, " ");
    return fmt::format("{}{}.{:02}", rappen < 0 ? "-" : "", francs, a % 100);
}

std::string EzKreditorBlock(const std::vector<std::string>& adressZeilen, const std::string& safeInvoiceNumber,
                            const EzBlockSchalter& schalter, const std::string& text2045,
                            const std::string& text2741) {
    std::string block;
    for (std::size_t i = 0; i < adressZeilen.size(); ++i) block += (i ? "\r" : "") + adressZeilen[i];
    if (adressZeilen.size() < 5 && schalter.fakNrPrint) {
        const std::string line = text2045 + ":    " + safeInvoiceNumber;
        block = schalter.fakNrUnterAdr ? JoxStrings::Trim(block) + "\r" + line : JoxStrings::Trim(line + "\r" + block);
    }
    // The heading goes on last, so it stays on top even when the number line was put above the
    // address.
    if (schalter.zuGunstenVon) block = JoxStrings::Trim(text2741 + ":\r" + block);
    return block;
}

std::string EzRechnungsnummerZeile(const std::string& text262, const std::string& invoiceNumber,
                                   const std::string& documentNumber) {
    return text262 + ": " + typedNumber(invoiceNumber, documentNumber);
}
