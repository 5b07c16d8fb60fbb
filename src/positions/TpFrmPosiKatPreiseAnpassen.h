#pragma once
// Re-pricing the open document from another catalogue: the user picks the catalogue, OK makes it
// the current one and, after a question, takes the prices from it (the grid, or in a
// time-and-material document every stored row). TpFrmNoFound lists the positions whose article
// the catalogue lacks.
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

    // The choice lives for the program run; NichtGefundenListe is the last run's not-found list.
    static posi::KatalogWahl& Gewaehlt();
    static std::vector<std::string>& NichtGefundenListe();

    QLabel *pLTitel = nullptr, *pLSoll = nullptr, *pPSoll = nullptr;
    QToolButton* pSBSoll = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
    QProgressBar* pProgressBar1 = nullptr;

private:
    posi::Positionen& e_;
};

class TpFrmNoFound : public QDialog {
    Q_OBJECT
public:
    TpFrmNoFound(const std::vector<std::string>& liste, QWidget* owner = nullptr);
    QPlainTextEdit* pMemo = nullptr;
};
