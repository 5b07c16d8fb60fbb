#pragma once
// The work reports that the mobile app hands over as a workbook: its first sheet read into the
// marked list of sites ("B"), catalogues ("K"), reports ("R") and positions ("P"), and the marked
// reports written into the open document's working database.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace excel {
struct Sheet;
}

namespace appimport {

constexpr int kListCols = 10;          // 0 fixed, 1 mark, 2 kind, 3..9 values
constexpr int kMinListRows = 500;
constexpr std::size_t kMaxSheetRows = 65536;   // what an .xls sheet holds
constexpr std::size_t kMaxCellChars = 32767;   // what an Excel cell holds

// The number of a cell's text, 0 for none or one beyond range.
double Number(const std::string& text);
// Its whole part, bounded so that a hostile number cannot overflow.
std::int64_t Whole(const std::string& text);
// The creation text of a table kind, made to leave an existing table alone.
std::string CreationIfMissing(int tableKind);

struct ListRow {
    std::string kind;   // "B", "K", "R", "P" or "" for an empty row
    bool marked = false;
    std::array<std::string, kListCols> cell;   // cell[2] is the kind, 3..9 the values
    std::size_t sheetRow = 0;                   // 1-based, 0 for an empty row
};
using List = std::vector<ListRow>;   // [0] is the header row

struct ReadError {
    std::string textKey;   // message for the user
    std::string detail;    // what failed, with the row or cell
};

// The first sheet of the workbook; false with the message of a missing, broken or oversized file.
bool ReadWorkbook(const std::filesystem::path& file, excel::Sheet& sheet, ReadError& error);

// "##,###,##0.00" ("##,###,##0.000" with nk3) and "##,###,##0.000", "" for a factor 0, in the
// program's decimal sign and thousands separator.
std::string QuantityText(double quantity, bool nk3);
std::string FactorText(double factor);

// The list of a sheet, every row marked (at least kMinListRows rows, header included).
List BuildList(const excel::Sheet& sheet, bool nk3);

// A changed mark: a site passes it on up to the next site, a report up to the next report or site.
void ChangeMark(List& list, int row, bool state);
void ClearMarks(List& list);
bool HasRows(const List& list);   // any row with a value in column 3

// --- the import --------------------------------------------------------------------------------

struct ImportSetup {
    std::string ordner, alias;   // the open document
    bool useCatalogues = true;
    // The article file of a catalogue short name as the "K" row holds it; empty when the name
    // names no file or the file is missing.
    std::function<std::filesystem::path(const std::string& shortName)> catalogueFile;
    std::array<std::string, 10> costLetters;
    // The document's highest report order before the import; a new report follows it.
    std::function<std::int64_t()> maxReportOrder;
    std::function<void(int value)> progress;   // list rows passed
};

struct ImportOutcome {
    enum class Result { Done, CatalogueFailed, Refused, WriteFailed };
    Result result = Result::Done;
    std::string catalogue;        // CatalogueFailed: the short name
    int row = 0;                  // Refused: the workbook's row
    std::string textKey;          // Refused: why
    std::string detail;           // WriteFailed: what the database said
    bool errorMark = false;       // a price could not be looked up
    std::vector<std::string> memo;
    int reports = 0, positions = 0;
};

// Writes every marked report with its marked positions into the document's working database, in
// one transaction: on any failure nothing of the workbook is stored.
ImportOutcome Import(const List& list, const ImportSetup& setup);

}  // namespace appimport
