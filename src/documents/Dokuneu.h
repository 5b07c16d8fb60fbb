#pragma once
// The new-document dialog TpFrmDokuNeu: short and long name, a number proposal by one of three
// numbering modes, the duplicate check and, for a time-and-material document, its catalogue. OK
// creates the document (dokuneu::CreateDocument). The project browser creates, shows and frees it.
#include "documents/DokuneuLogic.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class FormSize;
class WaitPanel;
}  // namespace widgets

class TpFrmDokuNeu : public QDialog {
    Q_OBJECT
public:
    // Sets aAliasOrdner to the project alias.
    TpFrmDokuNeu(QWidget* owner, const std::string& projectAlias);

    void FormActivate();
    void pBBokClick();
    void pBBzurueckClick();
    void pBBabsolutClick();
    void pBBinternClick();
    void pBBfakturaClick();
    void pSBPlusClick();
    void pSBMinusClick();
    void SpeedButton1Click();
    void pSBPKatalogRegieClick();
    void pCBoxKontrolleChange();
    void pAdvSmPanelDraw();
    void FormDblClick();
    void pLMDCaptionButtons1Click();

    // The mode whose button's tag is 1.
    dokuneu::NumberMode ChosenMode() const;
    bool Activated() const { return activated_; }

    QLabel* pLTitel = nullptr;
    QLabel* pLKBez = nullptr;
    QLineEdit* pEKBez = nullptr;
    QToolButton* pSBPlus = nullptr;
    QToolButton* pSBMinus = nullptr;
    QLabel* pLDoku = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* pLBez = nullptr;
    QLineEdit* pEBez = nullptr;
    QFrame* pLMDSimplePanel1 = nullptr;
    QLabel* pLVorschlag = nullptr;
    QPushButton* pBBabsolut = nullptr;
    QPushButton* pBBintern = nullptr;
    QPushButton* pBBfaktura = nullptr;
    QCheckBox* pCBoxKontrolle = nullptr;
    QLabel* pLKatRegie = nullptr;
    QLabel* pLPKatalogRegie = nullptr;
    QToolButton* pSBPKatalogRegie = nullptr;
    widgets::WaitPanel* pAdvSmPanel = nullptr;
    QFrame* pBottomBar = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pHelpButton = nullptr;  // the caption bar's help button
    widgets::FormSize* pFormSize1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseMode(dokuneu::NumberMode mode);
    void ShowCatalogueName();
    void StepShortName(int step);
    bool activated_ = false;
    bool checkBoxReady_ = false;  // the box's own state change at activation is not a user's choice
};
