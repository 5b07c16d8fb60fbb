#pragma once
// Re-pointing the data folders of all tenants to one common root: each becomes root\<tenant>.
// No file is moved.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TpFrmRududDataOrdner : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmRududDataOrdner(QWidget* owner = nullptr);

    void FormCreate();
    void pBRefreshClick();
    void pBBokClick();

    QLineEdit* pEPfad = nullptr;
    QLabel* pLIP = nullptr;
    QToolButton* pBRefresh = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
};
