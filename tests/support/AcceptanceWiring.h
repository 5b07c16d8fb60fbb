#pragma once
// The walk of the unit test programs that go through the real wiring: the demo tenant and the
// program's own main window, with the steps their tests share.
#include "AcceptanceRegie.h"
#include "WalkData.h"

#include "documents/Dokuneu.h"
#include "documents/TpFrmProjekt.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <functional>

namespace acceptance {

class WiringWalk : public RegieWalkBase {
protected:
    // A file dragged from the file manager onto a cell of the grid and dropped there: enter, move,
    // drop. True when the grid took the drop.
    static bool dropFile(widgets::StringGrid* g, int col, int row, const std::filesystem::path& file) {
        QMimeData md;
        md.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
        const QPoint p = g->cellRect(col, row).center();
        QDragEnterEvent enter(p, Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &enter);
        QDragMoveEvent move(p, Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &move);
        QDropEvent ev(QPointF(p), Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &ev);
        settleInput();
        return ev.isAccepted();
    }
    // "Ordner", "Neu" in the demo project, the names typed and OK, then a double click on the new
    // document's row: it is open.
    void newDocument(const std::string& shortName, const std::string& name) {
        whenModal([this, shortName, name](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            whenModal([=](QWidget* d) {
                auto* neu = qobject_cast<TpFrmDokuNeu*>(d);
                ASSERT_NE(neu, nullptr) << d->metaObject()->className();
                neu->pEKBez->clear();
                type(neu->pEKBez, shortName);
                neu->pEBez->clear();
                type(neu->pEBez, name);
                click(neu->pBBok);
            });
            // After the handler: the new-document dialog is a modal window of its own.
            QTimer::singleShot(0, browser, [=] {
                click(browser->pBDokuNeu);
                waitUntil([&] {
                    for (int r = 1; r < browser->pAdvSGDoku->rowCount(); ++r)
                        if (browser->pAdvSGDoku->cell(1, r) == shortName || browser->pAdvSGDoku->cell(2, r) == shortName) return true;
                    return false;
                });
                int row = -1;
                for (int r = 1; r < browser->pAdvSGDoku->rowCount(); ++r)
                    if (browser->pAdvSGDoku->cell(1, r) == shortName || browser->pAdvSGDoku->cell(2, r) == shortName) row = r;
                ASSERT_GT(row, 0) << shortName << " is not listed";
                doubleClickCell(browser->pAdvSGDoku, 1, row);
            });
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        ASSERT_EQ(::Dokument().aKBezDoku, shortName);
    }
    // "Ordner", then a click on the button of the project browser that `which` names; `inside` runs
    // in the dialog that opens, which is then cancelled, and so is the browser.
    void inBrowserDialog(const std::function<QAbstractButton*(TpFrmProjekt*)>& which,
                         const std::function<void(QWidget*)>& inside) {
        whenModal([this, which, inside](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            whenModal([inside](QWidget* d) {
                inside(d);
                QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
            });
            QTimer::singleShot(0, browser, [browser, which] {
                click(which(browser));
                QMetaObject::invokeMethod(browser, "reject", Qt::QueuedConnection);
            });
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
    }
    // The header's reference as the working database holds it.
    static std::string storedReference() { return walkdata::stored("SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'"); }
    // Types into a line of the header as the user does, replacing what it held.
    static void retype(QLineEdit* e, const std::string& text) {
        e->setFocus();
        e->selectAll();
        type(e, text);
    }
    // A line of the document typed into on its tab, and left by Tab.
    void typeInto(const char* name, const std::string& text) {
        auto* e = window().findChild<QLineEdit*>(name);
        ASSERT_NE(e, nullptr) << name;
        QWidget* page = e;
        while (page && window().pPCDokument->indexOf(page) < 0) page = page->parentWidget();
        ASSERT_NE(page, nullptr) << name << " is on no tab";
        chooseTab(page);
        retype(e, text);
        key(e, Qt::Key_Tab);
    }
};

}  // namespace acceptance
