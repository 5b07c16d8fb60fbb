/*
 * Computes the commercial conditions of a document twice over: as a cascade of totals in the grid
 * kond, and split into three VAT classes in the overview grid blind. Summen_uebernehmen puts the
 * sums of dKeSumme into both; Kondi_berechnen then walks down kond and computes row amounts and
 * block totals. At the VAT rows it runs the Kondi_Stufe steps, which split the same conditions by
 * class to obtain the VAT amounts. Results pass from step to step as cell texts, so the order of
 * rows and steps is fixed. The free functions at the end only read the grid or look up cost types.
 */
#include "conditions/KondiBerechnen.h"

#include <cctype>

#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"

namespace kondi {

namespace {
bool leer(const std::string& s) { return s.empty(); }
}  // namespace

double Kaskade::runden(double v) const { return JoxStrings::RoundTo5(v, 2, schalter.runden); }

// Saves a block only after an edit and only if a callback is set. Kondi_Zeile_berechnen clears the
// flag after each row, so one edit does not save every block below it.
void Kaskade::speichern(const std::string& key, int first, int last) {
    if (kondiGeaendert && blockSpeichern) blockSpeichern(key, first, last);
}

// Has to run again before Kondi_berechnen when dKeSumme changes. dKeSumme is indexed by
// discountable (0) or not (1), then VAT class, then cost type. The per-type arrays are reset
// first, so a second run does not add to the first.
void Kaskade::Summen_uebernehmen() {
    for (int k = 0; k < 10; ++k) {
        dKeNetto[static_cast<std::size_t>(k)] = 0;
        dKeRabattfaehig[static_cast<std::size_t>(k)] = 0;
        for (int c = 0; c < 3; ++c) {
            dKeNetto[static_cast<std::size_t>(k)] += dKeSumme[1][static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
            dKeRabattfaehig[static_cast<std::size_t>(k)] += dKeSumme[0][static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
        }
    }
    std::array<double, 3> t{};
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t n = 0; n < 2; ++n)
            for (std::size_t k = 0; k < 10; ++k) t[c] += dKeSumme[n][c][k];
    const double all = t[0] + t[1] + t[2];
    kond.setCell(10, 0, Totaltext(all));
    for (int c = 0; c < 3; ++c) blind.setCell(2 + c, 2, Totaltext(t[static_cast<std::size_t>(c)]));
    blind.setCell(5, 2, Totaltext(all));
}

// ---- Row amounts and block totals of the conditions grid ---------------------------------------

double Kaskade::Kondi_Zeile_Prozentbetrag(int row) const {
    const int at = blockzeile(2), mt = blockzeile(3);
    const double percent = kond.number(3, row);
    // Discount rows take Total 2 as their base when rabAbTot2 is set, else their own column 7.
    // nettoPos overrides this, because its base leaves out part of Total 2 and stands only in
    // column 7.
    double base = (schalter.rabAbTot2 && row > at && row < mt) ? kond.number(10, at) : kond.number(7, row);
    if (schalter.nettoPos) base = kond.number(7, row);
    return runden(base * 0.01 * percent);
}

// Computes one condition row into column 8: mode 3 from the percent in column 3, mode 4 from the
// fixed amount in column 4. Below the cost types each branch also writes the base to column 7, and
// must do so before prozent reads it back. Bases are built from the rows above, so those have to
// be computed first.
void Kaskade::Kondi_Zeile_berechnen(int mode, int row) {
    const int at = blockzeile(2), mt = blockzeile(3), lt = blockzeile(4), tt = blockzeile(5),
              nt = blockzeile(6), et = blockzeile(7);
    auto prozent = [&] { kond.setCell(8, row, Zahltext(Kondi_Zeile_Prozentbetrag(row))); };
    auto fest = [&] { kond.setCell(8, row, Zahltext(runden(kond.number(4, row)))); };
    if (row > 0 && row < at) {
        mode == 3 ? prozent() : fest();
        speichern("TK", 0, at);
    } else if (row > at && row < mt) {
        const double t2 = kond.number(10, at);
        const int first = at + 1;
        if (schalter.nettoPos) {
            if (row == first) {
                // Net positions: the sum of column 6 over the cost type rows comes off Total 2
                // first. With 1000 and 200 the first base is 800; 5 percent takes 40, and the next
                // row starts from 760, or from 800 again with rabAbTot2.
                const double base = t2 - kond.columnSum(6, 1, at - 1);
                if (mode == 4) kond.setCell(8, row, Zahltext(kond.number(4, row)));
                kond.setCell(7, row, Zahltext(base));
            } else if (schalter.rabAbTot2) {
                kond.setCell(7, row, kond.cell(7, first));
                // A changed fixed amount counts at once, as in every other discount row.
                if (mode == 4) kond.setCell(8, row, Zahltext(kond.number(4, row)));
            } else {
                kond.setCell(7, row, Zahltext(kond.number(7, row - 1) - kond.number(8, row - 1)));
                if (mode == 4) kond.setCell(8, row, Zahltext(kond.number(4, row)));
            }
            if (mode == 3) prozent();
        } else {
            // What the earlier discounts of this block left of Total 2: 1000 less a first amount
            // of 100 gives 900. With rabAbTot2 the base stays at 1000.
            const std::string rest = Zahltext(t2 - kond.columnSum(8, first, row - 1));
            if (mode == 3) {
                kond.setCell(7, row, (row == first || schalter.rabAbTot2) ? kond.cell(10, at) : rest);
                prozent();
            } else {
                kond.setCell(7, row, schalter.rabAbTot2 ? kond.cell(10, at) : rest);
                fest();
            }
        }
        speichern("TA", at, mt);
    } else if (row > mt && row < lt) {
        const double t3 = kond.number(10, mt);
        const int first = mt + 1;
        if (mode == 3) {
            kond.setCell(7, row, row == first ? kond.cell(10, mt) : Zahltext(t3 - kond.columnSum(8, first, row - 1)));
            prozent();
        } else {
            kond.setCell(7, row, Zahltext(t3 - kond.columnSum(8, first, row - 1)));
            fest();
        }
        speichern("TM", mt, lt);
    } else if ((row > lt && row < tt) || (row > nt && row < et)) {
        // Surcharges and the deductions after VAT share this branch and differ in sign. On a total
        // of 1000 with a first amount of 50, the second surcharge builds on 1050, the second
        // deduction on 950.
        const bool zuschlag = row < tt;
        const int title = zuschlag ? lt : nt;
        const double total = kond.number(10, title);
        const int first = title + 1;
        const double sum = kond.columnSum(8, first, row - 1);
        const std::string base = Zahltext(zuschlag ? total + sum : total - sum);
        if (mode == 3) {
            kond.setCell(7, row, row == first ? kond.cell(10, title) : base);
            prozent();
        } else {
            kond.setCell(7, row, base);
            fest();
        }
        zuschlag ? speichern("TL", lt, tt) : speichern("TN", nt, et);
    }
    kondiGeaendert = false;
}

// Each total is computed from the cell texts of the block above it, so run out of order it would
// rest on an old value. Total 2 is row 0 less the cost type discounts, for example 1000 - 30 =
// 970.
double Kaskade::Kondi_Total2() {
    const int at = blockzeile(2);
    const double v = runden(kond.number(10, 0) - kond.columnSum(8, 1, at - 1));
    kond.setCell(10, at, Totaltext(v));
    return v;
}

double Kaskade::Kondi_Total3() {
    const int at = blockzeile(2), mt = blockzeile(3);
    const double v = runden(kond.number(10, at) - kond.columnSum(8, at + 1, mt - 1));
    kond.setCell(10, mt, Totaltext(v));
    return v;
}

double Kaskade::Kondi_Total4() {
    const int mt = blockzeile(3), lt = blockzeile(4);
    const double v = runden(kond.number(10, mt) - kond.columnSum(8, mt + 1, lt - 1));
    kond.setCell(10, lt, Totaltext(v));
    return v;
}

double Kaskade::Kondi_Total5() {
    const int lt = blockzeile(4), tt = blockzeile(5);
    const double v = runden(kond.number(10, lt) + kond.columnSum(8, lt + 1, tt - 1));
    kond.setCell(10, tt, Totaltext(v));
    return v;
}

// Column 9 is added only in mode 0. In mode 1 the VAT is already contained in Total 5, from which
// Kondi_Stufe_Mwst extracts it.
double Kaskade::Kondi_Total_inkl_Mwst() {
    const int tt = blockzeile(5), nt = blockzeile(6);
    double v = kond.number(10, tt);
    if (schalter.mwstModus == 0) v += kond.columnSum(9, tt + 1, nt - 1);
    v = runden(v);
    kond.setCell(10, nt, Totaltext(v));
    return v;
}

void Kaskade::Kondi_Endbetrag() {
    const int nt = blockzeile(6), et = blockzeile(7);
    if (nt < 1 || et < 1) return;
    const double v = runden(kond.number(10, nt) - kond.columnSum(8, nt + 1, et - 1));
    kond.setCell(10, et, Totaltext(v));
    kond.setCell(2, et, endbetragText);
    kond.look(2, et).kursiv = true;
    kond.look(2, et).fett = false;
}

void Kaskade::mwstZeileFuellen(int gridRow, int o, bool klasseAB) {
    const double base = blind.number(2, o);
    if (base > 0.01 || base < -0.01) {
        kond.setCell(4, gridRow, Zahltext(base));
        const double vat = blind.number(3, o);
        kond.setCell(9, gridRow, (klasseAB && schalter.mwstModus == 1) ? Klammertext(vat) : Zahltext(vat));
    } else {
        kond.setCell(4, gridRow, "");
        kond.setCell(9, gridRow, "");
    }
}

// Recomputes from startRow down to the last title row; a negative start means row 0. Rows above
// are taken as they stand, so the start must not lie below the first changed row. Title row nt has
// no case here: its total is written while the VAT rows above it are computed.
void Kaskade::Kondi_berechnen(int startRow) {
    const int at = blockzeile(2), mt = blockzeile(3), lt = blockzeile(4), tt = blockzeile(5),
              nt = blockzeile(6), et = blockzeile(7);
    for (int r = startRow < 0 ? 0 : startRow; r <= et; ++r) {
        if (r == 0) {
            kond.setCell(10, 0, Totaltext(runden(kond.number(10, 0))));
        } else if (r == at) {
            Kondi_Total2();
        } else if (r == mt) {
            Kondi_Total3();
        } else if (r == lt) {
            // A Total 4 of 0 stays 0: a fully invoiced document asks for nothing again.
            Kondi_Total4();
        } else if (r == tt) {
            Kondi_Total5();
        } else if (r == et) {
            Kondi_Endbetrag();
        } else if (r < at || (r > at && r < mt) || (r > mt && r < lt) || (r > lt && r < tt) ||
                   (r > nt && r < et)) {
            if (leer(kond.cell(3, r)) && leer(kond.cell(4, r))) {
                // A percent or amount just cleared takes its amount out of the totals with it.
                if (!leer(kond.cell(8, r))) kond.setCell(8, r, "");
                continue;
            }
            Kondi_Zeile_berechnen(leer(kond.cell(3, r)) ? 4 : 3, r);
        } else if (r > tt && r < nt) {
            // The whole overview is built again at each VAT row. Its steps must run in this order,
            // since each reads the class totals the step before it left in row 49, 98, 128 or 153.
            if (!regieDoku && posiMwstNormalisieren) posiMwstNormalisieren();
            Kondi_Stufe_Kostenarten();
            Kondi_Stufe_Rabatte();
            Kondi_Stufe_MengenStaffel();
            Kondi_Stufe_Zuschlaege();
            Kondi_Stufe_Mwst();
            // Overview rows 157, 158 and 159 hold VAT classes A, B and C; the second and third
            // reach the grid only with mwstMehrere.
            if (r == tt + 1) mwstZeileFuellen(r, 157, true);
            else if (mwstMehrere && r == tt + 2) mwstZeileFuellen(r, 158, true);
            else if (mwstMehrere && r == tt + 3) mwstZeileFuellen(r, 159, false);
            Kondi_Total_inkl_Mwst();
            speichern("TT", tt, nt);
        }
    }
}

// ---- The per-class steps in the overview ----------------------------------------------------

void Kaskade::Kondi_Stufe_Kostenarten() {
    // The cost types of the three classes start at overview rows 6, 20 and 34, with sum rows at
    // 16, 30 and 44. Column 2 holds the non-discountable part, 3 the discountable part, 4 the
    // discount and 5 what remains.
    const int at = blockzeile(2);
    for (int c = 0; c < 3; ++c) {
        int o = 6 + 14 * c;
        for (int r = 1; r < at; ++r, ++o) {
            std::string key = kond.cell(1, r);
            std::string digits;
            for (char ch : key)
                if (ch != 'K') digits += ch;
            // A key such as "K3" gives index 3. Anything outside 0 to 9 would index past dKeSumme
            // and is skipped.
            const int k = os::toInteger<int>(JoxStrings::ToNumber(digits, false)).value_or(-1);
            if (k < 0 || k > 9) continue;
            const auto ks = static_cast<std::size_t>(k), cs = static_cast<std::size_t>(c);
            const double n = dKeSumme[1][cs][ks], d = dKeSumme[0][cs][ks];
            blind.setCell(2, o, Zahltext(n));
            blind.setCell(3, o, Zahltext(d));
            const double p = kond.number(3, r), f = kond.number(4, r);
            // Every class resets a row without a discount, so a recomputation after an edit leaves
            // no amount of an earlier run behind.
            if (p == 0) {
                blind.setCell(4, o, "0");
                blind.setCell(5, o, "");
            }
            if (p != 0) {
                // The discount applies to the discountable part alone: 200 discountable, 50 not,
                // and 10 percent give 20 off and 230 left.
                const double amount = runden(d * 0.01 * p);
                blind.setCell(4, o, Zahltext(amount));
                blind.setCell(5, o, Zahltext(d + n - amount));
            }
            if (f != 0) {
                // One hundredth of the discountable sum over all classes, so d / s is this class's
                // share in percent. A fixed 50 over 600, 400 and 0 gives 30, 20 and 0. With
                // nothing discountable the division is avoided and the row shows no discount.
                const double s = (dKeSumme[0][0][ks] + dKeSumme[0][1][ks] + dKeSumme[0][2][ks]) * 0.01;
                if (s != 0) {
                    const double amount = runden(f * 0.01 * (d / s));
                    blind.setCell(4, o, Zahltext(amount));
                    blind.setCell(5, o, Zahltext(d + n - amount));
                } else {
                    blind.setCell(4, o, "0");
                    blind.setCell(5, o, "");
                }
            }
        }
        const int s = 16 + 14 * c;
        const double c2 = blind.columnSum(2, s - 10, s - 1), c3 = blind.columnSum(3, s - 10, s - 1),
                     c4 = blind.columnSum(4, s - 10, s - 1);
        blind.setCell(2, s, Zahltext(c2));
        blind.setCell(3, s, Zahltext(c3));
        blind.setCell(4, s, Zahltext(c4));
        blind.setCell(5, s, Zahltext(blind.number(2, s) + blind.number(3, s) - blind.number(4, s)));
    }
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        // Row 49 turns the layout: class totals stand side by side in columns 2 to 4 with their
        // sum in column 5, as in rows 98, 128, 153 and 165.
        blind.setCell(2 + c, 49, blind.cell(5, 16 + 14 * c));
        sum += blind.number(2 + c, 49);
    }
    blind.setCell(5, 49, Zahltext(sum));
}

// Splits a fixed amount over the classes in proportion to their bases. A fix of 50 over 600, 300
// and 100 makes w 10 and the shares 30, 15 and 5. With bases adding up to 0 it returns false and
// writes nothing, leaving the choice to the caller.
bool Kaskade::anteile(double fix, const std::array<double, 3>& bases, int firstRow) {
    const double w = (bases[0] + bases[1] + bases[2]) * 0.01;
    if (w == 0) return false;
    for (int c = 0; c < 3; ++c) {
        const double b = bases[static_cast<std::size_t>(c)];
        blind.setCell(2, firstRow + c, Zahltext(b));
        blind.setCell(3, firstRow + c, Zahltext(runden(fix * 0.01 * (b / w))));
    }
    return true;
}

namespace {
void summenZeile(TextRaster& o, int firstRow, int totalRow) {
    o.setCell(2, totalRow, Zahltext(o.columnSum(2, firstRow, firstRow + 2)));
    o.setCell(3, totalRow, Zahltext(o.columnSum(3, firstRow, firstRow + 2)));
}
}  // namespace

void Kaskade::Kondi_Stufe_Rabatte() {
    for (int k = 0; k < 6; ++k) {
        // The six discount rows directly below title row 2 each own a group of overview rows,
        // starting at 53, 59 and so on to 83: three class rows, then a sum row.
        const int row = blockzeile(2) + 1 + k;
        const int cr = 53 + 6 * k, tr = cr + 3;
        const double p = kond.number(3, row), f = kond.number(4, row);
        std::array<double, 3> pBase{}, fBase{};
        for (int c = 0; c < 3; ++c) {
            const int s = 16 + 14 * c;
            const double t2 = blind.number(2 + c, 49);
            const auto cs = static_cast<std::size_t>(c);
            if (k == 0) {
                if (schalter.nettoPos) blind.setCell(2, cr + c, Zahltext(blind.number(3, s) - blind.number(4, s)));
                else blind.setCell(2, cr + c, blind.cell(2 + c, 49));
                pBase[cs] = fBase[cs] = blind.number(2, cr + c);
                continue;
            }
            const int prev = cr - 6 + c;
            // What the discount before left over. On 1000, discounts of 10 and then 5 percent give
            // 100 and 45; with rabAbTot2 alone the second is 50, because it starts from row 49
            // again.
            const double left = blind.number(2, prev) - blind.number(3, prev);
            if (schalter.rabAbTot2 && schalter.nettoPos) {
                pBase[cs] = blind.number(2, prev);
                fBase[cs] = blind.number(3, s);
            } else if (schalter.rabAbTot2) {
                pBase[cs] = fBase[cs] = t2;
            } else {
                pBase[cs] = fBase[cs] = left;
            }
        }
        bool applied = false;
        if (p != 0) {
            for (int c = 0; c < 3; ++c) {
                const double b = pBase[static_cast<std::size_t>(c)];
                blind.setCell(2, cr + c, Zahltext(b));
                blind.setCell(3, cr + c, Zahltext(runden(b * 0.01 * p)));
            }
            summenZeile(blind, cr, tr);
            applied = true;
        }
        if (f != 0 && anteile(f, fBase, cr)) {
            summenZeile(blind, cr, tr);
            applied = true;
        }
        if (!applied) {
            // An empty discount passes its base on, so the discounts below it keep theirs.
            for (int c = 0; c < 3; ++c) {
                blind.setCell(2, cr + c, Zahltext(pBase[static_cast<std::size_t>(c)]));
                blind.setCell(3, cr + c, "0");
            }
            blind.setCell(2, tr, Zahltext(blind.columnSum(2, cr, cr + 2)));
            blind.setCell(3, tr, "0");
        }
    }
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        double total = 0;
        for (int k = 0; k < 6; ++k) total += blind.number(3, 53 + 6 * k + c);
        blind.setCell(2, 89 + 2 * c, Zahltext(total));
        // The discounts come off the full class total of row 49, not off the last base, so the
        // part that nettoPos left out stays in the result.
        blind.setCell(2 + c, 98, Zahltext(blind.number(2 + c, 49) - blind.number(2, 89 + 2 * c)));
        sum += blind.number(2 + c, 98);
    }
    blind.setCell(5, 98, Zahltext(sum));
}

void Kaskade::Kondi_Stufe_MengenStaffel() {
    const int mt = blockzeile(3);
    // The quantity and graduated discounts count only when their row is checked; otherwise the
    // class amounts are "0" and the next base equals this one.
    auto rabatt = [&](int gridRow, int cr) {
        const bool on = kond.checked(gridRow);
        const double p = kond.number(3, gridRow);
        for (int c = 0; c < 3; ++c)
            blind.setCell(3, cr + c, on ? Zahltext(runden(blind.number(2, cr + c) * 0.01 * p)) : "0");
        for (int col = 2; col <= 4; ++col) blind.setCell(col, cr + 3, Zahltext(blind.columnSum(col, cr, cr + 2)));
    };
    for (int c = 0; c < 3; ++c) blind.setCell(2, 102 + c, blind.cell(2 + c, 98));
    rabatt(mt + 1, 102);
    for (int c = 0; c < 3; ++c) blind.setCell(2, 108 + c, Zahltext(blind.number(2, 102 + c) - blind.number(3, 102 + c)));
    rabatt(mt + 2, 108);
    for (int c = 0; c < 3; ++c) blind.setCell(2, 114 + c, Zahltext(blind.number(2, 108 + c) - blind.number(3, 108 + c)));
    const double f = kond.number(4, mt + 3);
    // The fixed amount of the third row is shared by the class totals of row 98, before the two
    // discounts above; without such totals it comes to 0.
    const double w = (blind.number(2, 98) + blind.number(3, 98) + blind.number(4, 98)) * 0.01;
    for (int c = 0; c < 3; ++c)
        blind.setCell(3, 114 + c, w != 0 ? Zahltext(runden(f * 0.01 * (blind.number(2 + c, 98) / w))) : "0");
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        const double ded = blind.number(3, 102 + c) + blind.number(3, 108 + c) + blind.number(3, 114 + c);
        blind.setCell(2, 119 + 2 * c, Zahltext(ded));
        blind.setCell(2 + c, 128, Zahltext(blind.number(2 + c, 98) - blind.number(2, 119 + 2 * c)));
        sum += blind.number(2 + c, 128);
    }
    blind.setCell(5, 128, Zahltext(sum));
}

void Kaskade::Kondi_Stufe_Zuschlaege() {
    const int lt = blockzeile(4);
    auto zuschlag = [&](int gridRow, int cr) {
        const double p = kond.number(3, gridRow), f = kond.number(4, gridRow);
        const std::array<double, 3> bases{blind.number(2, cr), blind.number(2, cr + 1), blind.number(2, cr + 2)};
        bool applied = false;
        if (p != 0) {
            for (int c = 0; c < 3; ++c)
                blind.setCell(3, cr + c, Zahltext(runden(bases[static_cast<std::size_t>(c)] * 0.01 * p)));
            applied = true;
        }
        if (f != 0 && anteile(f, bases, cr)) {
            applied = true;
        } else if (f != 0) {
            // No base to share by: a surcharge is taxable all the same and carries the VAT of
            // class A, the first VAT row.
            for (int c = 0; c < 3; ++c) {
                blind.setCell(2, cr + c, Zahltext(bases[static_cast<std::size_t>(c)]));
                blind.setCell(3, cr + c, c == 0 ? Zahltext(runden(f)) : "0");
            }
            applied = true;
        }
        if (!applied)
            for (int c = 0; c < 3; ++c) blind.setCell(3, cr + c, "0");
        summenZeile(blind, cr, cr + 3);
    };
    for (int c = 0; c < 3; ++c) blind.setCell(2, 132 + c, blind.cell(2 + c, 128));
    zuschlag(lt + 1, 132);
    // The second surcharge builds on the first: 1000 with 10 percent gives 1100, and another 10
    // percent is 110.
    for (int c = 0; c < 3; ++c) blind.setCell(2, 138 + c, Zahltext(blind.number(2, 132 + c) + blind.number(3, 132 + c)));
    zuschlag(lt + 2, 138);
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        blind.setCell(2, 144 + 2 * c, Zahltext(blind.number(3, 132 + c) + blind.number(3, 138 + c)));
        blind.setCell(2 + c, 153, Zahltext(blind.number(2, 138 + c) + blind.number(3, 138 + c)));
        sum += blind.number(2 + c, 153);
    }
    blind.setCell(5, 153, Zahltext(sum));
}

void Kaskade::Kondi_Stufe_Mwst() {
    const int tt = blockzeile(5), nt = blockzeile(6);
    for (int c = 0; c < 3; ++c) blind.setCell(2, 157 + c, blind.cell(2 + c, 153));
    const double rA = tt + 1 < nt ? kond.number(3, tt + 1) : 0;
    const double rB = tt + 2 < nt ? kond.number(3, tt + 2) : 0;  // one VAT rate: class B has none
    dMwstSatzA = rA;
    dMwstSatzB = rB;
    // In mode 1 the base contains its VAT, which is extracted: 108.10 at 8.1 percent holds 8.10.
    // Otherwise VAT comes on top: 100 at 8.1 percent gives 8.10.
    auto vat = [&](int o, double rate) {
        const double b = blind.number(2, o);
        double v = 0;
        if (schalter.mwstModus == 1) {
            // A rate of -100 would divide by zero: such a class carries no VAT.
            if (100 + rate != 0) v = rate * (b / (100 + rate));
        } else {
            v = b * 0.01 * rate;
        }
        blind.setCell(3, o, Zahltext(runden(v)));
    };
    vat(157, rA);
    vat(158, rB);
    blind.setCell(3, 159, "0");
    blind.setCell(3, 160, Zahltext(blind.columnSum(3, 157, 159)));
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        double t6 = blind.number(2 + c, 153);
        if (schalter.mwstModus != 1) t6 += blind.number(3, 157 + c);
        blind.setCell(2 + c, 165, Zahltext(t6));
        sum += blind.number(2 + c, 165);
    }
    blind.setCell(5, 165, Zahltext(sum));
}

// Fills the two checkable discount rows from the lookups. Kondi_berechnen looks up no percents
// itself and uses what column 3 holds. Total 3 must be current, since both bases start from it.
void Kaskade::Kondi_MengenStaffel_Prozent(const std::function<double(double)>& mengenrabatt,
                                          const std::function<double(double)>& staffelrabatt) {
    const int m = blockzeile(3);
    auto fuellen = [&](int row, double base, const std::function<double(double)>& lookup) {
        const float p = static_cast<float>(lookup ? lookup(base) : 0.0);
        kond.setCell(3, row, Zahltext(static_cast<double>(p)));
        const float product = static_cast<float>(base * static_cast<double>(p) * 0.01);
        const float amount = static_cast<float>(runden(static_cast<double>(product)));
        kond.setCell(8, row, Zahltext(static_cast<double>(amount)));
    };
    auto leeren = [&](int row) {
        for (int col : {3, 7, 8}) kond.setCell(col, row, "");
    };
    if (kond.checked(m + 1)) {
        kond.setCell(7, m + 1, kond.cell(10, m));
        fuellen(m + 1, kond.number(7, m + 1), mengenrabatt);
    } else {
        leeren(m + 1);
    }
    // An empty base cell marks the first discount as off, so that row must be filled or cleared
    // before this line. With Total 3 at 1000 and 3 percent the second base is 970; with the first
    // row unchecked it is 1000.
    const double s = kond.cell(7, m + 1).empty() ? kond.number(10, m) : kond.number(7, m + 1) - kond.number(8, m + 1);
    if (kond.checked(m + 2)) {
        kond.setCell(7, m + 2, Zahltext(s));
        fuellen(m + 2, s, staffelrabatt);
    } else {
        leeren(m + 2);
    }
}

// ---- Look-ups ------------------------------------------------------------------------------

int Kostenart_Index(const std::string& letter, const std::array<std::string, 10>& letters) {
    // Only the searched letter is raised to upper case, so the list must hold capitals to match.
    // No match gives 0, the same as a match with the first entry.
    std::string up = letter;
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int k = 0; k < 10; ++k)
        if (letters[static_cast<std::size_t>(k)] == up) return k;
    return 0;
}

bool Kostenart_mit_Betrag(const TextRaster& kond, const std::string& letter,
                          const std::array<std::string, 10>& letters) {
    int n = 0;
    for (int k = 0; k < 10; ++k) {
        if (k == 0 && letter.empty()) continue;
        if (letters[static_cast<std::size_t>(k)] == letter) n = k;
    }
    const int at = Blockzeile(kond, 2);
    const std::string key = "K" + std::to_string(n);
    for (int r = 1; r < at; ++r)
        if (kond.cell(1, r) == key && kond.number(8, r) != 0) return true;
    return false;
}

std::string Kostenart_Kennzeichen(const std::string& caption, bool markersOn,
                                  const std::array<std::string, 10>& captions,
                                  const std::array<std::string, 10>& letters) {
    if (!markersOn) return {};
    // The last entry with this caption decides. A letter "B" gives "B) ", while an empty letter or
    // no match gives no marker at all.
    std::string marker;
    for (std::size_t k = 0; k < 10; ++k)
        if (caption == captions[k]) marker = letters[k];
    return marker.empty() ? std::string() : marker + ") ";
}

int Kondi_Block_Anzahl(const TextRaster& kond, const std::string& key, bool allCostTypes) {
    // A block runs between two title rows, and a row counts when its cell in col is filled. VAT
    // rows are judged by their base in column 4, the other blocks by the amount in column 8.
    struct Range {
        const char* key;
        int from, to, col;
    };
    const Range ranges[] = {{"TK", 1, 2, 8}, {"TA", 2, 3, 8}, {"TM", 3, 4, 8},
                            {"TL", 4, 5, 8}, {"TT", 5, 6, 4}, {"TN", 6, 7, 8}};
    for (const Range& r : ranges) {
        if (key != r.key) continue;
        const int a = Blockzeile(kond, r.from), b = Blockzeile(kond, r.to);
        if (key == "TK" && allCostTypes) return b - 1;
        int n = 0;
        for (int row = a + 1; row < b; ++row)
            if (!kond.cell(r.col, row).empty()) ++n;
        return n;
    }
    return 0;
}

// Reads both totals from the grid, so Kondi_Total2 must have run since the last change. 1000 in
// row 0 and 970 as Total 2 give 30.
double Kostenart_Rabatt_Total(const TextRaster& kond) { return kond.number(10, 0) - kond.number(10, Blockzeile(kond, 2)); }

}  // namespace kondi
