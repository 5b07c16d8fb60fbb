/*
 * Builds and runs the calculator window around a DravinCalculator that does all the arithmetic.
 * Clicks and keystrokes both end in a button's click, which goes through press() to the
 * calculator; sync() then copies display, memory panel and new tape lines back into the widgets.
 * An application-wide event filter catches the keys before menus and focused widgets see them.
 * Controls are placed from a fixed design, scaled to the current client size by layoutControls().
 * Options are read once at construction, changed in memory by the Toggle methods and written back
 * when the window closes.
 */
#include "programs/calculators/DravinMain.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTime>
#include <QToolButton>
#include <QWhatsThis>
#include <cmath>
#include <fstream>

#include "platform/ini/Cp1252.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Processes.h"
#include "platform/os/Regional.h"
#include "programs/calculators/DravinAbout.h"
#include "programs/calculators/DravinControls.h"

namespace dravin {

namespace {

constexpr const char* kTitle = "Pennick Corvina";
constexpr int kDesignClientHeight = 269;
// The designed window was 8 pixels wider and 46 higher than its client area (borders, caption, menu).
constexpr int kFrameWidth = 8;
// Sizes with the frame included are the design's outer sizes: 502 + 8 = 510 wide and 269 + 46 =
// 315 high. The ratios in ToggleTape and SetMinMaxSize are built on these.
constexpr int kFrameHeight = 46;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

QString qs(const std::string& s) { return QString::fromStdString(s); }

QColor toColor(std::uint32_t c) {
    // A plain value is read as red, green, blue from the high byte down. System colours are looked
    // up in the palette at the time of the call.
    if (!IsSystemColor(c)) return QColor::fromRgb(c);
    const QPalette p = QApplication::palette();
    switch (static_cast<SystemColor>(c)) {
    case SystemColor::ButtonFace: return p.color(QPalette::Button);
    case SystemColor::WindowText: return p.color(QPalette::WindowText);
    default: return p.color(QPalette::Base);
    }
}

// Windows date and time notation to Qt's: only the AM/PM marker differs.
QString qtFormat(std::string windows) {
    QString f = qs(windows);
    // For example "h:mm:ss tt" becomes "h:mm:ss AP".
    f.replace("tt", "AP");
    return f;
}

// The first of these files that yields a number decides, even if it says 0; files that are absent
// or unreadable are passed over. With none of them the light counts as off.
bool numLockOn() {
    for (const char* path : {"/sys/class/leds/input0::numlock/brightness", "/sys/class/leds/input1::numlock/brightness",
                             "/sys/class/leds/input2::numlock/brightness", "/sys/class/leds/input3::numlock/brightness"}) {
        std::ifstream in(path);
        int v = 0;
        if (in >> v) return v != 0;
    }
    return false;
}

}  // namespace

TfrmMain::TfrmMain(const std::vector<std::string>& args, os::Registry registry, QWidget* parent)
    : QMainWindow(parent), registry_(std::move(registry)), args_(args) {
    // FormCreate
    CreatingWindow = true;
    setObjectName("frmMain");
    setWindowTitle(kTitle);
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    options_ = ReadOptions(registry_);
    // Has to come before ReadWindowPlace further down, so that a place stored for a different
    // screen is gone by then.
    if (DiscardPlaceOnScreenChange(registry_, options_, currentScreen())) ScreenResOrFontChanged();

    buildKeys();
    buildMenus();
    calc_.setMessageHook([this](DravinCalculator::Box box, const std::string& text) { showMessage(box, text); });
    calc_.setReleaseHook([this] { releaseKeys(); });

    // setChecked does not emit triggered, so the menu handlers stay quiet here. The Toggle calls
    // below read these check marks back and apply them.
    action("mnuViewFlatButtons")->setChecked(options_.flat);
    action("mnuViewTape")->setChecked(options_.tape);
    action("mnuOptionsAlwaysOnTop")->setChecked(options_.onTop);
    action("mnuOptionsTrayIcon")->setChecked(options_.trayIcon);
    action("mnuOptionsRunOnStartup")->setChecked(options_.runOnStartup);

    resize(502, kDesignClientHeight + menuBar()->sizeHint().height());
    if (options_.flat) ToggleFlatButtons();
    ToggleNumLock();
    ToggleTape();
    if (options_.onTop) ToggleOnTop();
    if (options_.trayIcon) ToggleTrayIcon();
    // Without a tray there would be no way back to a hidden window: it is shown instead.
    startHidden_ = StartsHidden(args_, options_) && trayIcon_;

    key("btnDecimal")->setText(qs(calc_.DisplayDecimalSign));
    SetColorScheme();
    memDisplayValue->setText("0");
    sync();

    WindowPlace place;
    // The stored place comes after the toggles, because ToggleTape resizes the window and may move
    // it. The size limits set there still bind the restored size.
    if (ReadWindowPlace(registry_, place)) setGeometry(place.left, place.top, place.width, place.height);
    // Installed once all widgets exist, as the filter compares against them and looks up keys by
    // name.
    qApp->installEventFilter(this);
    CreatingWindow = false;
}

// Taken off while the members are still alive, so that no event reaches the filter during their
// destruction.
TfrmMain::~TfrmMain() { qApp->removeEventFilter(this); }

// Creates one key and enters it in two tables: placed_ holds its design rectangle and font size
// for layoutControls, keyOf_ the calculator key it sends and the buttons releaseKeys has to reset.
// The caller sets the font.
QToolButton* TfrmMain::addKey(const char* name, const QString& caption, QRect rect, int points, const char* hint,
                              CalcKey calcKey) {
    auto* b = new QToolButton(client_);
    b->setObjectName(name);
    b->setText(caption);
    // A mouse click on a key must not take the focus away from edtFocus.
    b->setFocusPolicy(Qt::NoFocus);
    if (hint && *hint) {
        b->setToolTip(hint);
        b->setWhatsThis(hint);
    }
    placed_.push_back({b, rect, static_cast<double>(points)});
    keyOf_[b] = calcKey;
    connect(b, &QToolButton::clicked, this, [this, b] {
        // The name is tested first because btnCT stands in the key table with CalcKey::Clear.
        // Without this branch it would act like C and neither ask nor empty the tape.
        if (b->objectName() == "btnCT")
            btnCTClick();
        else
            press(keyOf_.at(b));
    });
    return b;
}

// Creates the display, the tape, the keys and the status bar. The rectangles are in pixels of the
// 502 by 269 design; what the user sees comes from layoutControls.
void TfrmMain::buildKeys() {
    memDisplayValue = new QLineEdit(client_);
    memDisplayValue->setObjectName("memDisplayValue");
    memDisplayValue->setReadOnly(true);
    memDisplayValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    memDisplayValue->setFont(QFont("Tahoma", 10));
    placed_.push_back({memDisplayValue, QRect(8, 9, 245, 24), 10});
    memTape = new TNoPasteMemo(client_);
    memTape->setObjectName("memTape");
    memTape->setFont(QFont("Courier New", 8));
    placed_.push_back({memTape, QRect(268, 8, 226, 233), 8});
    // A field of one pixel that holds the keyboard focus in place of the display and the tape. It
    // is lowered so that it lies beneath the display.
    edtFocus = new QLineEdit(client_);
    edtFocus->setObjectName("edtFocus");
    edtFocus->setFrame(false);
    placed_.push_back({edtFocus, QRect(8, 9, 1, 1), 10});
    edtFocus->lower();

    // Keys: name, caption, left, top, width, height, font, hint.
    struct K { const char* name; const char* caption; int l, t, w, h, pt; const char* hint; CalcKey k; };
    const K keys[] = {
        {"btnBack", "Back", 8, 44, 60, 30, 12, "Backspace", CalcKey::Back},
        {"btnCE", "CE", 70, 44, 60, 30, 12, "Clear Entry", CalcKey::ClearEntry},
        {"btnC", "C", 132, 44, 60, 30, 12, "Clear", CalcKey::Clear},
        {"btnCT", "CT", 194, 44, 60, 30, 12, "Clear Tape", CalcKey::Clear},
        {"btnMC", "MC", 8, 84, 38, 30, 10, "Memory Clear", CalcKey::MemoryClear},
        {"btnMR", "MR", 8, 116, 38, 30, 10, "Memory Recall", CalcKey::MemoryRecall},
        {"btnMS", "MS", 8, 148, 38, 30, 10, "Memory Store", CalcKey::MemoryStore},
        {"btnMSubtract", "M-", 8, 180, 38, 30, 10, "Subtract from Memory", CalcKey::MemorySubtract},
        {"btnMAdd", "M+", 8, 212, 38, 30, 10, "Add to Memory", CalcKey::MemoryAdd},
        {"btn7", "7", 56, 84, 38, 30, 14, "", CalcKey::D7},
        {"btn8", "8", 96, 84, 38, 30, 14, "", CalcKey::D8},
        {"btn9", "9", 136, 84, 38, 30, 14, "", CalcKey::D9},
        {"btn4", "4", 56, 116, 38, 30, 14, "", CalcKey::D4},
        {"btn5", "5", 96, 116, 38, 30, 14, "", CalcKey::D5},
        {"btn6", "6", 136, 116, 38, 30, 14, "", CalcKey::D6},
        {"btn1", "1", 56, 148, 38, 30, 14, "", CalcKey::D1},
        {"btn2", "2", 96, 148, 38, 30, 14, "", CalcKey::D2},
        {"btn3", "3", 136, 148, 38, 30, 14, "", CalcKey::D3},
        {"btn0", "0", 56, 180, 38, 30, 14, "", CalcKey::D0},
        {"btn00", "00", 96, 180, 38, 30, 14, "", CalcKey::D00},
        {"btnDecimal", ".", 136, 180, 38, 30, 14, "", CalcKey::Decimal},
        {"btn000", "000", 56, 212, 78, 30, 14, "", CalcKey::D000},
        {"btnChangeSign", "+/-", 136, 212, 38, 30, 12, "Reverse Sign", CalcKey::ChangeSign},
        {"btnDivide", "\xC3\xB7", 176, 84, 38, 30, 14, "", CalcKey::Divide},
        {"btnMultiply", "\xC3\x97", 176, 116, 38, 30, 14, "", CalcKey::Multiply},
        {"btnSubtract", "-", 176, 148, 38, 30, 14, "", CalcKey::Subtract},
        {"btnAdd", "+", 176, 180, 38, 62, 14, "", CalcKey::Add},
        {"btnSquareRoot", "sqrt", 216, 84, 38, 30, 10, "Square Root", CalcKey::SquareRoot},
        {"btnPercent", "%", 216, 116, 38, 30, 12, "Percent", CalcKey::Percent},
        {"btnReciprocal", "1/x", 216, 148, 38, 30, 10, "Reciprocal", CalcKey::Reciprocal},
        {"btnEquals", "=", 216, 180, 38, 62, 14, "", CalcKey::Equals},
    };
    for (const K& k : keys) {
        QToolButton* b = addKey(k.name, QString::fromUtf8(k.caption), QRect(k.l, k.t, k.w, k.h), k.pt, k.hint, k.k);
        // Family and weight are fixed here; layoutControls later changes only the point size.
        QFont f("Arial", k.pt);
        f.setBold(true);
        b->setFont(f);
    }
    StatusBar = new TColoredGripStatusBar(client_);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setFont(QFont("Arial", 8));

    connect(memTape, &TNoPasteMemo::doubleClicked, this, [this](const QString& word) {
        // A word that is no number leaves the calculator as it was, so there is nothing to copy to
        // the window.
        if (calc_.takeFromTape(word.toStdString())) sync();
    });
    // The display and the tape never keep the focus; their mouse selections stay for Copy.
    connect(memDisplayValue, &QLineEdit::selectionChanged, this, [this] {
        if (memDisplayValue->hasSelectedText()) {
            QTextCursor c = memTape->textCursor();
            c.clearSelection();
            memTape->setTextCursor(c);
        }
    });
    connect(memTape, &QPlainTextEdit::selectionChanged, this, [this] {
        if (memTape->textCursor().hasSelection()) memDisplayValue->deselect();
    });
}

void TfrmMain::buildMenus() {
    // Creates a menu item and files it in actions_ under its name, where action() finds it. The
    // handler gets no checked state; Qt has already flipped the mark when triggered arrives, so
    // the Toggle methods read it from the action.
    auto add = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut,
                      std::function<void()> handler, bool checkable = false) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        if (!shortcut.isEmpty()) a->setShortcut(shortcut);
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [handler] { handler(); });
        actions_[name] = a;
        return a;
    };
    QMenu* file = menuBar()->addMenu("&File");
    add(file, "mnuFileSave", "&Save", {}, [this] { mnuFileSaveClick(); });
    add(file, "mnuFileSaveAs", "Save &As...", {}, [this] { mnuFileSaveAsClick(); });
    file->addSeparator();
    add(file, "mnuFilePrint", "&Print...", QKeySequence("Ctrl+P"), [this] { mnuFilePrintClick(); });
    file->addSeparator();
    add(file, "mnuFileExit", "E&xit", {}, [this] { close(); });

    QMenu* edit = menuBar()->addMenu("&Edit");
    add(edit, "mnuEditCopy", "&Copy", QKeySequence("Ctrl+C"), [this] { mnuEditCopyClick(); });
    add(edit, "mnuEditPaste", "&Paste", QKeySequence("Ctrl+V"), [this] { mnuEditPasteClick(); });
    edit->addSeparator();
    // Ctrl+A belongs to M+; the menu only shows it.
    add(edit, "mnuEditSelectAll", "Select A&ll\tCtrl+A", {}, [this] { mnuEditSelectAllClick(); });
    edit->addSeparator();
    add(edit, "mnuEditResetSize", "&Reset Size", {}, [this] { mnuEditResetSizeClick(); });
    connect(edit, &QMenu::aboutToShow, this, [this] {
        const QClipboard* cb = QGuiApplication::clipboard();
        action("mnuEditPaste")->setEnabled(cb && !cb->text().isEmpty());
    });

    QMenu* view = menuBar()->addMenu("&View");
    add(view, "mnuViewTape", "&Tape", {}, [this] { ToggleTape(); }, true);
    add(view, "mnuViewFlatButtons", "&Flat Buttons", {}, [this] { ToggleFlatButtons(); }, true);

    QMenu* opts = menuBar()->addMenu("&Options");
    add(opts, "mnuOptionsAlwaysOnTop", "&Always on Top", {}, [this] { ToggleOnTop(); }, true);
    add(opts, "mnuOptionsTrayIcon", "&Tray Icon", {}, [this] { ToggleTrayIcon(); }, true);
    add(opts, "mnuOptionsRunOnStartup", "&Run on Startup", {}, [this] { ToggleRunOnStartup(); }, true);
    QMenu* schemes = opts->addMenu("&Color Scheme");
    // Action groups are exclusive by default: checking one scheme unchecks the previous one.
    auto* group = new QActionGroup(this);
    // Menu order; the numbers are the stored ones.
    const std::pair<const char*, int> items[] = {{"Default", 0}, {"Black", 5}, {"Desert", 2},
                                                 {"Eggplant", 3}, {"Rose", 4}, {"Traditional", 1}};
    for (const auto& [name, number] : items) {
        // selectScheme builds the same identifier from SchemeName(number), so the names in this
        // list have to agree with it or the check mark will not follow.
        const std::string id = std::string("mnuOptionsColorScheme") + name;
        // The number is copied into the handler, because the list is local and gone by the time
        // the item is clicked.
        QAction* a = add(schemes, id.c_str(), name, {}, [this, n = number] { selectScheme(n); }, true);
        group->addAction(a);
    }
    // Stays checked if the stored number belongs to no scheme, since SetColorScheme then does
    // nothing.
    action("mnuOptionsColorSchemeDefault")->setChecked(true);

    QMenu* help = menuBar()->addMenu("&Help");
    add(help, "mnuHelpPennickCorvinaHelp", "Pennick Corvina &Help", QKeySequence("F1"), [this] {
        // The help lies beside the program as a page for the desktop's viewer (no WinHelp here).
        const QString file = QString::fromStdString((os::programFolder() / "Dravin.html").string());
        // A missing page and a viewer that does not start end in the same message.
        if (!QFileInfo::exists(file) || !os::openDocument(QUrl::fromLocalFile(file).toString().toStdString()).started)
            QMessageBox::information(this, kTitle, "The help file Dravin.html cannot be opened.");
    });
    add(help, "mnuHelpKeyboardEquivalents", "&Keyboard Equivalents", {}, [this] { (new TfrmHelp(this))->show(); });
    add(help, "mnuHelpWhatsThis", "What's &This?", QKeySequence("Shift+F1"), [] { QWhatsThis::enterWhatsThisMode(); });
    help->addSeparator();
    add(help, "mnuHelpAboutCalculator", "&About Pennick Corvina", {}, [this] {
        TfrmAbout about(this);
        about.exec();
    });
}

// Gives null for a name that no key carries. Most callers use the result directly, so a renamed
// key must be renamed in the tables of handleKey and ChangeColorScheme too.
QToolButton* TfrmMain::key(const char* name) const { return client_->findChild<QToolButton*>(name); }

QAction* TfrmMain::action(const char* name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QString TfrmMain::displayText() const { return memDisplayValue->text(); }

QStringList TfrmMain::tapeLines() const {
    const QString text = memTape->toPlainText();
    // Splitting an empty text would give one empty line; an empty tape has to count as none.
    return text.isEmpty() ? QStringList() : text.split('\n');
}

QString TfrmMain::statusPanel(int panel) const { return StatusBar->panelText(panel); }

void TfrmMain::press(CalcKey k) {
    calc_.press(k);
    sync();
}

void TfrmMain::sync() {
    memDisplayValue->setText(qs(calc_.display()));
    StatusBar->setPanelText(0, qs(calc_.memoryPanel()));
    const auto& tape = calc_.tape();
    if (tape.size() < tapeShownLines_) {
        memTape->clear();
        tapeShownLines_ = 0;
    }
    for (; tapeShownLines_ < tape.size(); ++tapeShownLines_) memTape->appendPlainText(qs(tape[tapeShownLines_]));
    PositionToTapeBottom();
}

void TfrmMain::showMessage(DravinCalculator::Box box, const std::string& text) {
    QString t = qs(text);
    t.replace('\r', '\n');
    // When a hook is set it receives the text and no box opens, so nothing waits for a user.
    if (messageSeen_) {
        messageSeen_(t);
        return;
    }
    if (box == DravinCalculator::Box::Error)
        QMessageBox::critical(this, kTitle, t);
    else
        QMessageBox::information(this, kTitle, t);
}

int TfrmMain::ask(const QString& text, int buttons, int defaultButton) {
    if (question_) return question_(text);
    return QMessageBox::question(this, kTitle, text, QMessageBox::StandardButtons(buttons),
                                 QMessageBox::StandardButton(defaultButton));
}

// Raises all keys. The calculator calls it through its release hook before a message, and a
// released keyboard key ends here as well.
void TfrmMain::releaseKeys() {
    for (const auto& [button, k] : keyOf_) button->setDown(false);
}

// Lets a keyboard key act through the same click as the mouse. click() leaves the button raised,
// hence the second setDown.
void TfrmMain::ProcessKey(QToolButton* b) {
    releaseKeys();
    b->setDown(true);
    b->click();
    b->setDown(true);  // held until the key is released
}

// Maps a keystroke to a key's name or to a tape movement and returns whether it belongs to the
// calculator. With dryRun nothing is carried out; the filter uses that to claim a key before the
// menus. Each branch that acts needs its dryRun return ahead of the action, or the key would work
// twice.
bool TfrmMain::handleKey(QKeyEvent* e, bool dryRun) {
    const Qt::KeyboardModifiers m = e->modifiers();
    const bool pad = m & Qt::KeypadModifier;
    const bool shift = m & Qt::ShiftModifier, ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
    const bool none = !shift && !ctrl && !alt;
    const int k = e->key();
    const char* name = nullptr;
    // Digits from the main row need to be free of modifiers, while the keypad's count with any.
    if (k >= Qt::Key_0 && k <= Qt::Key_9 && (none || pad)) {
        static const char* digits[] = {"btn0", "btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9"};
        name = digits[k - Qt::Key_0];
    } else if (k == Qt::Key_Z && none) name = "btn00";
    else if (k == Qt::Key_X && none) name = "btn000";
    else if ((k == Qt::Key_Period && (none || pad)) || (k == Qt::Key_Comma && pad)) name = "btnDecimal";
    else if (k == Qt::Key_Slash && (none || pad)) name = "btnDivide";
    else if (k == Qt::Key_Asterisk) name = "btnMultiply";
    else if (k == Qt::Key_Minus) name = "btnSubtract";
    else if (k == Qt::Key_Plus) name = "btnAdd";
    else if ((k == Qt::Key_Equal && none) || k == Qt::Key_Return || k == Qt::Key_Enter) name = "btnEquals";
    else if (k == Qt::Key_F9 && none) name = "btnChangeSign";
    else if (k == Qt::Key_Backspace && none) name = "btnBack";
    else if (k == Qt::Key_Delete && none) name = "btnCE";
    else if (k == Qt::Key_Delete && shift && !ctrl && !alt) name = "btnCT";
    else if (k == Qt::Key_Escape && none) name = "btnC";
    else if (k == Qt::Key_At) name = "btnSquareRoot";
    else if (k == Qt::Key_Percent) name = "btnPercent";
    else if (k == Qt::Key_R && none) name = "btnReciprocal";
    else if (ctrl && !alt && !shift) {
        switch (k) {
        case Qt::Key_L: name = "btnMC"; break;
        case Qt::Key_R: name = "btnMR"; break;
        case Qt::Key_M: name = "btnMS"; break;
        case Qt::Key_A: name = "btnMAdd"; break;
        case Qt::Key_S: name = "btnMSubtract"; break;
        default: break;
        }
    }
    if (name) {
        if (dryRun) return true;
        // click() does nothing on a disabled button, and ToggleTape disables this one along with
        // the tape, so the handler is called directly.
        if (std::string(name) == "btnCT" && !key("btnCT")->isEnabled()) {
            btnCTClick();  // the key acts also while the tape is hidden
            return true;
        }
        ProcessKey(key(name));
        return true;
    }
    // Tape scrolling.
    QScrollBar* bar = memTape->verticalScrollBar();
    int step = 0;
    if (none && k == Qt::Key_PageUp) step = -15;
    else if (none && k == Qt::Key_PageDown) step = 15;
    else if (none && k == Qt::Key_Up) step = -1;
    else if (none && k == Qt::Key_Down) step = 1;
    if (step != 0 || (ctrl && (k == Qt::Key_Home || k == Qt::Key_End))) {
        if (dryRun) return true;
        // The memo's scroll bar counts in lines, so Page Up and Page Down move 15 lines. The bar
        // itself keeps the value within its range.
        if (step != 0) bar->setValue(bar->value() + step);
        else if (k == Qt::Key_Home) bar->setValue(bar->minimum());
        else PositionToTapeBottom();
        return true;
    }
    return false;
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Dialogs and open menus are windows of their own, so their keys pass through untouched.
    if (!w || w->window() != this) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The calculator's keys come before any menu shortcut.
        if (handleKey(static_cast<QKeyEvent*>(event), true)) {
            // An accepted override makes Qt deliver the key as an ordinary KeyPress instead of
            // firing a shortcut. The action follows there, in the next case.
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (handleKey(static_cast<QKeyEvent*>(event), false)) return true;
        break;
    case QEvent::KeyRelease:
        // A held key sends repeated releases; skipping those keeps the button drawn pressed until
        // the real one. Num Lock is read again here because nothing else reports its change.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            releaseKeys();
            ToggleNumLock();
        }
        break;
    case QEvent::FocusIn:
        // The display and the tape never keep the focus.
        if (w == memDisplayValue || w == memTape) edtFocus->setFocus();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::btnCTClick() {
    // No is the default button, and closing the box counts as No too.
    if (ask("Clear tape history?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) return;
    calc_.clearTape();
    sync();
}

// Shows or hides the tape and widens or narrows the window to match. At the design height of the
// tape, 270 outer pixels become 270 * 240 / 270 + 270 = 510, and hiding it again gives 510 - 510 *
// 240 / 510 = 270.
void TfrmMain::ToggleTape() {
    layingOut_ = true;
    tapeShown_ = action("mnuViewTape")->isChecked();
    options_.tape = tapeShown_;
    memTape->setVisible(tapeShown_);
    if (!CreatingWindow) {
        const int outer = width() + kFrameWidth;
        const int newOuter = tapeShown_ ? nearest(outer * 240.0 / 270.0 + outer) : nearest(outer - outer * 240.0 / 510.0);
        layingOut_ = false;
        // The limits differ with and without the tape. They are renewed before the resize, or the
        // old maximum would cut the wider size short.
        SetMinMaxSize();
        resize(newOuter - kFrameWidth, height());
        savePlace();
    } else {
        layingOut_ = false;
        resize(designClientWidth(), height());
        SetMinMaxSize();
    }
    key("btnCT")->setEnabled(tapeShown_);
    layoutControls();
    if (tapeShown_) PositionToTapeBottom();
    AdjustFormPosition();
}

void TfrmMain::ToggleFlatButtons() {
    options_.flat = action("mnuViewFlatButtons")->isChecked();
    for (const auto& [button, k] : keyOf_) button->setAutoRaise(options_.flat);
}

void TfrmMain::ToggleOnTop() {
    options_.onTop = action("mnuOptionsAlwaysOnTop")->isChecked();
    const QRect g = geometry();
    const bool visible = isVisible();
    // Changing a window flag hides a visible window and may move it, so its geometry is put back
    // and it is shown again. During construction it is not visible and stays that way.
    setWindowFlag(Qt::WindowStaysOnTopHint, options_.onTop);
    setGeometry(g);
    if (visible) show();
}

void TfrmMain::ToggleTrayIcon() {
    options_.trayIcon = action("mnuOptionsTrayIcon")->isChecked();
    // On a desktop without a tray no icon is made, yet the option stays switched on and is saved
    // as such.
    if (options_.trayIcon && QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!trayIcon_) {
            trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
            trayIcon_->setToolTip(kTitle);
            auto* menu = new QMenu(this);
            QAction* open = menu->addAction("&Open Pennick Corvina");
            menu->setDefaultAction(open);
            menu->addSeparator();
            QAction* exit = menu->addAction("E&xit");
            connect(open, &QAction::triggered, this, [this] {
                showNormal();
                activateWindow();
            });
            connect(exit, &QAction::triggered, this, &QWidget::close);
            trayIcon_->setContextMenu(menu);
            connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
                if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick) TrayIconClick();
            });
        }
        trayIcon_->show();
    } else if (trayIcon_) {
        trayIcon_->hide();
        delete trayIcon_;
    }
}

// A minimized window is restored, a visible one is hidden together with the program's other
// visible windows, and a hidden one is brought back. Save As switches these clicks off while it
// runs.
void TfrmMain::TrayIconClick() {
    if (!TrayClicksEnabled) return;
    if (isMinimized()) {
        showNormal();
        activateWindow();
        StatusBar->update();
        return;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (isVisible()) {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if ((*it)->isVisible() && (*it)->isWindow()) (*it)->hide();
        return;
    }
    // Of the other windows only the keyboard help returns with the main one.
    for (QWidget* w : windows)
        if (w != this && (w->objectName() == "frmHelp")) w->show();
    showNormal();
    activateWindow();
    StatusBar->update();
}

void TfrmMain::ToggleRunOnStartup() {
    options_.runOnStartup = action("mnuOptionsRunOnStartup")->isChecked();
    // Passed on at the moment of the click, while the option itself is stored with the others at
    // closing.
    SetRunOnStartup(registry_, options_.runOnStartup, QCoreApplication::applicationFilePath().toStdString());
}

void TfrmMain::ToggleNumLock() { StatusBar->setPanelText(1, numLockOn() ? "NUM" : ""); }

void TfrmMain::SetColorScheme() {
    if (SchemeByNumber(options_.color)) selectScheme(options_.color);
}

// Checks the menu item, remembers the number and paints the scheme; an unknown number changes
// nothing. Checking the item from here does not emit triggered, so the method is not entered
// again.
void TfrmMain::selectScheme(int number) {
    const ColorScheme* scheme = SchemeByNumber(number);
    if (!scheme) return;
    const std::string id = std::string("mnuOptionsColorScheme") + SchemeName(number);
    if (QAction* a = action(id.c_str())) a->setChecked(true);
    options_.color = number;
    ChangeColorScheme(*scheme);
}

void TfrmMain::ChangeColorScheme(const ColorScheme& c) {
    // Override cursors are stacked, so each call needs its restoreOverrideCursor at the end. A
    // return added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPalette wp = client_->palette();
    wp.setColor(QPalette::Window, toColor(c[SchemeWindow]));
    client_->setPalette(wp);
    StatusBar->setBarColor(toColor(c[SchemeStatusBar]));
    StatusBar->setSizeGripColor(toColor(c[SchemeStatusBar]));
    StatusBar->setTextColor(toColor(c[SchemeStatusText]));
    for (QWidget* w : {static_cast<QWidget*>(memDisplayValue), static_cast<QWidget*>(memTape)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, toColor(c[SchemeDisplayText]));
        p.setColor(QPalette::Base, toColor(c[SchemeDisplayBackground]));
        w->setPalette(p);
    }
    // Changes only the text and face colours in a key's palette. The six calls below cover all 31
    // keys; a key added to the table needs a place in one of them.
    auto paint = [&](std::initializer_list<const char*> names, SchemeElement text, SchemeElement face) {
        for (const char* n : names) {
            QToolButton* b = key(n);
            QPalette p = b->palette();
            p.setColor(QPalette::ButtonText, toColor(c[text]));
            p.setColor(QPalette::Button, toColor(c[face]));
            b->setPalette(p);
        }
    };
    paint({"btnMC", "btnMR", "btnMS", "btnMAdd", "btnMSubtract"}, SchemeMemoryText, SchemeMemoryFace);
    paint({"btnDivide", "btnMultiply", "btnSubtract", "btnAdd", "btnEquals"}, SchemeOperatorText, SchemeOperatorFace);
    paint({"btnSquareRoot", "btnPercent", "btnReciprocal"}, SchemeFunctionText, SchemeFunctionFace);
    paint({"btn0", "btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9", "btn00", "btn000",
           "btnChangeSign", "btnDecimal"},
          SchemeDigitText, SchemeDigitFace);
    paint({"btnBack"}, SchemeBackText, SchemeBackFace);
    paint({"btnCE", "btnC", "btnCT"}, SchemeClearText, SchemeClearFace);
    QApplication::restoreOverrideCursor();
}

QRect TfrmMain::GetWorkArea() const {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return QRect(0, 0, 1024, 768);
    QRect r = s->availableGeometry();
    // Some platforms report no usable area, in which case the whole screen serves.
    return r.isValid() && !r.isEmpty() ? r : s->geometry();
}

// Sets the size limits from the screen and the design's proportions. A work area ending at 1920
// allows an outer height of 315 / 510 * 1920, about 1186; without the tape the width is then 1186
// * 270 / 315, about 1017. The constants are outer sizes, so the frame is subtracted, and the real
// menu height is added back because the 46 pixels already include a menu.
void TfrmMain::SetMinMaxSize() {
    const QRect work = GetWorkArea();
    const int menu = menuBar()->sizeHint().height();
    // QRect::right() is the last pixel inside, one less than the edge.
    const int right = work.right() + 1;
    int maxW, maxH;
    if (tapeShown_) {
        maxW = right;
        maxH = nearest(315.0 / 510.0 * right);
        setMinimumSize(472 - kFrameWidth, 291 - kFrameHeight + menu);
    } else {
        maxH = nearest(315.0 / 510.0 * right);
        maxW = nearest(maxH * 270.0 / 315.0);
        setMinimumSize(249 - kFrameWidth, 291 - kFrameHeight + menu);
    }
    // On a very small screen the maximum could fall below the minimum; the minimum wins.
    setMaximumSize(std::max(minimumWidth(), maxW - kFrameWidth), std::max(minimumHeight(), maxH - kFrameHeight + menu));
}

// Moves the window back into the work area. With a last column of 1023, a window at 900 that is
// 200 wide goes to 1023 - 200 + 1 = 824.
void TfrmMain::AdjustFormPosition() {
    const QRect work = GetWorkArea();
    QRect g = frameGeometry();
    QPoint p = g.topLeft();
    if (g.right() > work.right()) p.setX(work.right() - g.width() + 1);
    if (g.bottom() > work.bottom()) p.setY(work.bottom() - g.height() + 1);
    // Left and top are corrected last, so a window larger than the area keeps its upper left
    // corner in view.
    if (p.x() < work.left()) p.setX(work.left());
    if (p.y() < work.top()) p.setY(work.top());
    if (p != g.topLeft()) move(p);
}

void TfrmMain::PositionToTapeBottom() {
    memTape->verticalScrollBar()->setValue(memTape->verticalScrollBar()->maximum());
}

// Places all controls by scaling their design rectangles. Width and height have separate factors,
// and fonts take the smaller one so that captions still fit: at 753 by 269 with the tape shown, a
// key at left 56 and 38 wide moves to 84 and becomes 57 wide, while its font stays as designed.
void TfrmMain::layoutControls() {
    if (layingOut_ || !client_) return;
    const int dw = designClientWidth();
    const double sx = client_->width() / static_cast<double>(dw);
    const double sy = client_->height() / static_cast<double>(kDesignClientHeight);
    const double sf = std::min(sx, sy);
    auto scaled = [&](const QRect& r) {
        return QRect(nearest(r.left() * sx), nearest(r.top() * sy), std::max(1, nearest(r.width() * sx)),
                     std::max(1, nearest(r.height() * sy)));
    };
    for (const Placed& p : placed_) {
        p.widget->setGeometry(p.widget == edtFocus ? QRect(p.rect.topLeft(), QSize(1, 1)) : scaled(p.rect));
        QFont f = p.widget->font();
        // Below 4 points the captions would be unreadable, and Qt refuses sizes of zero or less.
        f.setPointSizeF(std::max(4.0, p.points * sf));
        p.widget->setFont(f);
    }
    const int barHeight = std::max(14, nearest(19 * sy));
    StatusBar->setGeometry(0, client_->height() - barHeight, client_->width(), barHeight);
    const int w = client_->width();
    // At the design width of 502 the first two panels take 450 and 34 pixels. That leaves 18 for
    // the third, where the stripes of the grip are drawn.
    StatusBar->setPanelWidth(0, nearest((tapeShown_ ? 450.0 / 502.0 : 210.0 / 262.0) * w));
    StatusBar->setPanelWidth(1, nearest(34 * sx));
    StatusBar->setPanelWidth(2, nearest(50 * sx));
    StatusBar->update();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
    PositionToTapeBottom();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    edtFocus->setFocus();
    // The screen can be a different one than during construction, so limits and layout are worked
    // out again.
    SetMinMaxSize();
    layoutControls();
}

void TfrmMain::mnuEditResetSizeClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    resize(designClientWidth(), kDesignClientHeight + menuBar()->sizeHint().height());
    layoutControls();
    PositionToTapeBottom();
    AdjustFormPosition();
    QApplication::restoreOverrideCursor();
}

void TfrmMain::mnuEditCopyClick() {
    QClipboard* cb = QGuiApplication::clipboard();
    // The tape's selection comes first, then the display's; with neither, the whole display is
    // copied. Qt separates the lines of a selection with a paragraph character, which other
    // programs would not take as a line break.
    if (memTape->textCursor().hasSelection())
        cb->setText(memTape->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'));
    else if (memDisplayValue->hasSelectedText())
        cb->setText(memDisplayValue->selectedText());
    else
        cb->setText(memDisplayValue->text());
}

void TfrmMain::mnuEditPasteClick() {
    const QString text = QGuiApplication::clipboard()->text();
    if (calc_.paste(text.toStdString())) {
        sync();
        return;
    }
    memDisplayValue->deselect();
    showMessage(DravinCalculator::Box::Information, "Clipboard must contain a numeric value");
}

void TfrmMain::mnuEditSelectAllClick() { memTape->selectAll(); }

void TfrmMain::mnuFileSaveClick() {
    if (tapeFileName_.isEmpty())
        mnuFileSaveAsClick();
    else
        SaveFile(1, tapeFileName_);
}

void TfrmMain::mnuFileSaveAsClick() {
    // A click on the tray icon would hide the window and the open dialog with it, so such clicks
    // are ignored until the end of the method.
    TrayClicksEnabled = false;
    QString name;
    if (saveName_) {
        name = saveName_();
    } else {
        QFileDialog dialog(this, "Save As");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("txt");
        dialog.setNameFilters({"Text Files (*.txt)", "All Files (*.*)"});
        // The question about overwriting is asked below through ask(), and the dialog would
        // otherwise ask a second time.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) name = dialog.selectedFiles().front();
    }
    // An empty name means the dialog was cancelled. For an existing file only Yes goes on; No and
    // Cancel both leave it alone.
    if (!name.isEmpty()) {
        const bool go = !QFileInfo::exists(name) ||
                        ask(QString("File already exists.  Overwrite \n%1?").arg(name),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes) == QMessageBox::Yes;
        if (go) {
            SaveFile(1, name);
            tapeFileName_ = name;
        }
    }
    TrayClicksEnabled = true;
}

// Writes the tape as Windows text: CR LF line ends in code page 1252. The tape lines end at column
// 26 + margin, so margin 1 gives column 27, and the 9 used for printing gives 35.
void TfrmMain::SaveFile(int margin, const QString& fileName) {
    const os::RegionalSettings r = os::processFormat();
    const auto lines = calc_.tapeFileLines(margin, QDate::currentDate().toString(qtFormat(r.shortDateFormat)).toStdString(),
                                           QTime::currentTime().toString(qtFormat(r.longTimeFormat)).toStdString());
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::string failure;
    if (!os::writeFileAtomically(fileName.toStdString(), cp1252::fromUtf8(text), failure)) {
        const QString error = QString::fromStdString(failure);
        if (messageSeen_)
            messageSeen_(error);
        else
            QMessageBox::critical(this, kTitle, error);
    }
}

void TfrmMain::mnuFilePrintClick() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const os::RegionalSettings r = os::processFormat();
    const auto lines = calc_.tapeFileLines(9, QDate::currentDate().toString(qtFormat(r.shortDateFormat)).toStdString(),
                                           QTime::currentTime().toString(qtFormat(r.longTimeFormat)).toStdString());
    QPainter p;
    if (!p.begin(&printer)) {
        QMessageBox::critical(this, kTitle, "The printer could not be started.");
        return;
    }
    QFont font("Courier New", 12);
    font.setStyleHint(QFont::Monospace);
    p.setFont(font);
    const int lineHeight = p.fontMetrics().lineSpacing();
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    // drawText takes the baseline, so the first line starts one line height down; at 0 it would
    // lie above the page.
    int y = lineHeight;
    for (const std::string& line : lines) {
        // With a line height of 50 and a page of 3200, 64 lines fit; the next would be at 3250 and
        // opens a new page.
        if (y > pageHeight) {
            printer.newPage();
            y = lineHeight;
        }
        p.drawText(0, y, qs(line));
        y += lineHeight;
    }
    p.end();
}

ScreenInfo TfrmMain::currentScreen() const {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    // The order is height, width, dots per inch. The same values are stored at closing and handed
    // to the check at the next start.
    return {s->geometry().height(), s->geometry().width(), nearest(s->logicalDotsPerInch())};
}

void TfrmMain::ScreenResOrFontChanged() {
    // The saved place was deleted by the options reader; nothing else keeps a size for the old screen.
}

void TfrmMain::savePlace() {
    // The geometry without the frame, which is also what the constructor's setGeometry expects;
    // frameGeometry would shift the window at each start.
    const QRect g = geometry();
    WriteWindowPlace(registry_, {g.left(), g.top(), g.width(), g.height()});
}

void TfrmMain::FormCloseQuery() {
    WriteOptions(registry_, options_, currentScreen());
    savePlace();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormCloseQuery();
    event->accept();
    if (trayIcon_) trayIcon_->hide();
    // Queued, so that the close event is finished before the event loop is told to stop.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace dravin
