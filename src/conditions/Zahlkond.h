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
// (number 1, "T_2717", 30 days). The box keeps the term it shows by its row; nothing is marked
// changed.
void Zahlkond_Liste_laden();
// The same, the entry at `position` (0-based, -1: none) chosen afterwards; when that is not the
// position the list showed before, the header is marked changed, so the document stores it.
void Zahlkond_Liste_laden(int position);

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
    // Where the condition that stood at `position` (0-based) when the editor opened stands in the
    // stored table now; -1 when it was removed (or there was none).
    int NeuePosition(int position) const;
    bool Gespeichert() const { return gespeichert_; }

    widgets::StringGrid* pAdvSGZK = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBZeiDel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Per grid row the number its condition had when the editor opened (0: a new one); the
    // conditions keep their identity through the renumbering of a store.
    std::vector<int> herkunft_;
    bool gespeichert_ = false;
};
