/*
 * Runs the tab on which a document's work reports are listed, written, ordered and opened. The
 * list grid is the working copy: LoadReportHeaders fills it, typing goes from the editor into the
 * cells of the current row, and SaveReportText hands those cells to the rapport functions once
 * document.RapporttextGeaendert is set. A row change, the editor's loss of focus and several
 * commands therefore save first and move on afterwards. ShowReportNumber sets the shared current
 * report number together with the labels on the positions tab. VerbindePositionen leads the other
 * way, so that a report can be stepped or picked from the positions tab.
 */
#include "reports/TpTSRapport.h"

#include <QApplication>
#include <QColorDialog>
#include <QIcon>
#include <QSignalBlocker>
#include <QTextCursor>

#include <tuple>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QTextBlock>

#include "conditions/KondiService.h"
#include "documents/Dokumentfenster.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "platform/ini/Cp1252.h"
#include "platform/widgets/SearchReplace.h"
#include "platform/widgets/WaitPanel.h"
#include "positions/TpTSPositionen.h"
#include "positions/PosiRegie.h"
#include "positions/Positionen.h"
#include "positions/TpPosiGrid.h"
#include "reports/RapVerlagern.h"
#include "reports/RapportDialoge.h"

namespace {

QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }

// The message gets the rectangle of the top-level window that w sits in, not that of w itself.
void Notice(QWidget* w, const std::string& text, int picture = 0) {
    const QRect g = w->window()->geometry();
    JoxMessage::Show(1, picture, text, g.x(), g.y(), g.width(), g.height());
}

// Runs a user's command; nothing thrown leaves the event handler.
template <class F>
void Guarded(QWidget* w, F f) {
    try {
        f();
    } catch (const std::exception& e) {
        // A standard exception adds its own words to the general text; anything else thrown has
        // none to give and shows the general text alone.
        Notice(w, IniTexte::Text("T_9980") + ": " + e.what(), 2);
    } catch (...) {
        Notice(w, IniTexte::Text("T_9980"), 2);
    }
}

// Looks the label up by name at each call. The result is null when no document window is current
// or the window has no such label, so callers test it before use.
QLabel* PositionsLabel(const char* name) {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Control<QLabel>(name) : nullptr;
}

}  // namespace

// The order matters: the controls are made first, the format bar has to exist before Arrange
// places it, and the handlers are connected last, so the texts and sizes set here run none of
// them.
TpTSRapport::TpTSRapport(OpenDocument& d, QWidget* parent) : DocumentTab("pTSRapport", parent), document(d) {
    TPTSRAPPORT_CONTROLS(DOCUMENT_TAB_MAKE)
    auto* lay = new QHBoxLayout(pLMDBPRapBearb);
    lay->setContentsMargins(0, 0, 0, 0);
    // The position in this array is the button's index in panelButton, and wire() connects the
    // commands by that index. A caption moved here needs its connection moved as well.
    const char* keys[] = {"T_76", "T_9984", "T_79", "T_80", "T_9985"};
    for (int i = 0; i < 5; ++i) {
        panelButton[i] = new QToolButton(pLMDBPRapBearb);
        panelButton[i]->setObjectName(QString("pLMDBPRapBearb%1").arg(i));
        panelButton[i]->setText(Txt(keys[i]));
        lay->addWidget(panelButton[i]);
    }
    pLRapNr->setText(Txt("T_284"));
    pLRapDat->setText(Txt("T_265"));
    pLTAnzRapporte->setText(Txt("T_424"));
    pBBRapAuf->setText("▲");
    pBBRapAb->setText("▼");
    pBBRapBearbeiten->setText(Txt("T_78") + " (F3)");
    pLMDBRapTxtDel->setText(Txt("T_907"));
    pSBRapportKsearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    pSBRapportKsearch->setToolTip(Txt("H_241"));
    pTBRegie->setText(Txt("T_EDT47"));
    pTBRegie->setCheckable(true);
    QFont bold = pTBRegie->font();
    bold.setBold(true);
    pTBRegie->setFont(bold);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20}) pLMDFontSizeComboBoxRaptxt->addItem(QString::number(size));
    pLMDFontSizeComboBoxRaptxt->setCurrentText("10");
    BuildFormatBar();
    pLMDRERaptxt->setMinimumHeight(160);
    pAdvSGRapportListeK->setMinimumHeight(240);
    // Beside the current report's panel also in the narrowest window; the list scrolls its columns.
    pAdvSGRapportListeK->setMinimumWidth(420);
    Arrange();
    SetUpReportListGrid();
    pAdvSGRapportListeK->setRowCount(51);
    wire();
}

// The list on the left, the current report and its text on the right.
void TpTSRapport::Arrange() {
    // The tab's existing grid layout is emptied and filled anew. Deleting a layout item does not
    // delete its widget, so the controls live on as children of the tab and can be added again
    // below.
    auto* g = qobject_cast<QGridLayout*>(layout());
    if (!g) return;
    while (QLayoutItem* it = g->takeAt(0)) delete it;
    // These controls get no cell in the new arrangement; hidden, they don't lie over the others at
    // their old place.
    for (QWidget* w : {static_cast<QWidget*>(pPRapKopf1), static_cast<QWidget*>(pPRapportListeK),
                       static_cast<QWidget*>(pPRapTotal),
                       static_cast<QWidget*>(pLRapTotal), static_cast<QWidget*>(pLTRapportTot),
                       static_cast<QWidget*>(pLRapporte)})
        w->hide();
    pLmdLRapport->setText("<b>" + Txt("T_391") + "</b>");
    pLRaptxt->setText(Txt("T_418"));
    pLRapSort->setText(Txt("T_1451"));
    g->addWidget(pLmdLRapport, 0, 0, 1, 6);
    g->addWidget(pLMDBPRapBearb, 1, 0, 1, 2);
    g->addWidget(pLRapSort, 1, 2);
    g->addWidget(pBBRapAuf, 1, 3);
    g->addWidget(pBBRapAb, 1, 4);
    g->addWidget(pSBRapportKsearch, 1, 5);
    // The list spans rows 2 to 9 beside everything on the right. Row 8 alone has a row stretch, so
    // extra height goes to the list and to the text editor, which covers rows 7 and 8.
    g->addWidget(pAdvSGRapportListeK, 2, 0, 8, 2);
    g->addWidget(pLRapNr, 2, 2);
    g->addWidget(pPRapNr, 2, 3, 1, 3);
    g->addWidget(pLRapDat, 3, 2);
    g->addWidget(pPRapPeriode, 3, 3, 1, 3);
    g->addWidget(pLTAnzRapporte, 4, 2);
    g->addWidget(pLAnzRapporte, 4, 3, 1, 3);
    g->addWidget(pLRaptxt, 5, 2);
    g->addWidget(pLMDFontSizeComboBoxRaptxt, 5, 4);
    g->addWidget(pLMDBRapTxtDel, 5, 5);
    g->addWidget(pTBRegieLeiste, 6, 2, 1, 4);
    g->addWidget(pLMDRERaptxt, 7, 2, 2, 4);
    g->addWidget(pBBTxtBauRapKopf, 9, 2);
    g->addWidget(pBBRapBearbeiten, 9, 3, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(8, 1);
    pPRapNr->setFrameShape(QFrame::Panel);
    pPRapNr->setFrameShadow(QFrame::Sunken);
    pPRapPeriode->setFrameShape(QFrame::Panel);
    pPRapPeriode->setFrameShadow(QFrame::Sunken);
}

// Built afresh at each call from the document's folder and alias, so it follows the open document
// and must not be kept across a change of it.
rapport::Doc TpTSRapport::Doc() const { return {document.aKBezOrdner, document.aAliasDoku}; }

void TpTSRapport::wire() {
    auto* g = pAdvSGRapportListeK;
    g->onRowChanging = [this, g](int oldRow, int newRow, bool& allow) {
        // The header row and the empty rows below the last report refuse the cursor, so moving
        // through the list ends at the last report.
        if (newRow < 1 || g->cell(1, newRow).empty()) {
            allow = false;
            return;
        }
        Guarded(this, [&] {
            // The old report is saved before the new one is shown, because showing replaces the
            // editor's content. Reversed, changes not yet stored would be lost from the editor.
            SaveReportText(oldRow);
            ShowReportHeaderRow(newRow);
        });
    };
    g->onEnter = [] { JoxLogfile::ShowVideoTopic("REG02"); };
    g->onDblClickCell = [this](int, int row) {
        if (row > 0) Guarded(this, [&] { OpenReportPositions(); });
    };
    g->onFixedCellClick = [this](int col, int row) {
        if (row == 0) Guarded(this, [&] { SortReportList(col); });
    };
    g->onKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) Guarded(this, [&] { OpenReportPositions(); });
        // F5 makes a new report only while the work report mode is on; F3 opens the positions in
        // either case.
        if (key == Qt::Key_F5 && Dokument().RegieModus) Guarded(this, [&] { NewReport(0); });
    };
    connect(pLMDRERaptxt, &QTextEdit::textChanged, this, [this] {
        if (pLMDRERaptxt->signalsBlocked()) return;
        // Typing reaches the grid cells at once but is not stored here. The mark tells
        // SaveReportText that there is something to store, at the next row change, loss of focus
        // or command that saves.
        document.RapporttextGeaendert = 1;
        TakeReportText();
    });
    pLMDRERaptxt->installEventFilter(this);
    pPRapNr->installEventFilter(this);
    connect(pTBRegie, &QToolButton::clicked, this, [this](bool on) {
        pLMDRERaptxt->setSelBold(on);
        document.RapporttextGeaendert = 1;
        TakeReportText();
    });
    connect(pLMDFontSizeComboBoxRaptxt, &QComboBox::activated, this, [this](int) {
        pLMDRERaptxt->setSelFontSize(pLMDFontSizeComboBoxRaptxt->currentText().toDouble());
        document.RapporttextGeaendert = 1;
        TakeReportText();
    });
    connect(pSBRapportKsearch, &QToolButton::clicked, this, [this] {
        JoxLogfile::ShowVideoTopic("REG12");
        pAdvSGRapportListeK->setSearchFooterVisible(true);
    });
    connect(panelButton[0], &QToolButton::clicked, this, [this] { Guarded(this, [&] { NewReport(0); }); });
    connect(panelButton[1], &QToolButton::clicked, this, [this] { Guarded(this, [&] { ChangeReport(); }); });
    connect(panelButton[2], &QToolButton::clicked, this, [this] { Guarded(this, [&] { DeleteFlow(); }); });
    connect(panelButton[3], &QToolButton::clicked, this, [this] { Guarded(this, [&] { NewReport(1); }); });
    connect(panelButton[4], &QToolButton::clicked, this, [this] {
        Guarded(this, [&] {
            // An empty number field means that no report has been shown yet, so there is nothing
            // the dialog could work on and a notice appears instead.
            if (pPRapNr->text().isEmpty()) Notice(this, IniTexte::Text("T_1432"));
            else ShowRapVerlagern(*this);
        });
    });
    connect(pBBRapAuf, &QPushButton::clicked, this, [this] {
        JoxLogfile::ShowVideoTopic("REG11");
        Guarded(this, [&] { MoveReportUp(pAdvSGRapportListeK->row()); });
    });
    connect(pBBRapAb, &QPushButton::clicked, this, [this] {
        JoxLogfile::ShowVideoTopic("REG11");
        Guarded(this, [&] { MoveReportDown(pAdvSGRapportListeK->row()); });
    });
    connect(pBBRapBearbeiten, &QPushButton::clicked, this, [this] { Guarded(this, [&] { OpenReportPositions(); }); });
    connect(pLMDBRapTxtDel, &QToolButton::clicked, this, [this] { Guarded(this, [&] { ClearReportText(); }); });
}

void TpTSRapport::showEvent(QShowEvent* e) {
    JoxLogfile::ShowVideoTopic("REG01");
    DocumentTab::showEvent(e);
}

// Gives null until BuildFormatBar has made the bar, and for names the bar doesn't hold.
QToolButton* TpTSRapport::FormatButton(const char* name) const {
    return pTBRegieLeiste ? pTBRegieLeiste->findChild<QToolButton*>(name) : nullptr;
}

// Bold (pTBRegie) and the other formats the stored text keeps; each change marks the text as
// changed, as typing does.
void TpTSRapport::BuildFormatBar() {
    pTBRegieLeiste = new QFrame(this);
    pTBRegieLeiste->setObjectName("pTBRegieLeiste");
    auto* h = new QHBoxLayout(pTBRegieLeiste);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    h->addWidget(pTBRegie);
    auto* re = pLMDRERaptxt;
    auto changed = [this] {
        document.RapporttextGeaendert = 1;
        TakeReportText();
    };
    // Makes one button of the bar and returns it, so the caller can still set its font. The helper
    // itself is used only within this method, but the click handler outlives it and therefore
    // holds action and changed as copies.
    auto add = [&](const char* name, const QString& text, const char* tipKey, auto action, bool checkable = false,
                   const char* icon = nullptr) {
        auto* b = new QToolButton(pTBRegieLeiste);
        b->setObjectName(name);
        // The text stands in where the desktop's icon theme has no such icon.
        if (icon && QIcon::hasThemeIcon(icon)) b->setIcon(QIcon::fromTheme(icon));
        else b->setText(text);
        b->setToolTip(Txt(tipKey));
        b->setCheckable(checkable);
        b->setFocusPolicy(Qt::NoFocus);  // the editor keeps its selection
        h->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, action, changed](bool on) {
            Guarded(this, [&] {
                // The format is applied first and marked afterwards, so TakeReportText reads the
                // text with its new format. If the action throws, the mark is not set here.
                action(on);
                changed();
            });
        });
        return b;
    };
    pTBRegie->setFocusPolicy(Qt::NoFocus);
    pTBRegie->setToolTip(Txt("T_99711"));
    QFont f = font();
    f.setItalic(true);
    add("pTBKursiv", Txt("T_EDT48"), "T_99712", [re](bool on) { re->setSelItalic(on); }, true)->setFont(f);
    f.setItalic(false);
    f.setUnderline(true);
    add("pTBUnterstrichen", Txt("T_EDT49"), "T_99713", [re](bool on) { re->setSelUnderline(on); }, true)->setFont(f);
    add("pTBFarbe", "A", "T_99714", [re, this](bool) {
        const QColor c = QColorDialog::getColor(re->selColor(), this);
        // A cancelled colour dialog returns an invalid colour, and the selection keeps the one it
        // has.
        if (c.isValid()) re->setSelColor(c);
    });
    add("pTBKopieren", "C", "T_80", [re](bool) { re->copy(); }, false, "edit-copy");
    add("pTBAusschneiden", "\xE2\x9C\x82", "T_99716", [re](bool) { re->cut(); }, false, "edit-cut");
    add("pTBEinfuegen", "V", "T_99717", [re](bool) { re->paste(); }, false, "edit-paste");
    add("pTBRueckgaengig", "\xE2\x86\xB6", "T_99718", [re](bool) { re->undo(); }, false, "edit-undo");
    add("pTBWiederholen", "\xE2\x86\xB7", "T_99719", [re](bool) { re->redo(); }, false, "edit-redo");
    const std::tuple<const char*, richtext::Align, const char*, const char*> align[] = {
        {"pTBLinksbuendig", richtext::Align::Left, "\xE2\x87\xA4", "T_99720"},
        {"pTBZentriert", richtext::Align::Center, "\xE2\x86\x94", "T_99721"},
        {"pTBRechtsbuendig", richtext::Align::Right, "\xE2\x87\xA5", "T_99722"},
        {"pTBBlock", richtext::Align::Justify, "\xE2\x89\xA1", "T_99723"}};
    for (const auto& [name, a, text, tip] : align) {
        // A structured binding can't be captured by a lambda before C++20, hence the plain copy.
        const richtext::Align al = a;
        add(name, text, tip, [re, al](bool) { re->setParaAlignment(al); });
    }
    // This button is not checkable, so the new state comes from the editor: the opposite of what
    // holds at the cursor. The numbering, subscript and superscript buttons work the same way.
    add("pTBAufzaehlung", "\xE2\x80\xA2", "T_99724", [re](bool) { re->setBullets(!re->bullets()); });
    add("pTBNummerierung", "1.", "T_RTF12", [re](bool) { re->setNumbering(!re->numbering()); });
    // Indents in steps of 5 mm (283 twips), never below 0; the first-line and right indents stay.
    add("pTBEinruecken", "\xE2\x86\x92", "T_99725", [re](bool) { re->changeIndent(283); });
    add("pTBAusruecken", "\xE2\x86\x90", "T_99726", [re](bool) { re->changeIndent(-283); });
    add("pTBTiefgestellt", "x\xE2\x82\x82", "T_RTF14", [re](bool) { re->setSelSubscript(!re->selSubscript()); });
    add("pTBHochgestellt", "x\xC2\xB2", "T_RTF13", [re](bool) { re->setSelSuperscript(!re->selSuperscript()); });
    // The search window changes the text through the editor, whose change event marks it.
    auto* replace = new QToolButton(pTBRegieLeiste);
    replace->setObjectName("pTBErsetzen");
    replace->setText("\xE2\x8C\x95");
    replace->setToolTip(Txt("T_RTF01"));
    replace->setFocusPolicy(Qt::NoFocus);
    h->addWidget(replace);
    connect(replace, &QToolButton::clicked, this, [this, re] {
        Guarded(this, [&] { FensterFuerDokument(widgets::SearchReplace::Open(re, Txt)); });
    });
    h->addStretch();
    // The check marks follow the format at the cursor.
    connect(re, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat&) { SyncFormatMarks(); });
    // Both signals are needed: the format can change without the cursor moving, and the cursor can
    // move to another paragraph or selection without the character format changing.
    connect(re, &QTextEdit::cursorPositionChanged, this, [this] { SyncFormatMarks(); });
}

void TpTSRapport::SyncFormatMarks() {
    auto* re = pLMDRERaptxt;
    for (auto [b, on] : {std::pair{static_cast<QToolButton*>(pTBRegie), re->selBold()},
                         {FormatButton("pTBKursiv"), re->selItalic()},
                         {FormatButton("pTBUnterstrichen"), re->selUnderline()}}) {
        if (!b) continue;
        // The mark only reflects the text here; with the button's signals blocked, setting it
        // can't act on the text in turn.
        const QSignalBlocker block(b);
        b->setChecked(on);
    }
}

// Watches the number field and the text editor. Returning true ends the event there, so F3 never
// reaches the editor as a key; focus events are passed on after their work is done.
bool TpTSRapport::eventFilter(QObject* o, QEvent* e) {
    // The number is changed through "ändern", not here: the user is told so.
    if (o == pPRapNr && e->type() == QEvent::MouseButtonRelease) {
        Notice(this, IniTexte::Text("T_1336"));
        return true;
    }
    if (o == pLMDRERaptxt && e->type() == QEvent::FocusIn) JoxLogfile::ShowVideoTopic("REG09");
    if (o == pLMDRERaptxt) {
        // Leaving the editor stores the text. The format bar's buttons take no focus, so a click
        // on them neither saves nor loses the selection.
        if (e->type() == QEvent::FocusOut) Guarded(this, [&] { SaveReportText(pAdvSGRapportListeK->row()); });
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
            Guarded(this, [&] { OpenReportPositions(); });
            return true;
        }
    }
    return DocumentTab::eventFilter(o, e);
}

// --- the list -------------------------------------------------------------------------------------

void TpTSRapport::SetUpReportListGrid() {
    auto* g = pAdvSGRapportListeK;
    widgets::GridOptions o;
    o.editing = false;
    o.rowSelect = true;
    o.disjunctRowSelect = false;
    o.autoNumber = true;
    g->setOptions(o);
    // Raises the row count to at least 51 but never lowers it, so a larger count set by
    // LoadReportHeaders before the call stays.
    if (g->rowCount() < 51) g->setRowCount(51);
    g->setColCount(5);
    g->setFixedRows(1);
    g->setFixedCols(1);
    // Empties the whole list, including texts not yet stored. Whoever calls this has to fill the
    // rows afterwards, not before.
    g->clearCells();
    JoxLogfile::WriteLog("RapKopf", "50 Zeilen", "");
    g->setCell(1, 0, IniTexte::Text("T_950"));
    g->setCell(2, 0, IniTexte::Text("T_1248"));
    g->setCell(3, 0, IniTexte::Text("T_760"));
    g->setColWidth(0, 30);
    g->setColWidth(1, 80);
    g->setColWidth(2, 160);
    g->setColWidth(3, 360);
    // Column 4 holds the full text of the report, mostly as RTF, and is out of sight; column 3
    // shows a plain short form. Column 1 is the number and column 2 the period.
    g->hideColumn(4);
}

void TpTSRapport::LoadReportHeaders() {
    const std::vector<rapport::Kopf> rows = rapport::LoadHeaders(Doc());
    auto* g = pAdvSGRapportListeK;
    g->setUpdatesEnabled(false);
    // One header row plus at least 50 rows: 3 reports give 51 rows, 60 reports give 61. The count
    // is set before the grid's setup, which keeps it.
    g->setRowCount(std::max<int>(static_cast<int>(rows.size()), 50) + 1);
    SetUpReportListGrid();
    const bool ohne = rapport::OhneHochkomma();
    int r = 1;
    for (const rapport::Kopf& k : rows) {
        g->setCell(1, r, rapport::ListForm(k.pkey, ohne));
        g->setCell(2, r, k.periode);
        // The short text may itself be stored as RTF, so it is turned into plain text for the
        // visible column.
        g->setCell(3, r, posi::RtfNachText(k.hinweis));
        g->setCell(4, r, k.beschrieb);
        ++r;
    }
    g->setUpdatesEnabled(true);
    BuildReportNumberList();
    pLAnzRapporte->setText(QString::number(rows.size()));
}

// Reads the numbers in list order and stops at the first empty number cell. The reports must
// therefore fill the rows from 1 without a gap; entry i of the result belongs to row i + 1.
std::vector<std::int64_t> TpTSRapport::ListNumbers() const {
    std::vector<std::int64_t> out;
    for (int r = 1; r < pAdvSGRapportListeK->rowCount() && !pAdvSGRapportListeK->cell(1, r).empty(); ++r)
        out.push_back(rapport::NumberOf(pAdvSGRapportListeK->cell(1, r)));
    return out;
}

// Has to run after each change to the list's numbers or order, since RapportNrListe is a copy and
// doesn't follow the grid.
void TpTSRapport::BuildReportNumberList() {
    RapportNrListe.clear();
    for (std::int64_t n : ListNumbers()) RapportNrListe.push_back(std::to_string(n));
}

// The number of the lowest filled row as the list shows it, which after sorting or moving need not
// be the highest. Empty when there are no reports.
std::string TpTSRapport::LastReportNumberText() const {
    std::string last;
    for (int r = 1; r < pAdvSGRapportListeK->rowCount() && !pAdvSGRapportListeK->cell(1, r).empty(); ++r)
        last = pAdvSGRapportListeK->cell(1, r);
    return last;
}

// Returns 0 when the number is missing, which is never a report's row because row 0 is the header.
// If a number occurred twice, the lower row would win.
int TpTSRapport::FindReportRow(std::int64_t number) const {
    int found = 0, r = 1;
    for (std::int64_t n : ListNumbers()) {
        if (n == number) found = r;
        ++r;
    }
    return found;
}

// Shows the report and puts the cursor on its row, returning that row or 0. The search compares
// the list's text form, not the number, so cells have to be written in the form ListForm gives.
int TpTSRapport::SelectReportInList(std::int64_t number) {
    const std::string text = rapport::ListForm(number);
    auto* g = pAdvSGRapportListeK;
    int found = 0;
    for (int r = 1; r < g->rowCount() && !g->cell(1, r).empty(); ++r)
        if (g->cell(1, r) == text) {
            found = r;
            break;
        }
    if (found == 0) {
        // Without a match the editor is emptied silently. With signals on, textChanged would write
        // the empty text into the report of the current row and mark it for saving.
        pLMDRERaptxt->blockSignals(true);
        pLMDRERaptxt->clearText();
        pLMDRERaptxt->blockSignals(false);
        g->setCurrentCell(1, 1);
        g->clearRowSelection();
        g->selectRow(1);
        // The number 0 stands for "no report"; DeleteFlow and OpenReportPositions do nothing on
        // it.
        ShowReportNumber(0);
        return 0;
    }
    ShowReportNumber(rapport::NumberOf(g->cell(1, found)));
    ShowReportHeaderRow(found);
    g->setCurrentCell(1, found);
    g->clearRowSelection();
    g->selectRow(found);
    return found;
}

void TpTSRapport::ShowReportHeaderRow(int row) {
    auto* g = pAdvSGRapportListeK;
    const std::string rtf = g->cell(4, row);
    // Loading must not look like typing. The row-change handler calls this while the cursor may
    // still be on the old row, and TakeReportText would then write the new report's text into the
    // old report's cells.
    pLMDRERaptxt->blockSignals(true);
    // A plain text takes the format typed last; the report shown before must not pass its own on.
    pLMDRERaptxt->clearText();
    pLMDRERaptxt->setCurrentCharFormat(QTextCharFormat());
    if (widgets::StringGrid::isRichText(rtf)) pLMDRERaptxt->loadRtf(rtf);
    else pLMDRERaptxt->setPlainTextUtf8(rtf);
    // UTF-8 text that was read as ANSI shows "Ã": shown decoded, as plain text; stored as it is.
    const std::string plain = pLMDRERaptxt->plainText();
    // Example: "ü" is the bytes C3 BC; read as ANSI it became "Ã¼", in UTF-8 C3 83 C2 BC. Turned
    // back to ANSI this gives C3 BC again, which the editor reads as "ü".
    if (plain.find("\xC3\x83") != std::string::npos) pLMDRERaptxt->setPlainTextUtf8(cp1252::fromUtf8(plain));
    pLMDRERaptxt->blockSignals(false);
    // The editor's signals were blocked while loading, so the check marks have to be brought up to
    // date by hand.
    SyncFormatMarks();
    // The period goes in before the number, because ShowReportNumber copies the period field to
    // the positions tab.
    pPRapPeriode->setText(QString::fromStdString(g->cell(2, row)));
    ShowReportNumber(rapport::NumberOf(g->cell(1, row)));
}

// Sets the shared number, the field on this tab and, where the window has them, the labels on the
// positions tab. CurrentReportNumber reads the number back from the field, so the field's text is
// more than display.
void TpTSRapport::ShowReportNumber(std::int64_t number) {
    rapport::SetCurrentReportNumber(number);
    pPRapNr->setText(QString::number(number));
    if (QLabel* l = PositionsLabel("pLRapNrGross")) l->setText(QString::number(number));
    if (QLabel* l = PositionsLabel("pLRapDatPos")) l->setText(Txt("T_1248") + ": " + pPRapPeriode->text());
    if (QLabel* l = PositionsLabel("pLRegiebetrieb")) l->setText(Txt("T_1334 "));
}

// Outside the work report mode the answer is 0, even when the field still shows a number.
std::int64_t TpTSRapport::CurrentReportNumber() const {
    return Dokument().RegieModus ? rapport::NumberOf(pPRapNr->text().toStdString()) : 0;
}

// Copies the editor into the cells of the cursor's row without storing anything. It trusts that
// the editor shows that row's report.
void TpTSRapport::TakeReportText() {
    auto* g = pAdvSGRapportListeK;
    const int row = g->row();
    if (row < 1 || g->cell(1, row).empty()) return;
    const std::string plain = pLMDRERaptxt->plainText();
    const bool caretInFirst = pLMDRERaptxt->textCursor().block().blockNumber() == 0;
    // With the caret in the first paragraph the short text is the whole text, otherwise just the
    // first line. For "A", "B" on two lines this gives both lines or "A". A text without a line
    // break is taken whole either way.
    std::string shortText = caretInFirst ? plain : plain.substr(0, plain.find('\n'));
    // The editor separates lines by "\n"; the stored short text keeps the system's CR LF.
    std::string out;
    for (char c : shortText) {
        // Tabs are left out of the short text; the full text in column 4 keeps them.
        if (c == '\t') continue;
        if (c == '\n') out += "\r\n";
        else out += c;
    }
    g->setCell(3, row, out);
    g->setCell(4, row, pLMDRERaptxt->rtf());
}

// Does nothing unless the text is marked as changed, so it can be called before any step that
// leaves the report. If the row holds no report, the mark stays set.
void TpTSRapport::SaveReportText(int row) {
    if (!document.RapporttextGeaendert) return;
    auto* g = pAdvSGRapportListeK;
    if (row < 1 || row >= g->rowCount() || g->cell(1, row).empty()) return;
    // The editor belongs to the cursor's row alone. For another row the cells already hold what
    // was typed, and reading the editor would give it a foreign text.
    if (row == g->row()) TakeReportText();
    // SaveText is told the row and not the report number, so the stored order is put in shape
    // before the row is used to find the report.
    rapport::CompactReportOrder(Doc());
    rapport::SaveText(Doc(), row, g->cell(3, row), g->cell(4, row));
    // Cleared last: if storing throws, the text remains marked and the next save tries again.
    document.RapporttextGeaendert = 0;
}

void TpTSRapport::SetRegieMode(int on) {
    // The mode needs both the request and the setting "aktiv"; with the setting off, a request for
    // 1 switches the mode off.
    const bool an = on == 1 && JoxAppData().ReadBool("Regie", "aktiv", false);
    // The print dialog sets itself up for the document kind the mode says.
    document.RegieModus = an;
    if (!an) RapportNrListe.clear();
    DocumentWindow* w = CurrentDocumentWindow();
    // Without a window the mode itself has already changed; only the visible part below is
    // skipped.
    if (!w) return;
    if (auto* p = w->Control<QWidget>("pPanReg")) p->setVisible(an);
    ShowPage(w->DocumentPages(), this, an);
    if (auto* l = PositionsLabel("pLRapDatPos")) l->setVisible(an);
    if (auto* b = w->Control<QWidget>("pLMDSBZuschlag")) b->setVisible(an);
    if (auto* b = w->Control<QWidget>("pLMDExcelExport")) b->setVisible(!an);
    QWidget* window = w->Widget();
    if (!window) return;
    if (auto* l = window->findChild<QWidget*>("pLRegiebetrieb")) l->setVisible(an);
    if (auto* bar = window->findChild<QWidget*>("pPProjekt")) {
        // Red while work reports are kept, blue otherwise.
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, an ? QColor(255, 128, 128) : QColor(104, 125, 176));
        bar->setPalette(p);
        bar->setAutoFillBackground(true);
    }
    if (auto* b = window->findChild<QWidget*>("pBBExplorer")) b->setProperty("ImageIndex", an ? 1 : 0);
    if (!an) w->ShowWorkReportPrint(false);
}

// --- list operations ---------------------------------------------------------------------------------

void TpTSRapport::MoveReportUp(int row) {
    auto* g = pAdvSGRapportListeK;
    // Row 1 has nothing above it but the header, which must not be swapped.
    if (row <= 1 || g->cell(1, row).empty()) return;
    g->swapRows(row - 1, row);
    g->setCurrentCell(1, row - 1);
    g->clearRowSelection();
    g->selectRow(row - 1);
    // The number list and the stored order are both taken from the grid, so they come after the
    // swap.
    BuildReportNumberList();
    rapport::StoreReportOrder(Doc(), ListNumbers());
}

void TpTSRapport::MoveReportDown(int row) {
    // Saved before the swap, because the text is stored by row number; afterwards that row belongs
    // to the neighbouring report.
    SaveReportText(row);
    auto* g = pAdvSGRapportListeK;
    if (row < 1 || row + 1 >= g->rowCount() || g->cell(1, row).empty() || g->cell(1, row + 1).empty()) return;
    g->swapRows(row, row + 1);
    g->setCurrentCell(1, row + 1);
    g->clearRowSelection();
    g->selectRow(row + 1);
    BuildReportNumberList();
    rapport::StoreReportOrder(Doc(), ListNumbers());
}

// Runs f at once, in the calling thread, with the wait panel over the document window or, without
// one, over the tab's own window. The panel is a local object, so it also goes away when f throws.
template <class F>
void TpTSRapport::Waiting(F f) {
    DocumentWindow* w = CurrentDocumentWindow();
    widgets::WaitPanel panel(w ? w->Widget() : window(), Txt("T_3011"));
    if (w) connect(&panel, &widgets::WaitPanel::painted, this, [w] { w->WaitPanelStopwatch(); });
    panel.showNow();
    f();
    panel.repaint();
    panel.hide();
}

// Sorts by number or by period when the matching column title is clicked; the other columns don't
// sort. The result becomes the stored order, not just a view.
void TpTSRapport::SortReportList(int col) {
    if (col != 1 && col != 2) return;
    auto* g = pAdvSGRapportListeK;
    const int n = static_cast<int>(ListNumbers().size());
    if (n < 2) return;
    std::vector<std::vector<std::string>> rows;
    // The hidden full text travels with its row; left out, the reports would end up with each
    // other's texts.
    for (int r = 1; r <= n; ++r) rows.push_back({g->cell(1, r), g->cell(2, r), g->cell(3, r), g->cell(4, r)});
    auto dateKey = [](const std::string& s) {
        // The first date of the period: day.month.year as a sortable number.
        int d = 0, m = 0, y = 0;
        // A period that doesn't start with a full date gets 0 and sorts before all dated ones.
        if (std::sscanf(s.c_str(), "%d.%d.%d", &d, &m, &y) != 3) return std::int64_t{0};
        // Two-digit years count from 2000: "3.4.24" becomes 2024 * 10000 + 4 * 100 + 3 = 20240403,
        // so comparing the numbers compares the dates.
        if (y < 100) y += 2000;
        return std::int64_t{y} * 10000 + m * 100 + d;
    };
    Waiting([&] {
        // The sort is stable: reports with the same period keep the order they had.
        std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
            return col == 1 ? rapport::NumberOf(a[0]) < rapport::NumberOf(b[0]) : dateKey(a[1]) < dateKey(b[1]);
        });
        for (int r = 1; r <= n; ++r)
            for (int c = 0; c < 4; ++c) g->setCell(c + 1, r, rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
        rapport::StoreReportOrder(Doc(), ListNumbers());
        BuildReportNumberList();
    });
    // The cursor stays on its row while the reports move, so another report may now be under it
    // and has to be shown.
    const int cur = std::max(1, g->row());
    if (!g->cell(1, cur).empty()) ShowReportHeaderRow(cur);
}

void TpTSRapport::DeleteFlow() {
    // A value refused on the way stops the command with the value on screen.
    if (DocumentWindow* w = CurrentDocumentWindow(); w && !w->SaveOpenDocument(0)) return;
    JoxLogfile::ShowVideoTopic("REG06");
    if (pPRapNr->text().isEmpty() || pPRapNr->text() == "0") return;
    std::string q = IniTexte::Text("T_120");
    // Every "x" in the question is replaced by the number. The loop ends because the number put in
    // contains no "x".
    for (std::size_t p; (p = q.find('x')) != std::string::npos;) q.replace(p, 1, pPRapNr->text().toStdString());
    const QRect gm = window()->geometry();
    // A yes/no question with the focus on "no": the lone OK of a notice could never say yes.
    if (JoxMessage::Show(767, 1, q, gm.x(), gm.y(), gm.width(), gm.height()) != JoxMessage::kYes) return;
    auto* g = pAdvSGRapportListeK;
    const int r = std::max(1, g->row());
    Waiting([&] { rapport::DeleteReport(Doc(), rapport::NumberOf(g->cell(1, r))); });
    // A change still marked belonged to the deleted report. Left set, the mark would let the next
    // save write to the report that takes its row.
    document.RapporttextGeaendert = 0;
    LoadReportHeaders();
    std::string nr = g->cell(1, r);
    // The row of the deleted report now holds its successor. With 5 reports, deleting row 2 shows
    // the former row 3; deleting row 5 leaves row 5 empty, so row 4 is shown.
    if (nr.empty() && r > 1) nr = g->cell(1, r - 1);
    SelectReportInList(rapport::NumberOf(nr));
    Kondi_neu_berechnen_Hauptfenster();
}

// Mode 0 starts with an empty text, while mode 1 leaves the text alone and has the conditions
// computed again. Both ask for the number in the dialog and change nothing further here if it made
// no report.
void TpTSRapport::NewReport(int mode) {
    // The document index gets the status and amount before the report is made.
    // A value refused on the way stops the command with the value on screen.
    if (DocumentWindow* w = CurrentDocumentWindow(); w && !w->SaveOpenDocument(0)) return;
    JoxLogfile::ShowVideoTopic(mode == 0 ? "REG03" : "REG07");
    if (DocumentWindow* w = CurrentDocumentWindow())
        if (QTabWidget* pages = w->DocumentPages()) pages->setCurrentWidget(this);
    // The text shown until now is stored before the dialog runs, since a new report moves the list
    // on to other content.
    SaveReportText(pAdvSGRapportListeK->row());
    const std::int64_t current = rapport::NumberOf(pPRapNr->text().toStdString());
    TpFrmRapNr dlg(this, *this, mode, current);
    PlaceSavedDialog(window(), &dlg, "pFrmRapNr", true);
    ShowPlacedDialog(&dlg);
    if (!dlg.created) return;
    if (mode == 0) {
        ClearReportText();
        // ClearReportText only marks the empty text as changed; this call stores it.
        SaveReportText(pAdvSGRapportListeK->row());
        if (TpPosiGrid* p = AktivesPosiGrid()) p->Posi_Zeile_merken(1, 1);
    } else {
        Kondi_neu_berechnen_Hauptfenster();
    }
}

void TpTSRapport::ChangeReport() {
    // A value refused on the way stops the command with the value on screen.
    if (DocumentWindow* w = CurrentDocumentWindow(); w && !w->SaveOpenDocument(0)) return;
    JoxLogfile::ShowVideoTopic("REG05");
    auto* g = pAdvSGRapportListeK;
    const int r = g->row();
    if (r < 1 || g->cell(1, r).empty()) return;
    // Uses the cursor's row, and its text is stored before the dialog can change the report's
    // number or period.
    SaveReportText(r);
    TpFrmRapportAendern dlg(this, *this, pPRapPeriode->text().toStdString(), g->cell(1, r));
    PlaceSavedDialog(window(), &dlg, "pFrmRapportAendern", false);
    ShowPlacedDialog(&dlg);
    // The dialog may have changed a number in the list, so the copy in RapportNrListe is made
    // again.
    BuildReportNumberList();
}

// Direction 1 goes one row down the list and 2 one row up; another value opens the current report
// again. At either end of the list nothing happens beyond saving the open positions row.
void TpTSRapport::StepReport(int direction) {
    auto* g = pAdvSGRapportListeK;
    const int r = g->row();
    // The row being typed belongs to the report shown until now.
    if (TpPosiGrid* p = AktivesPosiGrid()) p->Offene_Zeile_speichern();
    int target = r;
    if (direction == 1) target = r + 1;
    if (direction == 2) {
        if (r < 2) return;
        target = r - 1;
    }
    if (target < 1 || target >= g->rowCount() || g->cell(1, target).empty()) return;
    SaveReportText(r);
    SelectReportInList(rapport::NumberOf(g->cell(1, target)));
    OpenReportPositions();
}

// Makes the cursor's report the current one and moves to the positions page. The number has to be
// set before the positions are loaded, and the grid takes the focus last, when its page is in
// front.
void TpTSRapport::OpenReportPositions() {
    JoxLogfile::ShowVideoTopic("REG10");
    auto* g = pAdvSGRapportListeK;
    const int r = g->row();
    if (r < 1) return;
    const std::int64_t n = rapport::NumberOf(g->cell(1, r));
    if (n == 0) return;
    SaveReportText(r);
    TpPosiGrid* p = AktivesPosiGrid();
    // What was typed into the report shown until now is stored under that report.
    if (p) p->Offene_Zeile_speichern();
    ShowReportNumber(n);
    if (p) p->Posi_Dokument_laden();
    if (p) p->Posi_Grid_Spalten_einrichten();
    if (DocumentWindow* w = CurrentDocumentWindow())
        if (QTabWidget* pages = w->DocumentPages())
            if (QWidget* posi = pages->findChild<QWidget*>("pTSPositionen")) pages->setCurrentWidget(posi);
    if (p) p->g.setFocus();
}

namespace {
// The pick list hides itself when the mouse moves far into it, and when the grid is clicked.
class PickListHider : public QObject {
public:
    PickListHider(QObject* parent, QListWidget* list) : QObject(parent), list_(list) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // One filter serves two kinds of objects: on the list it looks for mouse moves past 300
        // pixels from the left edge, on any other object for a mouse press.
        if (o == list_ && e->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->position().x() > 300)
            list_->hide();
        else if (o != list_ && e->type() == QEvent::MouseButtonPress)
            list_->hide();
        // The event goes on to its target, so the click that closes the list also does its normal
        // work in the grid.
        return false;
    }

private:
    QListWidget* list_;
};

// The report number's pick list opens with the right button on the large number.
class ReportNumberPress : public QObject {
public:
    ReportNumberPress(QObject* parent, std::function<void(Qt::MouseButton)> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // Each button is reported; the callback decides which one opens the list.
        if (e->type() == QEvent::MouseButtonPress) f_(static_cast<QMouseEvent*>(e)->button());
        return false;
    }

private:
    std::function<void(Qt::MouseButton)> f_;
};
}  // namespace

// To be called once for a positions tab: another call would connect the buttons a second time, and
// one click would then step two reports.
void TpTSRapport::VerbindePositionen(TpTSPositionen& p) {
    auto grid = [&p] {
        TpPosiGrid* g = AktivesPosiGrid();
        if (g) g->g.setFocus();
        else p.pAdvSGPosiB->setFocus();
    };
    connect(p.pBBRapUp, &QToolButton::clicked, this, [this, grid] {
        Guarded(this, [&] {
            // The focus is put on the grid before the step, so it leaves the button, and again
            // afterwards, because loading another report may move it.
            grid();
            StepReport(1);
            grid();
        });
    });
    connect(p.pBBRapDn, &QToolButton::clicked, this, [this, grid] {
        Guarded(this, [&] {
            grid();
            StepReport(2);
            grid();
        });
    });
    p.pLRapNrGross->installEventFilter(new ReportNumberPress(this, [this, grid, &p](Qt::MouseButton b) {
        Guarded(this, [&] {
            // A press with any button returns the focus to the grid; the right one goes on to open
            // the list.
            grid();
            if (b != Qt::RightButton) return;
            // Rows are taken from 1 in grid order, so entry 0 stands for row 1.
            // Rap_aus_Listbox_waehlen counts on this when it adds 1 to the index.
            std::vector<std::pair<std::string, std::string>> rows;
            for (int r = 1; r < pAdvSGRapportListeK->rowCount(); ++r)
                rows.emplace_back(pAdvSGRapportListeK->cell(1, r), pAdvSGRapportListeK->cell(2, r));
            if (TpPosiGrid* g = AktivesPosiGrid()) g->Rap_Listbox_zeigen(posi::Rap_Listbox_fuellen(rows));
            else p.pRapListBox->show();
        });
    }));
    auto* hider = new PickListHider(this, p.pRapListBox);
    p.pRapListBox->installEventFilter(hider);
    p.pAdvSGPosiB->viewport()->installEventFilter(hider);
    connect(p.pRapListBox, &QListWidget::itemClicked, this, [this, &p](QListWidgetItem* it) {
        Guarded(this, [&] { Rap_aus_Listbox_waehlen(p.pRapListBox->row(it)); });
    });
}

// The positions are saved while the old report is still the current one; only then does the
// selection change the number.
void TpTSRapport::Rap_aus_Listbox_waehlen(int index) {
    TpPosiGrid* p = AktivesPosiGrid();
    if (p) {
        p->Offene_Zeile_speichern();
        p->Posi_alle_speichern(0);
        p->tab.pRapListBox->hide();
    }
    auto* g = pAdvSGRapportListeK;
    const int row = index + 1;
    // A negative index or an entry without a report leaves the current report as it is.
    if (index < 0 || row >= g->rowCount() || g->cell(1, row).empty()) return;
    SelectReportInList(rapport::NumberOf(g->cell(1, row)));
    OpenReportPositions();
}

// Needs at least one report. The open text is stored first, as the saved row may carry another
// number once the dialog is done.
void TpTSRapport::ShowRapNrDurchnummerieren() {
    if (pAdvSGRapportListeK->cell(1, 1).empty()) return;
    SaveReportText(pAdvSGRapportListeK->row());
    TpFrmRapNrDurchnummerieren dlg(this, *this);
    const QRect m = window()->frameGeometry();
    // The size is settled before centring; the width and height read on the next line would
    // otherwise not be those of the finished dialog.
    dlg.adjustSize();
    dlg.move(m.center() - QPoint(dlg.width() / 2, dlg.height() / 2));
    ShowPlacedDialog(&dlg);
    BuildReportNumberList();
}

void TpTSRapport::ClearReportText() {
    // The change handler stays silent, so the two steps it would take, filling the cells and
    // setting the mark, follow here by hand.
    pLMDRERaptxt->blockSignals(true);
    pLMDRERaptxt->clearText();
    pLMDRERaptxt->blockSignals(false);
    TakeReportText();
    // The empty text is only marked; it is stored by the next SaveReportText, as NewReport calls
    // it directly afterwards.
    document.RapporttextGeaendert = 1;
}
