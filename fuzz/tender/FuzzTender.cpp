// Tender texts are converted from outside PDFs: every pass and the emitter must take any lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exchange/SIAImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tender::Remembered state;
    std::size_t rows = 0;
    // The check is skipped so that every input reaches the passes.
    auto lines = tender::ReadLines(bytes);
    for (int n : tender::PassOrder())
        if (n != 20) tender::Pass(n, lines, state);
    tender::Emit(lines, state, [&](const tender::Row&) { ++rows; });
    // A refused value names a line of the file.
    for (const tender::Refusal& x : state.refused)
        if (x.line < 1) std::abort();
    (void)tender::Parse(bytes, [&](const tender::Row&) { ++rows; });
    return 0;
}
