/*
 * Loads the options at program start and builds the main window, which joins the file queue on the
 * left to the options on the right. Both panes are handed the same app_.Options object, which
 * ExitInstance later saves. Menu commands go through addCommand, which files each action under its
 * identifier, and UpdateCommands asks the queue pane which of them are enabled. Closing the window
 * is put off while a conversion thread still exists.
 */
#include "programs/pdf_to_text/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "platform/os/Paths.h"
#include "platform/os/Processes.h"
#include "platform/pdf/PdfDocument.h"
#include "programs/pdf_to_text/CConvertPanel.h"
#include "programs/pdf_to_text/CRightView.h"
#include "programs/pdf_to_text/LumvexControls.h"
#include "programs/pdf_to_text/LumvexDialogs.h"

namespace {

const char* const kHelpAddress = "https://www.rudud.ch/tallis/help";
const char* const kVersionAddress = "https://www.rudud.ch/tallis/download";
const char* const kMakerAddress = "https://www.rudud.ch";
// No recipient is given, so the user fills it in. Here '&' starts a new field and '%' an escape,
// so either one inside the message text has to be escaped.
const char* const kTellFriend =
    "mailto:?subject=Invitation from Tallis&Body=Hello,%0A%0DI use Tallis to turn PDF files into text and "
    "simple HTML files. Have a look:%0A%0Dhttps://www.rudud.ch/tallis%0A%0DDownload: "
    "https://www.rudud.ch/tallis/download%0A%0D";

}  // namespace

// The order matters: file names are appended to UserDataFolder without a separator, so it has to
// end in a backslash, and the options can be loaded only once SettingsPath is built.
void CConverterApp::InitInstance(const std::filesystem::path& programFolder, const std::string& appData) {
    ProgramFolder = os::toWindowsPath(programFolder);
    // The empty test comes first because back() on an empty string is undefined.
    if (ProgramFolder.empty() || ProgramFolder.back() != '\\') ProgramFolder += '\\';
    UserDataFolder = PrepareUserDataFolder(appData, ProgramFolder);
    SettingsPath = UserDataFolder + "Settings.ini";
    EngineConfigPath = UserDataFolder + "CMapConfig.ini";
    Options = LoadConvertOptions(os::toHostPath(SettingsPath));
    WriteEngineConfig(os::toHostPath(EngineConfigPath), ProgramFolder);
    // The language-support data beside the program, when it is shipped.
    pdf::setDataFolder(programFolder / "Unicode");
}

void CConverterApp::ExitInstance() { SaveConvertOptions(os::toHostPath(SettingsPath), Options); }

// Keeps a reference to app, which therefore has to outlive the window. The panes are created
// without a parent; adding them to the splitter makes it their owner, so Qt deletes them with the
// window.
CMainFrame::CMainFrame(CConverterApp& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setWindowTitle(kProductName);
    setMinimumSize(880, 565);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kLumvexBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    splitter_ = new CPaneSplitter(this);
    panel_ = new CConvertPanel(app_.Options);
    rightView_ = new CRightView(app_.Options);
    splitter_->addWidget(panel_);
    splitter_->addWidget(rightView_);
    splitter_->SetLeftColumn(640, 640);
    setCentralWidget(splitter_);
    panel_->SetOptionView(rightView_);
    resize(1000, 600);
    splitter_->setSizes({640, 360});

    QMenu* file = menuBar()->addMenu("&File");
    addCommand(file, "&Open File...", cmd::OpenFile, [this] { panel_->OnOpenFile(); }, QKeySequence("Ctrl+O"));
    addCommand(file, "Open &Directory...", cmd::OpenDirectory, [this] { panel_->OnImportDirectory(); },
               QKeySequence("Ctrl+D"));
    file->addSeparator();
    addCommand(file, "&Reset All Options", cmd::ResetOptions, [this] { OnResetAllOptions(); });
    file->addSeparator();
    addCommand(file, "E&xit", 57665, [this] { close(); }, QKeySequence("Alt+F4"));

    QMenu* edit = menuBar()->addMenu("&Edit");
    addCommand(edit, "Open File Directory", cmd::OpenFileDirectory, [this] { panel_->OnOpenFileDirectory(); },
               QKeySequence("Ctrl+E"));
    addCommand(edit, "Open with Associated App", cmd::OpenWithApp, [this] { panel_->OnOpenWithAssociatedApp(); },
               QKeySequence("Ctrl+W"));
    edit->addSeparator();
    addCommand(edit, "Remove Selected", cmd::RemoveSelected, [this] { panel_->OnRemoveSelected(); },
               QKeySequence(Qt::Key_Delete));
    addCommand(edit, "Remove All", cmd::RemoveAll, [this] { panel_->OnRemoveAll(); }, QKeySequence("Ctrl+Del"));
    edit->addSeparator();
    addCommand(edit, "Select Current Item", cmd::SelectCurrent, [this] { panel_->OnSelectCurrentItem(); },
               QKeySequence(Qt::Key_Space));
    addCommand(edit, "Select All Items", cmd::SelectAll, [this] { panel_->OnSelectAllItems(); },
               QKeySequence("Ctrl+A"));
    addCommand(edit, "Clear All Selected", cmd::ClearAllSelected, [this] { panel_->OnClearAllSelected(); },
               QKeySequence("Ctrl+X"));
    addCommand(edit, "Invert Select", cmd::InvertSelect, [this] { panel_->OnInvertSelect(); }, QKeySequence("Ctrl+I"));
    edit->addSeparator();
    addCommand(edit, "Start Convert", cmd::StartConvert, [this] { panel_->OnStartConvert(); }, QKeySequence(Qt::Key_F5));
    addCommand(edit, "Stop Convert", cmd::StopConvert, [this] { panel_->OnStopConvert(); }, QKeySequence("Shift+F5"));

    QMenu* help = menuBar()->addMenu("&Help");
    // The inner lambda stores only the pointer, so address must stay valid as long as the menu
    // does, as the string constants above do.
    auto open = [](const char* address) { return [address] { os::openDocument(address); }; };
    QAction* onlineHelp = addCommand(help, "&Online Help", 32861, open(kHelpAddress));
    onlineHelp->setShortcut(QKeySequence(Qt::Key_F1));  // shown in the menu, as the original did
    help->addSeparator();
    addCommand(help, "&Tell to Friend via E-mail...", 32865, open(kTellFriend));
    addCommand(help, "&Check New Version...", 32866, open(kVersionAddress));
    addCommand(help, "&Visit www.rudud.ch", 32867, open(kMakerAddress));
    help->addSeparator();
    addCommand(help, "&About Tallis...", 57664, [this] {
        CAboutDlg dlg(this);
        dlg.exec();
    });
    // Shortcuts work without opening a menu, and a disabled action ignores its key, so refreshing
    // on aboutToShow alone would leave the keys out of date; stateChanged covers that.
    for (QMenu* m : {file, edit, help}) connect(m, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    connect(panel_, &CConvertPanel::stateChanged, this, &CMainFrame::UpdateCommands);
    UpdateCommands();
    CSplashWnd::ShowSplash(this);
}

// The identifier has to be unique: a second action with the same one would replace the first in
// actions_, and UpdateCommands would no longer reach the first.
QAction* CMainFrame::addCommand(QMenu* menu, const QString& caption, int command, std::function<void()> fn,
                                const QKeySequence& key) {
    QAction* a = menu->addAction(caption);
    a->setData(command);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, [fn] { fn(); });
    actions_.insert(command, a);
    return a;
}

void CMainFrame::UpdateCommands() {
    for (auto it = actions_.begin(); it != actions_.end(); ++it) it.value()->setEnabled(panel_->CommandEnabled(it.key()));
}

// Any answer but Yes leaves the options alone. The tree is rebuilt after the reset so that it
// shows the new values.
void CMainFrame::OnResetAllOptions() {
    const bool yes = QMessageBox::question(this, "Lumvex", "Reset all the convert options?",
                                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (!yes) return;
    ResetConvertOptions(app_.Options);
    rightView_->BuildOptionTree();
}

void CMainFrame::ShowTipOfDay() {
    CTipDlg dlg(os::toHostPath(app_.ProgramFolder), this);
    dlg.exec();
}

// Runs again on each retry, so OnStopConvert has to tolerate repeated calls. WorkerRunning tests
// joinable(), which stays true even after the thread's function has returned, so the window can
// close only once the panel has joined or released the thread.
void CMainFrame::closeEvent(QCloseEvent* e) {
    panel_->OnStopConvert();
    if (panel_->WorkerRunning()) {
        // The worker finishes its file first; the window closes once it has ended.
        e->ignore();
        // A timer rather than a blocking wait lets the window go on handling events between
        // attempts.
        QTimer::singleShot(100, this, [this] { close(); });
        return;
    }
    QMainWindow::closeEvent(e);
}
