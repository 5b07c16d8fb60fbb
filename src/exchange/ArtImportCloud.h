#pragma once
// The article import without its window: the staging rows of a source (workbook or app catalogue
// file), their columns put in the article table's order, completed by the rules of their source
// kind, and written into a catalogue's article file in one transaction.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/excel/Workbook.h"

namespace artimport {

enum class SourceKind {
    MappedWorkbook, AssociationWorkbook, TenPriceWorkbook, ExportWorkbook, AppCatalogueCsv, VatPriceWorkbook,
    MultiLineWorkbook
};

constexpr int kTableColumns = 77;   // staging columns 1..77 = the article table's columns
constexpr int kArrangeColumns = 90;
constexpr std::size_t kMaxSourceRows = 300000;   // article rows of one source, beyond is refused

// Staging grid: row 0 the headings, rows 1.. one source row each; column 0 stays empty.
using Grid = std::vector<std::vector<std::string>>;

// Column k (1..77) of the staging layout: the article table's column names in their order.
const std::vector<std::string>& TableColumns();

struct ReadError {
    std::string textKey;   // message for the user ("T_58", ...)
    std::string detail;    // line or cell, the reader's own words
};

// The app catalogue file (semicolon separated, Windows-1252): lines from the third on, fields as
// the export writes them. False with `error` when the file cannot be read.
bool ReadCsvFile(const std::filesystem::path& file, Grid& grid, ReadError& error);
bool ReadCsvText(const std::string& bytes, Grid& grid);
// A workbook's active sheet as texts, its first row into grid row 0 and column A into column 1.
bool ReadWorkbook(const std::filesystem::path& file, Grid& grid, ReadError& error);
// At most kMaxSourceRows rows and the staging grid's columns are taken.
void GridFromSheet(const excel::Sheet& sheet, Grid& grid);

// Settings the arranging reads: the column mapping ("xlsSpalten") of MappedWorkbook.
using MappingLookup = std::function<std::string(const std::string& tableColumn)>;

// Names the columns by kind and places them in the table's order (columns 1..77), then applies the
// kind's row rules (second price set, CHF prices and VAT percentages, multi-line numbers).
void ArrangeColumns(Grid& grid, SourceKind kind, const MappingLookup& mapping = {});
// AssociationWorkbook and TenPriceWorkbook: texts, price set, cost type, VAT class, main titles.
void CompleteCatalogueRows(Grid& grid, SourceKind kind);

// Position font of one "*" count: none article rows, one main titles, two or more subtitles.
struct PositionFont {
    std::string name;
    int points = 0;
    bool bold = false, italic = false, underline = false;
};
using FontLookup = std::function<PositionFont(int stars)>;
// Every kind but MultiLineWorkbook: the trimmed article text as rich text in its unit's font.
void WrapTexts(Grid& grid, const FontLookup& fonts);

// A plain text as rich text in a position font (Arial 10 pt where the font gives no name or size).
std::string TextToRtf(std::string text, const PositionFont& font);

// The rich text of article lines, one paragraph each, Arial 10 pt.
std::string LinesToRtf(const std::vector<std::string>& lines);

struct WriteResult {
    bool ok = false;
    std::string error;          // why nothing was written
    std::size_t written = 0;    // articles stored
    std::size_t skipped = 0;    // rows the database refused
};

// Writes the staging rows into `catalogueFile` (created when missing) in one transaction: with
// `replaceAll` the stored articles go first. A failure leaves the file as it was.
WriteResult WriteArticles(const std::filesystem::path& catalogueFile, const Grid& grid, bool multiLine,
                          bool replaceAll, const std::function<void(const std::string&)>& progress = {});

// Stored values of a staging cell.
int CostTypeOf(const std::string& cell);   // "S".."Z" letters or the integer part
int VatClassOf(const std::string& cell);   // "A" "B" "C" or the integer part

}  // namespace artimport
