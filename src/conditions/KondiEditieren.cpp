#include "conditions/KondiEditieren.h"

namespace kondi {
namespace {
bool leer(const std::string& s) { return s.empty(); }
}  // namespace

bool Kondi_Zelle_editierbar(const TextRaster& kond, int row, int col, bool vatInclusive, bool einvoice,
                            const std::function<void()>& notice) {
    const int at = Blockzeile(kond, 2), mt = Blockzeile(kond, 3), lt = Blockzeile(kond, 4), tt = Blockzeile(kond, 5),
              nt = Blockzeile(kond, 6), et = Blockzeile(kond, 7);
    bool can = false;
    if (row > 0 && row < at) {
        if (col == 3) can = leer(kond.cell(4, row));
        if (col == 4) can = !leer(kond.cell(7, row)) && leer(kond.cell(3, row));
    }
    if (row > at && row < mt && col >= 2 && col <= 4) can = true;
    if (row > mt && row < lt - 1 && col == 5) can = true;
    if (row > mt + 2 && row < lt && col == 4) can = true;
    if (row > lt && row < tt && col >= 2 && col <= 4) can = true;
    if (row > nt && row < et && col >= 2 && col <= 4) {
        can = !(vatInclusive && einvoice);
        if (!can && notice) notice();
    }
    return can;
}

bool Kondi_Zelle_numerisch(const TextRaster& kond, int row, int col) {
    const std::string& key = kond.cell(1, row);
    const char a = key.size() > 0 ? key[0] : '\0', b = key.size() > 1 ? key[1] : '\0';
    if (a == 'K' && b != 'T') return true;
    if (a == 'A' && b != 'T' && (col == 3 || col == 4)) return true;
    if ((key.rfind("M1", 0) == 0 || key.rfind("M2", 0) == 0) && (col == 2 || col == 3)) return true;
    if (key.rfind("M3", 0) == 0) return true;
    if (a == 'N' && b != 'T' && (col == 3 || col == 4)) return true;
    return false;
}

TastenErgebnis Kondi_Taste(const TextRaster& kond, int row, int col, char& key, char decimalSign, char thousandsSign,
                           const std::function<bool(int row, int col)>& editable) {
    TastenErgebnis out;
    if (key == '\b' || key == decimalSign || key == thousandsSign) return out;
    if (key == '\r' || key == '\t') {
        int c = key == '\r' ? col + 1 : col;
        for (int r = row; r < kond.rowCount(); ++r, c = 2) {
            for (; c <= 10; ++c)
                if (editable(r, c)) {
                    out.moved = true;
                    out.col = c;
                    out.row = r;
                    return out;
                }
        }
    }
    if (Kondi_Zelle_numerisch(kond, row, col) && key != '-' && !(key >= '0' && key <= '9')) key = '\0';
    return out;
}

void Kondi_Betrag_pruefen(Kaskade& k, int col, int row) {
    TextRaster& g = k.kond;
    if (col == 3) {
        const double amount = k.Kondi_Zeile_Prozentbetrag(row);
        g.setCell(4, row, "");
        if (amount != 0 && !leer(g.cell(7, row))) g.setCell(8, row, Zahltext(amount));
    } else if (col == 4) {
        const double amount = g.number(4, row);
        if (amount != 0 && !leer(g.cell(7, row))) {
            g.setCell(8, row, Zahltext(amount));
            g.setCell(3, row, "");
        } else {
            g.setCell(4, row, Zahltext(amount));
            g.setCell(8, row, "");
        }
    }
}

bool Kondi_Rabatttext_uebernehmen(Kaskade& k, int row, const std::string& text, double percent, double amount,
                                  bool& refusedAbove) {
    refusedAbove = false;
    TextRaster& g = k.kond;
    const int at = Blockzeile(g, 2), mt = Blockzeile(g, 3), lt = Blockzeile(g, 4), tt = Blockzeile(g, 5),
              nt = Blockzeile(g, 6), et = Blockzeile(g, 7);
    const bool inBlock = (row > at && row < mt) || (row > lt && row < tt) || (row > nt && row < et);
    if (!inBlock || text.empty()) return false;
    if (leer(g.cell(2, row - 1))) {
        refusedAbove = true;
        return false;
    }
    g.setCell(2, row, text);
    if (percent != 0) {
        g.setCell(3, row, Zahltext(percent));
        Kondi_Betrag_pruefen(k, 3, row);
    }
    if (amount != 0) {
        g.setCell(4, row, Zahltext(amount));
        Kondi_Betrag_pruefen(k, 4, row);
    }
    return true;
}

std::vector<int> Kondi_Druckzeilen(const TextRaster& kond, bool printWithoutDiscount) {
    std::vector<int> hidden;
    const int at = Blockzeile(kond, 2);
    if (printWithoutDiscount) {
        for (int r = at; r >= 0; --r)
            if (leer(kond.cell(6, r)) && leer(kond.cell(7, r))) hidden.push_back(r);
    } else {
        for (int r = at - 1; r >= 1; --r)
            if (kond.number(8, r) == 0) hidden.push_back(r);
    }
    return hidden;
}

BlockBereich Kondi_Zeile_leeren(TextRaster& g, int r) {
    const int kt = Blockzeile(g, 1), at = Blockzeile(g, 2), mt = Blockzeile(g, 3), lt = Blockzeile(g, 4),
              tt = Blockzeile(g, 5), nt = Blockzeile(g, 6), et = Blockzeile(g, 7);
    auto empty = [&](std::initializer_list<int> cols) {
        for (int c : cols) g.setCell(c, r, "");
    };
    if (r > kt && r < at) empty({3, 4, 8, 9});
    else if (r > at && r < mt) empty({2, 3, 4, 6, 7, 8, 9});
    else if (r == mt + 3) empty({4, 6, 7, 8, 9});
    else if (r > lt && r < tt) empty({2, 3, 4, 6, 7, 8, 9});
    else if (r > nt && r < et) empty({2, 3, 4, 6, 7, 8, 9});
    return Kondi_Block(g, r);
}

BlockBereich Kondi_Block(const TextRaster& g, int r) {
    const int kt = Blockzeile(g, 1), at = Blockzeile(g, 2), mt = Blockzeile(g, 3), lt = Blockzeile(g, 4),
              tt = Blockzeile(g, 5), nt = Blockzeile(g, 6), et = Blockzeile(g, 7);
    if (r > kt && r < at) return {"TK", kt, at};
    if (r > at && r < mt) return {"TA", at, mt};
    if (r > mt && r < lt) return {"TM", mt, lt};
    if (r > lt && r < tt) return {"TL", lt, tt};
    if (r > nt && r < et) return {"TN", nt, et};
    return {};
}

}  // namespace kondi
