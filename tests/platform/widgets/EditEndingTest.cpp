#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "platform/widgets/EditEnding.h"
#include "platform/widgets/StringGrid.h"

using widgets::StringGrid;

namespace {

// A window of two tabs, a grid with an open editor on the first and a field on the second, never
// made the active window: no focus event reaches it, as in a window behind another.
struct Window {
    QDialog dialog;
    QTabWidget* tabs = new QTabWidget(&dialog);
    StringGrid* grid = new StringGrid;
    QLineEdit* field = new QLineEdit;
    QPushButton* ok = new QPushButton("OK");
    std::vector<std::string> taken;
    bool refuse = false;

    Window() {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(tabs);
        layout->addWidget(ok);
        tabs->addTab(grid, "Raster");
        tabs->addTab(field, "Feld");
        grid->setColCount(3);
        grid->setRowCount(4);
        widgets::GridOptions o = grid->options();
        o.editing = true;
        grid->setOptions(o);
        grid->onCellValidate = [this](int, int, std::string& value, bool& valid) {
            valid = !refuse;
            if (valid) taken.push_back(value);
        };
        QObject::connect(field, &QLineEdit::editingFinished, field, [this] { taken.push_back("field " + field->text().toStdString()); });
        dialog.resize(400, 300);
        dialog.show();
        widgets::InstallEditGuard();
    }

    void typeIntoCell(const char* text) {
        grid->setCurrentCell(1, 2);
        ASSERT_TRUE(grid->showEditor());
        auto* editor = qobject_cast<QLineEdit*>(grid->editorWidget());
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
    }

    void clickTab(int index) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

}  // namespace

TEST(EditEnding, EveryWayOutOfAnInactiveWindowTakesTheOpenValue) {
    // (the way out, whether the edit is ended by it)
    struct Case {
        const char* name;
        void (*leave)(Window&);
    };
    const Case cases[] = {
        {"EndEdits", [](Window& w) { EXPECT_TRUE(widgets::EndEdits(&w.dialog)); }},
        {"tab", [](Window& w) { w.clickTab(1); }},
        {"close", [](Window& w) { w.dialog.close(); }},
        {"OK", [](Window& w) { QTest::mouseClick(w.ok, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        Window w;
        ASSERT_FALSE(w.dialog.isActiveWindow());
        w.typeIntoCell("12.5");
        c.leave(w);
        EXPECT_FALSE(w.grid->isEditing()) << c.name;
        EXPECT_EQ(w.grid->cell(1, 2), "12.5") << c.name;
        EXPECT_EQ(w.taken, std::vector<std::string>{"12.5"}) << c.name;
    }
}

TEST(EditEnding, ARefusedValueStopsTheWayOutWithTheValueOnScreen) {
    Window w;
    w.refuse = true;
    w.typeIntoCell("xyz");
    EXPECT_FALSE(widgets::EndEdits(&w.dialog));
    w.clickTab(1);
    EXPECT_EQ(w.tabs->currentIndex(), 0);
    w.dialog.close();
    EXPECT_TRUE(w.dialog.isVisible());
    ASSERT_TRUE(w.grid->isEditing());
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.grid->editorWidget())->text(), "xyz");
    // Escape's way: the old text back, and the window may go.
    widgets::CancelEdits(&w.dialog);
    EXPECT_FALSE(w.grid->isEditing());
    EXPECT_EQ(w.grid->cell(1, 2), "");
    w.dialog.close();
    EXPECT_FALSE(w.dialog.isVisible());
}

TEST(EditEnding, TheFocusedFieldAndARegisteredControlAreEndedToo) {
    Window w;
    w.tabs->setCurrentIndex(1);
    w.field->setFocus();
    QTest::keyClicks(w.field, "Muster");
    // A click on a button of the inactive window ends the field typed into, as the focus leaving it would.
    QTest::mouseClick(w.ok, Qt::LeftButton);
    ASSERT_EQ(w.taken, std::vector<std::string>{"field Muster"});
    w.field->setFocus();
    QTest::keyClicks(w.field, "2");
    int ended = 0;
    widgets::SetEditEnding(w.grid, [&] { return ++ended > 1; });   // refuses the first time
    EXPECT_FALSE(widgets::EndEdits(&w.dialog));
    EXPECT_TRUE(widgets::EndEdits(&w.dialog));
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(w.taken.back(), "field Muster2");
    // An edit of another window is not this window's.
    QDialog other(&w.dialog);
    auto* otherGrid = new StringGrid(&other);
    otherGrid->setColCount(2);
    otherGrid->setRowCount(2);
    widgets::GridOptions o = otherGrid->options();
    o.editing = true;
    otherGrid->setOptions(o);
    other.show();
    otherGrid->setCurrentCell(1, 1);
    ASSERT_TRUE(otherGrid->showEditor());
    EXPECT_TRUE(widgets::EndEdits(&w.dialog));
    EXPECT_TRUE(otherGrid->isEditing());
}

// Escape cancels what was typed into a dialog's field since the typing began: a line, the line of a
// spin box and a text box get back what they held, so that a dialog that stores its fields when it
// closes stores none of it. What Enter took or a focus move left stays.
TEST(EditEnding, EscapeInADialogPutsBackWhatTheFieldHeld) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* line = new QLineEdit("7.70");
    auto* spin = new QSpinBox;
    spin->setRange(0, 99);
    spin->setValue(1);
    auto* text = new QPlainTextEdit("Malerei");
    auto* other = new QLineEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{line, spin, text, other}) layout->addWidget(w);
    std::vector<std::string> stored;
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&] {
        stored = {line->text().toStdString(), std::to_string(spin->value()), text->toPlainText().toStdString()};
    });
    widgets::InstallEditGuard();
    struct Case {
        QWidget* field;
        const char* typed;
    } cases[] = {{line, "9.9"}, {spin, "42"}, {text, " seit 1990"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.show();
        c.field->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(c.field)) e->selectAll();
        if (auto* s = qobject_cast<QSpinBox*>(c.field)) s->selectAll();
        QTest::keyClicks(c.field, c.typed);
        QTest::keyClick(c.field, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(stored, (std::vector<std::string>{"7.70", "1", "Malerei"}));
    }
    // Taken by Enter in the line, or by leaving it: Escape afterwards keeps it.
    dialog.show();
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, "8.1");
    QTest::keyClick(line, Qt::Key_Return);
    dialog.show();
    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_EQ(stored.front(), "8.1");
    dialog.show();
    line->setFocus();
    line->end(false);
    QTest::keyClicks(line, "5");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(line, &out);
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(stored.front(), "8.15");
}
