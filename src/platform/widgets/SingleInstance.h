#pragma once
// One running copy per user: an exclusive lock on a file in the user's runtime folder. The
// lock goes with the process, so a crashed copy never blocks the next start.
#include <filesystem>
#include <string>

namespace widgets {

class SingleInstance {
public:
    // name: the program's name ("Tessaro"); characters unfit for a file name become '_'.
    explicit SingleInstance(std::string name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock; false when another copy holds it (or the lock file cannot be made).
    bool acquire();
    void release();
    bool held() const { return fd_ >= 0; }
    // True when another copy holds the lock, without taking it.
    bool anotherInstanceRunning() const;

    // $XDG_RUNTIME_DIR, else a private folder of the user below the temporary folder.
    static std::filesystem::path lockFolder();
    const std::filesystem::path& lockFile() const { return file_; }

private:
    int openLockFile() const;
    std::filesystem::path file_;
    int fd_ = -1;
};

}  // namespace widgets
