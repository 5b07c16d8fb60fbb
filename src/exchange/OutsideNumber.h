#pragma once
// Numbers of the outside formats that always write "." as the decimal sign (the tender text, the
// supplier XML): read the same whatever the regional settings of this computer say.
#include "platform/os/NumberText.h"

#include <cmath>
#include <string>
#include <string_view>

namespace exchange {

// Blanks, "'" and "," (grouping) left out, then a sign, digits and at most one "."; 0 for any
// other text and for a value beyond any number, as JoxStrings::ToNumber gives for text it cannot read.
inline double OutsideNumber(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\'' && c != ',') s += c;
    std::size_t i = s.empty() || (s[0] != '+' && s[0] != '-') ? 0 : 1;
    bool digit = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') digit = true;
        else if (s[i] == '.' && !point) point = true;
        else return 0;
    }
    if (!digit) return 0;
    const double v = os::parseNumber(s);
    return std::isfinite(v) ? v : 0;
}

}  // namespace exchange
