/*
 * Fills the service hooks of the document forms with lambdas that forward to the positions grid.
 * Each call asks for the active grid anew through aufGrid, so no hook holds a grid pointer that
 * could outlive its tab. The services hand nothing back, so a caller cannot tell a call that found
 * no grid from one that ran.
 */
#include "positions/TpRegisterPositionen.h"

#include "documents/DocumentWindow.h"
#include "documents/Services.h"
#include "positions/TpTSPositionen.h"
#include "positions/TpPosiGrid.h"

namespace {
// Runs the operation on the open document's grid; nothing without one.
template <class F>
void aufGrid(F&& f) {
    if (TpPosiGrid* g = AktivesPosiGrid()) f(*g);
}
}  // namespace

void RegisterPositionenForms() {
    TpTSPositionen::Einrichten = [](TpTSPositionen& t) { new TpPosiGrid(t); };
    services::Posi_Grid_einrichten = [] { aufGrid([](TpPosiGrid& g) { g.Posi_Grid_einrichten(); }); };
    // Capturing n and f by reference works because aufGrid calls the inner lambda before it
    // returns and keeps no copy; a deferred call would need copies.
    services::Posi_Zeile_anhaengen = [](int n, int f) { aufGrid([&](TpPosiGrid& g) { g.Posi_Zeile_anhaengen(n, f); }); };
    services::Posi_Dokument_laden = [] { aufGrid([](TpPosiGrid& g) { g.Posi_Dokument_laden(); }); };
    services::Posi_alle_speichern = [](int m) { aufGrid([&](TpPosiGrid& g) { g.Posi_alle_speichern(m); }); };
    services::Posi_Totale_rechnen = [](int m) { aufGrid([&](TpPosiGrid& g) { g.Posi_Totale_rechnen(m); }); };
    services::Posi_Titel_Totale_rechnen = [] { aufGrid([](TpPosiGrid& g) { g.Posi_Titel_Totale_rechnen(); }); };
    services::Posi_Total_anzeigen = [] { aufGrid([](TpPosiGrid& g) { g.Posi_Total_anzeigen(); }); };
    services::Posi_Spaltenbreiten_setzen = [] { aufGrid([](TpPosiGrid& g) { g.Posi_Spaltenbreiten_setzen(); }); };
    services::Posi_Zeile_zeigen = [] { aufGrid([](TpPosiGrid& g) { g.Posi_Zeile_zeigen(); }); };
    services::Posi_Zeile_merken = [](int r, int c) { aufGrid([&](TpPosiGrid& g) { g.Posi_Zeile_merken(r, c); }); };
    services::Posi_Zeilenhoehen_umschalten = [] { aufGrid([](TpPosiGrid& g) { g.Posi_Zeilenhoehen_umschalten(); }); };
    // Mode 1: the user picks the catalogue; otherwise the catalogue of the current row.
    services::Posi_Katalog_bestimmen = [](int m) {
        aufGrid([&](TpPosiGrid& g) {
            if (m == 1) {
                g.Katalog_waehlen();
            } else {
                // This goes to g.e directly, past the grid's own methods, so the display has to be
                // refreshed by the call after it.
                g.e.Posi_Katalog_bestimmen(m);
                g.Katalog_anzeigen();
            }
        });
    };
    services::Posi_Mwst_normalisieren = [] {
        aufGrid([](TpPosiGrid& g) {
            // Normalise first, then Zeigen, so that the grid shows the values after the change.
            g.e.Posi_Mwst_normalisieren();
            g.Zeigen();
        });
    };
    services::Posi_Totale_DB_rechnen = [] { aufGrid([](TpPosiGrid& g) { g.Posi_Totale_DB_rechnen(); }); };
}
