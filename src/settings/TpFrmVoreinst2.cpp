/*
 * Edits the program's settings in two rows of tabs over one shared grid and stores a change as it
 * is made, so OK has nothing left to save but an open edit. A tab click ends that edit, lets
 * SetupGrid() reset the grid and ShowTab() fill it with the rows of voreinst2::FillTab(). Hidden
 * columns carry a row's section, key and kind; RefOf() reads them back for the voreinst2 store
 * functions. Codes 0 to 10 stand for the first tab row and 100 to 109 for the second. The code in
 * voreinst2::Lauf().ShownTabCode must match the grid's contents whenever a row is read or stored.
 */
#include "settings/TpFrmVoreinst2.h"
#include "platform/widgets/EditEnding.h"
#include "settings/TpFrmRechtschreibOptionen.h"

#include <QClipboard>
#include <QGuiApplication>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"
#include "platform/ini/IniFile.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTimer>

#include <array>
#include <map>
#include <exception>

namespace {
// One chooser serves the whole process. It starts as an empty std::function, which tests false,
// and pAdvSGTypAButtonClick() then uses the file dialogs.
std::function<QString(TpFrmVoreinst2::ChooseWhat, const QString&)>& PathChooser() {
    static std::function<QString(TpFrmVoreinst2::ChooseWhat, const QString&)> chooser;
    return chooser;
}
}  // namespace

// The chooser applies to all instances of the window until it is replaced. Passing an empty
// function brings the file dialogs back, and an empty string returned by the chooser counts as a
// cancel.
void TpFrmVoreinst2::SetPathChooser(std::function<QString(ChooseWhat, const QString&)> chooser) {
    PathChooser() = std::move(chooser);
}

namespace {

using voreinst2::GridRow;
using voreinst2::RowRef;

// Column 0 holds the row number or label, 1 the caption, 2 the unit and 3 the value. Columns 4 to
// 8 have no width and hold section, key, kind, restart and second value as text.
constexpr int kCols = 9;
// One header row and 64 rows for headings and settings; optionRows_ has the same length, so a grid
// row is also its index there.
constexpr int kRows = 65;
// Width set aside for the vertical scroll bar, which stays visible, when the grid's fixed width is
// added up.
constexpr int kScrollBar = 21;
const QColor kMoneyGreen(192, 220, 192);

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
std::string T(const char* key) { return IniTexte::Text(key); }

// Red sits in the lowest byte: 0x0000FF is pure red here, while FromRgb() below reads the same
// number as pure blue. Mixing the two up swaps red and blue.
QColor FromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// The inverse of FromBgr(), without the alpha part: QColor(255, 128, 0) gives 0x0080FF.
unsigned ToBgr(const QColor& c) {
    return static_cast<unsigned>(c.red()) | (static_cast<unsigned>(c.green()) << 8) |
           (static_cast<unsigned>(c.blue()) << 16);
}
// Takes a signed number because a negative caption colour means none; ShowRows() tests for that
// before it calls this.
QColor FromRgb(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

int LanguageSetting() {
    std::string lang = JoxAppData().ReadString("Orvel Rudud", "Sprache", "");
    // The cast is needed because std::tolower() is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "FR" and "fr" both give 1. An empty or unknown entry gives 0, the language of the captions
    // without a suffix in FormActivate().
    return lang == "fr" ? 1 : lang == "it" ? 2 : 0;
}

// Runs a handler and keeps every exception inside the event.
template <typename F>
void Guarded(QWidget* w, F&& f) {
    // An exception must not travel back through Qt's event dispatch. The log gets the exception's
    // own text while the user sees a general message; the second catch has no text to log.
    try {
        f();
    } catch (const std::exception& e) {
        JoxLogfile::WriteLog("TpFrmVoreinst2", "Fehler", e.what());
        const QRect g = w->frameGeometry();
        JoxMessage::Show(1, 2, T("T_V2Fehler"), g.left(), g.top(), g.width(), g.height());
    } catch (...) {
        const QRect g = w->frameGeometry();
        JoxMessage::Show(1, 2, T("T_V2Fehler"), g.left(), g.top(), g.width(), g.height());
    }
}

// Caption keys of the two tab rows.
const char* const kFirstRow[11] = {"T_796", "T_2249", "T_738",  "T_1335", "T_882", "T_442",
                                   "T_2247", "T_1313", "T_1500", "T_2241", "T_2269"};
// The position in the array is the tab index, so entry i belongs to code 100 + i. Entry 8 is a
// placeholder: FormActivate() builds that caption from "QR-" and another text and does not look up
// the empty key.
const char* const kSecondRow[10] = {"T_2259", "T_2256", "T_2271", "T_2272", "T_2273",
                                    "T_2265", "T_2275", "T_2629", "",       "T_1030"};

// The two looks of the tab rows: the row in use reads dark, the other grey.
const char* const kActiveLook = "QTabBar::tab { color: black; padding: 3px 5px; }";
// A QTabBar keeps a current tab even while its row is not in use, so the selected state has to be
// greyed as well; otherwise two tabs would look chosen.
const char* const kInactiveLook =
    "QTabBar::tab { color: #808080; padding: 3px 5px; } QTabBar::tab:selected { color: #808080; background: palette(button); }";

QPixmap SlipPicture() {
    QPixmap pm(300, 150);
    pm.fill(QColor(255, 236, 204));
    QPainter p(&pm);
    p.setPen(QColor(230, 140, 60));
    // A one-pixel outline is a pixel wider and higher than its rectangle, so 299 by 149 just fills
    // the 300 by 150 picture.
    p.drawRect(0, 0, 299, 149);
    p.drawLine(100, 0, 100, 149);
    p.drawLine(0, 112, 299, 112);
    for (int y = 20; y < 100; y += 16) p.drawLine(8, y, 92, y);
    for (int y = 20; y < 60; y += 16) p.drawLine(110, y, 290, y);
    p.setPen(Qt::black);
    p.drawText(QRect(110, 118, 180, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0100000123456>"));
    return pm;
}

}  // namespace

TpFrmVoreinst2::TpFrmVoreinst2(QWidget* owner, int interfaceLanguage) : QDialog(owner) {
    setObjectName(QStringLiteral("pFrmVoreinst2"));
    // A negative argument asks for the stored language; 0, 1 and 2 are taken as given.
    interfaceLanguage_ = interfaceLanguage >= 0 ? interfaceLanguage : LanguageSetting();
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Equal minimum and maximum fix the width, so the user can change the height alone. The side
    // panels and FitCaptionColumn() count on this width.
    setMinimumWidth(970);
    setMaximumWidth(970);
    setMinimumHeight(600);
    // A widget that is not yet shown gets its resize event when it is shown, so LayoutControls()
    // does not run from here before BuildControls() has made the controls.
    resize(970, 600);
    formSize_ = new widgets::FormSize(this, QStringLiteral("pFrmVoreinst2"));
    formSize_->setSaveName(widgets::formPlacesFile());
    BuildControls();
}

void TpFrmVoreinst2::BuildControls() {
    pTSVorein2 = new QTabBar(this);
    pTSVorein2->setObjectName(QStringLiteral("pTSVorein2"));
    pTSVorein2b = new QTabBar(this);
    pTSVorein2b->setObjectName(QStringLiteral("pTSVorein2b"));
    for (QTabBar* bar : {pTSVorein2, pTSVorein2b}) {
        bar->setExpanding(false);
        bar->setDrawBase(false);
        bar->setUsesScrollButtons(true);
    }
    for (int i = 0; i < 11; ++i) pTSVorein2->addTab(QString());
    for (int i = 0; i < 10; ++i) pTSVorein2b->addTab(QString());
    // tabBarClicked also comes for the tab that is already current. That is needed to return to a
    // row whose remembered tab is the wanted one. A click beside the tabs gives -1 and is ignored.
    connect(pTSVorein2, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0) Guarded(this, [&] { pTSVorein2TabClick(i); });
    });
    connect(pTSVorein2b, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0) Guarded(this, [&] { pTSVorein2bTabClick(i); });
    });

    pAdvSGTypA = new widgets::StringGrid(this);
    pAdvSGTypA->setObjectName(QStringLiteral("pAdvSGTypA"));
    widgets::GridOptions o;
    o.editing = true;
    o.alwaysEdit = true;
    o.colSizing = false;
    o.autoNumber = true;
    pAdvSGTypA->setOptions(o);
    pAdvSGTypA->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pAdvSGTypA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pAdvSGTypA->setColCount(kCols);
    pAdvSGTypA->setRowCount(kRows);
    pAdvSGTypA->setFixedRows(1);
    pAdvSGTypA->setFixedCols(1);
    pAdvSGTypA->onCanEditCell = [this](int c, int r, bool& can) { pAdvSGTypACanEditCell(c, r, can); };
    pAdvSGTypA->onGetEditorType = [this](int c, int r, widgets::CellEditor& e) { pAdvSGTypAGetEditorType(c, r, e); };
    pAdvSGTypA->onCellValidate = [this](int c, int r, std::string& v, bool& ok) {
        Guarded(this, [&] { pAdvSGTypACellValidate(c, r, v, ok); });
    };
    pAdvSGTypA->onCheckBoxClick = [this](int c, int r, bool s) {
        Guarded(this, [&] { pAdvSGTypACheckBoxClick(c, r, s); });
    };
    pAdvSGTypA->onDblClickCell = [this](int c, int r) { Guarded(this, [&] { pAdvSGTypADblClickCell(c, r); }); };
    pAdvSGTypA->onButtonClick = [this](int c, int r) { Guarded(this, [&] { pAdvSGTypAButtonClick(c, r); }); };
    pAdvSGTypA->onClickCell = [this](int c, int r) { Guarded(this, [&] { pAdvSGTypAClickCell(c, r); }); };
    pAdvSGTypA->onRightClickCell = [this](int c, int r) {
        // A right click on a value unlocks the "ServerNeu" rows for the rest of the run.
        if (c != 3) return;
        // The flag lives in Lauf() and not in the window, so it outlasts this dialog.
        // pAdvSGTypACanEditCell() reads it, and the repaint lets the cells show the change.
        voreinst2::Lauf().ServerNeuEditing = true;
        (void)r;
        pAdvSGTypA->viewport()->update();
    };
    pAdvSGTypA->onRowChanging = [this](int o2, int n, bool& allow) {
        Guarded(this, [&] { pAdvSGTypARowChanging(o2, n, allow); });
    };
    pAdvSGTypA->onGridHint = [this](int c, int r, std::string& hint) {
        (void)c;  // every cell of a row shows the row's hint
        if (r > 0 && r < kRows) hint = voreinst2::RowHint(RefOf(r));
    };
    // Enter ends the edit and moves on to the next row's value.
    pAdvSGTypA->onKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        // The focus is put on the grid when a tab is shown, so F1 is handled here as well as in
        // keyPressEvent().
        if (key == Qt::Key_F1) {
            key = 0;
            pLMDCaptionButtons1Click();
            return;
        }
        // Keys the in-place line editor leaves unhandled would come back to the grid, which hands
        // them to the editor again without end: the bare modifier and function keys stop here.
        if (pAdvSGTypA->isEditing() &&
            (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
             key == Qt::Key_AltGr || (key >= Qt::Key_F1 && key <= Qt::Key_F35))) {
            key = 0;
            return;
        }
        // Row 64 has no next row, so Enter is left to the grid there. Moving on ends the edit and
        // with it stores the value, which is why the move runs inside Guarded().
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && pAdvSGTypA->row() < kRows - 1) {
            const int next = pAdvSGTypA->row() + 1;
            key = 0;
            Guarded(this, [&] { pAdvSGTypA->moveTo(3, next); });
        }
    };
    // Option buttons are drawn over their value cell.
    pAdvSGTypA->onDrawCell = [this](int c, int r, QPainter& p, const QRect& rect) {
        // optionRows_ holds -1 for a row without an option button, 0 for off and 1 for on. The
        // size is tested before the index because SetupGrid() gives the vector its length.
        if (c != 3 || r >= static_cast<int>(optionRows_.size()) || optionRows_[r] < 0) return;
        QStyleOptionButton opt;
        opt.initFrom(pAdvSGTypA);
        const int size = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
        // Centres the mark vertically: with a size of 16 and a cell centre at y = 30, the mark
        // starts at y = 22.
        opt.rect = QRect(rect.left() + 3, rect.center().y() - size / 2, size, size);
        opt.state = QStyle::State_Enabled | (optionRows_[r] ? QStyle::State_On : QStyle::State_Off);
        // The cell is painted over first, in its own colour or white, so that nothing drawn there
        // earlier shows around the mark.
        p.fillRect(rect, pAdvSGTypA->cellColor(c, r).isValid() ? pAdvSGTypA->cellColor(c, r) : Qt::white);
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, pAdvSGTypA);
    };

    pBBok = new QPushButton(this);
    pBBok->setObjectName(QStringLiteral("pBBok"));
    // Needs no Guarded(): accept() leads to done(), which guards the storing of the last edit
    // itself.
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    pBBStandard = new QPushButton(this);
    pBBStandard->setObjectName(QStringLiteral("pBBStandard"));
    connect(pBBStandard, &QPushButton::clicked, this, [this] { Guarded(this, [&] { pBBStandardClick(); }); });
    pLBemerkungen = new QLabel(this);
    pLBemerkungen->setWordWrap(true);
    pLBemerkungen->installEventFilter(this);
    // A 3-pixel label without a caption in the bottom panel; a double click copies its caption.
    pLNep = new QLabel(this);
    pLNep->setObjectName(QStringLiteral("pLNep"));
    pLNep->setStyleSheet(QStringLiteral("background: transparent; color: rgb(255,251,240)"));
    pLNep->installEventFilter(this);
    pLMDCaptionButtons1 = new QPushButton(QStringLiteral("?"), this);
    pLMDCaptionButtons1->setFixedSize(28, 28);
    connect(pLMDCaptionButtons1, &QPushButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });

    pPSprache = new QWidget(this);
    pRBDe = new QRadioButton(QStringLiteral("D"), pPSprache);
    pRBFr = new QRadioButton(QStringLiteral("F"), pPSprache);
    pRBIt = new QRadioButton(QStringLiteral("I"), pPSprache);
    int x = 0;
    for (QRadioButton* b : {pRBDe, pRBFr, pRBIt}) {
        b->setAutoExclusive(false);  // none is chosen until tab 7 or the first text edit
        b->setGeometry(x, 0, 40, 22);
        x += 44;
        connect(b, &QRadioButton::clicked, this, [this, b] {
            Guarded(this, [&] {
                // With auto-exclusion off, a click on a checked button would uncheck it. Setting
                // all three by hand keeps exactly one chosen, and ShowTab(7) then reads that
                // choice through TextLanguage() and refills the texts.
                SetLanguageButton(b == pRBDe ? 0 : b == pRBFr ? 1 : 2);
                ShowTab(7);
            });
        });
    }
    pPSprache->setFixedSize(140, 22);

    pPTabelle = new QWidget(this);
    pPTabelle->setFixedSize(429, 80);
    pLA4Breite = new QLabel(pPTabelle);
    pLA4Breite->setGeometry(0, 0, 429, 16);
    pLA4Breite->setAlignment(Qt::AlignCenter);
    pLA4Breite->setStyleSheet(QStringLiteral("color: grey; font-family: Arial;"));
    const std::array<QColor, 8> bars = {QColor(0xB4, 0xB4, 0xB4), QColor(Qt::red), QColor(0x80, 0x80, 0),
                                        QColor(Qt::magenta),      QColor(Qt::yellow), QColor(0, 0x80, 0),
                                        QColor(0xFF, 0x80, 0xC0), QColor(0xFF, 0xFB, 0xF0)};
    // Addresses of the member pointers, in the same order as the colours above, so that the loop
    // can create a label and assign its member in one go. The bars start with width 0;
    // DrawColumnPanel() gives them their real widths.
    QLabel** barLabels[8] = {&pPlinks, &pPPosNr, &pPPosTxt, &pPMeh, &pPMenge, &pPPreis, &pPTotal, &pPrechts};
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(pPTabelle);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, bars[static_cast<std::size_t>(i)]);
        l->setPalette(pal);
        l->setGeometry(0, 16, 0, 61);
        *barLabels[i] = l;
    }

    pPSchrift = new QLabel(this);
    pPSchrift->setFrameShape(QFrame::Panel);
    pPSchrift->setFrameShadow(QFrame::Sunken);
    pPSchrift->setAlignment(Qt::AlignCenter);
    pPSchrift->setFixedSize(420, 120);
    pImageBank = new QLabel(this);
    pImageBank->setPixmap(SlipPicture());
    pImageBank->setFixedSize(300, 150);
    // The upper part of an A4 page, 1.5 pixels per millimetre across and 1.3 down.
    pPD1Seite = new QFrame(this);
    // At 1.5 pixels per millimetre, 315 pixels are the full 210 mm of an A4 page; at 1.3, the 245
    // pixels of height show about the top 188 mm.
    pPD1Seite->setFixedSize(315, 245);
    pPD1Seite->setAutoFillBackground(true);
    {
        QPalette pal = pPD1Seite->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 225));  // clInfoBk
        pPD1Seite->setPalette(pal);
    }
    struct Block {
        QLabel** panel;
        int w, h;
        const char* caption;
        QColor back, fore;
    };
    const Block blocks[] = {
        {&pPDebitor, 81, 45, "", QColor(166, 202, 240), Qt::black},
        {&pPBadresse, 81, 45, "B)", QColor(216, 153, 223), Qt::black},
        {&pPCadresse, 81, 45, "C)", QColor(154, 217, 9), Qt::black},
        {&pPDadresse, 81, 45, "D)", QColor(255, 91, 91), Qt::black},
        {&pPOrt, 70, 16, "", QColor(128, 128, 128), QColor(255, 251, 240)},
        {&pPMwst, 65, 16, "", QColor(192, 192, 192), Qt::black},
        {&pPTitel, 201, 16, "", QColor(0, 0, 128), QColor(255, 251, 240)},
    };
    // A child created later lies above its earlier siblings, so the order of the table decides
    // which block covers another where stored offsets overlap.
    for (const Block& b : blocks) {
        auto* l = new QLabel(QString::fromLatin1(b.caption), pPD1Seite);
        l->setFixedSize(b.w, b.h);
        // Remembers the width of the real place. FormActivate() may widen the label for its
        // caption and can run more than once, so it starts from this value and not from the
        // widened one.
        l->setProperty("placeWidth", b.w);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, b.back);
        pal.setColor(QPalette::WindowText, b.fore);
        l->setPalette(pal);
        *b.panel = l;
    }

    pTimerKopfFuss = new QTimer(this);
    // A click on the letterhead tab starts this delay of 250 ms; a click on another tab within it
    // stops the timer, and the editor does not open.
    pTimerKopfFuss->setSingleShot(true);
    pTimerKopfFuss->setInterval(250);
    connect(pTimerKopfFuss, &QTimer::timeout, this, [this] { Guarded(this, [&] { pTimerKopfFussTimer(); }); });

    pColorDialog1 = new QColorDialog(this);
    pColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    pColorDialog1->setCurrentColor(Qt::black);
    pFDBTitel = new QFontDialog(this);
    pFDBTitel->setOption(QFontDialog::DontUseNativeDialog);

    // The optional widgets start hidden; the tab handlers show those that a tab needs.
    for (QWidget* w : {static_cast<QWidget*>(pPSprache), static_cast<QWidget*>(pPTabelle),
                       static_cast<QWidget*>(pPSchrift), static_cast<QWidget*>(pImageBank),
                       static_cast<QWidget*>(pPD1Seite), static_cast<QWidget*>(pBBStandard),
                       static_cast<QWidget*>(pLBemerkungen)})
        w->hide();
    LayoutControls();
}

// Works with absolute positions from the window's size and the grid's current width. The side
// panels begin at the grid's right edge, so this has to run again after the grid's width changes,
// as SetupGrid() and FitCaptionColumn() do.
void TpFrmVoreinst2::LayoutControls() {
    const int w = width(), h = height();
    // A row whose captions in the user's language need more than the window's width gets a
    // smaller font (down to 7 points), so that no tab hides behind the scroll arrows.
    for (QTabBar* bar : {pTSVorein2, pTSVorein2b}) {
        // Starts from the dialog's font on each pass, so a row can grow back to full size when its
        // captions get shorter. The font shrinks in steps of half a point.
        QFont f = font();
        bar->setFont(f);
        while (bar->sizeHint().width() > w && f.pointSizeF() > 7) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
            bar->setFont(f);
        }
    }
    const int barH = pTSVorein2->sizeHint().height();
    pTSVorein2->setGeometry(0, 0, w, barH);
    pTSVorein2b->setGeometry(0, barH, w, barH);
    // With a tab bar 26 pixels high and a window of 600, top is 60 and bottom 556, which leaves
    // 496 pixels for the grid. The 44 pixels below belong to the buttons.
    const int top = 2 * barH + 8;
    const int bottom = h - 44;
    pAdvSGTypA->move(8, top);
    pAdvSGTypA->setFixedHeight(std::max(100, bottom - top));
    // A grid 403 pixels wide puts the panels at 8 + 403 + 16 = 427 and leaves the remark label 970
    // - 427 - 12 = 531 pixels.
    const int right = 8 + pAdvSGTypA->width() + 16;
    pPTabelle->move(right, top);
    pPSchrift->move(right, top);
    pImageBank->move(right, top);
    pPD1Seite->move(right, top);
    pPSprache->move(8, bottom + 4);
    pLBemerkungen->setGeometry(right, bottom - 60, std::max(100, w - right - 12), 56);
    pBBok->setGeometry(w - 108, h - 36, 100, 28);
    pBBStandard->setGeometry(w - 216, h - 36, 100, 28);
    pLMDCaptionButtons1->move(w - 252, h - 36);
    pLNep->setGeometry(w - 260, h - 36, 3, 28);
}

void TpFrmVoreinst2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayoutControls();
}

void TpFrmVoreinst2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events can come again, for example after the window was minimised, but the stored tab
    // is to be opened once. The flag is set before the call, so a show event raised during
    // FormActivate() does not start it anew.
    if (activated_) return;
    activated_ = true;
    Guarded(this, [&] { FormActivate(); });
}

void TpFrmVoreinst2::Tell(const std::string& text, int picture) {
    const QRect g = frameGeometry();
    JoxMessage::Show(1, picture, text, g.left(), g.top(), g.width(), g.height());
}

// A message from inside a grid event waits until the event is over: the message window takes the
// focus, which would end the open editor a second time.
void TpFrmVoreinst2::TellLater(const std::string& text) {
    // A timer of 0 ms fires when control is back in the event loop. The text is captured as a copy
    // because the caller's string is gone by then, and with this window as context the call lapses
    // if the window is destroyed first.
    QTimer::singleShot(0, this, [this, text] { Tell(text, 3); });
}

void TpFrmVoreinst2::NotAvailable() { Tell(T("T_V2Folgt")); }

// The settings store reports no error itself: a value the user changed that did not reach the file
// is told here, after the change, once for one edit (the grid may store it again as the editor ends).
void TpFrmVoreinst2::TellUntoldWriteFailures() {
    // The failures are taken before the flag is tested, so those that arrive while a message is
    // pending are not told a second time.
    const std::vector<std::string> failures = ini::takeUntoldWriteFailures();
    if (failures.empty() || tellingUntold_) return;
    tellingUntold_ = true;
    // Of several failures, the first stands for the rest, so one edit brings one message.
    const std::string text = T("T_IniNichtGeschrieben") + "\n\n" + failures.front();
    // Deferred for the same reason as in TellLater(). The flag is reset after Tell(), once the
    // message has been shown.
    QTimer::singleShot(0, this, [this, text] {
        Tell(text, 3);
        ini::takeUntoldWriteFailures();  // the same failure again while the message was open
        tellingUntold_ = false;
    });
}

// ---------------------------------------------------------------- activation and tabs

void TpFrmVoreinst2::FormActivate() {
    // Runs on the first show and again after the letterhead editor has closed. The grid stays
    // hidden until the stored tab has been filled.
    pAdvSGTypA->hide();
    JoxLogfile::WriteLog("Voreinst2", "Userpfad", JoxPfade().AppDataPath(true));
    std::string caption = T("T_441");
    if (interfaceLanguage_ == 1) caption += " (fr)";
    else if (interfaceLanguage_ == 2) caption += " (it)";
    setWindowTitle(Q(caption));
    pBBok->setText(Q(T("T_95")));
    pBBStandard->setText(Q(T("T_664")));
    pLBemerkungen->clear();
    pLA4Breite->setText(Q(T("T_893")));
    pPDebitor->setText(Q(T("T_269")));
    pPOrt->setText(Q(T("T_2137")));
    pPMwst->setText(Q(T("T_459")));
    pPTitel->setText(Q(T("T_34")));
    // A block is at least as wide as the place it stands for and wide enough for its caption.
    for (QLabel* l : {pPDebitor, pPOrt, pPMwst, pPTitel})
        l->setFixedWidth(std::max(l->property("placeWidth").toInt(),
                                  l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 2));
    for (int i = 0; i < 11; ++i) pTSVorein2->setTabText(i, Q(T(kFirstRow[i])));
    for (int i = 0; i < 10; ++i)
        pTSVorein2b->setTabText(i, i == 8 ? Q("QR-" + T("T_1134")) : Q(T(kSecondRow[i])));
    // Tabs are addressed by fixed index throughout this class, so they are shown or hidden in
    // place and not inserted or removed, which would shift the codes.
    pTSVorein2->setTabVisible(1, true);
    pTSVorein2->setTabVisible(9, true);

    const JoxAppData app;
    // TabSet tells which row the stored Tab index belongs to: 1 is the first row. Another value,
    // including the 0 of a missing entry, leads to the second.
    const int tabSet = app.ReadInteger("Voreinst2", "TabSet", 0);
    int tab = app.ReadInteger("Voreinst2", "Tab", 0);
    if (tabSet == 1) {
        // A stored 10 must not be used: it would open the letterhead editor, whose closing calls
        // this method again, and the two would go round without end.
        if (tab < 0 || tab >= 10) tab = 0;  // the letterhead tab is never reopened
        // setCurrentIndex() sends no tabBarClicked, so the handler that fills the page is called
        // directly below.
        QSignalBlocker block(pTSVorein2);
        pTSVorein2->setCurrentIndex(tab);
        pTSVorein2TabClick(tab);
    } else {
        // A tenant that never opened the window has no tab stored: the first page of documents.
        if (tab < 0 || tab > 9) tab = 0;
        QSignalBlocker block(pTSVorein2b);
        pTSVorein2b->setCurrentIndex(tab);
        pTSVorein2bTabClick(tab);
    }
    pAdvSGTypA->show();
    pAdvSGTypA->setFocus();
}

void TpFrmVoreinst2::HideLanguageButtons() { pPSprache->hide(); }

// The order of steps matters. The open edit must end while ShownTabCode still names the old tab,
// because RefOf() hands that code to the store functions. SetupGrid() then sets the new code, and
// ShowTab() fills rows into a cleared grid.
void TpFrmVoreinst2::pTSVorein2TabClick(int index) {
    // The grid is laid out anew for the tab: the value still typed into it is stored first.
    if (!widgets::EndEdits(this)) return;
    // Another tab chosen within the letterhead tab's delay: its editor is no longer wanted.
    pTimerKopfFuss->stop();
    if (index != 7) HideLanguageButtons();
    pTSVorein2->setStyleSheet(kActiveLook);
    pTSVorein2b->setStyleSheet(kInactiveLook);
    {
        QSignalBlocker block(pTSVorein2);
        pTSVorein2->setCurrentIndex(index);
    }
    const JoxAppData app;
    // The choice is stored before the page is built and for the letterhead tab too; FormActivate()
    // turns a stored 10 into 0.
    app.WriteInteger("Voreinst2", "TabSet", true, 1);
    app.WriteInteger("Voreinst2", "Tab", true, index);
    for (QWidget* w : {static_cast<QWidget*>(pPSchrift), static_cast<QWidget*>(pImageBank),
                       static_cast<QWidget*>(pBBStandard), static_cast<QWidget*>(pLBemerkungen),
                       static_cast<QWidget*>(pPTabelle), static_cast<QWidget*>(pPD1Seite)})
        w->hide();
    // The letterhead tab has no rows of its own. The grid keeps the previous tab's contents until
    // the timer opens the editor.
    if (index == 10) {
        JoxLogfile::ShowVideoTopic("KOPF01");
        pTimerKopfFuss->start();
        return;
    }
    if (voreinst2::HasFactoryValues(index)) {
        // The tag hands the tab's code to pBBStandardClick(), which uses it both to choose the
        // factory values and to find the tab to show again.
        pBBStandard->setProperty("tag", index);
        pBBStandard->show();
    }
    ShowFirstRowExtras(index);
    SetupGrid(index);
    ShowTab(index);
    // Has to follow ShowTab(), because the bars get their widths from the grid's cells.
    if (index == 4) DrawColumnPanel();
    // ShowTab() makes row 1 a heading, so row 2 is the first that can hold a value.
    pAdvSGTypA->setCurrentCell(3, 2);
    pAdvSGTypA->setFocus();
}

void TpFrmVoreinst2::ShowFirstRowExtras(int index) {
    // The caller has already hidden the side panels, so a case just shows what its tab needs. Tab
    // 1 shows the slip picture and falls through to the remark label it shares with tabs 2 and 8.
    switch (index) {
        case 1: pImageBank->show(); [[fallthrough]];
        case 2:
        case 8:
            pLBemerkungen->clear();
            pLBemerkungen->show();
            break;
        case 4:
            pLBemerkungen->clear();
            pLBemerkungen->show();
            pPTabelle->show();
            break;
        case 5:
            pPSchrift->show();
            pLBemerkungen->clear();
            pLBemerkungen->show();
            break;
        case 6: pLBemerkungen->show(); break;
        case 7: JoxLogfile::ShowVideoTopic("TXTK01"); break;
        default: break;
    }
}

void TpFrmVoreinst2::pTSVorein2bTabClick(int index) {
    if (index < 0 || index > 9) return;
    if (!widgets::EndEdits(this)) return;
    pTimerKopfFuss->stop();
    // The language buttons belong to tab 7 of the first row and have no meaning here.
    HideLanguageButtons();
    pTSVorein2b->setStyleSheet(kActiveLook);
    pTSVorein2->setStyleSheet(kInactiveLook);
    {
        QSignalBlocker block(pTSVorein2b);
        pTSVorein2b->setCurrentIndex(index);
    }
    const JoxAppData app;
    app.WriteInteger("Voreinst2", "TabSet", true, 2);
    app.WriteInteger("Voreinst2", "Tab", true, index);
    for (QWidget* w : {static_cast<QWidget*>(pPSchrift), static_cast<QWidget*>(pImageBank),
                       static_cast<QWidget*>(pPTabelle), static_cast<QWidget*>(pPD1Seite),
                       static_cast<QWidget*>(pBBStandard)})
        w->hide();
    // Adding 100 keeps the codes of the second row apart from those of the first: tab 3 here is
    // 103, tab 3 above is 3.
    pBBStandard->setProperty("tag", 100 + index);
    pBBStandard->show();
    pLBemerkungen->clear();
    pLBemerkungen->show();
    if (index == 0) JoxLogfile::ShowVideoTopic("DOK01");
    if (index == 0 || index == 3) pPD1Seite->show();
    SetupGrid(100 + index);
    ShowTab(100 + index);
    // The page picture exists for two tabs: code 100 with the places of documents ("D") and code
    // 103 with those in the section "RegieRechnung" ("RR").
    if (index == 0) ShowAddressLayout("D");
    else if (index == 3) ShowAddressLayout("RR");
    pAdvSGTypA->setCurrentCell(3, 2);
    pAdvSGTypA->setFocus();
}

// Reads the offsets in millimetres from the settings and not from the grid, so a changed value has
// to be stored before this is called. An unknown mode leaves the list of places empty and moves
// nothing.
void TpFrmVoreinst2::ShowAddressLayout(const std::string& mode) {
    struct Place {
        QLabel* panel;
        const char *section, *top, *left;
    };
    std::vector<Place> places;
    if (mode == "D") {
        places = {{pPDebitor, "Debitor", "oben", "links"},  {pPBadresse, "Geht an", "oben", "links"},
                  {pPCadresse, "zK", "oben", "links"},      {pPDadresse, "Absender", "oben", "links"},
                  {pPOrt, "Ort", "oben", "links"},          {pPMwst, "Mwst", "oben", "links"},
                  {pPTitel, "Titel", "obenneu", "linksneu"}};
    } else if (mode == "RR") {
        const char* r = "RegieRechnung";
        places = {{pPDebitor, r, "DebiY", "DebiX"},         {pPBadresse, r, "GehtanY", "GehtanX"},
                  {pPCadresse, r, "ZKY", "ZKX"},            {pPDadresse, r, "AbsenderY", "AbsenderX"},
                  {pPOrt, r, "OrtY", "OrtX"},               {pPMwst, r, "MwstY", "MwstX"},
                  {pPTitel, r, "TitelY", "TitelX"}};
    }
    const JoxAppData app;
    for (const Place& p : places) {
        // Cut toward zero; 1.3 in double precision keeps whole products whole (10 mm give 13).
        const int top = static_cast<int>(app.ReadInteger(p.section, p.top, 0) * 1.3);
        // An odd offset loses its half pixel: 15 mm are 22.5 pixels and become 22.
        const int left = static_cast<int>(app.ReadInteger(p.section, p.left, 0) * 1.5);
        p.panel->move(left, top);
    }
}

void TpFrmVoreinst2::pLBemerkungenDblClick() {
    QApplication::clipboard()->setText(pLBemerkungen->text());
}

bool TpFrmVoreinst2::eventFilter(QObject* watched, QEvent* event) {
    // QLabel has no double-click signal, so both labels are watched through this filter. Returning
    // true ends the handling of the event here.
    if (watched == pLNep && event->type() == QEvent::MouseButtonDblClick) {
        QGuiApplication::clipboard()->setText(pLNep->text());
        return true;
    }
    if (watched == pLBemerkungen && event->type() == QEvent::MouseButtonDblClick) {
        Guarded(this, [&] { pLBemerkungenDblClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TpFrmVoreinst2::pTimerKopfFussTimer() {
    pTimerKopfFuss->stop();
    // Set here and not at the click, because until now the grid still showed the rows of the
    // previous tab. FormActivate() below brings a code that fits the grid again through
    // SetupGrid().
    voreinst2::Lauf().ShownTabCode = 10;
    // The letterhead and footer editor is a form of the print subsystem, registered by name.
    if (!HasDialog("TpFrmKopfFuss")) {
        NotAvailable();
    } else {
        DialogOpening centred;
        // The usual ways of placing the dialog are switched off, so that the position set in
        // prepare stands.
        centred.left = centred.top = centred.fallback = false;
        centred.prepare = [this](QDialog* d) {
            const QWidget* main = parentWidget() ? parentWidget()->window() : window();
            // d->rect().center() is half the dialog's size, so the two centres meet: with the main
            // window's centre at (800, 500), a dialog of 400 by 300 starts at (601, 351).
            d->move(main->geometry().center() - d->rect().center());
        };
        OpenPlacedDialog(this, "TpFrmKopfFuss", "", centred);
    }
    // Back from the editor the window is active again: it shows what the settings file says,
    // which is never the letterhead tab.
    if (isVisible()) FormActivate();
}

// ---------------------------------------------------------------- grid set-up and rows

void TpFrmVoreinst2::SetLanguageButton(int language) {
    // Also serves to clear the choice: a value outside 0 to 2 leaves the three buttons unchecked,
    // which TextLanguage() reports as -1.
    pRBDe->setChecked(language == 0);
    pRBFr->setChecked(language == 1);
    pRBIt->setChecked(language == 2);
}

int TpFrmVoreinst2::TextLanguage() const {
    return pRBDe->isChecked() ? 0 : pRBFr->isChecked() ? 1 : pRBIt->isChecked() ? 2 : -1;
}

// Brings the grid to a neutral state that does not depend on the tab before: empty cells, standard
// widths, 65 rows and no option marks. It has to come before ShowTab(), which relies on the new
// code, on the language buttons and on optionRows_ having its full length.
void TpFrmVoreinst2::SetupGrid(int code) {
    voreinst2::Lauf().ShownTabCode = code;
    widgets::StringGrid* g = pAdvSGTypA;
    // An editor still open would belong to a row of the old tab, so it is closed before the cells
    // are cleared.
    if (g->isEditing()) g->hideEditor(false);
    g->hide();
    g->beginUpdate();
    g->setColCount(kCols);
    g->clearCells();
    for (int c = 0; c < kCols; ++c) g->setColWidth(c, 64);
    g->setRowHeight(0, JoxAppData().GridRowHeight());
    g->setDefaultRowHeight(JoxAppData().GridRowHeight());
    g->setColWidth(0, 18);
    for (int c = 4; c < kCols; ++c) g->setColWidth(c, 0);
    g->setColWidth(1, 200);
    g->setColWidth(2, 60);
    g->setColWidth(3, 100);
    // 18 + 200 + 60 + 100 are 378 pixels of columns; with the scroll bar's 21 and 4 to spare the
    // grid is 403 wide.
    int width = 18 + 200 + 60 + 100 + kScrollBar + 4;
    // This tab shows the value column alone. The caption width of 0 also makes FitCaptionColumn()
    // leave the grid as it is.
    if (code == 3) {
        g->setColWidth(1, 0);
        g->setColWidth(2, 0);
        g->setColWidth(3, 300);
        width = 341;
    } else if (code == 7) {
        g->setColWidth(2, 0);
        g->setColWidth(3, 200);
        width = 441;
        // Opening the tab starts from the interface language, whatever was chosen there before. It
        // must happen before ShowTab(), which passes TextLanguage() to the filler.
        SetLanguageButton(interfaceLanguage_);
        pPSprache->show();
    }
    g->setFixedWidth(width);
    g->setRowCount(kRows);
    widgets::GridOptions o = g->options();
    // On these two tabs the rows are not numbered; column 0 shows what ShowRows() writes there
    // from a row's label.
    o.autoNumber = code != 1 && code != 108;
    g->setOptions(o);
    // Clears the option marks of the previous tab; otherwise onDrawCell would go on painting them
    // over the new tab's values.
    optionRows_.assign(kRows, -1);
    g->endUpdate();
    // The grid's width can differ from the last tab's, so the panels to its right have to move
    // along.
    LayoutControls();
    g->show();
}

void TpFrmVoreinst2::SetHeadingRow(int row) {
    // Sets the look alone. A heading gets no section in column 4, and that is what makes
    // pAdvSGTypACanEditCell() refuse to edit it.
    pAdvSGTypA->setRowColor(row, kMoneyGreen);
    pAdvSGTypA->setFontBold(1, row, true);
    pAdvSGTypA->setFontBold(3, row, true);
}

void TpFrmVoreinst2::SetSettingRow(int row, const std::string& caption, const std::string& unit,
                                   const std::string& section, const std::string& key, int kind, int restart,
                                   int second) {
    // The numbers are kept as text because grid cells hold strings; RefOf() converts kind and
    // restart back. Whoever changes a column here has to change it there too.
    widgets::StringGrid* g = pAdvSGTypA;
    g->setCell(1, row, caption);
    g->setCell(2, row, unit);
    g->setCell(4, row, section);
    g->setCell(5, row, key);
    g->setCell(6, row, std::to_string(kind));
    g->setCell(7, row, std::to_string(restart));
    g->setCell(8, row, std::to_string(second));
}

void TpFrmVoreinst2::ShowRows(const std::vector<GridRow>& rows) {
    widgets::StringGrid* g = pAdvSGTypA;
    for (const GridRow& r : rows) {
        if (r.row <= 0 || r.row >= kRows) continue;  // a tab uses rows 1 to 64
        if (r.heading) {
            SetHeadingRow(r.row);
            g->setCell(1, r.row, r.caption);
            if (!r.value.empty()) g->setCell(3, r.row, r.value);
            if (!r.label.empty()) g->setCell(0, r.row, r.label);
            continue;
        }
        SetSettingRow(r.row, r.caption, r.unit, r.section, r.key, r.kind, r.restart, r.second);
        if (r.captionColour >= 0) g->setCellColor(1, r.row, FromRgb(r.captionColour));
        // The first matching case wins: option mark, check box, button, colour field, then plain
        // text. A value's text is therefore shown in the last case alone.
        if (r.kind == voreinst2::kOption) {
            optionRows_[static_cast<std::size_t>(r.row)] = r.checked ? 1 : 0;
            g->setCell(3, r.row, "");
        } else if (r.box) {
            // A language button calls ShowTab() without SetupGrid(), so the box can exist already;
            // then its state is set and no second one is added.
            if (g->hasCheckBox(3, r.row)) g->setCheckBoxState(3, r.row, r.checked);
            else g->addCheckBox(3, r.row, r.checked);
        } else if (!r.button.empty()) {
            g->addButton(3, r.row, r.buttonWidth, r.buttonHeight, r.button);
        } else if (r.kind == voreinst2::kPicked && r.section == "Positionen") {
            // A picked row of "Positionen" stands for a colour, which is shown as the cell's
            // background without text. A text that ParseColour() refuses leaves the background as
            // it is.
            unsigned bgr = 0;
            g->setCell(3, r.row, "");
            if (voreinst2::ParseColour(r.colour, bgr)) g->setCellColor(3, r.row, FromBgr(bgr));
        } else {
            g->setCell(3, r.row, r.value);
            unsigned bgr = 0;
            if (!r.colour.empty() && voreinst2::ParseColour(r.colour, bgr)) g->setCellColor(3, r.row, FromBgr(bgr));
        }
    }
}

// May be called again for the same tab without SetupGrid(), as the language buttons do; the rows
// are then written over in place.
void TpFrmVoreinst2::ShowTab(int code) {
    widgets::StringGrid* g = pAdvSGTypA;
    if (g->isEditing()) g->hideEditor(false);
    SetHeadingRow(1);
    voreinst2::FillContext ctx;
    ctx.interfaceLanguage = interfaceLanguage_;
    ctx.textLanguage = TextLanguage();
    ShowRows(voreinst2::FillTab(code, ctx));
    if (code == 5) {
        // The sample shows the title font, then the watermark font, as the filler leaves it.
        LoadSample(2);
        // Besides filling the sample panel, a call writes the font size into column 3 of its row,
        // so both rows need theirs. The one loaded last stays visible.
        LoadSample(13);
        pLBemerkungen->setText(Q(T("T_831")));
    }
    g->setCell(0, 0, "");
    g->setCell(1, 0, "");
    g->setCell(2, 0, "");
    g->setCell(3, 0, T("T_2248"));
    // Measures the captions, so it has to come after ShowRows().
    FitCaptionColumn();
    g->setCurrentCell(3, 2);
    g->setTopRow(1);
}

// The caption column grows to its longest caption as far as the side panels leave room.
void TpFrmVoreinst2::FitCaptionColumn() {
    widgets::StringGrid* g = pAdvSGTypA;
    const int current = g->colWidth(1);
    // A hidden caption column, as on tab 3, stays hidden.
    if (current <= 0) return;
    int widest = 0;
    for (int r = 1; r < g->rowCount(); ++r) {
        const std::string text = g->cell(1, r);
        if (text.empty()) continue;
        // Measured with the cell's own font, because bold headings run wider than plain captions;
        // 12 pixels are added as a margin.
        widest = std::max(widest, QFontMetrics(g->cellFont(1, r)).horizontalAdvance(Q(text)) + 12);
    }
    constexpr int kSidePanels = 8 + 16 + 440 + 12;
    // Keeps 476 pixels for the margins and panels. With a window of 970 and a grid of 403, 91
    // pixels are free, so a caption column of 200 can grow to 291 at the most.
    const int room = width() - kSidePanels - g->width();
    // A negative room counts as 0, since std::clamp() requires that the upper bound is not below
    // the lower one. The column thus grows or stays but does not shrink.
    const int wanted = std::clamp(widest, current, current + std::max(0, room));
    if (wanted == current) return;
    g->setColWidth(1, wanted);
    // The grid grows by as much as the column, so the unit and value columns stay fully visible.
    g->setFixedWidth(g->width() + wanted - current);
    LayoutControls();
}

// Rebuilds what the voreinst2 functions need from the row's hidden columns. The tab comes from
// Lauf() and not from a tab bar, because both bars keep a current tab and neither tells which row
// is in use.
RowRef TpFrmVoreinst2::RefOf(int row) const {
    const widgets::StringGrid* g = pAdvSGTypA;
    RowRef r;
    r.tab = voreinst2::Lauf().ShownTabCode;
    r.section = g->cell(4, row);
    r.key = g->cell(5, row);
    r.caption = g->cell(1, row);
    r.kind = JoxStrings::ToInteger(g->cell(6, row));
    r.restart = JoxStrings::ToInteger(g->cell(7, row));
    return r;
}

void TpFrmVoreinst2::DrawColumnPanel() {
    // The call can arrive late through a timer, after another tab has been opened. The first bar
    // also keeps index 4 while the second row is in use, so the shown code is tested too.
    if (pTSVorein2->currentIndex() != 4 || voreinst2::Lauf().ShownTabCode != 4) return;
    std::array<double, 7> mm{};
    // The seven column widths stand in rows 2 to 8, below the heading.
    for (int i = 0; i < 7; ++i) mm[static_cast<std::size_t>(i)] = JoxStrings::ToNumber(pAdvSGTypA->cell(3, i + 2), false);
    const voreinst2::ColumnPanel p = voreinst2::ComputeColumnPanel(mm);
    QLabel* bars[7] = {pPlinks, pPPosNr, pPPosTxt, pPMeh, pPMenge, pPPreis, pPTotal};
    int x = 0;
    for (int i = 0; i < 7; ++i) {
        // A negative width would give the label an invalid size, so it counts as 0. The bars are
        // laid end to end, x being the sum of the widths so far.
        const int w = std::max(0, p.widths[static_cast<std::size_t>(i)]);
        bars[i]->setGeometry(x, 16, w, 61);
        bars[i]->setText(Q(p.texts[static_cast<std::size_t>(i)]));
        x += w;
    }
    // The last bar takes what is left of the 429 pixels but at least 30, so its text keeps some
    // room: bars adding up to 380 leave 49, while at 410 it still gets 30 and runs past the
    // panel's edge, where it is cut off.
    pPrechts->setGeometry(x, 16, std::max(30, 429 - x), 61);
    pPrechts->setText(Q(p.remainder));
}

// ---------------------------------------------------------------- grid events

void TpFrmVoreinst2::pAdvSGTypACanEditCell(int col, int row, bool& canEdit) {
    // A heading or an unused row has no section in column 4, so there is nothing to store a value
    // under and the cell stays closed.
    canEdit = col == 3 && !pAdvSGTypA->cell(4, row).empty();
    if (canEdit && !voreinst2::Lauf().ServerNeuEditing && pAdvSGTypA->cell(5, row) == "ServerNeu") canEdit = false;
}

void TpFrmVoreinst2::pAdvSGTypAGetEditorType(int, int row, widgets::CellEditor& editor) {
    const RowRef r = RefOf(row);
    switch (r.kind) {
        case voreinst2::kWhole: editor.type = widgets::EditorType::PositiveNumber; break;
        case voreinst2::kText: editor.type = widgets::EditorType::Normal; break;
        case voreinst2::kDecimal: editor.type = widgets::EditorType::Float; break;
        case voreinst2::kCombo:
            editor.type = widgets::EditorType::DropDownList;
            editor.items.clear();
            // rfind() from position 0 tests for a prefix, so keys such as "PrimKE3" match. These
            // rows offer the numbers 1 to 10; another combo row gets an empty list.
            if (r.section == "Regie" && r.key.rfind("PrimKE", 0) == 0)
                for (int n = 1; n <= 10; ++n) editor.items.push_back(std::to_string(n));
            break;
        // Kinds such as options and picked values are not typed in; they change through the click
        // and double-click handlers.
        default: editor.type = widgets::EditorType::None; break;
    }
}

// Stores a typed value as the edit ends. A refused value is put back and reported while valid
// stays true, so the editor can close and the user is not held in the cell.
void TpFrmVoreinst2::pAdvSGTypACellValidate(int, int row, std::string& value, bool& valid) {
    valid = true;
    const RowRef r = RefOf(row);
    if (r.kind == voreinst2::kCombo) {
        // A choice from the list takes its own way to the store: there is no refusal to handle and
        // no picture that depends on it.
        voreinst2::StoreCombo(r, value);
        TellUntoldWriteFailures();
        return;
    }
    // StoreTyped() can change this language, for instance from -1 when no button is chosen yet.
    // The buttons are brought in line with it below.
    int language = TextLanguage();
    const voreinst2::Outcome out = voreinst2::StoreTyped(r, value, language, interfaceLanguage_);
    TellUntoldWriteFailures();
    if (language != TextLanguage()) SetLanguageButton(language);
    if (!out.message.empty()) {
        // Refused: the cell shows the stored value again.
        value = pAdvSGTypA->editStartText();
        // This runs inside a grid event, so the message has to wait until the editor has closed.
        TellLater(out.message);
        return;
    }
    if (r.kind == voreinst2::kWhole || r.kind == voreinst2::kDecimal) {
        // The column picture reads the cells: the new value is in the cell once the edit ends.
        QTimer::singleShot(0, this, [this] { DrawColumnPanel(); });
    }
    // The page picture reads the settings, so it is redrawn after the value has been stored.
    if (voreinst2::Lauf().ShownTabCode == 100) ShowAddressLayout("D");
    else if (voreinst2::Lauf().ShownTabCode == 103) ShowAddressLayout("RR");
}

void TpFrmVoreinst2::pAdvSGTypACheckBoxClick(int, int row, bool state) {
    const RowRef r = RefOf(row);
    const voreinst2::Outcome out = voreinst2::StoreCheck(r, state);
    TellUntoldWriteFailures();
    pAdvSGTypA->setCurrentCell(3, row);
    // The grid has already switched the box when this runs, so a refusal switches it back. Option
    // rows have no check box in their cell and are left out.
    if (!out.stored && r.kind != voreinst2::kOption) pAdvSGTypA->setCheckBoxState(3, row, !state);  // refused: as stored
    if (!out.message.empty()) TellLater(out.message);
}

// Stores the clicked option and then updates the marks of its group; rows with the same section in
// column 4 belong together, and rows with -1 are no options.
void TpFrmVoreinst2::pAdvSGTypARadioButtonClick(int, int row) {
    const RowRef r = RefOf(row);
    voreinst2::StoreOption(r);
    TellUntoldWriteFailures();
    // The group is shown as stored: the clicked one on, the others of its section off.
    for (int i = 1; i < kRows; ++i)
        if (optionRows_[static_cast<std::size_t>(i)] >= 0 && pAdvSGTypA->cell(4, i) == r.section)
            optionRows_[static_cast<std::size_t>(i)] = i == row ? 1 : 0;
    // The marks are painted by onDrawCell from optionRows_ and are not held in the cells, so the
    // grid has to be told to repaint.
    pAdvSGTypA->viewport()->update();
}

void TpFrmVoreinst2::pAdvSGTypAClickCell(int col, int row) {
    // The same click has pressed the cell's button already: the picker opens once.
    const bool pressed = buttonRow_ == row;
    // Reset on each click, so a button press swallows just the click that belongs to it. A press
    // in row 5 sets buttonRow_ to 5, the click on row 5 that follows returns below, and the next
    // click there counts again.
    buttonRow_ = -1;
    // With the switch "testen" set in the registry, a click shows the section and key behind the
    // row in the remark label.
    if (row > 0 && row < kRows && JoxRegistry::ReadBool("JoX", "testen"))
        pLBemerkungen->setText(Q("\"" + pAdvSGTypA->cell(4, row) + "\", \"" + pAdvSGTypA->cell(5, row) + "\""));
    if (pressed || col != 3 || row <= 0 || row >= kRows) return;
    const RowRef r = RefOf(row);
    if (r.kind == voreinst2::kOption && optionRows_[static_cast<std::size_t>(row)] >= 0)
        pAdvSGTypARadioButtonClick(col, row);
    else if (voreinst2::OpensOnCellClick(r)) {
        pAdvSGTypAButtonClick(col, row);
        // This call came from the click itself, so no second click is due. Without the reset, the
        // mark would swallow the next click on the row.
        buttonRow_ = -1;
    }
}

void TpFrmVoreinst2::pAdvSGTypAButtonClick(int, int row) {
    if (row <= 0 || row >= kRows) return;
    // Set before a picker opens, so that the click event of the same press finds the mark and does
    // not open the picker again.
    buttonRow_ = row;
    pAdvSGTypA->setCurrentCell(3, row);
    const RowRef r = RefOf(row);
    // The exchange button sits in a settings row like the others and is known by its key; it opens
    // no picker.
    if (r.key == "schiebe" && (r.section == "Debitor" || r.section == "DebitorRR")) {
        ExchangeRows(row);
        return;
    }
    const voreinst2::Picker picker = voreinst2::PickerOf(r);
    if (picker.what == voreinst2::Picker::None) {
        if (r.section == "Voreinst" && r.key == "LiveSpellEinst") {   // the spell checker's own settings
            TpFrmRechtschreibOptionen options(this);
            ShowPlacedDialog(&options);
        }
        return;
    }
    const std::string stored = JoxAppData().ReadString(picker.section, picker.key, "");
    // Settings keep paths in Windows form, so the stored path is converted for the host's dialog
    // and the chosen one is converted back below. With nothing stored, the dialog gets an empty
    // start path.
    const QString preset = stored.empty() ? QString() : Q(os::toHostPath(stored).string());
    const ChooseWhat what = picker.what == voreinst2::Picker::PictureFile ? ChooseWhat::Picture : ChooseWhat::Folder;
    QString chosen;
    // A chooser set through SetPathChooser() takes the place of both dialogs; the lines below
    // treat its answer just like theirs.
    if (PathChooser()) chosen = PathChooser()(what, preset);
    else if (what == ChooseWhat::Picture)
        chosen = QFileDialog::getOpenFileName(this, QString(), preset,
                                              QStringLiteral("Bilder (*.bmp *.jpg *.jpeg *.png *.gif);;* (*)"));
    else
        chosen = QFileDialog::getExistingDirectory(this, QString(), preset);
    if (chosen.isEmpty()) return;  // cancelled: nothing written
    const std::string path = os::toWindowsPath(S(chosen));
    voreinst2::StorePicked(picker, path);
    if (what == ChooseWhat::Picture) pLBemerkungen->setText(Q(path));
}

// The exchange button swaps the left offsets of the debtor and the "Geht an" block: the row above
// it and the row five below it, each stored as typed.
void TpFrmVoreinst2::ExchangeRows(int row) {
    widgets::StringGrid* g = pAdvSGTypA;
    // A button in row 4 swaps rows 3 and 9. The distances rest on the order of the rows in the
    // tab, so a row added between them has to be allowed for here.
    const int upper = row - 1, lower = row + 5;
    if (upper <= 0 || lower >= kRows) return;
    // Both values are read before either cell is written; otherwise the second would be lost.
    std::string a = g->cell(3, upper), b = g->cell(3, lower);
    g->setCell(3, upper, b);
    g->setCell(3, lower, a);
    bool valid = true;
    // The cells were changed by code and not in an editor, so the storing is started by calling
    // the validator directly. It takes the value by reference, which is why the copies are passed.
    pAdvSGTypACellValidate(3, upper, b, valid);
    pAdvSGTypACellValidate(3, lower, a, valid);
    // Drawn last, when both offsets have been stored.
    ShowAddressLayout(RefOf(row).section == "Debitor" ? "D" : "RR");
}

// Works for the row about to be entered and does not use its last parameter, so it leaves the
// decision about the move as the grid made it.
void TpFrmVoreinst2::pAdvSGTypARowChanging(int, int newRow, bool&) {
    const RowRef r = RefOf(newRow);
    const std::string topic = voreinst2::VideoTopicOfRow(r);
    if (!topic.empty()) JoxLogfile::ShowVideoTopic(topic);
    // The bar's index alone does not suffice, since it stays 5 while the second tab row is in use.
    if (pTSVorein2->currentIndex() == 5 && voreinst2::Lauf().ShownTabCode == 5 && r.kind == voreinst2::kPicked) {
        LoadSample(newRow);
        pLBemerkungen->clear();
        if (r.caption == T("T_34")) pLBemerkungen->setText(Q(T("T_831")));
        else if (r.caption == T("T_263")) pLBemerkungen->setText(Q(T("T_832")));
    }
    std::string remark;
    // A remark for the row replaces a text set just above; without one the label keeps what it
    // has.
    if (voreinst2::RemarkForRow(r, remark)) pLBemerkungen->setText(Q(remark));
}

// The sample panel takes the font group of a font row and shows its size in the row.
void TpFrmVoreinst2::LoadSample(int row) {
    const RowRef r = RefOf(row);
    const bool watermark = r.section == "Wasser Font";
    // The watermark brings its own fallback face and a size of 24. Other groups pass an empty face
    // and 0, which the tests below take as not set.
    const voreinst2::FontGroup f =
        voreinst2::ReadFontGroup(r.section, watermark ? "Fundamental 3D  Brigade" : "", watermark ? 24 : 0);
    // Starts from the font now in the panel, so an empty face or a size of 0 leaves that part as
    // it was.
    QFont font = pPSchrift->font();
    if (!f.face.empty()) font.setFamily(Q(f.face));
    if (f.size > 0) font.setPointSize(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    pPSchrift->setFont(font);
    pPSchrift->setText(Q(r.caption));
    // Without a stored size the cell keeps the value it was filled with.
    if (f.size > 0) pAdvSGTypA->setCell(3, row, std::to_string(font.pointSize()));
}

void TpFrmVoreinst2::pAdvSGTypADblClickCell(int, int row) {
    if (row <= 0 || row >= kRows) return;
    const RowRef r = RefOf(row);
    const int first = pTSVorein2->currentIndex();
    static const char* const colourKeys[] = {"SpaltenTxtFarbe", "TotalFarbe", "SeitenumbruchFarbe", "ZTotalFarbe",
                                             "MarkZeileFarbe"};
    // Of the rows in "Positionen", these five hold colours. A double click on another row of the
    // tab passes on and ends without effect.
    if (first == 4 && voreinst2::Lauf().ShownTabCode == 4 && r.section == "Positionen" &&
        std::find(std::begin(colourKeys), std::end(colourKeys), r.key) != std::end(colourKeys)) {
        if (pColorDialog1->exec() != QDialog::Accepted) {
            // The current-row colour is written also on a cancel, as its cell shows it.
            const QColor shown = pAdvSGTypA->cellColor(3, row);
            if (r.key == "MarkZeileFarbe" && shown.isValid())
                JoxAppData().WriteString("Positionen", "MarkZeileFarbe", true, voreinst2::ColourText(ToBgr(shown)));
            return;
        }
        const QColor c = pColorDialog1->selectedColor();
        pAdvSGTypA->setCellColor(3, row, c);
        voreinst2::StoreColour(r, ToBgr(c));
        // Moves on to the next row so that the new colour is not hidden under the selection; the
        // minimum stops it at row 64.
        pAdvSGTypA->setCurrentCell(3, std::min(row + 1, kRows - 1));
        return;
    }
    if (first == 5 && voreinst2::Lauf().ShownTabCode == 5 && r.kind == voreinst2::kPicked) {
        // The dialog opens with the font of the sample panel, which pAdvSGTypARowChanging() loaded
        // when the row was entered.
        pFDBTitel->setCurrentFont(pPSchrift->font());
        if (pFDBTitel->exec() == QDialog::Accepted) {
            const QFont f = pFDBTitel->selectedFont();
            // StorePickedFont() gets the installed families along with the choice and can refuse
            // it. The sample and the cell change after it has accepted, so they do not show a font
            // that was not stored.
            std::vector<std::string> installed;
            for (const QString& family : QFontDatabase::families()) installed.push_back(S(family));
            const voreinst2::FontGroup g{S(f.family()), f.pointSize(), f.bold(), f.italic(), f.underline()};
            const voreinst2::Outcome out = voreinst2::StorePickedFont(r.section, g, installed);
            if (!out.stored) {
                TellLater(out.message);
                return;
            }
            pPSchrift->setFont(f);
            pAdvSGTypA->setCell(3, row, std::to_string(f.pointSize()));
        }
        // A cancelled dialog changes nothing: no font stored, no restart asked for.
        pAdvSGTypA->setCurrentCell(1, row);
    }
}

// ---------------------------------------------------------------- buttons

void TpFrmVoreinst2::pBBStandardClick() {
    const QRect g = frameGeometry();
    // Replacing a tab's values cannot be undone here, so an answer other than yes ends without a
    // change.
    if (JoxMessage::Show(766, 1, T("T_2294"), g.left(), g.top(), g.width(), g.height()) != JoxMessage::kYes) return;
    const int tag = pBBStandard->property("tag").toInt();
    if (!voreinst2::RunFactoryWriter(tag)) return;
    // The tab's own click handler rebuilds the page, so the grid and its side panels show the
    // values just written.
    if (tag < 100) pTSVorein2TabClick(tag);
    else pTSVorein2bTabClick(tag - 100);
}

void TpFrmVoreinst2::pLMDCaptionButtons1Click() {
    // The help page of each tab; the EAN labels, QR-bill and debugging tabs have none.
    static const std::map<int, int> topics = {
        {0, 410},   {1, 420},   {2, 425},   {3, 450},   {4, 452},   {5, 512},   {6, 552},
        {7, 603},   {8, 652},   {10, 701},  {100, 762}, {101, 867}, {102, 899}, {103, 944},
        {104, 945}, {105, 947}, {106, 948}, {107, 949}};
    // Looks up the shown code and not a bar's index, since one number then covers both tab rows. A
    // tab without an entry opens nothing.
    const auto it = topics.find(voreinst2::Lauf().ShownTabCode);
    if (it != topics.end()) OpenHelpTopic(it->second);
}

void TpFrmVoreinst2::keyPressEvent(QKeyEvent* event) {
    // Catches F1 while the focus is on a control other than the grid, which has its own handling.
    if (event->key() == Qt::Key_F1) {
        pLMDCaptionButtons1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TpFrmVoreinst2::pBBokClick() { accept(); }

// QDialog leads OK, Escape and the close box through done(), so a value still being typed is
// stored whichever way the window closes. If the edit cannot be ended, the window stays open. An
// exception leaves ended at true, so after its message the window can still be closed.
void TpFrmVoreinst2::done(int result) {
    bool ended = true;
    Guarded(this, [&] { ended = widgets::EndEdits(this); });
    if (!ended) return;
    QDialog::done(result);
}

// ---------------------------------------------------------------- opener

bool OpenSettingsWindow(QWidget* owner) {
    // Lauf() outlives the window, so a request from an earlier opening has to be cleared first.
    voreinst2::Lauf().RestartRequired = 0;
    TpFrmVoreinst2 w(owner);
    const JoxForm places;
    int left = places.Left("pFrmVoreinst2");
    int top = places.Top("pFrmVoreinst2");
    // A left position under 5 counts as no usable place; the window then opens 10 pixels right of
    // and below its owner's corner. Without an owner the stored position is used as it is.
    if (left < 5 && owner) {
        const QPoint corner = owner->frameGeometry().topLeft();
        left = corner.x() + 10;
        top = corner.y() + 10;
    }
    w.move(left, top);
    // The width is fixed, so the height alone is restored. One below 600, such as the 80 passed
    // here, is raised to 600 by the minimum height.
    if (places.HasForm("pFrmVoreinst2")) w.resize(w.width(), places.Height("pFrmVoreinst2", 80));
    w.exec();
    // The changes are already stored at this point, and a cancel does not take them back. The
    // result tells the caller whether the program has to be restarted for them.
    return voreinst2::Lauf().RestartRequired == 1;
}
