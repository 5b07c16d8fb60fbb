#pragma once
// The bank import window: choose a credit file, list its payments beside the invoices they pay,
// book the marked ones as paid, print or export the list.
#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
class WaitPanel;
class FormSize;
}  // namespace widgets

class TpFrmBankV11c : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmBankV11c(QWidget* owner = nullptr);

    widgets::StringGrid* pAdvSGBankV11 = nullptr;
    QLabel* pLDatei = nullptr;
    QLineEdit* pEDatei = nullptr;
    QToolButton* pBBoeffnen = nullptr;
    QPushButton* pBBmarkiere = nullptr;
    QToolButton* pBBbezahlt = nullptr;
    QToolButton* pBBdrucken = nullptr;
    QToolButton* pBBExcel = nullptr;
    QToolButton* pBBzurueck = nullptr;
    QLabel* pPanel2 = nullptr;
    QLabel* pLAliasDoku = nullptr;
    QLabel* pLGruppe = nullptr;
    widgets::WaitPanel* pAdvSmPanel = nullptr;
    widgets::FormSize* pFormSize = nullptr;

    // Captions, status line and an empty list; runs when the window shows and again when a
    // message it showed closes.
    void FormActivate();
    void InitGrid();
    void SetGridHeaders();
    void pBBoeffnenClick();
    void ReadBankFile();
    void pBBmarkiereClick();
    void pBBbezahltClick();
    void pBBdruckenClick();
    void pBBExcelClick();
    void pBBzurueckClick();

    int MarkTag() const { return markTag_; }
    // Payments listed by the last read.
    int Listed() const { return listed_; }

    // How the file dialogs are asked (tests): the proposed path in, the chosen path out as the
    // path edit holds it ("" cancels).
    using FileDialogHook = std::function<std::string(bool save, const std::string& proposed)>;
    static void SetFileDialogHook(FileDialogHook hook);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Tell(int picture, const std::string& text);
    std::string AskFile(bool save, const std::string& proposed);
    int markTag_ = 0;
    int listed_ = 0;
    bool activated_ = false;
};
