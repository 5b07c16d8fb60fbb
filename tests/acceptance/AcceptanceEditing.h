#pragma once
// Helpers of the editing walks: the project browser as the user works it, and what a document
// holds on disk once the program has closed.
#include "Acceptance.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "editor/TpTSBasisdaten.h"
#include "positions/TpTSPositionen.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <string>
#include <vector>

namespace acceptance {

// One stored position row of a document's working database.
struct StoredPosition {
    std::string posnr, meh, fall;
    double menge = 0, preis = 0, total = 0;
};

class EditingWalk : public Walk {
protected:
    // Runs `step` from the event loop once the current handler has returned: a click that opens
    // a modal window of its own must not run inside the handler of the window before it.
    static void later(std::function<void()> step, int ms = 0) { QTimer::singleShot(ms, std::move(step)); }
    // Runs `step` from the event loop once `ready` holds, however long the machine takes; after a
    // minute without it the walk fails and `giveUp` ends what waits (a modal window left open).
    static void once(std::function<bool()> ready, std::function<void()> step, std::function<void()> giveUp = {}) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(poll, &QTimer::timeout, [=] {
            const bool now = ready();
            if (!now && started->elapsed() < 60000) return;
            poll->stop();
            poll->deleteLater();
            if (now) {
                step();
                return;
            }
            ADD_FAILURE() << "what the walk waited for did not come within a minute";
            if (giveUp) giveUp();
        });
        poll->start();
    }

    // The row of the browser's document list whose short name is `kbez`, or -1.
    static int documentRow(TpFrmProjekt* browser, const std::string& kbez) {
        widgets::StringGrid* docs = browser->pAdvSGDoku;
        for (int r = 1; r < docs->rowCount(); ++r)
            if (docs->cell(1, r) == kbez || docs->cell(2, r) == kbez) return r;
        return -1;
    }

    // "Ordner", the document's row, "Bearbeiten": the document opens on its positions tab.
    void openFromBrowser(const std::string& kbez, std::string* amountShown = nullptr) {
        whenModal([this, kbez, amountShown](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            const int row = documentRow(browser, kbez);
            ASSERT_GT(row, 0) << kbez;
            if (amountShown) *amountShown = browser->pAdvSGDoku->cell(4, row);
            clickCell(browser->pAdvSGDoku, 1, row);
            click(browser->pBBBearbeitenD1);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        ASSERT_EQ(Dokument().aKBezDoku, kbez);
        showPositions();
    }

    // The browser's amount of a document, read as the user sees it; the browser is left with "zurück".
    std::string browserAmount(const std::string& kbez) {
        std::string amount;
        whenModal([&](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            const int row = documentRow(browser, kbez);
            ASSERT_GT(row, 0) << kbez;
            amount = browser->pAdvSGDoku->cell(4, row);
            click(browser->pBBzurueck);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        return amount;
    }

    // A click on a check box or radio button where its box is drawn: a click in the middle of a
    // wide button lies beyond its caption and misses it.
    static void clickBox(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
    }

    // A click on the page tab of a document tab.
    void showTab(QWidget* page) {
        QTabWidget* pages = window().pPCDokument;
        const int index = pages->indexOf(page);
        ASSERT_GE(index, 0);
        if (pages->currentIndex() != index) {
            QTabBar* bar = pages->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
            settleInput();
        }
        ASSERT_EQ(pages->currentWidget(), page);
    }
    void showPositions() { showTab(window().pTSPositionen); }

    widgets::StringGrid* grid() { return window().pTSPositionen->pAdvSGPosiB; }
    // The document type chosen with the arrow keys in the base-data tab's type box.
    void chooseDocumentType(const std::string& caption) {
        showTab(window().pTSBasisdaten);
        QComboBox* kind = window().pTSBasisdaten->pCBDokTyp;
        kind->setFocus();
        for (int i = 0; i < kind->count() && kind->currentText().toStdString() != caption; ++i) key(kind, Qt::Key_Down);
        ASSERT_EQ(kind->currentText().toStdString(), caption);
    }
    // A position typed into a row of the positions grid: text, unit, then Enter walks through the
    // unit, quantity and price cells to the next row.
    void typePosition(int row, const std::string& text, const std::string& unit, const std::string& qty,
                      const std::string& price) {
        showPositions();
        widgets::StringGrid* g = grid();
        clickCell(g, posi::cText, row);
        type(g, text);
        clickCell(g, posi::cMeh, row);
        type(g, unit);
        for (const std::string& value : {std::string(), qty, price}) {
            type(g, value);
            key(g->editorWidget() ? g->editorWidget() : g, Qt::Key_Return);
        }
        settleInput();
    }
    std::string totalLabel() {
        auto* l = child<QLabel>(window().pTSPositionen, "pLRapTot");
        return l ? l->text().toStdString() : std::string("(no total label)");
    }

    // The stored positions of a document of the demo project, in key order.
    static std::vector<StoredPosition> storedPositions(const std::string& group, const std::string& alias) {
        std::vector<StoredPosition> rows;
        const auto path = TpSQLitefrm::DatabasePath(30, group, alias);
        if (!path) return rows;
        db::Connection c;
        if (!c.open(os::toHostPath(*path))) return rows;
        db::DataSet d = c.select("SELECT POSNR, MEH, MENGE, PREIS, TOTAL, FALL FROM JoxPosi ORDER BY PKEY");
        for (d.first(); !d.eof(); d.next()) {
            StoredPosition p;
            p.posnr = d.fieldByName("POSNR").asString();
            p.meh = d.fieldByName("MEH").asString();
            p.menge = d.fieldByName("MENGE").asFloat();
            p.preis = d.fieldByName("PREIS").asFloat();
            p.total = d.fieldByName("TOTAL").asFloat();
            p.fall = d.fieldByName("FALL").asString();
            rows.push_back(p);
        }
        return rows;
    }
};

}  // namespace acceptance
