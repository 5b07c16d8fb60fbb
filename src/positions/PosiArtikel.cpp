// An article of the current catalogue into a position, the ten price columns and the
// association-price check. The catalogue file is read on a connection of its own.
#include <algorithm>
#include <cmath>

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "positions/Positionen.h"
#include "positions/Zahlformat.h"

namespace posi {

namespace {

// One article row with tolerant access: a field the catalogue file lacks reads as "" or 0, so
// callers need not check the columns of each file.
struct Artikel {
    db::DataSet d;
    std::string f(const std::string& name) const { return d.hasField(name) ? d.fieldByName(name).asString() : ""; }
    double n(const std::string& name) const { return d.hasField(name) ? d.fieldByName(name).asFloat() : 0.0; }
    std::string meh(int k) const { return f("MEH" + std::to_string(k)); }
};

// The article row of the number in the catalogue file; nullopt when the file cannot be opened
// (the user is told) or the select fails (selectFehler, when given, is set then).
std::optional<Artikel> artikelLesen(const std::string& katalog, const std::string& artnr,
                                    std::vector<std::string>& meldungen, bool ohneFall,
                                    bool* selectFehler = nullptr) {
    db::Connection c;
    if (!TpSQLitefrm::OpenCatalogueFile(c, katalog, db::OpenMode::Existing)) {
        meldungen.push_back(IniTexte::Text("T_224") + " " + katalog);
        return std::nullopt;
    }
    Artikel a;
    a.d = ohneFall ? c.select("SELECT * FROM ART_JoxRudud WHERE UPPER(ARTNR1) = UPPER(?1) ORDER BY ARTNR1 ASC",
                              {{1, artnr}})
                   : c.select("SELECT * FROM ART_JoxRudud WHERE ARTNR1 = ?1 ORDER BY ARTNR1 ASC", {{1, artnr}});
    // An unknown number is no failure: it yields an Artikel with an empty data set, which callers
    // have to test with isEmpty().
    if (!a.d.ok()) {
        if (selectFehler) *selectFehler = true;
        return std::nullopt;
    }
    return a;
}

// A price column counts if its unit is filled. An article without any unit counts as having one
// column, so it takes the single-price path in Posi_B.
int preisspaltenZaehlen(const Artikel& a) {
    int n = 0;
    for (int k = 1; k <= 10; ++k) n += !a.meh(k).empty();
    return n == 0 ? 1 : n;
}

}  // namespace

// Subtotal rows get no letter. A number from 1 to 9 picks the entry at that index, so "3" gives
// entry 3; other text is matched against the letters without regard to case, and whatever fits
// nothing gets entry 0.
std::string Positionen::Posi_Kostenart_aus_Typ(const std::string& typ, int r) const {
    const int fall = static_cast<int>(grid.number(cFall, r));
    if (fall == kZwischen1 || fall == kZwischen) return "";
    const auto& l = w.kostenarten.buchstaben;
    const int v = static_cast<int>(Zahl(typ));
    if (v >= 1 && v <= 9) return l[static_cast<std::size_t>(v)];
    const std::string u = cp1252::upper(typ);
    for (const auto& b : l)
        if (u == b) return b;
    return l[0];
}

// Fills the current row from the article whose number stands in it. Until the article is found, no
// cell is touched, so a false return leaves the row as it was. After that come the cells, the
// price column, the totals, the price display and the storing, in this order.
bool Positionen::Posi_B(bool save) {
    const int r = PosiZeile;
    const std::string artnr = JoxStrings::Trim(grid.cell(cPosNr, r));
    if (artnr.empty()) return false;
    bool selectFehler = false;
    auto art = artikelLesen(w.katalog, artnr, meldungen, false, &selectFehler);
    // A broken catalogue must not look like an unknown article.
    if (selectFehler) fehler.push_back("Posi_B: Select lief falsch bei:\n" + artnr);
    if (!art) return false;
    if (art->d.isEmpty() || art->f("ARTNR1").empty()) return false;
    const Artikel& a = *art;
    PosiSpalte = 1;
    grid.setCell(cPosNr, r, artnr);
    grid.setCell(cKeTyp, r, Posi_Kostenart_aus_Typ(std::to_string(static_cast<int>(a.n("TYP"))), r));
    grid.setCell(cText, r, a.f("ARTTXT"));
    // The cells of the previous article are emptied first, since not every path below fills all of
    // them.
    for (int c : {cSpNr, cSpTxt, cMeh, cPreis, cTotal}) grid.setCell(c, r, "");
    grid.setCell(cKatalog, r, w.katalog);
    ZeilenhoeheGesperrt = false;
    Posi_RowHoehe_bestimmen(r);
    grid.setCell(cVerband, r, VerbandKatalog == 1 ? std::to_string(static_cast<int>(a.n("VERBAND"))) : "0");
    const int k = preisspaltenZaehlen(a);
    int n = 1;
    if (k > 1) {
        // The preferred column by the first character of the number, then downwards, then the lowest.
        const std::string c0 = artnr.substr(0, 1);
        // Read at every look-up: a change in the settings window reaches the open document.
        const std::string pref = JoxAppData().ReadString("Regie", "PrimKE" + c0, "1");
        int start = static_cast<int>(Zahl(pref.empty() ? "1" : pref));
        start = std::clamp(start, 1, 10);  // a stored value naming no price column counts as its bound
        n = 0;
        // With units in columns 1, 2 and 5, a preferred 4 goes down to 2. With units only in 2 and
        // 5, a preferred 1 finds nothing downwards, and the second loop takes 2.
        for (int i = start; i >= 1 && n == 0; --i)
            if (!a.meh(i).empty()) n = i;
        for (int i = 1; i <= 10 && n == 0; ++i)
            if (!a.meh(i).empty()) n = i;
        if (n == 0) n = 1;
    } else {
        for (int i = 1; i <= 10; ++i)
            if (!a.meh(i).empty()) {
                n = i;
                break;
            }
    }
    const std::string sn = std::to_string(n);
    grid.setCell(cSpNr, r, sn);
    grid.setCell(cSpTxt, r, a.f("STXT" + sn));
    grid.setCell(cMeh, r, a.meh(n));
    grid.setCell(cPreis, r, Format("#,###,##0.00", a.n("VK" + sn)));
    // With several price columns the cursor goes to the quantity and the VAT cell stays as it is;
    // only the single-column path below sets it.
    if (k > 1) {
        PosiSpalte = cMenge;
    } else {
        if (einheitLeerOderTitel(grid.cell(cMeh, r))) {
            for (int c : {cMwst, cMenge, cPreis, cTotal}) grid.setCell(c, r, "");
        } else {
            // MWST1 counts from 0: 0 gives "A", 1 gives "B", 2 gives "C". The clamp keeps the
            // result a letter.
            grid.setCell(cMwst, r, std::string(1, static_cast<char>('A' + std::clamp(static_cast<int>(a.n("MWST1")), 0, 25))));
        }
        PosiSpalte = cMeh;
    }
    grid.setCell(cRabatt, r, "");
    grid.at(cTotal, r).schrift = kSchwarz;
    const std::string meh1 = a.meh(1);
    // An article whose first unit contains the title word, in any case, becomes a main title
    // without a price. The check for an empty title word is needed because an empty string is
    // found in every text.
    if (!meh1.empty() && !w.titelwort.empty() &&
        cp1252::upper(meh1).find(cp1252::upper(w.titelwort)) != std::string::npos) {
        grid.setCell(cMeh, r, "T*");
        grid.setCell(cPreis, r, "");
    }
    grid.setCell(cKatalog, r, w.katalog);
    grid.setCell(cFrei14, r, "");
    const JoxAppData ad;
    // The values written here are those of the finished row, so this stands after the title
    // handling, which may have changed unit and price.
    ad.WriteInteger("Artikel", "PreisSpalte", true, static_cast<int>(grid.number(cSpNr, r)));
    ad.WriteString("Artikel", "MEH", true, grid.cell(cMeh, r));
    ad.WriteString("Artikel", "Preis", true, grid.cell(cPreis, r));
    ad.WriteString("Artikel", "SpaltenTxt", true, grid.cell(cSpTxt, r));
    grid.setCell(cFall, r, grid.cell(cSpTxt, r) == "F10" ? "4722" : "");
    if (!RegieDoku) {
        // The recomputation moves the remembered column to the totals; the cursor goes on to the
        // quantity or the unit.
        const int spalte = PosiSpalte;
        Posi_Totale_rechnen();
        Posi_Titel_Totale_rechnen();
        PosiSpalte = spalte;
    }
    Posi_Preise_laden(r);
    PosiGeaendert = save;
    Posi_Zeile_speichern(r);
    return true;
}

// Clears unit and price only; label and colour are set by Posi_Preisgruppen_beschriften.
void Positionen::Posi_Preisfelder_leeren() {
    for (auto& p : preisfelder) p.meh.clear(), p.preis.clear();
}

void Positionen::Posi_Preisgruppen_beschriften() {
    for (int k = 0; k < 10; ++k) {
        // The labels run "1:" to "9:" and then "0:" for the tenth column. Posi_Preise_laden
        // appends the column text to them, so they must be set anew before each loading or the
        // texts would pile up.
        preisfelder[static_cast<std::size_t>(k)].gruppe = std::to_string((k + 1) % 10) + ":";
        preisfelder[static_cast<std::size_t>(k)].farbe = 11037266;
    }
}

void Positionen::Posi_Preisanzeige_zuruecksetzen() {
    // Does nothing while no prices are shown, so repeated calls cost nothing.
    if (PreisanzeigeAktiv) {
        Posi_Preisfelder_leeren();
        Posi_Preisgruppen_beschriften();
    }
    PreisanzeigeAktiv = false;
}

void Positionen::Posi_Preise_laden(int r) {
    Posi_Preisanzeige_zuruecksetzen();
    // Set before the early returns below, so that the next reset clears the fields even after a
    // loading that broke off.
    PreisanzeigeAktiv = true;
    if (grid.cell(cKatalog, r).empty()) grid.setCell(cKatalog, r, w.katalog);
    const std::string artnr = grid.cell(cPosNr, r);
    const auto log = [](const std::string& key, const std::string& value) {
        JoxLogfile::WriteLog("Preise Positionen_B", key, value);
    };
    log("Artikel-Nr SGPosiB", artnr);
    if (artnr.empty()) return;
    // Without a current catalogue the main one from the settings steps in and stays the current
    // one. The article is looked up in this catalogue, not in the one named in the row.
    if (w.katalog.empty() || w.katalog == "0") w.katalog = JoxAppData().ReadString("Hauptkatalog", "Nr", "");
    log("Katalog zum \xC3\xB6" "ffnen", w.katalog);
    auto art = artikelLesen(w.katalog, artnr, meldungen, false);
    if (!art) {
        log("Katalog not open", w.katalog);
        return;
    }
    const std::string gefunden = art->d.isEmpty() ? std::string() : art->f("ARTNR1");
    log("ARTNR1 aus Kat Record", gefunden);
    if (gefunden.empty()) return;
    log("Anzahl Preise", std::to_string(preisspaltenZaehlen(*art)));
    for (int k = 1; k <= 10; ++k) {
        const std::string s = std::to_string(k);
        const double vk = art->n("VK" + s), vkb = art->n("VK" + s + "B");
        // A column without a price, or beyond the permitted number of columns, keeps its bare
        // label and empty fields.
        if (vk == 0 || k > PreisspaltenAnzahl) continue;
        if (k <= 6) log("Preis " + s, os::numberText(vk));
        Preisfeld& p = preisfelder[static_cast<std::size_t>(k - 1)];
        p.meh = art->meh(k);
        p.preis = Format("#,###,##0.00", vk);
        p.gruppe += art->f("STXT" + s);
        // In an association catalogue the colour carries information: 4210943 marks a price that
        // differs from its "B" counterpart, and Posi_Preisspalte_setzen reads this mark back from
        // the field.
        if (VerbandKatalog == 1)
            p.farbe = vkb != vk ? 4210943 : 11037266;
        else if (k == 1)
            p.farbe = 11037266;
        else if (p.farbe == 4210943)
            p.farbe = 11037266;  // the system window colour of an ordinary catalogue
    }
    log("Close Tables", "");
}

// Takes price, label and colour from the field filled by Posi_Preise_laden, without reading the
// catalogue again. The cursor column is set even if the row has no catalogue or n is outside 1 to
// 10; nothing else changes then.
void Positionen::Posi_Preisspalte_setzen(int n, const std::string& u) {
    const int r = PosiZeile;
    PosiSpalte = u.empty() ? cMeh : cMenge;
    if (grid.cell(cKatalog, r).empty() || n < 1 || n > 10) return;
    const Preisfeld& feld = preisfelder[static_cast<std::size_t>(n - 1)];
    const double p = Zahl(feld.preis);
    const bool rot = feld.farbe == 4210943;
    const double q = grid.number(cMenge, r);
    std::string t = feld.gruppe;
    // Takes the label off again so that only the column text reaches the row: "3:Netto" becomes
    // "Netto". These marks are removed wherever they occur in the text.
    for (const char* pre : {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "10:"})
        for (std::size_t pos; (pos = cp1252::upper(t).find(pre)) != std::string::npos;)
            t.erase(pos, std::string(pre).size());
    // The tenth column is labelled "0:", which the list above lacks. Thus "0:F10" becomes "F10",
    // and the row then gets the case "4722" below.
    if (n == 10 && t.rfind("0:", 0) == 0) t.erase(0, 2);
    grid.at(cPreis, r).schrift = rot ? kRot : kSchwarz;
    grid.setCell(cVerband, r, rot ? "0" : "1");
    grid.setCell(cSpNr, r, std::to_string(n));
    grid.setCell(cSpTxt, r, t);
    grid.setCell(cMeh, r, u);
    grid.setCell(cPreis, r, Format("#,###,##0.00", p));
    grid.setCell(cMenge, r, Format(w.mengenFormat, q));
    // A price of 12.50 and a quantity of 4 give 50.00 here, before the column discount and the
    // totals are worked out.
    grid.setCell(cTotal, r, Format("#,###,##0.00", p * q));
    grid.setCell(cFall, r, t == "F10" ? "4722" : "");
    SpaltenRabatt_Totale_rechnen(r, cPreis, grid.cell(cPreis, r));
    PosiGeaendert = true;
    Posi_Zeile_speichern(r);
    Posi_Verband_markieren(1, r);
}

// Compares the price p with the "B" price of column n and marks the row. The number is looked up
// without regard to case, unlike in Posi_B. If the catalogue cannot be read, colours and mark stay
// as they were.
void Positionen::Posi_Artikel_pruefen(int n, int r, double p) {
    if (VerbandKatalog == 0) return;
    auto art = artikelLesen(w.katalog, grid.cell(cPosNr, r), meldungen, true);
    if (!art) return;
    // An unknown article turns the number red, while a differing price below turns only the price
    // red.
    if (art->d.isEmpty()) {
        grid.at(cPosNr, r).schrift = kRot;
        grid.setCell(cVerband, r, "0");
        return;
    }
    if (n == 0) n = 1;
    n = std::clamp(n, 1, 10);  // a number above 10 names the last price column
    const double b = art->n("VK" + std::to_string(n) + "B");
    // The comparison is exact, without tolerance: 12.49 against 12.50 counts as a different price.
    const bool gleich = b == p;
    grid.at(cPreis, r).schrift = gleich ? kSchwarz : kRot;
    grid.setCell(cVerband, r, gleich ? "1" : "0");
}

void Positionen::Posi_Verband_markieren(int mode, int r) {
    // Black comes first, so any call that does not meet all the conditions below removes an
    // earlier mark.
    grid.at(cPosNr, r).schrift = kSchwarz;
    if (mode == 1 && RegieDoku && VerbandKatalog != 0 && static_cast<int>(grid.number(cVerband, r)) == 0)
        grid.at(cPosNr, r).schrift = kRot;
}

// Moves the current catalogue along with the row, if the settings allow it. Only w.katalog changes
// here; name, label and type are the business of Posi_Katalog_bestimmen.
void Positionen::Posi_Katalog_wechseln(int r, const std::string& hauptkatalog) {
    const JoxAppData ad;
    if (!ad.ReadBool("ArtikelSuche", "wechseln", false)) return;
    if (RegieDoku && !ad.ReadBool("Regie", "MehrereKataloge", false)) return;
    const std::string k = JoxStrings::Trim(grid.cell(cKatalog, r));
    if (k.empty()) {
        // A row without a catalogue keeps the current one, except for the first row outside
        // RegieDoku, which goes back to the main catalogue.
        if (r == 1 && !RegieDoku) {
            w.katalog = hauptkatalog;
            JoxLogfile::WriteLog("Position_B", "Hauptkat, weil 1. Zeile", hauptkatalog);
        }
        return;
    }
    if (k != w.katalog) {
        JoxLogfile::WriteLog("Position_B", "Katalog aus aTemp", k);
        w.katalog = k;
    }
}

void Positionen::Posi_Sopro_Rabatte() {
    soproSichtbar = katalogLabel.find("Sopro") != std::string::npos;
    if (!soproSichtbar) return;
    const JoxAppData ad;
    // Sets the preferred price column to 2 for numbers beginning with any digit; Posi_B then
    // starts its search there. The values are written to the settings and are not taken back when
    // another catalogue follows.
    for (int i = 0; i < 10; ++i) ad.WriteInteger("Regie", "PrimKE" + std::to_string(i), true, 2);
}

// Returns true only when the catalogue was found in the table; name, label and type are then set
// and the row is stored with it.
bool Positionen::Posi_Katalog_bestimmen(int mode, const std::function<std::string()>& waehlen) {
    const int r = PosiZeile;
    if (mode != 1) {
        const std::string k = grid.cell(cKatalog, r);
        // The same catalogue is looked up again only while the label is still empty, as before the
        // first display.
        if (k.empty() || (k == w.katalog && !katalogLabel.empty())) return false;
    }
    // Reset before the look-up, so the type of the previous catalogue cannot carry over if the new
    // one is not found.
    VerbandKatalog = 0;
    if (mode == 1) {
        if (waehlen) w.katalog = waehlen();
    } else {
        w.katalog = grid.cell(cKatalog, r);
        JoxLogfile::WriteLog("Position_B", "Katalog aus Grid", w.katalog);
    }
    bool gefunden = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(15, "", "")) {
        db::DataSet d = TpSQLitefrm::connection().select(
            "SELECT KT_KATNR, KT_KATNAME, KT_KATTYP FROM JoxTable WHERE KT_KATNR = ?1", {{1, w.katalog}});
        if (d.ok() && !d.isEmpty()) {
            gefunden = true;
            w.katalogName = d.fieldByName("KT_KATNAME").asString();
            w.katalog = d.fieldByName("KT_KATNR").asString();
            VerbandKatalog = static_cast<int>(d.fieldByName("KT_KATTYP").asInteger());
            JoxLogfile::WriteLog("Positionen_B", "Katalog aus Kat-DB", w.katalog);
        }
    }
    TpSQLitefrm::CloseDataBase();
    if (!gefunden) return false;
    // A catalogue without a name still gets a label that is not empty; otherwise the early exit
    // above would never apply to it.
    katalogLabel = w.katalogName.empty() ? "- - -" : w.katalogName;
    Posi_Sopro_Rabatte();
    const JoxAppData ad;
    ad.WriteString("Artikel", "AktKatIntName", true, w.katalogName);
    ad.WriteString("Artikel", "AktKatInt", true, w.katalog);
    katalogRot = VerbandKatalog == 1;
    grid.setCell(cKatalog, r, w.katalog);
    PosiGeaendert = true;
    Posi_Zeile_speichern(r);
    return true;
}

bool Positionen::Posi_Artikelliste_einfuegen() {
    const JoxAppData ad;
    std::string nr = ad.ReadString("Artikel", "ArtNr", "");
    // The number is handed over through the settings and cleared at once, so a second call does
    // not insert it again.
    ad.WriteString("Artikel", "ArtNr", true, "");
    if (nr.empty()) return false;
    nr.erase(std::remove(nr.begin(), nr.end(), '\''), nr.end());
    grid.setCell(cPosNr, PosiZeile, nr);
    // The result is not passed on: true means that a number was put into the row, even if the
    // catalogue does not know the article.
    Posi_B(true);
    return true;
}

}  // namespace posi
