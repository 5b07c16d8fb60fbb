// A bank's credit file may come as a ZIP of camt messages: any bytes as that archive must give
// payments or a refusal, and nothing may land outside the unpack folder.
#include "../FuzzFolder.h"
#include "accounting/BankFiles.h"
#include "platform/os/Paths.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const std::filesystem::path& work = fuzzfolder::workFolder("bankzip");
    const std::filesystem::path archive = work / "credit.zip";
    fuzzfolder::write(archive, data, size);
    const bankfile::ReadResult r =
        bankfile::ReadZipFile(os::toWindowsPath(archive), os::toWindowsPath(work / "unpack"), {17, 10});
    for (const bankfile::Payment& p : r.payments) bankfile::FormatInvoiceNumber(p.digits, {6, "-"});
    // Only the archive and the unpack folder: an entry that left the folder would show here.
    for (const auto& e : std::filesystem::directory_iterator(work))
        if (e.path() != archive && e.path().filename() != "unpack") std::abort();
    return 0;
}
