#pragma once
// The address search of the document's address panels: every entry of the address master in a
// grid, searched by search text (from the start of column 1) or by number (anywhere in it). The
// pick belongs to the one search: OK picks the number, six digits; Cancel, Escape and the close box
// pick nothing, whatever an earlier search picked.
#include <QDialog>

#include <string>

class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
namespace widgets {
class StringGrid;
}

namespace dokeditor {

// The grid's row height after the window was scaled by the factors x and y of its design size
// (810 by 630): wider than 1.01 gives the whole part of y times 25, otherwise 21.
int ZeilenhoeheNachSkalierung(double x, double y);

class TpFrmSuchAdresse : public QDialog {
    Q_OBJECT
public:
    // mode 'a' starts by search text, any other character by number.
    TpFrmSuchAdresse(QWidget* owner, const std::string& searchText, char mode);

    void pRBalphaClick();
    void pRBnumClick();
    void GridFuellen();
    void pBitBtnOkClick();
    void pBitBtnCancelClick();
    void Suchen(const QString& text);
    // The number picked in this search ("" when none), and its hand-over (0 none, 1 Word, 2 Excel).
    const std::string& Gewaehlt() const { return gewaehlt_; }
    int Uebergabe() const { return uebergabe_; }

    widgets::StringGrid* pAdvSGAdressen = nullptr;
    QLineEdit* pSuche = nullptr;
    QRadioButton *pRBalpha = nullptr, *pRBnum = nullptr;
    QPushButton *pBitBtnOk = nullptr, *pBitBtnCancel = nullptr, *pBBexport = nullptr;
    QMenu* pPMKopie = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setMode(bool alphabetic);
    void handOver(int kind);
    std::string start_;
    std::string gewaehlt_;
    int uebergabe_ = 0;
    bool alpha_ = false;
    bool activated_ = false;
};

}  // namespace dokeditor
