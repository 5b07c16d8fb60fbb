#include "positions/PosiRaster.h"

#include "positions/Zahlformat.h"

#include <algorithm>

#include "foundation/JoxStrings.h"

namespace posi {

namespace {
const std::string kLeer;
const Zeile kLeereZeile;
}  // namespace

void PosiRaster::setRowCount(int rows) { rows_.resize(static_cast<std::size_t>(std::max(rows, 0))); }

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
    scratch_ = Zeile{};
    return scratch_;
}

const Zeile& PosiRaster::row(int r) const { return valid(r) ? rows_[static_cast<std::size_t>(r)] : kLeereZeile; }

Zelle& PosiRaster::at(int col, int r) {
    Zeile& z = row(r);
    return z.z[static_cast<std::size_t>(std::clamp(col, 0, kSpalten - 1))];
}

void PosiRaster::insertRows(int at, int count) {
    if (count <= 0) return;
    at = std::clamp(at, 0, rowCount());
    rows_.insert(rows_.begin() + at, static_cast<std::size_t>(count), Zeile{});
}

void PosiRaster::removeRow(int r) {
    if (valid(r)) rows_.erase(rows_.begin() + r);
}

void PosiRaster::swapRows(int a, int b) {
    if (valid(a) && valid(b)) std::swap(rows_[static_cast<std::size_t>(a)], rows_[static_cast<std::size_t>(b)]);
}

}  // namespace posi
