#include "platform/richtext/Utf8.h"

#include <array>

#include "platform/ini/Cp1252.h"

namespace richtext::detail {

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t nextCodePoint(std::string_view s, std::size_t& pos, bool* valid) {
    auto fail = [&]() -> char32_t {
        ++pos;
        if (valid) *valid = false;
        return 0xFFFD;
    };
    if (valid) *valid = true;
    const auto c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) {
        ++pos;
        return c;
    }
    int len = 0;
    char32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
    else return fail();
    if (pos + len > s.size()) return fail();
    for (int i = 1; i < len; ++i) {
        const auto cc = static_cast<unsigned char>(s[pos + i]);
        if ((cc & 0xC0) != 0x80) return fail();
        cp = (cp << 6) | (cc & 0x3F);
    }
    // overlong forms, surrogates and values beyond Unicode are broken sequences
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return fail();
    pos += len;
    return cp;
}

bool isValidUtf8(std::string_view s) {
    std::size_t pos = 0;
    bool ok = true;
    while (pos < s.size() && ok) nextCodePoint(s, pos, &ok);
    return ok;
}

namespace {
const std::array<char32_t, 128>& highTable() {
    static const std::array<char32_t, 128> table = [] {
        std::array<char32_t, 128> t{};
        for (int b = 0; b < 128; ++b) {
            const std::string u = cp1252::toUtf8(std::string(1, static_cast<char>(0x80 + b)));
            std::size_t pos = 0;
            t[b] = u.empty() ? 0xFFFD : nextCodePoint(u, pos);
        }
        return t;
    }();
    return table;
}
}  // namespace

char32_t fromCp1252(unsigned char byte) {
    return byte < 0x80 ? byte : highTable()[byte - 0x80];
}

int toCp1252(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    const auto& t = highTable();
    for (int b = 0; b < 128; ++b)
        if (t[b] == cp) return 0x80 + b;
    return -1;
}

}  // namespace richtext::detail
