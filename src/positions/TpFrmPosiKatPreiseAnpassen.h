#pragma once
// Re-pricing the open document from another catalogue: the user picks the catalogue, OK makes it
// the current one and, after a question, takes the prices from it (the grid, or in a
// time-and-material document every stored row). TpFrmNoFound lists the positions whose article
// the catalogue lacks. The choice is this opening's own: OK waits until a catalogue is picked in
// it, so no document is switched to a catalogue chosen for another, whose name the panel never showed.
#include <QDialog>

#include <string>
#include <vector>

#include "positions/PosiPreise.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class TpFrmPosiKatPreiseAnpassen : public QDialog {
    Q_OBJECT
public:
    TpFrmPosiKatPreiseAnpassen(posi::Positionen& e, QWidget* owner = nullptr);

    void pSBSollClick();
    void pBBokClick();

    const posi::KatalogWahl& Gewaehlt() const { return gewaehlt_; }
    // The positions the run of this opening did not find (NichtGefundenListe), for the notice.
    const std::vector<std::string>& NichtGefundenListe() const { return nichtGefunden_; }

    QLabel *pLTitel = nullptr, *pLSoll = nullptr, *pPSoll = nullptr;
    QToolButton* pSBSoll = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
    QProgressBar* pProgressBar1 = nullptr;

private:
    posi::Positionen& e_;
    posi::KatalogWahl gewaehlt_;
    std::vector<std::string> nichtGefunden_;
};

class TpFrmNoFound : public QDialog {
    Q_OBJECT
public:
    TpFrmNoFound(const std::vector<std::string>& liste, QWidget* owner = nullptr);
    QPlainTextEdit* pMemo = nullptr;
};
