/*
 * Lets the user find an address by search text or by number and keeps the chosen number for the
 * caller. A change of mode refills the grid from the address database with the active key in
 * column 1, so sorting and searching work on that column, while the number sits in column 2 or 1
 * depending on alpha_. The first show sets the texts, fills the grid and runs the starting search,
 * in that order. OK and the export menu both accept the dialog; uebergabe_ tells the caller which
 * export was asked for.
 */
#include "editor/Suchadresse.h"

#include "datastore/TpSQLitefrm.h"
#include "editor/Basisadressen.h"
#include "documents/ScrollHint.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

#include <algorithm>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <array>
#include <cstdio>
#include <cstdlib>


namespace dokeditor {
namespace {
QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

// "42" becomes "000042". The padding lets a sort by text give the order of the numbers: "000009"
// stands before "000010", whereas "10" would stand before "9". A number that does not fit the
// integer gives "000000", and one longer than six digits is not cut.
std::string SixDigits(const std::string& text) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%06lld", os::toInteger<long long>(JoxStrings::ToNumber(text, false)).value_or(0));
    return buf;
}
}  // namespace

// Just 'a' starts in the alphabetic mode; any other character means the number mode.
TpFrmSuchAdresse::TpFrmSuchAdresse(QWidget* owner, const std::string& searchText, char mode)
    : QDialog(owner), start_(searchText), alpha_(mode == 'a') {
    setObjectName("pFrmSuchAdresse");
    new widgets::FormSize(this, "pFrmSuchAdresse");
    setMinimumSize(810, 630);
    auto* v = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    pRBalpha = new QRadioButton(this);
    pRBalpha->setObjectName("pRBalpha");
    pRBnum = new QRadioButton(this);
    pRBnum->setObjectName("pRBnum");
    modes->addWidget(pRBalpha);
    modes->addWidget(pRBnum);
    modes->addStretch(1);
    v->addLayout(modes);
    pAdvSGAdressen = new widgets::StringGrid(this);
    pAdvSGAdressen->setObjectName("pAdvSGAdressen");
    pAdvSGAdressen->setColCount(8);
    pAdvSGAdressen->setFixedRows(1);
    pAdvSGAdressen->setFixedCols(1);
    widgets::GridOptions o = pAdvSGAdressen->options();
    o.rowSelect = true;
    o.sortOnHeaderClick = true;
    pAdvSGAdressen->setOptions(o);
    v->addWidget(pAdvSGAdressen, 1);
    pSuche = new QLineEdit(this);
    pSuche->setObjectName("pSuche");
    v->addWidget(pSuche);
    auto* buttons = new QHBoxLayout;
    pBBexport = new QPushButton(this);
    pBitBtnCancel = new QPushButton(this);
    pBitBtnOk = new QPushButton(this);
    // A QDialog lets Enter press an auto-default button. With that off, Enter in the search field
    // reaches the OK through returnPressed and cannot set off the export or the cancel.
    for (QPushButton* b : {pBBexport, pBitBtnCancel, pBitBtnOk}) b->setAutoDefault(false);
    buttons->addWidget(pBBexport);
    buttons->addStretch(1);
    buttons->addWidget(pBitBtnCancel);
    buttons->addWidget(pBitBtnOk);
    v->addLayout(buttons);
    pPMKopie = new QMenu(this);
    QAction* word = pPMKopie->addAction("Word");
    QAction* excel = pPMKopie->addAction("Excel");
    word->setObjectName("Word1");
    excel->setObjectName("Excel1");
    connect(word, &QAction::triggered, this, [this] { handOver(1); });
    connect(excel, &QAction::triggered, this, [this] { handOver(2); });
    connect(pBBexport, &QPushButton::clicked, this,
            [this] { pPMKopie->popup(QCursor::pos() - QPoint(0, 50)); });
    connect(pRBalpha, &QRadioButton::clicked, this, [this] { pRBalphaClick(); });
    connect(pRBnum, &QRadioButton::clicked, this, [this] { pRBnumClick(); });
    connect(pBitBtnOk, &QPushButton::clicked, this, [this] { pBitBtnOkClick(); });
    connect(pBitBtnCancel, &QPushButton::clicked, this, [this] { pBitBtnCancelClick(); });
    // Reacts to typing alone; a text set from code does not come through here, so showEvent calls
    // Suchen itself.
    connect(pSuche, &QLineEdit::textEdited, this, [this](const QString& t) { Suchen(t); });
    connect(pSuche, &QLineEdit::returnPressed, this, [this] { pBitBtnOkClick(); });
    // The column just sorted is brought into the middle of the view.
    pAdvSGAdressen->onFixedCellClick = [this](int col, int row) {
        widgets::StringGrid* g = pAdvSGAdressen;
        // Goes on just for a click on a heading; the fixed column at the left and an empty model
        // have nothing to centre.
        if (row != 0 || col < 1 || !g->model() || g->model()->rowCount() == 0) return;
        QScrollBar* sb = g->horizontalScrollBar();
        const auto offCentre = [&] {
            return std::abs(g->columnViewportPosition(col) + g->colWidth(col) / 2 - g->viewport()->width() / 2);
        };
        if (g->horizontalScrollMode() == QAbstractItemView::ScrollPerPixel) {
            // Moves by the distance between the two centres: a column 100 wide at 500 in a view
            // 700 wide has its centre at 550 against 350, so the bar goes 200 further. The scroll
            // bar itself keeps the value within its range.
            sb->setValue(sb->value() + g->columnViewportPosition(col) + g->colWidth(col) / 2 - g->viewport()->width() / 2);
            return;
        }
        // Scrolled by whole columns: the step that brings it nearest to the middle.
        int best = sb->value(), bestOff = offCentre();
        // offCentre measures the real position on screen, so each step has to be set before it can
        // be judged. On a tie the earlier best stays, and the bar is put back on it after the
        // loop.
        for (int v = sb->minimum(); v <= sb->maximum(); ++v) {
            sb->setValue(v);
            if (const int off = offCentre(); off < bestOff) best = v, bestOff = off;
        }
        sb->setValue(best);
    };
    pAdvSGAdressen->onDblClickCell = [this](int, int row) {
        // A double click on the heading row must not accept the dialog.
        if (row >= 1) pBitBtnOkClick();
    };
}

void TpFrmSuchAdresse::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog gets this event whenever it is shown again; the flag keeps a later show from
    // refilling the grid and losing the selected row.
    if (activated_) return;
    activated_ = true;
    setWindowTitle(Txt("T_1") + " " + Txt("T_445"));
    InstallScrollHint(pAdvSGAdressen);
    pAdvSGAdressen->setDefaultRowHeight(17);
    pRBalpha->setText(Txt("T_3"));
    pRBnum->setText(Txt("T_98"));
    pBitBtnOk->setText(Txt("T_95"));
    pBitBtnCancel->setText(Txt("T_7"));
    pBBexport->setText(Txt("T_2052"));
    pBBexport->setToolTip(Txt("H_507"));
    if (alpha_) {
        pRBalpha->setChecked(true);
        // Checking a radio button from code does not emit clicked, so the handler that fills the
        // grid is called directly.
        pRBalphaClick();
    } else {
        pRBnum->setChecked(true);
        pRBnumClick();
    }
    pSuche->setText(QString::fromStdString(start_));
    pSuche->setFocus();
    pSuche->setCursorPosition(pSuche->text().size());
    // Needs the filled grid. Without a starting text the first row stays selected.
    if (!start_.empty()) Suchen(pSuche->text());
}

void TpFrmSuchAdresse::setMode(bool alphabetic) {
    alpha_ = alphabetic;
    // The search text gets the wide column and the number the narrow one, so the widths change
    // places together with the contents.
    const int w1 = alpha_ ? 210 : 75, w2 = alpha_ ? 75 : 210;
    const int widths[] = {18, w1, w2, 75, 190, 205, 205, 205};
    for (int c = 0; c < 8; ++c) pAdvSGAdressen->setColWidth(c, widths[c]);
    GridFuellen();
    // The two address lines are filled in like the other columns but not shown; they are hidden
    // anew after each fill.
    pAdvSGAdressen->hideColumn(6);
    pAdvSGAdressen->hideColumn(7);
}

void TpFrmSuchAdresse::pRBalphaClick() { setMode(true); }
void TpFrmSuchAdresse::pRBnumClick() { setMode(false); }

// Reads all addresses into memory and closes the database before the grid is touched. When the
// connection fails, the old rows still go and the grid is left with its headings and one blank
// row.
void TpFrmSuchAdresse::GridFuellen() {
    std::vector<std::array<std::string, 7>> rows;
    if (TpSQLitefrm::JoxSqlConnect_DB(10, "", "")) {
        TpSQLitefrm::CreateTable(10);
        TpSQLitefrm::ExistTable("JoxTable");
        TpSQLitefrm::Spalte_einfuegen_AdrDB_Sprache();
        db::DataSet d = TpSQLitefrm::connection().select("select * from JoxTable");
        // A select that failed is not ok, so the loop ends at once with no rows.
        for (; d.ok() && !d.eof(); d.next()) {
            const std::string nr = SixDigits(d.fieldByName("AD_NR").asString());
            const std::string such = d.fieldByName("AD_SUCHTEXT").asString();
            // The first two values change places with the mode. The headings below and the column
            // read by pBitBtnOkClick and handOver depend on the same order, so all of them must be
            // changed together.
            rows.push_back({alpha_ ? such : nr, alpha_ ? nr : such, d.fieldByName("AD_PLZ").asString(),
                            d.fieldByName("AD_ORT").asString(), d.fieldByName("AD_ZUSATZ").asString(),
                            d.fieldByName("AD_ADRESSE1").asString(), d.fieldByName("AD_ADRESSE2").asString()});
        }
    }
    TpSQLitefrm::CloseDataBase();
    widgets::StringGrid* g = pAdvSGAdressen;
    g->clearCells();
    // The heading row and one row per address (a grid keeps one data row even when none is found).
    g->setRowCount(std::max(static_cast<int>(rows.size()) + 1, 2));
    const char* heads[] = {alpha_ ? "T_32" : "T_97", alpha_ ? "T_97" : "T_32", "T_358", "T_359", "T_274", "T_275", "T_276"};
    for (int c = 1; c < 8; ++c) g->setCell(c, 0, Txt(heads[c - 1]).toStdString());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 1; c < 8; ++c) g->setCell(c, static_cast<int>(r) + 1, rows[r][static_cast<std::size_t>(c - 1)]);
    // Sorted before the selection is made, so the row selected is the first one in sorted order.
    g->sortByColumn(1, widgets::SortStyle::AlphaNoCase, true);
    g->setCurrentCell(1, 1);
    g->selectRow(1);
}

// Takes the first match from the top, ignoring case. In the alphabetic mode the cell must begin
// with the text; in the number mode it may stand anywhere, so "42" matches "000042" and also
// "004210". Without a match the selection stays where it was.
void TpFrmSuchAdresse::Suchen(const QString& text) {
    if (text.isEmpty()) return;
    const QString t = text.toLower();
    for (int r = 1; r < pAdvSGAdressen->rowCount(); ++r) {
        const QString cell = QString::fromStdString(pAdvSGAdressen->cell(1, r)).toLower();
        if (cell.isEmpty()) continue;
        if (alpha_ ? cell.startsWith(t) : cell.contains(t)) {
            // The row found is the one the OK takes: the first row's mark goes.
            pAdvSGAdressen->clearRowSelection();
            pAdvSGAdressen->setCurrentCell(1, r);
            pAdvSGAdressen->selectRow(r);
            return;
        }
    }
}

void TpFrmSuchAdresse::pBitBtnOkClick() {
    // With no current row, or with the heading as current row, the first data row is taken. If
    // that row is blank, the dialog is still accepted but gewaehlt_ is empty, so a caller has to
    // check for that.
    const int row = std::max(1, pAdvSGAdressen->row());
    const std::string cell = pAdvSGAdressen->cell(alpha_ ? 2 : 1, row);
    gewaehlt_ = cell.empty() ? std::string() : SixDigits(cell);
    accept();
}

void TpFrmSuchAdresse::pBitBtnCancelClick() {
    gewaehlt_.clear();
    reject();
}

void TpFrmSuchAdresse::handOver(int kind) {
    // The cell is taken as it stands, because GridFuellen has already padded the number to six
    // digits.
    gewaehlt_ = pAdvSGAdressen->cell(alpha_ ? 2 : 1, std::max(1, pAdvSGAdressen->row()));
    uebergabe_ = kind;
    accept();
}

// The width decides whether to scale and the height by how much: at 810 x 630 the rows are 21
// high, at 1215 x 945 the factor 1.5 gives 37.5, cut to 37. A window made taller alone keeps 21.
int ZeilenhoeheNachSkalierung(double x, double y) { return x > 1.01 ? static_cast<int>(y * 25) : 21; }

void TpFrmSuchAdresse::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The scaling follows the activation, which set the rows to 17.
    if (!activated_) return;
    const int h = ZeilenhoeheNachSkalierung(width() / 810.0, height() / 630.0);
    pAdvSGAdressen->setDefaultRowHeight(h);
    for (int r = 0; r < pAdvSGAdressen->rowCount(); ++r) pAdvSGAdressen->setRowHeight(r, h);
    pAdvSGAdressen->viewport()->update();
}

void TpFrmSuchAdresse::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier)) {
        // Ctrl+X brings the dialog back to its smallest size and centres it on its owner.
        resize(810, 630);
        if (QWidget* o = parentWidget()) move(o->geometry().center() - rect().center());
        return;
    }
    // Enter is swallowed so that QDialog does not act on it as well; in the search field
    // returnPressed has already done the OK. Other keys, such as Escape, go on to QDialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

}  // namespace dokeditor
