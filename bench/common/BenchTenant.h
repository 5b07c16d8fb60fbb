#pragma once
// What the benchmarks share: a tenant "Firma" in a fresh folder under /tmp (the environment pointed
// into it, so a run never touches the user's own settings), and a reporter that keeps each run's
// times for the ratio to its floor.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "foundation/JoxPfade.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

namespace benchtenant {

namespace fs = std::filesystem;

inline void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A fresh folder under /tmp for a benchmark's files.
inline fs::path freshFolder() {
    char tmpl[] = "/tmp/tessaro-bench-XXXXXX";
    return ::mkdtemp(tmpl);
}

struct Tenant {
    fs::path root;  // the fresh folder
    fs::path data;  // the tenant's data folder
};

inline Tenant make() {
    Tenant t;
    t.root = freshFolder();
    for (auto [k, v] : {std::pair{"HOME", "home"}, {"XDG_CONFIG_HOME", "home/.config"},
                        {"XDG_DATA_HOME", "home/.local/share"}, {"TMPDIR", "tmp"}, {"RUDUD_DRIVES", "drives"}}) {
        fs::create_directories(t.root / v);
        ::setenv(k, (t.root / v).c_str(), 1);
    }
    t.data = t.root / "Daten" / "Firma";
    fs::create_directories(t.data);
    os::setProgramFolder(t.root / "prog");
    write(t.root / "prog" / "Mandanten.ini", "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(t.data) + "\r\n");
    const fs::path appdata = os::toHostPath(JoxPfade().AppDataPath(true));
    write(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
    write(appdata / "RududAppData_Firma.jox", "");
    return t;
}

// benchmark::Initialize with the repetitions of ours and of the floor interleaved in random order
// unless asked otherwise: a load that comes and goes during a run then falls on both alike.
inline void initialize(int& argc, char**& argv) {
    static std::vector<char*> args;
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.assign(argv, argv + argc);
    bool asked = false;
    for (char* a : args) asked = asked || std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    if (!asked) args.push_back(interleave);
    args.push_back(nullptr);
    argc = static_cast<int>(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
}

// Real and processor times (in seconds) by the run's full name and by its function's name. With
// --benchmark_repetitions the median of the repetitions stands for the run: the single repetitions
// and the other aggregates (mean, stddev, cv) are not times of one run.
class Ratio : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times, cpu;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate ? !median : r.repetitions > 1) continue;
            const double unit = benchmark::GetTimeUnitMultiplier(r.time_unit);
            for (const std::string& name : {r.run_name.str(), r.run_name.function_name}) {
                times[name] = r.GetAdjustedRealTime() / unit;
                cpu[name] = r.GetAdjustedCPUTime() / unit;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // ours / floor in real time; a negative value when either did not run.
    double ratio(const std::string& ours, const std::string& floor) const {
        return times.count(ours) && times.count(floor) ? times.at(ours) / times.at(floor) : -1;
    }
    double cpuRatio(const std::string& ours, const std::string& floor) const {
        return cpu.count(ours) && cpu.count(floor) ? cpu.at(ours) / cpu.at(floor) : -1;
    }
};

}  // namespace benchtenant
