#pragma once
// Numbers from outside (a file, a peer, a cell, a typed field) as integers. A cast of a value
// beyond the target type is undefined behaviour: here it is an input error the caller reports.
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace os {

// The value truncated toward zero as T; nothing when it is not a finite number or lies outside T.
template <std::integral T, typename V>
    requires std::is_arithmetic_v<V>
std::optional<T> toInteger(V value) {
    if constexpr (std::is_floating_point_v<V>) {
        if (!std::isfinite(value)) return std::nullopt;
        const long double t = std::trunc(static_cast<long double>(value));
        // T's limits are exact in long double for every type up to 64 bits.
        if (t < static_cast<long double>(std::numeric_limits<T>::min()) ||
            t > static_cast<long double>(std::numeric_limits<T>::max()))
            return std::nullopt;
        return static_cast<T>(t);
    } else {
        if (!std::in_range<T>(value)) return std::nullopt;
        return static_cast<T>(value);
    }
}

// A whole decimal number as the whole text (blanks around it allowed, a leading sign); nothing for
// any other text or a value outside T.
template <std::integral T>
std::optional<T> integerFromText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // One sign: from_chars would take the "-1" of "+-1".
    if (!text.empty() && text.front() == '+' && (text.size() == 1 || text[1] != '-')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace os
