#pragma once
// The settings window: two rows of tabs over one settings row grid. Every change in the grid is
// written to the tenant's settings file at once (Voreinst2Rows); the OK button only closes.
#include "platform/widgets/StringGrid.h"
#include "settings/Voreinst2Rows.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QColorDialog;
class QFontDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTimer;
class QWidget;

namespace widgets {
class FormSize;
}  // namespace widgets

class TpFrmVoreinst2 : public QDialog {
    Q_OBJECT
public:
    // interfaceLanguage: 0 German, 1 French, 2 Italian; -1 reads the program's language setting.
    explicit TpFrmVoreinst2(QWidget* owner = nullptr, int interfaceLanguage = -1);

    QTabBar* pTSVorein2 = nullptr;   // codes 0-10
    QTabBar* pTSVorein2b = nullptr;  // codes 100-109
    widgets::StringGrid* pAdvSGTypA = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBStandard = nullptr;
    QLabel* pLBemerkungen = nullptr;
    QLabel* pLNep = nullptr;
    QWidget* pPSprache = nullptr;
    QRadioButton* pRBDe = nullptr;
    QRadioButton* pRBFr = nullptr;
    QRadioButton* pRBIt = nullptr;
    QWidget* pPTabelle = nullptr;
    QLabel* pLA4Breite = nullptr;
    QLabel* pPlinks = nullptr;
    QLabel* pPPosNr = nullptr;
    QLabel* pPPosTxt = nullptr;
    QLabel* pPMeh = nullptr;
    QLabel* pPMenge = nullptr;
    QLabel* pPPreis = nullptr;
    QLabel* pPTotal = nullptr;
    QLabel* pPrechts = nullptr;
    QLabel* pPSchrift = nullptr;
    QLabel* pImageBank = nullptr;
    QWidget* pPD1Seite = nullptr;  // page preview of the address blocks (tabs 100 and 103)
    QLabel* pPDebitor = nullptr;
    QLabel* pPBadresse = nullptr;
    QLabel* pPCadresse = nullptr;
    QLabel* pPDadresse = nullptr;
    QLabel* pPOrt = nullptr;
    QLabel* pPMwst = nullptr;
    QLabel* pPTitel = nullptr;
    QPushButton* pLMDCaptionButtons1 = nullptr;  // help of the shown tab (also F1)
    QTimer* pTimerKopfFuss = nullptr;
    QColorDialog* pColorDialog1 = nullptr;
    QFontDialog* pFDBTitel = nullptr;

    void FormActivate();
    void pTSVorein2TabClick(int index);
    void pTSVorein2bTabClick(int index);
    void SetupGrid(int code);
    void ShowTab(int code);
    void SetHeadingRow(int row);
    void SetSettingRow(int row, const std::string& caption, const std::string& unit, const std::string& section,
                       const std::string& key, int kind, int restart, int second);
    void DrawColumnPanel();
    void HideLanguageButtons();
    // Places the blocks of the page preview from the stored layout: "D" document, "RR" time and material.
    void ShowAddressLayout(const std::string& mode);
    void pLBemerkungenDblClick();
    void pBBStandardClick();
    void pBBokClick();
    void pTimerKopfFussTimer();
    void pLMDCaptionButtons1Click();

    // The file and folder dialogs: preset path in, chosen path out (empty: cancelled). The default
    // opens the Qt dialogs; tests put the user's choice in their place.
    enum class ChooseWhat { Picture, Folder };
    static void SetPathChooser(std::function<QString(ChooseWhat, const QString& preset)> chooser);

    // The chosen language of text rows: 0 "D", 1 "F", 2 "I", -1 none.
    int TextLanguage() const;
    int InterfaceLanguage() const { return interfaceLanguage_; }

    // An edit still open when the window closes is stored like any other.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void LayoutControls();
    void FitCaptionColumn();
    void SetLanguageButton(int language);
    void ShowRows(const std::vector<voreinst2::GridRow>& rows);
    voreinst2::RowRef RefOf(int row) const;
    void ShowFirstRowExtras(int index);
    void NotAvailable();
    void TellUntoldWriteFailures();
    bool tellingUntold_ = false;
    void Tell(const std::string& text, int picture = 0);
    void TellLater(const std::string& text);

    // grid events
    void pAdvSGTypACanEditCell(int col, int row, bool& canEdit);
    void pAdvSGTypAGetEditorType(int col, int row, widgets::CellEditor& editor);
    void pAdvSGTypACellValidate(int col, int row, std::string& value, bool& valid);
    void pAdvSGTypACheckBoxClick(int col, int row, bool state);
    void pAdvSGTypARadioButtonClick(int col, int row);
    void pAdvSGTypADblClickCell(int col, int row);
    void pAdvSGTypAButtonClick(int col, int row);
    void pAdvSGTypAClickCell(int col, int row);
    void pAdvSGTypARowChanging(int oldRow, int newRow, bool& allow);
    void ExchangeRows(int row);
    void LoadSample(int row);

    int interfaceLanguage_ = 0;
    bool activated_ = false;
    int buttonRow_ = -1;             // the row whose cell button the current click pressed
    std::vector<char> optionRows_;   // per grid row: 1 option button on, 0 off, -1 none
    widgets::FormSize* formSize_ = nullptr;
};

// Opens the settings window modally for the main window: clears RestartRequired, places the
// window where it was last closed (beside the owner's corner when no place is saved), shows it and
// returns whether a change needs a program restart.
bool OpenSettingsWindow(QWidget* owner);
