#pragma once
// The full recomputation of the open document's conditions: the grid is built afresh, the stored
// conditions are loaded and tidied, and the cascade runs from the first row. The cascade stays
// alive between recomputations so that edits of the grid reuse the last position sums.
#include <array>
#include <string>
#include <vector>

#include "conditions/KondiBerechnen.h"
#include "conditions/KondiDaten.h"

namespace kondi {

struct Umgebung {
    int extraRows = 0;                           // 4 on a tall screen
    std::array<std::string, 10> kostenartNamen;  // captions of the cost types
    std::array<std::string, 10> kostenartBuchstaben;
    std::string mwstWort;                        // VAT label word
    std::string endbetragText;                   // caption of the final amount
    std::vector<std::string> rapNrListe;         // reports that count ("000000": the document's own)
    bool total2 = false;
    bool regie = false;                          // time-and-material document
    bool mwstMehrere = false;
    double satzA = 0, satzB = 0;                 // current rates of "AN" and "BN"
};

// The grid and overview of k are rebuilt; a time-and-material document without reports keeps the
// empty grid. Blocks stored by the cascade go to doc.
void Neu_berechnen(const Dokument& doc, Kaskade& k, const Umgebung& u);

// The cascade of the main window's conditions.
Kaskade& AktiveKaskade();

}  // namespace kondi

// The end total of a document that is not open, from its stored conditions and switches as its
// opening computes them; a time-and-material document counts every report it holds (`reports`).
double Kondi_Endbetrag_Dokument(const kondi::Dokument& doc, bool regie, const std::vector<std::string>& reports);

// Over the main window and the open document (aKBezOrdner, aAliasDoku): recomputes and shows
// the conditions grid, the overview and the switches.
void Kondi_neu_berechnen_Hauptfenster();
