#pragma once
// The totals cascade of a document: position sums by net flag, VAT class and cost type, the row
// amounts and block totals of the conditions grid (Total 1 to the final amount), and the five
// per-VAT-class steps in the overview (cost-type discounts, discounts A to F, quantity and
// graduated discounts with the amount already invoiced, surcharges, VAT) up to Total 6.
// Amounts are rounded by the document rule: two decimals, steps of 0.05 while rounding is on.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "conditions/KondiRaster.h"

namespace kondi {

// The four switches of the conditions tab (row "TZ").
struct Schalter {
    bool runden = false;     // RUND: 0.05 instead of 0.01
    bool rabAbTot2 = false;  // RAB2: discounts A) to F) all from Total 2
    bool nettoPos = false;   // NETT: net positions stay out of the discount bases
    int mwstModus = 0;       // EXKL: 0 prices exclusive of VAT, 1 inclusive
};

class Kaskade {
public:
    TextRaster kond;                // the conditions grid
    TextRaster blind{200};          // the overview
    Schalter schalter;
    bool mwstMehrere = false;       // several VAT rates: rows B and C are filled
    bool regieDoku = false;         // time-and-material document
    bool kondiGeaendert = false;    // the block of the first computed row is stored
    double dMwstSatzA = 0, dMwstSatzB = 0;
    // [net flag][class A,B,C][cost type]; each rounded by the document rule.
    std::array<std::array<std::array<double, 10>, 3>, 2> dKeSumme{};
    std::array<double, 10> dKeNetto{}, dKeRabattfaehig{};
    std::string endbetragText;      // T_917, written into the ET row

    // Stores one block of the grid (key, title row, next title row); set by the owner of the
    // working database. Called only while kondiGeaendert is set.
    std::function<void(const std::string& key, int first, int last)> blockSpeichern;
    // Normalises the VAT classes of the positions grid (the owner of that grid sets it).
    std::function<void()> posiMwstNormalisieren;

    double runden(double v) const;  // the document rule
    int blockzeile(int block) const { return Blockzeile(kond, block); }

    // Sets the class sums from dKeSumme and writes Total 1 (grid row 0 and overview row 2).
    void Summen_uebernehmen();
    void Kondi_berechnen(int startRow);
    double Kondi_Zeile_Prozentbetrag(int row) const;
    void Kondi_Zeile_berechnen(int mode, int row);
    double Kondi_Total2();
    double Kondi_Total3();
    double Kondi_Total4();
    double Kondi_Total5();
    double Kondi_Total_inkl_Mwst();
    void Kondi_Endbetrag();

    void Kondi_Stufe_Kostenarten();
    void Kondi_Stufe_Rabatte();
    void Kondi_Stufe_MengenStaffel();
    void Kondi_Stufe_Zuschlaege();
    void Kondi_Stufe_Mwst();

    // Rows M1 and M2 from their boxes; the percentages come from the two look-ups (amount in,
    // percent out), held in single precision as the stored percentage is.
    void Kondi_MengenStaffel_Prozent(const std::function<double(double)>& mengenrabatt,
                                     const std::function<double(double)>& staffelrabatt);

    // Total 6 of the document (overview row 165, column 5).
    double total6() const { return blind.number(5, 165); }

private:
    void speichern(const std::string& key, int first, int last);
    void mwstZeileFuellen(int gridRow, int overviewRow, bool klammer);
    // Shares a fixed amount over three bases into column 3 of rows r..r+2 (bases into column 2);
    // false when the bases add up to 0.
    bool anteile(double fix, const std::array<double, 3>& bases, int firstRow);
};

// Kostenart_Index: the upper-cased letter against the ten cost-type letters; 0 when none.
int Kostenart_Index(const std::string& letter, const std::array<std::string, 10>& letters);
// Kostenart_mit_Betrag: letters are the settings "SonTyp" ... "Fr3Typ" (empty when missing).
bool Kostenart_mit_Betrag(const TextRaster& kond, const std::string& letter,
                          const std::array<std::string, 10>& letters);
// Kostenart_Kennzeichen: "L) " for the caption of a kind when markers are printed.
std::string Kostenart_Kennzeichen(const std::string& caption, bool markersOn,
                                  const std::array<std::string, 10>& captions,
                                  const std::array<std::string, 10>& letters);
// Kondi_Block_Anzahl: the filled rows of a block ("TK" ... "TN"); allCostTypes counts every
// cost-type row.
int Kondi_Block_Anzahl(const TextRaster& kond, const std::string& key, bool allCostTypes);
// Kostenart_Rabatt_Total: Total 1 minus Total 2.
double Kostenart_Rabatt_Total(const TextRaster& kond);

}  // namespace kondi
