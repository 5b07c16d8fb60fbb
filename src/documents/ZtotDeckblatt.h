#pragma once
// The subtotals to list on the cover sheet: every subtotal row of the positions grid with its
// text, level and amount; the ticked ones go to the print data as the text tab, row, tab, row ...
#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
namespace widgets {
class StringGrid;
}

struct ZtotWahl {
    // The choice: a tab, then each ticked row number followed by a tab ("\t12\t25\t").
    std::string DeckblattZtotListe;
    // 1 when the dialog closed without a choice.
    int DialogAbgebrochen = 0;
};
ZtotWahl& Ztotwahl();

namespace ztot {
// One subtotal row of the positions grid: text (column 4), marker (column 7), amount (column 10).
struct Zeile {
    int row = 0;
    std::string text, marker, amount;
};
// The rows whose unit contains "Z*", ignoring case, in grid order.
std::vector<Zeile> Zwischentotale(const widgets::StringGrid& positions);
// The selection text of the ticked rows; empty list: a single tab.
std::string Auswahl(const std::vector<int>& tickedRows);
// The level marker of level 1 to 5 as the positions engine writes it ("Z*" to "Z*****").
std::string Marke(int level);
}  // namespace ztot

class TpFrmZtotDeckblatt : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmZtotDeckblatt(QWidget* owner = nullptr);
    void FormActivate();
    void pBBokClick();
    void pBBzurueckClick();
    void pCBoxClick(int level);
    void ZtotDeckblatt_SummeZeigen();

    widgets::StringGrid* pAdvSGZtot = nullptr;
    QCheckBox* pCBox[5] = {};
    QLabel* pLTotal = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QTimer* pTimer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void GridEinrichten(int rows);
};
