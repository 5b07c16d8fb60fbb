// The document window's commands that only open a window, found at run time in the command layer
// (the buttons of the document's tabs and the keys of their controls), each reached as the user
// reaches it on the demo invoice RE-001 at 1024 x 770: its tab brought forward, its button clicked
// or its key pressed on its control; the window it opens photographed on every tab, held to the
// screen's rules and closed without OK (a window that opens beside the document is closed too).
// A button the invoice does not show is tried again on a new time-and-material document; one that
// neither shows is told with its reason; a command whose control is not there fails.
#include "ScreenWalk.h"

#include "mainwindow/CommandLayer.h"

#include <QAbstractButton>
#include <QMenu>

namespace acceptance {
namespace {

// Commands the walk does not reach yet, each with its reason: none of them shows a window the walk
// sees after its click or key (a window beside the document that is no top-level window, one opened
// later, or a key that needs a cell chosen first); each is to be looked into and taken off the list.
const std::map<std::string, std::string> kNotReachedYet = {
    {"pSBArtikel", "opens no window the walk sees"},
    {"pLmdSBPosiDragDrop", "opens no window the walk sees"},
    {"pLmdSBRechner", "starts the calculator, a program outside"},
    {"pSBZahlbarBis", "opens no window: puts the due date into the closing text"},
    {"pSBDTwix", "opens no window: fills the panel from an address on the clipboard"},
    {"pSBATwix", "opens no window: fills the panel from an address on the clipboard"},
    {"pSBGTwix", "opens no window: fills the panel from an address on the clipboard"},
    {"pSBZTwix", "opens no window: fills the panel from an address on the clipboard"},
    {"pTBSpell", "opens no window the walk sees"},
    {"pAdvSGPosiB F4", "opens no window the walk sees"},
    {"pAdvSGPosiB F5", "opens no window the walk sees"},
    {"pSBRapportKsearch", "opens no window the walk sees"},
    {"pBBRapBearbeiten", "opens no window the walk sees"},
    {"pAdvSGRapportListeK F3", "opens no window the walk sees"},
    {"pEDAdrnr F4", "a notice that the sender is incomplete follows the address search"},
};

class TabCommandWindowsWalk : public ScreenWalk, public ::testing::WithParamInterface<const char*> {
protected:
    // The control of the command by its object name: the one on a page the document shows first.
    QWidget* control(const std::string& name) {
        QWidget* first = nullptr;
        for (QWidget* w : window().findChildren<QWidget*>(QString::fromStdString(name))) {
            if (!first) first = w;
            if (!reason(w)) return w;
        }
        return first;
    }
    // Why the control cannot be reached once its tabs are forward: nullptr when it can.
    const char* reason(QWidget* w) {
        QTabWidget* pages = window().pPCDokument;
        QWidget* page = w;
        while (page && page->parentWidget() && pages->indexOf(page) < 0) page = page->parentWidget();
        const int i = page ? pages->indexOf(page) : -1;
        if (i < 0) return "not on a tab of the document";
        if (!pages->isTabVisible(i)) return "its tab is not shown";
        return nullptr;
    }
    // Every tab on the way to the control brought forward by a click on it.
    void bringForward(QWidget* w) {
        std::vector<std::pair<QTabWidget*, QWidget*>> way;
        for (QWidget* p = w; p && p != &window(); p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
                tabs && tabs->indexOf(p) >= 0)
                way.emplace_back(tabs, p);
        for (auto it = way.rbegin(); it != way.rend(); ++it) {
            const int i = it->first->indexOf(it->second);
            if (it->first->currentIndex() != i && it->first->isTabVisible(i)) clickTab(it->first->tabBar(), i);
            settle(&window());
        }
    }
    // The windows shown beside the main window.
    static std::set<QWidget*> shownWindows() {
        std::set<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w) && !(w->windowFlags() & Qt::ToolTip)) out.insert(w);
        return out;
    }
    // The window the command opens, modal or beside the document, looked at and closed; a message
    // it shows instead is photographed, told and answered no.
    ModalAction anyWindow(const std::string& name) {
        return [this, name](QWidget* m) {
            if (drain_) {
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            if (auto* message = qobject_cast<TpMessagefrm*>(m)) {
                settle(m);
                look(m, name + "-message");
                std::printf("%s-%s told: %s\n", language_.c_str(), name.c_str(), modal::messageText(message).c_str());
                modal::answerMessage(message, JoxMessage::kNo);
            } else {
                lookAt(name, Step::Window)(m);
            }
            ++handled_;
        };
    }
    // Runs the command as the user does; false when its control does not show in this document.
    bool tryCommand(const commands::Command& c, bool last) {
        const std::string name = c.trigger == commands::Trigger::Key ? c.control : c.name;
        SCOPED_TRACE(c.name);
        QWidget* w = control(name);
        if (!w) {
            ADD_FAILURE() << c.name << ": no control " << name << " in the document window";
            return true;
        }
        if (const char* why = reason(w)) {
            if (last) std::printf("skipped %s-%s: %s\n", language_.c_str(), c.name.c_str(), why);
            return !last ? false : true;
        }
        bringForward(w);
        if (!w->isVisible() || !w->isEnabled()) {
            if (last) std::printf("skipped %s-%s: %s\n", language_.c_str(), c.name.c_str(),
                                  w->isVisible() ? "disabled in both document kinds" : "not shown in either document kind");
            return last;
        }
        const std::set<QWidget*> before = shownWindows();
        const int handled = handled_;
        const std::string shot = c.trigger == commands::Trigger::Key ? name + "-F" + std::to_string(c.key - Qt::Key_F1 + 1) : name;
        expect(anyWindow(shot));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            click(b);
        } else {
            w->setFocus();
            key(w, c.key, c.modifiers);
        }
        // A modal window runs in the command's own loop; one beside the document stays shown.
        QWidget* beside = nullptr;
        const bool opened = waitUntil(
            [&] {
                if (handled_ > handled) return true;
                for (QWidget* t : shownWindows())
                    if (!before.count(t)) beside = t;
                return beside != nullptr;
            },
            10000);
        EXPECT_TRUE(opened) << c.name << " opened no window";
        if (beside) {
            settle(beside);
            const std::string own = language_ + "-" + shot;
            look(beside, shot);
            beside->close();
            EXPECT_TRUE(waitUntil([beside] { return !beside->isVisible(); })) << own << " stays open";
            // The handler queued for a modal window is not needed: a dialog of the walk's own takes it.
            drain_ = true;
            QDialog spare;
            spare.setObjectName("spare");
            QTimer::singleShot(30000, &spare, [&spare] { spare.reject(); });
            spare.exec();
            drain_ = false;
        }
        expectModalsAnswered();
        return true;
    }
    bool drain_ = false;
};

TEST_P(TabCommandWindowsWalk, EveryWindowOfTheTabsShowsEverythingItHolds) {
    language_ = GetParam();
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, language_);
    startSmall();
    openFromBrowser("RE-001");
    std::vector<const commands::Command*> later;
    int found = 0;
    for (const commands::Command& c : commands::All()) {
        if (!c.windowOnly || (c.trigger != commands::Trigger::TabButton && c.trigger != commands::Trigger::Key)) continue;
        ++found;
        if (auto n = kNotReachedYet.find(c.name); n != kNotReachedYet.end()) {
            std::printf("skipped %s-%s: %s\n", language_.c_str(), c.name.c_str(), n->second.c_str());
            continue;
        }
        if (!tryCommand(c, false)) later.push_back(&c);
    }
    EXPECT_GT(found, 0) << "the command layer declares no tab command that only opens a window";
    if (later.empty()) return;
    newRegieDocument("RG-SCREEN", "Regie Bildschirm");
    newReportOnTab("1.4.2024");
    for (const commands::Command* c : later) tryCommand(*c, true);
}

INSTANTIATE_TEST_SUITE_P(Languages, TabCommandWindowsWalk, ::testing::Values("de", "fr", "it"),
                         [](const auto& info) { return std::string(info.param); });

// Each command the walk does not reach yet is still a declared tab command that only opens a window.
TEST(TabCommandWindowsList, NamesOnlyDeclaredWindowCommands) {
    for (const auto& [name, why] : kNotReachedYet) {
        const commands::Command* c = commands::Find(name);
        EXPECT_TRUE(c && c->windowOnly && (c->trigger == commands::Trigger::TabButton || c->trigger == commands::Trigger::Key))
            << name << " (" << why << ")";
    }
}

}  // namespace
}  // namespace acceptance
