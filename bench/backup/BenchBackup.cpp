// A full backup of a tenant data folder with photos and PDF beside text and database files: our
// archive writer at the levels the archive kinds use, beside Info-ZIP `zip -r` at the same level,
// in the same run; every archive is checked with `unzip -t`.
//   bench_backup [megabytes]   (default 500)
#include "platform/zip/Zip.h"

#include "../common/BenchFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using benchfiles::noise;
using benchfiles::put;
using benchfiles::run;
using benchfiles::seconds;

// Photos and PDF as the tenant holds them: compressed content behind their usual headers.
// Text and database pages compress, as documents, logs and SQLite files do.
std::uint64_t makeTenant(const fs::path& root, std::uint64_t megabytes) {
    std::mt19937_64 gen(42);
    const std::uint64_t target = megabytes << 20;
    std::uint64_t total = 0;
    for (int i = 0; total < target; ++i) {
        const int kind = i % 10;
        std::string bytes;
        fs::path p;
        if (kind < 4) {
            bytes = "\xFF\xD8\xFF\xE0" + std::string("\0\x10JFIF\0", 7) + noise(gen, 1500000 + (i * 7919) % 2000000);
            p = root / "Dokumente" / ("Projekt" + std::to_string(i % 40)) / "Fotos" / ("IMG_" + std::to_string(i) + ".jpg");
        } else if (kind < 7) {
            bytes = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj <</Filter /FlateDecode /Length 99>> stream\n" +
                    noise(gen, 300000 + (i * 104729) % 700000) + "\nendstream endobj\n%%EOF\n";
            p = root / "Dokumente" / ("Projekt" + std::to_string(i % 40)) / ("Rechnung_" + std::to_string(i) + ".pdf");
        } else if (kind < 9) {
            std::string page;
            for (int r = 0; page.size() < 800000; ++r)
                page += "INSERT INTO Positionen VALUES(" + std::to_string(r) + ",'Dispersion weiss matt'," +
                        std::to_string(gen() % 100000) + ",12.50,'m2','" + std::to_string(gen() % 1000) + "');\n";
            bytes = std::string("SQLite format 3\0", 16) + page;
            p = root / (kind == 7 ? "Stammdaten" : "Kataloge") / ("Daten" + std::to_string(i) + ".3db");
        } else {
            for (int r = 0; bytes.size() < 200000; ++r)
                bytes += "Position " + std::to_string(r) + "\tGrundierung, zweimal gestrichen\t" +
                         std::to_string(gen() % 10000) + "\r\n";
            p = root / "temp" / ("Protokoll" + std::to_string(i) + ".txt");
        }
        put(p, bytes);
        total += bytes.size();
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t megabytes = argc > 1 ? std::stoull(argv[1]) : 500;
    const fs::path dir = fs::temp_directory_path() / ("bench-backup-" + std::to_string(::getpid()));
    const fs::path tenant = dir / "Muster";
    const std::uint64_t bytes = makeTenant(tenant, megabytes);
    run("sync");
    std::printf("tenant: %.0f MB\n", double(bytes) / (1 << 20));

    for (int level : {ziparc::kMaximum, ziparc::kNormal, ziparc::kFastest}) {
        const fs::path ours = dir / ("ours" + std::to_string(level) + ".zip");
        const fs::path theirs = dir / ("zip" + std::to_string(level) + ".zip");
        ziparc::WriteOptions options;
        options.level = level;
        const double tOurs = seconds([&] {
            const auto r = ziparc::createArchiveFromFolder(ours, tenant, options);
            if (!r) {
                std::fprintf(stderr, "%s\n", r.error.c_str());
                std::exit(1);
            }
        });
        const double tZip = seconds([&] {
            run("cd '" + tenant.string() + "' && zip -q -r -" + std::to_string(level) + " '" + theirs.string() + "' .");
        });
        run("unzip -tqq '" + ours.string() + "'");
        run("unzip -tqq '" + theirs.string() + "'");
        std::printf("level %d: ours %.2f s (%.0f MB), zip -r -%d %.2f s (%.0f MB), ratio %.2f, unzip -t ok\n", level,
                    tOurs, double(fs::file_size(ours)) / (1 << 20), level, tZip,
                    double(fs::file_size(theirs)) / (1 << 20), tOurs / tZip);
    }
    fs::remove_all(dir);
    return 0;
}
