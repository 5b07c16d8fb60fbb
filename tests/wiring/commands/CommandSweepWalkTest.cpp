// Every command of the main window, found in the window at run time: each action of its menu bar
// and toolbars, each button of the document's tabs and each key the command layer declares. A
// scan fails on one without a declaration; the sweep triggers each once from a fresh start, with
// no document, an offer, an invoice or a time-and-material document open in turn and a value left
// open in a field drawn in a fixed rotation over every row of the leaving table (typed, clicked or
// chosen), and checks what the declaration says, that the value is never lost, and that every other
// control of the document window and the document's index row hold what they held but for what
// the value and the command change by design. COMMANDS_SWEEP_FULL=1 runs every document with every
// way out; COMMANDS_SWEEP_FULL=fields every field with them too.
#include "CommandScan.h"
#include "CommandsWalk.h"
#include "../leaving/LeavingControls.h"

#include "foundation/JoxStrings.h"
#include "platform/os/Environment.h"
#include "platform/os/Regional.h"
#include "positions/PosiRaster.h"
#include "platform/widgets/RichEdit.h"
#include "positions/Positionen.h"
#include "conditions/TpTSKonditionen.h"
#include "reports/TpTSAusmass.h"
#include "reports/TpTSRapport.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace acceptance::commandswalk {
namespace {

// --- what the window holds ------------------------------------------------------------------------

using commandscan::Found;
using commandscan::Scan;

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

// The fields a value is left open in: every row of the leaving table (typed, clicked or chosen,
// the index row's and the measurement lines' included) of the tabs the document of that kind has
// with the rows the table names.
std::vector<Row> Fields(Doc d) {
    std::vector<Row> out;
    for (const Row& r : leaving::Table()) {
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

std::string CaseName(const Case& c) {
    std::string n = c.command + "_" + Name(c.doc) + "_" + std::to_string(static_cast<int>(c.out)) + "_" + std::to_string(c.field);
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}
std::string ParamName(const ::testing::TestParamInfo<Case>& info) { return CaseName(info.param); }

// Every declared command once, its document, way out and field drawn in rotation. Asked for
// (COMMANDS_SWEEP_FULL=1), every command with every document and every way out, the field drawn on
// from case to case; COMMANDS_SWEEP_FULL=fields crosses that with every field too.
std::vector<Case> Cases() {
    const std::string full = os::getEnv("COMMANDS_SWEEP_FULL");
    std::vector<Case> out;
    std::size_t n = 0;
    std::size_t fields[4] = {};
    std::size_t onOneTab = 0;
    for (Doc d : {Doc::None, Doc::Offer, Doc::Invoice, Doc::Regie}) {
        const std::vector<Row> all = Fields(d);
        fields[static_cast<int>(d)] = all.size();
        std::map<std::string, std::size_t> perTab;
        for (const Row& r : all) onOneTab = std::max(onOneTab, ++perTab[r.page]);
    }
    for (const commands::Command& c : commands::All()) {
        if (full.empty()) {
            out.push_back({c.name, static_cast<Doc>(n % 4), static_cast<Out>((n / 4) % 3), n});
            ++n;
            continue;
        }
        // A tab's button or key is worked in each kind of document, with a field of its own tab: as
        // many as the tab with the most has.
        const bool ownDocument = c.trigger == commands::Trigger::TabButton || c.trigger == commands::Trigger::Key ||
                                 c.trigger == commands::Trigger::Popup;
        for (Doc d : {Doc::None, Doc::Offer, Doc::Invoice, Doc::Regie}) {
            if (ownDocument && d == Doc::None) continue;
            const std::size_t count = std::max<std::size_t>(1, ownDocument ? onOneTab : fields[static_cast<int>(d)]);
            for (Out o : {Out::Ok, Out::Escape, Out::CloseBox}) {
                // What replaces data or ends the program is always left by Escape: one way out.
                if (c.replaces && o != Out::Escape) continue;
                if (full != "fields") {
                    out.push_back({c.name, d, o, n++});
                    continue;
                }
                for (std::size_t f = 0; f < count; ++f) out.push_back({c.name, d, o, f});
            }
        }
    }
    // Cases of the whole product that found a fault, kept here: the report print with the
    // delivery address's first name left open in a time-and-material document.
    if (full.empty()) out.push_back({"pTBDruckenRegie", Doc::Regie, Out::Ok, 1065});
    // A run of the whole product taken up again: the cases an earlier run passed or skipped, one
    // name a line, are left out.
    if (const std::string done = os::getEnv("COMMANDS_SWEEP_DONE"); !done.empty()) {
        std::ifstream in(done);
        std::set<std::string> names;
        for (std::string line; std::getline(in, line);) names.insert(line);
        out.erase(std::remove_if(out.begin(), out.end(), [&names](const Case& c) { return names.count(CaseName(c)) > 0; }), out.end());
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
    // A name that two commands the user sees share stands for neither.
    std::string shared;
    for (const std::string& name : commandscan::Ambiguous(w)) shared += "\n  " + name;
    EXPECT_TRUE(shared.empty()) << "names of two commands shown:" << shared;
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
    // The buttons the program's layer takes for commands are the ones found here: a part of a
    // composite control (a section's title, a tab bar's arrow) never passes a command's need.
    std::string disagree;
    for (QAbstractButton* b : w.pPCDokument->findChildren<QAbstractButton*>()) {
        const bool scanned = std::any_of(found.begin(), found.end(), [b](const Found& f) { return f.object == b; });
        if (commands::IsCommandButton(b, w.pPCDokument) != scanned)
            disagree += "\n  " + b->objectName().toStdString() + " (" + b->metaObject()->className() + ")";
    }
    EXPECT_TRUE(disagree.empty()) << "the layer and the scan differ on:" << disagree;
    // Every declared key names a control of the window.
    for (const commands::Command& c : commands::All()) {
        if (c.trigger == commands::Trigger::Key) {
            EXPECT_NE(w.findChild<QWidget*>(QString::fromStdString(c.control)), nullptr) << c.name;
        }
    }
}

class CommandSweep : public CommandsWalk, public ::testing::WithParamInterface<Case> {
protected:
    // The object that triggers the command in the window: an action, a button, a key's control;
    // of copies of its name, the one the user sees.
    QObject* trigger(const commands::Command& c) { return commandscan::Lookup(window(), c); }

    // A tool box's button shows with its section: the section's title clicked first, as the user
    // opens it.
    void openSection(QWidget* widget) {
        if (QAbstractButton* title = commandscan::ClosedSectionTitle(widget)) {
            click(title);
            until([widget] { return widget->isVisible(); });
        }
    }

    // A pop-up item chosen as the user chooses it (commandscan::ChoosePopup).
    void choosePopup(const commands::Command& c, QWidget* control) {
        EXPECT_TRUE(commandscan::ChoosePopup(c, control, [](const std::function<bool()>& done) { return until(done); }))
            << c.name << ": its control " << c.control << " shows no menu";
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
            // Opened again as the user comes back to it: the conditions show the report's figures
            // from the opening on, not from the next store.
            open("RG-CMD");
            break;
        }
        // Every tab shown once, as the user looks through the document: a tab fills in what it
        // shows when it shows first.
        QTabWidget* pages = window().pPCDokument;
        QWidget* first = pages->currentWidget();
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i) && pages->isTabEnabled(i)) tab(pages->widget(i));
        until([this] { return !window().pTSAusmass->pTimerAusmass.isActive(); });
        tab(first);
        deactivate();
        return !HasFailure();
    }

    QWidget* control(const Row& r) { return leaving::RowControl(window(), r); }
    int rowOf(const Row& r) { return leaving::GridRowOf(window(), r); }

    // The measurement tab on the row's position, its lines loaded after the tab's timer; the
    // second position's lines in automatic mode, the first's without; a line made for a value
    // typed into it.
    bool measuring(const Row& r) {
        TpTSAusmass* a = window().pTSAusmass;
        tab(a);
        widgets::StringGrid* up = a->pAdvSGAusPos;
        int at = -1;
        for (int i = 1; i < up->rowCount(); ++i)
            if (up->cell(TpTSAusmass::uPosNr, i) == r.key) at = i;
        if (at <= 0) return false;
        if (up->row() != at) {
            clickCell(up, 1, at);
            until([a] { return !a->pTimerAusmass.isActive(); });
            QApplication::processEvents();
        }
        QCheckBox* automatic = window().pTSKonditionen->pCBoxAutoNachrechnen;
        if (automatic->isChecked() != (std::string(r.key) == "1.2")) click(automatic);
        // The line as the table's earlier rows of the position leave it (a total counts with them),
        // each confirmed with Enter.
        for (const Row& before : leaving::Table()) {
            if (&before == &r || before.col == r.col) break;
            if (before.part != r.part || std::string(before.key) != r.key || before.input != leaving::Input::Over) continue;
            clickCell(a->pAdvSGAus, before.col, 1);
            if (!a->pAdvSGAus->isEditing()) type(a->pAdvSGAus, leaving::TypedNumber(before.value).substr(0, 1));
            QWidget* editor = a->pAdvSGAus->editorWidget() ? a->pAdvSGAus->editorWidget() : a->pAdvSGAus;
            key(editor, Qt::Key_End);
            for (std::size_t n = a->pAdvSGAus->editorText().size(); n > 0; --n) key(editor, Qt::Key_Backspace);
            type(editor, leaving::TypedNumber(before.value));
            key(editor, Qt::Key_Return);
        }
        return up->row() == at && (r.col == TpTSAusmass::aA || a->IsLine(1));
    }

    // The next item of a list, or the row's: as the keys choose it after the click that opens it.
    static void chooseItem(QComboBox* c, const std::string& wanted) {
        click(static_cast<QWidget*>(c));
        key(c, Qt::Key_Escape);  // the list a click opens
        if (!wanted.empty()) {
            const int to = std::stoi(wanted);
            for (int i = 0; i < c->count() && c->currentIndex() != to; ++i) key(c, c->currentIndex() < to ? Qt::Key_Down : Qt::Key_Up);
        } else {
            key(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    // A cell's value typed, clicked or stepped, and left open.
    bool cellLeftOpen(const Row& r, widgets::StringGrid* g) {
        const int at = rowOf(r);
        if (at <= 0) return false;
        g->scrollTo(g->model()->index(at - g->fixedRows(), r.col));
        clickCell(g, r.col, at);
        if (r.input == leaving::Input::Click) return true;
        if (r.input == leaving::Input::NextItem) {
            // A date: its day stepped by the arrow keys; a second click on the cell opens its editor.
            if (!g->isEditing()) clickCell(g, r.col, at);
            auto* date = qobject_cast<QDateEdit*>(g->editorWidget());
            if (!date) return false;
            key(date, Qt::Key_Home);
            key(date, date->date().day() < 28 ? Qt::Key_Up : Qt::Key_Down);
            return g->isEditing();
        }
        const std::string value = r.input == leaving::Input::After ? " " + leaving::TypedNumber(r.value) : leaving::TypedNumber(r.value);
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

    // The row's value typed, clicked or chosen and left open; false when the document has no such
    // control. What it shows then is kept for the checks.
    bool typeLeftOpen(const Row& r) {
        QWidget* page = window().findChild<QWidget*>(r.page);
        QTabWidget* pages = window().pPCDokument;
        const int i = page ? pages->indexOf(page) : -1;
        if (!control(r) || i < 0 || !pages->isTabEnabled(i) || !pages->isTabVisible(i)) return false;
        if (page == window().pTSAusmass) {
            if (!measuring(r)) return false;
        } else {
            tab(page);
        }
        QWidget* w = control(r);
        // The received amount and the payment date show for a paid document: the status chosen
        // first, as the user does (its choice stores the header at once).
        if (!w->isVisible() && r.part == leaving::Part::Header)
            if (auto* status = qobject_cast<QComboBox*>(window().pTSBasisdaten->findChild<QWidget*>("pCBStatus"))) {
                chooseItem(status, "2");
                for (const Row& given : leaving::Table())
                    if (given.widget == "pCBStatus") given_.push_back(given);
            }
        if (!w->isVisible()) return false;
        bool left = true;
        if (r.col >= 0) {
            auto* g = qobject_cast<widgets::StringGrid*>(w);
            left = g && cellLeftOpen(r, g);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            const auto items = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            if (items.size() < 2) return false;
            click(items[1]);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            click(b);
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && r.input == leaving::Input::NextItem) {
            chooseItem(c, r.value);
        } else {
            QWidget* target = w;
            if (auto* c = qobject_cast<QComboBox*>(w)) target = c->lineEdit();
            if (!target) return false;
            click(target);
            key(target, r.input == leaving::Input::After ? Qt::Key_End : Qt::Key_A, Qt::ControlModifier);
            type(target, r.input == leaving::Input::After ? " " + leaving::TypedNumber(r.value) : leaving::TypedNumber(r.value));
        }
        if (left) typedShown_ = shown(r);
        if (auto* g = qobject_cast<widgets::StringGrid*>(w); left && g && r.col >= 0) number_ = g->cell(1, rowOf(r));
        if (left) given_.push_back(r);
        return left;
    }

    // What the control shows now, an open editor's text included: a box's tick, a list's choice.
    std::string shown(const Row& r) { return leaving::RowShows(window(), r); }

    // A cell's value in any row of its column: the rows' keys follow the rows' order, not a row
    // that moved. A box's tick in the row of the number it had.
    bool shownInColumn(const Row& r) {
        auto* g = qobject_cast<widgets::StringGrid*>(control(r));
        if (g && r.col >= 0 && !typedText(r)) {
            for (int i = g->fixedRows(); i < g->rowCount(); ++i)
                if (g->cell(1, i) == number_ && g->hasCheckBox(r.col, i)) return (g->checkBoxState(r.col, i) ? "1" : "0") == typedShown_;
            return false;
        }
        if (!g || r.col < 0) return shows(r, shown(r));
        for (int i = g->fixedRows(); i < g->rowCount(); ++i) {
            std::string text = g->shownText(r.col, i);
            if (g == window().pTSPositionen->pAdvSGPosiB && r.col == posi::cText) text = posi::RtfNachText(g->cell(r.col, i));
            if (shows(r, text)) return true;
        }
        return false;
    }

    // A measurement line's own value as stored, where a filter hides its position.
    bool lineHolds(const Row& r) {
        static const std::map<int, const char*> columns = {{TpTSAusmass::aBlatt, "BLATT"}, {TpTSAusmass::aLage, "LAGE"},
                                                           {TpTSAusmass::aA, "MASSA"},     {TpTSAusmass::aB, "MASSB"},
                                                           {TpTSAusmass::aC, "MASSC"},     {TpTSAusmass::aF, "FAKTOR"},
                                                           {TpTSAusmass::aBem, "BEMERKUNG"}};
        const auto it = columns.find(r.col);
        if (r.part != leaving::Part::Measurement || it == columns.end() || !typedText(r)) return false;
        const std::string got = storedValue(std::string("SELECT ") + it->second +
                                            " FROM JoxAusmass WHERE IFOLGE = 1 AND PKEY = (SELECT AUSMASS FROM JoxPosi WHERE POSNR = '" +
                                            r.key + "')");
        return IsNumber(r.value) ? std::abs(JoxStrings::ToNumber(got, false) - JoxStrings::ToNumber(r.value, false)) < 0.0005
                                 : Lower(got) == Lower(r.value);
    }

    static bool typedText(const Row& r) { return r.input == leaving::Input::Over || r.input == leaving::Input::After; }

    bool editOpen(const Row& r) {
        // A field keeps what is typed until its tab's store; a box's tick has no editor.
        if (r.col < 0 || r.input == leaving::Input::Click) return true;
        auto* g = qobject_cast<widgets::StringGrid*>(control(r));
        return g && g->isEditing() && g->col() == r.col;
    }

    // The stored value is the one typed, clicked or chosen.
    bool holds(const Row& r, const std::string& got) const {
        switch (r.want) {
        case leaving::Want::Typed:
            return IsNumber(r.value) ? std::abs(JoxStrings::ToNumber(got, false) - JoxStrings::ToNumber(r.value, false)) < 0.0005
                                     : got == leaving::TypedNumber(r.value);
        case leaving::Want::Holds: {
            std::string text = r.col == posi::cText ? posi::Text_dekodieren(got) : got;
            return posi::RtfNachText(text).find(r.value) != std::string::npos;
        }
        case leaving::Want::Shown: return got == typedShown_;
        case leaving::Want::ShownDate:
            // Shown day first, stored year first.
            return typedShown_.size() == 10 &&
                   got == typedShown_.substr(6, 4) + "." + typedShown_.substr(3, 2) + "." + typedShown_.substr(0, 2);
        case leaving::Want::Given: return got == r.given;
        }
        return false;
    }

    // The value as the working database (or the document index) holds it, read from a path taken
    // while the document was open.
    static std::string storedAt(const std::filesystem::path& db, const std::string& select, const std::string& alias) {
        db::Connection c;
        if (!c.open(db)) return "<no database>";
        db::DataSet d = select.find("?1") == std::string::npos ? c.select(select) : c.select(select, {{1, alias}});
        std::string v = "<none>";
        if (d.ok() && !d.isEmpty()) v = d.rows().front()[0].toString();
        c.close();
        return v;
    }

    // What the control shows is what was given to it.
    bool shows(const Row& r, const std::string& now) const {
        if (!typedText(r)) return now == typedShown_;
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

    // The key a row's control is read by, a cell's with its place.
    std::string heldKey(const Row& r) {
        std::string k = std::string(r.page) + "/" + r.widget;
        if (r.col >= 0) k += "[" + std::to_string(r.col) + "," + std::to_string(rowOf(r)) + "]";
        return k;
    }
    // A control that shows the value as it is typed: the report list's text of the report.
    static bool mirrors(const Row& r, const std::string& k) {
        return r.widget == "pLMDRERaptxt" && k.rfind("pTSRapport/pAdvSGRapportListeK[3,", 0) == 0;
    }

    // What a value given to the row changes on screen once the document takes it: an amount's
    // totals (the cells of its own row, the cascade of the conditions with the cost types' rows it
    // shows, the positions' total); a date or the payment terms the due date; the status the
    // fields it shows for a paid document.
    bool follows(const Row& r, const std::string& k) {
        const auto starts = [&k](const std::string& prefix) { return k.rfind(prefix, 0) == 0; };
        const bool amount = r.part == leaving::Part::Positions || r.part == leaving::Part::Conditions ||
                            r.part == leaving::Part::Measurement || r.widget == "pEerhalten";
        if (amount) {
            if (starts("pTSKonditionen/pAdvSGKond") || starts("pTSAusmass/pAdvSGAusPos[") || k == "pTSPositionen/pLRapTot") return true;
            // In automatic mode a measured quantity is carried into its position and its totals.
            if (r.part == leaving::Part::Measurement && starts("pTSPositionen/pAdvSGPosiB[")) return true;
            if (r.col >= 0 && starts(std::string(r.page) + "/" + r.widget + "[") && k.find("," + std::to_string(rowOf(r)) + "]") != std::string::npos)
                return true;
        }
        if ((r.widget == "pEFakdat" || r.widget == "pCBZahlKond") && k == "pTSBasisdaten/pLAblaufdat") return true;
        return r.widget == "pCBStatus" && (starts("pTSBasisdaten/pEBezDatum") || starts("pTSBasisdaten/pEerhalten"));
    }
    bool followsAny(const std::string& k) {
        return std::any_of(given_.begin(), given_.end(), [&](const Row& r) { return follows(r, k); });
    }
    // What it changes in the index row once stored: the column it is kept in, an amount's totals.
    static bool followsInIndex(const Row& r, const std::string& k) {
        static const std::map<std::string, std::vector<std::string>> kept = {
            {"pCBStatus", {"DK_STATUS", "DK_BEZDAT"}}, {"pEBezDatum", {"DK_BEZDAT"}}, {"pCBDokTyp", {"DK_DOKUTYP"}},
            {"pCBZahlKond", {"DK_TAGE"}},           {"pEFakdat", {"DK_FAKDAT"}},  {"pEFakNr", {"DK_FAKNR"}},
            {"pEerhalten", {"DK_NETTO"}}};
        if (const auto it = kept.find(r.widget); it != kept.end() && std::count(it->second.begin(), it->second.end(), k)) return true;
        const bool amount = r.part == leaving::Part::Positions || r.part == leaving::Part::Conditions || r.part == leaving::Part::Measurement;
        return amount && (k == "DK_BRUTTO" || k == "DK_NETTO");
    }
    bool followsAnyInIndex(const std::string& k) {
        return std::any_of(given_.begin(), given_.end(), [&](const Row& r) { return followsInIndex(r, k); });
    }
    // What a command changes on screen by its declaration or its purpose. A control of its own that
    // shows or goes (the search line it opens, the replace panel) is its window, not the document's.
    static bool changesOnScreen(const commands::Command& c, const std::string& page, const std::string& k, const Reading& before,
                                const Reading& after, Out out) {
        if (k.find('[') == std::string::npos && (!before.count(k) || !after.count(k))) return true;
        if (page.empty()) return false;
        const auto starts = [&k](const std::string& prefix) { return k.rfind(prefix, 0) == 0; };
        // A format or filter button its own state.
        if (k == page + c.name) return true;
        // A command that rebuilds the rows the grids of its tab.
        if (c.need == commands::Need::EndEdits && starts(page + "pAdvSG")) return true;
        // A key works on the grid that takes it: a line inserted, a row marked and its totals.
        if (c.trigger == commands::Trigger::Key && (starts(page + c.control + "[") || k == page + c.control)) return true;
        if (c.trigger == commands::Trigger::Key && c.control == "pAdvSGPosiB" && k == page + "pLRapTot") return true;
        // A pop-up item works on the control that shows its menu, whose right mouse button marks
        // the row it is shown on: the positions name it their current one.
        if (c.trigger == commands::Trigger::Popup && (starts(page + c.control + "[") || k == page + c.control)) return true;
        if (c.trigger == commands::Trigger::Popup && c.control == "pAdvSGPosiB" && k == page + "pLAktPos") return true;
        // By their purpose: the due date put into the closing text; the button of the lines' F2;
        // the prices turned between with and without VAT; a measurement filter's sums; a font
        // dialog's OK sets the selection's font, which the tab's font box shows.
        static const std::map<std::string, std::vector<std::string>> purpose = {
            {"pSBZahlbarBis", {"pLMDRESchlusstxt"}},
            {"LMDSpeedButton2", {"pAdvSGAus"}},
            {"pLMDSBMWStex", {"pAdvSGPosiB", "pLRapTot"}},
            {"pLMDSBAus10", {"pLMDSBallePos", "pLIst"}},
            {"pLMDSBAus90", {"pLMDSBallePos", "pLIst"}},
            {"pLMDSBAusfehlt", {"pLMDSBallePos", "pLIst"}},
        };
        if (const auto it = purpose.find(c.name); it != purpose.end())
            for (const std::string& control : it->second)
                if (starts(page + control)) return true;
        static const std::map<std::string, std::string> fontDialog = {
            {"pTBColorSch", "pLMDFontCBoxSchlusstxt"}, {"pToolButton114", "pLMDFontCBoxVortxt"}, {"pToolButton109", "pLMDFontCBoxDecktxt"}};
        if (const auto it = fontDialog.find(c.name); out == Out::Ok && it != fontDialog.end() && k == page + it->second) return true;
        return false;
    }

    std::vector<Row> given_;  // the rows given a value, the one left open last
    std::string number_;      // the number of a cell's row when its value was given
    std::string typedShown_;  // what the field showed once its value was given
};

TEST_P(CommandSweep, DoesWhatItDeclaresWithAValueLeftOpen) {
    const Case cs = GetParam();
    const commands::Command* c = commands::Find(cs.command);
    ASSERT_NE(c, nullptr);
    // A fresh start's desktop: no text left on the clipboard by a case before, which a paste
    // would put into its text.
    QApplication::clipboard()->clear();
    TpMainfrm& w = begin();
    // A tab's button or key is worked in the case's kind of document (the offer where the case names
    // none); the report's in a time-and-material document only. Where that kind does not show it,
    // the other kinds are looked through: a command of the tabs that none shows is no user's. The
    // whole product has a case of each kind, so there a kind that does not show it is skipped; the
    // suite's one case works it in the kind that does. A menu item or toolbar button is worked in
    // the rotation's document.
    const bool everyKind = !os::getEnv("COMMANDS_SWEEP_FULL").empty();
    QObject* target = trigger(*c);
    ASSERT_NE(target, nullptr) << c->name << " is not in the window";
    auto* widget = qobject_cast<QWidget*>(target);
    QWidget* page = widget ? pageOf(widget) : nullptr;
    std::vector<Doc> kinds = {cs.doc};
    if (page == w.pTSRapport) {
        if (everyKind && cs.doc != Doc::None && cs.doc != Doc::Regie) GTEST_SKIP() << "the reports' tab shows in a time-and-material document only";
        kinds = {Doc::Regie};
    } else if (page) {
        kinds = {cs.doc == Doc::None ? Doc::Offer : cs.doc};
        for (Doc d : {Doc::Offer, Doc::Invoice, Doc::Regie})
            if (d != kinds.front()) kinds.push_back(d);
    }
    Doc doc = kinds.front();
    // The field, for each kind tried: on the tab of a tab's button or key where the rotation has
    // one, else the rotation's; chosen before the document opens, so that a case past the tab's
    // fields costs no opening.
    std::optional<Row> field;
    const auto chooseField = [&](Doc d) {
        field.reset();
        const std::vector<Row> fields = Fields(d);
        if (fields.empty()) return true;
        std::vector<Row> onPage;
        for (const Row& r : fields)
            if (page && r.page == page->objectName().toStdString()) onPage.push_back(r);
        const std::vector<Row>& from = page ? onPage : fields;
        if (!from.empty()) field = from[cs.field % from.size()];
        return !(os::getEnv("COMMANDS_SWEEP_FULL") == "fields" && cs.field >= std::max<std::size_t>(1, from.size()));
    };
    std::string hidden;
    bool showsHere = false;
    for (std::size_t k = 0; k < kinds.size() && !showsHere; ++k) {
        doc = kinds[k];
        if (!chooseField(doc)) GTEST_SKIP() << "the rotation has fewer fields here, in " << Name(doc);
        ASSERT_TRUE(opens(doc));
        if (!page) {
            // A menu item or a toolbar button the document of this kind does not show is its own.
            if (widget && c->trigger != commands::Trigger::Key && (!widget->isVisible() || !widget->isEnabled()))
                GTEST_SKIP() << c->name << " is not shown in a document of this kind (" << Name(doc) << ")";
            showsHere = true;
            break;
        }
        // The document's opening may move a control to the tab that shows it (an address panel's
        // buttons go from the header to the addresses' tab).
        if (QWidget* now = pageOf(widget); now && now != page) {
            page = now;
            if (!chooseField(doc)) GTEST_SKIP() << "the rotation has fewer fields here, in " << Name(doc);
        }
        QTabWidget* pages = w.pPCDokument;
        const int i = pages->indexOf(page);
        if (i < 0 || !pages->isTabEnabled(i) || !pages->isTabVisible(i)) {
            hidden += std::string("\n  ") + Name(doc) + ": its tab is not shown";
            continue;
        }
        tab(page);
        showsHere = c->trigger == commands::Trigger::Key;
        if (showsHere) break;
        // A text's format strip shows with the text: its editor focused first where the button hides.
        if (!widget->isVisible())
            for (auto* text : page->findChildren<widgets::RichEdit*>())
                if (text->isVisible() && !widget->isVisible()) click(text);
        openSection(widget);
        showsHere = widget->isVisible() && widget->isEnabled();
        if (!showsHere) hidden += std::string("\n  ") + Name(doc) + ": not shown, its tab's text focused or not";
    }
    // A declared command of the tabs that no document of the demo tenant shows is no user's.
    if (!showsHere) FAIL() << c->name << " is shown in no document of the demo tenant:" << hidden;
    if (everyKind && doc != kinds.front())
        GTEST_SKIP() << c->name << " is not shown in a document of this kind (" << Name(kinds.front()) << "), but in " << Name(doc);

    SCOPED_TRACE(c->name + std::string(" (") + commands::Name(c->need) + ") in " + Name(doc) + ", way out " + Name(cs.out) +
                 (field ? ", " + field->widget + " " + std::to_string(field->col) + (field->key ? std::string(" ") + field->key : std::string())
                       : std::string(", no field")));
    const bool typed = field && typeLeftOpen(*field);
    if (field && !typed) field.reset();
    // The tab of a button or key stays the one shown.
    if (page && field && window().pPCDokument->currentWidget() != page) field.reset();
    const std::filesystem::path index = indexDatabase();
    const std::filesystem::path db = doc == Doc::None ? std::filesystem::path()
                                     : field && field->index ? index
                                                             : walkdata::workingDatabase();
    const std::string alias = doc == Doc::None ? std::string() : ::Dokument().aAliasDoku;
    const std::string group = doc == Doc::None ? std::string() : ::Dokument().aKBezOrdner;
    const std::string fieldKey = field ? heldKey(*field) : std::string();
    deactivate();
    // What every other control and the index row hold before the command.
    const Reading shownBefore = doc == Doc::None ? Reading() : windowReading(w);
    const Reading rowBefore = doc == Doc::None ? Reading() : indexRow(index, alias, group);

    // Each window that opens is met when it shows: the store it needs is done by then.
    bool metFirst = false;
    std::string storedWhenShown = "<no window>";
    bool ownedWhenShown = true;
    std::string ownership;
    std::vector<QPointer<QWidget>> met;
    // What leaves the document and replaces what is on screen ends the program (the end, a language,
    // a window size).
    const bool endsProgram = c->need == commands::Need::Leave && c->replaces;
    whenModal([&](QWidget* m) {
        met.emplace_back(m);
        metFirst = true;
        if (field) storedWhenShown = storedAt(db, field->select, alias);
        const auto faults = ownershipFaults();
        ownedWhenShown = faults.empty();
        for (const std::string& f : faults) ownership += "\n  " + f;
        // What replaces data or ends the program is left by Escape; only its store is checked.
        leaveBy(m, c->replaces ? Out::Escape : cs.out);
    });
    // The questions and notices that follow, however many.
    for (int n = 0; n < 8; ++n) whenModal(answer);
    const auto beforeTopLevels = QApplication::topLevelWidgets();
    if (c->trigger == commands::Trigger::Popup) {
        choosePopup(*c, widget);
    } else if (auto* a = qobject_cast<QAction*>(target)) {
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
            if (!metFirst && field) storedWhenShown = storedAt(db, field->select, alias);
            metFirst = true;
        }
    EXPECT_TRUE(owned());
    // Every other control and the index row hold what they held, but for what the value given
    // and the command's declaration change. What replaces or removes data has only its store checked.
    if (doc != Doc::None && !c->replaces) {
        const bool open = w.isVisible() && !w.pPProjekt->isHidden();
        const bool taken = field && (holds(*field, storedAt(db, field->select, alias)) || !editOpen(*field));
        const std::string cmdPage = page ? page->objectName().toStdString() + "/" : std::string();
        if (open) {
            const Reading shownAfter = windowReading(w);
            const std::string changed = changes(shownBefore, shownAfter, [&](const std::string& k) {
                return (field && (k.rfind(fieldKey, 0) == 0 || mirrors(*field, k) || (taken && followsAny(k)))) ||
                       changesOnScreen(*c, cmdPage, k, shownBefore, shownAfter, cs.out);
            });
            EXPECT_TRUE(changed.empty()) << "controls changed by the command:" << changed;
        }
        // Leaving drops the document's in-use mark.
        const std::string changed = changes(rowBefore, indexRow(index, alias, group), [&](const std::string& k) {
            return (field && taken && followsAnyInIndex(k)) || (!open && k == "DK_INUSEFROM");
        });
        EXPECT_TRUE(changed.empty()) << "the index row changed by the command:" << changed;
    }
    // Its work turns every price between with and without VAT, the one typed too.
    if (!field || c->name == "pLMDSBMWStex") return;

    // What replaces or removes the data on screen has only its store checked.
    if (c->replaces && (c->need == commands::Need::Nothing || c->need == commands::Need::EndEdits)) return;
    const std::string now = storedAt(db, field->select, alias);
    const bool stillOpen = w.isVisible() && !w.pPProjekt->isHidden();
    switch (c->need) {
    case commands::Need::StoreFirst:
        // By the time its window shows, or after its work where it shows none.
        EXPECT_TRUE(holds(*field, metFirst ? storedWhenShown : now)) << (metFirst ? "when its window showed: " + storedWhenShown : now);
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
            // The numbering's OK gives every position its number anew, the one typed too.
            const bool renumbered = c->name == "pBBNummer" && cs.out == Out::Ok && field->widget == "pAdvSGPosiB" &&
                                    field->col == posi::cPosNr;
            EXPECT_TRUE(renumbered || holds(*field, now) || shownInColumn(*field) || lineHolds(*field)) << shown(*field);
            if (field->col >= 0 && typedText(*field)) {
                EXPECT_FALSE(editOpen(*field));
            }
        }
        // A moved row is found by its value, not its key.
        return;
    case commands::Need::Nothing:
        // Still open where it was typed, or taken by a focus move: never lost.
        if (stillOpen && !holds(*field, now)) {
            EXPECT_TRUE(shows(*field, shown(*field))) << shown(*field);
            // A tab's button, and a key that opens a window beside the grid (the position number's
            // article search), take the focus, which ends the edit with its value in the cell.
            const bool focusTaken = c->trigger == commands::Trigger::TabButton || (c->trigger == commands::Trigger::Key && c->windowOnly);
            if (!focusTaken) {
                EXPECT_TRUE(editOpen(*field));
            }
        }
        break;
    }
    if (stillOpen && !holds(*field, now)) {
        EXPECT_TRUE(shows(*field, shown(*field))) << "lost: " << shown(*field);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandSweep, ::testing::ValuesIn(Cases()), ParamName);

}  // namespace
}  // namespace acceptance::commandswalk
