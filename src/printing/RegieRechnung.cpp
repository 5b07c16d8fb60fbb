/*
 * Declares and prints the body of a time-and-material invoice on the report engine.
 * RegieRechnungDeklarieren gives the fields their samples; RegieRechnungDrucken then overwrites
 * them and prints line by line: the merged list or report after report, the total of all reports,
 * then the deduction blocks of the conditions. A field keeps its last value until it is defined
 * again, so vZeilenArt and the switches have to be set before the line they belong to is printed.
 * RegieLauf carries the running sum and the discount markers between this code and
 * RegiePositionen.
 */
#include "printing/RegieRechnung.h"

#include "conditions/KondiBerechnen.h"
#include "datastore/TpSQLitefrm.h"
#include "conditions/KondiRaster.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "platform/richtext/PlainText.h"
#include "printing/DokDruckA4Hoch01.h"
#include "printing/DokDruckVariablen.h"
#include "printing/LLWerte.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypeRtf;
using report::kTypeText;

std::string tx(const DokDruckSchalter& s, const std::string& key) { return IniTexte::Text(key, "", s.DruckSprache); }

void schrift(report::Engine& ll) {
    JoxAppData a;
    ll.defineField("vAllgSchrArt", a.ReadString("FixTexte Font", "Schriftart", ""), kTypeText);
    ll.defineField("iAllgSchrPt", std::to_string(a.ReadInteger("FixTexte Font", "Grad", 0)), kTypeNumber);
    ll.defineField("bAllgSchrKursiv", a.ReadInteger("FixTexte Font", "Schriftgrad Kursiv", 0) == 1 ? "true" : "false",
                   kTypeBool);
}

// The report's period and description, read from the document's report heads.
struct RapKopf {
    // Stays false for a failed query as well as for a number without a head. RegieRechnungDrucken
    // then leaves out the head line but still looks for the report's rows.
    bool gefunden = false;
    std::string periode, beschrieb;
};
RapKopf rapKopf(db::Connection& dok, int report) {
    RapKopf k;
    db::Params p;
    p.set("NR", db::Value(std::int64_t(report)));
    db::DataSet r = dok.select("SELECT PERIODE, BESCHRIEB FROM JoxRapKopf WHERE PKEY = :NR", p);
    if (!r.ok() || r.eof()) return k;
    k.gefunden = true;
    k.periode = r.fieldByName("PERIODE").asString();
    k.beschrieb = r.fieldByName("BESCHRIEB").asString();
    return k;
}

// The layout tells a table line's kind by this field: head, row, total line or deduction line.
void zeilenArt(report::Engine& ll, const char* art) { ll.defineField("vZeilenArt", art, kTypeText); }

// Prints one table line with the fields as they stand. kPageFull means that the line did not fit,
// so a new page is begun and the same line is tried again; without the loop a line at the page end
// would be lost.
void drucken(report::Engine& ll) {
    while (ll.printFields() == report::kPageFull) ll.print();
}

}  // namespace

std::string RegieRapKopfText(const DokDruckSchalter& s, int report, const std::string& periode, int dtPo) {
    const std::string t = dtPo == 2 ? tx(s, "T_2339") + ": " + std::to_string(report)
                                    : tx(s, "T_284") + ": " + std::to_string(report) + "  " + tx(s, "T_1367") + ": " + periode;
    return DokDruckKlein(t, s.DruckKleinschrift);
}

int RegieDokTypPO(const std::string& dokTyp) {
    // A connection of its own: the print holds the document's database on the shared one. A type
    // the table does not hold reads 0.
    const std::string name = JoxStrings::Trim(dokTyp);
    const auto pfad = TpSQLitefrm::DatabasePath(6, "", "");
    db::Connection c;
    // An empty name, a missing path and a database that does not open also read 0. The callers
    // here test only for 2, so they fall back to the ordinary wording.
    if (name.empty() || !pfad || !c.open(os::toHostPath(*pfad))) return 0;
    db::DataSet d = c.select("SELECT DT_PO FROM JoxTable WHERE DT_BEZEICHNUNG = ?1", {{1, name}});
    return d.ok() && !d.isEmpty() ? static_cast<int>(d.fieldByName("DT_PO").asInteger()) : 0;
}

// The rows R(n) separate the blocks, and a block's own rows lie between two of them. With R(2) = 5
// and R(3) = 8, "TK" spans rows 1 to 4 and "TA" rows 6 to 7; a row counts when its cell in the
// block's column is not empty. Two neighbouring separators leave an empty range and give 0.
int RegieAnzahlAbzugZeilen(const kondi::TextRaster& kond, const std::string& block) {
    const auto R = [&](int n) { return kondi::Blockzeile(kond, n); };
    // With this setting "TK" is not counted cell by cell: it has no rows when the discount total
    // is 0, else the full R(2) - 1 rows, those with an empty cell included.
    if (block == "TK" && JoxAppData().ReadBool("Doku", "KERab0ProzPrinten", false))
        return kondi::Kostenart_Rabatt_Total(kond) == 0 ? 0 : R(2) - 1;
    struct Bereich { const char* key; int von, bis, spalte; };
    const Bereich bereiche[] = {{"TK", 1, R(2) - 1, 8},        {"TA", R(2) + 1, R(3) - 1, 2},
                                {"TM", R(3) + 1, R(4) - 1, 8}, {"TL", R(4) + 1, R(5) - 1, 2},
                                {"TT", R(5) + 1, R(6) - 1, 3}, {"TN", R(6) + 1, R(7) - 1, 2}};
    for (const Bereich& b : bereiche) {
        if (block != b.key) continue;
        int n = 0;
        for (int r = b.von; r <= b.bis; ++r) n += !kond.cell(b.spalte, r).empty();
        return n;
    }
    return 0;
}

void RegieRechnungDeklarieren(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t,
                              RegieLauf& lauf, const RegieRechnungWerte& w) {
    // The merged list has no report heads: form 2 declares the same head fields, but empty.
    const int kopfModus = w.format == 1 ? 2 : 1;
    JoxAppData a;
    // Report head and total line with samples.
    ll.defineVariable("bAdrNr", "false", kTypeBool);
    // Either of the two address number settings turns the switch on, unless address titles are
    // printed.
    if ((a.ReadBool("Debitor", "AdrNr", false) || a.ReadBool("Debitor", "AdrNrOfferte", false)) && !s.AdressTitelDrucken)
        ll.defineVariable("bAdrNr", "true", kTypeBool);
    ll.defineVariable("vAdrANr", "", kTypeText);
    ll.defineVariable("vAdrBNr", "", kTypeText);
    schrift(ll);
    ll.defineField("bRTxtPrinten", kopfModus == 1 ? "true" : "false", kTypeBool);
    ll.defineField("iRecArt", "1", kTypeNumber);
    ll.defineField("vRapNr", kopfModus == 1 ? "Rap-Nr: 124" : "", kTypeText);
    ll.defineField("vRTFRapKopf", kopfModus == 1 ? "Rapport Kopf RTF" : "", kTypeRtf);
    ll.defineField("iAbstTabSchTxt", "5", kTypeNumber);
    ll.defineField("vFTotalTxt", kopfModus == 1 ? tx(s, RegieDokTypPO(w.dokTyp) == 2 ? "T_2341" : "T_2078") : "", kTypeText);
    // The total line declares the head text once more: its sample is the one in force.
    ll.defineField("vRapNr", kopfModus == 1 ? "Rap-Nr: ABC" : "", kTypeText);
    LLWerte werte;
    ll.defineField("b1xFett", werte.EinmalFett("D"), kTypeBool);
    ll.defineField("bNoZUeberstrich", werte.NoZUeberstrich("D"), kTypeBool);
    zeilenArt(ll, "Position");
    RegiePositionen(ll, s, t, lauf).DefinePosition(1);
    // Carry-over line.
    ll.defineField("bKeinUebertragS1", "false", kTypeBool);
    ll.defineField("bKeinUebertragFS", "false", kTypeBool);
    ll.defineField("bUebertragPrinten", "true", kTypeBool);
    ll.defineField("vTabUebTxt", "Übertrag Fr.", kTypeText);
    // Deduction lines.
    ll.defineField("bAbzTitel", "false", kTypeBool);
    ll.defineField("bAbzTotal", "true", kTypeBool);
    ll.defineField("bOhneRapDet", "false", kTypeBool);
    ll.defineField("bAbzPrinten", "false", kTypeBool);
    ll.defineField("bAbzUnterstreichen", w.abzUnterstrichen ? "true" : "false", kTypeBool);
    ll.defineField("bAbzMWST", "false", kTypeBool);
    ll.defineField("bUnterStrichPrinten", "false", kTypeBool);
    ll.defineField("vAbzTyp", "", kTypeText);
    ll.defineField("vAbzTxt", "Abzug Text", kTypeText);
    ll.defineField("vAbzGrpKopfTxt", "", kTypeText);
    ll.defineField("vAbzErklaerung", "3.00% auf", kTypeText);
    ll.defineField("vAbzZwTotal", "Zwischentotal Fr.", kTypeText);
    ll.defineField("dAbzBasis", "35.5", kTypeNumber);
    ll.defineField("dAbzBetrag", "0", kTypeNumber);
    ll.defineField("dAbzTotal", "15.5", kTypeNumber);
    ll.defineField("vTotalRapTxt", tx(s, "T_2080") + ":", kTypeText);
    ll.defineField("iAbstRapRap", std::to_string(a.ReadInteger("RegieRechnung", "AbstRabBloecke", 0)), kTypeNumber);
    ll.defineField("bTotAllerRap", "false", kTypeBool);
    LLA4Hoch01 seite(ll, s, t);
    seite.DefineSchlusstext();
    seite.FillTotAllerRap(w.dokTyp);
    seite.DefineMwstInkl();
}

// w is taken by value, so setting its format to 0 does not touch the caller's copy. The RegieLauf
// is a throwaway, as nothing is printed here. Mode 2 without a listenSeite does nothing.
void RegieDefineAll(report::Engine& ll, int mode, const DokDruckSchalter& s, const DokDruckTabelle& t,
                    RegieRechnungWerte w, const std::function<void(report::Engine&)>& seite,
                    const std::function<void(report::Engine&)>& listenSeite) {
    if (mode == 1) {
        if (seite) seite(ll);
        w.format = 0;
        RegieLauf lauf;
        RegieRechnungDeklarieren(ll, s, t, lauf, w);
    } else if (mode == 2 && listenSeite) {
        listenSeite(ll);
    }
}

void RegieRechnungDrucken(report::Engine& ll, db::Connection& dok, const DokDruckSchalter& s, const DokDruckTabelle& t,
                          RegieLauf& lauf, const RegieRechnungWerte& w) {
    JoxAppData a;
    LLA4Hoch01 seite(ll, s, t);
    ll.defineField("bUnterStrichPrinten", w.mwstInklusive ? "true" : "false", kTypeBool);
    // Set for several reports, or for a single one with VAT included. A single report without it
    // keeps the empty text of the declaration.
    if (w.rapporte.size() > 1 || (w.rapporte.size() == 1 && w.mwstInklusive)) ll.defineField("vAbzTyp", "q1", kTypeText);
    // Filled before posi prints anything, because posi works on lauf by reference.
    lauf.keRabKennungen = seite.KERabattKennung();
    lauf.nurTotal = w.format == 2;
    RegiePositionen posi(ll, s, t, lauf);
    const int anzahl = static_cast<int>(w.rapporte.size());
    // The document type's DT_PO chooses the wording of the report heads and total lines.
    const int dtPo = RegieDokTypPO(w.dokTyp);
    std::string fortschritt;
    if (w.format == 1) {
        zeilenArt(ll, "Position");
        posi.PrintPositionen(dok, 2, 0, w.liste);
    } else {
        for (int i = 0; i < anzahl; ++i) {
            // The sum belongs to one report: it is cleared here, grows while the rows print and
            // goes out as dTotal below. Without the reset the second report's total would contain
            // the first one's.
            lauf.rapSumme = 0;
            // Text that yields no number becomes 0, and for 0 no head is looked up.
            const int nr = os::toInteger<int>(JoxStrings::ToNumber(w.rapporte[static_cast<std::size_t>(i)], false)).value_or(0);
            fortschritt = tx(s, "T_284") + " " + std::to_string(nr);
            // The index counts from 0: with four reports the box shows 0, 25, 50 and 75 percent,
            // and the call behind the loop brings it to 100.
            RegiePositionen::SetBoxText(ll, i, anzahl, fortschritt);
            const RapKopf k = nr != 0 ? rapKopf(dok, nr) : RapKopf{};
            const bool letzter = i == anzahl - 1;
            if (k.gefunden) {
                const std::string kopf = RegieRapKopfText(s, nr, k.periode, dtPo);
                ll.defineField("iRecArt", "1", kTypeNumber);
                ll.defineField("vRapNr", w.format == 2 ? "" : kopf, kTypeText);
                ll.defineField("bRTxtPrinten", "false", kTypeBool);
                if (w.format == 0 && w.rapportText && !k.beschrieb.empty()) {
                    // The plain text only decides whether there is anything to print: a
                    // description that holds nothing but line breaks is skipped. What goes out is
                    // the RTF with its formatting.
                    std::string plain = richtext::rtfToPlainText(k.beschrieb);
                    std::erase(plain, '\r');
                    std::erase(plain, '\n');
                    if (!plain.empty()) {
                        ll.defineField("bRTxtPrinten", "true", kTypeBool);
                        ll.defineField("vRTFRapKopf", k.beschrieb, kTypeRtf);
                    }
                }
                ll.defineField("vFTotalTxt", DokDruckKlein(tx(s, dtPo == 2 ? "T_2340" : "T_2078") + ":", s.DruckKleinschrift),
                               kTypeText);
                ll.defineField("iAbstTabSchTxt", std::to_string(LLWerte().AbstTabSchtxt("RR")), kTypeNumber);
            }
            // From the last report on the distance comes from AbstRabBloecke, because no further
            // report follows it.
            if (letzter)
                ll.defineField("iAbstRapRap", std::to_string(a.ReadInteger("RegieRechnung", "AbstRabBloecke", 0)),
                               kTypeNumber);
            ll.defineField("bTotAllerRap", letzter ? "true" : "false", kTypeBool);
            // The head is a line of its own in our layout, printed before the report's rows.
            if (w.format == 0 && k.gefunden) {
                zeilenArt(ll, "Kopf");
                drucken(ll);
            }
            // Has to come after the head, which was printed as "Kopf"; otherwise the rows would go
            // out as heads too. In format 2 the report's single row is itself the total line.
            zeilenArt(ll, w.format == 2 ? "Total" : "Position");
            const bool ok = posi.PrintPositionen(dok, w.format == 2 ? 4 : 1, nr);
            if (!ok && w.format == 0 && w.keineZeilen) w.keineZeilen();
            if (ok && w.format == 0) {
                // The report's total line closes its rows.
                ll.defineField("dTotal", report::numberText(lauf.rapSumme), kTypeNumber);
                zeilenArt(ll, "Total");
                drucken(ll);
            }
        }
    }
    // In our layout the total of all reports is a line of its own before the conditions. The merged
    // list sums the second totals: its line shows the conditions' position total the VAT and the
    // slip go on from, not the sum of its rounded rows.
    if (w.format == 1 && t.kond) ll.defineSumVariable("@Uebertrag", report::numberText(t.kond->number(10, 0)));
    // Without a chosen report there is nothing to total, but format 1 prints this line even for an
    // empty list.
    if (w.format == 1 || anzahl > 0) {
        zeilenArt(ll, "TotalAlle");
        drucken(ll);
    }
    // Totals of the conditions.
    ll.defineField("bAbzTotal", "true", kTypeBool);
    ll.defineField("bTotAllerRap", "false", kTypeBool);
    RegiePositionen::SetBoxText(ll, anzahl, anzahl, fortschritt);
    const char* bloecke[] = {"TK", "TA", "TM", "TL", "TT", "TN"};
    // A block that printed rows is closed by its subtotal line, the last one by the end total.
    const auto block = [&](const char* code, int zeilen, int letzter) {
        zeilenArt(ll, "Abzug");
        if (seite.PrintTotale(code, zeilen, letzter) > 0) {
            zeilenArt(ll, "Zwischentotal");
            drucken(ll);
        }
    };
    int n[6];
    // Without conditions the counts are 0, and "TT" in the first branch below is then the only
    // block still asked for.
    for (int i = 0; i < 6; ++i) n[i] = t.kond ? RegieAnzahlAbzugZeilen(*t.kond, bloecke[i]) : 0;
    // Blocks without rows are skipped in this branch, except "TT", which is handed over whatever
    // its count. None of them is marked as the last one.
    if (!w.mwstInklusive) {
        for (int i = 0; i < 4; ++i)
            if (n[i] > 0) block(bloecke[i], n[i], 0);
        block("TT", n[4], 0);
        if (n[5] > 0) block("TN", n[5], 0);
    } else {
        // "TT" (index 4) is left out here. The last block with rows passes letzter = 1: with
        // counts 2, 0, 1, 0 for the first four and 0 for "TN", "TK" sees that "TM" is still to
        // come and passes 0, while "TM" finds nothing behind it and passes 1.
        const int folge[] = {0, 1, 2, 3, 5};
        for (int j = 0; j < 5; ++j) {
            const int i = folge[j];
            if (n[i] <= 0) continue;
            bool spaeter = false;
            for (int k = j + 1; k < 5; ++k) spaeter = spaeter || n[folge[k]] > 0;
            block(bloecke[i], n[i], spaeter ? 0 : 1);
        }
        zeilenArt(ll, "Abzug");
        if (s.DruckMwstInfo == 1) seite.PrintTotale("TITxt", 1, 0);
    }
    // The table's end may need pages; a bounded loop, so that an engine that never fits ends.
    for (int i = 0; i < 1000 && ll.printFieldsEnd() == report::kPageFull; ++i) {
    }
}

void RegieFillUebertrag(report::Engine& ll, const DokDruckSchalter& s) {
    JoxAppData a;
    static const char* const keys[] = {"Seitenuebertrag", "Seitenuebertrag-fr", "Seitenuebertrag-it"};
    // A menu language outside 0 to 2 uses the first key. The wording follows the menu language;
    // only when the setting is empty does the text come in the print language.
    std::string caption = a.ReadString("Voreinst", keys[s.MenueSprache >= 0 && s.MenueSprache <= 2 ? s.MenueSprache : 0], "");
    if (caption.empty()) caption = tx(s, "T_2168");
    caption = DokDruckKlein(caption + " " + s.DruckWaehrung, s.DruckKleinschrift);
    // A quantities-only invoice shows no amounts, so there is nothing to carry over.
    ll.defineField("bUebertragPrinten", s.DruckMenge ? "false" : "true", kTypeBool);
    ll.defineField("vTabUebTxt", caption, kTypeText);
    // These two switches are only turned on here. Off is the value from the declaration, which
    // therefore has to run first.
    if (a.ReadBool("RegieRechnung", "UebertragS1Weg", false)) ll.defineField("bKeinUebertragS1", "true", kTypeBool);
    if (a.ReadBool("RegieRechnung", "UebertragFSWeg", false)) ll.defineField("bKeinUebertragFS", "true", kTypeBool);
}

void RegieFillSchlusstext(report::Engine& ll, bool zahlKondDrucken, const std::string& schlusstextRtf,
                          bool schlusstextDa, bool nurMenge) {
    if (schlusstextDa || zahlKondDrucken) {
        // The text is handed over even for a quantities-only invoice; the switch alone keeps it
        // off the paper.
        ll.defineVariable("vRTFSchlusstxt", schlusstextRtf, kTypeRtf);
        ll.defineVariable("bSchlusstxtPrinten", nurMenge ? "false" : "true", kTypeBool);
        return;
    }
    ll.defineVariable("iAbstTabSchTxt", std::to_string(LLWerte().AbstTabSchtxt("RR")), kTypeNumber);
    ll.defineVariable("bSchlusstxtPrinten", "false", kTypeBool);
    ll.defineVariable("vRTFSchlusstxt", "", kTypeRtf);
}
