/*
 * Fills the report fields of one table row at a time: a position by Devis_FillPosition, its
 * discount or surcharge by Devis_FillRabattPosition. Both work on one DokDruckLauf, which carries
 * the running total, the print kind and the cached texts and settings from row to row, so rows
 * have to be filled in print order. The position shows its amount before the discount, and the
 * discount row adds the difference. Devis_FillPosition also writes case codes back to the grid.
 * Two helpers find the end of the filled rows and count condition rows.
 */
#include "printing/DokDruckPosition.h"

#include <cmath>
#include <string>

#include "conditions/KondiBerechnen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "positions/Kostenarten.h"
#include "positions/Zahlformat.h"
#include "printing/DokDruckVariablen.h"
#include "printing/LLWerte.h"
#include "platform/os/Numbers.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypePicture;
using report::kTypeRtf;
using report::kTypeText;

const char* kBetrag = "#,###,##0.00";
const char* kPunkte = "..........";

std::string real(double v) { return report::numberText(v); }
// An empty search text never matches. std::string would find it at place 0, and an empty language
// text would then turn every unit into a title.
bool enthaelt(const std::string& text, const std::string& teil) {
    return !teil.empty() && text.find(teil) != std::string::npos;
}
bool istZwischentotal(const std::string& fall) { return fall == "888" || fall == "777"; }

std::string text(const std::string& key, const DokDruckSchalter& s) { return IniTexte::Text(key, "", s.DruckSprache); }

const DokDruckZeilenTexte& zeilenTexte(DokDruckLauf& lauf, const DokDruckSchalter& s) {
    DokDruckZeilenTexte& t = lauf.texte;
    // Read again only when the print language differs from the cached one. The values are listed
    // in the order of the struct's fields, so a field added there has to be added here in the same
    // place.
    if (t.sprache != s.DruckSprache)
        t = {s.DruckSprache, text("T_793", s), text("T_1245", s), text("T_1301", s), text("T_34", s), text("T_969", s)};
    return t;
}

// Replaces the first occurrence of what a UTF-8 umlaut looks like when its bytes were read as
// Windows-1252 ("Ã¼" for "ü"); the capital and small first letter both count.
void umlautReparieren(std::string& t, const char* kaputt, const char* klein, const char* heil) {
    std::size_t at = t.find(kaputt);
    const std::size_t at2 = t.find(klein);
    if (at == std::string::npos || (at2 != std::string::npos && at2 < at)) at = at2;
    // The length of `kaputt` is used for either spelling, so both must have the same number of
    // bytes.
    if (at != std::string::npos) t.replace(at, std::string(kaputt).size(), heil);
}

// Reads the settings once per job. The row spacing and the discount texts are not among them: they
// are filled where a row first needs them.
DokDruckZeilenWerte& zeilenWerte(DokDruckLauf& lauf) {
    DokDruckZeilenWerte& w = lauf.werte;
    if (w.gelesen) return w;
    const JoxAppData& a = JoxAppData::Current();
    w.gelesen = true;
    w.mengenFormat = LLWerte().ZahlenFormat();
    w.tabsAn = a.ValueExists("Positionen", "TabAktiv") && a.ReadBool("Positionen", "TabAktiv", false);
    if (w.tabsAn) {
        // One entry for each of the six stops in `tabs`, with its default in points: 144 points
        // become 144 * 20 = 2880 twips.
        const std::pair<const char*, int> tabs[] = {{"Tab1", 6},   {"Tab2", 144}, {"Tab3", 180},
                                                    {"Tab4", 180}, {"Tab5", 180}, {"Tab6", 180}};
        for (std::size_t i = 0; i < w.tabs.size(); ++i)
            w.tabs[i] = a.ReadInteger("Positionen", tabs[i].first, tabs[i].second) * 20;  // the settings keep points; RTF counts twips
    }
    w.totalOben = a.ReadFloat("Positionen", "Totaloben") != 0.0f;
    w.mwstAZeigen = a.ReadBool("MWST_A_anzeigen", "aktiv", false);
    w.kennzeichen = a.ReadBool("Doku", "KERabKennzPrinten", false);
    w.ohneUebertragS1 = a.ReadInteger("Seitenrand", "UebertragS1Weg", 0) != 0;
    w.ohneUebertragFS = a.ReadInteger("Seitenrand", "UebertragFSWeg", 0) != 0;
    w.protokoll = JoxLogfile::Logging();
    return w;
}

// Makes the description from the text the row left in lauf.editorText. A leading "{" tells RTF
// from plain text.
std::string beschreibung(const DokDruckLauf& lauf) {
    std::string d = lauf.editorText;
    if (!d.empty() && d[0] != '{') {
        // A position stored as plain text: without its closing line breaks.
        while (!d.empty() && (d.back() == '\r' || d.back() == '\n')) d.pop_back();
        umlautReparieren(d, "Ã¼", "ã¼", "ü");
        umlautReparieren(d, "Ã¤", "ã¤", "ä");
    }
    // The tab stops matter only to a text with a tab in it: any other keeps its text as it is,
    // instead of being read and written again here and read once more by the layout.
    const bool rtf = !d.empty() && d[0] == '{';
    // Plain text always passes, so with the tab stops on it is turned into RTF even without a tab
    // in it. With them off it is handed over as plain text.
    const bool tabbed = !rtf || d.find('\t') != std::string::npos || d.find("\\tab") != std::string::npos ||
                        d.find("\\cell") != std::string::npos;
    if (lauf.werte.tabsAn && tabbed) {
        richtext::Document doc = rtf ? richtext::readRtf(d) : richtext::fromPlainText(d);
        std::vector<richtext::TabStop> stops;
        for (const int twips : lauf.werte.tabs) {
            richtext::TabStop stop;
            stop.position = twips;
            stops.push_back(stop);
        }
        // Replaces the stops a paragraph had; it does not add to them.
        for (auto& p : doc.paragraphs) p.tabs = stops;
        d = richtext::writeRtf(doc);
    }
    return d;
}

}  // namespace

// The grids are kept as pointers, not copied, so they must outlive the returned table.
DokDruckTabelle DokDruckTabelleVon(posi::PosiRaster& posi, const kondi::TextRaster& kond, bool runden,
                                   bool mwstInklusive) {
    DokDruckTabelle t;
    t.posi = &posi;
    t.kond = &kond;
    t.runden = runden;
    t.mwstInklusive = mwstInklusive;
    const posi::Kostenarten k = posi::Posi_Spalten_Kostenarten();
    t.kostenartBuchstaben = k.buchstaben;
    t.kostenartNamen = k.namen;
    return t;
}

// Works through the numbered steps in order, since later ones read the case code and the texts
// that earlier ones changed. The result tells the caller to print the row, leave it out or break
// the page. The running total grows only near the end, so a row that returns before that adds
// nothing.
int Devis_FillPosition(report::Engine& ll, int row, const DokDruckSchalter& s, DokDruckTabelle& t,
                       DokDruckLauf& lauf) {
    posi::PosiRaster& g = *t.posi;
    // Static, so that the reference below stays valid when no conditions grid is given.
    static const kondi::TextRaster leer;
    const kondi::TextRaster& kond = t.kond ? *t.kond : leer;
    LLWerte w;
    DokDruckZeilenWerte& werte = zeilenWerte(lauf);
    // Reads the grid on each call, because setFall changes the code in between; a copy taken at
    // the start would go stale.
    auto fall = [&] { return g.cell(posi::cFall, row); };
    auto setFall = [&](const std::string& code) { g.setCell(posi::cFall, row, code); };
    auto runden = [&](double v) { return JoxStrings::RoundTo5(v, 2, t.runden); };

    // 1. Start.
    lauf.ZeilenTotal = 0;
    const std::string& mengenFormat = werte.mengenFormat;
    std::string posNr = " ", einheit, mengeText, preisText, totalText;

    // 2. Cover sheet: only the chosen subtotals, or without a choice the first row reached.
    if (s.DruckDeckblatt) {
        // The tabs on both sides keep row 3 from matching row 13: "\t3\t" is not part of "\t13\t".
        const std::string key = "\t" + std::to_string(row) + "\t";
        if (lauf.DeckblattZeilen.find(key) == std::string::npos) {
            // With a choice, a row not in it is left out. Without one the first row passes and
            // sets the flag, and the flag stops all the following rows.
            if (lauf.DeckblattOhneAuswahl || !lauf.DeckblattZeilen.empty()) return kDokZeileWeglassen;
            lauf.DeckblattOhneAuswahl = true;
        }
    }

    // 3. VAT class marker, only with several filled VAT rows.
    if (s.MwstMehrere) {
        // The three rows below the head of block 5 are counted if their column 4 is filled. A head
        // row of 0 counts as not found and gives no filled rows.
        const int tt = kondi::Blockzeile(kond, 5);
        int gefuellt = 0;
        for (int r = tt + 1; r <= tt + 3; ++r)
            if (tt > 0 && !kond.cell(4, r).empty()) ++gefuellt;
        for (const char* klasse : {"A", "B", "C"})
            if (g.cell(posi::cMwst, row) == klasse && gefuellt > 1) ll.defineVariable("vR", klasse, kTypeText);
        if (!werte.mwstAZeigen) ll.defineVariable("vR", "", kTypeText);
    } else {
        ll.defineVariable("vR", "", kTypeText);
    }

    // 4., 5. Number and picture.
    posNr = " " + g.cell(posi::cPosNr, row);
    const std::string bild = g.row(row).z[posi::cKeTyp].kommentar;
    if (werte.protokoll) {
        JoxLogfile::WriteLog("Picname LL", bild, "");
        JoxLogfile::WriteLog("PO_FALL", fall(), "");
    }

    // 6. Picture or text.
    if (fall() == "666" || !bild.empty()) {
        // The comment of the cKeTyp cell holds the picture, and the comment of the cSpNr cell its
        // width. A width below 10, or one that cannot be converted, is replaced by the general
        // setting: 120 stays, 8 does not.
        ll.defineField("bPrintPic", "true", kTypeBool);
        ll.defineField("vPicture", bild, kTypePicture);
        const int breite =
            os::toInteger<int>(JoxStrings::ToNumber(g.row(row).z[posi::cSpNr].kommentar, false)).value_or(0);
        ll.defineField("iBreiteBild", std::to_string(breite), kTypeNumber);
        if (breite < 10) ll.defineField("iBreiteBild", real(w.PosBreite("D")), kTypeNumber);
        // A picture row has no text of its own: it must not repeat the text of the row before.
        lauf.editorText.clear();
    } else {
        ll.defineField("bPrintPic", "false", kTypeBool);
        lauf.editorText = g.cell(posi::cText, row);
        // Four colons in the text turn the row into a page break, which step 21 carries out.
        if (enthaelt(lauf.editorText, "::::")) setFall("1000");
    }

    // 7. Vertical alignment of the totals.
    ll.defineField("bVertAusrichtung", "2", kTypeNumber);
    if (werte.totalOben) ll.defineField("bVertAusrichtung", "0", kTypeNumber);

    // 8. A subtotal code stays only with a subtotal unit.
    if (!enthaelt(g.cell(posi::cMeh, row), "*") && istZwischentotal(fall())) setFall("");

    // 9. Spacing.
    double abstand = 0;
    // The stored spacing applies only while DruckZeiAbstMinFak is 0; with another value the row
    // gets 0. Subtotals use 1.5 instead of the stored spacing.
    if (s.DruckZeiAbstMinFak == 0) {
        if (!werte.abstand) werte.abstand = w.PosAbstand("D");
        abstand = *werte.abstand;
        if (istZwischentotal(fall())) abstand = 1.5;
    }
    if (s.DruckMenge != 0 && fall() == "777") return kDokZeileDrucken;
    ll.defineField("dPosiAbstand", real(abstand), kTypeNumber);

    // 10., 11. Unit and quantity; a quantity "from above" is a text.
    einheit = g.cell(posi::cMeh, row);
    const DokDruckZeilenTexte& texte = zeilenTexte(lauf, s);
    const std::string& vonOben = texte.vonOben;
    const std::string mengeZelle = g.cell(posi::cMenge, row);
    // Keeps code and quantity cell in step: the code is dropped once the cell no longer holds the
    // "from above" text, and set below when it does. Such a row keeps q at 0, so no total is
    // worked out from it.
    if (JoxStrings::Trim(mengeZelle) != vonOben && fall() == "4711") setFall("");
    double q = 0;
    if (fall() == "4711" || mengeZelle == vonOben) {
        mengeText = vonOben;
        setFall("4711");
    } else {
        q = JoxStrings::ToNumber(mengeZelle, false);
        mengeText = posi::Format(mengenFormat, q);
    }

    // 12., 13. Price and total.
    const double p = JoxStrings::ToNumber(g.cell(posi::cPreis, row), false);
    preisText = posi::Format(kBetrag, p);
    double tot = JoxStrings::ToNumber(g.cell(posi::cTotal, row), false);
    // Fills in a missing total only from a positive price and quantity: 3 at 12.50 gives 37.50. A
    // total already in the grid is kept.
    if (tot == 0 && p > 0 && q > 0) tot = runden(p * q);

    // 14. - 17.
    ll.defineField("bPreisfett", "false", kTypeBool);
    // Code 4722 shows its amount in brackets and leaves the line amount at 0; step 23 also keeps
    // it out of the running total.
    if (fall() == "4722") {
        totalText = posi::Format("(#,###,##0.00)", tot);
    } else {
        totalText = posi::Format(kBetrag, tot);
        lauf.ZeilenTotal = tot;
    }
    // Example: 10 at 20.00 less 10% has 180.00 in the grid. This row shows and counts 200.00, and
    // Devis_FillRabattPosition then adds -20.00, which brings the running total to 180.00.
    if (JoxStrings::ToNumber(g.cell(posi::cRabatt, row), false) != 0) {
        // The row shows its amount before the discount; the discount line follows.
        const double vorRabatt = runden(q * p);
        totalText = posi::Format(kBetrag, vorRabatt);
        lauf.ZeilenTotal = vorRabatt;
    }
    if (fall() == "4711") totalText.clear();

    // 18. Net marker.
    const bool netto = g.row(row).netto.an;
    std::string nettoTxt = " ";
    // The later line wins: the net marker replaces the cost-type letter, and a subtotal, a unit
    // starting with "*" or an empty unit blanks both. The setting "KERabKennzPrinten" governs the
    // letter alone, so a net marker is shown without it.
    if (kondi::Kostenart_mit_Betrag(kond, g.cell(posi::cKeTyp, row), t.kostenartBuchstaben))
        nettoTxt = g.cell(posi::cKeTyp, row);
    if (netto) nettoTxt = texte.netto;
    if (istZwischentotal(fall()) || einheit.rfind("*", 0) == 0 || einheit.empty()) nettoTxt = " ";
    if (!werte.kennzeichen && !netto) nettoTxt = " ";
    ll.defineField("NettoTxt", nettoTxt, kTypeText);

    // 19., 20.
    if (einheit.empty() || enthaelt(einheit, "*")) ll.defineVariable("vR", "", kTypeText);
    // Stays true until one of the special kinds below (subtotal, title, "from above") has claimed
    // the row, so that at most one of them shapes it.
    bool offen = true;
    ll.defineVariable("bTabelleHatAngefangen", "true", kTypeBool);

    // 21. Page break.
    if (fall() == "1000") {
        // A break row shows no texts and leaves the running total unchanged. On a cover sheet it
        // is dropped and no break takes place.
        lauf.ZeilenTotal = 0;
        ll.defineField("Bezeichnung", "", kTypeRtf);
        for (const char* name : {"PosNr", "Eh", "Menge", "Preis", "Total"}) ll.defineField(name, "", kTypeText);
        ll.defineField("dTotZeile", real(tot), kTypeNumber);
        ll.defineField("iSteuerung", "0", kTypeNumber);
        ll.defineField("iDruckart", std::to_string(lauf.DruckArt), kTypeNumber);
        ll.defineField("iSpalttxt", s.DruckBrieffunktion ? "0" : "1", kTypeNumber);
        ll.defineField("dLaufendesTotal", real(lauf.LaufendesTotal), kTypeNumber);
        if (s.DruckDeckblatt) return kDokZeileWeglassen;
        ll.defineVariable("iTabAuto", "0", kTypeNumber);
        return kDokZeileUmbruch;
    }

    // 22. Every other row.
    if (enthaelt(einheit, "Z*") || enthaelt(einheit, "z*")) setFall("777");
    const bool zt = istZwischentotal(fall());
    // A subtotal keeps only its total, in bold and with a line above. If prices are suppressed it
    // stays unclaimed here, and the options below decide what it shows.
    if (zt && s.DruckPreisePosweg == 0 && s.DruckPreMenWeg == 0) {
        offen = false;
        einheit.clear();
        mengeText.clear();
        preisText.clear();
        ll.defineField("bPreisfett", "true", kTypeBool);
        ll.defineField("bUeberstrich", "true", kTypeBool);
    } else {
        ll.defineField("bUeberstrich", "false", kTypeBool);
    }
    // A title is marked by the grid's "T*" to "T*****" (lower case with the small-letters switch)
    // or by a unit that names it a title.
    const std::string &t1 = texte.titel, &t2 = texte.titelKurz;
    const std::string einheitKlein = DokDruckKlein(g.cell(posi::cMeh, row), s.DruckKleinschrift);
    const bool titel = enthaelt(einheitKlein, t1) || enthaelt(einheitKlein, t2) ||
                       enthaelt(cp1252::upper(g.cell(posi::cMeh, row)), "T*");
    // A title carries no amount: the line amount goes to 0 along with the texts, so the running
    // total does not move.
    if (titel && offen) {
        offen = false;
        if (!s.DruckTitelNr) posNr.clear();
        einheit.clear();
        mengeText.clear();
        preisText.clear();
        totalText.clear();
        lauf.ZeilenTotal = 0;
    }
    // With "Positionsnummern drucken" only the subtitle rows keep their number: the rule firms' layouts
    // rely on, whatever the caption suggests.
    if (s.DruckPosNr && !enthaelt(g.cell(posi::cMeh, row), t1)) posNr.clear();
    if (g.cell(posi::cMeh, row).empty() && !zt) {
        // "leer" is an internal mark for a row without a unit. The options below test for it, and
        // it becomes a blank before the field is defined, so it must not reach the layout.
        mengeText = "leer";
        preisText.clear();
        totalText.clear();
        lauf.ZeilenTotal = 0;
    }
    if (fall() == "4711" && offen) {
        offen = false;
        lauf.ZeilenTotal = 0;
        totalText.clear();
        mengeText = vonOben;
    }

    // 22.7 Print options, each on what the previous left.
    if (s.DruckMenge != 0) {
        lauf.DruckArt = 2;
        preisText.clear();
        totalText.clear();
        lauf.ZeilenTotal = 0;
    }
    if (s.DruckPreisManuell != 0) {
        // Dots to be filled in by hand appear only where there is a quantity. A subtotal gets dots
        // for its total alone. The amount goes to 0, so nothing is added up for prices that are
        // still open.
        if (mengeText.empty() || mengeText == "leer") {
            preisText.clear();
            totalText.clear();
            mengeText.clear();
        } else {
            preisText = kPunkte;
            totalText = fall() == "4722" ? "(..........)" : kPunkte;
        }
        if (zt) {
            preisText.clear();
            totalText = kPunkte;
        }
        lauf.ZeilenTotal = 0;
        lauf.DruckArt = 1;
    }
    if (s.DruckMengeManuell != 0) {
        if (mengeText.empty() || mengeText == "leer") {
            mengeText = " ";
            totalText.clear();
        } else {
            mengeText = kPunkte;
            totalText = fall() == "4722" ? "(..........)" : kPunkte;
        }
        if (zt) {
            mengeText.clear();
            totalText = kPunkte;
        }
        lauf.ZeilenTotal = 0;
        lauf.DruckArt = 1;
    }
    // Asks the grid and not the texts, which the options above may already have emptied or
    // replaced by dots.
    if (s.Druck0erPreise != 0 && g.number(posi::cPreis, row) == 0 && !zt) {
        preisText = " ";
        totalText = " ";
    }
    if (s.Druck0erPreise != 0 && g.number(posi::cMenge, row) == 0 && !zt) {
        if (fall() != "4711") mengeText.clear();
        totalText.clear();
    }
    if (s.DruckTotalText != 0) {
        einheit = " ";
        mengeText.clear();
        preisText.clear();
        lauf.DruckArt = 0;
    }
    if (s.DruckPreisePosweg != 0) {
        if (!zt) {
            if (fall() != "4711") preisText.clear();
            totalText.clear();
            // The running total does not yet contain this row. The kind is therefore 2 until an
            // earlier row has brought in an amount, and 0 after that.
            lauf.DruckArt = lauf.LaufendesTotal == 0 ? 2 : 0;
        } else {
            mengeText.clear();
            einheit.clear();
            preisText.clear();
            lauf.DruckArt = 0;
        }
    }
    if (s.DruckPreMenWeg != 0) {
        if (!zt) {
            preisText.clear();
            totalText.clear();
            mengeText.clear();
            einheit.clear();
            lauf.DruckArt = lauf.LaufendesTotal == 0 ? 2 : 0;
        } else {
            lauf.DruckArt = 0;
            preisText.clear();
            mengeText.clear();
            // A subtotal without prices still has to be recognisable, so its unit column shows the
            // subtotal text of the print language.
            einheit = texte.zwischentotal;
        }
    }
    if (s.DruckMengePreis != 0) {
        totalText.clear();
        if (zt) return kDokZeileWeglassen;
    }

    // 22.8, 22.9 The print kind of this row; the options' value stays for the next rows.
    const int druckArt = lauf.DruckArt;
    if (s.OhneUebertrag == 1) lauf.DruckArt = 2;
    if (s.DruckDeckblatt && zt) ll.defineField("bUeberstrich", "false", kTypeBool);

    // 23. Amount and running total.
    lauf.ZeilenTotal = runden(lauf.ZeilenTotal);
    // The cover sheet adds up the subtotals themselves, or nothing if none were chosen. Elsewhere
    // a subtotal must not count, because its rows already did: 100 and 50 followed by a subtotal
    // of 150 leave the running total at 150.
    if (s.DruckDeckblatt) {
        if (lauf.DeckblattOhneAuswahl) lauf.ZeilenTotal = 0;
        lauf.LaufendesTotal += lauf.ZeilenTotal;
    } else if (zt) {
        lauf.ZeilenTotal = 0;
    } else if (fall() != "4722") {
        lauf.LaufendesTotal += lauf.ZeilenTotal;
    }
    // Comes after OhneUebertrag and overrides it: with inclusive prices the kind is 0, or 2 if
    // prices are filled in by hand.
    if (t.mwstInklusive) lauf.DruckArt = s.DruckPreisManuell != 0 ? 2 : 0;

    // 24., 25.
    ll.defineField("PosNr", posNr, kTypeText);
    ll.defineField("Bezeichnung", beschreibung(lauf), kTypeRtf);
    if (mengeText == "leer") mengeText = " ";
    ll.defineField("Eh", einheit, kTypeText);
    ll.defineField("Menge", mengeText, kTypeText);
    ll.defineField("Preis", preisText, kTypeText);
    ll.defineField("Total", totalText, kTypeText);
    ll.defineField("iSteuerung", "0", kTypeNumber);
    ll.defineField("iDruckart", std::to_string(lauf.DruckArt), kTypeNumber);
    // Stays 0 for the rest of the job, and the discount rows hand on the same value.
    if (s.DruckBrieffunktion) lauf.DruckSpaltTxt = 0;
    ll.defineField("iSpalttxt", std::to_string(lauf.DruckSpaltTxt), kTypeNumber);
    ll.defineField("dLaufendesTotal", real(lauf.LaufendesTotal), kTypeNumber);
    ll.defineVariable("iTabAuto", "0", kTypeNumber);
    ll.defineVariable("bRegieRechnung", "false", kTypeBool);
    if (s.OhneUebertrag == 1) ll.defineField("bKeindtotalUebertrag", "true", kTypeBool);
    if (werte.ohneUebertragS1) ll.defineField("bKeinUebertragS1", "true", kTypeBool);
    if (werte.ohneUebertragFS) ll.defineField("bKeinUebertragFS", "true", kTypeBool);
    ll.defineField("dTotZeile", lauf.ZeilenTotal == 0 ? "0" : real(lauf.ZeilenTotal), kTypeNumber);
    lauf.DruckArt = druckArt;
    return kDokZeileDrucken;
}

// Prints the discount or surcharge of a position as a row of its own. It reads the same grid row
// as the position, and its amount completes what Devis_FillPosition added to the running total, so
// it belongs directly after it. The grid is not changed.
int Devis_FillRabattPosition(report::Engine& ll, int row, const DokDruckSchalter& s, const DokDruckTabelle& t,
                             DokDruckLauf& lauf) {
    const posi::PosiRaster& g = *t.posi;
    auto runden = [&](double v) { return JoxStrings::RoundTo5(v, 2, t.runden); };
    const std::string fall = g.cell(posi::cFall, row);
    const bool zt = istZwischentotal(fall);

    DokDruckZeilenWerte& werte = zeilenWerte(lauf);
    // These texts have their own language mark, because they are read at the first discount row
    // and not with the other settings.
    if (werte.rabattSprache != s.DruckSprache) {
        const JoxAppData& a = JoxAppData::Current();
        werte.rabattSprache = s.DruckSprache;
        werte.rabattTxt = a.ReadString("Voreinst", DokDruckSprachSchluessel("RabattPosTxt", s.DruckSprache), "");
        werte.zuschlagTxt = a.ReadString("Voreinst", DokDruckSprachSchluessel("ZuschlagPosTxt", s.DruckSprache), "");
        werte.rabattMeh = a.ReadString("Voreinst", DokDruckSprachSchluessel("RabattPosMeh", s.DruckSprache), "");
        werte.posiSchrift = a.ReadString("Posi Font", "Schriftart", "");
        werte.posiGrad = a.ReadInteger("Posi Font", "Grad", 0);
    }
    const std::string& format = werte.mengenFormat;
    lauf.ZeilenTotal = 0;
    const double f = g.number(posi::cRabatt, row);
    std::string vorlage, wert;
    // A positive value is a discount and shows the cell as typed, so 10 gives "10%". A negative
    // one is a surcharge and shows without its sign in the amount format, so -5 gives "5.00%".
    if (f > 0) {
        vorlage = werte.rabattTxt;
        wert = g.cell(posi::cRabatt, row) + "%";
    } else {
        vorlage = werte.zuschlagTxt;
        wert = posi::Format(kBetrag, -f) + "%";
    }
    // The first x of the template, small or capital, is the place for the percentage: "Rabatt x"
    // becomes "Rabatt 10%". An earlier word with an x in it would take the value instead. Without
    // an x the text is printed with no percentage.
    const std::size_t x = vorlage.find_first_of("xX");
    if (x != std::string::npos) vorlage.replace(x, 1, wert);
    vorlage = DokDruckKlein(vorlage, s.DruckKleinschrift);

    richtext::CharFormat schrift;
    if (!werte.posiSchrift.empty()) schrift.font = werte.posiSchrift;
    // RTF counts font sizes in half points, so a size of 10 becomes 20. With no size or font set,
    // the defaults of CharFormat stay.
    if (werte.posiGrad > 0) schrift.halfPoints = werte.posiGrad * 2;
    const std::string rtf = richtext::writeRtf(richtext::fromPlainText(vorlage, schrift));

    std::string einheit = werte.rabattMeh;
    std::string menge = posi::Format(format, 1);
    const double produkt = runden(g.number(posi::cMenge, row) * g.number(posi::cPreis, row));
    // The difference between the total in the grid and quantity times price: 180.00 - 200.00 =
    // -20.00 for a discount, and above 0 for a surcharge. It is shown as a quantity of 1 at that
    // price.
    lauf.ZeilenTotal = runden(g.number(posi::cTotal, row) - produkt);
    std::string preis = posi::Format(kBetrag, lauf.ZeilenTotal), total = preis;

    ll.defineField("bPreisfett", "false", kTypeBool);
    ll.defineField("NettoTxt", g.row(row).netto.an ? zeilenTexte(lauf, s).netto : " ", kTypeText);

    int steuerung = 0;
    if (s.DruckMenge != 0) {
        lauf.DruckArt = 2;
        preis.clear();
        total.clear();
        lauf.ZeilenTotal = 0;
    }
    if (s.DruckPreisManuell != 0) {
        preis = menge.empty() ? "" : kPunkte;
        total = preis;
        lauf.ZeilenTotal = 0;
        lauf.DruckArt = 1;
    }
    if (s.Druck0erPreise != 0 && g.number(posi::cPreis, row) == 0 && !zt) {
        preis.clear();
        total.clear();
    }
    if (s.Druck0erPreise != 0 && g.number(posi::cMenge, row) == 0 && !zt) {
        menge.clear();
        total.clear();
    }
    if (s.DruckTotalText != 0) {
        einheit = " ";
        menge.clear();
        preis.clear();
        lauf.DruckArt = 0;
    }
    if (s.DruckPreisePosweg != 0) {
        if (!zt) {
            if (fall != "4711") preis.clear();
            total.clear();
            lauf.DruckArt = lauf.LaufendesTotal != 0 ? 0 : 2;
        } else {
            menge.clear();
            einheit.clear();
            preis.clear();
            lauf.DruckArt = 0;
        }
    }
    if (s.DruckPreMenWeg != 0) {
        if (!zt) {
            preis.clear();
            total.clear();
            menge.clear();
            einheit.clear();
            lauf.DruckArt = lauf.LaufendesTotal != 0 ? 0 : 2;
        } else {
            lauf.DruckArt = 0;
            preis.clear();
            menge.clear();
            einheit = zeilenTexte(lauf, s).zwischentotal;
        }
    }
    if (s.DruckMengePreis != 0) total.clear();

    const int k = lauf.DruckArt;
    // OhneUebertrag and inclusive prices change only this local copy. The kind the options stored
    // in `lauf` stays in force for the following rows.
    int druckArt = s.OhneUebertrag == 1 ? 2 : k;
    // On a cover sheet only the discount of a subtotal is shown. The others leave before their
    // amount reaches the running total.
    if (s.DruckDeckblatt && !zt) {
        lauf.DruckArt = k;
        return kDokZeileWeglassen;
    }
    if (s.DruckDeckblatt) steuerung = 17;
    lauf.ZeilenTotal = runden(lauf.ZeilenTotal);
    lauf.LaufendesTotal += lauf.ZeilenTotal;
    if (t.mwstInklusive) druckArt = s.DruckPreisManuell != 0 ? 2 : 0;

    ll.defineField("PosNr", "", kTypeText);
    ll.defineField("Bezeichnung", rtf, kTypeRtf);
    ll.defineField("Eh", einheit, kTypeText);
    ll.defineField("Menge", menge, kTypeText);
    ll.defineField("Preis", preis, kTypeText);
    ll.defineField("Total", total, kTypeText);
    ll.defineField("iSteuerung", std::to_string(steuerung), kTypeNumber);
    ll.defineField("iDruckart", std::to_string(druckArt), kTypeNumber);
    ll.defineField("iSpalttxt", std::to_string(lauf.DruckSpaltTxt), kTypeNumber);
    ll.defineField("dLaufendesTotal", real(lauf.LaufendesTotal), kTypeNumber);
    ll.defineField("dTotZeile", real(lauf.ZeilenTotal), kTypeNumber);
    ll.defineVariable("iTabAuto", "0", kTypeNumber);
    lauf.DruckArt = k;
    return kDokZeileDrucken;
}

// Returns the row after the last filled one, so it serves as an exclusive end. With 6 rows, of
// which 4 and 5 are empty, the result is 4. Row 0 is not examined, so a grid of empty rows gives
// 1.
int Devis_LetztePosition(const posi::PosiRaster& g) {
    int e = g.rowCount();
    for (int r = e - 1; r >= 1; --r) {
        // The text is compared without its RTF codes, because an RTF text with nothing to show is
        // still not an empty string. A page break (1000) or a "." mark counts as content, even if
        // the rest of the row is empty.
        const bool leer = g.cell(posi::cPosNr, r).empty() && richtext::rtfToPlainText(g.cell(posi::cText, r)).empty() &&
                          g.cell(posi::cMark, r) != "." && JoxStrings::ToInteger(g.cell(posi::cFall, r)) != 1000 &&
                          g.cell(posi::cMeh, r).empty();
        if (!leer) break;
        --e;
    }
    return e;
}

int Devis_AnzahlKERabatt(const kondi::TextRaster& kond, const std::string& block) {
    const bool tk = cp1252::lower(block) == "tk";
    // With "KERab0ProzPrinten" on, block "tk" counts all rows ahead of block 2, including those
    // without a discount: a block row of 6 gives 5. If the cost-type discounts total 0, the answer
    // is 0.
    if (tk && JoxAppData::Current().ReadBool("Doku", "KERab0ProzPrinten", false))
        return kondi::Kostenart_Rabatt_Total(kond) == 0 ? 0 : kondi::Blockzeile(kond, 2) - 1;
    std::string buchstabe = block;
    // A leading T is dropped and the next letter is the cost type: "TA" and "A" both look for "A".
    // If no letter is left, the count is 0.
    if (!buchstabe.empty() && (buchstabe[0] == 'T' || buchstabe[0] == 't')) buchstabe.erase(0, 1);
    buchstabe = buchstabe.substr(0, 1);
    int n = 0;
    // Starts at row 1. A row counts if column 1 begins with the letter and column 8 is filled.
    for (int r = 1; r < kond.rowCount(); ++r)
        if (!buchstabe.empty() && kond.cell(1, r).rfind(buchstabe, 0) == 0 && !kond.cell(8, r).empty()) ++n;
    return n;
}
