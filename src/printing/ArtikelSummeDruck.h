#pragma once
// The print of the article and position totals: the list as the totals window shows it, with the
// title at the top left, the time at the bottom left, the page as page/pages in the middle and the
// date (dd/mm/yyyy) at the bottom right; the headings repeated on every page, no cell borders.
#include <filesystem>
#include <string>
#include <vector>

namespace report {
class Engine;
}

// One line of the list: position number, text, unit, quantity, total, as shown; bold for the totals.
struct ArtSummeZeile {
    std::string posnr, text, meh, menge, total;
    bool fett = false;
};

struct ArtSummeKopf {
    std::string posnr, text, meh, menge, total;  // the column headings
};

std::filesystem::path ArtikelSumme_Project();
// A whole print job on a medium ("PRV" the preview file, "PDF" into the file); below 0 on failure.
int ArtikelSumme_Run(report::Engine& ll, const std::filesystem::path& project, const std::string& titel,
                     const ArtSummeKopf& kopf, const std::vector<ArtSummeZeile>& zeilen,
                     const std::string& medium = "PRV", const std::filesystem::path& datei = {});

// The totals window's print button prints through this (into the preview).
void RegisterArticleTotalsPrint();
