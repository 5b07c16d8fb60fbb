#pragma once
// The values of a running document print that the row fillers read and change, and the grids of
// the open document they read: the positions grid and the conditions grid with the document's
// rounding and VAT-mode controls.
#include <array>
#include <optional>
#include <string>

#include "conditions/KondiRaster.h"
#include "positions/PosiRaster.h"

// The texts of the print language that every table row asks for, read at the job's first row:
// the language files do not change during a job, and a job prints in one language.
struct DokDruckZeilenTexte {
    int sprache = -1;           // the DruckSprache they were read in; -1 before the first row
    std::string vonOben;        // T_793: a quantity "from above"
    std::string netto;          // T_1245: the net marker
    std::string titel, titelKurz;  // T_1301, T_34: units that name a title
    std::string zwischentotal;  // T_969: the unit of a subtotal row without prices
};

// The settings that every table row asks for, read at the job's first row: a changed setting shows
// on the next print.
struct DokDruckZeilenWerte {
    bool gelesen = false;
    std::string mengenFormat;       // the quantity format of the print values
    std::optional<double> abstand;  // the row spacing, read where a row first asks (it may lay down its default)
    bool tabsAn = false;            // "TabAktiv": the descriptions get the tab stops
    std::array<int, 6> tabs{};      // the six stops in twips
    bool totalOben = false;         // "Totaloben": totals at the top of their row
    bool mwstAZeigen = false;       // "MWST_A_anzeigen": the VAT class marker with several rates
    bool kennzeichen = false;       // "KERabKennzPrinten": the cost-type letter of the row
    bool ohneUebertragS1 = false, ohneUebertragFS = false;  // "UebertragS1Weg", "UebertragFSWeg"
    bool protokoll = false;         // the activity log is on: every row logs its picture and case
    // The discount and surcharge rows: their texts in the print language and the position font.
    int rabattSprache = -1;  // the DruckSprache they were read in; -1 before the first such row
    std::string rabattTxt, zuschlagTxt, rabattMeh;  // "RabattPosTxt", "ZuschlagPosTxt", "RabattPosMeh"
    std::string posiSchrift;                        // "Posi Font" "Schriftart"
    int posiGrad = 0;                               // and "Grad"
};

struct DokDruckLauf {
    double ZeilenTotal = 0;     // amount of the current table line (dTotZeile)
    double LaufendesTotal = 0;  // running total of the printed lines (dLaufendesTotal)
    int DruckArt = 0;           // print kind of the table lines (iDruckart)
    int DruckSpaltTxt = 1;      // iSpalttxt: 0 with the letter option or the cover sheet
    std::string DeckblattZeilen;        // "\t3\t7\t": the subtotal rows chosen for the cover sheet
    bool DeckblattOhneAuswahl = false;  // a cover sheet without a choice has let its first row through
    bool RestanzGedruckt = false;       // the deductions after VAT printed their closing line
    double AbzBlockTotal = 0;           // signed sum of the block being printed
    // What the hidden text editor holds: the text of the last row that loaded one.
    std::string editorText;
    DokDruckZeilenTexte texte;
    DokDruckZeilenWerte werte;
};

struct DokDruckTabelle {
    posi::PosiRaster* posi = nullptr;         // the positions grid; case codes are written back
    const kondi::TextRaster* kond = nullptr;  // the conditions grid
    bool runden = false;                      // rounding to 0.05
    bool mwstInklusive = false;               // prices inclusive of VAT
    std::array<std::string, 10> kostenartBuchstaben;  // the tenant's cost-type letters
    std::array<std::string, 10> kostenartNamen;       // and their captions
};

// The grids with the tenant's cost-type letters.
DokDruckTabelle DokDruckTabelleVon(posi::PosiRaster& posi, const kondi::TextRaster& kond, bool runden,
                                   bool mwstInklusive);
