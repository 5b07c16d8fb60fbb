// The stack calculator's saved state on arbitrary bytes. The first byte picks the reader: even, the
// registers file (the rest behind a correct header, cut or padded to the file's size, so that the
// cells and the unit selection are reached); odd, the settings file (the rest as the ini's text).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../FuzzFolder.h"
#include "programs/calculators/QuilletConvert.h"
#include "programs/calculators/QuilletEngine.h"
#include "programs/calculators/QuilletSettings.h"
#include "programs/calculators/QuilletStateFile.h"

namespace {

const std::filesystem::path& settingsFile() {
    static const std::filesystem::path file = [] {
        return fuzzfolder::workFolder("quillet") / "TANSY.INI";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        static const char header[] = "TANSY save state file\r\n\x1A";
        std::string state(header, sizeof header);   // with its closing zero: 25 bytes
        state += rest;
        state.resize(quillet::kStateFileSize, '\0');
        quillet::Engine e;
        if (quillet::loadRegistersFrom(e, state) == quillet::LoadResult::Loaded) {
            for (int n = 0; n < 9; ++n) (void)e.formatStackLine(n);
            for (int n = 0; n < 10; ++n) (void)e.memoryLineText(n);
            quillet::repairSelection(e.conversion);
            long double out = 0;
            (void)quillet::convertValue(e.conversion, 1.0L, out);
        }
        (void)quillet::loadRegistersFrom(e, rest);   // any size and header
    } else {
        {
            std::ofstream f(settingsFile(), std::ios::binary | std::ios::trunc);
            f << rest;
        }
        (void)quillet::readSettings(settingsFile(), data[0] & 2 ? "," : ".");
        (void)quillet::readPalette(settingsFile());
    }
    return 0;
}
