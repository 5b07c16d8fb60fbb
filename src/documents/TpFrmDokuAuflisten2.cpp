/*
 * Lets the user pick one document from a searchable list. The mode given at construction and the
 * current project decide which rows dokupicker::Load delivers. The first show fills the grid, or
 * shows a message and closes the dialog when there is nothing to pick. OK or a double click builds
 * a dokupicker::Row from the cells of the current row and passes it to dokupicker::Take. The grid
 * is thus the only store of the rows, and Dokus_laden and pBBokClick must agree on the column
 * order.
 */
#include "documents/TpFrmDokuAuflisten2.h"
#include "documents/OpenDocument.h"

#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "platform/widgets/StringGrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QHBoxLayout>

namespace {

QString text(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

constexpr int kWidths[8] = {15, 80, 310, 135, 135, 64, 64, 64};

}  // namespace

TpFrmDokuAuflisten2::TpFrmDokuAuflisten2(QWidget* owner, const std::string& modeText)
    : QDialog(owner), mode_(dokupicker::ModeFromText(modeText)) {
    setObjectName("pFrmDokuAuflisten2");
    auto* layout = new QVBoxLayout(this);
    pAdvSGDokus = new widgets::StringGrid(this);
    pAdvSGDokus->setObjectName("pAdvSGDokus");
    layout->addWidget(pAdvSGDokus);
    auto* buttons = new QHBoxLayout;
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    buttons->addWidget(pBBzurueck);
    buttons->addStretch();
    buttons->addWidget(pBBok);
    layout->addLayout(buttons);
    resize(640, 560);

    widgets::GridOptions o = pAdvSGDokus->options();
    o.rowSelect = true;
    o.editing = false;
    pAdvSGDokus->setOptions(o);
    pAdvSGDokus->setColCount(8);
    pAdvSGDokus->setFixedCols(1);
    pAdvSGDokus->setFixedRows(1);
    pAdvSGDokus->onDblClickCell = [this](int, int row) {
        // Row 0 is the title row; a double click there picks nothing.
        if (row >= 1) pBBokClick();
    };
    pAdvSGDokus->onGetCellColor = [this](int col, int row, QColor&, QColor& font, QFont&) {
        // Column 0 carries "r" for rows with regie set, and their other columns are written in
        // red. Reading the mark from the cell keeps the colour right after sorting.
        if (row >= 1 && col >= 1) font = pAdvSGDokus->cell(0, row) == "r" ? QColor(Qt::red) : QColor(Qt::black);
    };
    // The search footer's own keys stay with the footer; typing in the grid does nothing.
    pAdvSGDokus->onKeyDown = [](int& key, Qt::KeyboardModifiers) {
        // Setting the key to 0 drops it. Arrow keys and Enter lie outside this range and pass
        // unchanged.
        if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) key = 0;
    };
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    FormCreate();
}

void TpFrmDokuAuflisten2::FormCreate() {
    setWindowTitle(text("T_928"));
    pBBok->setText(text("T_95"));
    pBBzurueck->setText(text("T_7"));
    // Next and previous in the user's words; the footer has no close button.
    pAdvSGDokus->setSearchFooterWords(text("T_98113"), text("T_98118"), false);
    for (int c = 0; c < 8; ++c) pAdvSGDokus->setColWidth(c, kWidths[c]);
    // Hidden but needed: columns 4 and 5 hold aliasDoku and aliasInt, which pBBokClick reads back.
    // Column 6 is filled with empty texts.
    for (int c = 4; c <= 6; ++c) pAdvSGDokus->hideColumn(c);
}

void TpFrmDokuAuflisten2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can get further show events, for instance when it is restored. Loading again then
    // would throw away the user's place in the list.
    if (activated_) return;
    activated_ = true;
    FormActivate();
}

void TpFrmDokuAuflisten2::FormActivate() {
    DokTypen_laden();
    if (!Dokus_laden()) {
        // Closing from inside the show would leave exec() running.
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    pAdvSGDokus->setSearchFooterVisible(true);
    if (pAdvSGDokus->searchFooter()) pAdvSGDokus->searchFooter()->setFocus();
    pAdvSGDokus->sortByColumn(1, widgets::SortStyle::AlphaNoCase, true, true);
    // The selection is set only after sorting, so that row 1 is the first document in sorted order
    // and not the first one loaded.
    pAdvSGDokus->clearRowSelection();
    pAdvSGDokus->selectRow(1);
    pAdvSGDokus->setCurrentCell(1, 1);
}

bool TpFrmDokuAuflisten2::Dokus_laden() {
    const std::vector<dokupicker::Row> rows = dokupicker::Load(mode_, Dokument().aKBezOrdner);
    if (rows.empty()) {
        // Records that nothing was picked before the message is shown; the false result makes
        // FormActivate close the dialog.
        DokuPicker().DokuPicked = 0;
        const QRect r = frameGeometry();
        JoxMessage::Show(1, 0, IniTexte::Text("T_3068", "", 99), r.x(), r.y(), r.width(), r.height());
        return false;
    }
    widgets::StringGrid* g = pAdvSGDokus;
    g->clearCells();
    // One row more than there are documents, for the title row.
    g->setRowCount(static_cast<int>(rows.size()) + 1);
    int n = 1;
    for (const dokupicker::Row& row : rows) {
        g->setRowTexts(n, {row.regie ? "r" : "", row.kbez, row.bez, row.gruppe, row.aliasDoku, row.aliasInt, "", ""});
        ++n;
        // Lets the window handle events while a long list is filled. n already points to the next
        // row here, so the first pause comes after 199 documents and the next after 399.
        if (n % 200 == 0) QCoreApplication::processEvents();
    }
    g->selectRow(1);
    g->setCurrentCell(1, 1);
    return true;
}

void TpFrmDokuAuflisten2::pBBokClick() {
    widgets::StringGrid* g = pAdvSGDokus;
    const int r = g->row();
    // Without a document row under the cursor the dialog simply stays open.
    if (r < 1 || r >= g->rowCount()) return;
    // The row is put together from the cells because sorting has changed the order: a grid row
    // number no longer tells the position in the loaded list.
    dokupicker::Row row;
    row.regie = g->cell(0, r) == "r";
    row.kbez = g->cell(1, r);
    row.bez = g->cell(2, r);
    row.gruppe = g->cell(3, r);
    row.aliasDoku = g->cell(4, r);
    row.aliasInt = g->cell(5, r);
    dokupicker::Take(row);
    accept();
}

void TpFrmDokuAuflisten2::pBBzurueckClick() { reject(); }
