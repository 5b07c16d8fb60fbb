#pragma once
// The printed size of a picture put into a document text or dropped on a position: the user sets
// the width (limited to the width of the position text), the hidden height follows it in the
// picture's proportions. OK hands both back and stores the width as [PosPictures] "Width"; back
// leaves the proposal as it was.
#include <QDialog>

#include "positions/PicGroesse.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TpFrmPicGroesse : public QDialog {
    Q_OBJECT
public:
    // The proposal in, the chosen size out (after back: the proposal).
    TpFrmPicGroesse(int& hoeheMm, int& breiteMm, QWidget* parent = nullptr);
    // Placed where it was last (10 pixels right of and below the owner without a place), shown
    // modally; the dialog's result.
    static int Zeigen(int& hoeheMm, int& breiteMm, QWidget* owner);
    QLabel* pLBreite = nullptr;
    QSpinBox* pEBreite = nullptr;
    QLabel* pLHoehe = nullptr;
    QSpinBox* pEHoehe = nullptr;
    QCheckBox* pCBoxPrpoporz = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;

private:
    int& hoehe_;
    int& breite_;
    posi::PicGroesse groesse_;
};
