#pragma once
// Renaming a tenant: its section moves to the new name, it becomes the user's active tenant and its
// settings file follows; the data folder keeps its name. DialogOk = 1 after a rename.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TpFrmMandNameAendern : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmMandNameAendern(QWidget* owner = nullptr);

    void FormActivate();
    void pBBokClick();
    void pBBzurueckClick();

    // Only listed tenants can be chosen.
    QComboBox* pCBoxMandant = nullptr;
    QLineEdit* pENameNeu = nullptr;
    QLabel* pLNameAlt = nullptr;
    QLabel* pLNameNeu = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool activated_ = false;
};
