#pragma once
// Number pictures of the positions grid ("#,###,##0.00", "(##,###,##0.00)", "##,###,##0.##",
// "######0") with the regional decimal sign and thousands separator; half away from zero.
#include <string>

namespace posi {

std::string Format(const std::string& picture, double value);

}  // namespace posi
