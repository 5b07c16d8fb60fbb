/*
 * Hands each call on to the utf8 and cp1252 helpers, adding only U+FFFD for a sequence that does
 * not decode.
 */
#include "platform/richtext/Utf8.h"

#include "platform/ini/Cp1252.h"
#include "platform/ini/Utf8.h"

namespace richtext::detail {

void appendUtf8(std::string& out, char32_t cp) { utf8::append(out, cp); }

char32_t nextCodePoint(std::string_view s, std::size_t& pos, bool* valid) {
    char32_t cp = 0;
    const bool ok = utf8::decode(s, pos, cp);
    // Lets a caller tell a broken sequence from a real U+FFFD in the text.
    if (valid) *valid = ok;
    return ok ? cp : 0xFFFD;
}

bool isValidUtf8(std::string_view s) { return utf8::isValid(s); }

char32_t fromCp1252(unsigned char byte) { return cp1252::toCodePoint(byte); }

int toCp1252(char32_t cp) { return cp1252::toByte(cp); }

}  // namespace richtext::detail
