#pragma once
// The positions grid as a model: 22 columns of texts with the cell and row attributes that the
// engine sets (cell comments, font colours and bold, cell and row colours, row heights, the row
// button of column 2 and the check boxes of columns 0 and 11). Row 0 is the title row. The window's
// grid copies these cells; every number is a text read back with JoxStrings::ToNumber.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace posi {

constexpr int kSpalten = 22;

// Grid columns.
enum Spalte : int {
    cMark = 0, cPosNr = 1, cKnopf = 2, cKeTyp = 3, cText = 4, cSpNr = 5, cSpTxt = 6, cMeh = 7, cMenge = 8,
    cPreis = 9, cTotal = 10, cNetto = 11, cKatalog = 12, cFall = 13, cFrei14 = 14, cVerband = 15, cMwst = 16,
    cPKey = 17, cFrei18 = 18, cFrei19 = 19, cRabatt = 20, cAusmass = 21
};

// Windows colour values (blue, green, red from the high to the low byte).
constexpr std::int64_t kWeiss = 16777215, kSchwarz = 0, kRot = 255, kFuchsia = 16711935, kBlau = 16711680;
constexpr std::int64_t kKeineFarbe = -1;

struct Zelle {
    std::string text, kommentar;
    std::int64_t schrift = kSchwarz;   // font colour
    bool fett = false;
    std::int64_t farbe = kKeineFarbe;  // background; none: the row's colour
    bool operator==(const Zelle&) const = default;
};

struct Kasten {
    bool da = false, an = false;
    bool operator==(const Kasten&) const = default;
};

struct Zeile {
    std::array<Zelle, kSpalten> z{};
    std::int64_t farbe = kWeiss;
    int hoehe = 30;
    bool knopf = false;  // the small button of column 2
    std::string knopfText;
    Kasten mark, netto;  // check boxes of columns 0 and 11
    std::string bild;    // a picture row: the file shown in the text cell ("Bild_fehlt.bmp" for a lost one)
    bool operator==(const Zeile&) const = default;
    // As Zeile{}, but the texts keep their memory: loading a document refills every row.
    void leeren();
};

class PosiRaster {
public:
    explicit PosiRaster(int rows = 1) { setRowCount(rows); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    void setRowCount(int rows);
    void clear();  // every row empty and white, the count stays

    // Out-of-range cells read as "" and ignore writes.
    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);
    double number(int col, int row) const;  // JoxStrings::ToNumber, brackets kept
    bool valid(int row) const { return row >= 0 && row < rowCount(); }
    // A row out of range gives a scratch row whose changes are dropped.
    Zeile& row(int r);
    const Zeile& row(int r) const;
    Zelle& at(int col, int r);

    void insertRows(int at, int count);  // empty rows in front of row at
    void removeRow(int r);
    void swapRows(int a, int b);

private:
    std::vector<Zeile> rows_;
    Zeile scratch_;
};

}  // namespace posi
