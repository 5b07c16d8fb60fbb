// Any bytes as a PDF: opening, describing and extracting the text must never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/pdf/PdfDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = pdf::Document::openMemory(bytes);
    if (!doc) return 0;
    (void)doc->permissions();
    (void)doc->pageMediaWidth(1);
    // infoString gives nothing when the entry is absent, so the decoding and the UTF-8 output run
    // only for files that carry a title.
    if (const auto title = doc->infoString("Title")) (void)pdf::encodeText(pdf::decodeInfoString(*title), "UTF-8");
    pdf::TextOptions options;
    options.physicalLayout = true;
    (void)doc->text(1, 3, options);
    // The options object is reused: physicalLayout goes back to false so that the second pass
    // tries rawOrder alone.
    options.physicalLayout = false;
    options.rawOrder = true;
    (void)doc->text(1, 3, options);
    return 0;
}
