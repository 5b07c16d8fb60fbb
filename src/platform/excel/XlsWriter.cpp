// BIFF8 workbooks of our own: no packaged library writes .xls. Only what the readers of our peers
// need: fonts, the default formats, one shared string table, the sheet list, column widths and
// text and number cells.
#include "platform/excel/XlsWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <system_error>
#include <unistd.h>
#include <unordered_map>

#include "platform/ini/Utf8.h"

namespace excel {

namespace {

// The four header bytes that record() puts in front are not counted here, so a full record takes
// 8228 bytes in the stream.
constexpr std::size_t kMaxRecord = 8224;   // data bytes of one record
// Row indexes 0 to 65535 and column indexes 0 to 255 fit the 16-bit fields of a cell record. A
// text longer than 32767 UTF-16 units is cut when the string table is written.
constexpr std::size_t kMaxRows = 65536, kMaxCols = 256, kMaxChars = 32767;
constexpr unsigned kCellXf = 15;           // the first cell format after the 15 style formats

// Low byte first, whatever the byte order of the host: put32 of 0x12345678 appends 78 56 34 12.
// Bits above the field's width are dropped without notice, so a value must be in range before it
// gets here.
void put8(std::string& s, unsigned v) { s += char(v & 0xFF); }
void put16(std::string& s, unsigned v) { put8(s, v), put8(s, v >> 8); }
void put32(std::string& s, std::uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }
void putDouble(std::string& s, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put32(s, std::uint32_t(bits)), put32(s, std::uint32_t(bits >> 32));
}

// The length field has 16 bits and nothing is split here, so the caller keeps data within
// kMaxRecord. Of the callers, the string table is the one that splits its data itself.
void record(std::string& out, unsigned type, const std::string& data) {
    put16(out, type), put16(out, unsigned(data.size()));
    out += data;
}

// UTF-8 to UTF-16 code units; a broken sequence gives U+FFFD.
std::u16string utf16(std::string_view s, std::size_t maxUnits) {
    std::u16string out;
    std::size_t pos = 0;
    while (pos < s.size() && out.size() < maxUnits) {
        const std::size_t before = pos;
        char32_t cp = 0;
        if (!utf8::decode(s, pos, cp)) {
            cp = 0xFFFD;
            // Where decode() fails without moving on, one byte is skipped, or the loop would not
            // end.
            if (pos == before) ++pos;
        }
        if (cp >= 0x10000) {
            // A surrogate pair goes in whole or not at all, so the result can be one unit shorter
            // than maxUnits. U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00.
            if (out.size() + 2 > maxUnits) break;
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

// Bytes outside a to z stay as they are, so names that differ in the case of an accented letter
// count as different.
std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// Makes a name that is allowed and not yet in `used`, which holds the upper-case forms because
// "Data" and "DATA" would clash. Names must come in sheet order: the first keeps its name and
// later ones get a number.
std::string sheetName(std::string name, std::size_t index, std::set<std::string>& used) {
    for (char& c : name)
        if (c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' || c == '\\') c = '_';
    if (!name.empty() && name.front() == '\'') name.front() = '_';
    if (!name.empty() && name.back() == '\'') name.back() = '_';
    name = name.substr(0, utf8::offsetOfChar(name, 31));
    if (name.empty()) name = "Sheet" + std::to_string(index + 1);
    const std::string base = name;
    for (int n = 2; used.count(upperAscii(name)); ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        // The base is cut again to make room for the number: " (2)" takes 4 characters, so 27 of
        // the base remain. Each try starts from the base, so suffixes do not pile up.
        name = base.substr(0, utf8::offsetOfChar(base, 31 - suffix.size())) + suffix;
    }
    used.insert(upperAscii(name));
    return name;
}

// The shared string table, split into CONTINUE records where it outgrows one record; a string cut
// by the split starts its rest with its option byte again.
class StringTable {
public:
    std::uint32_t add(const std::string& text) {
        // Counts uses, not distinct texts; the table's header carries both numbers. Adding "a",
        // "b", "a" returns 0, 1, 0 and leaves a total of 3 with 2 strings.
        ++total_;
        auto [it, fresh] = index_.try_emplace(text, std::uint32_t(strings_.size()));
        // The pointer leads to the key inside the map. Keys of an unordered_map stay where they
        // are on a rehash, so the text is held once and the list keeps the order of the indexes.
        if (fresh) strings_.push_back(&it->first);
        return it->second;
    }
    std::string records() const {
        std::string out, cur;
        put32(cur, total_), put32(cur, std::uint32_t(strings_.size()));
        bool first = true;
        auto flush = [&] {
            record(out, first ? 0x00FC : 0x003C, cur);
            first = false;
            cur.clear();
        };
        for (const std::string* s : strings_) {
            const std::u16string u = utf16(*s, kMaxChars);
            // The length, the option byte and the first character (2 + 1 + 2 bytes) must stand in
            // one record, so a new one starts when they do not fit.
            if (cur.size() + 5 > kMaxRecord) flush();
            put16(cur, unsigned(u.size())), put8(cur, 0x01);
            std::size_t done = 0;
            while (done < u.size()) {
                // Counted in whole 16-bit units; an odd last byte stays unused. A 5000-unit string
                // that comes first starts after 8 + 3 bytes, so 4106 units fit and the other 894
                // go into the next record.
                std::size_t room = (kMaxRecord - cur.size()) / 2;
                if (room == 0) {
                    flush();
                    put8(cur, 0x01);
                    room = (kMaxRecord - 1) / 2;
                }
                const std::size_t n = std::min(room, u.size() - done);
                for (std::size_t i = 0; i < n; ++i) put16(cur, u[done + i]);
                done += n;
            }
        }
        // Writes the last piece, and for a workbook without text a table with just its two zero
        // counts.
        flush();
        return out;
    }

private:
    std::uint32_t total_ = 0;
    std::unordered_map<std::string, std::uint32_t> index_;
    std::vector<const std::string*> strings_;
};

// Starts a substream: kind 0x0005 for the globals, 0x0010 for a sheet. Each is closed by an empty
// 0x000A record.
std::string bof(unsigned kind) {
    std::string d;
    put16(d, 0x0600), put16(d, kind), put16(d, 0x0DBB), put16(d, 0x07CC), put32(d, 0), put32(d, 0x06);
    std::string out;
    record(out, 0x0809, d);
    return out;
}

std::string font() {
    std::string d;
    put16(d, 200), put16(d, 0), put16(d, 0x7FFF), put16(d, 400), put16(d, 0);
    put8(d, 0), put8(d, 0), put8(d, 0), put8(d, 0);
    // The 5 is the length of the name below and must change with it; the 0 after it says one byte
    // per character.
    put8(d, 5), put8(d, 0);
    d += "Arial";
    std::string out;
    record(out, 0x0031, d);
    return out;
}

// The index of a format is its place in the stream. The globals write 15 style formats and then
// one cell format, which is why kCellXf is 15.
std::string xf(bool style) {
    std::string d;
    put16(d, 0), put16(d, 0), put16(d, style ? 0xFFF5 : 0x0001);
    put8(d, 0x20), put8(d, 0), put8(d, 0), put8(d, style ? 0xF4 : 0x00);
    put32(d, 0), put32(d, 0), put16(d, 0x20C0);
    std::string out;
    record(out, 0x00E0, d);
    return out;
}

std::size_t charCount(const std::string& s) { return utf8::length(s); }

// Adds the sheet's texts to the shared table as it goes, so the table may be written out only
// after this has run for the last sheet. The caller has already checked the row and column limits.
std::string sheetStream(const Sheet& sheet, bool active, StringTable& strings, const std::vector<double>& widths) {
    std::string out = bof(0x0010);
    const std::size_t cols = std::min(sheet.columnCount(), kMaxCols);
    std::string d;
    // The used range, with ends one past the last: 3 rows by 2 columns give 0, 3, 0, 2.
    put32(d, 0), put32(d, std::uint32_t(sheet.rows.size())), put16(d, 0), put16(d, unsigned(cols)), put16(d, 0);
    record(out, 0x0200, d);
    for (std::size_t c = 0; c < cols; ++c) {
        double w = c < widths.size() ? widths[c] : 0;
        if (w <= 0) {
            std::size_t longest = 0;
            for (const auto& row : sheet.rows)
                if (c < row.size()) longest = std::max(longest, charCount(sheet.text(&row - sheet.rows.data(), c)));
            // One character of margin, then the limits: a longest text of 3 gives 8, one of 20
            // gives 21, one of 100 gives 60.
            w = double(std::clamp<std::size_t>(longest + 1, 8, 60));
        }
        d.clear();
        put16(d, unsigned(c)), put16(d, unsigned(c));
        // Widths are stored in 1/256 of a character: 8 becomes 8 * 256 + 182 = 2230. The cap of
        // 65280 keeps the value within 16 bits.
        put16(d, unsigned(std::min(255.0 * 256, w * 256 + 182))), put16(d, kCellXf), put16(d, 0), put16(d, 0);
        record(out, 0x007D, d);
    }
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        const auto& row = sheet.rows[r];
        for (std::size_t c = 0; c < row.size() && c < kMaxCols; ++c) {
            const Cell& cell = row[c];
            if (cell.kind == Cell::Kind::Empty) continue;
            d.clear();
            put16(d, unsigned(r)), put16(d, unsigned(c)), put16(d, kCellXf);
            if (cell.kind == Cell::Kind::Number && std::isfinite(cell.number)) {
                putDouble(d, cell.number);
                record(out, 0x0203, d);
            } else {
                // Infinity and NaN have no number cell and are written as their text, through the
                // same string table.
                put32(d, strings.add(cell.kind == Cell::Kind::Text ? cell.text : numberText(cell.number)));
                record(out, 0x00FD, d);
            }
        }
    }
    d.clear();
    // The added bits mark the sheet as selected and shown. One sheet gets them, the same one the
    // globals name as active.
    put16(d, 0x00B6 | (active ? 0x0600 : 0)), put16(d, 0), put16(d, 0), put16(d, 0x40), put16(d, 0);
    put16(d, 0), put16(d, 0), put32(d, 0);
    record(out, 0x023E, d);
    record(out, 0x000A, {});
    return out;
}

}  // namespace

std::string xlsWorkbookStream(const Workbook& input, std::string& error, const ColumnWidths& widths) {
    Workbook fallback;
    // A pointer avoids copying the input; `fallback` lives to the end of the function, so it may
    // point there. A workbook without sheets is written with one empty sheet.
    const Workbook* book = &input;
    if (input.sheets.empty()) {
        fallback.sheets.push_back(Sheet{"Sheet1", {}});
        book = &fallback;
    }
    for (const Sheet& s : book->sheets) {
        if (s.rows.size() > kMaxRows) {
            error = "sheet " + s.name + ": more than 65536 rows";
            return {};
        }
        // Empty cells beyond the last column are let through, since sheetStream() skips them; one
        // with content is refused rather than lost.
        for (std::size_t r = 0; r < s.rows.size(); ++r)
            for (std::size_t c = kMaxCols; c < s.rows[r].size(); ++c)
                if (s.rows[r][c].kind != Cell::Kind::Empty) {
                    error = "sheet " + s.name + ": cell " + cellRef(c, r) + " beyond column IV";
                    return {};
                }
    }
    const std::size_t active = book->activeSheet < book->sheets.size() ? book->activeSheet : 0;
    StringTable strings;
    std::vector<std::string> sheets;
    for (std::size_t i = 0; i < book->sheets.size(); ++i)
        sheets.push_back(sheetStream(book->sheets[i], i == active, strings, i < widths.size() ? widths[i] : std::vector<double>{}));

    std::set<std::string> used;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < book->sheets.size(); ++i) names.push_back(sheetName(book->sheets[i].name, i, used));

    // Depends on the finished sheets: by now `strings` must hold all their texts. Its size does
    // not depend on the values in `offsets`, as each takes four bytes.
    auto globals = [&](const std::vector<std::uint32_t>& offsets) {
        std::string g = bof(0x0005), d;
        put16(d, 1200);
        record(g, 0x0042, d);
        d.clear();
        put16(d, 0), put16(d, 0), put16(d, 0x3000), put16(d, 0x2000), put16(d, 0x0038);
        put16(d, unsigned(active)), put16(d, 0), put16(d, 1), put16(d, 0x0258);
        record(g, 0x003D, d);
        for (int i = 0; i < 5; ++i) g += font();
        for (int i = 0; i < 15; ++i) g += xf(true);
        g += xf(false);
        d.clear();
        put16(d, 0x8000), put8(d, 0), put8(d, 0xFF);
        record(g, 0x0293, d);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The limit here is in UTF-16 units, so a name with characters above U+FFFF can come
            // out shorter than 31 characters. The length fits the single byte it gets.
            const std::u16string u = utf16(names[i], 31);
            d.clear();
            put32(d, offsets[i]), put8(d, 0), put8(d, 0), put8(d, unsigned(u.size())), put8(d, 0x01);
            for (char16_t c : u) put16(d, c);
            record(g, 0x0085, d);
        }
        g += strings.records();
        record(g, 0x000A, {});
        return g;
    };
    // The sheet list holds the position of each sheet, but the sheets follow the globals, so these
    // are built once with zeros to learn their size and again with the real values. With globals
    // of 1000 bytes and sheets of 300 and 200, the offsets are 1000 and 1300.
    std::vector<std::uint32_t> offsets(sheets.size(), 0);
    const std::size_t globalsSize = globals(offsets).size();
    std::size_t at = globalsSize;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        offsets[i] = std::uint32_t(at);
        at += sheets[i].size();
    }
    std::string out = globals(offsets);
    for (const std::string& s : sheets) out += s;
    return out;
}

bool writeXls(const std::filesystem::path& file, const Workbook& book, std::string& error, const ColumnWidths& widths) {
    std::string stream = xlsWorkbookStream(book, error, widths);
    if (stream.empty()) return false;
    const std::string doc = compoundDocument(std::move(stream));
    if (doc.empty()) {
        error = "workbook too large for an .xls file: " + file.string();
        return false;
    }
    // The temporary file stands in the same folder so that the rename stays within one file
    // system; the process id keeps two processes from writing to the same one.
    std::filesystem::path tmp = file;
    tmp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(doc.data(), std::streamsize(doc.size()));
        // Closed before the check, because an error such as a full disk may show only when the
        // buffer is flushed.
        f.close();
        if (!f) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            error = "cannot write " + file.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool writeWorkbook(const std::filesystem::path& file, const Workbook& book, std::string& error) {
    // Compared in upper case, so "Report.Xls" gives BIFF8 too. The path overload keeps the default
    // column widths.
    if (upperAscii(file.extension().string()) == ".XLS") return writeXls(file, book, error);
    return writeXlsx(file, book, error);
}

}  // namespace excel
