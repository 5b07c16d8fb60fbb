/*
 * Converts between Windows-1252 bytes and UTF-8 through code points, with toCodePoint and toByte
 * as the two directions that the text functions build on. Case mapping decodes a character, maps
 * its single byte and encodes it again, so it reaches just the letters this code page has. The
 * loops over UTF-8 rely on utf8::decode moving pos forward even when it fails; otherwise they
 * would not end.
 */
#include "platform/ini/Cp1252.h"

#include <array>
#include <cstdint>

#include "platform/ini/Utf8.h"

namespace cp1252 {
namespace {

// 0x80..0x9F; the undefined bytes map to the C1 code points of the same value, as on Windows.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// map is upperByte or lowerByte. Broken sequences and characters without a byte are copied as they
// stand, so nothing is lost.
template <class ByteMap>
std::string mapCase(std::string_view text, ByteMap map) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        if (!utf8::decode(text, pos, cp)) {
            out.append(text.substr(start, pos - start));
            continue;
        }
        const int b = toByte(cp);
        if (b < 0) {
            out.append(text.substr(start, pos - start));
        } else {
            utf8::append(out, toCodePoint(map(static_cast<unsigned char>(b))));
        }
    }
    return out;
}

}  // namespace

char32_t toCodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return b;
}

// Outside 0x80..0x9F byte and code point are equal; the rest is searched in kHigh, so U+20AC at
// index 0 gives 0x80.
int toByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

unsigned char lowerByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // 0xD7 is the multiplication sign, not a letter. The pairs in the switch are not 32 apart:
    // 0x9F goes to 0xFF.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

namespace {
// Runs of ASCII are the same in both encodings and are copied whole: most texts are mostly ASCII.
std::size_t asciiRun(std::string_view s, std::size_t from) {
    while (from < s.size() && static_cast<unsigned char>(s[from]) < 0x80) ++from;
    return from;
}
}  // namespace

std::string toUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 8);
    for (std::size_t i = 0; i < ansi.size();) {
        const std::size_t end = asciiRun(ansi, i);
        out.append(ansi.substr(i, end - i));
        if (end < ansi.size()) utf8::append(out, toCodePoint(static_cast<unsigned char>(ansi[end])));
        // Steps over the byte just converted; after a final ASCII run this is size + 1, which also
        // ends the loop.
        i = end + 1;
    }
    return out;
}

std::string fromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = asciiRun(text, pos);
        out.append(text.substr(pos, end - pos));
        pos = end;
        // Without this, text ending in ASCII would be decoded past its end and gain a '?'.
        if (pos == text.size()) break;
        char32_t cp = 0;
        const int b = utf8::decode(text, pos, cp) ? toByte(cp) : -1;
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

bool representable(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        if (!utf8::decode(text, pos, cp) || toByte(cp) < 0) return false;
    }
    return true;
}

std::string upper(std::string_view text) { return mapCase(text, upperByte); }
std::string lower(std::string_view text) { return mapCase(text, lowerByte); }

bool equalsNoCase(std::string_view a, std::string_view b) {
    return lower(a) == lower(b);
}

}  // namespace cp1252
