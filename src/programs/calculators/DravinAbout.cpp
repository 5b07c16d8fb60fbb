/*
 * Builds two fixed-size dialogs in code, an About box and a table of keyboard equivalents. Widgets
 * are placed by pixel coordinates without layouts, so resizing one means checking its neighbours
 * by hand. Qt's parent ownership frees the child widgets. Each dialog keeps a one-pixel line edit
 * that takes the focus away from read-only text, in the About box through a signal and in the help
 * window through an event filter.
 */
#include "programs/calculators/DravinAbout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "platform/os/Processes.h"
#include "programs/calculators/DravinCalculator.h"

namespace dravin {

namespace {

QFrame* bevel(QWidget* parent, int left, int top, int width) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(left, top, width, 2);
    return line;
}

QLabel* centred(QWidget* parent, int left, int top, int width, int height) {
    auto* l = new QLabel(parent);
    l->setGeometry(left, top, width, height);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return l;
}

// The title picture, drawn rather than shipped.
QPixmap titlePicture() {
    // At 253 by 104 the picture leaves a margin of 4 pixels on each side of the 261 by 112 label
    // that shows it. A QPixmap needs a running GUI application, so the picture is drawn on demand.
    QPixmap pix(253, 104);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 253, 104);
    g.setColorAt(0, QColor(0x58, 0x80, 0x78));
    g.setColorAt(1, QColor(0xB7, 0xCC, 0xC7));
    p.fillRect(pix.rect(), g);
    p.setPen(Qt::white);
    QFont f("Arial", 20, QFont::Bold);
    p.setFont(f);
    // The two text rectangles place the lines: cutting 24 from the bottom centres the name near y
    // 40, and starting at 50 centres the subtitle near y 77.
    p.drawText(pix.rect().adjusted(0, 0, 0, -24), Qt::AlignCenter, kProductName);
    p.setFont(QFont("Arial", 10));
    p.drawText(pix.rect().adjusted(0, 50, 0, 0), Qt::AlignCenter, "Calculator with memory and paper tape");
    return pix;
}

}  // namespace

QString TfrmAbout::ProductAddress() { return QString::fromUtf8(kStatusIdleText); }

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("About Pennick Corvina"));
    setFixedSize(279, 353);
    setFont(QFont("Arial", 8));
    auto* panel = new QLabel(this);
    panel->setObjectName("pnlTitle");
    panel->setGeometry(8, 8, 261, 112);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setStyleSheet("background: white;");
    panel->setAlignment(Qt::AlignCenter);
    panel->setPixmap(titlePicture());
    auto* version = centred(this, 8, 124, 261, 13);
    version->setObjectName("lblVersion");
    auto* copyright = centred(this, 8, 140, 261, 13);
    copyright->setObjectName("lblCopyright");
    bevel(this, 8, 154, 261);
    auto* link = centred(this, 8, 214, 261, 13);
    link->setObjectName("lblHyperlink");
    link->setText(QString("<a href=\"https://%1\" style=\"color: blue;\">%1</a>").arg(ProductAddress()));
    link->setCursor(Qt::PointingHandCursor);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(link, &QLabel::linkActivated, this, [](const QString& url) { os::openDocument(url.toStdString()); });
    bevel(this, 8, 232, 261);
    auto* warning = new QPlainTextEdit(this);
    warning->setObjectName("memWarning");
    warning->setGeometry(8, 244, 261, 61);
    warning->setReadOnly(true);
    warning->setFrameStyle(QFrame::NoFrame);
    warning->setStyleSheet("background: palette(window);");
    warning->setPlainText(
        "Warning: this program is protected by copyright\n"
        "law. Unauthorised copying or distribution of this\n"
        "program, or of any part of it, may result in severe\n"
        "civil and criminal penalties and will be prosecuted\n"
        "to the maximum extent possible under the law.");
    // The text edit's I-beam cursor belongs to its viewport, so the arrow has to be set there.
    warning->viewport()->setCursor(Qt::ArrowCursor);
    bevel(this, 8, 304, 261);
    edtFocus = new QLineEdit(this);
    edtFocus->setObjectName("edtFocus");
    // Lies inside the OK button's rectangle; the button is created later and so covers it.
    edtFocus->setGeometry(102, 321, 1, 1);
    edtFocus->setFrame(false);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("btnOK");
    ok->setGeometry(101, 320, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // A click into the notice shows no caret.
    connect(warning, &QPlainTextEdit::selectionChanged, this, [this] { edtFocus->setFocus(); });
    // Must follow the creation and naming of lblVersion and lblCopyright, because FormCreate uses
    // the findChild results without a null check.
    FormCreate();
    ok->setFocus();
    // On a 1920 by 1080 screen at the origin this gives (959,539) minus (139,176), so the dialog
    // moves to (820,363). Without a primary screen Qt chooses the position.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void TfrmAbout::FormCreate() {
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty()) version = "1.1.0.0";
    findChild<QLabel*>("lblVersion")->setText("Build " + version);
    findChild<QLabel*>("lblCopyright")->setText(QString::fromUtf8("Copyright \xC2\xA9 Pennick"));
}

TfrmHelp::TfrmHelp(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmHelp");
    // Closing deletes the object, so it must be created with new and not used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Keyboard Equivalents");
    setFixedSize(406, 307);
    auto* panel = new QFrame(this);
    panel->setGeometry(0, 0, 406, 307);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The selector also matches subclasses of QFrame, so the labels and text edits inside the
    // panel turn white too.
    panel->setStyleSheet("QFrame { background: white; }");
    edtFocus = new QLineEdit(this);
    edtFocus->setObjectName("edtFocus");
    edtFocus->setGeometry(0, 0, 1, 1);
    edtFocus->setFrame(false);
    struct Column { int left; const char* heading; const char* lines; };
    // Columns 1 and 2, and 3 and 4, pair up by line number: the sixth line matches "+/-" with F9.
    // Blank lines count, so a line added to one list needs its partner in the other.
    const Column columns[] = {
        {16, "Button", "0-9\n00\n000\n\n.\n+/-\n\n\xC3\xB7\n\xC3\x97\n-\n+\n\n="},
        {96, "Keyboard", "0-9\nz\nx\n\n.\nF9\n\n/\n*\n-\n+\n\nEnter"},
        {216, "Button", "sqrt\n%\n1/x\n\nBack\nCE\nC\nCT\n\nMC\nMR\nMS\nM-\nM+"},
        {320, "Keyboard", "@\n%\nr\n\nBackspace\nDelete\nEsc\nShift+Del\n\nCtrl+L\nCtrl+R\nCtrl+M\nCtrl+S\nCtrl+A"},
    };
    int n = 1;
    for (const Column& c : columns) {
        auto* heading = new QLabel(c.heading, panel);
        QFont hf("MS Sans Serif", 10);
        hf.setBold(true);
        hf.setUnderline(true);
        heading->setFont(hf);
        heading->setGeometry(c.left, 16, 100, 18);
        auto* list = new QPlainTextEdit(panel);
        list->setObjectName(QString("memButton%1").arg(n++));
        list->setFont(QFont("MS Sans Serif", 10));
        // The widths keep neighbours apart: 16 + 76 ends at 92 before the column at 96, and 320 +
        // 84 ends at 404 inside the 406-pixel window.
        list->setGeometry(c.left, 40, c.left < 200 ? 76 : 84, 260);
        list->setReadOnly(true);
        list->setFrameStyle(QFrame::NoFrame);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setPlainText(QString::fromUtf8(c.lines));
        list->viewport()->setCursor(Qt::ArrowCursor);
        // Takes the lists out of the Tab order; a click can still focus them, which the event
        // filter then handles.
        list->setFocusPolicy(Qt::ClickFocus);
        list->installEventFilter(this);
    }
    auto* divider = new QFrame(panel);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setGeometry(200, 16, 2, 275);
}

bool TfrmHelp::eventFilter(QObject* watched, QEvent* event) {
    // The lists never keep the focus, so no caret shows in them.
    if (event->type() == QEvent::FocusIn) edtFocus->setFocus();
    // The event is passed on, not swallowed, so the list still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace dravin
