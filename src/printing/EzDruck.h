#pragma once
// The payment-slip part of a document print (`LLA4Ez`): declares the slip's report variables with
// their settings and samples, and fills them for one printed document: the ESR lines "vEZ1" to
// "vEZ16", the advertising, the QR-bill receipt and payment part and the QR payload. Each fill
// adds a row to ESRTable of the document's working database (the debtor export reads it).
// Qt-free: what the document editor shows comes in as EzDokumentDaten, the print dialog's run
// state as EzLaufstatus; the report engine is the one of the print job.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "printing/BANKTabelle.h"
#include "printing/QrZahlteil.h"

namespace report {
class Engine;
class Declarations;
}

// The notice that the chosen bank has no row in the bank table, so that the document prints no slip.
inline constexpr const char* kTextOhneBankeintrag = "T_EZ01";

// One address panel of the document editor.
struct EzPanel {
    std::string vorname, name, zusatz, adresse1, adresse2, plz, ort;
    std::string anrede;  // the salutation ("Frau", "Firma"): only the sender's block shows it
};

// The run-state fields of the print dialog that the slip reads.
struct EzLaufstatus {
    bool EzWerbung = false;
    bool EzNeueSeite = false;
    bool KeinEZ = false;
    bool QrOhneLinien = false;
    bool RegieDoku = false;
    int EzAdrNr = 1;          // 1 debtor, 2 delivery, 3 copy recipient, 4 sender
    int FensterAdrNr = 1;
    std::string EzAdressText;
    int DruckSprache = 0;     // 0 German, 1 French, 2 Italian
    std::string DruckWaehrung;
};

// What the open document shows, as the slip needs it.
struct EzDokumentDaten {
    std::array<EzPanel, 4> panels;  // by slot - 1: debtor D, delivery G, copy recipient Z, sender A
    // The address block lines of a slot (the page print data's address block text), with or
    // without salutation; empty: built from the panel.
    std::function<std::vector<std::string>(int slot, bool salutation)> adressBlock;
    std::string endTotalText;       // the final total as the conditions grid shows it
    std::string fakNr, dokNr;       // invoice number and document number as typed
    std::string debitorNr;          // the debtor's number (coding line of a bank with customer id)
    std::string ordner, alias;      // folder and alias of the open document (its working database)
    std::optional<BankZeile> bank;  // the bank row of the chosen bank; none: not found
};

// What one fill leaves for the print run: the payload and what it had to change.
struct EzFillErgebnis {
    bool gefuellt = false;  // false without a bank: the declared values stay
    bool ohneBankeintrag = false;  // the chosen bank has no row in the bank table: no slip
    QrCodeErgebnis qr;
    std::string referenz;   // the 27-digit ESR reference
};

class LLA4Ez {
public:
    // werte: the slip values of the print job.
    LLA4Ez(report::Engine& engine, EzWerte& werte);

    void Define(const EzLaufstatus& lauf);
    // Called once per printed document after Define in the same job.
    EzFillErgebnis Fill(const EzLaufstatus& lauf, const EzDokumentDaten& dok, int bankIndex,
                        const std::string& bankText, int addressSlot, const std::string& currencyText,
                        bool withoutAmount);

    // The payer panel of the QR-bill part (1 to 4).
    static int ZahlerSlot(const EzLaufstatus& lauf, int printSeparat);
    // The reference as the slip prints it: a QR reference in groups of five from the right, an RF
    // reference in groups of four.
    static std::string ReferenzGruppiert(const std::string& referenz);

private:
    void var(const std::string& name, const std::string& value, unsigned type);
    void FillKontoZahlbarAn(int part, const EzLaufstatus& lauf, const EzDokumentDaten& dok,
                            const QrCodeErgebnis& qr);
    void FillWaehrung(int part, const EzLaufstatus& lauf);
    void FillBetrag(int part, const EzLaufstatus& lauf, long long rappen, bool withoutAmount);

    report::Engine& engine_;
    EzWerte& werte_;
};

// Where the declared slip begins on the page (mm): the QR-bill's separation text above [QR]
// "A6PosY", the orange or red slip's 106 mm at the foot of the page (higher when its lines are
// placed higher); 0 when the job prints no slip. What the page holds must end above it.
double EzOberkante(const report::Declarations& declarations);

// The text of a key in the given language (0 to 2, 99 the user's).
std::string EzText(const std::string& key, int language);
