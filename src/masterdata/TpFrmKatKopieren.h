/*
 * Both classes share one window: the base builds it, checks the input and saves, while the derived
 * class only passes the flag and replaces the texts and presets.
 */
#pragma once
// Copies a catalogue under a new number and name (TpFrmKatKopieren), or makes its difference
// catalogue without the association's articles (TpFrmKatKopierenDiff).
#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
namespace widgets {
class FormSize;
}

class TpFrmKatKopieren : public QDialog {
    Q_OBJECT
public:
    TpFrmKatKopieren(QWidget* owner, const std::string& katalogNr);
    ~TpFrmKatKopieren() override;

    // Overwrites the presets, so event() calls it a single time.
    virtual void FormActivate();
    void pBBspeichernClick();
    void pBBzurueckClick();
    void pCBoxVerbandClick();

    QLabel *pLTitel = nullptr, *pLKBez = nullptr, *pLName = nullptr;
    QLineEdit* pEKBez = nullptr;
    QLineEdit* pEKName = nullptr;
    QCheckBox* pCBoxVerband = nullptr;
    QToolButton* pBBspeichern = nullptr;
    QToolButton* pBBzurueck = nullptr;

protected:
    // The shared constructor; differenz decides the object name, the form key and whether the
    // association box shows.
    TpFrmKatKopieren(QWidget* owner, const std::string& katalogNr, bool differenz);
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    bool differenz_;
    std::string quelle_;
    // Set once FormActivate has been started by event().
    bool gefuellt_ = false;
    widgets::FormSize* pFormSize1 = nullptr;
};

class TpFrmKatKopierenDiff : public TpFrmKatKopieren {
    Q_OBJECT
public:
    TpFrmKatKopierenDiff(QWidget* owner, const std::string& katalogNr);
    void FormActivate() override;
};
