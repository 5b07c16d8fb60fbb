/*
 * Exports laid-out pages as RTF or as an Excel workbook. Both writers get their text through
 * lines(), so rotated text, empty text and items of other kinds do not appear. The RTF writer
 * builds the body first, collecting fonts on the way, and then puts the header before it. The
 * Excel writer passes over the pages twice: once to find the columns, once to fill the cells.
 */
#include "platform/report/DocumentExport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/excel/Workbook.h"
#include "platform/ini/Utf8.h"
#include "platform/os/AtomicFile.h"
#include "platform/report/core/Types.h"

namespace report {
namespace {

// A twip is 1/1440 inch, so 210 mm gives 11906.
int twips(double mm) { return static_cast<int>(std::lround(mm * 1440 / 25.4)); }

std::string rtfText(const std::string& s) {
    std::string o;
    size_t pos = 0;
    while (pos < s.size()) {
        char32_t cp = 0;
        const size_t before = pos;
        // Steps over just one bad byte, wherever decode left pos, so the valid text after it
        // survives and the loop moves on.
        if (!utf8::decode(s, pos, cp)) { pos = before + 1; continue; }
        if (cp == '\\' || cp == '{' || cp == '}') { o.push_back('\\'); o.push_back(static_cast<char>(cp)); }
        else if (cp == '\t') o += "\\tab ";
        else if (cp < 0x80) o.push_back(static_cast<char>(cp));
        else if (cp < 0x10000) o += "\\u" + std::to_string(static_cast<int16_t>(cp)) + "?";
        else {
            // Beyond 16 bits a surrogate pair is needed: U+1F600 gives D83D and DE00, written as
            // -10179 and -8704.
            const char32_t v = cp - 0x10000;
            o += "\\u" + std::to_string(static_cast<int16_t>(0xD800 + (v >> 10))) + "?";
            o += "\\u" + std::to_string(static_cast<int16_t>(0xDC00 + (v & 0x3FF))) + "?";
        }
    }
    return o;
}

// The text items of a page grouped by baseline (0.5 mm), left to right.
std::map<long, std::vector<const DrawItem*>> lines(const Page& p) {
    // Baselines 99.8 and 100.2 both round to key 200 and share a line. The map's order runs down
    // the page. The pointers refer into the page, which must outlive the result.
    std::map<long, std::vector<const DrawItem*>> out;
    for (const DrawItem& d : p.items)
        if (d.kind == DrawItem::Kind::Text && d.angle == 0 && !d.text.empty()) out[std::lround(d.y * 2)].push_back(&d);
    for (auto& [y, v] : out) std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->x < b->x; });
    return out;
}

// Beside and renamed: an export over an older one leaves that whole when the write fails.
bool save(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::string why;
    if (!os::writeFileAtomically(file, bytes, why)) { error = file.string() + ": the file cannot be written (" + why + ")"; return false; }
    return true;
}

// Accepts digits, points, apostrophes and a leading minus, with at least one digit: 1'234.50 and
// -5 pass, while 12-3, 1,5 and a lone minus stay text.
bool looksLikeAmount(const std::string& t) {
    if (t.empty() || t.size() > 20) return false;
    bool digit = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '-' && i == 0) continue;
        else if (c != '.' && c != '\'') return false;
    }
    return digit;
}

}  // namespace

bool writeRtf(const PageSet& pages, const std::filesystem::path& file, bool flowing, std::string& error) {
    std::vector<std::string> fonts;
    // Returns a font's index, adding it on first use; the font table below is written in the same
    // order, so the numbers match.
    auto fontNo = [&](const std::string& f) {
        auto it = std::find(fonts.begin(), fonts.end(), f);
        if (it != fonts.end()) return static_cast<int>(it - fonts.begin());
        fonts.push_back(f);
        return static_cast<int>(fonts.size() - 1);
    };
    std::ostringstream body;
    for (size_t i = 0; i < pages.pages.size(); ++i) {
        const Page& p = pages.pages[i];
        if (i > 0) body << "\\page\n";
        if (i == 0 || p.width != pages.pages[i - 1].width)
            body << "\\sect\\sectd\\pgwsxn" << twips(p.width) << "\\pghsxn" << twips(p.height)
                 << (p.width > p.height ? "\\lndscpsxn" : "") << "\n";
        for (const auto& [y, items] : lines(p)) {
            if (flowing) {
                body << "\\pard\\plain ";
                // Negative means that nothing stands on this line yet. After a text ending at 50
                // mm, one at 51 follows a space and one at 60 a tab.
                double lastEnd = -1;
                for (const DrawItem* d : items) {
                    if (lastEnd >= 0) body << (d->x - lastEnd > 1.5 ? "\\tab " : " ");
                    body << "{\\f" << fontNo(d->font.family) << "\\fs" << std::lround(d->font.size * 2)
                         << (d->font.bold ? "\\b" : "") << (d->font.italic ? "\\i" : "") << " " << rtfText(d->text) << "}";
                    lastEnd = d->x + d->w;
                }
                body << "\\par\n";
            } else {
                for (const DrawItem* d : items) {
                    // The item's y is its baseline but the frame is placed by its top, so 0.905 of
                    // the font size is taken off, converted from points to millimetres: about 3.19
                    // mm at 10 points.
                    const double top = d->y - d->font.size * 0.905 * 25.4 / 72.0;
                    body << "\\pard\\plain\\phpg\\pvpg\\posx" << twips(d->x) << "\\posy" << twips(top) << "\\absw"
                         << twips(d->w + 1) << " {\\f" << fontNo(d->font.family) << "\\fs" << std::lround(d->font.size * 2)
                         << (d->font.bold ? "\\b" : "") << (d->font.italic ? "\\i" : "") << " " << rtfText(d->text)
                         << "}\\par\n";
                }
            }
        }
    }
    // Written after the body, because only then are all fonts known.
    std::ostringstream doc;
    doc << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    // \deff0 refers to font 0, which must exist even when no page has text.
    if (fonts.empty()) fonts.push_back("Liberation Sans");
    for (size_t i = 0; i < fonts.size(); ++i) doc << "{\\f" << i << "\\fswiss " << rtfText(fonts[i]) << ";}";
    doc << "}\n\\margl0\\margr0\\margt0\\margb0\n" << body.str() << "}\n";
    return save(file, doc.str(), error);
}

bool writeXlsx(const PageSet& pages, const std::filesystem::path& file, std::string& error) {
    // Columns from the left edges of all texts, 2 mm apart at least.
    std::set<long> edges;
    for (const Page& p : pages.pages)
        for (const auto& [y, items] : lines(p))
            for (const DrawItem* d : items) edges.insert(std::lround(d->x / 2));
    std::map<long, size_t> column;
    size_t c = 0;
    // The set is sorted, so columns count from left to right without gaps: edges 10, 12 and 57
    // become 0, 1 and 2.
    for (long e : edges) column[e] = c++;
    excel::Workbook book;
    book.sheets.push_back(excel::Sheet{"Export", {}});
    excel::Sheet& sheet = book.sheets.back();
    // Runs on across pages, so each page's lines follow directly on those before.
    size_t row = 0;
    for (const Page& p : pages.pages) {
        for (const auto& [y, items] : lines(p)) {
            std::map<size_t, std::string> cells;
            for (const DrawItem* d : items) {
                // Must round exactly as the first pass did; an unknown edge would silently land in
                // column 0. Texts sharing a cell are joined by a space.
                std::string& cell = cells[column[std::lround(d->x / 2)]];
                if (!cell.empty()) cell.push_back(' ');
                cell += d->text;
            }
            // The test sees the joined text, so 12 and 50 in one cell stay the text "12 50".
            for (const auto& [col, text] : cells)
                sheet.set(row, col, looksLikeAmount(text) ? excel::Cell::ofNumber(numberValue(text)) : excel::Cell::ofText(text));
            ++row;
        }
    }
    return excel::writeXlsx(file, book, error);
}

}  // namespace report
