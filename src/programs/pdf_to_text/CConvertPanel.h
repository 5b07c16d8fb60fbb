#pragma once
// The left pane: the queue of PDF files with a tick per row, the command buttons, the log box with the
// summary of the clicked file, and the progress bars; Start and Stop of a conversion run.
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "programs/pdf_to_text/ConvertOptions.h"
#include "programs/pdf_to_text/ConvertRun.h"

class QTableWidget;
class CImageButton;
class CLabelStatic;
class CLogRichEdit;
class CTextProgressCtrl;
class CRightView;

class CConvertPanel : public QWidget {
    Q_OBJECT
public:
    CConvertPanel(ConvertOptions& options, QWidget* parent = nullptr);
    ~CConvertPanel() override;

    void SetOptionView(CRightView* view) { optionView_ = view; }

    // Commands (the main window forwards the same ones).
    void OnOpenFile();
    void OnImportDirectory();
    void OnRemoveSelected();
    void OnRemoveAll();
    void OnSelectCurrentItem();
    void OnSelectAllItems();
    void OnClearAllSelected();
    void OnInvertSelect();
    void OnOpenFileDirectory();
    void OnOpenWithAssociatedApp();
    void OnStartConvert();
    void OnStopConvert();

    // Queue operations; paths in Windows form.
    bool AddPdfFile(const std::string& path);  // false when skipped
    bool IsAlreadyQueued(const std::string& path);
    void ImportFolder(const std::string& folder);
    void AddDroppedPaths(const QStringList& hostPaths);
    void WritePdfSummary(int row);

    const std::vector<std::string>& QueuedPaths() const { return queued_; }
    bool IsConverting() const { return converting_; }
    bool WorkerRunning() const { return worker_.joinable(); }
    int FileRows() const { return static_cast<int>(queued_.size()); }
    bool IsTicked(int row) const;
    void SetTicked(int row, bool on);
    void SetSelectedRow(int row);
    int SelectedRow() const;
    void SetPasswords(int row, const QString& owner, const QString& user);
    std::vector<RunFile> CollectCheckedFiles() const;

    QTableWidget* Grid() const { return grid_; }
    CLogRichEdit* Log() const { return log_; }
    CTextProgressCtrl* CurrentBar() const { return currentBar_; }
    CTextProgressCtrl* TotalBar() const { return totalBar_; }
    CLabelStatic* CurrentLabel() const { return currentLabel_; }
    QWidget* Button(int command) const;

    // The worker's messages, in the program's message box.
    void ShowMessage(const QString& text);
    // What a finished run opens with the desktop's program (tests stand in for the desktop).
    std::function<void(const std::string&, bool explore)> openHook;

    bool CommandEnabled(int command) const;

signals:
    void stateChanged();

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dropEvent(QDropEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject*, QEvent*) override;

private:
    void SetupFileGrid();
    void ResetBars(const QString& text);
    void SetButtonsEnabled(bool on);
    void ShowGridMenu(const QPoint& globalPos);
    bool HandleKey(QKeyEvent* e);

    ConvertOptions& options_;
    CRightView* optionView_ = nullptr;
    std::vector<std::string> queued_;
    std::vector<RunFile> runPaths_;
    bool converting_ = false;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stopEvent_;

    QTableWidget* grid_ = nullptr;
    CLogRichEdit* log_ = nullptr;
    CImageButton *openFile_ = nullptr, *openDir_ = nullptr, *remove_ = nullptr, *clearAll_ = nullptr,
                 *start_ = nullptr, *stop_ = nullptr;
    CLabelStatic *currentLabel_ = nullptr, *totalLabel_ = nullptr;
    CTextProgressCtrl *currentBar_ = nullptr, *totalBar_ = nullptr;
};

inline constexpr const char* kWaiting = "Waiting for converting.";
inline constexpr const char* kStopped = "Convert stopped.";

// Command identifiers of the menus and buttons.
namespace cmd {
inline constexpr int OpenFile = 32770, OpenDirectory = 32771, OpenFileDirectory = 32773, OpenWithApp = 32774,
                     RemoveAll = 32775, RemoveSelected = 32776, SelectCurrent = 32777, ClearAllSelected = 32778,
                     InvertSelect = 32779, StartConvert = 32781, StopConvert = 32782, ResetOptions = 32783,
                     SelectAll = 57642;
}
