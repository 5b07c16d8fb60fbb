#pragma once
// Code points in and out of UTF-8, and the Windows-1252 byte of a code point; internal to the
// rich-text readers and writers.
#include <cstddef>
#include <string>
#include <string_view>

namespace richtext::detail {

void appendUtf8(std::string& out, char32_t cp);

// Decodes the code point at pos and advances pos; a broken sequence gives U+FFFD and advances
// one byte. valid is false then.
char32_t nextCodePoint(std::string_view s, std::size_t& pos, bool* valid = nullptr);

bool isValidUtf8(std::string_view s);

// The code point of a Windows-1252 byte.
char32_t fromCp1252(unsigned char byte);

// The Windows-1252 byte of a code point, or -1.
int toCp1252(char32_t cp);

}  // namespace richtext::detail
