#pragma once
// A supplier's XML article file into the catalogue selected in the catalogue manager.
#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class TpFrmDataSelectXML : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmDataSelectXML(QWidget* owner);

    void FormCreate();
    void pBBokClick();

    QLabel *pLZiel = nullptr, *pLZielKat = nullptr, *pLQuelle = nullptr;
    QLineEdit* pAdvDirectoryEdit1 = nullptr;
    QToolButton *pSBDatei = nullptr, *pLMDCaptionButtons1 = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
    QProgressBar* pLMDProgress1 = nullptr;
};
