#pragma once
// The tenant's text blocks (Stammdaten\Textbau.3db, kind 13): numbered pieces of RTF that the
// document texts draw on. Every call opens the file on the shared connection, creates the table
// when missing (the delete excepted) and closes it again. Block numbers are texts and compare as
// texts ("10" before "2").
#include <optional>
#include <string>
#include <vector>

// The block last confirmed in the search window or opened through its edit button; empty at start.
extern std::string aTextbauNr;
// Source of a take-over into a block: 1 preface, 2 closing text, 3 cover sheet.
extern int TextbauQuelle;

namespace textbau {

constexpr int kKind = 13;

struct Block {
    std::string nr, suchtext, text;  // TB_NR, TB_SUCHTEXT, TB_TEXT (RTF)
    bool operator==(const Block&) const = default;
};

// The block of that number (whole value, ASCII case ignored); nothing when none or on failure.
std::optional<Block> Lesen(const std::string& nr);
// The block with the smallest number greater / the greatest number smaller than nr, in text order.
std::optional<Block> Naechster(const std::string& nr);
std::optional<Block> Vorheriger(const std::string& nr);
// Insert or replace: number and search text trimmed, the picture flag left without a value.
bool Speichern(const std::string& nr, const std::string& suchtext, const std::string& rtf);
// Deletes the block of the trimmed number (the number bound, the table not created).
bool Loeschen(const std::string& nr);

// The list of the search window: 1 by number, 2 by search text (case-sensitive text order).
std::vector<Block> Liste(int sortMode);
int Anzahl();
// The number that sorts last; empty without blocks.
std::string HoechsteNr();

// --- plain rules of the editor -------------------------------------------------------------------
// Right page margin in millimetres from the stored "Vortxt"/"RechterRand": values under 1 give 20.
int RandMm(int stored);
// A picture shown at whole millimetres of the screen: size in mm truncated, then back to pixels.
struct Bildmass {
    int breiteMm = 0, hoeheMm = 0;
    int breitePx = 0, hoehePx = 0;
};
Bildmass BildGroesse(int breitePx, int hoehePx, double ppi);
// Only ".JPG" in the upper-cased path selects a JPEG; everything else is read as a bitmap.
bool IstJpeg(const std::string& path);

// --- plain rules of the search window ------------------------------------------------------------
// The first character typed picks the order: a letter A-Z/a-z alphabetical (2), anything else
// numeric (1); 0 when the text is not exactly one character (no switch).
int SortFuerEingabe(const std::string& text);
// First data row whose cell begins with the text (case ignored): column 1 down first, then
// column 2; rows[i] is data row i + 1. Row -1 when no cell matches or the text is empty.
struct Treffer {
    int row = -1;
    int col = 0;
};
Treffer SucheZeile(const std::vector<std::pair<std::string, std::string>>& rows, const std::string& text);

}  // namespace textbau
