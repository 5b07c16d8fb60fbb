#pragma once
// The plain rules of the catalogue app program: cost-type texts, title levels, price texts and the
// semicolon-separated app catalogue file (no quoting; Windows-1252 on disk, CR LF line ends).
#include <array>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

namespace brisolt {

constexpr int kColumns = 29;   // row kind, number, type, text, six price groups of four, one spare

// The ten stored cost-type texts made distinct (a repeat becomes its index as text, the first of
// several empty entries stays empty), then empty entries filled from the language texts.
std::array<std::string, 11> DistinctCostTypes(const std::array<std::string, 10>& stored,
                                               const std::function<std::string(const std::string& key)>& text);

// Title text, three blanks, the file version cut before its last ".".
std::string WindowTitle(const std::string& title, const std::string& version);

// The stored limits as the spin edits show them.
int MainLimitFromStore(int stored);   // below 1: 1
int SubLimitFromStore(int stored);    // below 5: 4

// "H" up to the main-title limit characters, "U" up to the subtitle limit, else "P".
std::string RowKind(const std::string& articleNumber, int mainLimit, int subLimit);

// A price as the grid shows it: "#,###,##0.00" with the regional signs; empty for zero.
std::string PriceText(double value);
// A typed or read price text normalised the same way (unreadable text counts as zero).
std::string NormalisePrice(const std::string& text);
// "0.00" with the regional decimal sign, as a catalogue article's price first enters the grid.
std::string PlainPriceText(double value);
// A grid price (regional signs) as the app file carries it: "#,###,##0.00" with "'" and "."; "" for 0.
std::string ExchangePriceText(const std::string& gridText);
// A price field of an app file, in the exchange form or in any regional form an earlier
// version wrote; 0 when it holds no number.
double ReadExchangePrice(const std::string& field);

// Row code of a file line: 1 heading, 2 catalogue, 3 "H", 4 "U", 5 "P", 0 anything else.
int RowCode(const std::string& line);

// Fields of a line split at ";": adjacent separators give an empty field; a ";" at the very end
// ends the list; whatever follows the last ";" (the line feed, say) is the last field.
std::vector<std::string> SplitFields(const std::string& line);

std::string HeadingLine();                                                    // without line end
std::string CatalogueLine(const std::string& shortName, const std::string& description);
// The row line of the 29 grid cells (fields from columns 0, 1, 3 to 27, then 2), line feeds
// removed. A ";" inside a cell would shift every later field, so it is written as ",".
std::string RowLine(const std::vector<std::string>& cells);
// The whole app catalogue file in Windows-1252 with CRLF: heading, catalogue line and one line per row.
std::string CatalogueFileText(const std::string& shortName, const std::string& description,
                              const std::vector<std::vector<std::string>>& rows);
// Writes it over `file` whole or not at all (a crash or full disk keeps the old file).
bool WriteCatalogueFile(const std::filesystem::path& file, const std::string& shortName, const std::string& description,
                        const std::vector<std::vector<std::string>>& rows, std::string& error);

// Pieces as a reader with a buffer of 2048 bytes sees them: a line with its line feed, or the
// first 2047 characters of a longer line and then its further pieces. CR LF counts as LF.
std::vector<std::string> ReadPieces(const std::string& text);

// Replaces every "x" (case-sensitive) of the text by the replacement.
std::string ReplaceX(const std::string& text, const std::string& replacement);

}  // namespace brisolt
