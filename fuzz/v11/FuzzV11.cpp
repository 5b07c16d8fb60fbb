// Credit record files from the bank: any bytes must give payments or refusals, never a crash, and
// every payment has an amount (never 0.00) and a date that can be right.
#include "accounting/BankFiles.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Lines end at LF, CR LF or a CR alone; a line gives one payment or refusal at most.
    std::size_t lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == size || text[i + 1] != '\n'))) ++lines;
    for (const bankfile::ReferenceLayout layout : {bankfile::ReferenceLayout{17, 10}, bankfile::ReferenceLayout{0, 30}}) {
        const bankfile::ReadResult r = bankfile::ParseRecordText(text, layout);
        for (const bankfile::Payment& p : r.payments) {
            if (!std::isfinite(p.amount) || p.amount <= 0 || p.amount > bankfile::kMaxAmount || p.date.size() != 10)
                std::abort();
            bankfile::FormatInvoiceNumber(p.digits, {19, "1.2-3"});
        }
        // A refusal names its line; a line too long is never read as records.
        for (const bankfile::Refusal& x : r.refused)
            if (x.line < 1 || static_cast<std::size_t>(x.line) > lines) std::abort();
        if (r.payments.size() + r.refused.size() > lines) std::abort();
    }
    return 0;
}
