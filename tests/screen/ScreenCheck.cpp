/*
 * Measures a laid-out Qt window from its live geometry and returns each thing the user could not
 * read or reach as a line of text. The finders walk the window's descendants and pass over
 * controls that are not shown or belong to another window. The caption checks work out the room
 * the widget style leaves for a text, put need and room into a Need, and let add() decide whether
 * that is a finding. hidden() runs the finders one after another. captions() and germanLeft() work
 * apart from it: the first keys the texts by place, the second compares two such maps. Nothing is
 * kept between calls, so a result holds only for the tab and size showing at that moment.
 */
#include "ScreenCheck.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

#include "platform/widgets/StringGrid.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace screencheck {
namespace {

// Position and size in one token: a rectangle at 10,20 that is 80 wide and 25 high reads "10,20
// 80x25".
std::string place(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// isVisible() is true only when the parents are visible too, so a control on a tab page not in
// front is passed over, and the caller has to bring up each page to have it checked. Child dialogs
// and pop-ups are windows of their own and are left out, as is a control without width or height.
bool shown(const QWidget* w) { return w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0; }

// Qt's own parts of a control (a combo box's line, a tab bar's arrows) are the control's business.
bool insideQtControl(const QWidget* w, const QWidget* window) {
    // The walk begins at the parent, so a combo box or tab bar is itself still examined; only what
    // lies inside it is skipped.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QTabBar*>(p)) return true;
    return false;
}

// The scrolled area a control lies in: what it cuts away is seen by scrolling.
const QAbstractScrollArea* scrolledBy(const QWidget* w, const QWidget* window) {
    // Testing for the viewport, not just for a scroll area among the parents, keeps out the area's
    // own bars and headers, which do not move with its contents. The innermost such area is
    // returned.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            return area;
    return nullptr;
}

// How many pixels of the control's width its parents cut away (up to a scrolled area's viewport).
int clippedWidth(const QWidget* w, const QWidget* window) {
    // The visible part is kept in the control's own coordinates: each parent's rectangle is mapped
    // into them and intersected. A control 100 wide at x 250 in a parent 300 wide keeps 50, so 50
    // are reported as cut. The window's own rectangle is applied before the walk ends.
    QRect seen = w->rect();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect r(w->mapFrom(p, QPoint(0, 0)), p->size());
        seen = seen.intersected(r);
        if (p == window) break;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            break;
    }
    // An empty intersection means nothing of the control is seen, even if it was lost by height
    // alone, so its whole width counts as cut.
    return seen.isEmpty() ? w->width() : w->width() - seen.width();
}

// The text as the user reads it, without markup or shortcut marks. A doubled ampersand is parked
// as character 1 while the single ones are removed, so "Save && &Close" becomes "Save & Close".
// Rich text is converted first, because its entities start with an ampersand too.
QString plain(QString text) {
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace("&&", QString(QChar(1)));
    text.remove('&');
    text.replace(QChar(1), "&");
    return text;
}

// Lines are measured one by one, since a font's advance takes no account of a line break; an empty
// text needs 0.
int widest(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// What a caption needs against what it has, in pixels. The callers fill it by position in braces,
// so the order of the fields must stay: text, width, room width, height, room height, slack. A
// direction left at 0 on both sides is never a finding.
struct Need {
    QString text;
    int width = 0, roomWidth = 0, height = 0, roomHeight = 0;
    // A pixel of the glyphs' side bearing may go; a control that elides its text (a tool button,
    // a tab) does so at the first pixel too many.
    int slack = 1;
};

// Adds a line only if one direction exceeds its room by more than the slack: with a slack of 1 and
// a room of 80, a text of 81 passes and one of 82 is told. The line gives both directions either
// way; the extra argument names the part of the control meant, such as a tab or a column.
void add(std::vector<std::string>& out, const QWidget* w, const Need& n, const std::string& what = {}) {
    const bool wide = n.width > n.roomWidth + n.slack, tall = n.height > n.roomHeight + n.slack;
    if (!wide && !tall) return;
    out.push_back(describe(w) + what + " cuts \"" + n.text.toStdString() + "\": needs " + std::to_string(n.width) +
                  "x" + std::to_string(n.height) + ", has " + std::to_string(n.roomWidth) + "x" +
                  std::to_string(n.roomHeight));
}

// The finding of a caption that has the room of the rectangle, less what its parents cut away.
void addIn(std::vector<std::string>& out, const QWidget* w, Need n, const QRect& room, int clipped) {
    // Only the width is reduced by what the parents cut. A room of 90 with 20 cut away leaves 70,
    // whichever side of the control the cut is on.
    n.roomWidth = room.width() - clipped;
    n.roomHeight = room.height();
    add(out, w, n);
}

// Judges a text label by its font and the rectangle left inside its frame, margin and indent. A
// single line too wide for a room more than twice as high as wide is measured along the height: 80
// pixels of text in a room of 20x100 are held against 100x20.
void label(std::vector<std::string>& out, QLabel* l, int clipped) {
    const QString text = plain(l->text());
    if (text.trimmed().isEmpty()) return;
    const QFontMetrics fm(l->font());
    const int m = l->margin();
    QRect room = l->contentsRect().adjusted(m, m, -m, -m);
    // Qt's default indent is negative and means automatic; only an indent set explicitly takes
    // room here.
    if (l->indent() > 0) room.adjust(l->indent(), 0, 0, 0);
    Need n{text};
    // A wrapped text adapts its lines to the room's width, so it is given no needed width and its
    // height is what counts. It is laid out in a rectangle far taller than needed, so that the
    // bounding height is not limited; the minimum of 1 guards against margins that leave no width.
    if (l->wordWrap()) {
        n.width = 0;
        n.height = fm.boundingRect(QRect(0, 0, std::max(1, room.width()), 100000), Qt::TextWordWrap, text).height();
    } else {
        n.width = widest(fm, text);
        n.height = fm.height() * int(text.count('\n') + 1);
    }
    // A tab's title label stands upright: its text runs along its height.
    if (!l->wordWrap() && !text.contains('\n') && room.height() > 2 * room.width() && n.width > room.width())
        room = room.transposed();
    addIn(out, l, n, room, clipped);
}

// Judges a button's caption. Each kind of button gives its text a different room, so the room is
// asked from the style where it has an answer for that kind and otherwise worked out from the
// button's rectangle. Buttons without text return at once; blankButtons() deals with those.
void button(std::vector<std::string>& out, QAbstractButton* b, int clipped) {
    const QString text = plain(b->text());
    if (text.trimmed().isEmpty()) return;
    const QFontMetrics fm(b->font());
    // Both rooms stay 0 here and are filled by addIn() once the kind of button is known.
    Need n{text, widest(fm, text), 0, fm.height() * int(text.count('\n') + 1), 0};
    QStyleOptionButton opt;
    // initFrom() copies the button's rectangle and state, without which the style could not say
    // what room it leaves at this size.
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QRect room;
    if (qobject_cast<QCheckBox*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    } else if (qobject_cast<QRadioButton*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    } else if (auto* t = qobject_cast<QToolButton*>(b)) {
        // A tool button that shows an arrow or only its picture draws no text, so its caption
        // cannot be cut. One that follows the style is taken as picture only as soon as it has an
        // icon.
        if (t->arrowType() != Qt::NoArrow || t->toolButtonStyle() == Qt::ToolButtonIconOnly ||
            (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonFollowStyle))
            return;
        const int frame = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
        room = t->rect().adjusted(frame, frame, -frame, -frame);
        // The picture stands left of the text with a gap of 4: a 16 pixel icon takes 20 from the
        // room. With the text underneath, the icon takes height instead.
        if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            room.adjust(t->iconSize().width() + 4, 0, 0, 0);
        if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            room.adjust(0, t->iconSize().height() + 2, 0, 0);
        // In this mode the menu arrow has a section of its own at the right edge, which the text
        // cannot use.
        if (t->menu() && t->popupMode() == QToolButton::MenuButtonPopup)
            room.adjust(0, 0, -t->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, t), 0);
        n.slack = 0;
    } else if (qobject_cast<QPushButton*>(b)) {
        // The style's contents rectangle is shared by icon and text, so the icon and its gap of 4
        // are taken off before comparing.
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (!b->icon().isNull()) room.adjust(b->iconSize().width() + 4, 0, 0, 0);
    } else {
        // Qt's own buttons (a tool box's section headers) draw their text in their whole width.
        room = b->rect().adjusted(4, 0, -4, 0);
        if (!b->icon().isNull()) room.adjust(b->iconSize().width() + 4, 0, 0, 0);
    }
    addIn(out, b, n, room, clipped);
}

// Asks the style where it would put the title and compares the title's right edge with the visible
// width of the box. Heights stay 0 on both sides and are not judged.
void groupTitle(std::vector<std::string>& out, QGroupBox* g, int clipped) {
    const QString text = plain(g->title());
    if (text.trimmed().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The check box moves the title to the right, so leaving it out would make a checkable box's
    // title seem to fit when it does not.
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.textAlignment = g->alignment();
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // right() is the last pixel inside the rectangle, hence the 1 added: a title covering 10 to
    // 109 needs 110 and is cut in a box 100 wide.
    Need n{text, label.right() + 1, g->width() - clipped, 0, 0};
    add(out, g, n, " title");
}

// Judges each visible tab's text on its own, by width only, so that one bar can give several
// findings, told apart by the tab's index.
void tabs(std::vector<std::string>& out, QTabBar* bar, int clipped) {
    const QFontMetrics fm(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i)) continue;
        const QString text = plain(bar->tabText(i));
        if (text.trimmed().isEmpty()) continue;
        // The room the tab bar gives its text (and elides it to, when it elides).
        QStyleOptionTab opt;
        // initFrom() sets the rectangle of the whole bar; the tab's own has to be put in after it,
        // or the style would answer for the bar.
        opt.initFrom(bar);
        opt.rect = bar->tabRect(i);
        opt.text = bar->tabText(i);
        opt.shape = bar->shape();
        opt.icon = bar->tabIcon(i);
        opt.iconSize = bar->iconSize();
        opt.documentMode = bar->documentMode();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
        // A tab that reaches beyond what the user sees of the bar loses what lies beyond.
        const int width = room.width() - std::max(0, opt.rect.right() + 1 - (bar->width() - clipped));
        // What the parents cut is counted at the bar's right end. In a bar 200 wide with 30 cut
        // away, 170 are seen; a tab ending at 190 loses 20 of its text room. A bar that elides
        // gets no slack, because it shortens the text at the first pixel missing.
        Need n{text, fm.horizontalAdvance(text), width, 0, 0, bar->elideMode() == Qt::ElideNone ? 1 : 0};
        add(out, bar, n, " tab " + std::to_string(i));
    }
}

// The titles of the grid's columns: the title row in its header, measured as the header draws its
// sections, and further fixed rows in their cells (a margin of 2 on each side).
void gridTitles(std::vector<std::string>& out, widgets::StringGrid* grid) {
    // Row 0 is measured through the header's model and style, the other fixed rows through the
    // grid's cells. Columns of width 0 are hidden and give no finding.
    QHeaderView* header = grid->horizontalHeader();
    QAbstractItemModel* model = header->model();
    for (int col = 0; col < grid->colCount(); ++col) {
        if (grid->colWidth(col) <= 0) continue;
        const std::string column = " column " + std::to_string(col);
        if (header->isVisible() && model && !header->isSectionHidden(col) && header->sectionSize(col) > 0) {
            const QString text = model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
            if (!text.trimmed().isEmpty()) {
                // A font the model gives for the column wins over the header's own, so a bold
                // title is measured as bold.
                const QVariant font = model->headerData(col, Qt::Horizontal, Qt::FontRole);
                const QFontMetrics fm(font.isValid() ? font.value<QFont>() : header->font());
                QStyleOptionHeader opt;
                opt.initFrom(header);
                opt.state |= QStyle::State_Horizontal;
                opt.orientation = Qt::Horizontal;
                opt.rect = QRect(0, 0, header->sectionSize(col), header->height());
                opt.section = col;
                opt.text = text;
                // The arrow of the sorted column takes its room from the title.
                const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() == col;
                // The indicator must be set before the style is asked for the label's rectangle;
                // with it the style keeps the arrow's space free, and the same title may fit
                // unsorted but not sorted.
                if (sorted)
                    opt.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                           : QStyleOptionHeader::SortUp;
                const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
                Need n{text, widest(fm, text), room.width(), fm.height() * int(text.count('\n') + 1), room.height()};
                add(out, grid, n, column + (sorted ? " title beside its sort arrow" : " title"));
            }
        }
        // Starts at 1 because row 0 was dealt with as the header.
        for (int row = 1; row < grid->fixedRows(); ++row) {
            // Of merged cells only the base cell is measured, so a title spanning several columns
            // is not told again for each of them.
            if (grid->isMerged(col, row) && grid->mergeBase(col, row) != std::pair{col, row}) continue;
            const QString text = QString::fromStdString(grid->shownText(col, row));
            const QRect cell = grid->cellRect(col, row);
            if (text.trimmed().isEmpty() || cell.isEmpty()) continue;
            const QFontMetrics fm(grid->cellFont(col, row));
            Need n{text, widest(fm, text), cell.width() - 4, fm.height() * int(text.count('\n') + 1), cell.height() - 4};
            add(out, grid, n, column + " row " + std::to_string(row));
        }
    }
}

}  // namespace

// Names a control in the findings: class and object name, as in QPushButton 'pOk', or the class
// alone if it has no name.
std::string describe(const QWidget* w) {
    std::string s = w->metaObject()->className();
    if (!w->objectName().isEmpty()) s += " '" + w->objectName().toStdString() + "'";
    return s;
}

// Compares only children of the same parent, since their geometry is given in that parent's
// coordinates, and takes each pair once. Overlaps between controls of different parents show up,
// if at all, as an overlap of containers.
std::vector<std::string> overlaps(QWidget* window) {
    std::vector<std::string> out;
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents.prepend(window);
    for (QWidget* p : parents) {
        // The window is exempted from the test because shown() rejects anything that is a window.
        if (p != window && (!shown(p) || p->window() != window)) continue;
        // The pages of a stacked widget share one place by design.
        if (qobject_cast<QStackedWidget*>(p) || insideQtControl(p, window)) continue;
        // What an item view shows in its cells (the grid's editor among it) is the view's.
        if (auto* view = qobject_cast<QAbstractItemView*>(p->parentWidget()); view && view->viewport() == p) continue;
        std::vector<QWidget*> kids;
        for (QObject* o : p->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && shown(c)) kids.push_back(c);
        for (std::size_t i = 0; i < kids.size(); ++i)
            for (std::size_t j = i + 1; j < kids.size(); ++j) {
                const QRect common = kids[i]->geometry().intersected(kids[j]->geometry());
                // A shared edge of one pixel is tolerated. Two controls 100x20 at 0,0 and 0,18
                // share 100x2 and are told; with the second at 0,19 they are not.
                if (common.width() < 2 || common.height() < 2) continue;
                out.push_back(describe(kids[i]) + " " + place(kids[i]->geometry()) + " and " + describe(kids[j]) + " " +
                              place(kids[j]->geometry()) + " lie over one another in " + describe(p));
            }
    }
    return out;
}

// Sends each visible control to the check for its kind. The rooms come from the current geometry,
// so the window has to be laid out at the size to be judged.
std::vector<std::string> cutCaptions(QWidget* window) {
    std::vector<std::string> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w) || w->window() != window || insideQtControl(w, window)) continue;
        // What a scrolled area hides can be scrolled into view and is not counted as cut, but the
        // caption must still fit into the control itself.
        const int clipped = scrolledBy(w, window) ? 0 : clippedWidth(w, window);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label that carries a picture has no caption to measure.
            if (l->pixmap().isNull()) label(out, l, clipped);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            button(out, b, clipped);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            groupTitle(out, g, clipped);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            tabs(out, t, clipped);
        } else if (auto* grid = qobject_cast<widgets::StringGrid*>(w)) {
            gridTitles(out, grid);
        }
    }
    return out;
}

// Looks at push buttons and tool buttons only: check boxes and radio buttons may stand without a
// caption, and a tool button with an arrow shows that. A caption of blanks counts as none.
std::vector<std::string> blankButtons(QWidget* window) {
    std::vector<std::string> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!shown(b) || b->window() != window || insideQtControl(b, window)) continue;
        if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
        if (auto* t = qobject_cast<QToolButton*>(b); t && t->arrowType() != Qt::NoArrow) continue;
        if (b->text().trimmed().isEmpty() && b->icon().isNull()) out.push_back(describe(b) + " shows neither a text nor a picture");
    }
    return out;
}

// The layout that holds the control itself (nested layouts searched), or none.
const QLayout* holder(const QLayout* layout, const QWidget* w) {
    // Ends the search for items that hold a widget or a space, whose layout is null, and also
    // answers for a parent without any layout. Two buttons of such a parent both get null and so
    // count as side by side.
    if (!layout) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) return layout;
        if (const QLayout* inner = holder(item->layout(), w)) return inner;
    }
    return nullptr;
}

// Finds neighbouring buttons whose captions can be mistaken for one another. Each button is
// compared with those met before it, so a pair is told once.
std::vector<std::string> alikeButtons(QWidget* window) {
    std::vector<std::string> out;
    std::vector<std::pair<const QAbstractButton*, QString>> seen;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!shown(b) || b->window() != window || insideQtControl(b, window)) continue;
        if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
        // Shortcut marks, outer blanks and case are dropped for the comparison, so "&Import" and
        // "import" are the same word; the finding itself quotes the captions in their own case.
        const QString text = plain(b->text()).trimmed().toLower();
        // Signs ("...", "?") say what they do by their place.
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) continue;
        for (const auto& [other, otherText] : seen) {
            // Side by side: one parent, one row or column of its layout.
            if (other->parentWidget() != b->parentWidget() ||
                holder(b->parentWidget()->layout(), b) != holder(b->parentWidget()->layout(), other))
                continue;
            const QString& shorter = text.size() < otherText.size() ? text : otherText;
            const QString& longer = text.size() < otherText.size() ? otherText : text;
            // The same word, or one word in two forms ("Importa", "Importare"); short signs such as
            // "A" and "ABC" are no word, nor levels told by their stars ("Z***", "Z****").
            const auto letters = std::count_if(shorter.begin(), shorter.end(), [](QChar c) { return c.isLetter(); });
            // The shorter text needs at least 4 letters and the longer may add at most 3
            // characters: "importa" and "importare" differ by 2 and are told, "import" and
            // "importieren" differ by 5 and are not.
            if (shorter == longer || (letters >= 4 && longer.startsWith(shorter) && longer.size() - shorter.size() <= 3))
                out.push_back(describe(other) + " and " + describe(b) + " read alike: \"" + plain(other->text()).toStdString() +
                              "\", \"" + plain(b->text()).toStdString() + "\"");
        }
        // Added only after the comparisons, otherwise the button would be found alike to itself.
        seen.emplace_back(b, text);
    }
    return out;
}

// Reduces a caption to what is compared between languages: trailing colons and ellipsis characters
// go, so "Name:" and "Name" are equal. Three separate dots are not the ellipsis character and
// stay.
std::string normal(const QString& text) {
    QString t = plain(text).trimmed();
    while (t.endsWith(':') || t.endsWith(QChar(0x2026))) t.chop(1);
    return t.trimmed().toStdString();
}

namespace {

// The control's place: the names from the window down; an unnamed control by class and rank
// among its parent's children of that class.
std::string placeOf(const QWidget* w, const QWidget* window) {
    // Builds the path from the control upwards, putting each parent's step in front, and leaves
    // out the window itself, for example "pPanel/QLabel#2".
    std::string path;
    for (const QWidget* c = w; c && c != window; c = c->parentWidget()) {
        std::string step = c->objectName().toStdString();
        if (step.empty()) {
            // Counts the earlier siblings of exactly the same class, from 0. The rank matches
            // between two languages only if the children are created in the same order, since
            // captions() uses this path as its key.
            int rank = 0;
            if (const QObject* p = c->parent())
                for (const QObject* o : p->children()) {
                    if (o == c) break;
                    if (o->metaObject() == c->metaObject()) ++rank;
                }
            step = std::string(c->metaObject()->className()) + "#" + std::to_string(rank);
        }
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

}  // namespace

// Collects the visible captions by place. Two results can be compared only if the window was in
// the same state for both, with the same tab in front. Texts empty after normal() are not stored,
// and a second control with the same path replaces the first one's entry.
Captions captions(QWidget* window) {
    Captions out;
    const auto put = [&out](const std::string& where, const QString& text) {
        const std::string n = normal(text);
        if (!n.empty()) out[where] = n;
    };
    put("title", window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w) || w->window() != window || insideQtControl(w, window)) continue;
        const std::string where = placeOf(w, window);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            put(where, l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            put(where, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            put(where + " title", g->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) put(where + " tab " + std::to_string(i), bar->tabText(i));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // A list the user types into holds his values; a list to choose from, the program's.
            if (c->isEditable()) continue;
            for (int i = 0; i < c->count(); ++i) put(where + " item " + std::to_string(i), c->itemText(i));
        } else if (auto* grid = qobject_cast<widgets::StringGrid*>(w)) {
            // Takes in row 0 as well as the further fixed rows; the contents below them are data
            // and are not collected.
            for (int row = 0; row < grid->fixedRows(); ++row)
                for (int col = 0; col < grid->colCount(); ++col)
                    if (grid->colWidth(col) > 0)
                        put(where + " column " + std::to_string(col) + " row " + std::to_string(row),
                            QString::fromStdString(grid->shownText(col, row)));
        }
    }
    return out;
}

// Tells the captions of another language that still equal the German one at the same place. A
// place the German map does not have, or a text listed as alike in both, is no finding.
std::vector<std::string> germanLeft(const Captions& german, const Captions& own, const std::set<std::string>& alike,
                                    const std::set<std::string>& tenants) {
    std::vector<std::string> out;
    for (const auto& [where, text] : own) {
        const auto de = german.find(where);
        if (de == german.end() || de->second != text || alike.count(text)) continue;
        // What a control of the tenant's own texts shows is the tenant's.
        const QStringList steps = QString::fromStdString(where).split(' ').front().split('/');
        // The key is cut at its first space, which drops endings such as " tab 2", and then split
        // into its steps. One listed step is enough, so naming a container exempts everything
        // within it.
        if (std::any_of(steps.begin(), steps.end(), [&](const QString& s) { return tenants.count(s.toStdString()) > 0; }))
            continue;
        // A path or an address is no word of a language.
        if (text.find('\\') != std::string::npos || text.find("://") != std::string::npos) continue;
        // Numbers, signs and the words that read alike everywhere ("Total 1)", "Mandant: Muster").
        const QStringList words = QString::fromStdString(text).split(QRegularExpression("[^\\p{L}]+"), Qt::SkipEmptyParts);
        // Each word must be listed in exactly this spelling. A text without letters gives no
        // words, for which all_of is true, so plain numbers are passed over too.
        if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return alike.count(w.toStdString()) > 0; }))
            continue;
        out.push_back(where + " reads German \"" + text + "\"");
    }
    return out;
}

// Two rules: no item view may open scrolled sideways, and a grid's columns must all lie within its
// viewport. Grids named as wider by design are excused from the second rule only.
std::vector<std::string> gridViews(QWidget* window, const std::set<std::string>& widerByDesign) {
    std::vector<std::string> out;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!shown(view) || view->window() != window) continue;
        const QScrollBar* across = view->horizontalScrollBar();
        if (across && across->value() > across->minimum())
            out.push_back(describe(view) + " opens scrolled " + std::to_string(across->value() - across->minimum()) +
                          " away from its first column");
        auto* grid = qobject_cast<widgets::StringGrid*>(view);
        if (!grid || widerByDesign.count(grid->objectName().toStdString())) continue;
        // The viewport's width already excludes a vertical scroll bar, so a column hidden behind
        // one counts as out of view.
        const int room = grid->viewport()->width();
        for (int col = 0; col < grid->colCount(); ++col) {
            if (grid->colWidth(col) <= 0 || grid->horizontalHeader()->isSectionHidden(col)) continue;
            const int left = grid->columnViewportPosition(col), right = left + grid->columnWidth(col);
            // One pixel beyond the right edge is allowed: with a room of 300 a column ending at
            // 301 passes, and one ending at 302 is told.
            if (left >= 0 && right <= room + 1) continue;
            out.push_back(describe(grid) + " column " + std::to_string(col) + " \"" + grid->shownText(col, 0) +
                          "\" lies out of view: " + std::to_string(left) + ".." + std::to_string(right) + " in " +
                          std::to_string(room));
            // The first column out of view stands for the rest; one line per grid is enough.
            break;
        }
    }
    return out;
}

std::vector<std::string> panelScrollBars(QWidget* window) {
    std::vector<std::string> out;
    for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        if (!shown(bar) || bar->window() != window || insideQtControl(bar, window)) continue;
        // The bars of a grid, a list or a text editor: these scroll what they hold.
        const QAbstractScrollArea* area = nullptr;
        // The bar is not a direct child of its area, so the parents are searched for the area that
        // names this very bar as its own. The nearest area is not taken blindly, as it could be
        // one that merely contains the bar.
        for (QWidget* p = bar->parentWidget(); p && p != window && !area; p = p->parentWidget())
            if (auto* a = qobject_cast<QAbstractScrollArea*>(p); a && (a->horizontalScrollBar() == bar || a->verticalScrollBar() == bar))
                area = a;
        if (area && (qobject_cast<const QAbstractItemView*>(area) || qobject_cast<const QTextEdit*>(area) ||
                     qobject_cast<const QPlainTextEdit*>(area)))
            continue;
        // A bar that belongs to no area is told too, with its parent named in place of the area.
        out.push_back(describe(bar) + " shows a scroll bar on the panel " +
                      (area ? describe(area) : describe(bar->parentWidget())));
    }
    return out;
}

// With the search footer open, its two buttons must show a word. A text without any letter, the
// empty one included, is a finding; a footer button that is hidden is not looked at.
std::vector<std::string> searchBars(QWidget* window) {
    std::vector<std::string> out;
    for (widgets::StringGrid* grid : window->findChildren<widgets::StringGrid*>()) {
        if (!shown(grid) || grid->window() != window || !grid->searchFooterVisible()) continue;
        for (const QToolButton* b : {grid->searchFooterNext(), grid->searchFooterPrevious()}) {
            const QString text = plain(b->text());
            if (b->isVisible() && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
                out.push_back(describe(grid) + " search bar's " + describe(b) + " shows \"" + text.toStdString() +
                              "\" where its owner gives a word");
        }
    }
    return out;
}

std::vector<std::string> cutFields(QWidget* window) {
    std::vector<std::string> out;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // In the other echo modes the field does not show its text as it is, so the text's width
        // would say nothing.
        if (!shown(e) || e->window() != window || insideQtControl(e, window) || e->echoMode() != QLineEdit::Normal) continue;
        // The line inside a spin box belongs to that control and is not judged as a field.
        if (qobject_cast<QAbstractSpinBox*>(e->parentWidget())) continue;
        // What a grid's editor holds is the grid's cell.
        if (scrolledBy(e, window)) continue;
        const QString text = e->text();
        if (text.isEmpty()) continue;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        // The style takes the frame off the contents by this line width, so a field without a
        // frame has to pass 0.
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QMargins m = e->textMargins();
        // The line keeps two pixels each side of its text.
        const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - m.left() - m.right() - 4;
        const int need = QFontMetrics(e->font()).horizontalAdvance(text);
        // With contents 100 wide and no margins the room is 96: a text of 97 still passes, one of
        // 98 is told.
        if (need > room + 1)
            out.push_back(describe(e) + " cuts what it holds \"" + text.toStdString() + "\": needs " + std::to_string(need) +
                          ", has " + std::to_string(room));
    }
    return out;
}

// Runs the finders that need only the window and joins their lines in a fixed order. The
// comparison of languages is not among them, because germanLeft() needs the captions of two runs.
std::vector<std::string> hidden(QWidget* window, const std::set<std::string>& widerByDesign) {
    std::vector<std::string> out = overlaps(window);
    for (std::string& c : cutCaptions(window)) out.push_back(std::move(c));
    for (std::string& c : blankButtons(window)) out.push_back(std::move(c));
    for (std::string& c : alikeButtons(window)) out.push_back(std::move(c));
    for (std::string& c : gridViews(window, widerByDesign)) out.push_back(std::move(c));
    for (std::string& c : panelScrollBars(window)) out.push_back(std::move(c));
    for (std::string& c : searchBars(window)) out.push_back(std::move(c));
    for (std::string& c : cutFields(window)) out.push_back(std::move(c));
    return out;
}

// Renders the window with its children into a PNG and returns the file's path. The name becomes
// part of the file name, so a second picture with the same name replaces the first. An existing
// directory is no error; one that cannot be created throws.
fs::path shot(QWidget* window, const std::string& name) {
    const fs::path dir = TESSARO_SAMPLES;
    fs::create_directories(dir);
    const fs::path png = dir / ("screen-" + name + ".png");
    window->grab().save(QString::fromStdString(png.string()));
    return png;
}

}  // namespace screencheck
