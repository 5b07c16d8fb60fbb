/*
 * Shows the stored currency labels in a one-column grid and writes them back when the dialog ends.
 * Showing the dialog runs FormActivate, which lays out the grid and loads the labels. The arrow
 * and delete buttons then work by one pattern: labels() reads the grid into a vector, the vector
 * is changed, and Show writes it back whole. The order therefore lives only in the grid until
 * done() stores it. Grid row r always stands for vector index r - 1, because row 0 is the title
 * row.
 */
#include "conditions/Waehrung.h"

#include "conditions/ConditionTables.h"
#include "foundation/IniTexte.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/StringGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
QString QText(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
constexpr int kRows = conditiontables::kCurrencyRows;
}  // namespace

// Only builds and wires the controls; captions and rows arrive with FormActivate, so a dialog that
// has not been shown has an empty grid.
TpFrmWaehrung::TpFrmWaehrung(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmWaehrung");
    auto* g = new QGridLayout(this);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    QFont bold = pLTitel->font();
    bold.setBold(true);
    pLTitel->setFont(bold);
    pAdvCGWaehrung = new widgets::StringGrid(this);
    pAdvCGWaehrung->setObjectName("pAdvCGWaehrung");
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setArrowType(Qt::UpArrow);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setArrowType(Qt::DownArrow);
    pBBloeschen = new QPushButton(this);
    pBBloeschen->setObjectName("pBBloeschen");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    auto* help = new QPushButton("?", this);
    g->addWidget(pLTitel, 0, 0, 1, 4);
    g->addWidget(pAdvCGWaehrung, 1, 0, 2, 4);
    // The grid spans layout rows 1 and 2, which stretch equally. Up sits at the bottom of the
    // first and down at the top of the second, so the two arrows meet halfway up the grid.
    g->addWidget(SpeedButton2, 1, 4, Qt::AlignBottom);
    g->addWidget(SpeedButton1, 2, 4, Qt::AlignTop);
    // The grid takes the height; the title only its line.
    g->setRowStretch(1, 1);
    g->setRowStretch(2, 1);
    pLTitel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    g->addWidget(pBBloeschen, 3, 0);
    g->addWidget(help, 3, 1);
    g->addWidget(pBBok, 3, 2);
    g->addWidget(pBBzurueck, 3, 3);
    setFixedSize(420, 460);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(pBBloeschen, &QPushButton::clicked, this, [this] { pBBloeschenClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(help, &QPushButton::clicked, this, [] {
        OpenHelpTopic(51);
    });
    pAdvCGWaehrung->onGetEditorType = [](int, int, widgets::CellEditor& e) {
        e.type = widgets::EditorType::Normal;
        e.maxLength = 0;
    };
}

void TpFrmWaehrung::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Over the middle of the window it was opened from, wherever that stands.
    if (const QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
    // Runs on showing, so each opening loads the stored list afresh.
    FormActivate();
}

void TpFrmWaehrung::FormActivate() {
    // Lets a dialog that is shown again store again; done() skips the store while this flag is
    // set.
    stored_ = false;
    setWindowTitle(QText("T_56"));
    pLTitel->setText(QText("T_56"));
    pBBok->setText(QText("T_90"));
    pBBloeschen->setText(QText("T_79"));
    pBBzurueck->setText(QText("T_7"));
    widgets::StringGrid& g = *pAdvCGWaehrung;
    g.setDefaultRowHeight(18);
    g.setColCount(2);
    g.setRowCount(kRows + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColWidth(0, 14);
    g.setColWidth(1, 250);
    widgets::GridOptions o = g.options();
    o.editing = true;
    o.alwaysEdit = true;
    o.advanceOnEnter = true;
    g.setOptions(o);
    g.clearCells();
    g.setCell(1, 0, QText("T_56").toStdString());
    Show(conditiontables::LoadCurrencies());
    g.setFocus();
    g.setCurrentCell(1, 1);
}

// Writes all kRows rows, blanking those past the end of the vector, so a shorter list leaves no
// old label behind. Labels beyond kRows are not shown.
void TpFrmWaehrung::Show(const std::vector<std::string>& labels) {
    for (int r = 1; r <= kRows; ++r)
        pAdvCGWaehrung->setCell(1, r, r - 1 < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(r - 1)] : "");
}

// Blank rows are included, so the result has exactly kRows entries and index row - 1 exists for
// every row below the title.
std::vector<std::string> TpFrmWaehrung::labels() const {
    std::vector<std::string> l;
    for (int r = 1; r <= kRows; ++r) l.push_back(pAdvCGWaehrung->cell(1, r));
    return l;
}

void TpFrmWaehrung::SpeedButton2Click() {
    // The open editor is ended first, because labels() reads the cells and not the editor.
    pAdvCGWaehrung->hideEditor(true);
    std::vector<std::string> l = labels();
    const int row = pAdvCGWaehrung->row();
    // A refused move leaves grid and cursor as they are. Otherwise the cursor follows its label:
    // from row 3, index 2 moves to index 1 and the cursor goes to row 2.
    if (!conditiontables::MoveCurrencyUp(l, row - 1)) return;
    Show(l);
    pAdvCGWaehrung->setCurrentCell(1, row - 1);
}

void TpFrmWaehrung::SpeedButton1Click() {
    pAdvCGWaehrung->hideEditor(true);
    std::vector<std::string> l = labels();
    const int row = pAdvCGWaehrung->row();
    if (row < 1 || !conditiontables::MoveCurrencyDown(l, row - 1)) return;
    Show(l);
    pAdvCGWaehrung->setCurrentCell(1, row + 1);
}

void TpFrmWaehrung::pBBloeschenClick() {
    const int row = pAdvCGWaehrung->row();
    if (row < 1) return;
    pAdvCGWaehrung->hideEditor(true);
    std::vector<std::string> l = labels();
    // The vector is now one short, so Show moves the later labels up and blanks the last row.
    // Deleting row 2 of A, B, C gives A, C and a blank.
    l.erase(l.begin() + (row - 1));
    Show(l);
}

// OK, Back and the close box all store the list.
void TpFrmWaehrung::done(int result) {
    // QDialog routes accept and reject through done(), so this one place covers the buttons,
    // Escape and the close box. The flag keeps a second call from storing twice.
    if (!stored_) {
        // An edit that cannot be ended keeps the dialog open, with nothing stored.
        if (!widgets::EndEdits(this)) return;
        conditiontables::StoreCurrencies(labels());
        stored_ = true;
    }
    QDialog::done(result);
}
