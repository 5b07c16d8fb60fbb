#pragma once
// The payment-condition editor: up to 25 conditions, each a text, three stages of days and cash
// discount, and the accounting key. A document keeps the position of its condition, so the
// numbers are the grid's row numbers; OK and Delete store.
#include "conditions/ConditionTables.h"

#include <QDialog>

class QPushButton;
namespace widgets {
class StringGrid;
}

// Refills the base-data tab's payment-terms list; an empty table first gets the default term
// (number 1, "T_2717", 30 days).
void Zahlkond_Liste_laden();

class TpFrmZahlKond : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmZahlKond(QWidget* owner = nullptr);

    void FormActivate();
    void Grid_einrichten();
    void Tabelle_laden();
    void Tabelle_speichern();
    // Writes condition 1 into an empty table and closes the payment-condition file.
    static void Standard_anlegen();
    void pBBokClick();
    void pBBzurueckClick() { reject(); }
    void pBBZeiDelClick();

    widgets::StringGrid* pAdvSGZK = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBZeiDel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
