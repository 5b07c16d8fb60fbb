/*
 * Declares a dialog with ten label-and-edit pairs for prices, a from/to pair of position fields
 * and a pair of radio buttons; it overrides `event` for its own events and `eventFilter` for those
 * of widgets it is installed on.
 */
#pragma once
// The bulk price change of the current catalogue.
#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

class TpFrmArtPreis : public QDialog {
    Q_OBJECT
public:
    TpFrmArtPreis(QWidget* owner, const std::string& katalog);

    void FormActivate();
    void pCBPositionenClick();
    void PreisExit(int n);
    void Grenze_waehlen(QLineEdit* feld);
    void pBBokClick();

    // The widget pointers start null, so a method may use one after the form has been built, not
    // before.
    QLabel *pLTitel = nullptr, *pLGBPositionen = nullptr, *pLvonPos = nullptr, *pLbisPos = nullptr,
           *pLGBPreis = nullptr, *pPKatalog = nullptr;
    QLineEdit *pEvonPos = nullptr, *pEbisPos = nullptr;
    QToolButton *pSBvon = nullptr, *pSBbis = nullptr;
    QCheckBox *pCBPositionen = nullptr, *pCBRundung = nullptr;
    std::array<QLabel*, 10> pLPreis{};
    std::array<QLineEdit*, 10> pEPreis{};
    QRadioButton *pRBProz = nullptr, *pRBKonst = nullptr;
    QProgressBar* pProgressBar1 = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool eingerichtet_ = false;
};
