#pragma once
// Mass deletion of the selected project's documents (of one year or of all years): the user marks
// rows and, after one question, each marked document loses its index row and its folder.
#include "documents/MassDel.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
namespace widgets {
class FormSize;
class StringGrid;
}

class TpFrmMassDel : public QDialog {
    Q_OBJECT
public:
    // year: four digits, or empty for all years.
    TpFrmMassDel(QWidget* owner, const std::string& year);

    void FormCreate();
    void LayoutGrid();
    void FormActivate();
    void FillList();
    void pBBmarkierenClick();
    void pBBokClick();
    void pBBzurueckClick();
    void pLMDCaptionButtons1Click();

    widgets::StringGrid* pAdvSGMassDel = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBmarkieren = nullptr;
    widgets::FormSize* pFormSize1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<massdel::Row> rows_;  // the listed rows, by grid row - 1
};

// The year filter of the window's unit, set by each construction.
extern std::string MassDelJahr;
