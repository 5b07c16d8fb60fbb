#pragma once
// The application object and the main window: two panes (queue left, options right), the menu and
// the routing of its commands.
#include <QMainWindow>
#include <QMap>
#include <filesystem>
#include <string>

#include "programs/pdf_to_text/ConvertOptions.h"

class QAction;
class CConvertPanel;
class CRightView;
class CPaneSplitter;

class CConverterApp {
public:
    std::string ProgramFolder;    // Windows form, ends in a backslash
    std::string UserDataFolder;   // Windows form, ends in a backslash
    std::string SettingsPath;
    std::string EngineConfigPath;
    ConvertOptions Options;

    // appData: the roaming application-data folder in Windows form (empty: none).
    void InitInstance(const std::filesystem::path& programFolder, const std::string& appData);
    void ExitInstance();
};

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CConverterApp& app, QWidget* parent = nullptr);

    CConvertPanel* Panel() const { return panel_; }
    CRightView* OptionView() const { return rightView_; }
    CPaneSplitter* Splitter() const { return splitter_; }
    QAction* Action(int command) const { return actions_.value(command); }
    void UpdateCommands();
    void OnResetAllOptions();
    void ShowTipOfDay();

protected:
    void closeEvent(QCloseEvent*) override;

private:
    QAction* addCommand(QMenu* menu, const QString& caption, int command, std::function<void()> fn,
                        const QKeySequence& key = {});

    CConverterApp& app_;
    CConvertPanel* panel_ = nullptr;
    CRightView* rightView_ = nullptr;
    CPaneSplitter* splitter_ = nullptr;
    QMap<int, QAction*> actions_;
};
