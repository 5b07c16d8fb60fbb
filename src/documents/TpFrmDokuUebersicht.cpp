/*
 * Fills a fixed-width grid with one row per document that the loader returns and offers nothing
 * but a way out. The constructor builds the controls and sets the column widths; captions and rows
 * come later, at the first show, which runs FormActivate once and through it the loading. Row 0
 * holds the titles, so the documents start at row 1.
 */
#include "documents/TpFrmDokuUebersicht.h"
#include "documents/DocumentDialogs.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
std::string text(const char* key) { return IniTexte::Text(key, "", 99); }
}  // namespace

TpFrmDokuUebersicht::TpFrmDokuUebersicht(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmDokuUebersicht");
    pFormSize1 = new widgets::FormSize(this, "pFrmDokuUebersicht");
    pFormSize1->setSaveName(widgets::formPlacesFile());
    auto* layout = new QVBoxLayout(this);
    pAdvSGDokuUebersicht = new widgets::StringGrid(this);
    pAdvSGDokuUebersicht->setObjectName("pAdvSGDokuUebersicht");
    layout->addWidget(pAdvSGDokuUebersicht);
    auto* buttons = new QHBoxLayout;
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    buttons->addStretch();
    buttons->addWidget(pBBzurueck);
    layout->addLayout(buttons);
    setFixedWidth(455);
    setMinimumHeight(500);
    setMaximumHeight(800);
    resize(455, 600);

    widgets::GridOptions o = pAdvSGDokuUebersicht->options();
    o.rowSelect = true;
    o.editing = false;
    o.sortOnHeaderClick = true;
    pAdvSGDokuUebersicht->setOptions(o);
    // The style is read from the settings at each request, so a click on any header sorts by the
    // same rule as the loading does.
    pAdvSGDokuUebersicht->onGetSortStyle = [](int, widgets::SortStyle& style) {
        style = dokuuebersicht::SortStyleFromSettings();
    };
    pAdvSGDokuUebersicht->onGetAlignment = [](int, int, Qt::Alignment& a) { a = Qt::AlignLeft | Qt::AlignVCenter; };
    documentdialogs::ShowCutTexts(pAdvSGDokuUebersicht);
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    FormCreate();
}

void TpFrmDokuUebersicht::FormCreate() {
    widgets::StringGrid* g = pAdvSGDokuUebersicht;
    g->setColCount(4);
    g->setFixedCols(1);
    g->setFixedRows(1);
    const int height = JoxAppData().GridRowHeight();
    g->setDefaultRowHeight(height);
    g->setRowHeight(0, height);
    g->setColWidth(0, 15);
    g->setColWidth(1, 55);
    g->setColWidth(2, 250);
    g->setColWidth(3, 95);
}

void TpFrmDokuUebersicht::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events also come when a minimised window is restored; the flag keeps the list and its
    // selection from being rebuilt then.
    if (activated_) return;
    activated_ = true;
    FormActivate();
}

void TpFrmDokuUebersicht::FormActivate() {
    setWindowTitle(QString::fromStdString(text("T_1") + text("T_928")));
    pBBzurueck->setText(QString::fromStdString(text("T_7")));
    Uebersicht_laden();
}

void TpFrmDokuUebersicht::Uebersicht_laden() {
    widgets::StringGrid* g = pAdvSGDokuUebersicht;
    g->clearCells();
    const std::vector<dokuuebersicht::Row> rows = dokuuebersicht::Load();
    // One row more than the documents, for the titles: 12 documents give 13 rows.
    g->setRowCount(static_cast<int>(rows.size()) + 1);
    g->setRowTexts(0, {"", text("T_259"), text("T_306"), ""});
    int n = 1;
    for (const dokuuebersicht::Row& row : rows) g->setRowTexts(n++, {"", row.kbez, row.bez, row.gruppe});
    g->sortByColumn(1, dokuuebersicht::SortStyleFromSettings(), true, true);
    // The number's title beside its sort arrow; the name gives the room, so the list keeps its width.
    if (const int more = g->titleWidth(1) - g->colWidth(1); more > 0) {
        // With a title that needs 70 in a column of 55, column 1 grows to 70 and column 2 falls
        // from 250 to 235; together they stay at 305.
        g->setColWidth(1, g->colWidth(1) + more);
        g->setColWidth(2, g->colWidth(2) - more);
    }
    const bool lastRow = JoxAppData().ReadBool("Projekt", "LastRow", false);
    // An empty list has only row 0, so rowCount() - 1 would name the titles; the maximum keeps the
    // choice off them.
    const int row = lastRow ? std::max(1, g->rowCount() - 1) : 1;
    g->clearRowSelection();
    g->selectRow(row);
    g->setCurrentCell(1, row);
}

void TpFrmDokuUebersicht::pBBzurueckClick() { close(); }
