/*
 * Fills the named fields and variables of the report engine for the later blocks of the A4 invoice
 * and for the list page. Values come from three places: the settings read through JoxAppData,
 * captions looked up by key in the print language, and the conditions grid of the document.
 * PrintTotale handles one totals block per call: title rows in the grid mark where the block lies,
 * and each row that prints sets its fields first and then sends one line to the engine. The other
 * methods mostly define page variables such as footers, fonts and watermarks, while
 * DefineTrickLinie takes places back from the engine's notifications and turns them into
 * variables. Several methods write the same names, so the order in which they are called decides
 * which value stands.
 */
#include "printing/DokDruckA4Hoch01.h"

#include <algorithm>

#include "conditions/KondiBerechnen.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "printing/DokDruckSeite.h"
#include "printing/LLWerte.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "positions/Zahlformat.h"
#include "printing/DokDruckTotale.h"
#include "printing/DokDruckVariablen.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypeText;

std::string real(double v) { return report::numberText(v); }
// A document without a conditions grid gets one shared empty grid, so callers need no null test.
// It is static because a reference to it leaves the function.
const kondi::TextRaster& raster(const DokDruckTabelle& t) {
    static const kondi::TextRaster leer;
    return t.kond ? *t.kond : leer;
}
// A setting in the ticked user-interface language; the variant stands even when empty.
std::string menueWert(const std::string& key, const DokDruckSchalter& s) {
    return JoxAppData().ReadString("Voreinst", DokDruckSprachSchluessel(key, s.MenueSprache), "");
}

struct Block {
    const char* code;
    int von, bis;  // title rows by block number
};
// Neighbouring blocks share a title row: the one that ends TK opens TA. The rows of a block lie
// strictly between its two title rows. "TITxt" has no entry because PrintTotale branches off
// before the lookup.
const Block kBloecke[] = {{"TK", 1, 2}, {"TA", 2, 3}, {"TM", 3, 4}, {"TL", 4, 5}, {"TT", 5, 6}, {"TN", 6, 7}};

}  // namespace

// Captions follow the print language, whereas menueWert picks its setting by the menu language;
// one printed line can combine both.
std::string LLA4Hoch01::text(const std::string& key) const { return IniTexte::Text(key, "", s_.DruckSprache); }

// Declares the names that mwstErklaerung fills later. The print flag starts as "false" here and is
// switched on there.
void LLA4Hoch01::DefineMwstInkl() {
    ll_.defineField("bMWStInklPrinten", "false", kTypeBool);
    ll_.defineField("vMWStInklTxtBez", "Total ohne MWSt", kTypeText);
    ll_.defineField("vMWStInklTxtSatz", "MWSt-Satz", kTypeText);
    ll_.defineField("vMWStInklTxtBetrag", "MWSt-Betrag", kTypeText);
}

// Prints one caption line and then one line per VAT row, all through the same three text fields.
// The flags of the normal totals lines are switched off first, so that only the explanation is
// marked for printing.
void LLA4Hoch01::mwstErklaerung() {
    const kondi::TextRaster& k = raster(t_);
    ll_.defineField("vAbzGrpKopfTxt", " ", kTypeText);
    ll_.defineField("vAbzTyp", "TI", kTypeText);
    ll_.defineField("bRPrinten", "false", kTypeBool);
    ll_.defineField("bAbzPrinten", "false", kTypeBool);
    ll_.defineField("bAbzTitel", "false", kTypeBool);
    ll_.defineField("bMWStInklPrinten", "true", kTypeBool);
    const std::string w = menueWert("MWStTxtTotInkl", s_);
    auto klein = [&](const std::string& v) { return DokDruckKlein(v, s_.DruckKleinschrift); };
    ll_.defineField("vMWStInklTxtBez", klein(text("T_655") + " " + w), kTypeText);
    ll_.defineField("vMWStInklTxtSatz", klein(w + text("T_656")), kTypeText);
    ll_.defineField("vMWStInklTxtBetrag", klein(w + text("T_657")), kTypeText);
    // The captions must go out before the loop, which overwrites the same three fields with
    // figures.
    DokDruckZeileDrucken(ll_);
    const int tt = kondi::Blockzeile(k, 5), nt = kondi::Blockzeile(k, 6);
    // The VAT rows lie between title rows 5 and 6. A title row of 0 means there is no such block;
    // without the test on tt the loop would start at row 1, among the rows of other blocks.
    for (int r = tt + 1; tt > 0 && r < nt; ++r) {
        const double mwst = JoxStrings::ToNumber(k.cell(9, r), true);
        // With VAT included, column 4 holds the gross amount and the tax has to come off: 108.10
        // less 8.10 gives 100.00. Otherwise column 4 is already the net amount.
        const double ohne = t_.mwstInklusive ? k.number(4, r) - mwst : k.number(4, r);
        ll_.defineField("vMWStInklTxtSatz", posi::Format("#,###,##0.00 %", k.number(3, r)), kTypeText);
        ll_.defineField("vMWStInklTxtBetrag", klein(s_.DruckWaehrung + posi::Format(" #,###,##0.00", mwst)), kTypeText);
        ll_.defineField("vMWStInklTxtBez", klein(s_.DruckWaehrung + posi::Format(" #,###,##0.00", ohne)), kTypeText);
        DokDruckZeileDrucken(ll_);
    }
}

// Walks the rows of one block, recalculates percent rows, adds up the block sum and prints each
// row that qualifies. "TITxt" returns 0 although it prints lines, because those are not conditions
// rows. An unknown code also returns 0, but the heading fields have been set by then.
int LLA4Hoch01::PrintTotale(const std::string& block, int count, int last) {
    if (block == "TITxt") {
        mwstErklaerung();
        return 0;
    }
    const kondi::TextRaster& k = raster(t_);
    JoxAppData a;
    // The explanation table sets some of these flags the other way round, so each block states
    // them anew instead of relying on what ran before.
    ll_.defineField("bAbzTitel", "true", kTypeBool);
    ll_.defineField("bRTxtPrinten", "false", kTypeBool);
    ll_.defineField("bRPrinten", "false", kTypeBool);
    ll_.defineField("bAbzPrinten", "true", kTypeBool);
    ll_.defineField("vRapNr", "", kTypeText);
    ll_.defineField("vAbzTyp", block, kTypeText);
    ll_.defineField("bAbzMinus", "false", kTypeBool);

    std::string kopf;
    if (block == "TK") {
        // TK takes its heading from the setting in the menu language and falls back to the caption
        // in the print language when that is empty. TT matches none of these branches and keeps an
        // empty heading.
        kopf = menueWert("RabattKE", s_);
        if (kopf.empty()) kopf = text("T_648");
    } else if (block == "TA" || block == "TM") {
        kopf = a.ReadString("Voreinst", "RabattTxt", "");
    } else if (block == "TL") {
        kopf = text("T_1200");
    } else if (block == "TN") {
        kopf = text("T_295");
    }
    // Blocks TL and TT keep the "false" set above, whatever the switch says.
    if (s_.DruckMinus != 0 && block != "TL" && block != "TT") ll_.defineField("bAbzMinus", "true", kTypeBool);
    ll_.defineField("vAbzGrpKopfTxt", s_.AbzDrucken ? kopf : "", kTypeText);

    const Block* b = nullptr;
    for (const auto& x : kBloecke)
        if (block == x.code) b = &x;
    if (!b) return 0;
    // Counts the rows of the block in the grid, including rows that the test on druckt further
    // down may skip.
    const int n = kondi::Kondi_Block_Anzahl(k, block, false);
    // The block sum appears on the row whose running number reaches this value. With 3 expected,
    // rows one and two carry a total of 0 and the third the sum; if only two rows print, the sum
    // does not appear. The caller's count must therefore match the rows that really print. TT
    // ignores that count and uses the grid's own.
    int erwartet = block == "TT" ? n : count;
    const int von = kondi::Blockzeile(k, b->von), bis = kondi::Blockzeile(k, b->bis);
    double summe = 0;
    int gedruckt = 0;
    const bool alleKE = a.ReadBool("Doku", "KERab0ProzPrinten", false);
    const bool mwstZeilen = block == "TT";
    // TK is the first block and may have no title row: with von at 0 it starts at row 1. For the
    // other blocks a missing title row sets the start to bis, so the loop does not run.
    for (int r = (von > 0 || block == "TK") ? von + 1 : bis; r < bis; ++r) {
        const std::string key = k.cell(1, r);
        // 1. Row text.
        std::string zeile;
        if (mwstZeilen && !t_.mwstInklusive) {
            // The text of a VAT row is sought in three steps: the variant of the menu language if
            // one is set, then the general setting, then caption T_245. The caption is written
            // back to the general setting, where the next row or print finds it in the second
            // step.
            zeile = s_.MenueSprache != 0 ? menueWert("MWStTxtMwstZeile", s_) : "";
            if (zeile.empty()) zeile = a.ReadString("Voreinst", "MWStTxtMwstZeile", "");
            if (zeile.empty()) {
                zeile = text("T_245");
                a.WriteString("Voreinst", "MWStTxtMwstZeile", true, zeile);
            }
            // With several VAT rates the letter ties the row to its rate: key T2 gives " B)".
            if (s_.MwstMehrere) {
                if (key == "T1") zeile += " A)";
                if (key == "T2") zeile += " B)";
                if (key == "T3") zeile += " C)";
            }
        } else {
            // VAT rows also come here when VAT is included, and then show the text stored in the
            // grid. The cost-type marker is worked out from the finished text, so the net note has
            // to be appended before it.
            zeile = k.cell(2, r);
            if (s_.NettoPos) zeile += " (" + text("T_2448") + ")";
            zeile = kondi::Kostenart_Kennzeichen(zeile, a.ReadBool("Doku", "KERabKennzPrinten", false),
                                                 t_.kostenartNamen, t_.kostenartBuchstaben) +
                    zeile;
        }
        ll_.defineField("vAbzTxt", zeile, kTypeText);

        // 2., 3. Values, and whether the row prints.
        const double p = k.number(3, r), f = k.number(4, r), basis = k.number(7, r);
        // VAT rows keep their amount in column 9 as text, the other rows in column 8.
        double betrag = mwstZeilen ? JoxStrings::ToNumber(k.cell(9, r), true) : k.number(8, r);
        // A row with amount 0 still prints in two cases: key T3 with something in column 4, for
        // example a base of 250.00 without tax, and keys containing K when the setting asks for
        // zero cost-type rows.
        const bool druckt = betrag != 0 || (key == "T3" && !k.cell(4, r).empty()) ||
                            (alleKE && key.find('K') != std::string::npos);
        // Skipped rows leave before gedruckt is raised and before a sum variable is touched, so
        // they affect neither the return value nor the running totals.
        if (!druckt) continue;

        ll_.setOption(107, a.ReadFloat("Positionen", "Totaloben") != 0.0f ? 1 : 0);
        // 5. The page sum is the base of the percent rows.
        if (s_.RapportFormat1 && mwstZeilen) ll_.defineSumVariable("@SeitenSumme", k.cell(4, r));
        // The merged list prints its rows as the grid rounds them and takes its totals from the
        // second totals: the running total goes on from the total before VAT, so that the invoice
        // ends on the amount its slip asks for.
        if (s_.RapportFormat1 && mwstZeilen && gedruckt == 0)
            ll_.defineSumVariable("@Laufend", real(k.number(10, kondi::Blockzeile(k, 5))));
        // Has to be read after the definitions above, because in the merged list a VAT row works
        // with the base just written to this variable.
        const std::string seitenSumme = ll_.sumVariable("@SeitenSumme");
        // With net positions the base comes from column 7 of the row itself instead of the page
        // sum.
        const double summeSeite = JoxStrings::ToNumber(s_.NettoPos ? k.cell(7, r) : seitenSumme, false);
        ++gedruckt;

        // 6. Explanation and base.
        double e;
        // Splits percent rows from fixed amounts. A row with 0 in column 4, or a VAT row, shows
        // its percentage and gets a base in e; a fixed amount shows itself and sets e to 0, so the
        // calculation further down leaves it alone. The sign flips only for VAT rows with a
        // negative base: rate 8 on -200 is shown as -8.
        if (f == 0 || mwstZeilen) {
            ll_.defineField("vAbzErklaerung",
                            posi::Format("#,##0.00 %", f < 0 ? -p : p) + " " + text("T_649"), kTypeText);
            e = basis;
        } else {
            ll_.defineField("vAbzErklaerung", s_.DruckWaehrung + " " + posi::Format("##,###,##0.00", f), kTypeText);
            e = 0;
        }
        if (mwstZeilen) {
            // For VAT rows this replaces the base taken from column 7: normally with column 4, but
            // with the page sum when a choice of cost types is printed in Regie mode.
            e = s_.KostenartenAuswahl && s_.RegieModus ? JoxStrings::ToNumber(seitenSumme, false) : f;
            ll_.defineField("bAbzMWST", "true", kTypeBool);
        } else {
            ll_.defineField("bAbzMWST", "false", kTypeBool);
        }

        // 8. Amount.
        if (e != 0) {
            // TK applies its percentage to the row's own base: 10 on 500 gives 50. Other percent
            // rows use summeSeite, so 2 on a page sum of 1000 gives 20, even though the base shown
            // is e. VAT rows keep the amount read from column 9.
            if (block == "TK")
                betrag = e * 0.01 * p;
            else if (!mwstZeilen)
                betrag = summeSeite * 0.01 * p;
            if (t_.runden) betrag = JoxStrings::RoundTo5(betrag, 2, true);
            ll_.defineField("dAbzBasis", real(e), kTypeNumber);
            if (n == 1) erwartet = 1;
            // In a block with a single row the amount column stays 0 and the amount appears only
            // as the block total.
            ll_.defineField("dAbzBetrag", n == 1 ? "0" : real(betrag), kTypeNumber);
        } else {
            ll_.defineField("dAbzBasis", "0", kTypeNumber);
            ll_.defineField("dAbzBetrag", n == 1 ? "0" : real(betrag), kTypeNumber);
        }
        // The sum is taken before the rounding below, which only affects dTotal.
        summe += betrag;
        ll_.defineField("dAbzTotal", real(summe), kTypeNumber);

        // 9. - 11.
        betrag = JoxStrings::RoundTo5(betrag, 2, t_.runden);
        // Deductions reach dTotal as negative amounts, a discount of 50 as -50; TL and VAT rows
        // keep their sign.
        ll_.defineField("dTotal", real(block == "TL" || mwstZeilen ? betrag : -betrag), kTypeNumber);
        std::string label = text("T_625");
        if (block == "TN") label = a.ReadString("Voreinst", "RestanzTxt", "");
        if (mwstZeilen) {
            label = a.ReadString("Voreinst", DokDruckSprachSchluessel("EndeTotalTxt", s_.DruckSprache), text("T_123"));
            // The default in the call above serves a missing entry; this test also catches an
            // entry that exists but is empty.
            if (label.empty()) label = text("T_123");
        }
        // In the closing block the label chosen above is dropped for the caption of the grand
        // total, and the line type changes to "TIb". This applies to each printed row of the
        // block, not just to its last one.
        if (last == 1) {
            label = text("T_123") + " " + s_.DruckWaehrung;
            if (a.ReadFloat("Mwst", "exklusive") == 1.0f)
                label += " (" + text("T_214") + " " + a.ReadString("Voreinst", "MWStTxt", "") + ")";
            ll_.defineField("vAbzZwTotal", DokDruckKlein(label, s_.DruckKleinschrift), kTypeText);
            ll_.defineField("vAbzTyp", "TIb", kTypeText);
            ll_.defineField("bUnterStrichPrinten", "true", kTypeBool);
        } else {
            ll_.defineField("vAbzZwTotal", DokDruckKlein(label + " " + s_.DruckWaehrung, s_.DruckKleinschrift),
                            kTypeText);
        }
        // Only the expected last row shows the block sum.
        if (gedruckt < erwartet) ll_.defineField("dAbzTotal", "0", kTypeNumber);
        DokDruckZeileDrucken(ll_);
    }
    return gedruckt;
}

// Searches only the rows above title row 2, which form the TK block. The grid key lacks the
// leading T, so "K3" answers to "TK3". A filled column 8 counts even if the amount in it is zero;
// a key that is not found gives 0.
int LLA4Hoch01::KERabattWert(const std::string& key) {
    const kondi::TextRaster& k = raster(t_);
    const int at = kondi::Blockzeile(k, 2);
    for (int r = 1; r < at; ++r)
        if ("T" + k.cell(1, r) == key) return k.cell(8, r).empty() ? 0 : 1;
    return 0;
}

// Goes through the cost types from 0 to 9, so the markers stand in that order and not in the order
// of the grid rows.
std::string LLA4Hoch01::KERabattKennung() {
    std::string out;
    for (int i = 0; i < 10; ++i)
        if (KERabattWert("TK" + std::to_string(i)) == 1) out += t_.kostenartBuchstaben[static_cast<std::size_t>(i)];
    return out.substr(0, 49);
}

// --- closing text, footers, title supplement, pre-text ------------------------------------------

void LLA4Hoch01::DefineSchlusstext() {
    ll_.defineVariable("vRTFSchlusstxt", "Schlusstext", report::kTypeRtf);
    ll_.defineVariable("iSchlusstxtAnzZei", "2", kTypeNumber);
    ll_.defineVariable("bSchlusstxtPrinten", "true", kTypeBool);
    ll_.defineVariable("bSchlusstxtaufeineSeite", s_.SchlusstextAufNeueSeite ? "true" : "false", kTypeBool);
}

LLA4Hoch01::Fusszeile LLA4Hoch01::fusszeile(const char* seitenKey) {
    JoxAppData a;
    // The footer section is numbered 200 above the letterhead last used: letterhead 3 reads
    // "Fusszeile203". Both page kinds share its height and differ only in the key that switches
    // printing on, which DruckFusszeilen overrides.
    const std::string section = "Fusszeile" + std::to_string(a.ReadInteger("Briefkopf", "Lastdruck", 0) + 200);
    Fusszeile f;
    f.y = a.ReadInteger(section, "oben", 0);
    f.printed = a.ReadInteger(section, seitenKey, 0) != 0 || s_.DruckFusszeilen;
    return f;
}

LLA4Hoch01::Fusszeile LLA4Hoch01::FusszeileS1PosY() { return fusszeile("erste Seite"); }
LLA4Hoch01::Fusszeile LLA4Hoch01::FusszeileFSPosY() { return fusszeile("folgende Seiten"); }

void LLA4Hoch01::FillFusszeileS1() {
    const Fusszeile f = FusszeileS1PosY();
    ll_.defineVariable("iFusszeilePosY", std::to_string(f.y), kTypeNumber);
    const std::string rtf = DokDruckFusszeileRtf(JoxAppData().ReadInteger("Briefkopf", "Lastdruck", 0));
    ll_.defineVariable("vRTFFusszeile", rtf, report::kTypeRtf);
    ll_.defineVariable("vRTFFusszeile2", rtf, report::kTypeRtf);
    ll_.defineVariable("bFusszeileEin", f.printed ? "true" : "false", kTypeBool);
}

// Overwrites iFusszeilePosY and vRTFFusszeile, which FillFusszeileS1 also sets, so the later call
// wins. The text of vRTFFusszeile2 is set only by the first-page method; here only its print flag
// changes.
void LLA4Hoch01::FillFusszeileFS() {
    const Fusszeile f = FusszeileFSPosY();
    ll_.defineVariable("iFusszeilePosY", std::to_string(f.y), kTypeNumber);
    ll_.defineVariable("vRTFFusszeile", DokDruckFusszeileRtf(JoxAppData().ReadInteger("Briefkopf", "Lastdruck", 0)),
                       report::kTypeRtf);
    ll_.defineVariable("bFusszeile2Ein", f.printed ? "true" : "false", kTypeBool);
}

void LLA4Hoch01::FillTotAllerRap(const std::string& dokTyp) {
    // Stays 0 when the database does not open or the document type is unknown, which leads to
    // caption T_2080. Only the value 2 selects T_2341.
    std::int64_t po = 0;
    if (TpSQLitefrm::JoxSqlConnect_DB(6, "", "")) {
        TpSQLitefrm::CreateTable(6);
        if (TpSQLitefrm::SelectRecord("DT_BEZEICHNUNG", dokTyp, "JoxTable") && !TpSQLitefrm::dataSet().eof())
            po = TpSQLitefrm::dataSet().fieldByName("DT_PO").asInteger();
        // The data set is closed before its database, and also when no record matched.
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::CloseDataBase();
    }
    ll_.defineField("vFTotalAllerRapTxt", text(po == 2 ? "T_2341" : "T_2080"), kTypeText);
    ll_.defineField("bTotAllerRap", "false", kTypeBool);
    ll_.defineField("dTotAllerRap", "0", kTypeNumber);
}

// The height is passed through unchanged; the method only defines the font, place and text of the
// supplement.
int LLA4Hoch01::FillTitelErgS1(const std::string& titelErg, int hoehe) {
    JoxAppData a;
    const std::string f = "Titelerg Font";
    auto an = [&](const char* key) { return a.ReadInteger(f, key, 0) == 1 ? "true" : "false"; };
    ll_.defineVariable("vTitelErgSchrArt", a.ReadString(f, "Schriftart", ""), kTypeText);
    ll_.defineVariable("iTitelErgSchrPt", std::to_string(a.ReadInteger(f, "Grad", 0)), kTypeNumber);
    ll_.defineVariable("bTitelErgSchrFett", an("Schriftgrad Fett"), kTypeBool);
    ll_.defineVariable("bTitelErgSchrKursiv", an("Schriftgrad Kursiv"), kTypeBool);
    ll_.defineVariable("bTitelErgSchrUnter", an("Schriftgrad Unterstrichen"), kTypeBool);
    ll_.defineVariable("iTitelErgPosX", std::to_string(LLWerte().TitelErgPosX("RR")), kTypeNumber);
    ll_.defineVariable("iTitelErgAbstTitel", std::to_string(a.ReadInteger("RegieRechnung", "TitelErgPosY", 3)),
                       kTypeNumber);
    // Line feeds are removed without a replacement, so "A", line feed, "B" becomes "AB".
    std::string t;
    for (char c : titelErg)
        if (c != '\n') t += c;
    ll_.defineVariable("vTitelErgS1", t, kTypeText);
    return hoehe;
}

void LLA4Hoch01::VortextRtf(const std::string& vortext, const std::vector<std::string>& reportNumberList) {
    JoxAppData a;
    std::string liste = text("T_97") + ":";
    for (const auto& nr : reportNumberList) liste += "\t" + real(JoxStrings::ToNumber(nr, false));
    richtext::CharFormat schrift;
    schrift.font = a.ReadString("Posi Font", "Schriftart", "");
    const int grad = a.ReadInteger("Posi Font", "Grad", 0);
    // RTF counts font sizes in half points, so 11 becomes 22. Without a stored size the default of
    // CharFormat stays.
    if (grad > 0) schrift.halfPoints = grad * 2;
    const std::string ganz = vortext + "\n\n" + text("T_2224") + "\n" + liste;
    ll_.defineVariable("vRTFVortxt", richtext::writeRtf(richtext::fromPlainText(ganz, schrift)), report::kTypeRtf);
    ll_.defineVariable("bVortxtPrinten", "true", kTypeBool);
}

// Returns the distance from the debtor's address to the lower address that was picked. With debtor
// 50, second address 80, third 70, sender 40 and the VAT line at 100, the third address replaces
// the second and the result is 20.
int LLA4Hoch01::MwstVersatzY(int gedruckteAdressen) {
    if (gedruckteAdressen >= 3) return 0;
    LLWerte w;
    const int d = w.DebiY("RR"), g = w.GehtanY("RR"), z = w.ZKY("RR"), ab = w.AbsenderY("RR"), m = w.MwstY("RR");
    // Each place is compared with the debtor's: of those below it the last in this order wins.
    int unten = d;
    if (g > d) unten = g;
    if (z > d) unten = z;
    if (ab > d) unten = ab;
    const int oben = std::min(std::min(d, g), std::min(z, ab));
    // A VAT line above all four addresses is not affected by them and stays where it is.
    return m < oben ? 0 : unten - d;
}

void LLA4Hoch01::DefineWasserzeichen() {
    JoxAppData a;
    auto b = [&](const char* section, const char* key) { return a.ReadBool(section, key, false) ? "true" : "false"; };
    ll_.defineVariable("bWasserZeichen1Orig", "false", kTypeBool);
    if (a.ReadBool("WasserZeichen1", "druckenOrig", false)) ll_.defineVariable("bWasserZeichen1Orig", "true", kTypeBool);
    ll_.defineVariable("bWasserZeichen1Kopie", "false", kTypeBool);
    if (a.ReadBool("WasserZeichen1", "druckenKopie", false))
        ll_.defineVariable("bWasserZeichen1Kopie", "true", kTypeBool);
    ll_.defineVariable("bWasserZeiOrig", b("WasserZeichen", "druckenOrig"), kTypeBool);
    ll_.defineVariable("bWasserZeiKopie", b("WasserZeichen", "druckenKopie"), kTypeBool);
    ll_.defineVariable("vWasserZeiOrig", a.ReadString("WasserZeichen", "TextOrig", ""), kTypeText);
    ll_.defineVariable("vWasserZeiKopie", a.ReadString("WasserZeichen", "TextKopie", ""), kTypeText);
}

// Builds the statement with named parameters and returns the letters to bind beside it, so no
// value is written into the SQL text.
LLA4Hoch01::Abfrage LLA4Hoch01::PositionenQuery(int reportNumber, int costTypeMask, bool posSortierung) {
    Abfrage q;
    q.rapnr = reportNumber;
    q.sql = "SELECT * FROM JoxPosi WHERE RAPNR = :RAPNR";
    // The ten cost types fill bits 0 to 9, so 1023 means all of them and needs no filter. Mask 5
    // sets bits 2 and 0 and gives "KETYP = :KE2 OR KETYP = :KE0".
    if (costTypeMask < 1023) {
        std::string bedingung;
        for (int bit = 9; bit >= 0; --bit) {
            if (!(costTypeMask & (1 << bit))) continue;
            const std::string name = "KE" + std::to_string(bit);
            if (!bedingung.empty()) bedingung += " OR ";
            bedingung += "KETYP = :" + name;
            q.buchstaben.emplace_back(name, t_.kostenartBuchstaben[static_cast<std::size_t>(bit)]);
        }
        // The brackets keep the OR chain from loosening the RAPNR condition. A mask of 0 adds no
        // condition and thus selects all positions of the report.
        if (!bedingung.empty()) q.sql += " AND (" + bedingung + ")";
    }
    q.sql += posSortierung ? " ORDER BY POSNR, SPNR" : " ORDER BY PKEY";
    return q;
}

// --- list page frame and fonts -------------------------------------------------------------------

void LLA4Hoch01::DefineSchriften() {
    JoxAppData a;
    struct Gruppe {
        const char *section, *name, *pt, *fett, *kursiv, *unter;
    };
    const Gruppe gruppen[] = {
        {"Titel Font", "vSchriftTitel", "iSchriftTitPt", "bSchriftTitFett", "bSchriftTitKursiv", nullptr},
        {"Titelerg Font", "vFontTitErg", "iFontTitErgPt", "bFontTitErgFett", "bFontTitErgKursiv", "bFontTitErgUnterline"},
        {"Adressen Font", "vFontAdressen", "iFontAdressenPt", "bFontAdressenFett", "bFontAdressenKursiv",
         "bFontAdressenUnterline"},
        {"PosTitel Font", "vPosTitelAdr", "iFontPosTitelPt", "bFontPosTitelFett", "bFontPosTitelKursiv",
         "bFontPosTitelUnterline"},
        {"FixTexte Font", "vFontFixText", "iFontFixTextPt", "bFontFixTextFett", "bFontFixTextKursiv",
         "bFontFixTextUnterline"},
        {"DokuNr Font", "vDokuNrAdr", "iFontDokuNrPt", "bFontDokuNrFett", "bFontDokuNrKursiv", "bFontDokuNrUnterline"},
    };
    // Any value other than 0 switches a style on here, while FillTitelErgS1 and mitSchrift accept
    // only 1.
    auto an = [&](const char* section, const char* key) { return a.ReadInteger(section, key, 0) != 0 ? "true" : "false"; };
    for (const auto& g : gruppen) {
        ll_.defineVariable(g.name, a.ReadString(g.section, "Schriftart", ""), kTypeText);
        ll_.defineVariable(g.pt, std::to_string(a.ReadInteger(g.section, "Grad", 0)), kTypeNumber);
        ll_.defineVariable(g.fett, an(g.section, "Schriftgrad Fett"), kTypeBool);
        ll_.defineVariable(g.kursiv, an(g.section, "Schriftgrad Kursiv"), kTypeBool);
        // The title group has no underline variable and carries a null pointer instead.
        if (g.unter) ll_.defineVariable(g.unter, an(g.section, "Schriftgrad Unterstrichen"), kTypeBool);
    }
    ll_.defineVariable("bKleinschrift", an("Rudud", "Kleinschrift"), kTypeBool);
}

void LLA4Hoch01::DefineListenSeite(const std::string& fakturaNr, const std::string& dokNr, const std::string& titelErg,
                                   const std::string& titelErgRtf, const std::string& projekt) {
    using report::kTypePicture;
    JoxAppData a;
    LLWerte w;
    DefineSchriften();
    auto num = [&](const char* name, const char* key) {
        ll_.defineVariable(name, std::to_string(a.ReadInteger("Liste", key, 0)), kTypeNumber);
    };
    // Works the opposite way to the helper below: a stored 0 gives "true".
    auto weg = [&](const char* key) { return a.ReadFloat("Liste", key) == 0.0f ? "true" : "false"; };
    auto an = [&](const char* key) { return a.ReadInteger("Liste", key, 0) != 0 ? "true" : "false"; };
    ll_.defineVariable("iA4Breite", std::to_string(w.SeitenBreite("RR")), kTypeNumber);
    // The width goes out under the same name twice, once as a variable and once as a field.
    ll_.defineField("iA4Breite", std::to_string(w.SeitenBreite("RR")), kTypeNumber);
    ll_.defineVariable("iA4Hoehe", std::to_string(w.SeitenHoehe("RR")), kTypeNumber);
    num("iSeiRaLi1", "SeiRaLi1");
    num("iSeiRaRe1", "SeiRaRe1");
    num("iSeiRaOb1", "SeiRaOb1");
    // The setting key is spelt without the t of the variable name, and likewise for the following
    // pages; a changed key would no longer find the stored value.
    num("iSeiRaUnt1", "SeiRaUn1");
    ll_.defineVariable("bLinieKopfS1weg", weg("LiniewegS1"), kTypeBool);
    num("iSeiRaLiFS", "SeiRaLiFS");
    num("iSeiRaReFS", "SeiRaReFS");
    num("iSeiRaObFS", "SeiRaObFS");
    num("iSeiRaUntFS", "SeiRaUnFS");
    ll_.defineVariable("bLinieKopfFSweg", weg("LiniewegFS"), kTypeBool);
    ll_.defineVariable("vFirma", a.ReadString("Liste", "Firma", ""), kTypeText);
    ll_.defineVariable("vListenTitel", text("T_2566"), kTypeText);
    num("iLogS1PosX", "Logo1PosX");
    num("iLogS1PosY", "Logo1PosY");
    num("iLogS1breite", "Logo1Breite");
    num("iLogS1hoehe", "Logo1Hoehe");
    ll_.defineVariable("bLogS1Ein", an("Logo1drucken"), kTypeBool);
    ll_.defineVariable("vILogoS1", a.ReadString("Liste", "Logo", ""), kTypePicture);
    num("iLogFSPosX", "LogoFSPosX");
    num("iLogFSPosY", "LogoFSPosY");
    num("iLogFSbreite", "LogoFSBreite");
    num("iLogFShoehe", "LogoFSHoehe");
    const std::string logoFS = a.ReadString("Liste", "LogoFS", "");
    ll_.defineVariable("vILogoFS", logoFS, kTypePicture);
    ll_.defineVariable("bLogFSEin", an("LogoFSdrucken"), kTypeBool);
    ll_.defineVariable("vILogoFS", logoFS, kTypePicture);
    ll_.defineVariable("vTSeite", text("T_162"), kTypeText);
    ll_.defineVariable("vTDatum", text("T_164"), kTypeText);
    // An invoice number made up only of blanks counts as missing, and the document number takes
    // its place.
    const std::string nr = JoxStrings::Trim(fakturaNr).empty() ? dokNr : fakturaNr;
    ll_.defineVariable("vErgZuRech", text("T_2567") + ": " + nr, kTypeText);
    const std::string f = "Titelerg Font";
    auto eins = [&](const char* key) { return a.ReadInteger(f, key, 0) == 1 ? "true" : "false"; };
    ll_.defineVariable("vTitelErgSchrArt", a.ReadString(f, "Schriftart", ""), kTypeText);
    ll_.defineVariable("iTitelErgSchrPt", std::to_string(a.ReadInteger(f, "Grad", 0)), kTypeNumber);
    ll_.defineVariable("bTitelErgSchrFett", eins("Schriftgrad Fett"), kTypeBool);
    ll_.defineVariable("bTitelErgSchrKursiv", eins("Schriftgrad Kursiv"), kTypeBool);
    ll_.defineVariable("bTitelErgSchrUnter", eins("Schriftgrad Unterstrichen"), kTypeBool);
    std::string plain;
    for (char c : titelErg)
        if (c != '\n') plain += c;
    ll_.defineVariable("vTitelErgS1", plain, kTypeText);
    ll_.defineVariable("vRTFTiterg", titelErgRtf, report::kTypeRtf);
    ll_.defineVariable("vRechGruppe", text("T_134") + ": " + projekt, kTypeText);

    ll_.defineField("vGrpKopfSpalteX", text("T_284"), kTypeText);
    for (const char* c : {"A", "B", "C", "D", "E"}) ll_.defineField(std::string("vGrpKopfSpalte") + c, c, kTypeText);
    ll_.defineField("iGrpKopfWechsel", "0", kTypeNumber);
    ll_.defineField("vRapZeileSpalteX", "", kTypeText);
    for (const char* c : {"A", "B", "C", "D", "E"}) ll_.defineField(std::string("dRapZeileSpalte") + c, "0", kTypeNumber);
    ll_.defineField("vGrpFussSpalteX", text("T_123"), kTypeText);
    ll_.defineField("iGrpFussWechsel", "0", kTypeNumber);
    // Starting values for the two marker places; DefineTrickLinie replaces them once the engine
    // reports the marker objects as printed.
    ll_.defineVariable("iTrickPeriode", "160", kTypeNumber);
    ll_.defineVariable("iTrickLinieFS", "30", kTypeNumber);
}

// One object serves the whole program and is created on the first call. Its numbers outlast a
// print and stand until the next table line is reported.
TabellenZeilenNummern& LetzteTabellenZeilen() {
    static TabellenZeilenNummern nummern;
    return nummern;
}

int LLA4Hoch01::DefineTrickLinie(const report::Notification& n) {
    if (n.kind == report::Notification::Kind::TableLine) {
        if (n.lineType == report::kLineData) LetzteTabellenZeilen().letzteDatenzeile = n.line + 1;
        else LetzteTabellenZeilen().letzteAndereZeile = n.line;
        return 0;
    }
    if (n.kind != report::Notification::Kind::ObjectPrinted) return 0;
    // Places are passed on as a tenth of the reported value: 1605 becomes 160.5.
    const double unten = n.bottom * 0.1, oben = n.top * 0.1;
    if (n.name == "pTrickLinie") {
        ll_.defineVariable("iTrickPeriode", real(unten), kTypeNumber);
    } else if (n.name == "pLinieFS") {
        ll_.defineVariable("iTrickLinieFS", real(unten), kTypeNumber);
    } else if (n.name == "pBTricklinieTab") {
        // This marker counts with its upper edge, the others with their lower one. A place of 0 or
        // less is ignored, so the earlier value stays.
        if (oben > 0) ll_.defineVariable("iTrickUntenTab", real(oben), kTypeNumber);
    } else if (n.name == "pBAbstTitergVorTxt" || n.name == "pVorTxt") {
        if (unten > 0) ll_.defineVariable("iTrickAbsVorTxt", real(unten), kTypeNumber);
    }
    return 0;
}

namespace {
std::string mitSchrift(const std::string& rtf, const std::string& section) {
    JoxAppData a;
    // Text that starts with a brace is read as RTF; anything else, empty text included, is taken
    // as plain text.
    richtext::Document doc = !rtf.empty() && rtf[0] == '{' ? richtext::readRtf(rtf) : richtext::fromPlainText(rtf);
    richtext::CharFormat f;
    f.font = a.ReadString(section, "Schriftart", "");
    f.halfPoints = a.ReadInteger(section, "Grad", 0) * 2;
    f.bold = a.ReadInteger(section, "Schriftgrad Fett", 0) == 1;
    f.italic = a.ReadInteger(section, "Schriftgrad Kursiv", 0) == 1;
    f.underline = a.ReadInteger(section, "Schriftgrad Unterstrichen", 0) == 1;
    // The section's font replaces that of every run, so a single bold word in the text loses its
    // emphasis unless the section itself is bold. Other properties of the run's format are left as
    // they were.
    for (auto& p : doc.paragraphs)
        for (auto& r : p.runs) {
            r.format.font = f.font;
            r.format.halfPoints = f.halfPoints;
            r.format.bold = f.bold;
            r.format.italic = f.italic;
            r.format.underline = f.underline;
        }
    return richtext::writeRtf(doc);
}
}  // namespace

std::string LLA4Hoch01::PosTitelFont(const std::string& rtf) { return mitSchrift(rtf, "PosTitel Font"); }
std::string LLA4Hoch01::PosiFont(const std::string& rtf) { return mitSchrift(rtf, "Posi Font"); }
