#pragma once
// A bar of captioned panels, each a list of items (caption and hint); a double click on an item
// reports its panel and index.
#include <QString>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace widgets {

class InspectorBar : public QWidget {
    Q_OBJECT
public:
    explicit InspectorBar(QWidget* parent = nullptr);

    int addPanel(const QString& caption);
    int addItem(int panel, const QString& caption, const QString& hint = {});
    void clearItems(int panel);
    void clear();

    int panelCount() const;
    int itemCount(int panel) const;
    QString panelCaption(int panel) const;
    QString itemCaption(int panel, int item) const;
    QString itemHint(int panel, int item) const;

    void setItemHeight(int pixels);
    int itemHeight() const { return itemHeight_; }

    QTreeWidget* view() const { return tree_; }

signals:
    void itemDoubleClicked(int panel, int item);
    void itemClicked(int panel, int item);

private:
    QTreeWidgetItem* item(int panel, int item) const;
    QTreeWidget* tree_;
    int itemHeight_ = 24;
};

}  // namespace widgets
