#pragma once
// The ways out of the document window, each taken with a value typed and left open: the program's
// own window on the demo tenant, not the active one (the offscreen platform gives no window the
// activation, and a desktop's other window may have it), so that no focus event ends what is
// typed and only the way out can. What each way out does, what coming back to the document takes,
// and what the document holds on disk and in the project browser afterwards.
#include "AcceptanceMenu.h"
#include "AcceptanceWiring.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/db/Connection.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Zahlformat.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace acceptance::leaving {

enum class WayOut { TabChange, Ordner, CloseBox, Ende, Drucken, Language, Tenant, Backup };

inline const char* Name(WayOut w) {
    switch (w) {
    case WayOut::TabChange: return "TabChange";
    case WayOut::Ordner: return "Ordner";
    case WayOut::CloseBox: return "CloseBox";
    case WayOut::Ende: return "Ende";
    case WayOut::Drucken: return "Drucken";
    case WayOut::Language: return "Language";
    case WayOut::Tenant: return "Tenant";
    case WayOut::Backup: return "Backup";
    }
    return "?";
}

// The ways out that end the program: coming back is a new start.
inline bool EndsProgram(WayOut w) { return w == WayOut::CloseBox || w == WayOut::Ende || w == WayOut::Language; }

class LeavingWalk : public WiringWalk {
protected:
    void TearDown() override {
        other_.reset();
        WiringWalk::TearDown();
    }

    // Waits for the condition, at most the time; false when it did not come.
    static bool until(const std::function<bool()>& done, int ms = 10000) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QTest::qWait(2);
        }
        return true;
    }

    // Another window of the desktop takes the activation: the main window gets no focus events.
    void deactivate() {
        if (!other_) {
            other_ = std::make_unique<QWidget>();
            other_->setObjectName("otherWindow");
            other_->resize(40, 40);
            other_->show();
        }
        QApplication::setActiveWindow(other_.get());
        until([this] { return !window().isActiveWindow(); }, 2000);
    }

    // The program started on the demo tenant, its window not the active one.
    TpMainfrm& begin() {
        TpMainfrm& w = start();
        deactivate();
        return w;
    }

    // "Ordner" and a double click on the document's row: it is open, its window not the active one.
    void open(const std::string& kbez) {
        openFromBrowser(kbez);
        settle();
        ASSERT_TRUE(window().pPCDokument->isVisible());
        deactivate();
    }

    // No modal window is left and the events waiting have run.
    void settle() {
        until([] { return QApplication::activeModalWidget() == nullptr; });
        QApplication::processEvents();
    }

    // The page's tab clicked as the user does.
    void tab(QWidget* page) {
        QTabWidget* pages = window().pPCDokument;
        const int i = pages->indexOf(page);
        ASSERT_GE(i, 0);
        if (pages->currentIndex() == i) return;
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        QApplication::processEvents();
        ASSERT_EQ(pages->currentWidget(), page);
    }

    // The user's action of the way out, and nothing more: what it opens is answered by the caller.
    void trigger(WayOut w) {
        TpMainfrm& m = window();
        switch (w) {
        case WayOut::TabChange: {
            QWidget* to = m.pPCDokument->currentWidget() == m.pTSBasisdaten ? static_cast<QWidget*>(m.pTSAdressen)
                                                                             : static_cast<QWidget*>(m.pTSBasisdaten);
            QTabBar* bar = m.pPCDokument->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(m.pPCDokument->indexOf(to)).center());
            break;
        }
        case WayOut::Ordner: click(m.pTBOrdner); break;
        case WayOut::CloseBox: m.close(); break;
        case WayOut::Ende: click(m.pTBEnde); break;
        case WayOut::Drucken: click(m.pTBFormular); break;
        case WayOut::Language:
            // The other language than the one of this start: the switch is a real one each time.
            chooseMenuItem(m.menuBar(), JoxAppData().ReadString("Orvel Rudud", "Sprache", "de") == "fr" ? m.pMMenuSpracheDE
                                                                                                         : m.pMMenuSpracheFR);
            break;
        case WayOut::Tenant: chooseMenuItem(m.menuBar(), m.pMMenuMandantWaehlen); break;
        case WayOut::Backup: click(m.pTBSicherung); break;
        }
    }

    // The way out taken as the user takes it; afterwards the document is left (the browser closed
    // with "zurück" where it opened), the program ended, or the document still open behind the
    // dialog the way out opened and that was closed again.
    void takeWayOut(WayOut w) {
        TpMainfrm& m = window();
        const auto notice = [](QWidget* n) {
            ASSERT_NE(qobject_cast<TpMessagefrm*>(n), nullptr) << n->metaObject()->className();
            click(qobject_cast<TpMessagefrm*>(n)->pBrechts);
        };
        switch (w) {
        case WayOut::Ordner:
            whenModal([](QWidget* b) {
                ASSERT_NE(qobject_cast<TpFrmProjekt*>(b), nullptr) << b->metaObject()->className();
                click(qobject_cast<TpFrmProjekt*>(b)->pBBzurueck);
            });
            break;
        case WayOut::Drucken:
            whenModal([](QWidget* d) {
                ASSERT_NE(qobject_cast<TpFrmPrnDoku1folge*>(d), nullptr) << d->metaObject()->className();
                key(d, Qt::Key_Escape);
            });
            break;
        case WayOut::Language: whenModal(notice); break;  // the program must be started again
        case WayOut::Tenant:
            // The tenant dialog left without another choice: the active tenant is activated anew.
            whenModal([](QWidget* d) {
                ASSERT_NE(qobject_cast<TpFrmMandWaehlen*>(d), nullptr) << d->metaObject()->className();
                key(d, Qt::Key_Escape);
            });
            whenModal(notice);
            break;
        case WayOut::Backup:
            whenModal([](QWidget* d) { QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection); });
            break;
        default: break;
        }
        trigger(w);
        if (EndsProgram(w)) until([&m] { return !m.isVisible(); });
        settle();
        expectModalsAnswered();
    }

    // Back in the document after the way out: a new start where it ended the program, an opening
    // from the browser where it left the document, else the document as it stayed.
    void comeBack(WayOut w, const std::string& kbez) {
        if (EndsProgram(w)) {
            ASSERT_FALSE(window().isVisible()) << "the program did not end";
            closeWindow();
            begin();
        }
        // The tenant's activation fills the header's lists after its timer: the user, slower than
        // it, opens the document after that.
        if (w == WayOut::Tenant) until([this] { return !window().pTimerNachActivate->isActive(); });
        if (EndsProgram(w) || w == WayOut::Ordner || w == WayOut::Tenant) open(kbez);
        deactivate();
    }

    // A value of the open document's working database (or, with index, of its row of the document
    // index), as text; "<none>" without a row.
    static std::string stored(const std::string& select, bool index = false) {
        std::string v = "<none>";
        const bool open = index ? TpSQLitefrm::JoxSqlConnect_DB(14, "", "")
                                : TpSQLitefrm::JoxSqlConnect_DB(30, ::Dokument().aKBezOrdner, ::Dokument().aAliasDoku);
        if (open) {
            db::DataSet d = TpSQLitefrm::connection().select(select, {{1, ::Dokument().aAliasDoku}});
            if (d.ok() && !d.isEmpty()) v = d.rows().front()[0].toString();
        }
        TpSQLitefrm::CloseDataBase();
        return v;
    }

    // An amount as the program shows it under the regional settings of this run.
    static std::string amount(double v) { return posi::Format("#,###,##0.00", v); }

private:
    std::unique_ptr<QWidget> other_;
};

}  // namespace acceptance::leaving
