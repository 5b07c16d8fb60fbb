/*
 * Builds the pieces that small list dialogs have in common: title row, button row, list set-up and
 * caption text. The row builders hand the widgets they create back through reference parameters,
 * so that the caller can caption and connect them; the form is their Qt parent and frees them.
 */
#include "foundationui/FormWindow.h"

#include "platform/widgets/StringGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The returned layout has no parent yet; the caller has to add it to the form's own layout.
QHBoxLayout* CreateTitleRow(QWidget* form, QLabel*& title, QToolButton*& help) {
    auto* top = new QHBoxLayout;
    title = new QLabel(form);
    title->setObjectName("pLTitel");
    title->setFont(QFont("Arial", 12, QFont::Bold));
    top->addWidget(title, 1);
    help = new QToolButton(form);
    help->setObjectName("pLMDCaptionButtons1");
    help->setText("?");
    top->addWidget(help);
    return top;
}

void AddOkBackRow(QWidget* form, QGridLayout* grid, int row, int columns, QPushButton*& ok, QPushButton*& back) {
    auto* buttons = new QHBoxLayout;
    ok = new QPushButton(form);
    ok->setObjectName("pBBok");
    back = new QPushButton(form);
    back->setObjectName("pBBzurueck");
    for (QPushButton* b : {ok, back}) b->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(back);
    grid->addLayout(buttons, row, 0, 1, columns);
}

void SetUpListGrid(widgets::StringGrid* grid, int columns, int rows) {
    widgets::GridOptions o;
    o.editing = false;
    o.rowSelect = true;
    grid->setOptions(o);
    // The count includes the header, so `rows` 1 gives an empty list.
    grid->setRowCount(rows);
    grid->setColCount(columns);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setDefaultRowHeight(18);
    for (int r = 0; r < grid->rowCount(); ++r) grid->setRowHeight(r, 18);
}

// Each character is read once, so a "$" inside the tenant's name stays: "A $" with "B$" gives "A
// B$".
std::string TenantCaption(const std::string& text, const std::string& tenant) {
    std::string out;
    for (char c : text) {
        if (c == '$') out += tenant;
        else out += c;
    }
    return out;
}
