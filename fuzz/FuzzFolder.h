#pragma once
// For the targets that hand their input to a reader as a file: a fresh folder of their own under
// the temporary folder, made on the first call, and the input written into a file there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzzfolder {

// One target, one name: the folder is made once per process.
inline const std::filesystem::path& workFolder(const char* name) {
    static const std::filesystem::path p = [name] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string tmpl = (base / (std::string("fuzz-") + name + "-XXXXXX")).string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        return std::filesystem::path(tmpl);
    }();
    return p;
}

inline void write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzfolder
