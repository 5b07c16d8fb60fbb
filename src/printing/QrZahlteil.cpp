/*
 * Builds the text behind the QR code of a Swiss payment part, one element per line in a fixed
 * order. Readers find an element by its line number, so an empty one still writes its line break.
 * The IBAN decides first which kind of reference is possible, and only then does the setting
 * count. Bad input does not stop the build: the element stays empty and the result carries a flag,
 * which QrHinweise turns into text keys for the user.
 */
#include "printing/QrZahlteil.h"

#include <fmt/format.h>

#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "printing/BANKTabelle.h"
#include "printing/EzDaten.h"

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A value never carries a line break of its own: it would shift every later element. Umlauts
// are spelt out before the cut, so that "ue" for "ü" cannot push a value past its maximum.
std::string element(const std::string& text, int maxLength) {
    std::string s = JoxStrings::ReplaceUmlauts(text);
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return JoxStrings::CutTo(JoxStrings::Trim(s), maxLength);
}

std::string orDefault(const std::string& value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
}

std::string nameLine(const QrAdresse& a) {
    const std::string first = JoxStrings::Trim(a.vorname);
    // With only a first name, the trailing blank is trimmed later by element(), so such a party
    // still counts as named.
    return first.empty() ? a.name : first + " " + a.name;
}

// The seven elements of a structured address; all empty for a party without name.
void appendAddress(std::string& out, const QrAdresse& a) {
    const std::string name = element(nameLine(a), 70);
    if (name.empty()) {
        // Seven empty lines hold the place of the address, so that the elements after it keep
        // their position.
        for (int i = 0; i < 7; ++i) out += "\n";
        return;
    }
    const QrPlzLand pl = QrPlzUndLand(a.plz);
    out += "S\n";
    out += name + "\n";
    out += element(a.strasse, 70) + "\n";
    out += element(a.hausnummer, 16) + "\n";
    out += element(pl.plz, 16) + "\n";
    out += element(a.ort, 35) + "\n";
    out += element(pl.land, 2) + "\n";
}

// Remainder of the number that the text's letters (A=10 ... Z=35) and digits spell, modulo 97.
int mod97(const std::string& s) {
    int r = 0;
    for (char c : s) {
        const int v = isAsciiDigit(c) ? c - '0' : c - 'A' + 10;
        r = (v >= 10 ? r * 100 : r * 10) + v;
        r %= 97;
    }
    return r;
}

// A 27-digit QR reference with a valid check digit; a shorter one is padded with leading zeros,
// which leave the check digit as it is.
std::string qrReference(const std::string& digits) {
    if (digits.empty() || digits.size() > 27) return {};
    for (char c : digits)
        if (!isAsciiDigit(c)) return {};
    // The last digit is the check digit: it is taken off, calculated again from the rest, and the
    // whole must match.
    if (BANKTabelle::EsrModulo10(digits.substr(0, digits.size() - 1)) != digits) return {};
    return std::string(27 - digits.size(), '0') + digits;
}

}  // namespace

// Splits a country prefix off the postal code. "D-79100" becomes "D 79100" and gives 79100 and DE;
// "8001" has no prefix and gives CH. A prefix outside the table, such as "CH", is taken as the
// country code itself, cut to two letters.
QrPlzLand QrPlzUndLand(const std::string& postalCode) {
    std::string p = JoxStrings::Trim(postalCode);
    for (char& c : p)
        if (c == '-') c = ' ';
    p = JoxStrings::Trim(p);
    const std::size_t blank = p.find(' ');
    if (blank == std::string::npos) return {p, "CH"};
    const std::string prefix = cp1252::upper(p.substr(0, blank));
    for (char c : prefix)
        if (!isAsciiLetter(c)) return {p, "CH"};  // "1234 AB": no country prefix
    static const std::pair<const char*, const char*> vehicleCodes[] = {
        {"D", "DE"}, {"A", "AT"}, {"F", "FR"}, {"I", "IT"}, {"FL", "LI"}, {"L", "LU"}, {"B", "BE"},
        {"E", "ES"}, {"P", "PT"}, {"S", "SE"}, {"N", "NO"}, {"H", "HU"}};
    std::string land = prefix;
    for (const auto& [code, iso] : vehicleCodes)
        if (prefix == code) land = iso;
    return {JoxStrings::Trim(p.substr(blank + 1)), land.substr(0, 2)};
}

bool IstQrIban(const std::string& iban) {
    const std::string s = cp1252::upper(EzOhneLeerzeichen(iban));
    if (s.size() != 21 || (s.compare(0, 2, "CH") != 0 && s.compare(0, 2, "LI") != 0)) return false;
    int iid = 0;
    // Characters 5 to 9 are the bank's number; the range 30000 to 31999 is reserved for QR-IBANs.
    // The IBAN's own check digits are not looked at here.
    for (std::size_t i = 4; i < 9; ++i) {
        if (!isAsciiDigit(s[i])) return false;
        iid = iid * 10 + (s[i] - '0');
    }
    return iid >= 30000 && iid <= 31999;
}

std::string RfReferenz(const std::string& basis) {
    std::string s;
    for (char c : cp1252::upper(basis))
        if (isAsciiLetter(c) || isAsciiDigit(c)) s += c;
    if (s.empty()) return {};
    // "RF", two check digits and 21 characters make the maximum of 25. The end is kept, since that
    // is where running numbers differ.
    if (s.size() > 21) s = s.substr(s.size() - 21);
    // The check digits are chosen so that the finished reference leaves remainder 1. For "1", the
    // text "1RF00" leaves 24, so 98 - 24 = 74 and the result is "RF741". The value lies between 2
    // and 98, so two places are enough.
    const int check = 98 - mod97(s + "RF00");
    return fmt::format("RF{:02}{}", check, s);
}

bool IstRfReferenz(const std::string& reference) {
    const std::string s = cp1252::upper(EzOhneLeerzeichen(reference));
    if (s.size() < 5 || s.size() > 25 || s.compare(0, 2, "RF") != 0) return false;
    for (char c : s)
        if (!isAsciiLetter(c) && !isAsciiDigit(c)) return false;
    if (!isAsciiDigit(s[2]) || !isAsciiDigit(s[3])) return false;
    // The first four characters move to the end before the division, as when the check digits were
    // made.
    return mod97(s.substr(4) + s.substr(0, 4)) == 1;
}

QrCodeErgebnis QRCodeText(const QrZahlteilDaten& d) {
    QrCodeErgebnis r;
    const QrEinstellungen& e = d.einstellungen;
    std::string out;
    out += element(orDefault(e.type, "SPC"), 3) + "\n";
    out += element(orDefault(e.version, "0200"), 4) + "\n";
    out += element(orDefault(e.codingType, "1"), 1) + "\n";
    out += element(cp1252::upper(EzOhneLeerzeichen(d.iban)), 21) + "\n";
    appendAddress(out, d.kreditor);
    for (int i = 0; i < 7; ++i) out += "\n";  // no ultimate creditor

    std::string amount;
    if (!d.ohneBetrag) {
        const long long rappen = EzRappen(d.betrag);
        // The upper limit is 999999999.99. Outside the range the amount stays empty, as it does
        // for a slip without amount, but the flag tells the two apart.
        if (rappen < 0 || rappen > 99999999999LL) r.betragUngueltig = true;
        else amount = EzBetragPunkt(rappen);
    }
    out += amount + "\n";
    out += QrWaehrung(d.waehrung) + "\n";
    appendAddress(out, d.debitor);

    const std::string digits = EzOhneLeerzeichen(d.referenz);
    const std::string asked = cp1252::upper(JoxStrings::Trim(orDefault(JoxStrings::Trim(e.refType), "QRR")));
    std::string reference;
    if (IstQrIban(d.iban)) {
        // A QR-IBAN takes a QR reference only, whatever the setting says.
        reference = qrReference(digits);
        r.referenzTyp = reference.empty() ? "NON" : "QRR";
        r.referenzUngueltig = reference.empty();
    } else if (asked == "SCOR") {
        std::string basis = d.rfBasis;
        // Without a basis of its own, the reference is made from the slip's digits: the check
        // digit goes and at most the last 16 remain, so 27 digits become 26 and then 16.
        if (basis.empty() && !digits.empty()) {
            const std::string body = digits.substr(0, digits.size() - 1);
            basis = body.size() > 16 ? body.substr(body.size() - 16) : body;
        }
        // A basis that is already a valid RF reference is taken over, not wrapped a second time.
        reference = IstRfReferenz(basis) ? cp1252::upper(EzOhneLeerzeichen(basis)) : RfReferenz(basis);
        r.referenzTyp = reference.empty() ? "NON" : "SCOR";
    } else {
        // An ordinary IBAN cannot carry a QR reference, so the wish is only noted and the type
        // becomes NON.
        r.qrrOhneQrIban = asked == "QRR";
        r.referenzTyp = "NON";
    }
    out += r.referenzTyp + "\n";
    out += reference + "\n";
    out += "\n";  // no unstructured message
    // The last element, without a line break after it.
    out += "EPD";
    r.referenz = reference;
    r.payload = out;
    return r;
}

// Reference before amount when both are wrong; qrrOhneQrIban yields no key.
std::vector<const char*> QrHinweise(const QrCodeErgebnis& ergebnis) {
    std::vector<const char*> keys;
    if (ergebnis.referenzUngueltig) keys.push_back(kTextReferenzUngueltig);
    if (ergebnis.betragUngueltig) keys.push_back(kTextBetragUngueltig);
    return keys;
}

std::string QrWaehrung(const std::string& waehrung) {
    const std::string w = cp1252::upper(JoxStrings::Trim(waehrung));
    // Anything but the euro, an empty text included, counts as CHF.
    return w == "€" || w == "EUR" ? "EUR" : "CHF";
}
