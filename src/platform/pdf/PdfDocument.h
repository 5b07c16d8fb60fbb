#pragma once
// The one adapter over poppler's private API (PDFDoc, GlobalParams, TextOutputDev): opening a PDF,
// its document information and permissions, and its text. The private API changes between releases;
// nothing outside this file sees it. The text output equals pdftotext with the same options.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pdf {

enum class EndOfLine { Dos, Unix, Mac };

struct TextOptions {
    bool physicalLayout = false;   // pdftotext -layout
    bool rawOrder = false;         // pdftotext -raw
    EndOfLine endOfLine = EndOfLine::Unix;
    bool pageBreaks = true;        // a form feed after every page
    std::string encoding = "Latin1";  // a name poppler knows: Latin1, UTF-8, ASCII7, UTF-16, ...
};

struct Permissions {
    bool print = false;
    bool change = false;
    bool copy = false;
    bool addNotes = false;
};

// Sets where the language-support data lies (CMaps, Unicode maps); takes effect only before the first
// document is opened. An empty or missing folder leaves poppler's built-in default.
void setDataFolder(const std::filesystem::path& folder);

class Document {
public:
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Null when the file is no PDF, is damaged beyond repair or needs a password that was not given.
    static std::unique_ptr<Document> open(const std::filesystem::path& file,
                                          const std::optional<std::string>& ownerPassword = {},
                                          const std::optional<std::string>& userPassword = {});
    static std::unique_ptr<Document> openMemory(std::string_view bytes,
                                                const std::optional<std::string>& ownerPassword = {},
                                                const std::optional<std::string>& userPassword = {});

    int pageCount() const;
    int majorVersion() const;
    int minorVersion() const;
    // Media box of a page (1-based) in points; 0 x 0 for a page that does not exist.
    double pageMediaWidth(int page) const;
    double pageMediaHeight(int page) const;
    Permissions permissions() const;

    // Whether the document has an information dictionary.
    bool hasInfo() const;
    // The raw bytes of a string entry of the information dictionary; nothing when the key is missing
    // or not a string.
    std::optional<std::string> infoString(std::string_view key) const;

    // Writes pages first..last (clamped to the document) through the text output device into the
    // file, appended when append is true. False when the file cannot be opened (nothing converted).
    bool writeText(const std::filesystem::path& file, int first, int last, const TextOptions& options,
                   bool append = false) const;
    // The same text into memory.
    std::string text(int first, int last, const TextOptions& options) const;

private:
    struct Impl;
    explicit Document(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Whether poppler has a map for the encoding (built in, or from the language-support data).
bool encodingAvailable(const std::string& encoding);

// A string of the information dictionary as code points: UTF-16 big-endian after the bytes FE FF,
// else one code point per byte.
std::u32string decodeInfoString(std::string_view bytes);
// Code points through poppler's map of the encoding (at most 8 bytes each); nothing when the encoding
// has no map.
std::optional<std::string> encodeText(std::u32string_view text, const std::string& encoding);

}  // namespace pdf
