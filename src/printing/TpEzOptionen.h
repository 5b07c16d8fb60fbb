#pragma once
// The slip options of the document print dialog: the seven boxes with their click handlers. The
// dialog embeds the widget, gives it its run state and asks it for the set-up and the close.
#include <QWidget>

#include <functional>
#include <string>

#include "printing/EzOptionen.h"

class QCheckBox;

class TpEzOptionen : public QWidget {
    Q_OBJECT
public:
    // lauf: the dialog's run state (EzWerbung, EzNeueSeite); regieDoku: whether the open
    // document is a time-and-material document when a box changes.
    TpEzOptionen(EzOptionenLauf& lauf, std::function<bool()> regieDoku, QWidget* parent = nullptr);

    QCheckBox* pCBBitmap1 = nullptr;
    QCheckBox* pCBBitmap2 = nullptr;
    QCheckBox* pCBoxWerbung = nullptr;
    QCheckBox* pCBoxEsrPic = nullptr;  // never shown
    QCheckBox* pCBoxNeueSeite = nullptr;
    QCheckBox* pCBoxEsrPlus = nullptr;
    QCheckBox* pCBnoQrLinien = nullptr;

    // Captions from the language texts (the dialog's creation).
    void SetCaptions();
    // The set-up: the stored switches, ESR plus from the payment-terms text. Keeps the logo
    // states for the close.
    void Einrichten(const std::string& zahlungsText);
    // The close: the logo switches as the set-up found them.
    void LogosZurueckschreiben();

private:
    EzOptionenLauf& lauf_;
    std::function<bool()> regie_;
    bool logoS1_ = false, logoFS_ = false, logoRegie_ = false;
};
