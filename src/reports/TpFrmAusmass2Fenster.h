#pragma once
// Taking measurement lines over: a copy of the lines the measurement tab shows, ticked and
// inserted into the lines of whatever position is current on the tab at OK. Modeless, on top.
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/widgets/StringGrid.h"

class TpTSAusmass;

class TpFrmAusmass2Fenster : public QDialog {
    Q_OBJECT
public:
    TpFrmAusmass2Fenster(TpTSAusmass& tab, QWidget* parent = nullptr);

    widgets::StringGrid* pAdvSGAus2 = nullptr;
    QLabel* pPPosNr = nullptr;
    QPlainTextEdit* pREPosTxt = nullptr;
    QDateEdit* pLMDCalendarEdit1 = nullptr;
    QPushButton *pBBzurueck = nullptr, *pBBok = nullptr, *pBBmarkieren = nullptr, *pBBdemarkieren = nullptr,
                *pBSneuesAusmassholen = nullptr;
    QToolButton* pSBanderesDokument = nullptr;  // positions of another document (take-over window)

    void Ausmasszeilen_holen();
    void Markieren(bool an);
    void Uebernehmen();

private:
    void tick(int row, bool an);
    TpTSAusmass& tab_;
};
