#pragma once
// The article rows of one price catalogue (ART_JoxRudud in Kataloge\ART_<number>.3db): reading,
// finding, stepping, counting, saving and deleting, each on a connection of its own that is closed
// again at once. A save that also removes the row of the former number (a move) runs in one
// transaction, so a failure leaves both rows as they were.
#include <array>
#include <optional>
#include <string>

namespace db {
class Connection;
class DataSet;
}  // namespace db

namespace artikel {

// Values shared by the article windows for the whole run.
// The current catalogue is the open document's (Dokument().aKatalogNr, aAktKatName); the catalogue
// manager and the picker set it too.
struct Fensterwerte {
    std::string aArtWahlNr;             // the article number handed between the windows
    std::string aArtWahlText;           // its search text
    bool ArtAuswahlModus = false;       // the article search picks a number for another window
    bool RechtschreibMarke = false;     // a spell check was started from a rich-text editor
    bool SpaltenTexteBehalten = false;  // the last answer to the question about typed column texts
    int AnzahlPreise = 0;               // price columns in use
};
Fensterwerte& Fenster();

constexpr int kSpalten = 10;
constexpr int kKostenarten = 10;

// Stem of the settings keys of a cost type ("Son" ... "Fr3"); "" outside 0..9.
const char* KostenartStamm(int typ);

struct Preisspalte {
    std::string text;  // STXTn
    std::string meh;   // MEHn
    int mwst = 0;      // MWSTn: 0 A, 1 B, 2 C, -1 none
    double vk = 0;     // VKn
    double vkb = 0;    // VKnB, the second price
};

struct Artikel {
    std::string artnr1, artnr2, suchtxt, arttxt;
    int typ = 0;
    int verband = 0;
    std::string waehrung;
    std::array<Preisspalte, kSpalten> spalten;
    std::string ean, liefadr, kartbel, kartent, kstebel, ksteent;
    std::array<int, kSpalten> ori{};
    std::string euLink, prodLink, eanTxt;
    int eanGrkl = 0;
};

// The catalogue's row in the catalogue index (case of ASCII letters ignored).
struct KatalogEintrag {
    std::string nr, name;
    int typ = 0;
};
std::optional<KatalogEintrag> KatalogLesen(const std::string& nummer);

// A price as the window shows it: "###,##0.00" with the regional signs; "" for 0.
std::string PreisText(double preis);
// A typed price; false for a text that is not a number (letters). An empty text is 0.
bool PreisLesen(const std::string& text, double& preis);

Artikel ZeileLesen(const db::DataSet& d);  // the current row
// The indexes of the finds by second number and search text, made when missing.
void IndexAnlegen(db::Connection& c);

// What a save does besides writing the window's row.
struct Speichern {
    std::string alteNrLoeschen;  // not empty: the row of exactly this number goes (a move)
    std::string behaltenVon;     // the stored row whose kept columns survive ("" : none)
    bool eanTextSpeichern = false;  // the label text is written, not kept
};

class ArtikelKatalog {
public:
    explicit ArtikelKatalog(std::string nummer);
    const std::string& Nummer() const { return nummer_; }

    // The catalogue file's path on this host; "" for a number that cannot name a file.
    std::string Pfad() const;
    bool Vorhanden() const;  // the file can be opened

    int Anzahl();  // -1 when the count fails
    // By ARTNR1 (1), ARTNR2 (2) or SUCHTXT (3), exact and case-sensitive; nullopt when none.
    std::optional<Artikel> Suchen(int modus, const std::string& text);
    std::optional<Artikel> Lesen(const std::string& artnr1) { return Suchen(1, artnr1); }
    // The article after (or before) the number in ARTNR1 order; the first of the order when the
    // number is empty or not found; the same article at the end of the order.
    std::optional<Artikel> Schritt(const std::string& artnr1, bool vorwaerts);
    bool Existiert(const std::string& artnr1);
    bool Speichere(Artikel a, const Speichern& wie);
    bool Loesche(const std::string& artnr1);

    const std::string& Fehler() const { return fehler_; }

private:
    bool oeffnen(db::Connection& c, bool schreiben);
    std::string nummer_;
    std::string fehler_;
    mutable std::string pfad_;
    mutable bool pfadGelesen_ = false;
};

}  // namespace artikel
