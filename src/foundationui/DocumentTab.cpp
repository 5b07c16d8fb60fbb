#include "foundationui/DocumentTab.h"

#include <QGridLayout>
#include <QTabBar>
#include <QTabWidget>

DocumentTab::DocumentTab(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    grid_ = new QGridLayout(this);
    grid_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

void DocumentTab::Adopt(QWidget* control, const char* name) {
    control->setObjectName(name);
    const int n = grid_->count();
    grid_->addWidget(control, n / 4, n % 4);
    controls_.emplace_back(name, control);
}

void ShowPage(QTabWidget* pages, QWidget* page, bool visible) {
    const int i = pages && page ? pages->indexOf(page) : -1;
    // A bar with hidden tabs shortens its captions to keep every shown tab on it: scrolled, a bar
    // whose last tab is hidden places its tabs wrongly and turns its arrows off (Qt 6.4).
    if (i >= 0 && pages->elideMode() != Qt::ElideRight) pages->setElideMode(Qt::ElideRight);
    if (i >= 0 && pages->isTabVisible(i) != visible) pages->setTabVisible(i, visible);
}
