/*
 * Keeps an INI file as a list of parsed lines, so comments, blank lines and odd spacing survive an
 * edit of other lines. lines_ holds the text, and headers_ holds the ascending indexes of the
 * section lines in it. Changes go through insertLine, eraseLines and replaceLine, which keep the
 * two in step. Lookups find a section through headers_, then scan its lines up to the next header;
 * entries before the first header are written back but belong to no section.
 */
#include "platform/ini/IniDocument.h"

#include "platform/ini/Cp1252.h"
#include "platform/ini/IniFile.h"

#include <algorithm>
#include <cstring>

namespace ini {
namespace {

constexpr std::size_t npos = static_cast<std::size_t>(-1);

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// The result is a view into the same characters, which parse needs to work out offsets.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A written name or value never spans lines.
std::string_view firstLine(std::string_view s) {
    // The rest is dropped: a break inside a value would turn into extra lines when the file is
    // read again.
    const auto cut = s.find_first_of("\r\n");
    return cut == std::string_view::npos ? s : s.substr(0, cut);
}

}  // namespace

// Compares Windows-1252 bytes without regard to case. The mapping is byte for byte, so different
// lengths can be refused at once.
bool namesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (cp1252::upperByte(static_cast<unsigned char>(a[i])) != cp1252::upperByte(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Stores offsets rather than views, because moving a Line can move the characters of a short
// string. For "  Key = v" the name is at 2 with size 3, and the value at 7 with size 2, its
// leading blank included.
IniDocument::Line IniDocument::parse(std::string text) {
    Line line;
    line.text = std::move(text);
    const std::string_view whole = line.text;
    const std::string_view t = trim(whole);
    const auto at = [&](std::string_view part) { return static_cast<std::size_t>(part.data() - whole.data()); };
    const auto setName = [&](std::string_view name) {
        line.nameAt = at(name);
        line.nameSize = name.size();
    };
    if (t.empty() || t.front() == ';') {
        line.kind = Kind::Other;
    } else if (t.front() == '[') {
        line.kind = Kind::Section;
        std::string_view inner = t.substr(1);
        // The last ']' closes the name, so "[a]b]" is named "a]b"; without one, the rest of the
        // line is the name.
        const auto close = inner.rfind(']');
        if (close != std::string_view::npos) inner = inner.substr(0, close);
        setName(trim(inner));
    } else {
        line.kind = Kind::Entry;
        const auto eq = t.find('=');
        // A line without '=' is still an entry, named by its whole trimmed text.
        if (eq == std::string_view::npos) {
            setName(t);
        } else {
            setName(trim(t.substr(0, eq)));
            line.valueAt = at(t) + eq + 1;
            line.valueSize = t.size() - eq - 1;
        }
    }
    return line;
}

// Accepts "\n", "\r\n" and a lone "\r" as line breaks, even mixed in one file.
IniDocument::IniDocument(std::string_view bytes) {
    // memchr rather than a scan for either break character: language files run to thousands of lines.
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const auto next = [end](const char* from, const char* to, char c) {
        return to > from ? static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(to - from))) : nullptr;
    };
    std::size_t feeds = 0;
    for (const char* p = next(begin, end, '\n'); p; p = next(p + 1, end, '\n')) ++feeds;
    lines_.reserve(feeds + 1);
    const char* pos = begin;
    while (pos < end) {
        const char* lf = next(pos, end, '\n');
        // Looks for '\r' only up to the next '\n', so whichever break comes first ends the line.
        const char* cr = next(pos, lf ? lf : end, '\r');
        const char* cut = cr ? cr : lf;
        // Last line without a break. A file that ends in a break gets no extra empty line.
        if (!cut) {
            insertLine(lines_.size(), parse(std::string(pos, end)));
            break;
        }
        insertLine(lines_.size(), parse(std::string(pos, cut)));
        pos = cut + 1;
        // "\r\n" is one break; without this skip it would leave an empty line after each line.
        if (*cut == '\r' && pos < end && *pos == '\n') ++pos;
    }
}

// Each line gets "\r\n", the last one too, whatever break it was read with.
std::string IniDocument::serialize() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l.text;
        out += "\r\n";
    }
    return out;
}

std::string IniDocument::readValue(std::string_view raw) {
    std::string_view v = trim(raw);
    // Strips one pair of matching quotes, after trimming, so blanks inside the quotes are kept.
    // The size check stops a lone quote from counting as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.size() > kMaxValueLength) v = v.substr(0, kMaxValueLength);
    return std::string(v);
}

void IniDocument::insertLine(std::size_t at, Line line) {
    if (at == lines_.size()) {  // how a file is read: every line appended
        if (line.kind == Kind::Section) headers_.push_back(at);
        lines_.push_back(std::move(line));
        return;
    }
    // A header now at this index moves down as well, hence lower_bound. Shifting comes before
    // inserting, which may invalidate the iterators and must not shift the new entry: {0, 4} with
    // a header inserted at 4 becomes {0, 4, 5}.
    auto later = std::lower_bound(headers_.begin(), headers_.end(), at);
    for (auto it = later; it != headers_.end(); ++it) ++*it;
    if (line.kind == Kind::Section) headers_.insert(later, at);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void IniDocument::replaceLine(std::size_t at, Line line) {
    // Only a change to or from a section line affects headers_; a plain swap leaves the indexes as
    // they are.
    if (line.kind == Kind::Section || lines_[at].kind == Kind::Section) {
        eraseLines(at, at + 1);
        insertLine(at, std::move(line));
    } else {
        lines_[at] = std::move(line);
    }
}

// Removes the half-open range from..to. With headers {0, 3, 6}, erasing 3 to 6 first turns the 6
// into 3 and then drops the old 3, leaving {0, 3}.
void IniDocument::eraseLines(std::size_t from, std::size_t to) {
    const auto first = std::lower_bound(headers_.begin(), headers_.end(), from);
    const auto last = std::lower_bound(first, headers_.end(), to);
    for (auto it = last; it != headers_.end(); ++it) *it -= to - from;
    headers_.erase(first, last);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.begin() + static_cast<std::ptrdiff_t>(to));
}

// The first section of that name wins. Callers trim the name beforehand.
std::size_t IniDocument::findSection(std::string_view section) const {
    for (const std::size_t h : headers_)
        if (namesEqual(lines_[h].name(), section)) return h;
    return npos;
}

std::size_t IniDocument::sectionEnd(std::size_t header) const {
    const auto next = std::upper_bound(headers_.begin(), headers_.end(), header);
    return next == headers_.end() ? lines_.size() : *next;
}

// With duplicate keys the first one counts; comments and blank lines are passed over.
std::size_t IniDocument::findKey(std::size_t header, std::string_view key) const {
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Entry && namesEqual(lines_[i].name(), key)) return i;
    return npos;
}

// A missing section or key gives nullopt, while a key with nothing after '=' gives an empty
// string.
std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    const auto h = findSection(trim(section));
    if (h == npos) return std::nullopt;
    const auto k = findKey(h, trim(key));
    if (k == npos) return std::nullopt;
    return readValue(lines_[k].value());
}

bool IniDocument::hasSection(std::string_view section) const { return findSection(trim(section)) != npos; }

std::vector<std::string> IniDocument::sections() const {
    std::vector<std::string> out;
    for (const std::size_t h : headers_) {
        bool seen = false;
        // A repeated section is listed once, in its first spelling, as lookups reach only the
        // first.
        for (const auto& s : out) seen = seen || namesEqual(s, lines_[h].name());
        if (!seen) out.emplace_back(lines_[h].name());
    }
    return out;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const {
    std::vector<std::string> out;
    const auto h = findSection(trim(section));
    if (h == npos) return out;
    for (std::size_t i = h + 1, end = sectionEnd(h); i < end; ++i)
        if (lines_[i].kind == Kind::Entry) out.emplace_back(lines_[i].name());
    return out;
}

std::vector<std::pair<std::string, std::string>> IniDocument::values(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> out;
    const auto found = entries(section);
    out.reserve(found.size());
    for (const auto& [name, raw] : found) out.emplace_back(std::string(name), readValue(raw));
    return out;
}

// The views point into lines_ and hold only until the document changes; values are raw, with
// quotes and leading blanks. values() returns cleaned copies instead.
std::vector<std::pair<std::string_view, std::string_view>> IniDocument::entries(std::string_view section) const {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    const auto h = findSection(trim(section));
    if (h == npos) return out;
    const std::size_t end = sectionEnd(h);
    out.reserve(end - h - 1);
    for (std::size_t i = h + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Entry) out.emplace_back(lines_[i].name(), lines_[i].value());
    return out;
}

bool IniDocument::lineHolds(std::size_t k, std::string_view value) const {
    // The key keeps the spelling it has in the file.
    const std::string_view text = lines_[k].text, name = lines_[k].name();
    // Compares the literal line, so "Key = v" does not hold "v". The size test comes first and
    // keeps text[name.size()] in range.
    return text.size() == name.size() + 1 + value.size() && text.substr(0, name.size()) == name &&
           text[name.size()] == '=' && text.substr(name.size() + 1) == value;
}

// Cleans its arguments just as set does, so it is true exactly when set would change nothing.
bool IniDocument::holds(std::string_view section, std::string_view key, std::string_view value) const {
    const auto h = findSection(trim(firstLine(section)));
    if (h == npos) return false;
    const auto k = findKey(h, trim(firstLine(key)));
    return k != npos && lineHolds(k, firstLine(value));
}

// Returns whether the document changed, so writing an identical line counts as no change.
bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(firstLine(section));
    key = trim(firstLine(key));
    value = firstLine(value);
    const auto h = findSection(section);
    if (h == npos) {
        // Puts a blank line before a new section unless the document is empty or already ends in
        // one.
        if (!lines_.empty() && !trim(lines_.back().text).empty()) insertLine(lines_.size(), parse(""));
        insertLine(lines_.size(), parse("[" + std::string(section) + "]"));
        insertLine(lines_.size(), parse(std::string(key) + "=" + std::string(value)));
        return true;
    }
    const auto k = findKey(h, key);
    if (k != npos) {
        if (lineHolds(k, value)) return false;
        // Keeps the file's spelling of the key but drops blanks around the name and '='.
        replaceLine(k, parse(std::string(lines_[k].name()) + "=" + std::string(value)));
        return true;
    }
    // After the section's last non-blank line, so the blank line before the next section stays.
    std::size_t at = sectionEnd(h);
    while (at > h + 1 && trim(lines_[at - 1].text).empty()) --at;
    // With the header at 2, an entry at 3, a blank at 4 and the next header at 5, the new line
    // goes in at 4. A section without entries gets it right below its header.
    insertLine(at, parse(std::string(key) + "=" + std::string(value)));
    return true;
}

bool IniDocument::eraseSection(std::string_view section) {
    section = trim(section);
    bool changed = false;
    // Removes each section of that name, comments included. The search starts afresh because
    // erasing shifts the indexes.
    for (auto h = findSection(section); h != npos; h = findSection(section)) {
        eraseLines(h, sectionEnd(h));
        changed = true;
    }
    return changed;
}

bool IniDocument::deleteKey(std::string_view section, std::string_view key) {
    const auto h = findSection(trim(section));
    if (h == npos) return false;
    key = trim(key);
    bool changed = false;
    // Deletes duplicates too; otherwise the next one would become the key's value.
    for (auto k = findKey(h, key); k != npos; k = findKey(h, key)) {
        eraseLines(k, k + 1);
        changed = true;
    }
    return changed;
}

}  // namespace ini
