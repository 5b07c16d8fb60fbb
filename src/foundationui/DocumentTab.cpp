#include "foundationui/DocumentTab.h"

#include <QGridLayout>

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
