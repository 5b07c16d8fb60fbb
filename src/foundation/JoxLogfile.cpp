#include "foundation/JoxLogfile.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/ini/IniFile.h"
#include "platform/os/FileWatch.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/os/WindowMessage.h"

#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <tuple>
#include <vector>

namespace {

// Lays each text (as Windows-1252 bytes) over a line of blanks at its column; the line ends
// directly after the last text. Texts that run past the original 512-character buffer are kept
// whole rather than cut, so no diagnostic text is lost.
std::string layColumns(const std::vector<std::pair<std::size_t, std::string>>& parts) {
    std::string line;
    for (const auto& [column, text] : parts) {
        const std::string bytes = cp1252::fromUtf8(text);
        if (line.size() < column + bytes.size()) line.resize(column + bytes.size(), ' ');
        line.replace(column, bytes.size(), bytes);
    }
    const auto& [lastColumn, lastText] = parts.back();
    line.resize(lastColumn + cp1252::fromUtf8(lastText).size(), ' ');
    return line;
}

void appendLine(const std::string& windowsPath, const std::string& line) {
    std::ofstream out(os::toHostPath(windowsPath), std::ios::binary | std::ios::app);
    if (!out) return;  // a log that cannot be opened is skipped silently
    out << line << "\r\n";
}

// The first switch read may construct the settings store, whose tenant lookup may itself log. An entry
// written while another is being written waits and follows the outer one, instead of recursing.
int depth = 0;
std::vector<std::tuple<std::string, std::string, std::string>> pending;

// The log switches, kept from the settings file while the kernel reports no change to it (or to
// the drive map that places it), so a loop that logs pays no file look-up per entry; a switch set by
// another program still counts at the next entry.
class Switches {
public:
    bool Bool(const std::string& section, const std::string& key) {
        const JoxAppData& settings = JoxAppData::Current();
        const std::filesystem::path config = os::configFolder();
        const std::string file = JoxAppData::FilePath() + '\x1f' + config.string();
        if (file != file_) {
            file_ = file;
            watch_.watch({os::toHostPathKept(JoxAppData::FilePath()), config / "drives.ini"});
        }
        if (watch_.changed()) values_.clear();
        const auto k = section + '\x1f' + key;
        if (auto it = values_.find(k); it != values_.end()) return it->second;
        const bool v = settings.ReadBool(section, key, false);
        values_[k] = v;
        return v;
    }

private:
    std::string file_;
    os::FileWatch watch_;
    std::map<std::string, bool> values_;
};

Switches& switches() {
    static Switches s;
    return s;
}

std::string formatTime(const std::string& format, const std::tm& tm) {
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        switch (c) {
        case 'H': out += n >= 2 ? fmt::format("{:02}", tm.tm_hour) : fmt::format("{}", tm.tm_hour); break;
        case 'h': {
            const int h = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
            out += n >= 2 ? fmt::format("{:02}", h) : fmt::format("{}", h);
            break;
        }
        case 'm': out += n >= 2 ? fmt::format("{:02}", tm.tm_min) : fmt::format("{}", tm.tm_min); break;
        case 's': out += n >= 2 ? fmt::format("{:02}", tm.tm_sec) : fmt::format("{}", tm.tm_sec); break;
        case 't': out += (tm.tm_hour < 12 ? std::string("AM") : std::string("PM")).substr(0, n >= 2 ? 2 : 1); break;
        case '\'': {
            const auto end = format.find('\'', i + 1);
            out += format.substr(i + 1, (end == std::string::npos ? format.size() : end) - i - 1);
            i = end == std::string::npos ? format.size() : end + 1;
            continue;
        }
        default: out.append(n, c);
        }
        i += n;
    }
    return out;
}

}  // namespace

std::string JoxLogfile::ActivityLine(const std::string& tag, const std::string& key, const std::string& value) {
    return layColumns({{0, tag}, {35, key}, {70, value}});
}

std::string JoxLogfile::MicroLine(const std::string& stamp, const std::string& tag, const std::string& key,
                                  const std::string& value) {
    return layColumns({{0, stamp}, {23, tag}, {60, key}, {85, value}});
}

std::string JoxLogfile::MicroTimeStamp() {
    // The process's own date format, as the program keeps it ("dd/mm/yyyy" with "." as the separator);
    // the workstation's regional settings stay untouched.
    os::setProcessDateSeparator(".");
    os::setProcessShortDateFormat("dd.MM.yyyy");
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    std::string timeFormat = os::processFormat().longTimeFormat;
    if (timeFormat.empty()) timeFormat = "HH:mm:ss";
    return fmt::format("{:02}.{:02}.{:04} ", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900) + formatTime(timeFormat, tm);
}

void JoxLogfile::WriteLog(const std::string& tag, const std::string& key, const std::string& value) {
    if (depth > 0) {
        pending.emplace_back(tag, key, value);
        return;
    }
    ++depth;
    bool on = false;
    std::string path;
    try {
        on = switches().Bool("Allgemein", "SchreibeLog");
        if (on) path = JoxPfade().SystemTempPath() + "\\RududLog.txt";
    } catch (...) {
        on = false;
    }
    --depth;
    auto queued = std::move(pending);
    pending.clear();
    if (!on) return;
    appendLine(path, ActivityLine(tag, key, value));
    for (const auto& [t, k, v] : queued) appendLine(path, ActivityLine(t, k, v));
}

bool JoxLogfile::Logging() {
    try {
        return switches().Bool("Allgemein", "SchreibeLog");
    } catch (...) {
        return false;
    }
}

void JoxLogfile::WriteMicroLog(const std::string& tag, const std::string& key, const std::string& value) {
    bool on = false;
    try {
        on = switches().Bool("Allgemein", "MikroDebugPosiTabelle");
    } catch (...) {
    }
    if (!on) return;
    const std::string path = JoxPfade().MicroLogPath();
    appendLine(path, MicroLine(MicroTimeStamp(), tag, key, value));
}

void JoxLogfile::WriteDocLog(const std::string& tag, const std::string& key, const std::string& value) {
    if (JoxAppData::Current().ReadFloat("Allgemein", "DebugDokNr") == 0.0f) return;
    const std::string path = JoxStrings::NormalizePath(JoxPfade().DataPath() + "\\Log.jxt");
    ini::IniFile file(os::toHostPath(path));
    std::size_t n = file.readSection("LogZeile").size();
    if (n + 1 > 5000) {
        file.eraseSection("LogZeile");
        n = 0;
    }
    const std::string entry = JoxFiles().TimeStamp(false) + "   " + tag + "   " + key + "   " + value;
    file.writeString("LogZeile", fmt::format("{}) ", n + 1), entry);
}

void JoxLogfile::ShowVideoTopic(const std::string& topic) {
    try {
        if (!os::findWindow(kVideoTitle)) return;
        JoxAppData().WriteString("Schulung", "Point", true, topic);
        os::sendWindowMessage(kVideoTitle, kVideoMessage, "1");
    } catch (...) {
        // the player is outside the system; nothing of this may disturb the caller
    }
}
