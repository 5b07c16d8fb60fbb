#pragma once
// The firm's own VAT number, which the document print shows: [Mwst] "Nummer", stored as typed.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TpFrmMwstNr : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmMwstNr(QWidget* owner = nullptr);
    void FormCreate();
    void pBBokClick();
    void pLMDCaptionButtons1Click();

    QLabel* pLMDLabeledEdit1Label = nullptr;
    QLineEdit* pLMDLabeledEdit1 = nullptr;
    QLabel* pLBeispiel = nullptr;
    QPushButton* pBBok = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
