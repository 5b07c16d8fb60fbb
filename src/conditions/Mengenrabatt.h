#pragma once
// The editors of the quantity-discount and graduated-discount tables. The two are twins: one base
// that knows its table and grid size, and a form class each with the names of its own controls.
#include "conditions/ConditionTables.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace widgets {
class StringGrid;
}

class DiscountTableForm : public QDialog {
    Q_OBJECT
public:
    DiscountTableForm(QWidget* owner, const conditiontables::DiscountTable& table, const char* titleKey,
                      int helpTopic, bool focusGrid);

    void FormActivate();  // captions, grid laid out and filled from the table
    void Store();         // OK: stores the grid and closes without a question
    void DeleteRow();     // removes the current row, keeps the full row count
    bool changed() const { return changed_; }
    // The grid's (amount, percent) texts of every data row.
    std::vector<std::pair<std::string, std::string>> gridCells() const;

    widgets::StringGrid* grid = nullptr;
    QLabel* pLTitel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* deleteButton = nullptr;

public:
    void reject() override;  // back, close box, Escape: asks T_141 after a change

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpGrid();
    void StoreGrid();
    const conditiontables::DiscountTable& table_;
    const char* titleKey_;
    int helpTopic_;
    bool focusGrid_;
    bool changed_ = false;
};

class TpFrmMengenrabatt : public DiscountTableForm {
    Q_OBJECT
public:
    explicit TpFrmMengenrabatt(QWidget* owner = nullptr);
    void pBBspeichernClick() { Store(); }
    void pBBloeschenClick() { DeleteRow(); }
    widgets::StringGrid* pAdvSGMengRab = nullptr;
    QPushButton* pBBspeichern = nullptr;
    QPushButton* pBBloeschen = nullptr;
};
