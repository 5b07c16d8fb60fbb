#pragma once
// The article list of a price catalogue: page, header and table values with designer samples,
// the same filled for a print, and per article its head line, its text with the price columns
// beside, and a closing line; all articles or a range of numbers or search texts.
#include <filesystem>
#include <string>

namespace report {
class Engine;
}

// The range of the print dialog: all, or the bounds (inclusive, either may be empty) on the
// column of the sort order.
struct ArtListeBereich {
    bool alle = true;
    std::string von, bis;
    int textzeilen = 0;   // 0 the whole article text, 1 to 3 at most that many of its lines
};

// The text-lines choice of the print dialog (its item index), kept for the run.
extern int ArtDruckTextzeilen;
// The first `zeilen` lines of a plain text (0: all of it).
std::string ArtListe_Textzeilen(const std::string& text, int zeilen);

void ArtikelListe_DefinePage(report::Engine& ll);
void ArtikelListe_DefineHeader(report::Engine& ll);
void ArtikelListe_DefineColumns(report::Engine& ll);
void ArtikelListe_Design(report::Engine& ll);
void ArtikelListe_FillPage(report::Engine& ll);
void ArtikelListe_FillHeader(report::Engine& ll, int sortierung);
// False when the catalogue's file cannot be opened (nothing printed).
bool ArtikelListe_Print(report::Engine& ll, const std::string& katalog, int sortierung, const ArtListeBereich& bereich);

std::filesystem::path ArtikelListe_Project();
// A whole print job on a medium ("PRV" the preview file, "PDF" into the file, "PRN").
int ArtikelListe_Run(report::Engine& ll, const std::filesystem::path& project, const std::string& katalog, int sortierung,
                     const ArtListeBereich& bereich, const std::string& medium = "PRV", const std::filesystem::path& datei = {});
