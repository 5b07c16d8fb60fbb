#pragma once
// The colour texts of the settings file: constant names ("clSilver"), "0x"/"$" hexadecimal and
// decimal numbers (red in the low byte) and negative system-colour numbers, as the settings window
// and the original program write them.
#include <string>

namespace colourtext {

// A constant's name where the colour has one, else "0x" and eight hex digits.
std::string Text(unsigned bgr);
// The colour (blue in the high byte), the system colours in their usual look; false for a text
// that names no colour.
bool Parse(const std::string& text, unsigned& bgr);
// As Parse, with `fallback` for a text that names no colour.
unsigned ParseOr(const std::string& text, unsigned fallback);

}  // namespace colourtext
