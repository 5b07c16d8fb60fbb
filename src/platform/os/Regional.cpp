#include "platform/os/Regional.h"

#include "platform/os/FileWatch.h"
#include "platform/os/Paths.h"
#include "platform/ini/Cp1252.h"
#include "platform/ini/IniFile.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace os {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kSection = "International";
constexpr std::string_view kDecimal = "sDecimal", kThousand = "sThousand", kShortDate = "sShortDate",
                           kDateSep = "sDate", kTime = "sTimeFormat", kLocale = "Locale",
                           kLanguage = "DefaultLanguage";

struct LocaleRow {
    int id;
    std::string_view name;  // language_REGION
    std::string_view decimal, thousands, shortDate, dateSep, longTime, longDate;
};

// The values Windows gives each locale (the blank of fr-FR is the no-break space, which Windows-1252 holds);
// the long date format is not kept in regional.ini: it is always the locale's own.
constexpr LocaleRow kLocales[] = {
    {2055, "de_CH", ".", "'", "dd.MM.yyyy", ".", "HH:mm:ss", "dddd, d. MMMM yyyy"},
    {4108, "fr_CH", ".", "'", "dd.MM.yyyy", ".", "HH:mm:ss", "dddd, d MMMM yyyy"},
    {2064, "it_CH", ".", "'", "dd.MM.yyyy", ".", "HH:mm:ss", "dddd, d MMMM yyyy"},
    {5127, "de_LI", ".", "'", "dd.MM.yyyy", ".", "HH:mm:ss", "dddd, d. MMMM yyyy"},
    {1031, "de_DE", ",", ".", "dd.MM.yyyy", ".", "HH:mm:ss", "dddd, d. MMMM yyyy"},
    {3079, "de_AT", ",", ".", "dd.MM.yyyy", ".", "HH:mm:ss", "dddd, d. MMMM yyyy"},
    {1036, "fr_FR", ",", "\u00A0", "dd/MM/yyyy", "/", "HH:mm:ss", "dddd d MMMM yyyy"},
    {1040, "it_IT", ",", ".", "dd/MM/yyyy", "/", "HH:mm:ss", "dddd d MMMM yyyy"},
    {2057, "en_GB", ".", ",", "dd/MM/yyyy", "/", "HH:mm:ss", "dd MMMM yyyy"},
    {1033, "en_US", ".", ",", "M/d/yyyy", "/", "h:mm:ss tt", "dddd, MMMM d, yyyy"},
};
constexpr int kFallbackId = 1033;

const LocaleRow& rowOf(int id) {
    for (const auto& r : kLocales)
        if (r.id == id) return r;
    for (const auto& r : kLocales)
        if (r.id == kFallbackId) return r;
    return kLocales[0];
}

std::string firstEnv(std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (const char* v = std::getenv(n); v && *v) return v;
    return {};
}

fs::path regionalFile() { return configFolder() / "regional.ini"; }

std::optional<int> toInt(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

struct Stamp {
    fs::path file;
    timespec mtime{};
    off_t size = -1;
    bool operator==(const Stamp& o) const {
        return file == o.file && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec && size == o.size;
    }
};

std::optional<Stamp> stampOf(const fs::path& f) {
    struct stat st {};
    if (::stat(f.c_str(), &st) != 0) return std::nullopt;
    return Stamp{f, st.st_mtim, st.st_size};
}

// The values of the file last read, handed out as one shared snapshot until the file changes. The
// file's path is worked out again only when the variables that name the configuration folder change.
struct Cache {
    bool known = false;
    std::string xdg, home;
    fs::path file;
    FileWatch watch;  // spares the status call while the kernel reports no change
    std::optional<Stamp> stamp;
    std::shared_ptr<const RegionalSettings> values;
};
std::mutex cacheMutex;
Cache cache;
// The snapshot a RegionalHold of this thread keeps, with how many holds are open.
thread_local std::shared_ptr<const RegionalSettings> held;
thread_local int holds = 0;

bool sameEnv(const std::string& kept, const char* now) { return now ? kept == now : kept.empty(); }

// A host that names no locale (C, POSIX, nothing) gets the system's home format, Swiss German, so that
// the screen shows amounts as the print does.
constexpr int kHomeId = 2055;

// The locale of one category as the C library picks it: LC_ALL, the category's own variable, LANG.
int hostLocaleId(const char* category) {
    const std::string name = firstEnv({"LC_ALL", category, "LANG"});
    const std::string base = name.substr(0, name.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return kHomeId;
    return localeIdFromName(name);
}

// The locale of the process: numbers from LC_NUMERIC, dates and times from LC_TIME, the language of
// messages from LC_MESSAGES.
RegionalSettings processDefaults() {
    RegionalSettings s = regionalDefaultsFor(hostLocaleId("LC_NUMERIC"));
    const RegionalSettings times = regionalDefaultsFor(hostLocaleId("LC_TIME"));
    s.shortDateFormat = times.shortDateFormat;
    s.dateSeparator = times.dateSeparator;
    s.longTimeFormat = times.longTimeFormat;
    s.defaultLanguageId = hostLocaleId("LC_MESSAGES");
    return s;
}

// Quoted, so that a blank or an apostrophe as separator survives the profile-file read.
void writeValue(ini::IniFile& f, std::string_view key, std::string_view value) {
    f.writeString(kSection, key, "\"" + std::string(value) + "\"");
}

// Reads the file, writing the process locale's value for every key that is missing.
RegionalSettings load(const fs::path& file) {
    ini::IniFile f(file);
    const RegionalSettings d = processDefaults();
    RegionalSettings s = d;
    bool complete = true;
    auto text = [&](const auto& values, std::string_view key, std::string& out) {
        for (const auto& [k, v] : values)
            if (cp1252::equalsNoCase(k, key)) {
                out = v;
                return;
            }
        complete = false;
    };
    auto number = [&](const auto& values, std::string_view key, int& out) {
        std::string t;
        bool before = complete;
        text(values, key, t);
        if (complete != before) return;
        if (auto v = toInt(t)) out = *v;
    };
    const auto values = f.readSectionValues(kSection);
    text(values, kDecimal, s.decimalSign);
    text(values, kThousand, s.thousandsSeparator);
    text(values, kShortDate, s.shortDateFormat);
    text(values, kDateSep, s.dateSeparator);
    text(values, kTime, s.longTimeFormat);
    number(values, kLocale, s.localeId);
    number(values, kLanguage, s.defaultLanguageId);
    s.longDateFormat = rowOf(s.localeId).longDate;
    if (complete) return s;
    try {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        for (const auto& [key, value] : {std::pair{kDecimal, s.decimalSign}, {kThousand, s.thousandsSeparator},
                                         {kShortDate, s.shortDateFormat}, {kDateSep, s.dateSeparator},
                                         {kTime, s.longTimeFormat}, {kLocale, std::to_string(s.localeId)},
                                         {kLanguage, std::to_string(s.defaultLanguageId)}})
            if (!f.valueExists(kSection, key)) writeValue(f, key, value);
    } catch (const ini::IniError&) {
        // Not writable: the values still hold for this call.
    }
    return s;
}

bool setValue(std::string_view key, std::string_view value) {
    regional();  // fills the file first, so a single change never leaves the rest unset
    const fs::path file = regionalFile();
    try {
        ini::IniFile f(file);
        writeValue(f, key, value);
    } catch (const ini::IniError&) {
        return false;
    }
    std::lock_guard lock(cacheMutex);
    cache.values.reset();
    held.reset();  // a hold of this thread takes the value just written at its next look
    return true;
}

struct ProcessOverrides {
    std::optional<std::string> decimal, thousands, shortDate, dateSep, longTime, longDate;
};
std::mutex processMutex;
ProcessOverrides overrides;
bool overridden = false;
// The last process format made, and the regional snapshot it was made from.
std::shared_ptr<const RegionalSettings> processBase, processValues;

void setOverride(std::optional<std::string> ProcessOverrides::*field, std::string_view v) {
    std::lock_guard lock(processMutex);
    overrides.*field = std::string(v);
    overridden = true;
    processValues.reset();
}

}  // namespace

std::shared_ptr<const RegionalSettings> processFormatSnapshot() {
    std::shared_ptr<const RegionalSettings> base = regionalSnapshot();
    std::lock_guard lock(processMutex);
    if (!overridden) return base;
    if (processValues && processBase == base) return processValues;
    auto s = std::make_shared<RegionalSettings>(*base);
    if (overrides.decimal) s->decimalSign = *overrides.decimal;
    if (overrides.thousands) s->thousandsSeparator = *overrides.thousands;
    if (overrides.shortDate) s->shortDateFormat = *overrides.shortDate;
    if (overrides.dateSep) s->dateSeparator = *overrides.dateSep;
    if (overrides.longTime) s->longTimeFormat = *overrides.longTime;
    if (overrides.longDate) s->longDateFormat = *overrides.longDate;
    processBase = std::move(base);
    processValues = std::move(s);
    return processValues;
}

RegionalSettings processFormat() { return *processFormatSnapshot(); }

void setProcessDecimalSign(std::string_view v) { setOverride(&ProcessOverrides::decimal, v); }
void setProcessThousandsSeparator(std::string_view v) { setOverride(&ProcessOverrides::thousands, v); }
void setProcessShortDateFormat(std::string_view v) { setOverride(&ProcessOverrides::shortDate, v); }
void setProcessDateSeparator(std::string_view v) { setOverride(&ProcessOverrides::dateSep, v); }
void setProcessLongTimeFormat(std::string_view v) { setOverride(&ProcessOverrides::longTime, v); }
void setProcessLongDateFormat(std::string_view v) { setOverride(&ProcessOverrides::longDate, v); }

void clearProcessFormat() {
    std::lock_guard lock(processMutex);
    overrides = {};
    overridden = false;
    processValues.reset();
}

RegionalSettings regionalDefaultsFor(int localeId) {
    const LocaleRow& r = rowOf(localeId);
    RegionalSettings s;
    s.decimalSign = r.decimal;
    s.thousandsSeparator = r.thousands;
    s.shortDateFormat = r.shortDate;
    s.dateSeparator = r.dateSep;
    s.longTimeFormat = r.longTime;
    s.longDateFormat = r.longDate;
    s.localeId = localeId;
    s.defaultLanguageId = localeId;
    return s;
}

int localeIdFromName(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::string n(name);
    for (auto& c : n)
        if (c == '-') c = '_';
    for (const auto& r : kLocales)
        if (cp1252::equalsNoCase(r.name, n)) return r.id;
    // A language alone, or with a region not in the table: the language's main country.
    const std::string lang = cp1252::lower(n.substr(0, n.find('_')));
    if (lang == "de") return 1031;
    if (lang == "fr") return 1036;
    if (lang == "it") return 1040;
    return kFallbackId;
}

namespace {
std::shared_ptr<const RegionalSettings> look() {
    std::lock_guard lock(cacheMutex);
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (!cache.known || !sameEnv(cache.xdg, xdg) || !sameEnv(cache.home, home)) {
        cache.known = true;
        cache.xdg = xdg ? xdg : "";
        cache.home = home ? home : "";
        cache.file = regionalFile();
        cache.values.reset();
        cache.watch.watch({cache.file});
    }
    if (!cache.watch.changed() && cache.values) return cache.values;
    const auto stamp = stampOf(cache.file);
    if (stamp && cache.stamp && *stamp == *cache.stamp && cache.values) return cache.values;
    cache.values = std::make_shared<const RegionalSettings>(load(cache.file));
    cache.stamp = stampOf(cache.file);
    return cache.values;
}
}  // namespace

std::shared_ptr<const RegionalSettings> regionalSnapshot() {
    if (held) return held;
    std::shared_ptr<const RegionalSettings> v = look();
    if (holds > 0) held = v;
    return v;
}

RegionalSettings regional() { return *regionalSnapshot(); }

RegionalHold::RegionalHold() { ++holds; }
RegionalHold::~RegionalHold() {
    if (--holds == 0) held.reset();
}

bool setDecimalSign(std::string_view v) { return setValue(kDecimal, v); }
bool setThousandsSeparator(std::string_view v) { return setValue(kThousand, v); }
bool setShortDateFormat(std::string_view v) { return setValue(kShortDate, v); }
bool setDateSeparator(std::string_view v) { return setValue(kDateSep, v); }
bool setLongTimeFormat(std::string_view v) { return setValue(kTime, v); }
bool setLocaleId(int id) { return setValue(kLocale, std::to_string(id)); }
bool setDefaultLanguageId(int id) { return setValue(kLanguage, std::to_string(id)); }

}  // namespace os
