#pragma once
// The rows and totals of one offer, order or invoice job: position rows with the skip rule, page
// breaks and discount rows, the question before a print without amounts, and the totals blocks.
#include <functional>
#include <string>

#include "printing/DokDruckStatus.h"
#include "printing/DruckDatenAnschluss.h"

// What the loop reads of the document window and the dialog.
struct DevisSchleifenDaten {
    std::function<int()> posiZeilen;                                     // rows of the positions grid
    std::function<std::string(int col, int row)> posiZelle;
    std::function<void(int col, int row, const std::string&)> posiZelleSetzen;
    std::function<std::string(int col, int row)> kondiZelle;
    std::function<int(int block)> kondiBlockzeile;                       // 0 when none
    std::function<void()> kondiDruckzeilenAusblenden;
    int kondiZusatzZeilen = 0;
    bool mwstErsteOption = false;           // pRGMWSt on its first item
    // Dialog switches.
    bool nullMengenWeg = false, ueber = false, preisePosweg = false, preMenWeg = false;
    bool preise = false, menge = false, brieffunktion = false;
    // The payment slip: its top on the page (mm, 0 without a slip); it goes on the last page when
    // that ends above it, else on a page of its own, and always there when the dialog asks for it.
    double zahlteilOben = 0;
    bool zahlteilNeueSeite = false;
    // "T_795": Yes prints the totals.
    std::function<bool()> totaleDrucken;
    std::function<void(const std::string& text, int percent)> fortschritt;
    std::string totaleBeschriftung;         // "T_625" in the print language, blank, currency
};

// The positions once for every report entry of the document (once for none), the totals and the
// table's end.
void PrintPositionenUndTotale(report::Engine& engine, const DruckDatenAnschluss& daten, DevisSchleifenDaten& w,
                              std::vector<std::string> rapporte, DruckFlags& flags);
// After the table's end: the payment slip whose top is `zahlteilOben` (mm, 0 without a slip) goes
// on the last page when that ends above it and `neueSeite` is off, else on a page of its own.
void ZahlteilPlatzieren(report::Engine& engine, double zahlteilOben, bool neueSeite);
// The skip rule of a position row: quantity 0 with the box on, no subtotal or picture row, total 0.
bool ZeileWeglassen(const std::string& menge, const std::string& fall, const std::string& total, bool nullMengenWeg);
