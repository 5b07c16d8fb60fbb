#pragma once
// The tender text that the PDF-to-text program writes, read by its fixed columns and marker texts
// into the rows of an offer: chapter titles, main-position titles, positions and subtotals.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tender {

enum RowKind { Chapter = 1, MainTitle = 2, Position = 3, Subtotal = 4, Empty = 5 };

// What the row writer sees of one row: the block text (UTF-8, CR LF line breaks) and the remembered
// numbers, quantity, unit and price, as the parser holds them at that moment.
struct Row {
    int kind = Empty;
    std::string text;
    std::string mainNumber, positionNumber, quantity, unit, price;
};

// A value of a quantity line that is not in the tender's form: not read, told by the file's line.
struct Refusal {
    enum class Field { Quantity, Unit, Price };
    Field field = Field::Quantity;
    std::string text;   // the token as the file has it (Windows-1252 bytes)
    int line = 0;       // in the file, from 1
};

// What one import remembers while it reads: the numbers, quantity, unit and price of the rows, and
// the values it refused. Every import starts with them empty.
struct Remembered {
    std::string mainNumber, positionNumber, quantity, unit, price;
    std::vector<Refusal> refused;
};

// One line of the working list: its text and the line of the file it comes from (0 for the lines
// the passes add).
struct Line {
    std::string text;
    int number = 0;
};
using Lines = std::vector<Line>;

// Step by step, for tests: the file's lines (Windows-1252 bytes, 1023 bytes at most, "ENDE" last),
// the tender check, one text pass, the emitting pass.
Lines ReadLines(const std::string& bytes);
bool IsSiaText(const Lines& lines);
void Pass(int number, Lines& lines, Remembered& state);
void Emit(const Lines& lines, Remembered& state, const std::function<void(const Row&)>& write,
          const std::function<void(std::size_t line)>& progress = {});

// The passes in their order of execution.
const std::vector<int>& PassOrder();

struct Outcome {
    bool ok = false;
    std::string textKey;   // "T_2326": not a tender text
    std::size_t lines = 0;
    std::vector<Refusal> refused;   // values not in the tender's form; their positions are read without them
};
// The whole reading of a tender text: each row is handed to `write` as it is found, then twenty
// empty rows. Each reading remembers its own values: the same text read twice gives the same rows.
Outcome Parse(const std::string& bytes, const std::function<void(const Row&)>& write,
              const std::function<void(std::size_t line, std::size_t of)>& progress = {});

}  // namespace tender

namespace tender {

// Font settings of a row kind: "PosTitel Font" chapters, "Posi Font" titles and positions,
// "HauptZwischentotal Font" subtotals.
struct RowFont {
    std::string name;
    int points = 0;
    bool bold = false, italic = false, underline = false;
};
using RowFontLookup = std::function<RowFont(int kind)>;

// The positions rows of the tender rows, keyed from 101 on, written into the document's working
// database in one transaction: all of them or, on a failure, none.
struct WriteOutcome {
    bool ok = false;
    std::string error;
    std::size_t written = 0;
};
// `written` hears of each row once it is stored, with its counter (1 for the first row).
WriteOutcome WriteRows(const std::filesystem::path& dokWerte, const std::vector<Row>& rows, const RowFontLookup& fonts,
                       const std::string& catalogueNr,
                       const std::function<void(const Row& row, int counter)>& written = {});

// What the progress bar shows for a row: the main number of chapters and main titles, the
// position number of positions and subtotals, the counter of empty rows.
std::string RowNumberCaption(const Row& row, int counter);

// The base64 form of a row's rich text ("POSTXT").
std::string RowRichText(const Row& row, const RowFont& font);

}  // namespace tender
