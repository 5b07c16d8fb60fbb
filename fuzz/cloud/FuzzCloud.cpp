// Feeds arbitrary bytes as a change file to the cloud exchange reader and as a change text to the
// parser. Every change handed on must have the shape the data store expects.
#include "foundation/JoxPCloud.h"
#include "platform/os/Paths.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& workDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("fuzz_cloud_" + std::to_string(getpid()));
        fs::create_directories(d / "root" / "me" / "Firma");
        // Keep the settings and logs the reader touches away from the real user's folders.
        for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "TMPDIR", "RUDUD_DRIVES"})
            setenv(var, (d / "env").c_str(), 1);
        return d;
    }();
    return dir;
}

void check(const CloudChange& ch, const std::string& prefix) {
    auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    if (upper(ch.table) != "JOXTABLE") std::abort();
    for (const auto& c : ch.columns)
        if (c.size() <= prefix.size() || upper(c).compare(0, prefix.size(), prefix) != 0) std::abort();
    for (const auto& w : ch.where)
        if (upper(w.column).compare(0, prefix.size(), prefix) != 0) std::abort();
    if (ch.op == CloudChange::Op::Insert && ch.columns.size() != ch.values.size()) std::abort();
    if (ch.op != CloudChange::Op::Insert && ch.where.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (auto ch = JoxPCloud::ParseChange(bytes, 14)) check(*ch, "DK_");

    JoxPCloud::Place place;
    place.root = os::toWindowsPath(workDir() / "root");
    place.user = "me";
    place.tenantFolder = "Firma";
    const int kind = size % 2 ? 12 : 14;
    const fs::path file = workDir() / "root" / "me" / "Firma" / (std::string(kind == 14 ? "D_" : "P_") + "20240101-000000000.txt");
    {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    JoxPCloud::ReadExchangeFiles(place, kind, [&](const CloudChange& ch) {
        check(ch, kind == 14 ? "DK_" : "PR_");
        return JoxPCloud::ApplyResult::Applied;
    });
    std::error_code ec;
    fs::remove(file, ec);
    return 0;
}
