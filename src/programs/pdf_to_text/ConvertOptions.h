#pragma once
// The convert option set, its file "Settings.ini", the per-user data folder and the configuration
// file of the PDF library's language-support data.
#include <filesystem>
#include <string>

struct ConvertOptions {
    int pageRange = 0;   // 0 all pages, 1 start to end page
    int startPage = 1;
    int endPage = 1000;
    int openResult = 0;  // 0 yes, 1 no
    int htmlMeta = 0;    // 0 yes, 1 no
    int outputMode = 0;  // 0 text, 1 simple HTML
    int layout = 0;      // 0 physical layout
    int rawMode = 1;     // 0 content-stream order
    int endOfLine = 0;   // 0 DOS, 1 Unix, 2 Mac
    int pageBreaks = 0;  // 0 form feed between pages
    int textEncoding = 0;
    std::string outputDirectory;  // Windows form; never stored

    bool operator==(const ConvertOptions&) const = default;
};

inline constexpr int kEncodingCount = 18;

// The library's name of a text-encoding value; "Latin1" outside 0 to 17.
const char* GetEncodingName(int textEncoding);
// The name poppler knows the encoding by ("ASCII" is its "ASCII7").
std::string EngineEncodingName(int textEncoding);

// Host paths. A missing file or key gives the default.
ConvertOptions LoadConvertOptions(const std::filesystem::path& settingsFile);
// False when the file could not be written (not reported to the user).
bool SaveConvertOptions(const std::filesystem::path& settingsFile, const ConvertOptions& options);
// Reset All Options: everything but the text encoding and the output directory.
void ResetConvertOptions(ConvertOptions& options);

// "<appData>\Brevik\Tallis\" created as needed; the program folder stands in for an empty appData.
// Both Windows form ending in a backslash; the result ends in one.
std::string PrepareUserDataFolder(const std::string& appDataFolder, const std::string& programFolder);

// The 28 lines of "CMapConfig.ini", CRLF; programFolder ends in a backslash.
std::string EngineConfigText(const std::string& programFolder);
bool WriteEngineConfig(const std::filesystem::path& file, const std::string& programFolder);

// GetPrivateProfileInt's reading of an integer: optional sign and leading digits, else the default.
int ProfileInt(const std::string& text, int def);
