/*
 * Shows the conditions of the open document as an editable grid and keeps it in step with the
 * shared cascade from kondi::AktiveKaskade(). The cascade holds the values and the grid is a view:
 * a handler changes the cascade, copies the switches in, recomputes from a row downwards and lets
 * ShowCascade copy the result back. document.KondiGeaendert marks unsaved changes and is handed to
 * the cascade for the computation. Handlers that may store data run inside Posi_Benutzeraktion, so
 * that they form one user action. The tab also places its own controls, through a layout that
 * calls Anordnen.
 */
#include "conditions/TpTSKonditionen.h"

#include "conditions/KondiDaten.h"
#include "conditions/KondiEditieren.h"
#include "conditions/KondiService.h"
#include "conditions/Suchrabatt.h"
#include "documents/DocumentWindow.h"
#include "documents/DokuIndexStatus.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/UprightLabel.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"
#include "positions/PosiAktiv.h"

#include <QHideEvent>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <set>

namespace {
kondi::Dokument Doc(const OpenDocument& d) { return {d.aKBezOrdner, d.aAliasDoku}; }

// "#,###,##0.00" with the signs in force.
std::string Formatted(double v) {
    const os::RegionalSettings r = os::processFormat();
    // The sign is taken off first, so that the grouping below counts digits only.
    std::string digits = os::numberText(v < 0 ? -v : v, 'f', 2);
    const std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot), grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: for
        // 1234567 before the second and the fifth digit, giving 1 234 567 with a blank as the
        // sign. The first digit never gets one, so 123 stays as it is.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += r.thousandsSeparator;
        grouped += whole[i];
    }
    // Without a decimal sign in the settings a dot is used; without a thousands sign the digits
    // simply stay ungrouped.
    return (v < 0 ? "-" : "") + grouped + (r.decimalSign.empty() ? "." : r.decimalSign) + digits.substr(dot + 1);
}

// The tab's controls stay in a layout (so the window's resize kit leaves them alone), one that
// hands every placement to the tab.
class Anordnung : public QLayout {
public:
    Anordnung(QWidget* parent, std::function<void(const QRect&)> place) : QLayout(parent), place_(std::move(place)) {
        setContentsMargins(0, 0, 0, 0);
    }
    // The layout owns its items but not the widgets in them, which belong to the tab. takeAt gives
    // nullptr once the list is empty, and that ends the loop.
    ~Anordnung() override {
        while (QLayoutItem* i = takeAt(0)) delete i;
    }
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    // value() gives nullptr for an index out of range, which Qt expects of a layout when it walks
    // through the items.
    QLayoutItem* itemAt(int i) const override { return items_.value(i); }
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }
    QSize sizeHint() const override { return {800, 500}; }
    QSize minimumSize() const override { return {0, 0}; }
    // The base class must keep the rectangle, because eventFilter asks geometry() for it when it
    // places the controls again.
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        place_(r);
    }

private:
    QList<QLayoutItem*> items_;
    std::function<void(const QRect&)> place_;
};

// The words in lines of at most the width (a word longer than that stands on its own line).
QString Umbrochen(const QString& text, const QFontMetrics& m, int width) {
    QString out, line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        // A line is closed only when it already holds a word, so a word that is too long alone is
        // never split or preceded by an empty line. Where two short words fit, "a b c" becomes "a
        // b" and "c".
        if (!line.isEmpty() && m.horizontalAdvance(longer) > width) {
            out += (out.isEmpty() ? "" : "\n") + line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line is still open after the loop and is added here; an empty text comes back
    // empty.
    return out.isEmpty() ? line : out + "\n" + line;
}

// True when something has pinned the width by making minimum and maximum equal, as setFixedWidth
// does.
bool fixedWidth(const QWidget* w) { return w->minimumWidth() == w->maximumWidth() && w->maximumWidth() > 0; }
}  // namespace

TpTSKonditionen::TpTSKonditionen(OpenDocument& d, QWidget* parent) : DocumentTab("pTSKonditionen", parent), document(d) {
    TPTSKONDITIONEN_CONTROLS(DOCUMENT_TAB_MAKE)
    pLMSSuchRabTxt->setText("...");
    pAdvSGKond->setColCount(kondi::kSpalten);
    pAdvSGKond->setRowCount(20);
    pAdvSGKond->setDefaultRowHeight(22);
    pAdvSGKond->setColWidth(0, 20);
    pAdvSGKond->setGeneralNumberFormat("%.2n");
    widgets::GridOptions o = pAdvSGKond->options();
    o.editing = true;
    o.tabs = true;
    o.alwaysEdit = false;
    pAdvSGKond->setOptions(o);
    // Controls kept here under their names that the tab does not show.
    for (QWidget* w : std::initializer_list<QWidget*>{pLBisher, pPanel9}) w->hide();
    QFont title = pLmdLKondi->font();
    title.setBold(true);
    title.setPointSize(14);
    pLmdLKondi->setFont(title);
    // A widget holds only one layout, and Qt refuses a second while the first is still there.
    delete layout();
    auto* anordnung = new Anordnung(this, [this](const QRect& r) { Anordnen(r); });
    for (const auto& [name, object] : Controls())
        if (auto* w = qobject_cast<QWidget*>(object)) {
            anordnung->addWidget(w);
            // With the filter on each control the tab notices when other code moves or resizes one
            // of them.
            w->installEventFilter(this);
        }
    Beschriften();
    Bind();
}

// The unbroken caption is kept in the property "Caption", because Anordnen puts line breaks into
// the visible text and must start from the whole words again when the column width changes.
void TpTSKonditionen::Beschriften() {
    const auto t = [](const char* key) { return QString::fromStdString(IniTexte::Text(key)); };
    for (auto [box, key] : {std::pair{pCBoxRabAbTot2, "T_2217"}, std::pair{pCBoxNettoPos, "T_2447"},
                            std::pair{pCBrunden, "T_695"}}) {
        box->setProperty("Caption", t(key));
        box->setText(t(key));
    }
    pLBerechnungsart->setText(t("T_1627"));
    pRGMWSt->setTitle(t("T_245"));
    pLMSSuchRabTxt->setToolTip(t("T_2176"));
}

bool TpTSKonditionen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pLmdLKondi && event->type() == QEvent::Paint) {
        // The title stands upright along the left edge, read from the bottom.
        PaintUpright(*pLmdLKondi);
        // Handled here for good: passing the event on would let the label paint its text level as
        // well.
        return true;
    }
    // The window sets places and widths after its resize: the tab places again around them.
    if (!placing_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && layout())
        Anordnen(layout()->geometry().isValid() ? layout()->geometry() : rect());
    return DocumentTab::eventFilter(watched, event);
}

void TpTSKonditionen::Anordnen(const QRect& area) {
    // Placing a control sends move and resize events to eventFilter, which would call this again;
    // placing_ breaks that circle and has to be reset at the end.
    if (placing_) return;
    placing_ = true;
    widgets::StringGrid* g = pAdvSGKond;
    // placed_ is where this method last put the grid. Any other position was set from outside and
    // becomes the new wish in gridAt_; otherwise the position corrected below would be mistaken
    // for such a wish.
    if (g->pos() != placed_) gridAt_ = g->pos();  // placed by the window
    // The 36 on the left leave room for the upright title: in an area starting at 0 it takes 4 to
    // 32, and the grid begins at 36.
    const int left = std::max(gridAt_.x(), area.left() + 36), top = std::max(gridAt_.y(), area.top() + 4);
    int width = 18;
    for (int c = 0; c < g->colCount(); ++c) width += g->colWidth(c);
    // A width pinned from outside wins over the sum of the columns.
    if (fixedWidth(g)) width = g->maximumWidth();
    int content = 2 * g->frameWidth() + 2;
    for (int r = 0; r < g->rowCount(); ++r)
        if (!g->isRowHidden(r)) content += g->rowHeight(r);
    // The grid is as high as its visible rows need, but ends above the area's bottom, and is at
    // least 120. A content of 440 with top 4 and bottom 400 gives 388; with bottom 100 only 88
    // would be left, so it becomes 120 and runs past the area.
    const int height = std::max(120, std::min(content, area.bottom() - 8 - top));
    g->setGeometry(left, top, width, height);
    placed_ = g->pos();
    pLmdLKondi->setGeometry(area.left() + 4, top, std::min(28, left - area.left() - 8), height);

    // The column beside the grid: the switches of the cascade, then the row and window buttons.
    const int x = left + width + 20, columnWidth = std::max(120, area.right() - 8 - x);
    int y = top + 10;
    std::set<const QWidget*> placed = {g, pLmdLKondi};
    // Places controls side by side at the current y and moves y below them. Hidden controls and
    // those now under another parent take no room, and a row without a visible control adds no
    // gap. They are still noted in placed, so that the loop at the end does not put them a second
    // time.
    const auto put = [&](std::initializer_list<QWidget*> row, int gapAfter) {
        int rowX = x, rowHeight = 0;
        bool any = false;
        for (QWidget* w : row) {
            placed.insert(w);
            if (w->parentWidget() != this || w->isHidden()) continue;
            // A caption too long for the column breaks at its blanks.
            if (const QString caption = w->property("Caption").toString(); !caption.isEmpty())
                static_cast<QAbstractButton*>(w)->setText(Umbrochen(caption, w->fontMetrics(), columnWidth - 24));
            // The window's width, or more where the caption needs it; never wider than the column.
            int wanted = std::max(w->sizeHint().width(), w == pRGMWSt ? 200 : 0);
            if (fixedWidth(w)) wanted = std::max(wanted, w->maximumWidth());
            const int wdt = std::min(wanted, columnWidth);
            // setGeometry keeps to a control's minimum and maximum, so whichever limit stands in
            // the way is moved before the width is set.
            if (wdt < w->minimumWidth()) w->setMinimumWidth(wdt);
            if (wdt > w->maximumWidth()) w->setMaximumWidth(wdt);
            // In a column of 120, controls of 80 and 60 do not fit together: the second would
            // start at 86 and end at 146, so it goes to the next line. The first of a row always
            // stays, however wide it is.
            if (rowX > x && rowX + wdt > x + columnWidth) {  // no room beside: the next line
                y += rowHeight + 6;
                rowX = x;
                rowHeight = 0;
            }
            const int h = std::max(w->sizeHint().height(), w->minimumHeight());
            w->setGeometry(rowX, y, wdt, h);
            rowX += wdt + 6;
            rowHeight = std::max(rowHeight, h);
            any = true;
        }
        if (any) y += rowHeight + 6 + gapAfter;
    };
    put({pLBerechnungsart}, 0);
    put({pCBoxNettoPos}, 0);
    put({pCBoxRabAbTot2}, 0);
    put({pRGMWSt}, 0);
    put({pCBrunden}, 14);
    put({pBBZeidel, pLMSSuchRabTxt}, 0);
    put({pBBArtikelSumme}, 0);
    put({pBBKostAnalyse}, 14);
    put({pCBoxkeineAnteilsberechnung}, 0);
    put({pCBoxAutoNachrechnen}, 14);
    // What others hand to the tab's layout (its help button) stands below, at its own size.
    if (QLayout* own = layout())
        for (int i = 0; i < own->count(); ++i)
            if (QWidget* w = own->itemAt(i)->widget(); w && !placed.count(w)) put({w}, 0);
    placing_ = false;
}

// The index is the place of the checked button among the group's direct children, the same count
// BindVatItems uses. With none checked it is 0.
int TpTSKonditionen::VatIndex() const {
    int i = 0;
    for (QRadioButton* r : pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (r->isChecked()) return i;
        ++i;
    }
    return 0;
}

// Runs on each show, so buttons added to the group since the last one get connected too. The
// property marks those already done; without it a single click would recompute and store once per
// show.
void TpTSKonditionen::BindVatItems() {
    int i = 0;
    for (QRadioButton* r : pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        const int index = i++;
        if (r->property("KondiBound").toBool()) continue;
        r->setProperty("KondiBound", true);
        connect(r, &QRadioButton::clicked, this, [this, index] {
            Posi_Benutzeraktion([&] {
                // First the recomputation with the new VAT mode, then the storing of the switches.
                pRGMWStChange(index);
                pRGMWStClick();
            });
        });
    }
}

void TpTSKonditionen::KostAnalyseZeigen() {
    if (pBBKostAnalyse)
        pBBKostAnalyse->setVisible(document.RegieModus || JoxAppData().ReadBool("Allgemein", "KESchalter", false));
}

// A hide that comes from the window system, such as minimising, is spontaneous and leaves the open
// edit alone.
void TpTSKonditionen::hideEvent(QHideEvent* event) {
    DocumentTab::hideEvent(event);
    // Another tab chosen, also by the program: what is typed into the grid is taken first.
    if (!event->spontaneous() && pAdvSGKond->isEditing()) pAdvSGKond->takeEdit();
}

void TpTSKonditionen::showEvent(QShowEvent* event) {
    DocumentTab::showEvent(event);
    KostAnalyseZeigen();
    // The captions are set before Anordnen, which measures and breaks them.
    Beschriften();
    Anordnen(rect());
    BindVatItems();
}

void TpTSKonditionen::Notice(const std::string& key) {
    JoxMessage::Show(1, 0, IniTexte::Text(key, "", 99), 400, 300, 510, 500);
}

// Connects grid and switches to the handlers. The grid's callbacks give column before row, while
// pAdvSGKondCanEditCell and pAdvSGKondClickCell take row before column, so the arguments are
// swapped for these two and not for the others.
void TpTSKonditionen::Bind() {
    widgets::StringGrid& g = *pAdvSGKond;
    g.onCanEditCell = [this](int col, int row, bool& can) { can = pAdvSGKondCanEditCell(row, col); };
    // Typing replaces the old content, as it is selected on opening. Column 3, the percent, takes
    // 5 characters and column 4, the amount, 10; columns not named here keep the grid's own
    // editor.
    g.onGetEditorType = [](int col, int, widgets::CellEditor& e) {
        e.selectAll = true;
        if (col == 2) {
            e.type = widgets::EditorType::Normal;
            e.maxLength = 120;
        } else if (col == 3 || col == 4) {
            e.type = widgets::EditorType::Float;
            e.maxLength = col == 3 ? 5 : 10;
        }
    };
    // An edit that recomputes the cascade stores the conditions and may store positions: one action.
    g.onKeyDown = [this](int& key, Qt::KeyboardModifiers) { Posi_Benutzeraktion([&] { pAdvSGKondKeyPress(key); }); };
    // value is a reference: what the handler leaves in it after the recomputation is what the grid
    // gets back.
    g.onCellValidate = [this](int col, int row, std::string& value, bool&) {
        Posi_Benutzeraktion([&] { pAdvSGKondCellValidate(col, row, value); });
    };
    g.onCheckBoxClick = [this](int col, int row, bool state) {
        Posi_Benutzeraktion([&] { pAdvSGKondCheckBoxClick(col, row, state); });
    };
    g.onClickCell = [this](int col, int row) { pAdvSGKondClickCell(row, col); };
    // Keeps the cursor out of the first two columns, the row header and the invisible keys.
    g.onSelectCell = [](int col, int, bool& can) {
        if (col < 2) can = false;
    };
    g.onGetFloatFormat = [](int col, int, std::string& format, bool& isFloat) {
        isFloat = col == 2 || col == 3 || col == 10;
        if (isFloat) format = "%.2n";
    };
    g.onGetAlignment = [](int col, int, Qt::Alignment& a) {
        // Only the horizontal part is replaced, so the vertical alignment stays.
        if (col >= 3) a = (a & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
    };
    connect(pCBrunden, &QCheckBox::clicked, this, [this] { Posi_Benutzeraktion([this] { pCBrundenClick(); }); });
    connect(pCBoxNettoPos, &QCheckBox::clicked, this, [this] { Posi_Benutzeraktion([this] { pCBoxNettoPosClick(); }); });
    connect(pCBoxRabAbTot2, &QCheckBox::clicked, this, [this] { Posi_Benutzeraktion([this] { pCBoxRabAbTot2Click(); }); });
    connect(pLMSSuchRabTxt, &QToolButton::clicked, this, [this] { Posi_Benutzeraktion([this] { pLMSSuchRabTxtClick(); }); });
    connect(pBBZeidel, &QPushButton::clicked, this, [this] { Posi_Benutzeraktion([this] { pBBZeidelClick(); }); });
    // These two change panels and a program setting, not the conditions, and so run without
    // Posi_Benutzeraktion.
    connect(pCBoxkeineAnteilsberechnung, &QCheckBox::clicked, this, [this] { pCBoxkeineAnteilsberechnungClick(); });
    connect(pCBoxAutoNachrechnen, &QCheckBox::clicked, this, [this] { pCBoxAutoNachrechnenClick(); });
}

// Copies the cascade into the grid, never the other way. The cell named by skipCol and skipRow is
// left out: it is the one being validated, and its value goes back through the validation itself.
void TpTSKonditionen::ShowCascade(int skipCol, int skipRow) {
    const kondi::TextRaster& src = kondi::AktiveKaskade().kond;
    widgets::StringGrid& g = *pAdvSGKond;
    // The grid only grows here; it is not cut when the cascade has fewer rows.
    if (g.rowCount() < src.rowCount()) g.setRowCount(src.rowCount());
    for (int r = 0; r < src.rowCount(); ++r) {
        for (int c = 0; c < kondi::kSpalten; ++c)
            if ((c != skipCol || r != skipRow) && g.cell(c, r) != src.cell(c, r)) g.setCell(c, r, src.cell(c, r));
        if (src.hasCheckBox(r)) {
            if (!g.hasCheckBox(5, r)) g.addCheckBox(5, r, src.checked(r));
            else g.setCheckBoxState(5, r, src.checked(r));
        }
    }
}

// Carries over colours, fonts and alignment only; the texts and check boxes come from ShowCascade.
void TpTSKonditionen::ShowLook() {
    const kondi::TextRaster& src = kondi::AktiveKaskade().kond;
    widgets::StringGrid& g = *pAdvSGKond;
    const QColor window = g.palette().color(QPalette::Base);
    const auto colour = [&](std::int64_t c) {
        if (c == kondi::Aussehen::kKeine) return QColor();
        if (c == kondi::Aussehen::kFenster) return window;
        return QColor::fromRgb(static_cast<QRgb>(c));
    };
    g.beginUpdate();
    for (int r = 0; r < std::min(src.rowCount(), g.rowCount()); ++r)
        for (int c = 0; c < std::min(kondi::kSpalten, g.colCount()); ++c) {
            const kondi::Aussehen& a = src.look(c, r);
            g.setCellColor(c, r, colour(a.hintergrund));
            g.setFontColor(c, r, colour(a.schrift));
            g.setFontBold(c, r, a.fett);
            if (a.kursiv) {
                QFont f = g.cellFont(c, r);
                f.setItalic(true);
                g.setCellFont(c, r, f);
            }
            // A zero leaves the grid's alignment alone; 'l' is left, 'c' centred, and any other
            // character right.
            if (a.ausrichtung) {
                const Qt::Alignment h = a.ausrichtung == 'l' ? Qt::AlignLeft : a.ausrichtung == 'c' ? Qt::AlignHCenter : Qt::AlignRight;
                g.setAlignment(c, r, h | Qt::AlignVCenter);
            }
        }
    // The keys are not to be seen: drawn transparent (the title row's header draws its own shade
    // behind them), and the cursor, which would mark one, stays off their column.
    for (int r = 0; r < std::min(src.rowCount(), g.rowCount()); ++r) g.setFontColor(1, r, QColor(Qt::transparent));
    if (g.col() < 2 && g.colCount() > 2) g.setCurrentCell(2, g.row());
    g.endUpdate();
}

// The cascade has its own copy of the switches, so this must run before a computation or a store
// that is to follow what the user sees.
void TpTSKonditionen::SwitchesIntoCascade() {
    kondi::Schalter& s = kondi::AktiveKaskade().schalter;
    s.runden = pCBrunden->isChecked();
    s.rabAbTot2 = pCBoxRabAbTot2->isChecked();
    s.nettoPos = pCBoxNettoPos->isChecked();
    s.mwstModus = VatIndex();
}

// Recomputes from the given row with the current switches. The document's change flag is lent to
// the cascade for this and both are cleared afterwards, so a caller that changed something must
// set document.KondiGeaendert first. If the computation throws, the document's flag stays set.
void TpTSKonditionen::RecomputeFrom(int row) {
    kondi::Kaskade& k = kondi::AktiveKaskade();
    SwitchesIntoCascade();
    k.kondiGeaendert = document.KondiGeaendert != 0;
    k.Kondi_berechnen(row);
    // The blocks went to the working database as they were computed.
    k.kondiGeaendert = false;
    document.KondiGeaendert = 0;
}

bool TpTSKonditionen::pAdvSGKondCanEditCell(int row, int col) {
    // Read anew for each question, so a changed setting counts from the next cell on.
    const bool einvoice = JoxAppData().ReadBool("ZUGFeRD", "aktiv", false);
    return kondi::Kondi_Zelle_editierbar(kondi::AktiveKaskade().kond, row, col, VatIndex() == 1, einvoice,
                                         [this] { Notice("T_1608"); });
}

void TpTSKonditionen::pAdvSGKondKeyPress(int& key) {
    char c = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) c = '\r';
    else if (key == Qt::Key_Tab) c = '\t';
    else if (key == Qt::Key_Backspace) c = '\b';
    else if (key > 0 && key < 0x7f) c = static_cast<char>(key);
    else return;  // navigation and function keys are the grid's
    const os::RegionalSettings r = os::processFormat();
    const char dec = r.decimalSign.empty() ? '.' : r.decimalSign[0];
    const char thou = r.thousandsSeparator.empty() ? '\'' : r.thousandsSeparator[0];
    widgets::StringGrid& g = *pAdvSGKond;
    const kondi::TastenErgebnis t = kondi::Kondi_Taste(kondi::AktiveKaskade().kond, g.row(), g.col(), c, dec, thou,
                                                       [this](int row, int col) { return pAdvSGKondCanEditCell(row, col); });
    if (t.moved) {
        // The open editor is validated on the way, which recomputes.
        g.moveTo(t.col, t.row);
        key = 0;
        return;
    }
    // c was not 0 before the call, so a 0 means that Kondi_Taste refused the character.
    if (c == '\0') key = 0;
}

// Stores the whole block a row belongs to without recomputing. A row outside any block, or no open
// document, stores nothing. The cascade's change flag is raised just for this call.
void TpTSKonditionen::BlockSpeichern(int row) {
    kondi::Kaskade& k = kondi::AktiveKaskade();
    const kondi::BlockBereich b = kondi::Kondi_Block(k.kond, row);
    if (b.key.empty() || document.aAliasDoku.empty()) return;
    k.kondiGeaendert = true;
    kondi::Kondi_Block_speichern(Doc(document), k, b.key, b.first, b.last);
    k.kondiGeaendert = false;
}

void TpTSKonditionen::pAdvSGKondCellValidate(int col, int row, std::string& value) {
    try {
        kondi::Kaskade& k = kondi::AktiveKaskade();
        // Leaving a cell without a change must not recompute or store anything.
        if (k.kond.cell(col, row) == value) return;
        k.kond.setCell(col, row, value);
        // A discount, surcharge or deduction counts from its percent or from its fixed amount: the one
        // typed last empties the other, so that the row stores what it shows (a row stored with both
        // opens with the amount only).
        const bool both = (row > k.blockzeile(2) && row < k.blockzeile(3)) || (row > k.blockzeile(4) && row < k.blockzeile(5)) ||
                          (row > k.blockzeile(6) && row < k.blockzeile(7));
        // With 100 as the amount, typing 5 into the percent column empties the amount. Clearing a
        // field does not touch the other one, since only a non-blank entry counts as typed last.
        if (both && (col == 3 || col == 4) && !JoxStrings::Trim(value).empty()) k.kond.setCell(col == 3 ? 4 : 3, row, "");
        document.KondiGeaendert = 1;
        // The new text has to be in the cascade and the change flag set by now, as the computation
        // uses both.
        RecomputeFrom(row);
        // The cascade passes over a row without percent and amount, and so stores nothing of it:
        // a text typed alone, or a percent cleared, is stored with its block all the same.
        if (k.kond.cell(3, row).empty() && k.kond.cell(4, row).empty()) BlockSpeichern(row);
        // The computation may have rewritten the cell, so its present text is handed back;
        // ShowCascade skips the cell because it is still being validated.
        value = k.kond.cell(col, row);
        ShowCascade(col, row);
    } catch (const std::exception& e) {
        // Shown as a message, because an exception must not pass through Qt's event handling.
        JoxMessage::Show(1, 3, e.what(), 400, 300, 510, 500);
    }
}

// m is the heading row of block 3; the two rows below it differ here only in their help topic. The
// switches go into the cascade first, and the grid is refreshed because switching a row can change
// others.
void TpTSKonditionen::pAdvSGKondCheckBoxClick(int, int row, bool state) {
    kondi::Kaskade& k = kondi::AktiveKaskade();
    const int m = k.blockzeile(3);
    if (row == m + 1) JoxLogfile::ShowVideoTopic("KONDI03");
    if (row == m + 2) JoxLogfile::ShowVideoTopic("KONDI04");
    SwitchesIntoCascade();
    if (document.aAliasDoku.empty()) return;
    kondi::Kondi_MengenStaffel_schalten(Doc(document), k, row, state);
    ShowCascade();
}

// The VAT menu depends on the grid's current row, the help topics on the row clicked. Rows count
// as inside a block when they lie strictly between two headings: with headings 5 and 6 in rows 14
// and 17, column 3 of rows 15 and 16 opens the menu. That case returns early and shows no topic,
// even if the menu is not found.
void TpTSKonditionen::pAdvSGKondClickCell(int row, int col) {
    const kondi::TextRaster& g = kondi::AktiveKaskade().kond;
    const int tt = kondi::Blockzeile(g, 5), nt = kondi::Blockzeile(g, 6);
    const int current = pAdvSGKond->row();
    if (current > tt && current < nt && col == 3) {
        DocumentWindow* w = CurrentDocumentWindow();
        if (QMenu* menu = w ? w->Widget()->findChild<QMenu*>("pPopupMenuMWSt") : nullptr) menu->popup(QCursor::pos());
        return;
    }
    const int kt = kondi::Blockzeile(g, 1), at = kondi::Blockzeile(g, 2), mt = kondi::Blockzeile(g, 3),
              lt = kondi::Blockzeile(g, 4), et = kondi::Blockzeile(g, 7);
    if (row > kt && row < at) JoxLogfile::ShowVideoTopic("KONDI01");
    else if (row > at && row < mt) JoxLogfile::ShowVideoTopic("KONDI02");
    else if (row > mt && row < lt && col == 4) JoxLogfile::ShowVideoTopic("KONDI05");
    else if (row > lt && row < tt) JoxLogfile::ShowVideoTopic("KONDI06");
    else if (row > nt && row < et) JoxLogfile::ShowVideoTopic("KONDI10");
}

void TpTSKonditionen::pRGMWStChange(int index) {
    JoxLogfile::ShowVideoTopic(index == 0 ? "KONDI14" : "KONDI15");
    // Starts at the heading of block 5, the VAT block, so the blocks above it are not computed
    // again.
    RecomputeFrom(kondi::AktiveKaskade().blockzeile(5));
    ShowCascade();
}

// Stores the switches as they stand on the tab. The handlers of the three check boxes for
// rounding, net positions and the discount base call it as well, so it saves more than the VAT
// mode.
void TpTSKonditionen::pRGMWStClick() {
    SwitchesIntoCascade();
    if (document.aAliasDoku.empty()) return;  // no document open: nothing to store
    kondi::Kondi_Schalter_speichern(Doc(document), kondi::AktiveKaskade().schalter);
}

namespace {
// Writes the two VAT rates into the rows below the VAT heading and into the cascade's own rate
// fields. It computes nothing: it sets the change flag, and the caller has to run RecomputeFrom
// afterwards.
void VatRows(TpTSKonditionen& tab, const char* typeA, const char* typeB, bool relabel) {
    kondi::Kaskade& k = kondi::AktiveKaskade();
    const int t = k.blockzeile(5);
    struct Row {
        int row;
        const char* key;
        const char* type;
        const char* suffix;
        double* rate;
    } rows[] = {{t + 1, "T1", typeA, " A)", &k.dMwstSatzA}, {t + 2, "T2", typeB, " B)", &k.dMwstSatzB}};
    for (const Row& r : rows) {
        // The place alone is not enough: a row whose key is not the expected one is skipped, and
        // the matching rate field then keeps its value.
        if (k.kond.cell(1, r.row) != r.key) continue;
        const double rate = MwstSatz_lesen(r.type);
        k.kond.setCell(3, r.row, relabel ? kondi::Zahltext(rate) : Formatted(rate));
        if (relabel) k.kond.setCell(2, r.row, IniTexte::Text("T_51", "", 99) + r.suffix);
        *r.rate = rate;
    }
    tab.document.KondiGeaendert = 1;
}

void StatusToIndex(TpTSKonditionen&) {
    DocumentWindow* w = CurrentDocumentWindow();
    auto* status = w ? w->Control<QComboBox>("pCBStatus") : nullptr;
    // No window, no status box or no selection (index -1) all give status 0.
    Doku_set_Status(1, status ? std::max(0, status->currentIndex()) : 0, "", 0);
}
}  // namespace

// The VAT rates chosen from the main window's menu: the conditions and the switches they store
// are one action.
void TpTSKonditionen::pPopMenuMWStAltClick() {
    Posi_Benutzeraktion([this] {
        VatRows(*this, "A", "B", true);
        // The row after the VAT heading is the first rate row, so both new rates enter the
        // computation.
        RecomputeFrom(kondi::AktiveKaskade().blockzeile(5) + 1);
        ShowCascade();
        StatusToIndex(*this);
    });
}

void TpTSKonditionen::pPopMenuMWStNeuClick() {
    Posi_Benutzeraktion([this] {
        // Here the rates come from the types "AN" and "BN", the row texts stay as they are, and
        // the switches row is stored afterwards as well.
        VatRows(*this, "AN", "BN", false);
        RecomputeFrom(kondi::AktiveKaskade().blockzeile(5) + 1);
        ShowCascade();
        pRGMWStClick();
        StatusToIndex(*this);
    });
}

void TpTSKonditionen::pCBrundenClick() {
    JoxLogfile::ShowVideoTopic("KONDI16");
    // Rounding also concerns the positions, so this handler goes back to their totals instead of
    // recomputing the cascade from a row. The switch is stored first, then come the position,
    // title and database totals, and the conditions last, as they build on those sums.
    pRGMWStClick();  // the switches row
    Posi_Totale_rechnen(1);
    Posi_Titel_Totale_rechnen();
    Posi_Totale_DB_rechnen();
    Kondi_neu_berechnen_Hauptfenster();
    ShowCascade();
}

void TpTSKonditionen::pCBoxNettoPosClick() {
    JoxLogfile::ShowVideoTopic("KONDI13");
    pRGMWStClick();
    // Begins with the first row under heading 2, the discounts; the switch itself is already
    // stored by then.
    RecomputeFrom(kondi::AktiveKaskade().blockzeile(2) + 1);
    ShowCascade();
}

void TpTSKonditionen::pCBoxRabAbTot2Click() {
    JoxLogfile::ShowVideoTopic("KONDI12");
    pRGMWStClick();
    RecomputeFrom(kondi::AktiveKaskade().blockzeile(2) + 1);
    ShowCascade();
}

void TpTSKonditionen::pLMSSuchRabTxtClick() {
    QWidget* owner = DocumentWindowWidget() ? DocumentWindowWidget() : window();
    // The picker's outcome is kept outside its block, so the window is destroyed before the
    // cascade is touched.
    bool picked = false;
    {
        TpFrmSuchRabatt picker(owner);
        const JoxForm places;
        const int left = places.Left("pFrmSuchRabatt"), top = places.Top("pFrmSuchRabatt");
        if (left < 5) picker.move(owner->x() + 10, owner->y() + 10);
        else picker.move(left, top);
        picker.resize(picker.width(), places.Height("pFrmSuchRabatt", 80));
        picked = ShowPlacedDialog(&picker) == QDialog::Accepted;
    }
    // The picker left without a choice changes nothing: no row, no recomputation, no store.
    if (!picked) return;
    kondi::Kaskade& k = kondi::AktiveKaskade();
    const int row = pAdvSGKond->row();
    bool refused = false;
    const bool taken = kondi::Kondi_Rabatttext_uebernehmen(k, row, SuchRabatt().aSuchRabattText, SuchRabatt().SuchRabattProzent,
                                                           SuchRabatt().SuchRabattFestbetrag, refused);
    // Refused and not taken are separate answers: a refusal tells the user why, and without a
    // taken text the conditions stay unchanged and are not recomputed.
    if (refused) Notice("T_2177");
    if (!taken) return;
    document.KondiGeaendert = 1;
    RecomputeFrom(row);
    ShowCascade();
}

void TpTSKonditionen::pBBZeidelClick() {
    kondi::Kaskade& k = kondi::AktiveKaskade();
    document.KondiGeaendert = 1;
    kondi::Kondi_Zeile_leeren(k.kond, pAdvSGKond->row());
    // The cascade passes over an empty row and would store nothing of it, so the cleared row is
    // written with its block before the recomputation.
    BlockSpeichern(pAdvSGKond->row());
    Kondi_neu_berechnen_Hauptfenster();
    ShowCascade();
    // The click moved the focus to the button; the grid gets it back so that work can go on by
    // keyboard.
    pAdvSGKond->setFocus();
}

void TpTSKonditionen::pTSKonditionenExit() {
    // A value typed and left without Enter is taken as Enter takes it: the cascade stores it.
    pAdvSGKond->takeEdit();
    DocumentWindow* w = CurrentDocumentWindow();
    auto* positions = w ? w->Control<widgets::StringGrid>("pAdvSGPosiB") : nullptr;
    Posi_Zeile_merken(positions ? positions->row() : 1, 1);
    Posi_Zeile_zeigen();
}

// Without shares both values are false, whatever the second switch says. With shares the first is
// true, and the second is true only while automatic recalculation is off.
AnteilPanels Anteil_Panels(bool keineAnteile, bool autoNachrechnen) {
    return {!keineAnteile, !keineAnteile && !autoNachrechnen};
}

void TpTSKonditionen::AnteilPanelsSetzen() {
    DocumentWindow* w = CurrentDocumentWindow();
    if (!w) return;
    const AnteilPanels a = Anteil_Panels(pCBoxkeineAnteilsberechnung->isChecked(), pCBoxAutoNachrechnen->isChecked());
    // A panel the window does not have is passed over, here and in the loop below.
    if (QWidget* p = w->Control<QWidget>("pPanel51")) p->setVisible(a.bisher);
    for (const char* name : {"pPanel61", "pBGBrutto"})
        if (QWidget* p = w->Control<QWidget>(name)) p->setVisible(a.rest);
}

void TpTSKonditionen::pCBoxkeineAnteilsberechnungClick() {
    JoxLogfile::ShowVideoTopic("AUS06");
    AnteilPanelsSetzen();
}

void Kondi_Druckzeilen_ausblenden() {
    DocumentWindow* w = CurrentDocumentWindow();
    TpTSKonditionen* tab = w ? w->Tab<TpTSKonditionen>() : nullptr;
    if (!tab) return;
    widgets::StringGrid& g = *tab->pAdvSGKond;
    // Rows hidden by an earlier call come back first; otherwise they would stay hidden after their
    // values or the setting had changed.
    for (int r = 0; r < g.rowCount(); ++r) g.unhideRow(r);
    for (int r : kondi::Kondi_Druckzeilen(kondi::AktiveKaskade().kond, JoxAppData().ReadBool("Doku", "KERab0ProzPrinten", false)))
        g.hideRow(r);
}

void TpTSKonditionen::pCBoxAutoNachrechnenClick() {
    JoxLogfile::ShowVideoTopic("AUS12");
    const bool on = pCBoxAutoNachrechnen->isChecked();
    // Kept as a number, 1 for on and 0 for off, and written before the panels follow the new
    // state.
    JoxAppData().WriteFloat("Ausmass", "Nachrechnen", true, on ? 1.0f : 0.0f);
    AnteilPanelsSetzen();
}
