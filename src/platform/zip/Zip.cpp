#include "platform/zip/Zip.h"

#include "platform/ini/Temporaries.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <set>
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
// link that lies there already. Named like the other temporaries, so a killed run's are found.
int openFreshPart(const fs::path& out, fs::path& tmp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = temporaries::besides(out);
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

// --- ZIP64 records for an archive that needs none --------------------------------------------

std::uint64_t le(const char* p, int n) {
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

void put(std::string& out, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i, v >>= 8) out += static_cast<char>(v & 0xFF);
}

// The extra fields without a ZIP64 field (id 1), so that a new one can take its place.
std::string withoutZip64(const std::string& extra) {
    std::string out;
    for (std::size_t i = 0; i + 4 <= extra.size();) {
        const auto id = le(&extra[i], 2);
        const std::size_t len = le(&extra[i + 2], 2);
        if (i + 4 + len > extra.size()) break;
        if (id != 1) out.append(extra, i, 4 + len);
        i += 4 + len;
    }
    return out;
}

// Writes the archive anew with ZIP64 records: every entry's sizes (and in the directory its offset)
// in a ZIP64 field, and the ZIP64 end of the directory with its locator. The entry data is copied
// as it is. An archive that has ZIP64 records already stays as it is.
Result addZip64Records(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    const std::uint64_t size = fs::file_size(file, ec);
    if (!in || ec || size < 22) return fail("cannot read " + file.string());
    const std::uint64_t tailSize = std::min<std::uint64_t>(size, 0xFFFF + 22);
    std::string tail(tailSize, '\0');
    in.seekg(static_cast<std::streamoff>(size - tailSize));
    in.read(tail.data(), static_cast<std::streamsize>(tailSize));
    std::size_t eocd = std::string::npos;
    for (std::size_t i = tail.size() - 22 + 1; i-- > 0;)
        if (tail.compare(i, 4, "PK\x05\x06") == 0) {
            eocd = i;
            break;
        }
    if (eocd == std::string::npos) return fail("no end record in " + file.string());
    const char* e = tail.data() + eocd;
    const std::uint64_t count = le(e + 10, 2), cdSize = le(e + 12, 4), cdOffset = le(e + 16, 4);
    const std::string comment = tail.substr(eocd + 22, le(e + 20, 2));
    if (count == 0xFFFF || cdSize == 0xFFFFFFFF || cdOffset == 0xFFFFFFFF ||
        (eocd >= 20 && tail.compare(eocd - 20, 4, "PK\x06\x07") == 0))
        return Result{true, {}};
    std::string cd(cdSize, '\0');
    in.seekg(static_cast<std::streamoff>(cdOffset));
    if (!in.read(cd.data(), static_cast<std::streamsize>(cdSize))) return fail("cannot read the directory of " + file.string());

    // Beside the temporary and named after it, so a killed run's is known and swept with it; gone
    // on every way out but the rename.
    const fs::path part = file.string() + ".z64~";
    struct Discard {
        const fs::path& part;
        ~Discard() {
            std::error_code gone;
            fs::remove(part, gone);
        }
    } discard{part};
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    std::string directory;
    std::uint64_t written = 0;
    std::size_t at = 0;
    for (std::uint64_t k = 0; k < count; ++k) {
        if (at + 46 > cd.size() || cd.compare(at, 4, "PK\x01\x02") != 0) return fail("broken directory in " + file.string());
        const char* c = cd.data() + at;
        const std::size_t nameLen = le(c + 28, 2), extraLen = le(c + 30, 2), commentLen = le(c + 32, 2);
        if (at + 46 + nameLen + extraLen + commentLen > cd.size()) return fail("broken directory in " + file.string());
        const std::uint64_t packed = le(c + 20, 4), unpacked = le(c + 24, 4), offset = le(c + 42, 4);
        const std::string name = cd.substr(at + 46, nameLen);
        const std::string cdExtra = withoutZip64(cd.substr(at + 46 + nameLen, extraLen));
        const std::string entryComment = cd.substr(at + 46 + nameLen + extraLen, commentLen);

        char local[30];
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in.read(local, 30) || std::string(local, 4) != "PK\x03\x04" || (le(local + 6, 2) & 8) != 0)
            return fail("unexpected entry header in " + file.string());
        std::string localRest(le(local + 26, 2) + le(local + 28, 2), '\0');
        in.read(localRest.data(), static_cast<std::streamsize>(localRest.size()));
        const std::string localExtra = withoutZip64(localRest.substr(le(local + 26, 2)));

        std::string header("PK\x03\x04", 4);
        put(header, std::max<std::uint64_t>(le(local + 4, 2), 45), 2);
        header.append(local + 6, 8);  // flags, method, time, date
        header.append(local + 14, 4);  // crc
        put(header, 0xFFFFFFFF, 4);
        put(header, 0xFFFFFFFF, 4);
        put(header, nameLen, 2);
        put(header, localExtra.size() + 20, 2);
        header += name + localExtra;
        put(header, 1, 2);
        put(header, 16, 2);
        put(header, unpacked, 8);
        put(header, packed, 8);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        const std::uint64_t newOffset = written;
        written += header.size();
        char buf[65536];
        for (std::uint64_t left = packed; left > 0;) {
            const auto n = static_cast<std::streamsize>(std::min<std::uint64_t>(left, sizeof buf));
            if (!in.read(buf, n)) return fail("cannot read the data of " + name);
            out.write(buf, n);
            left -= static_cast<std::uint64_t>(n);
        }
        written += packed;

        directory += std::string("PK\x01\x02", 4);
        put(directory, (le(c + 4, 2) & 0xFF00) | std::max<std::uint64_t>(le(c + 4, 2) & 0xFF, 45), 2);
        put(directory, std::max<std::uint64_t>(le(c + 6, 2), 45), 2);
        directory.append(c + 8, 12);  // flags, method, time, date, crc
        put(directory, 0xFFFFFFFF, 4);
        put(directory, 0xFFFFFFFF, 4);
        put(directory, nameLen, 2);
        put(directory, cdExtra.size() + 28, 2);
        put(directory, commentLen, 2);
        directory.append(c + 34, 8);  // disk, internal and external attributes
        put(directory, 0xFFFFFFFF, 4);
        directory += name + cdExtra;
        put(directory, 1, 2);
        put(directory, 24, 2);
        put(directory, unpacked, 8);
        put(directory, packed, 8);
        put(directory, newOffset, 8);
        directory += entryComment;
        at += 46 + nameLen + extraLen + commentLen;
    }
    const std::uint64_t newCdOffset = written;
    std::string end = directory;
    const std::uint64_t zip64End = newCdOffset + directory.size();
    end += std::string("PK\x06\x06", 4);
    put(end, 44, 8);
    put(end, 45, 2);
    put(end, 45, 2);
    put(end, 0, 4);
    put(end, 0, 4);
    put(end, count, 8);
    put(end, count, 8);
    put(end, directory.size(), 8);
    put(end, newCdOffset, 8);
    end += std::string("PK\x06\x07", 4);
    put(end, 0, 4);
    put(end, zip64End, 8);
    put(end, 1, 4);
    end += std::string("PK\x05\x06", 4);
    put(end, 0, 4);
    put(end, 0xFFFF, 2);
    put(end, 0xFFFF, 2);
    put(end, 0xFFFFFFFF, 4);
    put(end, 0xFFFFFFFF, 4);
    put(end, comment.size(), 2);
    end += comment;
    out.write(end.data(), static_cast<std::streamsize>(end.size()));
    out.close();
    in.close();
    if (!out) return fail("cannot write " + part.string());
    fs::rename(part, file, ec);
    if (ec) return fail("cannot write " + file.string());
    return Result{true, {}};
}

// Entry names are written in the OEM code page (850, as the DOS box of a Western Windows has it)
// without the Unicode flag, so that the other installations read them as they write them.
constexpr char16_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The code points of a UTF-8 text; false for a broken sequence.
bool decodeUtf8(const std::string& text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) return false;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return true;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

bool oemName(const std::string& utf8, std::string& oem) {
    std::u32string cps;
    if (!decodeUtf8(utf8, cps)) return false;
    oem.clear();
    for (char32_t cp : cps) {
        if (cp < 0x80) {
            oem += static_cast<char>(cp);
            continue;
        }
        const auto at = std::find(std::begin(kCp850), std::end(kCp850), static_cast<char16_t>(cp));
        if (cp > 0xFFFF || at == std::end(kCp850)) return false;
        oem += static_cast<char>(0x80 + (at - std::begin(kCp850)));
    }
    return true;
}

std::string nameFromArchive(const std::string& stored) {
    std::u32string cps;
    std::string name;
    if (decodeUtf8(stored, cps)) {
        name = stored;  // ASCII, flagged as Unicode, or an archive of a UTF-8 system
    } else {
        for (char c : stored) {
            const auto b = static_cast<unsigned char>(c);
            appendUtf8(name, b < 0x80 ? b : kCp850[b - 0x80]);
        }
    }
    // Windows writers separate folders with a backslash.
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}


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
    // The old archive stays until the new one is complete. What killed runs left in the folder goes,
    // whatever archive they wrote: backups are named by the time of their run, and no later run
    // writes an earlier one's name again.
    temporaries::removeStale(archive.has_parent_path() ? archive.parent_path() : fs::path("."));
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
        // The OEM name without the Unicode flag; a name the code page cannot spell stays UTF-8, flagged.
        std::string stored;
        const bool oem = oemName(s.name, stored);
        if (!oem) stored = s.name;
        const zip_flags_t encoding = oem ? ZIP_FL_ENC_GUESS : ZIP_FL_ENC_UTF_8;
        if (s.name.back() == '/') {
            index = zip_dir_add(z, stored.c_str(), encoding);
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
            if (src) index = zip_file_add(z, stored.c_str(), src, ZIP_FL_OVERWRITE | encoding);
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
    if (options.zip64Always)
        if (Result r = addZip64Records(tmp); !r) {
            fs::remove(tmp, ec);
            return r;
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
        if (zip_stat_index(a.z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return fail("broken entry in " + archive.string());
        Entry e;
        e.name = nameFromArchive(st.name);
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

namespace {

// The nearest folder of the path that exists, for the free space of a target still to be made.
fs::path existingAncestor(fs::path p) {
    std::error_code ec;
    while (!p.empty() && !fs::exists(p, ec) && p.has_relative_path()) p = p.parent_path();
    return p.empty() ? fs::path(".") : p;
}

// What one extraction changed, so that a failure at any step can put the target back.
struct Extraction {
    struct Placed {
        fs::path out, part, old;   // old: a hard link to the file replaced, empty when none was there
        bool moved = false;
    };
    std::vector<fs::path> madeFolders;   // in the order made
    std::vector<Placed> files;
    bool committed = false;

    bool makeFolders(const fs::path& folder) {
        std::vector<fs::path> missing;
        std::error_code ec;
        for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
            missing.push_back(p);
            if (!p.has_relative_path()) break;
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            if (!fs::create_directory(*it, ec) && ec) return false;
            madeFolders.push_back(*it);
        }
        return fs::is_directory(fs::symlink_status(folder, ec));
    }

    ~Extraction() {
        std::error_code ec;
        if (committed) {
            for (const Placed& f : files)
                if (!f.old.empty()) fs::remove(f.old, ec);
            return;
        }
        for (auto it = files.rbegin(); it != files.rend(); ++it) {
            if (it->moved) {
                if (!it->old.empty())
                    fs::rename(it->old, it->out, ec);
                else
                    fs::remove(it->out, ec);
            } else {
                fs::remove(it->part, ec);
                // A file moved aside (no hard links here) goes back; a second name only goes.
                if (!it->old.empty() && !fs::exists(fs::symlink_status(it->out, ec))) fs::rename(it->old, it->out, ec);
                else if (!it->old.empty()) fs::remove(it->old, ec);
            }
        }
        for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it) fs::remove(*it, ec);  // empty ones only
    }
};

// A second name of the file being replaced, so a failed extraction can put it back: a hard link
// beside it, or where the file system has none, the file itself moved aside (never over another).
bool keepOld(const fs::path& out, fs::path& old) {
    bool linked = true;
    for (int attempt = 0; attempt < 100; ++attempt) {
        old = out.string() + ".old~" + (attempt ? std::to_string(attempt) : std::string());
        if (linked ? ::link(out.c_str(), old.c_str()) == 0
                   : ::renameat2(AT_FDCWD, out.c_str(), AT_FDCWD, old.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST) continue;
        if (!linked) break;
        linked = false;
        --attempt;
    }
    old.clear();
    return false;
}

}  // namespace

Result extractAll(const fs::path& archive, const fs::path& target, const ExtractOptions& options) {
    std::vector<Entry> entries;
    if (Result r = listArchive(archive, entries); !r) return r;
    if (entries.size() > options.maxEntries)
        return fail("archive holds more than " + std::to_string(options.maxEntries) + " entries: " + archive.string());
    std::error_code ec;
    const std::uint64_t archiveSize = fs::file_size(archive, ec);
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
    if (total > kArchiveRatioFloor && total / std::max<std::uint64_t>(archiveSize, 1) > options.maxArchiveRatio)
        return fail("archive unpacks to more than " + std::to_string(options.maxArchiveRatio) +
                    " times its size: " + archive.string());

    const fs::path root = fs::weakly_canonical(target, ec);
    if (ec) return fail("cannot resolve " + target.string());
    // Which entries are written, where, and whether the way there holds a link: all before the first write.
    std::vector<fs::path> outs(entries.size());
    std::vector<bool> writes(entries.size(), false);
    std::uint64_t needed = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (options.accept && !options.accept(e.name)) continue;
        outs[i] = root / fs::path(e.name).relative_path();
        const fs::path& out = outs[i];
        for (fs::path p = e.isFolder ? out : out.parent_path(); p != root && p.has_relative_path(); p = p.parent_path())
            if (fs::is_symlink(p, ec)) return fail("link on the way of " + e.name);
        if (!e.isFolder && options.keepExisting && fs::exists(fs::symlink_status(out, ec))) continue;
        if (!e.isFolder && fs::is_directory(fs::symlink_status(out, ec)))
            return fail("a folder stands where " + e.name + " goes");
        writes[i] = true;
        needed += e.size;
    }
    // Room for the new files beside the old ones, with a margin for the folders.
    const fs::space_info room = fs::space(existingAncestor(root), ec);
    if (!ec && room.available < needed + (std::uint64_t(16) << 20))
        return fail("not enough free space for " + archive.string() + " in " + root.string() + " (" +
                    std::to_string(needed >> 20) + " MB needed)");

    Archive a;
    if (Result r = openRead(archive, a); !r) return r;
    Extraction done;
    if (!done.makeFolders(root)) return fail("cannot create " + target.string());
    // Every entry is read once: a written one into its new file, the others only checked, so that a
    // damaged one leaves nothing behind. No entry may give more than it declares.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.isFolder) {
            if (writes[i] && !done.makeFolders(outs[i])) return fail("cannot create " + outs[i].string());
            continue;
        }
        int fd = -1;
        fs::path part;
        if (writes[i]) {
            if (options.onFile) options.onFile(e.name);
            if (!done.makeFolders(outs[i].parent_path())) return fail("cannot create " + outs[i].parent_path().string());
            fd = openFreshPart(outs[i], part);
            if (fd < 0) return fail("cannot write " + outs[i].string() + ": " + std::strerror(errno));
            done.files.push_back({outs[i], part, {}, false});
        }
        zip_file_t* zf = zip_fopen_index(a.z, static_cast<zip_uint64_t>(i), 0);
        bool good = zf != nullptr;
        char buf[65536];
        zip_int64_t got = 0;
        std::uint64_t seen = 0;
        while (good && (got = zip_fread(zf, buf, sizeof buf)) > 0) {
            seen += static_cast<std::uint64_t>(got);
            good = seen <= e.size && (fd < 0 || writeAll(fd, buf, static_cast<std::size_t>(got)));
        }
        good = good && got == 0 && seen == e.size;
        if (fd >= 0) good = ::close(fd) == 0 && good;
        if (zf) zip_fclose(zf);
        if (!good) return fail(fd >= 0 && seen == e.size ? "cannot write " + outs[i].string() : "broken data of " + e.name);
    }
    // All whole: into place, each replaced file kept under a second name until the last is in.
    std::set<fs::path> folders;
    for (const Extraction::Placed& f : done.files)
        if (folders.insert(f.out.parent_path()).second) temporaries::removeStale(f.out.parent_path());
    for (Extraction::Placed& f : done.files) {
        const fs::file_status st = fs::symlink_status(f.out, ec);
        if (fs::is_regular_file(st) && !keepOld(f.out, f.old)) return fail("cannot replace " + f.out.string());
        if (::rename(f.part.c_str(), f.out.c_str()) != 0)
            return fail("cannot write " + f.out.string() + ": " + std::strerror(errno));
        f.moved = true;
    }
    done.committed = true;
    return Result{true, {}};
}

}  // namespace ziparc
