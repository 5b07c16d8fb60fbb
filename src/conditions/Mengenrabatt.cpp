/*
 * Runs a dialog that edits one discount table as rows of amount and percent in a grid of fixed
 * size. The constructor builds the controls and hooks up the handlers; showing the window calls
 * FormActivate, which lays the grid out and fills it from the table. Edits and row deletions touch
 * only the grid and raise changed_, and the table is written when StoreGrid runs. Store reaches it
 * directly, while reject asks first if changed_ is set.
 */
#include "conditions/Mengenrabatt.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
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
}  // namespace

// The form keeps a reference to table and the bare titleKey pointer, so both must outlive it.
DiscountTableForm::DiscountTableForm(QWidget* owner, const conditiontables::DiscountTable& table,
                                     const char* titleKey, int helpTopic, bool focusGrid)
    : QDialog(owner), table_(table), titleKey_(titleKey), helpTopic_(helpTopic), focusGrid_(focusGrid) {
    auto* layout = new QVBoxLayout(this);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    grid = new widgets::StringGrid(this);
    auto* buttons = new QHBoxLayout;
    okButton = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    deleteButton = new QPushButton(this);
    auto* help = new QPushButton("?", this);
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(okButton);
    buttons->addWidget(pBBzurueck);
    layout->addWidget(pLTitel);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    resize(300, table.gridRows > 10 ? 560 : 300);

    connect(okButton, &QPushButton::clicked, this, [this] { Store(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { DeleteRow(); });
    connect(help, &QPushButton::clicked, this, [this] {
        OpenHelpTopic(helpTopic_);
    });

    // The marker text is looked up once and copied into the handlers, which go on running after
    // the constructor has returned. Row 0 is the header and is never marked.
    const std::string marker = Text("T_608");
    auto mark = [this, marker](int row) {
        if (row >= 1) grid->setCell(1, row, marker);
    };
    grid->onRowChanging = [mark](int, int newRow, bool&) { mark(newRow); };
    grid->onClickCell = [mark](int, int row) { mark(row); };
    // Only amount (2) and percent (3) below the header take input; column 1 belongs to the marker.
    grid->onCanEditCell = [](int col, int row, bool& canEdit) { canEdit = row >= 1 && (col == 2 || col == 3); };
    grid->onGetEditorType = [](int, int, widgets::CellEditor& editor) {
        editor.type = widgets::EditorType::Float;
        editor.maxLength = 10;
        editor.selectAll = true;
    };
    grid->onCellValidate = [this](int col, int, std::string&, bool& valid) {
        if (col == 1) valid = false;
        changed_ = true;
    };
    // Typing alone counts as a change, before the cell has been validated.
    grid->onEditChange = [this](int, int, const std::string&) { changed_ = true; };
}

void DiscountTableForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Row 0 holds the captions, so a table of 10 steps gets 11 rows and its data sits in rows 1 to 10.
// Column 1 carries the marker, 2 the amount, 3 the percent.
void DiscountTableForm::SetUpGrid() {
    widgets::StringGrid& g = *grid;
    g.clearCells();
    g.setColCount(4);
    g.setRowCount(1 + table_.gridRows);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setDefaultRowHeight(18);
    const int widths[4] = {18, 40, 135, 65};
    for (int c = 0; c < 4; ++c) g.setColWidth(c, widths[c]);
    g.setFont(QFont("Arial", 8));
    widgets::GridOptions o = g.options();
    o.editing = true;
    o.alwaysEdit = true;
    o.rowSelect = false;
    g.setOptions(o);
    g.setCell(2, 0, Text("T_663"));
    g.setCell(3, 0, "%");
    for (int r = 0; r <= table_.gridRows; ++r)
        for (int c = 2; c <= 3; ++c) g.setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
    for (int r = 1; r <= table_.gridRows; ++r) g.setRowColor(r, Qt::white);
}

// SetUpGrid empties the cells, so it has to run before the steps are filled in. changed_ is reset
// last, so that a freshly loaded table closes without a question.
void DiscountTableForm::FormActivate() {
    const std::string title = Text(titleKey_);
    setWindowTitle(QString::fromStdString(Text("T_1") + title));
    pLTitel->setText(QString::fromStdString(title));
    okButton->setText(QText("T_95"));
    pBBzurueck->setText(QText("T_7"));
    deleteButton->setText(QText("T_609"));
    if (!focusGrid_) grid->setVisible(false);  // the quantity editor fills its grid hidden
    SetUpGrid();
    const std::vector<conditiontables::DiscountStep> steps = conditiontables::LoadDiscounts(table_);
    const std::string marker = Text("T_608");
    // An empty table still shows the marker in its first row, where input starts.
    if (steps.empty()) grid->setCell(1, 1, marker);
    // Step 0 goes to row 1; steps beyond gridRows get no row.
    for (std::size_t i = 0; i < steps.size() && static_cast<int>(i) < table_.gridRows; ++i) {
        const int r = static_cast<int>(i) + 1;
        grid->setCell(1, r, marker);
        grid->setCell(2, r, conditiontables::FormatNumber("###,##0.00", steps[i].amount));
        grid->setCell(3, r, conditiontables::FormatNumber("#0.00", steps[i].percent));
    }
    grid->setVisible(true);
    grid->setCurrentCell(1, 1);
    if (focusGrid_) grid->setFocus();
    changed_ = false;
}

// Blank rows are included, so the result has gridRows entries and entry i belongs to grid row i +
// 1.
std::vector<std::pair<std::string, std::string>> DiscountTableForm::gridCells() const {
    std::vector<std::pair<std::string, std::string>> cells;
    for (int r = 1; r <= table_.gridRows; ++r) cells.emplace_back(grid->cell(2, r), grid->cell(3, r));
    return cells;
}

// The cell editor is closed before the cells are read. changed_ is cleared after that, since a
// cell validation would set it again.
void DiscountTableForm::StoreGrid() {
    grid->hideEditor(true);
    changed_ = false;
    conditiontables::StoreDiscounts(table_, conditiontables::DiscountsFromGrid(gridCells(), table_.gridRows));
}

void DiscountTableForm::Store() {
    // If EndEdits returns false, nothing is stored and the window stays open.
    if (!widgets::EndEdits(this)) return;
    StoreGrid();
    accept();
}

// Rows below the deleted one move up, and a blank row is added at the end: with 10 steps the count
// goes from 11 to 10 and back to 11. The header, or no current row, is left alone.
void DiscountTableForm::DeleteRow() {
    const int row = grid->row();
    if (row < 1) return;
    grid->hideEditor(true);
    grid->removeRows(row, 1);
    grid->setRowCount(1 + table_.gridRows);
    changed_ = true;
}

// The editor is closed before changed_ is tested, so that an edit still in progress can count. Any
// answer but yes drops the changes and closes the window.
void DiscountTableForm::reject() {
    if (!widgets::EndEdits(this)) return;
    grid->hideEditor(true);
    if (changed_ &&
        JoxMessage::Show(766, 1, Text("T_141"), x(), y(), width(), height()) == JoxMessage::kYes)
        StoreGrid();
    changed_ = false;
    QDialog::reject();
}

// The members set here are second names for the base class's controls, not further widgets.
TpFrmMengenrabatt::TpFrmMengenrabatt(QWidget* owner)
    : DiscountTableForm(owner, conditiontables::QuantityDiscounts(), "T_296", 54, false) {
    setObjectName("pFrmMengenrabatt");
    pAdvSGMengRab = grid;
    pAdvSGMengRab->setObjectName("pAdvSGMengRab");
    pBBspeichern = okButton;
    pBBloeschen = deleteButton;
    pBBspeichern->setObjectName("pBBspeichern");
    pBBloeschen->setObjectName("pBBloeschen");
}
