/*
 * Builds the window that the backup and restore dialogs share and carries out the steps they have
 * in common. The constructor lays out the controls from a Setup but leaves the captions empty; a
 * derived constructor then calls SetLabels and fills the path field. Clicks reach the derived
 * pBBokClick and BrowseClick, which come back here for the file dialog, the busy display and the
 * messages. Keys have two ways into TakeKey: eventFilter while a control has the focus,
 * keyPressEvent while none has. The path field is the state these steps share.
 */
#include "exchange/BackupFrame.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/FormWindow.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// One hook serves the whole process and is made on first use. While it is empty the browse steps
// open the Qt file dialog, so setting an empty function brings that dialog back.
TpFrmBackupFrame::FileDialogHook& DialogHook() {
    static TpFrmBackupFrame::FileDialogHook hook;
    return hook;
}
QString QText(const std::string& key) { return QString::fromStdString(IniTexte::Text(key)); }
}  // namespace

void TpFrmBackupFrame::SetFileDialogHook(FileDialogHook hook) { DialogHook() = std::move(hook); }

// The Setup is copied, but its formName stays a bare pointer, so the derived classes pass string
// literals. The pure virtual methods are reached from click handlers only, never during
// construction, when the derived part does not exist yet.
TpFrmBackupFrame::TpFrmBackupFrame(QWidget* owner, const Setup& setup) : QDialog(owner), setup_(setup) {
    setObjectName(setup.formName);
    auto* layout = new QVBoxLayout(this);
    QToolButton* help = nullptr;
    layout->addLayout(CreateTitleRow(this, pLTitel, help));
    connect(help, &QToolButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });

    auto* row = new QGridLayout;
    pLPath = new QLabel(this);
    pLPath->setObjectName(setup.restore ? "pLSource" : "pLTarget");
    pEPath = new QLineEdit(this);
    pEPath->setObjectName(setup.restore ? "pESource" : "pETarget");
    pSBBrowse = new QToolButton(this);
    pSBBrowse->setObjectName(setup.restore ? "pSBSource" : "pSBTarget");
    pSBBrowse->setText("...");
    connect(pSBBrowse, &QToolButton::clicked, this, [this] { BrowseClick(); });
    row->addWidget(pLPath, 0, 0, 1, 2);
    row->addWidget(pEPath, 1, 0);
    row->addWidget(pSBBrowse, 1, 1);
    layout->addLayout(row);

    pLSic = new QLabel(this);
    pLSic->setObjectName("pLSic");
    layout->addWidget(pLSic);
    pBusy = new QProgressBar(this);
    pBusy->setObjectName("pBarOrvel");
    pBusy->setRange(0, 0);  // activity without a value
    pBusy->setTextVisible(false);
    pBusy->setVisible(false);
    layout->addWidget(pBusy);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    // Push buttons in a QDialog are auto-default, so without this Enter in the path field would
    // press one of them.
    for (QPushButton* b : {pBBok, pBBzurueck}) b->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(pBBok);
    buttons->addWidget(pBBzurueck);
    layout->addLayout(buttons);
    connect(pBBok, &QPushButton::clicked, this, [this] {
        // A second click while the work processes pending messages would start it twice.
        pBBok->setEnabled(false);
        pBBokClick();
        pBBok->setEnabled(true);
    });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });

    if (setup.keepsPlace) {
        auto* place = new widgets::FormSize(this, setup.formName);
        place->setRestoreSize(setup.keepsSize);
        place->setPlaceOnly(!setup.keepsSize);
        place->setRestoreOnShow(setup.placedFromRecord);
    }
    // This is a starting size. A derived constructor runs later and may set its own, as the
    // restore dialog does with 560 x 420.
    resize(624, 251);
}

void TpFrmBackupFrame::SetLabels(const std::string& titleKey) {
    setWindowTitle(QText("T_1") + QText(titleKey));
    pLTitel->setText(QText(titleKey));
    pLPath->setText(QText(setup_.restore ? "T_207" : "T_201"));
    pBBok->setText(QText("T_95"));
    pBBzurueck->setText(QText("T_7"));
}

void TpFrmBackupFrame::pLMDCaptionButtons1Click() {
    OpenHelpTopic(setup_.helpTopic);
}

void TpFrmBackupFrame::FormActivate() { pEPath->setFocus(); }

// The filters are installed at the first show, not in the constructor, so that controls added by
// derived constructors, such as the catalogue list, are covered too. A control created after that
// gets no filter. On later shows activated_ leaves the focus where it is.
void TpFrmBackupFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (activated_) return;
    activated_ = true;
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    FormActivate();
}

// With an owner frame at 100,100 of 800 x 600 the centre is 499,399, so a dialog of 624 x 251
// moves to 187,274. Without an owner the dialog stays where it is.
void TpFrmBackupFrame::CentreOverOwner() {
    if (const QWidget* main = parentWidget()) {
        const QRect m = main->window()->frameGeometry();
        move(m.center() - QPoint(width() / 2, height() / 2));
    }
}

// True means the key is used up and both callers end its delivery. Enter gives false even when it
// moves the focus; that move is queued, so the control handles the key before it loses the focus.
bool TpFrmBackupFrame::TakeKey(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (setup_.ctrlXWidth > 0 && event->key() == Qt::Key_X && ctrl) {
        // Resizing comes first because the centring reads width() and height().
        resize(setup_.ctrlXWidth, setup_.ctrlXHeight);
        CentreOverOwner();
        return true;
    }
    if (setup_.ctrlF12 && event->key() == Qt::Key_F12 && ctrl) {
        CentreOverOwner();
        return true;
    }
    if (setup_.enterMovesFocus && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        QMetaObject::invokeMethod(this, [this] { focusNextChild(); }, Qt::QueuedConnection);  // the key goes on
    return false;
}

bool TpFrmBackupFrame::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested before the cast to QKeyEvent, which is valid for key events only.
    // The window() test leaves out children that are windows of their own, so their keys are not
    // taken.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && TakeKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TpFrmBackupFrame::keyPressEvent(QKeyEvent* event) {
    // A key that a control passed on has been seen on its way in.
    const QWidget* focused = focusWidget();
    // With a control focused, eventFilter has already offered the key to TakeKey. Taking it again
    // here would queue a second focus move, and Enter would skip a control.
    if ((!focused || focused == this) && TakeKey(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::string TpFrmBackupFrame::PathText() const { return pEPath->text().toStdString(); }

void TpFrmBackupFrame::SetPathText(const std::string& text) { pEPath->setText(QString::fromStdString(text)); }

int TpFrmBackupFrame::Ask(const std::string& textKey) {
    const FormRect w = FormWindow(this);
    return JoxMessage::Show(766, 1, IniTexte::Text(textKey), w.left, w.top, w.width, w.height);
}

void TpFrmBackupFrame::Tell(int picture, const std::string& text) {
    const FormRect w = FormWindow(this);
    JoxMessage::Show(1, picture, text, w.left, w.top, w.width, w.height);
}

void TpFrmBackupFrame::TellKey(int picture, const std::string& key) { Tell(picture, IniTexte::Text(key)); }

// Calls must come in pairs: Qt keeps override cursors on a stack, so an "on" without its "off"
// leaves the wait cursor for the whole application.
void TpFrmBackupFrame::ShowBusy(bool on) {
    if (!setup_.busyDisplay) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
        return;
    }
    pBusy->setVisible(on);
    // Lets the bar appear before the work blocks the event loop. It also delivers waiting clicks,
    // which is why the "ok" handler disables its button first.
    QApplication::processEvents();
}

void TpFrmBackupFrame::ReportFailures(const backuparchives::Outcome& outcome, bool formB, int picture) {
    for (const backuparchives::FileFailure& f : outcome.failures)
        Tell(picture, formB ? backuparchives::FailureTextB(IniTexte::Text("T_205"), f.code)
                            : backuparchives::FailureTextA(f.code, f.message));
}

bool TpFrmBackupFrame::ReportUnreadable(const backuparchives::Outcome& outcome) {
    using backuparchives::Status;
    if (outcome.status == Status::NoArchive) {
        TellKey(3, "T_SIC03");
    } else if (outcome.status == Status::Broken) {
        TellKey(2, "T_SIC01");
    } else {
        // Other statuses, CannotCreate included, are left to the caller, and the focus does not
        // move.
        return false;
    }
    pEPath->setFocus();
    return true;
}

void TpFrmBackupFrame::BrowseSave(const QString& filter, const std::string& presetName) {
    // The normalised text goes back into the field before the dialog opens, so it stays there even
    // when the user cancels.
    SetPathText(JoxStrings::NormalizePath(PathText(), 0));
    std::string chosen;
    if (DialogHook()) {
        // The hook's answer enters the field as it is, while a path from the Qt dialog is first
        // converted to Windows form.
        chosen = DialogHook()(true, presetName);
    } else {
        const QString file = QFileDialog::getSaveFileName(this, windowTitle(), QString::fromStdString(presetName),
                                                          filter, nullptr, QFileDialog::DontConfirmOverwrite);
        if (!file.isEmpty()) chosen = os::toWindowsPath(file.toStdString());
    }
    if (!chosen.empty()) SetPathText(chosen);
}

void TpFrmBackupFrame::BrowseOpen(const QString& filter) {
    SetPathText(JoxStrings::NormalizePath(PathText(), 0));
    const std::string preset = PathText();
    std::string chosen;
    if (DialogHook()) {
        chosen = DialogHook()(false, preset);
    } else {
        // The field holds a Windows path and the Qt dialog needs one of the host system. An empty
        // field skips the conversion and leaves the start folder to Qt.
        const QString start = preset.empty() ? QString() : QString::fromStdString(os::toHostPath(preset).string());
        const QString file = QFileDialog::getOpenFileName(this, windowTitle(), start, filter);
        if (!file.isEmpty()) chosen = os::toWindowsPath(file.toStdString());
    }
    if (!chosen.empty()) SetPathText(chosen);
}
