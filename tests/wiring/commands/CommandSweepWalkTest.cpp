// Every command of the main window, found in the window at run time: each action of its menu bar
// and toolbars, each button of the document's tabs and each key the command layer declares. A
// scan fails on one without a declaration; the sweep triggers each once from a fresh start, with
// no document, an offer, an invoice or a time-and-material document open in turn and a value left
// open in a field drawn in a fixed rotation over the tabs' grids and fields, and checks what the
// declaration says. COMMANDS_SWEEP_FULL=1 runs every document with every way out.
#include "CommandsWalk.h"
#include "../leaving/LeavingControls.h"

#include "foundation/JoxStrings.h"
#include "platform/os/Environment.h"
#include "platform/os/Regional.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "reports/TpTSRapport.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <map>
#include <cmath>
#include <optional>

namespace acceptance::commandswalk {
namespace {

// --- what the window holds ------------------------------------------------------------------------

struct Found {
    std::string name;
    commands::Trigger trigger;
    QObject* object;
};

bool InsideComposite(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QScrollBar*>(p) || qobject_cast<const QCalendarWidget*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QLineEdit*>(p) || qobject_cast<const QToolBox*>(p))
            return true;
    return false;
}

void MenuActions(QMenu* menu, std::vector<Found>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) {
            // A submenu is a command only where it runs one on opening.
            if (commands::Find(a->objectName().toStdString())) out.push_back({a->objectName().toStdString(), commands::Trigger::Menu, a});
            MenuActions(a->menu(), out);
            continue;
        }
        out.push_back({a->objectName().toStdString(), commands::Trigger::Menu, a});
    }
}

// The commands the window has: its menu tree, its toolbars, the buttons of the document's tabs.
std::vector<Found> Scan(TpMainfrm& w) {
    std::vector<Found> out;
    for (QAction* a : w.menuBar()->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) {
            if (commands::Find(a->objectName().toStdString())) out.push_back({a->objectName().toStdString(), commands::Trigger::Menu, a});
            MenuActions(a->menu(), out);
        } else {
            out.push_back({a->objectName().toStdString(), commands::Trigger::Menu, a});
        }
    }
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && !qobject_cast<QWidgetAction*>(a)) out.push_back({a->objectName().toStdString(), commands::Trigger::Toolbar, a});
        for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
            if (!InsideComposite(b, bar) && b->objectName() != "qt_toolbar_ext_button")
                out.push_back({b->objectName().toStdString(), commands::Trigger::Toolbar, b});
    }
    for (QAbstractButton* b : w.pPCDokument->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) || InsideComposite(b, w.pPCDokument)) continue;
        out.push_back({b->objectName().toStdString(), commands::Trigger::TabButton, b});
    }
    return out;
}

// Whether the user can reach the item through the menus: every menu on its way shown.
bool Reachable(const QList<QAction*>& actions, const QAction* item, bool& found) {
    for (QAction* a : actions) {
        if (a == item) {
            found = true;
            return a->isVisible();
        }
        if (a->menu()) {
            const bool inside = Reachable(a->menu()->actions(), item, found);
            if (found) return inside && a->isVisible();
        }
    }
    return false;
}

// --- the rotation --------------------------------------------------------------------------------

enum class Doc { None, Offer, Invoice, Regie };
const char* Name(Doc d) {
    switch (d) {
    case Doc::None: return "none";
    case Doc::Offer: return "offer";
    case Doc::Invoice: return "invoice";
    case Doc::Regie: return "regie";
    }
    return "?";
}

enum class Out { Ok, Escape, CloseBox };
const char* Name(Out o) {
    switch (o) {
    case Out::Ok: return "OK";
    case Out::Escape: return "Escape";
    case Out::CloseBox: return "close box";
    }
    return "?";
}

// The fields a value is typed into and left open: those the leaving table types (not clicks or
// choices), of the tabs the document of that kind has with the rows the table names.
std::vector<Row> Fields(Doc d) {
    std::vector<Row> out;
    for (const Row& r : leaving::Table()) {
        if (r.input != leaving::Input::Over && r.input != leaving::Input::After) continue;
        if (r.index || r.part == leaving::Part::Measurement) continue;
        const bool fits = d == Doc::Offer ? r.part != leaving::Part::Report
                        : d == Doc::Invoice ? r.part == leaving::Part::Header || r.part == leaving::Part::Texts ||
                                                  r.part == leaving::Part::Conditions
                        : d == Doc::Regie ? r.part == leaving::Part::Header || r.part == leaving::Part::Texts ||
                                                r.part == leaving::Part::Report
                                          : false;
        if (fits) out.push_back(r);
    }
    return out;
}


bool IsNumber(const std::string& v) {
    return !v.empty() && v.find_first_not_of("0123456789.") == std::string::npos && std::isdigit(static_cast<unsigned char>(v[0]));
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Case {
    std::string command;
    Doc doc;
    Out out;
    std::size_t field;  // index into Fields(doc), taken modulo its size
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.command << " in " << Name(c.doc) << ", " << Name(c.out) << ", field " << c.field; }

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string n = info.param.command + "_" + Name(info.param.doc) + "_" + std::to_string(static_cast<int>(info.param.out)) + "_" +
                    std::to_string(info.param.field);
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

// Every declared command once, its document, way out and field drawn in rotation; the full
// product when asked.
std::vector<Case> Cases() {
    const bool full = os::getEnv("COMMANDS_SWEEP_FULL") == "1";
    std::vector<Case> out;
    std::size_t n = 0;
    for (const commands::Command& c : commands::All()) {
        if (full) {
            for (Doc d : {Doc::None, Doc::Offer, Doc::Invoice, Doc::Regie})
                for (Out o : {Out::Ok, Out::Escape, Out::CloseBox})
                    for (std::size_t f = 0, count = std::max<std::size_t>(1, Fields(d).size()); f < count; ++f) out.push_back({c.name, d, o, f});
            continue;
        }
        const Doc d = static_cast<Doc>(n % 4);
        out.push_back({c.name, d, static_cast<Out>((n / 4) % 3), n});
        ++n;
    }
    return out;
}

// --- the walk --------------------------------------------------------------------------------------

class CommandScan : public CommandsWalk {};

TEST_F(CommandScan, EveryCommandOfTheWindowIsDeclared) {
    TpMainfrm& w = begin();
    open("OF-001");
    std::vector<std::string> undeclared;
    for (const Found& f : Scan(w)) {
        const commands::Command* c = f.name.empty() ? nullptr : commands::Find(f.name);
        if (!c) undeclared.push_back((f.name.empty() ? std::string("<unnamed ") + f.object->metaObject()->className() + ">" : f.name) +
                                     " (" + commands::Name(f.trigger) + ")");
        else EXPECT_EQ(c->trigger, f.trigger) << f.name;
    }
    std::string list;
    for (const std::string& u : undeclared) list += "\n  " + u;
    EXPECT_TRUE(undeclared.empty()) << "commands without a declaration:" << list;
    // Every declaration names a command the window has: none is left over from a removed one.
    const std::vector<Found> found = Scan(w);
    std::string stale;
    for (const commands::Command& c : commands::All())
        if (c.trigger != commands::Trigger::Key &&
            std::none_of(found.begin(), found.end(), [&c](const Found& f) { return f.name == c.name; }))
            stale += "\n  " + c.name;
    EXPECT_TRUE(stale.empty()) << "declared, but not in the window:" << stale;
    // One declaration for each.
    std::map<std::string, int> declared;
    for (const commands::Command& c : commands::All()) ++declared[c.name];
    for (const auto& [name, count] : declared) EXPECT_EQ(count, 1) << name << " is declared more than once";
    // Every declared key names a control of the window.
    for (const commands::Command& c : commands::All()) {
        if (c.trigger == commands::Trigger::Key) {
            EXPECT_NE(w.findChild<QWidget*>(QString::fromStdString(c.control)), nullptr) << c.name;
        }
    }
}

class CommandSweep : public CommandsWalk, public ::testing::WithParamInterface<Case> {
protected:
    // The object that triggers the command in the window: an action, a button, a key's control.
    QObject* trigger(const commands::Command& c) {
        TpMainfrm& w = window();
        if (c.trigger == commands::Trigger::Key) return w.findChild<QWidget*>(QString::fromStdString(c.control));
        for (const Found& f : Scan(w))
            if (f.name == c.name) return f.object;
        return nullptr;
    }

    // The page of the document tabs that holds a widget; nullptr outside them.
    QWidget* pageOf(QWidget* widget) {
        QTabWidget* pages = window().pPCDokument;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(widget)) return pages->widget(i);
        return nullptr;
    }

    bool opens(Doc d) {
        switch (d) {
        case Doc::None: return true;
        case Doc::Offer: open("OF-001"); break;
        case Doc::Invoice: open("RE-001"); break;
        case Doc::Regie:
            newRegieDocument("RG-CMD", "Regie Befehle");
            newReportOnTab("1.3.2024");
            deactivate();
            break;
        }
        return !HasFailure();
    }

    QWidget* control(const Row& r) { return leaving::RowControl(window(), r); }

    int rowOf(const Row& r, widgets::StringGrid* g) {
        const int keyCol = g == window().pTSPositionen->pAdvSGPosiB ? posi::cPKey : 1;
        return keyRow(g, r.key, keyCol);
    }

    // The row's value typed and left open; false when the document has no such control.
    bool typeLeftOpen(const Row& r) {
        QWidget* page = window().findChild<QWidget*>(r.page);
        QWidget* w = control(r);
        QTabWidget* pages = window().pPCDokument;
        const int i = page ? pages->indexOf(page) : -1;
        if (!w || i < 0 || !pages->isTabEnabled(i) || !pages->isTabVisible(i)) return false;
        tab(page);
        const std::string value = r.input == leaving::Input::After ? " " + leaving::TypedNumber(r.value) : leaving::TypedNumber(r.value);
        if (r.col >= 0) {
            auto* g = qobject_cast<widgets::StringGrid*>(w);
            const int at = g ? rowOf(r, g) : -1;
            if (at <= 0) return false;
            g->scrollTo(g->model()->index(at - g->fixedRows(), r.col));
            clickCell(g, r.col, at);
            if (!g->isEditing()) type(g, value.substr(0, 1));
            if (!g->isEditing()) return false;
            QWidget* editor = g->editorWidget();
            if (r.input == leaving::Input::After) {
                key(editor, Qt::Key_End, Qt::ControlModifier);
            } else {
                key(editor, Qt::Key_End);
                for (std::size_t n = g->editorText().size(); n > 0; --n) key(editor, Qt::Key_Backspace);
            }
            type(editor, value);
            return g->isEditing();
        }
        QWidget* target = w;
        if (auto* c = qobject_cast<QComboBox*>(w)) target = c->lineEdit();
        if (!target) return false;
        click(target);
        if (r.input == leaving::Input::After) {
            key(target, Qt::Key_End, Qt::ControlModifier);
        } else {
            key(target, Qt::Key_A, Qt::ControlModifier);
        }
        type(target, value);
        return true;
    }

    // What the control shows now, an open editor's text included.
    std::string shown(const Row& r) {
        QWidget* w = control(r);
        if (r.col >= 0) {
            auto* g = qobject_cast<widgets::StringGrid*>(w);
            const int at = g ? rowOf(r, g) : -1;
            if (at < 0) return "<no cell>";
            if (g->isEditing() && g->col() == r.col && g->row() == at) return g->editorText();
            if (g == window().pTSPositionen->pAdvSGPosiB && r.col == posi::cText) return posi::RtfNachText(g->cell(r.col, at));
            return g->shownText(r.col, at);
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
        if (auto* e = qobject_cast<QTextEdit*>(w)) return e->toPlainText().toStdString();
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText().toStdString();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
        return "<no control>";
    }

    // A cell's value in any row of its column: the rows' keys follow a row that moved.
    bool shownInColumn(const Row& r) {
        auto* g = qobject_cast<widgets::StringGrid*>(control(r));
        if (!g || r.col < 0) return shows(r, shown(r));
        for (int i = g->fixedRows(); i < g->rowCount(); ++i) {
            std::string text = g->shownText(r.col, i);
            if (g == window().pTSPositionen->pAdvSGPosiB && r.col == posi::cText) text = posi::RtfNachText(g->cell(r.col, i));
            if (shows(r, text)) return true;
        }
        return false;
    }

    bool editOpen(const Row& r) {
        if (r.col < 0) return true;  // a field keeps what is typed until its tab's store
        auto* g = qobject_cast<widgets::StringGrid*>(control(r));
        return g && g->isEditing() && g->col() == r.col;
    }

    static bool holds(const Row& r, const std::string& got) {
        switch (r.want) {
        case leaving::Want::Typed:
            return IsNumber(r.value) ? std::abs(JoxStrings::ToNumber(got, false) - JoxStrings::ToNumber(r.value, false)) < 0.0005
                                     : got == leaving::TypedNumber(r.value);
        case leaving::Want::Holds: {
            std::string text = r.col == posi::cText ? posi::Text_dekodieren(got) : got;
            return posi::RtfNachText(text).find(r.value) != std::string::npos;
        }
        case leaving::Want::Given: return got == r.given;
        default: return false;
        }
    }

    // The value as the working database holds it, read from a path taken while the document was open.
    static std::string storedAt(const std::filesystem::path& db, const std::string& select) {
        db::Connection c;
        if (!c.open(db)) return "<no database>";
        db::DataSet d = c.select(select);
        std::string v = "<none>";
        if (d.ok() && !d.isEmpty()) v = d.rows().front()[0].toString();
        c.close();
        return v;
    }

    static bool shows(const Row& r, const std::string& now) {
        if (IsNumber(r.value)) return std::abs(JoxStrings::ToNumber(now, false) - JoxStrings::ToNumber(r.value, false)) < 0.0005;
        return Lower(now).find(Lower(leaving::TypedNumber(r.value))) != std::string::npos;
    }

    // The way out of a window the command opened. A window that stays after it (a file dialog's
    // OK with nothing chosen, a question asked on the way out) is taken back by Escape's way then.
    static void leaveBy(QWidget* m, Out out) {
        QPointer<QWidget> stays(m);
        QTimer::singleShot(2000, m, [stays] {
            if (!stays || !stays->isVisible()) return;
            if (auto* d = qobject_cast<QDialog*>(stays.data())) d->reject();
            else stays->close();
        });
        if (qobject_cast<QFileDialog*>(m)) out = Out::Escape;
        switch (out) {
        case Out::Ok:
            for (const char* name : {"pBBok", "pBBOk", "pBBOK", "pBOk", "pBBfertig", "pBBschliessen"})
                if (auto* b = m->findChild<QAbstractButton*>(name); b && b->isVisible() && b->isEnabled()) {
                    QTimer::singleShot(0, b, [b] { click(b); });
                    return;
                }
            if (auto* msg = qobject_cast<TpMessagefrm*>(m)) {
                QTimer::singleShot(0, msg, [msg] { click(msg->pBrechts); });
                return;
            }
            if (auto* d = qobject_cast<QDialog*>(m)) {
                QTimer::singleShot(0, d, [d] { d->accept(); });
                return;
            }
            QTimer::singleShot(0, m, [m] { m->close(); });
            return;
        case Out::Escape: QTimer::singleShot(0, m, [m] { key(m, Qt::Key_Escape); }); return;
        case Out::CloseBox: QTimer::singleShot(0, m, [m] { m->close(); }); return;
        }
    }
};

TEST_P(CommandSweep, DoesWhatItDeclaresWithAValueLeftOpen) {
    const Case cs = GetParam();
    const commands::Command* c = commands::Find(cs.command);
    ASSERT_NE(c, nullptr);
    TpMainfrm& w = begin();
    // A tab's button or key is worked in a document that has its tab: the report's in a
    // time-and-material document, the others' in the offer; a menu item or toolbar button in the
    // rotation's document.
    Doc doc = cs.doc;
    QObject* target = trigger(*c);
    ASSERT_NE(target, nullptr) << c->name << " is not in the window";
    auto* widget = qobject_cast<QWidget*>(target);
    QWidget* page = widget ? pageOf(widget) : nullptr;
    if (page) doc = page == w.pTSRapport ? Doc::Regie : Doc::Offer;
    ASSERT_TRUE(opens(doc));
    if (page) {
        QTabWidget* pages = w.pPCDokument;
        const int i = pages->indexOf(page);
        if (i < 0 || !pages->isTabEnabled(i) || !pages->isTabVisible(i))
            GTEST_SKIP() << c->name << ": its tab is not shown in a document of this kind (" << Name(doc) << ")";
        tab(page);
    }
    if (widget && c->trigger != commands::Trigger::Key && (!widget->isVisible() || !widget->isEnabled()))
        GTEST_SKIP() << c->name << " is not shown in a document of this kind (" << Name(doc) << ")";

    // The field: on the tab of a tab's button or key where the rotation has one, else the rotation's.
    std::vector<Row> fields = Fields(doc);
    std::optional<Row> field;
    if (!fields.empty()) {
        std::vector<Row> onPage;
        for (const Row& r : fields)
            if (page && r.page == page->objectName().toStdString()) onPage.push_back(r);
        const std::vector<Row>& from = page ? onPage : fields;
        if (!from.empty()) field = from[cs.field % from.size()];
    }
    SCOPED_TRACE(c->name + std::string(" (") + commands::Name(c->need) + ") in " + Name(doc) + ", way out " + Name(cs.out) +
                 (field ? ", " + field->widget + " " + std::to_string(field->col) : std::string(", no field")));
    const bool typed = field && typeLeftOpen(*field);
    if (field && !typed) field.reset();
    // The tab of a button or key stays the one shown.
    if (page && field && window().pPCDokument->currentWidget() != page) field.reset();
    const std::filesystem::path db = doc == Doc::None ? std::filesystem::path() : walkdata::workingDatabase();
    deactivate();

    // Each window that opens is met when it shows: the store it needs is done by then.
    bool metFirst = false;
    std::string storedWhenShown = "<no window>";
    bool ownedWhenShown = true;
    std::string ownership;
    std::vector<QPointer<QWidget>> met;
    const bool endsProgram = c->name == "pTBEnde" || c->name == "pMMenuDateiBeenden" || c->name.rfind("pMMenuSprache", 0) == 0;
    whenModal([&](QWidget* m) {
        met.emplace_back(m);
        metFirst = true;
        if (field) storedWhenShown = storedAt(db, field->select);
        const auto faults = ownershipFaults();
        ownedWhenShown = faults.empty();
        for (const std::string& f : faults) ownership += "\n  " + f;
        // What replaces data or ends the program is left by Escape; only its store is checked.
        leaveBy(m, c->replaces ? Out::Escape : cs.out);
    });
    // The questions and notices that follow, however many.
    for (int n = 0; n < 8; ++n) whenModal(answer);
    const auto beforeTopLevels = QApplication::topLevelWidgets();
    if (auto* a = qobject_cast<QAction*>(target)) {
        bool found = false;
        if (c->trigger == commands::Trigger::Menu && !a->menu() && Reachable(w.menuBar()->actions(), a, found)) chooseMenuItem(w.menuBar(), a);
        else if (a->menu()) emit a->menu()->aboutToShow();
        else a->trigger();
    } else if (c->trigger == commands::Trigger::Key) {
        QWidget* to = widget;
        if (auto* g = qobject_cast<widgets::StringGrid*>(widget); g && g->isEditing()) to = g->editorWidget();
        key(to, c->key, c->modifiers);
    } else if (auto* b = qobject_cast<QAbstractButton*>(target)) {
        click(b);
    }
    if (endsProgram) until([&w] { return !w.isVisible(); });
    until([] { return QApplication::activeModalWidget() == nullptr; }, 20000);
    QApplication::processEvents();
    EXPECT_TRUE(ownedWhenShown) << ownership;
    // Windows the command left open beside the main window (no modal one): met now, then closed.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t != &w && !beforeTopLevels.contains(t) && t->objectName() != "otherWindow") {
            if (!metFirst && field) storedWhenShown = storedAt(db, field->select);
            metFirst = true;
        }
    EXPECT_TRUE(owned());
    if (!field) return;

    // What replaces or removes the data on screen has only its store checked.
    if (c->replaces && (c->need == commands::Need::Nothing || c->need == commands::Need::EndEdits)) return;
    const std::string now = storedAt(db, field->select);
    const bool stillOpen = w.isVisible() && !w.pPProjekt->isHidden();
    switch (c->need) {
    case commands::Need::StoreFirst:
        // By the time its window shows, or after its work where it shows none.
        EXPECT_TRUE(holds(*field, metFirst ? storedWhenShown : now)) << (metFirst ? storedWhenShown : now);
        break;
    case commands::Need::LeaveFirst:
        if (metFirst) {
            EXPECT_TRUE(holds(*field, storedWhenShown)) << storedWhenShown;
        }
        [[fallthrough]];
    case commands::Need::Leave:
        // Left: stored, unless the window stayed open with it (its dialog left without going on).
        if (!stillOpen) {
            EXPECT_TRUE(holds(*field, now)) << now;
        }
        break;
    case commands::Need::EndEdits:
        // Taken as Enter takes it, before the rows are rebuilt.
        if (stillOpen) {
            EXPECT_TRUE(holds(*field, now) || shownInColumn(*field)) << shown(*field);
            if (field->col >= 0) {
                EXPECT_FALSE(editOpen(*field));
            }
        }
        // A moved row is found by its value, not its key.
        return;
    case commands::Need::Nothing:
        // Still open where it was typed, or taken by a focus move: never lost.
        if (stillOpen && !holds(*field, now)) {
            EXPECT_TRUE(shows(*field, shown(*field))) << shown(*field);
            if (c->trigger != commands::Trigger::TabButton) {
                EXPECT_TRUE(editOpen(*field));
            }
        }
        break;
    }
    if (stillOpen && !holds(*field, now)) {
        EXPECT_TRUE(shows(*field, shown(*field))) << "lost: " << shown(*field);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandSweep, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace acceptance::commandswalk
