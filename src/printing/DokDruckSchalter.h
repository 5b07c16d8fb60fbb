#pragma once
// What the document print data takes from the print dialog and the document editor: the print
// switches of the running print (or of the last one, for the designer and the printer set-up)
// and the few control states the declarations read. The print run fills one and hands it over.
#include <string>

struct DokDruckSchalter {
    int DruckSprache = 0;            // 0 German, 1 French, 2 Italian
    int DruckKleinschrift = 0;       // 1: titles and captions in lower case
    std::string DruckWaehrung;       // currency of the print
    int OhneUebertrag = 0;           // 1: no carry-over lines
    bool DruckDeckblatt = false;     // cover sheet
    bool DruckBrieffunktion = false; // letter without positions table
    int DruckMenge = 0;              // quantities only
    int DruckMengePreis = 0;         // quantities and prices, no totals
    bool NurPositionenQuer = false;  // positions-only print on the landscape layout
    bool AdressTitelDrucken = false; // address titles printed
    std::string PosiFontName = "Arial";
    int DruckBriefkopfNr = 1;        // letterhead 1 to 10; its footer is number + 200
    bool DruckFusszeilen = false;    // footers on every page whatever the footer settings say
    int DruckAbzUnterstrichen = 0;   // 1: deduction lines underlined
    // Print options of the position rows.
    int DruckPreisManuell = 0;       // prices left blank to be filled in by hand
    int DruckMengeManuell = 0;       // quantities left blank to be filled in by hand
    int Druck0erPreise = 0;          // zero prices and quantities left blank
    int DruckTotalText = 0;          // texts and totals only
    int DruckPreisePosweg = 0;       // no prices in the positions, subtotals shown
    int DruckPreMenWeg = 0;          // no prices and quantities in the positions, subtotals shown
    bool DruckTitelNr = false;       // titles keep their number
    bool DruckPosNr = false;         // only rows of the "T_1301" unit keep their number
    int DruckZeiAbstMinFak = 0;      // no spacing between positions
    bool MwstMehrere = false;        // several VAT rates in use (tenant setting)
    // Totals.
    int DruckMwstInfo = 0;           // VAT information lines after a VAT-inclusive end total
    int DruckMinus = 0;              // block totals of discounts with a minus sign
    bool AbzDrucken = true;          // block headings carry their text
    bool NettoPos = false;           // net positions count for all totals (discount rows say so)

    // Time-and-material invoice.
    bool RapportFormat1 = false;     // format 1: one merged list of all work reports
    bool KostenartenAuswahl = false; // the print is restricted to some cost types
    bool RegieModus = false;         // the open document is worked as time and material
    int MenueSprache = 0;            // the ticked user-interface language: 0 de, 1 fr, 2 it

    // VAT number, title and document number.
    bool DruckMwstNr = false;        // print the VAT number
    bool DruckDokNr = false;         // print the document number
    bool DruckDokTitel = true;       // print the title
    bool DeckblattVortext = false;   // a cover sheet prints the pre-text, not the closing text

    // Document editor: the text of the header's base-data memo and the closing-text tab's
    // "on a new page" box.
    std::string Basisdaten;
    bool SchlusstextAufNeueSeite = false;
    bool PosiAufNeuerSeite = false;  // positions start on a new page
};
