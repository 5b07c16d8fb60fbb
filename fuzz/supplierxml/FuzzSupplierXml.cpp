// Supplier article files come from outside: the scanner and the tag values must take any bytes, and
// a price read from any text is a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exchange/DataSelectXml.h"
#include "exchange/OutsideNumber.h"
#include "platform/xml/XmlScanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xml::ScanError error;
    xml::scan(bytes, [](const xml::Part& p) {
        if (p.kind == xml::Part::Kind::StartTag) {
            (void)supplierxml::UnitValue(p.text);
            if (!std::isfinite(exchange::OutsideNumber(supplierxml::SurchargePrice(p.text)))) std::abort();
        } else if (!std::isfinite(exchange::OutsideNumber(p.text))) {
            std::abort();
        }
        return true;
    }, error);
    (void)supplierxml::TagValue(bytes);
    (void)supplierxml::SurchargePrice(bytes);
    return 0;
}
