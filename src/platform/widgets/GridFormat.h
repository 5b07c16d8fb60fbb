#pragma once
// Number formatting, number reading and sort comparisons of the string grid. Plain C++ so that
// the rules can be tested without a window.
#include <optional>
#include <string>
#include <string_view>

namespace widgets {

// The sort styles of the grid, numbered with the codes the forms store in their settings.
enum class SortStyle : int {
    Automatic = 0,          // numbers when both cells read as numbers, else AlphaCase
    Alphabetic = 1,         // the same as AlphaCase
    Numeric = 2,            // by value; a cell that is no number counts as 0
    Date = 3,               // "dd.mm.yyyy" (also d.m.yy, yyyy-mm-dd), optionally with a time
    AlphaNoCase = 4,        // by character codes, case ignored
    AlphaCase = 5,          // by character codes
    Financial = 9,          // numbers with currency texts ignored, "(12.50)" negative
    AnsiAlphaCase = 10,     // by the collation of the locale (umlauts beside their letter)
    AnsiAlphaNoCase = 11,   // the same, case ignored
    AlphaNumeric = 18,      // numbers first (by value), then texts by character codes
    AlphaNumericNoCase = 19,// the same, texts case ignored
    Natural = 20,           // digit runs compared as numbers ("Pos 2" before "Pos 10"), case ignored
};

// A style from its stored code; Automatic for an unknown code.
SortStyle sortStyleFromCode(int code);

// -1, 0, 1. Blank cells are not special here (the grid puts them last when asked).
int compareCells(SortStyle style, std::string_view a, std::string_view b);

struct NumberSigns {
    char decimal = '.';
    std::string thousands = "'";   // UTF-8; may be empty
};

// Reads a cell as a number: blanks and thousands separators are ignored, the decimal sign or a
// "." is the decimal point, a leading "-" or "+" is kept. nullopt when the text is no number.
std::optional<double> readNumber(std::string_view text, const NumberSigns& signs = {});

// Formats a number with a format as the forms give it:
//  - printf style: "%.2f", "%.0f", "%d", "%.2n" (n: with thousands separators), "%.0" as "%.0f";
//  - picture style: "#,###,##0.00", "0", "(#,###,##0.00)", "##,###,#0.000": "0" forces a digit,
//    "#" an optional one, "," asks for thousands separators, "." places the decimal sign;
//    text around the picture is kept.
// Rounds half away from zero. An empty format gives the general number text.
std::string formatNumber(std::string_view format, double value, const NumberSigns& signs = {});

// Parses a date text as the Date sort style does; days since 1.1.1 or nullopt.
std::optional<double> readDate(std::string_view text);

}  // namespace widgets
