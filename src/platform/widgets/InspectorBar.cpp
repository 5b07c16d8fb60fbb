/*
 * Shows panels and their items as a two-level tree: top-level rows are panels, their children are
 * items. Callers address both by position, and clicks on items are turned back into such positions
 * and sent on as signals. The tree widget holds all rows and is the only store of captions and
 * hints; just the row height is kept beside it. Positions are looked up afresh at each call, so
 * one held by a caller may mean another row after items or panels are cleared.
 */
#include "platform/widgets/InspectorBar.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace widgets {

InspectorBar::InspectorBar(QWidget* parent) : QWidget(parent), tree_(new QTreeWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setIndentation(0);
    tree_->setUniformRowHeights(false);
    // A double click is reported to the caller, so it must not also open or close rows.
    tree_->setExpandsOnDoubleClick(false);
    auto position = [this](QTreeWidgetItem* it, int& panel, int& index) {
        QTreeWidgetItem* parentItem = it ? it->parent() : nullptr;
        // Panel rows have no parent and give false, so clicks on them send no signal.
        if (!parentItem) return false;
        panel = tree_->indexOfTopLevelItem(parentItem);
        index = parentItem->indexOfChild(it);
        return true;
    };
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this, position](QTreeWidgetItem* it, int) {
        int panel = 0, index = 0;
        if (position(it, panel, index)) emit itemDoubleClicked(panel, index);
    });
    connect(tree_, &QTreeWidget::itemClicked, this, [this, position](QTreeWidgetItem* it, int) {
        int panel = 0, index = 0;
        if (position(it, panel, index)) emit itemClicked(panel, index);
    });
}

int InspectorBar::addPanel(const QString& caption) {
    auto* p = new QTreeWidgetItem(tree_, QStringList{caption});
    QFont f = p->font(0);
    f.setBold(true);
    p->setFont(0, f);
    // Enabled but not selectable, so a caption cannot become the selected row.
    p->setFlags(Qt::ItemIsEnabled);
    p->setSizeHint(0, QSize(0, itemHeight_));
    p->setExpanded(true);
    return tree_->indexOfTopLevelItem(p);
}

int InspectorBar::addItem(int panel, const QString& caption, const QString& hint) {
    QTreeWidgetItem* p = tree_->topLevelItem(panel);
    if (!p) return -1;
    auto* it = new QTreeWidgetItem(p, QStringList{caption});
    it->setToolTip(0, hint);
    it->setSizeHint(0, QSize(0, itemHeight_));
    // Shows the new item even if the panel had been collapsed.
    p->setExpanded(true);
    return p->indexOfChild(it);
}

void InspectorBar::clearItems(int panel) {
    // takeChildren hands the items over to the caller, so they have to be deleted here. The panel
    // row stays, and the positions of other panels do not change.
    if (QTreeWidgetItem* p = tree_->topLevelItem(panel)) qDeleteAll(p->takeChildren());
}

void InspectorBar::clear() { tree_->clear(); }

int InspectorBar::panelCount() const { return tree_->topLevelItemCount(); }

int InspectorBar::itemCount(int panel) const {
    const QTreeWidgetItem* p = tree_->topLevelItem(panel);
    return p ? p->childCount() : 0;
}

QString InspectorBar::panelCaption(int panel) const {
    const QTreeWidgetItem* p = tree_->topLevelItem(panel);
    return p ? p->text(0) : QString();
}

// Gives null for a panel or index out of range; the caption and hint getters turn that into an
// empty string.
QTreeWidgetItem* InspectorBar::item(int panel, int index) const {
    QTreeWidgetItem* p = tree_->topLevelItem(panel);
    return p ? p->child(index) : nullptr;
}

QString InspectorBar::itemCaption(int panel, int index) const {
    const QTreeWidgetItem* it = item(panel, index);
    return it ? it->text(0) : QString();
}

QString InspectorBar::itemHint(int panel, int index) const {
    const QTreeWidgetItem* it = item(panel, index);
    return it ? it->toolTip(0) : QString();
}

void InspectorBar::setItemHeight(int pixels) {
    // Rows added later take their height from this field; existing rows carry their own size hints
    // and are updated one by one below.
    itemHeight_ = pixels;
    for (int p = 0; p < tree_->topLevelItemCount(); ++p) {
        QTreeWidgetItem* top = tree_->topLevelItem(p);
        top->setSizeHint(0, QSize(0, pixels));
        for (int i = 0; i < top->childCount(); ++i) top->child(i)->setSizeHint(0, QSize(0, pixels));
    }
}

}  // namespace widgets
