#pragma once
// The tender import into the open document: step 1 converts the PDF with the PDF-to-text program,
// step 2 reads the chosen text into the document's positions.
#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;

class TpFrmSIAImport : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmSIAImport(QWidget* owner);

    void FormActivate();
    void pBB_LumvexClick();
    void pBB_Offerte_nach_RududClick();
    void ImportSiaFile();

    QLabel *pLDoku = nullptr, *pLTitel = nullptr, *pLSuchen = nullptr;
    QPushButton *pBB_Lumvex = nullptr, *pBB_Offerte_nach_Rudud = nullptr, *pBBzurueck = nullptr;
    QLineEdit* pBBSuchenSIA = nullptr;
    QToolButton *pSBSuchen = nullptr, *pLMDCaptionButtons1 = nullptr;
    QProgressBar* pLMDProgress1 = nullptr;
    QTimer* pTimer1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool running_ = false;
};
