#pragma once
// Windows-1252 on disk, UTF-8 in memory. All 256 bytes map both ways: the five bytes Windows
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 etc., as Windows does.
#include <string>
#include <string_view>

namespace cp1252 {

// Bytes in Windows-1252 to UTF-8.
std::string toUtf8(std::string_view ansi);

// UTF-8 to Windows-1252; characters without a byte (and broken UTF-8 sequences) become '?'.
std::string fromUtf8(std::string_view utf8);

// True when every character of the (valid) UTF-8 text has a Windows-1252 byte.
bool representable(std::string_view utf8);

// Case mapping of ASCII and the Windows-1252 letters ("ä" <-> "Ä", "š" <-> "Š", "ÿ" <-> "Ÿ").
// Other characters pass unchanged; "ß" stays "ß".
std::string upper(std::string_view utf8);
std::string lower(std::string_view utf8);

// Comparison without regard to case, by the mapping above.
bool equalsNoCase(std::string_view a, std::string_view b);

// The code point of one byte, and the byte of a code point (-1 when it has none).
char32_t toCodePoint(unsigned char byte);
int toByte(char32_t cp);

// The same mappings on single Windows-1252 bytes. Inline: every name comparison of a profile file
// maps each of its bytes.
inline unsigned char upperByte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return c;
    }
}
unsigned char lowerByte(unsigned char c);

}  // namespace cp1252
