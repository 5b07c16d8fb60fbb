/*
 * Exercises small widgets and helpers through their public interface: a per-name process lock, a
 * scaler for form controls, date and number fields, a list bar, a folder dialog and a wait panel.
 * The window tests wait until a window is exposed or has its new size before they check geometry
 * or send mouse events. The lock test uses a forked child with two pipes, and the dialog test
 * queues its answer before it opens the modal dialog. In the date, resize and wait panel tests one
 * object goes through a list of cases, so the order of the cases matters.
 */
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/FolderDialog.h"
#include "platform/widgets/InspectorBar.h"
#include "platform/widgets/ResizeKit.h"
#include "platform/widgets/SingleInstance.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/WaitPanel.h"

#include "TestEnv.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFileDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two guards with one name exclude each other even inside one process, while another name has its
// own lock. Asking whether another instance runs must not take the lock itself: second asks first,
// and first can still acquire.
TEST(SingleInstance, SecondGuardSeesTheFirst) {
    widgets::SingleInstance first("Tessaro");
    widgets::SingleInstance second("Tessaro");
    widgets::SingleInstance other("Brisolt");
    EXPECT_FALSE(second.anotherInstanceRunning());
    ASSERT_TRUE(first.acquire());
    EXPECT_TRUE(second.anotherInstanceRunning());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(other.acquire());
    first.release();
    EXPECT_FALSE(second.anotherInstanceRunning());
    EXPECT_TRUE(second.acquire());
    EXPECT_EQ(second.lockFile().parent_path(), widgets::SingleInstance::lockFolder());
}

TEST(SingleInstance, HeldByAnotherProcessAndFreedWhenItEnds) {
    // The child reports over ready once it has tried the lock, and the parent ends it by closing
    // stop. Both steps wait on a pipe and not on a timer, so the order is fixed.
    int ready[2], stop[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(stop), 0);
    const pid_t pid = ::fork();
    // The child closes its own copy of stop's write end first. A read sees the end of a pipe only
    // when no write end is open, so with that copy left open the child would wait for ever.
    if (pid == 0) {
        ::close(stop[1]);
        widgets::SingleInstance g("Tessaro");
        const char ok = g.acquire() ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        char c;
        (void)!::read(stop[0], &c, 1);  // until the parent closes its end
        ::_exit(0);                       // no release: the lock must go with the process
    }
    char ok = 0;
    // Blocks until the child has tried the lock; before that, the checks below could find it still
    // free.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, '1');
    widgets::SingleInstance mine("Tessaro");
    EXPECT_TRUE(mine.anotherInstanceRunning());
    EXPECT_FALSE(mine.acquire());
    ::close(stop[1]);
    // waitpid returns after the child has ended, and by then the system has given back what it
    // held. Without this wait, acquire could run while the child is still alive.
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(mine.acquire());
    ::close(ready[0]); ::close(ready[1]); ::close(stop[0]);
}

TEST(SingleInstance, NameCannotLeaveTheLockFolder) {
    widgets::SingleInstance g("../../etc/x");
    // The name holds "../" parts, yet the lock file must lie directly in the lock folder, and
    // acquire below must still work with such a name.
    EXPECT_EQ(g.lockFile().parent_path(), widgets::SingleInstance::lockFolder());
    EXPECT_TRUE(g.acquire());
}

TEST(ResizeKit, ScalesControlsAndFontsButNotTheExcluded) {
    QWidget form;
    form.resize(400, 300);
    auto make = [&](const char* name, QRect g) {
        auto* w = new QLabel(name, &form);
        w->setObjectName(name);
        w->setGeometry(g);
        QFont f = w->font();
        // A set point size gives the font a known base; the default font differs between systems.
        f.setPointSizeF(10);
        w->setFont(f);
        return w;
    };
    QLabel* a = make("pA", {10, 10, 100, 50});
    QLabel* keepSize = make("pToolBar1", {200, 10, 100, 50});
    QLabel* keepFont = make("pLMDREVortxt", {10, 100, 100, 50});
    // A label with an empty object name. The kit leaves its geometry alone at each size, as the
    // last check in the loop shows.
    QLabel* unnamed = make("", {10, 200, 100, 50});
    widgets::ResizeKit kit(&form);
    // Names are split at semicolons. A trailing one does no harm, and neither does a name that no
    // control of the form has.
    kit.setExcludedControls("pTBOrdner;pToolBar1;");
    kit.setExcludedFonts("pLMDREVortxt;");
    QSignalSpy exits(&kit, &widgets::ResizeKit::exitResize);
    kit.setEnabled(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    struct Case { QSize size; QRect a, keepFont; double font; };
    // The design size is 400 x 300. At 600 x 600 the factors are 1.5 across and 2 down, so {10,
    // 10, 100, 50} becomes {15, 20, 150, 100}, and the font takes the smaller factor: 10 * 1.5 =
    // 15.
    const Case cases[] = {
        {{800, 600}, {20, 20, 200, 100}, {20, 200, 200, 100}, 20},
        {{600, 600}, {15, 20, 150, 100}, {15, 200, 150, 100}, 15},  // the smaller factor for fonts
        {{400, 300}, {10, 10, 100, 50}, {10, 100, 100, 50}, 10},    // back without drift
    };
    for (const auto& c : cases) {
        form.resize(c.size);
        // The window system may deliver the new size later, so apply() has to wait until the form
        // really has it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == c.size; }));
        kit.apply();
        EXPECT_EQ(a->geometry(), c.a);
        EXPECT_DOUBLE_EQ(a->font().pointSizeF(), c.font);
        EXPECT_EQ(keepSize->geometry(), QRect(200, 10, 100, 50));
        // The two exclusions are independent: this control keeps its geometry but its font scales,
        // and keepFont below is the reverse.
        EXPECT_DOUBLE_EQ(keepSize->font().pointSizeF(), c.font);
        EXPECT_EQ(keepFont->geometry(), c.keepFont);
        EXPECT_DOUBLE_EQ(keepFont->font().pointSizeF(), 10);
        EXPECT_EQ(unnamed->geometry(), QRect(10, 200, 100, 50));
    }
    EXPECT_GE(exits.count(), 3);
}

// The form at a new size, scaled by its kit.
void ResizeAndApply(QWidget& form, widgets::ResizeKit& kit, QSize size) {
    form.resize(size);
    // ASSERT works only in a function that returns void, and it leaves just this function: on a
    // timeout apply() is skipped while the calling test goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == size; }));
    kit.apply();
}

TEST(ResizeKit, LeavesControlsInALayoutToTheLayout) {
    QWidget form;
    form.resize(400, 300);
    auto* box = new QWidget(&form);
    box->setObjectName("pPanel9");
    box->setGeometry(0, 0, 200, 100);
    auto* layout = new QVBoxLayout(box);
    auto* inside = new QLabel("x", box);
    inside->setObjectName("pLBerechnungsart");
    layout->addWidget(inside);
    widgets::ResizeKit kit(&form);
    kit.setEnabled(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ResizeAndApply(form, kit, {800, 600});
    // The box is not in a layout itself, so the kit doubles it. Its label must then fill the
    // layout's area; scaling the label as well would work against the layout.
    EXPECT_EQ(box->geometry(), QRect(0, 0, 400, 200));
    // Lets pending layout events run before the label's geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(inside->geometry(), layout->contentsRect());
}

// A page added once the form is scaled (built on first use): its controls scale from the design
// size like the others, the inherited font once, and the form's own controls do not drift.
TEST(ResizeKit, ControlsAddedLaterScaleOnceFromTheDesign) {
    QWidget form;
    form.resize(400, 300);
    auto* panel = new QWidget(&form);
    panel->setObjectName("pPanel1");
    panel->setGeometry(10, 10, 200, 100);
    QFont ten = panel->font();
    ten.setPointSizeF(10);
    panel->setFont(ten);
    widgets::ResizeKit kit(&form);
    kit.setEnabled(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ResizeAndApply(form, kit, {800, 600});
    ASSERT_EQ(panel->geometry(), QRect(20, 20, 400, 200));

    // The form is already doubled here, so the label inherits a 20-point font although its
    // geometry is given in design units.
    auto* late = new QLabel("late", panel);  // designed at 5,5 in a 10-point panel
    late->setObjectName("pLate");
    late->setGeometry(5, 5, 50, 20);
    // recordAgain has to come before apply, so that the kit takes in the new label. The panel,
    // recorded at its scaled size, must still count from its design size, or it would grow to 800
    // x 400.
    kit.recordAgain();
    kit.apply();
    EXPECT_EQ(panel->geometry(), QRect(20, 20, 400, 200));
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 20);
    EXPECT_EQ(late->geometry(), QRect(10, 10, 100, 40));
    // Taking the inherited 20 points as the design size would give 40 here.
    EXPECT_DOUBLE_EQ(late->font().pointSizeF(), 20);
    ResizeAndApply(form, kit, {400, 300});
    EXPECT_EQ(late->geometry(), QRect(5, 5, 50, 20));
    EXPECT_DOUBLE_EQ(late->font().pointSizeF(), 10);
}

TEST(DateEdit, TextInAndOut) {
    widgets::DateEdit e;
    EXPECT_TRUE(e.calendarPopup());
    // QDateTimeEdit has a calendar widget only while its popup is switched on.
    ASSERT_NE(e.calendarWidget(), nullptr);
    struct Case { const char* in; bool ok; const char* out; };
    // The cases share one field: a refused text leaves the date of the last accepted one, so the
    // last three still show 29.02.2024. Blanks around the text and single digits are accepted; a
    // day that does not exist, ISO order and an empty text are not.
    const Case cases[] = {
        {"01.02.2024", true, "01.02.2024"},
        {"1.2.2024", true, "01.02.2024"},
        {" 29.2.2024 ", true, "29.02.2024"},
        {"31.02.2024", false, "29.02.2024"},
        {"2024-02-01", false, "29.02.2024"},
        {"", false, "29.02.2024"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(e.setDateText(c.in), c.ok) << c.in;
        EXPECT_EQ(e.dateText().toStdString(), c.out) << c.in;
    }
    EXPECT_EQ(e.text(), "29.02.2024");
}

TEST(SpinEdit, StaysInItsRange) {
    // The numbers are the least value, the greatest and the first one. Values outside the range
    // are moved to the nearer end, 40 to 15 and -3 to 1, and a step at the top does not wrap
    // round.
    widgets::SpinEdit s(nullptr, 1, 15, 6);
    EXPECT_EQ(s.value(), 6);
    s.setValue(40);
    EXPECT_EQ(s.value(), 15);
    s.stepUp();
    EXPECT_EQ(s.value(), 15);
    s.setValue(-3);
    EXPECT_EQ(s.value(), 1);
}

TEST(InspectorBar, DoubleClickReportsPanelAndItem) {
    widgets::InspectorBar bar;
    bar.resize(292, 400);
    bar.setItemHeight(32);
    const int panel = bar.addPanel("MANDANT");
    bar.addItem(panel, "Muster AG", "c:\\TessaroData\\Muster");
    bar.addItem(panel, "Beispiel GmbH", "c:\\TessaroData\\Beispiel");
    EXPECT_EQ(bar.itemCount(panel), 2);
    EXPECT_EQ(bar.itemHint(panel, 1).toStdString(), "c:\\TessaroData\\Beispiel");
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy dbl(&bar, &widgets::InspectorBar::itemDoubleClicked);
    QTreeWidget* tree = bar.view();
    // visualItemRect works in viewport coordinates, so the clicks go to the viewport and not to
    // the tree itself.
    const QRect second = tree->visualItemRect(tree->topLevelItem(panel)->child(1));
    EXPECT_EQ(second.height(), 32);
    // A real double click: press and release, then the second press.
    auto doubleClick = [tree](QPoint at) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(second.center());
    doubleClick(tree->visualItemRect(tree->topLevelItem(panel)).center());  // the caption is no item
    // One signal for two double clicks: the one on the item counts and the one on the panel's
    // caption does not. Its arguments are the panel index and the item's index within that panel.
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl.at(0).at(0).toInt(), panel);
    EXPECT_EQ(dbl.at(0).at(1).toInt(), 1);
    bar.clearItems(panel);
    EXPECT_EQ(bar.itemCount(panel), 0);
}

TEST(FolderDialog, ConfirmedFolderIsReturnedCancelKeepsTheOld) {
    const auto start = testenv::freshDir("start");
    const auto target = testenv::freshDir("target");
    const QString targetQ = QString::fromStdString(target.string());
    auto answer = [](std::function<void(QFileDialog*)> act) {
        // execute() blocks in the dialog's own event loop, so the answer is queued beforehand and
        // runs inside that loop. act is captured by value because answer() has returned by the
        // time the timer fires.
        QTimer::singleShot(0, [act] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) {
                // Where no modal widget is reported as active, a visible file dialog among the
                // top-level windows is taken instead.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible()) d = fd;
            }
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->fileMode(), QFileDialog::Directory);
            act(d);
        });
    };
    widgets::FolderDialog dlg;
    dlg.setTitle("Ordner");
    dlg.setDirectory(QString::fromStdString(start.string()));
    answer([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(dlg.execute());
    EXPECT_EQ(dlg.directory().toStdString(), start.string());
    answer([targetQ](QFileDialog* d) {
        d->setDirectory(targetQ);
        d->selectFile(targetQ);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    EXPECT_TRUE(dlg.execute());
    EXPECT_EQ(dlg.directory().toStdString(), target.string());
}

// A shown window for a wait panel to stand over.
class WaitPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner.resize(600, 400);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    QWidget owner;
};

TEST_F(WaitPanelTest, ShowsAtOnceWithoutBlockingItsOwner) {
    widgets::WaitPanel panel(&owner, "Bitte warten ...");
    QSignalSpy painted(&panel, &widgets::WaitPanel::painted);
    panel.showNow();
    EXPECT_TRUE(panel.isVisible());
    // No event loop runs between showNow() and this check, so the panel must have painted within
    // the call. That lets it appear before long work that blocks the event loop.
    EXPECT_GE(painted.count(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(panel.text(), "Bitte warten ...");
    panel.setText("Fertig");
    EXPECT_EQ(panel.text(), "Fertig");
}

// The stopwatch of the wait panels toggles on each tell: a showing tells twice, whether the window
// system painted it once or often, so that a panel never leaves the stopwatch running.
TEST_F(WaitPanelTest, EachShowingTellsItsPaintTwice) {
    widgets::WaitPanel panel(&owner, "Bitte warten ...");
    QSignalSpy painted(&panel, &widgets::WaitPanel::painted);
    // One panel goes through all three rounds, so the spy is emptied at the start of each. With 0
    // extra paints showNow() and hide() must bring the count to 2 by themselves; with 4 the
    // further repaints must add nothing.
    for (int extraPaints : {0, 1, 4}) {
        SCOPED_TRACE(extraPaints);
        painted.clear();
        panel.showNow();
        for (int i = 0; i < extraPaints; ++i) panel.repaint();
        panel.hide();
        // Counted after hide(), since only then is the showing over and its pair of signals
        // complete.
        EXPECT_EQ(painted.count(), 2);
    }
}

}  // namespace
