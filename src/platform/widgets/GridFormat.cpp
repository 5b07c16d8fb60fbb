/*
 * Turns cell texts into a sort order and numbers into display text. compareCells picks a
 * comparison by style, using the readers for numbers, amounts and dates where the style calls for
 * values, and gives -1, 0 or 1. formatNumber trims its format and passes it to the printf or the
 * picture formatter; their fixed-point output is rounded in roundedDigits on decimal digits, not
 * on the binary value. No state is kept between calls.
 */
#include "platform/widgets/GridFormat.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/ini/Utf8.h"
#include "platform/os/NumberText.h"

namespace widgets {

namespace {

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// UTF-8 to code points; a broken byte stands for itself.
std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        if (utf8::decode(s, i, cp)) out.push_back(cp);
        else out.push_back(static_cast<unsigned char>(s[i - 1]));
    }
    return out;
}

char32_t fold(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // In this range the small letter lies 32 higher, as with Ä (C4) and ä (E4). D7 is the
    // multiplication sign and has no small form. Characters outside the two ranges come back
    // unchanged.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

// Compares without subtracting, so unsigned sizes and code points cannot wrap around.
int cmp3(auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); }

int compareText(std::string_view a, std::string_view b, bool noCase) {
    auto ca = codePoints(a), cb = codePoints(b);
    std::size_t n = std::min(ca.size(), cb.size());
    for (std::size_t i = 0; i < n; ++i) {
        char32_t x = noCase ? fold(ca[i]) : ca[i];
        char32_t y = noCase ? fold(cb[i]) : cb[i];
        if (x != y) return cmp3(x, y);
    }
    // With an equal common part the shorter text comes first: "Pos" before "Pos 1".
    return cmp3(ca.size(), cb.size());
}

int compareAnsi(std::string_view a, std::string_view b, bool noCase) {
    // The collation is fixed to Swiss German, so the order does not depend on the user's own
    // locale.
    QCollator coll(QLocale(QLocale::German, QLocale::Switzerland));
    coll.setCaseSensitivity(noCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    coll.setNumericMode(false);
    int r = coll.compare(QString::fromUtf8(a.data(), qsizetype(a.size())),
                         QString::fromUtf8(b.data(), qsizetype(b.size())));
    return cmp3(r, 0);
}

std::optional<double> readFinancial(std::string_view s) {
    // A cell of two lines (an amount received over the one invoiced) sorts by its first line.
    s = s.substr(0, s.find('\n'));
    s = trim(s);
    bool negative = false;
    std::string kept;
    for (char c : s) {
        // A minus or an opening parenthesis counts wherever it stands, so "(12.50)" and "12.50-"
        // both give -12.5.
        if (c == '(' || c == '-') negative = true;
        else if ((c >= '0' && c <= '9') || c == '.' || c == ',') kept += c;
    }
    if (kept.empty()) return std::nullopt;
    // the last of "." and "," is the decimal sign when two decimals or fewer follow it
    auto p = kept.find_last_of(".,");
    std::string plain;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == '.' || kept[i] == ',') {
            // Other separators are dropped as grouping: "1.234,50" becomes 1234.50, while "1,234"
            // has three digits after its comma and becomes 1234. In "Fr. 12.50" the first point is
            // dropped and the second kept.
            if (i == p && kept.size() - p - 1 <= 2) plain += '.';
        } else {
            plain += kept[i];
        }
    }
    char* end = nullptr;
    double v = os::parseNumber(plain.c_str(), &end);
    if (end == plain.c_str()) return std::nullopt;
    return negative ? -v : v;
}

int compareNatural(std::string_view a, std::string_view b) {
    auto ca = codePoints(a), cb = codePoints(b);
    std::size_t i = 0, j = 0;
    auto digit = [](char32_t c) { return c >= '0' && c <= '9'; };
    while (i < ca.size() && j < cb.size()) {
        if (digit(ca[i]) && digit(cb[j])) {
            std::size_t si = i, sj = j;
            while (i < ca.size() && digit(ca[i])) ++i;
            while (j < cb.size() && digit(cb[j])) ++j;
            // Skips leading zeros but leaves at least one digit, so "007" equals "7" and "0" stays
            // "0".
            std::size_t zi = si, zj = sj;
            while (zi + 1 < i && ca[zi] == '0') ++zi;
            while (zj + 1 < j && cb[zj] == '0') ++zj;
            // Without leading zeros the longer run is the larger number; equal lengths are settled
            // digit by digit. No run is converted to an integer, so long ones cannot overflow.
            if (i - zi != j - zj) return cmp3(i - zi, j - zj);
            for (std::size_t k = 0; k < i - zi; ++k)
                if (ca[zi + k] != cb[zj + k]) return cmp3(ca[zi + k], cb[zj + k]);
            continue;
        }
        char32_t x = fold(ca[i]), y = fold(cb[j]);
        if (x != y) return cmp3(x, y);
        ++i;
        ++j;
    }
    // At least one text is used up here, so the one with characters left sorts after the other.
    // Positions can differ, since equal numbers may have unequal numbers of zeros.
    return cmp3(ca.size() - i, cb.size() - j);
}

// Counts days in the Gregorian calendar, with 1 January 1970 as 0. January and February are
// counted to the year before, which puts the leap day at the end of the counted year; 146097 is
// the number of days in 400 years.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + (long long)doe - 719468;
}

// Decimal digits of |v| rounded half up at `decimals` places: integer part and fraction digits.
void roundedDigits(double v, int decimals, std::string& intPart, std::string& frac) {
    // Rounding on these digits gives the result a reader expects: 1.005 is held in binary as
    // slightly less, but its 15 digits read 1.00500000000000, so two decimals give 1.01.
    const std::string sci = os::numberText(std::fabs(v), 'e', 14);  // 15 significant digits
    const char* buf = sci.c_str();
    std::string mant;
    mant += buf[0];
    const char* e = std::strchr(buf, 'e');
    for (const char* p = buf + 2; p < e; ++p) mant += *p;
    int exp = std::atoi(e + 1);
    int pointPos = exp + 1;   // digits before the point
    std::string all;          // digits with the point after position `lead`
    // At least one place is kept before the point. For 0.005 the exponent is -3 and pointPos -2,
    // so three zeros precede the 5; with two decimals the digits are "0005", and the last one only
    // decides the rounding.
    int lead = std::max(pointPos, 1);
    for (int k = 0; k < lead + decimals + 1; ++k) {
        int idx = k - (lead - pointPos);   // index into mant
        all += (idx >= 0 && idx < int(mant.size())) ? mant[std::size_t(idx)] : '0';
    }
    bool up = all.back() >= '5';
    all.pop_back();
    if (up) {
        int k = int(all.size()) - 1;
        while (k >= 0 && all[std::size_t(k)] == '9') all[std::size_t(k--)] = '0';
        // The carry stops at the first digit that is not 9. If all were 9, a new leading 1 moves
        // the point: 9.99 at one decimal goes from "99" to "00" to "100", which is 10.0.
        if (k >= 0) ++all[std::size_t(k)];
        else { all.insert(all.begin(), '1'); ++lead; }
    }
    intPart = all.substr(0, std::size_t(lead));
    frac = all.substr(std::size_t(lead));
    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
}

std::string group(const std::string& digits, const std::string& sep) {
    if (sep.empty()) return digits;
    std::string out;
    int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // Counts from the right end, so 1234567 is split as 1, 234 and 567.
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += digits[std::size_t(i)];
    }
    return out;
}

// Lets the formatters leave out the minus when rounding leaves nothing: -0.004 at two decimals is
// "0.00".
bool isZero(const std::string& intPart, const std::string& frac) {
    return intPart.find_first_not_of('0') == std::string::npos && frac.find_first_not_of('0') == std::string::npos;
}

std::string formatPrintf(std::string_view f, double v, const NumberSigns& signs) {
    // %[.prec][conv]
    std::size_t i = 1;
    int prec = -1;
    while (i < f.size() && (f[i] == '-' || f[i] == '+' || f[i] == ' ' || (f[i] >= '0' && f[i] <= '9'))) ++i;
    if (i < f.size() && f[i] == '.') {
        ++i;
        prec = 0;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') prec = prec * 10 + (f[i++] - '0');
    }
    char conv = i < f.size() ? f[i] : 'f';
    std::string rest(i < f.size() ? f.substr(i + 1) : std::string_view());
    std::string prefix(f.substr(0, 0));
    // Whole numbers are rounded, not cut off: "%d" shows 2.7 as "3".
    if (conv == 'd') prec = 0;
    if (conv == 'g') {
        std::string s = os::numberText(v, 'g', prec < 0 ? 15 : std::max(prec, 1));
        for (char& c : s)
            if (c == '.') c = signs.decimal;
        return s + rest;
    }
    if (prec < 0) prec = conv == 'n' || conv == 'f' ? 2 : 6;
    std::string ip, fr;
    roundedDigits(v, prec, ip, fr);
    std::string s = conv == 'n' ? group(ip, signs.thousands) : ip;
    if (prec > 0) s += signs.decimal + fr;
    if (v < 0 && !isZero(ip, fr)) s = "-" + s;
    return s + rest;
}

std::string formatPicture(std::string_view f, double v, const NumberSigns& signs) {
    if (auto semi = f.find(';'); semi != std::string_view::npos) {
        // sections: positive;negative[;zero]; the negative section shows the value without sign
        std::string_view pos = f.substr(0, semi), negPart = f.substr(semi + 1), zero;
        if (auto s2 = negPart.find(';'); s2 != std::string_view::npos) {
            zero = negPart.substr(s2 + 1);
            negPart = negPart.substr(0, s2);
        }
        // Chosen by the value itself before rounding, so 0.001 still uses the positive section.
        if (v == 0 && !zero.empty()) return formatPicture(zero, 0, signs);
        // The section gets the value without its sign and must show the sign itself: "0.00;(0.00)"
        // turns -12.5 into "(12.50)". An empty negative section falls through to the positive one,
        // which adds a minus.
        if (v < 0 && !negPart.empty()) return formatPicture(negPart, -v, signs);
        return formatPicture(pos, v, signs);
    }
    auto isPic = [](char c) { return c == '#' || c == '0' || c == ',' || c == '.'; };
    std::size_t first = 0;
    while (first < f.size() && !isPic(f[first])) ++first;
    if (first == f.size()) return std::string(f);
    std::size_t last = f.size();
    while (last > first && !isPic(f[last - 1])) --last;
    std::string_view pic = f.substr(first, last - first);
    std::string prefix(f.substr(0, first)), suffix(f.substr(last));
    auto dot = pic.find('.');
    std::string_view ipic = pic.substr(0, dot);
    std::string_view fpic = dot == std::string_view::npos ? std::string_view() : pic.substr(dot + 1);
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool thousands = false;
    for (char c : ipic) {
        if (c == '0') ++minInt;
        if (c == ',') thousands = true;
    }
    for (char c : fpic) {
        // For "0.0#" this gives at least one and at most two places: 1.5 stays "1.5" and 1.256
        // becomes "1.26".
        if (c == '0') minFrac = maxFrac + 1;   // a "0" forces every place up to it
        if (c == '#' || c == '0') ++maxFrac;
    }
    std::string ip, fr;
    roundedDigits(v, maxFrac, ip, fr);
    while (int(fr.size()) > minFrac && fr.back() == '0') fr.pop_back();
    // Without a "0" before the point, a zero integer part is left out: "#.##" shows 0.5 as ".5".
    if (ip == "0" && minInt == 0) ip.clear();
    while (int(ip.size()) < minInt) ip.insert(ip.begin(), '0');
    // Grouping follows the zero padding so that padded digits are grouped too: "0,000" shows 5 as
    // "0'005" with the default signs.
    std::string s = thousands ? group(ip, signs.thousands) : ip;
    if (!fr.empty()) s += signs.decimal + fr;
    // "#.##" leaves nothing at all of the value 0; one digit is shown instead.
    if (s.empty()) s.push_back('0');
    if (v < 0 && !isZero(ip.empty() ? "0" : ip, fr)) s = "-" + s;
    return prefix + s + suffix;
}

}  // namespace

SortStyle sortStyleFromCode(int code) {
    switch (code) {
        // A new SortStyle value has to be listed here as well, or its stored code reads as
        // Automatic.
        case 1: case 2: case 3: case 4: case 5: case 9: case 10: case 11: case 18: case 19: case 20:
            return static_cast<SortStyle>(code);
        default: return SortStyle::Automatic;
    }
}

std::optional<double> readNumber(std::string_view text, const NumberSigns& signs) {
    std::string s(trim(text));
    // Thousands separators go before the decimal sign is replaced. With "." for thousands and ","
    // for decimals, "1.234,5" becomes "1234,5" and then 1234.5; the other order would remove the
    // new decimal point.
    if (!signs.thousands.empty())
        for (std::size_t p; (p = s.find(signs.thousands)) != std::string::npos;) s.erase(p, signs.thousands.size());
    std::string plain;
    for (char c : s) {
        if (c == signs.decimal) plain += '.';
        else if (c == ' ') continue;
        else plain += c;
    }
    bool digit = false;
    for (char c : plain) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return std::nullopt;
    }
    if (!digit) return std::nullopt;
    char* end = nullptr;
    double v = os::parseNumber(plain.c_str(), &end);
    // The whole text must be used up, so "1-2" is refused although all its characters are allowed.
    if (end != plain.c_str() + plain.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> readDate(std::string_view text) {
    std::string s(trim(text));
    int a = 0, b = 0, c = 0, h = 0, mi = 0, se = 0, n = 0;
    long long y = 0;
    unsigned m = 0, d = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &a, &b, &c, &n) == 3 && n >= 8) {
        y = a; m = unsigned(b); d = unsigned(c);
    } else if (std::sscanf(s.c_str(), "%2d.%2d.%4d%n", &a, &b, &c, &n) == 3) {
        d = unsigned(a); m = unsigned(b); y = c;
        std::size_t yearDigits = 0;
        // Counts the digits as typed, because the parsed value cannot tell "49" from "0049". With
        // up to two digits, 49 means 2049 and 50 means 1950.
        for (std::size_t k = std::size_t(n); k > 0 && s[k - 1] >= '0' && s[k - 1] <= '9'; --k) ++yearDigits;
        if (yearDigits <= 2) y += y < 50 ? 2000 : 1900;
    } else {
        return std::nullopt;
    }
    if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    std::string rest = s.substr(std::size_t(n));
    double t = 0;
    // The time is added as a part of a day, 12:00 being 0.5. Hours and minutes are both needed;
    // seconds may be missing.
    if (std::sscanf(rest.c_str(), " %2d:%2d:%2d", &h, &mi, &se) >= 2) t = (h * 3600 + mi * 60 + se) / 86400.0;
    return double(daysFromCivil(y, m, d)) + t;
}

int compareCells(SortStyle style, std::string_view a, std::string_view b) {
    switch (style) {
        case SortStyle::Automatic: {
            auto x = readNumber(a), y = readNumber(b);
            if (x && y) return cmp3(*x, *y);
            return compareText(a, b, false);
        }
        case SortStyle::Alphabetic:
        case SortStyle::AlphaCase: return compareText(a, b, false);
        case SortStyle::AlphaNoCase: return compareText(a, b, true);
        case SortStyle::AnsiAlphaCase: return compareAnsi(a, b, false);
        case SortStyle::AnsiAlphaNoCase: return compareAnsi(a, b, true);
        case SortStyle::Numeric: return cmp3(readNumber(a).value_or(0), readNumber(b).value_or(0));
        case SortStyle::Financial: return cmp3(readFinancial(a).value_or(0), readFinancial(b).value_or(0));
        case SortStyle::Date: {
            auto x = readDate(a), y = readDate(b);
            if (x && y) return cmp3(*x, *y);
            // A cell without a date sorts before one with a date, and two such cells are equal.
            return cmp3(x.has_value(), y.has_value());
        }
        case SortStyle::AlphaNumeric:
        case SortStyle::AlphaNumericNoCase: {
            auto x = readNumber(a), y = readNumber(b);
            if (x && y) return cmp3(*x, *y);
            if (x) return -1;
            if (y) return 1;
            return compareText(a, b, style == SortStyle::AlphaNumericNoCase);
        }
        case SortStyle::Natural: return compareNatural(a, b);
    }
    return 0;
}

std::string formatNumber(std::string_view format, double value, const NumberSigns& signs) {
    format = trim(format);
    if (format.empty()) {
        std::string s = os::numberText(value, 'g', 15);
        for (char& c : s)
            if (c == '.') c = signs.decimal;
        return s;
    }
    if (format.front() == '%') return formatPrintf(format, value, signs);
    return formatPicture(format, value, signs);
}

}  // namespace widgets
