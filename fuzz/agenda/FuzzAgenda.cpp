// The backup program's schedule file lies in the backup folder, where anyone may change it: any
// bytes as that file must read as a time and counters (or their defaults), and what is written
// back must read again the same.
#include "../FuzzFolder.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "programs/backup/BackupAgenda.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 16)) return 0;
    const std::filesystem::path file = fuzzfolder::workFolder("agenda") / "BackupAgenda.jxt";
    fuzzfolder::write(file, data, size);
    const BackupAgenda agenda(os::toWindowsPath(file));
    const std::tm when = agenda.LastTime();
    const int counter = agenda.Counter("Firma");
    (void)agenda.Counter("");
    // The date and time also under the short formats a user may have set.
    for (int locale : {2055, 4108, 1033, 1031}) {
        const os::RegionalSettings format = os::regionalDefaultsFor(locale);
        std::tm again{};
        const std::string text = BackupAgenda::DateTimeText(when, format);
        if (!BackupAgenda::ParseDateTime(text, format, again)) std::abort();
        std::tm parsed{};
        (void)BackupAgenda::ParseDateTime(std::string(reinterpret_cast<const char*>(data), size), format, parsed);
    }
    agenda.SetCounter("Firma", counter);
    if (agenda.Counter("Firma") != counter) std::abort();
    return 0;
}
