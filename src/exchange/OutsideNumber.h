#pragma once
// Numbers of the outside formats that always write "." as the decimal sign, each read in its own
// form and the same whatever the regional settings of this computer say. A text not in the form
// gives nothing: the caller refuses it and tells the user, it is never read as some other number.
#include "platform/os/NumberText.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

namespace detail {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of digits with at most one "." between digits; nothing when it is no finite number.
inline std::optional<double> plainValue(const std::string& digits) {
    const double v = os::parseNumber(digits);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace detail

// A number of the tender text: digits, "'" between groups of three in the whole part ("1'003.250"),
// at most one "." with digits on both sides; a leading "-" for a deduction ("-50.00"). No "+", no
// ",", no exponent.
inline std::optional<double> TenderNumber(std::string_view text) {
    std::string digits;
    if (!text.empty() && text.front() == '-') {
        digits += '-';
        text.remove_prefix(1);
    }
    std::size_t i = 0, group = 0;
    bool grouped = false;
    for (; i < text.size() && text[i] != '.'; ++i) {
        if (detail::isDigit(text[i])) {
            digits += text[i];
            ++group;
        } else if (text[i] == '\'') {
            // The first group holds one to three digits, every later one three.
            if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
            grouped = true;
            group = 0;
        } else {
            return std::nullopt;
        }
    }
    if (group == 0 || (grouped && group != 3)) return std::nullopt;
    if (i < text.size()) {
        digits += '.';
        const std::size_t fraction = digits.size();
        for (++i; i < text.size(); ++i) {
            if (!detail::isDigit(text[i])) return std::nullopt;
            digits += text[i];
        }
        if (digits.size() == fraction) return std::nullopt;
    }
    return detail::plainValue(digits);
}

// An xs:decimal of an XML file: blanks around it, an optional sign, digits and at most one ".", at
// least one digit ("12.50", "-3", ".5", "7."). No grouping, no exponent, no "NaN".
inline std::optional<double> XmlDecimal(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string digits;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-') digits += '-';
        text.remove_prefix(1);
    }
    bool digit = false, point = false;
    for (char c : text) {
        if (detail::isDigit(c)) digit = true;
        else if (c == '.' && !point) point = true;
        else return std::nullopt;
        digits += c;
    }
    if (!digit) return std::nullopt;
    if (digits.back() == '.') digits.pop_back();
    if (digits.find('.') == 0 || digits.find("-.") == 0) digits.insert(digits[0] == '-' ? 1 : 0, "0");
    return detail::plainValue(digits);
}

}  // namespace exchange
