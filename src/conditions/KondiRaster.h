#pragma once
// The conditions of a document as texts: the conditions grid (eleven columns, block title rows
// keyed "KT", "AT", "MT", "LT", "TT", "NT", "ET" in column 1) and the hidden overview that holds
// the cascade per VAT class (200 rows). Plain C++: the window's grids copy these cells; every
// figure is a text read back with JoxStrings::ToNumber, so an empty cell is 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kondi {

constexpr int kSpalten = 11;

// How a cell is drawn: colours as 0xRRGGBB; kKeine leaves the grid's own, kFenster is the system
// window colour (the cells the user types into).
struct Aussehen {
    static constexpr std::int64_t kKeine = -1, kFenster = -2;
    std::int64_t hintergrund = kKeine, schrift = kKeine;
    bool fett = false, kursiv = false;
    char ausrichtung = 0;  // 0 the grid's own, 'l' left, 'c' centred, 'r' right
};

// A grid of texts with a check-box state per row (the conditions grid has check boxes only in
// column 5 of rows M1 and M2) and the look of each cell.
class TextRaster {
public:
    explicit TextRaster(int rows = 0) : rows_(static_cast<std::size_t>(rows)) {}
    int rowCount() const { return static_cast<int>(rows_.size()); }
    void setRowCount(int rows);
    void clear();  // every cell empty, every box gone; the row count stays
    // Out-of-range cells read as "" and ignore writes.
    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);
    double number(int col, int row) const;  // JoxStrings::ToNumber, brackets kept
    // Sum of the numbers of a column from row a to row b, both included; b < a gives 0.
    double columnSum(int col, int a, int b) const;
    bool hasCheckBox(int row) const;
    bool checked(int row) const;
    void addCheckBox(int row, bool state);
    void setChecked(int row, bool state);
    void removeRow(int row);
    // Out of range: a default look, writes dropped.
    const Aussehen& look(int col, int row) const;
    Aussehen& look(int col, int row);

private:
    struct Row {
        std::array<std::string, kSpalten> cells;
        std::array<Aussehen, kSpalten> looks{};
        bool box = false, state = false;
    };
    std::vector<Row> rows_;
};

// Plain decimal text: up to 15 significant digits, no thousands separators, the regional decimal
// sign; "0" for zero.
std::string Zahltext(double value);
// "##,###,##0.00 " with the regional signs (the block totals).
std::string Totaltext(double value);
// "(###,##0.00)" (a VAT amount contained in prices inclusive of VAT).
std::string Klammertext(double value);

// Block keys; Kondi_Blockzeile of block 1 to 7 over a grid: the first row whose column 1 is the
// block's key, 0 when none.
int Blockzeile(const TextRaster& grid, int block);

// Lays the conditions grid down empty: 37 rows plus extraRows deduction rows (0 or 4), keys in
// column 1, the block captions of the title rows (language texts), the cost-type names (ten) in
// column 2, the VAT labels ("<vatWord> A)" ...), unchecked boxes in rows M1 and M2, and the band
// colours, fonts and alignments of every block.
void Raster_aufbauen(TextRaster& grid, int extraRows, const std::array<std::string, 10>& costTypeNames,
                     const std::string& vatWord);

// The colours, fonts, alignments and captions of a grid just laid down (extraRows 0 or 4).
void Raster_gestalten(TextRaster& grid, int extraRows);

// Empties the overview (200 rows) and writes the labels the cascade steps are read by.
void Uebersicht_beschriften(TextRaster& overview);

}  // namespace kondi
