#pragma once
// File and folder operations beyond the platform's single calls. Paths are Windows-form texts
// (host paths work too); they are mapped to host paths where a file is touched. No operation throws.
#include <ctime>
#include <string>
#include <vector>

class JoxFiles {
public:
    // Stores the normalised path (empty stays empty); used by Directory, BaseName, Extension, DeleteMatching.
    void SetPath(const std::string& path);
    std::string Directory() const;
    std::string BaseName() const;
    // With its dot, or empty.
    std::string Extension() const;
    // Deletes every file matching the stored name and extension in its folder and below.
    bool DeleteMatching() const;
    // folder ends with a separator; subfolders first; true when the last deletion here succeeded.
    bool DeleteFilesRecursive(const std::string& folder, const std::string& mask) const;
    // source is folder + pattern ("C:\P\Listen\*.lst"); copies the files whose names contain the
    // pattern without its asterisks, replacing files in the target folder.
    void CopyMatching(const std::string& source, const std::string& target) const;
    // Deletes the folder with everything in it, read-only files too; a symbolic link is removed
    // as an entry, never followed. True when the folder itself is gone.
    bool DeleteTree(const std::string& folder) const;
    bool Exists(const std::string& path) const;
    // "_" date "_" time with '.' for ':' (_17.05.2024_10.30.15, or _2024.05.17_10.30.15).
    std::string TimeStamp(bool yearFirst) const;
    // The same for a given local time.
    static std::string TimeStampOf(bool yearFirst, const std::tm& when);
    int CountFiles(const std::string& folder) const;
    void ListFiles(const std::string& folder, std::vector<std::string>& list) const;
    void CopyFile(const std::string& source, const std::string& target, bool failIfExists) const;
    // True when a file can be created in the folder; never touches an existing "Test.jox".
    bool IsWritable(const std::string& folder) const;

private:
    std::string path_;
};
