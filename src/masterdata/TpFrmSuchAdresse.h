#pragma once
// The address search window: every address of the address file in a grid, searched by search text
// or by number. The pick goes to aAdrNrGewaehlt (and the Word/Excel wish to AdrUebergabe), which
// the caller reads after the window has closed.
#include <QDialog>

#include <string>

class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class TpFrmAdressen;
namespace widgets {
class StringGrid;
}

class TpFrmSuchAdresse : public QDialog {
    Q_OBJECT
public:
    // mode 'a' starts by search text, any other character by number.
    TpFrmSuchAdresse(QWidget* owner, const std::string& searchText, char mode);

    void FormActivate();
    void pRBalphaClick();
    void pRBnumClick();
    void GridFuellen();
    // Moves the cursor to the first row whose first column matches; false when none does.
    bool Suchen(const QString& text);
    void pBitBtnOkClick();
    void pBitBtnCancelClick();
    void Word1Click() { handOver(1); }
    void Excel1Click() { handOver(2); }

    bool alphabetic() const { return alpha_; }
    widgets::StringGrid* pAdvSGAdressen = nullptr;
    QLineEdit* pSuche = nullptr;  // the search field below the grid
    QRadioButton *pRBalpha = nullptr, *pRBnum = nullptr;
    QPushButton *pBitBtnOk = nullptr, *pBitBtnCancel = nullptr, *pBBexport = nullptr;
    QMenu* pPMKopie = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setMode(bool alphabetic);
    int numberColumn() const { return alpha_ ? 2 : 1; }
    void handOver(int kind);
    std::string start_;
    bool alpha_ = false;
    bool activated_ = false;
};

// The search buttons and F4 of the address window: opens the search window by number or by
// search text (only while the window counts at least one address), loads the pick with its bank
// row and carries out a Word or Excel hand-over chosen there, for this search only.
void AdressSucheStarten(TpFrmAdressen& window, bool bySearchText);
