#pragma once
// The text-block search: lists all blocks by number or search text, moves to the first match as
// the user types, previews the current block, and hands the chosen number back in aTextbauNr with
// DialogOk = 1.
#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace widgets {
class RichEdit;
class StringGrid;
}

class TpFrmTextbauSuch : public QDialog {
    Q_OBJECT
public:
    // mode 'a': alphabetical, any other numeric. The start text is kept and fills nothing.
    TpFrmTextbauSuch(QWidget* owner, char mode, const std::string& startText);

    void FormActivate();
    void FormClose();
    void pEEingabeChange();
    void pEEingabeKeyDown(int key);
    void pRBnumClick();
    void pRBalphaClick();
    void pAdvSGTxtRowChanging(int newRow);
    void pBBokClick();
    void pBBzurueckClick();
    void pBBEditClick();
    void pLMDCaptionButtons1Click();
    void Eingabe_suchen();
    int AktuelleZeile() const { return currentRow_; }
    // The block number of a data row (column 1 by number, column 2 by search text).
    std::string NrOfRow(int row) const;
    int sortMode() const { return sortMode_; }
    const std::string& startText() const { return startText_; }

    widgets::StringGrid* pAdvSGTxt = nullptr;
    widgets::RichEdit* pLMDREText = nullptr;
    QLineEdit* pEEingabe = nullptr;
    QRadioButton* pRBnum = nullptr;
    QRadioButton* pRBalpha = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBEdit = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setColumns();
    void fill(int mode);
    void tick(int mode);
    void preview(int row);
    int sortMode_ = 1;
    int currentRow_ = 1;
    std::string startText_;
};

