// The lay-down of every factory group into an empty settings file (a tenant's first start), three
// ways in one run: through the lay-down (one rewrite), through the group writers one by one (each
// key written to disk by itself, as every other caller writes), and the floor: the same lines
// appended to one text in memory and written with one fsync. Prints the times and their ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/BenchTenant.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Paths.h"
#include "settings/Voreinst2Defaults.h"

namespace fs = std::filesystem;
namespace vd = Voreinst2Defaults;

namespace {

fs::path gSettings;
std::vector<std::string> gLines;  // the laid-down file's lines, for the floor

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void tenant() {
    const benchtenant::Tenant t = benchtenant::make();
    // The real language files, so the text values are looked up as at a real start.
    fs::copy(fs::path(TESSARO_SOURCE_DIR) / "resources" / "Sprache", t.root / "prog" / "Sprache",
             fs::copy_options::recursive);
    gSettings = os::toHostPath(JoxAppData().FilePath());
    fs::remove(gSettings);
    vd::LayDownMissingGroups();
    std::istringstream in(readAll(gSettings));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        gLines.push_back(line);
    }
}

void fresh(benchmark::State& state) {
    state.PauseTiming();
    fs::remove(gSettings);
    state.ResumeTiming();
}

void BM_Floor(benchmark::State& state) {
    for (auto _ : state) {
        fresh(state);
        std::string text;
        for (const std::string& line : gLines) text += line + "\r\n";
        const int fd = ::open(gSettings.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0)
            state.SkipWithError("cannot write");
        ::close(fd);
    }
}

void BM_LayDown(benchmark::State& state) {
    for (auto _ : state) {
        fresh(state);
        vd::LayDownMissingGroups();
    }
    state.counters["lines"] = static_cast<double>(gLines.size());
}

void BM_WritersOneByOne(benchmark::State& state) {
    for (auto _ : state) {
        fresh(state);
        for (void (*writer)() : {vd::Default_Schriften, vd::Default_DokuS1, vd::Default_DokuS2, vd::Default_Tabelle,
                                 vd::Default_RegieS1, vd::Default_RegieS2, vd::Default_RegieVoreinst,
                                 vd::Default_DokuDruck, vd::Default_Diverses, vd::Default_EZ, vd::Default_RegieRapport,
                                 vd::Default_Liste, vd::Default_Adresstexte, vd::Default_Textkonstanten,
                                 vd::Default_Ausmass})
            writer();
    }
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayDown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritersOneByOne)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    tenant();
    benchtenant::initialize(argc, argv);
    benchtenant::Ratio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("ratio lay-down / floor: %.2f (processor time %.2f)\n", reporter.ratio("BM_LayDown", "BM_Floor"),
                reporter.cpuRatio("BM_LayDown", "BM_Floor"));
    std::printf("ratio writers one by one / floor: %.2f\n", reporter.ratio("BM_WritersOneByOne", "BM_Floor"));
    return 0;
}
