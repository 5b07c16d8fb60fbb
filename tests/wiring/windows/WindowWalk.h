#pragma once
// The walk over the windows that store, other than the document window: each opened from the main
// window as the user opens it on the demo tenant, a value typed into one of its fields and left
// open (the window is not the active one, so no focus move ends the edit), then one way out taken
// (a tab change, OK, the close box), and the window opened again: the value is stored and shown, or
// the window's rule holds (its question answered yes; dropped where the window drops what is not
// saved). A scan of each window's widgets fails when an editable one has no row in the table.
#include "AcceptanceDocuments.h"
#include "EditableWidgets.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace acceptance {
namespace windowwalk {

// What the close box does with a change not stored: stores it, asks T_141 (answered yes, which
// stores it), or drops it.
enum class Rule { Stores, Asks, Drops };

// Escape cancels what is typed; Enter is the keyboard's OK (on a window whose default button is OK).
enum class Way { Tab, Ok, CloseBox, Escape, Enter };
inline const char* Name(Way w) {
    const char* names[] = {"tab change", "OK", "close box", "Escape", "Enter"};
    return names[static_cast<int>(w)];
}
// The value of each way out, so that no way finds the value an earlier one stored: '#' becomes
// the way's digit; "a|b|c|d|e" gives a to the tab change, b to OK, c to the close box, d to Escape
// and e to Enter (Escape and Enter take the close box's and OK's when the text has three).
inline char Digit(Way w) { return static_cast<char>('1' + static_cast<int>(w)); }
inline std::string ForWay(std::string text, Way w) {
    if (text.find('|') != std::string::npos) {
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            const std::size_t bar = text.find('|', from);
            parts.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        std::size_t i = static_cast<std::size_t>(w);
        if (i >= parts.size()) i = w == Way::Escape ? 2 : 1;
        return parts[std::min(i, parts.size() - 1)];
    }
    for (char& c : text)
        if (c == '#') c = Digit(w);
    return text;
}

// Where a value is stored, read back as text ('#' in a key or a select is the way's digit).
using Stored = std::function<std::string(Way)>;

inline Stored Ini(std::string section, std::string key) {
    return [section, key](Way) { return JoxAppData().ReadString(section, key, "<missing>"); };
}
// The first column of the first row the select gives on the file of a database kind.
inline Stored Db(int kind, std::string select, std::string group) {
    return [kind, select, group](Way w) {
        std::string v = "<no file>";
        if (TpSQLitefrm::JoxSqlConnect_DB(kind, group, "")) {
            db::DataSet d = TpSQLitefrm::connection().select(ForWay(select, w));
            v = d.ok() && !d.isEmpty() ? d.rows().front()[0].toString() : "<none>";
        }
        TpSQLitefrm::CloseDataBase();
        return v;
    };
}

// An editable field of a window: a value typed into it and where it is stored.
struct Field {
    Field() = default;
    Field(std::string w, std::string t, Stored s, std::string e, std::string sh = "")
        : widget(std::move(w)), typed(std::move(t)), stored(std::move(s)), expected(std::move(e)), shown(std::move(sh)) {}
    // A cell of a grid.
    static Field Cell(std::string grid, int c, int r, std::string t, Stored s, std::string e, std::string sh = "") {
        Field f(std::move(grid), std::move(t), std::move(s), std::move(e), std::move(sh));
        f.col = c;
        f.row = r;
        return f;
    }
    Field& on(std::string tab) {
        page = std::move(tab);
        return *this;
    }
    Field& closing(Rule r) {
        close = r;
        closeSet = true;
        return *this;
    }
    std::string widget;      // object name, or "<parent's name>/<class>" for a widget without one
    int col = -1, row = -1;  // the cell of a grid
    std::string page;        // "<tab bar or tab widget>:<index>" chosen first; "" none
    std::string typed;       // '#' becomes the way's digit
    Stored stored;
    std::string expected;    // as stored ('#' the way's digit)
    std::string shown;       // as the reopened window shows it; "" the typed text
    Rule close = Rule::Stores;  // the field's own rule on the close box, when closeSet
    bool closeSet = false;
    std::string extra;          // what the window's steps need of the row (the number of its record)
    bool anyRow = false;        // a grid's list that closes its gaps: the value shown in any row
};

// Shown "-": the window opens empty again (a dialog for a new record), what it stored is shown elsewhere.
inline const char* kShownElsewhere = "-";

struct Window {
    std::string name;  // the window's class
    // Opens the window as the user does and runs `inside` in it (from inside its modal loop); the
    // windows on the way are answered through `when` (the walk's queue of modal windows).
    std::function<void(std::function<void(ModalAction)> when, TpMainfrm& main, std::function<void(QDialog*)> inside)>
        open;
    std::string document;      // a document opened from the browser first ("" none)
    // What the user does once before (another window's values the walk needs).
    std::function<void(std::function<void(ModalAction)> when, TpMainfrm& main)> first;
    std::string ok;            // the button that stores, by name or by its caption's text key; "" none
    int storeNotices = 0;      // the notices a store shows (a confirmation), answered by their button
    Rule close = Rule::Stores;
    std::vector<Field> fields;
    // Editable widgets that no row needs, each with its reason.
    std::map<std::string, std::string> excluded;
    // Before a field is typed into: what a store of it needs besides (typed as the user types).
    std::function<void(QDialog*, const Field&, Way)> prepare;
    // After the window is opened again: the stored value brought into view (an address loaded).
    std::function<void(QDialog*, const Field&, Way)> reveal;
    std::string revealsInto;  // the field the look-up is typed into
};

inline Stored Db(int kind, std::string select) { return Db(kind, std::move(select), ""); }
// The value when a row of the table holds it in that column, else "<none>".
inline Stored Has(int kind, const char* column, std::string value, std::string table = "JoxTable") {
    return [=](Way w) {
        return Db(kind, std::string("SELECT ") + column + " FROM " + table + " WHERE " + column + " = '" +
                            ForWay(value, w) + "'")(w);
    };
}

// The text when the stored value contains it (a rich text holding what was typed), else what is stored.
inline Stored Contains(Stored stored, std::string text) {
    return [stored, text](Way w) {
        const std::string v = stored(w);
        const std::string t = ForWay(text, w);
        return v.find(t) != std::string::npos ? t : v;
    };
}

using editwalk::EditableWidgets;
using editwalk::KeyOf;

inline QWidget* FindWidget(QWidget* window, const std::string& key) {
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && KeyOf(w) == key) return w;
    return nullptr;
}

// What the widget shows: a line's text, a text box's plain text, a cell.
inline std::string ShownText(QWidget* w, const Field& f) {
    if (auto* g = qobject_cast<widgets::StringGrid*>(w)) return g->cell(f.col, f.row);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* r = qobject_cast<widgets::RichEdit*>(w)) return r->toPlainText().trimmed().toStdString();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText().toStdString();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText().toStdString();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
    return "<not a field>";
}

}  // namespace windowwalk
}  // namespace acceptance
