// Any layout text reads without a crash; what reads is written back the same and lays out a page.
// The same input read as a preview file must not crash either.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/report/core/Layout.h"
#include "platform/report/core/LayoutEngine.h"
#include "platform/report/core/Pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    report::Layout layout;
    std::string error;
    if (report::readLayout(in, "fuzz.lst", layout, error)) {
        const std::string out = report::writeLayout(layout);
        report::Layout again;
        if (!report::readLayout(out, "again.lst", again, error)) std::abort();
        if (report::writeLayout(again) != out) std::abort();
        report::LayoutEngine engine;
        (void)engine.sample(layout, 1);
        (void)engine.sample(layout, 2);
    } else if (error.rfind("fuzz.lst:", 0) != 0) {
        std::abort();   // every error names the file and line
    }
    report::PageSet pages;
    (void)report::readPreviewText(in, pages, error);
    return 0;
}
