#pragma once
// An outside price list (a workbook whose first row holds the headings) taken into the open
// document as positions, from the positions grid's current row downwards, with one cost type for
// the whole list and the prices rounded as the document rounds. No catalogue file is touched.
#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
namespace posi {
class Positionen;
}

class TpFrmImportFremdKat : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmImportFremdKat(QWidget* owner = nullptr);

    // How the browse button asks for the file (tests): the preset in, the chosen path out ("" cancels).
    static void SetFileDialogHook(std::function<std::string(const std::string& preset)> hook);

    void FormActivate();
    void pBBokClick();
    void pBBzurueckClick();
    void Preisliste_importieren(const std::string& kostenart);

    QLabel *pLImportKat = nullptr, *pLFile = nullptr;
    QComboBox* pCBoxImportKat = nullptr;
    QLineEdit* pLMDFileOpenEdit = nullptr;
    QToolButton* pSBFile = nullptr;
    QProgressBar* pProgressBar1 = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;

    // While an import runs, Back, Escape and closing the window stop it after the row being written.
    void reject() override;
    bool Abgebrochen() const { return abgebrochen_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Durchsuchen();
    void laufen(bool an);
    bool laeuft_ = false;
    bool abbrechen_ = false, abgebrochen_ = false;
};
