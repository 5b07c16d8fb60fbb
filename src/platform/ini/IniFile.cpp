#include "platform/ini/IniFile.h"

#include "platform/ini/Cp1252.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/Temporaries.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace ini {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void fail(const fs::path& p, const std::string& why);

// What identifies one state of a file on disk. A rename-over write gives a new inode; an in-place
// write of the same size changes the times (at the clock's granularity, see trusted()).
struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};
    bool operator==(const Stamp& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
               ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

Stamp stampOf(const struct stat& st) { return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim}; }

std::int64_t nanos(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

timespec realNow() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

// A copy read at readAt is trusted only once the file's times have settled before it.
bool trusted(const Stamp& s, const timespec& readAt) { return timesSettled(s.mtime, s.ctime, readAt); }

struct Cached {
    Stamp stamp;
    bool trusted = false;
    std::shared_ptr<const IniDocument> doc;
    std::string bytes;  // what doc was parsed from: a file read again unchanged is not parsed again
};

std::mutex cacheMutex;
// Kept to the process's end: freeing the parsed files (a language file has thousands of lines) at
// exit only delays the quit.
std::unordered_map<std::string, Cached>& cache() {
    static auto& c = *new std::unordered_map<std::string, Cached>;
    return c;
}
constexpr std::size_t kCacheLimit = 256;

const std::shared_ptr<const IniDocument>& emptyDocument() {
    static const auto doc = std::make_shared<const IniDocument>(std::string_view());
    return doc;
}

void remember(const std::string& key, const Stamp& stamp, bool isTrusted, std::shared_ptr<const IniDocument> doc,
              std::string bytes) {
    auto& c = cache();
    if (c.size() >= kCacheLimit && !c.count(key)) c.clear();
    c[key] = Cached{stamp, isTrusted, std::move(doc), std::move(bytes)};
}

// The file as on disk now. A missing file is empty; a file that exists but cannot be read is
// empty for a read and an IniError for a write (strict), which must never replace it.
std::shared_ptr<const IniDocument> load(const fs::path& p, bool strict) {
    const std::string key = p.string();
    auto unreadable = [&](int err) -> std::shared_ptr<const IniDocument> {
        if (strict) throw IniError("cannot read profile file " + p.string() + ": " + std::strerror(err));
        return emptyDocument();
    };
    struct stat st {};
    const std::lock_guard<std::mutex> lock(cacheMutex);
    if (::stat(p.c_str(), &st) != 0) {
        const int err = errno;
        cache().erase(key);
        if (err == ENOENT || err == ENOTDIR) return emptyDocument();
        return unreadable(err);
    }
    const auto known = cache().find(key);
    if (known != cache().end() && known->second.trusted && known->second.stamp == stampOf(st)) return known->second.doc;

    const timespec readAt = realNow();
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        cache().erase(key);
        if (err == ENOENT) return emptyDocument();
        return unreadable(err);
    }
    struct stat fst {};
    std::string bytes;
    int err = 0;
    if (::fstat(fd, &fst) != 0) err = errno;
    else if (!S_ISREG(fst.st_mode)) err = EISDIR;
    else {
        // Straight into the text, one byte more than the size so that the end is seen in one read.
        bytes.resize(static_cast<std::size_t>(fst.st_size) + 1);
        std::size_t have = 0;
        for (;;) {
            if (have == bytes.size()) bytes.resize(2 * bytes.size());
            const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (n < 0) {
                if (errno == EINTR) continue;
                err = errno;
                break;
            }
            if (n == 0) break;
            have += static_cast<std::size_t>(n);
        }
        bytes.resize(have);
    }
    ::close(fd);
    if (err != 0) {
        cache().erase(key);
        return unreadable(err);
    }
    // A file written a moment ago is read at every use until its times settle; mostly it says the same.
    auto doc = known != cache().end() && known->second.bytes == bytes ? known->second.doc
                                                                      : std::make_shared<const IniDocument>(bytes);
    const Stamp stamp = stampOf(fst);
    remember(key, stamp, trusted(stamp, readAt), doc, std::move(bytes));
    return doc;
}

// Holds the advisory lock of a folder for one read-modify-write of a file in it. The lock lies on
// the folder, not the file, because every write replaces the file by a new one.
class FolderLock {
public:
    explicit FolderLock(const fs::path& file) {
        fs::path dir = file.parent_path();
        if (dir.empty()) dir = ".";
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) fail(file, errno == ENOENT ? "the folder " + dir.string() + " does not exist" : std::strerror(errno));
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            // A file system without locks still gets the write, as before.
            if (errno == ENOLCK || errno == EOPNOTSUPP) break;
            const int err = errno;
            ::close(fd_);
            fail(file, std::strerror(err));
        }
    }
    ~FolderLock() { ::close(fd_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

[[noreturn]] void fail(const fs::path& p, const std::string& why) {
    throw IniError("cannot write profile file " + p.string() + ": " + why);
}

// The process umask, read without changing it (umask() itself would race with other threads).
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    return 022;
}

// The file a write replaces: through a link the file it points at, so the link stays.
fs::path writeTarget(const fs::path& p) {
    std::error_code ec;
    if (fs::symlink_status(p, ec).type() != fs::file_type::symlink) return p;
    fs::path target = fs::weakly_canonical(p, ec);
    if (ec) fail(p, ec.message());
    return target;
}

// Whole file or nothing: the bytes go to a temporary file beside the target, which then
// replaces it by a rename.
void storeBytes(const fs::path& p, const fs::path& target, const std::string& bytes) {
    std::error_code ec;
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    if (!fs::is_directory(dir, ec)) fail(p, "the folder " + dir.string() + " does not exist");

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) fail(p, "not a regular file");
    if (exists && ::access(target.c_str(), W_OK) != 0) fail(p, std::strerror(errno));
    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());

    // A killed writer's temporaries of this file go; ours is new, never one lying in wait.
    temporaries::removeStale(dir, target.filename().string());
    std::string tmpl;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmpl = temporaries::besides(target).string();
        fd = ::open(tmpl.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) fail(p, std::strerror(errno));
    auto abandon = [&](const std::string& why) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        fail(p, why);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon(std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) abandon(std::strerror(errno));
    if (::close(fd) != 0) {
        ::unlink(tmpl.c_str());
        fail(p, std::strerror(errno));
    }
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        fail(p, std::strerror(err));
    }
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// One read-modify-write under the folder's lock: edit gets a copy of the file as on disk and
// returns whether it changed it (or the file must be created); then the file is rewritten and the
// shared copy becomes the new text. When unchanged says the file holds the edit already, there is
// neither copy nor rewrite (a start writes a dozen settings that mostly hold their values).
template <class Edit, class Unchanged>
void modify(const fs::path& p, Edit edit, Unchanged unchanged) {
    const fs::path target = writeTarget(p);
    const FolderLock lock(target);
    const std::shared_ptr<const IniDocument> current = load(p, true);
    if (unchanged(*current)) return;
    IniDocument doc = *current;
    if (!edit(doc)) return;
    std::string bytes = doc.serialize();
    storeBytes(p, target, bytes);
    struct stat st {};
    const timespec now = realNow();
    const std::lock_guard<std::mutex> guard(cacheMutex);
    // The edited copy is what the file now holds: no second parse of the bytes.
    if (::stat(p.c_str(), &st) == 0)
        remember(p.string(), stampOf(st), trusted(stampOf(st), now), std::make_shared<const IniDocument>(std::move(doc)),
                 std::move(bytes));
}

template <class Edit>
void modify(const fs::path& p, Edit edit) {
    modify(p, edit, [](const IniDocument&) { return false; });
}

// One write of a batch, names and value in Windows-1252.
struct Op {
    enum class Kind { Set, EraseSection, DeleteKey } kind;
    std::string section, key, value;
};

bool apply(const Op& op, IniDocument& doc) {
    switch (op.kind) {
        case Op::Kind::Set: return doc.set(op.section, op.key, op.value);
        case Op::Kind::EraseSection: return doc.eraseSection(op.section);
        case Op::Kind::DeleteKey: return doc.deleteKey(op.section, op.key);
    }
    return false;
}

// The writes of an open batch and the text they give; the file's first state is read once.
struct Gathered {
    explicit Gathered(fs::path p) : path(std::move(p)), key(path.string()), doc(*load(path, false)) {}
    fs::path path;
    std::string key;
    IniDocument doc;
    std::vector<Op> ops;
    std::shared_ptr<const IniDocument> snapshot;  // handed out by document() until the next write
};

thread_local std::vector<Gathered*> gathering;

Gathered* gatheredFor(const fs::path& p) {
    if (gathering.empty()) return nullptr;
    const std::string key = p.string();
    for (Gathered* g : gathering)
        if (g->key == key) return g;
    return nullptr;
}

// The text a read of this thread sees: the batch's copy, else the file on disk.
std::shared_ptr<const IniDocument> current(const fs::path& p) {
    if (Gathered* g = gatheredFor(p)) return std::shared_ptr<const IniDocument>(std::shared_ptr<const IniDocument>(), &g->doc);
    return load(p, false);
}

// True when a batch took the write.
bool gather(const fs::path& p, Op op) {
    Gathered* g = gatheredFor(p);
    if (!g) return false;
    if (apply(op, g->doc)) g->snapshot.reset();
    g->ops.push_back(std::move(op));
    return true;
}

std::vector<std::string> toUtf8All(const std::vector<std::string>& v) {
    std::vector<std::string> out;
    out.reserve(v.size());
    for (const auto& s : v) out.push_back(cp1252::toUtf8(s));
    return out;
}

}  // namespace

bool timesSettled(const timespec& mtime, const timespec& ctime, const timespec& at) {
    static const std::int64_t tick = [] {
        timespec r{};
        if (::clock_getres(CLOCK_REALTIME_COARSE, &r) != 0) return std::int64_t(10000000);
        return std::max<std::int64_t>(nanos(r), 1000000);
    }();
    const std::int64_t latest = std::max(nanos(mtime), nanos(ctime));
    const std::int64_t window = (mtime.tv_nsec == 0 && ctime.tv_nsec == 0) ? 2000000000 : 2 * tick;
    return latest + window < nanos(at);
}

IniFile::IniFile(fs::path hostPath) : path_(std::move(hostPath)) {}

std::shared_ptr<const IniDocument> IniFile::document() const {
    if (Gathered* g = gatheredFor(path_)) {
        if (!g->snapshot) g->snapshot = std::make_shared<const IniDocument>(g->doc);
        return g->snapshot;
    }
    return load(path_, false);
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const {
    if (auto v = current(path_)->value(cp1252::fromUtf8(section), cp1252::fromUtf8(key))) return cp1252::toUtf8(*v);
    // Windows drops the default's trailing blanks.
    while (!def.empty() && (def.back() == ' ' || def.back() == '\t')) def.remove_suffix(1);
    return std::string(def);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string s = cp1252::fromUtf8(section), k = cp1252::fromUtf8(key), v = cp1252::fromUtf8(value);
    if (gather(path_, Op{Op::Kind::Set, s, k, v})) return;
    modify(
        path_,
        [&](IniDocument& doc) {
            std::error_code ec;
            const bool exists = fs::exists(path_, ec);
            return doc.set(s, k, v) || !exists;
        },
        [&](const IniDocument& doc) { return doc.holds(s, k, v); });
}

bool IniFile::sectionExists(std::string_view section) const {
    return current(path_)->hasSection(cp1252::fromUtf8(section));
}

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
    return current(path_)->value(cp1252::fromUtf8(section), cp1252::fromUtf8(key)).has_value();
}

std::vector<std::string> IniFile::readSections() const { return toUtf8All(current(path_)->sections()); }

std::vector<std::string> IniFile::readSection(std::string_view section) const {
    return toUtf8All(current(path_)->keys(cp1252::fromUtf8(section)));
}

std::vector<std::pair<std::string, std::string>> IniFile::readSectionValues(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [k, v] : current(path_)->values(cp1252::fromUtf8(section)))
        out.emplace_back(cp1252::toUtf8(k), cp1252::toUtf8(v));
    return out;
}

void IniFile::eraseSection(std::string_view section) {
    if (gather(path_, Op{Op::Kind::EraseSection, cp1252::fromUtf8(section), {}, {}})) return;
    modify(path_, [&](IniDocument& doc) { return doc.eraseSection(cp1252::fromUtf8(section)); });
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    if (gather(path_, Op{Op::Kind::DeleteKey, cp1252::fromUtf8(section), cp1252::fromUtf8(key), {}})) return;
    modify(path_, [&](IniDocument& doc) { return doc.deleteKey(cp1252::fromUtf8(section), cp1252::fromUtf8(key)); });
}

struct IniBatch::Pending : Gathered {
    using Gathered::Gathered;
};

IniBatch::IniBatch(fs::path hostPath) {
    if (gatheredFor(hostPath)) return;
    try {
        load(hostPath, true);
    } catch (const IniError&) {
        return;  // unreadable: no batch, the writes fail one by one where they are made
    }
    own_ = std::make_unique<Pending>(std::move(hostPath));
    gathering.push_back(own_.get());
}

IniBatch::~IniBatch() {
    try {
        commit();
    } catch (const std::exception& e) {
        noteUntoldWriteFailure(e.what());
    } catch (...) {
        noteUntoldWriteFailure("cannot write profile file");
    }
}

void IniBatch::commit() {
    if (!own_) return;
    const std::unique_ptr<Pending> batch = std::move(own_);
    gathering.erase(std::remove(gathering.begin(), gathering.end(), batch.get()), gathering.end());
    if (batch->ops.empty()) return;
    const bool anySet = std::any_of(batch->ops.begin(), batch->ops.end(), [](const Op& op) { return op.kind == Op::Kind::Set; });
    modify(batch->path, [&](IniDocument& doc) {
        bool changed = false;
        for (const Op& op : batch->ops) changed = apply(op, doc) || changed;
        // As a single write would, the first write creates a missing file.
        std::error_code ec;
        return changed || (anySet && !fs::exists(batch->path, ec));
    });
}

namespace {
std::mutex untoldMutex;
std::vector<std::string>& untold() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void noteUntoldWriteFailure(std::string message) {
    const std::lock_guard<std::mutex> guard(untoldMutex);
    auto& list = untold();
    if (list.size() < 32 && std::find(list.begin(), list.end(), message) == list.end()) list.push_back(std::move(message));
}

std::vector<std::string> takeUntoldWriteFailures() {
    const std::lock_guard<std::mutex> guard(untoldMutex);
    return std::exchange(untold(), {});
}

bool hasUntoldWriteFailures() {
    const std::lock_guard<std::mutex> guard(untoldMutex);
    return !untold().empty();
}

}  // namespace ini
