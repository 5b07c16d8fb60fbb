/*
 * Keeps the grid's rows in a vector and answers row and cell access even for indexes out of range,
 * with an empty text, a scratch row or the nearest column. The engine works through these
 * accessors, and number() parses the cell's text at each call, so no value is held beside the
 * text. References from cell(), row() and at() point into the vector and must not be used after
 * rows are inserted, removed or added. The two free functions at the end supply column titles and
 * widths, the widths drawn from the settings and partly written back to them.
 */
#include "positions/PosiRaster.h"

#include "positions/Zahlformat.h"

#include <algorithm>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"

namespace posi {

namespace {
// cell() returns a reference, so the empty answer needs an object that outlives the call.
const std::string kLeer;
const Zeile kLeereZeile;
}  // namespace

// A field added to the row must be reset by leeren() too.
static_assert(sizeof(Zeile) == 2024);

void Zeile::leeren() {
    for (Zelle& c : z) {
        c.text.clear();
        c.kommentar.clear();
        c.schrift = kSchwarz;
        c.fett = false;
        c.farbe = kKeineFarbe;
    }
    farbe = kWeiss;
    hoehe = 30;
    knopf = false;
    knopfText.clear();
    mark = netto = Kasten{};
    bild.clear();
}

void PosiRaster::setRowCount(int rows) { rows_.resize(static_cast<std::size_t>(std::max(rows, 0))); }

// Row 0 is emptied as well, so the titles have to be set again afterwards.
void PosiRaster::clear() {
    for (auto& r : rows_) r = Zeile{};
}

const std::string& PosiRaster::cell(int col, int r) const {
    if (!valid(r) || col < 0 || col >= kSpalten) return kLeer;
    return rows_[static_cast<std::size_t>(r)].z[static_cast<std::size_t>(col)].text;
}

void PosiRaster::setCell(int col, int r, std::string text) {
    if (!valid(r) || col < 0 || col >= kSpalten) return;
    rows_[static_cast<std::size_t>(r)].z[static_cast<std::size_t>(col)].text = std::move(text);
}

double PosiRaster::number(int col, int r) const { return Zahl(cell(col, r)); }

Zeile& PosiRaster::row(int r) {
    if (valid(r)) return rows_[static_cast<std::size_t>(r)];
    // Reset at each call, so a dropped write does not show up in the next row out of range.
    scratch_ = Zeile{};
    return scratch_;
}

const Zeile& PosiRaster::row(int r) const { return valid(r) ? rows_[static_cast<std::size_t>(r)] : kLeereZeile; }

Zelle& PosiRaster::at(int col, int r) {
    Zeile& z = row(r);
    // A column out of range gives the nearest one, 25 becoming 21, so a write lands in a real
    // cell, unlike with setCell.
    return z.z[static_cast<std::size_t>(std::clamp(col, 0, kSpalten - 1))];
}

void PosiRaster::insertRows(int at, int count) {
    if (count <= 0) return;
    // at equal to rowCount() appends; 0 puts the rows in front of the title row.
    at = std::clamp(at, 0, rowCount());
    rows_.insert(rows_.begin() + at, static_cast<std::size_t>(count), Zeile{});
}

void PosiRaster::removeRow(int r) {
    if (valid(r)) rows_.erase(rows_.begin() + r);
}

void PosiRaster::swapRows(int a, int b) {
    if (valid(a) && valid(b)) std::swap(rows_[static_cast<std::size_t>(a)], rows_[static_cast<std::size_t>(b)]);
}

std::array<std::string, kSpalten> Posi_Spaltentitel(bool regieMarkiert) {
    static const char* const kTitel[kSpalten] = {"", "T_112", "", "T_119", "T_380", "T_381", "T_382", "T_12",
                                                 "T_121", "T_13", "T_123", "T_1245", "", "", "", "", "T_2219",
                                                 "", "", "", "", ""};
    std::array<std::string, kSpalten> t;
    for (int c = 0; c < kSpalten; ++c)
        if (*kTitel[c]) t[static_cast<std::size_t>(c)] = IniTexte::Text(kTitel[c]);
    t[cFrei14] = "55555";
    t[cRabatt] = IniTexte::Text(regieMarkiert ? "T_383" : "T_1251");
    return t;
}

std::array<int, kSpalten> Posi_Spaltenbreiten(int W, bool mwstMehrere) {
    std::array<int, kSpalten> b{30, 82, 15, 26, 313, 18, 77, 65, 85, 80, 81, 18, 0, 0, 0, 0, 30, 0, 0, 0, 55, 0};
    const JoxAppData ad;
    const std::pair<int, std::pair<const char*, int>> gesetzt[] = {
        {cPosNr, {"PosSGArtNr", 24}}, {cSpTxt, {"PosSGSpTxt", 76}}, {cMeh, {"PosSGMeh", 64}},
        {cMenge, {"PosSGMenge", 84}}, {cPreis, {"PosSGPreis", 79}}, {cTotal, {"PosSGTotal", 80}}};
    for (const auto& [c, kg] : gesetzt) {
        const int v = ad.ReadInteger("Spalten", kg.first, 0);
        // A setting counts only above its bound: for the quantity 84 leaves the default 85, 90 is
        // taken. A missing one reads as 0 and changes nothing.
        if (v > kg.second) b[static_cast<std::size_t>(c)] = v;
    }
    int t = os::toInteger<int>(JoxStrings::ToNumber(ad.ReadString("Positionen", "BreiteTab", "0"), false)).value_or(0);
    // In this order, so at exactly 1920 the value ends between 200 and 660.
    const std::pair<bool, int> stufen[] = {{W <= 1024, 288}, {W > 1024 && W <= 1280, 420},
                                           {W > 1280 && W <= 1680, 530}, {W > 1680 && W <= 1920, 660},
                                           {W >= 1920, 750}};
    // With W = 1280 a stored 300 stays, while 500 and 0 both become 420.
    for (const auto& [gilt, grenze] : stufen)
        if (gilt && (t < 200 || t > grenze)) t = grenze;
    b[cText] = t;
    // The limited width replaces the stored one: 600 cut to 288 at W = 1024 is still 288 in a
    // wider window later.
    ad.WriteInteger("Positionen", "BreiteTab", true, t);
    if (!mwstMehrere) b[cMwst] = 0;
    return b;
}

}  // namespace posi
