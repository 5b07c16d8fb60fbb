#include "conditions/KondiRaster.h"

#include <charconv>
#include <cmath>

#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"
#include "positions/Zahlformat.h"

namespace kondi {

namespace {
const std::string kLeer;
const Aussehen kStandard;
Aussehen gVerworfen;

char decimalSign() {
    const os::RegionalSettings r = os::processFormat();
    return r.decimalSign.empty() ? '.' : r.decimalSign[0];
}
}  // namespace

void TextRaster::setRowCount(int rows) { rows_.resize(static_cast<std::size_t>(rows < 0 ? 0 : rows)); }

void TextRaster::clear() {
    for (auto& r : rows_) r = Row{};
}

const std::string& TextRaster::cell(int col, int row) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= kSpalten) return kLeer;
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)];
}

void TextRaster::setCell(int col, int row, std::string text) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= kSpalten) return;
    rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)] = std::move(text);
}

double TextRaster::number(int col, int row) const { return JoxStrings::ToNumber(cell(col, row), false); }

double TextRaster::columnSum(int col, int a, int b) const {
    double sum = 0;
    for (int r = a; r <= b; ++r) sum += number(col, r);
    return sum;
}

bool TextRaster::hasCheckBox(int row) const {
    return row >= 0 && row < rowCount() && rows_[static_cast<std::size_t>(row)].box;
}

bool TextRaster::checked(int row) const { return hasCheckBox(row) && rows_[static_cast<std::size_t>(row)].state; }

void TextRaster::addCheckBox(int row, bool state) {
    if (row < 0 || row >= rowCount()) return;
    rows_[static_cast<std::size_t>(row)].box = true;
    rows_[static_cast<std::size_t>(row)].state = state;
}

void TextRaster::setChecked(int row, bool state) {
    if (hasCheckBox(row)) rows_[static_cast<std::size_t>(row)].state = state;
}

const Aussehen& TextRaster::look(int col, int row) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= kSpalten) return kStandard;
    return rows_[static_cast<std::size_t>(row)].looks[static_cast<std::size_t>(col)];
}

Aussehen& TextRaster::look(int col, int row) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= kSpalten) return gVerworfen = Aussehen{};
    return rows_[static_cast<std::size_t>(row)].looks[static_cast<std::size_t>(col)];
}

void TextRaster::removeRow(int row) {
    if (row >= 0 && row < rowCount()) rows_.erase(rows_.begin() + row);
}

std::string Zahltext(double value) {
    // Written with "." whatever the process locale; the regional sign replaces it below.
    std::string s = os::generalNumberText(value);
    const char dec = decimalSign();
    if (dec != '.')
        for (char& c : s)
            if (c == '.') c = dec;
    return s;
}

std::string Totaltext(double value) { return posi::Format("##,###,##0.00", value) + " "; }

std::string Klammertext(double value) { return posi::Format("(###,##0.00)", value); }

int Blockzeile(const TextRaster& grid, int block) {
    static const char* const keys[] = {"KT", "AT", "MT", "LT", "TT", "NT", "ET"};
    if (block < 1 || block > 7) return 0;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.cell(1, r) == keys[block - 1]) return r;
    return 0;
}

void Raster_aufbauen(TextRaster& grid, int extraRows, const std::array<std::string, 10>& costTypeNames,
                     const std::string& vatWord) {
    const int g = extraRows > 0 ? 4 : 0;
    grid.setRowCount(37 + g);
    grid.clear();
    grid.setCell(1, 0, "KT");
    for (int k = 0; k < 10; ++k) {
        grid.setCell(1, k + 1, "K" + std::to_string(k));
        grid.setCell(2, k + 1, costTypeNames[static_cast<std::size_t>(k)]);
    }
    grid.setCell(1, 11, "AT");
    for (int i = 1; i <= 6; ++i) grid.setCell(1, 11 + i, "A" + std::to_string(i));
    grid.setCell(1, 18, "MT");
    for (int i = 1; i <= 3; ++i) grid.setCell(1, 18 + i, "M" + std::to_string(i));
    grid.setCell(2, 19, IniTexte::Text("T_296"));
    grid.setCell(2, 20, IniTexte::Text("T_297"));
    grid.setCell(2, 21, IniTexte::Text("T_298"));
    grid.addCheckBox(19, false);
    grid.addCheckBox(20, false);
    grid.setCell(1, 22, "LT");
    grid.setCell(1, 23, "L1");
    grid.setCell(1, 24, "L2");
    grid.setCell(1, 25, "TT");
    const char* classes[] = {" A)", " B)", " C)"};
    for (int i = 0; i < 3; ++i) {
        grid.setCell(1, 26 + i, "T" + std::to_string(i + 1));
        grid.setCell(2, 26 + i, vatWord + classes[i]);
    }
    grid.setCell(1, 29, "NT");
    for (int i = 1; i <= 6 + g; ++i) grid.setCell(1, 29 + i, "N" + std::to_string(i));
    grid.setCell(1, 36 + g, "ET");
    Raster_gestalten(grid, g);
}

namespace {
constexpr std::int64_t kBlau = 0x526AA8, kTuerkis = 0x008080, kRot = 0xF1644B, kGruen = 0x408080,
                       kGelb = 0xEBEF92, kDetail = 0xE8E8FF, kWeiss = 0xFFFFFF, kAqua = 0x00FFFF;
}  // namespace

void Raster_gestalten(TextRaster& grid, int g) {
    auto rechts = [&](int r) {
        for (int c = 3; c <= 10; ++c) grid.look(c, r).ausrichtung = 'r';
    };
    struct Titel {
        int row;
        std::int64_t band;
        const char *caption, *c6, *c7, *c8, *c9;
        const char* c4;
    };
    const Titel titel[] = {{0, kBlau, "T_291", "T_595", "T_596", "T_599", " 1)", "T_598"},
                           {11, kBlau, "T_293", "", "T_606", "", " 2) ", "T_598"},
                           {18, kBlau, "T_294", "", "T_606", "T_599", " 3) ", "T_598"},
                           {22, kTuerkis, "T_1198", "", "T_1199", "", " 4) ", "T_598"},
                           {25, kRot, "T_51", "", "", "", " 5) ", "T_600"},
                           {29, kGruen, "T_295", "", "", "", " 6) ", "T_598"}};
    const std::string total = IniTexte::Text("T_123");
    for (const Titel& t : titel) {
        for (int c = 0; c < kSpalten; ++c) {
            Aussehen& a = grid.look(c, t.row);
            a.hintergrund = t.band;
            a.schrift = c == 10 ? kAqua : kWeiss;
            a.fett = c >= 1;
        }
        rechts(t.row);
        grid.setCell(2, t.row, IniTexte::Text(t.caption));
        grid.setCell(3, t.row, IniTexte::Text("T_597"));
        grid.setCell(4, t.row, IniTexte::Text(t.c4));
        for (auto [c, key] : {std::pair{6, t.c6}, {7, t.c7}, {8, t.c8}})
            if (*key) grid.setCell(c, t.row, IniTexte::Text(key));
        grid.setCell(9, t.row, total + t.c9);
        if (t.row == 11 || t.row == 22) {
            grid.look(8, t.row).kursiv = true;
            grid.look(5, t.row).ausrichtung = grid.look(6, t.row).ausrichtung = 'l';
        }
    }
    const int et = 36 + g;
    for (int c = 0; c < kSpalten; ++c) {
        Aussehen& a = grid.look(c, et);
        a.hintergrund = kGelb;
        a.schrift = c == 1 ? kGelb : c == 2 ? 0x000000 : 0x0000FF;
        a.fett = c >= 1;
    }
    rechts(et);
    grid.setCell(9, et, total + " 7) ");
    // Detail rows: band by block, typed cells in the window colour.
    auto detail = [&](int from, int to, std::int64_t band, std::initializer_list<int> eingabe, bool mitte) {
        for (int r = from; r <= to; ++r) {
            for (int c = 0; c < kSpalten; ++c) grid.look(c, r).hintergrund = kDetail;
            grid.look(1, r).hintergrund = grid.look(10, r).hintergrund = band;
            for (int c : eingabe) grid.look(c, r).hintergrund = Aussehen::kFenster;
            rechts(r);
            if (mitte) grid.look(5, r).ausrichtung = 'c';
        }
    };
    detail(1, 10, kBlau, {3, 4}, false);
    for (int r = 1; r <= 10; ++r) grid.look(9, r).schrift = kDetail;  // drawn invisibly
    detail(12, 17, kBlau, {2, 3, 4}, true);
    detail(19, 21, kBlau, {}, true);
    grid.look(4, 21).hintergrund = Aussehen::kFenster;
    detail(23, 24, kTuerkis, {2, 3, 4}, true);
    detail(26, 28, kRot, {}, false);
    detail(30, 35 + g, kGruen, {2, 3, 4}, false);
    // The keys are drawn in their band colour on it: not visible.
    for (int r = 0; r < et; ++r) {
        const std::int64_t band = r <= 21 ? kBlau : r <= 24 ? kTuerkis : r <= 28 ? kRot : kGruen;
        grid.look(1, r).schrift = band;
    }
}

void Uebersicht_beschriften(TextRaster& o) {
    o.setRowCount(200);
    o.clear();
    for (int r = 0; r < 200; ++r) o.setCell(0, r, std::to_string(r));
    auto heads = [&](int row, const std::string& what) {
        o.setCell(2, row, what + " (7.7)");
        o.setCell(3, row, what + " (2.5)");
        o.setCell(4, row, what + " (0)");
        o.setCell(5, row, what);
    };
    heads(1, "Total 1");
    o.setCell(1, 2, "Total 1");
    const char* rates[] = {"7.7", "2.5", "0"};
    for (int c = 0; c < 3; ++c) {
        const int top = 5 + 14 * c;
        const std::string r = rates[c];
        const std::string r0 = c == 2 ? "0.0" : r;
        o.setCell(1, top, "KE 0-9 (" + r + ")");
        o.setCell(2, top, "Netto Posi (" + r + ")");
        o.setCell(3, top, "Rabatt Posi (" + r + ")");
        o.setCell(4, top, "Rabattbetrag (" + r0 + ")");
        o.setCell(5, top, "Total KE Rabattber. (" + r0 + ")");
        for (int k = 0; k < 10; ++k) o.setCell(1, top + 1 + k, "KE " + std::to_string(k));
        o.setCell(1, top + 11, "Summe (" + r + ")");
    }
    heads(48, "Total 2");
    o.setCell(1, 49, "Total 2");
    const char* classRows[] = {"7.7", "2.5", "0.0"};
    auto block = [&](int title, const std::string& label, const std::string& c2, const std::string& c3,
                     const std::string& totalLabel) {
        o.setCell(1, title, label);
        o.setCell(2, title, c2);
        o.setCell(3, title, c3);
        for (int c = 0; c < 3; ++c) o.setCell(1, title + 1 + c, classRows[c]);
        if (!totalLabel.empty()) o.setCell(1, title + 4, totalLabel);
    };
    for (int k = 0; k < 6; ++k) {
        const std::string letter(1, static_cast<char>('A' + k));
        block(52 + 6 * k, "Rabattbasis " + letter + ")", "Basisbetrag", "Rabatt " + letter + ")",
              "Total Rabatt " + letter + ")");
    }
    o.setCell(1, 89, "Total Rabatt 7.7");
    o.setCell(1, 91, "Total Rabatt 2.5");
    o.setCell(1, 93, "Total Rabatt 0.0");
    heads(97, "Total 3");
    o.setCell(1, 98, "Total 3");
    block(101, "Mengenrabatt", "Basisbetrag", "Rabatt", "Total M-Rabatt");
    block(107, "Staffelrabatt", "Basisbetrag", "Rabatt", "Total S-Rabatt");
    block(113, "Bisher verr.", "Basisbetrag", "Betrag", "");
    o.setCell(1, 119, "Total M+S Rabatt 7.7");
    o.setCell(1, 121, "Total M+S Rabatt 2.5");
    o.setCell(1, 123, "Total M+S Rabatt 0.0");
    heads(127, "Total 4");
    o.setCell(1, 128, "Total 4");
    block(131, "Zuschlag A)", "Basisbetrag", "Zuschlag", "Total A) Zuschlag");
    block(137, "Zuschlag B)", "Basisbetrag", "Zuschlag", "Total B) Zuschlag");
    o.setCell(1, 144, "Total Zuschlag 7.7");
    o.setCell(1, 146, "Total Zuschlag 2.5");
    o.setCell(1, 148, "Total Zuschlag 0.0");
    heads(152, "Total 5");
    o.setCell(1, 153, "Total 5");
    block(156, "MWST", "Basisbetrag", "MWST", "Total MWST");
    heads(164, "Total 6");
    o.setCell(1, 165, "Total 6");
}

}  // namespace kondi
