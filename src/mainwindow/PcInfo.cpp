/*
 * Collects facts about this PC from system calls, text files under /proc and /etc, the environment
 * and the regional settings, and turns them into captioned rows. Gather fills a Facts and leaves a
 * field empty when its source gives nothing; Rows then replaces each empty value with a fixed
 * text. Gathering and display meet only in Facts, so a new fact needs a field, a source in Gather
 * and a line in Rows.
 */
#include "mainwindow/PcInfo.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace pcinfo {
namespace {

std::string T(const char* key) { return IniTexte::Text(key, "", 99); }

// "NAME=value" or "NAME="value"" of a key-value file such as /etc/os-release.
std::string KeyValue(const char* file, const std::string& key, char separator) {
    // The first line with the key wins, so a processor with many cores is read from its first
    // entry. Blanks around the separator are cut, which lets "model name" match although
    // /proc/cpuinfo puts a tab before the colon. Only one enclosing pair of quotes is removed;
    // escapes inside stay as they are. An unreadable file gives "".
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(separator);
        if (at == std::string::npos) continue;
        std::string k = line.substr(0, at);
        while (!k.empty() && (k.back() == ' ' || k.back() == '\t')) k.pop_back();
        if (k != key) continue;
        std::string v = line.substr(at + 1);
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.erase(0, 1);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        return v;
    }
    return {};
}

// The effective user from the password database; it can differ from the USER variable that Gather
// reads for networkUser.
std::string UserName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return pw->pw_name;
    return {};
}

}  // namespace

// An unlisted locale gives "", which Rows shows as unknown. This list and the one in LanguageOf
// are separate, so a new locale has to be entered in both.
std::string CurrencyOf(int localeId) {
    switch (localeId) {
    case 2055: case 4108: case 2064: case 5127: return "CHF";
    case 1031: case 1036: case 1040: case 3079: case 2060: case 1043: return "\u20ac";
    case 2057: return "\u00a3";
    case 1033: return "$";
    default: return {};
    }
}

std::string LanguageOf(int localeId) {
    switch (localeId) {
    case 2055: return "Deutsch (Schweiz)";
    case 4108: return "Français (Suisse)";
    case 2064: return "Italiano (Svizzera)";
    case 1031: return "Deutsch (Deutschland)";
    case 3079: return "Deutsch (Österreich)";
    case 1036: return "Français (France)";
    case 1040: return "Italiano (Italia)";
    case 1033: return "English (United States)";
    case 2057: return "English (United Kingdom)";
    default: return {};
    }
}

std::vector<Row> Rows(const Facts& f) {
    // The order here is the order of the rows. The table points into f and copies no values, so it
    // must not outlive the call.
    const std::pair<std::string, const std::string*> table[] = {
        {T("T_716"), &f.windowsVersion},   {T("T_706"), &f.windowsFolder},
        {T("T_707"), &f.tempFolder},       {T("T_708"), &f.screen},
        {T("T_807"), &f.pixelsPerInch},    {T("T_709"), &f.processor},
        {T("T_712"), &f.product},          {T("T_711"), &f.thousandsSeparator},
        {T("T_717"), &f.decimalSign},      {T("T_56"), &f.currency},
        {T("T_713"), &f.shortDateFormat},  {T("T_714"), &f.language},
        {"System " + T("T_715"), &f.systemUser}, {T("T_718"), &f.computer},
        {"Netword-" + T("T_715"), &f.networkUser}, {T("T_2913"), &f.settingsFolder},
    };
    std::vector<Row> rows;
    for (const auto& [caption, value] : table) rows.push_back({caption, value->empty() ? "(Unbekannt)" : *value});
    return rows;
}

Facts Gather(int screenWidth, int screenHeight, int pixelsPerInch) {
    Facts f;
    utsname u{};
    if (uname(&u) == 0) {
        const std::string release = u.release;
        const std::size_t first = release.find('.');
        // Finds the end of the second number: "6.8.0-45-generic" is cut at position 3 to "6.8". A
        // release without a dot is kept whole.
        const std::size_t second = first == std::string::npos ? first : release.find_first_not_of("0123456789", first + 1);
        f.windowsVersion = release.substr(0, second);
        f.processor = KeyValue("/proc/cpuinfo", "model name", ':');
        // Not every architecture lists a "model name"; the machine type, such as aarch64, stands
        // in.
        if (f.processor.empty()) f.processor = u.machine;
    }
    f.windowsFolder = os::windowsFolder();
    f.tempFolder = os::getEnv("TEMP");
    while (f.tempFolder.size() > 1 && f.tempFolder.back() == '\\') f.tempFolder.pop_back();
    if (screenWidth > 0 && screenHeight > 0) f.screen = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
    if (pixelsPerInch > 0) f.pixelsPerInch = std::to_string(pixelsPerInch);
    f.product = KeyValue("/etc/os-release", "PRETTY_NAME", '=');
    const os::RegionalSettings r = os::regional();
    f.thousandsSeparator = r.thousandsSeparator;
    f.decimalSign = r.decimalSign;
    f.currency = CurrencyOf(r.localeId);
    f.shortDateFormat = r.shortDateFormat;
    f.language = LanguageOf(r.localeId);
    f.systemUser = UserName();
    char host[256] = {};
    // One byte less than the zeroed buffer is offered, so the name is terminated even when it is
    // cut short.
    if (gethostname(host, sizeof host - 1) == 0) f.computer = host;
    f.networkUser = os::getEnv("USER");
    if (f.networkUser.empty()) f.networkUser = f.systemUser;
    f.settingsFolder = JoxPfade().AppDataPath(true);
    return f;
}

}  // namespace pcinfo
