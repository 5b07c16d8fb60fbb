// A preview file is read back from the disk, where a crash or another program may have left
// anything: any bytes must read as pages or a refusal, and pages read must write, read again and
// write the same file.
#include "../FuzzFolder.h"
#include "platform/report/core/Pages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    report::PageSet pages;
    std::string error;
    if (!report::readPreviewText(in, pages, error)) return 0;
    const std::filesystem::path file = fuzzfolder::workFolder("preview") / "fuzz.ll";
    if (!report::writePreview(file, pages, error)) std::abort();
    std::ifstream first(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
    report::PageSet again;
    if (!report::readPreview(file, again, error) || !report::writePreview(file, again, error)) std::abort();
    std::ifstream second(file, std::ios::binary);
    if (std::string((std::istreambuf_iterator<char>(second)), std::istreambuf_iterator<char>()) != written) std::abort();
    return 0;
}
