#pragma once
// Whether files may have changed since the last look, from the kernel's change notices on their
// folders, so a value read from a file can be kept without a status call per use. Without notices
// (no inotify, a folder missing) it answers "changed" every time, and the caller reads as before.
#include <filesystem>
#include <string>
#include <vector>

namespace os {

class FileWatch {
public:
    FileWatch() = default;
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    ~FileWatch();

    // Watches these host files (created, written, replaced by a rename, removed); the next
    // changed() answers true.
    void watch(const std::vector<std::filesystem::path>& files);
    // True on the first call after watch(), after any notice about one of the files, and always
    // while the notices cannot be had.
    bool changed();

private:
    void close();
    bool drain();

    std::vector<std::filesystem::path> files_;
    int fd_ = -1;
    std::vector<std::pair<int, std::string>> watched_;  // watch descriptor, file name in that folder
    bool fresh_ = true;
};

}  // namespace os
