/*
 * Drives a started job from the first position row to printEnd(). For each report entry the
 * positions are filled through the callbacks in DruckDatenAnschluss and printed by PrintZeile;
 * then come either one blank row or the totals blocks, the table's end and the payment slip.
 * DruckFlags carries state between these steps: what the position loop sets there decides whether
 * and how the totals print. Callbacks that are not set are passed over or replaced by a default,
 * so the loop runs with a partly filled connection.
 */
#include "printing/DruckSchleife.h"

#include <algorithm>

#include "foundation/IniTexte.h"
#include "platform/report/core/Engine.h"
#include "printing/DruckJob.h"

namespace {

double number(const std::string& text) { return report::numberValue(text); }

void fieldText(report::Engine& e, const char* name, const std::string& v) { e.defineField(name, v, report::kTypeText); }
void fieldNumber(report::Engine& e, const char* name, const std::string& v) { e.defineField(name, v, report::kTypeNumber); }

// Prints one totals row with the page-full loop.
void printRow(report::Engine& e) {
    int none = 0;
    PrintZeile(e, none);
}

// The rows of a discount-like block after its title row.
void printBlock(report::Engine& e, const DruckDatenAnschluss& d, int remaining, int count, int start, int spalttxt, int kind) {
    // Tries up to count + 1 rows from `start` (start 5, count 2: rows 5, 6 and 7) and stops once
    // `remaining` rows are printed. A row answered with 99 is left out and does not use up
    // `remaining`. `first` stays 0 until a row of the block has been printed.
    if (!d.Devis_PrintRabatte) return;
    int first = 0;
    for (int row = start; row <= start + count && remaining > 0; ++row) {
        const int rc = d.Devis_PrintRabatte(e, first, count, remaining, row, spalttxt, kind);
        if (rc == 99) continue;
        first = 1;
        --remaining;
        printRow(e);
    }
}

int blockRows(const DruckDatenAnschluss& d, const char* key) { return d.Devis_BlockZeilen ? d.Devis_BlockZeilen(key) : 0; }
int keCount(const DruckDatenAnschluss& d, const char* key) { return d.Devis_AnzahlKERabatt ? d.Devis_AnzahlKERabatt(key) : 0; }

}  // namespace

bool ZeileWeglassen(const std::string& menge, const std::string& fall, const std::string& total, bool nullMengenWeg) {
    // The special rows are matched by their exact text. A row with quantity 0 but total 120 stays.
    return nullMengenWeg && number(menge) == 0 && fall != "888" && fall != "777" && fall != "666" && number(total) == 0;
}

void PrintPositionenUndTotale(report::Engine& e, const DruckDatenAnschluss& d, DevisSchleifenDaten& w,
                              std::vector<std::string> rapporte, DruckFlags& flags) {
    // One stand-alone entry makes the loop run once for a document without reports; only the
    // number of entries matters below, not their texts.
    if (rapporte.empty()) rapporte.push_back("0");
    const int gridRows = w.posiZeilen ? w.posiZeilen() : 0;
    const auto cell = [&](int col, int row) { return w.posiZelle ? w.posiZelle(col, row) : std::string(); };
    for (size_t entry = 0; entry < rapporte.size(); ++entry) {
        const int last = d.Devis_LetztePosition ? d.Devis_LetztePosition() : gridRows - 1;
        if (flags.Deckblatt) {
            int subtotals = 0;
            for (int row = 0; row < gridRows; ++row) {
                const std::string fall = cell(13, row);
                if (fall == "888" || fall == "777") ++subtotals;
                if (cell(7, row) == IniTexte::Text("T_34") && w.posiZelleSetzen) w.posiZelleSetzen(7, row, IniTexte::Text("T_1301"));
            }
            // Without a subtotal row the sum comes from the conditions grid. Any value but 0 here
            // spares the question about the totals further down.
            if (subtotals == 0 && w.kondiZelle) flags.GedruckteSumme = number(w.kondiZelle(10, 0));
        }
        const std::string fortschritt = w.fortschritt ? IniTexte::Text("T_840") : std::string();
        // Row 0 is not printed. The second bound keeps the loop inside the grid when the callback
        // names a last position beyond it.
        for (int row = 1; row <= last && row < gridRows; ++row) {
            // With 200 rows, row 50 reports 50 / 2 = 25 percent.
            if (w.fortschritt && gridRows > 0) w.fortschritt(fortschritt, static_cast<int>(row / (gridRows * 0.01)));
            if (ZeileWeglassen(cell(8, row), cell(13, row), cell(10, row), w.nullMengenWeg)) continue;
            int fill = d.Devis_FillPosition ? d.Devis_FillPosition(e, row) : 0;
            // Set before the test for 99, so that a letter whose rows are all left out by the fill
            // still ends without totals.
            if (w.brieffunktion) flags.KeineTotale = true;
            flags.KeinUebertrag = w.ueber || w.preisePosweg || w.preMenWeg;
            if (fill == 99) continue;
            e.defineVariable("bRegRapImDruck", "0", report::kTypeBool);
            // The subtotal row has been filled by now; in a quantities-only print it is just not
            // printed.
            if (cell(13, row) == "777" && flags.NurMenge) continue;
            PrintZeile(e, fill);
            // A value in column 20 gives the position a second row for its discount. For that row
            // only `ueber` still holds back the carry-over; the next position sets the flag anew.
            if (number(cell(20, row)) != 0) {
                if (d.Devis_FillRabattPosition) d.Devis_FillRabattPosition(e, row);
                flags.KeinUebertrag = w.ueber;
                int none = 0;
                PrintZeile(e, none);
            }
            e.defineVariable("bErstePosGeprintet", "true", report::kTypeBool);
        }
    }
    if (w.preise) flags.Druckart = 1;
    if (w.brieffunktion || w.menge) flags.KeineTotale = true;
    // Asked only while the totals are still open: a letter, a quantities print or a sum already
    // known skips the question. Without the callback the answer counts as no.
    if (!flags.KeineTotale && flags.GedruckteSumme == 0 && !w.brieffunktion)
        flags.KeineTotale = !(w.totaleDrucken && w.totaleDrucken());
    if (flags.KeineTotale) {
        for (const char* f : {"PosNr", "Eh", "Menge", "Preis", "Total"}) fieldText(e, f, "");
        e.defineField("Bezeichnung", "", report::kTypeRtf);
        fieldNumber(e, "iSteuerung", "");
        e.defineVariable("iTabAuto", "1", report::kTypeNumber);
        printRow(e);
    } else {
        const int n = blockRows(d, "TK") + blockRows(d, "TA") + blockRows(d, "TM");
        // Control value of the heading row above the blocks; 0 prints no such row. With the first
        // VAT option it is set whether or not there are discounts. Otherwise it needs block rows,
        // and for 6 also a difference between the conditions' first amount and the one at block 7.
        int control = 0;
        if (w.mwstErsteOption) {
            control = flags.NurMenge ? 999 : 6;
            if (control == 6) {
                if (w.preise) flags.Druckart = 1;
                fieldNumber(e, "iDruckart", std::to_string(flags.Druckart));
            }
        } else if (n > 0) {
            if (flags.NurMenge) control = 999;
            else if (w.kondiZelle && w.kondiBlockzeile &&
                     w.kondiZelle(10, 0) != w.kondiZelle(10, w.kondiBlockzeile(7)))
                control = 6;
        }
        if (control > 0) {
            fieldText(e, "PosNr", "");
            e.defineField("Bezeichnung", "nep", report::kTypeRtf);
            fieldText(e, "Eh", "");
            fieldText(e, "Menge", w.totaleBeschriftung);
            fieldText(e, "Preis", "");
            fieldNumber(e, "dTotZeile", "0");
            fieldNumber(e, "iSteuerung", std::to_string(control));
            fieldNumber(e, "iDruckart", std::to_string(flags.Druckart));
            fieldNumber(e, "iSpalttxt", std::to_string(flags.Spalttxt));
            printRow(e);
        }
        if (w.kondiDruckzeilenAusblenden) w.kondiDruckzeilenAusblenden();
        // First row below a block's own row; with no block row known (0) this is row 1.
        const auto after = [&](int block) { return (w.kondiBlockzeile ? w.kondiBlockzeile(block) : 0) + 1; };
        {   // cost-type discounts
            const int count = keCount(d, "TK");
            int remaining = count, first = 0;
            // Unlike printBlock, a row answered with 99 uses up `remaining` here, so exactly the
            // rows 1 to count are tried.
            for (int k = 1; k <= count && remaining > 0 && d.Devis_PrintRabatte; ++k) {
                const int rc = d.Devis_PrintRabatte(e, first, count, remaining, k, flags.Spalttxt, 1);
                --remaining;
                if (rc == 99) continue;
                first = 1;
                printRow(e);
            }
        }
        printBlock(e, d, blockRows(d, "TA"), keCount(d, "TA"), after(2), flags.Spalttxt, 2);
        printBlock(e, d, blockRows(d, "TM"), 3, after(3), flags.Spalttxt, 2);
        printBlock(e, d, blockRows(d, "TL"), keCount(d, "TL"), after(4), flags.Spalttxt, 6);
        if (w.mwstErsteOption && d.Devis_PrintMwstZeilen) d.Devis_PrintMwstZeilen(e, 1, 3, 3, 1, 4);
        // The cap limits the row count handed over: with 2 extra rows at most 8, even if the block
        // reports 12.
        printBlock(e, d, std::min(blockRows(d, "TN"), w.kondiZusatzZeilen + 6), keCount(d, "TN"), after(6), flags.Spalttxt, 5);
        if (d.Devis_PrintEndTotal) d.Devis_PrintEndTotal(e);
    }
    if (w.kondiDruckzeilenAusblenden) w.kondiDruckzeilenAusblenden();
    // The table must be closed first, because the slip's place depends on where the content ends.
    // printEnd() comes last, as the slip may still need a page.
    PrintTabellenEnde(e);
    ZahlteilPlatzieren(e, w.zahlteilOben, w.zahlteilNeueSeite);
    e.printEnd();
}

void ZahlteilPlatzieren(report::Engine& e, double zahlteilOben, bool neueSeite) {
    if (zahlteilOben <= 0) return;
    const double ende = e.contentBottom();
    // With the slip's top at 190, content ending at 150 leaves room on the last page, content
    // ending at 200 does not. An end of 0 or less counts as no room.
    const bool letzteSeite = !neueSeite && ende > 0 && ende <= zahlteilOben;
    e.defineVariable(letzteSeite ? "bEzLetzteSeite" : "bEzSeite", "true", report::kTypeBool);
    // The variable is defined before this call, so the slip's own page is printed with it set.
    if (!letzteSeite) e.print();
}
