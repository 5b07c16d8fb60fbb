#pragma once
// The size of a picture put into a position: width and height in whole millimetres, the ratio kept
// while one of them changes when the box is ticked. OK stores the width as [PosPictures] "Width".
#include <QDialog>

class QCheckBox;
class QSpinBox;

class TpFrmPicGroesse : public QDialog {
    Q_OBJECT
public:
    TpFrmPicGroesse(int& hoeheMm, int& breiteMm, QWidget* parent = nullptr);
    QSpinBox* pSEHoehe = nullptr;
    QSpinBox* pSEBreite = nullptr;
    QCheckBox* pCBVerhaeltnis = nullptr;

private:
    int& hoehe_;
    int& breite_;
    double verhaeltnis_ = 1;  // height to width
    bool setzt_ = false;
};
