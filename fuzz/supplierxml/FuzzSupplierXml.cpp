// Supplier article files come from outside: the scanner and the tag values must take any bytes, and
// a price read from any text is a number or nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exchange/DataSelectXml.h"
#include "exchange/OutsideNumber.h"
#include "platform/xml/XmlScanner.h"

namespace {

// A price read is one finite number; what is not an xs:decimal (grouping, exponent, "NaN") reads as
// nothing.
void checkPrice(const std::string& text) {
    const auto v = exchange::XmlDecimal(text);
    if (v && !std::isfinite(*v)) std::abort();
    for (const char* never : {"e", "E", "'", ",", "n", "N"})
        if (v && text.find(never) != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xml::ScanError error;
    xml::scan(bytes, [](const xml::Part& p) {
        if (p.kind == xml::Part::Kind::StartTag) {
            (void)supplierxml::UnitValue(p.text);
            checkPrice(supplierxml::SurchargePrice(p.text));
        } else {
            checkPrice(p.text);
        }
        return true;
    }, error);
    (void)supplierxml::TagValue(bytes);
    (void)supplierxml::SurchargePrice(bytes);
    return 0;
}
