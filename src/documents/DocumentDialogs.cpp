#include "documents/DocumentDialogs.h"

#include "documents/Dokuaendern.h"
#include "documents/Dokukopieren.h"
#include "documents/Dokuneu.h"
#include "documents/Register.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/DialogPlacement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace documentdialogs {

QColor FromColorRef(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

Colours ColoursFor(bool regie) {
    if (regie) return {FromColorRef(14281983), FromColorRef(10469119), QColor(Qt::red)};
    return {FromColorRef(14869218), FromColorRef(12582911), QColor(Qt::black)};
}

void SetBackground(QWidget* widget, const QColor& colour) {
    if (!widget) return;
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void ApplyColours(QWidget* form, QLabel* title, const std::vector<QLineEdit*>& edits, bool regie) {
    const Colours c = ColoursFor(regie);
    SetBackground(form, c.fill);
    if (title) {
        QPalette p = title->palette();
        p.setColor(QPalette::WindowText, c.title);
        title->setPalette(p);
    }
    for (QLineEdit* e : edits) {
        if (!e) continue;
        QPalette p = e->palette();
        p.setColor(QPalette::Base, c.edit);
        e->setPalette(p);
    }
}

void Notice(const QWidget* over, const std::string& text) {
    const QRect g = over ? over->geometry() : QRect();
    JoxMessage::Show(1, 0, text, g.x(), g.y(), g.width(), g.height());
}

bool AskNoDefault(const QWidget* over, const std::string& text) {
    const QRect g = over ? over->geometry() : QRect();
    return JoxMessage::Show(765, 1, text, g.x(), g.y(), g.width(), g.height()) == JoxMessage::kYes;
}

int Tag(const QPushButton* button) { return button ? button->property("Tag").toInt() : 0; }

void SetChosen(QPushButton* button, bool chosen) {
    if (!button) return;
    button->setProperty("Tag", chosen ? 1 : 0);
    button->setCheckable(true);
    button->setChecked(chosen);
    QFont f = button->font();
    f.setItalic(chosen);
    button->setFont(f);
}

void FocusNext(QWidget* form) {
    if (QWidget* w = form->focusWidget()) {
        QWidget* next = w->nextInFocusChain();
        while (next && next != w && (!next->isVisible() || !next->isEnabled() || next->focusPolicy() == Qt::NoFocus))
            next = next->nextInFocusChain();
        if (next) next->setFocus(Qt::TabFocusReason);
    }
}

}  // namespace documentdialogs

void RegisterDocumentDialogs() {
    RegisterDialog("TpFrmDokuNeu", [](QWidget* owner) -> QDialog* { return new TpFrmDokuNeu(owner, aAliasOrdner); });
    RegisterDialog("TpFrmDokuKopieren", [](QWidget* owner) -> QDialog* { return new TpFrmDokuKopieren(owner); });
    RegisterDialog("TpFrmDokuAendern", [](QWidget* owner) -> QDialog* { return new TpFrmDokuAendern(owner); });
}
