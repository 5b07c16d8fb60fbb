#pragma once
// A string grid over Qt: cells addressed by column and row as text, with fixed rows and columns,
// per-cell colours, fonts, alignment and number formats, merged cells, check boxes, buttons and
// pictures in cells, rich-text (RTF) cells, editors chosen per cell, sorting, a search footer,
// row operations, disjunct row selection and Excel exchange.
//
// Every position is (col, row), also in the callbacks. Row 0 is the title row when the grid has
// fixed rows: it is drawn as the grid's header and stays in place while the rows scroll.
//
// Order of events:
//  - moving the cursor by key or mouse: the open editor is validated (onCellValidate; an invalid
//    value keeps the editor open and the cursor where it is), then onSelectCell, onCellChanging,
//    onRowChanging (row changes), onColChanging (column changes); any of them may refuse the move.
//    After the move onClickCell follows a mouse click. A click on a fixed cell (also a title)
//    gives onFixedCellClick, then onClickCell; a check box there toggles first.
//  - opening an editor: onCanEditCell, onGetEditorType, the editor opens, onEditorEnter.
//  - typing in an editor: the cell takes the text, then onSetEditText and onEditChange on each
//    change; Escape puts the old text back.
//  - closing an editor: onCellValidate, the cell takes the value, onEditorExit. A plain editor
//    closes when it loses the focus; the rich-text editor stays open (format bars work on it).
//  - keys: onKeyDown sees every key first, also the keys typed in a plain in-place editor; setting
//    the key to 0 swallows it. Keys in the rich-text editor go to onRichEditorKeyDown instead and
//    then to the editor (Escape cancels; Tab moves on only with the tabs option).
//  - check boxes: the state toggles, then onCheckBoxClick, then onCheckBoxChange.
// Programmatic changes (setCell, setCurrentCell, setCheckBoxState ...) fire no events.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QTableView>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/GridFormat.h"

class QLabel;
class QLineEdit;
class QToolButton;
class QTextDocument;

namespace widgets {

class RichEdit;

enum class EditorType {
    None,            // not editable
    Normal,          // a line edit
    PositiveNumber,  // digits only
    Number,          // a whole number with sign
    Float,           // a decimal number
    Combo,           // an editable combo box with items
    DropDownList,    // a combo box restricted to its items
    Date,            // a date edit with a calendar ("dd.MM.yyyy")
    RichText,        // the grid's in-place rich-text editor; the cell holds RTF
};

struct CellEditor {
    EditorType type = EditorType::Normal;
    int maxLength = 0;                  // characters (plain text for RichText); 0: unlimited
    bool selectAll = true;              // select the content when the editor opens
    std::vector<std::string> items;     // Combo, DropDownList
};

enum class PictureFit {
    Original,      // as it is, top left
    Shrink,        // shrunk to the cell when larger, aspect kept, top left
    Stretch,       // scaled to the cell width, aspect kept, top left
};

struct GridOptions {
    bool editing = false;           // cells may be edited (typing or F2 opens the editor)
    bool alwaysEdit = false;        // the editor opens whenever the cursor enters a cell
    bool tabs = false;              // Tab moves between cells
    bool advanceOnEnter = false;    // Enter moves to the next cell (right, then the next row)
    bool rowSelect = false;         // the cursor row is drawn selected as a whole
    bool disjunctRowSelect = false; // Ctrl+click toggles rows in the row selection
    bool colSizing = true;          // the user may resize columns (see onColumnSize)
    bool rowSizing = false;
    bool rowMoving = false;         // rows may be dragged by their fixed column
    bool editorGrowsRow = false;    // the rich-text editor makes its row as high as its text
    bool sortOnHeaderClick = false; // a click on a title sorts by that column (ascending, then down)
    bool autoNumber = false;        // an empty cell of column 0 shows its row number
    // A cell whose text reads as a number is shown in the format onGetFloatFormat gives it; the
    // cell keeps the text (what cell() and the editor see).
    bool floatDisplay = false;
};

struct ExportOptions {
    int firstRow = 0;               // grid rows from this one are written, the first to sheet row 1
    int firstCol = 0;
    bool hiddenColumns = false;     // write hidden columns too
    bool keepOtherSheets = true;    // an existing workbook keeps its other sheets (values only)
    // true: write the cell as text even when it reads as a number
    std::function<bool(int col, int row)> asText;
};

struct ImportOptions {
    int sheet = -1;                 // -1: the active sheet of the workbook
    int firstRow = 1;               // grid row of sheet row 1
    int firstCol = 1;               // grid column of sheet column A
    bool resize = true;             // the grid takes the size of the sheet
};

// One cell of a row written whole by StringGrid::setRowCells.
struct CellWrite {
    std::string_view text;
    QColor fontColor;    // invalid: the grid's own
    QColor background;   // invalid: the grid's own
    bool bold = false;
    std::string_view comment;
};

class StringGrid : public QTableView {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    // Size. Shrinking drops the cells outside.
    int colCount() const;
    void setColCount(int n);
    int rowCount() const;
    void setRowCount(int n);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    // Cells. Positions outside the grid read "" and are ignored when written.
    std::string cell(int col, int row) const;
    void setCell(int col, int row, std::string_view text);
    // What the cell shows: its plain text, with the floatDisplay option in its number format.
    std::string shownText(int col, int row) const;
    // The cell read as a number (0 when it is none) and written in the cell's number format.
    double floats(int col, int row) const;
    void setFloat(int col, int row, double value);
    int ints(int col, int row) const;
    void setInt(int col, int row, int value);
    // Empties texts and cell properties; sizes stay.
    void clearCells();
    void clearRows(int row, int count);
    std::vector<std::string> rowTexts(int row) const;
    void setRowTexts(int row, const std::vector<std::string>& texts);
    // The row's first cells.size() cells as setCell, setFontColor, setFontBold, setCellColor and
    // setComment would leave them, in one call: no cell is looked up or repainted on its own, the
    // texts go into the memory the cells have, and the row is repainted once.
    void setRowCells(int row, std::span<const CellWrite> cells);

    // Rows filled when first needed: an owner of thousands of rows has the few in sight filled.
    // A deferred row is handed to the filler the first time one of its cells is read or written
    // (painting included), and every deferred row before rows move, sort or change columns. What
    // the filler writes (with the cell calls above) is not repainted: it is what the row shows.
    void setRowFiller(std::function<void(int row)> filler) { filler_ = std::move(filler); }
    void deferRow(int row);
    bool isRowDeferred(int row) const;
    void fillDeferredRows();

    // Layout. A width of 0 hides the column; it keeps its values.
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    int defaultRowHeight() const;
    void setDefaultRowHeight(int height);
    void setDefaultColWidth(int width);
    bool isColumnHidden(int col) const { return colWidth(col) == 0; }
    void hideColumn(int col);
    void unhideColumn(int col);    // back to the width it had
    void hideRow(int row);
    void unhideRow(int row);
    bool isRowHidden(int row) const;

    // Cell appearance. An invalid colour means the grid's own.
    void setCellColor(int col, int row, const QColor& background);
    QColor cellColor(int col, int row) const;
    void setRowColor(int row, const QColor& background);
    void setFontColor(int col, int row, const QColor& color);
    QColor fontColor(int col, int row) const;
    void setCellFont(int col, int row, const QFont& font);
    QFont cellFont(int col, int row) const;       // the grid's font when the cell has none
    void setFontBold(int col, int row, bool bold);
    void setAlignment(int col, int row, Qt::Alignment alignment);
    Qt::Alignment alignment(int col, int row) const;
    void setNumberFormat(int col, int row, std::string_view format);
    std::string numberFormat(int col, int row) const;   // cell, else the grid's general format
    void setGeneralNumberFormat(std::string_view format) { generalFormat_ = std::string(format); }
    const std::string& generalNumberFormat() const { return generalFormat_; }
    void setNumberSigns(const NumberSigns& signs) { signs_ = signs; }
    const NumberSigns& numberSigns() const { return signs_; }
    void setComment(int col, int row, std::string_view text);
    std::string comment(int col, int row) const;
    void setActiveRowColor(const QColor& c);
    QColor activeRowColor() const { return activeRowColor_; }
    // An outline around the marked rows; invalid: none.
    void setSelectionRectangleColor(const QColor& c);
    QColor selectionRectangleColor() const { return selectionRectColor_; }
    void setFixedColor(const QColor& c);

    // Merged cells: the base cell (col, row) covers cols x rows cells and holds the text.
    void mergeCells(int col, int row, int cols, int rows);
    void splitCells(int col, int row);
    bool isMerged(int col, int row) const;     // part of a merged block
    std::pair<int, int> mergeBase(int col, int row) const;   // (col, row) of the block's base

    // Check boxes, buttons, pictures.
    void addCheckBox(int col, int row, bool state = false);
    void removeCheckBox(int col, int row);
    bool hasCheckBox(int col, int row) const;
    bool checkBoxState(int col, int row) const;
    void setCheckBoxState(int col, int row, bool state);
    void addButton(int col, int row, int width, int height, std::string_view caption);
    void removeButton(int col, int row);
    bool hasButton(int col, int row) const;
    void setPicture(int col, int row, const QImage& picture, PictureFit fit = PictureFit::Shrink);
    bool setPictureFile(int col, int row, const std::filesystem::path& file,
                        PictureFit fit = PictureFit::Shrink);   // false when it cannot be loaded
    void removePicture(int col, int row);
    bool hasPicture(int col, int row) const;
    QImage picture(int col, int row) const;

    // Rich text: a cell whose text is RTF is shown formatted.
    static bool isRichText(std::string_view text);
    // Height the cell's content needs at the column's width: RTF or plain text wrapped, or the
    // picture as fitted. Without content, 0.
    int contentHeight(int col, int row) const;
    // Row as high as its highest cell content, at least the default row height.
    void autoSizeRow(int row);
    // Width the column's title (the title row) needs in the header, with the header's margins.
    int titleWidth(int col) const;
    // Widens the column to its title when the title needs more; a wider column stays.
    void widenToTitle(int col);

    // Cursor and selection.
    int col() const { return curCol_; }
    int row() const { return curRow_; }
    void setCurrentCell(int col, int row);   // commits an open editor first, fires no events
    bool moveTo(int col, int row);           // the way a user move goes, with its events
    int topRow() const;
    void setTopRow(int row);
    std::set<int> selectedRows() const { return selectedRows_; }
    bool isRowSelected(int row) const { return selectedRows_.count(row) != 0; }
    void selectRow(int row, bool selected = true);
    void clearRowSelection();

    GridOptions options() const { return opts_; }
    void setOptions(const GridOptions& o);

    // Editing.
    bool showEditor();                       // at the cursor; false when the cell may not be edited
    void hideEditor(bool commit = true);
    bool isEditing() const { return editor_ != nullptr; }
    // Ends the open edit as the program does on a way out: the owner's onEndEdit when it has one,
    // else takeEdit(). False when the value was refused (the editor stays open).
    bool endEdit();
    // Takes the open editor's value as Enter would, through onCellValidate; false when it was
    // refused (the editor stays open). Called from inside the grid's own validate it does nothing.
    bool takeEdit();
    void cancelEdit();                       // as Escape: the cell gets its old text back
    bool editingRichText() const { return editor_ != nullptr && editor_ == static_cast<const void*>(rich_); }
    QWidget* editorWidget() const { return editor_; }
    std::string editorText() const;
    // While editing, the cell holds what is typed; this is the text it had when the editor opened.
    const std::string& editStartText() const { return editOriginal_; }
    RichEdit* richEditor();                  // the in-place rich-text editor (one per grid)

    // Rows. Inserted rows are empty; the cursor and row selection are kept on their rows.
    void insertRows(int row, int count);
    void removeRows(int row, int count);
    void moveRow(int from, int to);
    void swapRows(int a, int b);

    // Sorting the rows below the fixed rows by a column; blank cells last when ignoreBlanks.
    // Rows move with everything they hold. Stable.
    void sortByColumn(int col, SortStyle style, bool ascending = true, bool ignoreBlanks = true);
    int sortColumn() const { return sortCol_; }
    bool sortAscending() const { return sortAsc_; }

    // Search footer at the bottom (beside the horizontal scroll bar): typing finds the next row whose cells contain the text
    // (case ignored, hidden columns included); the cursor goes there and onSearchFooterAction
    // reports the row.
    // Beside the line: next and previous (hidden until the owner shows it) find the next and the
    // previous row, wrapping round; the close button hides the footer; the result reads "(n of m)",
    // the current row's place among the m rows that hold the text. The owner gives the buttons
    // their words in the user's language.
    void setSearchFooterVisible(bool visible);
    // The owner's words for next and previous (both shown from then on); closable false takes the
    // close button away, for a footer that stays.
    void setSearchFooterWords(const QString& next, const QString& previous, bool closable);
    bool searchFooterVisible() const;
    QLineEdit* searchFooter() const { return footer_; }
    QToolButton* searchFooterNext() const { return footerNext_; }
    QToolButton* searchFooterPrevious() const { return footerPrevious_; }
    QToolButton* searchFooterClose() const { return footerClose_; }
    QLabel* searchFooterResult() const { return footerResult_; }
    // The first cell at or after (fromCol, fromRow), row by row, containing the text; (-1,-1) none.
    std::pair<int, int> findText(std::string_view text, int fromCol, int fromRow,
                                 bool caseSensitive = false, bool wholeCell = false) const;

    // Sum of the column's numbers from row `from` to `to` (inclusive, -1: the last row); cells
    // that are no numbers count 0.
    double columnSum(int col, int from, int to = -1) const;

    // Filter: rows below the fixed rows whose cell in `col` does not match the pattern are hidden
    // ("*" and "?" as wildcards; without them the cell must contain the text). Case is ignored.
    // Row operations, sorting and a new row count end the filter.
    void setFilter(int col, std::string_view pattern);
    void clearFilter();
    bool filterActive() const { return filterCol_ >= 0; }

    // Excel. Rich-text cells go out as their plain text; a cell that reads as a number is written
    // as a number unless asText says otherwise.
    bool exportXlsx(const std::filesystem::path& file, std::string_view sheetName, std::string& error,
                    const ExportOptions& options = {}) const;
    bool importWorkbook(const std::filesystem::path& file, std::string& error,
                        const ImportOptions& options = {});

    // Batch changes: repainting waits until the last endUpdate.
    void beginUpdate();
    void endUpdate();

    // Events (see the order at the top).
    std::function<void(int& key, Qt::KeyboardModifiers mods)> onKeyDown;
    std::function<void(int key, Qt::KeyboardModifiers mods)> onKeyUp;
    std::function<void(int col, int row, bool& canSelect)> onSelectCell;
    std::function<void(int oldCol, int oldRow, int newCol, int newRow, bool& allow)> onCellChanging;
    std::function<void(int oldRow, int newRow, bool& allow)> onRowChanging;
    std::function<void(int oldCol, int newCol, bool& allow)> onColChanging;
    std::function<void(int col, int row, bool& canEdit)> onCanEditCell;
    std::function<void(int col, int row, CellEditor& editor)> onGetEditorType;
    std::function<void(int col, int row, std::string& value, bool& valid)> onCellValidate;
    std::function<void(int col, int row, const std::string& value)> onSetEditText;
    std::function<void(int col, int row, const std::string& value)> onEditChange;
    std::function<void(int col, int row)> onEditorEnter;
    std::function<void(int col, int row)> onEditorExit;
    std::function<void(int col, int row)> onClickCell;
    std::function<void(int col, int row)> onDblClickCell;
    std::function<void(int col, int row)> onRightClickCell;
    std::function<void(int col, int row)> onFixedCellClick;
    std::function<void(int col, int row)> onButtonClick;
    std::function<void(int col, int row, bool state)> onCheckBoxClick;
    std::function<void(int col, int row, bool state)> onCheckBoxChange;
    // keys typed in the in-place rich-text editor, before it handles them; 0 swallows the key
    std::function<void(int& key, Qt::KeyboardModifiers mods)> onRichEditorKeyDown;
    // mouse positions are in grid coordinates: the title row is at the top
    std::function<void(Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers mods)> onMouseDown;
    std::function<void(Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers mods)> onMouseUp;
    std::function<void(QPoint pos, Qt::KeyboardModifiers mods)> onMouseMove;
    std::function<void(int col, int row, QColor& background, QColor& fontColor, QFont& font)> onGetCellColor;
    std::function<void(int col, int row, Qt::Alignment& alignment)> onGetAlignment;
    std::function<void(int col, int row, std::string& format, bool& isFloat)> onGetFloatFormat;
    std::function<void(int col, int row, QPainter& painter, const QRect& rect)> onDrawCell;   // after the grid's own drawing
    std::function<void(int col, bool& allow)> onColumnSize;       // asked when the columns are set up
    std::function<void(int col, SortStyle& style)> onGetSortStyle; // header-click sorting
    std::function<void(bool& allow)> onClipboardPaste;
    std::function<void(int col, int row, std::string& hint)> onGridHint;   // tooltip; starts as the comment
    std::function<void(int from, int to)> onRowMoved;
    // Files dragged from outside: asked while over a cell, then told on the drop (first local file).
    // Without onDropFile the grid takes no drops.
    std::function<void(int col, int row, bool& allow)> onDragOver;
    std::function<void(int col, int row, const std::filesystem::path& file, bool& allow)> onDropFile;
    std::function<void(int row)> onSearchFooterAction;
    std::function<void()> onEnter;
    std::function<void()> onExit;
    // How the owner ends an open edit that the program ends (widgets::EndEdits), when taking the
    // value alone is not what its user's own way of leaving the cell would do; false: refused.
    std::function<bool()> onEndEdit;

    // Applies onColumnSize to every column again.
    void refreshColumnSizing();
    // Where a cell lies in the viewport, spans included (empty for the header row or outside).
    QRect cellRect(int col, int row) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Cell;
    class Model;
    class Delegate;
    class Header;
    friend class Model;
    friend class Delegate;
    friend class Header;

    Cell* at(int col, int row);
    const QFont& gridWeight(bool bold) const;   // the grid font bold or not, made once
    const Cell* at(int col, int row) const;
    int headerRows() const { return fixedRows_ > 0 ? 1 : 0; }
    int modelRow(int row) const { return row - headerRows(); }
    int gridRow(int modelRow) const { return modelRow + headerRows(); }
    bool isFixed(int col, int row) const { return row < fixedRows_ || col < fixedCols_; }
    std::pair<int, int> cellAt(QPoint viewportPos) const;
    QRect checkBoxRect(const QRect& cellRect, Qt::Alignment a) const;
    Qt::Alignment checkBoxAlignment(int col, int row) const;
    QRect buttonRect(int col, int row, const QRect& cellRect) const;
    void refresh(int col = -1, int row = -1);
    void resetModel();
    void applyOptions();
    void applyHeader();
    bool canEdit(int col, int row);
    bool commitEditor();                             // false: the value was refused
    void cancelEditor();
    void placeEditor();
    void editorTextChanged();
    void toggleCheckBox(int col, int row);
    bool handleNavigationKey(int key, Qt::KeyboardModifiers mods);
    bool advance(bool backwards);
    void paste();
    void copy() const;
    QTextDocument* documentOf(int col, int row) const;
    void paintCell(QPainter& p, const QRect& rect, int col, int row) const;
    int spannedWidth(int col, int row) const;
    std::string displayText(int col, int row) const;
    void footerChanged();
    int footerMatch(const std::string& text, int row) const;
    void footerStep(bool forward);
    void footerGoTo(int from, bool forward);
    void growRowToEditor();
    void reapplyLayout();
    bool filteredOut(int row) const;
    void setInside(bool inside);

    std::vector<Cell> cells_;   // rows_ x cols_, row after row
    // Rows the filler fills when first needed: one flag a row while any is deferred, else none.
    mutable std::vector<char> deferred_;
    mutable int deferredCount_ = 0;
    std::function<void(int row)> filler_;
    int filling_ = 0;   // the filler is writing a row: nothing is repainted or announced
    void fillRow(int row) const;
    void fillIfDeferred(int row) const {
        if (deferredCount_ > 0 && std::size_t(row) < deferred_.size() && deferred_[std::size_t(row)]) fillRow(row);
    }
    std::vector<Cell>::iterator rowBegin(int row);
    std::vector<Cell>::const_iterator rowBegin(int row) const;
    std::vector<int> colWidths_;             // logical widths, 0 = hidden
    std::vector<int> savedWidths_;           // width before hiding
    std::vector<int> rowHeights_;            // 0 = the default height
    std::vector<char> rowHidden_;
    bool inside_ = false;                    // the grid or its editor has the focus
    bool validating_ = false;                // onCellValidate runs: no commit re-enters it
    bool inGeometry_ = false;
    int cols_ = 5, rows_ = 5, fixedRows_ = 1, fixedCols_ = 1;
    int defaultColWidth_ = 64;
    int curCol_ = 1, curRow_ = 1;
    int sortCol_ = -1;
    int filterCol_ = -1;
    std::vector<char> filterHidden_;   // rows hidden by the filter
    bool sortAsc_ = true;
    int updateDepth_ = 0;
    bool rowsResized_ = false;   // rows were sized in the batch: the view's geometry waits for its end
    std::set<int> selectedRows_;
    GridOptions opts_;
    std::string generalFormat_ = "%.2f";
    NumberSigns signs_;
    QColor activeRowColor_;
    QColor selectionRectColor_;
    QColor fixedColor_;
    Model* model_ = nullptr;
    Delegate* delegate_ = nullptr;
    QWidget* editor_ = nullptr;                // open editor (line edit, combo, date or rich edit)
    bool forwardingKey_ = false;               // a key is on its way to the editor
    EditorType editorType_ = EditorType::None;
    int editCol_ = -1, editRow_ = -1;
    std::string editOriginal_;
    bool editorLoading_ = false;
    RichEdit* rich_ = nullptr;
    int richMaxLength_ = 0;
    QWidget* footerBar_ = nullptr;
    QLineEdit* footer_ = nullptr;
    QToolButton *footerNext_ = nullptr, *footerPrevious_ = nullptr, *footerClose_ = nullptr;
    QLabel* footerResult_ = nullptr;
    bool dragging_ = false;
    int dragFromRow_ = -1;
};

}  // namespace widgets
