#pragma once
// The positions grid of the open document, for the tabs and windows above the positions: each
// runs on the grid of the open document's positions tab and does nothing without one.
#include <functional>
#include <string>

class QWidget;

// One user action over the open document (TpPosiGrid::Benutzeraktion): what `f` stores goes in one
// transaction, and the grid's messages are shown once after it. Without the grid it is one
// transaction all the same.
void Posi_Benutzeraktion(const std::function<void()>& f);
void Posi_Grid_einrichten();
// The position take-over window, modal over the owner.
void Posi_Uebernahme_zeigen(QWidget* owner);
void Posi_Zeile_anhaengen(int rowCount, int flag);
// Mode 1: the user picks the catalogue; otherwise the catalogue of the current row.
void Posi_Katalog_bestimmen(int mode);
void Posi_alle_speichern(int mode);
void Posi_Dokument_laden();
void Posi_Totale_rechnen(int mode);
void Posi_Titel_Totale_rechnen();
void Posi_Total_anzeigen();
void Posi_Spaltenbreiten_setzen();
// The quantity cells of every row in the format (the settings window has stored a new one).
void Posi_Mengen_formatieren(const std::string& format);
void Posi_Zeile_zeigen();
void Posi_Zeile_merken(int row, int col);  // the remembered row and column
void Posi_Zeilenhoehen_umschalten();
// Every position row (no title or subtotal) without VAT class A, B or C gets "A".
void Posi_Mwst_normalisieren();
void Posi_Totale_DB_rechnen();
