#pragma once
// A profile file with the Windows rules: sections and keys compare without regard to case
// (Windows-1252 letters included), values lose surrounding blanks and one pair of enclosing
// quotes on reading and are read at most 2047 characters long. Every read sees the file as it is
// on disk now: a parsed copy is shared by the process and reused only while the file's identity
// (device, inode), size, modification and change times are the same, and only once those times lie
// clearly before the moment it was read (a coarse clock could give a change in the same tick the
// same times). Every write reaches the disk at once.
// The file is Windows-1252 on disk (CRLF or LF read, CRLF written); texts are UTF-8 here.
// A rewrite keeps the order of sections, keys, comments and blank lines, and goes through a
// temporary file in the same folder and a rename, so a crash never leaves half a file. Each
// read-modify-write holds an advisory lock (flock on the file's folder), so two programs writing
// one file lose no update; a write whose file exists but cannot be read fails and changes nothing.
// An IniBatch gathers one thread's writes to a file in memory and rewrites the file once.
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ini {

// File times come from the kernel's coarse clock: a second write within one tick can give the same
// times. Times are settled once they lie more than two ticks before `at`, so any later change must
// show other times. Whole-second times mean a file system that keeps no fractions: there two seconds.
bool timesSettled(const timespec& mtime, const timespec& ctime, const timespec& at);

class IniDocument;

// The file could not be written (or not read before a write); the message names the file and the reason.
class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Longest value a read returns, in characters.
inline constexpr std::size_t kMaxValueLength = 2047;

class IniFile {
public:
    // A host path; a missing file reads as empty, writing creates it (but not its folder).
    explicit IniFile(std::filesystem::path hostPath);

    const std::filesystem::path& path() const { return path_; }

    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    // Throws IniError when the file cannot be written. Line breaks in a value end it there
    // (a value can never add lines); characters without a Windows-1252 byte become '?'.
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view key) const;

    // Section names in file order (a name that occurs twice is listed once).
    std::vector<std::string> readSections() const;
    // Key names of a section in file order.
    std::vector<std::string> readSection(std::string_view section) const;
    // Key names with their values (read as readString reads them).
    std::vector<std::pair<std::string, std::string>> readSectionValues(std::string_view section) const;

    // Both throw IniError when the file cannot be written; nothing to remove leaves the file untouched.
    void eraseSection(std::string_view section);
    void deleteKey(std::string_view section, std::string_view key);

    // The parsed file as on disk now, never changed once handed out (an unreadable or missing file
    // reads as empty). The same pointer comes back while the file is unchanged, so a caller may keep
    // what it derived from it until the pointer changes.
    std::shared_ptr<const IniDocument> document() const;

private:
    std::filesystem::path path_;
};

// While one lives, the writes of this thread to its file (by any IniFile of the same path) change a
// copy in memory that this thread's reads see at once; other readers see the file as it was, whole.
// commit() then applies the writes in their order to the file as it is on disk at that moment (a key
// another program wrote meanwhile stays) in one read-modify-write: one read, one rename, one sync.
// The file's text is the same as if every write had gone to disk by itself. A second batch on the
// same file in the same thread joins the first and leaves the commit to it.
// A file that exists but cannot be read gets no batch: each write then goes to the file by itself
// and fails there, so nothing gathered on an empty copy can later land on the file.
class IniBatch {
public:
    explicit IniBatch(std::filesystem::path hostPath);
    // Commits what commit() has not; an error is kept as untold (call commit() to see it).
    ~IniBatch();
    IniBatch(const IniBatch&) = delete;
    IniBatch& operator=(const IniBatch&) = delete;

    // Throws IniError when the file cannot be written; the gathered writes are then lost. Later
    // writes go to the disk one by one again.
    void commit();

private:
    struct Pending;
    std::unique_ptr<Pending> own_;  // empty when joined to an outer batch
};

// Write failures no caller could be told of (a batch committing at its end, a store whose writes
// report nothing): kept in order, at most a few dozen, until taken by the window the user acted in.
void noteUntoldWriteFailure(std::string message);
std::vector<std::string> takeUntoldWriteFailures();
bool hasUntoldWriteFailures();

}  // namespace ini
