// The document window's commands that only open a window, found at run time in the command layer
// (the buttons of the document's tabs and the keys of their controls), each reached as the user
// reaches it on the demo invoice RE-001 (its measurement tab switched on) at 1024 x 770: its tab
// brought forward, the row or report it works on chosen, its button clicked or its key pressed on
// its control; the window it opens, of the class its declaration names, photographed on every tab,
// held to the screen's rules and closed without OK (a window that opens beside the document is
// closed too). A notice shown on the way is answered as the user answers it. A button
// the invoice does not show, or a key that works in a time-and-material document only, is tried
// again on a new time-and-material document, where the search bars the tabs' buttons show in their
// grids are looked at too. The walk ends with the commands it did not open: each needs its reason
// here, a command without one fails.
#include "ScreenWalk.h"
#include "WindowCommands.h"
#include "../wiring/commands/CommandScan.h"

#include "mainwindow/CommandLayer.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "positions/TpTSPositionen.h"
#include "reports/TpTSRapport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

namespace acceptance {
namespace {

// Declared window-only tab commands the walk does not open, each with its reason. Tab commands that
// start a program outside (the calculator) or open no window of their own (the directory address
// taken from the clipboard, the due-date line, the report's positions, the search bars) are
// declared as such in the command layer and are not walked here; the search bars are looked at.
const std::map<std::string, std::string> kTabCommandsNotWalked = {};

// The commands that work from the position row chosen.
const std::set<std::string> kFromARow = {"pLmdSBSummeH", "pLMDSBTitelU", "pBBNummer"};

// Keys whose window opens in a time-and-material document only.
const std::set<std::string> kTabKeysOfRegie = {
    "pAdvSGPosiB F5",  // the new report
};

class TabCommandWindowsWalk : public ScreenWalk, public ::testing::WithParamInterface<const char*> {
protected:
    // The control of the command (its button, a key's control): the copy of its name the user sees.
    QWidget* control(const commands::Command& c) { return qobject_cast<QWidget*>(commandscan::Lookup(window(), c)); }
    // The document's tab that holds the control; nullptr for none.
    QWidget* pageOf(QWidget* w) {
        QTabWidget* pages = window().pPCDokument;
        QWidget* page = w;
        while (page && page->parentWidget() && pages->indexOf(page) < 0) page = page->parentWidget();
        return page && pages->indexOf(page) >= 0 ? page : nullptr;
    }
    // Why the control cannot be reached once its tabs are forward: nullptr when it can.
    const char* reason(QWidget* w) {
        QTabWidget* pages = window().pPCDokument;
        QWidget* page = pageOf(w);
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
        // The section of a tool box that holds it, opened by a click on its title.
        if (QAbstractButton* title = commandscan::ClosedSectionTitle(w)) {
            click(title);
            settle(&window());
        }
    }
    // What the command works on, chosen as the user chooses it before the key or the button.
    void chooseFirst(const commands::Command& c) {
        widgets::StringGrid* positions = window().pTSPositionen->pAdvSGPosiB;
        // The article search opens from the number column of a row; the subtotal, the subtitle
        // and the numbering work from the position row chosen.
        if ((c.control == "pAdvSGPosiB" && c.key == Qt::Key_F4) || kFromARow.count(c.name)) clickCell(positions, posi::cPosNr, 1);
        // The report's change works on the report chosen in the list.
        if (c.name == "pLMDBPRapBearb1") {
            widgets::StringGrid* reports = window().pTSRapport->pAdvSGRapportListeK;
            ASSERT_GT(reports->rowCount(), 1);
            ASSERT_FALSE(reports->cell(1, 1).empty()) << "the report list holds no report";
            clickCell(reports, 1, 1);
        }
        // The spelling window opens on a word its dictionary does not know, typed into a new row.
        if (c.name == "pTBSpell") {
            int row = 1;
            while (row < positions->rowCount() - 1 &&
                   !(positions->cell(posi::cPosNr, row).empty() && posi::RtfNachText(positions->cell(posi::cText, row)).empty()))
                ++row;
            clickCell(positions, posi::cText, row);
            type(positions, "Rechnnug");
            ASSERT_TRUE(positions->isEditing()) << "the text of row " << row << " opens no editor";
        }
        settle(&window());
    }
    // The windows shown beside the main window.
    static std::set<QWidget*> shownWindows() {
        std::set<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip) out.insert(w);
        return out;
    }
    // The window the command opens, modal or beside the document, looked at and closed; a notice
    // shown on the way is photographed, told and answered, and the window awaited after it.
    ModalAction anyWindow(const commands::Command& c, const std::string& name) {
        return [this, c, name](QWidget* m) {
            if (drain_) {
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            if (auto* message = qobject_cast<TpMessagefrm*>(m)) {
                settle(m);
                look(m, name + "-message");
                told_message_ = modal::messageText(message);
                std::printf("%s-%s told: %s\n", language_.c_str(), name.c_str(), told_message_.c_str());
                expect(anyWindow(c, name));
                modal::answerMessage(message, JoxMessage::kNo);
                return;
            }
            EXPECT_EQ(plainName(m), c.opens) << c.name << " opened a window of another class";
            lookAt(name, Step::Window)(m);
            ++handled_;
        };
    }
    // The handler left queued for a window that never came: a dialog of the walk's own takes it.
    void drainHandler() {
        drain_ = true;
        QDialog spare;
        spare.setObjectName("spare");
        QTimer::singleShot(30000, &spare, [&spare] { spare.reject(); });
        spare.exec();
        drain_ = false;
    }
    // Runs the command as the user does; false when it is to be tried in the time-and-material
    // document (its control does not show in this one, or it works there only).
    bool tryCommand(const commands::Command& c, bool last) {
        const std::string name = c.trigger == commands::Trigger::Key ? c.control : c.name;
        SCOPED_TRACE(c.name);
        QWidget* w = control(c);
        if (!w) {
            ADD_FAILURE() << c.name << ": no control " << name << " in the document window";
            return true;
        }
        if (!last && kTabKeysOfRegie.count(c.name)) return false;
        if (const char* why = reason(w)) {
            if (last) notWalked_[c.name] = why;
            return last;
        }
        const std::string shot = c.trigger == commands::Trigger::Key ? name + "-F" + std::to_string(c.key - Qt::Key_F1 + 1) : name;
        // A notice the tab shows when it is chosen is answered on the way.
        told_message_.clear();
        const int handled = handled_;
        expect(anyWindow(c, shot));
        bringForward(w);
        if (!w->isVisible() || !w->isEnabled()) {
            drainHandler();
            expectModalsAnswered();
            if (last) notWalked_[c.name] = w->isVisible() ? "disabled in both document kinds" : "not shown in either document kind";
            return last;
        }
        chooseFirst(c);
        const std::set<QWidget*> before = shownWindows();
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
        EXPECT_TRUE(opened) << c.name << " opened no window"
                            << (told_message_.empty() ? std::string() : ", told: " + told_message_);
        if (opened) walked_.insert(c.name);
        if (beside) {
            settle(beside);
            EXPECT_EQ(plainName(beside), c.opens) << c.name << " opened a window of another class";
            const std::string own = language_ + "-" + shot;
            look(beside, shot);
            beside->close();
            EXPECT_TRUE(waitUntil([beside] { return !beside->isVisible(); })) << own << " stays open";
        }
        if (beside || !opened) drainHandler();
        expectModalsAnswered();
        return true;
    }
    // A picture file dragged from the file manager onto a position's text asks its size first;
    // left without OK, the row stays as it was.
    void dropPicture() {
        SCOPED_TRACE("a picture dropped on a position");
        QTemporaryDir dir;
        const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "Bild.png";
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
        widgets::StringGrid* positions = window().pTSPositionen->pAdvSGPosiB;
        bringForward(positions);
        const std::string before = positions->cell(posi::cText, 1);
        commands::Command c;
        c.name = "pAdvSGPosiB-Bild";
        c.opens = "TpFrmPicGroesse";
        const int handled = handled_;
        expect(anyWindow(c, c.name));
        dropFile(positions, posi::cText, 1, file);
        const bool opened = waitUntil([&] { return handled_ > handled; }, 10000);
        EXPECT_TRUE(opened) << "the picture dropped asked for no size";
        if (!opened) drainHandler();
        expectModalsAnswered();
        EXPECT_EQ(positions->cell(posi::cText, 1), before) << "the picture left without OK went into the row";
    }
    bool drain_ = false;
    std::string told_message_;
    // The commands whose window was looked at, and those not walked with why.
    std::set<std::string> walked_;
    std::map<std::string, std::string> notWalked_;
};

TEST_P(TabCommandWindowsWalk, EveryWindowOfTheTabsShowsEverythingItHolds) {
    language_ = GetParam();
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, language_);
    // The measurement switch of the settings on, so that the invoice shows its measurement tab.
    JoxAppData().WriteBool("Ausmass", "aktiv", true, true);
    startSmall();
    openFromBrowser("RE-001");
    std::vector<const commands::Command*> declared, later;
    for (const commands::Command& c : commands::All())
        if (c.windowOnly && (c.trigger == commands::Trigger::TabButton || c.trigger == commands::Trigger::Key))
            declared.push_back(&c);
    ASSERT_FALSE(declared.empty()) << "the command layer declares no tab command that only opens a window";
    for (const commands::Command* c : declared)
        if (!kTabCommandsNotWalked.count(c->name) && !tryCommand(*c, false)) later.push_back(c);
    dropPicture();
    newRegieDocument("RG-SCREEN", "Regie Bildschirm");
    newReportOnTab("1.4.2024");
    for (const commands::Command* c : later) tryCommand(*c, true);
    // The search bars the tabs' buttons show in their grids, looked at and closed by their cross.
    for (const char* name : {"pBBsuchen", "pSBRapportKsearch"}) {
        SCOPED_TRACE(name);
        const commands::Command* c = commands::Find(name);
        ASSERT_NE(c, nullptr) << name << " is not declared";
        auto* b = qobject_cast<QAbstractButton*>(control(*c));
        ASSERT_NE(b, nullptr) << name;
        bringForward(b);
        click(b);
        widgets::StringGrid* grid = nullptr;
        for (auto* g : b->parentWidget()->window()->findChildren<widgets::StringGrid*>())
            if (g->isVisible() && g->searchFooterVisible()) grid = g;
        ASSERT_NE(grid, nullptr) << name << " shows no search bar";
        settle(&window());
        look(&window(), name);
        click(grid->searchFooterClose());
        EXPECT_FALSE(grid->searchFooterVisible()) << name;
    }
    // The report list's context menu, opened by the right mouse button: its renumbering window.
    {
        SCOPED_TRACE("pKMNeuNummerieren");
        widgets::StringGrid* list = window().pTSRapport->pAdvSGRapportListeK;
        bringForward(list);
        const QPoint at = list->visualRect(list->model()->index(0, 1)).center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &menu);
        QMenu* popup = window().pPMKontekRapNumerieren;
        ASSERT_TRUE(waitUntil([&] { return popup->isVisible(); })) << "the report list shows no context menu";
        commands::Command c;
        c.name = "pKMNeuNummerieren";
        c.opens = "TpFrmRapNrDurchnummerieren";
        const int handled = handled_;
        expect(anyWindow(c, c.name));
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(window().pKMNeuNummerieren).center());
        const bool opened = waitUntil([&] { return handled_ > handled; }, 10000);
        EXPECT_TRUE(opened) << "the renumbering opened no window";
        if (!opened) drainHandler();
        expectModalsAnswered();
    }
    // What the walk did not open: each with its reason in this file.
    for (const commands::Command* c : declared) {
        if (walked_.count(c->name)) continue;
        if (auto n = kTabCommandsNotWalked.find(c->name); n != kTabCommandsNotWalked.end())
            std::printf("not walked %s-%s: %s\n", language_.c_str(), c->name.c_str(), n->second.c_str());
        else
            ADD_FAILURE() << c->name << " was not walked ("
                          << (notWalked_.count(c->name) ? notWalked_[c->name] : std::string("opened no window"))
                          << ") and has no reason in kTabCommandsNotWalked";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TabCommandWindowsWalk, ::testing::Values("de", "fr", "it"),
                         [](const auto& info) { return std::string(info.param); });

// Each command the walk leaves out, or tries in the time-and-material document only, is still a
// declared tab command that only opens a window.
TEST(TabCommandWindowsList, NamesOnlyDeclaredWindowCommands) {
    std::map<std::string, std::string> named = kTabCommandsNotWalked;
    for (const std::string& name : kTabKeysOfRegie) named[name] = "tried in the time-and-material document";
    for (const auto& [name, why] : named) {
        const commands::Command* c = commands::Find(name);
        EXPECT_TRUE(c && c->windowOnly && (c->trigger == commands::Trigger::TabButton || c->trigger == commands::Trigger::Key))
            << name << " (" << why << ")";
    }
}

}  // namespace
}  // namespace acceptance
