// The full backup of a tenant data folder (photos, PDF, real SQLite databases copied under a read
// lock, text files) beside Info-ZIP `zip -r -6` of the same folder, in the same run; both archives
// are checked with `unzip -t`.
//   bench_fullbackup [megabytes]   (default 1000)
#include "exchange/DocumentArchives.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"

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

// Fills one database in a single transaction and returns its size on disk, which makeTenant adds
// to its running total. A file that cannot be opened ends the whole program.
std::uint64_t makeDatabase(const fs::path& p, std::mt19937_64& gen, int rows) {
    fs::create_directories(p.parent_path());
    db::Connection c;
    if (!c.open(p, db::OpenMode::CreateIfMissing)) std::exit(1);
    // The BEGIN closing the script holds the inserts together until COMMIT; without it SQLite
    // would commit each row by itself.
    c.execScript("CREATE TABLE Positionen (Nr INTEGER, Text TEXT, Menge INTEGER, Preis REAL, Meh TEXT);BEGIN;");
    for (int r = 0; r < rows; ++r)
        c.exec("INSERT INTO Positionen VALUES (?, ?, ?, 12.5, 'm2')",
               {{1, db::Value(r)}, {2, db::Value("Dispersion weiss matt, zweimal gestrichen " + std::to_string(gen() % 1000))},
                {3, db::Value(static_cast<int>(gen() % 100000))}});
    c.exec("COMMIT");
    c.close();
    return fs::file_size(p);
}

// Writes files until their sizes reach the target and returns the real sum, which passes the
// target by less than the last file. The fixed seed repeats the same random sequence in every run;
// 0 megabytes writes nothing.
std::uint64_t makeTenant(const fs::path& root, std::uint64_t megabytes) {
    std::mt19937_64 gen(42);
    const std::uint64_t target = megabytes << 20;
    std::uint64_t total = 0;
    for (int i = 0; total < target; ++i) {
        const int kind = i % 10;
        // 40 is a multiple of 10, so a project's last digit is its kind: Projekt12 gets only
        // photos, Projekt28 only databases.
        const std::string project = "Projekt" + std::to_string(i % 40);
        if (kind < 4) {
            // The length 7 keeps the zero bytes, at which a plain literal would end. The noise
            // length varies with i: 1,507,919 for i = 1.
            const std::string bytes = "\xFF\xD8\xFF\xE0" + std::string("\0\x10JFIF\0", 7) + noise(gen, 1500000 + (i * 7919) % 2000000);
            put(root / "Dokumente" / project / "Fotos" / ("IMG_" + std::to_string(i) + ".jpg"), bytes);
            total += bytes.size();
        } else if (kind < 7) {
            const std::string bytes = "%PDF-1.7\n1 0 obj <</Filter /FlateDecode>> stream\n" +
                                      noise(gen, 300000 + (i * 104729) % 700000) + "\nendstream endobj\n%%EOF\n";
            put(root / "Dokumente" / project / ("Rechnung_" + std::to_string(i) + ".pdf"), bytes);
            total += bytes.size();
        } else if (kind < 9) {
            // Kind 7 goes to the master data folder, kind 8 into a project.
            total += makeDatabase(root / (kind == 7 ? "Stammdaten" : "Dokumente/" + project) / ("Daten" + std::to_string(i) + ".3db"),
                                  gen, 8000);
        } else {
            std::string bytes;
            for (int r = 0; bytes.size() < 200000; ++r)
                bytes += "Position " + std::to_string(r) + "\tGrundierung\t" + std::to_string(gen() % 10000) + "\r\n";
            put(root / "temp" / ("Protokoll" + std::to_string(i) + ".txt"), bytes);
            total += bytes.size();
        }
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t megabytes = argc > 1 ? std::stoull(argv[1]) : 1000;
    const fs::path dir = fs::temp_directory_path() / ("bench-full-" + std::to_string(::getpid()));
    const fs::path tenant = dir / "Muster";
    const std::uint64_t bytes = makeTenant(tenant, megabytes);
    // Lies beside the tenant folder, so zip does not pack it, while BackupFull is handed its path.
    put(dir / "RududAppData_Muster.jox", "[Rudud]\r\nVollSichOrdner=\"c:\"\r\n");
    // Flushes the files just made, so that their pending writes do not fall into the first timed
    // span.
    run("sync");
    std::printf("tenant: %.0f MB\n", double(bytes) / (1 << 20));
    const fs::path ours = dir / "ours.zip";
    const fs::path theirs = dir / "zip.zip";
    const double tOurs = seconds([&] {
        const auto r = docarchive::BackupFull(os::toWindowsPath(ours), os::toWindowsPath(tenant),
                                              os::toWindowsPath(dir / "RududAppData_Muster.jox"), "");
        // Done alone is not enough: a single entry in failures also stops the run, before any
        // ratio is printed.
        if (r.status != backuparchives::Status::Done || !r.failures.empty()) {
            std::fprintf(stderr, "backup failed: %s\n", r.error.c_str());
            std::exit(1);
        }
    });
    // The cd keeps the stored names relative, and the archive is written outside the folder being
    // packed.
    const double tZip = seconds([&] { run("cd '" + tenant.string() + "' && zip -q -r -6 '" + theirs.string() + "' ."); });
    run("unzip -tqq '" + ours.string() + "'");
    run("unzip -tqq '" + theirs.string() + "'");
    // A ratio above 1 means the program's backup took longer than zip.
    std::printf("full backup %.2f s (%.0f MB), zip -r -6 %.2f s (%.0f MB), ratio %.2f, unzip -t ok\n", tOurs,
                double(fs::file_size(ours)) / (1 << 20), tZip, double(fs::file_size(theirs)) / (1 << 20), tOurs / tZip);
    fs::remove_all(dir);
    return 0;
}
