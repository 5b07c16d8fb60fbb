/*
 * Runs the measurement tab: positions in the upper grid, the measurement lines of the chosen one
 * in the lower grid, and sums and shares beside them. Choosing a position starts a short timer,
 * which loads that position's lines and then refreshes the sums. An edit below recalculates the
 * line's total and the sums at once, and the line is stored when its cell is validated. The hidden
 * key column ties both grids to the stored lines, so the current upper row has to be the one whose
 * lines are shown. In automatic mode the measured sum is also carried into the positions grid, and
 * leaving the tab recalculates the document's totals from it.
 */
#include "reports/TpTSAusmass.h"

#include <QDate>
#include <QLineEdit>
#include <QMetaMethod>
#include <QValidator>
#include <QHeaderView>
#include <QPalette>
#include <QCheckBox>
#include <QTabWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <exception>
#include <stdexcept>

#include "conditions/KondiService.h"
#include "conditions/TpTSKonditionen.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/Dokumentfenster.h"
#include "documents/DocumentWindow.h"
#include "documents/DokuInUse.h"
#include "foundationui/DialogPlacement.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Regional.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/GridFormat.h"
#include "positions/PosiAktiv.h"
#include "positions/Positionen.h"
#include "positions/TpPosiGrid.h"
#include "reports/TpFrmAusmass2Fenster.h"
#include "reports/TpFrmAusmassDrucken.h"
#include "reports/TpFrmAusmassSitRechnungErstellen.h"

namespace {

std::string T(const char* key) { return IniTexte::Text(key); }

const QColor kGrau(238, 238, 238);
const QColor kUngueltig(255, 214, 214);  // a formula that does not evaluate

std::string today() {
    const QDate d = QDate::currentDate();
    return d.toString("dd.MM.yyyy").toStdString();
}

// Keeps an empty cell apart from a typed number: empty gives no value, while "0" gives whatever
// ReadCell makes of it. The total calculations receive this difference instead of a plain 0 for a
// dimension left out.
std::optional<double> given(const widgets::StringGrid& g, int c, int r) {
    const std::string s = g.cell(c, r);
    if (s.empty()) return std::nullopt;
    return ausmass::ReadCell(s);
}

// Writes numbers with the signs of the process format, the same source the lower grid takes its
// signs from. An empty decimal sign falls back to a point; of a longer one the first character
// counts.
std::string fmt(const char* pattern, double v) {
    const auto f = os::processFormat();
    widgets::NumberSigns s;
    s.decimal = f.decimalSign.empty() ? '.' : f.decimalSign[0];
    s.thousands = f.thousandsSeparator;
    return widgets::formatNumber(pattern, v, s);
}

// A measurement dialog at its saved left, top and height (and width); beside the main window's
// corner when the saved left is below 5.
void PlaceAtSaved(const QWidget* owner, QWidget& d, const std::string& key, bool withWidth) {
    const JoxForm places;
    d.resize(withWidth ? places.Width(key, 100) : d.width(), places.Height(key, 80));
    QPoint at(places.Left(key), places.Top(key));
    // Only the left edge is tested. Saved at left 3, top 400 with the owner at 200, 100, the
    // dialog goes to 210, 110 and the saved top is dropped as well; without an owner it goes to
    // 10, 10.
    if (at.x() < 5) at = (owner ? owner->pos() : QPoint()) + QPoint(10, 10);
    d.move(at);
}

// The location is typed in capitals.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and accepts it, so a small letter turns into a capital while
    // typing and no input is refused.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// Runs a handler and tells the user when it failed; the typed lines stay in the grid.
template <class F>
void guarded(F&& f) {
    // These handlers are called from Qt's event processing, through which an exception must not
    // pass. It ends here with a message, and whatever follows the guarded call in the caller still
    // runs.
    try {
        f();
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 3, e.what(), 0, 0, 0, 0);
    } catch (...) {
        JoxMessage::Show(1, 3, "?", 0, 0, 0, 0);
    }
}

// The fixed column and the header row in one colour.
void FixedCellsColour(widgets::StringGrid& g, const QColor& c) {
    // The header is a widget of its own with its own palette, so it has to be coloured separately
    // from the fixed column.
    g.setFixedColor(c);
    QPalette p = g.horizontalHeader()->palette();
    p.setColor(QPalette::Button, c);
    g.horizontalHeader()->setPalette(p);
}

}  // namespace

TpTSAusmass::TpTSAusmass(OpenDocument& d, QWidget* parent) : DocumentTab("pTSAusmass", parent), document(d) {
    TPTSAUSMASS_CONTROLS(DOCUMENT_TAB_MAKE)
    pTimerAusmass.setSingleShot(true);
    // Moving quickly through the positions does not load the lines of each one passed:
    // PositionsRowChanging notes the row and starts this timer, and the lines are read when it
    // fires.
    pTimerAusmass.setInterval(290);
    connect(&pTimerAusmass, &QTimer::timeout, this, [this] {
        guarded([this] {
            pTimerAusmass.stop();
            const int r = AusmassPosZeile;
            // The lines shown and the key they are stored under come from the same row.
            pAdvSGAusPos->setCurrentCell(std::max(1, pAdvSGAusPos->col()), r);
            // The order matters: the lines must be in the grid before ShowAusmassBisher adds them
            // up, and ShowAusmassDelta reads the labels that ShowAusmassBisher writes.
            AusmassPositionChanged(r);
            ShowAusmassBisher(r);
            ShowAusmassDelta(r);
            // Finds the first row below the existing lines for the next entry. With lines in rows
            // 1 to 4 it stops at 5; the bound keeps it inside the grid when it is full.
            int free = 1;
            while (free < pAdvSGAus->rowCount() - 1 && IsLine(free)) ++free;
            SetAusmassDefaults(free);
        });
    });
    pLkeinAusmass->hide();

    widgets::GridOptions up;
    up.rowSelect = true;
    pAdvSGAusPos->setOptions(up);
    pAdvSGAusPos->onRowChanging = [this](int, int newRow, bool& allow) {
        allow = true;
        PositionsRowChanging(newRow);
    };
    // The upper grid shows the texts ShowAusmass wrote, numbers included.
    pAdvSGAusPos->onGetFloatFormat = [](int, int, std::string&, bool& isFloat) { isFloat = false; };
    pAdvSGAusPos->onKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F12) {
            // F12 switches between the two grids: here it moves the focus down to the lines, and
            // the lower grid's own key handler moves it back up.
            key = 0;
            pAdvSGAus->setFocus();
        }
    };

    widgets::GridOptions lo;
    lo.editing = true;
    lo.tabs = true;
    lo.advanceOnEnter = true;
    lo.floatDisplay = true;
    pAdvSGAus->setOptions(lo);
    pAdvSGAus->onCanEditCell = [this](int c, int r, bool& can) { can = AusmassCanEditCell(c, r); };
    pAdvSGAus->onGetEditorType = [this](int c, int r, widgets::CellEditor& e) { LinesEditor(c, r, e); };
    // Three decimals: with thousands separators, except for the formula cell; sheet, location,
    // date and remark are texts.
    pAdvSGAus->onGetFloatFormat = [this](int c, int r, std::string& format, bool& isFloat) {
        isFloat = c >= aA && c <= aTotal;
        if (isFloat) format = c <= aC && IsFormula(r) ? "%.3f" : "%.3n";
    };
    pAdvSGAus->onEditorEnter = [this](int c, int) {
        if (c != aLage) return;
        // The line edit is the validator's parent and deletes it together with itself.
        if (auto* e = qobject_cast<QLineEdit*>(pAdvSGAus->editorWidget())) e->setValidator(new UpperCase(e));
    };
    pAdvSGAus->onSetEditText = [this](int c, int r, const std::string& v) {
        // Runs while a cell is being typed in. It refreshes the line total, the position's figures
        // and the document's amount, but stores no line; that follows in onCellValidate.
        guarded([&] {
            JoxLogfile::WriteLog("Ausmass unten: Edit Text", v, "");
            CalcAusmassLine(c, r);
            ShowAusmassBisher(pAdvSGAusPos->row());
            ShowAusmassDelta(pAdvSGAusPos->row());
            RecalcAusmassSums();
        });
    };
    pAdvSGAus->onCellValidate = [this](int c, int r, std::string& value, bool& valid) {
        valid = true;
        guarded([&] {
            if (c == aLage) value = QString::fromStdString(value).toUpper().toStdString();
            // A dimension or factor that reads as 0 is emptied, so the total treats it as not
            // given. Formula lines are left out, because the text in their first cell is not a
            // plain number.
            if (c >= aA && c <= aF && !IsFormula(r) && ausmass::ReadCell(value) == 0) value.clear();
            if (c >= aA && c <= aF && !IsFormula(r)) {
                // CalcAusmassLine reads the grid and not this value, so the value has to be in the
                // cell before the total is worked out and the line is stored.
                pAdvSGAus->setCell(c, r, value);
                CalcAusmassLine(c, r);
            }
            JoxLogfile::WriteLog("Ausmass Nachführen Row:", std::to_string(r), "");
            SaveAusmassLine(r, false);
            if (!pLkeinAusmass->isVisible()) RecalcAusmassSums();
            // The measurement changed since its quantity was last carried into the position.
            if (DocumentWindow* w = CurrentDocumentWindow())
                if (auto* b = w->Control<QCheckBox>("pCBoxAutoNachrechnen")) b->setProperty("Tag", 1);
        });
    };
    pAdvSGAus->onCellChanging = [this](int oldCol, int oldRow, int newCol, int newRow, bool& allow) {
        allow = true;
        AusmassEditCell(oldRow);
        // B and C of a formula line lie under its formula: the cursor steps over them, also on a
        // new row that the formula box is about to make a formula line.
        const bool leer = pAdvSGAus->cell(aA, newRow).empty() && pAdvSGAus->cell(aB, newRow).empty() &&
                          pAdvSGAus->cell(aC, newRow).empty();
        const bool formel = IsFormula(newRow) || (newRow != oldRow && leer && !IsLine(newRow) && FormelModus());
        // Stepping right from A of a formula line lands on the factor, since B and C are covered;
        // coming back from the factor, or from another row, lands on A. The requested move is
        // refused because moveTo replaces it.
        if (newCol > aA && newCol <= aC && formel) {
            allow = false;
            pAdvSGAus->moveTo(newRow == oldRow && oldCol == aA ? aF : aA, newRow);
        }
    };
    pAdvSGAus->onRowChanging = [this](int, int newRow, bool& allow) {
        AusmassLinienZeile = newRow;
        // Row 1 is open at all times. Another row can be entered only if it is a line already or
        // the row above is one, which keeps the lines free of gaps. The same call fills the new
        // row with the inherited values.
        allow = newRow == 1 || InheritAusmassDefaults(newRow);
    };
    pAdvSGAus->onClickCell = [this](int c, int r) { guarded([&] { AusmassCellClick(r, c); }); };
    pAdvSGAus->onKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        guarded([&] {
            if (key == Qt::Key_F3) {
                key = 0;
                DeleteAusmassLine();
            } else if (key == Qt::Key_F2) {
                key = 0;
                InsertAusmassLine(pAdvSGAus->row());
            } else if (key == Qt::Key_F12) {
                key = 0;
                pAdvSGAusPos->setFocus();
            }
        });
    };
    pAdvSGAusPos->onEnter = [this] { HighlightAusmassPositions(); };
    pAdvSGAusPos->onExit = [this] {
        if (!document.RegieModus) NormalAusmassPositions();
    };
    pAdvSGAus->onEnter = [this] {
        pAdvSGAus->setProperty("Tag", 1);
        HighlightAusmassLines();
    };
    pAdvSGAus->onExit = [this] {
        NormalAusmassLines();
        bAusmassBearbeitet = true;
    };
    NormalAusmassPositions();
    NormalAusmassLines();
    connect(pBBZeileDelAusmass, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // A row without a date counts as nothing to delete, so no question is asked. The F3
            // key does not come through here and deletes without asking.
            if (pAdvSGAus->cell(aDatum, pAdvSGAus->row()).empty()) return;
            const QWidget* w = window();
            if (JoxMessage::Show(766, 1, T("T_154"), w->x(), w->y(), w->width(), w->height()) == JoxMessage::kNo)
                return;
            DeleteAusmassLine();
            RecalcAusmassSums();
        });
    });
    connect(pLMDSBAus90, &QToolButton::clicked, this, [this] { FilterClick(Filter::Ueber); });
    connect(pLMDSBAus10, &QToolButton::clicked, this, [this] { FilterClick(Filter::Unter); });
    connect(pLMDSBAusfehlt, &QToolButton::clicked, this, [this] { FilterClick(Filter::Fehlt); });
    // The take-over dialog: one at a time, modeless; the button comes back when it closes.
    connect(pLMDSBAusmass2, &QToolButton::clicked, this, [this] {
        JoxLogfile::ShowVideoTopic("AUS09");
        pLMDSBAusmass2->setEnabled(false);
        auto* d = new TpFrmAusmass2Fenster(*this, window());
        d->setAttribute(Qt::WA_DeleteOnClose);
        // The document's window: it goes when the document is left.
        if (!FensterFuerDokument(d)) {
            pLMDSBAusmass2->setEnabled(true);
            d->close();
            return;
        }
        // At its saved place and height; a window never placed keeps its own.
        const JoxForm places;
        if (places.HasForm("pFrmAusmass2Fenster")) {
            d->move(places.Left("pFrmAusmass2Fenster"), places.Top("pFrmAusmass2Fenster"));
            d->resize(d->width(), places.Height("pFrmAusmass2Fenster", 80));
        }
        connect(d, &QObject::destroyed, this, [this] {
            pLMDSBAusmass2->setEnabled(true);
            pAdvSGAusPos->viewport()->update();
        });
        d->show();
    });
    BuildLayout();
    Dim_Positionen();
    ResetAusmassLines();
    // The designed widths; the window's screen layout gives its own.
    const int upper[] = {12, 60, 40, 300, 50, 90, 80, 90, 10, 10};
    for (int c = 0; c < 10; ++c)
        if (!pAdvSGAusPos->isColumnHidden(c)) pAdvSGAusPos->setColWidth(c, upper[c]);
    // Ten widths for fourteen columns: the last four are hidden by SetAusmassLinesHeader. The
    // columns must exist by now, which is why the grids are dimensioned first.
    const int lines[] = {12, 45, 70, 80, 80, 80, 60, 95, 85, 220};
    for (int c = 0; c < 10; ++c) pAdvSGAus->setColWidth(c, lines[c]);
    pAdvSGAusPos->viewport()->installEventFilter(this);
    pAdvSGAus->viewport()->installEventFilter(this);
}

bool TpTSAusmass::eventFilter(QObject* watched, QEvent* event) {
    // Queued, so the columns are fitted after the resize has been dealt with and not from inside
    // it, where a new column width could change the viewport again.
    if (event->type() == QEvent::Resize && (watched == pAdvSGAusPos->viewport() || watched == pAdvSGAus->viewport()))
        QMetaObject::invokeMethod(this, [this] { FitColumns(); }, Qt::QueuedConnection);
    return DocumentTab::eventFilter(watched, event);
}

void TpTSAusmass::FitColumns() {
    for (widgets::StringGrid* g : {pAdvSGAusPos, pAdvSGAus}) {
        Stretch& s = StretchOf(g);
        if (g->isColumnHidden(s.col)) continue;
        // A width set since the last fit (the screen layout, the user) is the new least one.
        if (g->colWidth(s.col) != s.fitted) s.base = g->colWidth(s.col);
        const int room = g->viewport()->width();
        if (room <= 0) continue;
        int others = 0;
        for (int c = 0; c < g->colCount(); ++c)
            if (c != s.col) others += g->colWidth(c);
        // With base 300, least 200 and 460 taken by the other columns, a room of 900 gives
        // max(200, 440) = 440, and a room of 600 gives max(200, 140) = 200. The result is
        // remembered in fitted, so the next pass can tell its own width from one set by the user,
        // and base stays 300.
        s.fitted = std::max(std::min(s.base, s.least), room - others);
        if (s.fitted != g->colWidth(s.col)) g->setColWidth(s.col, s.fitted);
    }
}

std::vector<int> TpTSAusmass::LeastColumnWidths(const widgets::StringGrid* g) const {
    std::vector<int> widths;
    for (int c = 0; c < g->colCount(); ++c) widths.push_back(g->colWidth(c));
    const Stretch& s = stretch_[g == pAdvSGAus ? 1 : 0];
    if (s.col < int(widths.size())) {
        int& w = widths[std::size_t(s.col)];
        // A width that came from FitColumns is only the room the window happened to give, so the
        // base width replaces it. A column stretched to 440 from base 300 with least 200 is
        // reported as 200.
        if (w == s.fitted) w = s.base;
        w = std::min(w, s.least);
    }
    return widths;
}

// Positions above, their lines below; beside the positions the filters, beside the lines the
// sums of the chosen position and of the document, the line buttons and the measurement menu.
// The window's own row of switches and line buttons goes below all of it.
void TpTSAusmass::BuildLayout() {
    auto* outer = qobject_cast<QGridLayout*>(layout());
    // DocumentTab has already placed the controls in its grid layout, and this code relies on that
    // layout being a QGridLayout. The controls are taken out of it but go on existing, ready for
    // the arrangement below.
    for (const auto& [name, control] : Controls())
        if (auto* w = qobject_cast<QWidget*>(control)) outer->removeWidget(w);
    outer->setAlignment(Qt::Alignment());
    outer->setContentsMargins(6, 6, 6, 6);

    auto* body = new QGridLayout;
    body->setHorizontalSpacing(10);
    body->addWidget(pLAusPosTitel, 0, 0);
    body->addWidget(pAdvSGAusPos, 1, 0);
    body->addWidget(pLAusTitel, 2, 0);
    body->addWidget(pAdvSGAus, 3, 0);
    body->setRowStretch(1, 1);
    body->setRowStretch(3, 1);
    body->setColumnStretch(0, 1);  // the grids take the width the window gives

    // The filters of the upper grid; the window adds "alle Positionen" at the top.
    auto* filters = new QHBoxLayout(pGBAusPos);
    // Kept as a member because AddFilterButton later puts the window's button at the top of this
    // column.
    auto* buttons = filterButtons_ = new QVBoxLayout;
    for (QToolButton* b : {pLMDSBAus90, pLMDSBAus10, pLMDSBAusfehlt}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    // The share of the two percent filters: a slider with its marks, so that it does not read as the
    // panel's scroll bar; downwards and the Down key raise it, in steps of 5.
    pLMDSBarAus->setOrientation(Qt::Vertical);
    pLMDSBarAus->setRange(0, 100);
    pLMDSBarAus->setSingleStep(5);
    pLMDSBarAus->setPageStep(10);
    pLMDSBarAus->setInvertedAppearance(true);
    pLMDSBarAus->setInvertedControls(true);
    pLMDSBarAus->setTickPosition(QSlider::TicksLeft);
    pLMDSBarAus->setTickInterval(10);
    pLMDSBarAus->setMinimumHeight(80);
    filters->addLayout(buttons, 1);
    filters->addWidget(pLMDSBarAus);
    pGBAusPos->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    pGBAusPos->setMinimumWidth(200);
    body->addWidget(pGBAusPos, 1, 1, Qt::AlignTop);

    // Beside the lines: delete, the sums, the menu and the take-over.
    pBBZeileDelAusmass->setText("(F3)");
    auto* lineButtons = new QHBoxLayout(pPAusmass);
    lineButtons->setContentsMargins(0, 0, 0, 0);
    lineButtons->addWidget(pBBZeileDelAusmass);
    lineButtons->addStretch(1);

    pPAusmassPosiDaten->setFrameShape(QFrame::StyledPanel);
    auto* daten = new QVBoxLayout(pPAusmassPosiDaten);
    daten->setContentsMargins(4, 4, 4, 4);
    daten->addWidget(pLmdLAusmass);
    for (auto [panel, title, menge, meh, prozent] :
         {std::tuple{pPanel51, pLBisherAus, pLMengeA, pLMehA, pLProzentA}, {pPanel61, pLDeltaAus, pLMengeD, pLMehD, pLProzentD}}) {
        auto* row = new QGridLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(title, 0, 0);
        row->addWidget(menge, 0, 1, Qt::AlignRight);
        row->addWidget(meh, 0, 2);
        row->addWidget(prozent, 0, 3, Qt::AlignRight);
        row->addWidget(new QLabel("%", panel), 0, 4);
        row->setColumnStretch(1, 1);
        daten->addWidget(panel);
    }
    daten->addWidget(pLkeinAusmass);
    auto* brutto = new QGridLayout(pBGBrutto);
    brutto->addWidget(pLBruttoSollFrTxt, 0, 0);
    brutto->addWidget(pLBruttoSollFr, 0, 1, Qt::AlignRight);
    brutto->addWidget(pLBruttoIstFrTxt, 1, 0);
    brutto->addWidget(pLIstFr, 1, 1, Qt::AlignRight);
    brutto->addWidget(pLBruttoIstProTxt, 2, 0);
    brutto->addWidget(pLIstPro, 2, 1, Qt::AlignRight);
    brutto->setColumnStretch(1, 1);
    daten->addWidget(pBGBrutto);
    pLkeinAusmass->setWordWrap(true);

    auto* menu = new QVBoxLayout(pPAus3);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->addWidget(pLMDBBarAus, 1);
    auto* moveRow = new QHBoxLayout;
    moveRow->addWidget(pLAusVerschieben, 1);
    moveRow->addWidget(pLMDSBAusmass2);
    menu->addLayout(moveRow);
    pLMDSBAusmass2->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    pLMDBBarAus->setMinimumHeight(110);

    auto* side = new QVBoxLayout;
    side->addWidget(pPAusmass);
    side->addWidget(pPAusmassPosiDaten);
    side->addWidget(pPAus3, 1);
    auto* sideBox = new QWidget(this);
    sideBox->setObjectName("pPAusmassSeite");
    sideBox->setLayout(side);
    side->setContentsMargins(0, 0, 0, 0);
    sideBox->setMinimumWidth(230);
    sideBox->setMaximumWidth(320);
    body->addWidget(sideBox, 3, 1);

    outer->addLayout(body, 0, 0, 1, 4);
    outer->setRowStretch(0, 1);
}

void TpTSAusmass::AddFilterButton(QToolButton* b) {
    if (QWidget* p = b->parentWidget(); p && p->layout()) p->layout()->removeWidget(b);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    filterButtons_->insertWidget(0, b);
    b->show();
    // Remembered so that FilterClick can mark it like the tab's own filter buttons. Until the
    // window has handed the button over this is null, which FilterClick tests for.
    allePos_ = b;
    b->setCheckable(true);
    b->setChecked(filter == Filter::Alle);
}

void TpTSAusmass::HighlightAusmassPositions() {
    FixedCellsColour(*pAdvSGAusPos, kFixedActive);
}

void TpTSAusmass::NormalAusmassPositions() {
    FixedCellsColour(*pAdvSGAusPos, kFixedInactive);
}

void TpTSAusmass::HighlightAusmassLines() {
    FixedCellsColour(*pAdvSGAus, kFixedActive);
}

void TpTSAusmass::NormalAusmassLines() {
    FixedCellsColour(*pAdvSGAus, kFixedInactive);
}

ausmass::Doc TpTSAusmass::doc() const { return {document.aKBezOrdner, document.aAliasDoku}; }

bool TpTSAusmass::FormelModus() const {
    // The window's check box decides as long as it exists, so a click counts before the setting is
    // stored. The stored setting serves when there is no window or no such control; AutoModus and
    // KeineAnteile follow the same rule.
    if (DocumentWindow* w = CurrentDocumentWindow())
        if (auto* b = w->Control<QCheckBox>("pCBoxFormel")) return b->isChecked();
    return JoxAppData().ReadBool("Ausmass", "freieErfassung", false);
}

bool TpTSAusmass::AutoModus() const {
    if (DocumentWindow* w = CurrentDocumentWindow())
        if (auto* b = w->Control<QCheckBox>("pCBoxAutoNachrechnen")) return b->isChecked();
    return JoxAppData().ReadFloat("Ausmass", "Nachrechnen") != 0;
}

// Storing and deleting go by this key, not by the row the lines were loaded for. Whoever loads
// lines must therefore make that upper row the current one, as the timer handler does before
// loading.
std::string TpTSAusmass::CurrentKey() const { return pAdvSGAusPos->cell(uKey, pAdvSGAusPos->row()); }

double TpTSAusmass::LinesSum() const {
    double s = 0;
    // Adds the totals as they stand in the grid, so a line counts as soon as it is calculated,
    // before it has been stored.
    for (int r = 1; r < pAdvSGAus->rowCount(); ++r)
        if (IsLine(r)) s += ausmass::ReadCell(pAdvSGAus->cell(aTotal, r));
    return s;
}

bool TpTSAusmass::ShowAusmassTab() {
    JoxLogfile::WriteLog("Ausmass:", "Lasche anzeigen", "");
    if (document.aAliasDoku.empty()) return false;
    const bool aktiv = JoxAppData().ReadBool("Ausmass", "aktiv", false);
    long long sit = 0;
    // If the connection fails or the document has no row, sit stays 0 and the tab is treated as
    // that of an ordinary document. The database is closed in either case.
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        db::DataSet s = TpSQLitefrm::connection().select(
            "SELECT DK_SITRECHNUNG FROM JoxTable WHERE DK_ALIASDOKU = ?1", {{1, document.aAliasDoku}});
        if (!s.rows().empty()) sit = s.rows()[0][0].toInteger();
    }
    TpSQLitefrm::CloseDataBase();
    QTabWidget* pages = nullptr;
    for (QWidget* p = parentWidget(); p && !pages; p = p->parentWidget()) pages = qobject_cast<QTabWidget*>(p);
    // The page is hidden when measuring is switched off or the stored value is 1 or 2. A value of
    // 0 shows it; other values leave its visibility as it is and still prepare the tab.
    if (!aktiv || sit == 1 || sit == 2) {
        ShowPage(pages, this, false);
        return false;
    }
    if (sit == 0) ShowPage(pages, this, true);
    WireWindowControls();
    // The menu items the window puts into the measurement bar.
    if (auto* b = findChild<QToolButton*>("pLMDBBarAusItem0"))
        connect(b, &QToolButton::clicked, this, &TpTSAusmass::OpenPrintDialog, Qt::UniqueConnection);
    if (auto* b = findChild<QToolButton*>("pLMDBBarAusItem1"))
        connect(b, &QToolButton::clicked, this, &TpTSAusmass::OpenProgressInvoice, Qt::UniqueConnection);
    Dim_Positionen();
    // A tab not shown has its lines emptied when it is entered, which loads them anew: not a
    // thousand lines emptied at every opening.
    if (!pages || pages->currentWidget() == this) ResetAusmassLines();
    return true;
}

void TpTSAusmass::OpenPrintDialog() {
    guarded([this] {
        // The protocol prints the stored lines: a line typed is taken first, a refusal stops.
        if (!widgets::EndEdits(window())) return;
        JoxLogfile::ShowVideoTopic("AUS10");
        TpFrmAusmassDrucken d(*this, window());
        PlaceAtSaved(window(), d, "pFrmAusmassDrucken", false);
        ShowPlacedDialog(&d);
    });
}

void TpTSAusmass::OpenProgressInvoice() {
    guarded([this] {
        // The invoice takes the stored lines: a line typed is taken first, a refusal stops.
        if (!widgets::EndEdits(window())) return;
        JoxLogfile::ShowVideoTopic("AUS11");
        // The dialog writes the new alias into this same document when it succeeds, so the old one
        // has to be noted before it opens.
        const std::string alt = document.aAliasDoku;
        TpFrmAusmassSitRechnungErstellen d(*this, window());
        PlaceAtSaved(window(), d, "pFrmAusmassSitRechnungErstellen", true);
        if (ShowPlacedDialog(&d) != QDialog::Accepted || !d.erstellt) return;
        // The document shown is the one the invoice came from: it is stored and left, and its mark
        // is the one to release, before the names turn to the new invoice.
        document.aAliasDoku = alt;
        // Leaving goes by the document's alias, which is why the old one is in place here and the
        // new one is set just afterwards. Without a window, only the mark of use is dealt with.
        if (DocumentWindow* w = CurrentDocumentWindow()) w->LeaveDocument(true);
        else Doku_set_inUse(true);
        document.aAliasDoku = d.neuerAlias;
        std::string text = T("T_1211");
        // Puts the new document's name in place of the first "xx"; a text without that mark is
        // shown unchanged.
        if (const auto p = text.find("xx"); p != std::string::npos) text.replace(p, 2, d.neuerKbez);
        JoxMessage::Show(1, 2, text, 0, 0, 0, 0);
        // The window still shows the old document under the new alias: it is hidden, so that nothing
        // stores it now, and the browser opens for the next one. The main window does both itself.
        if (isSignalConnected(QMetaMethod::fromSignal(&TpTSAusmass::ProgressInvoiceMade))) {
            emit ProgressInvoiceMade();
            return;
        }
        DocumentWindow* w = CurrentDocumentWindow();
        if (w && w->DocumentPages()) w->DocumentPages()->hide();
        if (w) w->ShowProjectBar(false);
        if (w && HasDialog("TpFrmProjekt")) OpenPlacedDialog(w->Widget(), "TpFrmProjekt", "pFrmProjekt", true);
    });
}

// --- upper grid ---------------------------------------------------------------------------------

void TpTSAusmass::Dim_Positionen() {
    pLBisherAus->setText(QString::fromStdString(T("T_800")));
    pLDeltaAus->setText(QString::fromStdString(T("T_801")));
    if (document.RegieModus) return;
    auto& g = *pAdvSGAusPos;
    g.clearFilter();
    g.clearCells();
    g.setColCount(10);
    g.setRowCount(200);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const char* keys[] = {"", "T_112", "T_119", "T_380", "T_12", "T_121", "T_13", "T_123"};
    for (int c = 0; c < 8; ++c) g.setCell(c, 0, c ? T(keys[c]) : "");
    for (int c = 0; c < g.colCount(); ++c) g.unhideColumn(c);
    // The key column stays out of sight but is what links a row to its stored lines; CurrentKey
    // reads it. The columns are all shown beforehand, so a layout that had hidden others does not
    // linger.
    g.hideColumn(8);
    g.hideColumn(uKey);
}

void TpTSAusmass::ShowAusmass() {
    if (document.RegieModus) return;
    TpPosiGrid* pg = AktivesPosiGrid();
    // The lines below belong to the position chosen above: it stays chosen when it is listed again.
    const std::string chosen = CurrentKey();
    Dim_Positionen();
    if (!pg) return;
    const posi::PosiRaster& p = pg->e.grid;
    auto& g = *pAdvSGAusPos;
    g.beginUpdate();
    // Sized for the case that no position is left out, plus spare rows. The rows are filled from
    // the top through out, so positions skipped below leave no gaps.
    g.setRowCount(std::max(2, p.rowCount() + 2));
    const bool alle = JoxAppData().ReadBool("Ausmass", "allePosi", false);
    const bool autoM = AutoModus();
    // A position shows as many lines of its text as its row in the positions grid, up to 50 pixels
    // or the limit "Zeilenhöhe" (0: none).
    const int grenze = static_cast<int>(JoxAppData().ReadFloat("Ausmass", "Zeilenh\xC3\xB6he"));
    // Without a limit a height of 80 becomes 50; with a limit of 30 it becomes 30; with a limit of
    // 70 a height of 60 still ends at 50.
    const auto hoehe = [grenze](int h) { return std::min(grenze > 0 ? std::min(h, grenze) : h, 50); };
    // Titles, subtitles and subtotals are measured through their positions.
    const QString ohne[] = {QString::fromStdString(T("T_34")), QString::fromStdString(T("T_1301")),
                            QString::fromStdString(T("T_1297"))};
    int out = 1;
    for (int r = 1; r < p.rowCount(); ++r) {
        const std::string meh = p.cell(posi::cMeh, r);
        if (meh.empty() && !alle) continue;
        if (posi::RtfNachText(p.cell(posi::cText, r)).empty()) continue;
        if (!alle && std::any_of(std::begin(ohne), std::end(ohne), [&](const QString& t) {
                return !t.isEmpty() && QString::fromStdString(meh).contains(t, Qt::CaseInsensitive);
            }))
            continue;
        // Rows without a unit, or with a star in it, carry no measured quantity. They appear only
        // in the unfiltered list and get no quantity, price or total.
        const bool kein = meh.empty() || meh.find('*') != std::string::npos;
        if (kein && filter != Filter::Alle) continue;
        if (!kein && filter != Filter::Alle) {
            const std::string key = p.cell(posi::cAusmass, r);
            const double menge = p.number(posi::cMenge, r), sum = ausmass::MeasuredSum(doc(), key);
            if (filter == Filter::Fehlt && ausmass::HasLines(doc(), key)) continue;
            // With schwelle 10 and a quantity of 50, this filter keeps sums above 50 * 90 * 0.01 =
            // 45, and the next one keeps sums below 50 * 10 * 0.01 = 5. Sums exactly on the limit
            // are left out of both.
            if (filter == Filter::Ueber && !(sum > menge * (100 - schwelle) * 0.01)) continue;
            if (filter == Filter::Unter && !(sum < menge * schwelle * 0.01)) continue;
        }
        g.setCell(uPosNr, out, p.cell(posi::cPosNr, r));
        g.setCell(uKeTyp, out, p.cell(posi::cKeTyp, r));
        g.setCell(uText, out, posi::RtfNachText(p.cell(posi::cText, r)));
        g.setCell(uMeh, out, meh);
        g.setCell(uKey, out, p.cell(posi::cAusmass, r));
        g.setRowHeight(out, hoehe(p.row(r).hoehe));
        if (!kein) {
            const double menge = p.number(posi::cMenge, r), preis = p.number(posi::cPreis, r);
            const double sum = ausmass::MeasuredSum(doc(), p.cell(posi::cAusmass, r));

            // The leading A marks a measured quantity in automatic mode. ShowAusmassBisher strips
            // that letter before it reads the cell as a number.
            g.setCell(uMenge, out, autoM ? fmt("A #,###,##0.000", sum) : fmt("#,###,##0.000", menge));
            g.setCell(uPreis, out, fmt("#,###,##0.00", preis));
            g.setCell(uTotal, out, fmt("#,###,##0.00", p.number(posi::cTotal, r)));
        }
        ++out;
    }
    // Rows behind the last position may still have the height of a longer list shown earlier.
    for (int r = out; r < g.rowCount(); ++r) g.setRowHeight(r, g.defaultRowHeight());
    g.endUpdate();
    int row = 0;
    for (int r = 1; !chosen.empty() && r < out && !row; ++r)
        if (g.cell(uKey, r) == chosen) row = r;
    // A chosen position that the filter has dropped is no longer in the list; row 1 is taken then.
    g.setCurrentCell(1, row > 0 ? row : 1);
}

void TpTSAusmass::Enter() {
    guarded([this] {
        WireWindowControls();
        JoxLogfile::ShowVideoTopic("AUS01");
        AnteilPanelsZeigen();
        BruttoSollSetzen();  // the positions may have changed since the document was opened
        ShowAusmass();
        // Comes after the target amount has been set, because the share is worked out from it, and
        // before the lines are loaded, because LoadAusmassLines derives basis_ from the amount
        // shown here.
        SumAusmassTotal();
        int row = 1;
        if (TpPosiGrid* pg = AktivesPosiGrid()) {
            const std::string key = pg->e.grid.cell(posi::cAusmass, pg->e.PosiZeile);
            auto [c, r] = pAdvSGAusPos->findText(key, uKey, 1, false, true);
            if (r > 0 && c == uKey) row = r;
        }
        pAdvSGAusPos->setCurrentCell(1, row);
        // The lines are loaded directly below and do not wait for the timer. The row is noted here
        // as well, so a timer still running shows this same position.
        AusmassPosZeile = row;
        AusmassPositionChanged(row);
        ShowAusmassBisher(row);
        ShowAusmassDelta(row);
        pAdvSGAus->setCurrentCell(1, 1);
        update();
    });
}

void TpTSAusmass::Leave() {
    guarded([this] {
        pAdvSGAus->hideEditor(true);
        bAusmassBearbeitet = true;
        // The totals the measurements changed are stored as one action; the cascade follows, so
        // that a way out that leaves from here gives the index the new amount.
        Posi_Benutzeraktion([] {
            Posi_Totale_rechnen(1);
            Posi_Titel_Totale_rechnen();
            Posi_Total_anzeigen();
            Kondi_neu_berechnen_Hauptfenster();
        });
    });
}

void TpTSAusmass::AusmassPositionChanged(int row) {
    if (document.RegieModus) return;
    JoxLogfile::WriteLog("Ausmass oben, Row wechselt (Row)", std::to_string(row), "");
    SetAusmassLinesHeader();
    const std::string meh = pAdvSGAusPos->cell(uMeh, row);
    const bool misst = !meh.empty() && meh.find('*') == std::string::npos && meh != "0";
    // This label is also a lock: while it is visible, AusmassCanEditCell refuses the cells of the
    // lower grid.
    pLkeinAusmass->setVisible(!misst);
    LoadAusmassLines(row);
    pAdvSGAus->clearRowSelection();
    pAdvSGAus->setCurrentCell(1, 1);
}

void TpTSAusmass::ShowAusmassBisher(int row) {
    const std::string meh = pAdvSGAusPos->cell(uMeh, row);
    const bool misst = !meh.empty() && meh.find('*') == std::string::npos;
    const double m = meh.empty() ? 0 : LinesSum();
    // In automatic mode the quantity shown above is the measured one; it is written first, so the
    // share compares with the quantity of this edit, not with that of the edit before.
    if (AutoModus() && row > 0 && misst) pAdvSGAusPos->setCell(uMenge, row, fmt("A #,###,##0.000", m));
    const std::string q = QString::fromStdString(pAdvSGAusPos->cell(uMenge, row)).remove('A').remove('a').toStdString();
    const double menge = ausmass::ReadCell(q);
    // Lines adding up to 30 against a quantity of 40 give 30 * 100 / 40 = 75.00. A quantity of 0
    // would divide by zero, so the share is then shown as 0. In automatic mode the quantity has
    // just been set to the sum itself.
    const double pro = meh.empty() || menge == 0 ? 0 : m * 100 / menge;
    pLProzentA->setText(QString::fromStdString(fmt("##,##0.00", pro)));
    pLMengeA->setText(QString::fromStdString(fmt("##,###,##0.00", m)));
    pLMehA->setText(QString::fromStdString(meh));
    pLMehD->setText(QString::fromStdString(meh));
}

void TpTSAusmass::ShowAusmassDelta(int row) {
    if (JoxAppData().ReadBool("Ausmass", "Stückliste", false)) return;
    const std::string meh = pAdvSGAusPos->cell(uMeh, row);
    if (meh.empty() || meh.find('*') != std::string::npos) {
        pLProzentD->clear();
        pLMehD->clear();
        pLMengeD->clear();
        return;
    }
    // Both figures come from the labels ShowAusmassBisher wrote, so that method must have run for
    // the same row. With 75.00 and 30.00 shown and a quantity of 40, the rest is 25.00 percent and
    // 10.00 units.
    pLProzentD->setText(QString::fromStdString(fmt("0.00", 100 - ausmass::ReadCell(pLProzentA->text().toStdString()))));
    const double m = ausmass::ReadCell(pLMengeA->text().toStdString());
    pLMengeD->setText(QString::fromStdString(fmt("##,###,##0.00", ausmass::ReadCell(pAdvSGAusPos->cell(uMenge, row)) - m)));
    // A sum of 0 is not carried over, so a position without measured lines keeps the quantity it
    // has in the positions grid.
    if (AutoModus() && m != 0) {
        CarryAusmassQuantity(m);
        const double preis = ausmass::ReadCell(pAdvSGAusPos->cell(uPreis, row));
        TpPosiGrid* pg = AktivesPosiGrid();
        const bool fuenf = pg && pg->e.runden;
        pAdvSGAusPos->setCell(uTotal, row, fmt("#,###,##0.000", JoxStrings::RoundTo5(m * preis, 2, fuenf)));
    }
}

void TpTSAusmass::CarryAusmassQuantity(double m) {
    JoxLogfile::WriteLog("Ausmass:", "Positionsmenge nachführen", "");
    bAusmassBearbeitet = true;
    if (!AutoModus()) return;
    TpPosiGrid* pg = AktivesPosiGrid();
    if (!pg) return;
    const std::string key = CurrentKey();
    if (key.empty()) return;
    posi::PosiRaster& p = pg->e.grid;
    // The first position with this key takes the quantity, and the search ends there. Only the
    // quantity cell is changed and the grid marked as altered; totals and conditions follow in
    // Leave.
    for (int r = 1; r < p.rowCount(); ++r)
        if (p.cell(posi::cAusmass, r) == key) {
            p.setCell(posi::cMenge, r, ausmass::NumberCell(m));
            pg->e.PosiGeaendert = true;
            pg->Zeigen();
            return;
        }
}

void TpTSAusmass::SumAusmassTotal() {
    if (KeineAnteile()) return;
    // Adds up only the rows listed above, so a filtered list would give too small an amount;
    // FilterClick calls this for the unfiltered list alone. Measured 30 at 12.50 and 4 at 100.00
    // give 375 + 400 = 775.
    double amount = 0;
    for (int r = 0; r < pAdvSGAusPos->rowCount(); ++r) {
        const std::string key = pAdvSGAusPos->cell(uKey, r);
        if (key.empty()) continue;
        amount += ausmass::MeasuredSum(doc(), key) * ausmass::ReadCell(pAdvSGAusPos->cell(uPreis, r));
    }
    IstZeigen(amount);
}

void TpTSAusmass::RecalcAusmassSums() {
    // Spares reading the other positions again at each edit. If basis_ is 400 for the others and
    // this position has a price of 12.50, lines summing to 32 give 400 + 400 = 800.
    IstZeigen(basis_ + LinesSum() * ausmass::ReadCell(pAdvSGAusPos->cell(uPreis, pAdvSGAusPos->row())));
}

void TpTSAusmass::IstZeigen(double amount) {
    pLIstFr->setText(QString::fromStdString(fmt("#,###,##0.000", amount)));
    // A document without positions total counts as 100, so the share stays the amount itself.
    double soll = ausmass::ReadCell(pLBruttoSollFr->text().toStdString()) * 0.01;
    if (soll == 0) soll = 1;
    // soll already holds one hundredth of the target, so the division gives percent: with a target
    // of 2000 it is 20, and an amount of 775 shows 38.75.
    pLIstPro->setText(QString::fromStdString(fmt("##0.00", amount / soll)));
}

void TpTSAusmass::BruttoSollSetzen() {
    DocumentWindow* w = CurrentDocumentWindow();
    auto* kond = w ? w->Control<widgets::StringGrid>("pAdvSGKond") : nullptr;
    // The target amount comes from cell 10, 0 of the window's conditions grid. With no window, no
    // such grid or an empty one it is 0, which IstZeigen allows for.
    const double total = kond && kond->rowCount() > 0 ? ausmass::ReadCell(kond->cell(10, 0)) : 0;
    pLBruttoSollFr->setText(QString::fromStdString(fmt("#,###,##0.00", total)));
}

bool TpTSAusmass::KeineAnteile() const {
    if (DocumentWindow* w = CurrentDocumentWindow())
        if (auto* b = w->Control<QCheckBox>("pCBoxkeineAnteilsberechnung")) return b->isChecked();
    return JoxAppData().ReadFloat("Ausmass", "Stückliste") != 0;
}

void TpTSAusmass::AnteilPanelsZeigen() {
    const AnteilPanels a = Anteil_Panels(KeineAnteile(), AutoModus());
    pPanel51->setVisible(a.bisher);
    pPanel61->setVisible(a.rest);
    pBGBrutto->setVisible(a.rest);
}

void TpTSAusmass::FilterClick(Filter f) {
    guarded([&] {
        filter = f;
        for (auto [b, g] : {std::pair{allePos_, Filter::Alle}, {pLMDSBAus90, Filter::Ueber}, {pLMDSBAus10, Filter::Unter},
                            {pLMDSBAusfehlt, Filter::Fehlt}})
            if (b) {
                b->setCheckable(true);
                b->setChecked(g == f);
            }
        ShowAusmass();
        if (f == Filter::Alle) SumAusmassTotal();
        // "> 90%" leaves the lines as they are until the timer shows row 1.
        if (f != Filter::Ueber) {
            LoadAusmassLines(1);
            ScrollToAusmassPosition();
        }
        pAdvSGAusPos->clearRowSelection();
        // Starts the timer, so that the first listed position, its lines and its sums are shown
        // together shortly after the new list.
        PositionsRowChanging(1);
        pAdvSGAus->setCurrentCell(1, 1);
    });
}

void TpTSAusmass::PositionsRowChanging(int newRow) {
    // The newest row wins. With moves at 0, 100 and 200 ms the timer, started by the first, fires
    // at about 290 ms and shows the third row.
    AusmassPosZeile = newRow;
    pAdvSGAusPos->clearRowSelection();
    // Armed once: further changes before it fires only move the row it shows.
    if (!pTimerAusmass.isActive()) pTimerAusmass.start();
}

void TpTSAusmass::ScrollToAusmassPosition() {
    HighlightAusmassPositions();
    NormalAusmassLines();
    auto& g = *pAdvSGAusPos;
    int row = 0;
    if (TpPosiGrid* pg = AktivesPosiGrid()) {
        const std::string key = pg->e.grid.cell(posi::cAusmass, pg->e.PosiZeile);
        // An empty key is not searched for, since rows without a position have an empty key cell
        // too. When nothing is found, the current row stays and is scrolled into view.
        for (int r = 1; !key.empty() && r < g.rowCount() && !row; ++r)
            if (g.cell(uKey, r) == key) row = r;
    }
    if (row > 0) g.setCurrentCell(1, row);
    else row = g.row();
    // The model does not count the header row: with one fixed row, grid row 5 is model row 4.
    if (row >= 1 && row < g.rowCount())
        g.scrollTo(g.model()->index(row - g.fixedRows(), 1), QAbstractItemView::PositionAtCenter);
    g.setFocus();
}

void TpTSAusmass::AusmassPercentCaption(int p) {
    // A value of 10 labels the buttons with 90% and 10%. The list is built again only if the
    // filter in use depends on this share.
    schwelle = p;
    pLMDSBAus90->setText(QString::fromStdString(T("T_817") + " " + std::to_string(100 - p) + "%"));
    pLMDSBAus10->setText(QString::fromStdString(T("T_818") + " " + std::to_string(p) + "%"));
    pLMDSBAusfehlt->setText(QString::fromStdString(T("T_819")));
    if (filter == Filter::Ueber || filter == Filter::Unter) ShowAusmass();
}

// --- lower grid ---------------------------------------------------------------------------------

void TpTSAusmass::ResetAusmassLines() {
    if (document.RegieModus) return;
    pLkeinAusmass->setText(QString::fromStdString(T("T_815")));
    pBGBrutto->setTitle(QString::fromStdString(T("T_98300")));
    pLBruttoSollFrTxt->setText(QString::fromStdString(T("T_309") + " " + T("T_468")));
    pLBruttoIstFrTxt->setText(QString::fromStdString(T("T_796") + " " + T("T_468")));
    pLBruttoIstProTxt->setText(QString::fromStdString(T("T_796") + " %"));
    BruttoSollSetzen();
    auto& g = *pAdvSGAus;
    g.clearCells();
    // Also brings a grid that grew for a position with many lines back to its usual length.
    g.setRowCount(1000);
    if (g.colCount() != 14) g.setColCount(14);
    g.setFixedRows(1);
    g.setFixedCols(1);
    SetAusmassLinesHeader();
}

void TpTSAusmass::SetAusmassLinesHeader() {
    if (document.RegieModus) return;
    auto& g = *pAdvSGAus;
    g.clearCells();
    // Formula lines of the position shown before have A to C merged. They are split again here, so
    // a plain line loaded into the same row has its three cells.
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 1; c < 14; ++c)
            if (g.isMerged(c, r)) g.splitCells(g.mergeBase(c, r).first, r);
    const char* keys[] = {"", "T_814", "T_802", "T_803", "T_804", "T_805", "T_383", "T_123",
                          "T_812", "T_806", "T_813", "T_266"};
    for (int c = 0; c < 12; ++c) g.setCell(c, 0, c ? T(keys[c]) : "");
    // 10 and 11 are empty; 12 is empty too and 13 holds the order number, which is no one's to see.
    for (int c = 10; c < 14; ++c) g.hideColumn(c);
    const auto f = os::processFormat();
    widgets::NumberSigns signs;
    signs.decimal = f.decimalSign.empty() ? '.' : f.decimalSign[0];
    signs.thousands = f.thousandsSeparator;
    g.setNumberSigns(signs);
    g.onGetAlignment = [this](int c, int r, Qt::Alignment& a) {
        // Figures stand on the right, but a formula is text and stays on the left, although it
        // sits in the first figure column.
        const bool rechts = c >= 3 && c <= 7 && !(c == aA && r > 0 && IsFormula(r));
        a = (rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    g.onGetCellColor = [this](int c, int r, QColor& bg, QColor&, QFont&) {
        if (r < 1) return;
        if (c == 7 || c == 10 || c == 11) bg = kGrau;
        // A formula that has text and yet does not make its row a line is coloured as invalid; an
        // empty formula cell keeps its usual colour.
        if (c == aA && IsFormula(r) && !pAdvSGAus->cell(aA, r).empty() && !IsLine(r)) bg = kUngueltig;
    };
}

void TpTSAusmass::LoadAusmassLines(int upperRow) {
    if (document.RegieModus) return;
    ResetAusmassLines();
    const std::string key = pAdvSGAusPos->cell(uKey, upperRow);
    auto& g = *pAdvSGAus;
    g.beginUpdate();
    int r = 1;
    if (!key.empty())
        for (const ausmass::Zeile& z : ausmass::LoadLines(doc(), key)) {
            // Keeps a free row below the last line for the next entry. In a grid of 1000 rows,
            // reaching row 999 enlarges it to 1100.
            if (r >= g.rowCount() - 1) g.setRowCount(g.rowCount() + 100);
            g.setCell(aBlatt, r, z.blatt ? std::to_string(z.blatt) : "");
            g.setCell(aLage, r, z.lage);
            g.setCell(aIfolge, r, std::to_string(z.ifolge));
            if (z.formel()) {
                // Merged before the text is written, so the formula belongs to the one cell
                // spanning A, B and C.
                g.mergeCells(aA, r, 3, 1);
                g.setCell(aA, r, z.freieErf);
            } else {
                g.setCell(aA, r, ausmass::NumberCell(z.massA));
                g.setCell(aB, r, ausmass::NumberCell(z.massB));
                g.setCell(aC, r, ausmass::NumberCell(z.massC));
            }
            g.setCell(aF, r, ausmass::NumberCell(z.faktor));
            // A stored total of 0 still marks a line.
            const std::string t = ausmass::FormatTotal(z.total);
            // When the total formats to an empty text, the factor is shown in its place, and "0"
            // when the factor is 0 as well.
            g.setCell(aTotal, r, t.empty() ? (z.faktor != 0 ? ausmass::FormatTotal(z.faktor) : "0") : t);
            g.setCell(aDatum, r, JoxDatum::ConvertDate(z.ausdat, 0));
            g.setCell(aBem, r, z.bemerkung);
            ++r;
        }
    g.endUpdate();
    // What the other positions contribute: the amount shown less this position's lines at its
    // price. 775 less 30 * 12.50 leaves 400. The price comes from the current upper row, which
    // therefore has to be the row loaded.
    basis_ = ausmass::ReadCell(pLIstFr->text().toStdString()) -
             LinesSum() * ausmass::ReadCell(pAdvSGAusPos->cell(uPreis, pAdvSGAusPos->row()));
}

namespace {
ausmass::Zeile lineOf(const widgets::StringGrid& g, int r, bool formel, bool fillDate, bool& dateFilled) {
    ausmass::Zeile z;
    z.blatt = JoxStrings::ToInteger(g.cell(1, r));
    z.lage = g.cell(2, r);
    // A line has either the formula text or the three dimensions; the fields of the other kind
    // keep their initial values.
    if (formel) z.freieErf = g.cell(3, r);
    else {
        z.massA = ausmass::ReadCell(g.cell(3, r));
        z.massB = ausmass::ReadCell(g.cell(4, r));
        z.massC = ausmass::ReadCell(g.cell(5, r));
    }
    z.faktor = ausmass::ReadCell(g.cell(6, r));
    z.total = ausmass::ReadCell(g.cell(7, r));
    std::string datum = g.cell(8, r);
    dateFilled = false;
    // Only storing a single line fills in a missing date, and dateFilled tells the caller to show
    // it in the grid too. Storing the whole set passes an empty date on as it is.
    if (datum.empty() && fillDate) {
        datum = today();
        dateFilled = true;
    }
    z.ausdat = JoxDatum::ConvertDate(datum, 1);
    z.bemerkung = g.cell(9, r);
    // The order number is the row itself and not the content of the hidden cell, so the stored
    // order follows the order on screen.
    z.ifolge = r;
    return z;
}
}  // namespace

void TpTSAusmass::SaveAusmassLine(int row, bool force) {
    if (!IsLine(row) && !force) return;
    const std::string key = CurrentKey();
    if (key.empty()) return;
    JoxLogfile::WriteLog("Ausmass: nach Dummy", key, "");
    // Sets day.month.year for the whole process, the form the date column is written in, before
    // lineOf converts the date; it stays set afterwards.
    os::setProcessDateSeparator(".");
    os::setProcessShortDateFormat("dd.MM.yyyy");
    bool filled = false;
    const ausmass::Zeile z = lineOf(*pAdvSGAus, row, IsFormula(row), true, filled);
    if (filled) pAdvSGAus->setCell(aDatum, row, today());
    // A refused write becomes an exception, which the guarded handlers show as a message while the
    // typed line stays in the grid.
    if (!ausmass::SaveLine(doc(), key, z)) throw std::runtime_error(T("T_940"));
}

void TpTSAusmass::SaveAusmassLines() {
    const std::string key = CurrentKey();
    if (key.empty()) return;
    std::vector<bool> has;
    // has starts at row 1, so has[0] stands for row 1 and the count n is also the last row to
    // write. Rows 1 to n are then taken over without testing each again.
    for (int r = 1; r < pAdvSGAus->rowCount(); ++r) has.push_back(IsLine(r));
    const int n = ausmass::LinesToWrite(has);
    std::vector<ausmass::Zeile> lines;
    for (int r = 1; r <= n; ++r) {
        bool filled = false;
        lines.push_back(lineOf(*pAdvSGAus, r, IsFormula(r), false, filled));
        pAdvSGAus->setCell(aIfolge, r, std::to_string(r));
    }
    ausmass::SaveLines(doc(), key, lines);
    RecalcAusmassSums();
}

void TpTSAusmass::InsertAusmassLine(int row) {
    JoxLogfile::ShowVideoTopic("AUS08");
    JoxLogfile::WriteLog("Ausmass unten:", "Insert Zeile", "");
    pAdvSGAus->hideEditor(true);
    // The new row goes below the given one: inserting at row 4 makes a new row 5, and the former
    // row 5 becomes 6. Storing the set afterwards renumbers them.
    pAdvSGAus->insertRows(row + 1, 1);
    pAdvSGAus->setCell(aIfolge, row + 1, std::to_string(row + 1));
    pAdvSGAus->setCell(aDatum, row + 1, today());
    SaveAusmassLines();
    pAdvSGAus->setCurrentCell(1, row + 1);
}

void TpTSAusmass::DeleteAusmassLine() {
    JoxLogfile::ShowVideoTopic("AUS08");
    const std::string key = CurrentKey();
    pAdvSGAus->hideEditor(false);
    pAdvSGAus->removeRows(pAdvSGAus->row(), 1);
    // If row 1 is no longer a line after the removal, the position has none left, and its stored
    // lines are deleted before the set is written. The sums below are worked out from the
    // remaining rows.
    if (!IsLine(1) && !key.empty()) ausmass::DeleteLines(doc(), key);
    SaveAusmassLines();
    ShowAusmassBisher(pAdvSGAusPos->row());
    ShowAusmassDelta(pAdvSGAusPos->row());
    RecalcAusmassSums();
}

void TpTSAusmass::CalcAusmassLine(int c, int r) {
    // Sheet, location, date and remark have no influence on the total, so edits there end here.
    if (c < aA || c > aF) return;
    auto& g = *pAdvSGAus;
    double total = 0;
    if (IsFormula(r)) {
        const auto e = ausmass::FormulaTotal(g.cell(aA, r), given(g, aF, r));
        total = e.total;
        // The formula cell carries a note while its text cannot be evaluated. A valid or emptied
        // formula sets an empty note, which takes the old one away.
        g.setComment(aA, r, e.gueltig || g.cell(aA, r).empty() ? "" : T("T_9801"));
    } else {
        total = ausmass::DimensionTotal(given(g, aA, r), given(g, aB, r), given(g, aC, r), given(g, aF, r));
    }
    g.setCell(aTotal, r, ausmass::FormatTotal(total));
}

bool TpTSAusmass::AusmassCanEditCell(int c, int r) {
    if (pLkeinAusmass->isVisible() || r < 1) return false;
    AusmassLinienSpalte = c;
    if (c == aTotal || c >= 10) return false;
    // Lines grow without gaps: with lines in rows 1 to 3, row 4 can be filled and row 5 is still
    // closed. A date can be typed only once the row is a line, except in row 1.
    if (r == 1) return true;
    if (!IsLine(r) && c == aDatum) return false;
    return IsLine(r - 1);
}

bool TpTSAusmass::InheritAusmassDefaults(int row) {
    JoxLogfile::WriteLog("Ausmass unten: Vererbung", std::to_string(row), "");
    // True lets the cursor into the row, false keeps it out. An existing line is entered
    // unchanged; a new one directly below a line takes over sheet, location and date as far as the
    // settings ask for it.
    if (IsLine(row)) return true;
    if (row <= 0 || !IsLine(row - 1)) return false;
    JoxAppData s;
    if (s.ReadFloat("Ausmass", "DefaultBlatt") == 1) pAdvSGAus->setCell(aBlatt, row, pAdvSGAus->cell(aBlatt, row - 1));
    if (s.ReadFloat("Ausmass", "DefaultLage") == 1) pAdvSGAus->setCell(aLage, row, pAdvSGAus->cell(aLage, row - 1));
    if (s.ReadFloat("Ausmass", "DefaultDatum") == 1) pAdvSGAus->setCell(aDatum, row, pAdvSGAus->cell(aDatum, row - 1));
    if (FormelModus() && !IsFormula(row)) MakeFormulaLine(row);
    return true;
}

void TpTSAusmass::SetAusmassDefaults(int row) {
    JoxLogfile::WriteLog("Ausmass unten: Default Werte anzeigen (Row)", std::to_string(row), "");
    static const std::string heute = today();
    if (JoxAppData().ReadFloat("Ausmass", "DefaultDatum") != 0 && pAdvSGAus->cell(aDatum, row).empty())
        pAdvSGAus->setCell(aDatum, row, heute);
    // Only a row that is not yet a line is turned into a formula, so dimensions already entered
    // stay as they are when the mode is on.
    if (FormelModus() && !IsLine(row) && !IsFormula(row)) MakeFormulaLine(row);
    pAdvSGAus->setCurrentCell(aA, row);
}

void TpTSAusmass::MakeFormulaLine(int row) {
    auto& g = *pAdvSGAus;
    // Read before the cells are emptied and merged. With A 2.5, C 3 and B empty the formula
    // becomes "2.5*3"; ToggleAusmassFormula does not come here while B is filled.
    std::string f = g.cell(aA, row);
    if (!g.cell(aC, row).empty()) f += "*" + g.cell(aC, row);
    g.setCell(aB, row, "");
    g.setCell(aC, row, "");
    g.mergeCells(aA, row, 3, 1);
    g.setCell(aA, row, f);
}

void TpTSAusmass::MoveAusmassLineUp(int row) {
    JoxLogfile::ShowVideoTopic("AUS08");
    auto& g = *pAdvSGAus;
    if (g.row() <= 1 || !IsLine(g.row()) || row <= 1 || !IsLine(row)) return;
    g.hideEditor(true);
    g.setCurrentCell(1, g.row());
    // The contents change places, the order numbers stay with the places.
    g.swapRows(row - 1, row);
    // swapRows has exchanged the numbers along with the contents. After moving row 4 up, row 3
    // holds number 4 and row 4 holds 3; the two cells are changed back before the set is stored.
    const std::string a = g.cell(aIfolge, row - 1), b = g.cell(aIfolge, row);
    g.setCell(aIfolge, row - 1, b);
    g.setCell(aIfolge, row, a);
    SaveAusmassLines();
    g.setCurrentCell(1, row - 1);
}

void TpTSAusmass::MoveAusmassLineDown() {
    JoxLogfile::ShowVideoTopic("AUS08");
    auto& g = *pAdvSGAus;
    const int r = g.row();
    // The row below has to be a line as well, so the last line cannot move into the empty rows and
    // leave a gap.
    if (r < 1 || r + 1 >= g.rowCount() || !IsLine(r + 1)) return;
    g.hideEditor(true);
    g.setCurrentCell(1, r);
    g.swapRows(r, r + 1);
    const std::string a = g.cell(aIfolge, r), b = g.cell(aIfolge, r + 1);
    g.setCell(aIfolge, r, b);
    g.setCell(aIfolge, r + 1, a);
    SaveAusmassLines();
    g.setCurrentCell(1, r + 1);
}

namespace {
QCheckBox* formelBox() {
    DocumentWindow* w = CurrentDocumentWindow();
    // Null without a window or without the control, so callers have to test the result.
    return w ? w->Control<QCheckBox>("pCBoxFormel") : nullptr;
}
}  // namespace

void TpTSAusmass::ToggleAusmassFormula() {
    const bool an = FormelModus();
    // The click has already changed the box, so FormelModus gives the new state, and that is what
    // is stored.
    JoxAppData().WriteBool("Ausmass", "freieErfassung", true, an);
    auto& g = *pAdvSGAus;
    const int r = g.row();
    if (r < 1) return;
    g.hideEditor(true);
    // With the mode off, or with B filled, a formula line goes back to single dimensions. This
    // works for a plain "3.5", which becomes A; a text such as "2*3" does not fit into one
    // dimension, so the message appears and the line stays a formula.
    if (!an || !g.cell(aB, r).empty()) {
        if (!IsFormula(r)) return;
        const std::string f = g.cell(aA, r);
        if (f.find('*') != std::string::npos || f.find('+') != std::string::npos) {
            JoxMessage::Show(1, 0, T("T_2362"), 0, 0, 0, 0);
            return;
        }
        g.splitCells(aA, r);
        g.setCell(aA, r, f);  // counts as dimension A from the next edit on
        g.setFocus();
        return;
    }
    if (!IsFormula(r)) MakeFormulaLine(r);
    g.setFocus();
}

void TpTSAusmass::AusmassCellClick(int r, int c) {
    JoxLogfile::WriteLog("Ausmass unten: Click Cell (Col)", std::to_string(c), "");
    if (c > aF || r < 1) return;
    if (c >= aA) JoxLogfile::ShowVideoTopic("AUS04");
    auto& g = *pAdvSGAus;
    if (IsFormula(r)) {
        // Clicking a formula line switches the box to formula mode. setChecked does not emit
        // clicked, the signal ToggleAusmassFormula is connected to, so the line itself is not
        // changed by this.
        if (QCheckBox* b = formelBox()) b->setChecked(true);
        return;
    }
    const bool leer = g.cell(aA, r).empty() && g.cell(aB, r).empty() && g.cell(aC, r).empty();
    if (leer && c >= aA && FormelModus()) MakeFormulaLine(r);
    // A click on B or C of the new formula is a click on the formula.
    if (IsFormula(r) && c > aA && c <= aC) g.setCurrentCell(aA, r);
}

void TpTSAusmass::AusmassEditCell(int row) {
    bAusmassBearbeitet = true;
    if (!IsFormula(row)) pAdvSGAus->hideEditor(true);
}

void TpTSAusmass::LinesEditor(int c, int r, widgets::CellEditor& e) {
    using widgets::EditorType;
    e.selectAll = true;
    bAusmassBearbeitet = true;
    switch (c) {
    case aBlatt: e.maxLength = 5; break;
    case aLage: e.maxLength = 7; break;  // capitals: onEditorEnter
    case aA:
    case aB:
    case aC: {
        const bool leer = pAdvSGAus->cell(aA, r).empty() && pAdvSGAus->cell(aB, r).empty() &&
                          pAdvSGAus->cell(aC, r).empty();
        // Only an empty line turns into a formula: B and C typed before would vanish under it.
        if (!IsFormula(r) && c == aA && leer && FormelModus()) MakeFormulaLine(r);
        if (IsFormula(r)) {
            e.maxLength = 40;
        } else {
            e.type = EditorType::Float;
            e.maxLength = 7;
        }
        break;
    }
    case aF:
        e.type = EditorType::Float;
        e.maxLength = 5;
        break;
    case aDatum:
        // Dates are day.month.year from here on, as the lines store them.
        os::setProcessDateSeparator(".");
        os::setProcessShortDateFormat("dd.MM.yyyy");
        e.type = EditorType::Date;
        e.maxLength = 10;
        break;
    case aBem: e.maxLength = 30; break;
    // The total is calculated, and the hidden columns are not for typing, so they get no editor.
    default: e.type = EditorType::None; break;
    }
}

void TpTSAusmass::WireWindowControls() {
    DocumentWindow* w = CurrentDocumentWindow();
    if (!w) return;
    // Each control once: the tab is prepared again for every document.
    auto once = [this](QObject* o) {
        // The mark sits on the control itself, so calling this again from ShowAusmassTab or Enter
        // adds no second connection that would run a handler twice. A control the window does not
        // have gives null and is skipped here.
        if (!o || o->property("ausmassVerbunden").toBool()) return false;
        o->setProperty("ausmassVerbunden", true);
        return true;
    };
    if (auto* b = w->Control<QToolButton>("pLMDSBallePos"); once(b))
        connect(b, &QToolButton::clicked, this, [this] { FilterClick(Filter::Alle); });
    if (auto* b = w->Control<QToolButton>("pLMDSBAuf"); once(b))
        connect(b, &QToolButton::clicked, this, [this] { guarded([this] { MoveAusmassLineUp(pAdvSGAus->row()); }); });
    if (auto* b = w->Control<QToolButton>("pLMDSBab"); once(b))
        connect(b, &QToolButton::clicked, this, [this] { guarded([this] { MoveAusmassLineDown(); }); });
    if (auto* b = w->Control<QCheckBox>("pCBoxFormel"); once(b))
        connect(b, &QCheckBox::clicked, this, [this] {
            guarded([this] {
                JoxLogfile::ShowVideoTopic("AUS05");
                ToggleAusmassFormula();
            });
        });
    if (auto* b = w->Control<QCheckBox>("pCBallePos"); once(b))
        connect(b, &QCheckBox::clicked, this, [this, b] {
            guarded([this, b] {
                // Stored first, because ShowAusmass reads this setting and not the box when it
                // decides which positions to list.
                JoxAppData().WriteBool("Ausmass", "allePosi", true, b->isChecked());
                ShowAusmass();
            });
        });
    // The conditions tab stores the switch and sets the panels; the list follows it here.
    if (auto* b = w->Control<QCheckBox>("pCBoxAutoNachrechnen"); once(b))
        connect(b, &QCheckBox::clicked, this, [this] { guarded([this] { ShowAusmass(); }); });
}
