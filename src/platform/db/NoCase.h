#pragma once
// Field and parameter names compare without regard to ASCII case.
#include <string_view>

namespace db::detail {

bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace db::detail
