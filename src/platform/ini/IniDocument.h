#pragma once
// The lines of a profile file in Windows-1252 bytes, with lookups and edits by the Windows rules.
// IniFile reads and writes whole files through it; it holds no file itself.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ini {

class IniDocument {
public:
    // Lines end with CRLF, LF or a lone CR.
    explicit IniDocument(std::string_view bytes);

    // Every line with CRLF.
    std::string serialize() const;

    // All names and values here are Windows-1252 bytes.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;
    std::vector<std::pair<std::string, std::string>> values(std::string_view section) const;
    // The same entries without copies: each name with its value as written (readValue reads it),
    // both pointing into this document, so valid while it lives and is not changed.
    std::vector<std::pair<std::string_view, std::string_view>> entries(std::string_view section) const;

    // Whether set() with these would leave the text as it is.
    bool holds(std::string_view section, std::string_view key, std::string_view value) const;
    // Each returns whether the text changed.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool eraseSection(std::string_view section);
    bool deleteKey(std::string_view section, std::string_view key);

    // Blanks and one pair of enclosing quotes dropped, cut to the read limit.
    static std::string readValue(std::string_view raw);

private:
    enum class Kind { Other, Section, Entry };
    // The name and value are kept as places in the text: one allocation a line at most, as a
    // language file of thousands of lines is parsed at every start.
    struct Line {
        std::string text;
        Kind kind = Kind::Other;
        std::size_t nameAt = 0, nameSize = 0;  // section or key name, trimmed
        std::size_t valueAt = 0, valueSize = 0;  // raw text after '=', to the line's last non-blank
        std::string_view name() const { return std::string_view(text).substr(nameAt, nameSize); }
        std::string_view value() const { return std::string_view(text).substr(valueAt, valueSize); }
    };
    static Line parse(std::string text);
    // Every change of the lines goes through these three, which keep headers_ true.
    void insertLine(std::size_t at, Line line);
    void replaceLine(std::size_t at, Line line);
    void eraseLines(std::size_t from, std::size_t to);
    // Header line of the first section of that name, or npos.
    std::size_t findSection(std::string_view section) const;
    std::size_t sectionEnd(std::size_t header) const;
    std::size_t findKey(std::size_t header, std::string_view key) const;
    // Whether the entry line k reads its name, '=' and that value.
    bool lineHolds(std::size_t k, std::string_view value) const;

    std::vector<Line> lines_;
    // The line numbers of the section headers, ascending: a lookup compares a few dozen headers
    // instead of walking every line, which made a lay-down of hundreds of keys quadratic.
    std::vector<std::size_t> headers_;
};

// Case-insensitive equality of Windows-1252 names.
bool namesEqual(std::string_view a, std::string_view b);

}  // namespace ini
