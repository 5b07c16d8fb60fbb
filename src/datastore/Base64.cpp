/*
 * Turns bytes into Base64 text and back, three bytes to four characters, both directions using the
 * shared alphabet string, where a character's position is its 6-bit value.
 */
#include "datastore/Base64.h"

std::string Base64Encode(const void* bytes, std::size_t length) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    // Rounded up to whole groups and prefilled with "=": 4 bytes give 8 characters.
    std::string out((length + 2) / 3 * 4, '=');
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3, o += 4) {
        const unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        o[0] = Base64Alphabet[(v >> 18) & 63];
        o[1] = Base64Alphabet[(v >> 12) & 63];
        o[2] = Base64Alphabet[(v >> 6) & 63];
        o[3] = Base64Alphabet[v & 63];
    }
    const std::size_t rest = length - i;
    if (rest) {  // the padding is in place already
        // Missing bytes count as zero bits: "Ma" becomes "TWE=".
        const unsigned v = (p[i] << 16) | (rest == 2 ? p[i + 1] << 8 : 0);
        o[0] = Base64Alphabet[(v >> 18) & 63];
        o[1] = Base64Alphabet[(v >> 12) & 63];
        if (rest == 2) o[2] = Base64Alphabet[(v >> 6) & 63];
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    std::string out;
    unsigned acc = 0;
    int n = 0;
    for (char ch : text) {
        auto pos = Base64Alphabet.find(ch);
        // A line break is outside the alphabet too and ends the decoding; complete groups before
        // it are kept.
        if (ch == '=' || ch == '\0' || pos == std::string::npos) break;
        acc = (acc << 6) | static_cast<unsigned>(pos);
        if (++n == 4) {
            out += static_cast<char>((acc >> 16) & 0xFF);
            out += static_cast<char>((acc >> 8) & 0xFF);
            out += static_cast<char>(acc & 0xFF);
            acc = 0;
            n = 0;
        }
    }
    // A partial group: two characters give one byte, three give two, one gives nothing.
    if (n == 2) {
        out += static_cast<char>((acc >> 4) & 0xFF);
    } else if (n == 3) {
        // Three characters hold 18 bits, of which the lowest two are filler: "TWE" gives 77 and
        // 97, "Ma".
        out += static_cast<char>((acc >> 10) & 0xFF);
        out += static_cast<char>((acc >> 2) & 0xFF);
    }
    return out;
}
