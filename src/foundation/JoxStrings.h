#pragma once
// Text and number helpers for what users type and for texts that become part of a path.
// Texts are UTF-8; every operation that pads, cuts, counts or looks at "characters" works on
// characters, never on the bytes of a multi-byte sequence. Number parsing follows the current
// regional decimal sign and thousands separator (platform/os/Regional.h), read at every call.
// The class has no state; the members are static so both JoxStrings().X() and JoxStrings::X() work.
#include <cstdint>
#include <string>

class JoxStrings {
public:
    // A typed number: spaces, apostrophes and the thousands separator go, cut at the first line
    // feed, must start with a sign, digit or decimal sign; 0 for anything that does not convert.
    static double ToNumber(const std::string& text, bool dropBrackets);
    // ToNumber truncated toward zero; 0 for an empty text.
    static int32_t ToInteger(const std::string& text);
    // Halves away from zero for positive values, toward zero for negative ones (see the .cpp).
    static double RoundTo(double value, int decimals);
    // With toFive: steps of five units of the last decimal (0.05 for two decimals).
    static double RoundTo5(double value, int decimals, bool toFive);
    // Cut at the first line feed; every character above the blank but digits, ':' and ';'
    // (and without strict also '+', ',', '-', '.') becomes a space; trimmed.
    static std::string NumericCharsOnly(const std::string& text, bool strict);
    // Backslashes throughout, runs of separators collapsed, a leading "\\" kept. The direction
    // (0 or 1) does not change the result.
    static std::string NormalizePath(const std::string& path, int direction = 0);
    // The zero pattern of a number text ("RE2024-0815" -> "RE2024-0000"); an empty text gives
    // width zeros ("0" for width 0). Widths are capped at 20, texts at 254 characters.
    static std::string ZeroTrailingDigits(const std::string& text, int width);
    static std::string PadRight(const std::string& text, int width);
    static std::string TrimTo(const std::string& text, int maxLength);
    static std::string CutTo(const std::string& text, int maxLength);
    static int CountChar(const std::string& text, char32_t character);
    static int CountCharNoCase(const std::string& text, char32_t character);
    // 1-based position of the first occurrence; the length of the text when it does not occur.
    static int PosOfChar(const std::string& text, char32_t character);
    // Removes every occurrence in place; returns a pointer to the terminating zero.
    static char* RemoveChar(char* buffer, char32_t character);
    // Splits a zero-terminated buffer in place; a non-null buffer starts a new scan, null goes
    // on with the current one (one scan at a time in the process).
    static char* NextToken(char* buffer, const std::string& separator);
    // The text as a new zero-terminated UTF-16 array (from UTF-8); free it with delete[].
    static char16_t* ToWide(const std::string& text);
    // The text already is UTF-8 in memory: returns it cut to at most 253 bytes at a character boundary.
    static std::string ToUtf8(const std::string& text);

    // Safe names and character replacement (implemented in JoxStringsSafe.cpp).
    static std::string SafeFileName(const std::string& text);
    static std::string SafeFileNameKeepDot(const std::string& text);
    static std::string SafeName(const std::string& text);
    static std::string CleanFileName(const std::string& text);
    // A folder name of dots and blanks only ("..") names no folder of its own but the one above:
    // "_" stands for it; any other name is returned as it is.
    static std::string OwnFolderName(const std::string& name);
    static std::string RemoveSpecialChars(const std::string& text);
    static std::string DigitsOnly(const std::string& text);
    static std::string ReplaceUmlauts(const std::string& text);

    // Trimming of the blanks (codes 0 to 32) at both ends / at the end.
    static std::string Trim(const std::string& text);
    static std::string TrimRight(const std::string& text);
};
