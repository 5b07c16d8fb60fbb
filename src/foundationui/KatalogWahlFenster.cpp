/*
 * Runs the shared part of the catalogue picker: it builds the window, reloads and sorts the list
 * on activation, and turns keys, clicks and menu choices into a layout change or a chosen row.
 * Filling the list, following the filter text and acting on a chosen row go to virtual methods.
 * The cells, `sortNumerisch_` and the radio buttons have to agree on the layout, because the
 * column that holds the number is picked by the radio button while the titles and widths follow
 * the flag.
 */
#include "foundationui/KatalogWahlFenster.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/IniDaten.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundationui/KatalogSortMenue.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

namespace {
std::string T(const std::string& key) { return IniTexte::Text(key, "", 99); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
void Log(const std::string& tag) { JoxLogfile::WriteLog(tag, "", ""); }
}  // namespace

// `sortNumerisch` is kept as a reference and written on a layout change, so the caller's variable
// must outlive the window.
KatalogWahlFenster::KatalogWahlFenster(QWidget* owner, int& sortNumerisch)
    : QDialog(owner), sortNumerisch_(sortNumerisch) {
    setFixedSize(549, 600);
    move(440, 190);
    auto* outer = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    outer->setMenuBar(menu);
    katalogsort::Bauen(this, menu, pMM_A_0, pMM_A_1, pUM_A_1, [this](int i) { SortMenuClick(i); });

    auto* body = new QHBoxLayout;
    pAdvSGKatSuch = new widgets::StringGrid(this);
    pAdvSGKatSuch->setObjectName("pAdvSGKatSuch");
    // The list takes what the controls beside it leave of the window's width: a fixed 400 laid
    // them over the list where their captions are longer.
    pAdvSGKatSuch->setMinimumWidth(360);
    body->addWidget(pAdvSGKatSuch, 1);
    auto* side = new QVBoxLayout;
    pEKatVerName = new QLineEdit(this);
    pEKatVerName->setMaxLength(50);
    pEKatVerName->setStyleSheet("background-color: #ffffe1;");
    pRBKatVerNum = new QRadioButton(QString::fromStdString(IniTexte::Text("T_98")) + " (F6)", this);
    pRBKatVerAlpha = new QRadioButton(QString::fromStdString(IniTexte::Text("T_98115")) + " (F7)", this);
    // Ticked before the toggled signals are connected, so this starts no layout change.
    pRBKatVerNum->setChecked(true);
    pLFilter = new QLabel(this);
    pCBFilter = new QComboBox(this);
    pLFilter->hide();
    pCBFilter->hide();
    pBBok = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    for (QPushButton* b : {pBBok, pBBzurueck}) b->setAutoDefault(false);   // Enter is handled on key-up
    side->addWidget(pEKatVerName);
    side->addWidget(pRBKatVerNum);
    side->addWidget(pRBKatVerAlpha);
    side->addWidget(pLFilter);
    side->addWidget(pCBFilter);
    side->addStretch();
    side->addWidget(pBBok);
    side->addWidget(pBBzurueck);
    body->addLayout(side);
    outer->addLayout(body);

    widgets::GridOptions o = pAdvSGKatSuch->options();
    o.rowSelect = true;
    o.sortOnHeaderClick = true;
    pAdvSGKatSuch->setOptions(o);
    pAdvSGKatSuch->setFixedRows(1);
    pAdvSGKatSuch->setFixedCols(1);
    // The column is ignored: a header click on any column sorts in the style of the current layout
    // and menu item.
    pAdvSGKatSuch->onGetSortStyle = [this](int, widgets::SortStyle& s) { s = SortStyleFor(Numeric(), sortItem_); };
    pAdvSGKatSuch->onRowChanging = [this](int, int newRow, bool&) { pAdvSGKatSuchRowChanging(newRow); };
    pAdvSGKatSuch->onDblClickCell = [this](int, int row) { pAdvSGKatSuchDblClickCell(row); };
    pAdvSGKatSuch->onKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) pAdvSGKatSuchDblClickCell(pAdvSGKatSuch->row());
    };
    pEKatVerName->installEventFilter(this);
    connect(pEKatVerName, &QLineEdit::textChanged, this, [this] { pEKatVerNameChange(); });
    connect(pCBFilter, &QComboBox::currentIndexChanged, this, [this] { pEKatVerNameChange(); });
    // The button that loses its tick sends toggled as well; acting only on `on` runs the layout
    // change once per switch.
    connect(pRBKatVerNum, &QRadioButton::toggled, this, [this](bool on) { if (on) pRBKatVerNumClick(); });
    connect(pRBKatVerAlpha, &QRadioButton::toggled, this, [this](bool on) { if (on) pRBKatVerAlphaClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });

    pFormSize1 = new widgets::FormSize(this, "pFrmKatSuchen");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    FormCreate();
}

// The window and its child widgets still exist here; Qt deletes the children later, in the base
// destructors.
KatalogWahlFenster::~KatalogWahlFenster() { pFormSize1->save(); }

void KatalogWahlFenster::FormCreate() {
    Log("TpFrmKatSuchen::FormCreate");
    setWindowTitle(Q(T("T_96")));
    pBBok->setText(Q(T("T_95")));
    pBBzurueck->setText(Q(T("T_7")));
    pLFilter->setText(Q(T("T_525")));
    katalogsort::Texte(pMM_A_0, pMM_A_1, pUM_A_1);
    // The first addItem moves the index from -1 to 0 and would signal a change. During
    // construction that would reach pEKatVerNameChange, which is still pure virtual then, so the
    // signals stay blocked until the box is filled.
    pCBFilter->blockSignals(true);
    pCBFilter->addItem(Q(T("T_491")));
    pCBFilter->addItem(Q(T("T_508")));
    pCBFilter->setCurrentIndex(0);
    pCBFilter->blockSignals(false);
    katalogsort::Lesen(pUM_A_1, sortItem_);
    // The radio buttons start on the layout the run last chose, so that they match the columns.
    if (sortNumerisch_ == 0) {
        // Blocked so that the tick doesn't run Alphabetisch_anzeigen on a list that isn't filled
        // yet. The number button still loses its tick, and its handler ignores that.
        pRBKatVerAlpha->blockSignals(true);
        pRBKatVerAlpha->setChecked(true);
        pRBKatVerAlpha->blockSignals(false);
    }
}

bool KatalogWahlFenster::Numeric() const { return pRBKatVerNum->isChecked(); }

widgets::SortStyle KatalogWahlFenster::SortStyleFor(bool numeric, int sortItem) {
    return katalogsort::Stil(numeric, sortItem);
}

void KatalogWahlFenster::SortList() {
    // Column 1 holds the leading field in both layouts, number or name, so only the style differs.
    pAdvSGKatSuch->sortByColumn(1, SortStyleFor(Numeric(), sortItem_), true, true);
    // The sorted title beside its arrow.
    pAdvSGKatSuch->widenToTitle(1);
}

bool KatalogWahlFenster::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    else if (e->type() == QEvent::WindowDeactivate) FormDeactivate();
    return QDialog::event(e);
}

// Runs each time the window becomes active, not just on opening: after a switch to another window
// and back the list is loaded anew and row 1 is current again.
void KatalogWahlFenster::FormActivate() {
    Log("TpFrmKatSuchen::FormActivate");
    Katalogliste_laden();
    SortList();
    // A count of 1 is the header alone, with no row to select.
    if (pAdvSGKatSuch->rowCount() > 1) {
        pAdvSGKatSuch->setCurrentCell(1, 1);
        pAdvSGKatSuch->clearRowSelection();
        pAdvSGKatSuch->selectRow(1);
    }
}

void KatalogWahlFenster::FormDeactivate() {
    Log("TpFrmKatSuchen::FormDeactivate");
    // An exception would leave event() and reach Qt's delivery, so a failed write is only logged.
    try {
        IniDaten().WriteBool("Katalog", "Filter", pCBFilter->currentIndex() != 0);
    } catch (...) {
        JoxLogfile::WriteLog("TpFrmKatSuchen::FormDeactivate", "Filter", "not written");
    }
}

// Sets titles and widths without moving cells, so the rows have to be filled in the order
// `sortNumerisch_` names. The widths add up to 470 either way: 16 + 100 + 290 + 64.
void KatalogWahlFenster::SetLayoutColumns() {
    widgets::StringGrid& g = *pAdvSGKatSuch;
    const bool numeric = sortNumerisch_ != 0;
    g.setColWidth(0, 16);
    g.setColWidth(1, numeric ? 100 : 290);
    g.setColWidth(2, numeric ? 290 : 100);
    g.setColWidth(3, 64);
    g.setCell(0, 0, "");
    g.setCell(1, 0, T(numeric ? "T_172" : "T_10"));
    g.setCell(2, 0, T(numeric ? "T_10" : "T_172"));
}

// Picks the column by the radio button: 1 with the number first, 2 with the name first.
std::string KatalogWahlFenster::RowNumber(int row) const {
    return JoxStrings::Trim(pAdvSGKatSuch->cell(Numeric() ? 1 : 2, row));
}

void KatalogWahlFenster::ListeVorbereiten() {
    widgets::StringGrid& g = *pAdvSGKatSuch;
    g.clearCells();
    g.setDefaultRowHeight(16);
    // The header is one of the 100, which leaves rows 1 to 99 for catalogues.
    g.setRowCount(100);
    g.setRowHeight(0, 18);
    g.setColCount(4);
    SetLayoutColumns();
}

// The match is exact, including case and blanks; among equal rows the first wins.
bool KatalogWahlFenster::ZeileMitText(const std::string& text) {
    widgets::StringGrid& g = *pAdvSGKatSuch;
    for (int r = 1; r < g.rowCount(); ++r) {
        if (g.cell(1, r) == text) {
            g.setCurrentCell(1, r);
            g.clearRowSelection();
            g.selectRow(r);
            // Called directly, so that the row change is handled even if this row was already
            // current.
            pAdvSGKatSuchRowChanging(r);
            return true;
        }
    }
    return false;
}

// Needs a row 1 below the header. Unlike the two searches it doesn't call the row change itself.
void KatalogWahlFenster::ErsteZeileZeigen() {
    widgets::StringGrid& g = *pAdvSGKatSuch;
    g.setCurrentCell(1, 1);
    g.clearRowSelection();
    g.selectRow(1);
    // The model doesn't count the header: grid row 1 is model row 0.
    g.scrollTo(g.model()->index(0, 1), QAbstractItemView::PositionAtCenter);
}

// With rows "Beta", "abel" and "Absatz" the text "AB" finds row 2, "abel". An empty text fits the
// first row, since every string starts with it.
bool KatalogWahlFenster::ZeileAbText(const QString& text) {
    widgets::StringGrid& g = *pAdvSGKatSuch;
    for (int r = 1; r < g.rowCount(); ++r) {
        if (Q(g.cell(1, r)).startsWith(text, Qt::CaseInsensitive)) {
            g.setCurrentCell(1, r);
            pAdvSGKatSuchRowChanging(r);
            g.scrollTo(g.model()->index(r - 1, 1), QAbstractItemView::PositionAtCenter);
            g.clearRowSelection();
            g.selectRow(r);
            return true;
        }
    }
    return false;
}

void KatalogWahlFenster::KatalogGewaehlt(int row, std::string& nr) {
    // A row refused here leaves `nr` and the setting as they were and the window open.
    if (row <= 0 || row >= pAdvSGKatSuch->rowCount()) return;
    nr = RowNumber(row);
    JoxAppData().WriteString("Artikel", "AktKatInt", true, nr);
    accept();
}

void KatalogWahlFenster::pBBokClick() {
    Log("TpFrmKatSuchen::pBBokClick");
    // An empty list passes row 0, the header, which KatalogGewaehlt turns down.
    pAdvSGKatSuchDblClickCell(pAdvSGKatSuch->rowCount() > 1 ? pAdvSGKatSuch->row() : 0);
}

void KatalogWahlFenster::pBBzurueckClick() {
    Log("TpFrmKatSuchen::pBBzurueckClick");
    reject();
}

void KatalogWahlFenster::Numerisch_anzeigen() {
    Log("TpFrmKatSuchen::Numerisch_anzeigen");
    Spalten_anzeigen(1);
}

void KatalogWahlFenster::Alphabetisch_anzeigen() {
    Log("TpFrmKatSuchen::Alphabetisch_anzeigen");
    Spalten_anzeigen(0);
}

void KatalogWahlFenster::Spalten_anzeigen(int numerisch) {
    widgets::StringGrid& g = *pAdvSGKatSuch;
    // Another layout swaps the number and the name column.
    if ((sortNumerisch_ != 0) != (numerisch != 0)) {
        // Starts at row 0 so that the titles move with their columns: "12", "Screws" becomes
        // "Screws", "12". A call with the layout already shown must skip this, or the number would
        // land in the wrong column.
        for (int r = 0; r < g.rowCount(); ++r) {
            const std::string a = g.cell(1, r);
            g.setCell(1, r, g.cell(2, r));
            g.setCell(2, r, a);
        }
    }
    // Set only after the comparison above, which needs the old layout.
    sortNumerisch_ = numerisch;
    g.setColWidth(1, numerisch ? 100 : 290);
    g.setColWidth(2, numerisch ? 290 : 100);
    SortList();
    // Back to the filter field, so that the user can go on typing after F6 or F7.
    pEKatVerName->setFocus();
}

void KatalogWahlFenster::SortMenuClick(int value) {
    Log("TpFrmKatSuchen::pUM_A_1_" + std::to_string(value) + "Click");
    katalogsort::Waehlen(value, pUM_A_1, sortItem_);
    // Reloading as on activation applies the new style at once; it also makes row 1 current again.
    FormActivate();
}

bool KatalogWahlFenster::eventFilter(QObject* watched, QEvent* e) {
    // F6 and F7 only tick a radio button here; its toggled signal then changes the layout. The
    // event still goes on to the base class, so typed keys reach the field.
    if (watched == pEKatVerName) katalogsort::FilterTaste(e, pRBKatVerNum, pRBKatVerAlpha, [this] { pBBokClick(); });
    return QDialog::eventFilter(watched, e);
}

void KatalogWahlFenster::pRBKatVerNumClick() { Numerisch_anzeigen(); }
void KatalogWahlFenster::pRBKatVerAlphaClick() { Alphabetisch_anzeigen(); }
