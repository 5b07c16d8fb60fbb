/*
 * Loads, saves and resets the convert options through an INI file, and produces the configuration
 * text that tells the PDF library where its language data lies. Loading and saving each spell out
 * the same sections and keys, so a key changed in one must be changed in the other. Encodings
 * travel as numbers, which are positions in a single name table. The configuration is built in
 * memory from a second table and then written in one go.
 */
#include "programs/pdf_to_text/ConvertOptions.h"

#include <cctype>
#include <fstream>

#include "platform/ini/IniFile.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"

namespace {

// The position is the number stored under "TextEncoding" and also the list index in the option
// tree, so reordering would change the meaning of saved settings: 6 stands for GBK.
constexpr const char* kEncodings[kEncodingCount] = {
    "Latin1",  "Latin2",     "UTF-8",      "ASCII",       "ISO-2022-CN", "EUC-CN",
    "GBK",     "Big5",       "KOI8-R",     "ISO-8859-7",  "ISO-8859-9",  "ISO-2022-JP",
    "EUC-JP",  "Shift-JIS",  "KSX1001",    "TIS-620",     "ISO-8859-8",  "Windows-1255"};

constexpr const char* kGeneral = "Output General";
constexpr const char* kOutput = "Output Options";

// The tab counts apply after the keyword and after the name. Entries without a name put all their
// tabs after the keyword and have 0 for the second count.
struct ConfigLine {
    const char* keyword;
    int tabs1;
    const char* name;
    int tabs2;
    const char* path;
};

// The lines are written in this order. The paths have no leading backslash because the program
// folder put before them ends in one.
constexpr ConfigLine kConfig[] = {
    {"cidToUnicode", 1, "Adobe-GB1", 1, "Unicode\\Adobe-GB1.cidToUnicode"},
    {"unicodeMap", 1, "ISO-2022-CN", 1, "Unicode\\ISO-2022-CN.unicodeMap"},
    {"unicodeMap", 1, "EUC-CN", 2, "Unicode\\EUC-CN.unicodeMap"},
    {"unicodeMap", 1, "GBK", 2, "Unicode\\GBK.unicodeMap"},
    {"cMapDir", 2, "Adobe-GB1", 1, "Unicode\\CMap"},
    {"toUnicodeDir", 3, "", 0, "Unicode\\CMap"},
    {"unicodeMap", 1, "ISO-8859-9", 1, "Unicode\\ISO-8859-9.unicodeMap"},
    {"nameToUnicode", 3, "", 0, "Unicode\\Thai.nameToUnicode"},
    {"unicodeMap", 1, "TIS-620", 2, "Unicode\\TIS-620.unicodeMap"},
    {"unicodeMap", 1, "Latin2", 2, "Unicode\\Latin2.unicodeMap"},
    {"cidToUnicode", 1, "Adobe-Korea1", 1, "Unicode\\Adobe-Korea1.cidToUnicode"},
    {"unicodeMap", 1, "ISO-2022-KR", 1, "Unicode\\ISO-2022-KR.unicodeMap"},
    {"cMapDir", 2, "Adobe-Korea1", 1, "Unicode\\CMap"},
    {"cidToUnicode", 1, "Adobe-CNS1", 1, "Unicode\\Adobe-CNS1.cidToUnicode"},
    {"unicodeMap", 1, "Big5", 2, "Unicode\\Big5.unicodeMap"},
    {"unicodeMap", 1, "Big5ascii", 1, "Unicode\\Big5ascii.unicodeMap"},
    {"cMapDir", 2, "Adobe-CNS1", 1, "Unicode\\CMap"},
    {"cidToUnicode", 1, "Adobe-Japan1", 1, "Unicode\\Adobe-Japan1.cidToUnicode"},
    {"unicodeMap", 1, "ISO-2022-JP", 1, "Unicode\\ISO-2022-JP.unicodeMap"},
    {"unicodeMap", 1, "EUC-JP", 2, "Unicode\\EUC-JP.unicodeMap"},
    {"unicodeMap", 1, "Shift-JIS", 1, "Unicode\\Shift-JIS.unicodeMap"},
    {"cMapDir", 2, "Adobe-Japan1", 1, "Unicode\\CMap"},
    {"unicodeMap", 1, "ISO-8859-8", 1, "Unicode\\ISO-8859-8.unicodeMap"},
    {"unicodeMap", 1, "Windows-1255", 1, "Unicode\\Windows-1255.unicodeMap"},
    {"nameToUnicode", 3, "", 0, "Unicode\\Greek.nameToUnicode"},
    {"unicodeMap", 1, "ISO-8859-7", 1, "Unicode\\ISO-8859-7.unicodeMap"},
    {"nameToUnicode", 3, "", 0, "Unicode\\Bulgarian.nameToUnicode"},
    {"unicodeMap", 1, "KOI8-R", 2, "Unicode\\KOI8-R.unicodeMap"},
};

}  // namespace

const char* GetEncodingName(int textEncoding) {
    if (textEncoding < 0 || textEncoding >= kEncodingCount) return kEncodings[0];
    return kEncodings[textEncoding];
}

std::string EngineEncodingName(int textEncoding) {
    const std::string name = GetEncodingName(textEncoding);
    return name == "ASCII" ? "ASCII7" : name;
}

// Only an empty text gives the default; a text that does not begin with a number gives 0. So
// "-12x" gives -12, while "abc", a lone "-" and " 5" with its leading blank give 0.
int ProfileInt(const std::string& text, int def) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return text.empty() ? def : 0;
    long long v = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        v = v * 10 + (text[i] - '0');
        // Limiting the value after each digit also keeps the next multiplication by ten within
        // range, however long the text: "99999999999" gives 2147483647.
        if (v > 0x7fffffffLL) v = 0x7fffffffLL;  // no wrap-around on absurd values
    }
    return static_cast<int>(negative ? -v : v);
}

// A fresh ConvertOptions supplies the defaults, and each key replaces its field. Numbers are not
// checked against an option's range here: the tree shows an unknown one as no selection, and
// GetEncodingName falls back to the first name. The output directory stays empty because it has no
// key.
ConvertOptions LoadConvertOptions(const std::filesystem::path& settingsFile) {
    ConvertOptions o;
    const ini::IniFile f(settingsFile);
    auto get = [&](const char* section, const char* key, int def) {
        return ProfileInt(f.readString(section, key, ""), def);
    };
    o.pageRange = get(kGeneral, "Page Range", o.pageRange);
    o.startPage = get(kGeneral, "Start Page", o.startPage);
    o.endPage = get(kGeneral, "End Page", o.endPage);
    o.openResult = get(kGeneral, "Open Result", o.openResult);
    o.htmlMeta = get(kOutput, "Html Meta", o.htmlMeta);
    o.outputMode = get(kOutput, "Output Mode", o.outputMode);
    o.layout = get(kOutput, "Layout", o.layout);
    o.rawMode = get(kOutput, "Raw Mode", o.rawMode);
    o.endOfLine = get(kOutput, "End-of-Line", o.endOfLine);
    o.pageBreaks = get(kOutput, "Page Breaks", o.pageBreaks);
    o.textEncoding = get(kOutput, "TextEncoding", o.textEncoding);
    return o;
}

// Only ini::IniError is turned into false; any other exception reaches the caller.
bool SaveConvertOptions(const std::filesystem::path& settingsFile, const ConvertOptions& o) {
    try {
        ini::IniFile f(settingsFile);
        auto put = [&](const char* section, const char* key, int v) { f.writeString(section, key, std::to_string(v)); };
        put(kGeneral, "Page Range", o.pageRange);
        put(kGeneral, "Start Page", o.startPage);
        put(kGeneral, "End Page", o.endPage);
        put(kGeneral, "Open Result", o.openResult);
        put(kOutput, "Output Mode", o.outputMode);
        put(kOutput, "Layout", o.layout);
        put(kOutput, "Raw Mode", o.rawMode);
        put(kOutput, "End-of-Line", o.endOfLine);
        put(kOutput, "Page Breaks", o.pageBreaks);
        put(kOutput, "Html Meta", o.htmlMeta);
        put(kOutput, "TextEncoding", o.textEncoding);
        return true;
    } catch (const ini::IniError&) {
        return false;
    }
}

// Copied field by field because assigning a whole default object would also clear the text
// encoding and the output directory. A new option has to be added here as well as to loading and
// saving.
void ResetConvertOptions(ConvertOptions& o) {
    const ConvertOptions d;
    o.pageRange = d.pageRange;
    o.startPage = d.startPage;
    o.endPage = d.endPage;
    o.openResult = d.openResult;
    o.htmlMeta = d.htmlMeta;
    o.outputMode = d.outputMode;
    o.layout = d.layout;
    o.rawMode = d.rawMode;
    o.endOfLine = d.endOfLine;
    o.pageBreaks = d.pageBreaks;
}

std::string PrepareUserDataFolder(const std::string& appDataFolder, const std::string& programFolder) {
    std::string folder = appDataFolder.empty() ? programFolder : appDataFolder;
    // The empty test must come first, since back() may not be called on an empty string.
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    std::error_code ec;
    for (const char* part : {"Brevik\\", "Tallis\\"}) {
        folder += part;
        const auto host = os::toHostPath(folder);
        // Each level is checked and created in turn. Errors land in ec and are not passed on, so
        // the returned path is no proof that the folder exists; a caller notices only when it uses
        // it.
        if (!std::filesystem::is_directory(host, ec)) std::filesystem::create_directories(host, ec);
    }
    return folder;
}

// With "C:\App\" as the program folder, the GBK entry becomes unicodeMap, one tab, GBK, two tabs,
// then C:\App\Unicode\GBK.unicodeMap and CRLF.
std::string EngineConfigText(const std::string& programFolder) {
    std::string out;
    for (const auto& l : kConfig) {
        out += l.keyword;
        out.append(static_cast<std::size_t>(l.tabs1), '\t');
        out += l.name;
        out.append(static_cast<std::size_t>(l.tabs2), '\t');
        out += programFolder;
        out += l.path;
        out += "\r\n";
    }
    return out;
}

// The error text is dropped; the caller learns only whether the write succeeded.
bool WriteEngineConfig(const std::filesystem::path& file, const std::string& programFolder) {
    std::string error;
    return os::writeFileAtomically(file, EngineConfigText(programFolder), error);
}
