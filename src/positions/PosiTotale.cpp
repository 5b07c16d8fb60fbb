// Row totals: one row while it is edited, every row of the grid, and the stored rows by SQL.
#include <cmath>

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "positions/Betragstext.h"
#include "positions/Positionen.h"
#include "positions/Zahlformat.h"

namespace posi {

void Positionen::SpaltenRabatt_Totale_rechnen(int r, int c, const std::string& text) {
    const std::string fall = grid.cell(cFall, r);
    if (fall == "888" || fall == "777") return;
    JoxLogfile::WriteLog("SpaltenRabatt_Totale_rechnen Row:", std::to_string(r), "");
    auto num = [](const std::string& t) { return Zahl(t); };
    double q = 0, p = 0, d = 0;
    bool vonOben = false;
    if (c == cMenge) {
        if (!w.vonOben.empty() && text == w.vonOben) {
            grid.setCell(cFall, r, "4711");
            q = grid.number(cMenge, r - 1);
            vonOben = true;
        } else {
            q = num(text);
            if (grid.cell(cFall, r) == "4711") grid.setCell(cFall, r, "");
        }
        d = grid.number(cRabatt, r);
        p = grid.number(cPreis, r);
    } else if (c == cPreis) {
        p = num(text);
        if (grid.cell(cFall, r) == "4711") {
            q = grid.number(cMenge, r - 1);
            vonOben = true;
        } else {
            q = grid.number(cMenge, r);
        }
        d = grid.number(cRabatt, r);
    } else if (c == cRabatt || c == cMwst) {
        d = c == cRabatt ? num(text) : grid.number(cRabatt, r);
        p = grid.number(cPreis, r);
        // A row that takes its quantity from the row above keeps doing so when its discount changes.
        vonOben = grid.cell(cFall, r) == "4711";
        q = grid.number(cMenge, vonOben ? r - 1 : r);
    }
    const double g = q * p;
    Zelle& total = grid.at(cTotal, r);
    const bool klammer = grid.cell(cFall, r) == "4722";
    if (d != 0) {
        double b;
        if (RegieDoku) {
            if (grid.cell(cSpTxt, r).find('%') == std::string::npos) {
                b = d * g;
                total.schrift = kFuchsia;
            } else {
                // The switches as the settings hold them now, not as the document's opening found them.
                const JoxAppData ad;
                if (!ad.ReadBool("Regie", "NT", false) && d > 10 && PosiSpalte == cRabatt) {
                    static const double kErlaubt[] = {20, 25, 30, 40, 50, 100, 18, 22, 26, 35, 86, 44, 43};
                    bool ok = false;
                    for (double e : kErlaubt) ok = ok || d == e;
                    if (!ok) {
                        meldungen.push_back(IniTexte::Text("T_1510"));
                        grid.setCell(cRabatt, r, "");
                        return;
                    }
                    if (d == 20) d = 18;
                    else if (d == 25) d = 22;
                    else if (d == 30) d = 26;
                    else if (d == 40) d = 35;
                    else if (d == 100) d = 86;
                    if (d == 50 && ad.ReadBool("Regie", "HB", false)) d = 44;
                    if (d == 50 && (ad.ReadBool("Regie", "TB", false) || ad.ReadBool("Regie", "UT", false))) d = 43;
                    grid.setCell(cRabatt, r, Format("##,###,##0.00", d));
                }
                b = q * p * d * 0.01;
                total.schrift = kBlau;
            }
        } else {
            const double a = rund(d * (g * 0.01));
            total.schrift = kRot;
            grid.at(cRabatt, r).schrift = kSchwarz;
            b = g - a;
        }
        const double t = rund(b);
        if (t == 0) grid.at(cTotal, r).schrift = kSchwarz;
        grid.setCell(cTotal, r, Format(klammer ? "(##,###,##0.00)" : "##,###,##0.00", t));
        Posi_Titel_Totale_rechnen();
        return;
    }
    total.schrift = kSchwarz;
    const double t = rund(g);
    const std::string meh = grid.cell(cMeh, r);
    if (vonOben) {
        grid.setCell(cTotal, r, JoxAppData::Current().ReadBool("Voreinst", "PerMenge", false) ? Format("(##,###,##0.00)", t) : "");
    } else if (meh.empty() || meh.find('*') != std::string::npos) {
        for (int col : {cTotal, cMenge, cPreis}) grid.setCell(col, r, "");
    } else if (q == 0 || p == 0) {
        grid.setCell(cTotal, r, "");
    } else {
        grid.setCell(cTotal, r, Format("##,###,##0.00", t));
    }
    if (klammer) grid.setCell(cTotal, r, Format("(##,###,##0.00)", t));
    Posi_Titel_Totale_rechnen();
}

void Positionen::Totale_beim_Tippen(int row, int col, const std::string& text) {
    beimTippen_ = true;
    try {
        SpaltenRabatt_Totale_rechnen(row, col, text);
    } catch (...) {
        beimTippen_ = false;
        throw;
    }
    beimTippen_ = false;
}

namespace {
// cp1252::upper(text).find(gross) != npos, without the copy for a text of ASCII (a unit, as a rule).
bool enthaeltGross(const std::string& text, const std::string& gross) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return cp1252::upper(text).find(gross) != std::string::npos;
    if (gross.size() > text.size()) return false;
    for (std::size_t i = 0; i + gross.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < gross.size() && cp1252::upperByte(static_cast<unsigned char>(text[i + k])) ==
                                       static_cast<unsigned char>(gross[k]))
            ++k;
        if (k == gross.size()) return true;
    }
    return false;
}
}  // namespace

void Positionen::Posi_Totale_rechnen() {
    const Zahlenstand stand;
    if (doc.alias.empty() || RegieDoku) return;
    const Betragstext betrag;
    double summe = 0;
    const std::string titelwort = cp1252::upper(w.titelwort);
    // The rows whose total changed, as they stand at that moment; stored together after the loop.
    std::vector<PosiSatz> geaendert;
    // Every row of the document passes here: its cells are read and written in place.
    const int zeilen = grid.rowCount();
    for (int r = 1; r < zeilen; ++r) {
        Zeile& z = grid.row(r);
        std::string& preisText = z.z[cPreis].text;
        std::string& totalText = z.z[cTotal].text;
        const std::optional<double> preisBetrag = betrag.lesen(preisText);
        const double gelesen = preisBetrag ? *preisBetrag : Zahl(preisText);
        double p = gelesen;
        // A price in the written form whose value the factor leaves would be written as it stands.
        if (const double neu = gelesen * NachrechFaktor; neu != 0 && !(preisBetrag && neu == gelesen)) {
            std::string preis = Format("#,###,##0.00", neu);
            // A text that stays as it was reads as before: not read again.
            if (preis != preisText) {
                preisText = std::move(preis);
                p = Zahl(preisText);
            }
        }
        const double q = Zahl(z.z[cMenge].text), d = Zahl(z.z[cRabatt].text);
        const double g = rund(q * p), a = rund(g * 0.01 * d), t = g - a;
        PosiSpalte = cTotal;
        const std::string& meh = z.z[cMeh].text;
        // A bracketed row shows its amount but stays out of every sum: stored as 0, never added.
        const std::string& fall = z.z[cFall].text;
        const bool klammer = fall.size() == 4 && fall == "4722";
        const bool stern = meh.find('*') != std::string::npos;
        if (!meh.empty() && !stern) {
            const std::optional<double> totalBetrag = betrag.lesen(totalText);
            const double alt = totalBetrag ? *totalBetrag : Zahl(totalText);
            // Most totals are right already, and their text is what Format would write again.
            if (klammer || !totalBetrag || alt != t) totalText = Format(klammer ? "(#,###,##0.00)" : "#,###,##0.00", t);
            if (!klammer && t != alt) geaendert.push_back(Zeile_als_Satz(r, true));
        }
        if (!klammer) summe += t;
        // The markers hold a "*": a unit without one is upper-cased only to look for the title word.
        bool titel, zMarke = false;
        if (!stern) {
            titel = !titelwort.empty() && enthaeltGross(meh, titelwort);
        } else {
            const std::string u = cp1252::upper(meh);
            titel = (!titelwort.empty() && u.find(titelwort) != std::string::npos) || u.find("T*") != std::string::npos;
            zMarke = u.find("Z*") != std::string::npos;
        }
        if ((titel || t == 0) && !zMarke) totalText.clear();
    }
    if (!geaendert.empty()) {
        PosiGeaendert = true;
        Saetze_speichern(std::move(geaendert));
    }
    kondTotalTitel = Format("##,###,##0.00", summe) + "   ";
}

void Positionen::Posi_Totale_DB_rechnen() {
    const Zahlenstand stand;
    if (!oeffnen()) {
        schliessen();
        return;
    }
    db::Connection& c = TpSQLitefrm::connection();
    // An opening asks this up to three times. Any write by any connection advances the stamp; a
    // transaction of our own open may hold writes that are not on the file yet, so inside one the
    // rows are always read.
    const bool ohneTransaktion = !c.inTransaction() && !SqlAktion::transaktion();
    const auto vorher = ohneTransaktion ? c.fileStamp() : std::nullopt;
    if (vorher && totaleRichtig_ && totaleRichtig_->stand == *vorher && totaleRichtig_->datei == c.path().string() &&
        totaleRichtig_->regie == RegieDoku && totaleRichtig_->runden == runden) {
        schliessen();
        return;
    }
    totaleRichtig_.reset();
    // Every opening asks this of all rows: they are read as they come, and only the totals that
    // differ are written.
    struct Neu {
        double total;
        std::int64_t pkey, rapnr;
    };
    std::vector<Neu> neu;
    const bool ok = c.eachRow(
        "SELECT PKEY, RAPNR, PREIS, MENGE, RABFAKT, SPTXT, TOTAL FROM JoxPosi WHERE FALL <= 0 OR FALL IS NULL", {},
        [&](const db::RowView& row) {
            const double a = row.value(2).toFloat() * row.value(3).toFloat(), rab = row.value(4).toFloat();
            double tot;
            if (RegieDoku)
                tot = row.string(5).find('%') != std::string::npos ? (rab == 0 ? a : rab * a * 0.01)
                                                                    : a * (rab == 0 ? 1 : rab);
            else
                tot = rab == 0 ? a : a - rab * a * 0.01;
            tot = rund(tot);
            if (tot != row.value(6).toFloat()) neu.push_back({tot, row.value(0).toInteger(), row.value(1).toInteger()});
        });
    if (ok && neu.empty() && vorher) {
        // Only a file that did not change during the select is known to be right.
        if (const auto nachher = c.fileStamp(); nachher == vorher)
            totaleRichtig_ = TotaleRichtig{c.path().string(), *vorher, RegieDoku, runden};
    }
    if (ok && !neu.empty()) {
        SqlSchreiben t(c);
        db::Query q(c, "UPDATE JoxPosi SET TOTAL = ?1 WHERE PKEY = ?2 AND RAPNR = ?3");
        for (const Neu& n : neu) {
            q.setParam(1, n.total).setParam(2, n.pkey).setParam(3, n.rapnr);
            q.exec();
        }
        q.close();
        t.commit();
    }
    schliessen();
}

void Positionen::Posi_Preis_exkl_MWST(const std::vector<std::pair<std::string, double>>& mwstZeilen) {
    const int r = PosiZeile;
    const double preis = grid.number(cPreis, r);
    // A row without a known class is class A, as the sums count it.
    std::string k = cp1252::upper(grid.cell(cMwst, r));
    if (k != "B" && k != "C") k = "A";
    k += ")";
    double satz = mwstZeilen.empty() ? 0 : mwstZeilen.front().second;
    for (std::size_t i = 0; i < mwstZeilen.size() && i < 3; ++i)
        if (mwstZeilen[i].first.find(k) != std::string::npos) satz = mwstZeilen[i].second;
    const double neu = rund(preis / (satz * 0.01 + 1));
    const Aktion aktion(*this);
    PosiSpalte = cPreis;
    grid.setCell(cPreis, r, Format("#,###,##0.00", neu));
    SpaltenRabatt_Totale_rechnen(r, cPreis, grid.cell(cPreis, r));
    PosiGeaendert = true;
    Posi_Zeile_speichern(r);
    Posi_Titel_Totale_rechnen();
    PosiSpalte = cPreis - 1;
}

}  // namespace posi
