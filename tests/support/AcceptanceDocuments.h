#pragma once
// The steps the document tab walks share: the message windows answered by their buttons, what the
// walk met shown, a document's working database read and changed behind the window's back.
#include "AcceptanceWiring.h"

#include "documents/TpFrmProjekt.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"
#include "settings/TpFrmVoreinst2.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>

#include <QPushButton>
#include <QTest>

#include <string>

namespace acceptance {

class DocumentWalk : public WiringWalk {
protected:
    // The next message window answered by its left button (yes), or by its only one.
    void answerMessage() {
        whenModal([](QWidget* m) {
            auto* msg = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(msg, nullptr) << m->metaObject()->className();
            QPushButton* b = msg->pBlinks->isVisible() ? msg->pBlinks : msg->pBrechts;
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        });
    }
    // "Ordner" and a double click on the document's row, with the message windows its opening shows
    // answered (left button, or the only one).
    void openAnswering(const std::string& kbez, int told) {
        whenModal([kbez](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            widgets::StringGrid* docs = browser->pAdvSGDoku;
            int row = -1;
            for (int r = 1; r < docs->rowCount(); ++r)
                if (docs->cell(1, r) == kbez || docs->cell(2, r) == kbez) row = r;
            if (row < 0) QMetaObject::invokeMethod(browser, "reject", Qt::QueuedConnection);
            ASSERT_GT(row, 0) << kbez << " is not listed";
            doubleClickCell(docs, 1, row);
        });
        for (int i = 0; i < told; ++i) answerMessage();
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
    }
    // The next message window answered by its right button (no).
    void refuseMessage() {
        whenModal([](QWidget* m) {
            auto* msg = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(msg, nullptr) << m->metaObject()->className();
            QMetaObject::invokeMethod(msg->pBrechts, "click", Qt::QueuedConnection);
        });
    }
    // How many of the windows the walk met since `from` show `text`.
    int shownSince(std::size_t from, const std::string& text) const {
        int n = 0;
        for (std::size_t i = from; i < messages().size(); ++i)
            if (messages()[i].find(text) != std::string::npos) ++n;
        return n;
    }
    // A statement run on the open document's working database, as another program could.
    static bool change(const std::string& sql) { return change(walkdata::workingDatabase(), sql); }
    static bool change(const std::filesystem::path& database, const std::string& sql) {
        db::Connection c;
        if (!c.open(database)) return false;
        const bool ok = c.exec(sql);
        c.close();
        return ok;
    }
    // The settings window's tab `tab` (of its first row), the check box of the setting section/key
    // set to `on` by its keys as the user does, and OK.
    void setCheck(int tab, const std::string& section, const std::string& name, bool on) {
        whenModal([=](QWidget* m) {
            auto* s = qobject_cast<TpFrmVoreinst2*>(m);
            ASSERT_NE(s, nullptr) << m->metaObject()->className();
            QTest::mouseClick(s->pTSVorein2, Qt::LeftButton, {}, s->pTSVorein2->tabRect(tab).center());
            widgets::StringGrid* g = s->pAdvSGTypA;
            int row = -1;
            for (int r = 1; r < g->rowCount(); ++r)
                if (g->cell(4, r) == section && g->cell(5, r) == name) row = r;
            ASSERT_GT(row, 0) << section << "/" << name << " is not on tab " << tab;
            ASSERT_TRUE(g->hasCheckBox(3, row));
            clickCell(g, 1, 1);
            key(g, Qt::Key_Right);
            key(g, Qt::Key_Right);
            for (int step = 0; step < 80 && g->row() < row; ++step) key(g, Qt::Key_Down);
            ASSERT_EQ(g->row(), row);
            ASSERT_EQ(g->col(), 3);
            if (g->checkBoxState(3, row) != on) key(g, Qt::Key_Space);
            EXPECT_EQ(g->checkBoxState(3, row), on);
            click(s->pBBok);
        });
        window().pMMenuVoreinstDoku->trigger();
        settle();
        expectModalsAnswered();
    }
    // The next window is the desktop's file window: the file's whole name typed into its name line
    // and Enter.
    void chooseInFileWindow(const std::filesystem::path& file) {
        whenModal([file](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setFocus();
            type(name, file.string());
            key(name, Qt::Key_Return);
        });
    }
    // The main window made the active one again, as the desktop does when a modal window closes;
    // the offscreen platform leaves no window active.
    void reactivate() {
        window().activateWindow();
        QApplication::setActiveWindow(&window());
        waitUntil([this] { return window().isActiveWindow(); });
        settleInput();
    }
    // Replaces what a line or text box holds as the user does: all selected, the new text typed.
    static void typeOver(QWidget* w, const std::string& text) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        type(w, text);
    }
};

}  // namespace acceptance
