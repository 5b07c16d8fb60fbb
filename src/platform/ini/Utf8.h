#pragma once
// UTF-8 in memory: one place that reads and writes code points. Only well-formed sequences count
// as characters; overlong forms, surrogates and values beyond U+10FFFF are broken sequences.
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// True for a Unicode scalar value (no surrogate, at most U+10FFFF).
bool isScalar(char32_t cp);

// Length (1 to 4) of the well-formed sequence at pos; 0 when none starts there or pos is at the end.
std::size_t sequenceLength(std::string_view s, std::size_t pos);

// Decodes the character at pos and moves pos past it. A broken sequence gives false and moves pos
// one byte; cp is then unspecified.
bool decode(std::string_view s, std::size_t& pos, char32_t& cp);

// Appends the code point; one that is no scalar value is written as U+FFFD.
void append(std::string& out, char32_t cp);
std::string encode(char32_t cp);

bool isValid(std::string_view s);

// Characters of the text; each byte of a broken sequence counts as one.
std::size_t length(std::string_view s);

// Byte offset after the first n characters (counted as length() does); the text's size when shorter.
std::size_t offsetOfChar(std::string_view s, std::size_t n);

}  // namespace utf8
