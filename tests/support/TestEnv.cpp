/*
 * Gives a test process one temporary root, created on first use, and puts the work and picture
 * folders below it. The shared main asks for the root before it points TMPDIR inside it, so the
 * root itself lies in the outer temporary folder.
 */
#include "TestEnv.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testenv {

namespace {
fs::path makeRoot() {
    std::string tmpl = (fs::temp_directory_path() / "tessaro-test-XXXXXX").string();
    // mkdtemp replaces the X's in tmpl's own buffer, so the string must be writable.
    char* made = ::mkdtemp(tmpl.data());
    if (!made) std::abort();
    return fs::path(made);
}
}  // namespace

const fs::path& root() {
    static const fs::path r = makeRoot();
    return r;
}

fs::path freshDir(const std::string& hint) {
    static std::atomic<int> n{0};
    // One counter serves every hint: "tender" then "tenant" give work/tender-1 and work/tenant-2.
    fs::path p = root() / "work" / (hint + "-" + std::to_string(++n));
    fs::create_directories(p);
    return p;
}

fs::path shotsDir(const std::string& name) {
    fs::path p = root() / "shots" / name;
    fs::create_directories(p);
    return p;
}

void writeFile(const fs::path& p, const std::string& bytes) {
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return {};
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

fs::path fixture(const std::string& relative) {
#ifdef TESSARO_FIXTURES
    return fs::path(TESSARO_FIXTURES) / relative;
#else
    // Relative to the working directory, so it resolves only from the folder that holds tests.
    return fs::path("tests/fixtures") / relative;
#endif
}

ScopedEnv::ScopedEnv(const std::string& name, const std::string& value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer; had_ tells an empty value from an
    // unset one.
    if (const char* o = std::getenv(name.c_str())) { had_ = true; old_ = o; }
    ::setenv(name.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (had_) ::setenv(name_.c_str(), old_.c_str(), 1);
    else ::unsetenv(name_.c_str());
}

}  // namespace testenv
