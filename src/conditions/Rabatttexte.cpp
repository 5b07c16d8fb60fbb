/*
 * Edits the list of discount texts in a grid whose layout and filling are free functions, so that
 * another window can use them too. Showing the dialog runs Grid_einrichten, then Tabelle_laden,
 * and clears changed_. Edits and deletions stay in the grid and set changed_ until StoreGrid
 * writes the whole list back. pBBokClick stores at once; reject asks first if something changed.
 */
#include "conditions/Rabatttexte.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/StringGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::string Text(const char* key) { return IniTexte::Text(key, "", 99); }
QString QText(const char* key) { return QString::fromStdString(Text(key)); }
// One row more than there are texts, for the header: data rows run from 1 to kGridRows - 1.
constexpr int kGridRows = conditiontables::kDiscountTextRows + 1;
}  // namespace

namespace rabatttexte {

// The grid is hidden while it is rebuilt and is visible again on return, whatever its state
// before.
void SetUpGrid(widgets::StringGrid& g, int amountWidth) {
    g.setVisible(false);
    g.clearCells();
    g.setDefaultRowHeight(18);
    g.setColCount(4);
    g.setRowCount(kGridRows);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const int widths[4] = {18, 280, 50, amountWidth};
    for (int c = 0; c < 4; ++c) g.setColWidth(c, widths[c]);
    g.setFont(QFont("Arial", 8));
    g.setCell(1, 0, Text("T_2176"));
    g.setCell(2, 0, Text("T_597"));
    g.setCell(3, 0, Text("T_598"));
    // The row is ignored, so the captions line up with their columns.
    g.onGetAlignment = [](int col, int, Qt::Alignment& a) {
        a = (col >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    g.setVisible(true);
}

// Nothing is cleared here, so SetUpGrid must run first; otherwise rows below a shorter list would
// keep their old texts.
void FillGrid(widgets::StringGrid& g) {
    const std::vector<conditiontables::DiscountText> rows = conditiontables::LoadDiscountTexts();
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) + 1 < kGridRows; ++i) {
        const int r = static_cast<int>(i) + 1;
        g.setCell(1, r, rows[i].text);
        g.setCell(2, r, rows[i].percent);
        g.setCell(3, r, rows[i].fixedAmount);
    }
    g.setCurrentCell(1, 1);
}

}  // namespace rabatttexte

TpFrmRabatttexte::TpFrmRabatttexte(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmRabatttexte");
    auto* layout = new QVBoxLayout(this);
    pTitel = new QLabel(this);
    pTitel->setObjectName("pTitel");
    pAdvSGRabatt = new widgets::StringGrid(this);
    pAdvSGRabatt->setObjectName("pAdvSGRabatt");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBdelete = new QPushButton(this);
    pBBdelete->setObjectName("pBBdelete");
    auto* help = new QPushButton("?", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pBBdelete);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(pBBok);
    buttons->addWidget(pBBzurueck);
    layout->addWidget(pTitel);
    layout->addWidget(pAdvSGRabatt, 1);
    layout->addLayout(buttons);
    resize(500, 560);

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    connect(pBBdelete, &QPushButton::clicked, this, [this] { pBBdeleteClick(); });
    connect(help, &QPushButton::clicked, this, [] {
        OpenHelpTopic(56);
    });

    widgets::StringGrid& g = *pAdvSGRabatt;
    // Row 1 is open at all times, any later row only if the one above has a text. With texts in
    // rows 1 to 3, row 4 can be edited and row 5 cannot. The header fails both tests.
    g.onCanEditCell = [&g](int, int row, bool& canEdit) {
        canEdit = row == 1 || (row > 1 && !g.cell(1, row - 1).empty());
    };
    g.onGetEditorType = [](int col, int, widgets::CellEditor& e) {
        e.selectAll = true;
        e.type = col == 1 ? widgets::EditorType::Normal : widgets::EditorType::Float;
        // Lengths count characters, decimal separator included: a percent of 4 has room for 12.5
        // but not for 12.55.
        e.maxLength = col == 1 ? 80 : col == 2 ? 4 : 8;
    };
    // A text carries a percent or a fixed amount, never both.
    g.onCellValidate = [this, &g](int col, int row, std::string&, bool&) {
        // Whichever of the two columns is validated last blanks the other in the same row.
        if (col == 2) g.setCell(3, row, "");
        if (col == 3) g.setCell(2, row, "");
        changed_ = true;
    };
    g.onEditChange = [this](int, int, const std::string&) { changed_ = true; };
}

void TpFrmRabatttexte::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TpFrmRabatttexte::FormActivate() {
    setWindowTitle(QText("T_2175"));
    pTitel->setText(QText("T_2175"));
    pBBok->setText(QText("T_90"));
    pBBzurueck->setText(QText("T_7"));
    pBBdelete->setText(QText("T_609"));
    Grid_einrichten();
    Tabelle_laden();
    changed_ = false;
}

// The shared layout sets no editing options, so the editor switches them on for itself afterwards.
void TpFrmRabatttexte::Grid_einrichten() {
    rabatttexte::SetUpGrid(*pAdvSGRabatt, 100);
    widgets::GridOptions o = pAdvSGRabatt->options();
    o.alwaysEdit = false;
    o.rowSelect = false;
    o.editing = true;
    pAdvSGRabatt->setOptions(o);
}

void TpFrmRabatttexte::Tabelle_laden() { rabatttexte::FillGrid(*pAdvSGRabatt); }

// Blank rows are returned as well; StoreGrid sorts them out.
std::vector<conditiontables::DiscountText> TpFrmRabatttexte::gridRows() const {
    std::vector<conditiontables::DiscountText> rows;
    for (int r = 1; r < kGridRows; ++r)
        rows.push_back({pAdvSGRabatt->cell(1, r), pAdvSGRabatt->cell(2, r), pAdvSGRabatt->cell(3, r)});
    return rows;
}

// Rows without a text are dropped, along with any percent or amount in them, and the rest move up:
// texts in rows 1 and 3 end up in rows 1 and 2. The grid is rewritten the same way, so it matches
// the stored list. The rows are copied before clearRows empties the grid.
void TpFrmRabatttexte::StoreGrid() {
    pAdvSGRabatt->hideEditor(true);
    std::vector<conditiontables::DiscountText> rows = gridRows();
    std::erase_if(rows, [](const conditiontables::DiscountText& t) { return t.text.empty(); });
    widgets::StringGrid& g = *pAdvSGRabatt;
    g.beginUpdate();
    g.clearRows(1, kGridRows - 1);
    // The leading empty text is for the fixed column 0.
    for (std::size_t i = 0; i < rows.size(); ++i)
        g.setRowTexts(static_cast<int>(i) + 1, {"", rows[i].text, rows[i].percent, rows[i].fixedAmount});
    g.endUpdate();
    conditiontables::StoreDiscountTexts(rows);
    changed_ = false;
}

void TpFrmRabatttexte::pBBokClick() {
    // When EndEdits returns false, the window stays open with nothing stored.
    if (!widgets::EndEdits(this)) return;
    StoreGrid();
    accept();
}

// Removing a row shortens the grid, so the row count is set back and a blank row appears at the
// end. The stored list changes only with StoreGrid.
void TpFrmRabatttexte::pBBdeleteClick() {
    const int row = pAdvSGRabatt->row();
    if (row < 1) return;
    pAdvSGRabatt->hideEditor(true);
    pAdvSGRabatt->removeRows(row, 1);
    pAdvSGRabatt->setRowCount(kGridRows);
    changed_ = true;
}

void TpFrmRabatttexte::reject() {
    if (!widgets::EndEdits(this)) return;
    // Closed before changed_ is tested, so that the last edit can still raise the question.
    pAdvSGRabatt->hideEditor(true);
    if (changed_ && JoxMessage::Show(766, 1, Text("T_141"), x(), y(), width(), height()) == JoxMessage::kYes)
        StoreGrid();
    changed_ = false;
    QDialog::reject();
}
