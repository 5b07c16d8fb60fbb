#pragma once
// The project picker TpFrmGrpSuchen: one project of the project table is picked into the current
// folder texts (aKBezOrdner, aBezOrdner, aAliasOrdner) and the pickers' PickState. Openers that must keep
// the current folder save the texts before and restore them when PickState is 99 or the alias empty.
#include "documents/Dokuauflisten2.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QPushButton;
namespace widgets {
class StringGrid;
class FormSize;
}

// The pickers' results and the preset search text: DokuPicker() of documents/Dokuauflisten2.h.

namespace grpsuchen {
// The grid's sort style for the stored [GrpSort] "Sort" value (0 to 7); Automatic otherwise.
int SortStyleCode(int sortValue);
struct Row {
    std::string kbez, bez, alias;
};
// Every project in stored order, short name trimmed.
std::vector<Row> ReadRows();
}  // namespace grpsuchen

class TpFrmGrpSuchen : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmGrpSuchen(QWidget* owner = nullptr);

    void FormCreate();
    void FormActivate();
    void FillProjectList();
    void ApplySortStyle();
    void SetSortValue(int value);  // the eight sort menu items
    void pAdvSGOrdner1DblClick();
    void pBBokClick() { pAdvSGOrdner1DblClick(); }
    void pBBZurueckClick();

    widgets::StringGrid* pAdvSGOrdner1 = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBZurueck = nullptr;
    QAction* pEinstellungen1 = nullptr;
    std::vector<QAction*> sortItems;  // pAutomatic .. pNumeric

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    widgets::FormSize* pFormSize1 = nullptr;
    std::string activatedAlias_;
    bool activated_ = false;
    bool picked_ = false;
};
