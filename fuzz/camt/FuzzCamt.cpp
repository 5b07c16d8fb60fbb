// camt messages from the bank: any bytes must give payments or a refusal, never a crash or a read
// outside the input, and every payment has an amount and a date that can be right.
#include "accounting/BankFiles.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const bankfile::ReadResult r = bankfile::ParseCamtText(xml, {17, 10});
    for (const bankfile::Payment& p : r.payments) {
        if (!std::isfinite(p.amount) || p.amount <= 0 || p.amount > bankfile::kMaxAmount || p.date.size() != 10)
            std::abort();
        bankfile::FormatInvoiceNumber(p.digits, {6, "-"});
    }
    return 0;
}
