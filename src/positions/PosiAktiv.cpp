/*
 * Forwards calls from other windows to the positions grid of the open document. The grid is looked
 * up anew on each call, so callers keep no pointer that could outlive the document. Most functions
 * pass through one helper that drops the call when there is no grid; the user action is different,
 * as its work runs in either case. Where the engine behind the grid is changed directly, the
 * display has to be refreshed afterwards.
 */
#include "positions/PosiAktiv.h"

#include "datastore/SqlAktion.h"
#include "documents/DocumentWindow.h"
#include "positions/TpPosiGrid.h"

namespace {
// Runs the operation on the open document's grid; nothing without one.
template <class F>
void aufGrid(F&& f) {
    // The operation runs before this returns, so the lambdas below may capture parameters by
    // reference.
    if (TpPosiGrid* g = AktivesPosiGrid()) f(*g);
}
}  // namespace

void Posi_Benutzeraktion(const std::function<void()>& f) {
    if (TpPosiGrid* g = AktivesPosiGrid()) {
        g->Benutzeraktion(f);
        return;
    }
    // The object lives until the function ends and so spans everything f stores.
    const SqlAktion aktion;
    f();
}
void Posi_Grid_einrichten() { aufGrid([](TpPosiGrid& g) { g.Posi_Grid_einrichten(); }); }
void Posi_Uebernahme_zeigen(QWidget* owner) { aufGrid([&](TpPosiGrid& g) { g.Uebernahme_modal(owner); }); }
void Posi_Zeile_anhaengen(int n, int f) { aufGrid([&](TpPosiGrid& g) { g.Posi_Zeile_anhaengen(n, f); }); }
void Posi_Dokument_laden() { aufGrid([](TpPosiGrid& g) { g.Posi_Dokument_laden(); }); }
void Posi_alle_speichern(int m) { aufGrid([&](TpPosiGrid& g) { g.Posi_alle_speichern(m); }); }
void Posi_Totale_rechnen(int m) { aufGrid([&](TpPosiGrid& g) { g.Posi_Totale_rechnen(m); }); }
void Posi_Titel_Totale_rechnen() { aufGrid([](TpPosiGrid& g) { g.Posi_Titel_Totale_rechnen(); }); }
void Posi_Total_anzeigen() { aufGrid([](TpPosiGrid& g) { g.Posi_Total_anzeigen(); }); }
void Posi_Spaltenbreiten_setzen() { aufGrid([](TpPosiGrid& g) { g.Posi_Spaltenbreiten_setzen(); }); }
void Posi_Mengen_formatieren(const std::string& format) {
    aufGrid([&](TpPosiGrid& g) {
        // The format is kept as well as applied: cells written later, such as the quantity in
        // Posi_Preisspalte_setzen, use the kept one.
        g.e.w.mengenFormat = format;
        g.e.Posi_Mengen_formatieren(format);
        g.Zeigen();
    });
}
void Posi_Zeile_zeigen() { aufGrid([](TpPosiGrid& g) { g.Posi_Zeile_zeigen(); }); }
void Posi_Zeile_merken(int r, int c) { aufGrid([&](TpPosiGrid& g) { g.Posi_Zeile_merken(r, c); }); }
void Posi_Zeilenhoehen_umschalten() { aufGrid([](TpPosiGrid& g) { g.Posi_Zeilenhoehen_umschalten(); }); }
void Posi_Katalog_bestimmen(int m) {
    aufGrid([&](TpPosiGrid& g) {
        if (m == 1) {
            g.Katalog_waehlen();
        } else {
            // The catalogue label is refreshed in either case, but the search is reopened only if
            // the engine reports a change, that is, a catalogue found and taken over.
            const bool gewechselt = g.e.Posi_Katalog_bestimmen(m);
            g.Katalog_anzeigen();
            if (gewechselt) g.Suche_neu_oeffnen();
        }
    });
}
void Posi_Mwst_normalisieren() {
    aufGrid([](TpPosiGrid& g) {
        g.e.Posi_Mwst_normalisieren();
        g.Zeigen();
    });
}
void Posi_Totale_DB_rechnen() { aufGrid([](TpPosiGrid& g) { g.Posi_Totale_DB_rechnen(); }); }
