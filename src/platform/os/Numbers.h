#pragma once
// Numbers from outside (a file, a peer, a cell, a typed field) as integers. A cast of a value
// beyond the target type is undefined behaviour: here it is an input error the caller reports.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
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

}  // namespace os
