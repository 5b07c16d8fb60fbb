/*
 * Searches the telephone directory by name and place and hands one hit over through the clipboard.
 * pBBsuchenClick checks the entries and the key, runs the request while the window waits, and
 * gives the outcome to ShowResult, which fills the grid or tells the fault. takeOver puts the
 * selected row on the clipboard as a tab-separated line and closes with OK. The grid's columns are
 * numbered as in telsearch::Row, so rows pass both ways without conversion.
 */
#include "masterdata/TpAdressenWebFrm.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/TpFrmTelSearchAPI.h"
#include "platform/widgets/StringGrid.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace std::chrono_literals;

// Shared by all these windows and changeable. The search runs in the window's own thread, so this
// is also about how long the program can stand still.
std::chrono::milliseconds TpAdressenWebFrm::RequestTimeout = 20s;

namespace {
std::string T(const char* key) { return IniTexte::Text(key, "", 99); }
QString tx(const char* key) { return QString::fromStdString(T(key)); }

// The width in pixels and the text key of the heading; an empty key means no heading.
struct Column {
    int width;
    const char* heading;
};
// The index is the column number that ScanReply fills and ClipboardLine reads, so an entry moved
// here would put its heading over the wrong data.
const Column kColumns[telsearch::kColumns] = {{18, ""},      {150, "T_272"}, {150, "T_273"}, {150, "T_274"},
                                              {150, "T_275"}, {50, "T_358"},  {150, "T_359"}, {100, "T_329"},
                                              {100, "T_329"}, {100, "T_331"}, {100, "T_330"}, {100, "T_332"},
                                              {150, "T_333"}, {100, ""}};
}  // namespace

TpAdressenWebFrm::TpAdressenWebFrm(QWidget* owner, int mode) : QDialog(owner), mode_(mode) {
    setObjectName("pAdressenWebFrm");
    setMinimumSize(980, 600);
    auto* top = new QVBoxLayout(this);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    QFont big = pLTitel->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    pLTitel->setFont(big);
    top->addWidget(pLTitel);
    auto* row = new QHBoxLayout;
    pLName = new QLabel(this);
    pLName->setObjectName("pLName");
    pEName = new QLineEdit(this);
    pEName->setObjectName("pEName");
    pLOrt = new QLabel(this);
    pLOrt->setObjectName("pLOrt");
    pEOrt = new QLineEdit(this);
    pEOrt->setObjectName("pEOrt");
    pBBsuchen = new QPushButton(this);
    pBBsuchen->setObjectName("pBBsuchen");
    // With autoDefault, Enter on the focused button would press it; without, the key goes on to
    // the dialog, which moves the focus.
    pBBsuchen->setAutoDefault(false);
    pLAnzAdr = new QLabel(this);
    pLAnzAdr->setObjectName("pLAnzAdr");
    pLAnzAdr->setMinimumWidth(180);
    pEName->setMaximumWidth(260);
    pEOrt->setMaximumWidth(260);
    for (QWidget* w : {static_cast<QWidget*>(pLName), static_cast<QWidget*>(pEName), static_cast<QWidget*>(pLOrt),
                       static_cast<QWidget*>(pEOrt), static_cast<QWidget*>(pBBsuchen)})
        row->addWidget(w);
    row->addStretch();
    row->addWidget(pLAnzAdr);
    top->addLayout(row);
    pAdvSGAdr = new widgets::StringGrid(this);
    pAdvSGAdr->setObjectName("pAdvSGAdr");
    top->addWidget(pAdvSGAdr, 1);
    auto* bar = new QHBoxLayout;
    pLMDToolBar1Button0 = new QToolButton(this);
    pLMDToolBar1Button0->setObjectName("pLMDToolBar1Button0");
    pLMDToolBar1Button1 = new QToolButton(this);
    pLMDToolBar1Button1->setObjectName("pLMDToolBar1Button1");
    bar->addWidget(pLMDToolBar1Button0);
    bar->addWidget(pLMDToolBar1Button1);
    bar->addStretch();
    top->addLayout(bar);

    connect(pBBsuchen, &QPushButton::clicked, this, [this] { pBBsuchenClick(); });
    connect(pLMDToolBar1Button0, &QToolButton::clicked, this, [this] { takeOver(); });
    connect(pLMDToolBar1Button1, &QToolButton::clicked, this, [this] { takeOver(); });
    pAdvSGAdr->onDblClickCell = [this](int col, int row) {
        // A double click on the heading row leaves the selection as it was.
        if (row >= 1) pAdvSGAdr->setCurrentCell(col, row);
        takeOver();
    };
    // The filter sees Enter in both fields before they do. It must be in place before the user
    // types, and the fields must exist by then.
    pEName->installEventFilter(this);
    pEOrt->installEventFilter(this);
    FormCreate();
}

void TpAdressenWebFrm::FormCreate() {
    setWindowTitle(tx("T_445"));
    pLTitel->setText(tx("T_445"));
    pLName->setText(tx("T_273"));
    pLOrt->setText(tx("T_359"));
    pBBsuchen->setText(tx("T_18"));
    pLMDToolBar1Button0->setText(tx("T_2723"));
    pLMDToolBar1Button1->setText(tx("T_2724"));
    Tabelle_einrichten();
}

void TpAdressenWebFrm::Tabelle_einrichten() {
    // Whatever the user had on the clipboard is lost here, so an old text cannot be taken for a
    // row handed over.
    if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
    widgets::StringGrid* g = pAdvSGAdr;
    g->clearCells();
    g->setDefaultRowHeight(18);
    g->setColCount(telsearch::kColumns);
    g->setRowCount(500);
    g->setFixedRows(1);
    g->setFixedCols(1);
    QFont arial("Arial", 8);
    g->setFont(arial);
    for (int c = 0; c < telsearch::kColumns; ++c) {
        g->setColWidth(c, kColumns[c].width);
        std::string heading = *kColumns[c].heading ? T(kColumns[c].heading) : std::string();
        // Columns 7 and 8 share one text key; the number tells them apart.
        if (c == 7) heading += " 1";
        if (c == 8) heading += " 2";
        g->setCell(c, 0, heading);
    }
    // ScanReply fills columns 1 to 7 only; the others are hidden but keep their places for the
    // clipboard line.
    for (int c = 8; c <= 13; ++c) g->hideColumn(c);
    pLAnzAdr->clear();
}

void TpAdressenWebFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// Mode 1 shows the second button, any other mode the first. Both do the same, takeOver; they
// differ in their caption.
void TpAdressenWebFrm::FormActivate() {
    pLMDToolBar1Button0->setVisible(mode_ != 1);
    pLMDToolBar1Button1->setVisible(mode_ == 1);
}

// The message gets this window's position and size; callers with a question compare the answer
// with JoxMessage::kYes.
int TpAdressenWebFrm::notice(int set, int kind, const std::string& key) {
    return JoxMessage::Show(set, kind, T(key.c_str()), x(), y(), width(), height());
}

void TpAdressenWebFrm::pBBsuchenClick() {
    if (pEName->text().isEmpty()) {
        notice(1, 3, "T_2645");
        pEName->setFocus();
        return;
    }
    if (pEOrt->text().isEmpty()) {
        notice(1, 3, "T_2869");
        pEOrt->setFocus();
        return;
    }
    const JoxAppData app;
    // The key is read at each search, so one entered in the meantime works without reopening the
    // window.
    const std::string key = app.ReadString("SearchAPI", "Key", "");
    if (key.empty()) {
        if (notice(766, 1, "T_1038") == JoxMessage::kYes) OpenHelpTopic(1170);
        return;
    }
    // The results of an earlier search go, the headings stay.
    pAdvSGAdr->clearRows(1, pAdvSGAdr->rowCount() - 1);
    const std::string url = telsearch::RequestUrl(app.ReadString("SearchAPI", "WebAdresse", ""),
                                                  pEName->text().toStdString(), pEOrt->text().toStdString(), key);
    if (url.empty()) {
        // The key would travel in the clear, or the address is none.
        notice(1, 0, "T_99361");
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    telsearch::Outcome outcome;
    // An exception counts as an unreachable service. It is caught here so that the wait cursor,
    // which Qt keeps on a stack, is always taken back.
    try {
        outcome = telsearch::Search(url, key, RequestTimeout);
    } catch (...) {
        outcome.kind = telsearch::Outcome::Kind::Unreachable;
    }
    QApplication::restoreOverrideCursor();
    ShowResult(outcome);
}

void TpAdressenWebFrm::ShowResult(const telsearch::Outcome& outcome) {
    using Kind = telsearch::Outcome::Kind;
    // Status 400 has a message of its own and must be tested before the general case, which offers
    // the help topic.
    if (outcome.kind == Kind::Status && outcome.status == 400) {
        notice(1, 0, "T_3133");
        return;
    }
    if (outcome.kind == Kind::Status || outcome.kind == Kind::Unreachable) {
        if (notice(766, 1, "T_1039") == JoxMessage::kYes) OpenHelpTopic(1170);
        return;
    }
    if (outcome.kind == Kind::Unreadable) {
        notice(1, 0, "T_99362");
        return;
    }
    const telsearch::Scan& s = outcome.scan;
    // One row more for the headings: a count of 350 gives 201 rows, while the label still says
    // 350. With no count (-1), the grid keeps its present size.
    if (s.total >= 0) {
        // The service's count is shown as it is; the grid holds no more than was asked for.
        pAdvSGAdr->setRowCount(std::min(s.total, telsearch::kMaxResults) + 1);
        pLAnzAdr->setText(tx("T_368") + ": " + QString::number(s.total));
    }
    // The count and the entries come separately in the reply and may differ; the smaller of
    // entries and grid rows is filled. Column 0 is the fixed one and stays untouched.
    const int rows = std::min<int>(static_cast<int>(s.rows.size()), pAdvSGAdr->rowCount() - 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c < telsearch::kColumns; ++c) pAdvSGAdr->setCell(c, r + 1, s.rows[r][c]);
    // The first hit is selected, so it can be taken over at once.
    if (rows > 0) pAdvSGAdr->setCurrentCell(1, 1);
}

void TpAdressenWebFrm::Zeile_in_Zwischenablage() {
    const int row = pAdvSGAdr->row();
    // Row 0 holds the headings and is no address.
    if (row < 1 || row >= pAdvSGAdr->rowCount()) return;
    telsearch::Row cells(telsearch::kColumns);
    for (int c = 0; c < telsearch::kColumns; ++c) cells[c] = pAdvSGAdr->cell(c, row);
    const std::string line = telsearch::ClipboardLine(cells);
    // A row without a name, such as a blank one, leaves the clipboard as it is.
    if (line.empty()) return;
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(line));
}

// Closes with OK even if no row was copied, so an accepted dialog alone does not prove that there
// is an address on the clipboard.
void TpAdressenWebFrm::takeOver() {
    Zeile_in_Zwischenablage();
    accept();
}

void TpAdressenWebFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        OpenHelpTopic(1170);
        return;
    }
    if (e->key() == Qt::Key_X && (e->modifiers() & Qt::ControlModifier)) {
        resize(980, 600);
        if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
        return;
    }
    // Enter moves on to the next control and does not reach QDialog, which would press a default
    // button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Enter in the name field goes on to the place, and in the place field starts the search.
// Returning true uses the key up; otherwise it would travel on to keyPressEvent and move the focus
// once more.
bool TpAdressenWebFrm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == pEName || o == pEOrt)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == pEOrt) pBBsuchenClick();
            else focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Gives back the standard size but, unlike Ctrl+X, leaves the window where it is.
void TpAdressenWebFrm::mouseDoubleClickEvent(QMouseEvent* e) {
    resize(980, 600);
    QDialog::mouseDoubleClickEvent(e);
}

// One window under two names: the first opens it in mode 2, the one ending in "Adr" in mode 1,
// since a factory is given only the owner and cannot receive the mode.
void RegisterTelSearchForms() {
    RegisterDialog("TpAdressenWebFrm", [](QWidget* owner) -> QDialog* { return new TpAdressenWebFrm(owner, 2); });
    RegisterDialog("TpAdressenWebFrmAdr", [](QWidget* owner) -> QDialog* { return new TpAdressenWebFrm(owner, 1); });
    RegisterDialog("TpFrmTelSearchAPI", [](QWidget* owner) -> QDialog* { return new TpFrmTelSearchAPI(owner); });
}
