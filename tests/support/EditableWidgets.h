#pragma once
// The widgets of a window a user types a value into, and their keys in a walk's table: the scan
// that makes a walk over a window's fields fail when one is added without its row.
#include "platform/widgets/StringGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace editwalk {

// The key of a widget in the table.
inline std::string KeyOf(QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    std::string parent;
    for (QWidget* p = w->parentWidget(); p && parent.empty(); p = p->parentWidget()) parent = p->objectName().toStdString();
    return parent + "/" + w->metaObject()->className();
}

// The widgets of the window a user types a value into.
inline std::vector<QWidget*> EditableWidgets(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window) continue;
        bool inner = false;  // the line of a spin box, a list or a grid's editor is theirs
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<widgets::StringGrid*>(p))
                inner = true;
        if (inner) continue;
        bool editable = false;
        if (auto* g = qobject_cast<widgets::StringGrid*>(w)) editable = g->options().editing;
        else if (auto* e = qobject_cast<QLineEdit*>(w)) editable = !e->isReadOnly();
        else if (auto* t = qobject_cast<QTextEdit*>(w)) editable = !t->isReadOnly();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) editable = !t->isReadOnly();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) editable = !s->isReadOnly();
        else if (auto* c = qobject_cast<QComboBox*>(w)) editable = c->isEditable();
        if (editable) out.push_back(w);
    }
    return out;
}

// The editable widgets of the window that have neither a row nor a reason to have none.
inline std::vector<std::string> Unlisted(QWidget* window, const std::vector<std::string>& listed) {
    std::vector<std::string> out;
    for (QWidget* e : EditableWidgets(window))
        if (std::find(listed.begin(), listed.end(), KeyOf(e)) == listed.end())
            out.push_back(KeyOf(e) + " (" + e->metaObject()->className() + ")");
    return out;
}

// Types the text as the user does, what the field showed selected, while another window is the
// active one: no focus move ends the edit, only the way out taken next.
inline void TypeLeftOpen(QWidget* field, const QString& text) {
    QApplication::setActiveWindow(nullptr);
    field->setFocus();
    QWidget* keys = field;
    if (auto* c = qobject_cast<QComboBox*>(field); c && c->lineEdit()) keys = c->lineEdit();
    if (auto* e = qobject_cast<QLineEdit*>(keys)) e->selectAll();
    else QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keys, text);
}

}  // namespace editwalk
