// A measurement cell's formula on arbitrary bytes: the first byte picks the decimal sign, the rest
// is the formula. A result is either refused or one finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/formula/Formula.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char sign = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const formula::Result r = formula::Evaluate(text, sign);
    if (r.value.has_value() != (r.fault == formula::Fault::None)) std::abort();
    if (r.value && !std::isfinite(*r.value)) std::abort();
    return 0;
}
