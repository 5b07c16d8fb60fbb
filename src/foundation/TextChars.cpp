/*
 * Converts between UTF-8 and code points so that callers can work on one array element per
 * character. Valid text comes back from decode and encode byte for byte; a stray byte comes back
 * as the UTF-8 form of its Windows-1252 character, so the text may grow.
 */
#include "foundation/TextChars.h"

#include "platform/ini/Cp1252.h"

namespace textchars {

std::u32string decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = 0;
        char32_t cp = 0;
        if (c < 0x80) { out.push_back(c); ++i; continue; }
        // The lead byte gives n, the number of bytes that follow, and the top bits of the
        // character. A lone continuation byte or one from 0xF8 up leaves n at 0 and goes to the
        // fallback.
        if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
        bool ok = n > 0;
        if (ok) {
            for (int k = 1; k <= n; ++k) {
                if (i + k >= s.size()) { ok = false; break; }
                const unsigned char d = static_cast<unsigned char>(s[i + k]);
                if ((d & 0xC0) != 0x80) { ok = false; break; }
                cp = (cp << 6) | (d & 0x3F);
            }
        }
        // Rejects characters written longer than needed and those beyond Unicode's range: C0 AF
        // would otherwise decode to "/".
        if (ok && ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF))))
            ok = false;
        if (ok) {
            out.push_back(cp);
            i += static_cast<std::size_t>(n) + 1;
        } else {
            // Only this one byte is consumed, so the bytes after it get their own chance: E9 74
            // gives "é" and then "t". The recursion ends because its input is already converted to
            // UTF-8.
            const std::u32string one = decode(cp1252::toUtf8(std::string_view(&s[i], 1)));
            out += one;
            ++i;
        }
    }
    return out;
}

std::string encode(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t cp : chars) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Six bits go into each following byte, the rest into the lead byte: "ä" (E4) becomes
            // C3 A4.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::size_t length(std::string_view utf8) { return decode(utf8).size(); }

}  // namespace textchars
