#pragma once
// The small dialog that asks the renumbering for its start number.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Adressen().AdrStartwert after the dialog was left without OK.
constexpr int kAdrStartAbbruch = -99;

class TpAdrNummerieren : public QDialog {
    Q_OBJECT
public:
    explicit TpAdrNummerieren(QWidget* owner = nullptr);

    void FormActivate();
    void pBBokClick();
    void pBBzurueckClick();

    QLabel* pLStartwert = nullptr;
    QLineEdit* pNumericEdit1 = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;  // the close box and Escape count as "zurück"
};
