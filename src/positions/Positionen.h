#pragma once
// The positions engine of the open document: its positions grid (a PosiRaster), the module state
// the operations share, and the operations themselves, which work on the grid and store rows in
// JoxPosi of the document's working database DokWerte.3db. No window: what the user must be told
// is collected in `meldungen` for the caller, questions go to the `frage` hook.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "datastore/SqlAktion.h"
#include "platform/db/Connection.h"
#include "positions/Kostenarten.h"
#include "positions/PosiRaster.h"

namespace posi {

// The open document: project folder, alias and the tenant's cloud switch (the local working copy).
struct Dokument {
    std::string ordner, alias;
    bool cloud = false;
    bool operator==(const Dokument&) const = default;
};

// The tenant values the engine shows rows with, read when a document opens and again when the
// settings window closes. The switches of the look-up and of the row totals (the preferred price
// column, the percentages of time-and-material rows, the quantity from the row above) are not kept
// here: they are read from the settings when used.
struct Werte {
    Kostenarten kostenarten;
    std::string mengenFormat = "##,###,##0.00";  // quantity format of the layout values
    std::int64_t totalFarbe = 16508897, umbruchFarbe = 12774354, spaltenFarbe = 15658734;
    std::string titelwort;   // "T_34"
    std::string vonOben;     // "T_793": the quantity is taken from the row above
    std::string zwischen2 = "Z**";  // "T_1298": the level-2 subtotal marker as the sums know it
    std::array<std::string, 4> titelMarken{"T**", "T***", "T****", "T*****"};  // "T_1300", "T_1305" ..
    std::string totalWort = "Total";  // "T_123"
    std::string katalog;     // number of the current catalogue
    std::string katalogName;
    bool kleinschrift = false;                  // "Rudud"/"Kleinschrift"
    std::string fotoNeu, fotoAlt;               // "Rudud"/"FotoNeuerOrdner", "FotoAlterOrdner"
    bool mwstNeu = false;                       // "MWSTSatzNeu"/"aktiv"
    bool tabsAn = false;                        // "Positionen"/"TabAktiv" exists and is on
    std::vector<int> tabs;                      // "Positionen"/"Tab1" .. "Tab6", points
};

// Reads the values above from the tenant's settings and language texts.
Werte Werte_lesen();

// One JoxPosi row.
struct PosiSatz {
    std::int64_t pkey = 0, rapnr = 0;
    std::string posnr, ketyp, postxt, sptxt, meh, katalog, mwsttyp, picture, ausmass;
    std::int64_t spnr = 0, preiscolor = 0, netto = 0, verband = 0, fall = 0, picweite = 0, pichoehe = 0;
    double menge = 0, preis = 0, total = 0, rabfakt = 0;
    std::optional<double> total2;  // empty: NULL (the whole-grid store)
    bool preisLesbar = true;       // the stored price was a number
    std::string preisText;         // the stored price when it was not
    bool operator==(const PosiSatz&) const = default;
};

// Case codes.
enum Fall : int { kPreisRot = 12, kBild = 666, kUmbruch = 1000, kZwischen1 = 888, kZwischen = 777,
                  kVonOben = 4711, kKlammer = 4722 };

// The page-break separator: ": " thirty times.
std::string Umbruchtext();
// What a picture row shows when its file is lost: the program's "Bilder\Bild_fehlt.bmp".
std::string Bild_fehlt_Datei();

class Positionen {
public:
    Dokument doc;
    Werte w;
    PosiRaster grid{31};

    // Module state.
    int PosiZeile = 1, PosiSpalte = 1;
    bool PosiGeaendert = false;
    bool RegieDoku = false, RegieMarkiert = false, MwstMehrere = false;
    bool PosiNachLadenSpeichern = false;
    bool nurLesen = false;           // another document read for a take-over: nothing is ever stored
    bool PositionenSichtbar = true;  // the positions tab is active or the project panel shown
    int rapNr = 0;                   // the current work report (0: none)
    bool runden = false;             // the rounding box of the conditions tab
    int mwstModus = 1;               // 0: prices exclusive of VAT
    double NachrechFaktor = 1;
    int VerbandKatalog = 0;
    int PreisspaltenAnzahl = 10;

    // Results for the window.
    std::string totalLabel;     // pLRapTot
    std::string kondTotalTitel; // title cell of column 10 of the conditions grid
    std::vector<std::string> meldungen;
    // A question (language text); true for Yes. Unset: Yes.
    std::function<bool(const std::string&)> frage;
    // Told once per row while a document's positions are loaded (row count, current row).
    std::function<void(int count, int row)> ladefortschritt;
    // True when the measurement tab's list holds a position whose key begins with the code.
    std::function<bool(const std::string&)> ausmassVergeben;
    // The height in pixels that the rich-text control gives a text at a width (the window's
    // measuring control; unset: every text sized as an empty one).
    std::function<int(const std::string& rtf, int width)> textHoehe;
    // The height in pixels of a picture file shown `width` pixels wide, aspect kept, at most 800;
    // -1 when the file cannot be shown (the window's picture reader; unset: every picture -1).
    std::function<int(const std::string& file, int width)> bildHoehe;
    // What the user must be told as an error (the error icon), collected like `meldungen`.
    std::vector<std::string> fehler;
    int PosiTextBreite = 313;
    int sichtHoehe = 600;  // the grid's visible area below its title row
    bool ZeilenhoeheGesperrt = false;
    // The rate of a VAT type (MwstSatz_lesen).
    std::function<double(const std::string&)> mwstSatz;
    // The window's part of the column set-up: title row, column count, widths and titles (unset:
    // the number cells alone).
    std::function<void()> spaltenEinrichten;

    // One user action (an edit with the totals and stores that follow it): everything it stores goes
    // in one transaction, so one sync, and a failure anywhere leaves the file as it was before the
    // action, tells the user once and keeps PosiGeaendert set. Actions opened inside one are part of it.
    class Aktion {
    public:
        explicit Aktion(Positionen& e) : e_(e) {}
        ~Aktion();
        Aktion(const Aktion&) = delete;
        Aktion& operator=(const Aktion&) = delete;

    private:
        Positionen& e_;
        SqlAktion sql_;
    };

    // --- Loading and storing ---------------------------------------------------------------------
    void Posi_Dokument_laden();
    void LoadPositions(int topRow);
    void FillPositionsGrid(int r, const PosiSatz& s);
    std::int64_t find_Posi_LastPKey(int report);
    PosiSatz Zeile_als_Satz(int r, bool einzeln) const;
    // Zeile_als_Satz into a record's memory; without textKodieren the text is left empty.
    void Satz_fuellen(int r, bool einzeln, PosiSatz& s, bool textKodieren = true) const;
    void Posi_Zeile_speichern(int r);
    // Posi_Zeile_speichern for many rows at once: one transaction, so one sync, and after a failure
    // none of them is written.
    void Posi_Zeilen_speichern(const std::vector<int>& rows);
    void Posi_alle_speichern(int mode);
    bool SaveAllPositions();
    void Posi_Zeile_anhaengen(int count, int nurSchluessel);
    void Posi_Zeilen_anfuegen(int count);
    void Posi_Ausmassschluessel_vergeben(int nurSchluessel);
    void Posi_Grid_leeren();
    // The setting "RowHightPos"/"Hoehe", when missing, gets the general grid row height.
    void Posi_Zeilenhoehe_sichern();

    // --- Row totals ------------------------------------------------------------------------------
    void SpaltenRabatt_Totale_rechnen(int row, int col, const std::string& text);
    // SpaltenRabatt_Totale_rechnen for each key while a value is typed: the totals follow at once,
    // the subtotal rows they change are stored with the row when the value is taken.
    void Totale_beim_Tippen(int row, int col, const std::string& text);
    void Posi_Totale_rechnen();
    void Posi_Totale_DB_rechnen();
    // The rates of the VAT rows of the conditions grid: label (column 2) and rate (column 3).
    void Posi_Preis_exkl_MWST(const std::vector<std::pair<std::string, double>>& mwstZeilen);

    // --- Titles and subtotals --------------------------------------------------------------------
    void Posi_Titel_Totale_rechnen();
    double Posi_Total_summieren() const;
    void Posi_Total_anzeigen();
    void Posi_Zahlen_formatieren(const std::string& format);
    void Posi_Mengen_formatieren(const std::string& format);
    // The column set-up: the window's columns (spaltenEinrichten), the quantity format of the layout
    // values read anew (the tenant's value too) and every row's number cells formatted with it.
    void Posi_Grid_Spalten_einrichten();
    bool Posi_Titel_einfuegen(int level);
    // Level 1 to 5 as chosen in the subtotal picker (99: cancelled).
    void Posi_Zwischentotal_einfuegen(const std::function<int(const std::array<int, 6>&)>& ebeneWaehlen);

    // --- Editing rows ----------------------------------------------------------------------------
    void Posi_Zeilen_einfuegen(int row, int count, int save);
    void Posi_Umbruch_einfuegen();
    void Posi_Zeile_loeschen();
    void Posi_markierte_loeschen();
    void Posi_Zeile_verschieben(int richtung);
    void Posi_markierte_einfuegen();
    void Posi_Bereich_markieren(int a, int b);
    void Posi_Preise_Mengen_entfernen();
    // Rows without "*" in the unit whose VAT class is not A, B or C (any case) get "A".
    void Posi_Mwst_normalisieren();
    bool Posi_Text_leer(int r) const;
    void Posi_RowHoehe_bestimmen(int r);
    void Posi_Zeilenhoehen_umschalten(bool klein);
    // The pictures of the picture rows loaded again from their files (the height kept), the
    // other rows sized from their text.
    void Posi_Bild_setzen();
    int Posi_Leerzeilen_zaehlen() const;

    // --- Articles, price columns, catalogue ------------------------------------------------------
    bool Posi_B(bool save);
    std::string Posi_Kostenart_aus_Typ(const std::string& typ, int r) const;
    // The ten quick-price panels.
    struct Preisfeld {
        std::string gruppe, meh, preis;
        std::int64_t farbe = 11037266;
    };
    std::array<Preisfeld, 10> preisfelder;
    bool PreisanzeigeAktiv = false;
    void Posi_Preisfelder_leeren();
    void Posi_Preisgruppen_beschriften();
    void Posi_Preisanzeige_zuruecksetzen();
    void Posi_Preise_laden(int r);
    void Posi_Preisspalte_setzen(int n, const std::string& meh);
    void Posi_Artikel_pruefen(int n, int r, double p);
    void Posi_Verband_markieren(int mode, int r);
    void Posi_Katalog_wechseln(int r, const std::string& hauptkatalog);
    // Mode 1: the catalogue the picker leaves (its number; empty when none); other modes: the
    // catalogue of the current row. Fixes number, name and VerbandKatalog from the index.
    // True when a catalogue of the index became the current one.
    bool Posi_Katalog_bestimmen(int mode, const std::function<std::string()>& waehlen = {});
    std::string katalogLabel;       // pLPKatalog: the name or "- - -"
    bool katalogRot = false;        // an association catalogue: red label, hint "H_131"
    bool soproSichtbar = false;     // pCBoxSopro
    void Posi_Sopro_Rabatte();
    bool Posi_Artikelliste_einfuegen();

    // The current cursor row stays in [1, rows).
    int aktuelleZeile() const { return PosiZeile; }

    double rund(double v) const;  // the document rule
    bool einheitLeerOderTitel(const std::string& meh) const;

private:
    bool ladenFehlgeschlagen_ = false;  // the last select failed: the grid does not hold the stored rows
    std::size_t unlesbar_ = 0;          // rows loaded with what could be read
    // The rows of the current report as the file holds them, and which state of the file that is:
    // while the file is untouched, storing the grid writes only the rows that differ.
    struct Gespeichert {
        std::vector<PosiSatz> saetze;  // by ascending key
        std::string datei;
        int rapNr = -1;
        std::optional<db::Connection::FileStamp> stand;  // none: write every row
        // Known inside this transaction of the open action (its write lock is held; 0: none); the
        // action's end makes it the file's stand or, after a failure, forgets it.
        std::uint64_t aktionsTransaktion = 0;
    } gespeichert_;
    // The rows are known in the file as it now stands: by the stamp, or inside the open action.
    void bekanntSetzen(const db::Connection& c);
    bool dateiBekannt(const db::Connection& c) const;
    // The document's file as the open action holds it: not worked out again for every store.
    struct AktionsDatei {
        std::uint64_t aktion = 0;
        Dokument doc;
        std::filesystem::path pfad;
    } aktionsDatei_;
    // The file state in which Posi_Totale_DB_rechnen last found every stored total right, with the
    // inputs it used: a repeat on that state would write nothing.
    struct TotaleRichtig {
        std::string datei;
        db::Connection::FileStamp stand;
        bool regie = false, runden = false;
    };
    std::optional<TotaleRichtig> totaleRichtig_;
    // The rows whose content is not on file though it should be: subtotals changed while a value
    // was typed (Totale_beim_Tippen), rows of a store or an action that failed. The next store of
    // rows takes them along. By key, as rows may move.
    std::vector<std::int64_t> offen_;
    // The keys the open action has written (on file with its commit, back to offen_ if it fails).
    std::vector<std::int64_t> inAktion_;
    std::uint64_t inAktionNummer_ = 0;
    bool beimTippen_ = false;
    void vormerken(std::int64_t key);
    void geschrieben(const std::vector<std::int64_t>& keys);  // a store of these went well
    void offeneAnhaengen(std::vector<PosiSatz>& saetze) const;
    // The single-row records (Zeile_als_Satz) stored in one transaction while PosiGeaendert is set.
    void Saetze_speichern(std::vector<PosiSatz> saetze);  // the file is in the known state
    bool oeffnen();
    void schliessen();
    void leereZeile(int r);
    // The row itself when empty, else the next when empty, else a new empty row below.
    int leereZielzeile(int r);
    // The row leereZielzeile takes, without inserting it: `neu` tells that it is a row to insert.
    int zielzeile(int r, bool& neu);
    void Total_anzeigen(double total);  // Posi_Total_anzeigen with the total summed
    void meldenEinmal(const std::string& text);
    bool fragen(const std::string& key);
};

// Posi_Spaltentitel_setzen: the titles of the 22 columns (column 20 by RegieMarkiert).
std::array<std::string, kSpalten> Posi_Spaltentitel(bool regieMarkiert);

// Posi_Spaltenbreiten_setzen: the widths of the 22 columns from the settings of section "Spalten"
// and "Positionen"/"BreiteTab" (written back bounded) for a main window of the given width.
std::array<int, kSpalten> Posi_Spaltenbreiten(int fensterBreite, bool mwstMehrere);

// Whether the text is valid base64 of RFC 4648 (length a multiple of 4, "=" only at the end).
bool Base64_gueltig(const std::string& text);
// The position text to store (base64 of its Windows-1252 bytes) and back.
std::string Text_kodieren(const std::string& utf8);
std::string Text_dekodieren(const std::string& base64);
// The plain text of an RTF text (RtfNachText); a text that is not RTF comes back unchanged.
std::string RtfNachText(const std::string& rtf);
// RtfNachText(rtf).empty(), mostly without converting: asked of every row a load fills.
bool RtfTextLeer(const std::string& rtf);

}  // namespace posi
