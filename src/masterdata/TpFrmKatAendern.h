#pragma once
// Changes number, name, association type and archive mark of one catalogue; the file follows a new
// number, and KatalogWahl().aKatalogNrNeu holds the number saved.
#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
namespace widgets {
class FormSize;
}

class TpFrmKatAendern : public QDialog {
    Q_OBJECT
public:
    TpFrmKatAendern(QWidget* owner, bool flag, const std::string& katalogNr);
    ~TpFrmKatAendern() override;

    void FormActivate();
    void pBBspeichernClick();
    void pBBzurueckClick();
    void pCBoxVerbandClick();

    QLabel *pLTitel = nullptr, *pLNummer = nullptr, *pLBezeichnung = nullptr;
    QLineEdit* pEKBez = nullptr;
    QLineEdit* pEKatAendernName = nullptr;
    QCheckBox* pCBoxVerband = nullptr;
    QCheckBox* pCBoxArchiv = nullptr;
    QToolButton* pBBspeichern = nullptr;
    QToolButton* pBBzurueck = nullptr;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Farbe(bool rot);
    bool rot_ = false;
    bool gefuellt_ = false;
    widgets::FormSize* pFormSize1 = nullptr;
};
