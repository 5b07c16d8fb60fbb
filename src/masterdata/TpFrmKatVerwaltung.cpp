/*
 * Shows the catalogue index in a grid and starts the dialogs that create, edit, copy, delete,
 * import or export a catalogue. The current row drives shared state: moving to a row writes its
 * number, name and type to Dokument() and KatalogWahl(), where the handlers pick them up.
 * nummernfolge_ says whether column 1 holds the number or the name, so rows are read through
 * ZeileNr, ZeileName and ZeileTyp. Handlers that may change the index reload it, then sort, then
 * select a row, in that order. done() puts the values of Dokument() back as they were at the
 * start.
 */
#include "masterdata/TpFrmKatVerwaltung.h"
#include "masterdata/Fensterknoepfe.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/KatalogSortMenue.h"
#include "masterdata/KatalogDialoge.h"
#include "masterdata/TpFrmKatAendern.h"
#include "masterdata/TpFrmKatAktualisieren.h"
#include "masterdata/TpFrmKatImport.h"
#include "masterdata/TpFrmKatKopieren.h"
#include "masterdata/TpFrmKatNeu.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolTip>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

using namespace katalogui;

namespace {
// ArtAuswahlModus of the article windows: off whenever the manager is open.
constexpr bool kTypwahlAus = false;
}  // namespace

// vorher_ takes the current catalogue before any row can overwrite it. The list itself is not
// loaded here but in FormActivate, when the window is shown.
TpFrmKatVerwaltung::TpFrmKatVerwaltung(QWidget* owner)
    : QDialog(owner), vorher_{Dokument().aKatalogNr, Dokument().aAktKatName, ::Dokument().aKatalogTyp} {
    setObjectName("pFrmKatVerwaltung");
    katalogui::HilfeKnopf(this, 469);
    katalogui::EinheitAufShiftF12(this, "KatVerwaltung");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The width is fixed and the height may run from 680 to 900. The start size is repeated in
    // keyPressEvent, so both change together.
    setFixedWidth(525);
    setMinimumHeight(680);
    setMaximumHeight(900);
    resize(525, 680);
    // The class name as selector keeps the gradient on the window itself; without it the child
    // widgets would take it over.
    setStyleSheet("TpFrmKatVerwaltung { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a6caf0, "
                  "stop:1 rgb(62, 105, 156)); }");
    auto* outer = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    outer->setMenuBar(menu);
    katalogsort::Bauen(this, menu, pMM_A_0, pMM_A_1, pUM_A_1, [this](int i) { SortMenuClick(i); });

    auto* body = new QHBoxLayout;
    pAdvSGKat = new widgets::StringGrid(this);
    pAdvSGKat->setObjectName("pAdvSGKat");
    body->addWidget(pAdvSGKat, 1);
    auto* side = new QVBoxLayout;
    // Creates a button into the given member and appends it to the side column, so the order of
    // the calls below is the order on screen.
    auto button = [&](QToolButton*& b, const char* name) {
        b = new QToolButton(this);
        b->setObjectName(name);
        b->setMinimumWidth(110);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        side->addWidget(b);
    };
    button(pBBneu, "pBBneu");
    button(pBBbearbeiten, "pBBbearbeiten");
    button(pBBaendern, "pBBaendern");
    button(pBBloeschen, "pBBloeschen");
    button(pBBkopieren, "pBBkopieren");
    button(pBBpreise, "pBBpreise");
    button(pBBaktuali, "pBBaktuali");
    button(pBBdrucken, "pBBdrucken");
    button(pBBsichern, "pBBsichern");
    button(pBBeinlesen, "pBBeinlesen");
    button(pBBImport, "pBBImport");
    button(pBBexport, "pBBexport");
    button(pBBMuster, "pBBMuster");
    button(pBBApp, "pBBApp");
    button(pBBDifferenz, "pBBDifferenz");
    side->addStretch();
    body->addLayout(side);
    outer->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    pEKatVerName = new QLineEdit(this);
    pEKatVerName->setObjectName("pEKatVerName");
    pEKatVerName->setMaxLength(50);
    pRBKatVerNum = new QRadioButton(this);
    pRBKatVerAlpha = new QRadioButton(this);
    // Ticked before toggled is connected further down, so building the window does not run
    // Nummernfolge.
    pRBKatVerNum->setChecked(true);
    pBBschliessen = new QPushButton(this);
    pBBschliessen->setAutoDefault(false);
    bottom->addWidget(pEKatVerName, 1);
    bottom->addWidget(pRBKatVerNum);
    bottom->addWidget(pRBKatVerAlpha);
    bottom->addWidget(pBBschliessen);
    outer->addLayout(bottom);

    pPopupMenu1 = new QMenu(this);
    pPopupMenu1->setObjectName("pPopupMenu1");
    pPMExcelImport1 = pPopupMenu1->addAction("Excel XLS | csv Import");
    pPMExcelImport1->setObjectName("pPMExcelImport1");
    pPMDataSelectImport1 = pPopupMenu1->addAction("DataSelect XML Import");
    pPMDataSelectImport1->setObjectName("pPMDataSelectImport1");

    widgets::GridOptions o = pAdvSGKat->options();
    o.rowSelect = true;
    o.sortOnHeaderClick = true;
    pAdvSGKat->setOptions(o);
    pAdvSGKat->setFixedRows(1);
    pAdvSGKat->setFixedCols(1);
    // Reads both members at the moment of sorting, so a new order or menu choice counts from the
    // next sort on.
    pAdvSGKat->onGetSortStyle = [this](int, widgets::SortStyle& s) { s = katalogsort::Stil(nummernfolge_, sortItem_); };
    // Works with newRow, the row being moved to. Row 0 and rows outside the grid change nothing;
    // an empty row gives an empty number, which the handlers take as no catalogue chosen.
    pAdvSGKat->onRowChanging = [this](int, int newRow, bool&) {
        if (newRow < 1 || newRow >= pAdvSGKat->rowCount()) return;
        Dokument().aKatalogNr = ZeileNr(newRow);
        Dokument().aAktKatName = ZeileName(newRow);
        ::Dokument().aKatalogTyp = ZeileTyp(newRow);
        KatalogWahl().AktKatalogNr = Dokument().aKatalogNr;
        KatalogWahl().AktKatalogName = Dokument().aAktKatName;
    };
    // A balloon names an association catalogue; other rows show none.
    // Dragging the scroll bar tells the row it has reached.
    // (the view scrolls after the signal, so the row is read once it has)
    connect(pAdvSGKat->verticalScrollBar(), &QScrollBar::sliderMoved, this, [this](int) {
        // The slider may have been released before the queued call runs; then no tip is shown.
        QMetaObject::invokeMethod(this, [this] {
            if (!pAdvSGKat->verticalScrollBar()->isSliderDown()) return;
            QToolTip::showText(QCursor::pos(), Q(T("T_777") + ": " + std::to_string(pAdvSGKat->topRow())), pAdvSGKat);
        }, Qt::QueuedConnection);
    });
    pAdvSGKat->onGridHint = [this](int, int row, std::string& hint) {
        hint = row >= 1 && ZeileTyp(row) == 1 ? T("T_508") : std::string();
    };
    pAdvSGKat->onDblClickCell = [this](int, int row) {
        if (row >= 1) pBBbearbeitenClick();
    };

    connect(pBBneu, &QToolButton::clicked, this, [this] { pBBneuClick(); });
    connect(pBBbearbeiten, &QToolButton::clicked, this, [this] { pBBbearbeitenClick(); });
    connect(pBBaendern, &QToolButton::clicked, this, [this] { pBBaendernClick(); });
    connect(pBBloeschen, &QToolButton::clicked, this, [this] { pBBloeschenClick(); });
    connect(pBBkopieren, &QToolButton::clicked, this, [this] { pBBkopierenClick(); });
    connect(pBBpreise, &QToolButton::clicked, this, [this] { pBBpreiseClick(); });
    connect(pBBaktuali, &QToolButton::clicked, this, [this] { pBBaktualiClick(); });
    connect(pBBdrucken, &QToolButton::clicked, this, [this] { pBBdruckenClick(); });
    connect(pBBsichern, &QToolButton::clicked, this, [this] { pBBsichernClick(); });
    connect(pBBeinlesen, &QToolButton::clicked, this, [this] { pBBeinlesenClick(); });
    // The number is set before the menu opens because pPMExcelImport1Click tests it and does not
    // read the row again.
    connect(pBBImport, &QToolButton::clicked, this, [this] {
        Dokument().aKatalogNr = ZeileNr(pAdvSGKat->row());
        pPopupMenu1->popup(QCursor::pos());
    });
    connect(pPMExcelImport1, &QAction::triggered, this, [this] { pPMExcelImport1Click(); });
    connect(pPMDataSelectImport1, &QAction::triggered, this, [this] { pPMDataSelectImport1Click(); });
    connect(pBBexport, &QToolButton::clicked, this, [this] { pBBexportClick(); });
    connect(pBBMuster, &QToolButton::clicked, this, [this] { pBBMusterClick(); });
    connect(pBBApp, &QToolButton::clicked, this, [this] { pBBAppClick(); });
    connect(pBBDifferenz, &QToolButton::clicked, this, [this] { pBBDifferenzClick(); });
    connect(pBBschliessen, &QPushButton::clicked, this, [this] { reject(); });
    // textChanged also comes when code clears a filled box. A plain clear() therefore searches
    // with empty text and jumps to row 1; handlers that want to keep their row block the signal or
    // select the row again.
    connect(pEKatVerName, &QLineEdit::textChanged, this, [this] { Katalog_finden(false); });
    // A change of order toggles both buttons. Reacting only to the one switched on runs a single
    // reordering.
    connect(pRBKatVerNum, &QRadioButton::toggled, this, [this](bool on) { if (on) Nummernfolge(); });
    connect(pRBKatVerAlpha, &QRadioButton::toggled, this, [this](bool on) { if (on) Namensfolge(); });
    pEKatVerName->installEventFilter(this);

    pFormSize1 = new widgets::FormSize(this, "pFrmKatVerwaltung");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    FormCreate();
}

TpFrmKatVerwaltung::~TpFrmKatVerwaltung() { pFormSize1->save(); }

// Every way of closing ends here, and the values are put back whatever the result is.
// KatalogWahl() is left as it stands.
void TpFrmKatVerwaltung::done(int result) {
    Dokument().aKatalogNr = vorher_.nr;
    Dokument().aAktKatName = vorher_.name;
    ::Dokument().aKatalogTyp = vorher_.typ;
    QDialog::done(result);
}

void TpFrmKatVerwaltung::FormCreate() {
    setWindowTitle(Q(T("T_1") + T("T_75")));
    // Pairs each button member with its caption key and its hint key. pBBApp and pBBDifferenz are
    // not in the table and get their texts below.
    static const std::pair<QToolButton* TpFrmKatVerwaltung::*, std::pair<const char*, const char*>> kCaptions[] = {
        {&TpFrmKatVerwaltung::pBBneu, {"T_76", "H_142"}},      {&TpFrmKatVerwaltung::pBBbearbeiten, {"T_78", "H_140"}},
        {&TpFrmKatVerwaltung::pBBaendern, {"T_FIN05", "H_141"}},  {&TpFrmKatVerwaltung::pBBloeschen, {"T_79", "H_143"}},
        {&TpFrmKatVerwaltung::pBBkopieren, {"T_80", "H_144"}}, {&TpFrmKatVerwaltung::pBBpreise, {"T_81", "H_145"}},
        {&TpFrmKatVerwaltung::pBBaktuali, {"T_82", "H_146"}},  {&TpFrmKatVerwaltung::pBBdrucken, {"T_83", "H_147"}},
        {&TpFrmKatVerwaltung::pBBsichern, {"T_84", "H_148"}},  {&TpFrmKatVerwaltung::pBBeinlesen, {"T_85", "H_149"}},
        {&TpFrmKatVerwaltung::pBBImport, {"T_86", "H_150"}},   {&TpFrmKatVerwaltung::pBBexport, {"T_87", "H_151"}},
        {&TpFrmKatVerwaltung::pBBMuster, {"T_739", "H_152"}},
    };
    for (const auto& [member, keys] : kCaptions) {
        (this->*member)->setText(QT(keys.first));
        (this->*member)->setToolTip(QT(keys.second));
    }
    pBBApp->setText("RUDUD");
    pBBApp->setToolTip(QT("H_186"));
    pBBDifferenz->setText(QT("T_98110"));
    pBBschliessen->setText(QT("T_7"));
    pRBKatVerNum->setText(QT("T_98"));
    pRBKatVerAlpha->setText(QT("T_3"));
    katalogsort::Texte(pMM_A_0, pMM_A_1, pUM_A_1);
    pPMExcelImport1->setText(QT("T_1056"));
    pPMDataSelectImport1->setText(QT("T_1057"));
    katalogsort::Lesen(pUM_A_1, sortItem_);
}

// Spontaneous show events come from the window system, for example when a minimised window
// returns; they must not reload the list and lose the current row.
bool TpFrmKatVerwaltung::event(QEvent* e) {
    // Activation runs when the window opens, not when a dialog it opened closes.
    if (e->type() == QEvent::Show && !e->spontaneous()) FormActivate();
    return QDialog::event(e);
}

// Brings the window to its start state: number order, fresh list, row 1. SortMenuClick uses it as
// well to apply a new sort choice.
void TpFrmKatVerwaltung::FormActivate() {
    if (pRBKatVerAlpha->isChecked()) {
        // With the signal on, Nummernfolge would swap and sort a list that is reloaded just below.
        // Because it is blocked, nummernfolge_ is set by hand.
        pRBKatVerNum->blockSignals(true);
        pRBKatVerNum->setChecked(true);
        pRBKatVerNum->blockSignals(false);
    }
    nummernfolge_ = true;
    // Kept before the list is loaded and row 1 selected, since both numbers and names in
    // Dokument() are overwritten from then on. pBBbearbeitenClick uses the copies.
    kopieNr_ = Dokument().aKatalogNr;
    kopieName_ = Dokument().aAktKatName;
    Katalogliste_laden();
    SortList();
    pAdvSGKat->setCurrentCell(1, 1);
    pAdvSGKat->clearRowSelection();
    pAdvSGKat->selectRow(1);
    Dokument().aKatalogNr = ZeileNr(1);
}

// Fills the grid in the layout that nummernfolge_ asks for; callers set the flag first and call
// SortList afterwards.
void TpFrmKatVerwaltung::Katalogliste_laden() {
    widgets::StringGrid& g = *pAdvSGKat;
    g.clearCells();
    const int h = JoxAppData().GridRowHeight();
    g.setColCount(4);
    // With the title in row 0 there is room for 199 catalogues; the loop below ends at the last
    // row.
    g.setRowCount(200);
    g.setDefaultRowHeight(h);
    g.setRowHeight(0, h);
    g.setColWidth(0, 16);
    g.setColWidth(1, nummernfolge_ ? 100 : 290);
    g.setColWidth(2, nummernfolge_ ? 290 : 100);
    g.setColWidth(3, 40);
    g.setCell(1, 0, T(nummernfolge_ ? "T_172" : "T_10"));
    g.setCell(2, 0, T(nummernfolge_ ? "T_10" : "T_172"));
    for (int c : {1, 2}) g.widenToTitle(c);
    // The first argument asks for name order. The second lets the index table be created if
    // needed, unlike in the picker, which passes false.
    const std::vector<katalog::Eintrag> liste = katalog::Liste(!nummernfolge_, true);
    int r = 1;
    for (auto it = liste.begin(); it != liste.end() && r < g.rowCount(); ++it, ++r) {
        g.setCell(1, r, nummernfolge_ ? it->nr : it->name);
        g.setCell(2, r, nummernfolge_ ? it->name : it->nr);
        g.setCell(3, r, std::to_string(it->typ));
        if (it->typ == 1)
            for (int c = 1; c <= 3; ++c) g.setFontColor(c, r, Qt::red);
    }
}

// Column 1 is the leading one in both layouts, so it is always the one sorted. The style is
// fetched through the grid's own callback, which keeps this sort equal to a click on the header.
void TpFrmKatVerwaltung::SortList() {
    widgets::SortStyle s = widgets::SortStyle::Automatic;
    pAdvSGKat->onGetSortStyle(1, s);
    pAdvSGKat->sortByColumn(1, s, true, true);
    // The sorted title beside its arrow.
    pAdvSGKat->widenToTitle(1);
}

// Gives an empty string for the title, for a row outside the grid and for an unfilled row. The
// number is in column 1 in number order and in column 2 in name order.
std::string TpFrmKatVerwaltung::ZeileNr(int row) const {
    if (row < 1 || row >= pAdvSGKat->rowCount()) return {};
    return JoxStrings::Trim(pAdvSGKat->cell(nummernfolge_ ? 1 : 2, row));
}
std::string TpFrmKatVerwaltung::ZeileName(int row) const {
    if (row < 1 || row >= pAdvSGKat->rowCount()) return {};
    return pAdvSGKat->cell(nummernfolge_ ? 2 : 1, row);
}
// Gives 0, the type of an own catalogue, for rows out of range and for text that yields no
// integer.
int TpFrmKatVerwaltung::ZeileTyp(int row) const {
    if (row < 1 || row >= pAdvSGKat->rowCount()) return 0;
    return os::toInteger<int>(JoxStrings::ToNumber(pAdvSGKat->cell(3, row), false)).value_or(0);
}

// Does for the current row what onRowChanging does for a new one, but without its range test: with
// no valid row the number and name become empty and the type 0.
void TpFrmKatVerwaltung::AktuelleZeileUebernehmen() {
    const int r = pAdvSGKat->row();
    Dokument().aKatalogNr = ZeileNr(r);
    Dokument().aAktKatName = ZeileName(r);
    ::Dokument().aKatalogTyp = ZeileTyp(r);
    KatalogWahl().AktKatalogNr = Dokument().aKatalogNr;
    KatalogWahl().AktKatalogName = Dokument().aAktKatName;
}

namespace {
// Turns one layout into the other without reading the index again. Row 0 is included, so the
// titles move along, and so do colours and widths; the type in column 3 stays.
void SpaltenTauschen(widgets::StringGrid& g) {
    for (int r = 0; r < g.rowCount(); ++r) {
        // Text and both colours are read first, because the calls below overwrite column 1 before
        // column 2 is set.
        const std::string a = g.cell(1, r);
        const QColor fa = g.fontColor(1, r), fb = g.fontColor(2, r);
        g.setCell(1, r, g.cell(2, r));
        g.setCell(2, r, a);
        g.setFontColor(1, r, fb);
        g.setFontColor(2, r, fa);
    }
    const int w = g.colWidth(1);
    g.setColWidth(1, g.colWidth(2));
    g.setColWidth(2, w);
}
}  // namespace

// The columns are swapped only if the other layout is showing, otherwise a second call would mix
// up names and numbers. The flag changes before SortList, whose sort style depends on it.
void TpFrmKatVerwaltung::Nummernfolge() {
    if (!nummernfolge_) SpaltenTauschen(*pAdvSGKat);
    nummernfolge_ = true;
    SortList();
    pEKatVerName->setFocus();
}

// The counterpart of Nummernfolge, with the same order of steps.
void TpFrmKatVerwaltung::Namensfolge() {
    if (nummernfolge_) SpaltenTauschen(*pAdvSGKat);
    nummernfolge_ = false;
    SortList();
    pEKatVerName->setFocus();
}

// Selects the first row whose column 1 starts with the text, ignoring case: "ka" finds "Kabel".
// The text is the search box or, with nachNrNeu, the number saved last, which calls for number
// order. No hit, or an empty search box, selects row 1.
void TpFrmKatVerwaltung::Katalog_finden(bool nachNrNeu) {
    widgets::StringGrid& g = *pAdvSGKat;
    g.clearRowSelection();
    const QString text = nachNrNeu ? Q(KatalogWahl().aKatalogNrNeu) : pEKatVerName->text();
    auto waehlen = [&](int r) {
        g.setCurrentCell(1, r);
        bool allow = true;
        // Called by hand so that the shared state follows even if r was the current row already.
        // The grid's answer variable is needed for the call but not read.
        g.onRowChanging(0, r, allow);
        // The model does not count the title row: grid row 5 is model row 4.
        g.scrollTo(g.model()->index(r - 1, 1), QAbstractItemView::PositionAtCenter);
        g.selectRow(r);
    };
    if (!nachNrNeu && text.isEmpty()) {
        waehlen(1);
        return;
    }
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.cell(1, r).empty() && Q(g.cell(1, r)).startsWith(text, Qt::CaseInsensitive)) {
            waehlen(r);
            return;
        }
    waehlen(1);
}

// Reloads through FormActivate, so the view also goes back to number order and row 1.
void TpFrmKatVerwaltung::SortMenuClick(int value) {
    katalogsort::Waehlen(value, pUM_A_1, sortItem_);
    FormActivate();
}

// Places the dialog over the window behind the manager, or over the manager if it has no parent.
// The callers here ignore the result and refresh after a cancel too.
int TpFrmKatVerwaltung::Oeffnen(QDialog* dialog, const char* formKey) {
    PlaceSavedDialog(parentWidget() ? parentWidget() : this, dialog, formKey, false);
    return ShowPlacedDialog(dialog);
}

// Opens a dialog by its class name, so this code needs no header of it.
void TpFrmKatVerwaltung::Fremd(const char* formClass, const char* formKey, bool withSize) {
    OpenPlacedDialog(this, formClass, formKey, withSize);
}

// Runs after creating and copying. Ticking the button only triggers Nummernfolge if it was off,
// hence the direct call as well; the search needs the number in column 1.
void TpFrmKatVerwaltung::NachNeu() {
    // The catalogue saved last becomes the current row, in number order.
    pRBKatVerNum->setChecked(true);
    Nummernfolge();
    Katalogliste_laden();
    SortList();
    Katalog_finden(true);
    const int r = pAdvSGKat->row();
    // Without the block, clearing the box would start a search with empty text and move from the
    // new catalogue to row 1.
    pEKatVerName->blockSignals(true);
    pEKatVerName->clear();
    pEKatVerName->blockSignals(false);
    pAdvSGKat->setCurrentCell(1, r);
    pAdvSGKat->clearRowSelection();
    pAdvSGKat->selectRow(r);
}

// The inner block destroys the dialog, which saves its size, before the list is rebuilt.
void TpFrmKatVerwaltung::pBBneuClick() {
    {
        TpFrmKatNeu d(this, kTypwahlAus);
        Oeffnen(&d, "pFrmKatNeu");
    }
    NachNeu();
}

// Also reached by a double click on a row and through the key filter of the search box.
void TpFrmKatVerwaltung::pBBbearbeitenClick() {
    AktuelleZeileUebernehmen();
    if (Dokument().aKatalogNr.empty()) {
        Melden(this, T("T_105"));
        return;
    }
    Fremd("TpFrmArtikel", "pFrmArtikel");
    // Number and name go back to what they were when the window was activated; Katalog_finden then
    // sets them from the row it selects.
    Dokument().aKatalogNr = kopieNr_;
    Dokument().aAktKatName = kopieName_;
    Katalogliste_laden();
    SortList();
    Katalog_finden(true);
}

void TpFrmKatVerwaltung::pBBaendernClick() {
    if (Dokument().aKatalogNr.empty()) {
        Melden(this, T("T_105"));
        return;
    }
    {
        TpFrmKatAendern d(this, kTypwahlAus, Dokument().aKatalogNr);
        Oeffnen(&d, "pFrmKatAendern");
    }
    pRBKatVerNum->setChecked(true);
    Nummernfolge();
    Katalogliste_laden();
    SortList();
    // Blocked so that only the search by number below chooses the row.
    pEKatVerName->blockSignals(true);
    pEKatVerName->clear();
    pEKatVerName->blockSignals(false);
    Katalog_finden(true);
}

// The number is read from the row again, so the question and the deletion mean the row the user
// sees. A "no" or a failed deletion leaves the list and the search text alone.
void TpFrmKatVerwaltung::pBBloeschenClick() {
    Dokument().aKatalogNr = ZeileNr(pAdvSGKat->row());
    if (Dokument().aKatalogNr.empty()) {
        Melden(this, T("T_105"));
        return;
    }
    if (!Frage(this, 765, Dokument().aKatalogNr + " " + T("T_74"))) return;
    const katalog::Ergebnis r = katalog::Loeschen(Dokument().aKatalogNr, JoxAppData().ReadString("Hauptkatalog", "Nr", ""));
    if (!r.ok()) {
        MeldenErgebnis(this, r);
        return;
    }
    Katalogliste_laden();
    SortList();
    pEKatVerName->clear();
}

void TpFrmKatVerwaltung::pBBkopierenClick() {
    // Number and type must be set before the dialog opens: its FormActivate reads the type to
    // preset the association box.
    Dokument().aKatalogNr = ZeileNr(pAdvSGKat->row());
    ::Dokument().aKatalogTyp = ZeileTyp(pAdvSGKat->row());
    {
        TpFrmKatKopieren d(this, Dokument().aKatalogNr);
        Oeffnen(&d, "pFrmKatKopieren");
    }
    NachNeu();
}

// The type is not needed here, as the difference dialog does not read it. The manager closes
// afterwards, even if the dialog was cancelled.
void TpFrmKatVerwaltung::pBBDifferenzClick() {
    Dokument().aKatalogNr = ZeileNr(pAdvSGKat->row());
    {
        TpFrmKatKopierenDiff d(this, Dokument().aKatalogNr);
        Oeffnen(&d, "pFrmKatKopierenDiff");
    }
    reject();
}

void TpFrmKatVerwaltung::pBBpreiseClick() { Fremd("TpFrmArtPreis", "pFrmArtPreis"); }

void TpFrmKatVerwaltung::pBBaktualiClick() {
    if (Dokument().aKatalogNr.empty()) {
        Melden(this, T("T_105"));
        return;
    }
    ::Dokument().aKatalogTyp = ZeileTyp(pAdvSGKat->row());
    {
        TpFrmKatAktualisieren d(this, Dokument().aKatalogNr);
        Oeffnen(&d, "pFrmKatAktualisieren");
    }
    pEKatVerName->clear();
    // In name order this switches back through the toggled signal and Nummernfolge; in number
    // order it does nothing.
    pRBKatVerNum->setChecked(true);
}

void TpFrmKatVerwaltung::pBBdruckenClick() {
    Fremd("TpFrmArtDrucken1", "pFrmArtDrucken1");
    pRBKatVerNum->setChecked(true);
    pEKatVerName->clear();
}

void TpFrmKatVerwaltung::pBBexportClick() {
    Dokument().aKatalogNr = ZeileNr(pAdvSGKat->row());
    Fremd("TpFrmArtExport", "pFrmArtExport");
}

void TpFrmKatVerwaltung::pBBsichernClick() {
    // The row is remembered because clearing the search box below may jump to row 1; it is
    // selected again afterwards.
    const int r = pAdvSGKat->row();
    KatalogWahl().AktKatalogNr = ZeileNr(r);
    KatalogWahl().AktKatalogName = ZeileName(r);
    Fremd("TpFrmKatSicherung1", "pFrmKatSicherung1");
    pEKatVerName->clear();
    pAdvSGKat->setCurrentCell(1, r);
    pAdvSGKat->clearRowSelection();
    pAdvSGKat->selectRow(r);
    raise();
}

void TpFrmKatVerwaltung::pBBeinlesenClick() {
    // The restore dialog registered for the manager carries the manager's title.
    Fremd("TpFrmKatAllEinlesen1Verwaltung", "pFrmKatAllEinlesen1");
    // Reading in may have changed the index, so the list is loaded afresh and the text still in
    // the search box applied again.
    Katalogliste_laden();
    SortList();
    Katalog_finden(false);
}

void TpFrmKatVerwaltung::pPMExcelImport1Click() {
    if (Dokument().aKatalogNr.empty()) {
        Melden(this, T("T_105"));
        return;
    }
    // A registered import dialog comes first; the built-in one is the fallback and uses the same
    // form key, so both share one saved placement.
    if (HasDialog("TpFrmArtImportCloud")) {
        // The import of the exchange subsystem, with its six workbook layouts and the app file.
        Fremd("TpFrmArtImportCloud", "pFrmArtImportCloud");
    } else {
        TpFrmKatImport d(this, Dokument().aKatalogNr);
        Oeffnen(&d, "pFrmArtImportCloud");
    }
    Katalog_finden(false);
}

void TpFrmKatVerwaltung::pPMDataSelectImport1Click() {
    Fremd("TpFrmDataSelectXML", "pFrmDataSelectXML");
    Katalog_finden(false);
}

void TpFrmKatVerwaltung::pBBAppClick() {
    if (Dokument().aKatalogNr.empty()) {
        Melden(this, T("T_105"));
        return;
    }
    // Takes name and type from the row as well, so that Dokument() and KatalogWahl() agree when
    // the dialog opens.
    AktuelleZeileUebernehmen();
    Fremd("TpFrmAppImpExp", "pFrmAppImpExp", true);
}

// Opens a copy of the sample workbook from the temp folder, so that what the user types does not
// change the one in the program folder. An earlier copy is overwritten.
void TpFrmKatVerwaltung::pBBMusterClick() {
    JoxPfade p;
    const std::string quelle = JoxStrings::NormalizePath(p.ProgramPath() + "\\Listen\\MusterRududImport.xls");
    const std::string ziel = JoxStrings::NormalizePath(p.SystemTempPath() + "\\MusterRududImport.xls");
    std::error_code ec;
    std::filesystem::copy_file(os::toHostPath(quelle), os::toHostPath(ziel),
                               std::filesystem::copy_options::overwrite_existing, ec);
    // The error code overload does not throw. If the file is missing or the target cannot be
    // written, the message names the source and nothing is opened.
    if (ec) {
        Melden(this, T("T_KAT08") + ": " + quelle);
        return;
    }
    os::openDocument(os::toHostPath(ziel).string());
}

void TpFrmKatVerwaltung::keyPressEvent(QKeyEvent* e) {
    // Ctrl+F12 puts the window back over the main window at its designed size.
    if (e->key() == Qt::Key_F12 && (e->modifiers() & Qt::ControlModifier)) {
        resize(525, 680);
        const QWidget* o = parentWidget();
        // Centres over the parent: at x = 100 and width 1525 the window, 525 wide, goes to 100 +
        // 1000 / 2 = 600. Without a parent only the size is reset.
        if (o) move(o->x() + (o->width() - width()) / 2, o->y() + (o->height() - height()) / 2);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Keys in the search box are offered to the shared filter, which can switch the order or open the
// selected catalogue; the event then goes on to the base class.
bool TpFrmKatVerwaltung::eventFilter(QObject* watched, QEvent* e) {
    if (watched == pEKatVerName) katalogsort::FilterTaste(e, pRBKatVerNum, pRBKatVerAlpha, [this] { pBBbearbeitenClick(); });
    return QDialog::eventFilter(watched, e);
}
