/*
 * Maps the engine's type numbers, value types and names onto each other and converts booleans and
 * numbers from and to text. Reading is lenient: text that cannot be read gives false or 0 instead
 * of an error. Writing never yields "nan", "inf" or "-0".
 */
#include "platform/report/core/Types.h"

#include "platform/os/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace report {

// The three barcode numbers are compared whole before the bit tests, as they share the barcode
// bit: 0x40000002 is Ean13, while a barcode with another symbology becomes Qr. With several type
// bits set the first test that hits wins, and 0 gives Text.
ValueType typeFromNumber(std::uint32_t n) {
    if (n == kTypeQr) return ValueType::Qr;
    if (n == kTypeEan13) return ValueType::Ean13;
    if (n == kTypeEan8) return ValueType::Ean8;
    if (n & kTypeBarcode) return ValueType::Qr;
    if (n & kTypePicture) return ValueType::Picture;
    if (n & kTypeText) return ValueType::Text;
    if (n & kTypeNumber) return ValueType::Number;
    if (n & kTypeBool) return ValueType::Bool;
    if (n & kTypeRtf) return ValueType::Rtf;
    return ValueType::Text;
}

std::uint32_t typeNumber(ValueType t) {
    switch (t) {
    case ValueType::Text: return kTypeText;
    case ValueType::Number: return kTypeNumber;
    case ValueType::Bool: return kTypeBool;
    case ValueType::Rtf: return kTypeRtf;
    case ValueType::Picture: return kTypePicture;
    case ValueType::Qr: return kTypeQr;
    case ValueType::Ean13: return kTypeEan13;
    case ValueType::Ean8: return kTypeEan8;
    }
    return kTypeText;
}

std::string_view typeName(ValueType t) {
    switch (t) {
    case ValueType::Text: return "text";
    case ValueType::Number: return "number";
    case ValueType::Bool: return "bool";
    case ValueType::Rtf: return "rtf";
    case ValueType::Picture: return "picture";
    case ValueType::Qr: return "qr";
    case ValueType::Ean13: return "ean13";
    case ValueType::Ean8: return "ean8";
    }
    return "text";
}

std::string_view kindName(DeclKind k) {
    switch (k) {
    case DeclKind::Variable: return "variable";
    case DeclKind::Field: return "field";
    case DeclKind::Sum: return "sum";
    case DeclKind::User: return "user";
    }
    return "variable";
}

bool boolValue(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (s == "1") return true;
    // Checked before the loop, which indexes four characters.
    if (s.size() != 4) return false;
    const char t[] = "true";
    for (int i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != t[i]) return false;
    return true;
}

// Separators are dropped wherever they stand and a comma becomes the decimal point: "1'234,50"
// turns into "1234.50" and gives 1234.5.
double numberValue(std::string_view s) {
    std::string clean;
    clean.reserve(s.size());
    for (char c : s) {
        if (c == '\'' || c == ' ' || c == '\t') continue;
        clean.push_back(c == ',' ? '.' : c);
    }
    if (!clean.empty() && clean.front() == '+') clean.erase(0, 1);
    if (clean.empty()) return 0;
    char* end = nullptr;
    const double v = os::parseNumber(clean.c_str(), &end);
    // Only a parse that stops at the first character fails; what follows a number is not checked.
    if (end == clean.c_str() || !std::isfinite(v)) return 0;
    return v;
}

void appendNumberText(std::string& out, double v) {
    if (!std::isfinite(v) || v == 0) { out.push_back('0'); return; }
    // From here up the fixed form would not surely fit the buffer. Below it the cast to long long
    // is in range.
    if (std::fabs(v) >= 1e15) { out += os::numberText(v, 'g', 17); return; }
    char buf[48];
    // A whole number has no decimals to trim: written as the integer it is (most sizes, colours, flags).
    if (v == std::trunc(v)) {
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        out.append(buf, static_cast<std::size_t>(r.ptr - buf));
        return;
    }
    // Ten decimals at most, without trailing zeros; below |1e15| they fit the buffer.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 10);
    char* end = r.ptr;
    while (end > buf && end[-1] == '0') --end;
    if (end > buf && end[-1] == '.') --end;
    // A tiny negative value rounds to "-0.0000000000" and is trimmed to "-0"; the sign goes too.
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0') { out.push_back('0'); return; }
    out.append(buf, static_cast<std::size_t>(end - buf));
}

std::string numberText(double v) {
    std::string s;
    appendNumberText(s, v);
    return s;
}

}  // namespace report
