#include "masterdata/TpFrmSuchAdresse.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "documents/DocumentWindow.h"
#include "masterdata/AddressBook.h"
#include "masterdata/TpFrmAdressen.h"
#include "platform/widgets/StringGrid.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace {
QString tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

constexpr int kMinWidth = 810, kMinHeight = 630;
}  // namespace

TpFrmSuchAdresse::TpFrmSuchAdresse(QWidget* owner, const std::string& searchText, char mode)
    : QDialog(owner), start_(searchText), alpha_(mode == 'a') {
    setObjectName("pFrmSuchAdresse");
    setMinimumSize(kMinWidth, kMinHeight);
    auto* top = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    pRBalpha = new QRadioButton(this);
    pRBalpha->setObjectName("pRBalpha");
    pRBnum = new QRadioButton(this);
    pRBnum->setObjectName("pRBnum");
    modes->addWidget(pRBalpha);
    modes->addWidget(pRBnum);
    modes->addStretch();
    top->addLayout(modes);

    pAdvSGAdressen = new widgets::StringGrid(this);
    pAdvSGAdressen->setObjectName("pAdvSGAdressen");
    pAdvSGAdressen->setColCount(8);
    pAdvSGAdressen->setFixedCols(1);
    pAdvSGAdressen->setFixedRows(1);
    widgets::GridOptions o = pAdvSGAdressen->options();
    o.rowSelect = true;
    o.editing = false;
    o.sortOnHeaderClick = true;
    pAdvSGAdressen->setOptions(o);
    pAdvSGAdressen->onGetSortStyle = [](int, widgets::SortStyle& s) { s = widgets::SortStyle::AlphaNoCase; };
    pAdvSGAdressen->onDblClickCell = [this](int, int row) {
        if (row >= 1) pBitBtnOkClick();
    };
    top->addWidget(pAdvSGAdressen, 1);
    pSuche = new QLineEdit(this);
    pSuche->setObjectName("pSuche");
    top->addWidget(pSuche);

    auto* buttons = new QHBoxLayout;
    pBBexport = new QPushButton(this);
    pBBexport->setObjectName("pBBexport");
    pBitBtnOk = new QPushButton(this);
    pBitBtnOk->setObjectName("pBitBtnOk");
    pBitBtnCancel = new QPushButton(this);
    pBitBtnCancel->setObjectName("pBitBtnCancel");
    buttons->addWidget(pBBexport);
    buttons->addStretch();
    buttons->addWidget(pBitBtnOk);
    buttons->addWidget(pBitBtnCancel);
    top->addLayout(buttons);
    pPMKopie = new QMenu(this);
    QAction* word = pPMKopie->addAction("Word");
    word->setObjectName("Word1");
    QAction* excel = pPMKopie->addAction("Excel");
    excel->setObjectName("Excel1");

    connect(pRBalpha, &QRadioButton::clicked, this, [this] { pRBalphaClick(); });
    connect(pRBnum, &QRadioButton::clicked, this, [this] { pRBnumClick(); });
    connect(pBitBtnOk, &QPushButton::clicked, this, [this] { pBitBtnOkClick(); });
    connect(pBitBtnCancel, &QPushButton::clicked, this, [this] { pBitBtnCancelClick(); });
    connect(pSuche, &QLineEdit::textEdited, this, [this](const QString& t) { Suchen(t); });
    connect(pSuche, &QLineEdit::returnPressed, this, [this] { pBitBtnOkClick(); });
    connect(pBBexport, &QPushButton::clicked, this,
            [this] { pPMKopie->popup(QCursor::pos() - QPoint(0, 50)); });
    connect(word, &QAction::triggered, this, [this] { Word1Click(); });
    connect(excel, &QAction::triggered, this, [this] { Excel1Click(); });
}

void TpFrmSuchAdresse::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!activated_) FormActivate();
}

void TpFrmSuchAdresse::FormActivate() {
    activated_ = true;
    setWindowTitle(tx("T_1") + " " + tx("T_445"));
    pAdvSGAdressen->setVisible(false);
    pAdvSGAdressen->clearCells();
    pAdvSGAdressen->setDefaultRowHeight(17);
    if (alpha_) {
        pRBalpha->setChecked(true);
        pRBalphaClick();
    } else {
        pRBnum->setChecked(true);
        pRBnumClick();
    }
    pAdvSGAdressen->setVisible(true);
    pRBalpha->setText(tx("T_3"));
    pRBnum->setText(tx("T_98"));
    pBitBtnOk->setText(tx("T_95"));
    pBitBtnCancel->setText(tx("T_7"));
    pBBexport->setText(tx("T_2052"));
    pBBexport->setToolTip(tx("H_507"));
    const QString text = QString::fromStdString(start_);
    pSuche->setText(text);
    pSuche->setFocus();
    pSuche->setCursorPosition(static_cast<int>(text.size()));
    if (!text.isEmpty()) Suchen(text);
}

void TpFrmSuchAdresse::setMode(bool alphabetic) {
    alpha_ = alphabetic;
    const int widths[8] = {12, alpha_ ? 210 : 75, alpha_ ? 75 : 210, 75, 190, 205, 205, 205};
    const char* heads[8] = {nullptr, alpha_ ? "T_32" : "T_97", alpha_ ? "T_97" : "T_32", "T_358",
                            "T_359", "T_274", "T_275", "T_276"};
    for (int c = 0; c < 8; ++c) {
        pAdvSGAdressen->setColWidth(c, widths[c]);
        pAdvSGAdressen->setCell(c, 0, heads[c] ? IniTexte::Text(heads[c], "", 99) : std::string());
    }
    GridFuellen();
    pAdvSGAdressen->hideColumn(6);
    pAdvSGAdressen->hideColumn(7);
}

void TpFrmSuchAdresse::pRBalphaClick() { setMode(true); }
void TpFrmSuchAdresse::pRBnumClick() { setMode(false); }

void TpFrmSuchAdresse::GridFuellen() {
    std::vector<std::vector<std::string>> rows;
    if (addressbook::OpenAddressFile()) {
        db::DataSet s = TpSQLitefrm::connection().select("select * from JoxTable");
        if (s.ok())
            for (s.first(); !s.eof(); s.next()) {
                const std::string number = addressbook::FormatTypedNumber(s.fieldByName("AD_NR").asString());
                const std::string search = s.fieldByName("AD_SUCHTEXT").asString();
                rows.push_back({"", alpha_ ? search : number, alpha_ ? number : search,
                                s.fieldByName("AD_PLZ").asString(), s.fieldByName("AD_ORT").asString(),
                                s.fieldByName("AD_ZUSATZ").asString(), s.fieldByName("AD_ADRESSE1").asString(),
                                s.fieldByName("AD_ADRESSE2").asString()});
            }
    }
    TpSQLitefrm::CloseDataBase();
    pAdvSGAdressen->beginUpdate();
    pAdvSGAdressen->setRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) pAdvSGAdressen->setRowTexts(static_cast<int>(r) + 1, rows[r]);
    pAdvSGAdressen->sortByColumn(1, widgets::SortStyle::AlphaNoCase, true, true);
    pAdvSGAdressen->endUpdate();
    pAdvSGAdressen->setCurrentCell(1, 1);
}

bool TpFrmSuchAdresse::Suchen(const QString& text) {
    if (text.isEmpty()) return false;
    // By search text the cell must start with the text; by number it may hold it anywhere.
    for (int r = 1; r < pAdvSGAdressen->rowCount(); ++r) {
        const QString cell = QString::fromStdString(pAdvSGAdressen->cell(1, r));
        const bool hit = alpha_ ? cell.startsWith(text, Qt::CaseInsensitive) : cell.contains(text, Qt::CaseInsensitive);
        if (hit) {
            pAdvSGAdressen->setCurrentCell(pAdvSGAdressen->col(), r);
            pAdvSGAdressen->scrollTo(pAdvSGAdressen->model()->index(r - 1, 0));
            return true;
        }
    }
    return false;
}

void TpFrmSuchAdresse::pBitBtnOkClick() {
    const int row = pAdvSGAdressen->row();
    // An empty list has nothing to take: the pick stays empty.
    if (row < 1 || row >= pAdvSGAdressen->rowCount()) {
        Adressen().aAdrNrGewaehlt.clear();
    } else {
        Adressen().aAdrNrGewaehlt = addressbook::FormatTypedNumber(pAdvSGAdressen->cell(numberColumn(), row));
    }
    accept();
}

void TpFrmSuchAdresse::pBitBtnCancelClick() {
    Adressen().aAdrNrGewaehlt.clear();
    reject();
}

void TpFrmSuchAdresse::handOver(int kind) {
    const int row = pAdvSGAdressen->row();
    Adressen().aAdrNrGewaehlt = row >= 1 && row < pAdvSGAdressen->rowCount() ? pAdvSGAdressen->cell(numberColumn(), row) : "";
    Adressen().AdrUebergabe = kind;
    accept();
}

void TpFrmSuchAdresse::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_X && event->modifiers() == Qt::ControlModifier) {
        resize(kMinWidth, kMinHeight);
        if (const QWidget* main = DocumentWindowWidget() ? DocumentWindowWidget() : parentWidget())
            move(main->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(event);
}

void AdressSucheStarten(TpFrmAdressen& w, bool bySearchText) {
    if (w.pLTotal->text().toInt() < 1) return;
    const std::string column = bySearchText ? "AD_SUCHTEXT" : "AD_NR";
    Adressen().AdrUebergabe = 0;  // a hand-over applies to the search in which it was chosen
    {
        TpFrmSuchAdresse dlg(&w, JoxStrings::Trim(w.text(column)), bySearchText ? 'a' : 'n');
        const JoxForm places;
        dlg.resize(places.Width("pFrmSuchAdresse", 100), places.Height("pFrmSuchAdresse", 80));
        dlg.move(places.Left("pFrmSuchAdresse"), places.Top("pFrmSuchAdresse"));
        ShowPlacedDialog(&dlg);
    }
    w.Adresse_laden(Adressen().aAdrNrGewaehlt);
    if (Adressen().AdrUebergabe == 1) w.AdressText_kopieren('\n');
    if (Adressen().AdrUebergabe == 2) w.AdressText_kopieren('\t');
    Adressen().AdrUebergabe = 0;
    w.Bankdaten_laden();
    if (bySearchText) {
        w.field("AD_NR")->setText(QString::fromStdString(Adressen().aAdrNrGewaehlt));
        w.pEAdrNrExit();
    }
}
