// The demo tenant as a first start lays it down, with the real main window and the sample invoice
// opened from the project window: what a user trying the demo sees in the windows he opens first.
#include "ModalAnswers.h"
#include "TestEnv.h"
#include "TestShots.h"
#include "accounting/TpFrmFakKontrolle.h"
#include "accounting/TpFrmKostenanalyse1.h"
#include "conditions/TpTSKonditionen.h"
#include "documents/Beispieldaten.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "mainwindow/Registrations.h"
#include "masterdata/Artikel.h"
#include "masterdata/TpFrmArtikel.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "positions/PosiRaster.h"
#include "positions/TpPosiGrid.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"
#include "platform/zip/Zip.h"
#include "tools/DemoKatalog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <utility>

namespace {

namespace fs = std::filesystem;

class DemoTenantWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path root = testenv::freshDir("demowindow");
        const fs::path prog = root / "prog";
        os::setProgramFolder(prog);
        for (const char* sub : {"Sprache", "Listen"}) {
            fs::create_directories(prog / sub);
            fs::copy(fs::path(TESSARO_RESOURCES) / sub, prog / sub, fs::copy_options::recursive);
        }
        const std::string dataFolder = "c:\\TessaroData\\Muster";
        fs::remove_all(os::toHostPath(dataFolder));  // a first start finds no data of an earlier test
        ASSERT_TRUE(ziparc::extractAll(TESSARO_MASTER_CLOUD, os::toHostPath(dataFolder)));
        IniMandant tenants;
        tenants.WriteString("Muster", "RududIniPfad", dataFolder);
        tenants.WriteString("Muster", "pCloud", "0");
        tenants.WriteString("Muster", "Update", "0");
        fs::create_directories(os::toHostPath(os::getEnv("APPDATA")) / "Rudud");
        tenants.SetActiveTenant("Muster");
        ASSERT_TRUE(beispieldaten::BeispielProjektAnlegen());
        ASSERT_TRUE(tools::DemoKatalogAnlegen());
        artikel::Fenster().aArtWahlNr.clear();
        artikel::Fenster().aArtWahlText.clear();
        TpMainfrm::SetEndProgramHook([](int) {});
        TpMainfrm::SetTerminateHook([](const std::string&) {});
        TpMainfrm::SetScreenSizeOverride(1366, 768);
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            messages.push_back(m->request().text);
            return JoxMessage::kNo;
        });
        services::ResetHooks();
        RegisterSubsystems();
    }
    void TearDown() override {
        modals.expectAnswered();
        TpMainfrm::SetEndProgramHook({});
        TpMainfrm::SetTerminateHook({});
        TpMainfrm::SetScreenSizeOverride(0, 0);
        services::ResetHooks();
        os::setProgramFolder({});
    }
    // The main window with the document of the short name opened by a double click in the project window.
    std::unique_ptr<TpMainfrm> windowWith(const std::string& kbez) {
        auto w = std::make_unique<TpMainfrm>();
        w->FormCreate(w.get());
        w->setWindowState(Qt::WindowNoState);
        w->resize(1280, 760);
        w->show();
        w->pTimerNachActivateTimer(w.get());
        TpFrmProjekt browser(w.get());
        int row = 1;
        for (int r = 1; r < browser.pAdvSGDoku->rowCount(); ++r)
            if (browser.pAdvSGDoku->cell(1, r) == kbez || browser.pAdvSGDoku->cell(2, r) == kbez) row = r;
        browser.pAdvSGDokuRowChanging(row);
        browser.pAdvSGDoku->onDblClickCell(1, row);
        QApplication::processEvents();
        return w;
    }
    modal::Answers modals;
    std::vector<std::string> messages;
};

// The first paint shows the toolbar without waiting for the document tabs; they are built right
// after it, set up in the user's language and wired to the window's handlers.
TEST_F(DemoTenantWindow, FirstPaintComesBeforeTheTabsWhichFollowSetUpAndWired) {
    TpMainfrm w;
    w.FormCreate(&w);
    bool tabsAtFirstPaint = true;
    bool painted = false;
    struct FirstPaint : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && seen) std::exchange(seen, nullptr)();
            return QObject::eventFilter(o, e);
        }
    } first;
    first.seen = [&] {
        painted = true;
        tabsAtFirstPaint = w.DocumentTabsBuilt();
    };
    w.installEventFilter(&first);
    w.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted && w.DocumentTabsBuilt(); }));
    EXPECT_FALSE(tabsAtFirstPaint);
    EXPECT_EQ(w.pTBOrdner->text().toStdString(), IniTexte::Text("T_182", "", 99));
    const int addresses = w.pPCDokument->indexOf(w.pTSAdressen);
    EXPECT_EQ(w.pPCDokument->tabText(addresses).trimmed().toStdString(), IniTexte::Text("T_188", "", 99));
    EXPECT_GT(w.pTSAdressen->pCBDebitor->count(), 0);
    Dokument().AdressenGeaendert = 0;
    QTest::keyClicks(w.pTSAdressen->pEGAdrnr, "7");
    EXPECT_EQ(Dokument().AdressenGeaendert, 1);
}

// A service reaching a tab before the first paint has it built and set up at once.
TEST_F(DemoTenantWindow, ATabReachedBeforeThePaintIsBuiltAndSetUp) {
    TpMainfrm w;
    w.FormCreate(&w);
    auto* debitor = CurrentDocumentWindow()->Control<QComboBox>("pCBDebitor");
    ASSERT_NE(debitor, nullptr);
    EXPECT_GT(debitor->count(), 0);
    EXPECT_TRUE(w.DocumentTabsBuilt());
}

TEST_F(DemoTenantWindow, CostAnalysisNamesTheOpenDocumentAndItsProject) {
    // An ordinary invoice offers the cost analysis once the tenant's switch is on.
    JoxAppData().WriteBool("Allgemein", "KESchalter", true, true);
    auto w = windowWith("RE-001");
    const std::string project = Dokument().aBezOrdner, document = Dokument().aBezDoku, alias = Dokument().aAliasDoku;
    ASSERT_FALSE(project.empty());
    ASSERT_FALSE(document.empty());
    // The invoice control looked at and left by its back button leaves the open document named.
    bool controlShown = false;
    modals.when([&](QWidget* d) {
        auto* f = qobject_cast<TpFrmFakKontrolle*>(d);
        ASSERT_NE(f, nullptr) << modal::shownText(d);
        QApplication::processEvents();
        controlShown = true;
        QTest::mouseClick(f->pBBzurueck, Qt::LeftButton);
    });
    OpenPlacedDialog(w.get(), "TpFrmFakKontrolle", "pFrmFakKontrolle", true);
    modals.expectAnswered();
    EXPECT_TRUE(controlShown);
    EXPECT_EQ(Dokument().aAliasDoku, alias);
    std::string shownProject, shownDocument;
    modals.when([&](QWidget* d) {
        auto* f = qobject_cast<TpFrmKostenanalyse1*>(d);
        ASSERT_NE(f, nullptr) << modal::shownText(d);
        QApplication::processEvents();
        shownProject = f->pAdvSGKopf->cell(1, 0);
        shownDocument = f->pAdvSGKopf->cell(1, 1);
        // The head's captions are read whole.
        auto* k = f->pAdvSGKopf;
        for (int c : {0, 2, 5})
            for (int r = 0; r < 2; ++r)
                EXPECT_GE(k->colWidth(c), QFontMetrics(k->cellFont(c, r)).horizontalAdvance(QString::fromStdString(k->cell(c, r))))
                    << k->cell(c, r);
        f->grab().save(testenv::shot("polish", "TpFrmKostenanalyse1.png"));
        f->close();
    });
    // The conditions tab's cost-analysis button, clicked.
    w->pPCDokument->setCurrentWidget(w->pTSKonditionen);
    QApplication::processEvents();
    ASSERT_TRUE(w->pTSKonditionen->pBBKostAnalyse->isVisible());
    QTest::mouseClick(w->pTSKonditionen->pBBKostAnalyse, Qt::LeftButton);
    modals.expectAnswered();
    EXPECT_EQ(shownProject, project);
    EXPECT_EQ(shownDocument, document);
}

TEST_F(DemoTenantWindow, TheArticleWindowAndTheCatalogueManagerShowTheDemoCatalogue) {
    auto w = windowWith("RE-001");
    std::string firstCatalogue, article;
    // The article window, then the catalogue manager: looked at and closed.
    modals.whenEachDialog([&](QWidget* d) {
        if (auto* k = qobject_cast<TpFrmKatVerwaltung*>(d)) {
            QApplication::processEvents();
            firstCatalogue = k->pAdvSGKat->cell(1, 1) + " " + k->pAdvSGKat->cell(2, 1);
            k->grab().save(testenv::shot("polish", "TpFrmKatVerwaltung.png"));
        } else if (auto* a = qobject_cast<TpFrmArtikel*>(d)) {
            QApplication::processEvents();
            // The article number typed, Enter: the article shows with its price.
            a->pEArtNr1->setFocus();
            QTest::keyClicks(a->pEArtNr1, "1031");
            QTest::keyClick(a->pEArtNr1, Qt::Key_Return);
            QApplication::processEvents();
            article = a->pEArtSuch->text().toStdString() + " " + a->pEMeh[0]->text().toStdString() + " " +
                      a->pEVk[0]->text().toStdString();
            a->grab().save(testenv::shot("polish", "TpFrmArtikel.png"));
        } else {
            ADD_FAILURE() << modal::shownText(d);
        }
        d->close();
    });
    messages.clear();
    OpenPlacedDialog(w.get(), "TpFrmArtikel", "pFrmArtikel", false);
    OpenPlacedDialog(w.get(), "TpFrmKatVerwaltung", "pFrmKatVerwaltung", false);
    modals.whenEachDialog({});
    const std::string notEntered = IniTexte::Text("T_824");
    for (const std::string& m : messages) EXPECT_EQ(m.find(notEntered), std::string::npos) << m;
    EXPECT_NE(firstCatalogue.find("Maler"), std::string::npos) << firstCatalogue;
    EXPECT_EQ(article, "Wand m2 13.20");
}

// At the second start: the first one must not have replaced the demo's current catalogue.
TEST_F(DemoTenantWindow, F4InAnEmptyPositionPicksAnArticleOfTheDemoCatalogue) {
    windowWith("RE-001").reset();
    auto w = windowWith("RE-001");
    w->pPCDokument->setCurrentWidget(w->pTSPositionen);
    QApplication::processEvents();
    TpPosiGrid* pg = AktivesPosiGrid();
    ASSERT_NE(pg, nullptr);
    widgets::StringGrid* g = w->pTSPositionen->pAdvSGPosiB;
    int row = 1;
    while (row < g->rowCount() - 1 && !g->cell(posi::cPosNr, row).empty()) ++row;
    g->setFocus();
    g->setCurrentCell(posi::cPosNr, row);
    QTest::keyClick(g, Qt::Key_F4);
    QApplication::processEvents();
    auto* search = qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster());
    ASSERT_NE(search, nullptr);
    // The window loads its list on a short timer after it shows: wait for that, however busy the machine.
    for (int i = 0; i < 500 && (search->ArtSucheLaedt || search->pTimer1->isActive()); ++i) QTest::qWait(10);
    ASSERT_FALSE(search->ArtSucheLaedt);
    EXPECT_FALSE(search->pAdvSGArtSuchen->cell(1, 1).empty()) << Dokument().aKatalogNr;
    search->grab().save(testenv::shot("polish", "TpFrmArtSuchenCloud.png"));
    QTest::keyClick(g, Qt::Key_Down);
    const std::string picked = artikel::Fenster().aArtWahlNr;
    ASSERT_FALSE(picked.empty());
    QTest::keyClick(g, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->cell(posi::cPosNr, row), picked);
    EXPECT_FALSE(g->cell(posi::cPreis, row).empty());
    w->grab().save(testenv::shot("polish", "Positionen-F4.png"));
}

// The conditions tab of the sample invoice in the main window at 1280 x 1024 (and the smallest
// size, 1024 x 768): every control is whole on the tab, none lies over another and each says what
// it is.
TEST_F(DemoTenantWindow, TheConditionsTabLaysItsControlsOutWithoutOverlap) {
    auto w = windowWith("RE-001");
    for (const QSize size : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(size.width());
        w->resize(size);
        QApplication::processEvents();
        w->pPCDokument->setCurrentWidget(w->pTSKonditionen);
        QApplication::processEvents();
        TpTSKonditionen* tab = w->pTSKonditionen;
        w->grab().save(testenv::shot("fixes3", "Konditionen-%1x%2.png").arg(size.width()).arg(size.height()));
        std::vector<std::pair<std::string, QRect>> shown;
        for (const auto& [name, object] : tab->Controls()) {
            auto* c = qobject_cast<QWidget*>(object);
            if (!c || !c->isVisibleTo(tab)) continue;
            const QRect r(c->mapTo(tab, QPoint(0, 0)), c->size());
            EXPECT_TRUE(tab->rect().contains(r)) << name << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            if (auto* b = qobject_cast<QAbstractButton*>(c)) EXPECT_FALSE(b->text().isEmpty()) << name;
            if (auto* l = qobject_cast<QLabel*>(c)) EXPECT_FALSE(l->text().isEmpty()) << name;
            shown.emplace_back(name, r);
        }
        ASSERT_GE(shown.size(), 8u);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].second.intersects(shown[j].second)) << shown[i].first << " over " << shown[j].first;
        // The switches stand beside the grid, in the order of the design.
        const QRect grid = tab->pAdvSGKond->geometry();
        EXPECT_GE(tab->pCBoxNettoPos->x(), grid.right());
        EXPECT_LT(tab->pCBoxNettoPos->y(), tab->pCBoxRabAbTot2->y());
        EXPECT_LT(tab->pCBoxRabAbTot2->y(), tab->pRGMWSt->y());
        EXPECT_LT(tab->pRGMWSt->y(), tab->pCBrunden->y());
        EXPECT_LT(tab->pCBrunden->y(), tab->pBBZeidel->y());
    }
    // The window's place is kept for the next start: the size the other tests work at.
    w->resize(1280, 760);
    QApplication::processEvents();
}

}  // namespace
