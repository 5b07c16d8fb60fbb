/*
 * Trims, cuts, counts, converts and normalizes text held as UTF-8 in byte strings. Functions that
 * count or cut by characters go through the utf8 helpers or decodeAt, which reads an invalid byte
 * as Windows-1252. Number reading is a chain: ToInteger calls ToNumber, which strips separators by
 * the regional settings, filters with NumericCharsOnly and hands the rest to convertDecimal.
 * RemoveChar and NextToken work in place on the caller's buffer, and NextToken keeps its position
 * between calls.
 */
#include "foundation/JoxStrings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/ini/Cp1252.h"
#include "platform/ini/Utf8.h"
#include "platform/os/Regional.h"

namespace {

// Control characters count as blank too. The unsigned type keeps the bytes of multi-byte
// characters, which are 128 and above, from counting as blank.
bool isBlank(unsigned char c) { return c <= 32; }

// Length of the UTF-8 sequence that starts at s[i], 1 for a byte that starts no valid sequence.
std::size_t seqLen(const std::string& s, std::size_t i) {
    const std::size_t n = utf8::sequenceLength(s, i);
    // Never 0, so a loop that steps by this length always moves on.
    return n == 0 ? 1 : n;
}

// The character at s[i]; a byte that is no valid UTF-8 is read as a Windows-1252 byte, so text
// that slipped in unconverted still comes out right.
char32_t decodeAt(const std::string& s, std::size_t i, std::size_t& len) {
    std::size_t pos = i;
    char32_t cp = 0;
    const bool ok = utf8::decode(s, pos, cp);
    len = pos - i;
    // A lone byte 0xE4, for example, comes out as U+00E4. The loops of the callers step by len, so
    // they rely on decode having moved pos in this case as well.
    return ok ? cp : cp1252::toCodePoint(static_cast<unsigned char>(s[i]));
}

void removeAll(std::string& s, const std::string& what) {
    // An empty pattern would match at every position without moving i, and the loop would not end.
    if (what.empty()) return;
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        // What a removal joins together is not looked at again: taking "ab" out of "aabb" leaves
        // "ab".
        if (s.compare(i, what.size(), what) == 0) {
            i += what.size();
        } else {
            out += s[i++];
        }
    }
    s.swap(out);
}

// Left to right, not overlapping; false when there was nothing to replace.
bool replaceAll(std::string& s, std::string_view what, std::string_view with) {
    // The pattern must not be empty, or the search would find the same place for ever.
    std::size_t i = s.find(what);
    if (i == std::string::npos) return false;
    std::string out(s, 0, i);
    out.reserve(s.size());
    while (i != std::string::npos) {
        out += with;
        const std::size_t next = s.find(what, i + what.size());
        // Copies the text between two matches: in "a//b//c" the matches are at 1 and 4, so one
        // character from position 3 is taken.
        out.append(s, i + what.size(), (next == std::string::npos ? s.size() : next) - i - what.size());
        i = next;
    }
    s.swap(out);
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The platform's decimal conversion: blanks around, one optional sign, digits with at most one
// decimal sign; no exponent, no grouping. False when the text does not convert.
bool convertDecimal(const std::string& text, const std::string& decimalSign, double& result) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && isBlank(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string canon;
    std::size_t i = b;
    bool negative = false;
    if (i < e && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool haveDigit = false, haveDecimal = false;
    while (i < e) {
        if (isDigit(text[i])) {
            canon += text[i++];
            haveDigit = true;
        } else if (!haveDecimal && !decimalSign.empty() && text.compare(i, decimalSign.size(), decimalSign) == 0) {
            // from_chars expects a point whatever the regional setting, so "1,50" is collected as
            // "1.50" when the comma is the decimal sign.
            canon += '.';
            i += decimalSign.size();
            haveDecimal = true;
        } else {
            return false;
        }
    }
    if (!haveDigit) return false;
    double v = 0;
    const auto r = std::from_chars(canon.data(), canon.data() + canon.size(), v, std::chars_format::fixed);
    // A number too large for a double also ends here, and result keeps its old value.
    if (r.ec != std::errc() || r.ptr != canon.data() + canon.size()) return false;
    result = negative ? -v : v;
    return true;
}

// Negative decimals give a fraction: -2 yields 0.01.
double powerOfTen(int decimals) {
    double p = 1.0;
    for (int k = 0; k < decimals; ++k) p *= 10.0;
    for (int k = 0; k > decimals; --k) p /= 10.0;
    return p;
}

}  // namespace

std::string JoxStrings::Trim(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && isBlank(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

std::string JoxStrings::TrimRight(const std::string& text) {
    std::size_t e = text.size();
    while (e > 0 && isBlank(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(0, e);
}

// With "," as decimal sign and "." for thousands, "1.234,50 EUR" shrinks to "1234,50EUR", then
// "1234,50", and gives 1234.5. Text that does not convert gives 0, which the caller cannot tell
// from a real zero.
double JoxStrings::ToNumber(const std::string& text, bool dropBrackets) {
    if (text.empty() || text == "0") return 0;
    // Plain digits read the same under every regional setting; loops over dates and counters
    // would otherwise look the settings up for each field.
    if (text.size() <= 15 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Fifteen digits stay below 2^53, so every step is exact.
        double v = 0;
        for (char c : text) v = v * 10 + (c - '0');
        return v;
    }
    const auto regional = os::regionalSnapshot();
    const std::string& decimalSign = regional->decimalSign;
    const std::string& thousands = regional->thousandsSeparator;
    std::string s = text;
    removeAll(s, " ");
    if (dropBrackets) {
        removeAll(s, "(");
        removeAll(s, ")");
    }
    s = Trim(s);
    if (s.empty()) return 0;
    const bool startsWithDecimal = !decimalSign.empty() && s.compare(0, decimalSign.size(), decimalSign) == 0;
    // Trailing text is tolerated but leading text is not: "5 EUR" gives 5, "EUR 5" gives 0.
    if (!(s[0] == '-' || s[0] == '+' || isDigit(s[0]) || startsWithDecimal)) return 0;
    // Separators have to go before NumericCharsOnly, which would turn an unknown one into a space
    // inside the number, and convertDecimal refuses that.
    removeAll(s, thousands);
    removeAll(s, "'");
    s = NumericCharsOnly(s, false);
    // Whichever of point and comma is not the decimal sign is dropped as grouping, so "1.5" reads
    // as 15 under a decimal comma.
    if (decimalSign == ".") removeAll(s, ",");
    else if (decimalSign == ",") removeAll(s, ".");
    double v = 0;
    return convertDecimal(s, decimalSign, v) ? v : 0;
}

int32_t JoxStrings::ToInteger(const std::string& text) {
    if (text.empty()) return 0;
    const double v = std::trunc(ToNumber(text, false));
    // Out of range would be undefined behaviour; the nearest 32-bit value stands in.
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Only the fraction is scaled, which keeps large whole parts out of the product. Because of floor,
// halves go upwards for both signs: with 0 decimals 2.5 gives 3 and -2.5 gives -2.
double JoxStrings::RoundTo(double value, int decimals) {
    const double p = powerOfTen(decimals);
    const double whole = std::trunc(value);
    const double frac = value - whole;
    // At least double precision for the product and the sum, one rounding to double afterwards.
    const double t = static_cast<double>(static_cast<long double>(frac) * p + 0.5L);
    return std::floor(t) / p + whole;
}

double JoxStrings::RoundTo5(double value, int decimals, bool toFive) {
    if (!toFive) return RoundTo(value, decimals);
    // A fifth of the power of ten makes the step five units of the last decimal. With 2 decimals p
    // is 20, so 1.23 becomes 4.6, rounds to 5 and returns as 1.25.
    const double p = powerOfTen(decimals) * 0.2;
    const double whole = std::trunc(value);
    const double frac = value - whole;
    // The 1e-13 lets values whose double lies just below a half round up.
    const double t = static_cast<double>(static_cast<long double>(frac) * p + 0.5L + 1e-13L);
    return std::floor(t) / p + whole;
}

std::string JoxStrings::NumericCharsOnly(const std::string& text, bool strict) {
    // Only the first line counts; without a line break find returns npos and the whole text is
    // taken.
    std::string s = text.substr(0, text.find('\n'));
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = seqLen(s, i);
        const char c = s[i];
        const bool keep = static_cast<unsigned char>(c) <= 32 || isDigit(c) || c == ':' || c == ';' ||
                          (!strict && (c == '+' || c == ',' || c == '-' || c == '.'));
        if (keep) out += c;
        else out += ' ';  // one space for the whole character
        i += n;
    }
    return Trim(out);
}

std::string JoxStrings::NormalizePath(const std::string& path, int /*direction*/) {
    if (path.empty()) return {};
    // The passes below shrink the leading double backslash of a network path to one, so it is
    // noted here and one is put back at the end.
    const bool network = path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
    std::string s = path;
    // Every settings access builds a path: a pass that finds nothing ends it, as the next would too.
    for (int pass = 0; pass < 5; ++pass) {
        // Three separate variables make all three replacements run in each pass; joined with ||
        // they would stop at the first hit.
        const bool a = replaceAll(s, "//", "\\"), b = replaceAll(s, "/", "\\"), c = replaceAll(s, "\\\\", "\\");
        if (!a && !b && !c) break;
    }
    if (network) s.insert(0, "\\");
    return s;
}

// Keeps the length of a number's pattern: "RE-2024" becomes "RE-0000". The width matters only for
// empty text and is capped at 20 zeros.
std::string JoxStrings::ZeroTrailingDigits(const std::string& text, int width) {
    if (text.empty()) {
        if (width <= 0) return "0";
        return std::string(static_cast<std::size_t>(width > 20 ? 20 : width), '0');
    }
    std::string s = text;
    for (std::size_t i = s.size(); i > 0 && isDigit(s[i - 1]); --i) s[i - 1] = '0';
    return s;
}

std::string JoxStrings::PadRight(const std::string& text, int width) {
    if (width <= 0) return {};
    const std::size_t w = static_cast<std::size_t>(width);
    // Widths count characters, not bytes, and the cut goes through offsetOfChar so that no
    // character is split.
    const std::size_t n = utf8::length(text);
    if (n == w) return text;
    if (n < w) return text + std::string(w - n, ' ');
    return text.substr(0, utf8::offsetOfChar(text, w));
}

std::string JoxStrings::TrimTo(const std::string& text, int maxLength) {
    // Trimming comes before cutting, so a blank at the cut stays: "ab cd" cut to 3 gives "ab ",
    // where CutTo gives "ab".
    const std::string s = Trim(text);
    const std::size_t m = maxLength < 0 ? 0 : static_cast<std::size_t>(maxLength);
    return utf8::length(s) > m ? s.substr(0, utf8::offsetOfChar(s, m)) : s;
}

std::string JoxStrings::CutTo(const std::string& text, int maxLength) {
    const std::size_t m = maxLength < 0 ? 0 : static_cast<std::size_t>(maxLength);
    // Text that fits is returned with its trailing blanks; only a cut text is trimmed.
    if (utf8::length(text) <= m) return text;
    return TrimRight(text.substr(0, utf8::offsetOfChar(text, m)));
}

int JoxStrings::CountChar(const std::string& text, char32_t character) {
    int n = 0;
    for (std::size_t i = 0, len = 0; i < text.size(); i += len)
        if (decodeAt(text, i, len) == character) ++n;
    return n;
}

int JoxStrings::CountCharNoCase(const std::string& text, char32_t character) {
    if (!utf8::isScalar(character)) return 0;  // no text holds it
    const std::string lowered = cp1252::lower(text);
    const std::string wanted = cp1252::lower(utf8::encode(character));
    std::size_t len = 0;
    // Text and character pass through the same lowering, so they are compared in the same form.
    const char32_t c = wanted.empty() ? character : decodeAt(wanted, 0, len);
    return CountChar(lowered, c);
}

// Positions start at 1. A character that does not occur gives the number of characters in the
// text, and empty text gives 0.
int JoxStrings::PosOfChar(const std::string& text, char32_t character) {
    int pos = 0;
    for (std::size_t i = 0, len = 0; i < text.size(); i += len) {
        ++pos;
        if (decodeAt(text, i, len) == character) return pos;
    }
    return pos;
}

char* JoxStrings::RemoveChar(char* buffer, char32_t character) {
    if (!utf8::isScalar(character)) return buffer + std::strlen(buffer);  // no text holds it
    const std::string what = utf8::encode(character);
    char* out = buffer;
    for (char* in = buffer; *in != '\0';) {
        // strncmp stops at the terminating zero, so a match is not sought beyond the end of the
        // buffer.
        if (std::strncmp(in, what.c_str(), what.size()) == 0) {
            in += what.size();
        } else {
            *out++ = *in++;
        }
    }
    *out = '\0';
    // Points at the new terminating zero, so subtracting buffer gives the remaining length.
    return out;
}

// A buffer starts a scan and nullptr continues it. Tokens point into the buffer, which is
// overwritten at the separators and must outlive the scan. "a;;b;" yields "a", "", "b" and then
// nullptr.
char* JoxStrings::NextToken(char* buffer, const std::string& separator) {
    static char* scan = nullptr;  // one scan at a time in the process
    if (buffer != nullptr) scan = buffer;
    if (scan == nullptr) return nullptr;
    char* token = scan;
    char* hit = separator.empty() ? nullptr : std::strstr(scan, separator.c_str());
    if (hit != nullptr) {
        *hit = '\0';
        scan = hit + separator.size();
        if (*scan == '\0') scan = nullptr;  // no empty last token
    } else {
        scan = nullptr;
    }
    return token;
}

// The caller owns the returned array and releases it with delete[].
char16_t* JoxStrings::ToWide(const std::string& text) {
    std::u16string w;
    for (std::size_t i = 0, len = 0; i < text.size(); i += len) {
        char32_t cp = decodeAt(text, i, len);
        if (cp >= 0x10000) {
            // Characters above the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600,
            // which gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            w += static_cast<char16_t>(0xD800 + (cp >> 10));
            w += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            w += static_cast<char16_t>(cp);
        }
    }
    auto* out = new char16_t[w.size() + 1];
    std::memcpy(out, w.data(), w.size() * sizeof(char16_t));
    out[w.size()] = u'\0';
    return out;
}

std::string JoxStrings::ToUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0, len = 0; i < text.size(); i += len) {
        const std::string ch = utf8::encode(decodeAt(text, i, len));
        // The result holds at most 253 bytes and ends with a whole character: after 252 bytes a
        // two-byte character no longer fits and ends the loop.
        if (out.size() + ch.size() > 253) break;
        out += ch;
    }
    return out;
}
