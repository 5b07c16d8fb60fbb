#pragma once
// The document copy dialog TpFrmDokuKopieren: a new document from the one selected in the project
// browser, into the same or another project, with a new short name (typed or proposed), a long
// name and the options "dated today" and "keep the status". OK copies (dokukopieren::CopyDocument).
#include "documents/DokukopierenLogic.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class FormSize;
}

class TpFrmDokuKopieren : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmDokuKopieren(QWidget* owner = nullptr);

    void FormActivate();
    void pBBOkClick();
    void pBBZurueckClick();
    void pSpeedButton1Click();
    void pBBabsolutClick();
    void pBBinternClick();
    void pBBfakturaClick();
    void pLMDCaptionButtons1Click();

    dokuneu::NumberMode ChosenMode() const;
    bool Activated() const { return activated_; }

    QFrame* Panel1 = nullptr;
    QLabel* pLvon = nullptr;
    QLabel* pLvGruppe = nullptr;
    QLabel* pPvGruppe = nullptr;
    QLabel* pLvKbez = nullptr;
    QLabel* pPvKbez = nullptr;
    QLabel* pLvBez = nullptr;
    QLabel* pPvBez = nullptr;
    QFrame* pPanel2 = nullptr;
    QLabel* pLnach = nullptr;
    QLabel* pLnGruppe = nullptr;
    QLabel* pPnGruppe = nullptr;
    QToolButton* pSpeedButton1 = nullptr;
    QLabel* pLnKbez = nullptr;
    QLineEdit* pEnKbez = nullptr;
    QLabel* pLnBez = nullptr;
    QLineEdit* pEnBez = nullptr;
    QFrame* LMDSimplePanel1 = nullptr;
    QLabel* pLVorschlag = nullptr;
    QPushButton* pBBabsolut = nullptr;
    QPushButton* pBBintern = nullptr;
    QPushButton* pBBfaktura = nullptr;
    QCheckBox* pCBoxDatumHeute = nullptr;
    QCheckBox* pCBoxStatus = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pHelpButton = nullptr;
    widgets::FormSize* pFormSize1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ChooseMode(dokuneu::NumberMode mode);
    void FitCaptions();
    bool activated_ = false;
};
