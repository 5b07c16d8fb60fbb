// The document tabs at the smallest window the program supports, 1024 x 768: the positions tab's
// title stands upright on the tab's left edge and every control the user sees lies inside the
// window; the conditions tab's buttons say what they do in the user's language.
#include "mainwindow/TpMainfrm.h"

#include "conditions/TpTSKonditionen.h"
#include "positions/TpTSPositionen.h"
#include "foundation/JoxAppData.h"
#include "positions/TpPosiGrid.h"

#include "QuietMainWindow.h"
#include "TestEnv.h"
#include "TestShots.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;

namespace {

class DocumentTabs : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path prog = mwtest::quietProgramFolder();
        fs::copy(fs::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache", prog / "Sprache",
                 fs::copy_options::recursive);
        TpMainfrm::SetScreenSizeOverride(1024, 768);
    }
    void TearDown() override {
        w_.reset();
        JoxAppData().DeleteKey("Orvel Rudud", "Sprache");
        TpMainfrm::SetScreenSizeOverride(0, 0);
        os::setProgramFolder({});
    }
    // The window at 1024 x 768 with the tab in front.
    TpMainfrm& windowOn(QWidget* (*tab)(TpMainfrm&)) {
        w_.reset();  // one window at a time
        w_ = std::make_unique<TpMainfrm>();
        w_->SetupDocumentTabs();
        w_->setWindowState(Qt::WindowNoState);
        w_->show();
        QApplication::processEvents();
        w_->resize(1024, 768);
        w_->pPCDokument->setCurrentWidget(tab(*w_));
        QApplication::processEvents();
        return *w_;
    }
    std::unique_ptr<TpMainfrm> w_;
};

TEST_F(DocumentTabs, TitleStandsOnTheLeftEdgeAndEveryControlLiesInsideAt1024x768) {
    TpMainfrm& w = windowOn([](TpMainfrm& m) -> QWidget* { return m.pTSPositionen; });
    ASSERT_EQ(w.width(), 1024);

    TpTSPositionen* tab = w.pTSPositionen;
    QLabel* title = tab->pLmdLPosi;
    ASSERT_TRUE(title->isVisible());
    EXPECT_EQ(title->text().toStdString(), "Positionen");
    EXPECT_GT(title->height(), title->width());  // upright
    EXPECT_TRUE(title->font().bold());
    EXPECT_LT(title->geometry().right(), tab->pAdvSGPosiB->geometry().left());
    EXPECT_LT(title->x(), 8);

    const QRect window = w.rect();
    int seen = 0;
    for (QWidget* c : tab->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->isWindow()) continue;
        bool scrolled = false;  // what lies in a scrolled viewport may reach beyond it
        for (QWidget* p = c->parentWidget(); p && p != tab; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p)) scrolled = true;
        if (scrolled) continue;
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(window.contains(r)) << c->objectName().toStdString() << " " << r.x() << "," << r.y() << " "
                                        << r.width() << "x" << r.height();
        ++seen;
    }
    EXPECT_GT(seen, 10);
    w.grab().save(testenv::shot("mainfix", "Positionen-1024x768.png"));
}

TEST_F(DocumentTabs, ConditionsButtonsSayWhatTheyDoInTheUsersLanguage) {
    struct Case {
        const char* language;
        const char* deleteRow;
        const char* costAnalysis;
        const char* articleTotals;
    };
    const Case cases[] = {
        {"de", "Zeile l\u00f6schen", "Kostenanalyse", "Artikel- und Positionstotale"},
        {"fr", "Supprimer la ligne", "Analyse des co\u00fbts", "Totaux par article et position"},
        {"it", "Eliminare la riga", "Analisi dei costi", "Totali per articolo e posizione"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, c.language);
        JoxAppData().WriteBool("Allgemein", "KESchalter", true, true);  // the cost analysis shown
        TpMainfrm& w = windowOn([](TpMainfrm& m) -> QWidget* { return m.pTSKonditionen; });
        TpTSKonditionen* tab = w.pTSKonditionen;
        const std::pair<QPushButton*, const char*> buttons[] = {
            {tab->pBBZeidel, c.deleteRow}, {tab->pBBKostAnalyse, c.costAnalysis}, {tab->pBBArtikelSumme, c.articleTotals}};
        for (const auto& [button, caption] : buttons) {
            SCOPED_TRACE(caption);
            // Broken at blanks where the column is narrow, each line whole on the button.
            QString shown = button->text();
            EXPECT_EQ(shown.replace('\n', ' '), QString(caption));
            for (const QString& line : button->text().split('\n'))
                EXPECT_LE(button->fontMetrics().horizontalAdvance(line), button->width() - 8) << line.toStdString();
            EXPECT_TRUE(tab->rect().contains(button->geometry()));
        }
        tab->grab().save(testenv::shot("mainfix", "Konditionen-%1.png").arg(c.language));
    }
}

}  // namespace
