#pragma once
// Menu items chosen as the user chooses them: the menu bar's entry clicked, then each submenu on
// the way, then the item.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace acceptance {

inline void chooseMenuItem(QMenuBar* bar, QAction* item) {
    ASSERT_NE(item, nullptr);
    std::vector<QAction*> path;
    const std::function<bool(const QList<QAction*>&)> find = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            path.push_back(a);
            if (a == item || (a->menu() && find(a->menu()->actions()))) return true;
            path.pop_back();
        }
        return false;
    };
    ASSERT_TRUE(find(bar->actions())) << item->objectName().toStdString() << " is in no menu";
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(path.front()).center());
    for (std::size_t i = 1; i < path.size(); ++i) {
        QTest::qWait(30);
        QMenu* menu = path[i - 1]->menu();
        ASSERT_TRUE(menu->isVisible()) << path[i - 1]->text().toStdString() << " did not open";
        const QPoint at = menu->actionGeometry(path[i]).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
    }
    QTest::qWait(50);
}

}  // namespace acceptance
