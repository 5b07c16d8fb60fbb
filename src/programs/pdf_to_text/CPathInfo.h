#pragma once
// A file path taken apart (drive, folder, title, extension) and the file behind it asked for its size
// and times. Paths are in Windows form ("C:\Docs\a.pdf"); the file is reached through its host path.
#include <cstdint>
#include <ctime>
#include <string>

class CPathInfo {
public:
    explicit CPathInfo(const std::string& path) { ParsePath(path); }
    virtual ~CPathInfo() = default;

    void ParsePath(const std::string& path);

    const std::string& Path() const { return path_; }
    const std::string& Drive() const { return drive_; }
    const std::string& Folder() const { return folder_; }
    const std::string& Extension() const { return extension_; }

    std::string FolderPath() const { return drive_ + folder_; }
    std::string FileTitle() const { return title_; }
    std::string ExtensionWithDot() const { return extension_.empty() ? std::string() : "." + extension_; }
    std::string FileName() const { return title_ + ExtensionWithDot(); }
    std::string FullPath() const { return FolderPath() + FileName(); }
    // The absolute, resolved form of FullPath(); empty when the file system cannot give it.
    std::string LongPath() const;

    // False (size 0) when the file does not exist or cannot be read.
    bool FileSize(std::uint64_t& size) const;
    // which 0 creation (birth) time, 2 last-write time, anything else last-access time; local time.
    bool FileTime(std::tm& time, int which) const;

private:
    std::string path_, drive_, folder_, title_, extension_;
};

// "%H:%M:%S %m/%d/%Y"
std::string FormatFileTime(const std::tm& time);
// 1234567 -> "1,234,567"
std::string GroupThousands(std::uint64_t value);
// The grid's size column: whole kilobytes, grouped, " KB".
std::string KilobyteText(std::uint64_t bytes);
