#pragma once
// One print run of the document print dialog, and one document of it. The run is made when it
// starts (OK, or an export of the dialog's menu) and dropped at every end of it, the early ones
// too: it keeps the run's choices alone. Each document of the run gets its own object, made from
// the document once it is open on the main window and dropped after its print: what the dialog
// decides from that document (its kind and reports, its type and what the type proposes, its
// slip, payment terms, addresses and language). The dialog keeps one for the document it was
// opened on. Nothing of a run or of a document reaches the next.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class VorschauSammlung;

// What the dialog proposes for a document from its type, payment terms and the bank.
struct DruckVorschlag {
    int DokTypBS = 0;       // 2: the document type prints a payment slip
    bool Zahlteil = false;  // a slip: the type prints one and a bank is chosen
    bool ZahlKond = false;  // the payment terms printed
    bool EsrPlus = false;   // the payment terms hold a comma
};
// Bank: the dialog's bank index (0: none); zkDrucken: [Voreinst] ZKdrucken; zahlKond: the text of
// the document's payment terms; brief: the letter function is on (a letter prints no payment terms).
DruckVorschlag DruckVorschlagFuer(int dokTypBS, int bank, int banken, bool zkDrucken, const std::string& zahlKond,
                                  bool brief);

// A choice of the dialog for one switch: as each document proposes it, or the user's, when the
// user set the box against what the dialog proposed for the document it was opened on.
struct DruckWahl {
    std::optional<bool> wert;
    bool fuer(bool vorschlag) const { return wert.value_or(vorschlag); }
};
DruckWahl DruckWahlAus(bool box, bool vorschlag);

// What a document type proposes by its name: a letter (the letter function) or a delivery note
// (quantities only, with the address titles).
struct DokTypVorschlag {
    bool brief = false;
    bool lieferschein = false;
};

// One document of a print.
struct DruckDokument {
    // Its kind and, for a time-and-material invoice, what it prints of its reports.
    bool RegieDoku = false;                   // printed as a time-and-material invoice
    std::vector<std::string> RapportAuswahl;  // the work reports printed, one text per report
    int Format = 0;                           // 0 per report, 1 merged list, 2 per report without head, 3 summary
    bool RapportMitText = false;              // the reports print their texts
    // Its type and payment terms, and what the dialog proposes from them.
    DokTypVorschlag Typ;
    std::string ZahlKond;
    DruckVorschlag Vorschlag;
    // The window and slip addresses: 1 debtor, 2 delivery address, 3 copy recipient, 4 sender.
    int FensterAdrNr = 0, EzAdrNr = 0;
    std::string EzAdressText;  // the slip address as the dialog shows it
    // Decided at its print, from its own values and the run's choices.
    bool KeinEZ = false;
    bool ZahlKondDrucken = false;
    bool EsrPlus = false;
    int DruckSprache = 0;  // 0 German, 1 French, 2 Italian
    bool AdressTitelDrucken = false;

    int DokTypBS() const { return Vorschlag.DokTypBS; }
    bool FormatTotal2() const { return RegieDoku && Format == 1; }
    bool FormatProRapport() const { return RegieDoku && Format == 2; }
    bool FormatZusammenzug() const { return RegieDoku && Format == 3; }
};

// The document being printed, else the one the print dialog is set up for; nullptr without a
// print dialog.
DruckDokument* AktuellesDruckDokument();
// Its values, or a document's start values without one.
const DruckDokument& GedrucktesDokument();

// Makes `dokument` the current one for as long as it lives; the one before is current again after.
class DruckDokumentHalter {
public:
    explicit DruckDokumentHalter(DruckDokument& dokument);
    ~DruckDokumentHalter();
    DruckDokumentHalter(const DruckDokumentHalter&) = delete;
    DruckDokumentHalter& operator=(const DruckDokumentHalter&) = delete;

private:
    DruckDokument* vorher_;
};

struct DruckLauf {
    // The run's choices.
    int bank = 0;
    int banken = 0;              // entries of the bank list, "none" included
    DruckWahl zahlteil, zahlKond, esrPlus;
    // The option boxes the user set against what the dialog proposed for its document, by name and
    // state, in the order the user set them: each document of a batch takes them over its own.
    std::vector<std::pair<std::string, bool>> schalter;
    // The slip address the user stepped to against the proposal.
    std::optional<int> ezAdrNr;

    // Yes to printing the document after its cover sheet: its first print is the cover pass, which
    // carries no slip.
    bool deckblattMitDokument = false;
    // The notices told in this run, each once.
    std::set<std::string> gesagt;
    // The run's collected preview while it is shown: its export asks it which e-invoice to carry.
    const VorschauSammlung* vorschau = nullptr;
};

// The run now going, nullptr between runs.
DruckLauf* LaufenderDruck();
// True the first time the run tells `key` (always outside a run); the run keeps that it was told.
bool ErstesMalImLauf(const std::string& key);

// Makes the run and drops it when it goes out of scope, at whatever end of the run.
class DruckLaufHalter {
public:
    DruckLaufHalter();
    ~DruckLaufHalter();
    DruckLaufHalter(const DruckLaufHalter&) = delete;
    DruckLaufHalter& operator=(const DruckLaufHalter&) = delete;
    DruckLauf& lauf() { return lauf_; }

private:
    DruckLauf lauf_;
    DruckLauf* vorher_;
};
