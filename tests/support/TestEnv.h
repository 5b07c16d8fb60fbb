#pragma once
// Every test process runs with HOME, the XDG folders, TMPDIR and the drives root inside one
// fresh temporary folder (set up by the shared test main before any test runs), so no test
// ever touches the real user's files.
#include <filesystem>
#include <string>

namespace testenv {

// The temporary root of this test process.
const std::filesystem::path& root();

// A fresh, empty folder below the root, unique per call.
std::filesystem::path freshDir(const std::string& hint = "t");

// A folder for what a test leaves for a person to look at (screenshots, rendered pages), below
// the process's temporary root and made on first use; TESSARO_KEEP_TEST_HOME keeps it after the run.
std::filesystem::path shotsDir(const std::string& name);

// Writes bytes to a file, creating its folders.
void writeFile(const std::filesystem::path& p, const std::string& bytes);

// Reads a whole file as bytes ("" when missing).
std::string readFile(const std::filesystem::path& p);

// Path of a fixture below tests/fixtures.
std::filesystem::path fixture(const std::string& relative);

// Sets an environment variable for the rest of the test and puts the old value back at scope end.
class ScopedEnv {
public:
    ScopedEnv(const std::string& name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};

}  // namespace testenv
