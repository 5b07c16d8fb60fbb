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
