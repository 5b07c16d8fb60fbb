#pragma once
// The windows a document opens and the lists a dialog refills, worked as the user works them in the
// program's own window on the demo tenant (the offer OF-001 and the invoice RE-001 of the project
// "Seeweg 12"): every shown window belongs to the open document or to none, and a dialog that
// refills a list of the header keeps what the document holds.
#include "../documents/PosiTabWalk.h"
#include "AcceptanceMenu.h"
#include "ModalAnswers.h"
#include "WindowOwnership.h"

#include "documents/GrpSuchen.h"
#include "exchange/DocumentForms.h"
#include "platform/os/Paths.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "editor/TpTSBasisdaten.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "positions/TpFrmPosiDragDrop.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <string>

namespace acceptance {

class OwnersWalk : public PosiTabWalk {
protected:
    static constexpr const char* kProject = "Seeweg 12";

    // A column of the open document's row in the document index, as text ("<none>" without one).
    static std::string indexed(const std::string& column) {
        std::string v = "<none>";
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            db::DataSet d = TpSQLitefrm::connection().select(
                "SELECT " + column + " FROM JoxTable WHERE DK_ALIASDOKU = ?1", {{1, ::Dokument().aAliasDoku}});
            if (d.ok() && !d.isEmpty()) v = d.rows().front()[0].toString();
        }
        TpSQLitefrm::CloseDataBase();
        return v;
    }
    // The type the open document stores: in its header row (DART) and in the index (DK_DOKUTYP).
    static std::string storedType() { return walkdata::stored("SELECT DART FROM JoxBasis WHERE PKEY = 'B01'"); }
    static std::string indexedType() { return indexed("DK_DOKUTYP"); }

    // The first row of a list whose first or second column reads `text`; -1 when none does.
    static int rowOf(widgets::StringGrid* list, const std::string& text) {
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cell(1, r) == text || list->cell(2, r) == text) return r;
        return -1;
    }

    TpTSBasisdaten* header() { return window().pTSBasisdaten; }
    // The header's type box typed over as the user types a type of its own, and the header left for
    // the positions (which stores it).
    void typeDocumentType(const std::string& typ) {
        chooseTab(header());
        QLineEdit* line = header()->pCBDokTyp->lineEdit();
        ASSERT_NE(line, nullptr);
        typeOver(line, typ);
        ASSERT_EQ(header()->pCBDokTyp->currentText().toStdString(), typ);
        showPositions();
    }

    // "Ordner", the browser left by "Zurück": the document is left, stored.
    void leaveByOrdner() {
        when([](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            QTimer::singleShot(0, browser, [browser] { click(browser->pBBzurueck); });
        });
        click(window().pTBOrdner);
        settle();
        expectAnswered();
    }
    // The tenant dialog left without another choice: the active tenant is activated anew, and told.
    void switchToTheSameTenant() {
        when([](QWidget* d) {
            ASSERT_NE(qobject_cast<TpFrmMandWaehlen*>(d), nullptr) << d->metaObject()->className();
            key(d, Qt::Key_Escape);
        });
        when([](QWidget* n) {
            ASSERT_NE(qobject_cast<TpMessagefrm*>(n), nullptr) << n->metaObject()->className();
            click(qobject_cast<TpMessagefrm*>(n)->pBrechts);
        });
        chooseMenuItem(window().menuBar(), window().pMMenuMandantWaehlen);
        settle();
        expectAnswered();
    }

    // The language menu's item of the language ticked now chosen, its notice answered: the program
    // ends (its window closes; it is not freed until closeWindow).
    void endByTheLanguageMenu() {
        when([](QWidget* m) {
            auto* notice = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(notice, nullptr) << m->metaObject()->className();
            click(notice->pBrechts);
        });
        TpMainfrm& w = window();
        QAction* item = w.pMMenuSpracheFR->isChecked() ? w.pMMenuSpracheFR : w.pMMenuSpracheIT->isChecked() ? w.pMMenuSpracheIT
                                                                                                              : w.pMMenuSpracheDE;
        chooseMenuItem(w.menuBar(), item);
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }, 5000)) << "the program did not end";
        expectAnswered();
    }
    // The yearly archive of the year of the demo documents (this year), into a file of the walk.
    void archiveThisYear(const std::filesystem::path& archive) {
        when([this, archive](QWidget* m) {
            auto* d = qobject_cast<TpFrmSichernJahrgang*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            QLineEdit* typed = d->pCBoxJahr->lineEdit();
            ASSERT_NE(typed, nullptr);
            typeOver(typed, std::to_string(QDate::currentDate().year()));
            typeOver(d->pEPath, os::toWindowsPath(archive));
            when([](QWidget* done) { QMetaObject::invokeMethod(done, "accept", Qt::QueuedConnection); });
            QTimer::singleShot(0, d, [d] { click(d->pBBok); });
        });
        window().pMMenuSicherungJahrgang->trigger();
        settle();
        expectAnswered();
    }
    // The windows shown now that belong to a document (of any opening).
    static int shownDocumentWindows() {
        int n = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && dokumentfenster::MarkeVon(w) == dokumentfenster::Marke::Dokument) ++n;
        return n;
    }

    // The positions' take-over window, opened by its button.
    TpFrmPosiDragDrop* openTakeOver() {
        click(pg->tab.pLmdSBPosiDragDrop);
        waitUntil([this] { return window().findChild<TpFrmPosiDragDrop*>() != nullptr; });
        settle();
        auto* d = window().findChild<TpFrmPosiDragDrop*>();
        EXPECT_NE(d, nullptr);
        return d;
    }
    // In the take-over window the project chosen from its picker, then its document picker left by
    // "Zurück".
    void pickNothingThroughTheTakeOver(TpFrmPosiDragDrop* d) {
        when([](QWidget* m) {
            auto* picker = qobject_cast<TpFrmGrpSuchen*>(m);
            ASSERT_NE(picker, nullptr) << m->metaObject()->className();
            const int row = rowOf(picker->pAdvSGOrdner1, kProject);
            if (row < 0) QMetaObject::invokeMethod(picker, "reject", Qt::QueuedConnection);
            ASSERT_GT(row, 0) << kProject << " is not listed";
            clickCell(picker->pAdvSGOrdner1, 1, row);
            click(picker->pBBok);
        });
        click(d->pSBGruppe);
        settle();
        expectAnswered();
        when([](QWidget* m) {
            auto* list = qobject_cast<TpFrmDokuAuflisten2*>(m);
            ASSERT_NE(list, nullptr) << m->metaObject()->className();
            QTimer::singleShot(0, list, [list] { click(list->pBBzurueck); });
        });
        click(d->pSBDoku);
        settle();
        expectAnswered();
    }

    // Every modal window from now on answered as a user who backs out: a message window by its
    // "no" (or its only button), any other window closed; but the windows the walk's own steps
    // expect (through `when`) go to their handlers first, in order.
    void backOutOfEveryModal() {
        if (backingOut_) return;
        backingOut_ = true;
        standing();
    }
    // A handler for the next modal window the walk's step expects.
    void when(ModalAction act) {
        if (backingOut_) expected_.push_back(std::move(act));
        else whenModal(std::move(act));
    }
    // Backing out, the standing answer stays queued: the step awaits the windows it expects.
    bool answersAwaited() const override { return backingOut_ ? !expected_.empty() : Walk::answersAwaited(); }
    void expectAnswered() {
        if (!backingOut_) return expectModalsAnswered();
        EXPECT_TRUE(expected_.empty()) << expected_.size() << " expected windows never opened";
        expected_.clear();
    }
    // "Ordner" and a double click on the document of that short name: it is open, its positions
    // shown.
    void openHere(const std::string& kbez) {
        when([kbez](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            const int row = rowOf(browser->pAdvSGDoku, kbez);
            if (row < 0) QMetaObject::invokeMethod(browser, "reject", Qt::QueuedConnection);
            ASSERT_GT(row, 0) << kbez << " is not listed";
            doubleClickCell(browser->pAdvSGDoku, 1, row);
        });
        click(window().pTBOrdner);
        settle();
        expectAnswered();
        ASSERT_EQ(::Dokument().aKBezDoku, kbez);
        showPositions();
    }

private:
    void standing() {
        whenModal([this](QWidget* m) {
            standing();
            if (!expected_.empty()) {
                ModalAction act = std::move(expected_.front());
                expected_.erase(expected_.begin());
                act(m);
                return;
            }
            if (auto* msg = qobject_cast<TpMessagefrm*>(m)) {
                modal::answerMessage(msg, JoxMessage::kNo);
                return;
            }
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        });
    }
    bool backingOut_ = false;
    std::vector<ModalAction> expected_;
};

}  // namespace acceptance
