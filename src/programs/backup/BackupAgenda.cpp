/*
 * Keeps the time of the last backup and the backup counter of each tenant in an ini file, and
 * turns times into regional text and back. Each read or write opens the file anew through File, so
 * an object holds nothing but the path. Reading never reports an error for odd text: LastTime and
 * Counter put a fixed value in place of what they cannot parse. SetLastTime writes with
 * DateTimeText and LastTime reads with ParseDateTime, both on the process's regional format, so
 * the two must accept the same order of day, month and year.
 */
#include "programs/backup/BackupAgenda.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "foundation/JoxLogfile.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

namespace {

constexpr const char* kSection = "Backup";
constexpr const char* kLastTime = "LastTime";
constexpr const char* kCounter = "Inkrementell";

// tm_year counts from 1900, so 100 is the year 2000, and tm_mon stays 0 for January. The -1 in
// tm_isdst leaves daylight saving to be worked out by whoever converts the value.
std::tm Default() {
    std::tm t{};
    t.tm_year = 100;
    t.tm_mday = 1;
    t.tm_isdst = -1;
    return t;
}

ini::IniFile File(const std::string& path) { return ini::IniFile(os::toHostPath(path)); }

// The caller is not told of a failed write, which only reaches the log. Only ini::IniError is held
// back here; another exception would pass through.
void Write(const std::string& path, const std::string& section, const std::string& key, const std::string& value) {
    try {
        File(path).writeString(section, key, value);
    } catch (const ini::IniError& e) {
        JoxLogfile::WriteLog("BackupAgenda", key, e.what());
    }
}

std::string Two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Windows notation: runs of d, M, y, H, h, m, s and "tt"; anything else stands for itself.
std::string Format(const std::string& pattern, const std::tm& t) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // n is the length of the run of one letter, and the loop moves on by the whole run:
        // "dd.MM.yyyy" is taken as dd, a dot, MM, a dot and yyyy.
        std::size_t n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        const bool two = n >= 2;
        switch (c) {
        case 'd': out += two ? Two(t.tm_mday) : std::to_string(t.tm_mday); break;
        case 'M': out += two ? Two(t.tm_mon + 1) : std::to_string(t.tm_mon + 1); break;
        // One or two letters give the last two digits, three or more the full year: 2024 becomes
        // "24" for yy and "2024" for yyyy.
        case 'y': out += n >= 3 ? std::to_string(t.tm_year + 1900) : Two((t.tm_year + 1900) % 100); break;
        case 'H': out += two ? Two(t.tm_hour) : std::to_string(t.tm_hour); break;
        case 'h': {
            // Hours 0 and 12 both show as 12 on the twelve-hour clock, and 13 shows as 1.
            const int h = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
            out += two ? Two(h) : std::to_string(h);
            break;
        }
        case 'm': out += two ? Two(t.tm_min) : std::to_string(t.tm_min); break;
        case 's': out += two ? Two(t.tm_sec) : std::to_string(t.tm_sec); break;
        case 't': out += t.tm_hour < 12 ? "AM" : "PM"; break;
        default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

// Empty parts are kept: "1..2" gives "1", "" and "2". Number then refuses the empty one, so a
// doubled separator makes the whole date invalid.
std::vector<std::string> Split(const std::string& text, const std::string& separators) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (separators.find(c) != std::string::npos) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// At most four digits are taken, so the sum cannot overflow. A sign or blank fails, and value may
// already be changed when the result is false.
bool Number(const std::string& text, int& value) {
    if (text.empty() || text.size() > 4) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool DaysFit(int day, int month, int year) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it serves as an index into days.
    if (month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

BackupAgenda::BackupAgenda(std::string path) : path_(std::move(path)) {}

std::tm BackupAgenda::LastTime() const {
    std::tm t{};
    const std::string text = File(path_).readString(kSection, kLastTime, "");
    // A missing key reads as an empty string, which does not parse either, so a new file and a
    // damaged entry end in the same default.
    if (!ParseDateTime(text, os::processFormat(), t)) return Default();
    return t;
}

void BackupAgenda::SetLastTime(const std::tm& when) const {
    Write(path_, kSection, kLastTime, DateTimeText(when, os::processFormat()));
}

int BackupAgenda::Counter(const std::string& tenant) const {
    const std::string text = Trim(File(path_).readString(tenant, kCounter, ""));
    int value = 0;
    // Number takes digits only, so the minus is cut off first and put back afterwards: "-3" gives
    // -3, while "" and "-" give kNoBackup.
    bool negative = !text.empty() && text[0] == '-';
    if (!Number(negative ? text.substr(1) : text, value)) return kNoBackup;
    return negative ? -value : value;
}

void BackupAgenda::SetCounter(const std::string& tenant, int counter) const {
    Write(path_, tenant, kCounter, std::to_string(counter));
}

std::string BackupAgenda::DateTimeText(const std::tm& when, const os::RegionalSettings& format) {
    const std::string date = format.shortDateFormat.empty() ? "dd.MM.yyyy" : format.shortDateFormat;
    const std::string time = format.longTimeFormat.empty() ? "HH:mm:ss" : format.longTimeFormat;
    return Format(date, when) + " " + Format(time, when);
}

bool BackupAgenda::ParseDateTime(const std::string& input, const os::RegionalSettings& format, std::tm& when) {
    const std::string text = Trim(input);
    const std::size_t blank = text.find(' ');
    // Without a blank, find returns npos and substr takes the whole text as the date.
    const std::vector<std::string> date = Split(text.substr(0, blank), "-./");
    if (date.size() != 3) return false;

    // The order of day, month and year as the short date format gives it.
    const std::string pattern = format.shortDateFormat.empty() ? "dd.MM.yyyy" : format.shortDateFormat;
    const std::size_t pd = pattern.find('d'), pm = pattern.find('M'), py = pattern.find('y');
    int order[3] = {0, 1, 2};  // index of day, month, year among the parts
    if (pd != std::string::npos && pm != std::string::npos && py != std::string::npos) {
        // Each index counts how many of the other two letters stand before this one. For
        // "M/d/yyyy" the month gets 0, the day 1 and the year 2, so "7/4/2024" is the 4th of July.
        order[0] = (pd > pm) + (pd > py);
        order[1] = (pm > pd) + (pm > py);
        order[2] = (py > pd) + (py > pm);
    }
    int day = 0, month = 0, year = 0;
    if (!Number(date[order[0]], day) || !Number(date[order[1]], month) || !Number(date[order[2]], year)) return false;
    // The number of digits typed decides, not the value: "24" becomes 2024, "1999" stays.
    if (date[order[2]].size() <= 2) year += 2000;
    if (!DaysFit(day, month, year)) return false;

    int hour = 0, minute = 0, second = 0;
    if (blank != std::string::npos) {
        std::string time = Trim(text.substr(blank + 1));
        // -1 means no marker, 0 AM and 1 PM.
        int afternoon = -1;
        if (time.size() >= 2) {
            std::string tail = time.substr(time.size() - 2);
            for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (tail == "AM" || tail == "PM") {
                afternoon = tail == "PM";
                time = Trim(time.substr(0, time.size() - 2));
            }
        }
        const std::vector<std::string> parts = Split(time, ":");
        if (parts.size() < 2 || parts.size() > 3) return false;
        if (!Number(parts[0], hour) || !Number(parts[1], minute)) return false;
        if (parts.size() == 3 && !Number(parts[2], second)) return false;
        if (afternoon >= 0) {
            if (hour < 1 || hour > 12) return false;
            // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
            hour = hour % 12 + (afternoon ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59) return false;
    }
    // The result is filled only after every check has passed, so a failed call leaves the caller's
    // value untouched.
    when = std::tm{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    when.tm_isdst = -1;
    return true;
}
