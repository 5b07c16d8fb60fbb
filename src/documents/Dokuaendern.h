#pragma once
// The document rename dialog TpFrmDokuAendern: the short and long name of the document selected in
// the project browser (aAliasDoku), changed in the document index only (dokuaendern::RenameDocument).
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace widgets {
class FormSize;
}

class TpFrmDokuAendern : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmDokuAendern(QWidget* owner = nullptr);

    void FormActivate();
    void pBBokClick();
    void pBBzurueckClick();
    void FormDblClick();
    void pLMDCaptionButtons1Click();
    void FitCaptions();

    QLabel* pLTitel = nullptr;
    QLabel* pLKBez = nullptr;
    QLineEdit* pEKBez = nullptr;
    QLabel* pLBez = nullptr;
    QLineEdit* pEBez = nullptr;
    QFrame* ElPanel1 = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pHelpButton = nullptr;
    widgets::FormSize* pFormSize1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
