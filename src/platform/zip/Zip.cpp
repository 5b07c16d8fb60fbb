#include "platform/zip/Zip.h"

#include <zip.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <system_error>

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

}  // namespace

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
    fs::remove(archive, ec);
    int err = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return fail("cannot create archive " + archive.string());
    for (const Source& s : sources) {
        if (!isSafeEntryName(s.name)) {
            zip_discard(z);
            return fail("unfit entry name " + s.name);
        }
        zip_int64_t index = -1;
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
            zip_source_t* src = zip_source_file(z, s.file.c_str(), 0, 0);
            if (src) index = zip_file_add(z, s.name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
            if (index < 0 && src) zip_source_free(src);
        }
        if (index < 0) {
            const std::string text = std::string("cannot add ") + s.name + ": " + zip_strerror(z);
            zip_discard(z);
            return fail(text);
        }
    }
    if (options.onProgress)
        zip_register_progress_callback_with_state(
            z, 0.01,
            [](zip_t*, double fraction, void* state) {
                (*static_cast<const std::function<void(double)>*>(state))(fraction);
            },
            nullptr, const_cast<std::function<void(double)>*>(&options.onProgress));
    if (zip_close(z) != 0) {
        const std::string text = std::string("cannot write archive: ") + zip_strerror(z);
        zip_discard(z);
        fs::remove(archive, ec);
        return fail(text);
    }
    return Result{true, {}};
}

Result createArchiveFromFolder(const fs::path& archive, const fs::path& folder) {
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
    return createArchive(archive, sources);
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
    for (const Entry& e : entries)
        if (!isSafeEntryName(e.name)) return fail("entry name leaves the target: " + e.name);

    Archive a;
    if (Result r = openRead(archive, a); !r) return r;
    // Every entry is read once before anything is written, so a damaged one writes nothing.
    for (zip_int64_t i = 0; i < static_cast<zip_int64_t>(entries.size()); ++i) {
        if (entries[static_cast<std::size_t>(i)].isFolder) continue;
        zip_file_t* zf = zip_fopen_index(a.z, static_cast<zip_uint64_t>(i), 0);
        if (!zf) return fail("cannot read " + entries[static_cast<std::size_t>(i)].name);
        char buf[65536];
        zip_int64_t got = 0;
        while ((got = zip_fread(zf, buf, sizeof buf)) > 0) {
        }
        zip_fclose(zf);
        if (got < 0) return fail("broken data of " + entries[static_cast<std::size_t>(i)].name);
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
        const fs::path tmp = out.string() + ".part~";
        bool good = true;
        {
            std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
            char buf[65536];
            zip_int64_t got = 0;
            while (f && (got = zip_fread(zf, buf, sizeof buf)) > 0) f.write(buf, got);
            good = f.good() && got == 0;
        }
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
