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

std::string EzRechnungsnummer(const std::string& invoiceNumber, const std::string& documentNumber) {
    std::string n = JoxStrings::Trim(invoiceNumber);
    if (n.empty()) n = JoxStrings::Trim(documentNumber);
    return JoxStrings::SafeFileName(n);
}

EzReferenzNummer EzReferenzRechnungsnummer(const std::string& safeInvoiceNumber) {
    EzReferenzNummer r;
    r.text = safeInvoiceNumber;
    for (char& c : r.text)
        if (c == '_') c = '0';
    r.ziffern = JoxStrings::NumericCharsOnly(r.text, false);
    if (r.ziffern.size() > 10) r.ziffern = r.ziffern.substr(r.ziffern.size() - 10);
    r.nummer = JoxStrings::ToNumber(r.ziffern, false);
    return r;
}
