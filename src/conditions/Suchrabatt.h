#pragma once
// The discount-text picker of the conditions tab: the chosen row is handed back through the three
// values below, which the conditions tab reads after the picker has closed.
#include <QDialog>

#include <string>

class QPushButton;
namespace widgets {
class StringGrid;
}

// The discount the search picked.
struct SuchRabattWahl {
    std::string aSuchRabattText;  // "" when nothing was chosen
    double SuchRabattProzent = 0;
    double SuchRabattFestbetrag = 0;
};
SuchRabattWahl& SuchRabatt();

class TpFrmSuchRabatt : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmSuchRabatt(QWidget* owner = nullptr);

    void FormActivate();  // captions, hand-back cleared, list loaded
    void Grid_einrichten();
    void Tabelle_laden();
    void pBBokClick();    // also the grid's double click: takes the current row
    void pBBneuertxtClick();

    widgets::StringGrid* pAdvSGRabatt2 = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBneuertxt = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
