// The windows opened from inside other windows, found at run time in the command layer: each
// window that holds such a command is opened as the user reaches it on the demo tenant with the
// demo invoice open, at 1024 x 770, in German, French and Italian; there each command is pressed
// as the user presses it (after choosing a row where it works on one), the window it opens
// photographed on every tab, held to the screen's rules, searched for commands of its own in turn
// and closed without OK. No button that changes data, starts a run or another program is pressed.
//
// Every window class the program defines is walked here or as a registered window, or is listed
// below with its reason: a window added later is walked, or the list fails.
#include "ScreenWalk.h"
#include "WindowCommands.h"

#include "foundationui/DialogPlacement.h"
#include "mainwindow/CommandLayer.h"
#include "mainwindow/Registrations.h"
#include "platform/widgets/StringGrid.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

// Window classes that no walk opens as a registered window or through a command inside a window,
// each with its reason.
const std::map<std::string, std::string> kElsewhere = {
    // Windows of the other programs of the suite, which the main program does not show.
    {"CAboutDlg", "the text extractor's own program"},
    {"CTipDlg", "the text extractor's own program"},
    {"QuilletColourDialog", "the calculator, a program of its own"},
    {"QuilletConfigDialog", "the calculator, a program of its own"},
    {"QuilletConstantsDialog", "the calculator, a program of its own"},
    {"QuilletConvertDialog", "the calculator, a program of its own"},
    {"QuilletEditConstantDialog", "the calculator, a program of its own"},
    {"TfrmAbout", "the area calculator, a program of its own"},
    {"TfrmHelp", "the area calculator, a program of its own"},
    // Every message of every walk shows in it.
    {"TpMessagefrm", "the message window: looked at with each message the walks meet"},
    // Opened by the main window's own controls that are no command of the layer: the menu's
    // tenant choice (the screen tour opens it).
    {"TpFrmMandWaehlen", "the tenant choice of the menu: the screen tour opens it"},
    // Shown by a run, for a case the demo tenant does not hold, or by nothing.
    {"TpFrmWerkzeug", "an empty window made with the main window that nothing shows"},
    {"TpFrmWerkzeugAngebot", "shown beside the document when a taken article offers tools"},
    {"PreviewWindow", "the print preview: shown by a print run"},
    {"LayoutDesigner", "the print layout designer: its buttons show in the developers' test mode only"},
    {"TpFrmKatImport", "the catalogue manager opens the registered workbook import in its place"},
    {"TpFrmKatImportSpalten", "the workbook import's OK, once a workbook of a layout of its own is read"},
    {"TpFrmRapVerlagern2", "the OK of the move of reports, once a document to move to is chosen"},
    {"TpFrmNotfallRapNr", "the move of reports, when a moved report's number is taken in the target"},
    {"TpFrmNoFound", "the price update's OK in a time-and-material document, which changes its prices, tells the articles not found"},
    {"TpFrmPicGroesse", "a picture file dropped on a position's text, no command: the tab walk drops one"},
};

// The depth of windows opened inside windows that the walk follows.
constexpr int kDepth = 3;

// The window classes the program's sources define: every class that derives from QDialog, itself
// or through another such class, by its name; and the classes others of them derive from.
struct WindowClasses {
    std::set<std::string> all, bases;
};
WindowClasses windowClasses() {
    std::multimap<std::string, std::string> base;
    const std::regex declared(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+))");
    for (const auto& entry : fs::recursive_directory_iterator(TESSARO_SOURCES)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), declared), end; m != end; ++m) base.emplace((*m)[1], (*m)[2]);
    }
    WindowClasses out;
    const std::function<bool(const std::string&, int)> dialog = [&](const std::string& c, int depth) {
        if (c == "QDialog") return true;
        if (depth > 10) return false;
        const auto [from, to] = base.equal_range(c);
        for (auto it = from; it != to; ++it)
            if (dialog(it->second, depth + 1)) return true;
        return false;
    };
    for (const auto& [c, b] : base)
        if (c != "QDialog" && dialog(c, 0)) out.all.insert(c);
    for (const auto& [c, b] : base)
        if (out.all.count(c) && out.all.count(b)) out.bases.insert(b);
    return out;
}

class InnerWindowsWalk : public ScreenWalk, public ::testing::WithParamInterface<const char*> {
protected:
    // The window and the messages before it, answered as the user answers them to go on.
    ModalAction owner(const std::string& name) {
        return [this, name](QWidget* m) {
            if (auto* message = qobject_cast<TpMessagefrm*>(m)) {
                settle(m);
                look(m, name + "-message");
                expect(owner(name));
                modal::answerMessage(message, JoxMessage::kYes);
                return;
            }
            lookAt(name, Step::Window)(m);
        };
    }
    // The registered window that holds inner commands, opened as the user reaches it.
    void openOwner(const std::string& form, const std::map<std::string, WindowCommand>& commands) {
        SCOPED_TRACE(form);
        expect(owner(form));
        if (auto c = commands.find(form); c != commands.end()) {
            chooseMenuItem(window().menuBar(), c->second.item);
        } else {
            const std::string key = form.rfind("Tp", 0) == 0 ? "p" + form.substr(2) : form;
            OpenPlacedDialog(&window(), form, key, DialogOpening{});
        }
        EXPECT_TRUE(waitUntil([this, form] { return opened_.count(form) && !QApplication::activeModalWidget(); }))
            << form << " did not open and close";
        expectModalsAnswered();
    }
    void inside(QWidget* m, const std::string& name) override {
        // A tool bar too narrow for its commands hides the last ones behind its extension button.
        for (QToolBar* bar : m->findChildren<QToolBar*>()) {
            auto* more = bar->findChild<QWidget*>("qt_toolbar_ext_button");
            if (bar->isVisible() && bar->window() == m && more && more->isVisible())
                ADD_FAILURE() << language_ << "-" << name << ": " << screencheck::describe(bar) << " hides commands behind its extension button";
        }
        if (depth_ >= kDepth) return;
        const std::string cls = plainName(m);
        QPointer<QWidget> w(m);
        for (const commands::Command& c : commands::Inner()) {
            if (c.owner != cls) continue;
            // The command before closed its window.
            if (!w || !w->isVisible()) break;
            press(w, c, name);
        }
    }
    // A pop-up item chosen as the user chooses it: its control clicked (a button that shows the
    // menu or runs a menu of its own), then the item clicked in the menu that shows.
    void choosePopup(QWidget* top, QAbstractButton* shows, const std::string& item) {
        bringForward(top, shows);
        EXPECT_TRUE(choosePopupItem(item, [shows] { click(shows); }, [](const std::function<bool()>& done) { return waitUntil(done); }))
            << shows->objectName().toStdString() << " shows no menu";
    }
    // Every tab on the way to the control brought forward by a click on it.
    static void bringForward(QWidget* top, QWidget* w) {
        std::vector<std::pair<QTabWidget*, QWidget*>> way;
        for (QWidget* p = w; p && p != top; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
                tabs && tabs->indexOf(p) >= 0)
                way.emplace_back(tabs, p);
        for (auto it = way.rbegin(); it != way.rend(); ++it) {
            const int i = it->first->indexOf(it->second);
            if (it->first->currentIndex() != i) clickTab(it->first->tabBar(), i);
            settle(top);
        }
    }
    // The windows shown beside the ones the walk has open (a tool window is one, a tool tip not).
    static std::set<QWidget*> shownWindows() {
        std::set<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip) out.insert(w);
        return out;
    }
    // The row of the grid whose caption reads the text of that key, on the tab of the window that
    // shows it (each tab chosen as the user chooses it); -1 for none.
    int captionRow(QWidget* top, widgets::StringGrid* grid, const std::string& key) {
        if (!grid) return -1;
        const std::string caption = IniTexte::Text(key);
        const auto shown = [&] {
            for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
                for (int col = 0; col < grid->colCount(); ++col)
                    if (grid->cell(col, r) == caption) return r;
            return -1;
        };
        if (const int r = shown(); r >= 0) return r;
        for (QTabBar* bar : top->findChildren<QTabBar*>()) {
            if (!bar->isVisible() || bar->window() != top) continue;
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || !bar->isTabEnabled(i)) continue;
                clickTab(bar, i);
                settle(top);
                if (const int r = shown(); r >= 0) return r;
            }
        }
        return -1;
    }
    // The command's control pressed as the user presses it: its button clicked, its action chosen
    // where it shows (a tool bar's button, a menu bar's entry).
    void trigger(QWidget* top, QObject* control) {
        if (auto* b = qobject_cast<QAbstractButton*>(control)) {
            bringForward(top, b);
            click(b);
            return;
        }
        auto* a = qobject_cast<QAction*>(control);
        ASSERT_NE(a, nullptr) << control->metaObject()->className();
        for (QObject* o : a->associatedObjects()) {
            if (auto* bar = qobject_cast<QToolBar*>(o); bar && bar->isVisible()) {
                QWidget* b = bar->widgetForAction(a);
                ASSERT_NE(b, nullptr);
                click(b);
                return;
            }
            if (auto* bar = qobject_cast<QMenuBar*>(o); bar && bar->isVisible()) {
                chooseMenuItem(bar, a);
                return;
            }
        }
        FAIL() << a->objectName().toStdString() << " shows in no tool bar or menu bar of its window";
    }
    // The window the command opens, after the questions it asks on the way, answered yes as the
    // user answers them to go on; a notice instead of the window fails.
    ModalAction opened(const commands::Command& c, const std::string& shot) {
        return [this, c, shot](QWidget* m) {
            auto* message = qobject_cast<TpMessagefrm*>(m);
            if (message && message->pBlinks->isVisible() && message->pBrechts->isVisible()) {
                settle(m);
                look(m, shot + "-question");
                expect(opened(c, shot));
                modal::answerMessage(message, JoxMessage::kYes);
                return;
            }
            EXPECT_EQ(plainName(m), c.opens) << c.name;
            reached_.insert(plainName(m));
            lookAt(shot, Step::Window)(m);
        };
    }
    void press(QWidget* top, const commands::Command& c, const std::string& ownerName) {
        SCOPED_TRACE(c.name);
        // A pop-up item: the item of the menu its control shows.
        const bool popup = c.trigger == commands::Trigger::Popup;
        const std::string item = popup ? c.name.substr(c.owner.size() + 1) : std::string();
        const std::string shot = ownerName + "-" + (popup ? item : c.control);
        QObject* control = top->findChild<QObject*>(QString::fromStdString(c.control));
        ASSERT_NE(control, nullptr) << c.name << ": no control in " << plainName(top);
        int row = -1;
        if (c.given == commands::Given::Cell) {
            row = captionRow(top, qobject_cast<widgets::StringGrid*>(control), c.at);
            ASSERT_GE(row, 0) << c.name << ": no tab of " << plainName(top) << " shows " << c.at;
        }
        if (c.given == commands::Given::Row) {
            auto* grid = top->findChild<widgets::StringGrid*>(QString::fromStdString(c.at));
            ASSERT_NE(grid, nullptr) << c.at;
            ASSERT_GT(grid->rowCount(), grid->fixedRows()) << c.at << " lists nothing to choose";
            clickCell(grid, 1, grid->fixedRows());
            settle(top);
        } else if (c.given == commands::Given::Off) {
            auto* box = top->findChild<QAbstractButton*>(QString::fromStdString(c.at));
            ASSERT_NE(box, nullptr) << c.at;
            if (box->isChecked()) click(box);
            ASSERT_FALSE(box->isChecked()) << c.at;
        }
        pressed_.insert(c.name);
        ++depth_;
        const int before = handled_;
        const std::set<QWidget*> shown = shownWindows();
        if (!c.beside) expect(opened(c, shot));
        if (row >= 0) clickCell(qobject_cast<widgets::StringGrid*>(control), c.column, row);
        else if (popup && qobject_cast<QAbstractButton*>(control)) choosePopup(top, qobject_cast<QAbstractButton*>(control), item);
        else if (popup) ADD_FAILURE() << c.control << " is no button that shows a menu";
        else trigger(top, control);
        if (c.beside) {
            QWidget* beside = nullptr;
            EXPECT_TRUE(waitUntil([&] {
                for (QWidget* t : shownWindows())
                    if (!shown.count(t)) beside = t;
                return beside != nullptr;
            })) << c.name << " opened no window";
            if (beside) {
                EXPECT_EQ(plainName(beside), c.opens) << c.name;
                reached_.insert(plainName(beside));
                settle(beside);
                look(beside, shot);
                inside(beside, shot);
                beside->close();
                EXPECT_TRUE(waitUntil([beside] { return !beside->isVisible(); })) << shot << " stays open";
            }
        } else if (!waitUntil([&] { return handled_ > before; }, 10000)) {
            ADD_FAILURE() << c.name << " opened no window";
            // The handler left waiting would take the next window.
            expectModalsAnswered();
        }
        --depth_;
        settle(top);
    }
    int depth_ = 0;
    std::set<std::string> pressed_, reached_;
};

TEST_P(InnerWindowsWalk, EveryWindowOpenedInsideAWindowShowsEverythingItHolds) {
    language_ = GetParam();
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, language_);
    startSmall();
    openFromBrowser("RE-001");
    std::map<std::string, WindowCommand> commands;
    for (const WindowCommand& c : windowOnlyCommands(window())) commands.emplace(c.formClass, c);
    // The registered windows that hold inner commands, in name order; the windows they open
    // are followed from there.
    std::set<std::string> owners;
    for (const commands::Command& c : commands::Inner()) owners.insert(c.owner);
    for (const std::string& form : RegisteredDialogs())
        if (owners.count(form)) openOwner(form, commands);
    for (const commands::Command& c : commands::Inner()) EXPECT_TRUE(pressed_.count(c.name)) << c.name << " was never pressed";
    for (const commands::Command& c : commands::Inner()) EXPECT_TRUE(reached_.count(c.opens)) << c.name << " never opened " << c.opens;
}

INSTANTIATE_TEST_SUITE_P(Languages, InnerWindowsWalk, ::testing::Values("de", "fr", "it"),
                         [](const auto& info) { return std::string(info.param); });

// Every window class of the program is registered (the registered windows' walk opens it), opened
// by a window-only command of the document's tabs (the tab walk) or by an inner command (this
// walk), or listed with its reason; a listed class is still a window
// class that neither reaches. A base of other windows is their windows.
TEST(EveryWindowClass, IsWalkedOrListedWithItsReason) {
    RegisterSubsystems();
    const WindowClasses classes = windowClasses();
    const std::vector<std::string> forms = RegisteredDialogs();
    ASSERT_GT(classes.all.size(), forms.size() / 2) << "the sources in " << TESSARO_SOURCES << " were not read";
    const std::set<std::string> registered(forms.begin(), forms.end());
    std::set<std::string> walked = registered;
    // The windows the main window's window-only commands open (the tab walk opens those of the
    // document's tabs) and those the commands inside windows open.
    for (const commands::Command& c : commands::All())
        if (c.windowOnly && !c.opens.empty()) walked.insert(c.opens);
    for (const commands::Command& c : commands::Inner()) walked.insert(c.opens);
    for (const std::string& c : classes.all) {
        if (walked.count(c) || classes.bases.count(c)) continue;
        EXPECT_TRUE(kElsewhere.count(c)) << c << " is a window no walk opens: declare the command that opens it, or list it";
    }
    for (const auto& [c, why] : kElsewhere) {
        EXPECT_TRUE(classes.all.count(c)) << c << " (" << why << ") is no window class of the program";
        EXPECT_FALSE(walked.count(c)) << c << " (" << why << ") is walked: take it off the list";
    }
    // Each pop-up item listed with its reason is an item of a window class of the program.
    for (const auto& [key, why] : popupsNotDeclared())
        EXPECT_TRUE(classes.all.count(key.substr(0, key.find('.')))) << key << " (" << why << "): no window class";
    // Each window-only command of the document's tabs names the window class it opens.
    for (const commands::Command& c : commands::All())
        if (c.windowOnly && (c.trigger == commands::Trigger::TabButton || c.trigger == commands::Trigger::Key)) {
            // A class of the program's, or of Qt's (the file choice).
            EXPECT_TRUE(classes.all.count(c.opens) || c.opens.rfind('Q', 0) == 0)
                << c.name << " opens \"" << c.opens << "\", no window class";
        }
    // Each inner command sits in a window the walk opens and opens a window class of the program.
    for (const commands::Command& c : commands::Inner()) {
        EXPECT_TRUE(walked.count(c.owner)) << c.name << ": " << c.owner << " is opened by no walk";
        EXPECT_TRUE(classes.all.count(c.opens)) << c.name << ": " << c.opens;
    }
}

}  // namespace
}  // namespace acceptance
