#pragma once
// The address blocks A to D of the first page and the telephone block, from the four address
// panels of the open document.
#include <array>
#include <string>

#include "platform/report/core/Engine.h"
#include "printing/DokDruckSchalter.h"

// One address panel of the document's address tab.
struct DokDruckAdressPanel {
    std::string anrede, vorname, name, zusatz, adresse1, adresse2, plz, ort;
    bool zustellen = false;  // its delivery radio button
    bool drucken = false;    // its print check box
    std::string titel;       // its title box
    std::string adrNr;       // its address-number edit (debtor and "Geht an")
};

// Panels by number - 1: 1 debtor, 2 sender, 3 "zK", 4 "Geht an".
struct DokDruckAdressen {
    std::array<DokDruckAdressPanel, 4> panel;
    int DokTypBS = 0;  // 2: the document type prints the debtor's number in the delivery block
    int AdressVersatzY = 40;  // set by Devis_FillAdressen: 0 once block C is used
};

// The block text of a panel: its non-empty trimmed lines, separated by a carriage return (the
// sender's lines are left out while a placeholder is set).
std::string DokDruckAdressText(const DokDruckAdressen& a, int panel);

int Devis_DebitorLinks();
int Devis_Zustelladresse(const DokDruckAdressen& a);
// The panels to print as bits (1 debtor, 2 sender, 4 "zK", 8 "Geht an"); a placeholder setting of
// exactly 1 then ticks the sender's print box.
int Devis_AbsenderPlatzhalter(DokDruckAdressen& a);
void Devis_FillAdressen(report::Engine& ll, const DokDruckSchalter& s, DokDruckAdressen& a);
void Devis_FillTfAbsender(report::Engine& ll, const DokDruckSchalter& s, DokDruckAdressen& a);
