#pragma once
// Writes the current catalogue as the app catalogue file for the mobile app.
#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

class TpFrmAppImpExp : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAppImpExp(QWidget* owner);

    void FormCreate();
    void UpdateFileLabel();
    void pSBTargetClick();
    void pBBokClick();

    // The save dialog; tests put their own answer in (an empty text is a cancel).
    std::function<std::string(const std::string& proposed)> saveDialog;

    QLabel *pLTitel = nullptr, *pLDatei = nullptr, *pLabel1 = nullptr;
    QLineEdit* pETarget = nullptr;
    QToolButton *pSBTarget = nullptr, *pLMDCaptionButtons1 = nullptr;
    QRadioButton *pLMDRBexport = nullptr, *pLMDRBimport = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
    QProgressBar* pOrvelProgress = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
