#pragma once
// The invoice control list: the documents of the index by status and date, their status and
// payment date set from the pop-up menu, and the marked rows handed to the exports.
#include <QDialog>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
namespace widgets {
class StringGrid;
class WaitPanel;
class FormSize;
}  // namespace widgets

class TpFrmFakKontrolle : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmFakKontrolle(QWidget* owner = nullptr, bool allFolders = false);

    widgets::StringGrid* pAdvSGFakKontrolle = nullptr;
    QLabel* pLTitel = nullptr;
    QLabel* pLFilter = nullptr;
    QComboBox* pCBStatus = nullptr;
    QRadioButton* pRBalleKontrolle = nullptr;
    QRadioButton* pRBaktuelles = nullptr;
    QRadioButton* pRBletztes = nullptr;
    QLabel* pLvon = nullptr;
    QLabel* pLbis = nullptr;
    QLineEdit* pLMDCEvon = nullptr;
    QLineEdit* pLMDCEbis = nullptr;
    QCheckBox* pCBoxAuswahlBezDat = nullptr;
    QLabel* pLTips = nullptr;
    QPushButton* pBBanzeigen = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QToolButton* pBBPrint = nullptr;
    QToolButton* pBBExcel = nullptr;
    QPushButton* pBBBankV11c = nullptr;
    QPushButton* pBBDrucker = nullptr;    // the printer of the control list's layout
    QPushButton* pLLDesigner = nullptr;   // its layout designer; developers only
    QMenu* pPMStatus = nullptr;
    std::vector<QAction*> pPMStatusEntries;  // entries 1 to 31, index 0 is entry 1
    QMenu* pPMPrint = nullptr;
    QMenu* pPMExport = nullptr;
    QAction* pPMExportExcel = nullptr;
    QAction* pPMExportAbacusFibu = nullptr;
    QAction* pTopal1 = nullptr;
    QAction* pPMExportSage = nullptr;
    QCalendarWidget* pCalendarBezDat = nullptr;
    QLabel* pSBPanel1 = nullptr;
    QLabel* pSBPanel2 = nullptr;
    QLabel* pSBPanel3 = nullptr;
    widgets::WaitPanel* pAdvSmPanel = nullptr;
    widgets::FormSize* pFormSize = nullptr;
    QTimer* pTimerLaden = nullptr;

    void FormActivate();
    void Kontrolle_laden();
    void Grid_vorbereiten();
    void Markierte_summieren();
    void Markierte_sammeln();
    void Zeile_uebernehmen();
    bool Einzelauswahl_pruefen();
    void pBBanzeigenClick();
    void YearClick(int button);
    void StatusChange();
    void StatusEntry(int entry);
    void PaymentDateEntry();
    void PaymentDateChosen(int year, int month, int day);
    void OpenCurrentDocument();
    void DebtorExport(const char* formClass, const char* formKey);
    void ExcelExport();
    void BankImport();
    void pBBDruckerClick();
    void pLLDesignerClick();
    void OpenStatusMenu(const QPoint& at);
    // The list print: layout file of the Listen folder, variant 0 all rows, 1 marked, 2 memo.
    void ListPrint(const char* file, int variant, bool journal = false);

    double MarkedTotal() const { return markedTotal_; }
    bool DocumentOpened() const { return documentOpened_; }

    // The day the list counts from (tests set it; empty: today).
    static void SetToday(std::chrono::sys_days day);
    static void ClearToday();
    // Where the Excel file goes (tests): the proposed name in, the chosen path out ("" cancels).
    using FileDialogHook = std::function<std::string(const std::string& proposed)>;
    static void SetFileDialogHook(FileDialogHook hook);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tell(int picture, const std::string& text);
    void SaveSettings();
    int YearButton() const;
    bool allFolders_ = false;
    std::vector<std::string> statusTexts_;
    double markedTotal_ = 0;
    int currentRow_ = 1;
    bool documentOpened_ = false;
    bool saved_ = false;
    // The names of the document open when the list came up, given back when it closes without
    // opening another: the document window still shows that document.
    struct OpenNames {
        std::string kbezOrdner, bezOrdner, aliasOrdner, kbezDoku, bezDoku, aliasDoku;
    };
    std::optional<OpenNames> openBefore_;
};
