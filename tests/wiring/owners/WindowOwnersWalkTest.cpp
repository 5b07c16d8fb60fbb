// The windows opened for a document go with it: at every way out (Ordner, the tenant switch, the
// language switch that ends the program, closing it, the yearly archive that takes the document)
// no window of the document left stays shown, and every window shown belongs to the open document
// or to none. The windows a document can open are found at run time: every button of its tabs and
// every function key of its positions grid is tried.
#include "OwnersWalk.h"

#include "FakeOpener.h"
#include "TestEnv.h"

#include "positions/TpFrmPosiKatPreiseAnpassen.h"
#include "masterdata/TpFrmKatSuchen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>

#include <functional>
#include <vector>

namespace acceptance {
namespace {

class WindowOwnersWalk : public OwnersWalk {
protected:
    struct Way {
        const char* name;
        std::function<void()> take;
        bool ends = false;  // the program ends: it is started again afterwards
    };
    // The ways out of a document, each taken with the document open.
    std::vector<Way> waysOut() {
        return {
            {"Ordner", [this] { leaveByOrdner(); }},
            {"tenant switch", [this] { switchToTheSameTenant(); }},
            {"language switch", [this] { endByTheLanguageMenu(); }, true},
            {"closing", [this] { closeWindow(); }, true},
        };
    }
    void startAgain() {
        if (haveWindow()) closeWindow();
        start();
        started_ = true;
    }
    bool haveWindow() { return OffeneDokumentfenster() != nullptr; }

    static TpFrmNoFound* notFoundList() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* n = qobject_cast<TpFrmNoFound*>(w); n && n->isVisible()) return n;
        return nullptr;
    }
    // Re-pricing of the open time-and-material document from a catalogue without its article: the
    // not-found list shows.
    void repriceFromTheEmptyCatalogue() {
        whenModal([this](QWidget* m) {
            auto* d = qobject_cast<TpFrmPosiKatPreiseAnpassen*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            pickCatalogue("77");
            click(d->pSBSoll);
            whenModal([](QWidget* q) {
                auto* msg = qobject_cast<TpMessagefrm*>(q);
                ASSERT_NE(msg, nullptr) << q->metaObject()->className();
                modal::answerMessage(msg, JoxMessage::kYes);
            });
            QTimer::singleShot(0, d, [d] { click(d->pBBok); });
        });
        click(tab()->pLMDPreiseAnpassen);
        settle();
        expectModalsAnswered();
    }
};

// The article search open beside the offer's positions, then the yearly archive of the offer's
// year: the archive takes the offer, and the search goes with it.
TEST_F(WindowOwnersWalk, TheYearlyArchiveTakesTheOpenDocumentWithItsArticleSearch) {
    openPositions("OF-001");
    press(Qt::Key_F4);
    ASSERT_NE(pg->Suchfenster(), nullptr);
    ASSERT_TRUE(pg->Suchfenster()->isVisible());
    EXPECT_TRUE(windowownership::ShownWindowsOwned());
    archiveThisYear(testenv::freshDir("jahr") / "jahr.zip");
    EXPECT_TRUE(window().pPProjekt->isHidden());
    EXPECT_FALSE(pg->Dokument_offen());
    EXPECT_EQ(shownDocumentWindows(), 0);
    EXPECT_TRUE(windowownership::ShownWindowsOwned());
    // Nothing of it comes back when the positions tab is chosen again.
    EXPECT_EQ(pg->SuchTag(), 0);
}

// Re-pricing of a time-and-material document shows the positions whose article the catalogue lacks;
// that list is the document's: every way out closes it.
TEST_F(WindowOwnersWalk, TheNotFoundListGoesWithItsDocumentAtEveryWayOut) {
    begin();
    catalogue("77", "Leer", 0);
    newRegieDocument("RG-PREIS", "Regie Preise");
    newReportOnTab("1.3.2024");
    showPositions();
    typeArticle(2, "1090");
    ASSERT_EQ(g->cell(posi::cPosNr, 2), "1090");
    // Its unit, as a position takes it from the article.
    clickCell(g, posi::cMeh, 2);
    if (g->cell(posi::cMeh, 2).empty()) {
        typeIn("h");
        press(Qt::Key_Return);
    }
    for (const Way& way : waysOut()) {
        SCOPED_TRACE(way.name);
        openPositions("RG-PREIS");
        repriceFromTheEmptyCatalogue();
        ASSERT_NE(notFoundList(), nullptr) << "no list of the articles not found";
        EXPECT_TRUE(windowownership::ShownWindowsOwned());
        way.take();
        EXPECT_EQ(notFoundList(), nullptr);
        EXPECT_EQ(shownDocumentWindows(), 0);
        EXPECT_TRUE(windowownership::ShownWindowsOwned());
        if (way.ends) startAgain();
    }
}

// Every button of the tabs and every function key of the positions grid tried in turn, in a
// time-and-material document and in the offer (a window that opens modally answered "no" or
// closed): each window shown belongs to the open document or to none. Then, with the offer's
// windows that stay shown opened again, each way out: none of them stays.
TEST_F(WindowOwnersWalk, EveryWindowTheDocumentOpensGoesWithItAtEveryWayOut) {
    testenv::FakeOpener opener;  // the help buttons open pages in the browser
    struct Trigger {
        std::string name;
        std::function<void()> fire;
    };
    // The triggers found in the window shown now: each tab's buttons (by tab and place, so that the
    // next start finds them again), then the grid's keys.
    const auto found = [this] {
        std::vector<Trigger> out;
        QTabWidget* pages = window().pPCDokument;
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i)) continue;
            const std::string page = pages->widget(i)->objectName().toStdString();
            const QList<QAbstractButton*> buttons = pages->widget(i)->findChildren<QAbstractButton*>();
            for (int k = 0; k < buttons.size(); ++k) {
                QAbstractButton* b = buttons[k];
                // Switches and the controls' own parts open nothing.
                if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) || qobject_cast<QTabBar*>(b->parentWidget()))
                    continue;
                const std::string name = page + "/" + (b->objectName().isEmpty() ? std::to_string(k) : b->objectName().toStdString());
                out.push_back({name, [this, i, k] {
                                   QWidget* p = window().pPCDokument->widget(i);
                                   chooseTab(p);
                                   const QList<QAbstractButton*> now = p->findChildren<QAbstractButton*>();
                                   if (k >= now.size()) return;
                                   QPointer<QAbstractButton> b = now[k];
                                   if (b && b->isVisible() && b->isEnabled() && b->window() == &window()) click(b.data());
                               }});
            }
        }
        for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                           Qt::KeyboardModifiers(Qt::ControlModifier)})
            for (int f = Qt::Key_F1; f <= Qt::Key_F12; ++f)
                out.push_back({"positions grid key " + std::to_string(f - Qt::Key_F1 + 1) + " mods " + std::to_string(mods.toInt()),
                               [this, f, mods] {
                                   showPositions();
                                   press(f, mods);
                               }});
        return out;
    };
    const auto closePopups = [] {
        while (QWidget* p = QApplication::activePopupWidget()) p->close();
    };

    // A time-and-material document with a work report beside the demo offer: its tabs have buttons
    // of their own.
    begin();
    newRegieDocument("RG-SCAN", "Regie Scan");
    newReportOnTab("1.3.2024");
    backOutOfEveryModal();
    // The first pass over both: which triggers leave a window of the offer shown.
    std::vector<Trigger> leaving;
    for (const char* document : {"RG-SCAN", "OF-001"}) {
        SCOPED_TRACE(document);
        openHere(document);
        for (const Trigger& t : found()) {
            SCOPED_TRACE(t.name);
            const int before = shownDocumentWindows();
            t.fire();
            settleInput();
            EXPECT_TRUE(windowownership::ShownWindowsOwned());
            closePopups();
            if (document == std::string("OF-001") && shownDocumentWindows() > before) leaving.push_back(t);
            if (window().pPProjekt->isHidden()) openHere(document);  // a trigger that left it
        }
    }
    ASSERT_FALSE(leaving.empty()) << "no trigger left a window of the document shown";
    std::vector<Way> ways = waysOut();
    // The yearly archive takes the demo documents: it comes last.
    ways.push_back({"yearly archive", [this] { archiveThisYear(testenv::freshDir("jahr") / "jahr.zip"); }});
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        if (!haveWindow() || !window().isVisible()) startAgain();
        openHere("OF-001");
        for (const Trigger& t : leaving) {
            SCOPED_TRACE(t.name);
            t.fire();
            settleInput();
            closePopups();
        }
        ASSERT_GT(shownDocumentWindows(), 0);
        way.take();
        settle();
        EXPECT_EQ(shownDocumentWindows(), 0);
        EXPECT_TRUE(windowownership::ShownWindowsOwned());
    }
}

}  // namespace
}  // namespace acceptance
