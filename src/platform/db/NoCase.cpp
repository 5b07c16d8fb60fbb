/*
 * Compares names byte by byte after folding A to Z; the locale plays no part, and bytes beyond
 * ASCII must match exactly.
 */
#include "platform/db/NoCase.h"

namespace db::detail {

namespace {
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace db::detail
