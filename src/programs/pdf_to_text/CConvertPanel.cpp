#include "programs/pdf_to_text/CConvertPanel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QTableWidget>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "platform/os/Paths.h"
#include "platform/os/Processes.h"
#include "programs/pdf_to_text/CPathInfo.h"
#include "programs/pdf_to_text/CRightView.h"
#include "programs/pdf_to_text/LumvexControls.h"
#include "programs/pdf_to_text/PdfSummary.h"

namespace {

std::string lowerAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The worker's view of the panel: messages wait for the user, the label is set on the window thread.
class PanelHost : public RunHost {
public:
    PanelHost(CConvertPanel* panel, std::shared_ptr<std::atomic<bool>> stop) : panel_(panel), stop_(std::move(stop)) {}
    void ShowMessage(const std::string& text) override {
        const QString t = QString::fromStdString(text);
        QMetaObject::invokeMethod(panel_, [p = panel_, t] { p->ShowMessage(t); }, Qt::BlockingQueuedConnection);
    }
    void SetCurrentLabel(const std::string& text) override {
        const QString t = QString::fromStdString(text);
        QMetaObject::invokeMethod(panel_, [p = panel_, t] { p->CurrentLabel()->setText(t); },
                                  Qt::QueuedConnection);
    }
    bool StopRequested() override { return stop_->load(); }

private:
    CConvertPanel* panel_;
    std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace

CConvertPanel::CConvertPanel(ConvertOptions& options, QWidget* parent) : QWidget(parent), options_(options) {
    setObjectName("CConvertPanel");
    setAcceptDrops(true);
    openHook = [](const std::string& target, bool) { os::openDocument(os::toHostPath(target).string()); };

    grid_ = new QTableWidget(this);
    grid_->setObjectName("fileGrid1021");
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->setWordWrap(false);
    grid_->setTextElideMode(Qt::ElideRight);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { WritePdfSummary(row + 1); });
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { ShowGridMenu(grid_->viewport()->mapToGlobal(p)); });
    SetupFileGrid();

    log_ = new CLogRichEdit(this);
    auto makeButton = [this](int command, QStyle::StandardPixmap icon, const char* tip) {
        auto* b = new CImageButton(this);
        b->setObjectName(QString("button%1").arg(command));
        b->AttachIcons(style()->standardIcon(icon), -3);
        b->SetHintText(tip);
        b->installEventFilter(this);
        return b;
    };
    openFile_ = makeButton(cmd::OpenFile, QStyle::SP_DialogOpenButton, "Open File (Ctrl+O)");
    openDir_ = makeButton(cmd::OpenDirectory, QStyle::SP_DirOpenIcon, "Open Directory (Ctrl+D)");
    remove_ = makeButton(cmd::RemoveSelected, QStyle::SP_TrashIcon, "Remove Current Selected Item (Del)");
    clearAll_ = makeButton(cmd::ClearAllSelected, QStyle::SP_DialogResetButton, "Clear All Selected (Ctrl+X)");
    start_ = makeButton(cmd::StartConvert, QStyle::SP_MediaPlay, "Start Convert (F5)");
    stop_ = makeButton(cmd::StopConvert, QStyle::SP_MediaStop, "Stop Convert (Shift+F5)");
    connect(openFile_, &QAbstractButton::clicked, this, &CConvertPanel::OnOpenFile);
    connect(openDir_, &QAbstractButton::clicked, this, &CConvertPanel::OnImportDirectory);
    connect(remove_, &QAbstractButton::clicked, this, &CConvertPanel::OnRemoveSelected);
    connect(clearAll_, &QAbstractButton::clicked, this, &CConvertPanel::OnClearAllSelected);
    connect(start_, &QAbstractButton::clicked, this, &CConvertPanel::OnStartConvert);
    connect(stop_, &QAbstractButton::clicked, this, &CConvertPanel::OnStopConvert);

    currentLabel_ = new CLabelStatic("Current", this);
    totalLabel_ = new CLabelStatic("Total", this);
    currentBar_ = new CTextProgressCtrl(this);
    totalBar_ = new CTextProgressCtrl(this);
    ResetBars(kWaiting);
    resize(640, 520);
}

CConvertPanel::~CConvertPanel() {
    if (worker_.joinable()) {
        stopEvent_->store(true);
        worker_.join();
    }
}

void CConvertPanel::SetupFileGrid() {
    grid_->clear();
    grid_->setRowCount(0);
    grid_->setColumnCount(6);
    grid_->setHorizontalHeaderLabels({"", "File Name", "File Size", "Creation Date", "Owner Password", "User Password"});
    // 14 units high as Windows counts a font: the whole line, not the letters alone.
    QFont bold = grid_->horizontalHeader()->font();
    bold.setBold(true);
    bold.setPixelSize(14);
    const int line = QFontMetrics(bold).height();
    if (line > 14) bold.setPixelSize(std::max(8, 14 * 14 / line));
    const int widths[] = {25, 144, 100, 154, 110, 100};
    // Our fonts run wider than the original's: the captions keep inside their columns.
    const int margins = 2 * std::max(4, grid_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid_)) + 2;
    auto fits = [&] {
        for (int c = 0; c < 6; ++c)
            if (QFontMetrics(bold).horizontalAdvance(grid_->horizontalHeaderItem(c)->text()) + margins > widths[c])
                return false;
        return true;
    };
    while (!fits() && bold.pixelSize() > 8) bold.setPixelSize(bold.pixelSize() - 1);
    grid_->horizontalHeader()->setFont(bold);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < 6; ++c) grid_->setColumnWidth(c, widths[c]);
    grid_->verticalHeader()->setDefaultSectionSize(18);
}

QWidget* CConvertPanel::Button(int command) const {
    switch (command) {
    case cmd::OpenFile: return openFile_;
    case cmd::OpenDirectory: return openDir_;
    case cmd::RemoveSelected: return remove_;
    case cmd::ClearAllSelected: return clearAll_;
    case cmd::StartConvert: return start_;
    case cmd::StopConvert: return stop_;
    default: return nullptr;
    }
}

void CConvertPanel::resizeEvent(QResizeEvent* e) {
    const int H = height(), W = width();
    grid_->setGeometry(0, 0, W, std::max(0, H / 2 - 44));
    const int by = std::max(0, H / 2 - 44) + 8;
    int x = 5;
    for (auto* b : {openFile_, openDir_, remove_, clearAll_}) {
        b->setGeometry(x, by, 32, 32);
        x += 52;
    }
    log_->setGeometry(0, H - H / 2 + 4, W, std::max(0, H / 2 - 52));
    start_->setGeometry(5, H - 40, 32, 32);
    stop_->setGeometry(57, H - 40, 32, 32);
    currentLabel_->setGeometry(97, H - 40, 40, 12);
    currentBar_->setGeometry(145, H - 40, std::max(0, W - 145), 12);
    totalLabel_->setGeometry(97, H - 20, 40, 12);
    totalBar_->setGeometry(145, H - 20, std::max(0, W - 145), 12);
    QWidget::resizeEvent(e);
}

void CConvertPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kLumvexBackground);
}

void CConvertPanel::ResetBars(const QString& text) {
    for (auto* bar : {currentBar_, totalBar_}) {
        bar->EnableText(true);
        bar->SetPos(0);
        bar->SetText(text);
    }
}

void CConvertPanel::ShowMessage(const QString& text) { LumvexMessage(this, text); }

bool CConvertPanel::IsAlreadyQueued(const std::string& path) {
    if (std::find(queued_.begin(), queued_.end(), path) == queued_.end()) return false;
    ShowMessage(QString::fromStdString("File: " + path + " have been imported!"));
    return true;
}

bool CConvertPanel::AddPdfFile(const std::string& path) {
    if (IsAlreadyQueued(path)) return false;
    const CPathInfo info(path);
    std::uint64_t size = 0;
    info.FileSize(size);
    std::tm created{};
    const bool haveTime = info.FileTime(created, 0);

    queued_.push_back(path);
    const int row = grid_->rowCount();
    grid_->insertRow(row);
    auto cell = [&](int col, const std::string& text, Qt::Alignment align, bool editable) {
        auto* it = new QTableWidgetItem(QString::fromStdString(text));
        it->setTextAlignment(align | Qt::AlignVCenter);
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable) f |= Qt::ItemIsEditable;
        if (col == 0) f |= Qt::ItemIsUserCheckable;
        it->setFlags(f);
        if (col == 0) it->setCheckState(Qt::Checked);
        grid_->setItem(row, col, it);
    };
    cell(0, "", Qt::AlignRight, false);
    cell(1, info.FileName(), Qt::AlignLeft, false);
    cell(2, KilobyteText(size), Qt::AlignRight, false);
    cell(3, haveTime ? FormatFileTime(created) : std::string(), Qt::AlignRight, false);
    cell(4, "", Qt::AlignLeft, true);
    cell(5, "", Qt::AlignLeft, true);
    emit stateChanged();
    return true;
}

void CConvertPanel::ImportFolder(const std::string& folderIn) {
    std::string folder = folderIn;
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    std::error_code ec;
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::directory_iterator it(os::toHostPath(folder), ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const auto& e : entries) {
        const std::string name = e.path().filename().string();
        if (e.is_directory(ec)) {
            ImportFolder(folder + name);
            continue;
        }
        const auto dot = name.rfind('.');
        if (dot != std::string::npos && lowerAscii(name.substr(dot)) == ".pdf") AddPdfFile(folder + name);
    }
}

void CConvertPanel::AddDroppedPaths(const QStringList& hostPaths) {
    for (const QString& p : hostPaths) {
        std::error_code ec;
        const std::filesystem::path host(p.toStdString());
        if (std::filesystem::is_directory(host, ec)) continue;
        const std::string s = p.toStdString();
        if (s.size() < 3 || lowerAscii(s.substr(s.size() - 3)) != "pdf") continue;
        AddPdfFile(os::toWindowsPath(host));
    }
}

void CConvertPanel::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void CConvertPanel::dropEvent(QDropEvent* e) {
    QStringList paths;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) paths << u.toLocalFile();
    AddDroppedPaths(paths);
    e->acceptProposedAction();
}

void CConvertPanel::OnOpenFile() {
    if (converting_) return;
    const QStringList files = QFileDialog::getOpenFileNames(this, {}, {}, "PDF Files (*.pdf)");
    if (files.isEmpty()) return;
    ResetBars(kWaiting);
    for (const QString& f : files) {
        const std::string s = f.toStdString();
        const auto dot = s.rfind('.');
        if (dot != std::string::npos && lowerAscii(s.substr(dot)) == ".pdf") AddPdfFile(os::toWindowsPath(s));
    }
}

void CConvertPanel::OnImportDirectory() {
    if (converting_) return;
    const QString dir = QFileDialog::getExistingDirectory(this);
    if (dir.isEmpty()) return;
    ResetBars(kWaiting);
    ImportFolder(os::toWindowsPath(dir.toStdString()));
}

int CConvertPanel::SelectedRow() const {
    const auto rows = grid_->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void CConvertPanel::SetSelectedRow(int row) {
    if (row >= 1 && row <= FileRows()) grid_->selectRow(row - 1);
}

bool CConvertPanel::IsTicked(int row) const {
    const auto* it = grid_->item(row - 1, 0);
    return it && it->checkState() == Qt::Checked;
}

void CConvertPanel::SetTicked(int row, bool on) {
    if (auto* it = grid_->item(row - 1, 0)) it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void CConvertPanel::SetPasswords(int row, const QString& owner, const QString& user) {
    if (row < 1 || row > FileRows()) return;
    grid_->item(row - 1, 4)->setText(owner);
    grid_->item(row - 1, 5)->setText(user);
}

void CConvertPanel::OnRemoveSelected() {
    const int row = SelectedRow();
    if (converting_ || row == 0) return;
    grid_->removeRow(row - 1);
    queued_.erase(queued_.begin() + (row - 1));
    log_->clear();
    emit stateChanged();
}

void CConvertPanel::OnRemoveAll() {
    if (converting_) return;
    queued_.clear();
    SetupFileGrid();
    log_->clear();
    emit stateChanged();
}

void CConvertPanel::OnSelectCurrentItem() {
    if (!converting_ && SelectedRow()) SetTicked(SelectedRow(), true);
}

void CConvertPanel::OnSelectAllItems() {
    if (converting_) return;
    for (int r = 1; r <= FileRows(); ++r) SetTicked(r, true);
}

void CConvertPanel::OnClearAllSelected() {
    if (converting_) return;
    for (int r = 1; r <= FileRows(); ++r) SetTicked(r, false);
}

void CConvertPanel::OnInvertSelect() {
    if (converting_) return;
    for (int r = 1; r <= FileRows(); ++r) SetTicked(r, !IsTicked(r));
}

void CConvertPanel::OnOpenFileDirectory() {
    if (const int row = SelectedRow()) openHook(CPathInfo(queued_[static_cast<std::size_t>(row - 1)]).FolderPath(), true);
}

void CConvertPanel::OnOpenWithAssociatedApp() {
    if (const int row = SelectedRow()) openHook(queued_[static_cast<std::size_t>(row - 1)], false);
}

std::vector<RunFile> CConvertPanel::CollectCheckedFiles() const {
    std::vector<RunFile> files;
    for (int r = 1; r <= FileRows(); ++r) {
        if (!IsTicked(r)) continue;
        files.push_back({queued_[static_cast<std::size_t>(r - 1)], grid_->item(r - 1, 4)->text().toStdString(),
                         grid_->item(r - 1, 5)->text().toStdString()});
    }
    return files;
}

void CConvertPanel::SetButtonsEnabled(bool on) {
    for (auto* b : {start_, clearAll_, openDir_, openFile_, remove_}) b->setEnabled(on);
}

bool CConvertPanel::CommandEnabled(int command) const {
    const bool rows = FileRows() > 0;
    switch (command) {
    case cmd::OpenFile:
    case cmd::OpenDirectory: return !converting_;
    case cmd::RemoveAll:
    case cmd::RemoveSelected:
    case cmd::SelectCurrent:
    case cmd::SelectAll:
    case cmd::ClearAllSelected:
    case cmd::InvertSelect:
    case cmd::StartConvert: return rows && !converting_;
    case cmd::OpenFileDirectory:
    case cmd::OpenWithApp:
    case cmd::StopConvert: return rows;
    default: return true;
    }
}

void CConvertPanel::OnStartConvert() {
    // A stopped run's worker finishes its file first; a new run waits until it has ended.
    if (converting_ || worker_.joinable() || FileRows() == 0) return;
    SetButtonsEnabled(false);
    converting_ = true;
    emit stateChanged();
    runPaths_ = CollectCheckedFiles();
    if (optionView_) optionView_->ReadOptionsFromTree(options_);
    const ConvertOptions runOptions = options_;
    if (runPaths_.empty()) {
        SetButtonsEnabled(true);
        converting_ = false;
        emit stateChanged();
        return;
    }

    stopEvent_ = std::make_shared<std::atomic<bool>>(false);
    auto stop = stopEvent_;
    QEventLoop loop;
    RunResult result;
    worker_ = std::thread([this, stop, runOptions, &result, &loop] {
        PanelHost host(this, stop);
        result = ConvertFiles(runPaths_, runOptions, host);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    worker_.join();

    if (result.end == RunEnd::Stopped) return;  // Stop already reset the panel
    SetButtonsEnabled(true);
    converting_ = false;
    emit stateChanged();
    if (result.end == RunEnd::Finished && !result.openTarget.empty()) openHook(result.openTarget, result.exploreFolder);
}

void CConvertPanel::OnStopConvert() {
    SetButtonsEnabled(true);
    converting_ = false;
    ResetBars(kStopped);
    if (stopEvent_) stopEvent_->store(true);
    emit stateChanged();
}

void CConvertPanel::WritePdfSummary(int row) {
    if (row < 1 || row > FileRows()) return;
    const PdfSummary s = BuildPdfSummary(queued_[static_cast<std::size_t>(row - 1)]);
    log_->clear();
    QTextCursor c(log_->document());
    c.movePosition(QTextCursor::End);
    for (const SummaryPiece& p : s.pieces) {
        QTextCharFormat f;
        f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
        f.setFontUnderline(p.underline);
        f.setForeground(p.darkBlue ? QColor(0, 0, 192) : QColor(Qt::black));
        c.insertText(QString::fromStdString(p.text), f);
    }
    if (!s.opened) {
        ShowMessage(kNotValidPdf);
        return;
    }
    if (optionView_) optionView_->SetEndPage(s.pageCount);
}

void CConvertPanel::ShowGridMenu(const QPoint& globalPos) {
    if (FileRows() == 0) return;
    QMenu menu(this);
    auto add = [&](const char* text, int command, void (CConvertPanel::*fn)()) {
        QAction* a = menu.addAction(QString(text).replace('\t', "\t"), this, fn);
        a->setEnabled(!converting_ || command == cmd::OpenFileDirectory || command == cmd::OpenWithApp ||
                      command == cmd::StopConvert);
    };
    add("Open File\tCtrl+O", cmd::OpenFile, &CConvertPanel::OnOpenFile);
    add("Import Directory\tCtrl+D", cmd::OpenDirectory, &CConvertPanel::OnImportDirectory);
    menu.addSeparator();
    add("Open File Directory\tCtrl+E", cmd::OpenFileDirectory, &CConvertPanel::OnOpenFileDirectory);
    add("Open with Associated App\tCtrl+W", cmd::OpenWithApp, &CConvertPanel::OnOpenWithAssociatedApp);
    menu.addSeparator();
    add("Remove Selected\tDel", cmd::RemoveSelected, &CConvertPanel::OnRemoveSelected);
    add("Remove All\tCtrl+Del", cmd::RemoveAll, &CConvertPanel::OnRemoveAll);
    menu.addSeparator();
    add("Select Current Item\tSpace", cmd::SelectCurrent, &CConvertPanel::OnSelectCurrentItem);
    add("Select All Items\tCtrl+A", cmd::SelectAll, &CConvertPanel::OnSelectAllItems);
    add("Clear All Selected\tCtrl+X", cmd::ClearAllSelected, &CConvertPanel::OnClearAllSelected);
    add("Invert Select\tCtrl+I", cmd::InvertSelect, &CConvertPanel::OnInvertSelect);
    menu.addSeparator();
    add("Start Convert\tF5", cmd::StartConvert, &CConvertPanel::OnStartConvert);
    add("Stop Convert\tShift+F5", cmd::StopConvert, &CConvertPanel::OnStopConvert);
    menu.exec(globalPos);
}

bool CConvertPanel::HandleKey(QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    using Fn = void (CConvertPanel::*)();
    Fn fn = nullptr;
    int command = 0;
    if (ctrl) {
        switch (e->key()) {
        case Qt::Key_O: fn = &CConvertPanel::OnOpenFile; command = cmd::OpenFile; break;
        case Qt::Key_E: fn = &CConvertPanel::OnOpenFileDirectory; command = cmd::OpenFileDirectory; break;
        case Qt::Key_W: fn = &CConvertPanel::OnOpenWithAssociatedApp; command = cmd::OpenWithApp; break;
        case Qt::Key_D: fn = &CConvertPanel::OnImportDirectory; command = cmd::OpenDirectory; break;
        case Qt::Key_A: fn = &CConvertPanel::OnSelectAllItems; command = cmd::SelectAll; break;
        case Qt::Key_I: fn = &CConvertPanel::OnInvertSelect; command = cmd::InvertSelect; break;
        case Qt::Key_X: fn = &CConvertPanel::OnClearAllSelected; command = cmd::ClearAllSelected; break;
        case Qt::Key_Delete: fn = &CConvertPanel::OnRemoveAll; command = cmd::RemoveAll; break;
        default: break;
        }
    } else if (!(e->modifiers() & Qt::ShiftModifier)) {
        switch (e->key()) {
        case Qt::Key_Delete: fn = &CConvertPanel::OnRemoveSelected; command = cmd::RemoveSelected; break;
        case Qt::Key_Space: fn = &CConvertPanel::OnSelectCurrentItem; command = cmd::SelectCurrent; break;
        case Qt::Key_F5: fn = &CConvertPanel::OnStartConvert; command = cmd::StartConvert; break;
        default: break;
        }
    }
    if (!fn) return false;
    if (CommandEnabled(command)) (this->*fn)();
    return true;
}

bool CConvertPanel::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(e))) return true;
    return QWidget::eventFilter(watched, e);
}

void CConvertPanel::keyPressEvent(QKeyEvent* e) {
    if (!HandleKey(e)) QWidget::keyPressEvent(e);
}
