#pragma once
// The positions grid of the positions tab: the engine's rows (posi::Positionen) shown in the tab's
// string grid pAdvSGPosiB, its editors, keys, row commands and the quick-price panels. The engine
// holds the rows; the grid shows them and hands every typed value back before the engine works.
#include <QDialog>
#include <QObject>
#include <initializer_list>
#include <QPointer>
#include <QTimer>
#include <QColor>
#include <QFont>

#include <array>
#include <filesystem>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "documents/Dokumentfenster.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Positionen.h"

class QHBoxLayout;
class QLayout;
class QLabel;
class QGroupBox;
class QMenu;
class QTextCharFormat;
class TpTSPositionen;

class TpPosiGrid : public QObject {
    Q_OBJECT
public:
    explicit TpPosiGrid(TpTSPositionen& tab);
    ~TpPosiGrid() override;

    posi::Positionen e;  // PosiZeile/PosiSpalte are PosiAktZeile/PosiAktSpalte
    TpTSPositionen& tab;
    widgets::StringGrid& g;
    QTimer pTimerPreise1_6;

    // What the grid's handlers keep about the rows of one opening of a document: made whole when a
    // document opens (Dokument_geoeffnet), so no row number or mode of the document before reaches it.
    // It owns the windows opened for the document: dropping it closes them.
    struct Oeffnung {
        int PosiLetzteEditZeile = 0;
        bool PosiNeueZeile = false;
        bool PosiTitelAusArtikel = false;
        int PosiKopierModus = 0;  // 11: the marked rows wait to be inserted (a pending copy)
        int PosiMarkAnker = 0;    // the row a Shift+click marks from
        Dokumentfenster fenster;  // no document open while it has no opening
    };
    Oeffnung oeffnung;

    // State of the grid's handlers.
    int PosiVorherigeSpalte = 1;
    bool PosiShiftGedrueckt = false;
    int PosiArtikelZielSpalte = 8;
    int BildBreiteMm = 1;
    // The in-place text editor: the next height request adjusts the row; the last one seen.
    bool PosiHoeheAnpassen = false;
    int PosiLetzteGroesse = -1;
    bool PosiFormatGewaehlt = false;
    int PosiEditorTaste = 0;

    // One user action on the rows (a value taken, a command, the tab left): what it stores goes to
    // the file in one transaction, or after a failure not at all, and what it has to tell is shown
    // once, after it. An action begun inside another is part of it; an error it throws is shown.
    void Benutzeraktion(const std::function<void()>& f);

    // --- engine services as the window calls them -------------------------------------------------
    // A document opens: what the tab kept of the one before (its search window and every other
    // window opened for it, the handlers' rows and modes) is dropped before anything of the new one
    // is loaded. Leaving a document drops it too, and no document is open until the next opening.
    void Dokument_geoeffnet();
    void Dokument_verlassen();
    // A document is open in the tab (the windows opened for it are its opening's).
    bool Dokument_offen() const { return oeffnung.fenster.offen(); }
    // The settings window has stored: the tenant values the rows are shown with are read again.
    void Einstellungen_gespeichert();
    void Posi_Grid_einrichten();
    void Posi_Dokument_laden();
    void Posi_Zeile_anhaengen(int count, int flag);
    void Posi_alle_speichern(int mode);
    void Posi_Totale_rechnen(int mode);
    void Posi_Titel_Totale_rechnen();
    void Posi_Total_anzeigen();
    void Posi_Spaltenbreiten_setzen();
    void Posi_Spaltentitel_setzen();
    void Posi_Titel_einpassen();
    void Posi_Zeile_zeigen();
    // The first row holding the text as a whole cell (hidden columns too) becomes current, in the
    // middle of the grid; false when no cell holds it.
    bool Posi_Text_suchen(const std::string& text);
    void Posi_Zeile_merken(int row, int col);
    void Posi_Zeilenhoehen_umschalten();
    void Posi_Totale_DB_rechnen();

    // --- commands of the tab ------------------------------------------------------------------------
    void pLdmSBZeileEinClick();   // F2
    void pBBZeileDelClick();      // F3
    void ZeileVerschieben(int richtung);
    void pLmdSBUmbruchClick();
    void pLmdSBSummeHClick();
    void pLMDSBTitelUClick();
    void pLMDSBTitelHClick();
    void MarkierteEinfuegen();
    void AlleMarkieren();
    void MarkierungWeg();
    void pLMDExcelExportClick();
    void pLMDSBMWStexClick();
    void PreisspalteKlick(int n);  // quick-price member n (1 to 10)
    void pTimerPreise1_6Timer();
    void Speichern_beim_Verlassen();  // leaving the grid
    void Lasche_verlassen();          // leaving the positions tab, also as a step of the closing

    // --- article, catalogue and tool commands ------------------------------------------------------
    void pSBArtikelClick();           // F4: opens or closes the article search window
    // Closes the search window, shown or hidden, and forgets it: the next F4 opens a new one.
    void Suche_schliessen();
    void Suche_neu_oeffnen();         // after a catalogue change, on the new catalogue
    int SuchTag() const;              // 0 closed, 1 open and shown, 2 open but hidden
    QDialog* Suchfenster() const { return suche_; }
    void pLmdSBArtUeberClick();       // the ticked positions into the catalogue as articles
    void Katalog_waehlen();           // the catalogue picker
    void pSBPKatalogClick();
    void pLMDPreiseAnpassenClick();
    void pBNachrechnenClick();
    void pBBNummerClick();
    void pLmdSBPosiDragDropClick();
    void Uebernahme_modal(QWidget* owner);  // the take-over window over another window, modal
    void pLmdSBPosiIGHClick();
    void Rechner_starten(const char* programm);
    void pCBoxSoproChange(int index);
    void pLMDSBZuschlagClick();       // F8 in a time-and-material document
    void pLMDSBNeuerRapportClick();   // F5 in a time-and-material document
    // --- time-and-material documents --------------------------------------------------------------
    // The tab's buttons for the kind of the open document.
    void Posi_Schaltflaechen_Regie();
    // The cost-type discount box for the open document's catalogue (a "Sopro" catalogue only).
    void Posi_Sopro_Rabatte();
    // A new work report's first rows: the title row and 29 empty rows, stored under the report.
    void Rapport_Zeilen_anlegen(int rapNr);
    // The row being typed is taken and stored (before another report is shown).
    void Offene_Zeile_speichern();
    // The report pick list over the grid: the entries shown, hidden on a click into the grid.
    void Rap_Listbox_zeigen(const std::vector<std::string>& eintraege);
    void Posi_Artikelsuche_F4(int row);
    void Artikelliste_einfuegen(bool ausEditor);
    void pTBSpellClick();
    // Search and replace over the whole open text; the number replaced (0 after Cancel).
    int Ersetzen(widgets::RichEdit& ed);
    // The grid font and the size new texts start in, as the settings say.
    void Gridschrift_setzen();
    // The format buttons stand up again (the style, alignment and bullet buttons among them).
    void Formatknoepfe_loesen(std::initializer_list<const char*> names);
    void pLMDBPrMeWegClick();
    int PosiEditorGrad = 10;  // the size new position texts start in
    std::string ScrollHinweis;  // the hint shown while the scroll bar is dragged
    // The tab stops of the position texts in points ([Positionen] "Tab1" to "Tab6").
    static std::vector<int> Tabstopps();
    void Katalog_anzeigen();

    // --- snapshots of the working database ------------------------------------------------------
    // Work in the grid arms the timer; when it fires, the next numbered copy is taken.
    QTimer pTimerPosTabSicherung;
    void Sicherung_vormerken();
    void pTimerPosTabSicherungTimer();
    // Puts the newest copy back and shows its rows; false when there is none or it failed.
    bool Letzte_Sicherung_laden();

    // The engine's rows shown in the grid: only what changed since the last call is written.
    void Zeigen();
    void ZeigenSumme(int row);
    // Quick-price panel n (1 to 10): its group box, unit label and price label.
    QGroupBox* Gruppe(int n) const;
    QLabel* Einheit(int n) const { return meh_[static_cast<std::size_t>(n - 1)]; }
    QLabel* Preis(int n) const { return preis_[static_cast<std::size_t>(n - 1)]; }
    QLabel* TotalLabel() const { return total_; }
    QMenu* MarkiertMenu() const { return markiert_; }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override;

private:
    bool katalogLesen();
    void oeffnungsKatalog();
    void dokumentSetzen();
    // The conditions tab's rounding box and VAT choice as the engine works with them; a change
    // of either shows the total label anew.
    void schalterLesen();
    void verbinden();
    void anordnen();
    void formatleiste(QLayout& strip);
    void zeileZeigen(int r, bool alle);
    void zeileSchreiben(int r, const posi::Zeile& z, bool alle, bool hoehe);
    void zeileNachholen(int r);
    void uebernehmen(int col, int row, const std::string& text);
    void meldungenZeigen();
    void hinweis(const std::string& key);
    bool fragen(const std::string& text);
    void geaendert(bool on);
    void preiseZeigen();
    void leaveCheck(bool nachEnter, bool& spalte20);
    bool istRegie() const;
    std::string einheitKlein(int r) const;
    bool keinMengenEinheit(int r) const;

    void keyDown(int& key, Qt::KeyboardModifiers mods);
    void keyUp(int key, Qt::KeyboardModifiers mods);
    void textKeyDown(int& key, Qt::KeyboardModifiers mods);
    void editorResize(int h);
    void editorSelChange();
    void editorEnter(int r);
    bool ausAusschreibung() const;
    void canEdit(int col, int row, bool& ok);
    void editorType(int col, int row, widgets::CellEditor& ed);
    void setEditText(int col, int row, const std::string& value);
    void editChange(int col, int row, const std::string& value);
    void validate(int col, int row, std::string& value, bool& valid);
    void cellChanging(int oldCol, int oldRow, int newCol, int newRow, bool& allow);
    void colChanging(int oldCol, int newCol, bool& allow);
    void rowChanging(int oldRow, int newRow, bool& allow);
    void checkBoxClick(int col, int row, bool state);
    void clickCell(int col, int row);
    void mouseDown(Qt::MouseButton b, QPoint pos, Qt::KeyboardModifiers mods);
    void mouseUp(QPoint pos);
    void zeileGezogen(int from, int to);
    void einfuegenAusZwischenablage();
    void bildEinfuegen(int col, int row, const std::filesystem::path& file, bool& allow);

    void titelSchrift(int r, int level, bool zurueck);
    void zwischentotalSchrift(int r, int level);
    void schriftSetzen(int r, const std::string& sektion, const std::function<void(QTextCharFormat&)>& stil);
    bool istTitelZeile(int r) const;
    void befehleVerbinden();
    void befehleAnordnen(QHBoxLayout& strip);
    void rapportPanel(QLayout& strip);
    bool suchfensterTaste(int& key, int c, int r, bool shift);
    QPointer<QDialog> suche_;
    std::vector<QPointer<QObject>> schalterVerbunden_;  // the switches whose changes reach the engine
    std::vector<posi::Zeile> shown_;  // what the grid shows of each engine row
    bool allesNeu_ = false;           // the next showing writes every row (shown_ still fills deferred rows)
    // The grid font and column widths the titles were last fitted to.
    struct Einpassung {
        QFont schrift;
        std::array<int, posi::kSpalten> breiten{};
        bool operator==(const Einpassung&) const = default;
    };
    Einpassung titelEingepasst_;
    Einpassung titelEinpassung() const;
    std::array<QLabel*, 10> meh_{};
    std::array<QLabel*, 10> preis_{};
    std::array<bool, 10> preisRot_{};
    QLabel* total_ = nullptr;
    QMenu* markiert_ = nullptr;
    QMenu* einfuegen_ = nullptr;
    std::map<int, std::string> bildGezeigt_;  // the picture file each picture row shows
    bool inZeigen_ = false;
    bool inSelChange_ = false;
    QColor letzteFarbe_ = Qt::black;
    bool textFenster_ = false;  // the colour, replace or spell window of the format bar is over the open text
    bool colAbgelehnt_ = false;
    int aktionTiefe_ = 0;  // Benutzeraktion: the messages wait for the outermost one's end
    bool fehlerGezeigt_ = false;  // an error window told of this action's failure
};

// The grid of the positions tab of the open document's window (nullptr without one).
TpPosiGrid* AktivesPosiGrid();
