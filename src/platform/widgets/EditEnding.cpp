#include "platform/widgets/EditEnding.h"

#include "platform/widgets/StringGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace widgets {

namespace {

const char* const kEndingName = "widgets.EditEnding";
const char* const kGuardName = "widgets.EditGuard";
// Set on a control while its exit runs for an ending: a store reached from that exit ends the
// other open edits and does not run it again.
const char* const kLeavingName = "widgets.Leaving";

class Ending : public QObject {
public:
    Ending(QWidget* control, std::function<bool()> end) : QObject(control), end_(std::move(end)) {
        setObjectName(kEndingName);
    }
    // A store reached from inside the ending does not run it again.
    bool run() {
        if (!end_ || running_) return true;
        running_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{running_};
        return end_();
    }

private:
    std::function<bool()> end_;
    bool running_ = false;
};

bool SameWindow(const QWidget* w, const QWidget* window) { return w && w->window() == window; }

bool Inside(const QWidget* w, const QWidget* root) { return w && (w == root || root->isAncestorOf(w)); }

// The grid whose open editor holds w, if any.
StringGrid* GridEditing(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        auto* g = qobject_cast<StringGrid*>(p);
        if (g && g->isEditing() && Inside(w, g->editorWidget())) return g;
        if (p->isWindow()) break;
    }
    return nullptr;
}

enum class Scope {
    All,         // every open edit: a way out, a tab change, a close
    FocusMove,   // what moving the focus ends: the grids' rich-text editors stay open for the format bars
};

// The focused field's exit, as leaving it runs it (a grid's editor is ended by its grid).
void Leave(QWidget* focused, QWidget* root) {
    if (!focused || !Inside(focused, root) || GridEditing(focused)) return;
    // A button held down has no edit; a focus-out would take it back up and its click be lost.
    if (auto* b = qobject_cast<QAbstractButton*>(focused); b && b->isDown()) return;
    if (focused->property(kLeavingName).toBool()) return;
    QPointer<QWidget> guard(focused);
    focused->setProperty(kLeavingName, true);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(focused, &out);
    if (guard) guard->setProperty(kLeavingName, QVariant());
}

// The grids' editors and the registered endings; spared: a control the focus moves into, whose
// grid keeps its editor (a click in its own cells is the grid's own move).
bool EndOpen(QWidget* root, Scope scope, QWidget* spared = nullptr) {
    if (!root) return true;
    QWidget* window = root->window();
    std::vector<QPointer<StringGrid>> grids;
    if (auto* g = qobject_cast<StringGrid*>(root)) grids.emplace_back(g);
    for (StringGrid* g : root->findChildren<StringGrid*>())
        if (SameWindow(g, window)) grids.emplace_back(g);
    for (const QPointer<StringGrid>& g : grids) {
        if (!g || !g->isEditing()) continue;
        if (scope == Scope::FocusMove && (g->editingRichText() || Inside(spared, g))) continue;
        if (!g->endEdit()) return false;
    }
    if (scope == Scope::FocusMove) return true;
    // Found by name: the class has no meta-object of its own.
    std::vector<QPointer<QObject>> endings;
    for (QObject* e : root->findChildren<QObject*>(kEndingName))
        if (SameWindow(qobject_cast<QWidget*>(e->parent()), window)) endings.emplace_back(e);
    for (const QPointer<QObject>& e : endings)
        if (e && !static_cast<Ending*>(e.data())->run()) return false;
    return true;
}

bool End(QWidget* root, Scope scope) {
    if (!root) return true;
    // The window's focus child is known also while the window is not the active one, when no
    // focus event reaches it.
    Leave(root->window()->focusWidget(), root);
    return EndOpen(root, scope);
}

QWidget* PageOf(QTabBar* bar) {
    if (auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget()); tabs && tabs->tabBar() == bar)
        return tabs->currentWidget() ? tabs->currentWidget() : tabs;
    return bar->window();
}

bool ChangesTab(QTabBar* bar, int index) { return index >= 0 && index != bar->currentIndex() && bar->isTabEnabled(index); }

// The control that takes the focus from a press on target, as Qt chooses it.
QWidget* FocusTaker(QWidget* target) {
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) return w;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// The field of a dialog whose text w edits: a line (also the line of a spin box or of a list that
// takes typing) or a text box. None inside a grid or a list view: their editors cancel on Escape
// themselves.
QWidget* TypedField(QWidget* w) {
    if (!w || !qobject_cast<QDialog*>(w->window())) return nullptr;
    QWidget* field = w;
    if (auto* owner = w->parentWidget(); owner && qobject_cast<QLineEdit*>(w) &&
                                         (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)))
        field = owner;
    const bool line = qobject_cast<QLineEdit*>(field) || qobject_cast<QAbstractSpinBox*>(field) ||
                      (qobject_cast<QComboBox*>(field) && static_cast<QComboBox*>(field)->isEditable());
    if (!line && !qobject_cast<QTextEdit*>(field) && !qobject_cast<QPlainTextEdit*>(field)) return nullptr;
    for (QWidget* p = field->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<StringGrid*>(p)) return nullptr;
    return field;
}

QLineEdit* LineOf(QWidget* field) {
    if (auto* e = qobject_cast<QLineEdit*>(field)) return e;
    if (qobject_cast<QAbstractSpinBox*>(field) || qobject_cast<QComboBox*>(field))
        return field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

QTextDocument* DocumentOf(QWidget* field) {
    if (auto* t = qobject_cast<QTextEdit*>(field)) return t->document();
    if (auto* t = qobject_cast<QPlainTextEdit*>(field)) return t->document();
    return nullptr;
}

// What a field held when typing into it began.
struct TypedStart {
    QPointer<QWidget> field;
    QString text;        // a line's
    int undoSteps = -1;  // a text box's: its undo steps then
};

// The application-wide guard: the points where a window leaves what is typed behind.
class Guard : public QObject {
public:
    explicit Guard(QObject* parent) : QObject(parent) { setObjectName(kGuardName); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Close:
            if (w->isWindow() && w->isVisible() && !End(w, Scope::All)) {
                event->ignore();
                return true;
            }
            return false;
        case QEvent::FocusOut:
            // A list or menu that pops up over the field leaves its edit open.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) forget(TypedField(w));
            return false;
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            if (event->type() == QEvent::KeyPress) typing(w, static_cast<QKeyEvent*>(event)->key());
            else typing(w, 0);
            keyed(w);
            return event->type() == QEvent::KeyPress && !TabKey(w, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() != Qt::LeftButton) return false;
            if (auto* bar = qobject_cast<QTabBar*>(w); bar && ChangesTab(bar, bar->tabAt(m->position().toPoint())))
                return !End(PageOf(bar), Scope::All);
            return !FocusMoveOfPress(w);
        }
        case QEvent::Wheel:
            if (auto* bar = qobject_cast<QTabBar*>(w); bar && bar->count() > 1) return !End(PageOf(bar), Scope::All);
            return false;
        default:
            return false;
        }
    }

private:
    // Typing into a dialog's field: its start is kept until the edit ends (the field left, or Enter
    // in a line); Escape puts it back, so that no way out takes what Escape cancelled.
    std::vector<TypedStart> typed_;

    void typing(QWidget* w, int key) {
        QWidget* field = TypedField(w);
        if (!field) return;
        std::erase_if(typed_, [](const TypedStart& t) { return !t.field; });
        auto at = std::find_if(typed_.begin(), typed_.end(), [field](const TypedStart& t) { return t.field == field; });
        if (key == Qt::Key_Escape) {
            if (at != typed_.end()) revert(*at);
            forget(field);
            return;
        }
        QLineEdit* line = LineOf(field);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && line) {
            forget(field);  // Enter takes the value
            return;
        }
        if (at != typed_.end()) return;
        TypedStart start;
        start.field = field;
        if (line) start.text = line->text();
        else if (QTextDocument* d = DocumentOf(field); d && d->isUndoRedoEnabled()) start.undoSteps = d->availableUndoSteps();
        else return;  // nothing to put back
        typed_.push_back(std::move(start));
    }

    static void revert(const TypedStart& t) {
        if (QLineEdit* line = LineOf(t.field)) {
            if (line->text() != t.text) line->setText(t.text);
            return;
        }
        if (QTextDocument* d = DocumentOf(t.field))
            for (int steps = d->availableUndoSteps(); steps > t.undoSteps && d->isUndoAvailable(); --steps) d->undo();
    }

    void forget(QWidget* field) {
        if (!field) return;
        std::erase_if(typed_, [field](const TypedStart& t) { return !t.field || t.field == field; });
    }

    // The control last typed into, per window: a window that is not the active one gets no focus
    // events, and by the time a press reaches the guard Qt has moved its focus child already.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> keyed_;

    void keyed(QWidget* w) {
        std::erase_if(keyed_, [](const auto& k) { return !k.first || !k.second; });
        QWidget* window = w->window();
        for (auto& k : keyed_)
            if (k.first == window) {
                k.second = w;
                return;
            }
        keyed_.emplace_back(window, w);
    }

    // A press that gives the focus to another control of a window that is not the active one:
    // what leaving the control typed into would end is ended before the press reaches its target
    // (an active window's own focus move does it). False: a value was refused.
    bool FocusMoveOfPress(QWidget* target) {
        QWidget* window = target->window();
        if (window->isActiveWindow() || QApplication::activePopupWidget()) return true;
        QWidget* taker = FocusTaker(target);
        if (!taker) return true;
        QPointer<QWidget> before;
        for (auto& k : keyed_)
            if (k.first == window) before = std::exchange(k.second, nullptr);
        if (before && !Inside(before, taker) && !Inside(taker, before)) Leave(before, window);
        return EndOpen(window, Scope::FocusMove, target);
    }

    // Tab changes by key: a tab bar's arrows, and Ctrl+Tab or Ctrl+PgUp/PgDn reaching a tab widget
    // when nothing inside took them. False: refused.
    static bool TabKey(QWidget* w, QKeyEvent* k) {
        const int key = k->key();
        if (auto* bar = qobject_cast<QTabBar*>(w)) {
            if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
                key == Qt::Key_Home || key == Qt::Key_End)
                return End(PageOf(bar), Scope::All);
            return true;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && (k->modifiers() & Qt::ControlModifier) &&
            (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp || key == Qt::Key_PageDown))
            return End(tabs->currentWidget() ? tabs->currentWidget() : tabs, Scope::All);
        return true;
    }
};

}  // namespace

bool EndEdits(QWidget* root) { return End(root, Scope::All); }

void CancelEdits(QWidget* root) {
    if (!root) return;
    QWidget* window = root->window();
    std::vector<QPointer<StringGrid>> grids;
    if (auto* g = qobject_cast<StringGrid*>(root)) grids.emplace_back(g);
    for (StringGrid* g : root->findChildren<StringGrid*>())
        if (SameWindow(g, window)) grids.emplace_back(g);
    for (const QPointer<StringGrid>& g : grids)
        if (g && g->isEditing()) g->cancelEdit();
}

void SetEditEnding(QWidget* control, std::function<bool()> end) {
    if (!control) return;
    for (QObject* old : control->findChildren<QObject*>(kEndingName, Qt::FindDirectChildrenOnly)) delete old;
    new Ending(control, std::move(end));
}

void InstallEditGuard() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(new Guard(app));
}

}  // namespace widgets
