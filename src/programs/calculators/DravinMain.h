#pragma once
// The desktop calculator's main window: keys, display, tape, menus, options, colour schemes, tray icon.
#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "programs/calculators/DravinCalculator.h"
#include "programs/calculators/DravinOptions.h"

class QLineEdit;
class QSystemTrayIcon;
class QToolButton;
class QWidget;

namespace dravin {

class TColoredGripStatusBar;
class TNoPasteMemo;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // args: the command line without the program; registry: where the options live.
    TfrmMain(const std::vector<std::string>& args, os::Registry registry, QWidget* parent = nullptr);
    ~TfrmMain() override;

    bool StartHidden() const { return startHidden_; }
    DravinCalculator& calculator() { return calc_; }
    const DravinOptions& options() const { return options_; }
    QString displayText() const;
    QStringList tapeLines() const;
    QString statusPanel(int panel) const;
    QToolButton* key(const char* name) const;
    QAction* action(const char* name) const;

    // Test hooks: answers to the questions and the file dialog, and messages seen.
    using QuestionHook = std::function<int(const QString& text)>;  // QMessageBox::StandardButton
    void setQuestionHook(QuestionHook hook) { question_ = std::move(hook); }
    void setSaveNameHook(std::function<QString()> hook) { saveName_ = std::move(hook); }
    void setMessageHook(std::function<void(const QString&)> hook) { messageSeen_ = std::move(hook); }

    void ProcessKey(QToolButton* key);
    void ToggleTape();
    void ToggleFlatButtons();
    void ToggleOnTop();
    void ToggleTrayIcon();
    void ToggleRunOnStartup();
    void ToggleNumLock();
    void SetColorScheme();
    void ChangeColorScheme(const ColorScheme& colors);
    void SetMinMaxSize();
    void AdjustFormPosition();
    QRect GetWorkArea() const;
    void PositionToTapeBottom();
    void SaveFile(int margin, const QString& fileName);
    void mnuFileSaveClick();
    void mnuFileSaveAsClick();
    void mnuFilePrintClick();
    void mnuEditCopyClick();
    void mnuEditPasteClick();
    void mnuEditSelectAllClick();
    void mnuEditResetSizeClick();
    void btnCTClick();
    void TrayIconClick();
    bool TrayClicksEnabled = true;
    bool CreatingWindow = false;
    const QString& TapeFileName() const { return tapeFileName_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QWidget* widget;
        QRect rect;      // designed, at 96 pixels per inch, in the client area
        double points;   // designed font size
    };
    void buildKeys();
    void buildMenus();
    QToolButton* addKey(const char* name, const QString& caption, QRect rect, int points, const char* hint,
                        CalcKey calcKey);
    void press(CalcKey k);
    void sync();
    void layoutControls();
    void FormCloseQuery();
    void ScreenResOrFontChanged();
    void savePlace();
    bool handleKey(QKeyEvent* e, bool dryRun);
    void releaseKeys();
    void showMessage(DravinCalculator::Box box, const std::string& text);
    int ask(const QString& text, int buttons, int defaultButton);
    ScreenInfo currentScreen() const;
    void selectScheme(int number);
    int designClientWidth() const { return tapeShown_ ? 502 : 262; }

    DravinCalculator calc_;
    os::Registry registry_;
    DravinOptions options_;
    std::vector<std::string> args_;
    bool startHidden_ = false;
    bool tapeShown_ = false;
    bool layingOut_ = false;
    QWidget* client_ = nullptr;
    QLineEdit* memDisplayValue = nullptr;
    QLineEdit* edtFocus = nullptr;
    TNoPasteMemo* memTape = nullptr;
    TColoredGripStatusBar* StatusBar = nullptr;
    std::vector<Placed> placed_;
    std::map<QToolButton*, CalcKey> keyOf_;
    std::map<std::string, QAction*> actions_;
    QPointer<QSystemTrayIcon> trayIcon_;
    std::size_t tapeShownLines_ = 0;
    QString tapeFileName_;
    QuestionHook question_;
    std::function<QString()> saveName_;
    std::function<void(const QString&)> messageSeen_;
};

}  // namespace dravin
