#pragma once
// The VAT-rate editor: old and new rates of classes A and B, the accounting aliases of the three
// classes and the tenant switch for prices inclusive of VAT. Whatever closes it stores what the
// fields hold.
#include "conditions/ConditionTables.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TpFrmMwst : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmMwst(QWidget* owner = nullptr);

    void FormActivate();
    // Leaving a rate field; false when the value is refused (the focus stays in the field).
    bool RateExit(QLineEdit* field);
    void pBBokClick();
    void pBBzurueckClick() { done(QDialog::Rejected); }
    // The storing steps that run whenever the window closes.
    void StoreAll();

    QLineEdit* pNESatzA = nullptr;
    QLineEdit* pNESatzAneu = nullptr;
    QLineEdit* pNESatzB = nullptr;
    QLineEdit* pNESatzBneu = nullptr;
    QLineEdit* pEdBhaliasA_6 = nullptr;
    QLineEdit* pEdBhaliasB_6 = nullptr;
    QLineEdit* pEAliasC = nullptr;
    QCheckBox* pCBoxMwstExkl = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QLabel* pLTitel = nullptr;
    QLabel* pLaMwsttyp_6 = nullptr;
    QLabel* pLaMwstsatz_6 = nullptr;
    QLabel* pLaBhalias_6 = nullptr;
    QLabel* pL2010 = nullptr;
    QLabel* pL2011 = nullptr;
    QLabel* pLErkl = nullptr;
    QLabel* pLfrei = nullptr;
    QLabel* pLfrei2 = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    conditiontables::VatFields fields() const;
};
