#pragma once
// Base64 of RFC 4648 (standard alphabet, "=" padding) for position texts that carry a picture.
// The decoder is lenient the way stored texts need: it stops at the first "=" or at the first
// character outside the alphabet and returns what it decoded up to there.
#include <cstddef>
#include <string>
#include <string_view>

inline const std::string Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(const void* bytes, std::size_t length);
inline std::string Base64Encode(std::string_view bytes) { return Base64Encode(bytes.data(), bytes.size()); }

// Bytes (any values, zero bytes included) in a std::string.
std::string Base64Decode(std::string_view text);
