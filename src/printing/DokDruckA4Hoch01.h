#pragma once
// The later blocks of the A4 page print data of the time-and-material invoice: the totals block
// below the work reports, the VAT explanation table and the cost-type discount markers.
// The object only carries what every block works on (the engine, the print switches and the
// document's grids); it keeps no state between calls.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/core/Engine.h"
#include "printing/DokDruckLauf.h"
#include "printing/DokDruckSchalter.h"

// The table lines the print's notifications reported last, for the whole program: the number
// after the last data line and the number of the last other line (header, carry-over, footer).
struct TabellenZeilenNummern {
    int letzteDatenzeile = 0;
    int letzteAndereZeile = 0;
};
TabellenZeilenNummern& LetzteTabellenZeilen();

class LLA4Hoch01 {
public:
    LLA4Hoch01(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t) : ll_(ll), s_(s), t_(t) {}

    // One block of the totals ("TK", "TA", "TM", "TL", "TT", "TN" or "TITxt"); count is the
    // number of rows the caller expects it to print, last 1 for the block closing the totals.
    // Gives the number of conditions rows printed, so that a layout can close the block.
    int PrintTotale(const std::string& block, int count, int last);
    // The fields of the VAT explanation table with sample values.
    void DefineMwstInkl();
    // The markers of the cost types whose discount row has an amount (at most 49 characters).
    std::string KERabattKennung();
    // "TK0" .. "TK9": 1 when that cost type's discount row has an amount.
    int KERabattWert(const std::string& key);

    // Closing text, footers, total of all work reports, title supplement, pre-text.
    void DefineSchlusstext();
    void FillFusszeileS1();
    void FillFusszeileFS();
    // dokTyp: the document type's name as the header shows it.
    void FillTotAllerRap(const std::string& dokTyp);
    // titelErg: the title supplement as plain text; its height in the page filler's editor is returned.
    int FillTitelErgS1(const std::string& titelErg, int hoehe);
    // The pre-text followed by the list of the printed work reports.
    void VortextRtf(const std::string& vortext, const std::vector<std::string>& reportNumberList);
    // How far the VAT-number line moves up; gedruckteAdressen: the ticked print boxes of the panels.
    int MwstVersatzY(int gedruckteAdressen);

    // The footer of the letterhead in use: its y and whether it prints (x is always 0).
    struct Fusszeile {
        int x = 0, y = 0;
        bool printed = false;
    };
    Fusszeile FusszeileS1PosY();
    Fusszeile FusszeileFSPosY();
    void DefineWasserzeichen();

    // The positions of one work report, of the cost types of the mask (1023: all), ordered by
    // position number (posSortierung) or as stored. Values are bound: ":RAPNR" and ":KE0" ...
    struct Abfrage {
        std::string sql;
        std::int64_t rapnr = 0;
        std::vector<std::pair<std::string, std::string>> buchstaben;  // parameter name, letter
    };
    Abfrage PositionenQuery(int reportNumber, int costTypeMask, bool posSortierung);

    // The page frame, fonts, captions and sample fields of the Regie summary layout.
    // fakturaNr/dokNr: of the open document; titelErg: the title supplement as plain text and
    // as RTF; projekt: the project's short name.
    void DefineListenSeite(const std::string& fakturaNr, const std::string& dokNr, const std::string& titelErg,
                           const std::string& titelErgRtf, const std::string& projekt);
    void DefineSchriften();
    // Notification handler of report formats 1 and 3: drawn places of marker objects as variables,
    // the numbers of the table lines in LetzteTabellenZeilen().
    int DefineTrickLinie(const report::Notification& n);
    // A position's rich text in the font of the position titles or of the positions.
    std::string PosTitelFont(const std::string& rtf);
    std::string PosiFont(const std::string& rtf);

private:
    Fusszeile fusszeile(const char* seitenKey);
    void mwstErklaerung();
    std::string text(const std::string& key) const;

    report::Engine& ll_;
    const DokDruckSchalter& s_;
    const DokDruckTabelle& t_;
};
