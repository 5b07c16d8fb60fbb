// Runs a fuzz target once over every file of a seed folder, so the default test run
// exercises the target without a fuzzing engine. The target's files go to a temporary folder of
// the run's own, removed at the end, so that a test run leaves nothing behind.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string own = (base / "fuzz-run-XXXXXX").string();
    if (!::mkdtemp(own.data())) {
        std::perror(own.c_str());
        return 1;
    }
    ::setenv("TMPDIR", own.c_str(), 1);
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        std::vector<std::filesystem::path> inputs;
        if (std::filesystem::is_directory(p)) {
            for (auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (std::filesystem::exists(p)) {
            inputs.push_back(p);
        }
        for (auto& in : inputs) {
            std::ifstream f(in, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++files;
        }
    }
    std::printf("%d inputs run\n", files);
    std::filesystem::remove_all(own, ec);
    return 0;
}
