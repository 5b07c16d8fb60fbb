// The time server's reply: any bytes give a date or "", never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mainwindow/NetworkDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string date = network_date::DateOfReply(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!date.empty() && date.size() < 10) std::abort();   // "dd.mm.yyyy" at the least
    return 0;
}
