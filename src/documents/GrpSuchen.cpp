/*
 * Shows the projects in a sortable, searchable grid and puts the picked one into the global
 * document and picker state. The constructor builds the widgets once through FormCreate; the first
 * showing runs FormActivate, which resets that state, fills the list, selects row 1 and then
 * applies the preset search text. OK and a double click share one path that copies the row, stores
 * its alias and accepts. The sort choice lives in the settings, and sorting reads it from there
 * each time.
 */
#include "documents/GrpSuchen.h"
#include "documents/DocumentDialogs.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "foundationui/CaptionButtons.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>


namespace grpsuchen {

// Translates the menu position into the grid's own code, which sortStyleFromCode turns back into a
// style: 7 gives Numeric, while 8 or -1 gives Automatic.
int SortStyleCode(int sortValue) {
    using S = widgets::SortStyle;
    // Must keep the order of kSortCaptions, since the index of a menu item is the value stored.
    static const S kStyles[] = {S::Automatic,          S::AlphaCase,     S::AlphaNoCase,     S::AlphaNumeric,
                                S::AlphaNumericNoCase, S::AnsiAlphaCase, S::AnsiAlphaNoCase, S::Numeric};
    if (sortValue < 0 || sortValue > 7) return static_cast<int>(S::Automatic);
    return static_cast<int>(kStyles[sortValue]);
}

// The alias is read along although the grid hides it; it is what the pick hands on.
std::vector<Row> ReadRows() {
    std::vector<Row> rows;
    TpSQLitefrm::JoxSqlConnect_DB(12, "", "");
    TpSQLitefrm::CreateTable(12);
    SqlDataSet& d = TpSQLitefrm::dataSet();
    d.setCommandText("SELECT * FROM JoxTable");
    if (d.open()) {
        for (; !d.eof(); d.next())
            rows.push_back({JoxStrings::Trim(d.fieldByName("PR_KBEZ").asString()), d.fieldByName("PR_BEZ").asString(),
                            d.fieldByName("PR_ALIASINT").asString()});
    }
    TpSQLitefrm::CloseDataBase();
    return rows;
}

}  // namespace grpsuchen

namespace {
std::string Txt(const char* key) { return IniTexte::Text(key, "", 99); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

const char* const kSortCaptions[] = {"Automatic",    "AlphaCase",          "AlphaNoCase",
                                     "AlphaNumeric", "AlphaNumericNoCase", "AnsiAlphaCase",
                                     "AnsiAlphaNoCase", "Numeric"};
}  // namespace

TpFrmGrpSuchen::TpFrmGrpSuchen(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmGrpSuchen");
    pFormSize1 = new widgets::FormSize(this, "pFrmGrpSuchen");
    FormCreate();
    captionbuttons::HilfeKnopf(this, 33);
    captionbuttons::EinheitAufShiftF12(this, "GrpSuchen");
}

void TpFrmGrpSuchen::FormCreate() {
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu* settings = menu->addMenu(Q(Txt("T_98112")));
    pEinstellungen1 = settings->menuAction();
    // The group is exclusive, so checking one sort item unchecks the former one.
    auto* group = new QActionGroup(this);
    for (int i = 0; i < 8; ++i) {
        QAction* a = settings->addAction(kSortCaptions[i]);
        a->setCheckable(true);
        group->addAction(a);
        // triggered comes from the user's choice and not from setChecked, so the check marks set
        // in ApplySortStyle do not lead back into SetSortValue.
        connect(a, &QAction::triggered, this, [this, i] { SetSortValue(i); });
        sortItems.push_back(a);
    }

    pAdvSGOrdner1 = new widgets::StringGrid(this);
    pAdvSGOrdner1->setObjectName("pAdvSGOrdner1");
    pAdvSGOrdner1->setColCount(5);
    pAdvSGOrdner1->setRowCount(2);
    pAdvSGOrdner1->setFixedCols(1);
    widgets::GridOptions o = pAdvSGOrdner1->options();
    o.rowSelect = true;
    o.colSizing = true;
    o.sortOnHeaderClick = true;
    pAdvSGOrdner1->setOptions(o);
    const int widths[] = {15, 140, 300, 80, 80};
    for (int c = 0; c < 5; ++c) pAdvSGOrdner1->setColWidth(c, widths[c]);
    pAdvSGOrdner1->hideColumn(3);
    pAdvSGOrdner1->hideColumn(4);
    documentdialogs::ShowCutTexts(pAdvSGOrdner1);
    const int h = JoxAppData().GridRowHeight();
    pAdvSGOrdner1->setDefaultRowHeight(h);
    pAdvSGOrdner1->onDblClickCell = [this](int, int row) {
        if (row >= 1) pAdvSGOrdner1DblClick();
    };
    // Asks the settings at each sort, so that a click on a header follows a style chosen in the
    // meantime.
    pAdvSGOrdner1->onGetSortStyle = [](int, widgets::SortStyle& style) {
        style = widgets::sortStyleFromCode(grpsuchen::SortStyleCode(JoxAppData().ReadInteger("GrpSort", "Sort", 0)));
    };
    layout->addWidget(pAdvSGOrdner1, 1);

    // The search bar: the beginning of the short name, as typed; "nächstes" finds the next one.
    auto* search = new QHBoxLayout;
    auto* edit = new QLineEdit(this);
    // FormActivate finds the field by this name; renaming it here alone would drop the preset
    // search and the focus.
    edit->setObjectName("pSearchEdit");
    auto* next = new QPushButton(Q(Txt("T_98113")), this);
    // Selects the first row at or below from whose short name begins with the text, both in lower
    // case: "mu" finds "Muster". Row 0 is the title and is skipped. The search does not wrap
    // round, and without a hit or with an empty text the selection stays as it is.
    auto find = [this, edit](int from) {
        const std::string text = edit->text().toLower().toStdString();
        if (text.empty()) return;
        for (int r = std::max(from, 1); r < pAdvSGOrdner1->rowCount(); ++r) {
            if (QString::fromStdString(pAdvSGOrdner1->cell(1, r)).toLower().startsWith(Q(text))) {
                pAdvSGOrdner1->clearRowSelection();
                pAdvSGOrdner1->setCurrentCell(1, r);
                pAdvSGOrdner1->selectRow(r);
                return;
            }
        }
    };
    connect(edit, &QLineEdit::textChanged, this, [find] { find(1); });
    // Starts below the current row: with row 4 current the search begins at row 5.
    connect(next, &QPushButton::clicked, this, [this, find] { find(pAdvSGOrdner1->row() + 1); });
    search->addWidget(edit, 1);
    search->addWidget(next);
    layout->addLayout(search);

    auto* buttons = new QHBoxLayout;
    pBBZurueck = new QPushButton(this);
    pBBZurueck->setObjectName("pBBZurueck");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    buttons->addStretch(1);
    buttons->addWidget(pBBZurueck);
    buttons->addWidget(pBBok);
    layout->addLayout(buttons);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBZurueck, &QPushButton::clicked, this, [this] { pBBZurueckClick(); });

    setFixedWidth(493);
    setMinimumHeight(400);
    setMaximumHeight(800);
    resize(493, 500);
}

// Only the first showing activates; a later one keeps the list and the picker state as they are.
void TpFrmGrpSuchen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

void TpFrmGrpSuchen::FormActivate() {
    // 99 stands until a project is picked, which sets 0.
    DokuPicker().PickState = 99;
    Dokument().aAliasOrdner.clear();
    setWindowTitle(Q(Txt("T_2345")));
    pBBZurueck->setText(Q(Txt("T_7")));
    pBBok->setText(Q(Txt("T_95")));
    pEinstellungen1->setText(Q(Txt("T_2292")));
    FillProjectList();
    Dokument().aAliasOrdner = JoxAppData().ReadString("Aktiv", "Ordner", "");
    activatedAlias_ = Dokument().aAliasOrdner;
    pAdvSGOrdner1->setCurrentCell(1, 1);
    pAdvSGOrdner1->clearRowSelection();
    pAdvSGOrdner1->selectRow(1);
    // Must follow the filling and the selection of row 1: setting a non-empty text fires
    // textChanged, and its search then moves the selection to the first match. An empty preset
    // leaves row 1 selected.
    if (auto* edit = findChild<QLineEdit*>("pSearchEdit")) {
        edit->setText(Q(DokuPicker().GrpSuchText));
        edit->setFocus();
    }
}

void TpFrmGrpSuchen::FillProjectList() {
    const std::vector<grpsuchen::Row> rows = grpsuchen::ReadRows();
    pAdvSGOrdner1->clearCells();
    // The grid keeps at least the title and one row: 0 projects give 2 rows, 5 give 6. The blank
    // row cannot be picked, as its short name is empty.
    pAdvSGOrdner1->setRowCount(static_cast<int>(rows.size()) + 1 < 2 ? 2 : static_cast<int>(rows.size()) + 1);
    pAdvSGOrdner1->setCell(0, 0, "");
    pAdvSGOrdner1->setCell(1, 0, Txt("T_172"));
    pAdvSGOrdner1->setCell(2, 0, Txt("T_10"));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        pAdvSGOrdner1->setCell(1, r, rows[i].kbez);
        pAdvSGOrdner1->setCell(2, r, rows[i].bez);
        // The alias sits in a hidden column, so it moves with its row when the grid is sorted; an
        // index into rows would no longer fit then.
        pAdvSGOrdner1->setCell(3, r, rows[i].alias);
    }
    ApplySortStyle();
}

// A stored value outside the menu checks no item and sorts as Automatic.
void TpFrmGrpSuchen::ApplySortStyle() {
    const int value = JoxAppData().ReadInteger("GrpSort", "Sort", 0);
    if (value >= 0 && value < static_cast<int>(sortItems.size())) sortItems[value]->setChecked(true);
    pAdvSGOrdner1->sortByColumn(1, widgets::sortStyleFromCode(grpsuchen::SortStyleCode(value)), true);
    // The short name's title whole (beside its arrow); the name gives the room.
    if (const int more = pAdvSGOrdner1->titleWidth(1) - pAdvSGOrdner1->colWidth(1); more > 0) {
        // The sum of both widths stays the same: with 140 and 300 and a title of 160, they become
        // 160 and 280. The next call finds nothing missing and changes nothing.
        pAdvSGOrdner1->setColWidth(1, pAdvSGOrdner1->colWidth(1) + more);
        pAdvSGOrdner1->setColWidth(2, pAdvSGOrdner1->colWidth(2) - more);
    }
}

void TpFrmGrpSuchen::SetSortValue(int value) {
    // Stored first, because ApplySortStyle takes the value from the settings.
    JoxAppData().WriteInteger("GrpSort", "Sort", true, value);
    if (value >= 0 && value < static_cast<int>(sortItems.size())) sortItems[value]->setChecked(true);
    ApplySortStyle();
}

void TpFrmGrpSuchen::pAdvSGOrdner1DblClick() {
    const int row = pAdvSGOrdner1->row();
    // The header row offers no project: nothing is picked and the opener sees an empty alias.
    if (row < 1 || pAdvSGOrdner1->cell(1, row).empty()) return;
    // All three texts come from the current grid row and are set before accept, so the opener
    // finds them complete.
    Dokument().aKBezOrdner = pAdvSGOrdner1->cell(1, row);
    Dokument().aBezOrdner = pAdvSGOrdner1->cell(2, row);
    Dokument().aAliasOrdner = pAdvSGOrdner1->cell(3, row);
    DokuPicker().PickState = 0;
    JoxLogfile::WriteLog("gewählter Ordner", Dokument().aKBezOrdner, "");
    JoxLogfile::WriteLog("gewählter AliasOrdner", Dokument().aAliasOrdner, "");
    JoxAppData().WriteString("Aktiv", "Ordner", true, Dokument().aAliasOrdner);
    picked_ = true;
    accept();
}

// Escape and the window frame do not pass here. They leave the alias that FormActivate read from
// the settings, so PickState 99 is the mark that covers these ways out too.
void TpFrmGrpSuchen::pBBZurueckClick() {
    Dokument().aAliasOrdner.clear();
    DokuPicker().PickState = 99;
    reject();
}

void TpFrmGrpSuchen::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
}
