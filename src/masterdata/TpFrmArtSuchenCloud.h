#pragma once
// The article search: every article of the current catalogue, found by number or search text.
// As a picker (made while ArtAuswahlModus is on, shown modally) it hands the chosen article back in
// aArtWahlNr and aArtWahlText; beside the positions it takes the marked articles into the open
// document. Which of the two a window is stays fixed from its creation: a window it opens (the
// article window) cannot turn a picker into the companion that writes into the document.
#include "masterdata/ArtikelSuche.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;
namespace posi {
class Positionen;
}
namespace widgets {
class RichEdit;
class StringGrid;
}

class TpFrmArtSuchenCloud : public QDialog {
    Q_OBJECT
public:
    TpFrmArtSuchenCloud(QWidget* owner, int suchfeld);

    // The positions engine of the open document's grid that a take-over fills; nullptr without an
    // open document.
    static posi::Positionen* Positionen();
    // The tool offer's window (none: the offer is gathered only).
    static void SetWerkzeugAnzeige(std::function<void(const std::vector<std::string>&)> show);

    void FormCreate();
    void FormActivate();
    void Spaltenkoepfe_setzen(int modus);
    void Artikel_laden();
    void pTimer1Timer();
    void pTimer2Timer();
    void Anordnen(int modus);
    void pESuchenChange();
    // The number typed into the positions grid: the search text. Typed before the first load is
    // done, it is what the load searches for instead of the start text.
    void Suchtext_getippt(const std::string& text);
    // Esc: the search text emptied, the focus in the positions grid of the open document.
    void zumPositionsraster();
    void Suchtext_finden();
    void Suchzeile_waehlen(int key);
    void Waehlen(bool bestaetigt);  // picker: take the current row and close
    void pBBokClick();
    void pAdvSGArtSuchenDblClick();
    void Artikel_uebernehmen();
    void Werkzeug_anbieten(const std::string& artNr);
    // The second number (ARTNR2) of the selected article (aArtWahlNr); empty when it has none.
    std::string GewaehlteNr2() const;
    void pMMmutierenClick();
    void pMMldeleteClick();
    void Sortierung(int suchfolge);  // a sort item

    int Suchfeld = 1;
    int Modus() const { return modus_; }
    bool Waehlt() const { return waehlen_; }  // a picker for another window
    bool ArtAuswahlBestaetigt = false;
    bool ArtSucheLaedt = true;

    QMenuBar* pMenu = nullptr;
    QAction *pMenuAutoAufZu = nullptr, *pMenuUmschaltung = nullptr;
    std::vector<QAction*> sortItems;  // "Suchfolge" 1 .. 9
    QLineEdit* pESuchen = nullptr;
    QRadioButton *pRBNr1 = nullptr, *pRBNr2 = nullptr, *pRBSuchTxt = nullptr;
    widgets::StringGrid* pAdvSGArtSuchen = nullptr;
    widgets::StringGrid* pAdvSGPreise = nullptr;
    widgets::RichEdit* pLMDREArttxt = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
    QMenu* pPopupMenu1 = nullptr;
    QAction *pMMmutieren = nullptr, *pMMldelete = nullptr;
    QTimer *pTimer1 = nullptr, *pTimer2 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string zelle(int col, int row) const;
    std::string artNr(int row) const;  // ARTNR1 of a list row in the current arrangement
    void fuellen();
    void auswahlLeeren();
    const bool waehlen_;
    int modus_ = 1;
    int sortStil_ = 20;
    std::vector<artsuche::Zeile> zeilen_;
    bool geschlossen_ = false;
    bool getippt_ = false;  // a number was typed into the grid while the list was loading
    Qt::KeyboardModifiers klickMods_;
};
