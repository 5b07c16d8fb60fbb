#pragma once
// ZIP archives over libzip: create from files or a folder, list, and extract everything into a
// folder. Extraction checks every entry name first (no absolute name, no drive, no "..", no link)
// and writes nothing when one fails or the archive is broken.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ziparc {

struct Entry {
    std::string name;      // UTF-8, "/" separated (a stored "\\" is read as "/"); a folder ends with "/"
    std::uint64_t size = 0;
    std::uint64_t packedSize = 0;
    bool isFolder = false;
};

struct Result {
    bool ok = false;
    std::string error;     // English, for the log
    bool cancelled = false;
    explicit operator bool() const { return ok; }
};

// One file to store: its place on disk and its name in the archive ("Stammdaten/Doku.3db").
struct Source {
    std::filesystem::path file;
    std::string name;
};

// Deflate levels the archive kinds ask for.
inline constexpr int kFastest = 1;
inline constexpr int kNormal = 6;
inline constexpr int kMaximum = 9;

// Callbacks while an archive is written; each is optional.
struct WriteOptions {
    // Deflate level 1 to 9. Entries that would not shrink (pictures, PDF, archives, already
    // compressed data: by name or by a trial of their start) are stored as they are.
    int level = kNormal;
    std::function<void(const std::string& name)> onFile;   // before each file is taken
    std::function<void(double fraction)> onProgress;       // 0..1 while the archive is written
    // A file that cannot be read: told with an error code and text and left out. Without this
    // callback such a file fails the whole archive.
    std::function<void(int code, const std::string& text)> onFileFailure;
    // Asked again and again while the data is written, also inside one large file; true stops
    // the write, and the old archive stays as it was.
    std::function<bool()> cancelled;
    // ZIP64 records also for a small archive (every entry and the end of the directory); otherwise
    // they are written only where sizes or the entry count need them.
    bool zip64Always = false;
};

// Writes a new archive with the files; a name ending in "/" with an empty file path adds a folder
// entry. The archive is written to a temporary file beside it and renamed over an old one only when
// complete, so a failure or a crash leaves the old archive as it was.
Result createArchive(const std::filesystem::path& archive, const std::vector<Source>& sources,
                     const WriteOptions& options = {});
// Every file and folder below the folder, named relative to it (the folder itself is not named).
Result createArchiveFromFolder(const std::filesystem::path& archive, const std::filesystem::path& folder,
                               const WriteOptions& options = {});

Result listArchive(const std::filesystem::path& archive, std::vector<Entry>& entries);

// Entry names on disk: the OEM code page 850 without the Unicode flag. oemName gives the bytes of a
// UTF-8 name, false when the code page cannot spell it (such a name is stored as flagged UTF-8).
// nameFromArchive reads a stored name: valid UTF-8 as it is, any other bytes as code page 850, and
// a backslash as the folder separator.
bool oemName(const std::string& utf8, std::string& oem);
std::string nameFromArchive(const std::string& stored);

// True for a name that stays inside the target: relative, no drive, no "..", no empty part but a
// final "/", no backslash, no NUL.
bool isSafeEntryName(const std::string& name);

// Extracts every entry below the target folder (created when missing), overwriting files of the
// same name. Checks all names, the unpacked sizes, the free space and the folders on the way before
// writing anything; every entry is unpacked into a new temporary file (never through one already
// there) and only when all are whole are they renamed into place. A failure at any step leaves the
// target as it was: the new files are removed and the replaced ones put back.
Result extractAll(const std::filesystem::path& archive, const std::filesystem::path& target);

struct ExtractOptions {
    // Entries refused here are left out (their names and data are still checked).
    std::function<bool(const std::string& name)> accept;
    // A file already there stays as it is.
    bool keepExisting = false;
    std::function<void(const std::string& name)> onFile;   // before each file is written
    // An archive that unpacks to more than maxTotal in all, that has an entry of more than
    // kRatioFloor bytes unpacked and more than maxRatio times its packed size, that unpacks to more
    // than kArchiveRatioFloor and more than maxArchiveRatio times the archive's own size, or that
    // holds more than maxEntries entries, is refused whole.
    std::uint64_t maxTotal = std::uint64_t(8) << 30;
    std::uint64_t maxRatio = 1000;
    std::uint64_t maxArchiveRatio = 100;
    std::uint64_t maxEntries = 20000;
};
inline constexpr std::uint64_t kRatioFloor = std::uint64_t(1) << 20;
inline constexpr std::uint64_t kArchiveRatioFloor = std::uint64_t(64) << 20;
// For the restores of a whole data folder (the PC move, the full restore of the documents).
inline constexpr std::uint64_t kManyEntries = 500000;

// Whether an entry of this name is stored rather than deflated without trying (by its extension).
bool isPackedByName(const std::string& name);
Result extractAll(const std::filesystem::path& archive, const std::filesystem::path& target,
                  const ExtractOptions& options);

}  // namespace ziparc
