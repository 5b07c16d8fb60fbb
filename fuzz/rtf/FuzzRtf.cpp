// Any input reads without a crash, and what the writer makes of it reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const richtext::Document doc = richtext::readRtf(in);
    const std::string out = richtext::writeRtf(doc);
    if (!(richtext::readRtf(out) == doc)) std::abort();
    (void)richtext::rtfToPlainText(in);
    return 0;
}
