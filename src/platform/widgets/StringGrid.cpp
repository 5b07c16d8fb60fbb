#include "platform/widgets/StringGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>

#include "platform/excel/Workbook.h"
#include "platform/excel/XlsWriter.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/RtfQt.h"

namespace widgets {

namespace {
constexpr int kMargin = 2;
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string us(const QString& s) { return s.toUtf8().toStdString(); }

// The search bar's field: 240 wide where the grid has the room, narrower beside the words of a
// narrow grid's buttons, never over them.
class FooterEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override { return {240, QLineEdit::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {60, QLineEdit::minimumSizeHint().height()}; }
};
}  // namespace

struct StringGrid::Cell {
    std::string text;
    QColor bg, fg;
    std::optional<QFont> font;
    Qt::Alignment align = {};
    int check = -1;   // -1: no check box
    int spanCols = 1, spanRows = 1;   // on the base cell of a merged block
    struct Button {
        int w = 0, h = 0;
        std::string caption;
    };
    // What few cells have is kept apart: a grid of thousands of rows then takes a third of the
    // memory, and fresh memory is most of what filling it costs.
    struct Extra {
        std::string format;
        std::string comment;
        std::optional<Button> button;
        QImage pic;
        PictureFit fit = PictureFit::Shrink;
        std::shared_ptr<QTextDocument> doc;   // shared by copies, as the cell's text is
        int docWidth = -1;
    };
    mutable std::unique_ptr<Extra> extra;   // the document is made while painting

    Cell() = default;
    Cell(const Cell& o)
        : text(o.text), bg(o.bg), fg(o.fg), font(o.font), align(o.align), check(o.check), spanCols(o.spanCols),
          spanRows(o.spanRows), extra(o.extra ? std::make_unique<Extra>(*o.extra) : nullptr) {}
    Cell(Cell&&) noexcept = default;
    Cell& operator=(const Cell& o) { return *this = Cell(o); }
    Cell& operator=(Cell&&) noexcept = default;

    Extra& more() const {
        if (!extra) extra = std::make_unique<Extra>();
        return *extra;
    }
    const std::string& format() const { return extra ? extra->format : none(); }
    const std::string& comment() const { return extra ? extra->comment : none(); }
    const Button* button() const { return extra && extra->button ? &*extra->button : nullptr; }
    bool hasPicture() const { return extra && !extra->pic.isNull(); }
    void dropDocument() const {
        if (extra) extra->doc.reset();
    }

private:
    static const std::string& none() {
        static const std::string empty;
        return empty;
    }
};

// The model only answers what Qt asks; the grid paints its cells itself.
class StringGrid::Model : public QAbstractTableModel {
public:
    explicit Model(StringGrid* g) : QAbstractTableModel(g), g_(g) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : std::max(0, g_->rows_ - g_->headerRows());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : g_->cols_; }
    QVariant data(const QModelIndex& idx, int role) const override {
        if (role == Qt::DisplayRole) return qs(g_->shownText(idx.column(), g_->gridRow(idx.row())));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || g_->headerRows() == 0) return {};
        if (role == Qt::DisplayRole) return qs(g_->displayText(section, 0));
        if (role == Qt::FontRole) return g_->cellFont(section, 0);
        if (role == Qt::TextAlignmentRole) {
            Qt::Alignment a = g_->alignment(section, 0);
            return QVariant::fromValue(a ? a : Qt::Alignment(Qt::AlignCenter));
        }
        if (role == Qt::BackgroundRole) {
            const Cell* c = g_->at(section, 0);
            if (c && c->bg.isValid()) return c->bg;
        }
        if (role == Qt::ForegroundRole) {
            const Cell* c = g_->at(section, 0);
            if (c && c->fg.isValid()) return c->fg;
        }
        return {};
    }
    void reset() {
        beginResetModel();
        endResetModel();
    }
    void changed(int col, int row) {
        if (row < g_->headerRows()) {
            emit headerDataChanged(Qt::Horizontal, col, col);
            return;
        }
        QModelIndex i = index(g_->modelRow(row), col);
        emit dataChanged(i, i);
    }

private:
    StringGrid* g_;
};

class StringGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(StringGrid* g) : QStyledItemDelegate(g), g_(g) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override {
        g_->paintCell(*p, opt.rect, idx.column(), g_->gridRow(idx.row()));
    }

private:
    StringGrid* g_;
};

// The title row. Its size hint measures every title (text and font), asked at each geometry update
// of the view; Qt measures anew after any title or column change, also one that leaves the titles
// as they were (a document's titles written again, its columns sized). The hint is kept while what
// the measuring reads is the same.
class StringGrid::Header : public QHeaderView {
public:
    explicit Header(StringGrid* g) : QHeaderView(Qt::Horizontal, g), g_(g) {}
    QSize sizeHint() const override {
        Measured now = measured();
        if (!hint_.isValid() || !(now == measured_)) {
            hint_ = QHeaderView::sizeHint();
            measured_ = std::move(now);
        }
        return hint_;
    }

private:
    struct Title {
        std::string text;
        QFont font;
        Qt::Alignment align;
        bool hidden;
        bool operator==(const Title&) const = default;
    };
    struct Measured {
        std::vector<Title> titles;
        QFont font;
        const QStyle* style = nullptr;
        bool sort = false;
        int sortSection = -1;
        bool operator==(const Measured&) const = default;
    };
    Measured measured() const {
        Measured m{{}, font(), style(), isSortIndicatorShown(), sortIndicatorSection()};
        m.titles.reserve(std::size_t(count()));
        for (int c = 0; c < count(); ++c)
            m.titles.push_back({g_->displayText(c, 0), g_->cellFont(c, 0), g_->alignment(c, 0), isSectionHidden(c)});
        return m;
    }
    StringGrid* g_;
    mutable Measured measured_;
    mutable QSize hint_;
};

StringGrid::StringGrid(QWidget* parent) : QTableView(parent) {
    cells_.resize(std::size_t(rows_) * std::size_t(cols_));
    colWidths_.assign(std::size_t(cols_), defaultColWidth_);
    savedWidths_ = colWidths_;
    rowHeights_.assign(std::size_t(rows_), 0);
    rowHidden_.assign(std::size_t(rows_), 0);
    setHorizontalHeader(new Header(this));
    model_ = new Model(this);
    delegate_ = new Delegate(this);
    setModel(model_);
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setFixedHeight(24);
    setDefaultRowHeight(24);
    fixedColor_ = palette().color(QPalette::Button);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (onFixedCellClick) onFixedCellClick(c, 0);
        if (onClickCell) onClickCell(c, 0);
        if (opts_.sortOnHeaderClick && fixedRows_ > 0) {
            SortStyle st = SortStyle::Automatic;
            if (onGetSortStyle) onGetSortStyle(c, st);
            bool asc = sortCol_ == c ? !sortAsc_ : true;
            sortByColumn(c, st, asc);
        }
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
        if (inGeometry_ || c < 0 || c >= cols_) return;
        if (w > 0) colWidths_[std::size_t(c)] = w;
        placeEditor();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int m, int, int h) {
        if (inGeometry_) return;
        int r = gridRow(m);
        if (r >= 0 && r < rows_ && h > 0) rowHeights_[std::size_t(r)] = h;
        placeEditor();
    });

    horizontalHeader()->viewport()->installEventFilter(this);

    // The search footer: the search line, next, previous (hidden unless the owner shows it), the
    // close button and the result. The buttons show arrows until the owner gives them its words.
    footerBar_ = new QWidget(this);
    footerBar_->setObjectName("SearchFooter");
    auto* bar = new QHBoxLayout(footerBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    footer_ = new FooterEdit(footerBar_);
    footer_->setFrame(false);
    footer_->setMaximumWidth(240);
    footer_->setPlaceholderText(QStringLiteral("\u2315"));
    auto button = [this, bar](const char* name, const QString& text) {
        auto* b = new QToolButton(footerBar_);
        b->setObjectName(name);
        b->setText(text);
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    bar->addWidget(footer_);
    footerNext_ = button("SearchFooterNext", QStringLiteral("\u25bc"));
    footerPrevious_ = button("SearchFooterPrevious", QStringLiteral("\u25b2"));
    footerPrevious_->hide();
    footerClose_ = button("SearchFooterClose", QStringLiteral("\u00d7"));
    footerResult_ = new QLabel(footerBar_);
    footerResult_->setObjectName("SearchFooterResult");
    bar->addWidget(footerResult_);
    addScrollBarWidget(footerBar_, Qt::AlignLeft);
    footerBar_->hide();
    connect(footer_, &QLineEdit::textChanged, this, [this] { footerChanged(); });
    connect(footer_, &QLineEdit::returnPressed, this, [this] { footerStep(true); });
    connect(footerNext_, &QToolButton::clicked, this, [this] { footerStep(true); });
    connect(footerPrevious_, &QToolButton::clicked, this, [this] { footerStep(false); });
    connect(footerClose_, &QToolButton::clicked, this, [this] { setSearchFooterVisible(false); });

    resetModel();
}

StringGrid::~StringGrid() = default;

// ---------------------------------------------------------------- size

int StringGrid::colCount() const { return cols_; }
int StringGrid::rowCount() const { return rows_; }

void StringGrid::setColCount(int n) {
    n = std::max(n, 0);
    if (n == cols_) return;
    hideEditor(false);
    fillDeferredRows();
    std::vector<Cell> cells(std::size_t(rows_) * std::size_t(n));
    for (int r = 0; r < rows_; ++r)
        std::move(rowBegin(r), rowBegin(r) + std::min(cols_, n), cells.begin() + std::ptrdiff_t(r) * n);
    cells_ = std::move(cells);
    colWidths_.resize(std::size_t(n), defaultColWidth_);
    savedWidths_.resize(std::size_t(n), defaultColWidth_);
    cols_ = n;
    curCol_ = std::clamp(curCol_, std::min(fixedCols_, std::max(n - 1, 0)), std::max(n - 1, 0));
    resetModel();
}

void StringGrid::setRowCount(int n) {
    n = std::max(n, 0);
    if (n == rows_) return;
    clearFilter();
    hideEditor(false);
    if (deferredCount_ > 0) {
        for (int r = n; r < rows_; ++r) deferredCount_ -= deferred_[std::size_t(r)];
        if (deferredCount_ > 0) deferred_.resize(std::size_t(n), 0);
        else deferred_.clear();
    }
    // One block: a grid shrunk and grown again (one document opened after another) keeps its memory.
    cells_.resize(std::size_t(n) * std::size_t(cols_));
    rowHeights_.resize(std::size_t(n), 0);
    rowHidden_.resize(std::size_t(n), 0);
    rows_ = n;
    for (auto it = selectedRows_.begin(); it != selectedRows_.end();)
        it = *it >= n ? selectedRows_.erase(it) : std::next(it);
    curRow_ = std::clamp(curRow_, std::min(fixedRows_, std::max(n - 1, 0)), std::max(n - 1, 0));
    resetModel();
}

void StringGrid::setFixedRows(int n) {
    fixedRows_ = std::max(n, 0);
    if (curRow_ < fixedRows_) curRow_ = std::min(fixedRows_, std::max(rows_ - 1, 0));
    applyHeader();
    resetModel();
}

void StringGrid::setFixedCols(int n) {
    fixedCols_ = std::max(n, 0);
    if (curCol_ < fixedCols_) curCol_ = std::min(fixedCols_, std::max(cols_ - 1, 0));
    refresh();
}

void StringGrid::applyHeader() {
    if (headerRows() > 0) horizontalHeader()->show();
    else horizontalHeader()->hide();
}

void StringGrid::resetModel() {
    inGeometry_ = true;
    model_->reset();
    reapplyLayout();
    inGeometry_ = false;
    refresh();
}

void StringGrid::reapplyLayout() {
    bool was = inGeometry_;
    inGeometry_ = true;
    for (int c = 0; c < cols_; ++c) {
        int w = colWidths_[std::size_t(c)];
        setColumnHidden(c, w == 0);
        if (w > 0) setColumnWidth(c, w);
    }
    for (int r = headerRows(); r < rows_; ++r) {
        int h = rowHeights_[std::size_t(r)];
        if (h > 0) QTableView::setRowHeight(modelRow(r), h);
        if (isRowHidden(r)) setRowHidden(modelRow(r), true);
    }
    if (headerRows() > 0 && rowHeights_.size() > 0 && rowHeights_[0] > 0)
        horizontalHeader()->setFixedHeight(rowHeights_[0]);
    clearSpans();
    for (int r = headerRows(); r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            const Cell& cell = *(rowBegin(r) + c);
            if (cell.spanCols > 1 || cell.spanRows > 1)
                setSpan(modelRow(r), c, std::min(cell.spanRows, rows_ - r), std::min(cell.spanCols, cols_ - c));
        }
    inGeometry_ = was;
    refreshColumnSizing();
}

void StringGrid::refreshColumnSizing() {
    for (int c = 0; c < cols_; ++c) {
        bool allow = opts_.colSizing;
        if (allow && onColumnSize) onColumnSize(c, allow);
        horizontalHeader()->setSectionResizeMode(c, allow ? QHeaderView::Interactive : QHeaderView::Fixed);
    }
    verticalHeader()->setSectionResizeMode(opts_.rowSizing ? QHeaderView::Interactive : QHeaderView::Fixed);
}

// ---------------------------------------------------------------- cells

std::vector<StringGrid::Cell>::iterator StringGrid::rowBegin(int row) {
    return cells_.begin() + std::ptrdiff_t(row) * cols_;
}

std::vector<StringGrid::Cell>::const_iterator StringGrid::rowBegin(int row) const {
    return cells_.begin() + std::ptrdiff_t(row) * cols_;
}

StringGrid::Cell* StringGrid::at(int col, int row) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return nullptr;
    fillIfDeferred(row);
    return &cells_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)];
}

const StringGrid::Cell* StringGrid::at(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return nullptr;
    fillIfDeferred(row);
    return &cells_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)];
}

void StringGrid::deferRow(int row) {
    if (row < 0 || row >= rows_) return;
    if (deferred_.size() != std::size_t(rows_)) deferred_.assign(std::size_t(rows_), 0);
    if (deferred_[std::size_t(row)]) return;
    deferred_[std::size_t(row)] = 1;
    ++deferredCount_;
}

bool StringGrid::isRowDeferred(int row) const {
    return deferredCount_ > 0 && row >= 0 && std::size_t(row) < deferred_.size() && deferred_[std::size_t(row)];
}

// A read or write of a deferred row: the filler writes it first (the grid itself is not const to
// its owner, only to this read).
void StringGrid::fillRow(int row) const {
    deferred_[std::size_t(row)] = 0;
    if (--deferredCount_ == 0) deferred_.clear();
    if (!filler_) return;
    auto* self = const_cast<StringGrid*>(this);
    struct Filling {
        int& depth;
        explicit Filling(int& d) : depth(d) { ++depth; }
        ~Filling() { --depth; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;
    } filling(self->filling_);
    filler_(row);
}

void StringGrid::fillDeferredRows() {
    for (int r = 0; deferredCount_ > 0 && r < rows_; ++r) fillIfDeferred(r);
    deferredCount_ = 0;
    deferred_.clear();
}

std::string StringGrid::cell(int col, int row) const {
    const Cell* c = at(col, row);
    return c ? c->text : std::string();
}

void StringGrid::setCell(int col, int row, std::string_view text) {
    Cell* c = at(col, row);
    if (!c) return;
    c->text = std::string(text);
    c->dropDocument();
    refresh(col, row);
}

double StringGrid::floats(int col, int row) const { return readNumber(displayText(col, row), signs_).value_or(0); }

void StringGrid::setFloat(int col, int row, double value) {
    std::string fmt = numberFormat(col, row);
    bool isFloat = true;
    if (onGetFloatFormat) onGetFloatFormat(col, row, fmt, isFloat);
    setCell(col, row, formatNumber(fmt, value, signs_));
}

int StringGrid::ints(int col, int row) const {
    double v = floats(col, row);
    return v > 2147483647.0 || v < -2147483648.0 ? 0 : int(v);
}

void StringGrid::setInt(int col, int row, int value) { setCell(col, row, std::to_string(value)); }

void StringGrid::clearCells() {
    hideEditor(false);
    deferredCount_ = 0;
    deferred_.clear();
    for (auto& c : cells_) c = Cell{};
    selectedRows_.clear();
    resetModel();
}

void StringGrid::clearRows(int row, int count) {
    for (int r = std::max(row, 0); r < std::min(row + count, rows_); ++r) {
        if (isRowDeferred(r)) {
            deferred_[std::size_t(r)] = 0;
            if (--deferredCount_ == 0) deferred_.clear();
        }
        std::fill(rowBegin(r), rowBegin(r + 1), Cell{});
    }
    resetModel();
}

std::vector<std::string> StringGrid::rowTexts(int row) const {
    std::vector<std::string> out;
    for (int c = 0; c < cols_; ++c) out.push_back(cell(c, row));
    return out;
}

void StringGrid::setRowTexts(int row, const std::vector<std::string>& texts) {
    for (int c = 0; c < cols_ && c < int(texts.size()); ++c) setCell(c, row, texts[std::size_t(c)]);
}

void StringGrid::setRowCells(int row, std::span<const CellWrite> cells) {
    if (row < 0 || row >= rows_) return;
    fillIfDeferred(row);
    const std::size_t n = std::min(std::size_t(cols_), cells.size());
    const QFont* weight[2] = {&gridWeight(false), &gridWeight(true)};
    auto it = rowBegin(row);
    for (std::size_t k = 0; k < n; ++k, ++it) {
        const CellWrite& w = cells[k];
        Cell& c = *it;
        c.text.assign(w.text);
        c.dropDocument();
        c.fg = w.fontColor;
        // As setFontBold: a font of the cell's own keeps its other attributes.
        if (!c.font) {
            c.font = *weight[w.bold ? 1 : 0];
        } else if (c.font->isCopyOf(*weight[0]) || c.font->isCopyOf(*weight[1])) {
            if (!c.font->isCopyOf(*weight[w.bold ? 1 : 0])) *c.font = *weight[w.bold ? 1 : 0];
        } else {
            c.font->setBold(w.bold);
        }
        c.bg = w.background;
        if (c.extra || !w.comment.empty()) c.more().comment.assign(w.comment);
    }
    if (updateDepth_ > 0 || filling_ > 0 || n == 0) return;
    if (row < headerRows()) {
        emit model_->headerDataChanged(Qt::Horizontal, 0, int(n) - 1);
        horizontalHeader()->viewport()->update();
    } else {
        emit model_->dataChanged(model_->index(modelRow(row), 0), model_->index(modelRow(row), int(n) - 1));
    }
}

std::string StringGrid::displayText(int col, int row) const {
    const Cell* c = at(col, row);
    if (!c) return {};
    return isRichText(c->text) ? richtext::rtfToPlainText(c->text) : c->text;
}

std::string StringGrid::shownText(int col, int row) const {
    std::string text = displayText(col, row);
    if (!opts_.floatDisplay || !onGetFloatFormat || text.empty()) return text;
    std::string fmt = numberFormat(col, row);
    bool isFloat = true;
    onGetFloatFormat(col, row, fmt, isFloat);
    if (!isFloat || fmt.empty()) return text;
    const std::optional<double> v = readNumber(text, signs_);
    return v ? formatNumber(fmt, *v, signs_) : text;
}

bool StringGrid::isRichText(std::string_view text) { return richtext::looksLikeRtf(text); }

// ---------------------------------------------------------------- layout

int StringGrid::colWidth(int col) const {
    return col >= 0 && col < cols_ ? colWidths_[std::size_t(col)] : 0;
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= cols_) return;
    width = std::max(width, 0);
    colWidths_[std::size_t(col)] = width;
    if (width > 0) savedWidths_[std::size_t(col)] = width;
    inGeometry_ = true;
    setColumnHidden(col, width == 0);
    if (width > 0) setColumnWidth(col, width);
    inGeometry_ = false;
    for (int r = 0; r < rows_; ++r) (rowBegin(r) + col)->dropDocument();
    placeEditor();
}

void StringGrid::hideColumn(int col) {
    if (col < 0 || col >= cols_) return;
    int w = colWidths_[std::size_t(col)];
    if (w > 0) savedWidths_[std::size_t(col)] = w;
    setColWidth(col, 0);
}

void StringGrid::unhideColumn(int col) {
    if (col < 0 || col >= cols_ || colWidths_[std::size_t(col)] > 0) return;
    setColWidth(col, savedWidths_[std::size_t(col)] > 0 ? savedWidths_[std::size_t(col)] : defaultColWidth_);
}

int StringGrid::rowHeight(int row) const {
    if (row < 0 || row >= rows_) return 0;
    if (row < headerRows()) return horizontalHeader()->height();
    int h = rowHeights_[std::size_t(row)];
    return h > 0 ? h : verticalHeader()->defaultSectionSize();
}

void StringGrid::setRowHeight(int row, int height) {
    if (row < 0 || row >= rows_) return;
    height = std::max(height, 1);
    rowHeights_[std::size_t(row)] = height;
    inGeometry_ = true;
    if (row < headerRows()) {
        horizontalHeader()->setFixedHeight(height);
    } else if (updateDepth_ > 0) {
        // In a batch only the header takes the height: what the view does for each resized row
        // (its scroll range, a repaint queued of the rows below) endUpdate does once.
        const QSignalBlocker quiet(verticalHeader());
        verticalHeader()->resizeSection(modelRow(row), height);
        rowsResized_ = true;
    } else {
        QTableView::setRowHeight(modelRow(row), height);
    }
    inGeometry_ = false;
    placeEditor();
}

int StringGrid::defaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void StringGrid::setDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(std::max(height, 1));
    reapplyLayout();
}

void StringGrid::setDefaultColWidth(int width) {
    defaultColWidth_ = std::max(width, 1);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
}

bool StringGrid::filteredOut(int row) const {
    return row >= 0 && row < int(filterHidden_.size()) && filterHidden_[std::size_t(row)] != 0;
}

void StringGrid::hideRow(int row) {
    if (row < headerRows() || row >= rows_) return;
    rowHidden_[std::size_t(row)] = 1;
    setRowHidden(modelRow(row), true);
}

void StringGrid::unhideRow(int row) {
    if (row < headerRows() || row >= rows_) return;
    rowHidden_[std::size_t(row)] = 0;
    setRowHidden(modelRow(row), filteredOut(row));
}

bool StringGrid::isRowHidden(int row) const {
    return row >= 0 && row < rows_ && (rowHidden_[std::size_t(row)] != 0 || filteredOut(row));
}

// ---------------------------------------------------------------- appearance

void StringGrid::setCellColor(int col, int row, const QColor& background) {
    if (Cell* c = at(col, row)) {
        c->bg = background;
        refresh(col, row);
    }
}

QColor StringGrid::cellColor(int col, int row) const {
    const Cell* c = at(col, row);
    return c ? c->bg : QColor();
}

void StringGrid::setRowColor(int row, const QColor& background) {
    for (int c = 0; c < cols_; ++c)
        if (Cell* cell = at(c, row)) cell->bg = background;
    refresh();
}

void StringGrid::setFontColor(int col, int row, const QColor& color) {
    if (Cell* c = at(col, row)) {
        c->fg = color;
        refresh(col, row);
    }
}

QColor StringGrid::fontColor(int col, int row) const {
    const Cell* c = at(col, row);
    return c ? c->fg : QColor();
}

void StringGrid::setCellFont(int col, int row, const QFont& font) {
    if (Cell* c = at(col, row)) {
        c->font = font;
        c->dropDocument();
        refresh(col, row);
    }
}

QFont StringGrid::cellFont(int col, int row) const {
    const Cell* c = at(col, row);
    return c && c->font ? *c->font : font();
}

const QFont& StringGrid::gridWeight(bool bold) const {
    // A grid of thousands of rows is set bold or not cell by cell: the grid font with its weight
    // set is made once and shared while the grid font is that same one.
    struct Made {
        QFont base;
        std::optional<QFont> weight[2];
    };
    static Made& m = *new Made;  // never destroyed: no font outlives the application
    if (!m.base.isCopyOf(font())) m = Made{font(), {}};
    std::optional<QFont>& f = m.weight[bold ? 1 : 0];
    if (!f) {
        f = m.base;
        f->setBold(bold);
    }
    return *f;
}

void StringGrid::setFontBold(int col, int row, bool bold) {
    const Cell* c = at(col, row);
    if (!c) return;
    if (c->font) {
        QFont f = *c->font;
        f.setBold(bold);
        setCellFont(col, row, f);
        return;
    }
    setCellFont(col, row, gridWeight(bold));
}

void StringGrid::setAlignment(int col, int row, Qt::Alignment alignment) {
    if (Cell* c = at(col, row)) {
        c->align = alignment;
        refresh(col, row);
    }
}

Qt::Alignment StringGrid::alignment(int col, int row) const {
    const Cell* c = at(col, row);
    return c ? c->align : Qt::Alignment();
}

void StringGrid::setNumberFormat(int col, int row, std::string_view format) {
    Cell* c = at(col, row);
    if (c && (c->extra || !format.empty())) c->more().format = std::string(format);
}

std::string StringGrid::numberFormat(int col, int row) const {
    const Cell* c = at(col, row);
    return c && !c->format().empty() ? c->format() : generalFormat_;
}

void StringGrid::setComment(int col, int row, std::string_view text) {
    Cell* c = at(col, row);
    if (c && (c->extra || !text.empty())) c->more().comment = std::string(text);
}

std::string StringGrid::comment(int col, int row) const {
    const Cell* c = at(col, row);
    return c ? c->comment() : std::string();
}

void StringGrid::setActiveRowColor(const QColor& c) {
    activeRowColor_ = c;
    refresh();
}

void StringGrid::setSelectionRectangleColor(const QColor& c) {
    selectionRectColor_ = c;
    refresh();
}

void StringGrid::setFixedColor(const QColor& c) {
    fixedColor_ = c;
    refresh();
}

// ---------------------------------------------------------------- merged cells

void StringGrid::mergeCells(int col, int row, int cols, int rows) {
    Cell* c = at(col, row);
    if (!c || row < headerRows()) return;
    c->spanCols = std::max(1, std::min(cols, cols_ - col));
    c->spanRows = std::max(1, std::min(rows, rows_ - row));
    if (c->spanCols > 1 || c->spanRows > 1) setSpan(modelRow(row), col, c->spanRows, c->spanCols);
    refresh();
}

void StringGrid::splitCells(int col, int row) {
    auto [bc, br] = mergeBase(col, row);
    Cell* c = at(bc, br);
    if (!c || (c->spanCols == 1 && c->spanRows == 1)) return;
    c->spanCols = c->spanRows = 1;
    setSpan(modelRow(br), bc, 1, 1);
    refresh();
}

std::pair<int, int> StringGrid::mergeBase(int col, int row) const {
    if (!at(col, row) || row < headerRows()) return {col, row};
    int mr = modelRow(row);
    int sr = rowSpan(mr, col), sc = columnSpan(mr, col);
    if (sr == 1 && sc == 1) return {col, row};
    // the base is the top-left cell of the span holding (col, row)
    for (int r = row; r >= headerRows(); --r)
        for (int c = col; c >= 0; --c) {
            const Cell& cell = *(rowBegin(r) + c);
            if ((cell.spanCols > 1 || cell.spanRows > 1) && c + cell.spanCols > col && r + cell.spanRows > row)
                return {c, r};
        }
    return {col, row};
}

bool StringGrid::isMerged(int col, int row) const {
    if (!at(col, row) || row < headerRows()) return false;
    int mr = modelRow(row);
    return rowSpan(mr, col) > 1 || columnSpan(mr, col) > 1;
}

// ---------------------------------------------------------------- check boxes, buttons, pictures

void StringGrid::addCheckBox(int col, int row, bool state) {
    if (Cell* c = at(col, row)) {
        c->check = state ? 1 : 0;
        refresh(col, row);
    }
}

void StringGrid::removeCheckBox(int col, int row) {
    if (Cell* c = at(col, row)) {
        c->check = -1;
        refresh(col, row);
    }
}

bool StringGrid::hasCheckBox(int col, int row) const {
    const Cell* c = at(col, row);
    return c && c->check >= 0;
}

bool StringGrid::checkBoxState(int col, int row) const {
    const Cell* c = at(col, row);
    return c && c->check == 1;
}

void StringGrid::setCheckBoxState(int col, int row, bool state) {
    Cell* c = at(col, row);
    if (!c || c->check < 0) return;
    c->check = state ? 1 : 0;
    refresh(col, row);
}

void StringGrid::toggleCheckBox(int col, int row) {
    Cell* c = at(col, row);
    if (!c || c->check < 0) return;
    c->check = c->check == 1 ? 0 : 1;
    bool state = c->check == 1;
    refresh(col, row);
    if (onCheckBoxClick) onCheckBoxClick(col, row, state);
    if (onCheckBoxChange) onCheckBoxChange(col, row, state);
}

void StringGrid::addButton(int col, int row, int width, int height, std::string_view caption) {
    if (Cell* c = at(col, row)) {
        c->more().button = Cell::Button{width, height, std::string(caption)};
        refresh(col, row);
    }
}

void StringGrid::removeButton(int col, int row) {
    if (Cell* c = at(col, row); c && c->extra) {
        c->extra->button.reset();
        refresh(col, row);
    }
}

bool StringGrid::hasButton(int col, int row) const {
    const Cell* c = at(col, row);
    return c && c->button();
}

void StringGrid::setPicture(int col, int row, const QImage& picture, PictureFit fit) {
    Cell* c = at(col, row);
    if (!c || (!c->extra && picture.isNull())) return;
    c->more().pic = picture;
    c->extra->fit = fit;
    refresh(col, row);
}

bool StringGrid::setPictureFile(int col, int row, const std::filesystem::path& file, PictureFit fit) {
    QImage img;
    if (!img.load(QString::fromStdString(file.string()))) return false;
    setPicture(col, row, img, fit);
    return true;
}

void StringGrid::removePicture(int col, int row) { setPicture(col, row, QImage()); }

bool StringGrid::hasPicture(int col, int row) const {
    const Cell* c = at(col, row);
    return c && c->hasPicture();
}

QImage StringGrid::picture(int col, int row) const {
    const Cell* c = at(col, row);
    return c && c->extra ? c->extra->pic : QImage();
}

namespace {
QSize fitted(const QImage& img, PictureFit fit, QSize room) {
    QSize s = img.size();
    if (s.isEmpty() || room.width() <= 0) return s;
    if (fit == PictureFit::Stretch || (fit == PictureFit::Shrink && (s.width() > room.width() ||
                                                                     (room.height() > 0 && s.height() > room.height())))) {
        QSize target = fit == PictureFit::Stretch ? QSize(room.width(), INT_MAX / 4) : room;
        if (target.height() <= 0) target.setHeight(INT_MAX / 4);
        s.scale(target, Qt::KeepAspectRatio);
    }
    return s;
}
}  // namespace

// ---------------------------------------------------------------- rich text and heights

int StringGrid::spannedWidth(int col, int row) const {
    const Cell* c = at(col, row);
    int w = 0;
    int n = c ? c->spanCols : 1;
    for (int k = col; k < std::min(col + n, cols_); ++k) w += colWidth(k);
    return w;
}

QTextDocument* StringGrid::documentOf(int col, int row) const {
    const Cell* c = at(col, row);
    if (!c || !isRichText(c->text)) return nullptr;
    int width = std::max(spannedWidth(col, row) - 2 * kMargin, 1);
    Cell::Extra& x = c->more();
    if (!x.doc) {
        x.doc = std::make_shared<QTextDocument>();
        x.doc->setDefaultFont(cellFont(col, row));
        x.doc->setDocumentMargin(1);
        rtfToDocument(c->text, *x.doc);
        x.docWidth = -1;
    }
    if (x.docWidth != width) {
        x.doc->setTextWidth(width);
        x.docWidth = width;
    }
    return x.doc.get();
}

int StringGrid::contentHeight(int col, int row) const {
    const Cell* c = at(col, row);
    if (!c) return 0;
    int width = spannedWidth(col, row);
    int h = 0;
    if (c->hasPicture()) h = fitted(c->extra->pic, c->extra->fit, QSize(width - 2 * kMargin, 0)).height() + 2 * kMargin;
    if (isRichText(c->text)) {
        h = std::max(h, RichEdit::heightForWidth(c->text, std::max(width - 2 * kMargin, 1)) + 2 * kMargin);
    } else if (!c->text.empty()) {
        QFontMetrics fm(cellFont(col, row));
        QRect r = fm.boundingRect(QRect(0, 0, std::max(width - 2 * kMargin, 1), 100000),
                                  Qt::TextWordWrap, qs(c->text));
        h = std::max(h, r.height() + 2 * kMargin);
    }
    return h;
}

int StringGrid::titleWidth(int col) const {
    if (fixedRows_ == 0 || col < 0 || col >= cols_) return 0;
    const QString text = qs(displayText(col, 0));
    if (text.trimmed().isEmpty()) return 0;
    const QFontMetrics fm(cellFont(col, 0));
    int need = 0;
    for (const QString& line : text.split('\n')) need = std::max(need, fm.horizontalAdvance(line));
    // What the header's style keeps round its label, taken from a section of any width.
    QStyleOptionHeader opt;
    opt.initFrom(horizontalHeader());
    opt.state |= QStyle::State_Horizontal;  // as the header draws it: a sort arrow beside the title, not above
    opt.rect = QRect(0, 0, 1000, std::max(1, horizontalHeader()->height()));
    opt.section = col;
    opt.text = text;
    // The sorted column's arrow takes room from its label.
    const QHeaderView* h = horizontalHeader();
    opt.orientation = Qt::Horizontal;
    if (h->isSortIndicatorShown() && h->sortIndicatorSection() == col)
        opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortUp
                                                                            : QStyleOptionHeader::SortDown;
    return need + 1000 - style()->subElementRect(QStyle::SE_HeaderLabel, &opt, horizontalHeader()).width();
}

void StringGrid::widenToTitle(int col) {
    if (const int need = titleWidth(col); need > colWidth(col)) setColWidth(col, need);
}

void StringGrid::autoSizeRow(int row) {
    if (row < 0 || row >= rows_) return;
    int h = 0;
    for (int c = 0; c < cols_; ++c)
        if (colWidth(c) > 0) h = std::max(h, contentHeight(c, row));
    setRowHeight(row, std::max(h, defaultRowHeight()));
}

// ---------------------------------------------------------------- painting

Qt::Alignment StringGrid::checkBoxAlignment(int col, int row) const {
    const Cell* c = at(col, row);
    if (!c || !c->text.empty()) return Qt::AlignLeft;
    // a cell that only holds a box shows it centred unless it was aligned
    return c->align & Qt::AlignHorizontal_Mask ? c->align & Qt::AlignHorizontal_Mask : Qt::AlignHCenter;
}

QRect StringGrid::checkBoxRect(const QRect& cell, Qt::Alignment a) const {
    QStyleOptionButton o;
    QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, this);
    int w = box.width() > 0 ? box.width() : 13, h = box.height() > 0 ? box.height() : 13;
    int x = cell.left() + kMargin;
    if (a & Qt::AlignHCenter) x = cell.left() + (cell.width() - w) / 2;
    else if (a & Qt::AlignRight) x = cell.right() - w - kMargin;
    int y = cell.top() + (std::min(cell.height(), 30) - h) / 2;
    return QRect(x, y, w, h);
}

QRect StringGrid::buttonRect(int col, int row, const QRect& cell) const {
    const Cell* c = at(col, row);
    const Cell::Button* b = c ? c->button() : nullptr;
    if (!b) return {};
    // A caption longer than the button's width (another language's) widens it within its cell.
    const int caption = fontMetrics().horizontalAdvance(qs(b->caption)) + 12;
    int w = b->w > 0 ? std::min(std::max(b->w, caption), cell.width() - 2) : cell.width() - 2;
    int h = b->h > 0 ? std::min(b->h, cell.height()) : cell.height() - 2;
    return QRect(cell.left() + (cell.width() - w) / 2, cell.top() + 1, w, h);
}

void StringGrid::paintCell(QPainter& p, const QRect& rect, int col, int row) const {
    const Cell* c = at(col, row);
    if (!c) return;
    const bool fixed = isFixed(col, row);
    QColor bg = c->bg.isValid() ? c->bg : (fixed ? fixedColor_ : palette().color(QPalette::Base));
    QColor fg = c->fg.isValid() ? c->fg : palette().color(QPalette::Text);
    QFont f = cellFont(col, row);
    if (onGetCellColor) onGetCellColor(col, row, bg, fg, f);
    const bool current = col == curCol_ && row == curRow_ && !fixed;
    auto markedRow = [this](int r) {
        return r >= fixedRows_ && r < rows_ && (selectedRows_.count(r) || (opts_.rowSelect && r == curRow_));
    };
    const bool marked = !fixed && markedRow(row);
    if ((current && !isEditing()) || marked) {
        if (activeRowColor_.isValid()) {
            bg = activeRowColor_;
        } else {
            bg = palette().color(QPalette::Highlight);
            fg = palette().color(QPalette::HighlightedText);
        }
    }
    p.save();
    p.fillRect(rect, bg);
    p.setClipRect(rect);
    QRect inner = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);

    Qt::Alignment a = c->align ? c->align : (fixed ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (onGetAlignment) onGetAlignment(col, row, a);
    if (!(a & Qt::AlignVertical_Mask)) a |= Qt::AlignVCenter;

    if (c->hasPicture()) {
        QSize s = fitted(c->extra->pic, c->extra->fit, inner.size());
        p.drawImage(QRect(inner.topLeft(), s), c->extra->pic);
    }
    int textLeft = inner.left();
    if (c->check >= 0) {
        QStyleOptionButton o;
        o.rect = checkBoxRect(rect, checkBoxAlignment(col, row));
        o.state = QStyle::State_Enabled | (c->check == 1 ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, this);
        textLeft = o.rect.right() + 4;
    }
    if (const Cell::Button* b = c->button()) {
        QStyleOptionButton o;
        o.rect = buttonRect(col, row, rect);
        o.text = qs(b->caption);
        o.state = QStyle::State_Enabled | QStyle::State_Raised;
        o.palette = palette();
        style()->drawControl(QStyle::CE_PushButton, &o, &p, this);
    }
    if (QTextDocument* doc = documentOf(col, row)) {
        p.translate(inner.topLeft());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, fg);
        ctx.clip = QRectF(0, 0, inner.width(), inner.height());
        doc->documentLayout()->draw(&p, ctx);
        p.translate(-inner.topLeft());
    } else if (!c->text.empty() || (opts_.autoNumber && col == 0 && row >= fixedRows_)) {
        p.setFont(f);
        p.setPen(fg);
        QRect tr = inner;
        tr.setLeft(textLeft);
        p.drawText(tr, int(a), c->text.empty() ? QString::number(row) : qs(shownText(col, row)));
    }
    p.restore();
    if (selectionRectColor_.isValid() && (marked || (current && !isEditing()))) {
        // The outline runs round the block of marked rows over the shown columns, or round the
        // current cell when no row is marked.
        int first = fixedCols_, last = cols_ - 1;
        while (first < last && QTableView::isColumnHidden(first)) ++first;
        while (last > first && QTableView::isColumnHidden(last)) --last;
        p.save();
        p.setPen(QPen(selectionRectColor_, 1));
        const QRect r = rect.adjusted(0, 0, -1, -1);
        const bool block = marked;
        if (!block || !markedRow(row - 1)) p.drawLine(r.topLeft(), r.topRight());
        if (!block || !markedRow(row + 1)) p.drawLine(r.bottomLeft(), r.bottomRight());
        if (!block || col == first) p.drawLine(r.topLeft(), r.bottomLeft());
        if (!block || col == last) p.drawLine(r.topRight(), r.bottomRight());
        p.restore();
    }
    if (current && hasFocus()) {
        p.save();
        p.setPen(QPen(palette().color(QPalette::Dark), 1, Qt::DotLine));
        p.drawRect(rect.adjusted(0, 0, -1, -1));
        p.restore();
    }
    if (onDrawCell) onDrawCell(col, row, p, rect);
}

void StringGrid::refresh(int col, int row) {
    if (updateDepth_ > 0 || filling_ > 0) return;   // endUpdate repaints everything
    if (col >= 0 && row >= 0) {
        model_->changed(col, row);
        if (row < headerRows()) horizontalHeader()->viewport()->update();
        return;
    }
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

// ---------------------------------------------------------------- cursor and selection

void StringGrid::setCurrentCell(int col, int row) {
    if (isEditing() && (col != editCol_ || row != editRow_)) {
        if (!commitEditor()) cancelEditor();
    }
    int oc = curCol_, orow = curRow_;
    curCol_ = std::clamp(col, 0, std::max(cols_ - 1, 0));
    curRow_ = std::clamp(row, 0, std::max(rows_ - 1, 0));
    if (curRow_ >= headerRows() && curRow_ < rows_) scrollTo(model_->index(modelRow(curRow_), curCol_));
    refresh(oc, orow);
    if (opts_.rowSelect || oc != curCol_ || orow != curRow_) refresh();
}

bool StringGrid::moveTo(int col, int row) {
    col = std::clamp(col, std::min(fixedCols_, cols_ - 1), cols_ - 1);
    row = std::clamp(row, std::min(fixedRows_, rows_ - 1), rows_ - 1);
    if (col < 0 || row < 0) return false;
    if (col == curCol_ && row == curRow_) return true;
    if (isEditing() && !commitEditor()) return false;
    const int oc = curCol_, orow = curRow_;
    bool allow = true;
    if (onSelectCell) onSelectCell(col, row, allow);
    if (allow && onCellChanging) onCellChanging(oc, orow, col, row, allow);
    if (allow && row != orow && onRowChanging) onRowChanging(orow, row, allow);
    if (allow && col != oc && onColChanging) onColChanging(oc, col, allow);
    if (!allow) return false;
    // a handler may have closed or opened the editor or moved the cursor itself; the move wins
    if (isEditing()) hideEditor(true);
    setCurrentCell(col, row);
    if (opts_.alwaysEdit && opts_.editing) showEditor();
    return true;
}

int StringGrid::topRow() const {
    int m = rowAt(0);
    return m < 0 ? headerRows() : gridRow(m);
}

void StringGrid::setTopRow(int row) {
    if (row < headerRows() || row >= rows_) return;
    // The view scrolls by items or by pixels; scrollTo knows which. The columns stay where they are.
    // scrollTo does nothing for an index in a hidden column: aim at the first shown one.
    int col = 0;
    while (col < model()->columnCount() && QTableView::isColumnHidden(col)) ++col;
    if (col == model()->columnCount()) return;
    // Nor for a hidden row (filtered out): the next shown row goes to the top.
    while (row < rows_ && QTableView::isRowHidden(modelRow(row))) ++row;
    if (row == rows_) return;
    const int left = horizontalScrollBar()->value();
    scrollTo(model()->index(modelRow(row), col), QAbstractItemView::PositionAtTop);
    horizontalScrollBar()->setValue(left);
}

void StringGrid::selectRow(int row, bool selected) {
    if (row < 0 || row >= rows_) return;
    if (selected) selectedRows_.insert(row);
    else selectedRows_.erase(row);
    refresh();
}

void StringGrid::clearRowSelection() {
    selectedRows_.clear();
    refresh();
}

void StringGrid::setOptions(const GridOptions& o) {
    opts_ = o;
    if (!opts_.editing && isEditing()) hideEditor(true);
    refreshColumnSizing();
    refresh();
}

std::pair<int, int> StringGrid::cellAt(QPoint pos) const {
    QModelIndex i = indexAt(pos);
    if (!i.isValid()) return {-1, -1};
    return {i.column(), gridRow(i.row())};
}

QRect StringGrid::cellRect(int col, int row) const {
    if (row < headerRows() || row >= rows_ || col < 0 || col >= cols_) return {};
    return visualRect(model_->index(modelRow(row), col));
}

// ---------------------------------------------------------------- editing

bool StringGrid::canEdit(int col, int row) {
    if (!opts_.editing || isFixed(col, row) || !at(col, row)) return false;
    bool can = true;
    if (onCanEditCell) onCanEditCell(col, row, can);
    return can;
}

RichEdit* StringGrid::richEditor() {
    if (!rich_) {
        rich_ = new RichEdit(viewport());
        rich_->setFrameShape(QFrame::NoFrame);
        rich_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rich_->hide();
        connect(rich_, &QTextEdit::textChanged, this, [this] {
            if (editor_ != rich_) return;
            if (richMaxLength_ > 0 && !editorLoading_) {
                // over the limit: what was typed last goes again
                QTextCursor cur = rich_->textCursor();
                int over = int(rich_->toPlainText().size()) - richMaxLength_;
                while (over-- > 0 && cur.position() > 0) cur.deletePreviousChar();
            }
            editorTextChanged();
        });
        connect(rich_, &RichEdit::contentHeightChanged, this, [this](int) {
            if (editor_ == rich_) growRowToEditor();
        });
    }
    return rich_;
}

namespace {
// The date editor of a cell. With select-all a date typed replaces the cell's date whole, as a
// value typed replaces any other cell's: what is typed since the editor opened (or since a key that
// steps or moves) is read as day, month and year, dot-separated or as digits only ("15032024"), a
// part not typed yet keeping the date's own. The spin box's own typing works section by section and
// leaves the day as it was; stepping with the arrow keys and the calendar stay its own.
class CellDateEdit : public QDateEdit {
public:
    CellDateEdit(QWidget* parent, bool whole) : QDateEdit(parent), whole_(whole) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const QString t = e->text();
        const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool teil = !t.isEmpty() && (t.at(0).isDigit() || QStringLiteral("./-,").contains(t.at(0)));
        if (whole_ && plain && teil) {
            if (typed_.isEmpty()) base_ = date();
            if (typed_.size() < 10) typed_ += t.at(0).isDigit() ? t.at(0) : QChar('.');
            apply();
            e->accept();
            return;
        }
        if (whole_ && e->key() == Qt::Key_Backspace && !typed_.isEmpty()) {
            typed_.chop(1);
            apply();
            e->accept();
            return;
        }
        typed_.clear();
        QDateEdit::keyPressEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        typed_.clear();
        QDateEdit::mousePressEvent(e);
    }

private:
    void apply() {
        QStringList teile;
        if (typed_.contains('.')) teile = typed_.split('.');
        else teile = {typed_.left(2), typed_.mid(2, 2), typed_.mid(4)};
        auto zahl = [&](int i, int sonst) {
            bool ok = false;
            const int v = i < teile.size() ? teile[i].toInt(&ok) : 0;
            return ok && !teile[i].isEmpty() ? v : sonst;
        };
        const int tag = zahl(0, base_.day());
        const int monat = zahl(1, base_.month());
        int jahr = base_.year();
        if (teile.size() > 2 && teile[2].size() == 4) jahr = zahl(2, jahr);
        if (teile.size() > 2 && teile[2].size() == 2) jahr = 2000 + zahl(2, 0);
        const QDate d(jahr, monat, tag);
        if (d.isValid()) setDate(d);
    }
    bool whole_;
    QString typed_;
    QDate base_;
};
}  // namespace

bool StringGrid::showEditor() {
    if (isEditing()) return true;
    const int col = curCol_, row = curRow_;
    if (!canEdit(col, row)) return false;
    CellEditor ed;
    if (onGetEditorType) onGetEditorType(col, row, ed);
    if (ed.type == EditorType::None || isEditing()) return isEditing();
    const std::string text = cell(col, row);
    editorLoading_ = true;
    QWidget* w = nullptr;
    switch (ed.type) {
        case EditorType::Normal:
        case EditorType::PositiveNumber:
        case EditorType::Number:
        case EditorType::Float: {
            auto* le = new QLineEdit(viewport());
            le->setFrame(false);
            // The limit holds for what is typed: a longer stored value is shown whole, never cut.
            const QString shown = qs(displayText(col, row));
            if (ed.maxLength > 0) le->setMaxLength(std::max(ed.maxLength, int(shown.size())));
            static const char* patterns[] = {"", "[0-9]*", "[-+]?[0-9]*", "[-+]?[0-9'., ]*"};
            int k = ed.type == EditorType::PositiveNumber ? 1 : ed.type == EditorType::Number ? 2
                  : ed.type == EditorType::Float ? 3 : 0;
            if (k) le->setValidator(new QRegularExpressionValidator(QRegularExpression(patterns[k]), le));
            le->setText(shown);
            if (ed.selectAll) le->selectAll();
            connect(le, &QLineEdit::textChanged, this, [this] { editorTextChanged(); });
            w = le;
            break;
        }
        case EditorType::Combo:
        case EditorType::DropDownList: {
            auto* cb = new QComboBox(viewport());
            cb->setEditable(ed.type == EditorType::Combo);
            for (const auto& item : ed.items) cb->addItem(qs(item));
            int i = cb->findText(qs(text));
            if (i >= 0) cb->setCurrentIndex(i);
            else if (cb->isEditable()) cb->setEditText(qs(text));
            if (cb->lineEdit()) {
                if (ed.maxLength > 0) cb->lineEdit()->setMaxLength(std::max(ed.maxLength, int(cb->currentText().size())));
                if (ed.selectAll) cb->lineEdit()->selectAll();
                cb->lineEdit()->installEventFilter(this);
            }
            connect(cb, &QComboBox::currentTextChanged, this, [this] { editorTextChanged(); });
            w = cb;
            break;
        }
        case EditorType::Date: {
            auto* de = new CellDateEdit(viewport(), ed.selectAll);
            de->setCalendarPopup(true);
            de->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            QDate d = QDate::fromString(qs(text), QStringLiteral("dd.MM.yyyy"));
            if (!d.isValid()) d = QDate::fromString(qs(text), QStringLiteral("d.M.yyyy"));
            de->setDate(d.isValid() ? d : QDate::currentDate());
            connect(de, &QDateEdit::dateChanged, this, [this] { editorTextChanged(); });
            w = de;
            break;
        }
        case EditorType::RichText: {
            RichEdit* re = richEditor();
            richMaxLength_ = ed.maxLength;
            re->setDefaultFont(cellFont(col, row).family(), cellFont(col, row).pointSizeF());
            if (isRichText(text)) re->loadRtf(text);
            else re->setPlainTextUtf8(text);
            if (ed.selectAll) re->selectAllText();
            else re->moveCursor(QTextCursor::End);
            w = re;
            break;
        }
        case EditorType::None: break;
    }
    editorLoading_ = false;
    if (!w) return false;
    editor_ = w;
    editorType_ = ed.type;
    editCol_ = col;
    editRow_ = row;
    editOriginal_ = text;
    w->installEventFilter(this);
    placeEditor();
    w->show();
    w->setFocus(Qt::OtherFocusReason);
    refresh(col, row);
    if (onEditorEnter) onEditorEnter(col, row);
    return true;
}

std::string StringGrid::editorText() const {
    if (!editor_) return {};
    if (auto* le = qobject_cast<QLineEdit*>(editor_)) return us(le->text());
    if (auto* cb = qobject_cast<QComboBox*>(editor_)) return us(cb->currentText());
    if (auto* de = qobject_cast<QDateEdit*>(editor_)) return us(de->date().toString(QStringLiteral("dd.MM.yyyy")));
    if (editor_ == rich_) return rich_->rtf();
    return {};
}

void StringGrid::editorTextChanged() {
    if (editorLoading_ || !editor_) return;
    const std::string v = editorText();
    const int c = editCol_, r = editRow_;
    // the cell follows the editor, so key handlers read what is being typed
    if (Cell* cell = at(c, r)) {
        cell->text = v;
        cell->dropDocument();
    }
    if (onSetEditText) onSetEditText(c, r, v);
    if (onEditChange) onEditChange(c, r, v);
}

void StringGrid::growRowToEditor() {
    if (!opts_.editorGrowsRow || editor_ != rich_ || !rich_) return;
    int h = rich_->contentHeight() + 2 * kMargin;
    if (h > rowHeight(editRow_)) setRowHeight(editRow_, h);
}

void StringGrid::placeEditor() {
    if (!editor_) return;
    QRect r = cellRect(editCol_, editRow_);
    if (r.isEmpty()) {
        editor_->hide();
        return;
    }
    editor_->setGeometry(r.adjusted(1, 1, -1, -1));
    if (!editor_->isVisible()) editor_->show();
}

bool StringGrid::endEdit() {
    if (!editor_) return true;
    return onEndEdit ? onEndEdit() : commitEditor();
}

bool StringGrid::takeEdit() { return commitEditor(); }

void StringGrid::cancelEdit() { cancelEditor(); }

bool StringGrid::commitEditor() {
    if (!editor_) return true;
    // A validate that rebuilds its own grid (or ends every edit of its window) comes back here.
    if (validating_) return true;
    const int c = editCol_, r = editRow_;
    std::string value = editorText();
    if (editor_ == rich_ && !isRichText(editOriginal_) && rich_->plainText() == editOriginal_) value = editOriginal_;
    bool valid = true;
    if (onCellValidate) {
        validating_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{validating_};
        onCellValidate(c, r, value, valid);
    }
    if (!editor_) return true;   // the handler closed the editor itself
    if (!valid) {
        editor_->setFocus();
        return false;
    }
    QWidget* w = editor_;
    editor_ = nullptr;
    w->removeEventFilter(this);
    const bool hadFocus = w->hasFocus() || w->isAncestorOf(QApplication::focusWidget());
    if (w == rich_) w->hide();
    else w->deleteLater();
    w->hide();
    setCell(c, r, value);
    if (hadFocus) setFocus(Qt::OtherFocusReason);
    if (onEditorExit) onEditorExit(c, r);
    return true;
}

void StringGrid::cancelEditor() {
    if (!editor_) return;
    QWidget* w = editor_;
    editor_ = nullptr;
    w->removeEventFilter(this);
    const bool hadFocus = w->hasFocus() || w->isAncestorOf(QApplication::focusWidget());
    if (w != rich_) w->deleteLater();
    w->hide();
    if (Cell* cell = at(editCol_, editRow_)) {
        cell->text = editOriginal_;
        cell->dropDocument();
    }
    refresh(editCol_, editRow_);
    if (hadFocus) setFocus(Qt::OtherFocusReason);
    if (onEditorExit) onEditorExit(editCol_, editRow_);
}

void StringGrid::hideEditor(bool commit) {
    if (!editor_) return;
    if (!commit || !commitEditor()) cancelEditor();
}

// ---------------------------------------------------------------- keys

bool StringGrid::advance(bool backwards) {
    int c = curCol_, r = curRow_;
    for (int guard = 0; guard < cols_ * 2 + 2; ++guard) {
        c += backwards ? -1 : 1;
        if (c >= cols_) {
            if (r + 1 >= rows_) return false;
            c = fixedCols_;
            ++r;
        } else if (c < fixedCols_) {
            if (r - 1 < fixedRows_) return false;
            c = cols_ - 1;
            --r;
        }
        if (colWidth(c) > 0) return moveTo(c, r);
    }
    return false;
}

bool StringGrid::handleNavigationKey(int key, Qt::KeyboardModifiers mods) {
    auto visibleCol = [&](int c, int step) {
        while (c >= fixedCols_ && c < cols_ && colWidth(c) == 0) c += step;
        return c;
    };
    auto visibleRow = [&](int r, int step) {
        while (r >= fixedRows_ && r < rows_ && isRowHidden(r)) r += step;
        return r;
    };
    const int page = std::max(1, viewport()->height() / std::max(defaultRowHeight(), 1) - 1);
    int c = curCol_, r = curRow_;
    switch (key) {
        case Qt::Key_Left: c = visibleCol(c - 1, -1); break;
        case Qt::Key_Right: c = visibleCol(c + 1, 1); break;
        case Qt::Key_Up: r = visibleRow(r - 1, -1); break;
        case Qt::Key_Down: r = visibleRow(r + 1, 1); break;
        case Qt::Key_PageUp: r = visibleRow(std::max(r - page, fixedRows_), -1); break;
        case Qt::Key_PageDown: r = visibleRow(std::min(r + page, rows_ - 1), 1); break;
        case Qt::Key_Home:
            if (mods & Qt::ControlModifier) r = fixedRows_;
            else c = visibleCol(fixedCols_, 1);
            break;
        case Qt::Key_End:
            if (mods & Qt::ControlModifier) r = rows_ - 1;
            else c = visibleCol(cols_ - 1, -1);
            break;
        default: return false;
    }
    if (c < fixedCols_ || c >= cols_ || r < fixedRows_ || r >= rows_) return true;
    moveTo(c, r);
    return true;
}

void StringGrid::keyPressEvent(QKeyEvent* e) {
    if (editor_) {
        // A key the editor ignores (a bare Shift, an F-key) comes back up to the grid: take it here
        // instead of handing it to the editor again without end.
        if (forwardingKey_) {
            e->accept();
            return;
        }
        // keys sent to the grid while its editor is open belong to the editor
        QWidget* target = editor_->focusProxy() ? editor_->focusProxy() : editor_;
        if (auto* cb = qobject_cast<QComboBox*>(editor_); cb && cb->lineEdit()) target = cb->lineEdit();
        QKeyEvent again(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
        forwardingKey_ = true;
        QApplication::sendEvent(target, &again);
        forwardingKey_ = false;
        e->accept();
        return;
    }
    int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (onKeyDown) onKeyDown(key, mods);
    e->accept();
    if (key == 0) return;
    if (handleNavigationKey(key, mods)) return;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (opts_.advanceOnEnter) advance(false);
            else if (opts_.editing) showEditor();
            return;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (opts_.tabs) advance(key == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
            else QTableView::focusNextPrevChild(!(key == Qt::Key_Backtab || (mods & Qt::ShiftModifier)));
            return;
        case Qt::Key_F2: showEditor(); return;
        case Qt::Key_Space:
            if (hasCheckBox(curCol_, curRow_)) {
                toggleCheckBox(curCol_, curRow_);
                return;
            }
            break;
        default: break;
    }
    if (mods & Qt::ControlModifier) {
        if (key == Qt::Key_V) paste();
        else if (key == Qt::Key_C) copy();
        return;
    }
    if (!e->text().isEmpty() && e->text().at(0).isPrint() && opts_.editing && showEditor()) {
        // the typed character goes into the new editor as it would have there
        QKeyEvent again(QEvent::KeyPress, e->key(), e->modifiers(), e->text());
        QWidget* target = editor_;
        if (auto* cb = qobject_cast<QComboBox*>(editor_); cb && cb->lineEdit()) target = cb->lineEdit();
        if (target) {
            target->removeEventFilter(this);
            QApplication::sendEvent(target, &again);
            if (editor_ && (target == editor_ || editor_->isAncestorOf(target))) target->installEventFilter(this);
        }
    }
}

void StringGrid::keyReleaseEvent(QKeyEvent* e) {
    if (onKeyUp) onKeyUp(e->key(), e->modifiers());
    e->accept();
}

bool StringGrid::focusNextPrevChild(bool) { return false; }

bool StringGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == horizontalHeader()->viewport()) {
        // the title row is part of the grid for the mouse events of the forms
        const auto t = e->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint pos = horizontalHeader()->viewport()->mapTo(this, m->position().toPoint());
            if (t == QEvent::MouseButtonPress && onMouseDown) onMouseDown(m->button(), pos, m->modifiers());
            if (t == QEvent::MouseButtonRelease && onMouseUp) onMouseUp(m->button(), pos, m->modifiers());
            if (t == QEvent::MouseMove && onMouseMove) onMouseMove(pos, m->modifiers());
        }
        return QTableView::eventFilter(watched, e);
    }
    QWidget* w = qobject_cast<QWidget*>(watched);
    const bool ours = editor_ && w && (w == editor_ || editor_->isAncestorOf(w));
    if (!ours) return QTableView::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        int key = k->key();
        const Qt::KeyboardModifiers mods = k->modifiers();
        const bool rich = editor_ == rich_;
        if (key == Qt::Key_Escape) {
            cancelEditor();
            return true;
        }
        if (!rich && onKeyDown) onKeyDown(key, mods);
        if (rich && onRichEditorKeyDown) onRichEditorKeyDown(key, mods);
        if (key == 0) return true;
        if (!editor_) return true;   // the key handler closed the editor
        const bool back = key == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            if (opts_.tabs) {
                if (commitEditor()) advance(back);
                return true;
            }
            if (rich) return false;   // a tab in the text
            if (commitEditor()) QTableView::focusNextPrevChild(!back);
            return true;
        }
        if (rich) return false;
        switch (key) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (commitEditor() && opts_.advanceOnEnter) advance(false);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                if (qobject_cast<QComboBox*>(editor_) || qobject_cast<QDateEdit*>(editor_)) return false;
                if (commitEditor()) handleNavigationKey(key, mods);
                return true;
            default: return false;
        }
    }
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (onKeyUp && editor_ != rich_) onKeyUp(k->key(), k->modifiers());
        return false;
    }
    if (e->type() == QEvent::FocusOut) {
        auto* f = static_cast<QFocusEvent*>(e);
        if (f->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget()) return false;
        QWidget* now = QApplication::focusWidget();
        if (now && (now == editor_ || editor_->isAncestorOf(now))) return false;
        if (now == this) return false;
        // the rich-text editor stays open while a format bar outside works on its selection;
        // the cell already holds its text
        if (editor_ != rich_) commitEditor();
        setInside(now && isAncestorOf(now));
        return false;
    }
    if (e->type() == QEvent::FocusIn) setInside(true);
    return QTableView::eventFilter(watched, e);
}

void StringGrid::setInside(bool inside) {
    if (inside == inside_) return;
    inside_ = inside;
    if (inside && onEnter) onEnter();
    if (!inside && onExit) onExit();
}

void StringGrid::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    setInside(true);
    refresh(curCol_, curRow_);
}

void StringGrid::focusOutEvent(QFocusEvent* e) {
    QTableView::focusOutEvent(e);
    QWidget* now = QApplication::focusWidget();
    if (now && (isAncestorOf(now) || now == this)) return;
    if (e->reason() == Qt::PopupFocusReason) return;
    setInside(false);
    refresh(curCol_, curRow_);
}

// ---------------------------------------------------------------- mouse

void StringGrid::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (onMouseDown) onMouseDown(e->button(), viewport()->mapTo(this, pos), e->modifiers());
    if (!hasFocus() && !isEditing()) setFocus(Qt::MouseFocusReason);
    auto [col, row] = cellAt(pos);
    if (col < 0 || row < 0) return;
    std::tie(col, row) = mergeBase(col, row);
    if (e->button() == Qt::RightButton) {
        if (onRightClickCell) onRightClickCell(col, row);
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    const QRect rect = cellRect(col, row);
    const Cell* c = at(col, row);
    const bool onBox = c && c->check >= 0 &&
                       checkBoxRect(rect, checkBoxAlignment(col, row)).adjusted(-3, -3, 3, 3).contains(pos);
    if (isFixed(col, row)) {
        if (opts_.rowMoving && col < fixedCols_) {
            dragging_ = true;
            dragFromRow_ = row;
        }
        if (onBox) toggleCheckBox(col, row);
        if (onFixedCellClick) onFixedCellClick(col, row);
        if (onClickCell) onClickCell(col, row);
        return;
    }
    if (opts_.disjunctRowSelect) {
        if (e->modifiers() & Qt::ControlModifier) selectRow(row, !isRowSelected(row));
        else if (e->modifiers() & Qt::ShiftModifier) {
            for (int r = std::min(row, curRow_); r <= std::max(row, curRow_); ++r) selectedRows_.insert(r);
            refresh();
        } else if (!selectedRows_.empty()) clearRowSelection();
    }
    const bool wasCurrent = col == curCol_ && row == curRow_;
    if (!moveTo(col, row)) return;
    if (onBox) toggleCheckBox(col, row);
    else if (c && c->button() && buttonRect(col, row, rect).contains(pos) && onButtonClick) onButtonClick(col, row);
    if (onClickCell) onClickCell(col, row);
    if (wasCurrent && !onBox && opts_.editing && !isEditing() && curCol_ == col && curRow_ == row) showEditor();
}

void StringGrid::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (dragging_) {
        dragging_ = false;
        auto [col, row] = cellAt(pos);
        (void)col;
        if (row >= fixedRows_ && dragFromRow_ >= fixedRows_ && row != dragFromRow_) {
            moveRow(dragFromRow_, row);
            if (onRowMoved) onRowMoved(dragFromRow_, row);
        }
    }
    if (onMouseUp) onMouseUp(e->button(), viewport()->mapTo(this, pos), e->modifiers());
}

void StringGrid::mouseMoveEvent(QMouseEvent* e) {
    if (onMouseMove) onMouseMove(viewport()->mapTo(this, e->position().toPoint()), e->modifiers());
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    auto [col, row] = cellAt(e->position().toPoint());
    if (col < 0 || row < 0 || e->button() != Qt::LeftButton) return;
    std::tie(col, row) = mergeBase(col, row);
    if (onDblClickCell) onDblClickCell(col, row);
}

// ---------------------------------------------------------------- dropped files

namespace {
std::optional<std::filesystem::path> firstLocalFile(const QMimeData* m) {
    if (!m || !m->hasUrls()) return std::nullopt;
    for (const QUrl& u : m->urls())
        if (u.isLocalFile()) return std::filesystem::path(u.toLocalFile().toStdString());
    return std::nullopt;
}
}  // namespace

void StringGrid::dragEnterEvent(QDragEnterEvent* e) {
    if (onDropFile && firstLocalFile(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}

void StringGrid::dragMoveEvent(QDragMoveEvent* e) {
    auto [col, row] = cellAt(e->position().toPoint());
    bool allow = onDropFile && col >= 0 && firstLocalFile(e->mimeData());
    if (allow && onDragOver) onDragOver(col, row, allow);
    if (allow) e->acceptProposedAction();
    else e->ignore();
}

void StringGrid::dropEvent(QDropEvent* e) {
    auto [col, row] = cellAt(e->position().toPoint());
    auto file = firstLocalFile(e->mimeData());
    bool allow = onDropFile && col >= 0 && file;
    if (allow && onDragOver) onDragOver(col, row, allow);
    if (allow) onDropFile(col, row, *file, allow);
    if (allow) e->acceptProposedAction();
    else e->ignore();
}

// ---------------------------------------------------------------- clipboard

void StringGrid::paste() {
    bool allow = true;
    if (onClipboardPaste) onClipboardPaste(allow);
    if (!allow) return;
    const QString text = QApplication::clipboard()->text();
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    int r = curRow_;
    for (int i = 0; i < lines.size(); ++i) {
        if (i == lines.size() - 1 && lines[i].isEmpty()) break;
        int c = curCol_;
        for (const QString& v : lines[i].split(QLatin1Char('\t'))) {
            if (c < cols_ && r < rows_) {
                bool can = canEdit(c, r);
                if (can) setCell(c, r, us(v));
            }
            ++c;
        }
        ++r;
    }
}

void StringGrid::copy() const { QApplication::clipboard()->setText(qs(displayText(curCol_, curRow_))); }

// ---------------------------------------------------------------- rows

void StringGrid::insertRows(int row, int count) {
    if (count <= 0) return;
    clearFilter();
    row = std::clamp(row, 0, rows_);
    hideEditor(true);
    fillDeferredRows();
    cells_.insert(rowBegin(row), std::size_t(count) * std::size_t(cols_), Cell{});
    rowHeights_.insert(rowHeights_.begin() + row, std::size_t(count), 0);
    rowHidden_.insert(rowHidden_.begin() + row, std::size_t(count), 0);
    rows_ += count;
    std::set<int> sel;
    for (int r : selectedRows_) sel.insert(r >= row ? r + count : r);
    selectedRows_ = sel;
    if (curRow_ >= row && curRow_ + count < rows_) curRow_ += count;
    resetModel();
}

void StringGrid::removeRows(int row, int count) {
    if (row < 0 || row >= rows_ || count <= 0) return;
    clearFilter();
    count = std::min(count, rows_ - row);
    hideEditor(false);
    fillDeferredRows();
    cells_.erase(rowBegin(row), rowBegin(row + count));
    rowHeights_.erase(rowHeights_.begin() + row, rowHeights_.begin() + row + count);
    rowHidden_.erase(rowHidden_.begin() + row, rowHidden_.begin() + row + count);
    rows_ -= count;
    std::set<int> sel;
    for (int r : selectedRows_) {
        if (r < row) sel.insert(r);
        else if (r >= row + count) sel.insert(r - count);
    }
    selectedRows_ = sel;
    if (curRow_ >= row + count) curRow_ -= count;
    curRow_ = std::clamp(curRow_, std::min(fixedRows_, std::max(rows_ - 1, 0)), std::max(rows_ - 1, 0));
    resetModel();
}

void StringGrid::moveRow(int from, int to) {
    if (from < 0 || to < 0 || from >= rows_ || to >= rows_ || from == to) return;
    clearFilter();
    hideEditor(true);
    auto rot = [&](auto& v, std::ptrdiff_t n) {
        if (from < to) std::rotate(v.begin() + from * n, v.begin() + (from + 1) * n, v.begin() + (to + 1) * n);
        else std::rotate(v.begin() + to * n, v.begin() + from * n, v.begin() + (from + 1) * n);
    };
    fillDeferredRows();
    rot(cells_, cols_);
    rot(rowHeights_, 1);
    rot(rowHidden_, 1);
    auto mapRow = [&](int r) {
        if (r == from) return to;
        if (from < to && r > from && r <= to) return r - 1;
        if (to < from && r >= to && r < from) return r + 1;
        return r;
    };
    std::set<int> sel;
    for (int r : selectedRows_) sel.insert(mapRow(r));
    selectedRows_ = sel;
    curRow_ = mapRow(curRow_);
    resetModel();
}

void StringGrid::swapRows(int a, int b) {
    if (a < 0 || b < 0 || a >= rows_ || b >= rows_ || a == b) return;
    clearFilter();
    hideEditor(true);
    fillDeferredRows();
    std::swap_ranges(rowBegin(a), rowBegin(a + 1), rowBegin(b));
    std::swap(rowHeights_[std::size_t(a)], rowHeights_[std::size_t(b)]);
    std::swap(rowHidden_[std::size_t(a)], rowHidden_[std::size_t(b)]);
    bool sa = isRowSelected(a), sb = isRowSelected(b);
    selectRow(a, sb);
    selectRow(b, sa);
    resetModel();
}

void StringGrid::sortByColumn(int col, SortStyle style, bool ascending, bool ignoreBlanks) {
    if (col < 0 || col >= cols_ || rows_ - fixedRows_ < 2) return;
    clearFilter();
    hideEditor(true);
    fillDeferredRows();
    const int first = fixedRows_;
    std::vector<int> order(std::size_t(rows_ - first));
    std::iota(order.begin(), order.end(), first);
    std::vector<std::string> keys(static_cast<std::size_t>(rows_));
    for (int r = first; r < rows_; ++r) keys[std::size_t(r)] = displayText(col, r);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const std::string& x = keys[std::size_t(a)];
        const std::string& y = keys[std::size_t(b)];
        if (ignoreBlanks) {
            bool bx = x.find_first_not_of(" \t") == std::string::npos;
            bool by = y.find_first_not_of(" \t") == std::string::npos;
            if (bx != by) return by;
            if (bx) return false;
        }
        int c = compareCells(style, x, y);
        return ascending ? c < 0 : c > 0;
    });
    std::vector<Cell> cells;
    cells.reserve(cells_.size());
    std::move(cells_.begin(), rowBegin(first), std::back_inserter(cells));
    std::vector<int> heights(rowHeights_.begin(), rowHeights_.begin() + first);
    std::vector<char> hidden(rowHidden_.begin(), rowHidden_.begin() + first);
    for (int r : order) {
        std::move(rowBegin(r), rowBegin(r + 1), std::back_inserter(cells));
        heights.push_back(rowHeights_[std::size_t(r)]);
        hidden.push_back(rowHidden_[std::size_t(r)]);
    }
    cells_ = std::move(cells);
    rowHeights_ = std::move(heights);
    rowHidden_ = std::move(hidden);
    selectedRows_.clear();
    sortCol_ = col;
    sortAsc_ = ascending;
    if (headerRows() > 0) horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(col, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    resetModel();
}

double StringGrid::columnSum(int col, int from, int to) const {
    if (to < 0 || to >= rows_) to = rows_ - 1;
    double sum = 0;
    for (int r = std::max(from, 0); r <= to; ++r) sum += floats(col, r);
    return sum;
}

void StringGrid::setFilter(int col, std::string_view pattern) {
    clearFilter();
    if (col < 0 || col >= cols_) return;
    QString pat = qs(pattern);
    if (!pat.contains(QLatin1Char('*')) && !pat.contains(QLatin1Char('?'))) pat = "*" + pat + "*";
    QString rx;
    for (QChar ch : pat)
        rx += ch == QLatin1Char('*') ? QStringLiteral(".*") : ch == QLatin1Char('?') ? QStringLiteral(".")
                                                             : QRegularExpression::escape(QString(ch));
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(rx),
                                      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    filterCol_ = col;
    filterHidden_.assign(std::size_t(rows_), 0);
    for (int r = std::max(fixedRows_, headerRows()); r < rows_; ++r) {
        if (anchored.match(qs(displayText(col, r))).hasMatch()) continue;
        filterHidden_[std::size_t(r)] = 1;
        setRowHidden(modelRow(r), true);
    }
}

void StringGrid::clearFilter() {
    if (filterCol_ < 0) return;
    std::vector<char> was;
    was.swap(filterHidden_);
    filterCol_ = -1;
    for (int r = headerRows(); r < rows_ && r < int(was.size()); ++r)
        if (was[std::size_t(r)] && !rowHidden_[std::size_t(r)]) setRowHidden(modelRow(r), false);
}

bool StringGrid::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        auto [col, row] = cellAt(he->pos());
        std::string hint = col >= 0 ? comment(col, row) : std::string();
        if (col >= 0 && onGridHint) onGridHint(col, row, hint);
        if (hint.empty()) QToolTip::hideText();
        else QToolTip::showText(he->globalPos(), qs(hint), viewport());
        return true;
    }
    return QTableView::viewportEvent(e);
}

// ---------------------------------------------------------------- search footer

void StringGrid::setSearchFooterVisible(bool visible) {
    // the footer sits in the row of the horizontal scroll bar, which then always shows
    footerBar_->setVisible(visible);
    setHorizontalScrollBarPolicy(visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

bool StringGrid::searchFooterVisible() const { return !footerBar_->isHidden(); }

void StringGrid::setSearchFooterWords(const QString& next, const QString& previous, bool closable) {
    footerNext_->setText(next);
    footerPrevious_->setText(previous);
    footerPrevious_->show();
    footerClose_->setVisible(closable);
}

std::pair<int, int> StringGrid::findText(std::string_view text, int fromCol, int fromRow, bool caseSensitive,
                                         bool wholeCell) const {
    if (text.empty()) return {-1, -1};
    const QString needle = qs(text);
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int r = std::max(fromRow, 0); r < rows_; ++r) {
        for (int c = r == fromRow ? std::max(fromCol, 0) : 0; c < cols_; ++c) {
            const QString hay = qs(displayText(c, r));
            bool hit = wholeCell ? hay.compare(needle, cs) == 0 : hay.contains(needle, cs);
            if (hit) return {c, r};
        }
    }
    return {-1, -1};
}

void StringGrid::footerChanged() {
    const std::string t = us(footer_->text());
    if (t.empty()) {
        footerResult_->clear();
        return;
    }
    footerGoTo(std::max(curRow_, fixedRows_), true);
}

// The search footer's match in a row: the first cell holding the text (case ignored, hidden
// columns included), or, when the grid's owner set the property "SearchFooterStartOnly", the first
// that begins with it; -1 when none.
int StringGrid::footerMatch(const std::string& text, int row) const {
    const bool startOnly = property("SearchFooterStartOnly").toBool();
    const QString needle = qs(text);
    for (int c = 0; c < cols_; ++c) {
        const QString hay = qs(displayText(c, row));
        if (startOnly ? hay.startsWith(needle, Qt::CaseInsensitive) : hay.contains(needle, Qt::CaseInsensitive)) return c;
    }
    return -1;
}

void StringGrid::footerStep(bool forward) { footerGoTo(forward ? curRow_ + 1 : curRow_ - 1, forward); }

// From row `from` on (or back), the search wraps round once; the cursor goes to the match found.
void StringGrid::footerGoTo(int from, bool forward) {
    const std::string t = us(footer_->text());
    if (t.empty()) return;
    const int span = rows_ - fixedRows_;
    int found = -1, col = -1;
    for (int i = 0; i < span && found < 0; ++i) {
        int r = forward ? from + i : from - i;
        if (span > 0) r = fixedRows_ + (((r - fixedRows_) % span) + span) % span;
        if (const int c = footerMatch(t, r); c >= 0) {
            found = r;
            col = c;
        }
    }
    if (found >= 0) {
        setCurrentCell(std::max(col, fixedCols_), found);
        if (onSearchFooterAction) onSearchFooterAction(found);
    }
    // "(n of m)": the place of the current row among the rows that hold the text.
    int all = 0, place = 0;
    for (int r = fixedRows_; r < rows_; ++r)
        if (footerMatch(t, r) >= 0) {
            ++all;
            if (r == curRow_) place = all;
        }
    footerResult_->setText(QStringLiteral("(%1 of %2)").arg(found >= 0 ? place : 0).arg(all));
}

void StringGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    placeEditor();
}

void StringGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    placeEditor();
}

// ---------------------------------------------------------------- Excel

bool StringGrid::exportXlsx(const std::filesystem::path& file, std::string_view sheetName, std::string& error,
                            const ExportOptions& options) const {
    excel::Workbook book;
    if (options.keepOtherSheets && std::filesystem::exists(file)) {
        std::string ignored;
        if (!excel::readWorkbook(file, book, ignored)) book = {};
    }
    excel::Sheet sheet;
    sheet.name = std::string(sheetName);
    std::size_t outRow = 0;
    for (int r = std::max(options.firstRow, 0); r < rows_; ++r) {
        if (isRowHidden(r)) continue;
        std::size_t outCol = 0;
        for (int c = std::max(options.firstCol, 0); c < cols_; ++c) {
            if (colWidth(c) == 0 && !options.hiddenColumns) continue;
            const std::string text = displayText(c, r);
            excel::Cell cell;
            if (!text.empty()) {
                bool asText = options.asText && options.asText(c, r);
                std::string fmt = numberFormat(c, r);
                bool isFloat = true;
                if (!asText && onGetFloatFormat) onGetFloatFormat(c, r, fmt, isFloat);
                // "0012" is an article number, not twelve
                bool leadingZero = text.size() > 1 && text[0] == '0' && text[1] >= '0' && text[1] <= '9';
                auto n = (asText || !isFloat || leadingZero) ? std::nullopt : readNumber(text, signs_);
                cell = n ? excel::Cell::ofNumber(*n) : excel::Cell::ofText(text);
            }
            if (cell.kind != excel::Cell::Kind::Empty) sheet.set(outRow, outCol, std::move(cell));
            ++outCol;
        }
        ++outRow;
    }
    std::size_t index = book.sheets.size();
    for (std::size_t i = 0; i < book.sheets.size(); ++i)
        if (&book.sheets[i] == book.find(sheetName)) index = i;
    if (index < book.sheets.size()) book.sheets[index] = std::move(sheet);
    else book.sheets.push_back(std::move(sheet));
    book.activeSheet = index;
    return excel::writeWorkbook(file, book, error);
}

bool StringGrid::importWorkbook(const std::filesystem::path& file, std::string& error,
                                const ImportOptions& options) {
    excel::Workbook book;
    if (!excel::readWorkbook(file, book, error)) return false;
    std::size_t index = options.sheet < 0 ? book.activeSheet : std::size_t(options.sheet);
    if (index >= book.sheets.size()) {
        error = "the workbook has no sheet " + std::to_string(index + 1);
        return false;
    }
    const excel::Sheet& sheet = book.sheets[index];
    const int firstRow = std::max(options.firstRow, 0), firstCol = std::max(options.firstCol, 0);
    const int sheetRows = int(std::min<std::size_t>(sheet.rows.size(), 1048576));
    const int sheetCols = int(std::min<std::size_t>(sheet.columnCount(), 16384));
    beginUpdate();
    if (options.resize) {
        setRowCount(std::max(firstRow + sheetRows, fixedRows_ + 1));
        setColCount(std::max(firstCol + sheetCols, fixedCols_ + 1));
    }
    fillDeferredRows();
    for (int r = 0; r < sheetRows && firstRow + r < rows_; ++r)
        for (int c = 0; c < sheetCols && firstCol + c < cols_; ++c)
            (rowBegin(firstRow + r) + firstCol + c)->text = sheet.text(std::size_t(r), std::size_t(c));
    for (auto& c : cells_) c.dropDocument();
    endUpdate();
    refresh();
    return true;
}

// ---------------------------------------------------------------- updates

void StringGrid::beginUpdate() {
    if (updateDepth_++ > 0) return;
    viewport()->setUpdatesEnabled(false);
    // A header that draws nothing sizes a row without finding where it lies: a fill of thousands
    // of rows would otherwise sum the heights above each one.
    verticalHeader()->setUpdatesEnabled(false);
}

void StringGrid::endUpdate() {
    if (updateDepth_ == 0) return;
    if (--updateDepth_ == 0) {
        verticalHeader()->setUpdatesEnabled(true);
        viewport()->setUpdatesEnabled(true);
        if (rowsResized_) {
            rowsResized_ = false;
            updateGeometries();
            placeEditor();
        }
        refresh();
    }
}

}  // namespace widgets
