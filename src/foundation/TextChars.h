#pragma once
// Character-wise work on UTF-8 texts for the foundation's own operations: decode to code points,
// encode back. A byte that is not part of a valid UTF-8 sequence is taken as its Windows-1252
// character, so no text is ever lost.
#include <string>
#include <string_view>

namespace textchars {

std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view chars);
// Number of characters.
std::size_t length(std::string_view utf8);

}  // namespace textchars
