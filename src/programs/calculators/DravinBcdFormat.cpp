// Text forms of the packed decimal: fixed, exponential, general and by format mask.
#include "programs/calculators/DravinBcd.h"

#include <algorithm>
#include <vector>

namespace dravin {

namespace {

constexpr int kMaxFormatLength = 256;

char digitChar(int d) { return static_cast<char>('0' + d); }

}  // namespace

// Rounds to the wanted places, works out the exact length d, then writes padding, sign and digits.
// A width of zero or less means as wide as needed; a number too long for its width comes out as
// asterisks.
std::string DecimalToFixed(const PackedDecimal& x, int width, int places) {
    WorkingDigits w;
    int e;
    bool negative;
    UnpackDecimal(x, w, e, negative);
    if (e == 0) {
        e = 64;
        negative = false;
    }
    if (places < 0) places = 0;
    const int nInt = e <= 64 ? 1 : e - 63;
    // The count of mantissa digits that will show. For 0.05 with three places, e = 62 and one
    // place goes to the leading zero, so n = 2 and the text is 0.050.
    int n = e >= 64 ? nInt + places : std::max(0, places - (63 - e));
    int d = nInt + places + (places > 0 ? 1 : 0) + (negative ? 1 : 0);
    if (n < 18) {
        RoundMantissaAt(w, 18 - n);
        // Rounding produced a new top digit. 9.96 with one place becomes 10.0 and needs another
        // column; 0.96 becomes 1.0, whose column the leading 0 had already reserved.
        if (w.cell[19] != 0) {
            ShiftMantissaRight(w, 1);
            ++e;
            ++n;
            if (e > 64) ++d;
        }
    } else {
        n = 18;
    }
    if (width <= 0) width = d;
    if (d > width) return std::string(static_cast<std::size_t>(width), '*');

    const std::string dec = BcdDecimalSign();
    std::string out(static_cast<std::size_t>(width - d), ' ');
    int written = width - d;  // characters, the decimal sign counting one
    bool decimalWritten = false;
    const int decimalAt = width - places;  // 1-based position of the decimal sign, before the fraction digits
    // Inserts the decimal sign just before the character that would land on its position. For 2.5
    // the width is 3 and decimalAt is 2: the 2 goes out, then the sign, then the 5.
    auto put = [&](char c) {
        if (places > 0 && !decimalWritten && written + 1 == decimalAt) {
            out += dec;
            ++written;
            decimalWritten = true;
        }
        if (written < width) {
            out += c;
            ++written;
        }
    };
    if (negative) {
        out += '-';
        ++written;
    }
    if (e < 64) {
        out += '0';
        ++written;
        if (places > 0) {
            out += dec;
            ++written;
            decimalWritten = true;
            for (int i = 0; i < 63 - e && written < width; ++i) {
                out += '0';
                ++written;
            }
        }
    }
    for (int i = 0; i < n && written < width; ++i) put(digitChar(w.cell[18 - i]));
    while (written < width) put('0');
    return out;
}

std::string DecimalToExponent(const PackedDecimal& x, int width) {
    // 24 columns hold all 18 digits: sign, first digit, decimal sign, 17 more digits and four for
    // the exponent. Narrower widths round digits away, down to two at width 8; wider ones pad on
    // the left.
    if (width == 0) width = 24;
    if (width < 8) width = 8;
    WorkingDigits w;
    int e;
    bool negative;
    UnpackDecimal(x, w, e, negative);
    std::string out;
    int length = 0;
    if (width >= 25) {
        out.assign(static_cast<std::size_t>(width - 24), ' ');
        length = width - 24;
    }
    out += negative ? '-' : ' ';
    ++length;
    int power;
    char powerSign;
    if (e == 0) {
        power = 0;
        powerSign = '+';
    } else {
        if (width < 24) {
            RoundMantissaAt(w, 24 - width);
            if (w.cell[19] != 0) {
                ShiftMantissaRight(w, 1);
                ++e;
            }
        }
        // The text has one digit before the decimal sign where the packed form has none, so the
        // power is E - 64: 0.05 with E = 62 gives E-02.
        powerSign = e > 63 ? '+' : '-';
        power = e > 63 ? e - 64 : 64 - e;
    }
    out += digitChar(w.cell[18]);
    out += BcdDecimalSign();
    length += 2;
    for (int i = 17; i >= 0 && length < width - 4; --i) {
        out += digitChar(w.cell[i]);
        ++length;
    }
    out += 'E';
    out += powerSign;
    out += digitChar((power / 10) % 10);
    out += digitChar(power % 10);
    return out;
}

std::string DecimalToGeneral(const PackedDecimal& x) {
    const std::string dec = BcdDecimalSign();
    const int e = x.exponent();
    // Fixed notation serves from 0.00001 up to 18 integer digits. The 18 places put a decimal sign
    // into the text, so stripping zeros stops there and cannot eat into 100.
    if (e == 0 || (e >= 59 && e <= 81)) {
        std::string s = DecimalToFixed(x, 0, 18);
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (s.ends_with(dec)) s.erase(s.size() - dec.size());
        return s;
    }
    std::string s = DecimalToExponent(x, 0);
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    std::size_t ePos = s.find('E');
    if (ePos != std::string::npos && ePos + 2 < s.size() && s[ePos + 2] == '0') s.erase(ePos + 2, 1);
    std::string mantissa = s.substr(0, ePos), power = s.substr(ePos);
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.ends_with(dec)) mantissa.erase(mantissa.size() - dec.size());
    return mantissa + power;
}

namespace {

// One section of a format mask, cut at a ';' outside quotes.
std::vector<std::string_view> maskSections(std::string_view mask) {
    std::vector<std::string_view> sections;
    std::size_t start = 0, i = 0;
    while (i < mask.size()) {
        char c = mask[i];
        if (c == '"' || c == '\'') {
            std::size_t close = mask.find(c, i + 1);
            if (close == std::string_view::npos) {
                // An unclosed quote runs to the end of its section.
                std::size_t semi = mask.find(';', i + 1);
                i = semi == std::string_view::npos ? mask.size() : semi;
                continue;
            }
            i = close + 1;
            continue;
        }
        if (c == ';') {
            sections.push_back(mask.substr(start, i - start));
            start = i + 1;
        }
        ++i;
    }
    // Pushed even when empty, so there is at least one section and FormatBcd can use sections[0].
    // The views point into the mask, which must outlive them.
    sections.push_back(mask.substr(start));
    return sections;
}

// Length of a quoted text at i (quotes included) inside one section.
std::size_t quotedLength(std::string_view section, std::size_t i) {
    std::size_t close = section.find(section[i], i + 1);
    return close == std::string_view::npos ? section.size() - i : close - i + 1;
}

bool exponentAt(std::string_view s, std::size_t i) {
    // An E counts as an exponent only with a plus or minus right behind it.
    return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// Exponent zeros after "E+" at i: at most four.
std::size_t exponentZeros(std::string_view s, std::size_t i) {
    std::size_t n = 0;
    while (n < 4 && i + 2 + n < s.size() && s[i + 2 + n] == '0') ++n;
    return n;
}

// Layout of one section. ##0.0# has 5 placeholders, 3 of them before the decimal sign; minInt is
// 1, counted from the first 0 to the sign, and minFrac is 1, reaching to the last 0 after it.
struct SectionInfo {
    int placeholders = 0, beforeDecimal = 0, minInt = 0, minFrac = 0;
    bool grouping = false, exponent = false;
};

SectionInfo readSection(std::string_view s, const std::string& dec, const std::string& sep) {
    SectionInfo info;
    bool decimalSeen = false;
    int firstZero = -1, lastZeroAfter = -1, afterCount = 0;
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            // Quoted text is skipped whole, as in the writing loop of FormatBcd, so a 0 or #
            // inside it is not taken for a placeholder.
            i += quotedLength(s, i);
        } else if (exponentAt(s, i)) {
            info.exponent = true;
            i += 2 + exponentZeros(s, i);
        } else if (c == '#' || c == '0') {
            if (!decimalSeen) {
                if (c == '0' && firstZero < 0) firstZero = info.placeholders;
                ++info.beforeDecimal;
            } else {
                ++afterCount;
                if (c == '0') lastZeroAfter = afterCount;
            }
            ++info.placeholders;
            ++i;
        } else if (!decimalSeen && s.substr(i).starts_with(dec)) {
            decimalSeen = true;
            i += dec.size();
        } else if (!sep.empty() && s.substr(i).starts_with(sep)) {
            info.grouping = true;
            i += sep.size();
        } else {
            ++i;
        }
    }
    if (!decimalSeen) info.beforeDecimal = info.placeholders;
    info.minInt = firstZero < 0 ? 0 : info.beforeDecimal - firstZero;
    info.minFrac = lastZeroAfter < 0 ? 0 : lastZeroAfter;
    return info;
}

}  // namespace

// Chooses a section, rounds the number to its places, then walks the mask and fills placeholders
// from the mantissa. In the walk, pos counts the integer digits still due; it is 0 at the decimal
// sign and negative in the fraction.
std::string FormatBcd(std::string_view mask, const PackedDecimal& x) {
    const std::string dec = BcdDecimalSign();
    const std::string sep = BcdThousandsSeparator();
    const std::vector<std::string_view> sections = maskSections(mask);
    if (sections[0].empty()) return DecimalToGeneral(x);

    WorkingDigits w;
    int e;
    bool negative;
    UnpackDecimal(x, w, e, negative);
    bool zero = e == 0;
    auto pick = [&](bool isZero) {
        std::size_t wanted = isZero ? 2 : (negative ? 1 : 0);
        // The sections serve positive, negative and zero values in that order; an absent or empty
        // one falls back to the first.
        return wanted < sections.size() && !sections[wanted].empty() ? wanted : std::size_t{0};
    };
    std::size_t chosen = pick(zero);
    SectionInfo info = readSection(sections[chosen], dec, sep);

    if (!zero) {
        // Eighteen digits with exponent e reach 81 - e places behind the decimal sign. Those the
        // mask has no placeholder for are rounded off.
        const int fractionDigits = 81 - e;
        const int fractionPlaces = info.placeholders - info.beforeDecimal;
        if (fractionDigits > fractionPlaces) {
            RoundMantissaAt(w, fractionDigits - fractionPlaces);
            if (w.cell[19] != 0) {
                ShiftMantissaRight(w, 1);
                ++e;
            }
            bool allZero = true;
            for (int i = 0; i <= 19; ++i) allZero = allZero && w.cell[i] == 0;
            // Rounding can leave nothing, as with 0.001 under 0.00, and then the section for zero
            // and its layout apply.
            if (allZero) {
                zero = true;
                chosen = pick(true);
                info = readSection(sections[chosen], dec, sep);
            }
        }
    }

    int pos, extra;
    if (info.exponent) {
        pos = info.beforeDecimal;
        extra = 0;
        if (zero) e = 64;
    } else {
        if (zero) e = 63;
        if (e - 63 > 18) return DecimalToGeneral(x);
        const int intDigits = e - 63;
        // Positive means integer digits without a placeholder, negative means placeholders without
        // a digit. 1234 under 0.0 has extra 3, so the first placeholder writes four digits. 0.05
        // under 0.00 has extra -2, so two filler zeros come before the 5.
        extra = intDigits - info.beforeDecimal;
        pos = std::max(intDigits, info.beforeDecimal);
    }
    int nextCell = 18;

    std::string out;
    int length = 0;
    auto write = [&](std::string_view text, int characters) {
        if (length + characters > kMaxFormatLength) throw EStBCDError(BcdFormatOverflow, "Buffer overflow in FormatBcd");
        out += text;
        length += characters;
    };
    auto writeChar = [&](char c) { write(std::string_view(&c, 1), 1); };
    auto putDigit = [&](char c) {
        // The decimal sign goes out together with the first fraction digit, so without such a
        // digit it does not appear. A separator follows a digit when a multiple of three integer
        // digits remains, for instance after pos 4.
        if (pos == 0) write(dec, 1);
        writeChar(c);
        if (pos != 0 && info.grouping && pos > 1 && pos % 3 == 1) write(sep, 1);
        --pos;
    };
    auto fromMantissa = [&]() {
        // Zeros still in the cells are written even for a # in the fraction. Once the cells are
        // used up, zeros appear only as far as minFrac asks.
        if (nextCell >= 0) {
            putDigit(digitChar(w.cell[nextCell--]));
        } else if (pos > -info.minFrac) {
            putDigit('0');
        } else {
            --pos;
        }
    };

    // A negative section, when chosen, has to show the sign itself.
    if (negative && chosen == 0) writeChar('-');
    const std::string_view s = sections[chosen];
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            std::size_t len = quotedLength(s, i);
            std::string_view inner = s.substr(i + 1, len >= 2 && i + len <= s.size() && s[i + len - 1] == c ? len - 2 : len - 1);
            for (char ch : inner) writeChar(ch);
            i += len;
        } else if (c == '#' || c == '0') {
            if (extra == 0) {
                fromMantissa();
            } else if (extra < 0) {
                ++extra;
                if (pos > info.minInt)
                    --pos;
                else
                    putDigit('0');
            } else {
                for (int k = 0; k <= extra; ++k) fromMantissa();
                extra = 0;
            }
            ++i;
        } else if (c == 'E' || c == 'e') {
            if (exponentAt(s, i)) {
                writeChar(c);
                // 1234 under 0.00E+00 has e = 67 and one placeholder before the sign, so the power
                // is 3 and the text 1.23E+03.
                int power = e - 63 - info.beforeDecimal;
                if (power < 0) {
                    writeChar('-');
                    power = -power;
                } else if (s[i + 1] == '+') {
                    writeChar('+');
                }
                const std::size_t zeros = exponentZeros(s, i);
                std::string digits = std::to_string(power);
                if (digits.size() < zeros) digits.insert(0, zeros - digits.size(), '0');
                for (char ch : digits) writeChar(ch);
                i += 2 + zeros;
            } else if (i + 1 < s.size()) {
                writeChar(c);
                writeChar(s[i + 1]);
                i += 2;
            } else {
                writeChar(c);
                ++i;
            }
        } else if (s.substr(i).starts_with(dec)) {
            // Signs in the mask only mark places; putDigit writes the real ones.
            i += dec.size();
        } else if (!sep.empty() && s.substr(i).starts_with(sep)) {
            i += sep.size();
        } else {
            writeChar(c);
            ++i;
        }
    }
    return out;
}

}  // namespace dravin
