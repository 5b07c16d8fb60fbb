/*
 * Writes and reads numbers through std::to_chars and std::from_chars, which ignore the locale, and
 * adds what these lack compared with printf and strtod: upper-case forms, leading blanks, a
 * hexadecimal prefix and results for values out of range. The double and long double functions
 * share the templates write() and read(). generalNumberText() builds its form by hand from a
 * scientific text. For code that formats through the C library instead, a scope object switches
 * the calling thread's locale and puts it back.
 */
#include "platform/os/NumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <system_error>
#include <vector>
#include <locale.h>

namespace os {
namespace {

std::chars_format formatOf(char conversion) {
    switch (conversion) {
    case 'f': case 'F': return std::chars_format::fixed;
    case 'e': case 'E': return std::chars_format::scientific;
    default: return std::chars_format::general;
    }
}

template <class T>
std::string write(T value, char conversion, int precision) {
    const std::chars_format fmt = formatOf(conversion);
    // Room for the precision plus 128 characters suffices except for large values in fixed form:
    // the largest double has 309 digits before the point, fails at 128 and fits after one growth
    // to 512.
    std::vector<char> buf(precision < 0 ? 128 : 128 + static_cast<std::size_t>(precision));
    for (;;) {
        const auto r = precision < 0 ? std::to_chars(buf.data(), buf.data() + buf.size(), value, fmt)
                                     : std::to_chars(buf.data(), buf.data() + buf.size(), value, fmt, precision);
        if (r.ec == std::errc()) {
            std::string s(buf.data(), r.ptr);
            if (conversion == 'E' || conversion == 'G' || conversion == 'F')
                for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return s;
        }
        buf.resize(buf.size() * 4);  // a fixed text of a large number
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// from_chars leaves the value alone when it is out of range: the decimal exponent of the text's first
// significant digit tells overflow from underflow, as strtod's +-HUGE_VAL and 0.
bool overflows(std::string_view t) {
    // lead counts the digits before the point from the first significant one, or, negatively, the
    // zeros between the point and that digit. "123e400" gives 3 + 400, above 0, so it overflows;
    // "0.001e-400" gives -2 - 400 and underflows.
    long exp10 = 0;
    bool seenPoint = false, significant = false;
    long lead = 0;
    std::size_t i = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (!significant && c != '0') significant = true;
            if (significant && !seenPoint) ++lead;
            if (!significant && seenPoint) --lead;
        } else {
            break;
        }
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        long e = 0;
        // from_chars() accepts no leading "+", so that one is stepped over.
        std::from_chars(t.data() + i + 1 + (i + 1 < t.size() && t[i + 1] == '+'), t.data() + t.size(), e);
        exp10 = e;
    }
    return lead + exp10 > 0;
}

template <class T>
T read(std::string_view text, std::size_t* used) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const char* const first = text.data() + i;
    const char* const last = text.data() + text.size();
    T value = 0;
    std::from_chars_result r{first, std::errc::invalid_argument};
    // The prefix counts only when something that can start a number follows. A bare "0x" goes to
    // the decimal reading instead, which takes the "0" and stops at the "x". from_chars() wants
    // the hexadecimal digits without their prefix, hence first + 2.
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X') &&
        (std::isxdigit(static_cast<unsigned char>(first[2])) || (first[2] == '.' && last - first > 3)))
        r = std::from_chars(first + 2, last, value, std::chars_format::hex);
    if (r.ec == std::errc::invalid_argument) r = std::from_chars(first, last, value, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) {
        // Blanks and a sign already passed do not count when no number follows.
        if (used) *used = 0;
        return 0;
    }
    if (r.ec == std::errc::result_out_of_range) {
        // errno is set here but not cleared on success, so a caller that tests it has to zero it
        // beforehand.
        errno = ERANGE;
        value = overflows(std::string_view(first, static_cast<std::size_t>(r.ptr - first)))
                    ? static_cast<T>(HUGE_VALL)
                    : T(0);
    }
    // Counted from the start of the text, with blanks and sign: " -1.5x" gives 5.
    if (used) *used = static_cast<std::size_t>(r.ptr - text.data());
    return negative ? -value : value;
}

}  // namespace

std::string numberText(double value, char conversion, int precision) { return write(value, conversion, precision); }

std::string numberText(long double value, char conversion, int precision) {
    return write(value, conversion, precision);
}

std::string generalNumberText(double value) {
    if (!std::isfinite(value)) return write(value, 'g', 15);
    if (value == 0) return "0";  // also -0
    // Rounded to 15 significant digits first: the form follows the rounded value.
    char buf[64];
    // One digit before the point and 14 after it make 15. 999999999999999.9 rounds up to
    // 1.00000000000000e+15 here and so comes out as "1E15", not as 16 plain digits.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string s(buf, r.ptr);
    const std::size_t e = s.find('e');
    const bool negative = s[0] == '-';
    const std::string mantissa = s.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    int exponent = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    // The point is dropped, so that digits holds the significant figures alone and the exponent
    // alone says where the point goes.
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (exponent >= 15 || exponent < -5) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent >= 0) {
        // 1200 has the digits "12" and exponent 3, so whole is 4 and two zeros are added. 123.45
        // has exponent 2, and the point goes after the third digit.
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) out = digits + std::string(whole - digits.size(), '0');
        else out = digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        // 0.00001 has exponent -5 and gets four zeros before its "1".
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return negative ? "-" + out : out;
}

double parseNumber(std::string_view text, std::size_t* used) { return read<double>(text, used); }

long double parseLongNumber(std::string_view text, std::size_t* used) { return read<long double>(text, used); }

double parseNumber(const char* text, char** end) {
    if (!text) {
        if (end) *end = nullptr;
        return 0;
    }
    std::size_t used = 0;
    const double v = read<double>(std::string_view(text), &used);
    // Without a number used is 0 and *end equals text, which is how a caller walking a string
    // notices it.
    if (end) *end = const_cast<char*>(text) + used;
    return v;
}

CNumbersOnThisThread::CNumbersOnThisThread() {
    // The thread's own locale with the numbers of "C": dates, messages and collation stay.
    const locale_t base = ::duplocale(::uselocale(static_cast<locale_t>(nullptr)));
    if (!base) return;
    // On success newlocale() takes over base, which must not be freed then; on failure base is
    // still ours to free.
    const locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", base);
    if (!c) {
        ::freelocale(base);
        return;
    }
    own_ = c;
    previous_ = ::uselocale(c);
}

// The thread goes back to its previous locale before own_ is freed, as a locale in use must not be
// released. uselocale() acts on the calling thread, so the object has to end on the thread that
// made it. A null own_ means the constructor changed nothing.
CNumbersOnThisThread::~CNumbersOnThisThread() {
    if (!own_) return;
    ::uselocale(static_cast<locale_t>(previous_));
    ::freelocale(static_cast<locale_t>(own_));
}

}  // namespace os
