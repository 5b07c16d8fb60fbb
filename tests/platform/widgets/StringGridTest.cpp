/*
 * Drives a string grid widget with synthetic key, mouse and drag events and with direct calls,
 * then compares cell texts, cursor, event order, sizes and painted pixels with what is expected.
 * The fixture gives a test an active grid, sends keys to whichever widget has the focus and turns
 * cell coordinates into viewport points; other tests build their own grids, often two to compare.
 * Handlers assigned to the grid's callbacks run inside its event handling and steer it through
 * reference arguments. Window activation and exposure arrive through the event loop, so tests wait
 * for them before relying on focus or painting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QPainter>
#include <QLabel>
#include <QTest>
#include <QStyleOptionHeader>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "platform/excel/Workbook.h"
#include "platform/richtext/PlainText.h"
#include "platform/widgets/GridFormat.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"

namespace fs = std::filesystem;
using widgets::CellEditor;
using widgets::EditorType;
using widgets::SortStyle;
using widgets::StringGrid;

namespace {

// The bold run begins in the middle of the line, so the plain text "Dispersion weiss" comes out
// right only if the runs on both sides of the formatting group are joined with their space kept.
const char* kShortRtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 Dispersion {\b weiss}\par})";
// Three paragraphs, the first long enough to wrap in the column widths used here, so a row sized
// to this text must grow well beyond one line. The hex escapes stand for ä and ö, which also takes
// the reader through non-ASCII input.
const char* kLongRtf =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 Decken und W\'e4nde mit Dispersion streichen, )"
    R"(zweimal deckend, inklusive Abdecken der B\'f6den und Reinigung.\par )"
    R"({\b Untergrund:} Gips\par Farbton nach Wahl der Bauherrschaft\par})";

// A shown, active grid of 12 columns and 10 rows with one fixed row and column.
struct Fixture {
    StringGrid grid;
    // Filled by the handlers of logAll, which capture this. The fixture must therefore stay where
    // it was built for as long as those handlers are set.
    std::vector<std::string> log;

    // Activation comes before setFocus because Qt gives a widget the keyboard focus only in the
    // active window, and key() and type() depend on that focus. EXPECT is used since a fatal
    // assertion returns from its function, which does not compile in a constructor.
    Fixture() {
        grid.setColCount(12);
        grid.setRowCount(10);
        grid.resize(900, 420);
        grid.show();
        grid.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
        QApplication::processEvents();
    }

    // Call this after the test's setup, or the setup's own cursor moves land in the log. The
    // handlers leave their reference arguments untouched, so they record the sequence without
    // refusing a move, changing a value or choosing an editor.
    void logAll() {
        grid.onSelectCell = [this](int c, int r, bool&) { log.push_back("select " + pos(c, r)); };
        // Four cell numbers arrive, and the last two are logged: the cell the cursor goes to. A
        // move from 1,1 to 2,1 is recorded as "changing 2,1".
        grid.onCellChanging = [this](int, int, int c, int r, bool&) { log.push_back("changing " + pos(c, r)); };
        grid.onRowChanging = [this](int o, int n, bool&) { log.push_back("row " + std::to_string(o) + ">" + std::to_string(n)); };
        grid.onColChanging = [this](int o, int n, bool&) { log.push_back("col " + std::to_string(o) + ">" + std::to_string(n)); };
        grid.onCanEditCell = [this](int c, int r, bool&) { log.push_back("canEdit " + pos(c, r)); };
        grid.onGetEditorType = [this](int c, int r, CellEditor&) { log.push_back("editorType " + pos(c, r)); };
        grid.onEditorEnter = [this](int c, int r) { log.push_back("enter " + pos(c, r)); };
        grid.onEditorExit = [this](int c, int r) { log.push_back("exit " + pos(c, r)); };
        grid.onSetEditText = [this](int, int, const std::string& v) { log.push_back("text " + v); };
        grid.onCellValidate = [this](int c, int r, std::string& v, bool&) { log.push_back("validate " + pos(c, r) + " " + v); };
        grid.onClickCell = [this](int c, int r) { log.push_back("click " + pos(c, r)); };
    }

    // Column first, then row, as in the grid's own calls: pos(11, 3) gives "11,3". Static, so
    // tests with handlers of their own can build the same texts.
    static std::string pos(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }

    // Keys go where a user's keys go: to the focus widget.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        // A fatal assertion leaves this helper, not the test that called it; the test runs on and
        // is marked as failed.
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k, m);
    }
    void type(const QString& text) {
        for (QChar ch : text) {
            // Looked up again for each character: the first one may open an editor that takes the
            // focus, and the rest must then go to that editor and not to the grid.
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            sendChar(w, ch);
        }
    }
    static void sendChar(QWidget* w, QChar ch) {
        // The key code is upper case while the event's text keeps the character as given: "a" is
        // sent as Key_A with the text "a". A digit is its own upper case, so "7" gives Key_7.
        const int k = ch.toUpper().unicode();   // Qt's key codes of Latin-1 letters are their upper case
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(ch));
        // sendEvent delivers at once and returns when the event has been handled, so the event may
        // live on the stack and its effect can be checked in the next statement.
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
    // Gives a point in viewport coordinates for a grid that is not scrolled. With one fixed row,
    // cell 1,2 lies at the width of column 0 plus half of column 1, and the height of row 1 plus
    // half of row 2.
    QPoint centre(int col, int row) const {
        int x = 0, y = 0;
        for (int c = 0; c < col; ++c) x += grid.colWidth(c);
        // Starts after the fixed rows, since the title row is drawn by the header and not in the
        // viewport. The fixed column does lie in the viewport, which is why the loop over the
        // columns starts at 0.
        for (int r = grid.fixedRows(); r < row; ++r) y += grid.rowHeight(r);
        return QPoint(x + grid.colWidth(col) / 2, y + grid.rowHeight(row) / 2);
    }
    // A null point, which for Qt is 0,0, means the middle of the cell. A point that is given wins,
    // and column and row are then not used.
    void click(int col, int row, Qt::KeyboardModifiers m = Qt::NoModifier, QPoint at = {}) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, m, at.isNull() ? centre(col, row) : at);
    }
    QColor pixel(int col, int row, QPoint offset = {3, 3}) {
        QImage img = grid.viewport()->grab().toImage();
        // Goes back from the centre to the cell's top left corner and then inwards by the offset.
        // The same integer halves are added in centre() and taken off here, so odd sizes lose
        // nothing: 65 adds 32 and subtracts 32.
        QPoint p = centre(col, row) - QPoint(grid.colWidth(col) / 2, grid.rowHeight(row) / 2) + offset;
        return img.pixelColor(p);
    }
};

}  // namespace

TEST(StringGrid, TypingIntoACellAndEnterMovesOnInOrder) {
    Fixture f;
    auto o = f.grid.options();
    o.editing = true;
    o.advanceOnEnter = true;
    f.grid.setOptions(o);
    // Placed before logAll so that this move is missing from the log and the expected list can
    // start with the first typed key.
    f.grid.setCurrentCell(1, 1);
    f.logAll();
    f.type("Abc");
    ASSERT_TRUE(f.grid.isEditing());
    f.key(Qt::Key_Return);
    EXPECT_FALSE(f.grid.isEditing());
    EXPECT_EQ(f.grid.cell(1, 1), "Abc");
    EXPECT_EQ(f.grid.col(), 2);
    EXPECT_EQ(f.grid.row(), 1);
    // The order is a contract for the handlers. Permission and editor type are asked before the
    // editor opens, validation runs before the editor's exit, and the cursor events follow once
    // the value is settled. There is no "row" entry because the move stays in row 1.
    const std::vector<std::string> want = {
        "canEdit 1,1", "editorType 1,1", "enter 1,1", "text A", "text Ab", "text Abc",
        "validate 1,1 Abc", "exit 1,1", "select 2,1", "changing 2,1", "col 1>2",
    };
    EXPECT_EQ(f.log, want);

    // at the end of a row Enter goes on to the first column after the fixed one in the next row
    f.grid.setCurrentCell(11, 1);
    // No editor is open here, so Enter moves on from a cell that is merely current as well. Column
    // 11 is the last of the twelve and column 0 is fixed, hence column 1 of row 2.
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.grid.col(), 1);
    EXPECT_EQ(f.grid.row(), 2);
}

TEST(StringGrid, ValidationCorrectsOrRefusesTheValue) {
    Fixture f;
    auto o = f.grid.options();
    o.editing = true;
    f.grid.setOptions(o);
    // The handler may rewrite the value or refuse it. "1234.5" is read as a number and stored as
    // "1'234.50"; a text that is no number would be stored as "0.00", because the missing value
    // counts as 0.
    f.grid.onCellValidate = [](int, int, std::string& v, bool& valid) {
        if (v == "x") valid = false;
        else v = widgets::formatNumber("#,###,##0.00", widgets::readNumber(v).value_or(0));
    };
    f.grid.setCurrentCell(8, 3);
    f.type("1234.5");
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.grid.cell(8, 3), "1'234.50");
    EXPECT_EQ(f.grid.row(), 4);

    f.grid.setCell(8, 4, "7.00");
    // The typed character has to replace the old text. If it were added, the handler would see
    // "7.00x", find no number in it and accept it as "0.00" instead of refusing it.
    f.type("x");
    f.key(Qt::Key_Down);   // refused: the editor stays and so does the cursor
    EXPECT_TRUE(f.grid.isEditing());
    EXPECT_EQ(f.grid.row(), 4);
    // While the refused editor stays open, the text from before the edit is still at hand; Escape
    // relies on it to restore the cell.
    EXPECT_EQ(f.grid.editStartText(), "7.00");
    f.key(Qt::Key_Escape);   // the old text comes back
    EXPECT_FALSE(f.grid.isEditing());
    EXPECT_EQ(f.grid.cell(8, 4), "7.00");

    f.type("3");             // leaving the grid validates and closes a plain editor
    ASSERT_TRUE(f.grid.isEditing());
    // A separate top-level window, so the focus leaves the grid's window altogether. A rich-text
    // editor stays open in the same situation, as RichTextCellGrowsItsRowWhileTyping checks.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.setFocus();
    // Lets whatever the focus change has queued be handled, so that the editor's closing is
    // finished before it is checked.
    QApplication::processEvents();
    EXPECT_FALSE(f.grid.isEditing());
    // The closing on loss of focus takes the same way through the validation handler as a key
    // does, so "3" is stored as "3.00".
    EXPECT_EQ(f.grid.cell(8, 4), "3.00");
}

TEST(StringGrid, KeyDownSeesEveryKeyAndMaySwallowIt) {
    Fixture f;
    auto o = f.grid.options();
    o.editing = true;
    f.grid.setOptions(o);
    std::vector<int> seen;
    std::string typed;
    // The key comes by reference, and setting it to 0 tells the grid to do nothing more with it.
    f.grid.onKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        seen.push_back(key);
        // The cursor stands in row 2 when Down arrives, so the key is swallowed and the row
        // remains 2.
        if (key == Qt::Key_Down && f.grid.row() == 2) key = 0;
        // Enter in column 3 closes the editor and jumps to column 7, as the positions grid does
        if ((key == Qt::Key_Return) && f.grid.col() == 3) {
            typed = f.grid.cell(3, f.grid.row());   // the cell already holds what is typed
            // The value is stored and the editor closed before the cursor jumps, so the text
            // belongs to column 3 and not to the cell jumped to.
            f.grid.hideEditor(true);
            f.grid.setCurrentCell(7, f.grid.row());
            // Return has been dealt with here; left in place, it would go on to the grid's own
            // handling with the cursor already in column 7.
            key = 0;
        }
    };
    f.grid.setCurrentCell(3, 2);
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.grid.row(), 2);
    f.type("S");
    ASSERT_TRUE(f.grid.isEditing());
    f.key(Qt::Key_Return);
    EXPECT_FALSE(f.grid.isEditing());
    EXPECT_EQ(typed, "S");
    EXPECT_EQ(f.grid.cell(3, 2), "S");
    EXPECT_EQ(f.grid.col(), 7);
    // The list holds three entries, so a key pressed while the editor is open also reaches the
    // handler, and a single time, not once from the editor and again from the grid.
    const std::vector<int> want = {Qt::Key_Down, Qt::Key_S, Qt::Key_Return};
    EXPECT_EQ(seen, want);
}

TEST(StringGrid, EditorsChosenPerColumn) {
    Fixture f;
    auto o = f.grid.options();
    o.editing = true;
    f.grid.setOptions(o);
    // The second value is the length limit, which cuts "12345" to "123" in column 1, and the last
    // holds the choices of the drop-down list. A column not named here gets no editor.
    f.grid.onGetEditorType = [](int col, int, CellEditor& e) {
        switch (col) {
            case 1: e = {EditorType::Normal, 3, true, {}}; break;
            case 5: e = {EditorType::PositiveNumber, 1, true, {}}; break;
            case 8: e = {EditorType::Float, 10, true, {}}; break;
            case 9: e = {EditorType::DropDownList, 0, false, {"A", "B", "C"}}; break;
            case 10: e = {EditorType::Date, 0, false, {}}; break;
            default: e.type = EditorType::None;
        }
    };
    // Refuses one single cell, 5,4, in a column that otherwise has an editor. That sets the
    // refusal by cell apart from a column without an editor such as 3.
    f.grid.onCanEditCell = [](int col, int row, bool& can) { can = !(col == 5 && row == 4); };

    struct Case { int col; QString typed; std::string stored; };
    const Case cases[] = {
        {1, "12345", "123"},      // max length
        {5, "a7", "7"},           // digits only, one of them
        {8, "-1x2.5", "-12.5"},   // a decimal number
    };
    // Characters an editor does not take are dropped and the rest is kept: from "-1x2.5" the x
    // goes and "-12.5" is stored.
    for (const auto& c : cases) {
        f.grid.setCurrentCell(c.col, 2);
        f.type(c.typed);
        f.key(Qt::Key_Return);
        EXPECT_EQ(f.grid.cell(c.col, 2), c.stored) << c.col;
    }

    // A stored value longer than the limit is shown whole and kept; nothing can be added to it.
    f.grid.setCell(1, 3, "123456");
    f.grid.setCurrentCell(1, 3);
    ASSERT_TRUE(f.grid.showEditor());
    auto* line = qobject_cast<QLineEdit*>(f.grid.editorWidget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "123456");
    // The editor may open with its text selected, in which case a typed character would replace it
    // all. Moving to the end first makes sure the 7 is an addition, which the limit of 3 then
    // turns away.
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, "7");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.grid.cell(1, 3), "123456");

    f.grid.setCell(9, 2, "B");
    f.grid.setCurrentCell(9, 2);
    ASSERT_TRUE(f.grid.showEditor());
    // The cast gives null if the grid opened another kind of widget, so the assertion below also
    // proves that the column got the editor its type asks for.
    auto* combo = qobject_cast<QComboBox*>(f.grid.editorWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), "B");
    // Index 2 is the third choice, "C". It reaches the cell through hideEditor(true), which closes
    // the editor and keeps the value.
    combo->setCurrentIndex(2);
    f.grid.hideEditor(true);
    EXPECT_EQ(f.grid.cell(9, 2), "C");

    f.grid.setCell(10, 2, "31.12.2024");
    f.grid.setCurrentCell(10, 2);
    ASSERT_TRUE(f.grid.showEditor());
    auto* date = qobject_cast<QDateEdit*>(f.grid.editorWidget());
    ASSERT_NE(date, nullptr);
    // The cell text is read as day, month, year, and the new date is written back in the same form
    // with leading zeros: 2 January 2025 becomes "02.01.2025".
    EXPECT_EQ(date->date(), QDate(2024, 12, 31));
    date->setDate(QDate(2025, 1, 2));
    f.grid.hideEditor(true);
    EXPECT_EQ(f.grid.cell(10, 2), "02.01.2025");

    // refused by can-edit, or no editor for the column: typing changes nothing
    for (auto [c, r] : {std::pair{5, 4}, std::pair{3, 2}}) {
        f.grid.setCurrentCell(c, r);
        f.type("9");
        EXPECT_FALSE(f.grid.isEditing()) << c;
        EXPECT_EQ(f.grid.cell(c, r), "") << c;
    }
}

TEST(StringGrid, CheckBoxesToggleByMouseAndSpace) {
    Fixture f;
    f.grid.setColWidth(11, 40);
    f.grid.addCheckBox(11, 3, false);
    f.grid.addCheckBox(0, 3, false);   // the mark column is fixed
    std::vector<std::string> log;
    // The state passed to the handlers is the one after the toggle, so the first click on an empty
    // box logs "on".
    f.grid.onCheckBoxClick = [&](int c, int r, bool s) { log.push_back("click " + Fixture::pos(c, r) + (s ? " on" : " off")); };
    f.grid.onCheckBoxChange = [&](int c, int r, bool s) { log.push_back("change " + Fixture::pos(c, r) + (s ? " on" : " off")); };
    f.grid.onFixedCellClick = [&](int c, int r) { log.push_back("fixed " + Fixture::pos(c, r)); };
    f.grid.onClickCell = [&](int c, int r) { log.push_back("cell " + Fixture::pos(c, r)); };

    // Besides ticking the box the click makes 11,3 the current cell, and the Space key below acts
    // on the current cell.
    f.click(11, 3);
    EXPECT_TRUE(f.grid.checkBoxState(11, 3));
    EXPECT_EQ(f.grid.col(), 11);
    f.key(Qt::Key_Space);
    EXPECT_FALSE(f.grid.checkBoxState(11, 3));
    f.click(0, 3);
    EXPECT_TRUE(f.grid.checkBoxState(0, 3));
    // Click comes before change, and the cell's own click event last. Space gives the first two
    // without a cell click. In the fixed column the fixed-cell event is put in between the change
    // and the cell click.
    const std::vector<std::string> want = {"click 11,3 on", "change 11,3 on", "cell 11,3",    "click 11,3 off",
                                           "change 11,3 off", "click 0,3 on", "change 0,3 on", "fixed 0,3",
                                           "cell 0,3"};
    EXPECT_EQ(log, want);

    // Compared by length alone: as nothing is appended, the log is still the list checked above.
    f.grid.setCheckBoxState(0, 3, false);   // programmatic: no events
    EXPECT_FALSE(f.grid.checkBoxState(0, 3));
    EXPECT_EQ(log.size(), want.size());
    f.grid.removeCheckBox(0, 3);
    EXPECT_FALSE(f.grid.hasCheckBox(0, 3));
}

// A cell's button is as wide as its caption needs, within its cell (another language's caption
// may be longer than the width it was given): a click on the caption's end presses it, a click
// beyond it does not.
TEST(StringGrid, AButtonCellIsAsWideAsItsCaption) {
    Fixture f;
    f.grid.setColWidth(3, 200);
    const QString caption = "Choisir l'image";
    f.grid.addButton(3, 2, 40, 17, caption.toStdString());
    int pressed = 0;
    // The comparison yields 0 or 1, so a press reported for any other cell would leave the counter
    // unchanged and fail the check.
    f.grid.onButtonClick = [&](int c, int r) { pressed += c == 3 && r == 2; };
    // Both clicks are measured from the cell's middle because the button is centred. Half the
    // caption less 2 is just inside its end; half plus 30 is past it and still within the cell
    // while it stays below 100, half of the column's 200.
    const int half = f.grid.fontMetrics().horizontalAdvance(caption) / 2;
    const QPoint middle = f.centre(3, 2);
    f.click(3, 2, Qt::NoModifier, middle + QPoint(half - 2, 0));
    EXPECT_EQ(pressed, 1);
    f.click(3, 2, Qt::NoModifier, middle + QPoint(half + 30, 0));
    EXPECT_EQ(pressed, 1);
}

// A column widened to its title shows the whole title in the header, in the title's own font; a
// column wider than its title keeps its width, and a grid without a title row has no title.
TEST(StringGrid, AColumnWidenedToItsTitleShowsItWhole) {
    Fixture f;
    f.grid.setFixedRows(1);
    f.grid.setColWidth(2, 20);
    f.grid.setColWidth(3, 300);
    QFont big = f.grid.font();
    big.setPointSize(14);
    // The larger font is given to the title of column 2 alone, while columns 2 and 3 carry the
    // same words. A width reckoned in the grid's font would come out too small for column 2.
    f.grid.setCellFont(2, 0, big);
    for (int c : {2, 3}) f.grid.setCell(c, 0, "Buchhaltungs-Alias");
    for (int c : {2, 3}) f.grid.widenToTitle(c);
    QApplication::processEvents();
    QHeaderView* header = f.grid.horizontalHeader();
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.rect = QRect(0, 0, header->sectionSize(2), header->height());
    opt.text = "Buchhaltungs-Alias";
    // Asks the style how much of the section is left for the label once its margins are taken off.
    // The column's full width would not tell whether the title really fits.
    const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
    EXPECT_GE(room.width(), QFontMetrics(big).horizontalAdvance(opt.text));
    EXPECT_GT(f.grid.colWidth(2), QFontMetrics(f.grid.font()).horizontalAdvance(opt.text));
    EXPECT_EQ(f.grid.colWidth(3), 300);
    f.grid.setFixedRows(0);
    // Without fixed rows, row 0 is an ordinary row. Its text is still there, but it counts as no
    // title and the title width is 0.
    EXPECT_EQ(f.grid.titleWidth(2), 0);
}

// The sorted column's title needs the room of its arrow too: widened once sorted, it shows whole
// beside the arrow as the header draws it.
TEST(StringGrid, ASortedColumnWidenedToItsTitleShowsItBesideTheArrow) {
    Fixture f;
    f.grid.setFixedRows(1);
    f.grid.setColWidth(2, 20);
    f.grid.setCell(2, 0, "Buchhaltungs-Alias");
    // Taken before the sort, so the comparison below shows that the arrow alone made the title
    // need more room.
    const int unsorted = f.grid.titleWidth(2);
    f.grid.sortByColumn(2, SortStyle::AlphaNoCase, true);
    EXPECT_GT(f.grid.titleWidth(2), unsorted);
    f.grid.widenToTitle(2);
    QApplication::processEvents();
    QHeaderView* header = f.grid.horizontalHeader();
    QStyleOptionHeader opt;
    opt.initFrom(header);
    // initFrom does not tell the option that it describes a horizontal header. A style can reckon
    // the arrow's room against the width or the height depending on this flag, and it is the width
    // that matters here.
    opt.state |= QStyle::State_Horizontal;
    opt.rect = QRect(0, 0, header->sectionSize(2), header->height());
    opt.text = "Buchhaltungs-Alias";
    // With an arrow set the style leaves less room for the label, which makes the check below
    // stricter than the one for an unsorted column.
    opt.sortIndicator = QStyleOptionHeader::SortUp;
    const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
    EXPECT_GE(room.width(), QFontMetrics(f.grid.cellFont(2, 0)).horizontalAdvance(opt.text));
}

// The owner's words for the search footer: next and previous both shown with them; a footer that
// stays has no close button.
TEST(StringGrid, TheSearchFooterTakesItsOwnersWords) {
    Fixture f;
    f.grid.setSearchFooterVisible(true);
    // Giving the words also brings out the previous button, which stays hidden in a footer whose
    // words were not set, as SearchFooterFindsRows checks. The last argument decides about the
    // close button.
    f.grid.setSearchFooterWords("weiter", "zurück", false);
    QApplication::processEvents();
    EXPECT_EQ(f.grid.searchFooterNext()->text(), "weiter");
    // The grid takes the words as UTF-8 bytes, so the expected text is decoded in the same way
    // before the two are compared.
    EXPECT_EQ(f.grid.searchFooterPrevious()->text(), QString::fromUtf8("zurück"));
    EXPECT_TRUE(f.grid.searchFooterPrevious()->isVisible());
    EXPECT_FALSE(f.grid.searchFooterClose()->isVisible());
    f.grid.setSearchFooterWords("next", "previous", true);
    QApplication::processEvents();
    EXPECT_TRUE(f.grid.searchFooterClose()->isVisible());
}

// A cell set bold or not has the grid's font as it is at that moment, with that weight, and
// keeps it when the grid's font changes later.
TEST(StringGrid, BoldCellsTakeTheGridFontOfTheirMoment) {
    StringGrid g;
    g.setColCount(3);
    g.setRowCount(3);
    QFont first("Serif", 11);
    g.setFont(first);
    g.setFontBold(1, 1, true);
    // Setting bold to false also gives the cell a font of its own. Cell 2,1 is therefore tied to
    // Serif 11 from here on and does not follow the later change of the grid's font.
    g.setFontBold(2, 1, false);
    QFont second("Monospace", 14);
    g.setFont(second);
    g.setFontBold(1, 2, true);
    g.setFontBold(2, 2, false);
    // Cell 2,1 already has its own Serif 11, so just the weight changes; the grid's Monospace 14
    // must not come in.
    g.setFontBold(2, 1, true);  // a cell with a font of its own keeps it, with the weight set
    struct Case {
        int col, row;
        // A reference, so the fonts named in the list must live through the loop; both are locals
        // of the test.
        const QFont& font;
        bool bold;
    };
    for (const Case& c : {Case{1, 1, first, true}, Case{2, 1, first, true}, Case{1, 2, second, true},
                          Case{2, 2, second, false}}) {
        QFont want = c.font;
        want.setBold(c.bold);
        EXPECT_EQ(g.cellFont(c.col, c.row), want) << c.col << " " << c.row;
        EXPECT_EQ(g.cellFont(c.col, c.row).bold(), c.bold) << c.col << " " << c.row;
    }
    // This cell was never given a weight, so it has no font of its own and follows the grid to the
    // second font.
    EXPECT_EQ(g.cellFont(0, 1), second);
}

TEST(StringGrid, CompareCellsByStyle) {
    struct Case { SortStyle style; const char* a; const char* b; int want; };
    // The same pair can turn round with the style: "9" is below "10" as a number and above it as a
    // text. The natural style compares runs of digits by value, so "010" equals "10", and ignores
    // case. A text that is no date sorts before the dates, and an amount in brackets counts as
    // negative.
    const Case cases[] = {
        {SortStyle::Numeric, "9", "10", -1},
        {SortStyle::Numeric, "1'234.50", "999", 1},
        {SortStyle::Numeric, "abc", "-1", 1},             // no number counts as 0
        {SortStyle::AlphaCase, "9", "10", 1},
        {SortStyle::AlphaCase, "B", "a", -1},
        {SortStyle::AlphaNoCase, "B", "a", 1},
        {SortStyle::AlphaNoCase, "ÄPFEL", "äpfel", 0},
        {SortStyle::AlphaCase, "Äpfel", "Zwiebel", 1},    // by character codes Ä is after Z
        {SortStyle::AnsiAlphaCase, "Äpfel", "Zwiebel", -1},  // by the locale it sits beside A
        {SortStyle::AnsiAlphaNoCase, "äpfel", "Birne", -1},
        {SortStyle::Date, "02.01.2024", "31.12.2023", 1},
        {SortStyle::Date, "1.2.24", "2024-02-01", 0},
        {SortStyle::Date, "kein Datum", "01.01.1900", -1},
        {SortStyle::Natural, "Pos 2", "Pos 10", -1},
        {SortStyle::Natural, "pos 010", "Pos 10", 0},
        {SortStyle::Natural, "A10b", "A10a", 1},
        {SortStyle::AlphaNumeric, "100", "Abc", -1},
        {SortStyle::AlphaNumeric, "20", "3", 1},
        {SortStyle::Financial, "(12.50)", "3.00", -1},
        {SortStyle::Financial, "CHF 1'200.00", "CHF 99.95", 1},
        {SortStyle::Automatic, "20", "3", 1},
        {SortStyle::Automatic, "b", "a", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(widgets::compareCells(c.style, c.a, c.b), c.want)
            << int(c.style) << " " << c.a << " vs " << c.b;
        // The swapped pair must give the opposite sign. A sort needs a comparison that agrees with
        // itself in both directions, and a result of 0 has to stay 0.
        EXPECT_EQ(widgets::compareCells(c.style, c.b, c.a), -c.want) << int(c.style) << " " << c.b << " vs " << c.a;
    }
    EXPECT_EQ(widgets::sortStyleFromCode(20), SortStyle::Natural);
    EXPECT_EQ(widgets::sortStyleFromCode(11), SortStyle::AnsiAlphaNoCase);
    EXPECT_EQ(widgets::sortStyleFromCode(7), SortStyle::Automatic);
}

TEST(StringGrid, NumberFormatsAndReading) {
    struct Case { const char* format; double value; const char* want; };
    // Rounding goes by the decimal value and halves go up: 2.675 gives 2.68 although the nearest
    // double lies slightly below it, and 4.5 gives 5, not the even 4. A value that rounds to zero
    // loses its minus, so -0.004 is "0.00".
    const Case cases[] = {
        {"#,###,##0.00", 1234567.891, "1'234'567.89"}, {"#,###,##0.00", 0.5, "0.50"},
        {"#,###,##0.00", -0.004, "0.00"},              {"#,###,##0.00", 2.675, "2.68"},
        {"##,###,#0.000", 3.14159, "3.142"},           {"(#,###,##0.00)", 5, "(5.00)"},
        {"##,###,##0.##", 2.5, "2.5"},                 {"##,###,##0.##", 2, "2"},
        {"0", 4.5, "5"},                               {"######0", 101, "101"},
        {"%.2f", 1234.5, "1234.50"},                   {"%.2n", 1234.5, "1'234.50"},
        {"%.0", 7.5, "8"},                             {"%d", -3.4, "-3"},
        {"", 0.25, "0.25"},                            {"#,##0.00;(#,##0.00)", -12.5, "(12.50)"},
    };
    // In the patterns a # after the point drops out when it is not needed, so 2 under "0.##" has
    // no point at all. After a semicolon stands the form for negative values. "%.2n" groups the
    // thousands and "%.2f" does not.
    for (const auto& c : cases) EXPECT_EQ(widgets::formatNumber(c.format, c.value), c.want) << c.format << " " << c.value;
    // The first sign is the decimal sign, the second groups the thousands. Reading must be given
    // the same signs as formatting, or "1.234,50" would not come back as 1234.5.
    widgets::NumberSigns comma{',', "."};
    EXPECT_EQ(widgets::formatNumber("#,###,##0.00", 1234.5, comma), "1.234,50");
    EXPECT_EQ(widgets::readNumber("1.234,50", comma), 1234.5);

    struct Read { const char* text; std::optional<double> want; };
    // The whole text has to be a number apart from blanks around it, so "12 Stk" yields no value
    // and not 12. An empty text is no value either, not 0; callers that want 0 have to say so.
    const Read reads[] = {{" 12.5 ", 12.5}, {"1'234.50", 1234.5}, {"-3", -3.0}, {"", std::nullopt},
                          {"12 Stk", std::nullopt}, {"nan", std::nullopt}, {"1e3", 1000.0}, {".", std::nullopt}};
    for (const auto& r : reads) EXPECT_EQ(widgets::readNumber(r.text), r.want) << r.text;
}

TEST(StringGrid, SortingMovesWholeRowsAndKeepsTheTitleRow) {
    Fixture f;
    // Six rows are the title and five rows of data, matching the five values below; value r - 1
    // goes to row r.
    f.grid.setRowCount(6);
    f.grid.setCell(1, 0, "Menge");
    const char* values[] = {"", "10", "", "2", "1'000"};
    for (int r = 1; r <= 5; ++r) {
        f.grid.setCell(1, r, values[r - 1]);
        f.grid.setCell(2, r, "row" + std::to_string(r));
    }
    // Colour, box and height are put on three different rows, so that each must travel with its
    // own row. After the sort row4 is first, row2 second and row5 third, which is where they are
    // looked for.
    f.grid.setCellColor(2, 4, Qt::red);      // row4 "2"
    f.grid.addCheckBox(11, 2, true);         // row2 "10"
    f.grid.setRowHeight(5, 55);              // row5 "1'000"

    f.grid.sortByColumn(1, SortStyle::Numeric, true);
    // Reads the names in column 2, which is not the sorted column, so it shows whether whole rows
    // moved or just the sorted values.
    auto order = [&] {
        std::string s;
        for (int r = 1; r <= 5; ++r) s += f.grid.cell(2, r) + " ";
        return s;
    };
    EXPECT_EQ(order(), "row4 row2 row5 row1 row3 ");   // blanks last, stable
    EXPECT_EQ(f.grid.cell(1, 0), "Menge");
    EXPECT_EQ(f.grid.cellColor(2, 1), QColor(Qt::red));
    EXPECT_TRUE(f.grid.checkBoxState(11, 2));
    EXPECT_EQ(f.grid.rowHeight(3), 55);

    // Turning the order round reverses the numbers 2, 10, 1000 but not the blanks, which stay at
    // the end in their old order, row1 before row3.
    f.grid.sortByColumn(1, SortStyle::Numeric, false);
    EXPECT_EQ(order(), "row5 row2 row4 row1 row3 ");   // blanks still last
    f.grid.sortByColumn(1, SortStyle::AlphaCase, true);
    EXPECT_EQ(order(), "row5 row2 row4 row1 row3 ");   // "1'000" < "10" < "2" as texts

    // a click on the title of the sorted column turns the order round, with the style the form gives
    auto o = f.grid.options();
    o.sortOnHeaderClick = true;
    f.grid.setOptions(o);
    f.grid.onGetSortStyle = [](int, SortStyle& s) { s = SortStyle::Numeric; };
    // A point in the header's own viewport, in the middle of column 1. Centre() does not fit here,
    // since it leaves out the title row.
    const QPoint title(f.grid.colWidth(0) + f.grid.colWidth(1) / 2, 5);
    QTest::mouseClick(f.grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, title);
    // The last sort was ascending on this column, so the first click makes it descending. The rows
    // happen to stand in that order already from the text sort, so the direction is what proves
    // that the click was taken.
    EXPECT_FALSE(f.grid.sortAscending());
    EXPECT_EQ(order(), "row5 row2 row4 row1 row3 ");
    QTest::mouseClick(f.grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, title);
    EXPECT_TRUE(f.grid.sortAscending());
    EXPECT_EQ(order(), "row4 row2 row5 row1 row3 ");
}

TEST(StringGrid, RichTextCellGrowsItsRowWhileTyping) {
    Fixture f;
    f.grid.setColWidth(4, 220);
    f.grid.setDefaultRowHeight(30);
    auto o = f.grid.options();
    o.editing = true;
    o.editorGrowsRow = true;
    f.grid.setOptions(o);
    f.grid.onGetEditorType = [](int col, int, CellEditor& e) {
        e.type = col == 4 ? EditorType::RichText : EditorType::Normal;
        // With the text selected, the first Return below would replace it, and "Dispersion weiss"
        // would be gone from the stored cell at the end.
        e.selectAll = false;
    };
    f.grid.setCell(4, 2, kShortRtf);
    EXPECT_TRUE(StringGrid::isRichText(f.grid.cell(4, 2)));

    // shown as formatted text: sized rows follow their text
    f.grid.setCell(4, 3, kLongRtf);
    f.grid.autoSizeRow(2);
    f.grid.autoSizeRow(3);
    EXPECT_EQ(f.grid.rowHeight(2), 30);   // short text: the default height
    EXPECT_GT(f.grid.rowHeight(3), 60);
    // The cell keeps 4 pixels in each direction for its margins: the text is laid out in 216 of
    // the 220 pixels, and the 4 are added to the height that results.
    EXPECT_EQ(f.grid.contentHeight(4, 3), widgets::RichEdit::heightForWidth(kLongRtf, 220 - 4) + 4);

    std::vector<int> richKeys;
    // The rich editor reports its keys to a handler of its own, with the same rule that a key set
    // to 0 goes no further.
    f.grid.onRichEditorKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        richKeys.push_back(key);
        if (key == Qt::Key_F4) key = 0;
    };
    f.grid.setCurrentCell(4, 2);
    ASSERT_TRUE(f.grid.showEditor());
    EXPECT_EQ(f.grid.editorWidget(), f.grid.richEditor());
    f.key(Qt::Key_F4);
    // Measured with the editor open, so that the comparison below shows the growth from typing and
    // not from opening the editor.
    const int before = f.grid.rowHeight(2);
    for (int i = 0; i < 4; ++i) {
        f.key(Qt::Key_Return);   // new lines in the text, not the end of editing
        f.type("Zeile");
    }
    EXPECT_TRUE(f.grid.isEditing());
    EXPECT_GT(f.grid.rowHeight(2), before + 40);
    ASSERT_GE(richKeys.size(), 2u);
    EXPECT_EQ(richKeys[0], Qt::Key_F4);
    EXPECT_EQ(richKeys[1], Qt::Key_Return);
    QLineEdit fontBox;            // a format bar outside the grid takes the focus
    fontBox.show();
    fontBox.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fontBox));
    fontBox.setFocus();
    QApplication::processEvents();
    // Fatal, because the next check means nothing if the focus never left the editor.
    ASSERT_TRUE(fontBox.hasFocus());
    EXPECT_TRUE(f.grid.isEditing());
    // The click point is worked out from the present row heights, so it hits row 6 although the
    // rows above it have grown.
    f.click(1, 6);                // another cell ends the editing
    EXPECT_FALSE(f.grid.isEditing());
    const std::string rtf = f.grid.cell(4, 2);
    EXPECT_TRUE(StringGrid::isRichText(rtf));
    // The editor may write its RTF quite differently from the text it was given, so the contents
    // are compared as plain text.
    const std::string plain = richtext::rtfToPlainText(rtf);
    EXPECT_NE(plain.find("Dispersion weiss"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Zeile"), std::string::npos) << plain;

    // a limited rich-text cell takes no more characters than allowed
    f.grid.onGetEditorType = [](int, int, CellEditor& e) { e = {EditorType::RichText, 8, false, {}}; };
    // The other window still has the focus, and type() would send its characters there. The grid's
    // window is brought back before the next editor is opened.
    f.grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.grid));
    f.grid.setCurrentCell(4, 5);
    ASSERT_TRUE(f.grid.showEditor());
    // Thirteen characters against a limit of 8: what is stored ends after "Kurztext".
    f.type("Kurztext lang");
    f.grid.hideEditor(true);
    EXPECT_EQ(richtext::rtfToPlainText(f.grid.cell(4, 5)), "Kurztext");
}

TEST(StringGrid, MergedCells) {
    Fixture f;
    f.grid.setCell(2, 2, "Block");
    // From column 2, row 2 the block is three columns wide and two rows high, so it covers columns
    // 2 to 4 in rows 2 and 3. Cell 4,3 is its last cell, and 5,2 lies just outside.
    f.grid.mergeCells(2, 2, 3, 2);
    for (auto [c, r] : {std::pair{2, 2}, {4, 3}, {3, 2}}) {
        EXPECT_TRUE(f.grid.isMerged(c, r)) << c << "," << r;
        EXPECT_EQ(f.grid.mergeBase(c, r), std::make_pair(2, 2)) << c << "," << r;
    }
    EXPECT_FALSE(f.grid.isMerged(5, 2));
    f.click(4, 3);   // a click anywhere in the block lands on its base cell
    EXPECT_EQ(f.grid.col(), 2);
    EXPECT_EQ(f.grid.row(), 2);
    f.grid.insertRows(1, 1);   // the block moves with its rows
    // With a row inserted above, the block covers rows 3 and 4, so its last cell is now 4,4 and
    // its text is found at 2,3.
    EXPECT_TRUE(f.grid.isMerged(4, 4));
    EXPECT_EQ(f.grid.cell(2, 3), "Block");
    // The cell named is neither the base nor a corner: a block is split through any of its cells,
    // and then as a whole.
    f.grid.splitCells(3, 4);
    EXPECT_FALSE(f.grid.isMerged(4, 4));
}

TEST(StringGrid, CellColoursAndTheColourEvent) {
    Fixture f;
    // Puts the cursor away from the cells whose pixels are read, so its marking cannot alter the
    // colours.
    f.grid.setCurrentCell(1, 1);
    f.grid.setCellColor(5, 3, QColor(0xEE, 0xEE, 0xEE));
    f.grid.setRowColor(4, QColor(0xE1, 0xE7, 0xFB));
    QApplication::processEvents();
    EXPECT_EQ(f.pixel(5, 3), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(f.pixel(7, 4), QColor(0xE1, 0xE7, 0xFB));
    EXPECT_EQ(f.pixel(6, 3), f.grid.palette().color(QPalette::Base));

    f.grid.onGetCellColor = [](int col, int row, QColor& bg, QColor&, QFont&) {
        // The background is changed for one cell and the other arguments are left as they came, so
        // the remaining cells keep the colours set or inherited before.
        if (col == 6 && row == 3) bg = QColor(0xD2, 0xEB, 0xC2);
    };
    f.grid.viewport()->update();
    QApplication::processEvents();
    EXPECT_EQ(f.pixel(6, 3), QColor(0xD2, 0xEB, 0xC2));

    f.grid.setActiveRowColor(QColor(255, 255, 225));
    f.grid.setCurrentCell(6, 3);   // the cursor cell in the active-row colour
    QApplication::processEvents();
    // The colour handler is still in place and names another colour for this cell, so the
    // active-row colour wins over it. The point lies 6 pixels in, further from the edge where a
    // cursor frame may be drawn.
    EXPECT_EQ(f.pixel(6, 3, {6, 6}), QColor(255, 255, 225));
}

TEST(StringGrid, RowOperationsKeepCursorAndSelection) {
    Fixture f;
    for (int r = 1; r < 10; ++r) f.grid.setCell(1, r, "r" + std::to_string(r));
    auto o = f.grid.options();
    o.disjunctRowSelect = true;
    f.grid.setOptions(o);
    f.click(1, 3);
    f.click(1, 5, Qt::ControlModifier);
    f.click(1, 7, Qt::ControlModifier);
    f.click(1, 5, Qt::ControlModifier);   // toggles off again
    EXPECT_EQ(f.grid.selectedRows(), (std::set<int>{7}));

    // Moving the cursor by code leaves the selection alone: row 7 is still selected and is found
    // at 9 after the insertion.
    f.grid.setCurrentCell(1, 5);
    // Two rows go in before row 2, so what lay at row 2 or below moves down by two: r2 to row 4,
    // the cursor from 5 to 7 and the selected row from 7 to 9.
    f.grid.insertRows(2, 2);
    EXPECT_EQ(f.grid.rowCount(), 12);
    EXPECT_EQ(f.grid.cell(1, 2), "");
    EXPECT_EQ(f.grid.cell(1, 4), "r2");
    EXPECT_EQ(f.grid.row(), 7);
    EXPECT_EQ(f.grid.cell(1, f.grid.row()), "r5");
    EXPECT_EQ(f.grid.selectedRows(), (std::set<int>{9}));

    f.grid.removeRows(2, 3);   // the two new rows and r2
    EXPECT_EQ(f.grid.cell(1, 2), "r3");
    // Three rows above the cursor are gone, so it goes from row 7 to row 4 and the selection from
    // 9 to 6. The cursor follows its row and not its number.
    EXPECT_EQ(f.grid.cell(1, f.grid.row()), "r5");
    EXPECT_EQ(f.grid.selectedRows(), (std::set<int>{6}));

    f.grid.moveRow(2, 4);      // r3 below r5
    EXPECT_EQ(f.grid.cell(1, 2), "r4");
    EXPECT_EQ(f.grid.cell(1, 4), "r3");
    // The cursor's row is checked by its text because its number changes again: with r3 taken away
    // above it, r5 moves up to row 3.
    EXPECT_EQ(f.grid.cell(1, f.grid.row()), "r5");
    f.grid.swapRows(1, 2);
    EXPECT_EQ(f.grid.cell(1, 1), "r4");
}

// Every cell keeps its place through new sizes, rows moved up and rows sorted: what lies inside
// stays, what the grid gave up comes back empty.
TEST(StringGrid, CellsKeepTheirPlacesThroughSizesMovesAndSorting) {
    StringGrid g;
    g.setColCount(4);
    g.setRowCount(5);
    // Row first, then column, so a text in the wrong place tells where it came from: "2/1" was
    // written in row 2, column 1.
    auto name = [](int c, int r) { return std::to_string(r) + "/" + std::to_string(c); };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) g.setCell(c, r, name(c, r));
    g.addCheckBox(3, 2, true);
    g.setColCount(3);
    // Shrinking and growing again must not bring old contents back. Columns 3 and 4 and rows 3 to
    // 5 return empty, although most of them held texts before.
    g.setColCount(5);
    g.setRowCount(3);
    g.setRowCount(6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(g.cell(c, r), r < 3 && c < 3 ? name(c, r) : "") << c << "," << r;
    EXPECT_FALSE(g.hasCheckBox(3, 2));   // its column went

    g.setCell(1, 3, "3/1");
    g.setCell(1, 4, "4/1");
    g.moveRow(4, 1);   // up: the rows between go down by one
    // Row 4 lands in row 1, and rows 1 to 3 each go down by one. Row 0 lies before the range and
    // row 5 after it, so both stay.
    const std::vector<std::string> spalte = {"0/1", "4/1", "1/1", "2/1", "3/1", ""};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(g.cell(1, r), spalte[std::size_t(r)]) << r;
    EXPECT_EQ(g.cell(0, 3), "2/0");   // the whole row moved
    EXPECT_EQ(g.cell(2, 3), "2/2");

    // The title row keeps its place, and the blank row 5 stays last as blanks do in a sort. The
    // sort brings back the order from before the move.
    g.sortByColumn(1, SortStyle::Alphabetic);
    const std::vector<std::string> sortiert = {"0/1", "1/1", "2/1", "3/1", "4/1", ""};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(g.cell(1, r), sortiert[std::size_t(r)]) << r;
    EXPECT_EQ(g.cell(0, 1), "1/0");
    EXPECT_EQ(g.cell(2, 2), "2/2");
}

// Comments, buttons, pictures and number formats go with their row and leave with its contents.
TEST(StringGrid, ACellsRarePartsMoveWithItsRow) {
    StringGrid g;
    g.setColCount(4);
    g.setRowCount(6);
    QImage pic(8, 4, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    g.setComment(1, 2, "Hinweis");
    g.addButton(2, 2, 10, 10, ".");
    g.setPicture(3, 2, pic);
    g.setNumberFormat(1, 2, "0.0");
    // Follows row 2 through three steps: the insertion makes it row 3, the move takes it to 5 and
    // the swap to 4. The parts are then looked for in row 4, and row 2 must have none left.
    g.insertRows(1, 1);
    g.moveRow(3, 5);
    g.swapRows(5, 4);
    EXPECT_EQ(g.comment(1, 4), "Hinweis");
    EXPECT_TRUE(g.hasButton(2, 4));
    EXPECT_EQ(g.picture(3, 4).size(), QSize(8, 4));
    EXPECT_EQ(g.numberFormat(1, 4), "0.0");
    EXPECT_EQ(g.comment(1, 2), "");
    EXPECT_FALSE(g.hasButton(2, 2));
    g.removeButton(2, 4);
    // An empty comment removes the comment. Like the removal of the button it takes away one part
    // and leaves the others in the row, so the picture is still there.
    g.setComment(1, 4, "");
    EXPECT_FALSE(g.hasButton(2, 4));
    EXPECT_EQ(g.comment(1, 4), "");
    EXPECT_TRUE(g.hasPicture(3, 4));
    g.clearRows(4, 1);
    EXPECT_FALSE(g.hasPicture(3, 4));
    // A cleared row also forgets its number format and falls back to the grid's general one.
    EXPECT_EQ(g.numberFormat(1, 4), g.generalNumberFormat());
}

// Heights set row by row in a batch lay the rows out as heights set one at a time do.
TEST(StringGrid, RowHeightsSetInABatchPlaceEveryRow) {
    StringGrid batch, single;
    for (StringGrid* g : {&batch, &single}) {
        g->setColCount(2);
        g->setRowCount(2001);
        g->resize(300, 400);
        g->show();
    }
    // Heights run from 16 to 46 in a cycle of seven, so neighbouring rows differ and an offset by
    // one row shows up: row 1995 gets 16 and row 2000 gets 41.
    auto hoehe = [](int r) { return 16 + r % 7 * 5; };
    batch.beginUpdate();
    for (int r = 1; r < 2001; ++r) batch.setRowHeight(r, hoehe(r));
    batch.endUpdate();
    for (int r = 1; r < 2001; ++r) single.setRowHeight(r, hoehe(r));
    // A row sized alone tells the view later, from the event loop; a batch at its end.
    QApplication::processEvents();
    // The place of a row near the end depends on the heights of all the rows above it, so one
    // height lost in the batch would shift the rectangles compared below.
    for (StringGrid* g : {&batch, &single}) g->setTopRow(1990);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&batch));
    for (int r : {1990, 1995, 2000}) {
        EXPECT_EQ(batch.rowHeight(r), hoehe(r));
        EXPECT_EQ(batch.cellRect(1, r), single.cellRect(1, r)) << r;
    }
    // Two empty rectangles would be equal as well; this makes sure that the rows compared were
    // really in view.
    EXPECT_FALSE(batch.cellRect(1, 1995).isEmpty());
}

// A row written whole leaves its cells as the five setters do, also cells that held something
// before (a font of their own, a comment, a rich text), and paints the same.
TEST(StringGrid, ARowWrittenWholeIsTheRowWrittenCellByCell) {
    StringGrid whole, single;
    QFont own("Monospace", 13);
    for (StringGrid* g : {&whole, &single}) {
        g->setColCount(5);
        g->setRowCount(4);
        g->resize(500, 200);
        // Row 2 starts with a rich text, a comment, a font of its own and a bold cell, while row 1
        // starts empty. Writing both rows shows whether anything old survives that the setters
        // would have replaced.
        g->setCell(1, 2, kLongRtf);
        g->setComment(2, 2, "alt");
        g->setCellFont(3, 2, own);
        g->setFontBold(4, 2, true);
        g->show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&whole));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&single));
    // Fields left at an invalid colour, false or an empty text are written too. In row 2 they take
    // away the old comment of column 2 and the bold of column 4.
    const std::vector<widgets::CellWrite> row = {
        {"0", QColor(), QColor(), false, ""},
        {kShortRtf, QColor(Qt::red), QColor(Qt::yellow), true, "Hinweis"},
        {"zwei", QColor(Qt::blue), QColor(), false, ""},
        {"drei", QColor(), QColor(Qt::green), true, ""},
        {"", QColor(), QColor(Qt::white), false, "vier"},
    };
    for (int r : {1, 2}) {
        whole.setRowCells(r, row);
        for (int c = 0; c < 5; ++c) {
            const widgets::CellWrite& w = row[std::size_t(c)];
            single.setCell(c, r, w.text);
            single.setFontColor(c, r, w.fontColor);
            single.setFontBold(c, r, w.bold);
            single.setCellColor(c, r, w.background);
            single.setComment(c, r, w.comment);
        }
    }
    whole.setRowCells(3, std::span(row).first(2));  // fewer cells: the others stay
    for (int c = 0; c < 2; ++c) single.setCell(c, 3, row[std::size_t(c)].text);
    for (int c = 0; c < 2; ++c) single.setFontColor(c, 3, row[std::size_t(c)].fontColor);
    for (int c = 0; c < 2; ++c) single.setFontBold(c, 3, row[std::size_t(c)].bold);
    for (int c = 0; c < 2; ++c) single.setCellColor(c, 3, row[std::size_t(c)].background);
    for (int c = 0; c < 2; ++c) single.setComment(c, 3, row[std::size_t(c)].comment);
    // The grid has four rows, so row 9 does not exist. The comparison below would show a write
    // that strayed into a row that does.
    whole.setRowCells(9, row);  // outside: ignored
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(whole.cell(c, r), single.cell(c, r)) << c << "," << r;
            EXPECT_EQ(whole.fontColor(c, r), single.fontColor(c, r)) << c << "," << r;
            EXPECT_EQ(whole.cellColor(c, r), single.cellColor(c, r)) << c << "," << r;
            EXPECT_EQ(whole.cellFont(c, r), single.cellFont(c, r)) << c << "," << r;
            EXPECT_EQ(whole.cellFont(c, r).bold(), single.cellFont(c, r).bold()) << c << "," << r;
            EXPECT_EQ(whole.comment(c, r), single.comment(c, r)) << c << "," << r;
        }
    // Both grids could be wrong in the same way, so the font is also checked by itself: the cell
    // keeps the family it had and takes the weight from the written row.
    EXPECT_EQ(whole.cellFont(3, 2).family(), own.family());
    EXPECT_TRUE(whole.cellFont(3, 2).bold());
    QApplication::processEvents();
    EXPECT_EQ(whole.viewport()->grab().toImage(), single.viewport()->grab().toImage());
}

// The title row's size hint follows its titles: a larger font, a longer title and a hidden
// column each count, and titles written again as they were give the hint they had.
TEST(StringGrid, TheTitleRowsSizeHintFollowsItsTitles) {
    StringGrid g;
    g.setColCount(3);
    g.setRowCount(3);
    for (int c = 0; c < 3; ++c) g.setCell(c, 0, "Titel");
    QHeaderView* h = g.horizontalHeader();
    const QSize first = h->sizeHint();
    QFont big = g.font();
    big.setPointSize(big.pointSize() * 3);
    g.setCellFont(1, 0, big);
    const QSize bigger = h->sizeHint();
    EXPECT_GT(bigger.height(), first.height());
    // Giving the title the grid's font again must bring the old hint back; a hint that merely
    // remembered its largest value would stay too high.
    g.setCellFont(1, 0, g.font());
    for (int c = 0; c < 3; ++c) g.setCell(c, 0, "Titel");
    EXPECT_EQ(h->sizeHint(), first);
    g.setCell(2, 0, "Ein viel laengerer Titel als die anderen");
    const QSize wider = h->sizeHint();
    EXPECT_GT(wider.width(), first.width());
    g.hideColumn(2);
    // The title of a hidden column no longer counts, so the hint falls back to that of the short
    // titles and returns in full when the column is shown again.
    EXPECT_EQ(h->sizeHint(), first);
    g.unhideColumn(2);
    EXPECT_EQ(h->sizeHint(), wider);
}

TEST(StringGrid, MousePositionsIncludeTheTitleRow) {
    Fixture f;
    std::vector<std::pair<std::string, QPoint>> seen;
    f.grid.onMouseDown = [&](Qt::MouseButton, QPoint p, Qt::KeyboardModifiers) { seen.push_back({"down", p}); };
    f.grid.onMouseUp = [&](Qt::MouseButton, QPoint p, Qt::KeyboardModifiers) { seen.push_back({"up", p}); };
    QTest::mouseClick(f.grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(100, 5));
    f.click(1, 1);
    // Two clicks give down and up each, so entries 1 and 3 are the releases, the first over the
    // title and the second over row 1.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].first, "up");
    const int title = f.grid.rowHeight(0);
    EXPECT_LT(seen[1].second.y(), title);          // released over the title row
    // A click in row 1 has a small y in the viewport, about half the row's height. The handler
    // must get it with the title row's height added, so that positions over title and cells share
    // one origin.
    EXPECT_GE(seen[3].second.y(), title);          // released over row 1
    EXPECT_LT(seen[3].second.y(), title + f.grid.rowHeight(1) + 2);
}

TEST(StringGrid, DroppedPictureFilesReachOnlyAllowedCells) {
    Fixture f;
    // Wide enough for the 40 pixel picture, so fitting it to the cell does not reduce its height,
    // on which the last check depends.
    f.grid.setColWidth(4, 200);
    const fs::path file = testenv::freshDir() / "bild.png";
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(QString::fromStdString(file.string())));
    std::vector<std::string> dropped;
    f.grid.onDragOver = [](int col, int, bool& allow) { allow = col == 4; };
    f.grid.onDropFile = [&](int col, int row, const fs::path& p, bool&) {
        dropped.push_back(Fixture::pos(col, row) + " " + p.filename().string());
        f.grid.setPictureFile(col, row, p, widgets::PictureFit::Shrink);
    };
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    for (int col : {4, 6}) {   // as a drag from the file manager arrives: enter, move, drop
        const QPoint at = f.centre(col, 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.grid.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.grid.viewport(), &move);
        EXPECT_EQ(move.isAccepted(), col == 4) << col;
        // The drop is sent for column 6 as well, although the move was refused there. The grid
        // therefore has to ask its permission again at the drop and cannot rely on the refused
        // drag ending earlier.
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.grid.viewport(), &drop);
    }
    EXPECT_EQ(dropped, (std::vector<std::string>{"4,2 bild.png"}));
    EXPECT_TRUE(f.grid.hasPicture(4, 2));
    EXPECT_FALSE(f.grid.hasPicture(6, 2));
    f.grid.autoSizeRow(2);
    // The picture's 20 pixels and 4 for the margins make 24, so both values are the same here.
    EXPECT_EQ(f.grid.rowHeight(2), std::max(24, 20 + 4));
}

TEST(StringGrid, HiddenColumnsKeepValuesAndAreSkippedByTheCursor) {
    Fixture f;
    f.grid.setColWidth(3, 70);
    f.grid.setCell(3, 1, "verborgen");
    f.grid.hideColumn(3);
    EXPECT_TRUE(f.grid.isColumnHidden(3));
    EXPECT_EQ(f.grid.cell(3, 1), "verborgen");
    f.grid.setCurrentCell(2, 1);
    // Column 3 is hidden, so one step to the right from column 2 ends in column 4; the cursor
    // never rests on a column that cannot be seen.
    f.key(Qt::Key_Right);
    EXPECT_EQ(f.grid.col(), 4);
    f.grid.unhideColumn(3);
    EXPECT_EQ(f.grid.colWidth(3), 70);
}

TEST(StringGrid, SearchFooterFindsRows) {
    Fixture f;
    f.grid.setCell(4, 6, "Abdecken der Böden");
    f.grid.setCell(4, 8, "Böden schleifen");
    // Column 17 lies beyond the twelve columns; the write is ignored and the grid does not grow.
    f.grid.setCell(17, 9, "");
    f.grid.setSearchFooterVisible(true);
    QApplication::processEvents();
    ASSERT_TRUE(f.grid.searchFooter()->isVisible());
    // The footer's position is mapped into the grid's coordinates, as the viewport's geometry is
    // given in them too.
    const QRect footer(f.grid.searchFooter()->mapTo(&f.grid, QPoint(0, 0)), f.grid.searchFooter()->size());
    EXPECT_GE(footer.top(), f.grid.viewport()->geometry().bottom());   // below the cells, not over them
    std::vector<int> found;
    f.grid.onSearchFooterAction = [&](int row) { found.push_back(row); };
    f.grid.searchFooter()->setFocus();
    // The search runs while typing and ignores case; it also finds words inside a text, since
    // "böden" ends the text in row 6.
    for (QChar ch : QString("böden")) Fixture::sendChar(f.grid.searchFooter(), ch);
    EXPECT_EQ(f.grid.row(), 6);
    QTest::keyClick(f.grid.searchFooter(), Qt::Key_Return);   // the next one
    EXPECT_EQ(f.grid.row(), 8);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back(), 8);
    // The pair is column, then row. Both are -1 when nothing matches, so a caller has to check
    // before using them as a cell.
    EXPECT_EQ(f.grid.findText("SCHLEIF", 0, 0), std::make_pair(4, 8));
    EXPECT_EQ(f.grid.findText("fehlt", 0, 0), std::make_pair(-1, -1));

    // Beside the line: the result, "nächstes" on and round, "vorheriges" back, the close button.
    EXPECT_EQ(f.grid.searchFooterResult()->text().toStdString(), "(2 of 2)");
    ASSERT_TRUE(f.grid.searchFooterNext()->isVisible());
    EXPECT_FALSE(f.grid.searchFooterPrevious()->isVisible());  // until the owner shows it
    QTest::mouseClick(f.grid.searchFooterNext(), Qt::LeftButton);
    EXPECT_EQ(f.grid.row(), 6);  // round to the first
    EXPECT_EQ(f.grid.searchFooterResult()->text().toStdString(), "(1 of 2)");
    f.grid.searchFooterPrevious()->show();
    QTest::mouseClick(f.grid.searchFooterPrevious(), Qt::LeftButton);
    EXPECT_EQ(f.grid.row(), 8);  // back round to the last
    EXPECT_EQ(found.back(), 8);
    // Five steps back remove the five letters of "böden", so that "fehlt" is searched for by
    // itself.
    for (int i = 0; i < 5; ++i) QTest::keyClick(f.grid.searchFooter(), Qt::Key_Backspace);
    for (QChar ch : QString("fehlt")) Fixture::sendChar(f.grid.searchFooter(), ch);
    EXPECT_EQ(f.grid.row(), 8);  // nothing found: the cursor stays
    EXPECT_EQ(f.grid.searchFooterResult()->text().toStdString(), "(0 of 0)");
    QTest::mouseClick(f.grid.searchFooterClose(), Qt::LeftButton);
    EXPECT_FALSE(f.grid.searchFooterVisible());
    EXPECT_FALSE(f.grid.searchFooter()->isVisible());
}

TEST(StringGrid, ExcelExportAndImport) {
    Fixture f;
    // Row 3 is left empty; the texts fill rows 0 to 2.
    f.grid.setRowCount(4);
    f.grid.setColCount(5);
    const std::vector<std::vector<std::string>> rows = {
        {"", "Nr", "Text", "versteckt", "Preis"},
        {"", "0012", kShortRtf, "x", "1'234.50"},
        {"", "7", "Streichen", "y", "-3"},
    };
    for (int r = 0; r < 3; ++r) f.grid.setRowTexts(r, rows[std::size_t(r)]);
    f.grid.hideColumn(3);
    const fs::path file = testenv::freshDir() / "Positionen.xls";
    excel::Workbook other;
    other.sheets.push_back(excel::Sheet{"Andere", {}});
    other.sheets[0].set(0, 0, excel::Cell::ofText("bleibt"));
    std::string error;
    // A workbook with another sheet is there first, so the export has to add its sheet and keep
    // what it finds. The contents are written in the xlsx format although the name ends in .xls.
    ASSERT_TRUE(excel::writeXlsx(file, other, error));

    widgets::ExportOptions eo;
    eo.firstCol = 1;
    // The handler gets the grid's column number, not the sheet's. Column 1 goes out as text, which
    // keeps the leading zeros of "0012".
    eo.asText = [](int col, int) { return col == 1; };
    ASSERT_TRUE(f.grid.exportXlsx(file, "RUDUD", error, eo)) << error;
    excel::Workbook book;
    ASSERT_TRUE(excel::readWorkbook(file, book, error)) << error;
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[0].text(0, 0), "bleibt");
    // Refers into the workbook's list of sheets, so it must not be used after the workbook is read
    // again below.
    const excel::Sheet& s = book.sheets[1];
    EXPECT_EQ(s.name, "RUDUD");
    EXPECT_EQ(book.activeSheet, 1u);
    EXPECT_EQ(s.text(0, 0), "Nr");
    EXPECT_EQ(s.at(1, 0), excel::Cell::ofText("0012"));
    EXPECT_EQ(s.at(2, 0), excel::Cell::ofText("7"));           // the column goes out as text
    EXPECT_EQ(s.text(1, 1), "Dispersion weiss");               // rich text as plain text
    // Column 0 lies before the first exported one and column 3 is hidden, so the grid's columns 1,
    // 2 and 4 become 0, 1 and 2 of the sheet. The price text is turned into the number 1234.5.
    EXPECT_EQ(s.at(1, 2), excel::Cell::ofNumber(1234.5));      // hidden column left out
    EXPECT_EQ(s.at(2, 2), excel::Cell::ofNumber(-3));

    // exporting again replaces the sheet of that name
    f.grid.setCell(4, 2, "5");
    // The sheet name is written in small letters this time. Names are matched without regard to
    // case, so there are still two sheets and not three.
    ASSERT_TRUE(f.grid.exportXlsx(file, "rudud", error, eo)) << error;
    ASSERT_TRUE(excel::readWorkbook(file, book, error)) << error;
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[1].at(2, 2), excel::Cell::ofNumber(5));

    // the .xls fixture lands with sheet row 1 and column A in grid row 1 and column 1
    StringGrid in;
    ASSERT_TRUE(in.importWorkbook(testenv::fixture("excel/sample.xls"), error)) << error;
    // The counts include grid row 0 and column 0, which stay free in front of the imported cells.
    EXPECT_EQ(in.rowCount(), 6);
    EXPECT_EQ(in.colCount(), 4);
    EXPECT_EQ(in.cell(1, 1), "Nr");
    EXPECT_EQ(in.cell(2, 2), "Müller AG");
    EXPECT_EQ(in.cell(3, 3), "-7.25");
    EXPECT_EQ(in.cell(2, 5), "nach Lücke");
    widgets::ImportOptions io;
    io.sheet = 1;
    // The sheet's first row now goes to grid row 0, the title row, so "B" becomes a title and its
    // value follows in row 1.
    io.firstRow = 0;
    ASSERT_TRUE(in.importWorkbook(testenv::fixture("excel/sample.xls"), error, io)) << error;
    EXPECT_EQ(in.cell(1, 0), "B");
    EXPECT_EQ(in.cell(2, 1), "42");

    const fs::path broken = testenv::freshDir() / "kaputt.xlsx";
    // Begins like a zip file, which an xlsx is, but no valid archive follows. The import gets past
    // a look at the first bytes and fails later on.
    testenv::writeFile(broken, "PK\x03\x04 kaputt");
    in.setCell(1, 1, "bleibt");
    EXPECT_FALSE(in.importWorkbook(broken, error));
    EXPECT_FALSE(error.empty());
    // A failed import leaves the grid as it was, so the file must be read completely before the
    // old cells are given up.
    EXPECT_EQ(in.cell(1, 1), "bleibt");
}

TEST(StringGrid, FilterSumsAndRowNumbers) {
    Fixture f;
    const char* texts[] = {"Dispersion weiss", "Lack/Grund", "Dispersion farbig", "Abdeckband", "", "Lasur"};
    const char* totals[] = {"10.00", "2.50", "x", "1'000.00", "", "-0.50"};
    f.grid.setRowCount(7);
    for (int r = 1; r <= 6; ++r) {
        f.grid.setCell(4, r, texts[r - 1]);
        f.grid.setCell(10, r, totals[r - 1]);
    }
    // Texts that are no numbers count as 0: 10 + 2.5 + 0 + 1000 + 0 - 0.5 gives 1012.
    EXPECT_DOUBLE_EQ(f.grid.columnSum(10, 1), 1012.0);
    // With a last row given the sum covers rows 2 to 3, the last one included: 2.5 and the "x",
    // which adds nothing.
    EXPECT_DOUBLE_EQ(f.grid.columnSum(10, 2, 3), 2.5);

    struct Case { const char* pattern; std::vector<int> shown; };
    const Case cases[] = {
        {"dispersion", {1, 3}}, {"*/*", {2}}, {"L*", {2, 6}}, {"?asur", {6}}, {"fehlt", {}},
    };
    for (const auto& c : cases) {
        // A new filter replaces the one before it and does not narrow it further. A pattern
        // without wildcards is looked for anywhere in the text, ignoring case; "*" stands for any
        // run of characters and "?" for one.
        f.grid.setFilter(4, c.pattern);
        std::vector<int> shown;
        for (int r = 1; r <= 6; ++r)
            if (!f.grid.isRowHidden(r)) shown.push_back(r);
        EXPECT_EQ(shown, c.shown) << c.pattern;
    }
    f.grid.hideRow(5);        // hidden by the form before: stays hidden after the filter
    // Filtering and clearing must not mix up the two reasons for a hidden row: row 1 was hidden by
    // the filter and comes back, row 5 was hidden by the form and does not.
    f.grid.setFilter(4, "Lasur");
    f.grid.clearFilter();
    EXPECT_FALSE(f.grid.filterActive());
    EXPECT_TRUE(f.grid.isRowHidden(5));
    EXPECT_FALSE(f.grid.isRowHidden(1));

    auto o = f.grid.options();
    o.autoNumber = true;
    f.grid.setOptions(o);
    f.grid.setCell(0, 3, ".");
    f.grid.unhideRow(5);
    QApplication::processEvents();
    // Grabbing paints the rows, so the check below shows that painting the numbers does not write
    // them into the cells.
    const QImage shot = f.grid.viewport()->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(f.grid.cell(0, 2), "");   // the number is shown, not stored
}

TEST(StringGrid, FloatsUseTheCellFormat) {
    StringGrid g;
    g.setColCount(4);
    g.setRowCount(3);
    g.setNumberFormat(2, 1, "#,###,##0.00");
    g.setFloat(2, 1, 1234.5);
    EXPECT_EQ(g.cell(2, 1), "1'234.50");
    // The value is read back from the formatted text, so the grouping sign has to be understood on
    // the way in as well.
    EXPECT_DOUBLE_EQ(g.floats(2, 1), 1234.5);
    g.setFloat(3, 1, 2.5);   // the general format
    EXPECT_EQ(g.cell(3, 1), "2.50");
    g.onGetFloatFormat = [](int col, int, std::string& fmt, bool&) {
        // The handler decides the format at the moment of writing: 2.5 becomes "3" with halves
        // rounded up, while the same value went into row 1 as "2.50" before the handler was set.
        if (col == 3) fmt = "%.0f";
    };
    g.setFloat(3, 2, 2.5);
    EXPECT_EQ(g.cell(3, 2), "3");
    // The half is dropped, not rounded up: 1234.5 gives 1234.
    EXPECT_EQ(g.ints(2, 1), 1234);
    EXPECT_EQ(g.cell(9, 9), "");   // outside: empty, writes ignored
    g.setCell(9, 9, "x");
}

// A window with the positions grid's behaviours; saved as a picture when asked for.
TEST(StringGrid, PositionsGridScreenshot) {
    StringGrid g;
    g.setColCount(12);
    g.setRowCount(9);
    g.setDefaultRowHeight(30);
    g.setRowHeight(0, 24);
    // One width for each of the twelve columns; the loop below reads both this list and the titles
    // up to index 11.
    const int widths[] = {30, 60, 15, 26, 300, 18, 77, 50, 70, 70, 80, 18};
    const char* titles[] = {"", "Art.-Nr.", "", "KA", "Text", "Sp", "Preisspalte", "Einheit", "Menge", "Preis", "Total", "N"};
    for (int c = 0; c < 12; ++c) {
        g.setColWidth(c, widths[c]);
        g.setCell(c, 0, titles[c]);
    }
    const QColor priceCol(0xEE, 0xEE, 0xEE), totalCol(0xE1, 0xE7, 0xFB), breakCol(0xD2, 0xEB, 0xC2);
    struct Row { const char* nr; const char* text; const char* unit; const char* qty; const char* price; const char* total; };
    const Row data[] = {
        {"", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b Malerarbeiten}\par})", "T*", "", "", ""},
        {"1010", kLongRtf, "m2", "120.00", "18.50", "2'220.00"},
        {"1020", kShortRtf, "Stk", "4.00", "35.00", "140.00"},
        {"", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Zwischentotal Malerarbeiten\par})", "Z*", "", "", "2'360.00"},
        {"", ": : : : : : : : : : : : : : : :", "", "", "", ""},
        {"2010", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Fassade {\i reinigen}\par})", "m2", "80.00", "6.20", "496.00"},
    };
    for (int i = 0; i < 6; ++i) {
        const int r = i + 1;
        const Row& d = data[i];
        g.setCell(1, r, d.nr);
        g.setCell(4, r, d.text);
        g.setCell(7, r, d.unit);
        g.setCell(8, r, d.qty);
        g.setCell(9, r, d.price);
        g.setCell(10, r, d.total);
        g.addCheckBox(0, r, i == 2);
        g.addCheckBox(11, r, i == 5);
        g.addButton(2, r, 10, 15, ".");
        g.setCellColor(5, r, priceCol);
        g.setCellColor(6, r, priceCol);
        g.setCellColor(10, r, totalCol);
        for (int c : {8, 9, 10}) g.setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
        // Comes last in the loop because the height follows from the cell's text and the column's
        // width, which must both be set by then.
        g.autoSizeRow(r);
    }
    g.setRowColor(4, totalCol);
    g.setFontBold(10, 4, true);
    g.setRowColor(5, breakCol);
    // Set after the loop, since sizing the row to its contents would otherwise overwrite the 16
    // pixels.
    g.setRowHeight(5, 16);
    g.setFontColor(9, 3, Qt::red);
    g.setCell(6, 2, "Grundpreis");
    g.setCell(5, 2, "1");
    QImage pic(120, 60, QImage::Format_RGB32);
    QPainter painter(&pic);
    painter.fillRect(pic.rect(), QColor(0x4A, 0x7A, 0xB5));
    painter.setPen(Qt::white);
    painter.drawText(pic.rect(), Qt::AlignCenter, "Bild");
    // Painting has to be finished before the image is handed on; the painter must no longer be
    // active on it.
    painter.end();
    g.setPicture(4, 7, pic, widgets::PictureFit::Original);
    g.autoSizeRow(7);
    // The picture keeps its 60 pixels in its original size, and 4 are added for the margins.
    EXPECT_EQ(g.rowHeight(7), 64);
    g.setActiveRowColor(QColor(255, 255, 225));
    auto o = g.options();
    o.editing = true;
    g.setOptions(o);
    g.onGetEditorType = [](int col, int, CellEditor& e) {
        if (col == 4) e.type = EditorType::RichText;
        else if (col == 8 || col == 9) e = {EditorType::Float, 10, true, {}};
    };
    g.setCurrentCell(8, 2);
    g.resize(960, 420);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    EXPECT_GT(g.rowHeight(2), 60);   // the long text makes its row tall
    EXPECT_EQ(g.rowHeight(3), 30);

    const QImage shot = g.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // Without this variable nothing is written, and an ordinary run checks just the row heights
    // and that the picture is not null.
    if (const char* dir = std::getenv("TESSARO_SCREENSHOT_DIR")) {
        fs::create_directories(dir);
        EXPECT_TRUE(shot.save(QString::fromStdString((fs::path(dir) / "grid.png").string())));
    }
}

// Qt passes a key press that a widget ignores on to its parent. If the grid handed such a key back
// to its editor, the two would call each other without end.
TEST(StringGrid, KeysTheEditorIgnoresDoNotBounceBetweenEditorAndGrid) {
    Fixture f;
    auto o = f.grid.options();
    o.editing = true;
    f.grid.setOptions(o);
    f.grid.setCurrentCell(1, 1);
    f.type("a");
    ASSERT_TRUE(f.grid.isEditing());
    // a capital letter starts with a bare Shift, which a line edit does not take
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_F5}) f.key(k);
    // The editor must have stayed open with its text through the four keys: the b is added to the
    // a, and Return stores "ab".
    f.type("b");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.grid.cell(1, 1), "ab");
}

// Lists scroll a found or moved row into view through setTopRow; a grid whose first column is
// hidden (a key kept out of sight) must scroll the same.
TEST(StringGrid, SetTopRowScrollsWhateverColumnsAreHidden) {
    for (bool firstHidden : {false, true}) {
        // A new grid for each pass, so neither the hidden column nor the hidden row 80 is carried
        // over to the next one.
        Fixture f;
        // Enough rows that 120 can stand at the top; near the end of the list the scroll range
        // would stop it before that.
        f.grid.setRowCount(200);
        for (int r = 1; r < 200; ++r) f.grid.setCell(1, r, std::to_string(r));
        if (firstHidden) f.grid.hideColumn(0);
        QApplication::processEvents();
        f.grid.setTopRow(120);
        QApplication::processEvents();
        EXPECT_EQ(f.grid.topRow(), 120) << "first column hidden: " << firstHidden;
        // Scrolling back up is checked as well, since bringing a row merely into view leaves it at
        // a different edge depending on the direction.
        f.grid.setTopRow(3);
        QApplication::processEvents();
        EXPECT_EQ(f.grid.topRow(), 3) << "first column hidden: " << firstHidden;
        // A hidden row: the next shown one comes to the top.
        f.grid.hideRow(80);
        f.grid.setTopRow(80);
        QApplication::processEvents();
        EXPECT_EQ(f.grid.topRow(), 81) << "first column hidden: " << firstHidden;
    }
}

// Rows left to a filler: painting fills the rows in sight only and paints what a grid written at
// once paints; a read, a search, a write, a move and a sort each find the rows as filled, and a
// cell written before its row was needed keeps what was written.
TEST(StringGrid, DeferredRowsAreFilledWhenFirstNeeded) {
    StringGrid lazy, eager;
    std::vector<int> filled;
    // Both grids are written by the same code, so they can differ only in when a row is written.
    auto write = [](StringGrid& g, int r) {
        const std::string number = std::to_string(r), text = "Text " + number;
        const std::vector<widgets::CellWrite> row = {
            {"", QColor(), QColor(), false, ""},
            {number, r % 3 ? QColor(Qt::red) : QColor(), QColor(Qt::yellow), r % 2 == 0, ""},
            {text, QColor(), r % 5 ? QColor() : QColor(Qt::cyan), false, r % 7 ? "" : "Hinweis"},
        };
        g.setRowCells(r, row);
        // Boxes, buttons, comments and colours repeat at different intervals, so a row filled with
        // another row's data differs in more than its text. Row 304 divides by 8 and has its box
        // ticked; row 301 divides by 7 and has the comment.
        if (r % 4 == 0) g.addCheckBox(0, r, r % 8 == 0);
        if (r % 6 == 0) g.addButton(2, r, 10, 10, ".");
    };
    lazy.setRowFiller([&](int r) {
        // Records the calls, so the test can tell how often and for which rows the filler ran. The
        // filler writes into the very row that is being filled, and this must not start another
        // filling.
        filled.push_back(r);
        write(lazy, r);
    });
    constexpr int kRows = 600;
    for (StringGrid* g : {&lazy, &eager}) {
        g->setColCount(3);
        g->setRowCount(kRows);
        g->resize(400, 300);
    }
    for (int r = 1; r < kRows; ++r) {
        write(eager, r);
        lazy.deferRow(r);
    }
    for (StringGrid* g : {&lazy, &eager}) g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lazy));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&eager));
    EXPECT_EQ(lazy.viewport()->grab().toImage(), eager.viewport()->grab().toImage());
    EXPECT_TRUE(lazy.isRowDeferred(300));
    // Row 1 has been painted more than once by now, for the window and for the picture, yet it was
    // filled a single time. Row 300 is far out of sight and has not been filled.
    EXPECT_EQ(std::count(filled.begin(), filled.end(), 1), 1);
    EXPECT_EQ(std::count(filled.begin(), filled.end(), 300), 0);
    for (StringGrid* g : {&lazy, &eager}) g->setTopRow(400);
    QApplication::processEvents();
    EXPECT_EQ(lazy.viewport()->grab().toImage(), eager.viewport()->grab().toImage());

    // Each of these reads goes to a row outside the painted ranges, so text, comment and box state
    // must each cause the filling by themselves.
    EXPECT_EQ(lazy.cell(2, 300), "Text 300");
    EXPECT_EQ(lazy.comment(2, 301), "Hinweis");
    EXPECT_TRUE(lazy.checkBoxState(0, 304));
    EXPECT_EQ(lazy.findText("Text 350", 0, 310), std::make_pair(2, 350));
    // The row has to be filled before the new text goes in; filled afterwards, it would overwrite
    // "geschrieben" with "Text 500". The number in column 1 shows that the rest of the row came
    // along.
    lazy.setCell(2, 500, "geschrieben");
    EXPECT_EQ(lazy.cell(2, 500), "geschrieben");
    EXPECT_EQ(lazy.cell(1, 500), "500");
    EXPECT_EQ(std::count(filled.begin(), filled.end(), 500), 1);

    // Brings the second grid to the same state before both are moved and sorted, so they can be
    // compared cell by cell.
    eager.setCell(2, 500, "geschrieben");
    // The filler knows a row by its number alone. A waiting row that shifted and was filled later
    // under its new number would get another row's contents, which the comparison with the other
    // grid would show.
    lazy.moveRow(550, 2);
    eager.moveRow(550, 2);
    lazy.sortByColumn(2, SortStyle::Alphabetic, false);
    eager.sortByColumn(2, SortStyle::Alphabetic, false);
    // Sorting compares the texts of all the rows, so none may still be waiting afterwards.
    EXPECT_FALSE(lazy.isRowDeferred(kRows - 1));
    for (int r = 1; r < kRows; ++r)
        for (int c = 0; c < 3; ++c) {
            // Fatal, so that one row out of place ends the test with its cell named and not with a
            // message for each of the many cells after it.
            ASSERT_EQ(lazy.cell(c, r), eager.cell(c, r)) << c << "," << r;
            ASSERT_EQ(lazy.cellColor(c, r), eager.cellColor(c, r)) << c << "," << r;
            ASSERT_EQ(lazy.hasButton(c, r), eager.hasButton(c, r)) << c << "," << r;
        }
    // After painting, reading, searching, writing, moving and sorting, each row was asked for
    // exactly once; a second filling could undo what was written in between.
    for (int r = 1; r < kRows; ++r) EXPECT_EQ(std::count(filled.begin(), filled.end(), r), 1) << r;
}
