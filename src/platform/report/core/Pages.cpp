/*
 * Stores a set of pages as a text file and reads it back: a mark on the first line, then a line
 * for each page and each drawn item, with the fields divided by '|'. An item belongs to the last
 * page line before it, so the order of the lines is part of the format. writePreview and
 * readPreviewText must agree on the number and order of the fields. Free text passes through
 * appendEscaped and unescape, so it cannot bring in a separator or a line break.
 */
#include "platform/report/core/Pages.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/Numbers.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace report {
namespace {

// Compared with the whole first line, so changing it makes files written before unreadable.
constexpr std::string_view kMagic = "TESSARO-PREVIEW 1";

// '|' is written as "\p" because fields() splits at each '|' without regard to a backslash before
// it. The text a|b\c becomes a\pb\\c.
void appendEscaped(std::string& o, std::string_view s) {
    for (char c : s) {
        if (c == '\\') o += "\\\\";
        else if (c == '\n') o += "\\n";
        else if (c == '\r') o += "\\r";
        else if (c == '\t') o += "\\t";
        else if (c == '|') o += "\\p";
        else o.push_back(c);
    }
}

// A character that is no known escape stands for itself, which is how a doubled backslash becomes
// a single one. A lone backslash at the end is kept.
std::string unescape(std::string_view s) {
    std::string o;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) { o.push_back(s[i]); continue; }
        const char c = s[++i];
        o.push_back(c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c == 'p' ? '|' : c);
    }
    return o;
}

// Empty fields count, so "a||b" gives three and there is at least one. The parts are views into
// the line and live only as long as its text.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t p = line.find('|', start);
        out.push_back(line.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

// The field separator and the number after it.
void appendNumber(std::string& o, double v) {
    o.push_back('|');
    appendNumberText(o, v);
}

// An embedded picture's bytes, as hex digits on the item's line.
void appendHex(std::string& o, std::string_view s) {
    static constexpr char digits[] = "0123456789abcdef";
    o.reserve(o.size() + s.size() * 2);
    // The unsigned type keeps the shift from giving a negative index for bytes above 127. The byte
    // 0x4F becomes "4f".
    for (unsigned char c : s) {
        o.push_back(digits[c >> 4]);
        o.push_back(digits[c & 15]);
    }
}

// Takes only the lowercase digits appendHex writes, in pairs. On failure out may be partly filled.
bool unhex(std::string_view s, std::string& out) {
    if (s.size() % 2 != 0) return false;
    auto v = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    out.clear();
    out.reserve(s.size() / 2);
    for (size_t i = 0; i < s.size(); i += 2) {
        const int hi = v(s[i]), lo = v(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

}  // namespace

bool writePreview(const std::filesystem::path& file, const PageSet& set, std::string& error) {
    // One string grown in place: a stream's formatting cost more than the items' own numbers.
    std::string o;
    o.reserve(64 * 1024);
    o += kMagic;
    o.push_back('\n');
    for (const Page& p : set.pages) {
        o += "page";
        appendNumber(o, p.width);
        appendNumber(o, p.height);
        o.push_back('\n');
        for (const DrawItem& d : p.items) {
            o += "item|";
            // The kind is stored as its number, so reordering the enum would change the meaning of
            // existing files. The reader accepts numbers up to Ean8, and a kind added after it
            // needs that limit moved.
            o += std::to_string(static_cast<int>(d.kind));
            appendNumber(o, d.x);
            appendNumber(o, d.y);
            appendNumber(o, d.w);
            appendNumber(o, d.h);
            o.push_back('|');
            appendEscaped(o, d.font.family);
            appendNumber(o, d.font.size);
            o.push_back('|');
            // Both flags share one field: "10" is bold without italic.
            o.push_back(d.font.bold ? '1' : '0');
            o.push_back(d.font.italic ? '1' : '0');
            o.push_back('|');
            o += std::to_string(d.color);
            appendNumber(o, d.angle);
            appendNumber(o, d.lineWidth);
            appendNumber(o, d.fill);
            o.push_back('|');
            appendEscaped(o, d.text);
            // An item has 14 fields, or 15 with picture data, and the reader tells the two apart
            // by that count.
            if (!d.data.empty()) {
                o.push_back('|');
                appendHex(o, d.data);
            }
            o.push_back('\n');
        }
    }
    // Read back by this print and removed after it: no flush to the disk is waited for.
    if (!os::writeTransientFile(file, o, error)) {
        error = file.string() + ": the preview file cannot be written";
        return false;
    }
    return true;
}

bool readPreviewText(std::string_view text, PageSet& out, std::string& error) {
    PageSet set;
    size_t pos = 0;
    int lineNo = 0;
    bool first = true;
    // The '\n' that ends the text does not produce another, empty line.
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (first) {
            if (line != kMagic) { error = "not a preview file"; return false; }
            first = false;
            continue;
        }
        if (line.empty()) continue;
        const auto f = fields(line);
        if (f[0] == "page" && f.size() == 3) {
            Page p;
            p.width = numberValue(f[1]);
            p.height = numberValue(f[2]);
            // Below a millimetre no page is meant, and the file's ten decimals could write it as 0.
            if (p.width < 1 || p.height < 1 || p.width > 5000 || p.height > 5000) { error = "line " + std::to_string(lineNo) + ": bad page size"; return false; }
            set.pages.push_back(std::move(p));
        } else if (f[0] == "item" && (f.size() == 14 || f.size() == 15) && !set.pages.empty()) {
            DrawItem d;
            // The number is checked before the cast, so no value outside the range of kinds
            // becomes a DrawItem::Kind.
            const std::optional<int> k = os::toInteger<int>(numberValue(f[1]));
            if (!k || *k < 0 || *k > static_cast<int>(DrawItem::Kind::Ean8)) { error = "line " + std::to_string(lineNo) + ": bad item"; return false; }
            d.kind = static_cast<DrawItem::Kind>(*k);
            d.x = numberValue(f[2]); d.y = numberValue(f[3]); d.w = numberValue(f[4]); d.h = numberValue(f[5]);
            d.font.family = unescape(f[6]);
            d.font.size = numberValue(f[7]);
            // A size out of range is replaced by 10, while a bad kind, colour or picture refuses
            // the whole file.
            if (d.font.size < 0.5 || d.font.size > 1000) d.font.size = 10;
            d.font.bold = f[8].size() > 0 && f[8][0] == '1';
            d.font.italic = f[8].size() > 1 && f[8][1] == '1';
            const std::optional<std::uint32_t> color = os::toInteger<std::uint32_t>(numberValue(f[9]));
            if (!color) { error = "line " + std::to_string(lineNo) + ": bad colour"; return false; }
            d.color = *color;
            d.angle = numberValue(f[10]);
            d.lineWidth = numberValue(f[11]);
            d.fill = numberValue(f[12]);
            d.text = unescape(f[13]);
            if (f.size() == 15 && !unhex(f[14], d.data)) { error = "line " + std::to_string(lineNo) + ": bad picture"; return false; }
            set.pages.back().items.push_back(std::move(d));
        } else {
            error = "line " + std::to_string(lineNo) + ": unknown entry";
            return false;
        }
    }
    // Reached with first still set when the text is empty. A file with nothing but the mark is
    // accepted as a set without pages.
    if (first) { error = "not a preview file"; return false; }
    // out changes only here, after each line was accepted.
    out = std::move(set);
    return true;
}

bool readPreview(const std::filesystem::path& file, PageSet& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) { error = file.string() + ": the preview file cannot be read"; return false; }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!readPreviewText(ss.str(), out, error)) { error = file.string() + ": " + error; return false; }
    return true;
}

// Both files are read completely before anything is written, so a reading error leaves the first
// as it was. The second is not changed.
bool appendPreview(const std::filesystem::path& first, const std::filesystem::path& second, std::string& error) {
    PageSet a, b;
    if (!readPreview(first, a, error) || !readPreview(second, b, error)) return false;
    for (auto& p : b.pages) a.pages.push_back(std::move(p));
    return writePreview(first, a, error);
}

// Replaces the last extension or adds one where there is none: "job.lst" and "job" both give
// "job.ll".
std::filesystem::path previewFileOf(const std::filesystem::path& project) {
    std::filesystem::path p = project;
    p.replace_extension(".ll");
    return p;
}

// Only the file name of projectFile counts: "a/job.lst" with the folder "tmp" removes
// "tmp/job.ll". The error code keeps remove from throwing, and the result is ignored, so a missing
// file is no error.
void deletePreviewFiles(const std::string& projectFile, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::remove(previewFileOf(folder / std::filesystem::path(projectFile).filename()), ec);
}

}  // namespace report
