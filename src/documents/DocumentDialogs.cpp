/*
 * Builds and colours controls for the dialogs and gives them their keyboard behaviour. The
 * numbering mode lives in a "Tag" property on the buttons, which SetChosen writes and ChosenMode
 * reads. Key handling is split: the Take functions act on a key the form received, while event
 * filters catch keys, paints and hint requests before a child handles them. Controls and filters
 * have a Qt parent that deletes them, so callers hold plain pointers. RegisterDocumentDialogs ties
 * the three dialogs to their class names.
 */
#include "documents/DocumentDialogs.h"
#include "documents/OpenDocument.h"

#include "documents/Dokuaendern.h"
#include "documents/Dokukopieren.h"
#include "documents/Dokuneu.h"
#include "documents/Register.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "documents/DocumentWindow.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <map>

namespace documentdialogs {

namespace {

// The grid draws a cell's text inside a margin of 2 on each side.
bool TextCut(const widgets::StringGrid* grid, int col, int row) {
    if (col < 0 || row < 0 || col >= grid->colCount() || row >= grid->rowCount()) return false;
    const std::string text = grid->cell(col, row);
    if (text.empty() || text.rfind("{\\rtf", 0) == 0) return false;
    // The 6 is the two margins plus 2 pixels to spare: text 94 wide fits a column of 100, text 95
    // wide is cut.
    return grid->fontMetrics().horizontalAdvance(QString::fromStdString(text)) + 6 > grid->colWidth(col);
}

// The header row lies in the grid's header view, which centres its texts and asks its own
// viewport for hints: a cut header is shown from its beginning and whole as a hint.
class HeaderHints : public QObject {
public:
    explicit HeaderHints(widgets::StringGrid* grid) : QObject(grid), grid_(grid) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The alignment is settled before the header paints, and the event then goes on so
            // that the painting still happens.
            alignCut();
            return QObject::eventFilter(watched, event);
        }
        if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
        auto* help = static_cast<QHelpEvent*>(event);
        // The filter sits on the viewport, so pos() is already in its coordinates; right of the
        // last column the index is -1, which TextCut turns down.
        const int col = grid_->horizontalHeader()->logicalIndexAt(help->pos());
        if (TextCut(grid_, col, 0))
            QToolTip::showText(help->globalPos(), QString::fromStdString(grid_->cell(col, 0)),
                               grid_->horizontalHeader()->viewport());
        else
            QToolTip::hideText();
        return true;
    }

private:
    // Only a change is set, so the repaint it asks for finds nothing more to do.
    void alignCut() {
        for (int col = 0; col < grid_->colCount(); ++col) {
            const Qt::Alignment now = grid_->alignment(col, 0);
            const bool left = (now & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
            if (TextCut(grid_, col, 0)) {
                // A header already at the left is not recorded; otherwise the alignment set here
                // would replace the designed one in the map.
                if (left) continue;
                designed_[col] = now;
                grid_->setAlignment(col, 0, Qt::AlignLeft | Qt::AlignVCenter);
            } else if (auto it = designed_.find(col); it != designed_.end()) {
                // Wide enough again: the designed alignment returns only if the header is still
                // left-aligned, so one set elsewhere meanwhile stays.
                if (left) grid_->setAlignment(col, 0, it->second);
                designed_.erase(it);
            }
        }
    }
    widgets::StringGrid* grid_;
    std::map<int, Qt::Alignment> designed_;
};

}  // namespace

// Takes the bytes from low to high as red, green and blue: 14281983 is 0xD9ECFF and gives red 255,
// green 236, blue 217.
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
    // Children inherit the form's palette, whose Base is now the fill colour, so each edit needs
    // its own Base. Null entries are allowed.
    for (QLineEdit* e : edits) {
        if (!e) continue;
        QPalette p = e->palette();
        p.setColor(QPalette::Base, c.edit);
        e->setPalette(p);
    }
}

void Notice(const QWidget* over, const std::string& text) {
    const QRect g = over ? over->geometry() : QRect();
    JoxMessage::Show(1, 0, text, g.x(), g.y(), g.width(), g.height(), IniTexte::Text("T_24", "", 99));
}

bool AskNoDefault(const QWidget* over, const std::string& text) {
    const QRect g = over ? over->geometry() : QRect();
    return JoxMessage::Show(765, 1, text, g.x(), g.y(), g.width(), g.height(), IniTexte::Text("T_24", "", 99)) ==
           JoxMessage::kYes;
}

// A null button and one that never had the property both give 0, which reads as not chosen.
int Tag(const QPushButton* button) { return button ? button->property("Tag").toInt() : 0; }

void SetChosen(QPushButton* button, bool chosen) {
    if (!button) return;
    // The tag is the state ChosenMode reads; the checked look is only display. A click toggles a
    // checkable button by itself, so tag and look agree again only after another SetChosen.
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
        // The focus chain is a ring, so the search ends at the starting control when no other can
        // take the focus.
        while (next && next != w && (!next->isVisible() || !next->isEnabled() || next->focusPolicy() == Qt::NoFocus))
            next = next->nextInFocusChain();
        if (next) next->setFocus(Qt::TabFocusReason);
    }
}

QLabel* Label(QWidget* parent, int x, int y, int width) { return Place(new QLabel(parent), "", x, y, width, 22); }

// The 6 is spare room beside the text: a widest caption of 130 pixels and a width of 120 give 136
// - 120 = 16. The labels must not be null and need their texts set first.
int CaptionOverflow(const std::vector<QLabel*>& labels, int width) {
    int need = 0;
    for (const QLabel* l : labels) need = std::max(need, l->fontMetrics().horizontalAdvance(l->text()) + 6);
    return std::max(0, need - width);
}

// Counts from the designed x and width, not the current ones, so repeated calls do not add up; y
// and height stay as they are.
void Shift(QWidget* widget, int x, int width, int dx, int dw) {
    widget->setGeometry(x + dx, widget->y(), width + dw, widget->height());
}

QLineEdit* Edit(QWidget* parent, const char* name, int maxLength, int x, int y, int width) {
    auto* edit = Place(new QLineEdit(parent), name, x, y, width, 24);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

QToolButton* ToolButton(QWidget* parent, const char* name, const char* text, int x, int y, int width) {
    auto* button = Place(new QToolButton(parent), name, x, y, width, 24);
    button->setText(text);
    return button;
}

QFrame* Panel(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* panel = Place(new QFrame(parent), name, x, y, width, height);
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

void SetUpDialog(QDialog* dialog, const char* name, int width, int height) {
    dialog->setObjectName(name);
    // setWindowFlags hides a widget that is already showing, so this belongs before the dialog is
    // shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setMinimumSize(width, height);
    dialog->resize(width, height);
}

QLabel* CreateTitle(QWidget* form, int width) {
    auto* title = new QLabel(form);
    title->setObjectName("pLTitel");
    title->setGeometry(16, 8, width, 28);
    QFont f = title->font();
    f.setPointSize(14);
    f.setBold(true);
    title->setFont(f);
    return title;
}

widgets::FormSize* CreateFormSize(QWidget* form, const char* name) {
    auto* size = new widgets::FormSize(form, name);
    size->setSaveName(widgets::formPlacesFile());
    size->setRestoreSize(false);
    return size;
}

NumberButtons CreateNumberButtons(QWidget* panel, int labelWidth, int buttonWidth, int step) {
    NumberButtons b;
    b.proposal = new QLabel(panel);
    b.proposal->setGeometry(8, 4, labelWidth, 20);
    const char* names[] = {"pBBabsolut", "pBBintern", "pBBfaktura"};
    // Runs parallel to names, so both lists must keep the same order. With a step of 110 the
    // buttons start at x 8, 118 and 228.
    QPushButton** targets[] = {&b.absolut, &b.intern, &b.faktura};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(panel);
        button->setObjectName(names[i]);
        button->setGeometry(8 + i * step, 28, buttonWidth, 28);
        *targets[i] = button;
    }
    return b;
}

void ShowNumberTexts(const NumberButtons& b) {
    const auto T = [](const char* key) { return QString::fromStdString(IniTexte::Text(key)); };
    b.proposal->setText(T("T_988"));
    b.intern->setText(T("T_989"));
    b.faktura->setText(T("T_813"));
    b.absolut->setText(T("T_990"));
    b.absolut->setToolTip(T("H_101"));
    b.intern->setToolTip(T("H_102"));
    b.faktura->setToolTip(T("H_103"));
    // Clears an earlier choice as well, so ShowChosenMode has to come after this call.
    for (QPushButton* button : {b.absolut, b.intern, b.faktura}) SetChosen(button, false);
}

dokuneu::NumberMode ChosenMode(const NumberButtons& b) {
    if (Tag(b.faktura) == 1) return dokuneu::NumberMode::Faktura;
    if (Tag(b.absolut) == 1) return dokuneu::NumberMode::Absolut;
    if (Tag(b.intern) == 1) return dokuneu::NumberMode::Intern;
    return dokuneu::NumberMode::None;
}

void ShowChosenMode(const NumberButtons& b, dokuneu::NumberMode mode) {
    SetChosen(b.absolut, mode == dokuneu::NumberMode::Absolut);
    SetChosen(b.intern, mode == dokuneu::NumberMode::Intern);
    SetChosen(b.faktura, mode == dokuneu::NumberMode::Faktura);
}

FootButtons CreateFootButtons(QFrame* bar) {
    FootButtons f;
    // Back and OK are placed from the right edge: a bar 600 wide puts them at 376 and 486, leaving
    // 14 free. The bar needs its final width before the call, since no layout moves them later.
    const int w = bar->width();
    f.help = new QPushButton("?", bar);
    f.help->setGeometry(8, 10, 30, 30);
    f.back = new QPushButton(bar);
    f.back->setObjectName("pBBzurueck");
    f.back->setGeometry(w - 224, 10, 100, 30);
    f.ok = new QPushButton(bar);
    f.ok->setObjectName("pBBok");
    f.ok->setGeometry(w - 114, 10, 100, 30);
    return f;
}

void NoDefault(const std::vector<QPushButton*>& buttons) {
    for (QPushButton* b : buttons) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

bool TakeEnter(QWidget* form, const QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    FocusNext(form);
    return true;
}

bool TakeCtrlX(QWidget* form, const QKeyEvent* event, QSize size) {
    if (event->key() != Qt::Key_X || !(event->modifiers() & Qt::ControlModifier)) return false;
    // A form of fixed size takes the new size as its fixed one.
    if (form->minimumSize() == form->maximumSize()) form->setFixedSize(size);
    else form->resize(size);
    // Resizing comes first because centring uses the new size: a form 800 wide over a window at x
    // 100 and 1200 wide goes to 100 + 400 / 2 = 300. Without a main window it stays in place.
    if (const QWidget* main = DocumentWindowWidget()) {
        const QRect m = main->geometry();
        form->move(m.x() + (m.width() - form->width()) / 2, m.y() + (m.height() - form->height()) / 2);
    }
    form->update();
    return true;
}

namespace {
class CtrlXPreview : public QObject {
public:
    CtrlXPreview(QWidget* form, QSize size) : QObject(form), form_(form), size_(size) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() != Qt::Key_X || !(k->modifiers() & Qt::ControlModifier)) return false;
        // ShortcutOverride comes before KeyPress. Accepting it makes Qt deliver the key as an
        // ordinary press instead of a shortcut; the resizing waits for that press, so it does not
        // run twice.
        if (event->type() == QEvent::KeyPress) TakeCtrlX(form_, k, size_);
        event->accept();
        return true;
    }

private:
    QWidget* form_;
    QSize size_;
};
}  // namespace

void PreviewCtrlX(QWidget* form, QSize size) {
    auto* preview = new CtrlXPreview(form, size);
    // The search goes through nested children but finds only those that exist now. The form itself
    // gets no filter, so a key that lands on it goes to its own handler.
    for (QWidget* child : form->findChildren<QWidget*>()) child->installEventFilter(preview);
}

}  // namespace documentdialogs

void RegisterDocumentDialogs() {
    // The folder is read inside the lambda, so the dialog gets the one current when it is created,
    // not the one at registration.
    RegisterDialog("TpFrmDokuNeu", [](QWidget* owner) -> QDialog* { return new TpFrmDokuNeu(owner, Dokument().aAliasOrdner); });
    RegisterDialog("TpFrmDokuKopieren", [](QWidget* owner) -> QDialog* { return new TpFrmDokuKopieren(owner); });
    RegisterDialog("TpFrmDokuAendern", [](QWidget* owner) -> QDialog* { return new TpFrmDokuAendern(owner); });
}

namespace documentdialogs {

void ShowCutTexts(widgets::StringGrid* grid) {
    // The earlier handler is kept by value and asked first; its text wins. A handler assigned to
    // the grid after this call would replace both.
    auto hint = grid->onGridHint;
    grid->onGridHint = [grid, hint](int col, int row, std::string& text) {
        if (hint) hint(col, row, text);
        if (text.empty() && TextCut(grid, col, row)) text = grid->cell(col, row);
    };
    grid->horizontalHeader()->viewport()->installEventFilter(new HeaderHints(grid));
}

}  // namespace documentdialogs
