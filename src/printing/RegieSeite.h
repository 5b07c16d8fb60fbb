#pragma once
// The first-page and following-page blocks of the time-and-material invoice (layout RegRech01.lst):
// page frame and footers, logos and letterhead, the positions table head, the following-page title,
// the address blocks A to D, place and date, VAT number, title and number, title supplement and
// pre-text. Each block has a declare member (samples, for the designer and the first step of a
// print) and a fill member (the document's values). The object reads the settings on every call
// and keeps nothing between calls.
#include <functional>
#include <string>
#include <vector>

#include "platform/report/core/Engine.h"
#include "platform/report/core/TextLayout.h"
#include "printing/DokDruckAdressen.h"
#include "printing/DokDruckLauf.h"
#include "printing/DokDruckSchalter.h"
#include "printing/DokDruckTitel.h"

// What the fills read of the open document and of the print dialog.
struct RegieSeitenDaten {
    bool regieDokument = true;      // the printed document is a time-and-material document
    DokDruckKopf kopf;              // type, numbers, dates, reference, sender's town, supplement
    DokDruckAdressen adressen;      // the four panels (indices as DokDruckAdressen numbers them)
    bool adressTitel = false;       // the dialog's "address titles" box: block A's title
    int briefkopfNr = 1;            // the letterhead number the dialog shows
    std::string vortextRtf;         // the pre-text editor as RTF
    std::string vortextText;        // its plain text (format 2 lists the reports below it)
    bool vortextLeer = true;        // the pre-text editor has no lines
    bool posiNeueSeite = false;     // "positions on a new page" of the pre-text tab
    bool rapportFormat2 = false;    // the report format box on its second entry
    std::vector<std::string> rapporte;  // the printed report numbers (pre-text of that format)
    // The lists' letterhead fill (letterhead 101 to 110); empty: no letterhead.
    std::function<void(report::Engine&, int)> briefkopf;
};

class RegieSeite {
public:
    RegieSeite(report::Engine& ll, const DokDruckSchalter& s, const RegieSeitenDaten& d, report::Measurer& m)
        : ll_(ll), s_(s), d_(d), m_(m) {}

    // The declare phase of the page blocks, up to and with the table head, in the print's order.
    void DefineAll();
    // The fill phase (without the carry-over line, which the report blocks fill).
    void FillAll();

    void DefineSeite();
    void FillSeite();

    void DefineKopfS1();
    void DefineLogoS1();
    void FillLogoS1();
    void DefineBriefkopfS1();
    void FillBriefkopf(int number);  // letterhead 101 to 110
    void DefineKopfFS();
    void FillKopfFS();
    void DefineLogoFS();
    void FillLogoFS();

    void DefineTabKopf(int mode);
    void FillTabKopf(int mode);

    void DefineFSTitel();
    void FillFSTitel();

    // Panel codes: 1 debtor, 2 "Geht an", 3 "zK", 4 sender.
    void DefineAdressen();
    void DefineAdresseA();
    void DefineAdresseB();
    void DefineAdresseC();
    void DefineAdresseD();
    void FillAdressen(bool titleA);
    void FillAdresseA(int panel, bool title);
    void FillAdresseB(int panel);
    void FillAdresseC(int panel, bool title);
    void FillAdresseD(int panel, bool title);
    // The lines of a panel's address, each followed by a carriage return and a line feed.
    static std::string AdressBlockText(const DokDruckAdressen& a, int panel, bool withoutSalutation);
    // How far the date line and the title move up when fewer than three panels print.
    int AdressVersatzY() const;

    void DefineDatum();
    void FillDatum();
    void DefineMwst();
    void FillMwst();
    void DefineTitel();
    void FillTitel();

    void DefineTitelErg();
    void FillTitelErg();
    void DefineVortext();
    void FillVortext();

private:
    void fillBlock(char block, int panel);
    void fillTitelBlock(char block, int panel, bool title);
    std::string panelTitel(int panel) const;
    void schriftFix();
    std::string text(const std::string& key) const;
    int gedruckteAdressen() const;

    report::Engine& ll_;
    const DokDruckSchalter& s_;
    const RegieSeitenDaten& d_;
    report::Measurer& m_;
};

// The page label and date lines of the following pages: line 1, line 2 and whether line 2 is declared.
struct RegieFSDatum {
    std::string zeile1, zeile2;
    bool zeile2Deklariert = true;
};
RegieFSDatum RegieFSDatumZeilen(const DokDruckSchalter& s, const std::string& fakturaDatum);

// Notification handler of the invoice print: where four marker objects were drawn becomes the
// variables a layout places its following objects by (millimetres; only positive places count).
int RegieTrickLinien(report::Engine& ll, const report::Notification& n);
