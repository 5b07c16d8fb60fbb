/*
 * Builds the names of backup archives, recognises them again and chooses which ones a tenant can
 * lose. It works on strings alone and touches no file. Everything rests on the stamp at the end of
 * a name: it has a fixed width with leading zeros, so StampTail can test it by position, StampOf
 * can cut it off by length, and comparing two stamps as text orders them by time. A change to the
 * layout in TimeStamp must therefore be made in those two and in IsArchiveName as well.
 */
#include "programs/backup/BackupNames.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace backupnames {

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// "_" + stamp + ".zip" exactly, from pos to the end.
bool StampTail(const std::string& name, std::size_t pos) {
    // A 'd' stands for any digit and every other character for itself. Only the shape is tested,
    // so month 13 would pass.
    static const std::string shape = "_dddd.dd.dd_dd.dd.dd.zip";
    if (name.size() - pos != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = name[pos + i];
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
    }
    return true;
}

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string TimeStamp(const std::tm& t) {
    char buf[64];
    // The leading zeros keep text order and time order the same: the 5th of March 2024 at 7:08:09
    // gives "2024.03.05_07.08.09".
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d_%02d.%02d.%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

std::string FullName(const std::string& tenant, const std::tm& when) {
    return kFullPrefix + tenant + "_" + TimeStamp(when) + ".zip";
}

std::string IncrementalName(int number, const std::string& tenant, const std::tm& when) {
    return kIncrementalPrefix + std::to_string(number) + ")_" + tenant + "_" + TimeStamp(when) + ".zip";
}

bool IsFullOf(const std::string& name, const std::string& tenant) {
    const std::string head = kFullPrefix + tenant;
    // For tenant Firma, "SicbanoFull_Firma2_" plus a stamp fails because the rest after the head
    // is one character longer than the stamp tail.
    return !tenant.empty() && StartsWith(name, head) && StampTail(name, head.size());
}

bool IsIncrementalOf(const std::string& name, const std::string& tenant) {
    const std::string prefix = kIncrementalPrefix;
    if (tenant.empty() || !StartsWith(name, prefix)) return false;
    std::size_t pos = prefix.size();
    const std::size_t digits = pos;
    while (pos < name.size() && std::isdigit(static_cast<unsigned char>(name[pos]))) ++pos;
    // The number has no fixed width, so its digits are skipped one by one; at least one is
    // required.
    if (pos == digits) return false;
    const std::string rest = ")_" + tenant;
    return name.compare(pos, rest.size(), rest) == 0 && StampTail(name, pos + rest.size());
}

bool IsArchiveName(const std::string& name) {
    static const std::size_t tail = std::string("_dddd.dd.dd_dd.dd.dd.zip").size();
    // The length is compared first, so that the subtraction cannot go below zero. What lies
    // between prefix and stamp is not looked at.
    return (StartsWith(name, kFullPrefix) || StartsWith(name, kIncrementalPrefix)) && name.size() > tail &&
           StampTail(name, name.size() - tail);
}

long WriterOfTemporary(const std::string& name) {
    // "." + archive name + "." + pid + "-" + n + ".tmp~", maybe followed by "." + anything
    const std::size_t zip = name.find(".zip.");
    if (name.empty() || name[0] != '.' || zip == std::string::npos) return 0;
    // zip is the index of the dot, so zip + 3 characters from index 1 end exactly with the "p" of
    // ".zip".
    const std::string archive = name.substr(1, zip + 3);
    if (!StartsWith(archive, kFullPrefix) && !StartsWith(archive, kIncrementalPrefix)) return 0;
    std::size_t pos = zip + 5;
    long pid = 0;
    for (; pos < name.size() && std::isdigit(static_cast<unsigned char>(name[pos])); ++pos) {
        // Stopping here keeps the next multiplication by ten within a 32-bit long.
        if (pid > 100000000) return 0;
        pid = pid * 10 + (name[pos] - '0');
    }
    // At least one digit and then a "-" are required; the last test also steps over the "-".
    if (pos == zip + 5 || pos >= name.size() || name[pos++] != '-') return 0;
    const std::size_t counter = pos;
    while (pos < name.size() && std::isdigit(static_cast<unsigned char>(name[pos]))) ++pos;
    if (pos == counter || name.compare(pos, 5, ".tmp~") != 0) return 0;
    pos += 5;
    return pos == name.size() || name[pos] == '.' ? pid : 0;
}

void SortNames(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
}

std::string StampOf(const std::string& name) {
    // The shape has no leading underscore here, and the 4 taken off below is the length of ".zip".
    // The name itself is not checked, so callers pass archive names only.
    static const std::size_t tail = std::string("dddd.dd.dd_dd.dd.dd.zip").size();
    return name.size() < tail ? std::string() : name.substr(name.size() - tail, tail - 4);
}

void SortByStamp(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string sa = StampOf(a), sb = StampOf(b);
        return sa != sb ? sa < sb : Lower(a) < Lower(b);
    });
}

Pruning PruneTenant(const std::vector<std::string>& fileNames, const std::string& tenant) {
    Pruning p;
    std::vector<std::string> full, incremental;
    for (const std::string& n : fileNames) {
        if (IsFullOf(n, tenant)) full.push_back(n);
        else if (IsIncrementalOf(n, tenant)) incremental.push_back(n);
    }
    p.fullCount = static_cast<int>(full.size());
    p.incrementalCount = static_cast<int>(incremental.size());
    // The counts are already set here while both delete lists are empty, which lets a caller tell
    // why nothing is removed.
    if (p.fullCount <= kKeepFull) return p;
    SortByStamp(full);
    // With seven full archives the two oldest go into the list.
    p.full.assign(full.begin(), full.end() - kKeepFull);
    if (p.incrementalCount <= kKeepIncremental) return p;
    // By date, not by name: the number in the name would put this month's (1) before last
    // month's (2). The incrementals after the newest full archive are what a restore needs on top
    // of it, so they stay whatever their count.
    SortByStamp(incremental);
    const std::string newestFull = StampOf(full.back());
    // Adding on the left avoids an unsigned subtraction that would wrap with a short list. Of 30
    // incrementals only the five oldest are looked at.
    for (std::size_t i = 0; i + kKeepIncremental < incremental.size(); ++i)
        if (StampOf(incremental[i]) < newestFull) p.incremental.push_back(incremental[i]);
    return p;
}

}  // namespace backupnames
