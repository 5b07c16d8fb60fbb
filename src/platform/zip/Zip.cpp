#include "platform/zip/Zip.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace ziparc {
namespace {

namespace fs = std::filesystem;

Result fail(std::string text) { return Result{false, std::move(text)}; }

struct Archive {
    zip_t* z = nullptr;
    ~Archive() {
        if (z) zip_discard(z);
    }
};

Result openRead(const fs::path& archive, Archive& a) {
    int err = 0;
    a.z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!a.z) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        std::string text = "cannot open archive " + archive.string() + ": " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return fail(text);
    }
    return Result{true, {}};
}

// Whether deflate gains next to nothing on the file's start (a quick level-1 trial), so the entry
// is better stored: photos and PDF under other names, data that is compressed already.
bool wouldNotShrink(const fs::path& file) {
    constexpr std::size_t kTrial = 64 * 1024;
    std::ifstream in(file, std::ios::binary);
    std::string buf(kTrial, '\0');
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    const auto n = static_cast<uLong>(in.gcount());
    if (n < 4096) return false;
    uLongf packed = compressBound(n);
    std::string out(packed, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &packed, reinterpret_cast<const Bytef*>(buf.data()), n, 1) != Z_OK)
        return false;
    return packed > n / 100 * 97;
}

// A temporary name beside the target that no other writer uses.
fs::path sideName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp~");
}

// Opens a new file for an entry's data beside out: created here, never an existing file or a
// link that lies there already.
int openFreshPart(const fs::path& out, fs::path& tmp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = out.string() + ".part~" + (attempt ? std::to_string(attempt) : std::string());
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string gib(std::uint64_t bytes) { return std::to_string(bytes >> 30) + " GB"; }

}  // namespace

bool isPackedByName(const std::string& name) {
    static const char* const kPacked[] = {"jpg", "jpeg", "png", "gif", "webp", "heic", "pdf", "zip", "gz",  "tgz",
                                          "bz2", "xz",   "7z",  "rar", "docx", "xlsx", "pptx", "odt", "ods", "mp3",
                                          "mp4", "mov",  "avi", "mkv", "jar",  "cab",  "zst"};
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::any_of(std::begin(kPacked), std::end(kPacked), [&](const char* e) { return ext == e; });
}

bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos || name.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start < name.size()) {
        const std::size_t end = name.find('/', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return false;
        if (part.empty() || part == ".") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

Result createArchive(const fs::path& archive, const std::vector<Source>& sources, const WriteOptions& options) {
    std::error_code ec;
    const int level = std::clamp(options.level, 1, 9);
    // The old archive stays until the new one is complete.
    const fs::path tmp = sideName(archive);
    int err = 0;
    zip_t* z = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_EXCL, &err);
    if (!z) return fail("cannot create archive " + archive.string());
    auto abandon = [&](const std::string& text) {
        zip_discard(z);
        fs::remove(tmp, ec);
        return fail(text);
    };
    for (const Source& s : sources) {
        if (!isSafeEntryName(s.name)) return abandon("unfit entry name " + s.name);
        zip_int64_t index = -1;
        bool store = false;
        if (s.name.back() == '/') {
            index = zip_dir_add(z, s.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            if (options.onFile) options.onFile(s.name);
            if (options.onFileFailure) {
                // Opened here, so an unreadable file is left out instead of failing the close.
                std::ifstream probe(s.file, std::ios::binary);
                if (!probe) {
                    options.onFileFailure(errno ? errno : EIO, "cannot read " + s.file.string());
                    continue;
                }
            }
            store = isPackedByName(s.name) || wouldNotShrink(s.file);
            zip_source_t* src = zip_source_file(z, s.file.c_str(), 0, 0);
            if (src) index = zip_file_add(z, s.name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
            if (index < 0 && src) zip_source_free(src);
        }
        if (index >= 0 && s.name.back() != '/' &&
            zip_set_file_compression(z, static_cast<zip_uint64_t>(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     store ? 0 : static_cast<zip_uint32_t>(level)) != 0)
            index = -1;
        if (index < 0) return abandon(std::string("cannot add ") + s.name + ": " + zip_strerror(z));
    }
    if (options.onProgress)
        zip_register_progress_callback_with_state(
            z, 0.01,
            [](zip_t*, double fraction, void* state) {
                (*static_cast<const std::function<void(double)>*>(state))(fraction);
            },
            nullptr, const_cast<std::function<void(double)>*>(&options.onProgress));
    if (options.cancelled)
        zip_register_cancel_callback_with_state(
            z, [](zip_t*, void* state) { return (*static_cast<const std::function<bool()>*>(state))() ? 1 : 0; },
            nullptr, const_cast<std::function<bool()>*>(&options.cancelled));
    if (zip_close(z) != 0) {
        const bool stopped = zip_error_code_zip(zip_get_error(z)) == ZIP_ER_CANCELLED;
        Result r = abandon(stopped ? std::string("cancelled") : std::string("cannot write archive: ") + zip_strerror(z));
        r.cancelled = stopped;
        return r;
    }
    if (!fs::exists(tmp, ec)) {
        // libzip writes no file for an archive without entries: the end record alone is one.
        const char empty[22] = {'P', 'K', 5, 6};
        std::ofstream(tmp, std::ios::binary).write(empty, sizeof empty);
    }
    // On disk, and whole, before it replaces the old one: a full disk can leave a short file that
    // the writer did not report, and it must never take the place of a good archive.
    bool whole = false;
    if (const int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        whole = ::fsync(fd) == 0;
        ::close(fd);
    }
    if (whole) {
        int checkErr = 0;
        zip_t* check = zip_open(tmp.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &checkErr);
        whole = check != nullptr;
        if (check) zip_discard(check);
    }
    if (!whole) {
        fs::remove(tmp, ec);
        return fail("cannot write archive " + archive.string() + " whole (is the disk full?)");
    }
    if (::rename(tmp.c_str(), archive.c_str()) != 0) {
        const std::string text = "cannot write archive " + archive.string() + ": " + std::strerror(errno);
        fs::remove(tmp, ec);
        return fail(text);
    }
    return Result{true, {}};
}

Result createArchiveFromFolder(const fs::path& archive, const fs::path& folder, const WriteOptions& options) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return fail("no folder " + folder.string());
    std::vector<Source> sources;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), folder, ec);
        if (it->is_symlink()) continue;
        if (it->is_directory())
            sources.push_back({{}, rel.generic_string() + "/"});
        else if (it->is_regular_file())
            sources.push_back({it->path(), rel.generic_string()});
    }
    if (ec) return fail("cannot read folder " + folder.string());
    return createArchive(archive, sources, options);
}

Result listArchive(const fs::path& archive, std::vector<Entry>& entries) {
    entries.clear();
    Archive a;
    if (Result r = openRead(archive, a); !r) return r;
    const zip_int64_t n = zip_get_num_entries(a.z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(a.z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return fail("broken entry in " + archive.string());
        Entry e;
        e.name = st.name;
        e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        e.packedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        e.isFolder = !e.name.empty() && e.name.back() == '/';
        entries.push_back(std::move(e));
    }
    return Result{true, {}};
}

Result extractAll(const fs::path& archive, const fs::path& target) {
    return extractAll(archive, target, ExtractOptions{});
}

Result extractAll(const fs::path& archive, const fs::path& target, const ExtractOptions& options) {
    std::vector<Entry> entries;
    if (Result r = listArchive(archive, entries); !r) return r;
    std::uint64_t total = 0;
    for (const Entry& e : entries) {
        if (!isSafeEntryName(e.name)) return fail("entry name leaves the target: " + e.name);
        total += e.size;
        if (total > options.maxTotal)
            return fail("archive unpacks to more than " + gib(options.maxTotal) + ": " + archive.string());
        if (e.size > kRatioFloor && e.size / std::max<std::uint64_t>(e.packedSize, 1) > options.maxRatio)
            return fail("entry " + e.name + " unpacks to more than " + std::to_string(options.maxRatio) +
                        " times its size: " + archive.string());
    }

    Archive a;
    if (Result r = openRead(archive, a); !r) return r;
    // Every entry is read once before anything is written, so a damaged one writes nothing; no entry
    // may give more than it declares.
    for (zip_int64_t i = 0; i < static_cast<zip_int64_t>(entries.size()); ++i) {
        const Entry& e = entries[static_cast<std::size_t>(i)];
        if (e.isFolder) continue;
        zip_file_t* zf = zip_fopen_index(a.z, static_cast<zip_uint64_t>(i), 0);
        if (!zf) return fail("cannot read " + e.name);
        char buf[65536];
        zip_int64_t got = 0;
        std::uint64_t seen = 0;
        while ((got = zip_fread(zf, buf, sizeof buf)) > 0 && (seen += static_cast<std::uint64_t>(got)) <= e.size) {
        }
        zip_fclose(zf);
        if (got < 0 || seen != e.size) return fail("broken data of " + e.name);
    }
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) return fail("cannot create " + target.string());
    const fs::path root = fs::weakly_canonical(target, ec);

    for (zip_int64_t i = 0; i < static_cast<zip_int64_t>(entries.size()); ++i) {
        const Entry& e = entries[static_cast<std::size_t>(i)];
        if (options.accept && !options.accept(e.name)) continue;
        const fs::path out = root / fs::path(e.name).relative_path();
        // A folder on the way that is a link could still lead outside.
        for (fs::path p = out.parent_path(); p != root && p.has_relative_path(); p = p.parent_path())
            if (fs::is_symlink(p, ec)) return fail("link on the way of " + e.name);
        if (e.isFolder) {
            fs::create_directories(out, ec);
            if (ec) return fail("cannot create " + out.string());
            continue;
        }
        if (options.keepExisting && fs::exists(fs::symlink_status(out, ec))) continue;
        if (options.onFile) options.onFile(e.name);
        fs::create_directories(out.parent_path(), ec);
        if (ec) return fail("cannot create " + out.parent_path().string());
        zip_file_t* zf = zip_fopen_index(a.z, static_cast<zip_uint64_t>(i), 0);
        if (!zf) return fail("cannot read " + e.name);
        fs::path tmp;
        const int fd = openFreshPart(out, tmp);
        if (fd < 0) {
            zip_fclose(zf);
            return fail("cannot write " + out.string() + ": " + std::strerror(errno));
        }
        bool good = true;
        char buf[65536];
        zip_int64_t got = 0;
        std::uint64_t seen = 0;
        while (good && (got = zip_fread(zf, buf, sizeof buf)) > 0) {
            seen += static_cast<std::uint64_t>(got);
            good = seen <= e.size && writeAll(fd, buf, static_cast<std::size_t>(got));
        }
        good = good && got == 0 && seen == e.size;
        good = ::close(fd) == 0 && good;
        zip_fclose(zf);
        if (!good) {
            fs::remove(tmp, ec);
            return fail("broken data of " + e.name);
        }
        if (fs::is_symlink(out, ec)) fs::remove(out, ec);
        fs::rename(tmp, out, ec);
        if (ec) {
            fs::remove(tmp, ec);
            return fail("cannot write " + out.string());
        }
    }
    return Result{true, {}};
}

}  // namespace ziparc
