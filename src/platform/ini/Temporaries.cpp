#include "platform/ini/Temporaries.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace temporaries {

std::filesystem::path besides(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return folder / ("." + file.filename().string() + ".tmp~" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

namespace {
constexpr auto kStaleAfter = std::chrono::minutes(2);
}

long owner(const std::string& fileName, std::string* of) {
    std::string name = fileName;
    // Side files of one of ours, left beside it by a writer killed while it wrote them: the
    // archive's ZIP64 rewrite "<ours>.z64~", and SQLite's journal, WAL and shared memory of a
    // database written as ours.
    for (const std::string side : {".z64~", "-journal", "-wal", "-shm"})
        if (name.size() > side.size() && name.compare(name.size() - side.size(), side.size(), side) == 0) {
            name.erase(name.size() - side.size());
            break;
        }
    // The zip library commits an archive through a temporary of its own beside ours:
    // "<ours>.XXXXXX". A writer killed then leaves that one.
    if (const std::size_t lib = name.rfind(".tmp~."); lib != std::string::npos && name.size() == lib + 12) {
        bool alnum = true;
        for (std::size_t i = lib + 6; i < name.size(); ++i)
            alnum = alnum && std::isalnum(static_cast<unsigned char>(name[i]));
        if (alnum) name.erase(lib + 5);
    }
    const auto digits = [&](std::size_t from, std::size_t to) {
        return from < to && to - from <= 9 && name.find_first_not_of("0123456789", from) >= to;
    };
    // "<pid>-<n>" between from and to: the pid, 0 when it is not that.
    const auto owner = [&](std::size_t from, std::size_t to) -> long {
        const std::size_t dash = name.find('-', from);
        if (dash == std::string::npos || dash >= to || !digits(from, dash) || !digits(dash + 1, to)) return 0;
        return std::strtol(name.substr(from, dash - from).c_str(), nullptr, 10);
    };
    if (name.size() < 2 || name.front() != '.') return 0;
    const std::string tail = ".tmp~";
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
        const std::size_t end = name.size() - tail.size();
        const std::size_t dot = name.rfind('.', end - 1);
        if (dot == std::string::npos || dot == 0) return 0;
        const long pid = owner(dot + 1, end);
        if (pid > 0 && of) *of = name.substr(1, dot - 1);
        return pid;
    }
    const std::size_t mark = name.rfind(tail);
    if (mark == std::string::npos || mark <= 1) return 0;
    const long pid = owner(mark + tail.size(), name.size());
    if (pid > 0 && of) *of = name.substr(1, mark - 1);
    return pid;
}

int removeStale(const std::filesystem::path& folder, const std::string& ofFile) {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string of;
        const long pid = owner(it->path().filename().string(), &of);
        if (pid <= 0 || (!ofFile.empty() && of != ofFile)) continue;
        // A writer still running (this one, or another program on the same files) keeps its own.
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;
        // A writer on another machine sharing the folder has a pid unknown here: its file is young.
        std::error_code rm;
        if (std::filesystem::file_time_type::clock::now() - it->last_write_time(rm) < kStaleAfter || rm) continue;
        const auto type = it->symlink_status(rm).type();
        if (type == std::filesystem::file_type::regular || type == std::filesystem::file_type::symlink)
            removed += std::filesystem::remove(it->path(), rm) ? 1 : 0;
    }
    return removed;
}

}  // namespace temporaries
