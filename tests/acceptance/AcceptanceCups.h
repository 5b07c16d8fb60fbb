// A print system of the test's own: a CUPS daemon with its configuration, spool and socket in a
// temporary folder, and one PDF queue (the cups-pdf driver) as its default printer. The queue is
// stopped, so a job stays in the spool where its copies and pages are read. The program reaches it
// as it reaches any CUPS server: through CUPS_SERVER.
#pragma once

#include <QProcess>
#include <QString>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace acceptance {

// Runs a cupsd of its own for as long as the object lives. The constructor writes two
// configuration files, starts the daemon, waits for its socket, points CUPS_SERVER there and sets
// up the queue with the CUPS command-line tools. A failed step leaves its reason behind instead of
// throwing, so ask started() before printing. jobs() then polls the spool folder and reads the job
// files directly, without asking the daemon. The destructor ends the daemon and puts the
// environment of the process back.
class PrivateCups {
public:
    static constexpr const char* kQueue = "Tessaro-PDF";

    struct Job {
        int copies = 1;  // "copies" of the job, 1 when the job names none
        // Stays 0 when pdfinfo is absent or cannot read the document.
        int pages = 0;   // pages of its document
        std::string name;
        std::filesystem::path document;  // the document as the queue keeps it
    };

    explicit PrivateCups(const std::filesystem::path& folder) : dir_(folder) { start(); }
    ~PrivateCups() {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(5000)) {
                daemon_.kill();
                daemon_.waitForFinished(2000);
            }
        }
        // Set only once start() has changed the environment; after an earlier failure there is
        // nothing to restore.
        if (pointed_) {
            if (previous_) ::setenv("CUPS_SERVER", previous_->c_str(), 1);
            else ::unsetenv("CUPS_SERVER");
            resetClientLibrary(previous_ ? previous_->c_str() : nullptr);
        }
    }
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool started() const { return why_.empty(); }
    const std::string& whyNot() const { return why_; }

    // The jobs in the spool, oldest first; waits up to `patience` for at least `atLeast` of them.
    std::vector<Job> jobs(std::size_t atLeast = 1, std::chrono::milliseconds patience = std::chrono::seconds(20)) const {
        const auto until = std::chrono::steady_clock::now() + patience;
        std::vector<Job> out;
        while (true) {
            out = readSpool();
            // The spool is read before the clock is checked, so even zero patience gives one
            // reading. On timeout the result may hold fewer than `atLeast` jobs.
            if (out.size() >= atLeast || std::chrono::steady_clock::now() > until) return out;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

private:
    // Stops at the first failure; the destructor copes with whatever stage was reached.
    void start() {
        namespace fs = std::filesystem;
        const fs::path ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
        if (!fs::exists("/usr/sbin/cupsd")) return fail("cupsd is not installed (Debian package cups)");
        if (!fs::exists(ppd)) return fail("the PDF driver is not installed (Debian package printer-driver-cups-pdf)");
        const fs::path socket = dir_ / "cups.sock";
        // A Unix socket address holds only about a hundred bytes of path, so a deep temporary
        // folder is refused here with a clear reason.
        if (socket.string().size() > 100) return fail("the socket path is too long: " + socket.string());
        // These must exist before the writes below, since ofstream creates no folders.
        for (const char* sub : {"conf", "spool/tmp", "cache", "state", "log"}) fs::create_directories(dir_ / sub);
        // Preserved files keep each document readable, and a clean interval of 0 has cupsd write
        // job control files without its usual delay, so readSpool() sees them soon. The policy
        // demands no login, so the tools below get no password prompt.
        write(dir_ / "conf" / "cupsd.conf",
              "Listen " + socket.string() + "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
              "PreserveJobFiles Yes\nPreserveJobHistory Yes\nDirtyCleanInterval 0\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        const std::string d = dir_.string();
        // Everything cupsd writes goes below the folder; only its programs and data come from the
        // system.
        write(dir_ / "conf" / "cups-files.conf",
              "ServerRoot " + d + "/conf\nRequestRoot " + d + "/spool\nTempDir " + d + "/spool/tmp\nCacheDir " + d +
                  "/cache\nStateDir " + d + "/state\nErrorLog " + d + "/log/error_log\nAccessLog " + d +
                  "/log/access_log\nPageLog " + d + "/log/page_log\nServerBin /usr/lib/cups\n"
                  "DataDir /usr/share/cups\nFileDevice No\n");
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        // With -f cupsd stays in the foreground, so daemon_ follows the daemon itself and not a
        // parent that exits at once.
        daemon_.start("/usr/sbin/cupsd", {"-f", "-c", q(dir_ / "conf" / "cupsd.conf"), "-s", q(dir_ / "conf" / "cups-files.conf")});
        if (!daemon_.waitForStarted(5000)) return fail("cupsd does not start: " + daemon_.errorString().toStdString());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // A started process is not yet listening; the socket file shows that the tools can
        // connect.
        while (!fs::exists(socket)) {
            if (daemon_.state() == QProcess::NotRunning || std::chrono::steady_clock::now() > until)
                return fail("cupsd ends or opens no socket: " + daemon_.readAll().toStdString() + errorLog());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Saved before it is overwritten; an empty optional means the variable was not set at all.
        if (const char* was = std::getenv("CUPS_SERVER")) previous_ = was;
        ::setenv("CUPS_SERVER", socket.c_str(), 1);
        pointed_ = true;
        resetClientLibrary(socket.c_str());
        // The tools inherit CUPS_SERVER, so they must run after setenv. Order matters: the queue
        // is created and enabled, made the default, and only then stopped; a stopped queue still
        // accepts jobs but does not print them.
        for (const QStringList& args :
             {QStringList{"lpadmin", "-p", kQueue, "-v", "cups-pdf:/", "-P", q(ppd), "-E"}, QStringList{"lpadmin", "-d", kQueue},
              QStringList{"cupsdisable", kQueue}}) {
            QProcess tool;
            tool.setProcessChannelMode(QProcess::MergedChannels);
            const QString program = args.front() == "lpadmin" ? "/usr/sbin/lpadmin" : "/usr/sbin/cupsdisable";
            tool.start(program, args.mid(1));
            if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
                return fail(args.join(' ').toStdString() + ": " + tool.readAll().toStdString() + errorLog());
        }
    }

    // The CUPS client library keeps the server it met first; the program's next question goes here.
    // Not loaded yet, it reads CUPS_SERVER when it first asks.
    static void resetClientLibrary(const char* server) {
        // RTLD_NOLOAD yields a handle only if the library is already in the process; dlclose gives
        // back that extra reference.
        void* library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (!library) return;
        using SetServer = void (*)(const char*);
        if (auto set = reinterpret_cast<SetServer>(::dlsym(library, "cupsSetServer"))) set(server);
        ::dlclose(library);
    }

    std::vector<Job> readSpool() const {
        namespace fs = std::filesystem;
        std::vector<fs::path> controls;
        // With the error code a missing spool folder gives an empty list instead of an exception.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir_ / "spool", ec))
            if (e.path().filename().string().size() == 6 && e.path().filename().string()[0] == 'c') controls.push_back(e.path());
        // The names have equal length and zero-padded numbers, so text order is job order: c00002
        // comes before c00010.
        std::sort(controls.begin(), controls.end());
        std::vector<Job> out;
        for (const fs::path& c : controls) {
            Job job;
            readAttributes(c, job);
            // The control file c00007 belongs to the document d00007-001, the first document of
            // that job.
            const fs::path document = dir_ / "spool" / ("d" + c.filename().string().substr(1) + "-001");
            job.document = document;
            QProcess info;
            info.start("pdfinfo", {q(document)});
            info.waitForFinished(10000);
            for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
                if (line.startsWith("Pages:")) job.pages = line.mid(6).trimmed().toInt();
            out.push_back(job);
        }
        return out;
    }

    // A job's control file is an IPP message: tag, name, value, one attribute after the other.
    static void readAttributes(const std::filesystem::path& file, Job& job) {
        std::ifstream in(file, std::ios::binary);
        const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Big-endian: the bytes 01 2C give 300. It checks no bounds, so callers first make sure
        // two bytes remain.
        auto u16 = [&](std::size_t at) { return (std::uint8_t(b[at]) << 8) | std::uint8_t(b[at + 1]); };
        // Skips the fixed IPP header: version, operation or status code, and request id.
        std::size_t i = 8;
        std::string name;
        while (i < b.size()) {
            const auto tag = std::uint8_t(b[i++]);
            if (tag == 0x03) break;  // end of attributes
            if (tag < 0x10) continue;  // group delimiter
            if (i + 2 > b.size()) break;
            const std::size_t nameLength = u16(i);
            i += 2;
            // The extra 2 covers the value length read after the name; a truncated file ends the
            // loop and keeps what was found.
            if (i + nameLength + 2 > b.size()) break;
            // Further values of a multi-valued attribute come with an empty name and belong to the
            // name before them.
            if (nameLength) name = b.substr(i, nameLength);
            i += nameLength;
            const std::size_t valueLength = u16(i);
            i += 2;
            if (i + valueLength > b.size()) break;
            const std::string value = b.substr(i, valueLength);
            i += valueLength;
            // Tag 0x21 is an IPP integer, four bytes with the highest first: 00 00 00 03 gives 3.
            if (name == "copies" && tag == 0x21 && valueLength == 4)
                job.copies = int((std::uint8_t(value[0]) << 24) | (std::uint8_t(value[1]) << 16) |
                                 (std::uint8_t(value[2]) << 8) | std::uint8_t(value[3]));
            if (name == "job-name") job.name = value;
        }
    }

    std::string errorLog() const {
        std::ifstream in(dir_ / "log" / "error_log");
        return "\n" + std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // cupsd starts.
    static void write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::trunc) << text;
    }
    static QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
    void fail(const std::string& why) { why_ = why; }

    // Supplied by the caller and not deleted here; it must outlast this object.
    std::filesystem::path dir_;
    QProcess daemon_;
    // Empty means success, so every reason given to fail() must have text.
    std::string why_;
    bool pointed_ = false;
    std::optional<std::string> previous_;
};

}  // namespace acceptance
