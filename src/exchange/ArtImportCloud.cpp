/*
 * Turns article lists from a CSV text or a workbook into rows of the table ART_JoxRudud. The
 * readers fill a grid whose row 0 is for headings and whose column 0 stays unused. ArrangeColumns
 * then names the headings by source kind and moves the cells, so that grid column k holds table
 * column k. CompleteCatalogueRows, WrapTexts and WriteArticles address cells by that position, so
 * they need an arranged grid. Texts are completed before they are wrapped as RTF, and writing
 * comes last, in one transaction.
 */
#include "exchange/ArtImportCloud.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "datastore/TableKinds.h"
#include "datastore/TpFrmSQLite.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/richtext/Document.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/Utf8.h"
#include "positions/Positionen.h"
#include "platform/os/Numbers.h"

namespace artimport {

namespace {

// Changes ASCII letters only. The bytes of an umlaut in UTF-8 pass through, and the length stays
// the same, so a position found in the result also fits the original text.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// Blanks and control characters off both ends.
std::string trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return s.substr(a, b - a);
}

// The CSV bytes are in the Windows code page; each byte becomes one code point in UTF-8, since the
// rest of the import works on UTF-8.
std::string fromAnsi(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) richtext::detail::appendUtf8(out, richtext::detail::fromCp1252(c));
    return out;
}

// Keeps only what the Windows code page holds, as the import's text control did.
std::string throughAnsi(const std::string& s) {
    std::string out;
    std::size_t pos = 0;
    while (pos < s.size()) {
        const char32_t cp = richtext::detail::nextCodePoint(s, pos);
        if (richtext::detail::toCp1252(cp) >= 0) richtext::detail::appendUtf8(out, cp);
        else out += '?';
    }
    return out;
}

// Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are left out, so
// a two-byte umlaut counts as 1.
std::size_t charCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Gives 0 where the number does not convert to a long.
long integerPart(const std::string& cell) { return os::toInteger<long>(JoxStrings::ToNumber(cell, false)).value_or(0); }

// Widens the row when the column lies beyond its end; the row itself must exist. The reference
// holds only until that row is resized again.
std::string& cell(Grid& g, std::size_t row, int col) {
    auto& r = g[row];
    if (r.size() <= std::size_t(col)) r.resize(std::size_t(col) + 1);
    return r[std::size_t(col)];
}
// The reading counterpart of cell: it never widens a row, and a place outside the grid reads as
// empty.
std::string at(const Grid& g, std::size_t row, int col) {
    return row < g.size() && std::size_t(col) < g[row].size() ? g[row][std::size_t(col)] : std::string();
}

// Counted from 1, to match the grid. An unknown name gives the number after the last table column,
// so callers pass only names the table has.
int columnOf(const std::string& name) {
    const auto& cols = TableColumns();
    return int(std::find(cols.begin(), cols.end(), name) - cols.begin()) + 1;
}

// The comparison is exact, so both sides must already be in the same case. With equal headings the
// leftmost wins; -1 means none.
int findHeading(const Grid& g, const std::string& heading) {
    if (g.empty()) return -1;
    for (std::size_t c = 1; c < g[0].size(); ++c)
        if (g[0][c] == heading) return int(c);
    return -1;
}

// Overwrites the headings from column 1 on, whatever the source had there; headings beyond the
// list keep their text.
void setHeadings(Grid& g, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) cell(g, 0, int(i) + 1) = names[i];
}

}  // namespace

// Built once on the first call and fixed to kTableColumns names, so the returned reference stays
// valid for the whole run.
const std::vector<std::string>& TableColumns() {
    static const std::vector<std::string> cols = [] {
        auto c = tablekinds::columnNames(80);
        c.resize(kTableColumns);
        return c;
    }();
    return cols;
}

// A single capital letter stands for its place in the list: S is 0, L is 1, M is 2, up to Z as 9.
// Everything else is read as a number, so "3" gives 3.
int CostTypeOf(const std::string& c) {
    static const std::string letters = "SLMGBWFXYZ";
    if (c.size() == 1 && letters.find(c[0]) != std::string::npos) return int(letters.find(c[0]));
    return os::toInteger<int>(JoxStrings::ToNumber(c, false)).value_or(0);  // beyond an int: none
}

int VatClassOf(const std::string& c) {
    if (c == "A") return 0;
    if (c == "B") return 1;
    if (c == "C") return 2;
    return os::toInteger<int>(JoxStrings::ToNumber(c, false)).value_or(0);
}

// Row 0 stays blank here, because ArrangeColumns sets the headings of this source by position. An
// earlier content of the grid is dropped.
bool ReadCsvText(const std::string& bytes, Grid& grid) {
    grid.assign(1, std::vector<std::string>(kArrangeColumns));
    std::size_t start = 0, line = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string text = bytes.substr(start, end - start);
        // For a last line without a line feed, end is the text's size, so start passes it and the
        // loop ends.
        start = end + 1;
        // The first two lines never become rows.
        if (line++ < 2) continue;
        std::erase(text, '\r');
        std::vector<std::string> f;
        std::size_t a = 0;
        // Each semicolon separates, also between quotation marks. A semicolon at the very end adds
        // no field, which makes no difference because field() reads missing ones as empty.
        while (a < text.size()) {
            const std::size_t b = text.find(';', a);
            if (b == std::string::npos) {
                f.push_back(text.substr(a));
                break;
            }
            f.push_back(text.substr(a, b - a));
            a = b + 1;
        }
        auto field = [&](std::size_t n) { return n - 1 < f.size() ? fromAnsi(f[n - 1]) : std::string(); };
        std::vector<std::string> row(kArrangeColumns);
        row[1] = field(2);
        // The third field serves as both the search text and the article text, columns 2 and 3 of
        // this source's heading list.
        row[2] = row[3] = field(3);
        // Six groups of text, unit and price. Each group takes four fields in the file, of which
        // the first three are kept: for n = 2, fields 9, 10 and 11 go to columns 7, 8 and 9.
        for (int n = 1; n <= 6; ++n)
            for (int k = 0; k < 3; ++k) row[std::size_t(4 + 3 * (n - 1) + k)] = field(std::size_t(5 + 4 * (n - 1) + k));
        // Column 22 follows directly after the six groups (4 + 6 * 3) and is headed TYP later.
        row[22] = field(28);
        grid.push_back(std::move(row));
    }
    return true;
}

// Opened as binary so that the bytes arrive unchanged; ReadCsvText takes out the carriage returns
// itself.
bool ReadCsvFile(const std::filesystem::path& file, Grid& grid, ReadError& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = {"T_58", file.string()};
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ReadCsvText(ss.str(), grid);
}

void GridFromSheet(const excel::Sheet& sheet, Grid& grid) {
    // Columns after the staging grid's last one are dropped when arranging; rows stay bounded.
    // A row without any cell (below the heading) never becomes an article: it takes no place, so
    // a sheet with one cell far down stays small.
    const std::size_t cols = std::min<std::size_t>(sheet.columnCount(), kArrangeColumns - 1);
    // One row more than the limit, for the heading.
    const std::size_t rows = std::min(sheet.rows.size(), kMaxSourceRows + 1);
    grid.assign(1, std::vector<std::string>(cols + 1));
    for (std::size_t r = 0; r < rows; ++r) {
        const auto& cells = sheet.rows[r];
        // Only cells within the kept columns count for the blank test, so a row filled solely to
        // the right of them is dropped too.
        const std::size_t used = std::min(cols, cells.size());
        const bool blank = std::all_of(cells.begin(), cells.begin() + std::ptrdiff_t(used),
                                       [](const excel::Cell& c) { return c.kind == excel::Cell::Kind::Empty; });
        if (r > 0 && blank) continue;
        // Row 0 already exists from the assign, so only later rows are added. Cells move one place
        // to the right, sheet column 0 to grid column 1.
        if (r > 0) grid.emplace_back(cols + 1);
        for (std::size_t c = 0; c < used; ++c) grid.back()[c + 1] = sheet.text(r, c);
    }
}

bool ReadWorkbook(const std::filesystem::path& file, Grid& grid, ReadError& error) {
    excel::Workbook book;
    std::string why;
    excel::ReadFailure failure = excel::ReadFailure::None;
    // A workbook that reads well but has no sheet carries no failure of its own and is reported as
    // NotWorkbook.
    if (!excel::readWorkbook(file, book, why, failure) || book.sheets.empty()) {
        error = {excel::textKey(failure == excel::ReadFailure::None ? excel::ReadFailure::NotWorkbook : failure), why};
        return false;
    }
    // The active sheet is imported; an index beyond the list falls back to the last sheet.
    const excel::Sheet& sheet = book.sheets[std::min(book.activeSheet, book.sheets.size() - 1)];
    // Checked before the copy, because GridFromSheet would cut the surplus rows without a word.
    // The heading row is not counted against the limit.
    if (sheet.rows.size() > kMaxSourceRows + 1) {
        error = {excel::textKey(excel::ReadFailure::TooLarge),
                 "row " + std::to_string(sheet.rows.size()) + " > " + std::to_string(kMaxSourceRows + 1)};
        return false;
    }
    GridFromSheet(sheet, grid);
    return true;
}

// Brings every row to kArrangeColumns cells, renames the headings to the table's column names, and
// then sorts the columns into table order. Afterwards the grid can be read by the numbers columnOf
// returns. Some source kinds get their values adjusted at the end, when those places are fixed.
void ArrangeColumns(Grid& g, SourceKind kind, const MappingLookup& mapping) {
    if (g.empty()) g.emplace_back();
    for (auto& row : g) row.resize(kArrangeColumns);
    // Headings are compared in capitals, so "ArtNr" in a workbook matches "ARTNR".
    for (int c = 1; c <= 88; ++c) g[0][std::size_t(c)] = upper(g[0][std::size_t(c)]);
    auto stxtMehVk = [](int upTo) {
        std::vector<std::string> v;
        for (int n = 1; n <= upTo; ++n)
            for (const char* p : {"STXT", "MEH", "VK"}) v.push_back(p + std::to_string(n));
        return v;
    };
    switch (kind) {
        case SourceKind::MappedWorkbook: {
            std::vector<std::string> names = {"ARTNR1", "SUCHTXT", "ARTTXT", "TYP"};
            for (auto& n : stxtMehVk(10)) names.push_back(n);
            // The mapping gives the workbook's own heading for a table name. A missing mapping, an
            // empty answer or a heading not found leaves that column out, and it comes out blank
            // below.
            for (const std::string& t : names) {
                const std::string want = upper(mapping ? mapping(t) : std::string());
                if (want.empty()) continue;
                const int c = findHeading(g, want);
                if (c > 0) g[0][std::size_t(c)] = t;
            }
            break;
        }
        // This kind is matched by heading, so its column order is free. Its ARTTXT becomes the
        // search text; CompleteCatalogueRows later copies it into the article text.
        case SourceKind::AssociationWorkbook: {
            auto rename = [&](const std::string& from, const std::string& to) {
                const int c = findHeading(g, from);
                if (c > 0) g[0][std::size_t(c)] = to;
            };
            rename("ARTNR", "ARTNR1");
            rename("ARTTXT", "SUCHTXT");
            for (int n = 1; n <= 6; ++n) {
                rename("SPTXT" + std::to_string(n), "STXT" + std::to_string(n));
                rename("PREIS" + std::to_string(n), "VK" + std::to_string(n));
            }
            break;
        }
        // From here on the headings are set by position: the order of the source columns decides,
        // not what the file calls them.
        case SourceKind::TenPriceWorkbook: {
            std::vector<std::string> names = {"ARTNR1", "ARTTXT"};
            for (auto& n : stxtMehVk(10)) names.push_back(n);
            names.push_back("VERBAND"), names.push_back("TYP");
            setHeadings(g, names);
            break;
        }
        case SourceKind::ExportWorkbook: {
            std::vector<std::string> names = {"ARTNR1", "SUCHTXT", "ARTNR2", "ARTTXT", "TYP", "VERBAND", "WAEHRUNG",
                                              "KARTBEL", "KARTENT", "KSTEBEL", "KSTEENT"};
            for (int n = 1; n <= 10; ++n) {
                const std::string s = std::to_string(n);
                for (std::string p : {"ORI" + s, "STXT" + s, "MEH" + s, "VK" + s, "VK" + s + "B", "MWST" + s}) names.push_back(p);
            }
            for (const char* p : {"EAN", "EAN_TXT", "EAN_GRKL", "LIEFADR", "PROD_LINK", "EU_LINK"}) names.push_back(p);
            setHeadings(g, names);
            break;
        }
        case SourceKind::AppCatalogueCsv: {
            std::vector<std::string> names = {"ARTNR1", "SUCHTXT", "ARTTXT"};
            for (auto& n : stxtMehVk(6)) names.push_back(n);
            names.push_back("TYP");
            setHeadings(g, names);
            break;
        }
        case SourceKind::VatPriceWorkbook:
            setHeadings(g, {"TYP", "ARTNR1", "SUCHTXT", "ARTTXT", "MEH1", "VK1", "MWST1"});
            break;
        case SourceKind::MultiLineWorkbook:
            setHeadings(g, {"ARTNR1", "XXX", "ARTTXT", "YYY", "MEH1", "VK1"});
            break;
    }
    // Each table column to its place; a missing one takes the (empty) last column. The moves are
    // worked out on the headings alone and then applied to every row at once.
    const auto& cols = TableColumns();
    // order[c] is the source column whose cells end up in column c.
    std::vector<int> order(kArrangeColumns);
    for (int c = 0; c < kArrangeColumns; ++c) order[std::size_t(c)] = c;
    std::vector<std::string> head = g[0];
    std::vector<bool> blank(kArrangeColumns, false);
    // Takes a column out and puts it back at another place; those between shift by one. Order 0,
    // 1, 2, 3 becomes 0, 3, 1, 2 after move(3, 1). Order, heading and blank mark must shift
    // together, or cells would land under the wrong name.
    auto move = [&](int from, int to) {
        for (auto* v : {&order}) {
            const int x = (*v)[std::size_t(from)];
            v->erase(v->begin() + from);
            v->insert(v->begin() + to, x);
        }
        std::string h = std::move(head[std::size_t(from)]);
        head.erase(head.begin() + from);
        head.insert(head.begin() + to, std::move(h));
        const bool b = blank[std::size_t(from)];
        blank.erase(blank.begin() + from);
        blank.insert(blank.begin() + to, b);
    };
    // After step k, columns 1 to k are final. The search therefore starts at k, and moves come
    // only from the right, which leaves the finished ones in place.
    for (int k = 1; k <= kTableColumns; ++k) {
        const std::string& t = cols[std::size_t(k - 1)];
        int from = -1;
        for (int c = k; c < kArrangeColumns; ++c)
            if (head[std::size_t(c)] == t) {
                from = c;
                break;
            }
        if (from < 0) {
            // The column pulled in from the right end may hold cells of the source; the blank mark
            // makes sure they are cleared instead of appearing under this name.
            move(kArrangeColumns - 1, k);
            head[std::size_t(k)] = t;
            blank[std::size_t(k)] = true;
        } else if (from != k) {
            move(from, k);
        }
    }
    // One spare row takes each row's cells in their new order and is swapped in: no allocation per
    // row, so a sheet of many (empty) rows arranges fast.
    std::vector<std::string> spare(kArrangeColumns);
    // After a swap, spare holds the old cells of the row just done. Each of its places is cleared
    // or overwritten for the next row, so nothing carries over.
    for (std::size_t r = 0; r < g.size(); ++r) {
        for (int c = 0; c < kArrangeColumns; ++c) {
            std::string& to = spare[std::size_t(c)];
            if (blank[std::size_t(c)]) to.clear();
            else to = std::move(g[r][std::size_t(order[std::size_t(c)])]);
        }
        g[r].swap(spare);
    }
    // Row 0 went through the same move, but only head has the names of the columns that were
    // missing.
    g[0] = head;
    // Rows with an article number and VERBAND 1 get their first six VK prices copied to the VK..B
    // columns. This counts on each set standing side by side in the table.
    const int verband = columnOf("VERBAND"), vk1 = columnOf("VK1"), vk1b = columnOf("VK1B");
    for (std::size_t r = 1; r < g.size(); ++r)
        if (!g[r][1].empty() && integerPart(g[r][std::size_t(verband)]) == 1)
            for (int n = 0; n < 6; ++n) g[r][std::size_t(vk1b + n)] = g[r][std::size_t(vk1 + n)];
    const int meh1 = columnOf("MEH1"), typ = columnOf("TYP"), mwst1 = columnOf("MWST1");
    if (kind == SourceKind::VatPriceWorkbook) {
        for (std::size_t r = 1; r < g.size(); ++r) {
            auto& row = g[r];
            if (trim(row[1]).empty()) continue;
            std::string vk = trim(row[std::size_t(vk1)]);
            // Removes every "CHF " in any case: "chf 12.50" becomes "12.50". The search runs on
            // capitals, the erase on the original text.
            for (std::size_t p; (p = upper(vk).find("CHF ")) != std::string::npos;) vk.erase(p, 4);
            row[std::size_t(vk1)] = vk;
            row[std::size_t(meh1)] = trim(row[std::size_t(meh1)]);
            // Types 1 and 2 are marked by stars in the unit, replacing what stood there. WrapTexts
            // later counts these stars to choose the font.
            const long t = integerPart(row[std::size_t(typ)]);
            if (t == 1) row[std::size_t(meh1)] = "T*";
            if (t == 2) row[std::size_t(meh1)] = "T**";
            std::string& m = row[std::size_t(mwst1)];
            // The rate texts become the letters VatClassOf reads: "7.70%" turns into A and is
            // stored as 0. An empty cell becomes C, stored as 2; other texts stay.
            if (m == "7.70%") m = "A";
            else if (m == "2.50%") m = "B";
            else if (m.empty()) m = "C";
            // The search text is put on a line of its own above the article text. In a "T*" row it
            // only fills in for an empty article text.
            const std::string s = trim(row[3]);
            if (row[std::size_t(meh1)] != "T*") row[4] = s + "\n" + row[4];
            else if (row[4].empty()) row[4] = s;
        }
    }
    if (kind == SourceKind::MultiLineWorkbook) {
        for (std::size_t r = 1; r < g.size(); ++r) {
            auto& row = g[r];
            const std::string nr = trim(row[1]);
            row[1] = nr;
            // A number ending in an ASCII character above '9', such as "12a", is cleared, so
            // WriteArticles takes the row as a further line of the article before it. "12.1" stays
            // a number.
            const unsigned char last = nr.empty() ? 0 : static_cast<unsigned char>(nr.back());
            if (last > '9' && last < 0x80) row[1].clear();
            // Tests the number as it was before clearing, so such a row gets its search text as
            // well.
            if (!nr.empty()) row[3] = row[4];
        }
        // Rows without text go, with or without a number. The heading row is outside the range and
        // stays.
        g.erase(std::remove_if(g.begin() + 1, g.end(), [](const auto& row) { return row[4].empty(); }), g.end());
    }
}

// Works for the association and the ten-price workbook only; other kinds return unchanged.
void CompleteCatalogueRows(Grid& g, SourceKind kind) {
    const bool assoc = kind == SourceKind::AssociationWorkbook;
    if (!assoc && kind != SourceKind::TenPriceWorkbook) return;
    const int vk1 = columnOf("VK1"), vk1b = columnOf("VK1B"), ori1 = columnOf("ORI1"), verband = columnOf("VERBAND"),
              typ = columnOf("TYP"), mwst1 = columnOf("MWST1"), meh1 = columnOf("MEH1");
    for (std::size_t r = 1; r < g.size(); ++r) {
        auto& row = g[r];
        row.resize(kArrangeColumns);
        // Each of the two sources brings only one of the texts; it is copied so that search text
        // and article text are both filled.
        if (assoc) row[4] = row[3];
        else row[3] = row[4];
        if (assoc) {
            // All ten prices are copied here, not just the first six as in ArrangeColumns.
            for (int n = 0; n < 10; ++n) row[std::size_t(vk1b + n)] = row[std::size_t(vk1 + n)];
            for (int n = 0; n < 10; ++n) row[std::size_t(ori1 + n)] = "1";
            row[std::size_t(verband)] = "1";
        }
        const std::string& nr = row[1];
        // The type comes from a leading digit 1 to 6 followed by a point: "3.12" gives 3, while
        // "12.3" and "7.1" keep the type they have.
        if (nr.size() >= 2 && nr[0] >= '1' && nr[0] <= '6' && nr[1] == '.') row[std::size_t(typ)] = nr.substr(0, 1);
        row[std::size_t(mwst1)] = "A";
        // A number of a single character marks a title row, whatever unit it had.
        if (charCount(trim(nr)) == 1) row[std::size_t(meh1)] = "T*";
    }
}

// One paragraph per line, empty lines included, in Arial at 20 half-points, which is 10 points.
std::string LinesToRtf(const std::vector<std::string>& lines) {
    richtext::Document doc;
    richtext::CharFormat f;
    f.font = "Arial";
    f.halfPoints = 20;
    for (const std::string& l : lines) {
        doc.paragraphs.emplace_back();
        richtext::appendText(doc.paragraphs.back(), f, l);
    }
    return richtext::writeRtf(doc);
}

// The size goes over in half-points, so 9 points become 18; without a name or size it is Arial 10.
// Carriage returns are removed so that only the line feed counts as a break.
std::string TextToRtf(std::string text, const PositionFont& pf) {
    richtext::CharFormat f;
    f.font = pf.name.empty() ? "Arial" : pf.name;
    f.halfPoints = pf.points > 0 ? pf.points * 2 : 20;
    f.bold = pf.bold, f.italic = pf.italic, f.underline = pf.underline;
    std::erase(text, '\r');
    return richtext::writeRtf(richtext::fromPlainText(text, f));
}

// Replaces the article text by its RTF, so it must run once, after the units have their stars:
// "T**" asks for fonts(2). Grids written with multiLine need plain text instead, because
// LinesToRtf wraps their lines.
void WrapTexts(Grid& g, const FontLookup& fonts) {
    const int meh1 = columnOf("MEH1");
    for (std::size_t r = 1; r < g.size(); ++r) {
        auto& row = g[r];
        if (row.size() <= std::size_t(meh1) || row[1].empty()) continue;
        const std::string& unit = row[std::size_t(meh1)];
        const int stars = int(std::count(unit.begin(), unit.end(), '*'));
        row[4] = TextToRtf(throughAnsi(trim(row[4])), fonts ? fonts(stars) : PositionFont{});
    }
}

// The table is created before the transaction and stays even if the run fails. Without multiLine a
// row the database refuses is counted as skipped and the run goes on; with multiLine it ends the
// run. Only a successful commit sets ok.
WriteResult WriteArticles(const std::filesystem::path& file, const Grid& g, bool multiLine, bool replaceAll,
                          const std::function<void(const std::string&)>& progress) {
    WriteResult res;
    db::Connection c;
    if (!c.open(file, db::OpenMode::CreateIfMissing)) {
        res.error = c.lastError();
        return res;
    }
    if (!c.exec(TpFrmSQLite::CreateArticleTable())) {
        res.error = c.lastError();
        return res;
    }
    db::Transaction tx(c);
    // The table's insert checks that the table takes every column; the rows then go through the
    // same statement with numbered placeholders, since binding 77 names per row costs most of the run.
    db::Query check(c, TpFrmSQLite::InsertSqlArticle());
    if (!tx.ok() || !check.prepare()) {
        res.error = check.lastError().empty() ? c.lastError() : check.lastError();
        return res;
    }
    check.close();
    // A column empty in every row stores the same value each time: it goes into the statement as a
    // constant of ours, and only the other columns are bound.
    auto cellValue = [](int k, const std::string& v) -> db::Value {
        // k counts the table columns from 1, like the grid. The search text is stored without RTF,
        // and column 17 is 0 for every row.
        if (k == 3) return posi::RtfNachText(v);
        if (k == 15) return integerPart(v);
        if (k == 16) return CostTypeOf(v);
        if (k == 17) return 0;
        if (k >= 28 && k <= 37) return VatClassOf(v);
        if ((k >= 38 && k <= 57) || (k >= 64 && k <= 73)) return JoxStrings::ToNumber(v, false);
        return v;
    };
    std::vector<bool> filled(kTableColumns + 1, false);
    for (std::size_t r = 1; r < g.size(); ++r)
        for (int k = 1; k <= kTableColumns && std::size_t(k) < g[r].size(); ++k)
            if (!g[r][std::size_t(k)].empty()) filled[std::size_t(k)] = true;
    // The article number is bound in any case, so it never turns into a constant.
    filled[1] = true;
    std::vector<int> bound;
    std::string numbered = "INSERT OR REPLACE INTO ART_JoxRudud (";
    for (int k = 1; k <= kTableColumns; ++k) numbered += (k > 1 ? "," : "") + TableColumns()[std::size_t(k - 1)];
    numbered += ") VALUES (";
    for (int k = 1; k <= kTableColumns; ++k) {
        if (k > 1) numbered += ",";
        if (filled[std::size_t(k)]) {
            bound.push_back(k);
            numbered += "?";
            continue;
        }
        // An empty cell is converted like any other to learn the column's type, so the constant
        // has the type a bound value would have.
        const db::Value v = cellValue(k, {});
        numbered += v.type() == db::Value::Type::Text ? std::string("''")
                    : v.type() == db::Value::Type::Float ? std::string("0.0") : std::string("0");
    }
    numbered += ")";
    // The multi-line branch sets its values by column name and needs the named statement; the
    // other one binds by number.
    db::Query q(c, multiLine ? TpFrmSQLite::InsertSqlArticle() : numbered);
    if (!tx.ok() || !q.prepare()) {
        res.error = q.lastError().empty() ? c.lastError() : q.lastError();
        return res;
    }
    // Deleted inside the transaction, so a later failure brings the old articles back.
    if (replaceAll && !c.exec("DELETE FROM ART_JoxRudud")) {
        res.error = c.lastError();
        return res;
    }
    const auto& cols = TableColumns();
    auto text = [&](std::size_t r, int col) { return at(g, r, col); };
    if (!multiLine) {
        for (std::size_t r = 1; r < g.size(); ++r) {
            if (text(r, 1).empty()) continue;
            if (progress) progress(text(r, 1));
            q.clearParams();
            // Placeholders are numbered through the bound columns only: with 1, 3 and 4 bound,
            // column 4 is placeholder 3.
            for (std::size_t i = 0; i < bound.size(); ++i) q.setParam(int(i) + 1, cellValue(bound[i], text(r, bound[i])));
            if (q.exec()) ++res.written;
            else ++res.skipped;
        }
    } else {
        // An article spans several rows here. It is written only when the next number appears or
        // the grid ends, since its text is not complete before that.
        bool underWay = false;
        std::vector<std::string> lines;
        auto finish = [&]() -> bool {
            q.setParam("ARTTXT", LinesToRtf(lines));
            if (!q.exec()) {
                res.error = q.lastError();
                return false;
            }
            ++res.written;
            return true;
        };
        for (std::size_t r = 1; r < g.size(); ++r) {
            if (!text(r, 1).empty()) {
                if (underWay && !finish()) return res;   // rolled back: nothing written
                underWay = true;
                lines.clear();
                if (progress) progress(text(r, 1));
                q.clearParams();
                // Clears every column first, so one that is not set below is stored as null and
                // not with the previous article's value.
                for (int k = 1; k <= kTableColumns; ++k) q.setParam(cols[std::size_t(k - 1)], db::Value());
                q.setParam("ARTNR1", text(r, 1));
                q.setParam("ARTNR2", std::string());
                q.setParam("SUCHTXT", text(r, 3));
                q.setParam("TYP", CostTypeOf(text(r, 16)));
            }
            // Runs for further lines too, so the article ends with the units and prices of its
            // last row. 17 + n and 18 + n mean the same column, counted from 0 in cols and from 1
            // in the grid.
            for (int n = 0; n < 10; ++n) {
                q.setParam(cols[std::size_t(17 + n)], text(r, 18 + n));
                q.setParam(cols[std::size_t(37 + n)], JoxStrings::ToNumber(text(r, 38 + n), false));
            }
            lines.push_back(text(r, 4));
        }
        // The last article has no number after it to trigger the write.
        if (underWay && !finish()) return res;
    }
    if (!tx.commit()) {
        res.error = c.lastError();
        res.written = 0;
        return res;
    }
    res.ok = true;
    return res;
}

}  // namespace artimport
