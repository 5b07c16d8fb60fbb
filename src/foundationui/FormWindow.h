#pragma once
// The rectangle of a form as the message boxes centre over it, and the pieces the small tenant and
// PC dialogs build alike.
#include <QWidget>

#include <string>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
}

// A form's place and size on the screen.
struct FormRect {
    int left = 0, top = 0, width = 0, height = 0;
};

inline FormRect FormWindow(const QWidget* form) {
    const QRect g = form->frameGeometry();
    return {g.left(), g.top(), g.width(), g.height()};
}

// The bold title with the "?" caption button at its right, as the top row of a list dialog.
QHBoxLayout* CreateTitleRow(QWidget* form, QLabel*& title, QToolButton*& help);

// A read-only list with whole-row selection, a header row and a fixed first column, rows 18 high.
void SetUpListGrid(widgets::StringGrid* grid, int columns, int rows);

// OK and back at the right of a row spanning the grid's columns; Enter presses neither.
void AddOkBackRow(QWidget* form, QGridLayout* grid, int row, int columns, QPushButton*& ok, QPushButton*& back);

// Every "$" of the text replaced by the tenant's name ("" removes them).
std::string TenantCaption(const std::string& text, const std::string& tenant);
