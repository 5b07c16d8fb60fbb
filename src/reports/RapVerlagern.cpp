/*
 * Carries work reports between the open document and a second time-and-material document, by copy
 * or by move. ShowRapVerlagern saves the tab's current report text and runs the chooser; a valid
 * choice there opens the transfer dialog, whose arrows hand the selected report numbers to
 * rapport::MoveReports. The flow and both dialogs share the one state behind Verlagern(): its
 * upper side is the open document, its lower side the chosen one. The pickers answer by writing
 * into the names of the open document, so these are put back after each picker and again at the
 * end of the flow. DokuGewaehlt and ReportToSelect then decide whether the tab reloads its list
 * and which report it selects.
 */
#include "reports/RapVerlagern.h"

#include "conditions/KondiService.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "documents/DocumentWindow.h"
#include "documents/DokuIndexStatus.h"
#include "documents/Dokuauflisten2.h"
#include "documents/Services.h"
#include "documents/GrpSuchen.h"
#include "documents/OpenDocument.h"
#include "documents/Dokumentfenster.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Positionen.h"
#include "reports/RapportDialoge.h"
#include "reports/TpTSRapport.h"

// The state is created at the first call and outlives both dialogs, so the flow of the tab can
// still read ReportToSelect after they are destroyed. Callers get a reference and change the state
// in place.
RapVerlagernStand& Verlagern() {
    static RapVerlagernStand stand;
    return stand;
}

namespace {

QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
// Both conversions go through UTF-8, so a name with umlauts comes back unchanged when pBBokClick
// reads it from a label into the selection.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

void Info(QWidget* w, const std::string& text) {
    const QRect g = w->geometry();
    JoxMessage::Show(1, 0, text, g.x(), g.y(), g.width(), g.height());
}

// The click handlers run inside this wrapper because an exception must not travel out of a slot
// into Qt's event loop. Only std::exception is turned into a message. The lambdas may capture by
// reference since f runs before the call returns.
template <class F>
void Guarded(QWidget* w, F f) {
    try {
        f();
    } catch (const std::exception& e) {
        Info(w, IniTexte::Text("T_9980") + ": " + e.what());
    }
}

QToolButton* HelpButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText("?");
    QObject::connect(b, &QToolButton::clicked, parent, [] { OpenHelpTopic(0); });
    return b;
}

}  // namespace

// --- the chooser -------------------------------------------------------------------------------------

TpFrmRapVerlagern::TpFrmRapVerlagern(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmRapVerlagern");
    auto* v = new QVBoxLayout(this);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    pLOben = label("pLOben");
    pLObenGruppe = label("pLObenGruppe");
    pLObenGruppenBezSKL = label("pLObenGruppenBezSKL");
    pLObenRechnung = label("pLObenRechnung");
    pLObenRechBez = label("pLObenRechBez");
    pLUntenGruppe = label("pLUntenGruppe");
    pLGruppe = label("pLGruppe");
    pLGruppenBezSKL = label("pLGruppenBezSKL");
    pLRechnung = label("pLRechnung");
    pLRechBez = label("pLRechBez");
    pLObenGruppenBez = label("pLObenGruppenBez");
    pLGruppenBez = label("pLGruppenBez");
    pLObenGruppenBez->hide();
    pLGruppenBez->hide();
    pSBUntenGruppe = new QToolButton(this);
    pSBUntenGruppe->setText("...");
    pSBUntenRechnung = new QToolButton(this);
    pSBUntenRechnung->setText("...");
    pBBok = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    pHilfe = HelpButton(this);

    // The frame's layout takes the labels over as children of the frame. The upper panels pass no
    // button, because the open document can't be exchanged here.
    auto panel = [this](QLabel* caption, QLabel* value, QToolButton* button) {
        auto* f = new QFrame(this);
        f->setFrameShape(QFrame::StyledPanel);
        auto* h = new QHBoxLayout(f);
        caption->setMinimumWidth(90);
        h->addWidget(caption);
        h->addWidget(value, 1);
        if (button) h->addWidget(button);
        return f;
    };
    QFont bold = font();
    bold.setBold(true);
    pLOben->setFont(bold);
    pLUntenGruppe->setFont(bold);
    v->addWidget(pLOben);
    v->addWidget(panel(pLObenGruppe, pLObenGruppenBezSKL, nullptr));
    v->addWidget(panel(pLObenRechnung, pLObenRechBez, nullptr));
    // Between the halves: the reports' way down, the document, the way up.
    auto picture = [this](const char* name, QStyle::StandardPixmap kind) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setPixmap(style()->standardIcon(kind).pixmap(32, 32));
        l->setFixedSize(36, 36);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    pImage1 = picture("pImage1", QStyle::SP_FileDialogDetailedView);
    Image1 = picture("Image1", QStyle::SP_ArrowDown);
    Image2 = picture("Image2", QStyle::SP_ArrowUp);
    auto* bilder = new QHBoxLayout;
    bilder->addStretch();
    bilder->addWidget(Image1);
    bilder->addSpacing(24);
    bilder->addWidget(pImage1);
    bilder->addSpacing(24);
    bilder->addWidget(Image2);
    bilder->addStretch();
    v->addLayout(bilder);
    v->addWidget(pLUntenGruppe);
    QFrame* pPGruppe = panel(pLGruppe, pLGruppenBezSKL, pSBUntenGruppe);
    pPGruppe->setObjectName("pPGruppe");
    QFrame* pPRechnung = panel(pLRechnung, pLRechBez, pSBUntenRechnung);
    pPRechnung->setObjectName("pPRechnung");
    v->addWidget(pPGruppe);
    v->addWidget(pPRechnung);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(pHilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(pBBok);
    knoepfe->addWidget(pBBzurueck);
    v->addLayout(knoepfe);
    setFixedWidth(520);
    // Its place is kept, not its size.
    auto* places = new widgets::FormSize(this, "pFrmRapVerlagern");
    places->setRestoreSize(false);
    // A click on a panel or its name label chooses as its button does.
    for (QWidget* w : {static_cast<QWidget*>(pPGruppe), static_cast<QWidget*>(pLGruppenBezSKL),
                       static_cast<QWidget*>(pPRechnung), static_cast<QWidget*>(pLRechBez)})
        w->installEventFilter(this);
    // The event filter reads this number from the clicked widget: 1 opens the project picker, 2
    // the document picker. A widget given the filter but no number would simply pass its clicks
    // on.
    pPGruppe->setProperty("waehlt", 1);
    pLGruppenBezSKL->setProperty("waehlt", 1);
    pPRechnung->setProperty("waehlt", 2);
    pLRechBez->setProperty("waehlt", 2);

    connect(pSBUntenGruppe, &QToolButton::clicked, this, [this] { Guarded(this, [&] { pSBUntenGruppeClick(); }); });
    connect(pSBUntenRechnung, &QToolButton::clicked, this,
            [this] { Guarded(this, [&] { pSBUntenRechnungClick(); }); });
    connect(pBBok, &QPushButton::clicked, this, [this] { Guarded(this, [&] { pBBokClick(); }); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    // This has to come last: it writes into the labels made above, and it fills the shared
    // selection that the pickers and RestoreOpenDocument work from.
    FormActivate();
}

void TpFrmRapVerlagern::showEvent(QShowEvent* e) { QDialog::showEvent(e); }

void TpFrmRapVerlagern::FormActivate() {
    setWindowTitle(Txt("T_1423"));
    pBBok->setText(Txt("T_95"));  // "T_186" reads "Drucken" in the language files
    pBBzurueck->setText(Txt("T_7"));
    pLOben->setText(Txt("T_2464"));
    pLObenGruppe->setText(Txt("T_134"));
    pLObenRechnung->setText(Txt("T_1134"));
    // The upper document is always the open one.
    const OpenDocument& d = Dokument();
    RapVerlagernAuswahl& a = Verlagern().VerlagernAuswahl;
    a.obenOrdner = d.aKBezOrdner;
    a.obenProjekt = d.aBezOrdner;
    a.obenProjektAlias = d.aAliasOrdner;
    a.obenDokKurz = d.aKBezDoku;
    a.obenDok = d.aBezDoku;
    a.obenAlias = d.aAliasDoku;
    pLObenGruppenBezSKL->setText(Q(a.obenOrdner + " / " + a.obenProjekt));
    pLObenGruppenBez->setText(Q(a.obenProjekt));
    pLObenRechBez->setText(Q(a.obenDok));
    // The lower project starts as the open document's; no lower document is chosen yet.
    a.untenOrdner = d.aKBezOrdner;
    // The lower project can be used at once without the project picker, for a transfer between two
    // documents of the same project.
    a.untenProjekt = d.aBezOrdner;
    a.untenProjektAlias.clear();
    pLUntenGruppe->setText(Txt("T_1424") + " / " + Txt("T_1425"));
    pLGruppe->setText(Txt("T_134"));
    pLGruppenBez->setText(Q(d.aBezOrdner));
    pLGruppenBezSKL->setText(Q(d.aKBezOrdner + " / " + d.aBezOrdner));
    pLRechnung->setText(Txt("T_1134"));
    // T_2333 stands in the label as the sign for "no document yet". pBBokClick therefore treats
    // this text like an empty label, and pSBUntenRechnungClick doesn't go on with it.
    pLRechBez->setText(Txt("T_2333"));
}

// The pickers report through the open document's names; the choice goes into the move selection
// and the names are put back at once, so nothing that runs meanwhile takes the other document for
// the open one.
void TpFrmRapVerlagern::RestoreOpenDocument() {
    // The upper half of the selection serves as the backup, which is why only FormActivate writes
    // it. Call this only after FormActivate has run and after a picker's answer has been copied
    // out, as it overwrites that answer.
    OpenDocument& d = Dokument();
    const RapVerlagernAuswahl& a = Verlagern().VerlagernAuswahl;
    d.aKBezOrdner = a.obenOrdner;
    d.aBezOrdner = a.obenProjekt;
    d.aAliasOrdner = a.obenProjektAlias;
    d.aKBezDoku = a.obenDokKurz;
    d.aBezDoku = a.obenDok;
    d.aAliasDoku = a.obenAlias;
}

bool TpFrmRapVerlagern::ChooseTargetProject() {
    OpenDocument& d = Dokument();
    RapVerlagernAuswahl& a = Verlagern().VerlagernAuswahl;
    // The picker gets the lower project through the open document's names, the same way its answer
    // comes back.
    d.aKBezOrdner = a.untenOrdner;
    d.aBezOrdner = a.untenProjekt;
    {
        TpFrmGrpSuchen picker(this);
        ShowPlacedDialog(&picker);
    }
    // The answer must be read between the end of the picker and RestoreOpenDocument: before that
    // it isn't there, afterwards the names are those of the open document again. With an empty
    // alias or short name the lower project stays as it was.
    const bool gewaehlt = !d.aAliasOrdner.empty() && !d.aKBezOrdner.empty();
    if (gewaehlt) {
        a.untenOrdner = d.aKBezOrdner;
        a.untenProjekt = d.aBezOrdner;
        a.untenProjektAlias = d.aAliasOrdner;
    }
    RestoreOpenDocument();
    return gewaehlt;
}

void TpFrmRapVerlagern::pSBUntenGruppeClick() {
    // The result isn't needed, since the labels are filled from the selection, which still holds
    // the former project if none was taken. The document label is cleared in either case, so OK is
    // refused until a document is chosen again.
    ChooseTargetProject();
    const RapVerlagernAuswahl& a = Verlagern().VerlagernAuswahl;
    pLGruppenBezSKL->setText(Q(a.untenOrdner + " / " + a.untenProjekt));
    pLGruppenBez->setText(Q(a.untenProjekt));
    pLRechBez->clear();  // a document chosen before belongs to the other project
}

void TpFrmRapVerlagern::pSBUntenRechnungClick() {
    OpenDocument& d = Dokument();
    RapVerlagernAuswahl& a = Verlagern().VerlagernAuswahl;
    // Without the reset a choice from an earlier picker would count as one from this picker.
    // ShowRapVerlagern reads the same flag after the chooser has closed, so its last value also
    // decides whether the tab reloads its reports.
    DokuPicker().DokuGewaehlt = 0;
    // The picker lists the time-and-material documents of the lower project.
    d.aKBezOrdner = a.untenOrdner;
    {
        TpFrmDokuAuflisten2 picker(this, "2");
        FensterFuerDokument(&picker);
        picker.move(pos() + QPoint(100, 100));
        ShowPlacedDialog(&picker);
    }
    const bool gewaehlt = DokuPicker().DokuGewaehlt == 1;
    if (gewaehlt) {
        pLRechBez->setText(Q(d.aBezDoku));
        // The alias matters most here: together with the project's short name it identifies the
        // lower document for reading and for the transfer, while the other names serve display and
        // comparison.
        a.untenDokKurz = d.aKBezDoku;
        a.untenDok = d.aBezDoku;
        a.untenAlias = d.aAliasDoku;
    }
    RestoreOpenDocument();
    // A chosen document leads straight on to the transfer dialog, without a click on OK. The open
    // document's names have to be back by then, because that dialog and the transfer run while
    // they are in force.
    if (gewaehlt && !a.untenDok.empty() && Q(a.untenDok) != Txt("T_2333")) pBBokClick();
}

void TpFrmRapVerlagern::notice(const char* key) { Info(this, IniTexte::Text(key)); }

void TpFrmRapVerlagern::pBBokClick() {
    // Counts the names still missing. After a change of project the document label is empty, which
    // gives 1; on a fresh chooser it shows T_2333, which also gives 1. Either way the notice
    // appears and the chooser stays open.
    int fehlt = 0;
    for (QLabel* l : {pLObenGruppenBez, pLObenRechBez, pLGruppenBez, pLRechBez})
        if (l->text().isEmpty()) ++fehlt;
    if (pLRechBez->text() == Txt("T_2333")) ++fehlt;
    if (fehlt > 0) {
        notice("T_1428");
        return;
    }
    // The comparison takes project and document name together, so equal document names in two
    // different projects are accepted. The hidden labels are used because the visible ones also
    // contain the project's short name. rapport::MoveReports reports the same document once more
    // through its own refusal.
    if (pLGruppenBez->text() == pLObenGruppenBez->text() && pLRechBez->text() == pLObenRechBez->text()) {
        notice("T_1426");
        return;
    }
    // The transfer dialog reads the selection in its constructor, so the names must be stored
    // before it is created.
    Verlagern().VerlagernAuswahl.untenProjekt = S(pLGruppenBez->text());
    Verlagern().VerlagernAuswahl.untenDok = S(pLRechBez->text());
    {
        TpFrmRapVerlagern2 d;
        const JoxForm f;
        d.move(f.Left("pFrmRapVerlagern2"), f.Top("pFrmRapVerlagern2"));
        // The height is brought into the limits the dialog sets for itself: 80 becomes 600, 750
        // stays, 1000 becomes 900.
        d.resize(d.width(), std::clamp(f.Height("pFrmRapVerlagern2", 80), 600, 900));
        ShowPlacedDialog(&d);
    }
    RestoreOpenDocument();
    // The chooser closes together with the transfer dialog, whether reports were transferred or
    // not; another target needs a new start from the tab.
    accept();
}

void TpFrmRapVerlagern::keyPressEvent(QKeyEvent* e) {
    // Shift+F12 shows the dialog's internal name in the title and goes no further. Other keys must
    // reach QDialog, or Escape would no longer close the dialog.
    if (e->key() == Qt::Key_F12 && (e->modifiers() & Qt::ShiftModifier)) {
        setWindowTitle("Rapverlagern");
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TpFrmRapVerlagern::eventFilter(QObject* o, QEvent* e) {
    // The release is used, not the press, so the picker opens once the mouse button is up again.
    // Returning true ends the event here; otherwise a release on a name label could pass on to the
    // panel around it and open the picker a second time. A widget without the property yields 0
    // and keeps its normal handling.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        const int w = o->property("waehlt").toInt();
        if (w == 1) Guarded(this, [&] { pSBUntenGruppeClick(); });
        if (w == 2) Guarded(this, [&] { pSBUntenRechnungClick(); });
        if (w) return true;
    }
    return QDialog::eventFilter(o, e);
}

// --- the move dialog ---------------------------------------------------------------------------------

TpFrmRapVerlagern2::TpFrmRapVerlagern2(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmRapVerlagern2");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedWidth(688);
    setMinimumHeight(600);
    setMaximumHeight(900);
    resize(688, 600);
    new widgets::FormSize(this, "pFrmRapVerlagern2");
    auto* v = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName("pSplitP1");
    v->addWidget(split, 1);

    // The pointers come in by reference, so one lambda creates the widgets of either half and
    // stores them in the members of that half.
    auto side = [this](QLabel*& titel, QLabel*& gruppe, QLabel*& rechnung, widgets::StringGrid*& g, const char* name) {
        auto* w = new QWidget(this);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        auto* kopf = new QHBoxLayout;
        titel = new QLabel(w);
        QFont bold = titel->font();
        bold.setBold(true);
        titel->setFont(bold);
        gruppe = new QLabel(w);
        rechnung = new QLabel(w);
        kopf->addWidget(titel);
        kopf->addWidget(gruppe, 1);
        kopf->addWidget(rechnung, 1);
        l->addLayout(kopf);
        g = new widgets::StringGrid(w);
        g->setObjectName(name);
        l->addWidget(g, 1);
        return w;
    };
    split->addWidget(side(pLTRechnung1, pLGruppe1, pLRechnung1, pAdvSGOben, "pAdvSGOben"));

    auto* pPZiel = new QWidget(this);
    pPZiel->setObjectName("pPZiel");
    auto* z = new QHBoxLayout(pPZiel);
    pCBoxMenge = new QCheckBox(pPZiel);
    pSBAuf = new QToolButton(pPZiel);
    pSBAuf->setArrowType(Qt::UpArrow);
    pSBAuf->setObjectName("pSBAuf");
    pAdvProgress1 = new QProgressBar(pPZiel);
    pAdvProgress1->setTextVisible(false);
    pSBAb = new QToolButton(pPZiel);
    pSBAb->setArrowType(Qt::DownArrow);
    pSBAb->setObjectName("pSBAb");
    pCBoxKopie = new QCheckBox(pPZiel);
    z->addWidget(pCBoxMenge);
    z->addStretch();
    z->addWidget(pSBAuf);
    z->addWidget(pAdvProgress1, 1);
    z->addWidget(pSBAb);
    z->addStretch();
    z->addWidget(pCBoxKopie);
    split->addWidget(pPZiel);
    split->addWidget(side(pLTRechnung2, pLGruppe2, pLRechnung2, pAdvSGUnten, "pAdvSGUnten"));
    // The indexes follow the order of addWidget: 0 is the upper list, 1 the bar with the arrows, 2
    // the lower list. The bar can't be dragged shut, and extra height goes to the two lists. A
    // further part put in between would shift these numbers.
    split->setCollapsible(1, false);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(2, 1);

    auto* unten = new QHBoxLayout;
    pHilfe = HelpButton(this);
    pBBzurueck = new QPushButton(this);
    unten->addWidget(pHilfe);
    unten->addStretch();
    unten->addWidget(pBBzurueck);
    v->addLayout(unten);

    setWindowTitle(Txt("T_1423") + " (" + Txt("T_1429") + ")");
    pBBzurueck->setText(Txt("T_7"));
    pLTRechnung1->setText(Txt("T_2464"));
    pLTRechnung2->setText(Txt("T_1424") + " / " + Txt("T_1425"));
    pCBoxKopie->setText(Txt("T_80"));  // "T_423" reads "nach" in the language files
    pCBoxKopie->setChecked(true);
    pCBoxMenge->setText(Txt("T_2327"));
    const RapVerlagernAuswahl& a = Verlagern().VerlagernAuswahl;
    pLGruppe1->setText(Q(a.obenProjekt));
    pLRechnung1->setText(Q(a.obenDok));
    pLGruppe2->setText(Q(a.untenProjekt));
    pLRechnung2->setText(Q(a.untenDok));
    // LoadReportGrid sets its grid up again itself, but it returns early for a document without an
    // alias. This first set-up gives such a grid its headings and empty rows nonetheless.
    SetUpReportGrid(1);
    SetUpReportGrid(2);
    LoadReportGrid(1);
    LoadReportGrid(2);
    pAdvSGUnten->clearRowSelection();
    pAdvProgress1->setValue(0);
    pAdvProgress1->hide();
    untenGeaendert = false;
    // The rows to transfer are those of the grid worked in last.
    pAdvSGOben->onEnter = [this] { pAdvSGUnten->clearRowSelection(); };
    pAdvSGUnten->onEnter = [this] { pAdvSGOben->clearRowSelection(); };
    // A plain click selects the clicked row alone; Ctrl+click adds or removes rows.
    for (widgets::StringGrid* g : {pAdvSGOben, pAdvSGUnten}) {
        g->viewport()->installEventFilter(this);
        g->onClickCell = [this, g](int, int row) {
            // Row 0 is the title row and is never selected. The callback receives only column and
            // row, so the modifier keys come from klickTasten_, which the event filter stored at
            // the press.
            if (!(klickTasten_ & (Qt::ControlModifier | Qt::ShiftModifier)) && row > 0) g->selectRow(row);
        };
    }
    connect(pSBAb, &QToolButton::clicked, this, [this] { Guarded(this, [&] { MoveReports(Down); }); });
    connect(pSBAuf, &QToolButton::clicked, this, [this] { Guarded(this, [&] { MoveReports(Up); }); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::accept);
}

// Side 1 is the upper, open document; another number means the lower one, as in grid(). The value
// is built anew from the shared selection at each call.
rapport::Doc TpFrmRapVerlagern2::doc(int side) const {
    const RapVerlagernAuswahl& a = Verlagern().VerlagernAuswahl;
    return side == 1 ? rapport::Doc{a.obenOrdner, a.obenAlias} : rapport::Doc{a.untenOrdner, a.untenAlias};
}

void TpFrmRapVerlagern2::SetUpReportGrid(int side) {
    widgets::StringGrid* g = grid(side);
    widgets::GridOptions o;
    o.editing = false;
    o.rowSelect = false;  // only the chosen rows look chosen, not the cursor's
    o.disjunctRowSelect = true;
    o.autoNumber = true;
    g->setOptions(o);
    // Only enlarges the grid, to a title row and 50 rows. LoadReportGrid has already set the size
    // when it calls this, and a longer list must not be cut back here.
    if (g->rowCount() < 51) g->setRowCount(51);
    g->setColCount(5);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->clearCells();
    g->clearRowSelection();
    g->setDefaultRowHeight(18);
    g->setColWidth(0, 25);
    g->setColWidth(1, 80);
    g->setColWidth(2, 350);
    g->setColWidth(3, 350);
    // Column 4 holds the description that LoadReportGrid fills in without showing it.
    g->hideColumn(4);
    g->setCell(1, 0, IniTexte::Text("T_950"));
    g->setCell(2, 0, IniTexte::Text("T_1248"));
    g->setCell(3, 0, IniTexte::Text("T_760"));
    if (side == 2) JoxLogfile::WriteLog("RapKopf", "50 Zeilen", "");
}

void TpFrmRapVerlagern2::LoadReportGrid(int side) {
    const rapport::Doc d = doc(side);
    if (d.alias.empty()) return;
    const std::vector<rapport::Kopf> rows = rapport::ReadHeaders(d);
    // MoveReports uses this count later to scroll to the end of the list, as the grid's own row
    // count includes the empty rows.
    count_[side] = static_cast<int>(rows.size());
    widgets::StringGrid* g = grid(side);
    g->setUpdatesEnabled(false);
    // One row more than the reports because of the title row, and never under 51: 12 reports give
    // 51 rows, 73 give 74. The size comes before SetUpReportGrid, which clears the cells, and the
    // cells are filled only after that.
    g->setRowCount(std::max<int>(count_[side], 50) + 1);
    SetUpReportGrid(side);
    const bool ohne = rapport::OhneHochkomma();
    int r = 1;
    for (const rapport::Kopf& k : rows) {
        // CollectSelectedReports takes the numbers from this column as text, so what stands here
        // is what the transfer receives.
        g->setCell(1, r, rapport::ListForm(k.pkey, ohne));
        g->setCell(2, r, k.periode);
        g->setCell(3, r, posi::RtfNachText(k.hinweis));
        g->setCell(4, r, k.beschrieb);
        ++r;
    }
    g->setUpdatesEnabled(true);
}

int TpFrmRapVerlagern2::CollectSelectedReports(int side) {
    numbers_.clear();
    widgets::StringGrid* g = grid(side);
    for (int r = 1; r < g->rowCount(); ++r) {
        if (!g->isRowSelected(r)) continue;
        const std::string nr = g->cell(1, r);
        // The first row without a number ends the reports, and only filler rows follow. With 12
        // reports and rows 3, 5 and 20 selected, the result is the numbers of rows 3 and 5. The
        // numbers keep the order of the rows, not that of the clicks.
        if (nr.empty()) break;
        numbers_.push_back(nr);
    }
    return static_cast<int>(numbers_.size());
}

void TpFrmRapVerlagern2::MoveReports(Direction direction) {
    // The progress callback processes events and the replacement number opens a dialog, both in
    // the middle of a run. A second run started from there would overwrite numbers_, so it is
    // turned away here.
    if (running_) return;
    const int gibt = direction == Down ? 1 : 2, nimmt = direction == Down ? 2 : 1;
    pAdvProgress1->setValue(0);
    pAdvProgress1->show();
    if (CollectSelectedReports(gibt) == 0) {
        Info(this, IniTexte::Text("T_3026"));
        return;
    }
    running_ = true;
    pSBAb->setEnabled(false);
    pSBAuf->setEnabled(false);
    // The destructor releases the buttons on every way out: the early return, the normal end and
    // an exception. On an exception it runs before Guarded shows its message, so the dialog is
    // usable again by then.
    struct Ende {
        TpFrmRapVerlagern2* d;
        ~Ende() {
            d->running_ = false;
            d->pSBAb->setEnabled(true);
            d->pSBAuf->setEnabled(true);
        }
    } ende{this};
    pAdvProgress1->setMaximum(static_cast<int>(numbers_.size()));
    rapport::MoveRequest r;
    r.from = doc(gibt);
    r.to = doc(nimmt);
    r.numbers = numbers_;
    r.copy = pCBoxKopie->isChecked();
    r.mengenNull = pCBoxMenge->isChecked();
    // The open document is always the upper one, whichever direction the reports take.
    r.offenAlias = Verlagern().VerlagernAuswahl.obenAlias;
    // Runs when a number conflicts: the user is asked in a dialog of its own, and the number given
    // there goes back to the transfer that is waiting for it.
    r.ersatzNummer = [this](std::int64_t conflicting) {
        TpFrmNotfallRapNr d(this, conflicting);
        ShowPlacedDialog(&d);
        return d.number();
    };
    r.fortschritt = [this](int n) {
        pAdvProgress1->setValue(n);
        // Lets the bar repaint during the transfer. User input is held back meanwhile, so a click
        // can't close the dialog under the running transfer.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const rapport::MoveResult res = rapport::MoveReports(r);
    if (res.refusal == rapport::MoveRefusal::SameDocument) Info(this, IniTexte::Text("T_1426"));
    if (res.refusal == rapport::MoveRefusal::InUse) Info(this, IniTexte::Text("T_9983"));
    if (!res.cloudMessage.empty()) Info(this, res.cloudMessage);
    if (res.refusal == rapport::MoveRefusal::Failed) Info(this, IniTexte::Text("T_9982"));
    // With nothing transferred the grids, the selection and the shared state stay as they are. The
    // next line needs this check too, since back() requires at least one number in the result.
    if (res.moved == 0) return;
    // The result's number is taken, not the selected one, because a conflict may have given the
    // report another number. If several runs follow each other, the last one counts.
    Verlagern().ReportToSelect = res.numbers.back();
    // The lower document changes when it receives reports, and also when it gives them away
    // without a copy. Only copying upwards leaves it as it was.
    if (direction == Down || !r.copy) untenGeaendert = true;
    // The index amount of a changed document that is not open follows now; the open one's follows
    // when the dialog has closed.
    for (const rapport::Doc* changed : {&r.to, &r.from})
        if ((changed == &r.to || !r.copy) && changed->alias != Verlagern().VerlagernAuswahl.obenAlias) {
            // The receiver always gets here unless it is the open document, the giver only when
            // its reports left it. Moving up without a copy therefore updates the lower document
            // as giver, and copying up updates neither.
            std::vector<std::string> nummern;
            // The amount is computed over all reports the document has now, not just the
            // transferred ones, so the headers are read again after the transfer.
            for (const rapport::Kopf& k : rapport::ReadHeaders(*changed)) nummern.push_back(std::to_string(k.pkey));
            rapport::IndexBetragSetzen(*changed, Kondi_Endbetrag_Dokument({changed->ordner, changed->alias}, true, nummern));
            // The amount's computation stores the document's conditions: its cloud copy follows them.
            if (Tenant().CloudModus)
                if (const auto c = JoxPCloud::CopyDocumentBack(changed->alias, changed->ordner); !c.message.empty())
                    Info(this, c.message);
        }
    pAdvProgress1->setValue(0);
    LoadReportGrid(gibt);
    LoadReportGrid(nimmt);
    grid(gibt)->clearRowSelection();
    widgets::StringGrid* g = grid(nimmt);
    const int sichtbar = std::max(1, g->viewport()->height() / 18);
    // Scrolls so that the last report stands about mid-height, with empty rows below it. At a
    // height of 360 pixels and rows of 18, 20 rows are visible; with 40 reports the top row
    // becomes 40 - 10 = 30. Short lists would give a negative row and start at 1.
    g->setTopRow(std::max(1, count_[nimmt] - sichtbar / 2));
    pAdvProgress1->hide();
}

// Accepting, rejecting and closing the window all end in done, so the notice about the changed
// lower document appears whichever way the user leaves. It comes before QDialog::done, while the
// dialog is still there to be its owner.
void TpFrmRapVerlagern2::done(int r) {
    if (untenGeaendert) {
        QString text = Txt("T_2955");
        // The language text carries "xx", in either case, as the place for the document's name.
        text.replace("xx", Q(Verlagern().VerlagernAuswahl.untenDok), Qt::CaseInsensitive);
        Info(this, S(text));
    }
    QDialog::done(r);
}

bool TpFrmRapVerlagern2::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        // The filter sees the press before the grid does, so the keys are already stored when the
        // grid calls onClickCell. The event isn't consumed, or the grid would get no clicks at
        // all.
        klickTasten_ = static_cast<QMouseEvent*>(e)->modifiers();
        // A click works in that grid as entering it does.
        if (o == pAdvSGOben->viewport()) pAdvSGUnten->clearRowSelection();
        if (o == pAdvSGUnten->viewport()) pAdvSGOben->clearRowSelection();
    }
    return QDialog::eventFilter(o, e);
}

void TpFrmRapVerlagern2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F12 && (e->modifiers() & Qt::ShiftModifier)) {
        setWindowTitle("Rapverlagern2");
        return;
    }
    QDialog::keyPressEvent(e);
}

// --- the flow of the tab --------------------------------------------------------------------------

void ShowRapVerlagern(TpTSRapport& tab) {
    JoxLogfile::ShowVideoTopic("REG08");
    // The row is remembered now because the list is reloaded later, and the report in it may then
    // be gone. The text is saved before the dialogs open, so that the transfer meets the report as
    // last edited.
    const int zeile = tab.pAdvSGRapportListeK->row();
    tab.SaveReportText(zeile);
    // The pickers change the selection texts while the user browses other documents.
    OpenDocument& d = Dokument();
    // A copy, not a reference: the pickers change the object behind d, and a reference would
    // change along with it.
    const OpenDocument vorher = d;
    DokuPicker().DokuGewaehlt = 0;
    // Zero means that nothing was transferred. Without the reset the number from an earlier run
    // would be selected.
    Verlagern().ReportToSelect = 0;
    {
        TpFrmRapVerlagern c;
        const JoxForm f;
        c.move(f.Left("pFrmRapVerlagern"), f.Top("pFrmRapVerlagern"));
        ShowPlacedDialog(&c);
    }
    // Only the six names the pickers work with are put back. Copying the whole structure would
    // also undo other changes made to it in the meantime.
    d.aKBezOrdner = vorher.aKBezOrdner;
    d.aBezOrdner = vorher.aBezOrdner;
    d.aAliasOrdner = vorher.aAliasOrdner;
    d.aAliasDoku = vorher.aAliasDoku;
    d.aKBezDoku = vorher.aKBezDoku;
    d.aBezDoku = vorher.aBezDoku;
    if (DokuPicker().DokuGewaehlt == 1) {
        // The open document's row of the index is written before its reports are shown again.
        if (DocumentWindow* w = CurrentDocumentWindow()) w->SaveOpenDocument(0);
        tab.LoadReportHeaders();
        // The number may exist only in the other document, for example after a move down.
        // FindReportRow has to find it in the open document's list, where row 0 is the title;
        // otherwise the branch below picks a neighbour.
        if (Verlagern().ReportToSelect > 0 && tab.FindReportRow(Verlagern().ReportToSelect) > 0) {
            tab.SelectReportInList(Verlagern().ReportToSelect);
        } else {
            // A report moved out: the one now in its row, else the last one.
            std::string nr = tab.pAdvSGRapportListeK->cell(1, std::max(1, zeile));
            // If the report in row 3 of 5 moved out, row 3 now shows the former fourth. If the
            // fifth moved out, row 5 is empty and the last remaining report is taken.
            if (nr.empty()) nr = tab.LastReportNumberText();
            tab.SelectReportInList(rapport::NumberOf(nr));
        }
    }
    // A transfer changes the open document's reports (a move out of it, or one up into it): its
    // totals follow before the index row takes them.
    if (DokuPicker().DokuGewaehlt == 1 || tab.CurrentReportNumber() == 0) Kondi_neu_berechnen_Hauptfenster();
    // The index row follows the document's reports; the status is the one the document shows, not 0.
    DocumentWindow* w = CurrentDocumentWindow();
    // Without a document window both pointers stay null: the status then comes from the open
    // document's data and the amount is 0.
    auto* status = w ? w->Control<QComboBox>("pCBStatus") : nullptr;
    auto* erhalten = w ? w->Control<QLineEdit>("pEerhalten") : nullptr;
    // A combo box with no entry chosen returns -1, which is raised to 0 here.
    Doku_set_Status(1, status ? std::max(0, status->currentIndex()) : d.DokStatusIndex, "",
                    erhalten ? JoxStrings::ToNumber(erhalten->text().toStdString(), false) : 0);
}
