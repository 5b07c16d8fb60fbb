/*
 * Takes over the bank details of a payment slip and builds its coding line, both into the same
 * EzWerte. The line consists of an amount block, a reference and a participant block; the first
 * two carry a check digit from EsrModulo10. The two public steps are not linked: EsrCodierzeile
 * gets the participant number and customer id as arguments and does not read them from the bank
 * fields.
 */
#include "printing/BANKTabelle.h"

#include <cmath>
#include <fmt/format.h>

#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Utf8.h"

namespace {

// True for an empty text as well, so EsrModulo10 of "" gives "0".
bool allDigits(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A whole number with at least width digits, a minus sign before them ("00000000" of -5 is
// "-00000005"); halves round away from zero.
std::string zeroPadded(double value, int width) {
    // Rounded before the sign is looked at: -0.4 becomes zero and is written without a minus.
    const double r = std::round(value);
    std::string digits = fmt::format("{:.0f}", std::fabs(r));
    // The width is a minimum. A longer number is not cut, so 1234567 with width 6 keeps its seven
    // digits and lengthens the block.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return (r < 0 ? "-" : "") + digits;
}

// The text read as a whole number, 0 when it does not read.
double wholeNumber(const std::string& text) { return std::trunc(JoxStrings::ToNumber(text, false)); }

// Characters [from, from + count) of a UTF-8 text; shorter or empty past its end.
std::string charsAt(const std::string& s, std::size_t from, std::size_t count) {
    const std::size_t n = utf8::length(s);
    // Positions count characters, not bytes; a start past the end is caught here, as substr would
    // throw for it.
    if (from >= n) return {};
    const std::size_t b = utf8::offsetOfChar(s, from);
    const std::size_t e = from + count >= n ? s.size() : utf8::offsetOfChar(s, from + count);
    return s.substr(b, e - b);
}

}  // namespace

void BANKTabelle::BankDaten_lesen(EzWerte& werte, const std::string& bankText, const std::string& noBankText,
                                  const std::optional<BankZeile>& zeile) {
    // Nothing of the bank read before stays: a bank without its row must not pay into another's account.
    werte.aBankZeile1.clear();
    werte.aBankZeile2.clear();
    werte.aBankTNR.clear();
    werte.aBankKID.clear();
    werte.EzTyp = 0;
    werte.aBankNr.clear();
    if (bankText == noBankText) return;
    // A bank was chosen but its row was not found: the two lines say so, while the numbers stay
    // empty and EzTyp stays 0.
    if (!zeile) {
        werte.aBankZeile1 = "no AdrZ1";
        werte.aBankZeile2 = "no AdrZ2";
        return;
    }
    werte.aBankZeile1 = zeile->zeile1;
    werte.aBankZeile2 = zeile->zeile2;
    werte.aBankTNR = zeile->tnr;
    werte.aBankKID = zeile->kid;
    // Shifted by one so that 0 remains free for no bank; a row of type 0 gives 1.
    werte.EzTyp = zeile->typ + 1;
    werte.aBankNr = zeile->bankNr;
}

// Each digit is added to the carry and the sum picks the next carry. The ten table digits stand
// there twice, so sums up to 18 need no modulo. For "12": entry 1 gives 9, entry 9 + 2 = 11 gives
// 9, and 10 - 9 = 1 makes "121". The final modulo turns 10 into 0 when the carry is 0. A text with
// other characters comes back without a check digit.
std::string BANKTabelle::EsrModulo10(const std::string& digits) {
    static const char table[] = "09468271350946827135";
    if (!allDigits(digits)) return digits;
    int carry = 0;
    for (char c : digits) carry = table[carry + (c - '0')] - '0';
    return digits + static_cast<char>('0' + (10 - carry) % 10);
}

// Currency 1 with 120 francs and 50 cents gives "01" + "00000120" + "50" and the check digit 6, so
// "0100000120506". The fixed codes without an amount already end in their check digit: EsrModulo10
// of "04" is "042".
std::string BANKTabelle::ErsterTeil(int currency, bool withoutAmount, long long francs, int cents) {
    if (withoutAmount) return currency == 1 ? "042" : "319";
    const std::string code = currency == 1 ? "01" : "21";
    return EsrModulo10(code + zeroPadded(static_cast<double>(francs), 8) + zeroPadded(cents, 2));
}

// Fills up to ten digits, with the zeros on the right depending on the length: "1234567" gives
// "1234567000", "123" gives "0001230000". More than nine digits give an empty block, which
// shortens the reference.
std::string BANKTabelle::KundenIdBlock(const std::string& customerId) {
    const std::string digits = JoxStrings::DigitsOnly(customerId);
    const std::size_t length = utf8::length(digits);
    const double v = wholeNumber(digits);
    switch (length) {
    case 9: return zeroPadded(v, 9) + "0";
    case 8: return zeroPadded(v, 8) + "00";
    case 7: return zeroPadded(v, 7) + "000";
    default: return length <= 6 ? zeroPadded(v, 6) + "0000" : std::string();
    }
}

// The first two characters stay as they are and the rest is padded to seven digits: "0112345"
// becomes "010012345".
std::string BANKTabelle::TeilnehmerBlock(const std::string& participantNumber) {
    std::string s;
    for (char c : JoxStrings::SafeFileName(participantNumber))
        if (c != '_') s += c;
    const std::string rest = charsAt(s, 2, std::string::npos);
    return charsAt(s, 0, 2) + zeroPadded(wholeNumber(rest), 7);
}

// Two characters, then five groups of five, which covers the 27 digits of a full reference.
std::string BANKTabelle::Gruppiert(const std::string& reference) {
    std::string out = charsAt(reference, 0, 2);
    for (std::size_t from = 2; from < 27; from += 5) out += " " + charsAt(reference, from, 5);
    return out;
}

std::string BANKTabelle::EsrCodierzeile(EzWerte& werte, int currency, bool withoutAmount, long long francs,
                                        int cents, double invoiceNumber, const std::string& participantNumber,
                                        const std::string& customerId, const std::string& addressNumber,
                                        const std::string& debtorNumber) {
    const std::string first = ErsterTeil(currency, withoutAmount, francs, cents);
    std::string address = addressNumber.empty() ? debtorNumber : addressNumber;
    // A number longer than six characters would lengthen the reference, so it is dropped and six
    // zeros take its place.
    if (utf8::length(address) > 6) address.clear();
    // The parts have 10, 6 and 10 digits and the check digit makes 27, the length Gruppiert splits
    // up.
    const std::string reference = EsrModulo10(KundenIdBlock(customerId) +
                                              zeroPadded(JoxStrings::ToNumber(address, false), 6) +
                                              zeroPadded(invoiceNumber, 10));
    const std::string participant = TeilnehmerBlock(participantNumber);
    werte.aESR1a = first;
    werte.aESR2a = reference;
    werte.aESR2b = Gruppiert(reference);
    werte.aESR3a = participant;
    werte.aESR3 = first + ">" + reference + "+ " + participant + ">";
    JoxLogfile::WriteLog("EZ15", "aESR1a", first);
    JoxLogfile::WriteLog("EZ15", "aESR2a", reference);
    JoxLogfile::WriteLog("EZ15", "aESR3a", participant);
    JoxLogfile::WriteLog("EZ15", "aESR3", werte.aESR3);
    return reference;
}
