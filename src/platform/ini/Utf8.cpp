/*
 * Converts between UTF-8 bytes and code points and keeps no state. Reading rests on one decoder,
 * read(), which reports a broken sequence as length 0 and leaves the reaction to its callers.
 * sequenceLength() and decode() call it directly, and the functions that walk a whole text go
 * through sequenceLength(). Where a walk goes on after a broken sequence it steps one byte, so a
 * position below the end moves forward and the loops finish.
 */
#include "platform/ini/Utf8.h"

namespace utf8 {

bool isScalar(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

namespace {

// The code point of the well-formed sequence at pos, with its length; len is 0 for none.
char32_t read(std::string_view s, std::size_t pos, std::size_t& len) {
    len = 0;
    if (pos >= s.size()) return 0;
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        len = 1;
        return b0;
    }
    std::size_t n = 0;
    char32_t cp = 0, min = 0;
    // min is the smallest value that needs n bytes. C0 AF decodes to 0x2F, below 0x80, and is
    // refused further down as an overlong form.
    if ((b0 & 0xE0) == 0xC0) { n = 2; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { n = 3; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { n = 4; cp = b0 & 0x07; min = 0x10000; }
    else return 0;
    // pos is below the size here, so the subtraction cannot wrap, as a sum with a huge pos could.
    if (n > s.size() - pos) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || !isScalar(cp)) return 0;
    len = n;
    return cp;
}

}  // namespace

std::size_t sequenceLength(std::string_view s, std::size_t pos) {
    std::size_t len = 0;
    read(s, pos, len);
    return len;
}

bool decode(std::string_view s, std::size_t& pos, char32_t& cp) {
    std::size_t len = 0;
    cp = read(s, pos, len);
    pos += len == 0 ? 1 : len;
    return len != 0;
}

void append(std::string& out, char32_t cp) {
    if (!isScalar(cp)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC: the top 4 bits, then 6 and 6.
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

std::string encode(char32_t cp) {
    std::string out;
    append(out, cp);
    return out;
}

bool isValid(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t len = sequenceLength(s, pos);
        // A zero length must end the loop here, since adding it to pos would repeat the same
        // position forever.
        if (len == 0) return false;
        pos += len;
    }
    return true;
}

std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) {
        const std::size_t len = sequenceLength(s, pos);
        pos += len == 0 ? 1 : len;
    }
    return n;
}

std::size_t offsetOfChar(std::string_view s, std::size_t n) {
    std::size_t pos = 0;
    for (; pos < s.size() && n > 0; --n) {
        const std::size_t len = sequenceLength(s, pos);
        pos += len == 0 ? 1 : len;
    }
    return pos;
}

}  // namespace utf8
