/*
 * Lists the current project's documents in a grid that allows many marked rows and deletes the
 * marked ones in a single loop. The project comes from the shared Dokument() record: its alias for
 * the listing, its short name for the folders. The rows as read are kept beside the grid, and grid
 * row r belongs to entry r - 1. That pairing holds only while nothing sorts the grid or moves its
 * rows between the filling and the deletion.
 */
#include "documents/TpFrmMassDel.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "foundationui/WebAddresses.h"
#include "documents/DocumentWindow.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

std::string MassDelJahr;

namespace {
std::string text(const char* key) { return IniTexte::Text(key, "", 99); }
}  // namespace

TpFrmMassDel::TpFrmMassDel(QWidget* owner, const std::string& year) : QDialog(owner) {
    // The year is kept for the whole program, not in the object: a later construction also changes
    // what a window still open lists at its next filling.
    MassDelJahr = year;
    setObjectName("pFrmMassDel");
    pFormSize1 = new widgets::FormSize(this, "pFrmMassDel");
    pFormSize1->setSaveName(widgets::formPlacesFile());
    auto* layout = new QVBoxLayout(this);
    pAdvSGMassDel = new widgets::StringGrid(this);
    pAdvSGMassDel->setObjectName("pAdvSGMassDel");
    layout->addWidget(pAdvSGMassDel);
    auto* buttons = new QHBoxLayout;
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBmarkieren = new QPushButton(this);
    pBBmarkieren->setObjectName("pBBmarkieren");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    buttons->addWidget(pBBzurueck);
    buttons->addWidget(pBBmarkieren);
    buttons->addStretch();
    buttons->addWidget(pBBok);
    layout->addLayout(buttons);
    setFixedWidth(447);
    setMinimumHeight(500);
    setMaximumHeight(800);
    resize(447, 600);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pBBmarkieren, &QPushButton::clicked, this, [this] { pBBmarkierenClick(); });
    FormCreate();
}

void TpFrmMassDel::FormCreate() { LayoutGrid(); }

void TpFrmMassDel::LayoutGrid() {
    widgets::StringGrid* g = pAdvSGMassDel;
    widgets::GridOptions o = g->options();
    o.editing = false;
    o.rowSelect = true;
    // Lets rows that do not adjoin be selected together; marking all and the deletion loop rest on
    // this.
    o.disjunctRowSelect = true;
    g->setOptions(o);
    g->setColCount(6);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setDefaultRowHeight(18);
    g->setRowHeight(0, JoxAppData().GridRowHeight());
    // Five widths for six columns: column 5, which takes the path, keeps the one the grid gives
    // it.
    const int widths[5] = {16, 80, 250, 64, 20};
    for (int c = 0; c < 5; ++c) g->setColWidth(c, widths[c]);
}

void TpFrmMassDel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // No flag guards this: each show reads the list again and drops the marks.
    FormActivate();
}

void TpFrmMassDel::FormActivate() {
    JoxLogfile::ShowVideoTopic("DOKU10");
    setWindowTitle(QString::fromStdString(text("T_1105")));
    pBBok->setText(QString::fromStdString(text("T_79")));
    pBBzurueck->setText(QString::fromStdString(text("T_7")));
    pBBmarkieren->setText(QString::fromStdString(text("T_1106")));
    FillList();
}

void TpFrmMassDel::FillList() {
    widgets::StringGrid* g = pAdvSGMassDel;
    g->clearRowSelection();
    g->clearCells();
    rows_ = massdel::List(Dokument().aAliasOrdner, MassDelJahr);
    // An empty list still gets a blank row 1, a row without an entry in rows_; three documents
    // give four rows.
    g->setRowCount(rows_.empty() ? 2 : static_cast<int>(rows_.size()) + 1);
    g->setRowTexts(0, {"", text("T_259"), text("T_172"), text("T_645"), "", ""});
    // A title wider than its column widens it; the designation gives the room, so the list keeps
    // its width (never narrower than its own title).
    for (int c : {1, 3}) {
        // A title of 95 over column 1 with its 80 makes more 15: column 1 becomes 95 and column 2
        // falls from 250 to 235.
        const int more = g->titleWidth(c) - g->colWidth(c);
        if (more <= 0) continue;
        g->setColWidth(c, g->colWidth(c) + more);
        g->setColWidth(2, std::max(g->titleWidth(2), g->colWidth(2) - more));
    }
    int n = 1;
    for (const massdel::Row& r : rows_) g->setRowTexts(n++, {"", r.kbez, r.bez, r.erfdat, r.aliasDoku, r.pfad});
}

void TpFrmMassDel::pBBmarkierenClick() {
    // This also marks the blank row of an empty list, which the deletion passes over because it
    // has no entry in rows_.
    for (int r = 1; r < pAdvSGMassDel->rowCount(); ++r) pAdvSGMassDel->selectRow(r);
}

void TpFrmMassDel::pBBokClick() {
    const QRect frame = frameGeometry();
    if (JoxMessage::Show(767, 1, text("T_393"), frame.x(), frame.y(), frame.width(), frame.height()) !=
        JoxMessage::kYes)
        return;
    widgets::StringGrid* g = pAdvSGMassDel;
    // One connection serves the whole loop and is closed after it.
    const bool open = TpSQLitefrm::JoxSqlConnect_DB(14, "", "");
    for (int r = 1; r < g->rowCount(); ++r) {
        if (!g->isRowSelected(r)) continue;
        g->selectRow(r, false);
        g->setCell(1, r, "---");
        g->setCell(2, r, "----");
        g->setCell(3, r, "");
        // The loop does not return to the event loop, so repaint() draws the blanked row at once.
        // Up to five rows stay in view above it: row 12 gives top row 7, row 3 gives 1.
        g->setTopRow(std::max(1, r - 5));
        g->repaint();
        // The key comes from the row as it was read, not from the grid's text.
        if (r - 1 >= static_cast<int>(rows_.size())) continue;
        const massdel::Row& row = rows_[r - 1];
        if (row.aliasDoku.empty()) continue;  // nothing of this row can be told apart from the project
        if (open) massdel::DeleteIndexRow(row.aliasDoku, row.gruppe);
        massdel::DeleteFolder(Dokument().aKBezOrdner, row.aliasDoku);
    }
    TpSQLitefrm::CloseDataBase();
    JoxMessage::Show(1, 0, text("T_1107"), frame.x(), frame.y(), frame.width(), frame.height());
    accept();
}

void TpFrmMassDel::pBBzurueckClick() { reject(); }

void TpFrmMassDel::pLMDCaptionButtons1Click() {
    OpenHelpTopic(32);
}

void TpFrmMassDel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        pLMDCaptionButtons1Click();
        return;
    }
    if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier)) {
        setMinimumHeight(500);
        resize(447, 646);
        // Ctrl+X centres the window on the document window, or on the parent without one. Over a
        // window 1047 wide at x 100, the new x is 100 + (1047 - 447) / 2 = 400.
        const QWidget* center = DocumentWindowWidget() ? DocumentWindowWidget() : parentWidget();
        if (center) {
            const QRect c = center->frameGeometry();
            move(c.x() + (c.width() - 447) / 2, c.y() + (c.height() - 646) / 2);
        }
        return;
    }
    QDialog::keyPressEvent(event);
}
