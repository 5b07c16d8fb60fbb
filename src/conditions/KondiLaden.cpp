#include "conditions/KondiLaden.h"

#include "datastore/SqlAktion.h"

namespace kondi {

namespace {
// Number text of a stored value; 0 as an empty cell.
std::string zahlOderLeer(double v) { return v == 0 ? std::string() : Zahltext(v); }
}  // namespace

void Kondi_laden(const Dokument& doc, Kaskade& k, const LadeWerte& w) {
    TextRaster& g = k.kond;
    // The file stays open from the read of the stored rows to the position sums (an action that
    // only reads and stores on its own takes no transaction).
    const SqlAktion offen;
    // One read of the stored rows: the sums below only touch the positions.
    const KondiSaetze saetze = Saetze_lesen(doc);
    std::optional<KondiSatz> tk = Satz_aus(saetze, "TK");
    if (!tk) {
        KondiSatz leer;
        leer.pkey = "TK";
        Satz_schreiben(doc, leer);  // a failure only leaves the block empty
        tk = Satz_lesen(doc, "TK");
    }
    if (tk) {
        for (std::size_t x = 0; x < 10; ++x) {
            const int r = static_cast<int>(x) + 1;
            g.setCell(2, r, w.kostenartNamen[x]);
            g.setCell(3, r, zahlOderLeer(tk->pro[x]));
            g.setCell(4, r, zahlOderLeer(tk->fix[x]));
        }
        if (w.positionssummen) w.positionssummen();
        for (std::size_t x = 0; x < 10; ++x) {
            const int r = static_cast<int>(x) + 1;
            g.setCell(6, r, zahlOderLeer(k.dKeNetto[x]));
            g.setCell(7, r, zahlOderLeer(k.dKeRabattfaehig[x]));
        }
    }

    if (const auto ta = Satz_aus(saetze, "TA")) {
        const int at = g.rowCount() > 0 ? Blockzeile(g, 2) : 0;
        for (std::size_t x = 0; x < 6; ++x) {
            const int r = at + 1 + static_cast<int>(x);
            g.setCell(2, r, ta->txt[x]);
            g.setCell(3, r, ta->pro[x] != 0 || !ta->txt[x].empty() ? Zahltext(ta->pro[x]) : "");
            if (ta->fix[x] != 0) {
                g.setCell(4, r, Zahltext(ta->fix[x]));
                g.setCell(3, r, "");  // a stored amount wins over a stored percentage
            } else {
                g.setCell(4, r, "");
            }
        }
    }

    if (const auto tz = Satz_aus(saetze, "TZ")) {
        k.schalter.mwstModus = tz->exkl;
        k.schalter.runden = tz->rund != 0;
        k.schalter.rabAbTot2 = tz->rab2 != 0;
        k.schalter.nettoPos = tz->nett != 0;
    }

    if (const auto tm = Satz_aus(saetze, "TM")) {
        const int mt = Blockzeile(g, 3);
        const std::pair<double, int> md[2] = {{tm->pro[0], tm->mera}, {tm->pro[1], tm->stra}};
        for (int i = 0; i < 2; ++i) {
            const int r = mt + 1 + i;
            if (md[i].first != 0)
                g.setCell(3, r, Zahltext(md[i].first));
            else
                g.setCell(4, r, "");
            g.setChecked(r, md[i].second != 0);
        }
        g.setCell(4, mt + 3, zahlOderLeer(tm->fix[2]));
    }

    if (const auto tl = Satz_aus(saetze, "TL")) {
        const int lt = Blockzeile(g, 4);
        for (std::size_t x = 0; x < 2; ++x) {
            const int r = lt + 1 + static_cast<int>(x);
            g.setCell(2, r, tl->txt[x]);
            g.setCell(3, r, zahlOderLeer(tl->pro[x]));
            g.setCell(4, r, zahlOderLeer(tl->fix[x]));
        }
    }

    if (const auto tt = Satz_aus(saetze, "TT")) {
        const int t = Blockzeile(g, 5);
        g.setCell(2, t + 1, w.mwstWort + " A)");
        g.setCell(3, t + 1, Zahltext(tt->pro[0]));
        if (k.mwstMehrere) {
            g.setCell(2, t + 2, w.mwstWort + " B)");
            g.setCell(3, t + 2, Zahltext(tt->pro[1] != 0 ? tt->pro[1] : k.dMwstSatzB));
            g.setCell(2, t + 3, w.mwstWort + " C)");
            g.setCell(3, t + 3, Zahltext(tt->pro[2]));
        }
    }

    if (const auto tn = Satz_aus(saetze, "TN")) {
        const int nt = Blockzeile(g, 6), et = Blockzeile(g, 7);
        for (int r = nt + 1, x = 0; r < et && x < 10; ++r, ++x) {
            const auto i = static_cast<std::size_t>(x);
            g.setCell(2, r, tn->txt[i]);
            g.setCell(3, r, zahlOderLeer(tn->pro[i]));
            g.setCell(4, r, zahlOderLeer(tn->fix[i]));
        }
    }
}

void Kondi_Zeilen_bereinigen(Kaskade& k) {
    TextRaster& g = k.kond;
    for (int r = Blockzeile(g, 2) - 1; r >= 1; --r)
        if (g.number(6, r) == 0 && g.number(7, r) == 0) g.removeRow(r);

    // One pass: each empty row takes over the row below it. A row with an amount or a percentage
    // but no text is not empty: it would be overwritten by the row below and lost.
    auto aufruecken = [&g](int from, int to) {
        for (int r = from; r <= to; ++r)
            if (g.cell(2, r).empty() && g.cell(3, r).empty() && g.cell(4, r).empty())
                for (int c : {2, 3, 4, 7, 8}) {
                    g.setCell(c, r, g.cell(c, r + 1));
                    g.setCell(c, r + 1, "");
                }
    };
    aufruecken(Blockzeile(g, 2) + 1, Blockzeile(g, 3) - 2);
    aufruecken(Blockzeile(g, 4) + 1, Blockzeile(g, 5) - 2);
    aufruecken(Blockzeile(g, 6) + 1, Blockzeile(g, 7) - 2);

    const int tt = Blockzeile(g, 5);
    if (!k.mwstMehrere && Blockzeile(g, 6) == tt + 4) {
        g.removeRow(tt + 3);
        g.removeRow(tt + 2);
    }
}

}  // namespace kondi
