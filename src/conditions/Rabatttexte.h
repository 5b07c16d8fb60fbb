#pragma once
// The discount-text editor: up to 49 ready-made discount lines, each a text with a percent or a
// fixed amount. New texts go directly below the last one; OK closes the gaps and stores.
#include "conditions/ConditionTables.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace widgets {
class StringGrid;
}

class TpFrmRabatttexte : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmRabatttexte(QWidget* owner = nullptr);

    void FormActivate();
    void Grid_einrichten();
    void Tabelle_laden();
    void pBBokClick();
    void pBBdeleteClick();
    bool changed() const { return changed_; }
    std::vector<conditiontables::DiscountText> gridRows() const;

    widgets::StringGrid* pAdvSGRabatt = nullptr;
    QLabel* pTitel = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBdelete = nullptr;

    void reject() override;  // back and close box: T_141 after a change

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StoreGrid();
    bool changed_ = false;
};

// Lays out a discount-text grid (editor and picker share the columns; the picker's amount column is
// narrower) and fills it from the table.
namespace rabatttexte {
void SetUpGrid(widgets::StringGrid& grid, int amountWidth);
void FillGrid(widgets::StringGrid& grid);
}  // namespace rabatttexte
