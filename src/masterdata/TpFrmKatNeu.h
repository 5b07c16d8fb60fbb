#pragma once
// The new-catalogue dialog: number and name, own or association catalogue; "ok" writes the index
// row and creates the empty catalogue file, and leaves the number in KatalogWahl().aKatalogNrNeu.
#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
namespace widgets {
class FormSize;
}

class TpFrmKatNeu : public QDialog {
    Q_OBJECT
public:
    // ohneTypwahl: the type choice is hidden and the catalogue is an own one.
    TpFrmKatNeu(QWidget* owner, bool ohneTypwahl);
    ~TpFrmKatNeu() override;

    void FormCreate();
    void FormActivate();
    void pBBspeichernClick();
    void pBBzurueckClick();

    QLabel* pLTitel = nullptr;
    QLabel* pLKBez = nullptr;
    QLabel* pLBezeichnung = nullptr;
    QLineEdit* pEKatNr = nullptr;
    QLineEdit* pEKatName = nullptr;
    QRadioButton* pRBeigener = nullptr;
    QRadioButton* pRBVerband = nullptr;
    QToolButton* pBBspeichern = nullptr;
    QToolButton* pBBzurueck = nullptr;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool ohneTypwahl_;
    bool gefuellt_ = false;
    widgets::FormSize* pFormSize1 = nullptr;
};
