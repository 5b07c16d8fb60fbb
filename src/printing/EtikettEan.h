#pragma once
// EAN labels: the label's declarations (fixed values, the sample or the article's text and code,
// the object positions of the small or the large label), the barcode form of an EAN-13 code, and
// the label loop: one page a label, as many as a row asks for.
#include <filesystem>
#include <string>
#include <vector>

namespace report {
class Engine;
}

class LLEanEtiketten1 {
public:
    // Size 0 small labels, 1 large ones; any other size declares no positions.
    void DefineVariables(report::Engine& ll, int size) const;
    // Designer declarations (always the large label) and options.
    void Design(report::Engine& ll) const;
    // Types 1 and 2 turn a 13-character code into "42|60180|59044"; anything else stays as it is.
    static std::string EanText(int type, const std::string& code);
};

// A row of the label grid as the loop reads it.
struct EtikettZeile {
    std::string artikel;   // key: empty = no article
    std::string anzahl;    // label count as typed
    std::string ean;       // the EAN code
    std::string text;      // the article text of the label
    bool markiert = false; // selected in the grid
};

// An article of the label grid: key, shown text, unit, quantity, label count, EAN code, large
// label, and the label's own text (rich text; empty: the shown text).
struct EtikettArtikel {
    std::string nr, text, einheit, menge, anzahl, ean;
    bool gross = false;
    std::string etikettText;
};
// One position of the open document as the label list reads it.
struct EtikettPosition {
    std::string posnr, katalog, meh, menge;
};
// The articles behind the positions, each once in position order with its quantities summed:
// a position whose number is no article of its catalogue (titles, subtotals, free rows) is left
// out. A position without a catalogue is looked up in the current one. The code is the article's
// EAN, else its number (the article window shows the number as the code).
std::vector<EtikettArtikel> EtikettEan_Artikel(const std::vector<EtikettPosition>& positionen,
                                              const std::string& aktuellerKatalog);

// The EAN type of the article settings ("EANTyp" of "Artikelmaske").
int EtikettEan_Typ();
// The label count of a typed text: its whole part, 0 for no number or a negative one.
int EtikettEan_Anzahl(const std::string& text);
// The label loop of a running job.
void EtikettEan_PrintLabels(report::Engine& ll, const std::vector<EtikettZeile>& zeilen);
// The layout in the program's Listen folder (host path).
std::filesystem::path EtikettEan_Project();
// A whole print job on a medium ("PRV" the preview file, "PDF" into the file, "PRN"); 0 or the engine's error.
int EtikettEan_Run(report::Engine& ll, const std::filesystem::path& project, int size, const std::vector<EtikettZeile>& zeilen,
                   const std::string& medium = "PRV", const std::filesystem::path& datei = {});
