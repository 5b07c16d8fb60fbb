#pragma once
// One print run of the document print dialog: made when the run starts (OK, or an export of the
// dialog's menu) and dropped at every end of it, the early ones too. The dialog's choices are the
// run's; what each document decides for itself (its slip, payment terms, ESR plus, totals and cover
// pass) is worked out from its own values when its turn comes. Nothing of a run reaches the next.
#include <optional>
#include <set>
#include <string>

class VorschauSammlung;

// What the dialog proposes for a document from its type, payment terms and the bank.
struct DruckVorschlag {
    int DokTypBS = 0;       // 2: the document type prints a payment slip
    bool Zahlteil = false;  // a slip: the type prints one and a bank is chosen
    bool ZahlKond = false;  // the payment terms printed
    bool EsrPlus = false;   // the payment terms hold a comma
};
// Bank: the dialog's bank index (0: none); zkDrucken: [Voreinst] ZKdrucken; zahlKond: the text of
// the document's payment terms.
DruckVorschlag DruckVorschlagFuer(int dokTypBS, int bank, int banken, bool zkDrucken, const std::string& zahlKond);

// A choice of the dialog for one switch: as each document proposes it, or the user's, when the
// user set the box against what the dialog proposed for the document it was opened on.
struct DruckWahl {
    std::optional<bool> wert;
    bool fuer(bool vorschlag) const { return wert.value_or(vorschlag); }
};
DruckWahl DruckWahlAus(bool box, bool vorschlag);

struct DruckLauf {
    // The run's choices.
    int bank = 0;
    int banken = 0;              // entries of the bank list, "none" included
    DruckWahl zahlteil, zahlKond, esrPlus;
    bool brieffunktion = false;  // letters carry no slip
    bool zusammenzug = false;    // the time-and-material summary carries no slip

    // The document being printed: what it decided for itself.
    DruckVorschlag dokument;
    bool esrPlusDokument = false;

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
